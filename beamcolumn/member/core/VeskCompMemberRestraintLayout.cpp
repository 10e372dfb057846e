// The lateral restraints laid out from the span rules and at point loads,
// their clean-up, and the restrained segment around a check point.
#include <array>
#include <cmath>
#include <vector>

#include "CalcPointLoad.h"
#include "CompJobLimits.h"
#include "MemberQuietModify.h"
#include "MemberRestraintData.h"
#include "SpanRestraintData.h"
#include "VeskCompCalcLoadCase.h"
#include "VeskCompCalcLoadCaseCollection.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompSupport.h"
#include "VeskMaths.h"
#include "VeskMessages.h"

namespace {
// Throughout, indexes 1 and 5 are the top and bottom faces on the X axis, 2 and 6 those on the Y
// axis, and 3 and 4 the X and Y column rules.
bool IsTopIndex(int index) { return index == 1 || index == 2; }
bool IsBottomIndex(int index) { return index == 5 || index == 6; }
bool IsColumnIndex(int index) { return index == 3 || index == 4; }
// The rules of 1, 3 and 5 are on the X spans.
bool RulesOnX(int index, bool applySameSpan) { return applySameSpan || index == 1 || index == 3 || index == 5; }

// A restraint can be held by several sources at once, so each face has its own: index 5 gives
// mrst_UserDefinedBottom, and releasing it leaves a top source in place.
MemberRestraintSourceTypeSet RuleSource(int index) {
  return IsColumnIndex(index) ? mrst_UserDefined : IsTopIndex(index) ? mrst_UserDefinedTop : mrst_UserDefinedBottom;
}
MemberRestraintSourceTypeSet PointLoadSource(int index) {
  return IsColumnIndex(index) ? mrst_PointLoad : IsTopIndex(index) ? mrst_PointLoadTop : mrst_PointLoadBottom;
}

// Each source is one bit, at the position of its enum value; the other bits are kept. The set is
// changed as a copy and must be written back.
void RemoveSource(VeskCompMemberRestraintClass& r, MemberRestraintSourceTypeSet s) {
  MemberRestraintSourceSet set = r.sourceType();
  set.bits = std::uint8_t(set.bits & ~(1u << s));
  r.setSourceType(set);
}

// A missing rule counts as not unique, and the location type matters only while the rule uses
// discrete locations.
bool UniqueRule(const CommonRestraintDataClass* rule) {
  return rule && rule->discreteLocations() && rule->locationType() == mrlt_UniqueLocations;
}

bool SameDistance(double a, double b) { return std::fabs(a - b) < 1e-6; }

// A step that would not move on: every layout step is at least 1 mm.
constexpr double kSmallestStep = 1;

// ---- purlin bridging: fractions of the span per number of rows ----
enum class BridgingSpan { Single, First, Last, Interior };
enum class Match { Any, Yes, No };
// The fractions of a row run from 0 to 1, both span ends included. First and last spans have rows
// of their own because their positions are not symmetrical: 0.42 from the start in one is 0.58 in
// the other. An empty list means that number of rows lays nothing.
struct BridgingRow {
  BridgingSpan span;
  Match stramit;
  Match lapped;
  std::array<std::vector<double>, 3> rows;  // one, two and three rows
};
const BridgingRow kBridgingRows[] = {
    {BridgingSpan::Single, Match::Any, Match::Any, {{{0, 0.5, 1}, {0, 0.35, 0.65, 1}, {0, 0.3, 0.5, 0.7, 1}}}},
    {BridgingSpan::First, Match::Yes, Match::Any, {{{0, 0.42, 1}, {0, 0.3, 0.56, 1}, {0, 0.25, 0.45, 0.65, 1}}}},
    {BridgingSpan::First, Match::No, Match::Yes, {{{0, 0.4, 1}, {0, 0.34, 0.6, 1}, {}}}},
    {BridgingSpan::First, Match::No, Match::No, {{{0, 0.45, 1}, {0, 0.35, 0.61, 1}, {}}}},
    {BridgingSpan::Last, Match::Yes, Match::Any, {{{0, 0.58, 1}, {0, 0.44, 0.7, 1}, {0, 0.35, 0.55, 0.75, 1}}}},
    {BridgingSpan::Last, Match::No, Match::Yes, {{{0, 0.6, 1}, {0, 0.4, 0.66, 1}, {}}}},
    {BridgingSpan::Last, Match::No, Match::No, {{{0, 0.55, 1}, {0, 0.39, 0.67, 1}, {}}}},
    {BridgingSpan::Interior, Match::Yes, Match::Any, {{{0, 0.5, 1}, {0, 0.35, 0.65, 1}, {0, 0.3, 0.5, 0.7, 1}}}},
    {BridgingSpan::Interior, Match::No, Match::Yes, {{{0, 0.5, 1}, {0, 0.37, 0.63, 1}, {}}}},
    {BridgingSpan::Interior, Match::No, Match::No, {{{0, 0.5, 1}, {0, 0.35, 0.65, 1}, {}}}},
};

// A cantilever's free tip is no support: the restraints a rule lays at the
// span ends are not laid there, so the segment's end reads unrestrained
// (U) unless the user places a restraint at the tip. Column lists keep
// theirs (their segments end at the member's end either way).
bool FreeMemberEnd(const VeskCompMemberClass& m, int index, bool x, double d) {
  if (IsColumnIndex(index) || (d > 1e-6 && d < m.memberLength() - 1e-6)) return false;
  // The support standing at this end decides. Where none is found within the tolerance the end
  // counts as not free and the restraint is laid.
  for (int i = 1; i <= m.GetNumberOfMemberXYSupports(x); ++i)
    if (const VeskCompMemberSupportClass* s = m.GetMemberXYSupport(x, i); s && std::fabs(s->distance() - d) < 1e-6)
      return s->isFree();
  return false;
}

bool Matches(Match m, bool value) { return m == Match::Any || (m == Match::Yes) == value; }

const std::vector<double>* BridgingFractions(BridgingSpan span, bool stramit, bool lapped, int rows) {
  // Other numbers of rows give null, and the caller then lays nothing. Otherwise the first
  // matching row wins, and the pointer leads into the constant table, so it stays valid.
  if (rows < 1 || rows > 3) return nullptr;
  for (const BridgingRow& row : kBridgingRows)
    if (row.span == span && Matches(row.stramit, stramit) && Matches(row.lapped, lapped))
      return &row.rows[size_t(rows - 1)];
  return nullptr;
}
}  // namespace

