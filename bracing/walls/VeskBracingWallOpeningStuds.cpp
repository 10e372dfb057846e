// The framing around an opening on each face of its wall: jambs, jacks,
// head and sill before the wall's own members, lintel and noggings after.
#include <algorithm>
#include <cmath>

#include "BracingStudKinds.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallOpening.h"
#include "VeskDraftSpan.h"

namespace opening_studs {

// A member of this opening on the face: a wall span referring to both.
VeskDraftWallSpanClass* OwnMember(VeskDraftWallSpanClass* span, const VeskBracingWallDataClass* wall,
                                  const VeskBracingWallOpeningClass* opening, WallPlaneTypeSet face) {
  VeskDraftWallSpanClass* member = span;
  return member && member->wallPlaneType() == face && member->HasAsReference(wall) && member->HasAsReference(opening)
             ? member
             : nullptr;
}

}  // namespace opening_studs

using namespace bracing_studs;
using namespace opening_studs;

void VeskBracingWallOpeningClass::ClearStudRule(WallPlaneTypeSet face) {
  if (VeskBracingWallOpeningStudRulesClass* rules = FindStudRules(face)) rules->setApply(false);
}

bool VeskBracingWallOpeningClass::hasStudRulesApplied() const {
  return std::any_of(p_StudRules.begin(), p_StudRules.end(), [](const auto& r) { return r->apply(); });
}

std::int32_t VeskBracingWallOpeningClass::JackSpacing(const VeskBracingWallOpeningStudRulesClass& rules) const {
  // Rules read from a file are not checked: a spacing of none would never
  // advance, and an opening of no width has nothing to share.
  const std::int32_t spacing = rules.spacing();
  if (spacing <= 0) return 0;
  if (!rules.equalSpacing()) return spacing;
  const std::int32_t length = voidData.Length;
  if (length <= 0) return 0;
  // Equal bays: as many as the spacing fits, one more for a remainder.
  const std::int32_t bays = length / spacing + (length % spacing != 0 ? 1 : 0);
  return Rounded(double(length) / bays);
}

void VeskBracingWallOpeningClass::MarkOwnMembers(WallPlaneTypeSet face, WallStudTypeSet first, WallStudTypeSet last) {
  VeskBracingModelClass* model = BracingModelAbove(this);
  const VeskBracingWallDataClass* w = wall();
  // While framing runs no span of another wall carries a mark.
  for (VeskDraftWallSpanClass* member : model->FramingMembersOf(w))
    member->setSelected(OwnMember(member, w, this, face) && member->wallStudType() >= first &&
                        member->wallStudType() <= last);
}

void VeskBracingWallOpeningClass::SweepOwnMembers(WallPlaneTypeSet face, WallStudTypeSet first, WallStudTypeSet last) {
  VeskBracingModelClass* model = BracingModelAbove(this);
  const VeskBracingWallDataClass* w = wall();
  std::vector<VeskDraftWallSpanClass*> stale;
  for (VeskDraftWallSpanClass* member : model->FramingMembersOf(w))
    if (OwnMember(member, w, this, face) && !member->selected() && member->wallStudType() >= first &&
        member->wallStudType() <= last)
      stale.push_back(member);
  for (VeskDraftWallSpanClass* member : stale) model->RemoveDraftSpan(member);
  for (VeskDraftWallSpanClass* member : model->FramingMembersOf(w)) member->setSelected(false);
}

void VeskBracingWallOpeningClass::AddOpeningSpan(WallPlaneTypeSet face, WallStudTypeSet kind, double x1, double y1,
                                                 double x2, double y2) {
  VeskBracingWallDataClass* w = wall();
  const TPointF a{float(x1), float(y1)}, b{float(x2), float(y2)};
  // A span already there only keeps its place: it stays another item's.
  if (VeskDraftSpanClass* there =
          w->FindFramingAt(w->drawingPlane()->LocalToGlobal(a), w->drawingPlane()->LocalToGlobal(b))) {
    there->setSelected(true);
    return;
  }
  w->AddSpan(face, kind, this, a, b);
}

