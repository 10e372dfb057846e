/*
 * Builds a job's footing model in a fixed order: the model's own data, then its paths, then the
 * library folders and libraries. The data comes from the current file or, when there is none, from
 * the conversion of an old one. The library loaders can also be called alone, and the shared
 * routines they use get their names from FootModuleLibraryNames. Registration gives the job table
 * the wrapper that completes the folder names.
 */
#include "DodeDizuModelLoad.h"

#include <QFileInfo>

#include "DodeDizuCommonModelCollection.h"
#include "DodeDizuModel.h"
#include "DodeDizuSoilStrataData.h"
#include "LegacyFootingFile.h"
#include "VeskCommonDataCollection.h"
#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskProgress.h"

namespace footing_model_load {
std::unique_ptr<VeskCommonBaseModelClass> LoadFootModuleModel(VeskModelClass* jobModel, const QString& databaseFolder,
                                                              const QString& folder, VeskSystemDataClass* settings,
                                                              VeskProgressClass* progress, const QString& jobName) {
  // LoadFootModelFile joins folder and name as plain text, so both folders must end with a
  // separator: "C:/Jobs" and "A" would otherwise give "C:/JobsA.3FOT".
  return LoadFootModelFile(jobModel, FolderWithSeparator(databaseFolder), FolderWithSeparator(folder), settings,
                           progress, jobName);
}
}  // namespace footing_model_load

std::unique_ptr<DodeDizuModelClass> LoadFootModelFile(VeskModelClass* jobModel, const QString& databaseFolder,
                                                      const QString& folder, VeskSystemDataClass* settings,
                                                      VeskProgressClass* progress, const QString& jobName) {
  auto model = std::make_unique<DodeDizuModelClass>(jobModel);
  const QString file = folder + jobName + QStringLiteral(".3FOT");
  if (QFileInfo(file).isFile()) {
    StartProgress(progress, QStringLiteral("Loading Foot model data"), 0, 100);
    // When the reader returns nothing, the empty model made above stays in use, so the steps below
    // still have one to work on.
    if (std::unique_ptr<VeskObjectClass> root = ReadModuleModelFile(FootModuleLibraryNames(), file, progress, jobModel))
      model = TakeAs<DodeDizuModelClass>(root);
  } else {
    ConvertFotFile(*model, databaseFolder, folder, progress, jobName);
    // The default soils are added with modifySelf off, so opening a job does not count as an edit.
    const bool was = model->modifySelf();
    model->setModifySelf(false);
    model->soilStrataData()->CreateDefaultData();
    model->setModifySelf(was);
  }
  // The paths are set before the libraries load, and the default model folders are created first,
  // so the load finds both in place.
  model->SetDataPaths(databaseFolder, folder, jobName);
  CreateModuleDefaultModelFolders(FootModuleLibraryNames(), databaseFolder);
  model->LoadCommonCollections(model.get(), databaseFolder, true, settings, progress);
  return model;
}

std::unique_ptr<VeskCommonDataCollectionClass> LoadFootCommonData(VeskObjectClass* parent, const QString& folder,
                                                                  VeskProgressClass* progress, bool autoSave,
                                                                  VeskSystemDataClass* settings) {
  auto library = LoadModuleCommonData(FootModuleLibraryNames(), parent, folder, progress, settings, autoSave);
  // The shared loader only reads; this second step does the fix-up, so a caller gets a library
  // that is ready for use.
  library->FixUpAfterLoad(folder, progress, autoSave, settings);
  return library;
}

std::unique_ptr<DodeDizuCommonModelCollectionClass> LoadFootCommonModels(VeskObjectClass* parent,
                                                                         const QString& databaseFolder,
                                                                         MaterialCodeTypeSet code,
                                                                         VeskProgressClass* progress) {
  std::unique_ptr<VeskObjectClass> collection =
      LoadModuleCommonModelData(FootModuleLibraryNames(), parent, databaseFolder, code, progress);
  return TakeAs<DodeDizuCommonModelCollectionClass>(collection);
}

void RegisterFootJobModule() {
  RegisterJobModuleModel(jm_Foot, &footing_model_load::LoadFootModuleModel, &CreateModuleModelOf<DodeDizuModelClass>,
                         nullptr);
}
