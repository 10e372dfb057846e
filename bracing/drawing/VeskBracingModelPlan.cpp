// The plan drawing of the whole model on one drawing plane: which items
// draw, in which order, the floors above and below in their colours, the
// coordinate arrows, and fitting a paint box to the model's extent.
#include <algorithm>
#include <cmath>
#include <vector>

#include "PlanItemDrawing.h"
#include "PlanItemEnds.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskCADData.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawText.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskFace.h"
#include "VeskLine.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace {

// Distance handed to the on-plane tests, both when drawing and when measuring extents, so that the
// two agree on which items belong to a plane.
constexpr double kOnPlane = 2;
// Red sits in the low byte of a TColor.
constexpr TColor kRed = 0x0000FF;

// A plane without settings of its own shares one static set of defaults, so the reference returned
// stays valid after the call and callers need no null check.
const VeskDrawingPlaneSystemDataSaveDataType& Show(const VeskDrawingPlaneClass& plane) {
  static const VeskDrawingPlaneSystemDataSaveDataType defaults{};
  return plane.planeSystemData() ? plane.planeSystemData()->planeData : defaults;
}

// Sets one of the settings' neighbouring-floor flags for a scope; cleared
// again however the drawing ends.
class OtherLevelFlag {
 public:
  OtherLevelFlag(const VeskSystemDataClass* systemData, bool below)
      : bracing(systemData ? systemData->bracingSystemData() : nullptr), below(below) {
    // Written into the very settings that systemData carries to the items' draw calls, so the
    // items can see the flag while the scope lasts.
    if (bracing) (below ? bracing->bracingData.ShowFloorBelow : bracing->bracingData.ShowFloorAbove) = true;
  }
  ~OtherLevelFlag() {
    // Cleared to false and not to an earlier value, so the flag holds only inside such a scope and
    // two scopes for the same side must not be nested.
    if (bracing) (below ? bracing->bracingData.ShowFloorBelow : bracing->bracingData.ShowFloorAbove) = false;
  }
  OtherLevelFlag(const OtherLevelFlag&) = delete;
  OtherLevelFlag& operator=(const OtherLevelFlag&) = delete;
  bool active() const { return bracing != nullptr; }

 private:
  VeskBracingSystemDataClass* bracing;
  bool below;
};

// A copy of the plane lifted to another floor's level.
std::unique_ptr<VeskDrawingPlaneClass> PlaneAtLevel(VeskDrawingPlaneClass& plane, double level) {
  std::unique_ptr<VeskDrawingPlaneClass> copy = VeskDrawingPlaneClass::CreatePlane(nullptr);
  plane.PastePropertiesTo(copy.get(), true);
  const TPoint3D o = plane.origin();
  // Y is the height: an origin of (5, 0, 7) lifted to level 2700 becomes (5, 2700, 7), so
  // positions within the plane stay comparable between floors.
  copy->setOrigin(TPoint3D{o.X, float(level), o.Z});
  return copy;
}

using plan_drawing::WidenRect;

// Top is the larger value, as up is positive: Top 1000 and Bottom -10 joined with Top 800 and
// Bottom -50 give 1000 and -50.
void Join(TVeskRectF& r, const TVeskRectF& other) {
  r.Left = std::min(r.Left, other.Left);
  r.Right = std::max(r.Right, other.Right);
  r.Top = std::max(r.Top, other.Top);
  r.Bottom = std::min(r.Bottom, other.Bottom);
}

using plan_drawing::FitPaintBox;
using plan_drawing::Zoomed;

// The model's draft lines that show a wall, wall by wall.
void DrawWallDraftLines(VeskBracingModelClass& model, TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                        VeskDrawingPlaneClass& plane) {
  // A draft line that refers to several walls is drawn once for each of them, and one that refers
  // to no wall is left out.
  for (int i = 1; i <= model.numberOfWallData(); ++i)
    for (int k = 1; k <= model.numberOfDraftLines(); ++k)
      if (model.GetDraftLine(k)->HasAsReference(model.GetWallData(i)))
        model.GetDraftLine(k)->DrawOnPlane(pb, settings, nullptr, plane);
}