void VeskBracingWallOpeningClass::RecalculateStudsForPlaneBefore(WallPlaneTypeSet face) {
  VeskBracingWallDataClass* w = wall();
  if (!w || !BracingModelAbove(this)) return;
  const FramingRun run(*BracingModelAbove(this));
  MarkOwnMembers(face, wst_Lintel, wst_OpeningNogging);
  const VeskBracingWallOpeningStudRulesClass* rules = FindStudRules(face);
  if (rules && rules->apply()) MakeFrame(*rules, face);
  SweepOwnMembers(face, wst_JambLeft, wst_Sill);
}

void VeskBracingWallOpeningClass::RecalculateStudsForPlaneAfter(WallPlaneTypeSet face) {
  VeskBracingWallDataClass* w = wall();
  if (!w || !BracingModelAbove(this)) return;
  const FramingRun run(*BracingModelAbove(this));
  MarkOwnMembers(face, wst_JambLeft, wst_Sill);
  const VeskBracingWallOpeningStudRulesClass* rules = FindStudRules(face);
  if (rules && rules->apply()) {
    if (rules->applyLintel()) MakeLintel(*rules, face, false);
    MakeNoggings(*rules, face, true, false);
    MakeNoggings(*rules, face, false, false);
  }
  SweepOwnMembers(face, wst_Lintel, wst_OpeningNogging);
}

void VeskBracingWallOpeningClass::RecalculateStudsForPlane(WallPlaneTypeSet face) {
  VeskBracingWallDataClass* w = wall();
  VeskBracingModelClass* model = BracingModelAbove(this);
  if (!w || !model) return;
  const FramingRun run(*model);
  // Kept: the wall's and the user's members, and the jambs of the other
  // openings; this opening's members are made again.
  for (VeskDraftWallSpanClass* member : model->FramingMembersOf(w))
    member->setSelected(member->wallPlaneType() == face &&
                        (member->wallStudType() < wst_JambLeft ||
                         (HasStudKind(kJambs, member->wallStudType()) && !member->HasAsReference(this))));
  const VeskBracingWallOpeningStudRulesClass* rules = FindStudRules(face);
  if (rules && rules->apply()) {
    MakeFrame(*rules, face);
    if (rules->applyLintel()) MakeLintel(*rules, face, true);
    MakeNoggings(*rules, face, true, true);
    MakeNoggings(*rules, face, false, true);
  }
  SweepOwnMembers(face, wst_User, wst_OpeningNogging);
}

void VeskBracingWallOpeningClass::RecalculateStuds() {
  if (VeskBracingWallDataClass* w = wall()) RecalculateStudsForPlane(w->wallPlaneType());
}

void VeskBracingWallOpeningClass::RecalculateAllStuds() {
  VeskBracingWallDataClass* w = wall();
  if (!w) return;
  const WallPlaneTypeSet current = w->wallPlaneType();
  for (WallPlaneTypeSet face : {wpt_FrontOut, wpt_FrontIn, wpt_BackIn, wpt_BackOut}) {
    w->setWallPlaneType(face);
    w->UpdateDrawingPlane(face);
    RecalculateStudsForPlane(face);
  }
  w->setWallPlaneType(current);
  w->UpdateDrawingPlane(current);
}

