// Framing spans laid over a span group: parallel lines over the group's
// bounding rectangle, each clipped to the group's outline; the group's old
// spans are reused (keeping their names) before new ones are made.
#include <algorithm>
#include <cmath>

#include "ParallelLayout.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskCoordinateSystem.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace {

// A point on the group's own plane (plan X and -Z without one).
TPointF OnOutlinePlane(VeskBracingSpanGroupClass& group, const TPoint3D& p) {
  // A point (3, 0, 2) of a group without a plane becomes (3, -2). The outline and the tested point
  // both go through here, so they stay in the same coordinates.
  VeskDrawingPlaneClass* plane = group.drawingPlane();
  return plane ? plane->GlobalToLocal(p) : TPointF{p.X, -p.Z};
}

// Node numbers start at 1, and the points keep node order. The first point is not repeated at the
// end, because InsideOutline joins the last point back to the first.
QList<TPointF> OutlineOf(VeskBracingSpanGroupClass& group) {
  QList<TPointF> points;
  for (int i = 1; i <= group.numberOfNodes(); ++i) points << OnOutlinePlane(group, group.GetNode(i)->point());
  return points;
}

// Inside the polygon, or on its edge within the tolerance (the first and
// last lines of a layout lie on the outline).
bool InsideOutline(const QList<TPointF>& outline, const TPointF& p, double tolerance) {
  // With fewer than three nodes there is no area, so every piece is rejected and the group gets no
  // spans.
  const int n = int(outline.size());
  if (n < 3) return false;
  bool inside = false;
  // j trails i by one and starts at the last point, so the closing edge is tested too.
  for (int i = 0, j = n - 1; i < n; j = i++) {
    const TPointF a = outline[i], b = outline[j];
    const VeskLineClass edge(nullptr, TPoint3D{a.X, a.Y, 0}, TPoint3D{b.X, b.Y, 0});
    if (edge.PointDistanceFromLineSegment(TPoint3D{p.X, p.Y, 0}) <= tolerance) return true;
    // An edge counts only if exactly one of its ends lies above p, so a corner shared by two edges
    // is not counted twice and a level edge never reaches the division. For a square from 0 to 4
    // and p at (1, 2), the edge at X 4 flips the result and the edge at X 0 does not: one flip,
    // inside.
    if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (double(b.X) - a.X) * (double(p.Y) - a.Y) / (double(b.Y) - a.Y) + a.X)
      inside = !inside;
  }
  return inside;
}

}  // namespace

// The process mark is the pool of old spans. They are all marked here,
// CreateAndAddDraftSpanForGroup unmarks each one it reuses, and those still marked after the last
// line are surplus and removed.
void VeskBracingModelClass::CreateDrawMultipleDraftSpansForGroup(VeskDrawingPlaneClass* plane, bool preview,
                                                                  const VeskSystemDataClass* settings,
                                                                  VeskBracingSpanGroupClass* group) {
  if (!plane || !group) return;
  // The outline the pieces are clipped to is the current group's.
  VeskBracingSpanGroupClass* const previous = currentSpanGroup();
  // CreateAndAddDraftSpanForGroup takes its outline from the current group and lays nothing
  // without one, so this must come before the layout. The earlier current group is put back at the
  // end.
  setCurrentSpanGroup(group);
  const TVeskRectF region = group->GetBoundingRectOnPlane(plane);
  p_SpanGroupLines.Clear();
  group->UpdateLineList();
  // Leftover flags are cleared first, so that afterwards only end nodes of this group's spans
  // carry one.
  for (const auto& n : p_Nodes) n->setToIgnore(false);
  // The group's spans wait to be reused; their nodes are passed over by the
  // node search meanwhile.
  for (const auto& s : p_DraftSpans) {
    const bool own = s->spanGroup() == group;
    // Spans of other groups are unmarked in the same pass, so an old mark on them cannot get them
    // removed below.
    s->setProcess(own);
    if (!own) continue;
    for (VeskNodeClass* n : {s->INode(), s->JNode()})
      if (auto* d = dynamic_cast<VeskDraftNodeClass*>(n)) d->setToIgnore(true);
  }
  // An inverted rectangle lays no line, but the steps below still run: outside preview the group
  // then loses all its old spans.
  if (region.Left <= region.Right && region.Bottom <= region.Top) {
    LayParallelLines(region, ParallelLayoutOf(*group), [&](const TPointF& a, const TPointF& b) {
      CreateNewItemDataType request;
      request.StartPoint = plane->LocalToGlobal(a);
      request.EndPoint = plane->LocalToGlobal(b);
      request.IntersectOnly = true;
      CreateAndAddDraftSpanForGroup(request, group, preview, settings);
    });
  }
  // A preview reuses no span, so all the old ones are still marked here and would be deleted
  // without this test.
  if (!preview) {
    // Collected first, so that no span is removed while p_DraftSpans is being walked.
    std::vector<VeskDraftSpanClass*> unused;
    for (const auto& s : p_DraftSpans)
      if (s->process()) unused.push_back(s.get());
    for (VeskDraftSpanClass* s : unused) RemoveDraftSpan(s);
  }
  for (const auto& s : p_DraftSpans) s->setProcess(false);
  for (const auto& n : p_Nodes) n->setToIgnore(false);
  setCurrentSpanGroup(previous);
}

