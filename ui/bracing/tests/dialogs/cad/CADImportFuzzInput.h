#pragma once
// What the Import From CAD fuzz target does with one input, shared with the
// regression test that reads its corpus in the normal test build: the input
// is a drawing file a user opens in Import From CAD. It is refused with a
// message naming it, or it reads, is picked at its centre, by its extent and
// whole, and the picked lines are refused by name when a plan cannot hold
// them, or go into the plan's buffer whole; a buffer that refuses them stays
// as it was.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include "VeskBracingImportData.h"
#include "VeskBracingModel.h"
#include "VeskCADImportRules.h"
#include "VeskCoordinateSystem.h"
#include "VeskDraftBlocking.h"
#include "VeskExceptions.h"

namespace cad_import_fuzz {

// Aborts the run: a fuzzer reports it as a crash, a test as a failure.
[[noreturn]] inline void Broken() { __builtin_trap(); }

inline void LoadInput(const QByteArray& bytes) {
  QTemporaryDir dir;
  if (!dir.isValid()) return;
  const QString file = dir.filePath(QStringLiteral("drawing.dxf"));
  {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return;
  }
  TVeskCADImage image(TVeskCADImage::cik_DXF);
  double mm = 0;
  QString message;
  if (!ReadCADImportFile(file, image, mm, message)) {
    if (!message.contains(QStringLiteral("drawing.dxf"))) Broken();
    return;
  }
  if (!std::isfinite(mm) || mm <= 0) Broken();
  const TVeskCADDrawing& drawing = image.drawing();
  const QRectF extent = ShownCADExtents(drawing);
  (void)PickCADEntity(drawing, extent.center(), extent.width() / 100);
  (void)CADEntitiesInArea(drawing, extent);
  const std::vector<const TVeskCADEntity*> picked = ShownCADEntities(drawing);
  (void)SameColourCADEntities(drawing, picked.empty() ? nullptr : picked.front(), true);
  const QString refusal = CADSegmentsRefusal(picked, mm, file);
  if (!refusal.isEmpty()) {
    if (!refusal.contains(QStringLiteral("\"drawing.dxf\""))) Broken();
    return;
  }
  VeskBracingModelClass model(nullptr);
  model.UpdateImportData({QStringLiteral("0 0 1000 0")});
  VeskBracingImportDataClass* buffer = model.importData();
  try {
    model.UpdateImportData(CADSegmentLines(picked, mm));
    for (int i = 1; i <= buffer->numberOfSpans(); ++i)
      if (!buffer->GetSpan(i)->INode() || !buffer->GetSpan(i)->JNode()) Broken();
  } catch (const EVeskException&) {
    if (buffer->numberOfSpans() != 1 || buffer->numberOfNodes() != 2) Broken();
  }
  // The buffer made into items, as OK in the Import Data Editor makes them:
  // refused whole, or made within the plan's range.
  buffer->setElementType(det_ConstructionSpan);
  const VeskImportPlacement placement = buffer->PlanPlacement();
  VeskCoordinateSystemClass plane(nullptr);
  try {
    model.UpdateFloorFromImportData(plane, nullptr, nullptr);
    if (!placement.refusal.isEmpty()) Broken();
  } catch (const EConvertError& e) {
    if (placement.refusal.isEmpty() || e.message() != placement.refusal || model.numberOfConstructionSpans() != 0)
      Broken();
  }
  for (int i = 1; i <= model.numberOfConstructionSpans(); ++i)
    for (const VeskNodeClass* node : {model.GetConstructionSpan(i)->INode(), model.GetConstructionSpan(i)->JNode()})
      if (!node || std::fabs(node->point().X) > kMaxPlanExactCoordinate ||
          std::fabs(node->point().Y) > kMaxPlanExactCoordinate || std::fabs(node->point().Z) > kMaxPlanExactCoordinate)
        Broken();
}

}  // namespace cad_import_fuzz
