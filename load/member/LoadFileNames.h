#pragma once
// The old load files were written on Windows, whose file names ignore
// letter case: "DEFAULTLOADLIST.DTA" may stand as "DefaultLoadList.dta".
#include <QString>
#include <functional>

#include "VeskLoadTypes.h"

class TLegacyIniFile;
class VeskProgressClass;


// Each key, in file order, of the section the old file keeps for each
// location (none where Sections names none), under the progress caption
// "Loading " + section + " data".
void ForEachOldSectionKey(const TLegacyIniFile& ini, const char* const (&sections)[LocationTypeCount],
                          VeskProgressClass* progress,
                          const std::function<void(LocationTypeSet, const QString& section, const QString& key)>& f);
