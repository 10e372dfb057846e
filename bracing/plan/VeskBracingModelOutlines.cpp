// Wall outlines at the nodes: the plan's draft rectangles cut where leaf
// lines of walls sharing a node cross, and the wall rectangles cut by each
// intersection's locks at corners and T junctions, squared at each end.
#include <array>
#include <cmath>

#include "VeskBracingModel.h"
#include "VeskMaths.h"

namespace {

using Rect = VeskBracingWallDataClass::WallRectangle;

bool Same(const TPoint3D& a, const TPoint3D& b) {
  return std::fabs(double(a.X) - b.X) < 1e-6 && std::fabs(double(a.Y) - b.Y) < 1e-6 &&
         std::fabs(double(a.Z) - b.Z) < 1e-6;
}

bool IsEndOf(const VeskBracingWallDataClass* wall, const VeskNodeClass* node) {
  return node && (wall->INode() == node || wall->JNode() == node);
}

// 1 when the wall's node I is an end of the other wall, 2 for node J; with
// a record, its on-line flags count too; 0 when the wall shares no end.
int SharedEnd(const VeskBracingWallDataClass* wall, const VeskBracingWallDataClass* other,
              const VeskBracingIntersectionClass* record = nullptr) {
  if (IsEndOf(other, wall->INode())) return 1;
  if (IsEndOf(other, wall->JNode())) return 2;
  if (record && record->INodeOnLine()) return 1;
  if (record && record->JNodeOnLine()) return 2;
  return 0;
}

// The first cut always applies; later ones only shorten the line.
void Cut(VeskDraftLineClass* line, int end, const TPoint3D& x) {
  if (end == 1 && (Same(line->pc1, line->p1()) || Distance3D(x, line->p2()) < Distance3D(line->pc1, line->p2()))) line->pc1 = x;
  if (end == 2 && (Same(line->pc2, line->p2()) || Distance3D(x, line->p1()) < Distance3D(line->pc2, line->p1()))) line->pc2 = x;
}

// Written without the shortening test.
void Write(VeskDraftLineClass* line, int end, const TPoint3D& x) {
  if (end == 1) line->pc1 = x;
  if (end == 2) line->pc2 = x;
}

bool Cross(const VeskDraftLineClass* a, const VeskDraftLineClass* b, TPoint3D& x) {
  return a->IntersectionWithLine(*b, x);
}

bool HasLines(const VeskBracingWallDataClass* wall) { return wall && wall->leafLine(1); }

// The roles of one trim: the wall cut (A) against the other (B) at node N.
struct Trim {
  VeskBracingWallDataClass* a;
  VeskBracingWallDataClass* b;
  bool lockA, lockB;
  VeskNodeClass* node;
  const VeskBracingIntersectionClass* record;
  VeskDraftLineClass* A(int k) const { return a->leafLine(k); }
  VeskDraftLineClass* B(int k) const { return b->leafLine(k); }
  // B passes through N.
  bool through() const { return !IsEndOf(b, node); }
  // B's line4 crosses A within A's length.
  bool NearSide(const TPoint3D& x0) const {
    VeskNodeClass* far = a->INode() == node ? a->JNode() : a->INode();
    return a->wallLength() > Distance3D(far->point(), x0);
  }
  double Angle() const { return A(1)->AngleXY(*B(1)); }
  // B's rectangle corner on its far face at N.
  TPoint3D Corner(const Rect& rect) const { return b->INode() == node ? rect[3] : rect[2]; }
};

void TrimOut(const Trim& t) {
  if (!IsEndOf(t.a, t.node)) return;
  TPoint3D x;
  if (!t.lockA && !t.lockB) {
    if (Cross(t.A(2), t.B(2), x)) Cut(t.A(2), SharedEnd(t.a, t.b), x);
    return;
  }
  TPoint3D x0;
  if (!Cross(t.A(1), t.B(4), x0)) return;
  const bool near = t.NearSide(x0), through = t.through();
  VeskDraftLineClass* against[3] = {};
  if (near) {
    against[1] = through ? t.B(4) : t.B(1);
    against[2] = through ? t.B(4) : t.lockA ? t.B(1) : t.B(2);
  } else {
    against[1] = against[2] = !through && t.lockA ? t.B(2) : t.B(1);
  }
  const int end = SharedEnd(t.a, t.b, t.record);
  for (int k = 1; k <= 2; ++k) {
    VeskDraftLineClass* line = t.A(k);
    bool found = false;
    if (near && t.Angle() > 90 && !through) {
      // Obtuse: square across at B's corner, unless A is locked.
      if (!t.lockA) {
        x = line->PointProjectionOnLine(t.Corner(t.b->wallRectangleOut()));
        found = true;
      }
    } else {
      found = Cross(line, against[k], x);
    }
    if (!found) return;
    Cut(line, end, x);
  }
}

void TrimIn(const Trim& t) {
  if (!IsEndOf(t.a, t.node)) return;
  TPoint3D x;
  if (!t.lockA && !t.lockB) {
    for (int k : {3, 4})
      if (Cross(t.A(k), t.B(k), x)) Cut(t.A(k), SharedEnd(t.a, t.b), x);
    return;
  }
  TPoint3D x0;
  if (!Cross(t.A(3), t.B(4), x0)) return;
  const bool near = t.NearSide(x0), through = t.through();
  const bool outsideOnly = t.b->wallType() == wt_Outside;
  VeskDraftLineClass* against = near ? (!t.lockA || through || outsideOnly ? t.B(4) : t.B(3))
                                     : (through ? t.B(1) : !t.lockA || outsideOnly ? t.B(3) : t.B(4));
  const int end = SharedEnd(t.a, t.b, t.record);
  for (int k : {3, 4}) {
    VeskDraftLineClass* line = t.A(k);
    if (near && t.Angle() > 90 && !t.lockA && !through && !outsideOnly)
      x = line->PointProjectionOnLine(t.Corner(t.b->wallRectangleIn()));
    else if (!Cross(line, against, x))
      return;
    Cut(line, end, x);
  }
}

// Each end squared where the shorter face of the leaf ends.
Rect Squared(Rect rect, const VeskDraftLineClass* outer, const VeskDraftLineClass* inner) {
  if (Distance3D(inner->p1(), inner->pc2) > Distance3D(outer->p1(), outer->pc2)) {
    rect[1] = outer->pc2;
    rect[2] = inner->PointProjectionOnLine(rect[1]);
  } else {
    rect[2] = inner->pc2;
    rect[1] = outer->PointProjectionOnLine(rect[2]);
  }
  if (Distance3D(inner->p2(), inner->pc1) > Distance3D(outer->p2(), outer->pc1)) {
    rect[0] = outer->pc1;
    rect[3] = inner->PointProjectionOnLine(rect[0]);
  } else {
    rect[3] = inner->pc1;
    rect[0] = outer->PointProjectionOnLine(rect[3]);
  }
  return rect;
}

void RebuildOut(VeskBracingWallDataClass* wall) {
  if (HasLines(wall) && wall->outThickness() > 0)
    wall->setWallRectangleOut(Squared(wall->wallRectangleOut(), wall->leafLine(1), wall->leafLine(2)));
}

void RebuildIn(VeskBracingWallDataClass* wall) {
  if (HasLines(wall) && wall->inThickness() > 0)
    wall->setWallRectangleIn(Squared(wall->wallRectangleIn(), wall->leafLine(3), wall->leafLine(4)));
}

// The pairs of leaf lines crossed for the plan, by the two walls' types:
// W1's line, W2's line, and the lines of each that take the point (0 none).
struct DraftPair {
  int l1, l2, w1, w2;
};

std::vector<DraftPair> DraftPairs(WallTypeSet t1, WallTypeSet t2) {
  const int r = t1 == wt_Outside ? 1 : t1 == wt_Inside ? 2 : 0;
  const int c = t2 == wt_Outside ? 1 : t2 == wt_Inside ? 2 : 0;
  static const std::vector<DraftPair> table[3][3] = {
      {{{2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}},
       {{2, 2, 2, 2}, {3, 2, 3, 3}, {4, 2, 4, 4}},
       {{2, 4, 2, 4}, {3, 4, 3, 0}, {4, 4, 4, 0}}},
      {{{2, 2, 2, 2}, {2, 3, 0, 3}, {2, 4, 0, 4}}, {{2, 2, 2, 2}}, {{2, 4, 2, 4}}},
      {{{4, 2, 4, 2}, {4, 3, 0, 3}, {4, 4, 0, 4}}, {{4, 2, 4, 2}}, {{4, 4, 4, 4}}},
  };
  return table[r][c];
}

bool LinesParallel(const VeskBracingWallDataClass* w1, const VeskBracingWallDataClass* w2) {
  return w1->leafLine(1)->IsLineParallelWith(*w2->leafLine(1), 1.0);
}

}  // namespace

