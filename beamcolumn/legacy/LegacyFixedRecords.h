#pragma once
// Reading the fixed-size records of the oldest binary jobs: little-endian
// values at fixed offsets, short strings of one length byte and single-byte
// Western text, and the 6-byte reals of the oldest form.
#include <QByteArray>
#include <QString>
#include <cstdint>

// A value that runs past the end of its record is a damaged record
// (ELegacyMarkError naming the field).
class TFixedRecord {
 public:
  explicit TFixedRecord(const QByteArray& bytes) : p_Bytes(bytes) {}
  // Width: the room the old record declared, length byte included.
  QString Str(int offset, int width, const char* field) const;
  std::int32_t I32(int offset, const char* field) const;
  std::int16_t I16(int offset, const char* field) const;
  std::uint8_t U8(int offset, const char* field) const;
  double F64(int offset, const char* field) const;
  double Real6(int offset, const char* field) const;
  bool Flag(int offset, const char* field) const { return U8(offset, field) != 0; }

 private:
  const char* At(int offset, int size, const char* field) const;
  QByteArray p_Bytes;
};

// Byte 0 the exponent with bias 129 (0: the value 0); bytes 1 to 5 the
// fraction, least significant first, with a hidden leading 1; the top bit of
// byte 5 the sign.
double DecodeReal6(const unsigned char bytes[6]);
