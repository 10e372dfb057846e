// The framing of a wall's faces: junction studs, common studs, plates and
// noggings made from the face's rules as wall spans of the model, and the
// junctions of the walls that meet each face.
#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "BracingStudKinds.h"
#include "VeskBracingModel.h"
#include "VeskBracingNode.h"
#include "VeskBracingSpanGroup.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallOpening.h"
#include "VeskDraftSpan.h"
#include "VeskLine.h"

namespace wall_studs {

using namespace bracing_studs;

TPointF FacePoint(double x, double y) { return TPointF{float(x), float(y)}; }

double PlanDistance(const TPoint3D& a, const TPoint3D& b) {
  return std::hypot(double(a.X) - b.X, double(a.Z) - b.Z);
}

// The face's origin corner (J end) and the I-end corner of its leaf.
std::array<TPoint3D, 2> FaceEnds(const VeskBracingWallDataClass& wall, WallPlaneTypeSet face) {
  const auto& out = wall.baseRectangleOut();
  const auto& in = wall.baseRectangleIn();
  switch (face) {
    case wpt_FrontOut: return {out[1], out[0]};
    case wpt_FrontIn: return {out[2], out[0]};
    case wpt_BackIn: return {in[1], in[0]};
    case wpt_BackOut: return {in[2], in[0]};
  }
  return {out[1], out[0]};
}


}  // namespace wall_studs

using namespace bracing_studs;
using namespace wall_studs;

FramingRun::FramingRun(VeskBracingModelClass& model, bool keepMarks) : p_Model(model) {
  p_Model.BeginFraming(keepMarks);
}
FramingRun::~FramingRun() { p_Model.EndFraming(); }

std::int32_t VeskBracingWallDataClass::GetDraftSpanDistance(const VeskDraftSpanClass& span,
                                                            WallPlaneTypeSet face) const {
  const VeskNodeClass* node = span.INode();
  if (!node) return 0;
  const auto ends = FaceEnds(*this, face);
  const std::int32_t d = Rounded(PlanDistance(node->point(), ends[0]));
  return PlanDistance(node->point(), ends[1]) > wallLength() ? -d : d;
}

namespace wall_studs {

// The marked member of the kinds on the face nearest after (before) d: on
// equal distances the later (earlier) in the model's list.
VeskDraftWallSpanClass* NearestMember(const VeskBracingWallDataClass& wall, double d, WallPlaneTypeSet face,
                                      WallStudKinds kinds, bool after) {
  VeskBracingModelClass* model = BracingModelAbove(&wall);
  if (!model) return nullptr;
  VeskDraftWallSpanClass* found = nullptr;
  double best = wall.wallLength();
  for (VeskDraftWallSpanClass* member : model->FramingMembersOf(&wall)) {
    if (member->wallPlaneType() != face || !member->selected() || !HasStudKind(kinds, member->wallStudType()))
      continue;
    const double c = wall.GetDraftSpanDistance(*member, face);
    const double gap = after ? c - std::fabs(d) : d - c;
    if (after ? c > d && gap <= best : c < d && gap < best) {
      best = gap;
      found = member;
    }
  }
  return found;
}

}  // namespace wall_studs

VeskDraftWallSpanClass* VeskBracingWallDataClass::FindDraftWallSpanAfter(double d, WallPlaneTypeSet face,
                                                                         WallStudKinds kinds) const {
  return NearestMember(*this, d, face, kinds, true);
}

VeskDraftWallSpanClass* VeskBracingWallDataClass::FindDraftWallSpanBefore(double d, WallPlaneTypeSet face,
                                                                          WallStudKinds kinds) const {
  return NearestMember(*this, d, face, kinds, false);
}

