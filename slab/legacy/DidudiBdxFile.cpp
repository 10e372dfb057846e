/*
 * Reads slab mark files into memory, brings older ones up to the newest layout on disk and turns
 * their records into slab members of a model. Loading runs the conversion first and then opens the
 * file again, so the second pass meets the newest layout. The record reader and writer form a
 * pair: their fields must stay in the same order, since the stream is read strictly in sequence.
 * Errors travel as exceptions, and only the loader shows a message before passing them on.
 */
#include "DidudiBdxFile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "LegacyFileReplace.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskProgress.h"
#include "VeskZEZStream.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

namespace {

// Raising this also means extending the record reader and writer, which hold the layout, and the
// "1 to 3" wording of the version error.
constexpr int kNewestBdxVersion = 3;

QString BdxPath(const QString& folder, const QString& name) {
  return FolderWithSeparator(folder) + name + QStringLiteral(".BDX");
}

// Rejects NaN and both infinities, naming the field in the message, so that none of them reaches
// the design arithmetic.
double ReadFinite(ZEZReader& reader, const char* field) {
  const double v = reader.ReadFloat();
  if (!std::isfinite(v))
    throw EReadError(QStringLiteral("The value of %1 is not a number.").arg(QLatin1String(field)));
  return v;
}

std::int32_t ReadInRange(ZEZReader& reader, const char* field, int low, int high) {
  const std::int32_t v = reader.ReadInteger();
  if (v < low || v > high)
    throw EReadError(QStringLiteral("The value %1 of %2 is not %3 to %4.").arg(v).arg(QLatin1String(field)).arg(low).arg(high));
  return v;
}

// The whole file, version and count read; the reader stands at the first record.
struct BdxContents {
  // The buffer points at these bytes, so they are declared first and destroyed last. The struct
  // has to outlive the reader made from it.
  QByteArray bytes;
  QBuffer buffer;
  int version = 0;
  int count = 0;
};

// Copies the file into memory and lets the file handle close on return, so ConvertBdxFile can
// replace the file at the same path while its reader still exists.
std::unique_ptr<ZEZReader> OpenBdxContents(const QString& path, BdxContents& contents) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw EReadError(QStringLiteral("The file \"%1\" cannot be opened.").arg(path));
  contents.bytes = file.readAll();
  contents.buffer.setBuffer(&contents.bytes);
  contents.buffer.open(QIODevice::ReadOnly);
  auto reader = std::make_unique<ZEZReader>(contents.buffer);
  contents.version = reader->ReadInteger();
  if (contents.version < 1 || contents.version > kNewestBdxVersion)
    throw EReadError(QStringLiteral("The file \"%1\" is of version %2, which is not 1 to 3.").arg(path).arg(contents.version));
  contents.count = reader->ReadInteger();
  // A count of zero is accepted and simply gives no marks.
  if (contents.count < 0) throw EReadError(QStringLiteral("The file \"%1\" has a negative number of marks.").arg(path));
  return reader;
}

}  // namespace

void ReadDidudiInputRecord(ZEZReader& r, TDidudiInputRecord& rec, int version) {
  rec.Mark = r.ReadString();
  rec.Density = r.ReadInteger();
  rec.fc = r.ReadInteger();
  rec.f_sy = r.ReadInteger();
  rec.D_total = r.ReadInteger();
  rec.D_inc = r.ReadInteger();
  rec.AdditionalDL = ReadFinite(r, "AdditionalDL");
  rec.LL = ReadFinite(r, "LL");
  rec.lambda_s = ReadFinite(r, "lambda_s");
  rec.lambda_l = ReadFinite(r, "lambda_l");
  rec.K_cs = ReadFinite(r, "K_cs");
  rec.SlabThick = r.ReadInteger();
  rec.BeamSpan = r.ReadInteger();
  rec.NumSpans = r.ReadInteger();
  // Read although nothing uses it: skipping it would shift every later field of the record by one
  // value.
  rec.Ast_BII = r.ReadInteger();
  rec.tbm = ReadFinite(r, "tbm");
  rec.NegReoDia = r.ReadInteger();
  rec.NegReoCenters = r.ReadInteger();
  rec.Dct = r.ReadInteger();
  rec.EndBearLength = r.ReadInteger();
  rec.InternalBearLength = r.ReadInteger();
  rec.Description = r.ReadString();
  rec.Notes = r.ReadString();
  // Set before the version test because LoadBdxFile reuses one record for all marks, and values of
  // the previous mark must not carry over.
  rec.DateMarkCreated = rec.DateMarkLastEdited = 0;
  if (version >= 2) {
    rec.DateMarkCreated = ReadFinite(r, "DateMarkCreated");
    rec.DateMarkLastEdited = ReadFinite(r, "DateMarkLastEdited");
  }
  rec.ExposureClassification = rec.DegreeofCrackingControl = 1;
  if (version >= 3) {
    rec.ExposureClassification = ReadInRange(r, "ExposureClassification", 1, 4);
    rec.DegreeofCrackingControl = ReadInRange(r, "DegreeofCrackingControl", 1, 3);
  }
}