// The mirror item's line across the whole world rectangle: cut with its
// outline, between the first two distinct crossings. Never picked nor in
// the CAD data.
void DrawMirrorLine(TVeskPaintBox& pb, VeskObjectClass* item, VeskDrawingPlaneClass& plane) {
  TPoint3D a, b;
  // An item without two end points has no direction to extend, so no line is drawn.
  if (!item || !ItemEndPoints(item, false, a, b)) return;
  const TPointF la = plane.GlobalToLocal(a), lb = plane.GlobalToLocal(b);
  // Built in the plane's own coordinates with Z 0, because the world rectangle it is cut with is
  // two-dimensional too.
  const VeskLineClass line(nullptr, TPoint3D{la.X, la.Y, 0}, TPoint3D{lb.X, lb.Y, 0});
  const TVeskRectF& r = pb.worldRect();
  // The first corner is repeated at the end, so the edges are simply k to k + 1 for k from 0 to 3.
  const TPoint3D corners[5] = {{r.Left, r.Top, 0}, {r.Right, r.Top, 0}, {r.Right, r.Bottom, 0},
                               {r.Left, r.Bottom, 0}, {r.Left, r.Top, 0}};
  std::vector<TPointF> crossings;
  // For a rectangle from (0, 0) to (10, 10) and its rising diagonal, the top edge gives (10, 10),
  // the right edge gives the same point and is skipped, and the bottom edge gives (0, 0), which
  // ends the search.
  for (int k = 0; k < 4 && crossings.size() < 2; ++k) {
    TPoint3D q;
    if (!line.IntersectionWithLineSegment(VeskLineClass(nullptr, corners[k], corners[k + 1]), q, 1e-3)) continue;
    const TPointF p{float(q.X), float(q.Y)};
    // A line through a corner meets both its edges there.
    if (!crossings.empty() && std::fabs(crossings[0].X - p.X) < 1e-3 && std::fabs(crossings[0].Y - p.Y) < 1e-3)
      continue;
    crossings.push_back(p);
  }
  // Fewer than two crossings means the line misses the visible rectangle or only touches a corner.
  if (crossings.size() < 2) return;
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen keep = canvas.pen();
  canvas.setPen(TVeskPen{kRed, 1, psDot, pmCopy});
  pb.DPolyline({crossings[0], crossings[1]});
  canvas.setPen(keep);
}

void OriginCross(TVeskPaintBox& pb, const TVeskDrawSettings& settings, const TPoint& origin) {
  // Rounded to whole pixels before the conversion to world units: a node size of 0.1 at 96 pixels
  // per inch is 9.6, rounded to 10, and the cross gets twice that, 20 pixels.
  const double size = 2 * pb.CanvasToWorldDistanceX(double(std::lround(settings.NodeSize * settings.PixelsPerInch)));
  DrawCrossMark(pb, TPointF{float(origin.X), float(origin.Y)}, size, 0, kRed, 2, psSolid, nullptr);
}

}  // namespace