VeskDraftWallSpanClass* VeskBracingWallDataClass::AddSpan(WallPlaneTypeSet face, WallStudTypeSet kind,
                                                          VeskBracingWallOpeningClass* opening, const TPointF& start,
                                                          const TPointF& end) {
  VeskBracingModelClass* model = BracingModelAbove(this);
  if (!model || !p_DrawingPlane) return nullptr;
  const TPoint3D a = p_DrawingPlane->LocalToGlobal(start);
  const TPoint3D b = p_DrawingPlane->LocalToGlobal(end);
  // Alone, it leaves every mark as it stands.
  const FramingRun run(*model, true);
  std::vector<VeskDraftWallSpanClass*>& members = model->FramingMembersOf(this);
  VeskDraftSpanClass* found = FindFramingAt(a, b);
  if (found) {
    auto* there = dynamic_cast<VeskDraftWallSpanClass*>(found);
    if (!there) return nullptr;  // another kind of span holds these ends
    there->AddReference(this);
    if (std::find(members.begin(), members.end(), there) == members.end()) members.push_back(there);
    there->setSelected(true);
    return there;
  }
  VeskDraftWallSpanClass* reused = nullptr;
  for (VeskDraftWallSpanClass* member : members)
    if (member->wallPlaneType() == face && member->wallStudType() == kind && !member->selected() &&
        (!opening || member->HasAsReference(opening))) {
      reused = member;
      break;
    }
  if (reused) {
    for (int e = 1; e <= 2; ++e) {
      auto* node = dynamic_cast<VeskDraftNodeClass*>(e == 1 ? reused->INode() : reused->JNode());
      if (!node) continue;
      const TPoint3D target = e == 1 ? a : b, at = node->point();
      const TPoint3D offset{target.X - at.X, target.Y - at.Y, target.Z - at.Z};
      const bool move = node->numberOfReferences() == 1 && node != INode() && node != JNode();
      model->TranslateSingleDraftNode(reused, node, move, offset);
    }
    reused->setSelected(true);
    return reused;
  }
  CreateNewItemDataType request;
  request.StartPoint = a;
  request.EndPoint = b;
  request.WallStudType = kind;
  request.UserDescription = true;
  const VeskBracingStudDefaultDataClass* defaults = nullptr;
  if (const VeskBracingModelSystemDataClass* data = model->bracingModelSystemData())
    defaults = data->studDefaultDataCollection()->FindStudDefaultData(kind);
  request.Description = defaults ? defaults->description() : QString();
  auto* made = dynamic_cast<VeskDraftWallSpanClass*>(model->CreateAndAddDraftWallSpan(request));
  if (!made) return nullptr;
  if (defaults && defaults->materialData()) made->setMaterialData(defaults->materialData());
  made->setWallPlaneType(face);
  made->setWallStudType(kind);
  made->AddReference(this);
  if (opening) made->AddReference(opening);
  if (std::find(members.begin(), members.end(), made) == members.end()) members.push_back(made);
  made->setSelected(true);
  return made;
}

VeskDraftSpanClass* VeskBracingWallDataClass::FindFramingAt(const TPoint3D& a, const TPoint3D& b) const {
  VeskBracingModelClass* model = BracingModelAbove(this);
  if (!model) return nullptr;
  auto same = [](const TPoint3D& p, const TPoint3D& q) {
    constexpr double Tolerance = VeskBracingModelClass::SameItemTolerance;
    return std::fabs(double(p.X) - q.X) < Tolerance && std::fabs(double(p.Y) - q.Y) < Tolerance &&
           std::fabs(double(p.Z) - q.Z) < Tolerance;
  };
  // The wall's own members first: where framing is made again they are there.
  for (VeskDraftWallSpanClass* member : model->FramingMembersOf(this)) {
    if (!member->INode() || !member->JNode()) continue;
    const TPoint3D i = member->INode()->point(), j = member->JNode()->point();
    if ((same(i, a) && same(j, b)) || (same(i, b) && same(j, a))) return member;
  }
  return model->FindDraftSpan(a, b, VeskBracingModelClass::SameItemTolerance);
}

std::int32_t VeskBracingWallDataClass::FaceStartOffset(WallPlaneTypeSet face) const {
  const bool front = face == wpt_FrontOut || face == wpt_FrontIn;
  const WallRectangle& base = front ? p_BaseOut : p_BaseIn;
  const WallRectangle& cut = front ? p_WallOut : p_WallIn;
  return Rounded(wallLength() - PlanDistance(base[0], cut[1]));
}

std::int32_t VeskBracingWallDataClass::FaceEndOffset(WallPlaneTypeSet face) const {
  const bool front = face == wpt_FrontOut || face == wpt_FrontIn;
  const WallRectangle& base = front ? p_BaseOut : p_BaseIn;
  const WallRectangle& cut = front ? p_WallOut : p_WallIn;
  return Rounded(wallLength() - PlanDistance(base[1], cut[0]));
}