MemberRestraintTypeSet VeskCompMemberClass::DefaultRestraintTopType(int index) {
  // The face an index does not deal with is given as unrestrained; for a column index that holds
  // for both faces.
  return IsTopIndex(index) ? mrt_Lateral : mrt_Unrestrained;
}

MemberRestraintTypeSet VeskCompMemberClass::DefaultRestraintBottomType(int index) {
  return IsBottomIndex(index) ? mrt_Lateral : mrt_Unrestrained;
}

// The span's rule of an index: flange rules of its restraint data, column
// rules of its column data.
CommonRestraintDataClass* VeskCompMemberClass::SpanRestraintRule(const VeskCompMemberSpanClass* span,
                                                                 int index) const {
  if (!span) return nullptr;
  if (IsColumnIndex(index)) {
    SpanColumnRestraintDataClass* c = span->columnRestraintData();
    // The cast gives both branches the common base type, since the conditional operator cannot
    // join pointers to two sibling classes by itself.
    return index == 3 ? static_cast<CommonRestraintDataClass*>(c->xAxisData()) : c->yAxisData();
  }
  SpanRestraintDataClass* data = span->GetSpanXYRestraintData(index == 1 || index == 5);
  if (!data) return nullptr;
  return IsTopIndex(index) ? static_cast<CommonRestraintDataClass*>(data->topData()) : data->bottomData();
}

// ---- placing ----

VeskCompMemberRestraintClass* VeskCompMemberClass::FindRestraint(int index, const TPoint3D& point,
                                                                 double tolerance) const {
  // The distance is rounded to whole millimetres before the comparison, so even a tolerance of
  // 1e-6 accepts a restraint up to about half a millimetre away. Restraints without a node are
  // passed over.
  for (const auto& r : RestraintList(index))
    if (r->node() && std::nearbyint(Distance3D(r->node()->point(), point)) < tolerance) return r.get();
  return nullptr;
}

