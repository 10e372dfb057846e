#pragma once
// The old binary footing file of a job (the job name and ".FOT" in its
// folder, found ignoring case) in its three versions, and the old soil file
// "SoilType.dta" of the database folder. Opening converts an older version
// to version 3 in place: every record is read first, then the new file is
// written under a fresh name and renamed over the old one, so a failure
// leaves the old file byte for byte as it was.
#include <QString>
#include <vector>

#include "TFootingRecord.h"

class DodeDizuModelClass;
class QIODevice;
class VeskProgressClass;

// The file of that name in the folder, ignoring case; empty when none.
QString FindFootingFileIgnoringCase(const QString& folder, const QString& fileName);
QString FotFilePath(const QString& folder, const QString& jobName);

// Fills the model with the soils of the soil file, the default soils and a
// footing per record, all or none: a damaged file is reported as a job file
// that cannot be opened and raises naming the file (and the record).
// Nothing happens without the file. A footing whose stored bearing pressure
// its soil does not give at its founding depth gets a copy of the soil
// giving it.
void ConvertFotFile(DodeDizuModelClass& model, const QString& databaseFolder, const QString& jobFolder,
                    VeskProgressClass* progress, const QString& jobName);
void ImportLegacySoilTypes(DodeDizuModelClass& model, const QString& databaseFolder);
// Brings the file to version 3; false when there is none.
bool UpgradeFotFile(const QString& jobFolder, const QString& jobName);
// Every record of a version-3 file.
std::vector<TFootingRecord> ReadFotFile(const QString& file);
void WriteFotFile(QIODevice& device, const std::vector<TFootingRecord>& records);