void VeskBracingWallDataClass::RecalculateWallStudsForPlane(WallPlaneTypeSet face) {
  VeskBracingModelClass* model = BracingModelAbove(this);
  VeskBracingWallStudRulesClass* rules = FindStudRules(face);
  if (model && rules) {
    UpdateDrawingPlane(face);
    const FramingRun run(*model);
    // Keep marks: user and opening members stay through this pass; no other
    // framing span carries one while framing runs.
    for (VeskDraftWallSpanClass* member : model->FramingMembersOf(this))
      member->setSelected(member->wallPlaneType() == face &&
                          (member->wallStudType() == wst_User || member->wallStudType() >= wst_JambLeft));
    if (rules->apply()) {
      for (int j = 1; j <= rules->numberOfJunctions(); ++j) {
        const VeskBracingJunctionClass* junction = rules->GetJunction(j);
        for (int r = 1; r <= junction->numberOfJunctionRows(); ++r) {
          const VeskBracingJunctionRowClass* row = junction->GetJunctionRow(r);
          if (!row->apply()) continue;
          const std::int32_t x = row->distance();
          AddSpan(face, wst_Junction, nullptr, FacePoint(x, BottomHeightOnDistance(x)), FacePoint(x, TopHeightOnDistance(x)));
        }
      }
      if (rules->applyGeneral()) {
        MakeCommonStuds(*rules, face);
        MakePlates(*rules, face);
        if (rules->noggingRules()->apply()) MakeWallNoggings(*rules, face);
      }
    }
    // Every kind the rules make, and no mark: not made again.
    std::vector<VeskDraftWallSpanClass*> stale;
    for (VeskDraftWallSpanClass* member : model->FramingMembersOf(this))
      if (member->wallPlaneType() == rules->wallPlaneType() && !member->selected()) stale.push_back(member);
    for (VeskDraftWallSpanClass* member : stale) model->RemoveDraftSpan(member);
    for (VeskDraftWallSpanClass* member : model->FramingMembersOf(this)) member->setSelected(false);
  }
  for (const auto& opening : p_Openings) opening->RecalculateStudsForPlaneAfter(face);
}

void VeskBracingWallDataClass::MakeCommonStuds(const VeskBracingWallStudRulesClass& rules, WallPlaneTypeSet face) {
  // A spacing read from a file is not checked: none would never advance.
  const std::int32_t spacing = rules.spacing();
  if (spacing <= 0) return;
  const std::int32_t startDistance = std::max(rules.startDistance(), 0);
  const double s0 = FaceStartOffset(face), e0 = FaceEndOffset(face);
  const double exactEnd = actualWallLength() - e0;
  const bool startItemAtDistance = rules.addStartItem() && startDistance > 0;
  double x = startItemAtDistance ? s0 : s0 + startDistance;
  double step = startItemAtDistance ? startDistance : spacing;
  bool startFlag = rules.addStartItem(), endFlag = rules.addEndItem(), endTrigger = false;
  int count = 0;
  if (x > exactEnd) return;
  for (;;) {
    const std::int32_t xr = Rounded(x);
    if (const VeskBracingWallOpeningClass* opening = FindWallOpeningOnDistanceX(xr)) {
      // Without equal studs the grid starts again after the opening.
      if (!rules.equalCommonStuds()) x = opening->right();
    } else {
      const VeskDraftWallSpanClass* junction = FindDraftWallSpanBefore(xr, face, kJunctions);
      const double t = junction ? GetDraftSpanDistance(*junction, face) : 0;
      if (!junction || x - spacing >= t) {
        WallStudTypeSet kind = wst_Common;
        if (startFlag) {
          kind = wst_CommonStart;
          startFlag = false;
        } else if (endTrigger) {
          kind = wst_CommonEnd;
          endTrigger = false;
        }
        AddSpan(face, kind, nullptr, FacePoint(x, BottomHeightOnDistance(xr)), FacePoint(x, TopHeightOnDistance(xr)));
        ++count;
      } else {
        // The grid goes on from the junction stud.
        x = t;
      }
    }
    x += step;
    step = spacing;
    bool more = x <= wallLength() - e0 && (rules.fillIn() || count < rules.numberOf());
    if (!more && endFlag) {
      endFlag = false;
      endTrigger = true;
      x = exactEnd;
      more = true;
    }
    if (!more) break;
  }
}

