#pragma once
// Loading a job's front pages: its ".3FNT" file, or the choices of the
// older ".FNT" ini file, and then the library of the database folder.
#include <memory>

#include <QString>

class VeskModelClass;
class VeskProgressClass;
class VeskSystemDataClass;
class ZuviVeduvModelClass;

std::unique_ptr<ZuviVeduvModelClass> LoadFrontModelFile(VeskModelClass* jobModel, const QString& databaseFolder,
                                                        const QString& dataFolder, VeskSystemDataClass* settings,
                                                        VeskProgressClass* progress, const QString& jobName);
// Fills the model from the older file of the job, when there is one; a
// damaged file shows the file message and the failure goes on.
void LoadFrontModelFromIniFile(ZuviVeduvModelClass& model, const QString& dataFolder, const QString& jobName,
                               VeskProgressClass* progress);
// An old code key: the text before the colon, trimmed ("AS1720:1997" gives
// "AS1720"); the whole key, trimmed, when it holds none.
QString OldFrontCodeName(const QString& key);
// The items of "name~reference~date": 1 before the first "~", 2 between the
// first and second, 3 after the second (or after the first when there is no
// second); empty where the key has no such part.
QString FrontTildeItem(const QString& key, int item);
// The front pages' row of the job's modules takes this loader.
void RegisterFrontJobModule();
