#pragma once
// Opening the wind model of a job: its ".3WND" file, else the marks of an
// old binary ".WND" file, else an empty model; then the libraries. And the
// job table's loader of the module (its creator is CreateModuleModelOf of
// VeskJobModules.h).
#include <QString>
#include <memory>

class VeskCommonBaseModelClass;
class VeskModelClass;
class VeskProgressClass;
class VeskSystemDataClass;
class ViviDaviModelClass;

// Always a model. A file too new or damaged is reported once and raises on.
// Folders end with the path separator. The same routine opens a default
// member model (its folder and its name for folder and job name).
std::unique_ptr<ViviDaviModelClass> LoadWindModelFile(VeskModelClass* jobModel, const QString& databaseFolder,
                                                      const QString& folder, VeskSystemDataClass* settings,
                                                      VeskProgressClass* progress, const QString& jobName);

std::unique_ptr<VeskCommonBaseModelClass> LoadWindModuleModel(VeskModelClass* jobModel, const QString& databaseFolder,
                                                              const QString& folder, VeskSystemDataClass* settings,
                                                              VeskProgressClass* progress, const QString& jobName);
void RegisterWindJobModule();