void VeskBracingWallDataClass::MakePlates(const VeskBracingWallStudRulesClass& rules, WallPlaneTypeSet face) {
  const double s0 = FaceStartOffset(face);
  const double endX = actualWallLength() - FaceEndOffset(face);
  for (bool top : {true, false}) {
    if (top ? !rules.applyTopPlate() : !rules.applyBottomPlate()) continue;
    const VeskBracingWallEdgeClass* edge = top ? topWallEdge() : bottomWallEdge();
    auto height = [&](double x) {
      return top ? TopHeightOnDistance(Rounded(x)) : BottomHeightOnDistance(Rounded(x));
    };
    const WallStudTypeSet kind = top ? wst_TopPlate : wst_BottomPlate;
    TPointF at = FacePoint(s0, height(s0));
    for (int i = 1; edge && i <= edge->numberOfPoints(); ++i) {
      const VeskWallPointClass* point = edge->GetPoint(i);
      const TPointF next = FacePoint(point->X(), point->Y());
      AddSpan(face, kind, nullptr, at, next);
      at = next;
    }
    AddSpan(face, kind, nullptr, at, FacePoint(endX, height(endX)));
  }
}

void VeskBracingWallDataClass::MakeWallNoggings(const VeskBracingWallStudRulesClass& rules, WallPlaneTypeSet face) {
  const VeskBracingWallNoggingRulesClass& noggings = *rules.noggingRules();
  const VeskDraftWallSpanClass* p = FindDraftWallSpanAfter(-1000, face, kVertical);
  if (!p) return;
  std::vector<std::int32_t> rows;
  if (noggings.equalSpacing()) {
    const VeskBracingWallEdgeClass* topEdge = topWallEdge();
    const VeskBracingWallEdgeClass* bottomEdge = bottomWallEdge();
    const std::int32_t top = std::min(topEdge->startHeight(), topEdge->endHeight());
    const std::int32_t bottom = std::max(bottomEdge->startHeight(), bottomEdge->endHeight());
    const int n = noggings.numberOfRows();
    if (n >= 1) {
      const std::int32_t step = (top - bottom) / (n + 1);
      for (int k = 1; k <= n; ++k) rows.push_back(bottom + k * step);
    }
  } else {
    for (int k = 1; k <= noggings.numberOfNoggingRows(); ++k) rows.push_back(noggings.GetNoggingRow(k)->distance());
  }
  double xp = GetDraftSpanDistance(*p, face);
  while (const VeskDraftWallSpanClass* q = FindDraftWallSpanAfter(Rounded(xp), face, kVertical)) {
    const double xq = GetDraftSpanDistance(*q, face);
    const WallStudTypeSet kp = p->wallStudType(), kq = q->wallStudType();
    const bool skip = (kp == wst_Junction && kq == wst_Junction) || (HasStudKind(kJambs, kp) && HasStudKind(kJambs, kq));
    const bool common = HasStudKind(kCommon, kp) && HasStudKind(kCommon, kq);
    for (std::int32_t y : skip ? std::vector<std::int32_t>{} : rows) {
      if (!noggings.equalSpacing() &&
          !(y < TopHeightOnDistance(Rounded(xp)) && y < TopHeightOnDistance(Rounded(xq))))
        continue;
      // Between two common studs a row stops where an opening starts.
      if (common && FindWallOpeningOnRegionX(Rounded(xp), Rounded(xq), y)) continue;
      AddSpan(face, wst_WallNogging, nullptr, FacePoint(xp, y), FacePoint(xq, y));
    }
    p = q;
    xp = xq;
  }
}

void VeskBracingWallDataClass::RecalculateAllStuds() {
  VeskBracingModelClass* model = BracingModelAbove(this);
  std::optional<FramingRun> run;
  if (model) run.emplace(*model);
  const WallPlaneTypeSet current = wallData.WallPlaneType;
  for (WallPlaneTypeSet face : {wpt_FrontOut, wpt_FrontIn, wpt_BackIn, wpt_BackOut}) {
    wallData.WallPlaneType = face;
    UpdateDrawingPlane(face);
    for (const auto& opening : p_Openings) opening->RecalculateStudsForPlaneBefore(face);
    RecalculateWallStudsForPlane(face);
  }
  wallData.WallPlaneType = current;
  UpdateDrawingPlane(current);
}