// Each layer covers the ones before it, so the order of the blocks decides what stays visible: the
// level below goes first and the level above last. Only the plane's own items reach CADData; the
// neighbouring levels, the span group edges and the mirror line are drawn on the paint box alone.
void VeskBracingModelClass::DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                        VeskCADDataClass* CADData, VeskDrawingPlaneClass* plane) {
  if (!plane) return;
  // The outlines are brought up to date before ValidToDraw is read, so the test sees the state
  // after the update.
  if (!calculated()) UpdateWallOutlines();
  if (!bracingModelData.ValidToDraw) return;
  const VeskDrawingPlaneSystemDataSaveDataType& show = Show(*plane);
  const bool floorPlane = plane->planType() == dpt_FloorPlane;
  const VeskBracingSystemDataSaveDataType& bracing = plan_drawing::BracingView(systemData);

  // Spans drawn in decreasing drawing number; the list itself keeps its order.
  std::vector<VeskDraftSpanClass*> spans;
  for (int i = 1; i <= numberOfDraftSpans(); ++i) spans.push_back(GetDraftSpan(i));
  // Stable, so spans with equal numbers keep their list order: numbers 3, 1, 3, 2 are drawn as
  // first 3, second 3, 2, 1. The lowest number is drawn last and lies on top.
  std::stable_sort(spans.begin(), spans.end(), [](const VeskDraftSpanClass* a, const VeskDraftSpanClass* b) {
    return a->drawingNumber() > b->drawingNumber();
  });

  // A neighbouring floor: its walls, lines, blockings, pipes, spans and
  // nodes on a copy of the plane at its level, without CAD data.
  auto otherLevel = [&](VeskBracingFloorDataClass* floor, bool below) {
    // Null when there is no floor on that side, as for the level below the lowest floor.
    if (!floor) return;
    OtherLevelFlag flag(systemData, below);
    // Without bracing settings there is nowhere to set the flag, so the neighbouring floor is left
    // out altogether.
    if (!flag.active()) return;
    std::unique_ptr<VeskDrawingPlaneClass> at = PlaneAtLevel(*plane, floor->floorLevel());
    // Walls get no on-plane test here: each is handed the lifted plane and its own drawing has to
    // deal with it. The plane's show settings apply to this level as they do to its own.
    if (show.ShowWall)
      for (int i = 1; i <= numberOfWallData(); ++i) GetWallData(i)->DrawOnPlane(pb, systemData, nullptr, *at);
    if (show.ShowConstructionLine)
      for (int i = 1; i <= numberOfConstructionSpans(); ++i)
        if (GetConstructionSpan(i)->IsSpanOnPlane(at.get(), kOnPlane))
          GetConstructionSpan(i)->DrawOnPlane(pb, systemData, nullptr, *at);
    if (show.ShowPipe) {
      for (int i = 1; i <= numberOfBlockings(); ++i)
        if (GetBlocking(i)->IsSpanOnPlane(at.get(), kOnPlane)) GetBlocking(i)->DrawOnPlane(pb, systemData, nullptr, *at);
      for (int i = 1; i <= numberOfPipes(); ++i)
        if (GetPipe(i)->IsPipeOnPlane(at.get(), kOnPlane)) GetPipe(i)->DrawOnPlane(pb, systemData, nullptr, *at);
    }
    // In drawing number order only, without the passes by location that the plane's own spans go
    // through.
    if (show.ShowDraftSpan)
      for (VeskDraftSpanClass* span : spans)
        if (span->IsSpanOnPlane(at.get(), kOnPlane)) span->DrawOnPlane(pb, systemData, nullptr, *at);
    if (show.ShowNode)
      for (int i = 1; i <= numberOfNodes(); ++i)
        if (at->OnPlane(GetNode(i)->point(), kOnPlane)) GetNode(i)->DrawOnPlane(pb, systemData, nullptr, *at);
  };

  if (floorPlane && bracingModelData.ShowLevelBelow) otherLevel(FindFloorDataBelowPlane(plane), true);
  // Group edges follow the switch of the draft spans and appear only for groups that count as
  // selected under the current draw settings.
  if (show.ShowDraftSpan)
    for (int i = 1; i <= numberOfSpanGroups(); ++i)
      if (DrawnSelected(VeskDrawSettingsFrom(systemData), GetSpanGroup(i)->selected()))
        GetSpanGroup(i)->DrawEdgesOnPlane(pb, bracing.SpanGroupColor, *plane);
  if (VeskDrawSettingsFrom(systemData).ShowCoordinateSystem) DrawCoordinateSystemOnPlane(pb, systemData, CADData, plane);
  if (show.ShowWall) {
    const VeskBracingSystemDataClass* bracingSettings = systemData ? systemData->bracingSystemData() : nullptr;
    const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
    // Each wall matches one of the two passes and so is drawn once: walls 1, 2 and 3 with 2
    // selected come out as 1, 3, 2.
    for (bool selectedPass : {false, true})
      for (int i = 1; i <= numberOfWallData(); ++i) {
        VeskBracingWallDataClass* wall = GetWallData(i);
        // The selected last, over the others, on the screen only.
        if (DrawnSelected(settings, wall->selected()) != selectedPass) continue;
        // A wall draws itself as a plan only on a floor plane in these two view types; other
        // planes and view types go through its draft lines.
        const bool plan = floorPlane && (bracing.ShowWallAsType == swat_WallDetails ||
                                         bracing.ShowWallAsType == swat_WallLayout);
        if (plan) {
          wall->DrawOnPlane(pb, systemData, CADData, *plane);
          continue;
        }
        // Outlines or the plane's section of the wall, as the wall builds them.
        wall->SetDraftLines(plane, bracingSettings);
        // The count and the lines are read after SetDraftLines because that call builds them for
        // this plane; lines built for another plane would show the wrong section.
        for (int k = 1; k <= wall->numberOfDraftLines(); ++k)
          wall->GetDraftLine(k)->DrawOnPlane(pb, settings, CADData, *plane);
      }
  }
  if (show.ShowConstructionLine)
    for (int i = 1; i <= numberOfConstructionSpans(); ++i)
      if (GetConstructionSpan(i)->IsSpanOnPlane(plane, kOnPlane))
        GetConstructionSpan(i)->DrawOnPlane(pb, systemData, CADData, *plane);
  if (show.ShowPipe) {
    for (int i = 1; i <= numberOfBlockings(); ++i)
      if (GetBlocking(i)->IsSpanOnPlane(plane, kOnPlane)) GetBlocking(i)->DrawOnPlane(pb, systemData, CADData, *plane);
    for (int i = 1; i <= numberOfPipes(); ++i)
      if (GetPipe(i)->IsPipeOnPlane(plane, kOnPlane)) GetPipe(i)->DrawOnPlane(pb, systemData, CADData, *plane);
  }
  if (show.ShowDraftSpan)
    for (VAlignementTypeSet location : {va_Bottom, va_Center, va_Top})
      for (VeskDraftSpanClass* span : spans)
        if (span->locationType() == location && span->IsSpanOnPlane(plane, kOnPlane))
          span->DrawOnPlane(pb, systemData, CADData, *plane);
  if (show.ShowNode)
    for (int i = 1; i <= numberOfNodes(); ++i)
      if (plane->OnPlane(GetNode(i)->point(), kOnPlane)) GetNode(i)->DrawOnPlane(pb, systemData, CADData, *plane);
  if (show.ShowDraftNotes)
    for (int i = 1; i <= numberOfDraftNotes(); ++i)
      if (plane->OnPlane(GetDraftNotes(i)->origin(), kOnPlane)) GetDraftNotes(i)->DrawOnPlane(pb, systemData, CADData, *plane);
  if (show.ShowDraftDimension)
    for (int i = 1; i <= numberOfDimensions(); ++i)
      if (GetDimension(i)->IsOnPlane(plane, kOnPlane)) GetDimension(i)->DrawOnPlane(pb, systemData, CADData, *plane);
  // After the plane's own items, so that the dotted line is not hidden by them.
  DrawMirrorLine(pb, mirrorItem(), *plane);
  // Last of all, so the outline of the level above lies over this level.
  if (floorPlane && bracingModelData.ShowLevelAbove) otherLevel(FindFloorDataAbovePlane(plane), false);
}

