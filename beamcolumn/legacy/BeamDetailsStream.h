#pragma once
// One mark of the version-32 binary data file: the record's defaults and
// its value stream. Counts the stream gives are checked against the
// record's arrays, so a damaged file is a read error, never a crash.
#include <QString>

#include "TBeamDetails.h"
#include "VeskExceptions.h"

class ZEZReader;
class ZEZWriter;

// A damaged mark: names the field; the file loop adds file and mark.
class ELegacyMarkError : public EVeskException {
 public:
  ELegacyMarkError(const QString& field, const QString& reason)
      : EVeskException(QStringLiteral("%1 (field %2)").arg(reason, field)), p_Field(field) {}
  const QString& field() const { return p_Field; }

 private:
  QString p_Field;
};

// Code of a variable slot not in use.
inline constexpr int kFreeVariableCode = 69;
inline constexpr int kMaxLegacyLoads = 200;

// Every field cleared, then the defaults of a new mark.
void InitBeamDetails(TBeamDetails& details);
// InitBeamDetails, then one mark; raises ELegacyMarkError on a value of the
// wrong kind, a stream that ends early or a count beyond the record.
void ReadBeamDetails(ZEZReader& reader, TBeamDetails& details);
void WriteBeamDetails(ZEZWriter& writer, const TBeamDetails& details);
// The "AU " rule of old point and area load magnitudes.
QString LegacyLoadMagnitude(const QString& type, const QString& magnitude);
