/*
 * Brings the footings of an old job into the model. ConvertFotFile imports the soils, has
 * UpgradeFotFile rewrite the file on disk as version 3 where needed, reads all records and makes a
 * footing from each one. PressureSoils then sees to it that a footing's soil gives the pressure
 * stored with it. The steps depend on this order, since reading accepts only version 3 and the
 * pressures need the soils.
 */
#include "LegacyFootingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>

#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuSoilStrataData.h"
#include "FootingRecordStream.h"
#include "LegacyFileReplace.h"
#include "LegacyRecordFile.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskLegacyIniFile.h"
#include "VeskProgress.h"
#include "VeskZEZStream.h"

namespace legacy_footing_file {

constexpr std::int32_t kCurrentVersion = 3;

const QString& Thing() {
  static const QString thing = QStringLiteral("footing");
  return thing;
}
const QString& Things() {
  static const QString things = QStringLiteral("footings");
  return things;
}

template <class ReadOne>
std::vector<TFootingRecord> ReadRecords(const QString& file, std::int32_t count, ReadOne readOne) {
  return ReadLegacyRecords<TFootingRecord>(file, count, Thing(), readOne);
}

// Writes the records as a current file in place of the old one. The records must already be
// complete in memory, as they come from the very file that is replaced.
void Replace(const QString& file, const std::vector<TFootingRecord>& records) {
  ReplaceFileContents(file, [&](QIODevice& device) { WriteFotFile(device, records); });
}

void ConvertVersion1(const QString& file) {
  std::vector<TFootingRecord> records;
  {
    std::unique_ptr<QFile> f = OpenLegacyFileForReading(file);
    // Version 1 has no header, so the size gives the count: 51,408 bytes are 3 footings.
    const auto count = std::int32_t(f->size() / kFootingVersion1RecordSize);
    records = ReadRecords(file, count, [&](TFootingRecord& record) {
      ReadVersion1FootingRecord(f->read(kFootingVersion1RecordSize), record);
    });
  }
  // The block above has closed the file by now, and a damaged record has thrown before this point,
  // leaving the old file as it was.
  Replace(file, records);
}

void ConvertVersion2(const QString& file) {
  std::vector<TFootingRecord> records;
  {
    std::unique_ptr<QFile> f = OpenLegacyFileForReading(file);
    ZEZReader reader(*f);
    // Read only to move on to the count that follows it.
    reader.ReadInteger();  // the version, 2
    const std::int32_t count = ReadLegacyRecordCount(reader, file, Things());
    records = ReadRecords(file, count, [&](TFootingRecord& record) { ReadFootingRecord(reader, record, true); });
  }
  Replace(file, records);
}

// A footing whose stored pressure its soil (soil 1 without one) does not
// give at its founding depth takes a copy of the soil with one row of that
// pressure; footings of one soil and pressure share the copy.
class PressureSoils {
 public:
  explicit PressureSoils(DodeDizuSoilStrataDataClass& soils) : p_Soils(soils) {}
  void Apply(DodeDizuMemberClass& footing, const TFootingRecord& record) {
    // Without a stored pressure there is nothing to match, and the footing keeps the soil it has.
    if (record.SoilBearingPressure <= 0) return;
    DodeDizuSoilClass* soil = footing.footSoil();
    if (!soil && p_Soils.numberOfSoils() > 0) soil = p_Soils.GetSoil(1);
    if (!soil) return;
    const double stored = record.SoilBearingPressure;
    // The soil's pressure is a real and the stored one a whole number, hence the small tolerance
    // instead of an exact comparison.
    if (std::fabs(soil->GetBearingPressureForDepth(footing.foundingDepth()) - stored) <= 1e-6) {
      // Not idle for a footing without a soil: it is linked to soil 1 here.
      footing.setFootSoil(soil);
      return;
    }
    // A new key gives a null entry, and the reference lets the assignment below fill the map. The
    // key holds the source soil: two footings of one soil stored with 150 share a copy, while a
    // third with 200 gets its own.
    DodeDizuSoilClass*& copy = p_Copies[{soil, record.SoilBearingPressure}];
    if (!copy) {
      copy = p_Soils.CreateAndAddFootSoil();
      copy->setName(p_Soils.GetNextFootSoilName(soil->name()));
      soil->PastePropertiesTo(copy, false);
      // Rows count from 1 and go from the last one down, so row 1 is left to take the stored
      // pressure.
      while (copy->numberOfBearingPressures() > 1)
        copy->RemoveFootBearingPressure(copy->GetBearingPressure(copy->numberOfBearingPressures()));
      copy->GetBearingPressure(1)->setBearingPressure(stored);
    }
    footing.setFootSoil(copy);
  }

 private:
  DodeDizuSoilStrataDataClass& p_Soils;
  // Copies made so far, by source soil and stored pressure. They are shared only within one object
  // of this class, and the pointers here own nothing.
  std::map<std::pair<const DodeDizuSoilClass*, std::int32_t>, DodeDizuSoilClass*> p_Copies;
};

}  // namespace legacy_footing_file

// Gives the path of the file, or an empty string when there is none. An exact match wins over a
// name in other case. Folder and name are simply joined, so the folder has to end with its
// separator unless it is empty.
QString FindFootingFileIgnoringCase(const QString& folder, const QString& fileName) {
  const QString exact = folder + fileName;
  if (QFileInfo(exact).isFile()) return exact;
  const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
    if (entry.compare(fileName, Qt::CaseInsensitive) == 0) return folder + entry;
  return QString();
}

QString FotFilePath(const QString& folder, const QString& jobName) {
  return FindFootingFileIgnoringCase(folder, jobName + QStringLiteral(".FOT"));
}

