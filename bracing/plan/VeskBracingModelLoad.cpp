/*
 * Brings a job's bracing model into memory and registers the functions the job uses for it.
 * LoadBracingModel picks the file, ReadModelFile reads and checks it, and the model then gets its
 * paths and its common collections. A file that fails a check leaves by exception, so the steps
 * after the read see only a model that passed. LoadModule adapts the job's argument list to
 * LoadBracingModel.
 */
#include "VeskBracingModelLoad.h"

#include <QFileInfo>

#include "BracingFramingPlan.h"
#include "VeskBracingModel.h"
#include "VeskBracingReadModel.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskProgress.h"
#include "VeskReadBaseModel.h"

namespace bracing_model_load {

std::unique_ptr<VeskBracingModelClass> ReadModelFile(const QString& file, VeskObjectClass* parent,
                                                     VeskProgressClass* progress) {
  // Ownership stays with root until the class is known; a null root and a root of another class
  // end in the same error below.
  std::unique_ptr<VeskObjectClass> root =
      ReadModuleFileRoot(file, &VeskMakeReader<VeskBracingReadModelClass>, progress, parent,
                         fmk_JobFileNewerVersion, fmk_JobFileCannotOpen);
  // Another kind of file must not be taken for an empty plan.
  if (!root || !root->IsA(VeskBracingModelClass::StaticClassInfo())) {
    ShowFileErrorMessage(file, fmk_JobFileCannotOpen);
    throw EReadError(QStringLiteral("The file \"%1\" holds no bracing model").arg(file));
  }
  auto model = TakeAs<VeskBracingModelClass>(root);
  // A link that names nothing would otherwise surface only when the plan is used, so the whole
  // file is refused here.
  const QString unresolved = model->FindUnresolvedLink();
  if (!unresolved.isEmpty()) {
    ShowFileErrorMessage(file, fmk_JobFileCannotOpen);
    throw EReadError(QStringLiteral("The file \"%1\" is damaged: %2").arg(file, unresolved));
  }
  // Comes last, so that nothing done while reading leaves the model marked as changed.
  model->ReSetModified();
  return model;
}

std::unique_ptr<VeskCommonBaseModelClass> LoadModule(VeskModelClass* jobModel, const QString& databaseFolder,
                                                     const QString& folder, VeskSystemDataClass* settings,
                                                     VeskProgressClass* progress, const QString& jobName) {
  // LoadBracingModel joins folder and job name by plain concatenation, so both folders get their
  // separator here.
  return LoadBracingModel(jobModel, FolderWithSeparator(databaseFolder), FolderWithSeparator(folder), settings,
                          progress, jobName);
}

}  // namespace bracing_model_load

std::unique_ptr<VeskBracingModelClass> LoadBracingModel(VeskObjectClass* parent, const QString& databaseFolder,
                                                        const QString& jobFolder, VeskSystemDataClass* settings,
                                                        VeskProgressClass* progress, const QString& jobName) {
  auto model = std::make_unique<VeskBracingModelClass>(parent);
  QString file = jobFolder + jobName + QStringLiteral(".3BRC");
  // The older name is tried only when the first is missing; when both exist, the ".3BRC" file
  // wins.
  if (!QFileInfo(file).isFile()) file = jobFolder + jobName + QStringLiteral(".3TD");
  if (QFileInfo(file).isFile()) {
    StartProgress(progress, QStringLiteral("Loading Bracing model data"), 0, 100);
    // Replaces the empty model made above, which is destroyed here; a pointer taken to it earlier
    // would dangle.
    model = bracing_model_load::ReadModelFile(file, parent, progress);
  } else {
    model->LoadFromTDNFile(jobFolder + jobName);
  }
  model->SetDataPaths(databaseFolder, jobFolder, jobName);
  // Runs for a read model and an empty one alike, after the paths are set, with the model itself
  // as parent of the collections.
  model->LoadCommonCollections(model.get(), databaseFolder, true, settings, progress);
  return model;
}

void RegisterBracingJobModule() {
  RegisterJobModuleModel(jm_Bracing, &bracing_model_load::LoadModule, &CreateModuleModelOf<VeskBracingModelClass>,
                         &UpdateFramingPlanAfterLoading);
  InstallBracingFramingPlanFinder();
}
