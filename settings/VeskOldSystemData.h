#pragma once
// The settings of the older programs: ini-style text files beside the
// executable, read once when no settings file exists yet.
#include <QString>
#include <memory>

class VeskProgressClass;
class VeskSystemDataClass;

// New settings with every default; when "Vesksys.sys" lies in the folder
// (given with its separator), filled from the older files there.
std::unique_ptr<VeskSystemDataClass> LoadOldSystemData(const QString& systemFolder, VeskProgressClass* progress);
