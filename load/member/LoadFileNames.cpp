/*
 * Walks an old ini file one location section at a time and hands each key to a callback while the
 * progress display advances.
 */
#include "LoadFileNames.h"

#include <QDir>
#include <QFileInfo>

#include "VeskFileUtils.h"
#include "VeskLegacyIniFile.h"
#include "VeskProgress.h"


void ForEachOldSectionKey(const TLegacyIniFile& ini, const char* const (&sections)[LocationTypeCount],
                          VeskProgressClass* progress,
                          const std::function<void(LocationTypeSet, const QString& section, const QString& key)>& f) {
  for (int k = 0; k < LocationTypeCount; ++k) {
    // The index k doubles as the enumerator passed to f, so sections must stand in LocationTypeSet
    // order: entry 1 is lt_Wall.
    if (!sections[k]) continue;
    const QString section = QString::fromLatin1(sections[k]);
    QStringList keys;
    ini.ReadSection(section, keys);
    StartProgress(progress, QStringLiteral("Loading ") + section + QStringLiteral(" data"), 0, int(keys.size()));
    for (const QString& key : keys) {
      f(LocationTypeSet(k), section, key);
      StepProgress(progress);
    }
  }
}
