#pragma once
// Opening the footing model of a job: its ".3FOT" file, else the footings
// of an old binary ".FOT" file, else an empty model, each with the default
// soils; then the libraries. And the job table's loader and creator of the
// module.
#include <QString>
#include <memory>

#include "VeskCommonTypes.h"

class DodeDizuCommonModelCollectionClass;
class DodeDizuModelClass;
class VeskCommonBaseModelClass;
class VeskCommonDataCollectionClass;
class VeskModelClass;
class VeskObjectClass;
class VeskProgressClass;
class VeskSystemDataClass;

// Always a model. A file too new, damaged or of another kind is reported
// once and raises on. Folders end with the path separator. The same routine
// opens a default member model (its folder and name for folder and job).
std::unique_ptr<DodeDizuModelClass> LoadFootModelFile(VeskModelClass* jobModel, const QString& databaseFolder,
                                                      const QString& folder, VeskSystemDataClass* settings,
                                                      VeskProgressClass* progress, const QString& jobName);
// The common library of a folder, fixed up (a library of the old format
// converted and, with autoSave and a writable folder, saved).
std::unique_ptr<VeskCommonDataCollectionClass> LoadFootCommonData(VeskObjectClass* parent, const QString& folder,
                                                                  VeskProgressClass* progress, bool autoSave,
                                                                  VeskSystemDataClass* settings);
// The member-model groups of a material code; empty without a file.
std::unique_ptr<DodeDizuCommonModelCollectionClass> LoadFootCommonModels(VeskObjectClass* parent,
                                                                         const QString& databaseFolder,
                                                                         MaterialCodeTypeSet code,
                                                                         VeskProgressClass* progress);

void RegisterFootJobModule();
