#pragma once
// The old binary wind file of a job (the job name and ".WND" in its folder)
// in its three versions. Opening converts an older version to version 3 in
// place: every record is read first, then the new file is written under a
// fresh name and renamed over the old one, so a failure leaves the old file
// as it was. The marks of a version-3 file become wind marks.
#include <QString>
#include <vector>

#include "TWindInputData.h"

class QIODevice;
class VeskProgressClass;
class ViviDaviModelClass;

QString WndFilePath(const QString& folder, const QString& jobName);

// Fills the model with a mark per record, all or none: a damaged file is
// reported as a job file that cannot be opened and raises EReadError naming
// the file and the record. Nothing happens without the file.
void ConvertWndFile(ViviDaviModelClass& model, const QString& folder, const QString& jobName,
                    VeskProgressClass* progress);
// Brings the file to version 3; false when there is none.
bool UpgradeWndFile(const QString& folder, const QString& jobName);
void ConvertWndVersion1(const QString& folder, const QString& jobName);
void ConvertWndVersion2(const QString& folder, const QString& jobName);
// Every record of a version-3 file.
std::vector<TWindInputData> ReadWndFile(const QString& file);
// A version-3 file: the header (3 and the count), then the records.
void WriteWndFile(QIODevice& device, const std::vector<TWindInputData>& records);
