#pragma once
// What the connection fuzz targets do with one input, shared with the
// regression test that reads their corpora in the normal test build: an
// input loads, or is refused with an exception of the program's own, and
// whatever loads is fixed up, saved and copied. Nothing is written outside
// the input's own folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "VeskCommonDataCollection.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskMessages.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskSystemData.h"
#include "ZoziRuvururCommonModelCollection.h"
#include "ZoziRuvururModel.h"
#include "ZoziRuvururModelLoad.h"

namespace connect_fuzz {

// A folder of its own for each input, with a database folder inside.
class InputFolder {
 public:
  InputFolder() : p_Folder(p_Dir.path() + QLatin1Char('/')) { QDir().mkpath(database()); }
  QString folder() const { return p_Folder; }
  QString database() const { return p_Folder + QStringLiteral("db/"); }
  bool Write(const QString& file, const QByteArray& bytes) const {
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }

 private:
  QTemporaryDir p_Dir;
  QString p_Folder;
};

// The input as a job's ".3CON" file, read by the module's loader and then
// as the job road opens the job folder: whatever the job opens with, the
// file is never written over (a failure aborts, as a fuzzer wants).
inline void ReadConnectModelInput(const QByteArray& bytes) {
  const InputFolder in;
  const QString file = in.folder() + QStringLiteral("Job.3CON");
  if (!in.Write(file, bytes)) return;
  ResetFileMessagesShownForTests();
  bool read = false;
  try {
    std::unique_ptr<ZoziRuvururModelClass> model =
        LoadConnectModel(nullptr, in.database(), in.folder(), nullptr, nullptr, QStringLiteral("Job"));
    read = true;
    if (model) {
      model->FixUpAfterLoading(in.database(), nullptr, false, nullptr);
      (void)model->SaveToBytes(nullptr);
      (void)model->Duplicate(nullptr);
    }
  } catch (const EVeskException&) {
  }
  ResetFileMessagesShownForTests();
  try {
    std::unique_ptr<VeskModelClass> job =
        LoadJobModel(false, in.database(), QString(), nullptr, nullptr, nullptr, QStringLiteral("Job"), in.folder());
    if (VeskCommonBaseModelClass* connect = job->moduleModel(jm_Connect)) connect->SetModified();
    job->SaveToFileAll(in.folder() + QStringLiteral("Job"), nullptr);
  } catch (const EVeskException&) {
  }
  VeskHeadlessMessages().clear();
  QFile after(file);
  if (!read && (!after.open(QIODevice::ReadOnly) || after.readAll() != bytes)) std::abort();
}

// The input as the connection library of a database folder, an old one
// converting its members into default models.
inline void ConvertOldConnectionLibraryInput(const QByteArray& bytes) {
  const InputFolder in;
  if (!in.Write(in.database() + QStringLiteral("ZoziRuvururCommonData.3dta"), bytes)) return;
  ResetFileMessagesShownForTests();
  VeskSystemDataClass settings(nullptr);
  settings.setDataBaseSystemPath(in.database());
  try {
    auto library = LoadModuleCommonData(ConnectModuleLibraryNames(), nullptr, in.database(), nullptr, &settings, true);
    if (library) {
      library->FixUpAfterLoad(in.database(), nullptr, true, &settings);
      (void)library->Duplicate(nullptr);
    }
  } catch (const EVeskException&) {
  }
  VeskHeadlessMessages().clear();
}

}  // namespace connect_fuzz
