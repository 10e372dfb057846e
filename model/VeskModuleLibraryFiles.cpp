#include "VeskModuleLibraryFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskCommonModelCollection.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskMemberModel.h"
#include "VeskModel.h"
#include "VeskProgress.h"
#include "VeskSystemData.h"

namespace module_library_files {

QString Text(const char* text) { return QString::fromLatin1(text); }

template <class T>
std::unique_ptr<T> MakeOf(const VeskClassInfo& info, VeskObjectClass* parent) {
  std::unique_ptr<VeskObjectClass> object = VeskObjectClass::CreateInstance(info, parent);
  return TakeAs<T>(object);
}

// Replaces the empty library by the one the file holds, when it holds one
// of the library's class.
template <class Library>
void ReadLibraryFile(const VeskModuleLibraryNames& names, const QString& file, VeskProgressClass* progress,
                     VeskObjectClass* owner, std::unique_ptr<Library>& library) {
  StartProgress(progress, QStringLiteral("Loading %1 Common model data").arg(Text(names.module)), 0, 100);
  std::unique_ptr<VeskObjectClass> root =
      ReadModuleFileRoot(file, names.reader, progress, owner, fmk_SystemFileNewerVersion, fmk_SystemFileCannotOpen);
  if (!root || !root->IsA(library->ClassInfo())) return;
  library = TakeAs<Library>(root);
  library->RenumberComponents();
  library->ReSetModified();
}

}  // namespace module_library_files

QString ModuleDefaultModelsFolder(const VeskModuleLibraryNames& names, const QString& databaseFolder,
                                  MaterialCodeTypeSet code) {
  return CountryDefaultModelsFolder(databaseFolder, module_library_files::Text(names.defaultModelsFolder), code);
}

QString ModuleCommonModelDataFile(const VeskModuleLibraryNames& names, const QString& databaseFolder,
                                  MaterialCodeTypeSet code) {
  return ModuleDefaultModelsFolder(names, databaseFolder, code) + module_library_files::Text(names.modelDataFile) +
         (code == mct_NewZealand ? QStringLiteral("NZ.3dta") : QStringLiteral(".3dta"));
}

void CreateModuleDefaultModelFolders(const VeskModuleLibraryNames& names, const QString& databaseFolder) {
  if (databaseFolder.trimmed().isEmpty()) return;
  for (MaterialCodeTypeSet code : {mct_NewZealand, mct_Australia}) {
    const QString folder = ModuleDefaultModelsFolder(names, databaseFolder, code);
    if (!QFileInfo(folder).isDir()) CreateFolder(folder);
  }
}

std::unique_ptr<VeskCommonBaseModelClass> ReadModuleModelFile(const VeskModuleLibraryNames& names, const QString& file,
                                                              VeskProgressClass* progress, VeskObjectClass* parent) {
  std::unique_ptr<VeskObjectClass> root =
      ReadModuleFileRoot(file, names.reader, progress, parent, fmk_JobFileNewerVersion, fmk_JobFileCannotOpen);
  if (!root) return nullptr;
  if (!root->IsA(names.modelClass())) {
    ShowFileErrorMessage(file, fmk_JobFileCannotOpen);
    throw EReadError(
        QStringLiteral("The file \"%1\" holds no %2 model").arg(file, module_library_files::Text(names.modelWords)));
  }
  auto model = TakeAs<VeskCommonBaseModelClass>(root);
  model->ReSetModified();
  return model;
}

std::unique_ptr<VeskCommonDataCollectionClass> LoadModuleCommonData(const VeskModuleLibraryNames& names,
                                                                    VeskObjectClass* owner,
                                                                    const QString& databaseFolder,
                                                                    VeskProgressClass* progress,
                                                                    VeskSystemDataClass* settings, bool saveConverted) {
  using module_library_files::Text;
  auto library = module_library_files::MakeOf<VeskCommonDataCollectionClass>(names.commonDataClass(), owner);
  const QString libraryFile = databaseFolder + Text(names.commonDataFile);
  QString file = libraryFile;
  if (!QFileInfo::exists(file) && names.olderCommonDataFile) file = databaseFolder + Text(names.olderCommonDataFile);
  if (QFileInfo::exists(file)) {
    module_library_files::ReadLibraryFile(names, file, progress, owner, library);
  } else {
    try {
      library->LoadFromFile(databaseFolder, progress, settings);
      library->RenumberComponents();
      // A folder that cannot take the file keeps the converted library in
      // memory only: opening the job must not fail for it.
      if (saveConverted && !IsFolderReadOnly(databaseFolder)) library->SaveToFile(libraryFile, progress);
    } catch (...) {
      ShowFileErrorMessage(databaseFolder + Text(names.convertedFile), fmk_SystemFileCannotOpen);
      throw;
    }
  }
  library->SetDataPaths(databaseFolder, databaseFolder, QString());
  StartProgress(progress, QStringLiteral("FixUp %1 Common model data").arg(Text(names.module)), 0, 100);
  return library;
}

