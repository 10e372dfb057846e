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

inline constexpr int kCurrentMarkVersion = 32;

// What the mark stream of one file version (18 to 32) holds: each version is
// the next newer one less the values that one added.
struct TLegacyMarkLayout {
  int version = kCurrentMarkVersion;
  int loadCases = 15;      // load-case groups and frame loads
  int supports = 10;       // reaction values per load case
  int webStiffeners = 10;  // values per row
  int loadValues = 10;     // texts and flags per load: 6 or 10
  int variables = 18;      // room of the lists
  int loadVariables = 8;
  int loads = kMaxLegacyLoads;  // room per axis
  bool lengthY = true;               // BM_lengthYAxis
  bool memberRotation = true;
  bool markDeleted = true;
  bool restraintMarks = true;  // restraint marks and sources .. SpareBool2
  bool purlinBridging = true;
  bool maxima = true;  // Maxf_F .. MaxDeflectionFrom
  bool treated = true;
  bool overrides = true;  // the 13 steel override values
  bool studs = true;      // Spare, CriticalStud, stud factors
  bool nodeActions = true;
  bool deflectionFlags = true;  // ShowVertDeflection, ShowHorzDeflection of frame marks
};
// The layout of a version from 18 to 32; EReadError for any other.
const TLegacyMarkLayout& LegacyMarkLayout(int version);
// Every field zero, false or empty (the old records of the converters).
void ClearBeamDetails(TBeamDetails& details);
// ClearBeamDetails, then one mark as the version's stream holds it; raises
// ELegacyMarkError like ReadBeamDetails.
void ReadLegacyMarkLayout(ZEZReader& reader, TBeamDetails& details, const TLegacyMarkLayout& form);
// The defaults an older generation lacks: load cases after `cases`,
// multiplier rows after `multiplierRows`, variable slots after `variables`.
void CompleteBeamDetailsDefaults(int cases, int multiplierRows, int variables, TBeamDetails& details);

// Every field cleared, then the defaults of a new mark.
void InitBeamDetails(TBeamDetails& details);
// InitBeamDetails, then one mark; raises ELegacyMarkError on a value of the
// wrong kind, a stream that ends early or a count beyond the record.
void ReadBeamDetails(ZEZReader& reader, TBeamDetails& details);
void WriteBeamDetails(ZEZWriter& writer, const TBeamDetails& details);
// The "AU " rule of old point and area load magnitudes.
// Versions 11 and 12 wrote no bracket groups, so theirs stay in the test.
QString LegacyLoadMagnitude(const QString& type, const QString& magnitude, bool removeBracket = true);