// Takes no version because it writes the full version 3 layout, dates and both classes included.
// The header in front of the records must therefore say 3.
void WriteDidudiInputRecord(ZEZWriter& w, const TDidudiInputRecord& rec) {
  w.WriteString(rec.Mark);
  for (std::int32_t v : {rec.Density, rec.fc, rec.f_sy, rec.D_total, rec.D_inc}) w.WriteInteger(v);
  for (double v : {rec.AdditionalDL, rec.LL, rec.lambda_s, rec.lambda_l, rec.K_cs}) w.WriteFloat(v);
  for (std::int32_t v : {rec.SlabThick, rec.BeamSpan, rec.NumSpans, rec.Ast_BII}) w.WriteInteger(v);
  w.WriteFloat(rec.tbm);
  for (std::int32_t v : {rec.NegReoDia, rec.NegReoCenters, rec.Dct, rec.EndBearLength, rec.InternalBearLength})
    w.WriteInteger(v);
  w.WriteString(rec.Description);
  w.WriteString(rec.Notes);
  w.WriteDateTime(rec.DateMarkCreated);
  w.WriteDateTime(rec.DateMarkLastEdited);
  w.WriteInteger(rec.ExposureClassification);
  w.WriteInteger(rec.DegreeofCrackingControl);
}

bool ConvertBdxFile(const QString& folder, const QString& name) {
  const QString path = BdxPath(folder, name);
  if (!QFileInfo(path).isFile()) return false;
  BdxContents contents;
  const std::unique_ptr<ZEZReader> reader = OpenBdxContents(path, contents);
  // Returns before any record is read, so a damaged record in a version 3 file first shows up when
  // LoadBdxFile reads the marks.
  if (contents.version == kNewestBdxVersion) return true;
  // Every record is read before anything is written; a record cut short
  // ends the stream and raises.
  std::vector<TDidudiInputRecord> records;
  // The list grows record by record, so a count larger than the file holds ends in a read error,
  // not in one huge allocation.
  for (int i = 0; i < contents.count; ++i) {
    records.emplace_back();
    ReadDidudiInputRecord(*reader, records.back(), contents.version);
  }
  // Every record was read before anything is written.
  ReplaceFileContents(path, [&](QIODevice& device) {
    ZEZWriter writer(device);
    writer.WriteInteger(kNewestBdxVersion);
    writer.WriteInteger(contents.count);
    for (const TDidudiInputRecord& rec : records) WriteDidudiInputRecord(writer, rec);
  });
  return true;
}

void LoadBdxFile(ZudoVevezoModelClass& model, const QString& folder, const QString& name, VeskProgressClass* progress) {
  const QString path = BdxPath(folder, name);
  if (!QFileInfo(path).isFile()) return;
  try {
    model.RenumberComponents();
    if (!ConvertBdxFile(folder, name)) return;
    BdxContents contents;
    const std::unique_ptr<ZEZReader> reader = OpenBdxContents(path, contents);
    StartProgress(progress, QStringLiteral("Loading Didudi model data"), 0, contents.count);
    TDidudiInputRecord record;
    for (int i = 0; i < contents.count; ++i) {
      ReadDidudiInputRecord(*reader, record, contents.version);
      model.CreateAndAddSlabMember()->SetPropertiesFromRecord(record);
      SetProgressPosition(progress, i + 2);
    }
  } catch (...) {
    ShowFileErrorMessage(path, fmk_JobFileCannotOpen);
    throw;
  }
}

void ZudoVevezoMemberClass::SetPropertiesFromRecord(const TDidudiInputRecord& r) {
  setMarkName(r.Mark);
  setDescription(r.Description);
  setNote(r.Notes);
  setDateCreated(r.DateMarkCreated);
  setDateEdited(r.DateMarkLastEdited);
  slabData.Density = r.Density;
  slabData.Fc = r.fc;
  slabData.Fsy = r.f_sy;
  // Divisors of the span in the deflection checks: 250 on a span of 3000 mm allows 12 mm.
  slabData.DLTotal = r.D_total;
  slabData.DLIncremental = r.D_inc;
  slabData.DeadLoad = r.AdditionalDL;
  slabData.LiveLoad = r.LL;
  slabData.LambdaS = r.lambda_s;
  slabData.LambdaL = r.lambda_l;
  slabData.Kcs = r.K_cs;
  slabData.Thickness = r.SlabThick;
  slabData.SpanLength = r.BeamSpan;
  slabData.NumberOf = r.NumSpans;
  slabData.Tbm = r.tbm;
  slabData.ReoDiameter = r.NegReoDia;
  slabData.ReoCenters = r.NegReoCenters;
  // The design subtracts this from the composite depth to get the effective depth of the top bars:
  // 121 mm less 30 mm leaves 91 mm.
  slabData.ReoCover = r.Dct;
  slabData.EndBearing = r.EndBearLength;
  slabData.InternalBearing = r.InternalBearLength;
  // The file counts classes from 1 and the enum from 0, so 1 becomes 0. The clamp covers records
  // not filled by the range-checked reader: a 0 also gives 0, not -1.
  slabData.ExposureType = ExposureTypeSet(std::clamp(r.ExposureClassification - 1, 0, int(ect_B2)));
  slabData.CrackingType = CrackingTypeSet(std::clamp(r.DegreeofCrackingControl - 1, 0, int(dct_Strong)));
}
