#pragma once
// The tagged value stream of the old binary data files (old jobs, old
// libraries): every value is one tag byte followed by its payload,
// little-endian, with nothing between values; the reader must know the order.
// The converters of old files read and rewrite them one value at a time.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "VeskFormulaVariables.h"
#include "VeskObject.h"

class QIODevice;

// Units of the user variables, stored by name.
enum class TDimensionUnits : std::uint8_t { degrees, mm_, mm_2, m, m_2, kPa_, kNm3, Factor };
enum class TLoadUnits : std::uint8_t { kPa, kN, kg_per_m2 };

QString DimensionUnitsText(TDimensionUnits unit);  // "degrees", "mm", ... "none"
QString LoadUnitsText(TLoadUnits unit);            // "kPa", "kN", "kg/m^2"

enum TValueType : std::uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,  // 80-bit x87 extended precision
  vaString = 6,    // 1-byte length, single-byte Windows text
  vaFalse = 8,
  vaTrue = 9,
  vaLString = 12,  // 4-byte length, single-byte Windows text
  vaWString = 18,  // 4-byte count of UTF-16 code units
  vaInt64 = 19,
  vaUTF8String = 20,  // 4-byte byte count
  vaDouble = 21,
};

class ZEZWriter {
 public:
  // Writes at the device's current position; the device stays the caller's.
  explicit ZEZWriter(QIODevice& stream);

  // The smallest of the 8-, 16- and 32-bit forms that holds the value.
  void WriteInteger(std::int32_t value);
  // Always the 10-byte extended form.
  void WriteFloat(double value);
  void WriteBoolean(bool value);
  // UTF-8 when that is shorter than UTF-16 and not pure ASCII, single-byte
  // when pure ASCII and shorter, UTF-16 otherwise (the empty text too).
  void WriteString(const QString& value);
  void WriteChar(QChar value);
  void WriteListBegin();
  void WriteListEnd();
  // Raw bytes without a tag.
  void Write(const void* data, qint64 count);

  void WriteVariable(Variables code);
  void WriteDimensionUnits(TDimensionUnits unit);
  void WriteLoadUnits(TLoadUnits unit);
  void WriteDateTime(double value);

 private:
  void WriteValue(TValueType type);
  QIODevice& p_Stream;
};

// Every read raises EReadError: "Invalid property value" when the next value
// is of another kind, "Stream read error" when the stream ends early.
class ZEZReader {
 public:
  // Reads from the device's current position; the device stays the caller's.
  explicit ZEZReader(QIODevice& stream);

  TValueType NextValue();
  TValueType ReadValue();
  std::int32_t ReadInteger();
  // Extended, double or any integer form.
  double ReadFloat();
  bool ReadBoolean();
  // Refused (EReadError) when it holds a control character other than a
  // line break or tab.
  QString ReadString();
  void ReadListBegin();
  void ReadListEnd();
  bool EndOfList();
  // Raw bytes without a tag.
  void Read(void* data, qint64 count);

  // Exact, case-sensitive name of the variable table; SL3 when none matches.
  Variables ReadVariable();
  // Exact unit name; mm_ when none matches.
  TDimensionUnits ReadDimensionUnits();
  // Exact unit name; kPa when none matches.
  TLoadUnits ReadLoadUnits();
  double ReadDateTime();
  // An integer count, then that many texts; the list is cleared first.
  void ReadStringList(QStringList& list);
  TColor readTColor();
  // The first character of a text, a blank for the empty text.
  QChar ReadChar();
  // One raw byte: bit 0 bold, bit 1 italic, bit 2 underline, bit 3 strike-out.
  std::uint8_t ReadFontStyle();

 private:
  [[noreturn]] static void PropValueError();
  QString ReadAnyString();
  // Payload bytes of a value whose length came from the stream.
  QByteArray ReadBytes(qint64 count);
  QIODevice& p_Stream;
};