// Shows just the items marked for processing, with a dotted frame around their extent. Neither
// ValidToDraw nor the plane's show settings are consulted, so a marked item appears even if its
// kind is switched off in the plan.
void VeskBracingModelClass::DrawOnPlaneProcess(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                               const TPoint& originPoint, VeskDrawingPlaneClass* plane) {
  if (!plane) return;
  if (!calculated()) UpdateWallOutlines();
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  if (settings.ShowCoordinateSystem) DrawCoordinateSystemOnPlane(pb, systemData, nullptr, plane);
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen keepPen = canvas.pen();
  const TVeskBrush keepBrush = canvas.brush();
  const TVeskRectF r = FindBoundingRectOnPlaneProcess(plane);
  // Without marked items on the plane there may be no extent to frame, and the frame is left out.
  if (!r.IsEmpty()) {
    TVeskPen dotted = keepPen;
    dotted.Style = psDot;
    canvas.setPen(dotted);
    // A clear brush keeps the frame hollow. Pen and brush are both put back before the items are
    // drawn, so none of them inherits the dotted style.
    canvas.setBrush(TVeskBrush{keepBrush.Color, bsClear});
    pb.DPolyline({TPointF{r.Left, r.Top}, TPointF{r.Right, r.Top}, TPointF{r.Right, r.Bottom},
                  TPointF{r.Left, r.Bottom}, TPointF{r.Left, r.Top}});
    canvas.setPen(keepPen);
    canvas.setBrush(keepBrush);
  }
  for (int i = 1; i <= numberOfConstructionSpans(); ++i)
    if (GetConstructionSpan(i)->process() && GetConstructionSpan(i)->IsSpanOnPlane(plane, kOnPlane))
      GetConstructionSpan(i)->DrawOnPlane(pb, systemData, nullptr, *plane);
  for (int i = 1; i <= numberOfBlockings(); ++i)
    if (GetBlocking(i)->process() && GetBlocking(i)->IsSpanOnPlane(plane, kOnPlane))
      GetBlocking(i)->DrawOnPlane(pb, systemData, nullptr, *plane);
  for (int i = 1; i <= numberOfPipes(); ++i)
    if (GetPipe(i)->process() && GetPipe(i)->IsPipeOnPlane(plane, kOnPlane))
      GetPipe(i)->DrawOnPlane(pb, systemData, nullptr, *plane);
  for (int i = 1; i <= numberOfDraftSpans(); ++i)
    if (GetDraftSpan(i)->process() && GetDraftSpan(i)->IsSpanOnPlane(plane, kOnPlane))
      GetDraftSpan(i)->DrawOnPlane(pb, systemData, nullptr, *plane);
  for (int i = 1; i <= numberOfDraftLines(); ++i)
    if (GetDraftLine(i)->process() && GetDraftLine(i)->IsLineOnPlane(plane, kOnPlane))
      GetDraftLine(i)->DrawOnPlane(pb, settings, nullptr, *plane);
  // Walls are passed on without an on-plane test, unlike the other marked items.
  for (int i = 1; i <= numberOfWallData(); ++i)
    if (GetWallData(i)->process()) GetWallData(i)->DrawOnPlane(pb, systemData, nullptr, *plane);
  for (int i = 1; i <= numberOfNodes(); ++i)
    if (GetNode(i)->process() && plane->OnPlane(GetNode(i)->point(), kOnPlane))
      GetNode(i)->DrawOnPlane(pb, systemData, nullptr, *plane);
  // The point is used as it comes, without GlobalToLocal, so callers must give it in the plane's
  // own two-dimensional coordinates.
  OriginCross(pb, settings, originPoint);
  canvas.setPen(keepPen);
}