// A top list lays the top face, so a restraint free underneath can take
// it; a bottom list the reverse; a column list any.
VeskCompMemberRestraintClass* VeskCompMemberClass::FindReusableRestraint(int index) const {
  for (const auto& r : RestraintList(index)) {
    // Selected means in use in this layout. Those released by ResteRestraintType are unselected
    // and can be moved to a new place instead of being deleted and made again.
    if (r->selected()) continue;
    if (IsColumnIndex(index) || (IsTopIndex(index) ? r->bottomType() : r->topType()) == mrt_Unrestrained)
      return r.get();
  }
  return nullptr;
}


void VeskCompMemberClass::SetRestraintTypes(VeskCompMemberRestraintClass* restraint, MemberRestraintTypeSet topType,
                                            MemberRestraintTypeSet bottomType, int index) {
  // Only the face of the index is written, so a top rule leaves the bottom type of a shared
  // restraint as it is. A column index writes neither type.
  restraint->setSelected(true);
  restraint->setRotationAngle(currentPitch());
  if (IsTopIndex(index)) restraint->setTopType(topType);
  if (IsBottomIndex(index)) restraint->setBottomType(bottomType);
}

VeskCompMemberRestraintClass* VeskCompMemberClass::PlaceRestraintAtDistance(
    const TPoint3D& point, MemberRestraintTypeSet topType, double distance, MemberRestraintTypeSet bottomType,
    int index, MemberRestraintSourceTypeSet source) {
  // A place off the member lays nothing and returns null. Otherwise a restraint already at the
  // place is preferred, then a released one that can be moved there, then a new one; the first
  // choice is what keeps two rules from laying two restraints at one place.
  if (!IsDistanceOnMember(distance)) return nullptr;
  const TPoint3D target = AddPoint3D(point, LayoutOffset(distance));
  VeskCompMemberRestraintClass* r = FindRestraint(index, target, 1e-6);
  if (!r) r = FindReusableRestraint(index);
  if (!r) {
    NodeForElement(target);
    r = CreateAndAddRestraint(target, index);
    // Sources given at creation are cleared for a column's point load, leaving that one alone. The
    // restraint can then be dropped when the load's source goes, as removal looks for an empty
    // set.
    if (source == mrst_PointLoad) r->setSourceType(MemberRestraintSourceSet{});
  }
  // Sources add up: a restraint laid by both a span rule and a point load carries both, and losing
  // one leaves the other.
  MemberRestraintSourceSet set = r->sourceType();
  set.include(source);
  r->setSourceType(set);
  // Must be set before the next placement, or FindReusableRestraint could move this restraint away
  // again.
  r->setSelected(true);
  UpdateRestraintNodes(r, target, index);
  r->setSign(distance < 0 ? -1 : 1);
  SetRestraintTypes(r, topType, bottomType, index);
  return r;
}

void VeskCompMemberClass::PlaceBridgingRestraints(int spanNumber, int index, MemberRestraintSourceTypeSet source) {
  const bool x = RulesOnX(index, compData.ApplySameSpan);
  VeskCompMemberSpanClass* span = GetMemberXYSpan(x, spanNumber);
  CommonRestraintDataClass* rule = SpanRestraintRule(span, index);
  if (!span || !rule || !rule->purlinBridging()) return;
  const int count = GetNumberOfMemberXYSpans(x);
  // A single span is asked for first, since its number 1 would otherwise match the first-span
  // case.
  const BridgingSpan kind = count == 1          ? BridgingSpan::Single
                            : spanNumber == 1     ? BridgingSpan::First
                            : spanNumber == count ? BridgingSpan::Last
                                                  : BridgingSpan::Interior;
  const PurlinBridgingClass* b = rule->purlinBridging();
  const std::vector<double>* fractions =
      BridgingFractions(kind, b->bridgingDetailsTo() == QLatin1String("STRAMIT"), b->spansAreLapped(),
                        b->numberOfBridging());
  if (!fractions) return;
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  const double length = span->spanLength(), from = span->IOnLength();
  // An interior span starting at 6000 and 5000 long, with one row, gets 6000, 8500 and 11000. The
  // end at 11000 is also the start of the next span, where the restraint is found and not laid
  // twice.
  for (double f : *fractions)
    if (!FreeMemberEnd(*this, index, x, from + f * length))
      PlaceRestraintAtDistance(start, DefaultRestraintTopType(index), from + f * length,
                               DefaultRestraintBottomType(index), index, source);
}

