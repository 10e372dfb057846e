/*
 * Keeps one row per design module in a static table and answers lookups by module number, window
 * name or file extension. Rows start with two fallback functions that build an empty common model;
 * registration swaps in a module's own functions, while other code sees the table as const.
 * Registration has to come before a job is loaded or created, or that job gets the empty model.
 */
#include "VeskJobModules.h"

#include "VeskCommonModel.h"
#include "VeskModel.h"

std::unique_ptr<VeskCommonBaseModelClass> LoadEmptyModuleModel(VeskModelClass* jobModel, const QString& dataBaseFolder,
                                                         const QString& folder, VeskSystemDataClass* /*settings*/,
                                                         VeskProgressClass* /*progress*/, const QString& jobName) {
  auto model = std::make_unique<VeskCommonModelClass>(jobModel);
  // Only the paths are set: a module file already in the folder is not opened here.
  model->SetDataPaths(dataBaseFolder, folder, jobName);
  return model;
}

std::unique_ptr<VeskCommonBaseModelClass> CreateEmptyModuleModel(VeskModelClass* jobModel, VeskSystemDataClass* settings,
                                                           VeskProgressClass* progress, const QString& jobName,
                                                           const QString& jobFolder, const QString& dataBaseFolder) {
  auto model = std::make_unique<VeskCommonModelClass>(jobModel);
  model->CreateVeskModel(jobModel, settings, progress, jobName, jobFolder, dataBaseFolder);
  return model;
}

// A null model is passed over. Null settings skip only the search for moved files; the fix-up
// itself still runs.
void FixUpModuleModelAfterLoading(VeskCommonBaseModelClass* model, const QString& dataBaseFolder,
                                  VeskProgressClass* progress, bool autoSave, VeskSystemDataClass* settings) {
  if (!model) return;
  // Before the fix-up, which reads some of them (an older job's frame files).
  if (settings) model->FindMovedJobReadFiles(settings->lastDataPath());
  model->FixUpAfterLoading(dataBaseFolder, progress, autoSave, settings);
}

namespace {
constexpr int kMissingDraft = 1 << umd_Draft;
constexpr int kMissingComp = 1 << umd_Comp;
constexpr int kMissingConnect = 1 << umd_Connect;
using RunCount = std::int32_t VeskSystemDataSaveDataType::*;
// The null pointer to member of windows without a counter; test for it before applying a row's
// counter to the settings' data.
constexpr RunCount kNoCounter = nullptr;

// Built on the first call, so a registration during start-up finds it ready. Row order must follow
// VeskJobModuleSet, because the enum value is the index: jm_Connect is 6 and the seventh row is
// .3CON.
std::array<VeskJobModuleInfo, JobModuleCount>& MutableJobModuleTable() {
  static std::array<VeskJobModuleInfo, JobModuleCount> table = {{
      {jm_Front, "frontModel", ".3FNT", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr,
       {{{"ZUVIveduv", 0, kNoCounter, "NZUVIVEDUV", mru_None, nullptr, mim_None,
          "Report front pages, forms and certificates"}}}},
      {jm_Wind, "windModel", ".3WND", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr,
       {{{"VIVIdavi", 0, &VeskSystemDataSaveDataType::WindRunningCount, "NVIVIDAVI", mru_None,
          "ViviDaviDefaultModels", mim_MarksAndAlternatives, "Wind loads on buildings and structures to AS/NZS 1170.2"}}}},
      {jm_Load, "loadModel", ".3NLD", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr,
       {{{"VESKload", 0, &VeskSystemDataSaveDataType::LoadRunningCount, "NVESKLOAD", mru_MemberLoads,
          "VeskLoadDefaultModels", mim_MarksAndAlternatives, "Dead, live and wind loads of roofs, floors and walls"}}}},
      {jm_Comp, "compModel", ".3NBM", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr,
       {{{"VESKcomp", kMissingDraft | kMissingComp, &VeskSystemDataSaveDataType::CompRunningCount, "NVESKCOMP",
          mru_None, "VeskCompDefaultModels", mim_MarksAndAlternatives,
          "Beams and columns in timber, steel and concrete: analysis and design"}}}},
      {jm_Bracing, "bracingModel", ".3BRC", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr,
       {{{"VESKbracing", kMissingDraft, kNoCounter, "NVESKBRACING", mru_RefreshLinkedMembers, nullptr, mim_None,
          "Wall bracing of timber-framed houses to AS 1684"},
         {"VESKdraft", kMissingDraft, &VeskSystemDataSaveDataType::DraftRunningCount, "NVESKDRAFT",
          mru_RefreshLinkedMembers, nullptr, mim_None, "Framing plans: floors, walls and the members they carry"}}}},
      {jm_Didudi, "didudiModel", ".3BDK", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr,
       {{{"ZUDOvevezo", 0, kNoCounter, "NZUDOVEVEZO", mru_None, "ZudoVevezoDefaultModels", mim_Marks,
          "Composite slabs on steel decking"}}}},
      {jm_Connect, "connectModel", ".3CON", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr,
       {{{"ZOZIruvurur", kMissingDraft | kMissingComp | kMissingConnect, kNoCounter, "NZOZIRUVURUR", mru_None,
          "ZoziRuvururDefaultModels", mim_Marks, "Steel connections: joint design to AS 4100"}}}},
      {jm_Foot, "footModel", ".3FOT", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr,
       {{{"DODEdizu", kMissingDraft | kMissingComp, &VeskSystemDataSaveDataType::FootRunningCount, "NDODEDIZU",
          mru_None, "DodeDizuDefaultModels", mim_MarksAndAlternatives,
          "Footings under beam and column reactions: bearing, sliding and uplift"}}}},
  }};
  return table;
}
}  // namespace

