#pragma once
// Opening the connection model of a job: its ".3CON" file, else an empty
// model; then the libraries. And the job table's loader and creator of the
// module.
#include <QString>
#include <memory>

class VeskModelClass;
class VeskProgressClass;
class VeskSystemDataClass;
class ZoziRuvururModelClass;

// Always a model. A file too new, damaged or of another kind is reported
// once and raises on. Folders end with the path separator.
std::unique_ptr<ZoziRuvururModelClass> LoadConnectModel(VeskModelClass* jobModel, const QString& databaseFolder,
                                                        const QString& folder, VeskSystemDataClass* settings,
                                                        VeskProgressClass* progress, const QString& jobName);

// The joints' links to the beam/column marks read again: their sections and
// the reactions the marks' last calculation gave (none from a mark not yet
// calculated), as the connection window reads them when it opens. It is the
// module's work once a job's files are read, so that a joint never designs
// on links it has not read.
void TakeCompMemberData(VeskModelClass& job);

void RegisterConnectJobModule();
