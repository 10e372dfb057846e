#pragma once
// The bracing model of a job: its ".3BRC" file, else the older ".3TD"
// name, else an empty model. A file that exists but cannot be read (too
// new, damaged, another kind, a link naming nothing) is reported and
// raises: the job does not open, so that no empty model is ever saved
// over it. The bracing job row names these.
#include <QString>
#include <memory>

class VeskBracingModelClass;
class VeskObjectClass;
class VeskProgressClass;
class VeskSystemDataClass;

// Folders end with the path separator.
std::unique_ptr<VeskBracingModelClass> LoadBracingModel(VeskObjectClass* parent, const QString& databaseFolder,
                                                        const QString& jobFolder, VeskSystemDataClass* settings,
                                                        VeskProgressClass* progress, const QString& jobName);

void RegisterBracingJobModule();