// Version and count come first, in the order in which ReadFotFile takes them back.
void WriteFotFile(QIODevice& device, const std::vector<TFootingRecord>& records) {
  ZEZWriter writer(device);
  writer.WriteInteger(legacy_footing_file::kCurrentVersion);
  writer.WriteInteger(std::int32_t(records.size()));
  for (const TFootingRecord& record : records) WriteFootingRecord(writer, record);
}

// Accepts the current version only; an older file has to go through UpgradeFotFile first.
std::vector<TFootingRecord> ReadFotFile(const QString& file) {
  using namespace legacy_footing_file;
  std::unique_ptr<QFile> f = OpenLegacyFileForReading(file);
  ZEZReader reader(*f);
  const std::int32_t version = reader.ReadInteger();
  if (version != kCurrentVersion)
    throw EReadError(
        QStringLiteral("The file \"%1\" is of version %2, not %3.").arg(file).arg(version).arg(kCurrentVersion));
  const std::int32_t count = ReadLegacyRecordCount(reader, file, Things());
  return ReadRecords(file, count, [&](TFootingRecord& record) { ReadFootingRecord(reader, record); });
}

// Returns false only when the job has no such file; a file that is already current gives true and
// is left alone. The version is found in a block of its own, so that the file is closed again
// before a conversion replaces it.
bool UpgradeFotFile(const QString& jobFolder, const QString& jobName) {
  const QString file = FotFilePath(jobFolder, jobName);
  if (file.isEmpty()) return false;
  std::int32_t version = 0;
  qint64 size = 0;
  bool streamed = true;
  {
    std::unique_ptr<QFile> f = OpenLegacyFileForReading(file);
    size = f->size();
    ZEZReader reader(*f);
    try {
      version = reader.ReadInteger();
    } catch (const EReadError&) {
      // No failure yet: a file of fixed records need not begin with a readable number, so its size
      // decides below.
      streamed = false;
    }
  }
  // Fixed records begin with bytes the reader does not use: a file of whole
  // records is one even when they read as no number.
  if (!streamed) {
    // Zero is tested by itself because 0 % 17136 is 0, and an empty file would pass as whole
    // records.
    if (size == 0 || size % kFootingVersion1RecordSize != 0)
      throw EReadError(
          QStringLiteral("The file \"%1\" is no footing file of a known version: it does not begin with its version "
                         "number and is no whole number of footings.")
              .arg(file));
    version = 1;
  }
  // The first bytes of a fixed record can happen to read as some number, so a value other than 2
  // or 3 is also taken as version 1.
  if (version == 2)
    legacy_footing_file::ConvertVersion2(file);
  else if (version != legacy_footing_file::kCurrentVersion)
    legacy_footing_file::ConvertVersion1(file);
  return true;
}

// Adds a soil for each key of the section "Soil"; its values stand in a section that bears the
// soil's own name. Without the file no soil is added.
void ImportLegacySoilTypes(DodeDizuModelClass& model, const QString& databaseFolder) {
  const QString file = FindFootingFileIgnoringCase(databaseFolder, QStringLiteral("SoilType.dta"));
  if (file.isEmpty()) return;
  const TLegacyIniFile ini(file);
  QStringList names;
  ini.ReadSection(QStringLiteral("Soil"), names);
  // A blank value reads as the file's default, as the old reader gave it.
  auto number = [&](const QString& section, const QString& key, const QString& def, bool* ok) {
    const QString text = ini.ReadString(section, key, def).trimmed();
    return (text.isEmpty() ? def : text).toDouble(ok);
  };
  for (const QString& name : names) {
    DodeDizuSoilClass* soil = model.soilStrataData()->CreateAndAddFootSoil();
    soil->setName(name);
    bool ok = false;
    const double mass = number(name, QStringLiteral("Soil Mass"), QStringLiteral("16"), &ok);
    // Text that is no number, such as 16,5 with a comma, leaves the new soil's own value in place.
    if (ok) soil->setSoilMass(mass);
    const double angle = number(name, QStringLiteral("Friction Angle"), QStringLiteral("30"), &ok);
    if (ok) soil->setFrictionAngle(angle);
  }
}

void ConvertFotFile(DodeDizuModelClass& model, const QString& databaseFolder, const QString& jobFolder,
                    VeskProgressClass* progress, const QString& jobName) {
  const QString file = FotFilePath(jobFolder, jobName);
  if (file.isEmpty()) return;
  try {
    // Soils come before footings: PressureSoils falls back on soil 1 and copies from the soils
    // already in the model.
    ImportLegacySoilTypes(model, databaseFolder);
    model.soilStrataData()->CreateDefaultData();
    model.RenumberComponents();
    // Changes the file on disk, not just its contents in memory, so a later import finds it
    // current.
    UpgradeFotFile(jobFolder, jobName);
    // Every record is read before the first footing is made.
    const std::vector<TFootingRecord> records = ReadFotFile(file);
    StartProgress(progress, QStringLiteral("Loading model data"), 0, int(records.size()));
    // One object serves the whole loop, or footings of equal soil and pressure would each get a
    // copy of their own.
    legacy_footing_file::PressureSoils pressures(*model.soilStrataData());
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (auto* footing = dynamic_cast<DodeDizuMemberClass*>(model.CreateAndAddMember(false))) {
        // Has to come before Apply, which goes by the footing's soil and founding depth.
        footing->SetPropertiesFromRecord(records[i]);
        pressures.Apply(*footing, records[i]);
      }
      SetProgressPosition(progress, int(i) + 1);
    }
  } catch (...) {
    // The user is told which file failed, and the exception still goes on to the caller.
    ShowFileErrorMessage(file, fmk_JobFileCannotOpen);
    throw;
  }
}