// Walks the line from crossing to crossing and lays the piece between each two neighbours, so one
// line can give several spans. Returns the last span laid, which is null in preview or when no
// piece was kept.
VeskDraftSpanClass* VeskBracingModelClass::CreateAndAddDraftSpanForGroup(const CreateNewItemDataType& request,
                                                                         VeskBracingSpanGroupClass* group,
                                                                         bool preview,
                                                                         const VeskSystemDataClass* settings) {
  const VeskBracingSystemDataClass* bracing = settings ? settings->bracingSystemData() : nullptr;
  const DraftElementTypeSet processKind = GetProcessElementType();
  SetSelectedOfKinds(false, processKind, det_DraftSpan);
  SetSelectedOfKinds(false, processKind, det_Wall);
  VeskBracingSpanGroupClass* outlineGroup = currentSpanGroup();
  VeskDraftSpanClass* last = nullptr;
  if (!outlineGroup || !group) return last;
  outlineGroup->UpdateLineList();
  const QList<TPointF> outline = OutlineOf(*outlineGroup);
  TPoint3D from = request.StartPoint;
  int crossings = 0;
  TPoint3D at;
  // Take a line that meets a U-shaped outline at X 0, 4, 6 and 10. The crossing at 0 only opens
  // the first piece, 0 to 4 is laid, 4 to 6 has its middle at 5 outside and is skipped, and 6 to
  // 10 is laid.
  while (FindNearestSpanGroupLineCrossing(from, request, request.IntersectOnly, at, crossings)) {
    const TPoint3D start = from;
    // Moved on before any of the skips below, so that a skipped piece still ends where the next
    // one starts.
    from = at;
    if (crossings <= 1) continue;
    // A line that leaves a non-convex outline and comes back crosses it
    // twice more: the piece between lies outside and is not laid.
    const TPoint3D middle{(start.X + at.X) / 2, (start.Y + at.Y) / 2, (start.Z + at.Z) / 2};
    if (!InsideOutline(outline, OnOutlinePlane(*outlineGroup, middle), CrossingTolerance)) continue;
    if (Distance3D(start, at) < SameItemTolerance) continue;
    if (preview) {
      VeskDraftLineClass* line = CreateAndAddDraftSpanLine();
      line->pc1 = start;
      line->pc2 = at;
      line->setP1(start);
      line->setP2(at);
      if (bracing) line->setColor(bracing->bracingData.DraftSpanColor);
      continue;
    }
    VeskDraftSpanClass* span = nullptr;
    // Takes the first span still in the pool, so old spans are handed out in list order, whatever
    // their former position.
    for (const auto& s : p_DraftSpans)
      if (s->spanGroup() == group && s->process()) {
        span = s.get();
        break;
      }
    if (span) {
      const TPoint3D ends[2] = {start, at};
      for (int e = 0; e < 2; ++e) {
        auto* node = dynamic_cast<VeskDraftNodeClass*>(e == 0 ? span->INode() : span->JNode());
        if (!node) continue;
        bool move = false;
        // The flag is still set only on a node that no earlier piece has placed. Such a node may
        // move if all its references are spans of this group; one other user is enough to keep it
        // where it is.
        if (node->toIgnore()) {
          move = true;
          for (int r = 1; r <= node->numberOfReferences() && move; ++r) {
            const auto* user = dynamic_cast<const VeskDraftSpanClass*>(node->GetReference(r));
            move = user && user->spanGroup() == group;
          }
        }
        TranslateSingleDraftNode(span, node, move, SubtractPoint3D(ends[e], node->point()));
        node->setToIgnore(false);
        // The end is read again after the call: should the span now end on another node, that one
        // must also be open to later node searches.
        if (auto* now = dynamic_cast<VeskDraftNodeClass*>(e == 0 ? span->INode() : span->JNode()))
          now->setToIgnore(false);
      }
    } else {
      // The counter advances only for new spans, so reuse uses up no numbers. From 0, the first
      // new span is "span_1".
      const int n = ++bracingModelData.DraftSpanCounter;
      span = AddPlanItem(std::make_unique<VeskDraftSpanClass>(this));
      if (bracing) span->setColor(bracing->bracingData.DraftSpanColor);
      span->setName(QStringLiteral("span_") + QString::number(n));
      span->setSpanGroup(group);
      span->setDescription(request.IntersectOnly && group->userDescription() ? group->description()
                                                                             : QStringLiteral("span ") + QString::number(n));
      UpdateDraftSpanNodes(span, start, at);
    }
    // Reused spans pass here as well, so a change of the group's material or spacing reaches them.
    span->setMaterialData(group->materialData());
    span->setSpacing(group->spacing());
    span->setSelected(true);
    // Takes the span out of the pool. Without this the next piece would pick it again and the
    // caller would delete it.
    span->setProcess(false);
    last = span;
  }
  SetModified();
  SetToCalculate();
  SetSelectedOfKinds(false, processKind, det_DraftSpan);
  return last;
}