void VeskBracingWallDataClass::RecalculateJunctions(WallPlaneTypeSet face) {
  VeskBracingModelClass* model = BracingModelAbove(this);
  VeskBracingWallStudRulesClass* rules = FindStudRules(face);
  if (!model || !rules || !hasBothNodes()) return;
  const bool modifySelfWas = modifySelf();
  setModifySelf(false);
  for (int j = 1; j <= rules->numberOfJunctions(); ++j) rules->GetJunction(j)->setSelected(false);
  const VeskLineClass axis(nullptr, INode()->point(), JNode()->point());
  const VeskLineClass l1(nullptr, p_BaseOut[0], p_BaseOut[1]);
  const VeskLineClass l2(nullptr, p_BaseIn[3], p_BaseIn[2]);
  const TPoint3D p1 = p_BaseOut[1], p2 = p_BaseIn[2];
  constexpr double OnLineTolerance = 1.0;  // mm
  const double length = wallLength();
  // The wall nodes: the ends of the walls (a node of no wall meets none).
  std::vector<VeskNodeClass*> wallNodes;
  for (int w = 1; w <= model->numberOfWallData(); ++w)
    for (VeskNodeClass* end : {model->GetWallData(w)->INode(), model->GetWallData(w)->JNode()})
      if (end && std::find(wallNodes.begin(), wallNodes.end(), end) == wallNodes.end()) wallNodes.push_back(end);
  for (VeskNodeClass* node : wallNodes) {
    if (!dynamic_cast<VeskBracingNodeClass*>(node) || !l1.OnLine(node->point(), OnLineTolerance)) continue;
    if (PlanDistance(node->point(), INode()->point()) > length || PlanDistance(node->point(), JNode()->point()) > length)
      continue;
    for (int r = 1; r <= node->numberOfReferences(); ++r) {
      auto* other = dynamic_cast<VeskBracingWallDataClass*>(node->GetReference(r));
      if (!other || other == this || !other->hasBothNodes()) continue;
      const VeskLineClass b(nullptr, other->INode()->point(), other->JNode()->point());
      const double angle = axis.AngleXY(b);
      // Walls meeting at a shallow angle make no junction.
      if (angle < 20 || angle > 160) continue;
      const TPoint3D far = other->INode() == node ? other->JNode()->point() : other->INode()->point();
      TPoint3D on1, on2;
      const bool meets1 = b.IntersectionWithLine(l1, on1), meets2 = b.IntersectionWithLine(l2, on2);
      const bool useL2 = meets1 && meets2 && PlanDistance(on1, far) > PlanDistance(on2, far);
      const VeskLineClass& faceLine = useL2 ? l2 : l1;
      const TPoint3D reference = useL2 ? p2 : p1;
      VeskBracingJunctionClass* junction = rules->FindJunctionForWall(other->name());
      if (!junction) junction = rules->CreateAndAddJunction();
      junction->setWallName(other->name());
      junction->setWallDescription(other->description());
      for (int k = 1; k <= junction->numberOfJunctionRows(); ++k) junction->GetJunctionRow(k)->setSelected(false);
      junction->setSelected(true);
      const WallTypeSet otherType = other->wallType();
      for (WallPlaneTypeSet g : {wpt_FrontOut, wpt_FrontIn, wpt_BackIn, wpt_BackOut}) {
        const bool front = g == wpt_FrontOut || g == wpt_FrontIn;
        if (front ? !(otherType == wt_Full || otherType == wt_Outside) : !(otherType == wt_Full || otherType == wt_Inside))
          continue;
        const WallRectangle& rect = front ? other->wallRectangleOut() : other->wallRectangleIn();
        const bool nearSide = g == wpt_FrontOut || g == wpt_BackIn;
        const VeskLineClass side(nullptr, nearSide ? rect[0] : rect[3], nearSide ? rect[1] : rect[2]);
        TPoint3D crossing;
        if (!side.IntersectionWithLine(faceLine, crossing) || !faceLine.OnLineSegment(crossing, OnLineTolerance))
          continue;
        VeskBracingJunctionRowClass* row = junction->FindJunctionRow(g);
        if (!row) {
          row = junction->CreateAndAddJunctionRow();
          row->setWallPlaneType(g);
        }
        row->setDistance(Rounded(PlanDistance(reference, crossing)));
        row->setSelected(true);
      }
      for (int k = junction->numberOfJunctionRows(); k >= 1; --k)
        if (!junction->GetJunctionRow(k)->selected()) junction->RemoveJunctionRow(junction->GetJunctionRow(k));
      junction->SortJunctionRows();
    }
  }
  setModifySelf(modifySelfWas);
}

