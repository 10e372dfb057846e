#pragma once
// Fixed-length texts of the save records: zero-terminated UTF-16 arrays of
// N + 1 units holding at most N characters, so records copy as plain bytes.
#include <QString>
#include <algorithm>
#include <cstring>

template <int N>
struct VeskFixedText {
  char16_t chars[N + 1];

  static constexpr int maxLength = N;
  void clear() { std::memset(chars, 0, sizeof chars); }
  // Stores the first N characters.
  void set(const QString& text) {
    const qsizetype n = std::min<qsizetype>(text.size(), N);
    std::memcpy(chars, text.utf16(), size_t(n) * sizeof(char16_t));
    std::memset(chars + n, 0, size_t(N + 1 - n) * sizeof(char16_t));
  }
  QString text() const {
    qsizetype n = 0;
    while (n < N && chars[n]) ++n;
    return QString(reinterpret_cast<const QChar*>(chars), n);
  }
  VeskFixedText& operator=(const QString& text) {
    set(text);
    return *this;
  }
  bool operator==(const VeskFixedText& o) const { return std::memcmp(chars, o.chars, sizeof chars) == 0; }
};

using str15 = VeskFixedText<15>;
using str16 = VeskFixedText<16>;
using str20 = VeskFixedText<20>;
using str25 = VeskFixedText<25>;
using str30 = VeskFixedText<30>;
using str40 = VeskFixedText<40>;
using str60 = VeskFixedText<60>;
using str80 = VeskFixedText<80>;
using str100 = VeskFixedText<100>;
using str128 = VeskFixedText<128>;
using str255 = VeskFixedText<255>;
using Str500 = VeskFixedText<500>;
using Str1000 = VeskFixedText<1000>;