// ---- several items at once over the marked items ----

void VeskBracingModelClass::CreateMultipleDraftItems(VeskCoordinateSystemClass* plane,
                                                     const VeskSystemDataClass* settings,
                                                     const CreateNewItemDataType& request,
                                                     const ParallelLayoutType& layout, DraftElementTypeSet kind) {
  CreateDrawMultipleItems(nullptr, plane, false, request, layout, kind, settings);
}

// Lays the lines over the rectangle of the marked items. Preview draws them in plane coordinates
// and creates nothing, and without a paint box it does nothing; otherwise each line is turned into
// global points and becomes an item.
void VeskBracingModelClass::CreateDrawMultipleItems(TVeskPaintBox* pb, VeskCoordinateSystemClass* plane, bool preview,
                                                    const CreateNewItemDataType& request,
                                                    const ParallelLayoutType& layout, DraftElementTypeSet kind,
                                                    const VeskSystemDataClass* settings) {
  if (!plane) return;
  const TVeskRectF region = FindBoundingRectOnPlaneProcess(plane);
  // Nothing marked: the rectangle is still the empty one.
  if (region.Left > region.Right || region.Bottom > region.Top) return;
  LayParallelLines(region, layout, [&](const TPointF& a, const TPointF& b) {
    if (preview) {
      if (pb) {
        pb->DMoveTo(a.X, a.Y);
        pb->DLineTo(b.X, b.Y);
      }
      return;
    }
    // Copied for each line, so the caller's other request settings apply to all of them and only
    // the two ends differ.
    CreateNewItemDataType line = request;
    line.StartPoint = plane->LocalToGlobal(a);
    line.EndPoint = plane->LocalToGlobal(b);
    if (kind == det_Wall)
      CreateAndAddWallData(line, settings);
    else if (kind == det_DraftSpan)
      CreateAndAddDraftSpan(line, settings);
    else
      CreateAndAddConstructionSpan(line);
  });
}
