/*
 * Gives the wall and model views their bracing settings and texture pictures, with a fallback
 * where there is nothing to give: default settings, or an empty picture for a refused file.
 */
#include "BracingItemViews.h"

#include <QFileInfo>

#include "VeskBracingSystemData.h"
#include "VeskLibraryFile.h"
#include "VeskSystemData.h"

const VeskBracingSystemDataSaveDataType& BracingSettingsOf(const VeskSystemDataClass* systemData) {
  // Static, so the reference returned outlives the call.
  static const VeskBracingSystemDataSaveDataType defaults{};
  const VeskBracingSystemDataClass* bracing = systemData ? systemData->bracingSystemData() : nullptr;
  return bracing ? bracing->bracingData : defaults;
}

bool IsReadableLibraryFile(const QString& fileName) {
  const QFileInfo info(fileName);
  return IsReadableNamedFile(fileName, kBracingTextureSizeLimit) && !info.isSymLink() && info.size() > 0;
}

QImage LoadTexturePicture(const QString& fileName) {
  // Refused before any reading starts; the limit passed on below is 16 * 4 = 64.
  if (!IsReadableLibraryFile(fileName)) return QImage();
  // A raster picture only, by what the file holds: an SVG one would open
  // whatever it names.
  return ReadRasterPicture(QFileInfo(fileName).absoluteFilePath(), int(kBracingTextureSizeLimit / (1024 * 1024)) * 4);
}