void VeskBracingWallOpeningClass::MakeFrame(const VeskBracingWallOpeningStudRulesClass& rules, WallPlaneTypeSet face) {
  const VeskBracingWallDataClass* w = wall();
  // The support below and the limit above at x: the nearest other opening,
  // else the wall's bottom and top edges.
  auto below = [&](std::int32_t x) {
    const VeskBracingWallOpeningClass* other = w->FindClosestWallOpeningBelowOnDistanceX(this, x);
    return other ? other->top() : w->BottomHeightOnDistance(x);
  };
  auto above = [&](std::int32_t x) {
    const VeskBracingWallOpeningClass* other = w->FindClosestWallOpeningAboveOnDistanceX(this, x);
    return other ? other->bottom() : w->TopHeightOnDistance(x);
  };
  const std::int32_t l = left(), r = right(), b = bottom(), t = top();
  AddOpeningSpan(face, wst_JambLeft, l, below(l), l, above(l));
  if (const std::int32_t s = JackSpacing(rules); s > 0) {
    for (std::int32_t x = l + s; x < r; x += s) {
      // A door standing on the floor has nothing below it.
      if (rules.applyBottomJack() && b > 0) AddOpeningSpan(face, wst_BottomJack, x, below(x), x, b);
      if (rules.applyTopJack() && t < w->TopHeightOnDistance(x)) AddOpeningSpan(face, wst_TopJack, x, t, x, above(x));
    }
  }
  AddOpeningSpan(face, wst_JambRight, r, below(r), r, above(r));
  if (rules.applyHead()) AddOpeningSpan(face, wst_Head, l, t, r, t);
  if (rules.applySill()) AddOpeningSpan(face, wst_Sill, l, b, r, b);
}

void VeskBracingWallOpeningClass::MakeLintel(const VeskBracingWallOpeningStudRulesClass& rules, WallPlaneTypeSet face,
                                             bool single) {
  const VeskBracingWallDataClass* w = wall();
  const std::int32_t l = left(), r = right(), t = top(), d = rules.lintelDistance();
  // Worked on alone, the lintel may run on to the nearest member each side.
  double xl = l, xr = r;
  if (single && rules.extendLintelLeft())
    if (const VeskDraftWallSpanClass* m = w->FindDraftWallSpanBefore(l, face, kLintelEnds))
      xl = w->GetDraftSpanDistance(*m, face);
  if (single && rules.extendLintelRight())
    if (const VeskDraftWallSpanClass* m = w->FindDraftWallSpanAfter(r, face, kLintelEnds))
      xr = w->GetDraftSpanDistance(*m, face);
  if (rules.relativeToHead()) {
    const double y = double(t) + d;
    if (w->TopHeightOnDistance(Rounded(xl)) > y && w->TopHeightOnDistance(Rounded(xr)) > y)
      AddOpeningSpan(face, wst_Lintel, xl, y, xr, y);
    return;
  }
  // Under the top plate, by its pitch along the wall: a level wall's
  // lintel lies the full distance below the plate.
  const VeskBracingWallEdgeClass* top = w->topWallEdge();
  const double rise = std::fabs(double(top->startHeight()) - top->endHeight());
  const double run = w->actualWallLength();
  const double c = run > 0 ? std::cos(std::atan(rise / run)) : 1.0;
  const double drop = c * d;
  if (!(Rounded(drop) < w->TopHeightOnDistance(l) - t && Rounded(drop) < w->TopHeightOnDistance(r) - t)) return;
  AddOpeningSpan(face, wst_Lintel, xl, w->TopHeightOnDistance(Rounded(xl)) - drop, xr,
                 w->TopHeightOnDistance(Rounded(xr)) - drop);
}

