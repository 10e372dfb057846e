/*
 * Keeps wind marks in a job's .WND file and brings older files up to the current layout: a
 * version, a count, then the records. ConvertWndFile loads a model by first having the file
 * upgraded on disk and then reading it with ReadWndFile, which accepts the current version alone.
 * Both converters read all records into memory, close the file and rewrite it through
 * WriteWndFile.
 */
#include "LegacyWindFile.h"

#include <QFile>
#include <QFileInfo>

#include "LegacyFileReplace.h"
#include "LegacyRecordFile.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskProgress.h"
#include "VeskZEZStream.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "WindRecordStream.h"

namespace legacy_wind_file {

// Raising this number also needs a converter and a branch in UpgradeWndFile for version 3, which
// would otherwise fall to the version 1 conversion.
constexpr std::int32_t kCurrentVersion = 3;

std::unique_ptr<QFile> OpenForReading(const QString& file) { return OpenLegacyFileForReading(file); }

std::int32_t ReadCount(ZEZReader& reader, const QString& file) {
  return ReadLegacyRecordCount(reader, file, QStringLiteral("wind marks"));
}

template <class ReadOne>
std::vector<TWindInputData> ReadRecords(const QString& file, std::int32_t count, ReadOne readOne) {
  return ReadLegacyRecords<TWindInputData>(file, count, QStringLiteral("wind mark"), readOne);
}

void Replace(const QString& file, const std::vector<TWindInputData>& records) {
  ReplaceFileContents(file, [&](QIODevice& device) { WriteWndFile(device, records); });
}

}  // namespace legacy_wind_file

// The parts are simply joined, so folder has to end with its separator: "jobs/" and "A1" give
// "jobs/A1.WND".
QString WndFilePath(const QString& folder, const QString& jobName) { return folder + jobName + QStringLiteral(".WND"); }

void WriteWndFile(QIODevice& device, const std::vector<TWindInputData>& records) {
  ZEZWriter writer(device);
  writer.WriteInteger(legacy_wind_file::kCurrentVersion);
  writer.WriteInteger(std::int32_t(records.size()));
  for (const TWindInputData& record : records) WriteWindRecord(writer, record);
}

std::vector<TWindInputData> ReadWndFile(const QString& file) {
  using namespace legacy_wind_file;
  // The reader works on this file, so it is declared first and outlives the reader.
  std::unique_ptr<QFile> f = OpenForReading(file);
  ZEZReader reader(*f);
  const std::int32_t version = reader.ReadInteger();
  if (version != kCurrentVersion)
    throw EReadError(
        QStringLiteral("The file \"%1\" is of version %2, not %3.").arg(file).arg(version).arg(kCurrentVersion));
  const std::int32_t count = ReadCount(reader, file);
  return ReadRecords(file, count, [&](TWindInputData& record) { ReadWindRecord(reader, *f, record); });
}

void ConvertWndVersion1(const QString& folder, const QString& jobName) {
  using namespace legacy_wind_file;
  const QString file = WndFilePath(folder, jobName);
  std::vector<TWindInputData> records;
  {
    std::unique_ptr<QFile> f = OpenForReading(file);
    // Version 1 has no header, so the count comes from the file's size; whole division leaves out
    // a tail shorter than one record.
    const std::int32_t count = std::int32_t(f->size() / kWindVersion1RecordSize);
    records = ReadRecords(file, count, [&](TWindInputData& record) {
      const QByteArray bytes = f->read(kWindVersion1RecordSize);
      ReadVersion1WindRecord(bytes, record);
    });
  }
  // Reached only after all records were read and the scope above closed the file; an exception
  // while reading leaves the old file in place.
  Replace(file, records);
}

void ConvertWndVersion2(const QString& folder, const QString& jobName) {
  using namespace legacy_wind_file;
  const QString file = WndFilePath(folder, jobName);
  std::vector<TWindInputData> records;
  {
    std::unique_ptr<QFile> f = OpenForReading(file);
    ZEZReader reader(*f);
    // Reading moves the stream on to the count; without it the version would be taken for a count
    // of 2.
    reader.ReadInteger();  // the version, 2
    const std::int32_t count = ReadCount(reader, file);
    records = ReadRecords(file, count, [&](TWindInputData& record) { ReadOldWindRecord(reader, record); });
  }
  Replace(file, records);
}

// True means that the file exists and is now of the current version, whether or not it had to be
// converted; false means there is no such file.
bool UpgradeWndFile(const QString& folder, const QString& jobName) {
  const QString file = WndFilePath(folder, jobName);
  if (!QFileInfo(file).isFile()) return false;
  std::int32_t version = 0;
  {
    std::unique_ptr<QFile> f = legacy_wind_file::OpenForReading(file);
    ZEZReader reader(*f);
    try {
      version = reader.ReadInteger();
    } catch (const EReadError&) {
      throw EReadError(QStringLiteral("The file \"%1\" is no wind file of a known version: it does not begin with "
                                      "its version number.")
                           .arg(file));
    }
  }
  // Version 3 needs no work. Any number other than 2 and 3 selects version 1, where the first
  // bytes already belong to a record. The file opened for this test is closed by now, before a
  // converter replaces it.
  if (version == 2)
    ConvertWndVersion2(folder, jobName);
  else if (version != legacy_wind_file::kCurrentVersion)
    ConvertWndVersion1(folder, jobName);
  return true;
}

void ConvertWndFile(ViviDaviModelClass& model, const QString& folder, const QString& jobName,
                    VeskProgressClass* progress) {
  const QString file = WndFilePath(folder, jobName);
  // A job without this file is no error: the model stays untouched and no message appears.
  if (!QFileInfo(file).isFile()) return;
  try {
    model.RenumberComponents();
    // Has to come before ReadWndFile, which throws on an older version.
    UpgradeWndFile(folder, jobName);
    // Every record is read before the first mark is made.
    const std::vector<TWindInputData> records = ReadWndFile(file);
    StartProgress(progress, QStringLiteral("Loading model data"), 0, int(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
      // If the new member is of another type or null, the cast gives null and the record is passed
      // over.
      if (auto* member = dynamic_cast<ViviDaviMemberClass*>(model.CreateAndAddMember(false)))
        member->SetPropertiesFromRecord(records[i]);
      SetProgressPosition(progress, int(i) + 2);
    }
  } catch (...) {
    ShowFileErrorMessage(file, fmk_JobFileCannotOpen);
    throw;
  }
}
