#include "BracingItemViews.h"

#include <QFileInfo>
#include <QImageReader>

#include "VeskBracingSystemData.h"
#include "VeskSystemData.h"

const VeskBracingSystemDataSaveDataType& BracingSettingsOf(const VeskSystemDataClass* systemData) {
  static const VeskBracingSystemDataSaveDataType defaults{};
  const VeskBracingSystemDataClass* bracing = systemData ? systemData->bracingSystemData() : nullptr;
  return bracing ? bracing->bracingData : defaults;
}

bool IsReadableLibraryFile(const QString& fileName) {
  if (fileName.trimmed().isEmpty()) return false;
  const QFileInfo info(fileName);
  return info.exists() && info.isFile() && !info.isSymLink() && info.size() > 0 &&
         info.size() <= kBracingTextureSizeLimit;
}

QImage LoadTexturePicture(const QString& fileName) {
  if (!IsReadableLibraryFile(fileName)) return QImage();
  QImageReader reader(QFileInfo(fileName).absoluteFilePath());
  reader.setAllocationLimit(int(kBracingTextureSizeLimit / (1024 * 1024)) * 4);
  return reader.read();
}
