#pragma once
// In-memory byte stream for binary snapshots (copy, paste, undo).
#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include "VeskExceptions.h"

class VeskMemoryStream {
 public:
  VeskMemoryStream() = default;
  // A stream holding bytes, to be read from the start.
  explicit VeskMemoryStream(QByteArray bytes)
      : p_Data(std::move(bytes)), p_Size(p_Data.size()), p_Room(p_Data.size()) {}

  void Write(const void* data, qsizetype count) {
    if (count <= 0) return;
    const qsizetype end = p_Position + count;
    if (end > p_Room) Grow(end);
    std::memcpy(p_Data.data() + p_Position, data, size_t(count));
    p_Position = end;
    if (end > p_Size) p_Size = end;
  }
  void Read(void* data, qsizetype count) {
    if (count <= 0) return;
    if (p_Position + count > p_Size) throw EReadError(QStringLiteral("Stream read error"));
    std::memcpy(data, OwnBytes() + p_Position, size_t(count));
    p_Position += count;
  }
  // Copies count bytes at pos without moving (data may be null to check
  // only that they are there); a stream too short raises as Read does.
  void Peek(qsizetype pos, void* data, qsizetype count) const {
    if (pos < 0 || count < 0 || pos + count > p_Size) throw EReadError(QStringLiteral("Stream read error"));
    if (data && count > 0) std::memcpy(data, OwnBytes() + pos, size_t(count));
  }
  // The count bytes at pos, read in place; a stream too short raises as
  // Read does.
  const char* BytesAt(qsizetype pos, qsizetype count) const {
    if (pos < 0 || count < 0 || pos + count > p_Size) throw EReadError(QStringLiteral("Stream read error"));
    return p_Data.constData() + pos;
  }
  void WriteInt32(std::int32_t v) { Write(&v, sizeof v); }
  std::int32_t ReadInt32() {
    std::int32_t v;
    Read(&v, sizeof v);
    return v;
  }
  // Room for count more bytes, so that long runs of writes do not regrow.
  void Reserve(qsizetype count) {
    if (p_Position + count > p_Room) Grow(p_Position + count, false);
  }
  qsizetype position() const { return p_Position; }
  void Seek(qsizetype pos) { p_Position = qBound<qsizetype>(0, pos, p_Size); }
  qsizetype size() const { return p_Size; }
  void Clear() {
    p_Data.clear();
    p_Size = p_Room = p_Position = 0;
  }
  // The bytes written; a stream of other bytes is made from them.
  const QByteArray& data() const {
    // Cut to what was written; the array keeps its capacity.
    if (p_Data.size() != p_Size) p_Data.resize(p_Size);
    p_Room = p_Size;
    return p_Data;
  }

 private:
  // The array's own bytes, for a copy out of them. A stream that holds any
  // bytes holds an array of its own, never Qt's shared empty one; the guard
  // says so where the compiler can see it (at -O3 GCC took a copy from the
  // one-byte shared array for possible and refused the build).
  const char* OwnBytes() const {
    if (p_Data.isNull()) throw EReadError(QStringLiteral("Stream read error"));
    return p_Data.constData();
  }
  // The array holds the bytes written and room after them (its size is the
  // room): a write within the room sets no size of the array. Room grows
  // by doubling: a model's snapshot of 200 marks took five times as long
  // without it (bench/comp_window_bench.cpp).
  void Grow(qsizetype end, bool doubling = true) {
    const qsizetype room = doubling ? std::max<qsizetype>(2 * p_Room, end) : end;
    p_Data.resize(room);
    p_Room = room;
  }

  mutable QByteArray p_Data;
  qsizetype p_Size = 0;
  mutable qsizetype p_Room = 0;
  qsizetype p_Position = 0;
};
