#pragma once
// Comma-separated files of section properties as suppliers and spreadsheets
// write them, and as the suite writes them back. Reading takes UTF-8 (a
// byte-order mark skipped) or, when the bytes are not valid UTF-8, Latin-1;
// lines end in CR LF, LF or CR; fields in double quotes may hold commas,
// line breaks and doubled quotes. The file comes from anywhere: each limit
// below is refused with a message naming the file.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "VeskExceptions.h"

// A file that cannot be used as it stands; nothing was changed.
class ESectionFileError : public EVeskException {
 public:
  using EVeskException::EVeskException;
};

namespace section_csv {

constexpr qint64 kMaxBytes = 8 * 1024 * 1024;
constexpr int kMaxDataLines = 20000;
constexpr int kMaxFields = 256;
constexpr int kMaxFieldLength = 255;

// One record: its fields (unquoted ones trimmed of blanks and control
// characters) held end to end in one text, so that 20,000 lines of 50
// fields cost two allocations a line.
struct Line {
  int number = 0;  // 1-based line of the file where the record starts
  QString text;
  QList<qsizetype> ends;  // where each field ends in text
  bool finalComma = false;  // it ends in a comma, whose empty field is not counted

  qsizetype size() const { return ends.size(); }
  // Field k (0-based); empty beyond the line's fields.
  QStringView field(qsizetype k) const;
  QStringList fields() const;
  void append(QStringView field);
  bool blank() const { return text.isEmpty(); }  // no field holds anything
};

QString Decode(const QByteArray& bytes);
// Splits the file into lines of fields; raises ESectionFileError for a file
// over 8 MiB, a line of more than 256 fields or a field of more than 255
// characters, naming the file (and the line).
QList<Line> Read(const QByteArray& bytes, const QString& fileName);

// A number as written in these files: "." only, finite; blanks around it are
// ignored and a leading "." reads as "0.".
bool ReadNumber(QStringView text, double& value);

// Fixed notation with the given decimals, rounded to the nearest (an exact
// half to the even digit); a rounded zero has no sign.
QString FixedText(double value, int decimals);

// Fields as written: text that a spreadsheet would take for a formula gets
// a leading apostrophe (which reading removes again from a quoted field),
// and text holding a comma, quote or line break is quoted.
QString TextField(const QString& text);
// At least two decimals, and as many as it takes to read the same value back.
QString NumberField(double value);
// UTF-8 with a byte-order mark, lines ended by CR LF.
QByteArray FileBytes(const QList<QStringList>& lines);
// Writes the whole file or nothing (an old file stays as it was on failure);
// raises EFileWriteError naming the file.
void SaveFile(const QString& path, const QByteArray& bytes);
// The bytes of a file opened read-only; raises ESectionFileError when it
// cannot be read or is larger than the limit.
QByteArray LoadFile(const QString& path);

}  // namespace section_csv
