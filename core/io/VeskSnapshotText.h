#pragma once
// Fixed texts in binary snapshots by the characters they use: a record of a
// few long texts, mostly short or empty, is mostly zeros. A text is written
// as a 16-bit count and the characters up to the last one that is not zero,
// so it reads back to the same array element for element.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "VeskExceptions.h"
#include "VeskFixedText.h"
#include "VeskStream.h"

template <std::size_t N>
void WriteSnapshotText(VeskMemoryStream& stream, const VeskFixedText<N>& text) {
  static_assert(N + 1 <= 0xFFFF, "the count is 16 bits");
  // Stored texts end in zeros up to the array's end; a text with characters
  // after a zero keeps them too.
  static constexpr char16_t zeros[N + 1] = {};
  std::size_t used = text.Length();
  if (std::memcmp(text.Data + used, zeros, (N + 1 - used) * sizeof(char16_t)) != 0) {
    used = N + 1;
    while (text.Data[used - 1] == 0) --used;
  }
  const auto count = std::uint16_t(used);
  stream.Write(&count, sizeof count);
  stream.Write(text.Data, qsizetype(used * sizeof(char16_t)));
}

// The bytes the text at pos takes in the stream; raises as a read past the
// end does when they are not all there or the count is too large.
template <std::size_t N>
qsizetype SnapshotTextSize(const VeskMemoryStream& stream, qsizetype pos) {
  std::uint16_t count = 0;
  stream.Peek(pos, &count, sizeof count);
  if (count > N + 1) throw EReadError(QStringLiteral("Stream read error"));
  const qsizetype size = qsizetype(sizeof count + count * sizeof(char16_t));
  stream.Peek(pos, nullptr, size);
  return size;
}

template <std::size_t N>
void ReadSnapshotText(VeskMemoryStream& stream, VeskFixedText<N>& text) {
  std::uint16_t count = 0;
  stream.Read(&count, sizeof count);
  if (count > N + 1) throw EReadError(QStringLiteral("Stream read error"));
  stream.Read(text.Data, qsizetype(count * sizeof(char16_t)));
  std::fill(text.Data + count, text.Data + N + 1, char16_t(0));
}