const std::array<VeskJobModuleInfo, JobModuleCount>& JobModuleTable() { return MutableJobModuleTable(); }

void RegisterJobModuleModel(VeskJobModuleSet module, VeskModuleLoader loader, VeskModuleCreator creator,
                            VeskModuleAfterLoading afterLoading) {
  // Changes the shared row in place, so table references handed out earlier see the new functions.
  // A null argument keeps what the row has: registering a loader alone leaves
  // CreateEmptyModuleModel as the creator.
  VeskJobModuleInfo& row = MutableJobModuleTable()[size_t(module)];
  if (loader) row.loader = loader;
  if (creator) row.creator = creator;
  if (afterLoading) row.afterLoading = afterLoading;
}

QString ModuleWindowTitle(const QString& applicationName) {
  // A name outside the table comes back as given; one inside takes the table's spelling, so
  // "veskload" gives a title starting "VESKload - Dead, live".
  const VeskModuleApplicationRow row = FindModuleApplication(applicationName);
  if (!row.window || !row.window->purpose) return applicationName;
  return QLatin1String(row.window->name) + QStringLiteral(" - ") + QLatin1String(row.window->purpose);
}

VeskModuleApplicationRow FindModuleApplication(const QString& applicationName) {
  // A row with one window has a null name in its second slot. Without the null test an empty
  // application name would match that slot.
  for (const VeskJobModuleInfo& info : JobModuleTable())
    for (const VeskModuleApplicationInfo& window : info.windows)
      if (window.name && applicationName.compare(QLatin1String(window.name), Qt::CaseInsensitive) == 0)
        return {&window, info.module};
  return {};
}

QString ModuleApplicationOfExtension(const QString& fileName) {
  // "House.3BRC" gives "VESKbracing"; "VESKdraft" works on the same model but stands second, so it
  // is never the answer. "House.3brc" gives an empty string.
  for (const VeskJobModuleInfo& info : JobModuleTable())
    if (fileName.endsWith(QLatin1String(info.extension), Qt::CaseSensitive))
      return QString::fromLatin1(info.windows[0].name);
  return QString();
}

// The value is used as an index without a range check, so it must be one of the enum's own.
const VeskJobModuleInfo& JobModuleInfo(VeskJobModuleSet module) { return JobModuleTable()[size_t(module)]; }

bool IsJobModuleOrder(const VeskJobModuleOrder& order) {
  // The order has exactly as many places as there are modules, so values in range without a repeat
  // must cover them all. With jm_Wind twice, the second one finds its flag set and the order is
  // refused. The range test comes first because the value indexes the flags.
  std::array<bool, JobModuleCount> seen{};
  for (VeskJobModuleSet m : order) {
    if (int(m) < 0 || int(m) >= JobModuleCount || seen[size_t(m)]) return false;
    seen[size_t(m)] = true;
  }
  return true;
}

QString JobModuleTitle(VeskJobModuleSet module) {
  // In enum order, like the table: jm_Foot is 7 and gives "Footing". Numbers outside 0 to 7 give
  // an empty title.
  static const char* const titles[JobModuleCount] = {"Front pages", "Wind",       "Load",       "Beam/column",
                                                     "Bracing and framing plan", "Composite slab", "Connection",
                                                     "Footing"};
  return int(module) >= 0 && int(module) < JobModuleCount ? QString::fromLatin1(titles[size_t(module)]) : QString();
}
