#pragma once
#include <QString>
#include <QStringView>
#include <cstddef>

// Fixed-length text types: zero-terminated UTF-16 arrays of N + 1 elements that
// hold at most N characters (str80 has 81 elements of storage). Save records
// use them for names and texts. Default-constructed they hold the empty text.
//
// Storing a QString cuts it to N UTF-16 code units; a cut that would leave the
// first half of a surrogate pair at the end drops that half too, so the stored
// text is always well-formed (it then holds N - 1 units). Reading back stops at
// the first zero element, so a QString holding U+0000 reads back up to it.
template <std::size_t N>
struct VeskFixedText {
  static constexpr std::size_t MaxLength = N;

  char16_t Data[N + 1] = {};

  VeskFixedText() = default;
  explicit VeskFixedText(const QString& Text) { Assign(Text); }

  // Stores Text cut to N characters; the rest of the array is zeroed.
  void Assign(const QString& Text) {
    std::size_t n = static_cast<std::size_t>(Text.size());
    if (n > N) {
      n = N;
      if (n > 0 && Text.at(static_cast<qsizetype>(n - 1)).isHighSurrogate()) --n;
    }
    const QChar* src = Text.constData();
    std::size_t i = 0;
    for (; i < n; ++i) Data[i] = src[i].unicode();
    for (; i <= N; ++i) Data[i] = 0;
  }
  VeskFixedText& operator=(const QString& Text) {
    Assign(Text);
    return *this;
  }

  // Number of characters before the terminating zero.
  std::size_t Length() const {
    std::size_t i = 0;
    while (i < N && Data[i] != 0) ++i;
    return i;
  }
  bool IsEmpty() const { return Data[0] == 0; }
  void Clear() { Assign(QString()); }

  // The stored text as a QString.
  QString ToString() const {
    return QString(reinterpret_cast<const QChar*>(Data), static_cast<qsizetype>(Length()));
  }

  // Texts are equal when their characters up to the terminator are equal.
  friend bool operator==(const VeskFixedText& A, const VeskFixedText& B) {
    const std::size_t n = A.Length();
    if (n != B.Length()) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (A.Data[i] != B.Data[i]) return false;
    return true;
  }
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

// Stores Value cut to the field's length; true when the stored text changed
// (compared exactly).
template <std::size_t N>
bool VeskStoreText(VeskFixedText<N>& field, const QString& value) {
  const QString cut = value.left(qsizetype(N));
  if (cut == field.ToString()) return false;
  field.Assign(cut);
  return true;
}

// A text of a record held in memory at its own length (see VeskCutText.h
// for the records' memory twins), cut on assignment exactly as the fixed
// array would cut it.
template <std::size_t N>
struct VeskCutText {
  static constexpr std::size_t MaxLength = N;

  VeskCutText() = default;
  // Defaults are written as fixed texts in the record's field list.
  VeskCutText(const VeskFixedText<N>& text) : p_Text(text.ToString()) {}  // NOLINT(google-explicit-constructor)
  explicit VeskCutText(const QString& text) { Assign(text); }

  // The fixed array's cut: N code units, less a high surrogate left last,
  // and nothing from the first U+0000 on (the array's reader stops there).
  void Assign(const QString& text) {
    qsizetype n = text.size();
    if (n > qsizetype(N)) {
      n = qsizetype(N);
      if (n > 0 && text.at(n - 1).isHighSurrogate()) --n;
    }
    const qsizetype zero = QStringView(text).left(n).indexOf(QChar(0));
    if (zero >= 0) n = zero;
    if (n == text.size())
      p_Text = text;
    else
      p_Text = text.left(n);
  }
  VeskCutText& operator=(const QString& text) {
    Assign(text);
    return *this;
  }

  std::size_t Length() const { return std::size_t(p_Text.size()); }
  bool IsEmpty() const { return p_Text.isEmpty(); }
  void Clear() { p_Text.clear(); }
  QString ToString() const { return p_Text; }
  const QString& text() const { return p_Text; }

  void ToFixed(VeskFixedText<N>& fixed) const { fixed.Assign(p_Text); }

  friend bool operator==(const VeskCutText& a, const VeskCutText& b) { return a.p_Text == b.p_Text; }

 private:
  QString p_Text;
};

// As VeskStoreText of the fixed field: true when the text, cut, changed.
template <std::size_t N>
bool VeskStoreText(VeskCutText<N>& field, const QString& value) {
  const QString cut = value.left(qsizetype(N));
  if (cut == field.ToString()) return false;
  field.Assign(cut);
  return true;
}
