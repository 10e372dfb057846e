#pragma once
// Opening the load model of a job: its ".3NLD" file, else the older
// ".3LDS" or ".3LD" of the same form, else the marks of an old ini ".LDS"
// file, else an empty model; then the libraries. And the job table's row of
// the module.
#include <QString>
#include <memory>

class VeskCommonBaseModelClass;
class VeskLoadModelClass;
class VeskModelClass;
class VeskProgressClass;
class VeskSystemDataClass;

// Always a model. A file too new or damaged is reported once and raises
// on. Folders end with the path separator.
std::unique_ptr<VeskLoadModelClass> LoadLoadModel(VeskModelClass* jobModel, const QString& databaseFolder,
                                                  const QString& folder, VeskSystemDataClass* settings,
                                                  VeskProgressClass* progress, const QString& jobName);
// The marks of Folder + JobName + ".LDS" (found ignoring letter case) in
// place of the model's; a file that fails is reported as a job file that
// cannot be opened and the failure goes on.
void LoadLoadModelFromIniFile(VeskLoadModelClass& model, const QString& folder, const QString& jobName,
                              VeskProgressClass* progress);

// Once the job is loaded: the marks whose dead-load sum cannot be made are
// named in one message (the beam/column model leaves them out).
void ReportInvalidLoadMarks(VeskModelClass* jobModel, VeskSystemDataClass* settings);
void RegisterLoadJobModule();
