/*
 * Builds a job's slab model from disk and attaches the shared library and member-model groups that
 * live in the database folder. Control runs from the job table through an adapter into the model
 * loader, which reads or creates the model, gives it its paths, then has it load its common
 * collections. The library comes first, since its version decides whether default models must be
 * moved to country folders before the groups are read. Files are found by joining folder and name
 * as plain text, so folders must already end in a separator.
 */
#include "ZudoVevezoModelLoad.h"

#include <QDir>
#include <QFileInfo>

#include "DeckingSectionTables.h"
#include "DidudiBdxFile.h"
#include "VeskFileUtils.h"
#include "VeskJobModules.h"
#include "VeskModel.h"
#include "VeskProgress.h"
#include "ZudoVevezoCommonDataCollection.h"
#include "ZudoVevezoCommonModelCollection.h"
#include "ZudoVevezoModel.h"
#include "ZudoVevezoReadModel.h"

namespace {

const QString& LibraryFileName() {
  static const QString name = QStringLiteral("ZudoVevezoCommonData.3dta");
  return name;
}

// Walks from the object itself up its parents, and the nearest VeskModelClass decides. A null
// object or a chain without a job gives Australia.
MaterialCodeTypeSet JobMaterialCode(const VeskObjectClass* object) {
  for (const VeskObjectClass* p = object; p; p = p->parent())
    if (const auto* job = dynamic_cast<const VeskModelClass*>(p)) return job->materialCodeType();
  return mct_Australia;
}

// Adapts the loader to the job table: it returns a pointer to the base class, because function
// pointers with different unique_ptr return types do not convert. It also adds the separators:
// without one, folder "D:/jobs" and job "J1" would join to "D:/jobsJ1.3BDK".
std::unique_ptr<VeskCommonBaseModelClass> LoadDidudiModuleModel(VeskModelClass* jobModel, const QString& dataBaseFolder,
                                                                 const QString& folder, VeskSystemDataClass* settings,
                                                                 VeskProgressClass* progress, const QString& jobName) {
  return LoadDidudiModelFile(jobModel, FolderWithSeparator(dataBaseFolder), FolderWithSeparator(folder), settings,
                             progress, jobName);
}

}  // namespace

std::unique_ptr<ZudoVevezoModelClass> LoadDidudiModelFile(VeskModelClass* jobModel, const QString& dataBaseFolder,
                                                          const QString& jobFolder, VeskSystemDataClass* settings,
                                                          VeskProgressClass* progress, const QString& jobName) {
  auto model = std::make_unique<ZudoVevezoModelClass>(jobModel);
  const QString file = jobFolder + jobName + QStringLiteral(".3BDK");
  if (QFileInfo(file).isFile()) {
    StartProgress(progress, QStringLiteral("Loading Didudi model data"), 0, 100);
    std::unique_ptr<VeskObjectClass> root = ReadDidudiFileRoot(file, ZudoVevezoModelClass::StaticClassInfo(), progress,
                                                               jobModel, fmk_JobFileNewerVersion, fmk_JobFileCannotOpen);
    // A null root leaves the empty model made above in place. Otherwise ReadDidudiFileRoot has
    // already checked the class, which TakeAs relies on.
    if (root) {
      model = TakeAs<ZudoVevezoModelClass>(root);
      // Reading must not count as an edit by the user. The old-file branch does no such reset.
      model->ReSetModified();
    }
  } else {
    LoadBdxFile(*model, jobFolder, jobName, progress);
  }
  // Paths are set after both branches because a file that was read replaces the model object
  // created at the top.
  model->SetDataPaths(dataBaseFolder, jobFolder, jobName);
  if (!dataBaseFolder.trimmed().isEmpty()) {
    // Both country folders are made whatever the job's material code, and also for a job without
    // slabs.
    CreateFolder(DidudiDefaultModelsFolder(dataBaseFolder) + QStringLiteral("NewZealand"));
    CreateFolder(DidudiDefaultModelsFolder(dataBaseFolder) + QStringLiteral("Australia"));
  }
  // The model is the parent of its own collections, and autoSave is on because this is the job's
  // own database folder.
  model->LoadCommonCollections(model.get(), dataBaseFolder, true, settings, progress);
  return model;
}

std::unique_ptr<ZudoVevezoCommonDataCollectionClass> LoadDidudiCommonData(VeskObjectClass* parent,
                                                                          const QString& dataBaseFolder,
                                                                          VeskProgressClass* progress,
                                                                          bool saveWhenCreated,
                                                                          VeskSystemDataClass* settings,
                                                                          std::int32_t* versionAsRead) {
  auto library = std::make_unique<ZudoVevezoCommonDataCollectionClass>(parent);
  const QString file = dataBaseFolder + LibraryFileName();
  if (QFileInfo::exists(file)) {
    std::unique_ptr<VeskObjectClass> root =
        ReadDidudiFileRoot(file, ZudoVevezoCommonDataCollectionClass::StaticClassInfo(), progress, parent,
                           fmk_SystemFileNewerVersion, fmk_SystemFileCannotOpen);
    if (root) {
      library = TakeAs<ZudoVevezoCommonDataCollectionClass>(root);
      // Renumbering comes before the reset, so that any change it makes does not leave a library
      // just read marked as modified.
      library->RenumberComponents();
      library->ReSetModified();
    }
  } else {
    library->LoadFromFile(dataBaseFolder, progress, settings);
    library->RenumberComponents();
    // Written before the fix-up below, so the new file holds the renumbered data as loaded.
    if (saveWhenCreated) library->SaveToFile(file, progress);
  }
  // Must be taken before FixUpAfterLoad, as the caller compares it to decide whether the default
  // models still need moving.
  if (versionAsRead) *versionAsRead = library->versionNumber();
  library->SetDataPaths(dataBaseFolder, dataBaseFolder, QString());
  library->FixUpAfterLoad(dataBaseFolder, progress, saveWhenCreated, settings);
  return library;
}