void VeskBracingModelClass::UpdateDraftRectangles() {
  for (const auto& wall : p_Walls) {
    wall->SetBaseRectangle();
    wall->setDraftRectangleOut(wall->baseRectangleOut());
    wall->setDraftRectangleIn(wall->baseRectangleIn());
  }
  for (const auto& n : p_Nodes) {
    auto* node = dynamic_cast<VeskBracingNodeClass*>(n.get());
    if (!node) continue;
    for (int i = 1; i <= node->numberOfIntersections(); ++i) {
      VeskBracingIntersectionClass* record = node->GetIntersection(i);
      VeskBracingWallDataClass *w1 = record->firstWall(), *w2 = record->secondWall();
      if (!HasLines(w1) || !HasLines(w2) || LinesParallel(w1, w2)) continue;
      const int end1 = SharedEnd(w1, w2), end2 = SharedEnd(w2, w1);
      for (const DraftPair& p : DraftPairs(w1->wallType(), w2->wallType())) {
        TPoint3D x;
        if (!Cross(w1->leafLine(p.l1), w2->leafLine(p.l2), x)) continue;
        if (p.w1) Write(w1->leafLine(p.w1), end1, x);
        if (p.w2) Write(w2->leafLine(p.w2), end2, x);
      }
    }
  }
  for (const auto& wall : p_Walls) {
    if (!wall->wallDefinition() || !HasLines(wall.get())) continue;
    const VeskDraftLineClass *l1 = wall->leafLine(1), *l2 = wall->leafLine(2), *l3 = wall->leafLine(3),
                             *l4 = wall->leafLine(4);
    if (wall->outThickness() > 0) wall->setDraftRectangleOut({l1->pc1, l1->pc2, l2->pc2, l2->pc1});
    if (wall->inThickness() >= 1) wall->setDraftRectangleIn({l3->pc1, l3->pc2, l4->pc2, l4->pc1});
  }
}