std::unique_ptr<VeskCommonModelCollectionClass> LoadModuleCommonModelData(const VeskModuleLibraryNames& names,
                                                                          VeskObjectClass* owner,
                                                                          const QString& databaseFolder,
                                                                          MaterialCodeTypeSet code,
                                                                          VeskProgressClass* progress) {
  using module_library_files::Text;
  auto collection = module_library_files::MakeOf<VeskCommonModelCollectionClass>(names.modelCollectionClass(), owner);
  const QString file = ModuleCommonModelDataFile(names, databaseFolder, code);
  if (QFileInfo(file).isFile()) {
    module_library_files::ReadLibraryFile(names, file, progress, owner, collection);
  }
  const QString folder = ModuleDefaultModelsFolder(names, databaseFolder, code);
  collection->SetDataPaths(folder, folder, QString());
  StartProgress(progress, QStringLiteral("FixUp %1 Common model data").arg(Text(names.module)), 0, 100);
  return collection;
}

void LoadModuleCommonCollections(VeskCommonBaseModelClass& model, const VeskModuleLibraryNames& names,
                                 VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                                 VeskSystemDataClass* settings, VeskProgressClass* progress) {
  using module_library_files::Text;
  // Without a database folder there is nothing to read, and nothing may be
  // written into the working directory.
  if (databaseFolder.trimmed().isEmpty()) {
    model.setCommonDataCollection(
        module_library_files::MakeOf<VeskCommonDataCollectionClass>(names.commonDataClass(), parent));
    return;
  }
  const bool libraryFileFound =
      QFileInfo::exists(databaseFolder + Text(names.commonDataFile)) ||
      (names.olderCommonDataFile && QFileInfo::exists(databaseFolder + Text(names.olderCommonDataFile)));
  auto library = LoadModuleCommonData(names, parent, databaseFolder, progress, settings, autoSave);
  // The version as read: the fix-up may count a converted library as new.
  const int libraryVersion = library->versionNumber();
  library->FixUpAfterLoad(databaseFolder, progress, autoSave, settings);
  model.setCommonDataCollection(std::move(library));
  // A folder that cannot take the saved library would copy again at every
  // opening, adding the groups once more each time.
  if (autoSave && libraryFileFound && libraryVersion < DefaultModelsByCountryVersion &&
      !IsFolderReadOnly(databaseFolder)) {
    MoveDefaultModelsToCountries(
        *model.commonDataCollection(), databaseFolder, Text(names.defaultModelsFolder), model.dataExtensionXML(),
        [&](MaterialCodeTypeSet code) { return LoadModuleCommonModelData(names, nullptr, databaseFolder, code, progress); },
        progress);
    model.SaveCommonDataCollection(databaseFolder, progress);
  }
  // The job above the model, also when the model itself is the parent given:
  // a New Zealand job takes its country's default models.
  const auto* job = dynamic_cast<const VeskModelClass*>(parent);
  if (!job) job = model.GetParent<VeskModelClass>();
  model.LoadModelCollection(parent, databaseFolder, progress, job ? job->materialCodeType() : mct_Australia);
}

void LoadModuleModelCollection(VeskCommonBaseModelClass& model, const VeskModuleLibraryNames& names,
                               VeskObjectClass* parent, const QString& databaseFolder, VeskProgressClass* progress,
                               MaterialCodeTypeSet code) {
  if (databaseFolder.trimmed().isEmpty()) return;
  auto collection = LoadModuleCommonModelData(names, parent, databaseFolder, code, progress);
  collection->FixUpAfterLoad(databaseFolder, progress, false, nullptr);
  model.setCommonModelCollection(std::move(collection));
}

QString ModuleDefaultMemberModelPath(const VeskModuleLibraryNames& names, const QString& databaseFolder,
                                     const QString& name) {
  if (databaseFolder.trimmed().isEmpty() || !IsPlainFileName(name)) return QString();
  return FolderWithSeparator(databaseFolder) + module_library_files::Text(names.defaultModelsFolder) + name;
}

void SaveOldLibraryMembersAsModels(VeskCommonDataCollectionClass& library, const VeskModuleLibraryNames& names,
                                   VeskSystemDataClass* settings, VeskProgressClass* progress) {
  StartProgress(progress, QStringLiteral("Update member model groups data"), 0, library.numberOfMembers());
  const QString database = settings ? settings->dataBaseSystemPath() : library.dataBaseSystemPath();
  const QString folder = FolderWithSeparator(database) + module_library_files::Text(names.defaultModelsFolder);
  // Names that become one file name ("A/B" and "A_B") each keep a file of
  // their own: a blank and a number make the later ones unique.
  QSet<QString> used;
  for (int i = 1; i <= library.numberOfMembers(); ++i) {
    VeskMemberClass* old = library.GetMember(i);
    VeskMemberModelGroupClass* group = library.GetModelGroupByName(old->modelGroupName());
    QString name = DefaultMemberModelFileName(old->name());
    if (!name.isEmpty()) {
      const QString base = name;
      for (int k = 1; used.contains(name.toLower()); ++k) name = base + QLatin1Char(' ') + QString::number(k);
      used.insert(name.toLower());
    }
    if (group && !name.isEmpty() && !database.trimmed().isEmpty()) {
      VeskMemberModelClass* entry = group->CreateAndAddMemberModel();
      entry->setName(name);
      entry->setDescription(old->description());
      entry->setNote(old->note());
      QDir().mkpath(folder);
      auto file = module_library_files::MakeOf<VeskCommonBaseModelClass>(names.modelClass(), nullptr);
      if (VeskMemberClass* copy = file->CreateAndAddMember(false)) {
        old->PastePropertiesTo(copy, true);
        copy->setMemberType(old->memberType());
      }
      // Saved with the model extension, so that loading the model by its
      // name finds the file again.
      file->SaveToFile(folder + name, progress);
    }
    StepProgress(progress);
  }
}
