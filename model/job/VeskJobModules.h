#pragma once
// The one table of the design modules of a job: the file extension of each
// module's model file and the functions that load or create its model. A
// module that is not built yet gives its empty model; when it is built, its
// row names its own loader.
#include <QString>
#include <array>
#include <memory>

#include "VeskCommonBaseModel.h"

class VeskModelClass;
class VeskProgressClass;
class VeskSystemDataClass;

enum VeskJobModuleSet : int {
  jm_Front = 0,
  jm_Wind = 1,
  jm_Load = 2,
  jm_Comp = 3,
  jm_Bracing = 4,
  jm_Didudi = 5,
  jm_Connect = 6,
  jm_Foot = 7,
};
constexpr int JobModuleCount = 8;

// Loads the module's model of the job from Folder (the file of the job name
// and the module's extension); always gives a model, an empty one without a
// file. The model's data paths are set.
using VeskModuleLoader = std::unique_ptr<VeskCommonBaseModelClass> (*)(VeskModelClass* jobModel,
                                                                 const QString& dataBaseFolder,
                                                                 const QString& folder, VeskSystemDataClass* settings,
                                                                 VeskProgressClass* progress, const QString& jobName);
// The model of a new job.
using VeskModuleCreator = std::unique_ptr<VeskCommonBaseModelClass> (*)(VeskModelClass* jobModel,
                                                                  VeskSystemDataClass* settings,
                                                                  VeskProgressClass* progress, const QString& jobName,
                                                                  const QString& jobFolder,
                                                                  const QString& dataBaseFolder);
// Work across modules once every model is loaded (member loads from the load
// module, framing spans from the beam/column members).
using VeskModuleAfterLoading = void (*)(VeskModelClass* jobModel, VeskSystemDataClass* settings);

struct VeskJobModuleInfo {
  VeskJobModuleSet module;
  const char* propertyName;
  const char* extension;  // after the job name
  VeskModuleLoader loader;
  VeskModuleCreator creator;
  VeskModuleAfterLoading afterLoading;  // none when the module needs nothing
};

// In loading order: front pages, wind, load, beam/column, bracing and
// framing plan, composite slab, connection, footing.
const std::array<VeskJobModuleInfo, JobModuleCount>& JobModuleTable();
const VeskJobModuleInfo& JobModuleInfo(VeskJobModuleSet module);

// The order in which new models are created and modified ones saved.
inline constexpr std::array<VeskJobModuleSet, JobModuleCount> JobModuleSaveOrder = {
    jm_Didudi, jm_Bracing, jm_Comp, jm_Connect, jm_Foot, jm_Front, jm_Load, jm_Wind};
// The order in which module files are restored from a backup.
inline constexpr std::array<VeskJobModuleSet, JobModuleCount> JobModuleRestoreOrder = {
    jm_Front, jm_Wind, jm_Load, jm_Comp, jm_Didudi, jm_Bracing, jm_Connect, jm_Foot};

// The empty model of a module whose own loader does not exist yet.
std::unique_ptr<VeskCommonBaseModelClass> LoadEmptyModuleModel(VeskModelClass* jobModel, const QString& dataBaseFolder,
                                                         const QString& folder, VeskSystemDataClass* settings,
                                                         VeskProgressClass* progress, const QString& jobName);
std::unique_ptr<VeskCommonBaseModelClass> CreateEmptyModuleModel(VeskModelClass* jobModel, VeskSystemDataClass* settings,
                                                           VeskProgressClass* progress, const QString& jobName,
                                                           const QString& jobFolder, const QString& dataBaseFolder);
// The fix-up every module model gets after loading.
void FixUpModuleModelAfterLoading(VeskCommonBaseModelClass* model, const QString& dataBaseFolder,
                                  VeskProgressClass* progress, bool autoSave, VeskSystemDataClass* settings);