// ---- reset and clean-up ----

void VeskCompMemberClass::ResteRestraintType(int listIndex, bool pointRestraints) {
  const MemberRestraintSourceTypeSet k = pointRestraints ? PointLoadSource(listIndex) : RuleSource(listIndex);
  const bool x = RulesOnX(listIndex, compData.ApplySameSpan);
  auto& list = RestraintList(listIndex);
  // Everything starts as kept, and only restraints holding this source on a span without a
  // unique-locations rule are released. They stay in the list for the layout to pick up;
  // UpdateRestraintList later removes what was not.
  for (const auto& r : list) r->setSelected(true);
  for (int i = 1; i <= GetNumberOfMemberXYSpans(x); ++i) {
    VeskCompMemberSpanClass* span = GetMemberXYSpan(x, i);
    if (UniqueRule(SpanRestraintRule(span, listIndex))) continue;
    for (const auto& r : list) {
      if (!r->sourceType().contains(k) || !span->IsDistanceOnSpan(r->distance())) continue;
      RemoveSource(*r, k);
      // A restraint losing a span rule or a flange point load is always released. One losing a
      // column's point load stays in use if another source still holds it.
      r->setSelected(k == mrst_PointLoad && !r->sourceType().empty());
      const MemberRestraintSourceSet s = r->sourceType();
      // The face is freed only when neither its rule nor its point load holds it, so taking away
      // the rule at a loaded place leaves the top restrained.
      if (IsTopIndex(listIndex) && !s.contains(mrst_UserDefinedTop) && !s.contains(mrst_PointLoadTop))
        r->setTopType(mrt_Unrestrained);
      if (IsBottomIndex(listIndex) && !s.contains(mrst_UserDefinedBottom) && !s.contains(mrst_PointLoadBottom))
        r->setBottomType(mrt_Unrestrained);
    }
  }
}

void VeskCompMemberClass::UpdateRestraintList(int listIndex, bool checkEmptySourceType) {
  auto& list = RestraintList(listIndex);
  for (int i = list.count(); i >= 1; --i) {
    VeskCompMemberRestraintClass* r = list.GetItem(i);
    const bool bothFree = r->topType() == mrt_Unrestrained && r->bottomType() == mrt_Unrestrained;
    // An unselected restraint in a top list survives if its bottom is restrained, since the bottom
    // rule may own it, and the reverse. With both faces free it goes even when selected. Column
    // restraints have no such second face to protect and go as soon as they are unselected.
    bool remove = !IsDistanceOnMember(r->distance()) || (checkEmptySourceType && r->sourceType().empty());
    if (IsTopIndex(listIndex)) remove = remove || (!r->selected() && r->bottomType() == mrt_Unrestrained) || bothFree;
    else if (IsBottomIndex(listIndex)) remove = remove || (!r->selected() && r->topType() == mrt_Unrestrained) || bothFree;
    else remove = remove || !r->selected();
    if (remove) {
      r->ClearNodeReferences();
      list.Delete(i);
    }
  }
  RemoveOrphanNodes();
  UpdateNodesPositions();
  // The numbers must follow the shortened list, and the marks are cleared for the next run.
  for (int i = 1; i <= list.count(); ++i) {
    list.GetItem(i)->setSelected(false);
    list.GetItem(i)->setNumber(i);
  }
}

