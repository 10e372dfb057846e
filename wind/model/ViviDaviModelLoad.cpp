/*
 * Opens a job's wind model from its file or from the older binary one, then gives it its paths and
 * libraries. An empty model is made first, so there is one to return when nothing could be read.
 * The default model folders are created before the libraries are loaded. The job table calls
 * LoadWindModuleModel, which adds the folder separators that LoadWindModelFile needs to join its
 * strings into a path.
 */
#include "ViviDaviModelLoad.h"

#include <QFileInfo>

#include "LegacyWindFile.h"
#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskProgress.h"
#include "ViviDaviCommonModelCollection.h"
#include "ViviDaviModel.h"

std::unique_ptr<ViviDaviModelClass> LoadWindModelFile(VeskModelClass* jobModel, const QString& databaseFolder,
                                                      const QString& folder, VeskSystemDataClass* settings,
                                                      VeskProgressClass* progress, const QString& jobName) {
  auto model = std::make_unique<ViviDaviModelClass>(jobModel);
  const QString file = folder + jobName + QStringLiteral(".3WND");
  if (QFileInfo(file).isFile()) {
    StartProgress(progress, QStringLiteral("Loading Wind model data"), 0, 100);
    // The reader makes a model of its own, which replaces the empty one; on a null result the
    // empty one stays.
    if (std::unique_ptr<VeskObjectClass> root = ReadModuleModelFile(WindModuleLibraryNames(), file, progress, jobModel))
      model = TakeAs<ViviDaviModelClass>(root);
  } else {
    // Fills the model made above and does not replace it.
    ConvertWndFile(*model, folder, jobName, progress);
  }
  model->SetDataPaths(databaseFolder, folder, jobName);
  CreateModuleDefaultModelFolders(WindModuleLibraryNames(), databaseFolder);
  model->LoadCommonCollections(model.get(), databaseFolder, true, settings, progress);
  return model;
}

std::unique_ptr<VeskCommonBaseModelClass> LoadWindModuleModel(VeskModelClass* jobModel, const QString& databaseFolder,
                                                              const QString& folder, VeskSystemDataClass* settings,
                                                              VeskProgressClass* progress, const QString& jobName) {
  return LoadWindModelFile(jobModel, FolderWithSeparator(databaseFolder), FolderWithSeparator(folder), settings,
                           progress, jobName);
}

void RegisterWindJobModule() { RegisterJobModuleModel(jm_Wind, &LoadWindModuleModel, &CreateModuleModelOf<ViviDaviModelClass>, nullptr); }
