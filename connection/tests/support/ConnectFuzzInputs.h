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

#include "VeskCommonDataCollection.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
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

// The input as a job's ".3CON" file, read as the job road reads it.
inline void ReadConnectModelInput(const QByteArray& bytes) {
  const InputFolder in;
  if (!in.Write(in.folder() + QStringLiteral("Job.3CON"), bytes)) return;
  ResetFileMessagesShownForTests();
  try {
    std::unique_ptr<ZoziRuvururModelClass> model =
        LoadConnectModel(nullptr, in.database(), in.folder(), nullptr, nullptr, QStringLiteral("Job"));
    if (model) {
      model->FixUpAfterLoading(in.database(), nullptr, false, nullptr);
      (void)model->SaveToBytes(nullptr);
      (void)model->Duplicate(nullptr);
    }
  } catch (const EVeskException&) {
  }
  VeskHeadlessMessages().clear();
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