std::unique_ptr<ZudoVevezoCommonModelCollectionClass> LoadDidudiCommonModelData(VeskObjectClass* parent,
                                                                                const QString& dataBaseFolder,
                                                                                MaterialCodeTypeSet code,
                                                                                VeskProgressClass* progress) {
  auto collection = std::make_unique<ZudoVevezoCommonModelCollectionClass>(parent);
  const QString file = DidudiCommonModelDataFile(dataBaseFolder, code);
  if (QFileInfo(file).isFile()) {
    StartProgress(progress, QStringLiteral("Loading Didudi Common model data"), 0, 100);
    std::unique_ptr<VeskObjectClass> root =
        ReadDidudiFileRoot(file, ZudoVevezoCommonModelCollectionClass::StaticClassInfo(), progress, parent,
                           fmk_SystemFileNewerVersion, fmk_SystemFileCannotOpen);
    if (root) {
      collection = TakeAs<ZudoVevezoCommonModelCollectionClass>(root);
      collection->RenumberComponents();
      collection->ReSetModified();
    }
  }
  // The folder comes from the file's own path, so "D:/db/x/groups.ext" gives "D:/db/x/"; path()
  // drops the slash, hence the one added. It is set even when no file was found.
  const QString folder = QFileInfo(file).path() + QLatin1Char('/');
  collection->SetDataPaths(folder, folder, QString());
  // Only the progress stage starts here. The fix-up itself is the caller's job, and
  // LoadModelCollection runs it on the returned collection.
  StartProgress(progress, QStringLiteral("FixUp Didudi Common model data"), 0, 100);
  return collection;
}

void ZudoVevezoModelClass::LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                                                 VeskSystemDataClass* settings, VeskProgressClass* progress) {
  // A maker's decking table in the job's database folder is read instead of
  // the program's (not that of a folder a library is imported from).
  if (autoSave)
    UseDeckingTablesOfFolder(databaseFolder.trimmed().isEmpty() ? QString() : FolderWithSeparator(databaseFolder));
  // Without a database folder there is nothing to read, and nothing may be
  // written into the working directory.
  if (databaseFolder.trimmed().isEmpty()) {
    // The model still gets an empty library, but no member-model groups are loaded.
    setCommonDataCollection(std::make_unique<ZudoVevezoCommonDataCollectionClass>(parent));
    return;
  }
  const QString database = FolderWithSeparator(databaseFolder);
  // Must be asked before the load, which with autoSave creates a missing file. Asked afterwards, a
  // library just created would look like an existing one and could enter the move below.
  const bool libraryFileFound = QFileInfo::exists(database + LibraryFileName());
  std::int32_t libraryVersion = 0;
  setCommonDataCollection(LoadDidudiCommonData(parent, database, progress, autoSave, settings, &libraryVersion));
  // A folder that cannot take the saved library would move the models again
  // at every opening, adding the groups once more each time.
  if (autoSave && libraryFileFound && libraryVersion < DefaultModelsByCountryVersion && !IsFolderReadOnly(database)) {
    // The loader passed in gives each collection no parent, since it serves the move and not this
    // model. Saving follows the move, so a move that raises leaves this save undone.
    MoveDefaultModelsToCountries(
        *commonDataCollection(), database, QStringLiteral("ZudoVevezoDefaultModels"), dataExtensionXML(),
        [&](MaterialCodeTypeSet code) { return LoadDidudiCommonModelData(nullptr, database, code, progress); }, progress);
    SaveCommonDataCollection(database, progress);
  }
  // Comes after the move so that the groups are read from where the move left them.
  LoadModelCollection(parent, database, progress, JobMaterialCode(this));
}

void ZudoVevezoModelClass::LoadModelCollection(VeskObjectClass* parent, const QString& databaseFolder,
                                               VeskProgressClass* progress, MaterialCodeTypeSet code) {
  VeskCommonModelClass::LoadModelCollection(parent, databaseFolder, progress, code);
  if (databaseFolder.trimmed().isEmpty()) return;
  // The collection stays in a local pointer until its fix-up is done, so the model is never handed
  // one that failed halfway.
  auto collection = LoadDidudiCommonModelData(parent, FolderWithSeparator(databaseFolder), code, progress);
  collection->FixUpAfterLoad(databaseFolder, progress, false, veskSystemData());
  setCommonModelCollection(std::move(collection));
}

void RegisterDidudiJobModule() {
  RegisterJobModuleModel(jm_Didudi, &LoadDidudiModuleModel, &CreateModuleModelOf<ZudoVevezoModelClass>, nullptr);
}
