#pragma once
// In-memory byte stream for binary snapshots (copy, paste, undo).
#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include "VeskExceptions.h"

class VeskMemoryStream {
 public:
  void Write(const void* data, qsizetype count) {
    if (count <= 0) return;
    const qsizetype end = p_Position + count;
    if (end > p_Data.size()) Grow(end);
    std::memcpy(p_Data.data() + p_Position, data, size_t(count));
    p_Position = end;
  }
  void Read(void* data, qsizetype count) {
    if (count <= 0) return;
    if (p_Position + count > p_Data.size())
      throw EReadError(QStringLiteral("Stream read error"));
    std::memcpy(data, p_Data.constData() + p_Position, size_t(count));
    p_Position += count;
  }
  // Copies count bytes at pos without moving (data may be null to check
  // only that they are there); a stream too short raises as Read does.
  void Peek(qsizetype pos, void* data, qsizetype count) const {
    if (pos < 0 || count < 0 || pos + count > p_Data.size()) throw EReadError(QStringLiteral("Stream read error"));
    if (data && count > 0) std::memcpy(data, p_Data.constData() + pos, size_t(count));
  }
  // The count bytes at pos, read in place; a stream too short raises as
  // Read does.
  const char* BytesAt(qsizetype pos, qsizetype count) const {
    if (pos < 0 || count < 0 || pos + count > p_Data.size()) throw EReadError(QStringLiteral("Stream read error"));
    return p_Data.constData() + pos;
  }
  void WriteInt32(std::int32_t v) { Write(&v, sizeof v); }
  std::int32_t ReadInt32() {
    std::int32_t v;
    Read(&v, sizeof v);
    return v;
  }
  // Room for count more bytes, so that long runs of writes do not regrow.
  void Reserve(qsizetype count) { p_Data.reserve(p_Position + count); }
  qsizetype position() const { return p_Position; }
  void Seek(qsizetype pos) { p_Position = qBound<qsizetype>(0, pos, p_Data.size()); }
  qsizetype size() const { return p_Data.size(); }
  void Clear() {
    p_Data.clear();
    p_Position = 0;
  }
  const QByteArray& data() const { return p_Data; }
  QByteArray& data() { return p_Data; }

 private:
  // Room by doubling, kept by the array (a reserved capacity): a model's
  // snapshot of 200 marks took five times as long without it
  // (bench/comp_window_bench.cpp).
  void Grow(qsizetype end) {
    if (end > p_Data.capacity()) p_Data.reserve(std::max<qsizetype>(2 * p_Data.capacity(), end));
    p_Data.resize(end);
  }

  QByteArray p_Data;
  qsizetype p_Position = 0;
};
