#pragma once
// Opening the slab model of a job: its ".3BDK" file, else the marks of an
// old ".BDX" file; the module's common library and member-model groups of
// the database folder; and the job table's loader and creator of the module.
#include <QString>
#include <cstdint>
#include <memory>

#include "VeskCommonTypes.h"

class VeskCommonBaseModelClass;
class VeskModelClass;
class VeskObjectClass;
class VeskProgressClass;
class VeskSystemDataClass;
class ZudoVevezoCommonDataCollectionClass;
class ZudoVevezoCommonModelCollectionClass;
class ZudoVevezoModelClass;

// The model of a job (folders end in a separator): always a model, an
// empty one when the job has no slab file. A ".3BDK" file wins over a
// ".BDX" file, which stays untouched then. A file too new, damaged or of
// another kind is reported and raises on.
std::unique_ptr<ZudoVevezoModelClass> LoadDidudiModelFile(VeskModelClass* jobModel, const QString& dataBaseFolder,
                                                          const QString& jobFolder, VeskSystemDataClass* settings,
                                                          VeskProgressClass* progress, const QString& jobName);

// The common library of the database folder: its file, else a new one from
// the old notes file (saved when saveWhenCreated), fixed up and converted
//. versionAsRead, when given, gets the library's
// version before the fix-up.
std::unique_ptr<ZudoVevezoCommonDataCollectionClass> LoadDidudiCommonData(VeskObjectClass* parent,
                                                                          const QString& dataBaseFolder,
                                                                          VeskProgressClass* progress,
                                                                          bool saveWhenCreated,
                                                                          VeskSystemDataClass* settings,
                                                                          std::int32_t* versionAsRead = nullptr);
// The member-model groups of a material code; empty without a file.
std::unique_ptr<ZudoVevezoCommonModelCollectionClass> LoadDidudiCommonModelData(VeskObjectClass* parent,
                                                                                const QString& dataBaseFolder,
                                                                                MaterialCodeTypeSet code,
                                                                                VeskProgressClass* progress);

// The job table's row of the module: loader and creator.
void RegisterDidudiJobModule();
