/*
 * Opens a job's connection model from its file, or starts an empty one, and registers that loader
 * with the job table. LoadConnectModel builds the model and gives it its paths and libraries; the
 * registered follow-up step then reads the beam/column links and, with settings present, derives
 * the joint geometry. That order matters, as the geometry rests on the sections just read.
 */
#include "ZoziRuvururModelLoad.h"

#include <QFileInfo>

#include "VeskCompMemberReads.h"
#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskProgress.h"
#include "VeskSystemData.h"
#include "ZoziRuvururCommonModelCollection.h"
#include "ZoziRuvururModel.h"

namespace connection_model_load {
std::unique_ptr<VeskCommonBaseModelClass> LoadConnectModuleModel(VeskModelClass* jobModel,
                                                                 const QString& databaseFolder, const QString& folder,
                                                                 VeskSystemDataClass* settings,
                                                                 VeskProgressClass* progress, const QString& jobName) {
  // LoadConnectModel joins paths as they come, so the closing separator is seen to here for both
  // folders.
  return LoadConnectModel(jobModel, FolderWithSeparator(databaseFolder), FolderWithSeparator(folder), settings,
                          progress, jobName);
}
}  // namespace connection_model_load

std::unique_ptr<ZoziRuvururModelClass> LoadConnectModel(VeskModelClass* jobModel, const QString& databaseFolder,
                                                        const QString& folder, VeskSystemDataClass* settings,
                                                        VeskProgressClass* progress, const QString& jobName) {
  auto model = std::make_unique<ZoziRuvururModelClass>(jobModel);
  // The parts are joined without a separator: folder C:/Jobs/ and job Shed give C:/Jobs/Shed.3CON.
  // With no such file, or a null root from the reader, the empty model made above is kept.
  const QString file = folder + jobName + QStringLiteral(".3CON");
  if (QFileInfo(file).isFile()) {
    StartProgress(progress, QStringLiteral("Loading Connect model data"), 0, 100);
    // A file that cannot be read raises on: the job road opens the module
    // empty, keeps the file from being saved over and says which and why,
    // as for every module.
    if (std::unique_ptr<VeskObjectClass> root = ReadModuleModelFile(ConnectModuleLibraryNames(), file, progress, jobModel))
      model = TakeAs<ZoziRuvururModelClass>(root);
  }
  model->SetDataPaths(databaseFolder, folder, jobName);
  CreateModuleDefaultModelFolders(ConnectModuleLibraryNames(), databaseFolder);
  model->LoadCommonCollections(model.get(), databaseFolder, true, settings, progress);
  return model;
}

void TakeCompMemberData(VeskModelClass& job) {
  auto* connect = dynamic_cast<ZoziRuvururModelClass*>(job.connectModel());
  if (!connect || connect->numberOfMembers() == 0) return;
  // The reader lives only for this call, so UpdateMaterialData must not keep the pointer. Without
  // a beam/column model to read, the links stay as they are.
  if (const std::unique_ptr<IVeskCompReadModel> reads = ReadCompModel(job.compModel()))
    connect->UpdateMaterialData(reads.get());
}

void RegisterConnectJobModule() {
  RegisterJobModuleModel(jm_Connect, &connection_model_load::LoadConnectModuleModel,
                         &CreateModuleModelOf<ZoziRuvururModelClass>,
                         [](VeskModelClass* job, VeskSystemDataClass* settings) {
                           // The links are read with or without settings; only the geometry step
                           // needs them.
                           TakeCompMemberData(*job);
                           // On the sections just read; without settings the
                           // file's values stand.
                           auto* connect = dynamic_cast<ZoziRuvururModelClass*>(job->connectModel());
                           if (connect && settings && settings->connectSystemData())
                             connect->DeriveJointGeometry(settings->connectSystemData());
                         });
}
