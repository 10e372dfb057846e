/*
 * Writes and reads a binary stream of tagged values: one TValueType byte, then the payload, with
 * multi-byte numbers in little-endian order. The writer chooses a compact form for each integer
 * and string, and the reader goes by the tag it finds, so the two need not agree on a width
 * beforehand. Tags carry a type but no name, so values must be read in the order they were
 * written. Units and variables travel as their texts. Failed or short transfers and unexpected
 * tags end in exceptions.
 */
#include "VeskZEZStream.h"

#include <QIODevice>
#include <QtEndian>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "VeskLegacyIniFile.h"
#include "VeskTextChecks.h"

namespace {

// Indexed by the numeric value of the enum, so the order here must follow it. The texts themselves
// are stored in streams: after a change to one, data written earlier no longer match and read as
// the fallback unit.
constexpr std::array<QStringView, 8> kDimensionUnits = {u"degrees", u"mm",  u"mm^2", u"m",
                                                        u"m^2",     u"kPa", u"kN/m³", u"none"};
constexpr std::array<QStringView, 3> kLoadUnits = {u"kPa", u"kN", u"kg/m^2"};

// x87 80-bit extended: sign and 15-bit exponent (bias 16383) above a 64-bit
// mantissa with an explicit integer bit.
void DoubleToExtended(double value, unsigned char out[10]) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const std::uint16_t sign = (bits >> 63) ? 0x8000 : 0;
  // For 1.0 the exponent field is 1023, which becomes 1023 - 1023 + 16383 = 16383 (0x3FFF), with
  // only the top bit of the mantissa set. Zero passes all the branches and leaves mantissa and
  // exponent 0, keeping its sign.
  const int exponent = int((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
  std::uint64_t mantissa = 0;
  int e = 0;
  if (exponent == 0x7FF) {  // infinity or NaN
    e = 0x7FFF;
    mantissa = (std::uint64_t(1) << 63) | (fraction << 11);
  } else if (exponent != 0) {
    e = exponent - 1023 + 16383;
    // The 52 fraction bits move up by 11 to lie directly below bit 63, the integer bit that a
    // double only implies.
    mantissa = (std::uint64_t(1) << 63) | (fraction << 11);
  } else if (fraction != 0) {  // subnormal double: normal in extended
    mantissa = fraction << 11;
    e = 1 - 1023 + 16383;
    // A subnormal has no implied integer bit, so the mantissa is shifted until bit 63 is set, and
    // the exponent drops by one for each shift. The loop ends because the fraction is not zero.
    while (!(mantissa >> 63)) {
      mantissa <<= 1;
      --e;
    }
  }
  // The mantissa goes out lowest byte first; sign and exponent fill the last two bytes.
  for (int i = 0; i < 8; ++i) out[i] = static_cast<unsigned char>(mantissa >> (8 * i));
  const std::uint16_t top = std::uint16_t(sign | std::uint16_t(e));
  out[8] = static_cast<unsigned char>(top & 0xFF);
  out[9] = static_cast<unsigned char>(top >> 8);
}

double ExtendedToDouble(const unsigned char in[10]) {
  std::uint64_t mantissa = 0;
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | in[i];
  const std::uint16_t top = std::uint16_t(in[8] | (in[9] << 8));
  const bool negative = top & 0x8000;
  const int e = top & 0x7FFF;
  // With the top exponent, the shift discards the integer bit, and zero in the rest means
  // infinity. Otherwise the mantissa is taken as a whole number, hence the extra 63: 1.0 is 2^63
  // times 2^-63. Bits beyond a double's 53 are rounded away.
  double value;
  if (e == 0x7FFF)
    value = (mantissa << 1) == 0 ? HUGE_VAL : std::nan("");
  else
    value = std::ldexp(double(mantissa), (e == 0 ? 1 : e) - 16383 - 63);
  return negative ? -value : value;
}

}  // namespace

QString DimensionUnitsText(TDimensionUnits unit) {
  // A value outside the table gives an empty text instead of an access past the end; a negative
  // one becomes a huge size_t and fails the same test.
  const auto i = size_t(unit);
  return i < kDimensionUnits.size() ? kDimensionUnits[i].toString() : QString();
}

QString LoadUnitsText(TLoadUnits unit) {
  const auto i = size_t(unit);
  return i < kLoadUnits.size() ? kLoadUnits[i].toString() : QString();
}

// ---- ZEZWriter ----

ZEZWriter::ZEZWriter(QIODevice& stream) : p_Stream(stream) {}

void ZEZWriter::Write(const void* data, qint64 count) {
  if (count <= 0) return;
  if (p_Stream.write(static_cast<const char*>(data), count) != count)
    throw EFileWriteError(QStringLiteral("Stream write error"));
}

void ZEZWriter::WriteValue(TValueType type) {
  const auto b = std::uint8_t(type);
  Write(&b, 1);
}

void ZEZWriter::WriteInteger(std::int32_t value) {
  // The smallest width that holds the value is used: 100 takes one byte after the tag, 200 takes
  // two because it exceeds 127, and 40000 takes four.
  if (value >= -128 && value <= 127) {
    WriteValue(vaInt8);
    const auto v = std::int8_t(value);
    Write(&v, 1);
  } else if (value >= -32768 && value <= 32767) {
    WriteValue(vaInt16);
    const auto v = qToLittleEndian(std::int16_t(value));
    Write(&v, 2);
  } else {
    WriteValue(vaInt32);
    const auto v = qToLittleEndian(value);
    Write(&v, 4);
  }
}

void ZEZWriter::WriteFloat(double value) {
  WriteValue(vaExtended);
  unsigned char bytes[10];
  DoubleToExtended(value, bytes);
  Write(bytes, 10);
}

// The tag itself is the value; no payload follows.
void ZEZWriter::WriteBoolean(bool value) { WriteValue(value ? vaTrue : vaFalse); }

void ZEZWriter::WriteString(const QString& value) {
  const QByteArray utf8 = value.toUtf8();
  // UTF-8 is used only when it is shorter than two bytes per UTF-16 unit. "m²" takes 3 bytes
  // against 4 and goes as UTF-8; "é" alone takes 2 against 2 and goes as vaWString, as does an
  // empty string.
  if (utf8.size() < 2 * value.size()) {
    bool ascii = true;
    for (char c : utf8)
      if (static_cast<unsigned char>(c) >= 0x80) {
        ascii = false;
        break;
      }
    // The two byte-string forms are read back as Windows-1252, so only pure ASCII, which is the
    // same in both encodings, may use them.
    if (!ascii) {
      WriteValue(vaUTF8String);
      const auto n = qToLittleEndian(std::int32_t(utf8.size()));
      Write(&n, 4);
    } else if (utf8.size() <= 255) {
      WriteValue(vaString);
      const auto n = std::uint8_t(utf8.size());
      Write(&n, 1);
    } else {
      WriteValue(vaLString);
      const auto n = qToLittleEndian(std::int32_t(utf8.size()));
      Write(&n, 4);
    }
    Write(utf8.constData(), utf8.size());
    return;
  }
  WriteValue(vaWString);
  // This length counts UTF-16 units, not bytes as in the other forms; the reader doubles it.
  const auto n = qToLittleEndian(std::int32_t(value.size()));
  Write(&n, 4);
  for (QChar c : value) {
    const auto u = qToLittleEndian(c.unicode());
    Write(&u, 2);
  }
}

void ZEZWriter::WriteChar(QChar value) { WriteString(QString(value)); }
void ZEZWriter::WriteListBegin() { WriteValue(vaList); }
// vaNull closes a list, and EndOfList looks for it.
void ZEZWriter::WriteListEnd() { WriteValue(vaNull); }

// Stored by name, so the stream does not depend on the numeric order of the codes.
void ZEZWriter::WriteVariable(Variables code) { WriteString(FormulaVariableTable.at(size_t(code)).Name.toString()); }
void ZEZWriter::WriteDimensionUnits(TDimensionUnits unit) { WriteString(DimensionUnitsText(unit)); }
void ZEZWriter::WriteLoadUnits(TLoadUnits unit) { WriteString(LoadUnitsText(unit)); }
void ZEZWriter::WriteDateTime(double value) { WriteFloat(value); }

// ---- ZEZReader ----

ZEZReader::ZEZReader(QIODevice& stream) : p_Stream(stream) {}

// Always throws, which is why the switch defaults that call it return no value.
void ZEZReader::PropValueError() { throw EReadError(QStringLiteral("Invalid property value")); }

void ZEZReader::Read(void* data, qint64 count) {
  if (count <= 0) return;
  if (p_Stream.read(static_cast<char*>(data), count) != count)
    throw EReadError(QStringLiteral("Stream read error"));
}

QByteArray ZEZReader::ReadBytes(qint64 count) {
  // A damaged length must not allocate more than the stream can still hold.
  if (count < 0 || (!p_Stream.isSequential() && count > p_Stream.bytesAvailable()))
    throw EReadError(QStringLiteral("Stream read error"));
  QByteArray bytes;
  if (!p_Stream.isSequential()) {
    bytes.resize(count);
    Read(bytes.data(), count);
    return bytes;
  }
  // The length of a pipe is not known in advance: take what really comes.
  while (bytes.size() < count) {
    // Taking at most 64 KB at a time lets memory grow only with the data that arrives, whatever
    // length was claimed. An empty chunk before the count is reached is an error.
    const QByteArray chunk = p_Stream.read(std::min<qint64>(count - bytes.size(), 65536));
    if (chunk.isEmpty()) throw EReadError(QStringLiteral("Stream read error"));
    bytes += chunk;
  }
  return bytes;
}

TValueType ZEZReader::ReadValue() {
  std::uint8_t b;
  Read(&b, 1);
  return TValueType(b);
}

// Looks at the tag without consuming it, so the next read still starts with it.
TValueType ZEZReader::NextValue() {
  char b;
  if (p_Stream.peek(&b, 1) != 1) throw EReadError(QStringLiteral("Stream read error"));
  return TValueType(static_cast<std::uint8_t>(b));
}

std::int32_t ZEZReader::ReadInteger() {
  switch (ReadValue()) {
    case vaInt8: {
      std::int8_t v;
      Read(&v, 1);
      return v;
    }
    case vaInt16: {
      std::int16_t v;
      Read(&v, 2);
      return qFromLittleEndian(v);
    }
    case vaInt32: {
      std::int32_t v;
      Read(&v, 4);
      return qFromLittleEndian(v);
    }
    default:
      PropValueError();
  }
}

double ZEZReader::ReadFloat() {
  // Peeking leaves the tag in place for the default case, where ReadInteger reads it itself; the
  // other cases must consume it first. A whole number stored as an integer is therefore accepted
  // as a float.
  switch (NextValue()) {
    case vaExtended: {
      ReadValue();
      unsigned char bytes[10];
      Read(bytes, 10);
      return ExtendedToDouble(bytes);
    }
    case vaDouble: {
      ReadValue();
      std::uint64_t bits;
      Read(&bits, 8);
      return std::bit_cast<double>(qFromLittleEndian(bits));
    }
    case vaInt64: {
      ReadValue();
      std::int64_t v;
      Read(&v, 8);
      return double(qFromLittleEndian(v));
    }
    default:
      return ReadInteger();
  }
}

bool ZEZReader::ReadBoolean() {
  switch (ReadValue()) {
    case vaTrue:
      return true;
    case vaFalse:
      return false;
    default:
      PropValueError();
  }
}

QString ZEZReader::ReadString() {
  QString text = ReadAnyString();
  // A zero would cut the text where it is stored, the other control
  // characters print as nothing; line breaks and tabs are a note's own.
  if (const QString problem = VeskControlCharacterProblem(text, true); !problem.isEmpty()) throw EReadError(problem);
  return text;
}

QString ZEZReader::ReadAnyString() {
  switch (ReadValue()) {
    case vaString: {
      std::uint8_t n;
      Read(&n, 1);
      return DecodeWindows1252(ReadBytes(n));
    }
    case vaLString: {
      std::int32_t n;
      Read(&n, 4);
      return DecodeWindows1252(ReadBytes(qFromLittleEndian(n)));
    }
    case vaWString: {
      std::int32_t n;
      Read(&n, 4);
      n = qFromLittleEndian(n);
      // The 64-bit product keeps the doubling from overflowing, and ReadBytes refuses a negative
      // length before s is allocated.
      const QByteArray bytes = ReadBytes(qint64(n) * 2);
      QString s(n, Qt::Uninitialized);
      for (std::int32_t i = 0; i < n; ++i)
        s[i] = QChar(qFromLittleEndian<char16_t>(bytes.constData() + 2 * i));
      return s;
    }
    case vaUTF8String: {
      std::int32_t n;
      Read(&n, 4);
      return QString::fromUtf8(ReadBytes(qFromLittleEndian(n)));
    }
    default:
      PropValueError();
  }
}

void ZEZReader::ReadListBegin() {
  if (ReadValue() != vaList) PropValueError();
}

void ZEZReader::ReadListEnd() {
  if (ReadValue() != vaNull) PropValueError();
}

// A loop can test this before each item; the end mark stays in the stream for ReadListEnd to
// consume.
bool ZEZReader::EndOfList() { return NextValue() == vaNull; }

Variables ZEZReader::ReadVariable() {
  const QString name = ReadString();
  for (int i = 0; i < VariableCount; ++i)
    if (FormulaVariableTable[size_t(i)].Name == name) return Variables(i);
  // An unknown name raises no error but gives SL3; the unit readers below fall back to mm_ and kPa
  // in the same way.
  return SL3;
}

TDimensionUnits ZEZReader::ReadDimensionUnits() {
  const QString name = ReadString();
  for (size_t i = 0; i < kDimensionUnits.size(); ++i)
    if (kDimensionUnits[i] == name) return TDimensionUnits(i);
  return TDimensionUnits::mm_;
}

TLoadUnits ZEZReader::ReadLoadUnits() {
  const QString name = ReadString();
  for (size_t i = 0; i < kLoadUnits.size(); ++i)
    if (kLoadUnits[i] == name) return TLoadUnits(i);
  return TLoadUnits::kPa;
}

double ZEZReader::ReadDateTime() { return ReadFloat(); }

void ZEZReader::ReadStringList(QStringList& list) {
  list.clear();
  const std::int32_t count = ReadInteger();
  // A count of zero or less leaves the list empty. One that is too large ends in an exception when
  // the strings run out, with the items read so far still in the list.
  for (std::int32_t i = 0; i < count; ++i) list.append(ReadString());
}

TColor ZEZReader::readTColor() { return ReadInteger(); }

QChar ZEZReader::ReadChar() {
  const QString s = ReadString();
  // An empty string reads as a blank; of a longer one only the first UTF-16 unit is used.
  return s.isEmpty() ? QChar(u' ') : s.at(0);
}

std::uint8_t ZEZReader::ReadFontStyle() {
  std::uint8_t b;
  // This byte has no tag in front of it, so ReadInteger could not read it.
  Read(&b, 1);
  return b;
}