void VeskBracingWallOpeningClass::MakeNoggings(const VeskBracingWallOpeningStudRulesClass& rules, WallPlaneTypeSet face,
                                               bool topSide, bool single) {
  const VeskBracingWallDataClass* w = wall();
  const VeskBracingNoggingRulesClass* own =
      topSide ? static_cast<const VeskBracingNoggingRulesClass*>(rules.topNoggingRules())
              : static_cast<const VeskBracingNoggingRulesClass*>(rules.bottomNoggingRules());
  if (!own || !own->apply()) return;
  // Worked on alone, the rows need jacks on their side.
  if (single && !(topSide ? rules.applyTopJack() : rules.applyBottomJack())) return;
  const VeskBracingWallStudRulesClass* wallRules = w->FindStudRules(face);
  const VeskBracingNoggingRulesClass* wallRows = wallRules ? wallRules->noggingRules() : nullptr;
  const std::int32_t l = left(), r = right(), b = bottom(), t = top();
  const VeskBracingWallEdgeClass* topEdge = w->topWallEdge();
  const VeskBracingWallEdgeClass* bottomEdge = w->bottomWallEdge();
  const std::int32_t lowerTop = std::min(topEdge->startHeight(), topEdge->endHeight());
  const std::int32_t m = std::max(bottomEdge->startHeight(), bottomEdge->endHeight());
  // Nothing to fill: no wall above the head, or no wall below the sill (a
  // door on the floor).
  std::int32_t limit = std::min(w->TopHeightOnDistance(l), w->TopHeightOnDistance(r));
  // Worked on alone, the openings above and below bound the rows; the base
  // of the bottom rows is then the opening below, else the wall's bottom at
  // the first jamb, and custom rows stand as given.
  std::int32_t base = m, baseStep = b - m;
  if (single && topSide)
    if (const VeskBracingWallOpeningClass* above = w->FindClosestWallOpeningAboveOnRegionX(this, l, r))
      limit = above->bottom();
  if (single && !topSide) {
    if (const VeskBracingWallOpeningClass* below = w->FindClosestWallOpeningBelowOnRegionX(this, l, r)) {
      base = below->top();
      baseStep = b - base;
    } else {
      const VeskDraftWallSpanClass* first = w->FindDraftWallSpanAfter(double(l) - 1000, face, kJambs);
      base = w->BottomHeightOnDistance(first ? Rounded(w->GetDraftSpanDistance(*first, face)) : l);
      baseStep = b - std::min(w->BottomHeightOnDistance(l), w->BottomHeightOnDistance(r));
    }
  }
  if (topSide ? t >= limit : b <= base) return;
  const std::int32_t customBase = single ? 0 : m;

  // Rows as heights; those checked against the top at the pair's ends are
  // flagged.
  struct Row {
    std::int32_t y;
    bool underTop;
  };
  std::vector<Row> rows;
  const bool align = own->alignWith() && wallRows;
  const VeskBracingNoggingRulesClass& source = align ? *wallRows : *own;
  if (source.equalSpacing()) {
    const int n = source.numberOfRows();
    if (n >= 1) {
      if (topSide) {
        if (align) {
          const std::int32_t g = lowerTop / (n + 1);
          for (int j = 1; j <= n; ++j)
            if (j * g > t) rows.push_back({j * g, false});
        } else {
          const std::int32_t u = (limit - t) / (n + 1);
          for (int j = 1; j <= n; ++j) rows.push_back({t + j * u, false});
        }
      } else {
        if (align) {
          const std::int32_t g = (single ? lowerTop : lowerTop - m) / (n + 1);
          for (int j = 1; j <= n; ++j)
            if (j * g < b) rows.push_back({base + j * g, false});
        } else {
          const std::int32_t u = baseStep / (n + 1);
          for (int j = 1; j <= n; ++j) rows.push_back({base + j * u, false});
        }
      }
    }
  } else {
    for (int k = 1; k <= source.numberOfNoggingRows(); ++k) {
      const std::int32_t d = source.GetNoggingRow(k)->distance();
      if (topSide) {
        if (!align || t < d) rows.push_back({d, true});
      } else if (!align || d < b) {
        rows.push_back({d + customBase, false});
      }
    }
  }
  if (rows.empty()) return;
  const WallStudKinds kinds = topSide ? kTopBoundaries : kBottomBoundaries;
  const VeskDraftWallSpanClass* p = w->FindDraftWallSpanAfter(double(l) - 1000, face, kJambs);
  if (!p) return;
  double xp = w->GetDraftSpanDistance(*p, face);
  while (const VeskDraftWallSpanClass* q = w->FindDraftWallSpanAfter(Rounded(xp), face, kinds)) {
    const double xq = w->GetDraftSpanDistance(*q, face);
    for (const Row& row : rows) {
      if (row.underTop &&
          !(row.y < w->TopHeightOnDistance(Rounded(xp)) && row.y < w->TopHeightOnDistance(Rounded(xq))))
        continue;
      AddOpeningSpan(face, wst_OpeningNogging, xp, row.y, xq, row.y);
    }
    xp = xq;
  }
}
