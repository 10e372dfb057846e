#include "BracingItemViews.h"

#include <QFileInfo>
#include <QImageReader>

#include "VeskBracingSystemData.h"
#include "VeskBracingVoid.h"
#include "VeskDraftSpan.h"
#include "VeskSelectableObject.h"
#include "VeskSystemData.h"

const VeskBracingSystemDataSaveDataType& BracingSettingsOf(const VeskSystemDataClass* systemData) {
  static const VeskBracingSystemDataSaveDataType defaults{};
  const VeskBracingSystemDataClass* bracing = systemData ? systemData->bracingSystemData() : nullptr;
  return bracing ? bracing->bracingData : defaults;
}

void DrawFramingSpanOnPlane(VeskDraftSpanClass& span, TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                            VeskCADDataClass* cadData, VeskCoordinateSystemClass& plane) {
  span.DrawOnPlane(pb, systemData, cadData, plane);
}

void BuildFramingSpan3D(VeskDraftSpanClass& span, IVeskOpenGL& gl, const VeskSystemDataClass* systemData) {
  span.BuildOpenGL(gl, systemData);
}

void DrawVoidElevation(VeskBracingVoidClass& item, TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                       VeskCADDataClass* cadData) {
  item.DrawTo(pb, systemData, cadData, nullptr);
}

void BuildVoid3D(VeskBracingVoidClass& item, IVeskOpenGL& gl, const VeskSystemDataClass* systemData) {
  item.BuildOpenGL(gl, VeskDrawSettingsFrom(systemData));
}

QImage LoadTexturePicture(const QString& fileName) {
  if (fileName.trimmed().isEmpty()) return QImage();
  const QFileInfo info(fileName);
  if (!info.exists() || !info.isFile() || info.isSymLink() || info.size() <= 0 ||
      info.size() > kBracingTextureSizeLimit)
    return QImage();
  QImageReader reader(info.absoluteFilePath());
  reader.setAllocationLimit(int(kBracingTextureSizeLimit / (1024 * 1024)) * 4);
  return reader.read();
}
