#pragma once
// The older ini files give a count, then one or two sections per item. A
// count beyond the sections a file holds reads only what it holds: a
// damaged count must not make millions of empty items.
#include <QString>

#include "VeskLegacyIniFile.h"
#include "VeskObject.h"

namespace bracing_ini {

// Item i under the prefix has its object section or its class's section.
inline bool ItemExists(const TLegacyIniFile& ini, const QString& prefix, int i, const QString& classSection) {
  return ini.SectionExists(VeskObjectClass::IniSectionName(prefix, i)) ||
         ini.SectionExists(prefix + QString::number(i) + classSection);
}

}  // namespace bracing_ini
