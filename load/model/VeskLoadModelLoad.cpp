/*
 * Opens a job's load model from disk and enters the load module in the table of job modules.
 * LoadModule completes the folder names and hands on to LoadLoadModel, which starts from an empty
 * model and either replaces it with one read from an XML file or fills it from the old ini file.
 * ReportInvalidLoadMarks is a separate step on the model the job already holds.
 */
#include "VeskLoadModelLoad.h"

#include <QFileInfo>

#include "LoadFileNames.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskLegacyIniFile.h"
#include "VeskLoadCommonModelCollection.h"
#include "VeskLoadMember.h"
#include "VeskLoadModel.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskProgress.h"

namespace load_model_load {

// Completes both folder names first, because LoadLoadModel joins folder and job name as plain
// text: "C:/Jobs" and "A" would give "C:/JobsA.3NLD".
std::unique_ptr<VeskCommonBaseModelClass> LoadModule(VeskModelClass* jobModel, const QString& databaseFolder,
                                                     const QString& folder, VeskSystemDataClass* settings,
                                                     VeskProgressClass* progress, const QString& jobName) {
  return LoadLoadModel(jobModel, FolderWithSeparator(databaseFolder), FolderWithSeparator(folder), settings, progress,
                       jobName);
}

}  // namespace load_model_load

std::unique_ptr<VeskLoadModelClass> LoadLoadModel(VeskModelClass* jobModel, const QString& databaseFolder,
                                                  const QString& folder, VeskSystemDataClass* settings,
                                                  VeskProgressClass* progress, const QString& jobName) {
  auto model = std::make_unique<VeskLoadModelClass>(jobModel);
  QString file;
  // The first extension that exists wins. With none, the loop ends with the ".3LD" name in file,
  // so the test is made again below.
  for (const char* extension : {".3NLD", ".3LDS", ".3LD"}) {
    file = folder + jobName + QString::fromLatin1(extension);
    if (QFileInfo(file).isFile()) break;
  }
  if (QFileInfo(file).isFile()) {
    StartProgress(progress, QStringLiteral("Loading Load model data"), 0, 100);
    if (std::unique_ptr<VeskObjectClass> root = ReadModuleModelFile(LoadModuleLibraryNames(), file, progress, jobModel))
      model = TakeAs<VeskLoadModelClass>(root);
  } else {
    LoadLoadModelFromIniFile(*model, folder, jobName, progress);
  }
  // Set only now, as reading a file puts another model object in place of the first one.
  model->SetDataPaths(databaseFolder, folder, jobName);
  CreateModuleDefaultModelFolders(LoadModuleLibraryNames(), databaseFolder);
  model->LoadCommonCollections(model.get(), databaseFolder, true, settings, progress);
  return model;
}

void LoadLoadModelFromIniFile(VeskLoadModelClass& model, const QString& folder, const QString& jobName,
                              VeskProgressClass*) {
  // Cleared before the file is looked for, so a job without an ini file ends with no marks,
  // whatever the model held.
  model.ClearAllMembers();
  const QString file = FindOldFile(folder, jobName + QStringLiteral(".LDS"));
  if (!QFileInfo(file).isFile()) return;
  try {
    const TLegacyIniFile ini(file);
    const QString fileFolder = QFileInfo(file).path() + QLatin1Char('/');
    const QString fileName = QFileInfo(file).fileName();
    // Cuts the four characters of ".LDS" from the name as found on disk: "HOUSE.LDS" found for the
    // job "House" gives the base "HOUSE".
    const QString base = fileName.left(fileName.size() - 4);
    QStringList marks;
    ini.ReadSection(QStringLiteral("Marks"), marks);
    for (const QString& mark : marks) model.CreateAndAddLoadMember()->LoadData(fileFolder, base, mark);
  } catch (...) {
    ShowFileErrorMessage(file, fmk_JobFileCannotOpen);
    throw;
  }
}

void ReportInvalidLoadMarks(VeskModelClass* jobModel, VeskSystemDataClass*) {
  // A null load model, or one of another class, also ends here without a message.
  const auto* model = jobModel ? dynamic_cast<const VeskLoadModelClass*>(jobModel->loadModel()) : nullptr;
  if (!model) return;
  const QStringList marks = model->MarksWithInvalidSums();
  if (marks.isEmpty()) return;
  ShowMessageNoDimmer(QStringLiteral("The dead loads of the load marks %1 are pitch-modified on a roof pitch of 90 "
                                     "degrees or more and cannot be totalled; these marks are not given to the "
                                     "beam/column members until their pitch is corrected.")
                          .arg(marks.join(QStringLiteral(", "))));
}

void RegisterLoadJobModule() {
  RegisterJobModuleModel(jm_Load, &load_model_load::LoadModule, &CreateModuleModelOf<VeskLoadModelClass>,
                         &ReportInvalidLoadMarks);
}