// Files written before the rules left a free tip alone still hold the
// restraint a rule laid there, and the design read it until the next layout
// dropped it: reading drops it as that layout would. What the user placed
// stays: a restraint of their own, and the positions of a unique-locations
// rule. Nothing else is touched, so a file without such a restraint reads
// as it was written.
bool VeskCompMemberClass::DropRuleRestraintsAtFreeEnds() {
  // No edit of the mark: its edit date and user stay.
  const member_core::QuietModify quiet(this);
  bool dropped = false;
  for (auto* list : {&p_XRestraints, &p_YRestraints}) {
    bool deleted = false;
    for (int i = list->count(); i >= 1; --i) {
      VeskCompMemberRestraintClass* r = list->GetItem(i);
      if (!r->node() || r->uniqueLocation()) continue;
      bool stripped = false;
      // Top and bottom rules share one list, so both indexes are tried on each restraint before
      // deciding whether it goes.
      for (int index : list == &p_XRestraints ? std::array<int, 2>{1, 5} : std::array<int, 2>{2, 6}) {
        const MemberRestraintSourceTypeSet k = RuleSource(index);
        const bool x = RulesOnX(index, compData.ApplySameSpan);
        const double d = r->distance();
        if (!r->sourceType().contains(k) || !FreeMemberEnd(*this, index, x, d)) continue;
        const VeskCompMemberSpanClass* span = nullptr;
        // The rule belongs to a span, so the first span holding this distance is looked up to see
        // whether its rule lists unique locations.
        for (int s = 1; s <= GetNumberOfMemberXYSpans(x) && !span; ++s)
          if (GetMemberXYSpan(x, s)->IsDistanceOnSpan(d)) span = GetMemberXYSpan(x, s);
        if (!span || UniqueRule(SpanRestraintRule(span, index))) continue;
        RemoveSource(*r, k);
        // A point load's restraint there is laid by its own rule and stays.
        if (IsTopIndex(index) && !r->sourceType().contains(mrst_PointLoadTop)) r->setTopType(mrt_Unrestrained);
        if (IsBottomIndex(index) && !r->sourceType().contains(mrst_PointLoadBottom))
          r->setBottomType(mrt_Unrestrained);
        stripped = true;
      }
      if (!stripped) continue;
      dropped = true;
      // Deleted only when no face is held any more: a tip restraint whose bottom is still
      // restrained loses its top and stays.
      if (r->topType() == mrt_Unrestrained && r->bottomType() == mrt_Unrestrained) {
        r->ClearNodeReferences();
        list->Delete(i);
        deleted = true;
      }
    }
    if (deleted)
      for (int i = 1; i <= list->count(); ++i) list->GetItem(i)->setNumber(i);
  }
  // The nodes are touched only after a real change, and the result tells the caller whether there
  // was one.
  if (!dropped) return false;
  RemoveOrphanNodes();
  UpdateNodesPositions();
  return true;
}

// ---- layout from the rules ----

void VeskCompMemberClass::RecalculateRestraints() {
  // The top lists come before the bottom ones. At a place both rules want, index 5 finds the
  // restraint index 1 laid and adds the bottom face to it.
  for (int index = 1; index <= 6; ++index) RecalculateRestraintsList(index);
}

namespace {
bool WholeMemberFlag(int index, const MemberXRestraintDataClass* x, const MemberYRestraintDataClass* y,
                     const MemberColumnRestraintDataClass* column) {
  switch (index) {
    case 1: return x->applyToWholeTop();
    case 2: return y->applyToWholeTop();
    case 3: return column->applyToWholeTop();
    case 4: return column->applyToWholeBottom();
    case 5: return x->applyToWholeBottom();
    default: return y->applyToWholeBottom();
  }
}
}  // namespace

void VeskCompMemberClass::RecalculateRestraintsList(int index) {
  // The order matters: release the rule's restraints, lay them anew, remove what was not laid
  // again, and only then deal with the point loads, which make their own pass of release and
  // clean-up. That last part also runs for a member without spans.
  const bool modify = modifySelf();
  setModifySelf(false);
  const bool x = RulesOnX(index, compData.ApplySameSpan);
  const int spans = GetNumberOfMemberXYSpans(x);
  if (spans > 0) {
    // The texts of every list read the X axis's design variables.
    const LoadAxisTypeSet savedAxis = compData.currentAxis;
    compData.currentAxis = lat_XAxis;
    UpdateMemberDesignVariables(lat_XAxis);
    ResteRestraintType(index, false);
    const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
    // A rule for the whole member is read from the first span. Span number 0 then tells
    // LayRestraintRule that there is no span to measure by.
    if (WholeMemberFlag(index, p_RestraintXData.get(), p_RestraintYData.get(), p_RestraintColumnData.get())) {
      LayRestraintRule(index, SpanRestraintRule(GetMemberXYSpan(x, 1), index), start, memberLength(), 0, 0, true);
    } else {
      for (int i = 1; i <= spans; ++i) {
        VeskCompMemberSpanClass* span = GetMemberXYSpan(x, i);
        LayRestraintRule(index, SpanRestraintRule(span, index), start, span->spanLength(), span->IOnLength(), i,
                         false);
      }
    }
    UpdateRestraintList(index, false);
    compData.currentAxis = savedAxis;
  }
  RecalculateAllPointLoadRestraints(index);
  setModifySelf(modify);
}