// Draws one item and the nodes along it: the picked draft span, else the picked construction span,
// else the current wall. A picked span that lacks an end node falls through to the wall.
void VeskBracingModelClass::DrawOnPlanePT(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                          VeskDrawingPlaneClass* plane) {
  if (!plane) return;
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  // The other nodes the picked item passes through, within 1 mm.
  auto nodesOn = [&](VeskNodeClass* i, VeskNodeClass* j, auto onItem) {
    // The item's own end nodes are passed in so that they can be skipped; only nodes in between or
    // lying on it by position are added.
    for (int k = 1; k <= numberOfNodes(); ++k) {
      VeskDraftNodeClass* node = GetNode(k);
      if (node != i && node != j && onItem(node->point())) node->DrawOnPlanePT(pb, settings, *plane);
    }
  };
  VeskObjectClass* item = currentDrawingItem();
  if (auto* span = dynamic_cast<VeskDraftSpanClass*>(item); span && span->INode() && span->JNode()) {
    span->DrawOnPlanePT(pb, settings, *plane);
    nodesOn(span->INode(), span->JNode(), [&](const TPoint3D& p) { return span->IsPointOnSpan(p, 1); });
    // Returning here keeps the current wall out of the picture while a span is picked.
    return;
  }
  if (auto* line = dynamic_cast<VeskConstructionSpanClass*>(item); line && line->INode() && line->JNode()) {
    line->DrawOnPlanePT(pb, settings, *plane);
    nodesOn(line->INode(), line->JNode(), [&](const TPoint3D& p) { return line->IsPointOnSpan(p, 1); });
    return;
  }
  VeskBracingWallDataClass* wall = currentWallData();
  if (!wall || !wall->hasBothNodes()) return;
  wall->DrawOnPlanePT(pb, systemData, *plane);
  nodesOn(wall->INode(), wall->JNode(), [&](const TPoint3D& p) { return wall->IsPointOnWall(p, 1); });
}

// Walls and wall nodes only, whatever the plane's show settings say, and without CAD data.
void VeskBracingModelClass::DrawOnPlaneWallOnly(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                                VeskDrawingPlaneClass* plane) {
  if (!plane) return;
  if (!calculated()) UpdateWallOutlines();
  if (!bracingModelData.ValidToDraw) return;
  if (VeskDrawSettingsFrom(systemData).ShowCoordinateSystem) DrawCoordinateSystemOnPlane(pb, systemData, nullptr, plane);
  // The selection is tested directly and not through DrawnSelected, so selected walls come last
  // whatever the draw settings are.
  for (bool selectedPass : {false, true})
    for (int i = 1; i <= numberOfWallData(); ++i)
      if (GetWallData(i)->selected() == selectedPass) GetWallData(i)->DrawOnPlaneWallOnly(pb, systemData, *plane);
  // The cast keeps out draft nodes that are not nodes of the bracing plan.
  for (int i = 1; i <= numberOfNodes(); ++i)
    if (auto* node = dynamic_cast<VeskBracingNodeClass*>(GetNode(i)); node && plane->OnPlane(node->point(), kOnPlane))
      node->DrawOnPlane(pb, systemData, nullptr, *plane);
}


// The walls' lines form the background for the current span group. Without a current group the
// walls, span lines and construction lines are still drawn, and only the group and its origin
// cross are missing.
void VeskBracingModelClass::DrawOnPlaneSpanGroup(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                                 VeskDrawingPlaneClass* plane) {
  if (!plane) return;
  if (!calculated()) UpdateWallOutlines();
  if (!bracingModelData.ValidToDraw) return;
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen keep = canvas.pen();
  if (settings.ShowCoordinateSystem) DrawCoordinateSystemOnPlane(pb, systemData, nullptr, plane);
  DrawWallDraftLines(*this, pb, settings, *plane);
  VeskBracingSpanGroupClass* group = currentSpanGroup();
  if (group) group->DrawOnPlane(pb, settings, *plane);
  for (int k = 1; k <= numberOfDraftSpanLines(); ++k) GetDraftSpanLine(k)->DrawOnPlane(pb, settings, nullptr, *plane);
  if (Show(*plane).ShowConstructionLine)
    for (int i = 1; i <= numberOfConstructionSpans(); ++i)
      if (GetConstructionSpan(i)->IsSpanOnPlane(plane, kOnPlane))
        GetConstructionSpan(i)->DrawOnPlane(pb, systemData, nullptr, *plane);
  // Drawn last so that nothing covers it. The group's origin point is taken as plane coordinates,
  // without conversion.
  if (group) OriginCross(pb, settings, group->originPoint());
  canvas.setPen(keep);
}

