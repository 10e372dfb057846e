#include "VeskJobModules.h"

#include "VeskCommonModel.h"
#include "VeskModel.h"

std::unique_ptr<VeskCommonBaseModelClass> LoadEmptyModuleModel(VeskModelClass* jobModel, const QString& dataBaseFolder,
                                                         const QString& folder, VeskSystemDataClass* /*settings*/,
                                                         VeskProgressClass* /*progress*/, const QString& jobName) {
  auto model = std::make_unique<VeskCommonModelClass>(jobModel);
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

void FixUpModuleModelAfterLoading(VeskCommonBaseModelClass* model, const QString& dataBaseFolder,
                                  VeskProgressClass* progress, bool autoSave, VeskSystemDataClass* settings) {
  if (model) model->FixUpAfterLoading(dataBaseFolder, progress, autoSave, settings);
}

const std::array<VeskJobModuleInfo, JobModuleCount>& JobModuleTable() {
  static const std::array<VeskJobModuleInfo, JobModuleCount> table = {{
      {jm_Front, "frontModel", ".3FNT", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr},
      {jm_Wind, "windModel", ".3WND", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr},
      {jm_Load, "loadModel", ".3NLD", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr},
      {jm_Comp, "compModel", ".3NBM", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr},
      {jm_Bracing, "bracingModel", ".3BRC", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr},
      {jm_Didudi, "didudiModel", ".3BDK", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr},
      {jm_Connect, "connectModel", ".3CON", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr},
      {jm_Foot, "footModel", ".3FOT", &LoadEmptyModuleModel, &CreateEmptyModuleModel, nullptr},
  }};
  return table;
}

const VeskJobModuleInfo& JobModuleInfo(VeskJobModuleSet module) { return JobModuleTable()[size_t(module)]; }