// A spacing that would lay more restraints than a rule may on the length is
// refused, naming the mark; none of the rule's spaced restraints are laid.
bool VeskCompMemberClass::SpacingLaysFewEnough(double length, double spacing) const {
  // A step of g on a length makes length / g + 1 places. The message turns this round: if the
  // limit were 101, 50000 mm would need at least 50000 / 100 = 500 mm. The spacing must be above
  // zero, which the callers ensure by their smallest step.
  if (!(length > 0) || length / spacing + 1 <= kMaxRestraintsPerRule) return true;
  ShowErrorMessage(QStringLiteral("Mark %1: a restraint spacing of %2 mm would lay more than %3 restraints along "
                                  "%4 mm; the spacing must be at least %5 mm. These restraints were not laid.")
                       .arg(markName())
                       .arg(spacing)
                       .arg(kMaxRestraintsPerRule)
                       .arg(length)
                       .arg(std::ceil(length / (kMaxRestraintsPerRule - 1))));
  return false;
}

// Positions are measured from the rule's origin (the member's start, or
// the span's when spanNumber is set) and placed from the member's start.
void VeskCompMemberClass::LayRestraintRule(int index, CommonRestraintDataClass* rule, const TPoint3D& origin,
                                           double length, double startOnMember, int spanNumber, bool wholeMember) {
  if (!rule) return;
  // The batten width is the least step and the least gap before an end; without restraint data it
  // is zero.
  const double s = p_RestraintData ? p_RestraintData->battenWidth() : 0;
  const MemberRestraintSourceTypeSet source = RuleSource(index);
  const double L = length;
  const bool x = RulesOnX(index, compData.ApplySameSpan);
  auto place = [&](double p, MemberRestraintTypeSet top, MemberRestraintTypeSet bottom) {
    if (!FreeMemberEnd(*this, index, x, startOnMember + p))
      PlaceRestraintAtDistance(origin, top, startOnMember + p, bottom, index, source);
  };
  auto placeDefault = [&](double p) { place(p, DefaultRestraintTopType(index), DefaultRestraintBottomType(index)); };
  VeskCompMemberSpanClass* span = spanNumber > 0 ? GetMemberXYSpan(x, spanNumber) : nullptr;

  if (!rule->discreteLocations()) {
    const QString text = rule->spacing().trimmed().toUpper();
    if (text == QLatin1String("NONE")) return;
    double g = span ? span->GetRestraintDistance(rule->spacing()) : GetRestraintDistance(rule->spacing());
    // The larger of spacing, batten width and 1 mm is used, so a spacing that reads as zero cannot
    // keep the loop below from advancing.
    g = std::max({g, s, kSmallestStep});
    if (!SpacingLaysFewEnough(L, g)) return;
    bool first = true;
    // For 6000 mm, a step of 1990 and battens of 50, this lays 0, 1990 and 3980. 5970 is left out
    // because only 30 mm remain, and the end at 6000 is laid after the loop.
    for (double p = 0; p < L && L - p >= (first ? g : s); p += g, first = false) placeDefault(p);
    placeDefault(L);
    return;
  }
  switch (rule->locationType()) {
    case mrlt_DefinedSpacing: {
      const double o1 = rule->leftOffsetSpacing(), e1 = rule->leftEndSpacing(), i = rule->internalSpacing();
      const double o2 = rule->rightOffsetSpacing();
      // The first and last inner places, w and D, bound the interval to be divided. With L 6000,
      // offsets 100, end spacings 400 and internal spacing 2000, they are 500 and 5500.
      const double w = o1 + e1, D = L - rule->rightEndSpacing() - o2;
      double g = std::max(i >= s ? i : s, kSmallestStep);
      if (i >= s && w < D && D - w >= g) {
        // Equal steps no longer than the spacing fill the interval.
        const long long interval = std::llround(std::nearbyint(D - w)), step = std::llround(std::nearbyint(g));
        // The number of steps is rounded up: 5000 by 2000 gives 3 steps of 1667 and the places
        // 500, 2167 and 3834, then D at 5500. The offsets add 100 and 5900.
        const long long n = interval / step + (interval % step != 0 ? 1 : 0);
        g = std::max(std::nearbyint((D - w) / double(n)), kSmallestStep);
      }
      // A refused spacing leaves the switch before anything is laid, the offset places included.
      if (!SpacingLaysFewEnough(D - w, g)) break;
      if (o1 >= 0 && o1 <= L) placeDefault(o1);
      // The loop visits w again when it runs. That makes no second restraint, since the placement
      // finds the first; laid here, w is there even when the interval is too short for a step.
      if (w >= 0 && w <= L) placeDefault(w);
      bool first = true;
      for (double p = w; p < D && D - p >= (first ? g : s); p += g, first = false)
        if (p >= 0 && p <= L) placeDefault(p);
      if (w <= D && D >= 0 && D <= L) placeDefault(D);
      if (w <= L - o2 && L - o2 >= 0 && L - o2 <= L) placeDefault(L - o2);
      break;
    }
    case mrlt_UniqueLocations: {
      if (IsColumnIndex(index)) break;
      auto onRange = [&](double d) { return wholeMember ? IsDistanceOnMember(d) : span && span->IsDistanceOnSpan(d); };
      const QString additional = rule->additional().trimmed();
      if (!additional.isEmpty())
        for (const QString& part : additional.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
          // These places are measured from the member's start, not the span's, so a span's rule
          // lays only those that fall on its own span.
          const double d = GetRestraintDistance(part);
          if (onRange(d))
            PlaceRestraintAtDistance(INode() ? INode()->point() : TPoint3D{}, DefaultRestraintTopType(index), d,
                                     DefaultRestraintBottomType(index), index, source);
        }
      // Restraints placed or retyped by the user stay where they are.
      auto& list = RestraintList(index);
      // Collected first, because placing can add to the list and would upset a loop running over
      // it. Each is then placed at its own distance with its own types, which adds the rule's
      // source and selects it so the clean-up leaves it.
      std::vector<VeskCompMemberRestraintClass*> here;
      for (const auto& r : list)
        if (onRange(r->distance())) here.push_back(r.get());
      for (VeskCompMemberRestraintClass* r : here)
        PlaceRestraintAtDistance(INode() ? INode()->point() : TPoint3D{}, r->topType(), r->distance(),
                                 r->bottomType(), index, source);
      break;
    }
    case mrlt_PurlinBridging:
      // The pattern depends on which span it is, so a rule for the whole member lays none.
      if (!wholeMember) PlaceBridgingRestraints(spanNumber, index, source);
      break;
  }
}