void VeskBracingModelClass::DrawOnPlaneFlooring(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                                VeskDrawingPlaneClass* plane) {
  // A null current flooring is allowed: the polygon drawing then shows the walls' lines alone.
  DrawOnPlanePolygon(pb, systemData, currentFlooring(), plane);
}

void VeskBracingModelClass::DrawOnPlanePolygon(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                               VeskBracingFlooringClass* flooring, VeskDrawingPlaneClass* plane) {
  if (!plane) return;
  if (!calculated()) UpdateWallOutlines();
  if (!bracingModelData.ValidToDraw) return;
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  if (settings.ShowCoordinateSystem) DrawCoordinateSystemOnPlane(pb, systemData, nullptr, plane);
  // Before the flooring, which therefore lies over the walls' lines.
  DrawWallDraftLines(*this, pb, settings, *plane);
  if (flooring) flooring->DrawOnPlane(pb, settings, *plane);
}

// Only the selected spans on this plane, in list order. The wall outlines are not brought up to
// date, as no wall is drawn.
void VeskBracingModelClass::DrawOnPlaneSpans(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                             VeskDrawingPlaneClass* plane) {
  if (!plane) return;
  for (int i = 1; i <= numberOfDraftSpans(); ++i)
    if (GetDraftSpan(i)->selected() && GetDraftSpan(i)->IsSpanOnPlane(plane, kOnPlane))
      GetDraftSpan(i)->DrawOnPlane(pb, systemData, nullptr, *plane);
}

void VeskBracingModelClass::DrawCoordinateSystemOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass*,
                                                        VeskCADDataClass* CADData, VeskDrawingPlaneClass* plane) {
  // Measured over all nodes and not the wall nodes alone, so the arrows reach past everything that
  // FindBoundingRectOnPlane counts.
  const TVeskRectF r = FindBoundingRectOnPlane(plane, false);
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen keep = canvas.pen();
  canvas.setPen(TVeskPen{kRed, keep.Width, psSolid, pmCopy});
  // The size of the arrow heads: from the text height of the output when there is CAD data,
  // otherwise from the width of a letter on the canvas.
  const double w = CADData ? GetOutputTextHeight(canvas, QStringLiteral("W"), CADData)
                           : pb.CanvasToWorldDistanceX(canvas.TextWidth(QStringLiteral("W")));
  // With Left -10, Right 1000, Top 1000 and w 50, up is 1150 and across is 1160. Both are measured
  // from the origin, where the arrows start.
  const double up = r.Top + 3 * w, across = (double(r.Right) - r.Left) + 3 * w;
  // Line arrows with shafts from the origin; 0 points up the plan.
  DrawArrow(pb, TPointF{0, 0}, 0, up, w, 0, kRed, false, false, true, psSolid, nullptr);
  DrawArrow(pb, TPointF{0, 0}, 0, across, w, -90, kRed, false, false, true, psSolid, nullptr);
  if (CADData) {
    // In the drawing's own axes, each stroke once: the shaft along +x or
    // +y and the two barbs of its head.
    auto arrow = [&](double length, double dx, double dy) {
      // A length that is not finite or not positive would put unusable coordinates or a reversed
      // arrow into the CAD data.
      if (!std::isfinite(length) || length <= 0) return;
      const QPointF tip(dx * length, dy * length);
      // For length 100 along +x and w 10 the tip is (100, 0), back is (90, 0) and side is (0, 5),
      // so the barbs end at (90, 5) and (90, -5).
      const QPointF back(tip.x() - dx * w, tip.y() - dy * w), side(-dy * w / 2, dx * w / 2);
      CADData->AddLine(canvas, QPointF(0, 0), tip);
      CADData->AddLine(canvas, tip, back + side);
      CADData->AddLine(canvas, tip, back - side);
    };
    arrow(across, 1, 0);
    arrow(up, 0, 1);
  }
  canvas.setPen(keep);
}

