#pragma once
// Brings an old binary beam/column data file to the current version before
// it is read: asks the user, keeps a backup, converts, and after converting a
// file older than version 24 points at axial loads whose magnitude may need
// checking. Questions and notices go through the message service.
#include <QString>
#include <QStringList>
#include <functional>

// Makes the backup of a job's files under backupName before converting.
using LegacyArchiver = std::function<void(const QString& folder, const QString& name, const QString& backupName)>;
// The job's module files copied and packed as backupName + ".zip" in the
// job's folder; the job's own files stay as they are.
LegacyArchiver JobFilesArchiver();

// True when the data file is, on return, of the current version. A declined
// or impossible conversion offers to delete the job's files, a later version
// is refused; both answer false with *notLoaded set. A damaged file raises
// EReadError naming the file and the mark, the file left as it was.
bool ConvertLegacyCompFile(const QString& folder, const QString& name, bool* notLoaded = nullptr,
                           const LegacyArchiver& archiver = {});

// The files the deletion question offers to delete, those that exist.
QStringList LegacyJobFilesToDelete(const QString& folder, const QString& name);
