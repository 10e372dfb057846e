#pragma once
// The files a design module keeps in the database folder beside the job's
// model files: its common library, one member-model group file per material
// code in the country sub-folders of its default-models folder, and the
// default member models, each a model file of the module under a plain name.
// Every module reads, converts and migrates them by the same rules; it gives
// its own names and classes in a VeskModuleLibraryNames.
//
// Folders end with the path separator.
#include <QString>
#include <memory>

#include "VeskCommonTypes.h"
#include "VeskReadBaseModel.h"  // ReadModuleFileRoot
#include "VeskReadObject.h"

class VeskCommonBaseModelClass;
class VeskCommonDataCollectionClass;
class VeskCommonModelCollectionClass;
class VeskProgressClass;
class VeskSystemDataClass;

struct VeskModuleLibraryNames {
  const char* module;               // "Comp": the progress captions
  const char* modelWords;           // "beam/column": a file that holds another model
  const char* commonDataFile;       // "VeskCompCommonData.3dta"
  const char* olderCommonDataFile;  // read when the library file is missing; none without
  const char* convertedFile;        // named when converting the oldest library files fails
  const char* defaultModelsFolder;  // "VeskCompDefaultModels/"
  const char* modelDataFile;        // "VeskCompCommonModelData": + ".3dta", or + "NZ.3dta"
  VeskReaderFactory reader;         // the module's reader of all its files
  const VeskClassInfo& (*commonDataClass)();
  const VeskClassInfo& (*modelCollectionClass)();
  const VeskClassInfo& (*modelClass)();
};

// The country sub-folder of the default models (CountryDefaultModelsFolder
// of the module's folder) and its group file.
QString ModuleDefaultModelsFolder(const VeskModuleLibraryNames& names, const QString& databaseFolder,
                                  MaterialCodeTypeSet code);
QString ModuleCommonModelDataFile(const VeskModuleLibraryNames& names, const QString& databaseFolder,
                                  MaterialCodeTypeSet code);
// Makes sure the New Zealand and the Australian sub-folders exist; nothing
// without a database folder.
void CreateModuleDefaultModelFolders(const VeskModuleLibraryNames& names, const QString& databaseFolder);

// The module model of a job's model file (its modified flag cleared), or
// none when the file cannot be opened. Another kind of file must not be taken
// for an empty model that a save would then write over it: it is reported
// as a job file that cannot be opened and raises EReadError.
std::unique_ptr<VeskCommonBaseModelClass> ReadModuleModelFile(const VeskModuleLibraryNames& names, const QString& file,
                                                              VeskProgressClass* progress, VeskObjectClass* parent);

// The common library of the database folder: its file, else the older file
// name, else the oldest library files converted by the library's
// LoadFromFile and, with saveConverted and a writable folder, saved. A file
// too new or unreadable is reported and raises on. The library's
// FixUpAfterLoad is left to the caller.
std::unique_ptr<VeskCommonDataCollectionClass> LoadModuleCommonData(const VeskModuleLibraryNames& names,
                                                                    VeskObjectClass* owner,
                                                                    const QString& databaseFolder,
                                                                    VeskProgressClass* progress,
                                                                    VeskSystemDataClass* settings, bool saveConverted);
// The member-model groups of that material code; an empty collection without
// a file. A file too new or unreadable is reported and raises on.
std::unique_ptr<VeskCommonModelCollectionClass> LoadModuleCommonModelData(const VeskModuleLibraryNames& names,
                                                                          VeskObjectClass* owner,
                                                                          const QString& databaseFolder,
                                                                          MaterialCodeTypeSet code,
                                                                          VeskProgressClass* progress);

// A module model's LoadCommonCollections: the common library, fixed up, and
// the member-model collection of the job's material code (Australian without
// a job). A library file of a version before the default models were kept by
// country hands its default models to both countries' folders and its groups
// to both countries' group files, and is saved again, so that this happens
// once. Nothing is read or written without a database folder.
void LoadModuleCommonCollections(VeskCommonBaseModelClass& model, const VeskModuleLibraryNames& names,
                                 VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                                 VeskSystemDataClass* settings, VeskProgressClass* progress);
// A module model's LoadModelCollection: the collection of that code, fixed up.
void LoadModuleModelCollection(VeskCommonBaseModelClass& model, const VeskModuleLibraryNames& names,
                               VeskObjectClass* parent, const QString& databaseFolder, VeskProgressClass* progress,
                               MaterialCodeTypeSet code);

// The file of the default member model a job names, under the module's
// default-models folder; empty for a name that could lead elsewhere (a
// separator, "..", a drive, a root) or is blank.
QString ModuleDefaultMemberModelPath(const VeskModuleLibraryNames& names, const QString& databaseFolder,
                                     const QString& name);
// A library's UpdateToVersion30: each old member whose group the library
// has becomes a member model of that group and a model file of the module
// in the default-models folder, named by DefaultMemberModelFileName.
void SaveOldLibraryMembersAsModels(VeskCommonDataCollectionClass& library, const VeskModuleLibraryNames& names,
                                   VeskSystemDataClass* settings, VeskProgressClass* progress);