// Starts from a box of -10 to 1000 both ways and only widens it, so an empty plan or a null plane
// still gives a usable extent for fitting and for the arrows.
TVeskRectF VeskBracingModelClass::FindBoundingRectOnPlane(VeskDrawingPlaneClass* plane, bool wallsOnly) {
  TVeskRectF r;
  r.Create(-10, 1000, 1000, -10);
  if (!plane) return r;
  for (int i = 1; i <= numberOfNodes(); ++i) {
    VeskDraftNodeClass* node = GetNode(i);
    if (wallsOnly && !dynamic_cast<VeskBracingNodeClass*>(node)) continue;
    if (plane->OnPlane(node->point(), kOnPlane)) WidenRect(r, plane->GlobalToLocal(node->point()));
  }
  // Draft lines count with wallsOnly too. Their ends are tested one by one, so a line that leaves
  // the plane adds only the end lying on it.
  for (int i = 1; i <= numberOfDraftLines(); ++i) {
    const VeskDraftLineClass* line = GetDraftLine(i);
    for (const TPoint3D& p : {line->pc1, line->pc2})
      if (plane->OnPlane(p, kOnPlane)) WidenRect(r, plane->GlobalToLocal(p));
  }
  return r;
}

// One kind of marked item decides the extent: draft lines if there are any, else draft spans, else
// construction spans, else walls. Marked items of the other kinds are drawn but not measured.
TVeskRectF VeskBracingModelClass::FindBoundingRectOnPlaneProcess(VeskCoordinateSystemClass* plane) {
  TVeskRectF r = InitBoundingRect();
  if (!plane) return r;
  // Skips a missing node, and tests each end by itself.
  auto ends = [&](VeskNodeClass* i, VeskNodeClass* j) {
    for (VeskNodeClass* n : {i, j})
      if (n && plane->OnPlane(n->point(), kOnPlane)) WidenRect(r, plane->GlobalToLocal(n->point()));
  };
  // Returns from this branch even when none of the marked lines is on the plane; the extent is
  // then still the one InitBoundingRect gave.
  if (numberOfProcessLines() > 0) {
    for (int i = 1; i <= numberOfDraftLines(); ++i) {
      const VeskDraftLineClass* line = GetDraftLine(i);
      if (!line->process() || !line->IsLineOnPlane(plane, kOnPlane)) continue;
      WidenRect(r, plane->GlobalToLocal(line->pc1));
      WidenRect(r, plane->GlobalToLocal(line->pc2));
    }
    return r;
  }
  bool spans = false, lines = false;
  // Looked up over the whole model and not just this plane: one marked span on another floor is
  // enough to keep construction spans and walls from being measured here.
  for (int i = 1; i <= numberOfDraftSpans(); ++i) spans = spans || GetDraftSpan(i)->process();
  for (int i = 1; i <= numberOfConstructionSpans(); ++i) lines = lines || GetConstructionSpan(i)->process();
  if (spans) {
    for (int i = 1; i <= numberOfDraftSpans(); ++i)
      if (GetDraftSpan(i)->process() && GetDraftSpan(i)->IsSpanOnPlane(plane, kOnPlane))
        ends(GetDraftSpan(i)->INode(), GetDraftSpan(i)->JNode());
  } else if (lines) {
    for (int i = 1; i <= numberOfConstructionSpans(); ++i)
      if (GetConstructionSpan(i)->process() && GetConstructionSpan(i)->IsSpanOnPlane(plane, kOnPlane))
        ends(GetConstructionSpan(i)->INode(), GetConstructionSpan(i)->JNode());
  } else {
    for (int i = 1; i <= numberOfWallData(); ++i)
      if (GetWallData(i)->process() && GetWallData(i)->IsWallOnPlane(plane, kOnPlane))
        ends(GetWallData(i)->INode(), GetWallData(i)->JNode());
  }
  return r;
}

void VeskBracingModelClass::SetPaintBox(TVeskPaintBox& pb, VeskDrawingPlaneClass* plane) {
  // Tested first, so a zoomed view is kept and no outlines are computed for it.
  if (Zoomed(pb)) return;
  if (!calculated()) UpdateWallOutlines();
  // A null plane is allowed here: the extent is then the starting box.
  FitPaintBox(pb, FindBoundingRectOnPlane(plane, false));
}

namespace {
// The extents of the floors above and below, when they show.
template <class Extent>
void JoinOtherLevels(VeskBracingModelClass& model, VeskDrawingPlaneClass& plane, TVeskRectF& r, Extent extent) {
  // Other plane types have no level above or below to join.
  if (plane.planType() != dpt_FloorPlane) return;
  const VeskBracingModelSaveDataType& data = model.bracingModelData;
  for (auto [shown, floor] : {std::pair{data.ShowLevelAbove, model.FindFloorDataAbovePlane(&plane)},
                              std::pair{data.ShowLevelBelow, model.FindFloorDataBelowPlane(&plane)}}) {
    if (!shown || !floor) continue;
    // The copy is lifted in height only, so its extent is in the same plane coordinates as r and
    // the two can be joined directly.
    std::unique_ptr<VeskDrawingPlaneClass> at = PlaneAtLevel(plane, floor->floorLevel());
    Join(r, extent(at.get()));
  }
}
}  // namespace