// ---- point loads ----

void VeskCompMemberClass::RecalculatePointLoadRestraint(int index, const std::vector<double>* places) {
  const MemberRestraintSourceTypeSet source = PointLoadSource(index);
  auto& list = RestraintList(index);
  // Null means the point loads no longer count: their source is taken from each restraint, and
  // those nothing else holds are deleted. An empty vector is different: nothing is laid, and
  // removal is left to the caller's clean-up.
  if (!places) {
    for (int i = list.count(); i >= 1; --i) {
      VeskCompMemberRestraintClass* r = list.GetItem(i);
      RemoveSource(*r, source);
      if (r->sourceType().empty()) {
        r->ClearNodeReferences();
        list.Delete(i);
      }
    }
    RemoveOrphanNodes();
    return;
  }
  const MemberCommonRestraintDataClass* flags = index == 1 || index == 5 ? static_cast<MemberCommonRestraintDataClass*>(p_RestraintXData.get())
                                                : index == 2 || index == 6 ? static_cast<MemberCommonRestraintDataClass*>(p_RestraintYData.get())
                                                                           : p_RestraintColumnData.get();
  // For the column rules the two flags stand for axes and not faces: index 3 reads the top flag,
  // index 4 the bottom one.
  const bool apply = IsBottomIndex(index) || index == 4 ? flags->applyAtPointLoadBottom() : flags->applyAtPointLoadTop();
  // Returning here still drops the earlier ones: RecalculateAllPointLoadRestraints released them
  // before this call and cleans the list after it.
  if (!apply) return;
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  // Against the length along the member: the same test as the base lengths
  // for a beam, and a leaning column's base is its height.
  const double limit = memberLength() + 1e-6;
  for (const double location : *places)
    if (location <= limit)
      PlaceRestraintAtDistance(start, DefaultRestraintTopType(index), location, DefaultRestraintBottomType(index), index,
                               source);
}

