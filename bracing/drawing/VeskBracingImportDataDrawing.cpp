// The CAD import buffer on the import dialog's paint box: its lines and
// their end nodes, never into CAD data.
#include "PlanItemDrawing.h"
#include "VeskBracingImportData.h"
#include "VeskDrawRoutines.h"
#include "VeskFace.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"

// A span with an end node missing draws nothing. Its number and click list index go along with the
// line so that a click can find it again.
void VeskBracingImportSpanClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass*,
                                        VeskCADDataClass*) {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  if (!i || !j) return;
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen keep = canvas.pen();
  // Selection wins over the wall definition's colour, and a span without a definition falls back
  // to 0 and to a pen of width 1 instead of 2.
  const TColor colour = selected() ? settings.SelectedColor : p_WallDefinition ? p_WallDefinition->outColor() : 0;
  canvas.setPen(TVeskPen{colour, p_WallDefinition ? 2 : 1, psSolid, pmCopy});
  DrawClickableLine(pb, TPointF{i->point().X, i->point().Y}, TPointF{j->point().X, j->point().Y}, number(),
                    GetClickListIndex(), nullptr);
  canvas.setPen(keep);
}

void VeskBracingImportNodeClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass*,
                                        VeskCADDataClass*) {
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen keepPen = canvas.pen();
  const TVeskBrush keepBrush = canvas.brush();
  VeskFaceClass disc(nullptr);
  // The size is 5 canvas units turned into world units, so the disc looks equally large at any
  // zoom.
  AddArcPointsToFace(disc, false, false, point().X, point().Y, 0, 360, pb.CanvasToWorldDistanceX(5), false, 10);
  const TColor fill = selected() ? settings.SelectedColor : 0;
  canvas.setPen(TVeskPen{0xFFFFFF, 1, psSolid, pmCopy});
  canvas.setBrush(TVeskBrush{fill, bsSolid});
  DrawFaceOutlineOnPlane(pb, false, disc, number(), -1, nullptr);
  DrawFaceOnPaintBox(pb, true, disc, number(), GetClickListIndex(), nullptr);
  canvas.setPen(keepPen);
  canvas.setBrush(keepBrush);
}

// Measured over the nodes alone, which include the ends of the spans. Without nodes the result is
// whatever InitBoundingRect starts with.
TVeskRectF VeskBracingImportDataClass::boundingRect() const {
  TVeskRectF r = InitBoundingRect();
  for (int k = 1; k <= numberOfNodes(); ++k) {
    const TPoint3D p = GetNode(k)->point();
    plan_drawing::WidenRect(r, TPointF{p.X, p.Y});
  }
  return r;
}

void VeskBracingImportDataClass::SetPaintBox(TVeskPaintBox& pb) const {
  // A paint box that is already zoomed keeps its view, so repeated calls do not undo the zoom.
  if (!plan_drawing::Zoomed(pb)) plan_drawing::FitPaintBox(pb, boundingRect());
}

void VeskBracingImportDataClass::DrawTo(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                        VeskObjectClass* selectedObject) {
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  // Spans first, so that the node discs cover the line ends and stay visible where several lines
  // meet.
  for (int k = 1; k <= numberOfSpans(); ++k) GetSpan(k)->DrawTo(pb, settings, selectedObject, nullptr);
  for (int k = 1; k <= numberOfNodes(); ++k) GetNode(k)->DrawTo(pb, settings, selectedObject, nullptr);
}