// Unlike SetPaintBox it also makes room for the neighbouring floors that are shown, and it does
// nothing for a null plane.
void VeskBracingModelClass::SetPaintBoxOnPlane(TVeskPaintBox& pb, VeskDrawingPlaneClass* plane) {
  if (!plane || Zoomed(pb)) return;
  if (!calculated()) UpdateWallOutlines();
  TVeskRectF r = FindBoundingRectOnPlane(plane, false);
  JoinOtherLevels(*this, *plane, r, [&](VeskDrawingPlaneClass* at) { return FindBoundingRectOnPlane(at, false); });
  FitPaintBox(pb, r);
}

void VeskBracingModelClass::SetPaintBoxOnPlaneProcess(TVeskPaintBox& pb, VeskDrawingPlaneClass* plane) {
  if (!plane || Zoomed(pb)) return;
  if (!calculated()) UpdateWallOutlines();
  TVeskRectF r = FindBoundingRectOnPlaneProcess(plane);
  // The same rule of which kind is measured applies to each neighbouring floor, at its own level.
  JoinOtherLevels(*this, *plane, r, [&](VeskDrawingPlaneClass* at) { return FindBoundingRectOnPlaneProcess(at); });
  FitPaintBox(pb, r);
}

// Passes the state on to the items without marking the model as modified.
void VeskBracingModelClass::SetLabelSelectedState(bool state) {
  for (int i = 1; i <= numberOfNodes(); ++i) GetNode(i)->SetLabelSelectedState(state);
  for (int i = 1; i <= numberOfWallData(); ++i) GetWallData(i)->SetLabelSelectedState(state);
  for (int i = 1; i <= numberOfDraftSpans(); ++i) GetDraftSpan(i)->SetLabelSelectedState(state);
  for (int i = 1; i <= numberOfConstructionSpans(); ++i) GetConstructionSpan(i)->SetLabelSelectedState(state);
  for (int i = 1; i <= numberOfPipes(); ++i) GetPipe(i)->SetLabelSelectedState(state);
  for (int i = 1; i <= numberOfBlockings(); ++i) GetBlocking(i)->SetLabelSelectedState(state);
}

void VeskBracingModelClass::setRotationAngleIncrement(double value) {
  // NaN and infinity are refused, and a change of up to 1e-6 counts as none: from 15 to 15.0000005
  // the model keeps its value and is not marked modified.
  if (!std::isfinite(value) || std::fabs(value - bracingModelData.RotationAngleIncrement) <= 1e-6) return;
  bracingModelData.RotationAngleIncrement = value;
  SetModified();
}

void VeskBracingModelClass::setShowLevelAbove(bool value) {
  // An unchanged value returns early, which spares the refresh of the coordinate system data.
  if (value == bracingModelData.ShowLevelAbove) return;
  bracingModelData.ShowLevelAbove = value;
  RefreshCoordinateSystemData();
}

void VeskBracingModelClass::setShowLevelBelow(bool value) {
  if (value == bracingModelData.ShowLevelBelow) return;
  bracingModelData.ShowLevelBelow = value;
  RefreshCoordinateSystemData();
}

// Spreads the redraw request to the model's items, each kind counted from 1. While modifySelf is
// off a further call returns at once.
void VeskBracingModelClass::SetToRedraw() {
  if (!modifySelf()) return;
  VeskCommonModelClass::SetToRedraw();
  // Switched off before the items are told, so an item that reports back to the model cannot start
  // the whole round again.
  setModifySelf(false);
  auto redraw = [](int count, auto item) {
    for (int i = 1; i <= count; ++i) item(i)->SetToRedraw();
  };
  redraw(numberOfDraftSpans(), [&](int i) { return GetDraftSpan(i); });
  redraw(numberOfConstructionSpans(), [&](int i) { return GetConstructionSpan(i); });
  redraw(numberOfBlockings(), [&](int i) { return GetBlocking(i); });
  redraw(numberOfPipes(), [&](int i) { return GetPipe(i); });
  redraw(numberOfNodes(), [&](int i) { return GetNode(i); });
  redraw(numberOfDrawingPlanes(), [&](int i) { return GetDrawingPlane(i); });
  redraw(numberOfFloorData(), [&](int i) { return GetFloorData(i); });
  redraw(numberOfFloorings(), [&](int i) { return GetFlooring(i); });
  redraw(numberOfSpanGroups(), [&](int i) { return GetSpanGroup(i); });
  redraw(numberOfWallData(), [&](int i) { return GetWallData(i); });
  // Switched on again only after the last item, which lets the next request through.
  setModifySelf(true);
}