void VeskBracingWallDataClass::RecalculateAllJunctions() {
  for (WallPlaneTypeSet face : {wpt_FrontOut, wpt_FrontIn, wpt_BackIn, wpt_BackOut}) {
    UpdateDrawingPlane(face);
    RecalculateJunctions(face);
  }
  UpdateDrawingPlane(wallData.WallPlaneType);
}

void VeskBracingWallDataClass::CreateStudAtPoint(DirectionTypeSet direction) {
  VeskBracingModelClass* model = BracingModelAbove(this);
  const VeskDraftNodeClass* node = model ? model->currentDraftNode() : nullptr;
  if (!node || !p_DrawingPlane) return;
  const WallPlaneTypeSet face = wallData.WallPlaneType;
  const FramingRun run(*model, true);
  // Every span marked: a user member only joins a span already there.
  for (int i = 1; i <= model->numberOfDraftSpans(); ++i) model->GetDraftSpan(i)->setSelected(true);
  const double x = GetDraftNodeDistance(*node, face);
  const TPointF at = p_DrawingPlane->GlobalToLocal(node->point());
  constexpr double Shortest = 1.0;  // mm
  switch (direction) {
    case dt_BottomTop:
    case dt_TopBottom: {
      const double to = direction == dt_BottomTop ? TopHeightOnDistance(Rounded(x)) : BottomHeightOnDistance(Rounded(x));
      if (std::fabs(to - at.Y) > Shortest) AddSpan(face, wst_User, nullptr, FacePoint(x, at.Y), FacePoint(x, to));
      break;
    }
    case dt_LeftRight:
    case dt_RightLeft: {
      const bool nearSide = face == wpt_FrontOut || face == wpt_BackIn;
      const WallRectangle& rect = face == wpt_FrontOut || face == wpt_FrontIn ? p_WallOut : p_WallIn;
      const double iEnd = p_DrawingPlane->GlobalToLocal(nearSide ? rect[0] : rect[3]).X;
      const double jEnd = p_DrawingPlane->GlobalToLocal(nearSide ? rect[1] : rect[2]).X;
      double end = direction == dt_LeftRight ? iEnd : jEnd;
      // The top edge as a straight line between the two ends.
      const double ti = TopHeightOnDistance(Rounded(iEnd)), tj = TopHeightOnDistance(Rounded(jEnd));
      if (std::fabs(ti - tj) > 1e-9 && std::fabs(iEnd - jEnd) > 1e-9) {
        const double crossing = jEnd + (at.Y - tj) * (iEnd - jEnd) / (ti - tj);
        if ((crossing - at.X) * (end - crossing) > 0) end = crossing;
      }
      if (std::fabs(end - at.X) > Shortest) AddSpan(face, wst_User, nullptr, FacePoint(at.X, at.Y), FacePoint(end, at.Y));
      break;
    }
    default:
      break;  // both ways: nothing
  }
  for (int i = 1; i <= model->numberOfDraftSpans(); ++i) model->GetDraftSpan(i)->setSelected(false);
}

void VeskBracingWallDataClass::CopyStudRule(WallPlaneTypeSet from, WallPlaneTypeSet to) {
  VeskBracingWallStudRulesClass* a = FindStudRules(from);
  VeskBracingWallStudRulesClass* b = FindStudRules(to);
  if (a && b) a->PastePropertiesTo(b, true);
}

bool VeskBracingWallDataClass::hasStudRulesApplied() const {
  return std::any_of(p_StudRules.begin(), p_StudRules.end(), [](const auto& r) { return r->apply(); });
}

bool VeskBracingWallDataClass::hasOpeningStudRulesApplied() const {
  return std::any_of(p_Openings.begin(), p_Openings.end(), [](const auto& o) { return o->hasStudRulesApplied(); });
}

bool VeskBracingWallDataClass::canRefreshStudSpans() const {
  const VeskBracingWallStudRulesClass* rules = FindStudRules(wallData.WallPlaneType);
  if (rules && rules->apply()) return true;
  return std::any_of(p_Openings.begin(), p_Openings.end(), [&](const auto& o) {
    const VeskBracingWallOpeningStudRulesClass* r = o->FindStudRules(wallData.WallPlaneType);
    return r && r->apply();
  });
}

bool VeskBracingWallDataClass::hasStud() const {
  const VeskBracingModelClass* model = BracingModelAbove(this);
  if (!model) return false;
  for (int i = 1; i <= model->numberOfDraftSpans(); ++i)
    if (model->GetDraftSpan(i)->HasAsReference(this)) return true;
  return false;
}