// The places of the last calculation's point loads: its load cases or, once
// they went with its check results, the places they left.
void VeskCompMemberClass::RecalculateAllPointLoadRestraints(int index) {
  ResteRestraintType(index, true);
  // Unlike RulesOnX this ignores shared spans: the loads are those of the index's own axis, even
  // where its rules are read from the X spans.
  const bool x = index == 1 || index == 3 || index == 5;
  const VeskCompCalculationDataClass* data = x ? p_CalculationDataX.get() : p_CalculationDataY.get();
  if (data) {
    const std::vector<double> places = data->PointLoadPlaces();
    RecalculatePointLoadRestraint(index, &places);
  }
  UpdateRestraintList(index, false);
}

void VeskCompMemberClass::RecalculatePointLoadRestraints(LoadAxisTypeSet axis) {
  if (!compData.UpdateRigid) return;
  const bool modify = modifySelf();
  setModifySelf(false);
  // Each set holds the top, bottom and column index of one axis. Any axis other than Y is handled
  // as X.
  for (int index : axis == lat_YAxis ? std::array<int, 3>{2, 6, 4} : std::array<int, 3>{1, 5, 3})
    RecalculateAllPointLoadRestraints(index);
  setModifySelf(modify);
}

// ---- queries ----

bool VeskCompMemberClass::RestraintAlreadyExistsOnDistance(const VeskCompMemberRestraintClass* restraint, int index,
                                                           double d) const {
  // The restraint being edited is left out, so its own place does not count as taken. Null
  // compares against the whole list.
  for (const auto& r : RestraintList(index))
    if (r.get() != restraint && SameDistance(r->distance(), d)) return true;
  return false;
}

bool VeskCompMemberClass::RestraintNameAlreadyExists(const QString& name, const VeskCompMemberRestraintClass* restraint,
                                                     int index) const {
  for (const auto& r : RestraintList(index))
    if (r.get() != restraint && r->name().compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool VeskCompMemberClass::RestraintsOverlapping() const {
  const double s = p_RestraintData ? p_RestraintData->battenWidth() : 0;
  // Only neighbours in the list are compared, which finds an overlap as long as the list runs in
  // order of distance. A gap equal to the batten width is no overlap, and without restraint data
  // the width is zero and the answer is false.
  for (int i = 2; i <= p_XRestraints.count(); ++i)
    if (std::fabs(p_XRestraints.GetItem(i)->distance() - p_XRestraints.GetItem(i - 1)->distance()) < s) return true;
  return false;
}

// A restraint at the distance itself closes the nearer side, so the longer
// of the two adjoining segments is the one returned.
void VeskCompMemberClass::SetBatLocations(int face, double distance, bool columnList, double& left,
                                          double& right) const {
  const bool y = compData.currentAxis == lat_YAxis;
  const int index = columnList ? (y ? 4 : 3) : (y ? 2 : 1);
  // The segment starts as the whole member and is narrowed by restraints on the face asked for;
  // those free on that face do not count.
  left = 0;
  right = memberLength();
  bool atPoint = false;
  for (const auto& r : RestraintList(index)) {
    if ((face == 1 ? r->topType() : r->bottomType()) == mrt_Unrestrained) continue;
    const double p = r->distance();
    if (SameDistance(p, distance)) atPoint = true;
    else if (p > distance && p < right) right = p;
    else if (p < distance && p > left) left = p;
  }
  if (atPoint) {
    // With restraints at 2000 and 5000 on 6000 mm, a check at 2000 sees 0 to 5000 first. The left
    // part is 2000 and the right 3000, so 2000 to 5000 is returned. Equal parts give the left one.
    if (distance - left < right - distance) left = distance;
    else right = distance;
  }
}