void VeskBracingModelClass::UpdateWallOutlines() {
  if (!CheckValidToDraw()) return;
  UpdateDraftRectangles();
  for (const auto& wall : p_Walls) wall->SetBaseRectangle();
  for (const auto& n : p_Nodes) {
    auto* node = dynamic_cast<VeskBracingNodeClass*>(n.get());
    if (!node) continue;
    for (int i = 1; i <= node->numberOfIntersections(); ++i) {
      VeskBracingIntersectionClass* r = node->GetIntersection(i);
      VeskBracingWallDataClass *w1 = r->firstWall(), *w2 = r->secondWall();
      if (!r->toApply() || !HasLines(w1) || !HasLines(w2) || LinesParallel(w1, w2)) continue;
      // The leaf locked alone is trimmed first; otherwise the second goes first.
      auto leaf = [&](bool firstLocked, bool secondLocked, void (*trim)(const Trim&),
                      void (*rebuild)(VeskBracingWallDataClass*)) {
        const Trim first{w1, w2, firstLocked, secondLocked, node, r};
        const Trim second{w2, w1, secondLocked, firstLocked, node, r};
        const bool secondFirst = !firstLocked || secondLocked;
        for (const Trim* t : secondFirst ? std::array{&second, &first} : std::array{&first, &second}) {
          trim(*t);
          rebuild(t->a);
        }
      };
      leaf(r->firstOutLocked(), r->secondOutLocked(), TrimOut, RebuildOut);
      leaf(r->firstInLocked(), r->secondInLocked(), TrimIn, RebuildIn);
    }
  }
  for (const auto& wall : p_Walls) {
    RebuildOut(wall.get());
    RebuildIn(wall.get());
    wall->SetToRedraw();
  }
  UpdateDraftLines();
  // The axes and the views of every plane fit the whole model.
  const TVeskVolumeF volume = boundingVolume();
  RefreshCoordinateSystemData(volume);
  for (const auto& plane : p_DrawingPlanes) plane->setVolume(volume);
  for (const auto& flooring : p_Floorings)
    if (flooring->drawingPlane()) flooring->drawingPlane()->setVolume(volume);
  for (const auto& group : p_SpanGroups)
    if (group->drawingPlane()) group->drawingPlane()->setVolume(volume);
  setCalculated(true);
}
