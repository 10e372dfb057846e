#pragma once
// The slab file of older jobs, "<job>.BDX": a stream of tagged filer values
// (core/io/VeskZEZStream.h) holding the format version (1, 2 or 3), the
// number of marks and that many mark records. A file of version 1 or 2 is
// upgraded to version 3 in place (written as a fresh file renamed over the
// old one, so a failure leaves it as it was) before it is read.
#include <QString>
#include <cstdint>

class VeskProgressClass;
class ZEZReader;
class ZEZWriter;
class ZudoVevezoModelClass;

// One mark of the file in the order of the stream.
struct TDidudiInputRecord {
  QString Mark;
  std::int32_t Density = 0, fc = 0, f_sy = 0, D_total = 0, D_inc = 0;
  double AdditionalDL = 0, LL = 0, lambda_s = 0, lambda_l = 0, K_cs = 0;
  std::int32_t SlabThick = 0, BeamSpan = 0, NumSpans = 0;
  std::int32_t Ast_BII = 0;  // not used
  double tbm = 0;
  std::int32_t NegReoDia = 0, NegReoCenters = 0, Dct = 0, EndBearLength = 0, InternalBearLength = 0;
  QString Description, Notes;
  double DateMarkCreated = 0, DateMarkLastEdited = 0;  // versions 2 and 3
  std::int32_t ExposureClassification = 1;             // version 3: 1 is A1 .. 4 is B2
  std::int32_t DegreeofCrackingControl = 1;            // version 3: 1 is minor .. 3 is strong
};

// The record of a file of that version (1 without the dates, 1 and 2
// without exposure and crack control). A value of another kind, a number
// that is not finite or a class outside its range raises EReadError.
void ReadDidudiInputRecord(ZEZReader& reader, TDidudiInputRecord& record, int version);
void WriteDidudiInputRecord(ZEZWriter& writer, const TDidudiInputRecord& record);

// When the file (folder, name, ".BDX") exists: a version 1 or 2 file is
// rewritten as version 3 (dates 0, exposure A1 and minor crack control), a
// version 3 file is left alone. True when the file exists. A damaged file
// or one of another version raises and stays as it was.
bool ConvertBdxFile(const QString& folder, const QString& name);
// Adds the marks of the job's ".BDX" file to the model, when there is one.
// Any failure is reported once for the file and raises on.
void LoadBdxFile(ZudoVevezoModelClass& model, const QString& folder, const QString& name, VeskProgressClass* progress);
