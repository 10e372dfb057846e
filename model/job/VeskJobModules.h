#pragma once
// The one table of the design modules of a job: the file extension of each
// module's model file, the functions that load or create its model, and the
// module windows (by application name) that work on it. A module that is
// not built yet gives its empty model; when it is built, its row names its
// own loader.
#include <QString>
#include <array>
#include <memory>

#include "VeskCommonBaseModel.h"
#include "VeskSystemData.h"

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

// What a module window needs done on the job model when it closes with OK.
enum VeskModuleReturnUpdateSet : int {
  mru_None = 0,
  // Beam/column members linked to framing-plan spans are refreshed from them.
  mru_RefreshLinkedMembers = 1,
  // The beam/column member loads are rebuilt from the load module's members.
  mru_MemberLoads = 2,
};

// Whether a module window can import the marks of another job's same module.
enum VeskMarkImportSet : int { mim_None = 0, mim_Marks = 1, mim_MarksAndAlternatives = 2 };

// One module window, named by its application name ("VESKcomp", compared
// without regard to case).
struct VeskModuleApplicationInfo {
  const char* name = nullptr;
  // Bits (1 << UpdateMissingDataTypeSet) of the libraries whose missing
  // names are repaired while the window runs.
  int missingDataType = 0;
  // The settings' counter of open windows of this module; none without one.
  std::int32_t VeskSystemDataSaveDataType::*runningCount = nullptr;
  const char* icon = nullptr;
  VeskModuleReturnUpdateSet updateOnReturn = mru_None;
  // Folder of the default models' pictures in the database folder; none
  // for a module without default models.
  const char* defaultModelsFolder = nullptr;
  VeskMarkImportSet markImport = mim_None;
  // What the module does, in a few words, beside its name on its button and
  // in its window's title.
  const char* purpose = nullptr;
};
// "VESKcomp - Beams and columns: ..." for a window of the table; the name
// alone for any other.
QString ModuleWindowTitle(const QString& applicationName);

struct VeskJobModuleInfo {
  VeskJobModuleSet module;
  const char* propertyName;
  const char* extension;  // after the job name
  VeskModuleLoader loader;
  VeskModuleCreator creator;
  VeskModuleAfterLoading afterLoading;  // none when the module needs nothing
  // The windows working on this model; the first opens the module's file.
  std::array<VeskModuleApplicationInfo, 2> windows;
};

// In loading order: front pages, wind, load, beam/column, bracing and
// framing plan, composite slab, connection, footing.
const std::array<VeskJobModuleInfo, JobModuleCount>& JobModuleTable();
const VeskJobModuleInfo& JobModuleInfo(VeskJobModuleSet module);
// A module library names its own loader, creator and work after loading in
// its row (from its registration, since the table's library cannot see it).
void RegisterJobModuleModel(VeskJobModuleSet module, VeskModuleLoader loader, VeskModuleCreator creator,
                            VeskModuleAfterLoading afterLoading);

// A module window of the table by its application name ignoring case, with
// the module whose model it works on; none for any other name.
struct VeskModuleApplicationRow {
  const VeskModuleApplicationInfo* window = nullptr;
  VeskJobModuleSet module = jm_Front;
};
VeskModuleApplicationRow FindModuleApplication(const QString& applicationName);
// The application name of the window that opens a module file of that
// extension (".3NBM", as written); empty for another extension.
QString ModuleApplicationOfExtension(const QString& fileName);

// An order of the modules, each once.
using VeskJobModuleOrder = std::array<VeskJobModuleSet, JobModuleCount>;
// The order in which a job's module files are read: the table's. Nothing
// rests on it: the work across modules runs once every file is read.
inline constexpr VeskJobModuleOrder JobModuleReadOrder = {jm_Front, jm_Wind,  jm_Load,    jm_Comp,
                                                          jm_Bracing, jm_Didudi, jm_Connect, jm_Foot};
// Whether Order holds every module once.
bool IsJobModuleOrder(const VeskJobModuleOrder& order);
// The module's name in messages ("Bracing and framing plan").
QString JobModuleTitle(VeskJobModuleSet module);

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
// The creator of a module whose model is of class Model: a new model set up
// with its schedules, paths and libraries.
template <class Model>
std::unique_ptr<VeskCommonBaseModelClass> CreateModuleModelOf(VeskModelClass* jobModel, VeskSystemDataClass* settings,
                                                              VeskProgressClass* progress, const QString& jobName,
                                                              const QString& jobFolder, const QString& dataBaseFolder) {
  auto model = std::make_unique<Model>(jobModel);
  model->CreateVeskModel(jobModel, settings, progress, jobName, jobFolder, dataBaseFolder);
  return model;
}
// The fix-up every module model gets after loading.
void FixUpModuleModelAfterLoading(VeskCommonBaseModelClass* model, const QString& dataBaseFolder,
                                  VeskProgressClass* progress, bool autoSave, VeskSystemDataClass* settings);
