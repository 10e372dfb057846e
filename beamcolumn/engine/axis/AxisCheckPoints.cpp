/*
 * Decides where along a member the checks are made and creates the calculation records for those
 * places, working on one axis at a time. MemberCheckPointLayout reads the member into a plain
 * layout, CollectLayoutCheckPositions turns that into candidate positions, and
 * CollectCheckPointPositions adds those of the loads and joins duplicates.
 * BuildCalculationCheckPoints makes the candidates into points, sorts them and has materials
 * assigned. The member's current axis is shared state: that function and AssignSupportMaterials
 * put it back, while CreateReactionRecords and CreateRigidPointRecords leave it on the axis given.
 * The searches at the end read the finished points and critical values.
 */
#include "AxisCheckPoints.h"

#include <algorithm>
#include <cmath>

#include "CalcMemberRigidData.h"
#include "CheckPointRecords.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompHaunch.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSpan.h"
#include "VeskPlane.h"
#include "VeskCompSupportMaterial.h"
#include "VeskCompSystemData.h"
#include "VeskExceptions.h"
#include "VeskInputCheck.h"
#include "VeskSystemData.h"

namespace axis_check_points {

constexpr double kSide = 0.001;  // mm: the points either side of a discontinuity

LoadCheckMember LayoutMember(const CheckPointLayout& layout) {
  LoadCheckMember m;
  m.length = layout.length;
  // The span length is derived from the two ends, so it cannot disagree with them.
  for (const CheckLayoutSpan& s : layout.spans) m.spans.append(LoadCheckSpan{s.start, s.end, s.end - s.start});
  return m;
}

// One point per span holding the distance; the last, -1 for none.
int AddAt(const LoadCheckMember& member, QList<LoadCheckPosition>& list, double distance) {
  return AddCheckPositionOnSpans(member, list, false, distance);
}

// Takes AddAt's result as it comes, so the -1 of a distance on no span is let pass.
void MarkEnvelope(QList<LoadCheckPosition>& list, int index) {
  if (index >= 0) list[index].isEnvelop = true;
}

// Points 0.001 either side of a discontinuity at p, inside the member (and
// between lo and hi); org is the place they stand for.
void AddEitherSide(const LoadCheckMember& member, QList<LoadCheckPosition>& list, double p, double org,
                   double lo = -1e300, double hi = 1e300) {
  for (double d : {p - kSide, p + kSide}) {
    // At 0 the point at -0.001 is dropped and the one at 0.001 stays; lo and hi hold a haunch's
    // points to its own span in the same way.
    if (d < 0 || d > member.length || d < lo || d > hi) continue;
    const int i = AddAt(member, list, d);
    if (i < 0) continue;
    list[i].isSpecial = true;
    // The nominal place is kept beside the shifted one, so 2999.999 and 3000.001 can both be
    // traced to 3000.
    list[i].distanceOrg = org;
  }
}
void AddEitherSide(const LoadCheckMember& member, QList<LoadCheckPosition>& list, double p) {
  AddEitherSide(member, list, p, p);
}

// Segment points inside a haunch starting at start, and both its ends.
void AddHaunch(const LoadCheckMember& member, QList<LoadCheckPosition>& list, const CheckLayoutSpan& span,
               const CheckLayoutHaunch& haunch, double start) {
  if (!haunch.applied || haunch.length <= 0) return;
  const int n = std::max(1, haunch.segments);
  // These are the inner divisions; the ends get their points below. A haunch from 0, 900 long in 3
  // segments, gives 300 and 600 here, then points beside 0 and 900.
  for (int k = 1; k < n; ++k) AddAt(member, list, double(RoundHalfEven(start + haunch.length / n * k)));
  for (double end : {start, start + haunch.length}) {
    const double e = double(RoundHalfEven(end));
    AddEitherSide(member, list, e, e, span.start, span.end);
  }
}

// The tolerance puts a hole exactly on a shared span end on both spans.
bool HoleOnSpan(const CheckLayoutSpan& s, double x) { return x >= s.start - 1e-6 && x <= s.end + 1e-6; }

}  // namespace axis_check_points

// Works from the layout alone, without the member. The list comes back unsorted and may hold
// repeats, which MergeDuplicateCheckPositions and AddCandidate deal with later.
QList<LoadCheckPosition> CollectLayoutCheckPositions(const CheckPointLayout& layout) {
  using namespace axis_check_points;
  const LoadCheckMember member = LayoutMember(layout);
  QList<LoadCheckPosition> list;
  // Holes: three points across a hole through the member, the segments and
  // both ends of a duct along it. A circle in steel is checked at 0.45 of
  // its width, where its cut still weakens the web.
  for (const CheckLayoutSpan& span : layout.spans) {
    if (!span.takesHoles) continue;
    for (const CheckLayoutHole& hole : layout.holes) {
      if (hole.type == ht_AlongX) {
        // A duct is matched to a span by its start alone, even when it runs on into the next span.
        if (!HoleOnSpan(span, hole.location)) continue;
        // At least one segment keeps the division below defined. A duct from 1000, 600 long in 3
        // segments, gives points beside 1000 and 1600 and plain ones at 1200 and 1400.
        const int n = std::max(1, hole.segments);
        for (int k = 0; k <= n; ++k) {
          const double p = double(RoundHalfEven(hole.location + hole.length / n * k));
          if (k == 0 || k == n)
            AddEitherSide(member, list, p);
          else
            AddAt(member, list, p);
        }
      } else {
        if (!HoleOnSpan(span, hole.positionX)) continue;
        // For a 300 wide hole at 2000 the outer points are 1865 and 2135 with 0.45, and 1850 and
        // 2150 with 0.5.
        const double f = hole.circle && span.steel ? 0.45 : 0.5;
        for (double p : {hole.positionX - f * hole.width, hole.positionX, hole.positionX + f * hole.width})
          AddAt(member, list, p);
      }
    }
  }
  for (double p : layout.featureLocations)
    if (p >= 0 && p <= layout.length) AddAt(member, list, p);
  const int segments = std::max(1, layout.segments);
  for (const CheckLayoutSpan& span : layout.spans) {
    const bool cantilever = span.cantileverLeft || span.cantileverRight;
    // A cantilever gets half the divisions, rounded up: 7 gives 4 and 10 gives 5.
    const int n = std::max(1, cantilever ? (segments + 1) / 2 : segments);
    const double c = span.start, d = span.end;
    // With 0.0 as the first argument, std::max turns a negative or not-a-number offset into 0. The
    // shear point then falls on the span end itself when there is no bearing.
    const double h = std::max(0.0, std::trunc(span.shearOffset));
    for (int i = 0; i <= n; ++i) {
      const double p = double(RoundHalfEven(c + (d - c) / n * i));
      // Rounding to whole millimetres can carry a point past a span end such as 4000.6, to 4001;
      // such a point is dropped.
      if (p < c - 1e-6 || p > d + 1e-6) continue;
      // The regular divisions and the shear points below are marked as envelope points; those from
      // holes, haunches, cuts and supports are added without the mark.
      MarkEnvelope(list, AddAt(member, list, p));
      // The shear is checked at the shear offset from a supported end, past
      // any bearing the support has there.
      if (d - c > 2 * h) {
        // With h = 400 and a bearing reaching 50, a span from 0 gets a point at 450. In a span no
        // longer than 2h the points of the two ends would meet or cross, so none are set.
        if (i == 0 && !span.cantileverLeft) {
          if (span.startBearings.isEmpty()) MarkEnvelope(list, AddAt(member, list, p + h));
          for (double b : span.startBearings) MarkEnvelope(list, AddAt(member, list, p + h + b));
        }
        if (i == n && !span.cantileverRight) {
          if (span.endBearings.isEmpty()) MarkEnvelope(list, AddAt(member, list, p - h));
          for (double b : span.endBearings) MarkEnvelope(list, AddAt(member, list, p - h - b));
        }
      }
    }
    // Where a neighbour's end cut overlaps this span, the section changes.
    if (span.nextStartCut > 0) AddEitherSide(member, list, d - span.nextStartCut, std::trunc(d - span.nextStartCut));
    // The points sit either side of the exact cut, but their distanceOrg is whole: a cut 120.5
    // into a span from 3000 gives 3120.499 and 3120.501, both standing for 3120.
    if (span.previousEndCut > 0)
      AddEitherSide(member, list, c + span.previousEndCut, std::trunc(c + span.previousEndCut));
    AddHaunch(member, list, span, span.leftHaunch, double(RoundHalfEven(c)));
    // The right haunch is given by its inner end, so AddHaunch can run from left to right for
    // both.
    AddHaunch(member, list, span, span.rightHaunch, double(RoundHalfEven(d - span.rightHaunch.length)));
  }
  // The shear jumps at a support, so the place is checked on both sides.
  // BuildCalculationCheckPoints relies on these points when it removes the ones exactly on
  // interior supports.
  for (double p : layout.supports) AddEitherSide(member, list, p);
  return list;
}

void MergeDuplicateCheckPositions(QList<LoadCheckPosition>& list) {
  for (int i = 0; i < list.size(); ++i)
    for (int j = i + 1; j < list.size(); ++j) {
      // Equal distances in different spans are kept apart, since the two spans that meet at a
      // support may differ in section.
      if (list[j].spanIndex != list[i].spanIndex || std::fabs(list[j].distance - list[i].distance) > 1e-6) continue;
      // The earlier entry stays, with its own isSpecial and distanceOrg; the two flags joined here
      // would otherwise be lost with the removed entry.
      list[i].hasLoad = list[i].hasLoad || list[j].hasLoad;
      list[i].isEnvelop = list[i].isEnvelop || list[j].isEnvelop;
      list.removeAt(j);
      break;
    }
}

namespace axis_check_points {

// Having no record, or a material other than timber or steel, means no holes. Timber is decided by
// its exceptions and steel by the types that qualify, so a further steel type takes no holes until
// it is listed here.
bool SpanTakesHoles(const SpanMaterialDataClass* record) {
  if (!record) return false;
  const auto& b = record->basicData;
  if (b.MaterialType == smt_Timber) {
    const TimberType t = record->spanData.TypeOfTimber;
    return t != MCL && t != MTB && t != NotDefTim;
  }
  if (b.MaterialType == smt_Steel) {
    const SteelType t = record->spanData.TypeOfSteel;
    return t == UB || t == UC || t == CH || t == ZPR || t == CPR || t == MSF;
  }
  return false;
}

// Only a span of one steel section takes haunches.
bool SpanTakesHaunches(const VeskCompMemberSpanClass& span) {
  const VeskCompMaterialDataClass* d = span.materialData();
  return d && d->spanMaterialType() == smt_Steel && d->numberOf() == 1;
}

CheckLayoutHaunch LayoutHaunch(const VeskCompHaunchClass* h) {
  if (!h || !h->apply()) return {};
  // A length that is not finite becomes 0, which AddHaunch skips just like a haunch that is not
  // applied.
  return CheckLayoutHaunch{true, std::isfinite(h->userLength()) ? h->userLength() : 0, h->segments()};
}

// How far the applied bearings of a support at the distance reach into the
// span after it (right lengths) or before it.
QList<double> BearingLengthsAt(const VeskCompMemberClass& member, LoadAxisTypeSet axis, double distance,
                               bool after) {
  QList<double> lengths;
  for (int i = 1; i <= AxisRigidDataCount(member, axis); ++i) {
    const VeskCompMemberRigidDataClass* r = AxisRigidData(member, axis, i);
    if (!r || r->rigidDataType() != mrd_Support || std::fabs(r->distance() - distance) > 1e-6) continue;
    for (const VeskCompMemberBearingClass* b : {r->bearingUp(), r->bearingDown()})
      if (b && b->toApply()) {
        const double l = after ? b->rightLength() : b->leftLength();
        // A bearing whose length is not finite still gets an entry, as 0; its shear point then
        // falls at the plain offset, as it would with no bearing.
        lengths << (std::isfinite(l) ? l : 0);
      }
    // The first support found at the distance settles the result.
    break;
  }
  return lengths;
}

// A free end support makes the span beside it a cantilever.
bool SupportIsFree(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int i) {
  const VeskCompMemberSupportClass* s = AxisSupport(member, axis, i);
  // A missing support counts as not free, so the span beside it is not made a cantilever.
  return s && s->isActualFree();
}

// A missing plane or an offset that is not finite gives 0, and the layout places points for cuts
// above 0 only.
double CutOffset(const VeskCuttingPlaneClass* cut) {
  const double o = cut ? cut->offset() : 0;
  return std::isfinite(o) ? o : 0;
}

}  // namespace axis_check_points

// The axis may be without calculation data here: its spans then keep their default shear offset
// and take no holes, and no notch or cope locations are added. Without system data the default
// segment count stands.
CheckPointLayout MemberCheckPointLayout(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                        const VeskSystemDataClass* systemData, bool drawing) {
  using namespace axis_check_points;
  CheckPointLayout layout;
  layout.length = member.memberLength();
  if (const VeskCompSystemDataClass* comp = systemData ? systemData->compSystemData() : nullptr) {
    layout.segments = comp->compData.NumberOfSegments;
    // Drawing can refine the division but not coarsen it: 10 with 4 for drawing stays 10, 10 with
    // 20 becomes 20.
    if (drawing) layout.segments = std::max(layout.segments, int(comp->compData.NumberOfSegmentsDraw));
  }
  const VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  const int spans = AxisSpanCount(member, axis);
  const int supports = AxisSupportCount(member, axis);
  for (int j = 1; j <= spans; ++j) {
    const VeskCompMemberSpanClass* s = AxisSpan(member, axis, j);
    CheckLayoutSpan span;
    span.start = s->IOnLength();
    span.end = s->JOnLength();
    // The first and last supports stand for the two ends of the member; a single span is tested
    // against both and may be free on either side.
    span.cantileverLeft = j == 1 && SupportIsFree(member, axis, 1);
    span.cantileverRight = j == spans && SupportIsFree(member, axis, supports);
    const SpanMaterialDataClass* record = data ? SpanRecord(*data, j) : nullptr;
    if (record) {
      span.shearOffset = record->basicData.ShearOffset;
      span.steel = record->basicData.MaterialType == smt_Steel;
    }
    // Holes count about the X axis alone; for the other axis the flag stays false and the hole
    // list below stays empty.
    span.takesHoles = axis == lat_XAxis && SpanTakesHoles(record);
    // The start of a span is covered by the right-hand part of the bearing there, its end by the
    // left-hand part of the bearing at that end.
    span.startBearings = BearingLengthsAt(member, axis, span.start, true);
    span.endBearings = BearingLengthsAt(member, axis, span.end, false);
    // The planes that matter are the neighbours' that face this span: the next span's at its start
    // and the previous span's at its end. The index tests keep the lookup inside the span list.
    if (j < spans) span.nextStartCut = CutOffset(AxisSpan(member, axis, j + 1)->ICuttingPlane());
    if (j > 1) span.previousEndCut = CutOffset(AxisSpan(member, axis, j - 1)->JCuttingPlane());
    if (SpanTakesHaunches(*s)) {
      span.leftHaunch = LayoutHaunch(s->heldHaunch(true));
      span.rightHaunch = LayoutHaunch(s->heldHaunch(false));
    }
    layout.spans.append(span);
  }
  for (int i = 1; i <= supports; ++i) layout.supports.append(AxisSupport(member, axis, i)->distance());
  if (axis == lat_XAxis)
    for (int i = 1; i <= member.numberOfMemberHoles(); ++i) {
      const VeskCompMemberHoleClass* h = member.GetMemberHole(i);
      if (!h || !h->toApply()) continue;
      layout.holes.append(CheckLayoutHole{h->holeType(), h->actualPositionX(), h->actualLocation(),
                                          h->actualLength(), h->width(), h->segments(), h->isCircle()});
    }
  if (data) {
    for (int i = 1; i <= data->numberOfNotchData(); ++i)
      layout.featureLocations.append(data->GetNotchData(i)->notchData.Location);
    for (int i = 1; i <= data->numberOfCopeData(); ++i)
      layout.featureLocations.append(data->GetCopeData(i)->copeData.Location);
  }
  return layout;
}

// Needs the axis's calculation data, with its load cases, to be in place. Besides returning
// positions it can change the member, by switching load cases off.
QList<LoadCheckPosition> CollectCheckPointPositions(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                    const VeskSystemDataClass* systemData, bool drawing) {
  const CheckPointLayout layout = MemberCheckPointLayout(member, axis, systemData, drawing);
  QList<LoadCheckPosition> list = CollectLayoutCheckPositions(layout);
  const VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  const LoadCheckMember loadMember = LoadCheckMemberOf(member, axis);
  VariablesArray values = member.designVariables();
  // The load cases are read with the member's variables as updated by the first span's record,
  // whichever span a load lies on.
  if (const SpanMaterialDataClass* first = SpanRecord(*data, 1)) first->UpdateDesignVals(values);
  const VeskCompCalcLoadCaseCollectionClass* cases = data->calcLCCollection();
  for (int i = 1; i <= cases->numberOfLoadCases(); ++i) {
    VeskCompCalcLoadCaseClass* c = cases->GetLoadCase(i);
    if (!c->calcData.ToApply) continue;
    const LoadCheckCase loadCase{c->location(), c->loadType(), c->mag(), c->calcData.LocationAlong};
    // A case whose positions cannot be added loses its ToApply flag in the calculation data
    // itself, so a later run of this loop skips it as well.
    if (!AddLoadCaseCheckPositions(loadMember, loadCase, values, list, true)) c->calcData.ToApply = false;
  }
  // Spans count from 1, so a lower index means the position lies on no span and no point could be
  // made for it.
  list.erase(std::remove_if(list.begin(), list.end(), [](const LoadCheckPosition& p) { return p.spanIndex < 1; }),
             list.end());
  MergeDuplicateCheckPositions(list);
  return list;
}

namespace axis_check_points {

void AddCandidate(VeskCompMemberClass& member, LoadAxisTypeSet pointAxis, const LoadCheckPosition& candidate,
                  int spanIndex, bool drawing) {
  VeskCompCalculationDataClass* data = AxisCalculationData(member, pointAxis);
  // A point already at this place wins, and its flags are not updated. This also catches extra
  // positions, which are appended after the duplicates were joined.
  if (data->CheckPointOnDistance(spanIndex, drawing, candidate.distance)) return;
  VeskCompBasicCheckPointClass* point = data->CreateAndAddCheckPoint(drawing);
  const VeskCompMemberSpanClass* span = AxisSpan(member, pointAxis, spanIndex);
  // A negative index is raised to 0 before it is passed on as a count.
  const int combinations = std::max(data->LCCollection()->indexOfLastAppliedLoadCombination(), 0);
  point->UpdateCombinationDataList(combinations, span ? span->materialData() : nullptr);
  point->UpdateLoadCaseDataList(data->calcLCCollection()->numberOfLoadCases());
  VeskCompBasicCheckPointSaveDataType& d = point->pointData;
  d.SpanIndex = spanIndex;
  // Distance and DistanceCal both start at the shifted place; DistanceOrg holds the nominal one.
  d.Distance = candidate.distance;
  d.DistanceOrg = candidate.distanceOrg;
  d.DistanceCal = candidate.distance;
  d.IsSpecial = candidate.isSpecial;
  d.IsEnvelop = candidate.isEnvelop;
  d.HasLoad = candidate.hasLoad;
  d.IsOnCant = (spanIndex == 1 && SupportIsFree(member, pointAxis, 1)) ||
               (spanIndex == AxisSpanCount(member, pointAxis) &&
                SupportIsFree(member, pointAxis, AxisSupportCount(member, pointAxis)));
  // Drawing points are finished here and get no torsion, hole or feature data.
  if (drawing) return;
  // Whether the segment at the point is held against twisting, from the
  // restraints of the axis (the member's current axis is the point's).
  if (auto* check = dynamic_cast<VeskCompCheckPointClass*>(point))
    check->checkData.SupportTorsion = member.GetSupportTorsion(candidate.distance);
  if (pointAxis == lat_XAxis)
    for (int i = 1; i <= member.numberOfMemberHoles(); ++i) {
      const VeskCompMemberHoleClass* h = member.GetMemberHole(i);
      if (h && h->toApply() && h->IsHoleOnDistance(candidate.distance) &&
          SpanTakesHoles(SpanRecord(*data, spanIndex))) {
        // One hole at the point is enough for the flag, so the search ends.
        d.HasHole = true;
        break;
      }
    }
  // Comes last, when the point already has its span, its distance and its hole flag.
  AddCheckPointFeatureRecords(member, pointAxis, *point);
}

}  // namespace axis_check_points

// Candidates are collected once, for the given axis, and with bothAxes used for the other axis
// too. Points about one axis thus get partners at the same distances about the other, which is how
// CriticalPoint looks them up. The member's current axis follows the axis being worked on and is
// put back at the end.
void BuildCalculationCheckPoints(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                 const VeskSystemDataClass* systemData, bool drawing, bool bothAxes,
                                 const std::vector<double>& extraPositions) {
  using namespace axis_check_points;
  const LoadAxisTypeSet saved = member.currentAxis();
  member.setCurrentAxis(axis);
  QList<LoadCheckPosition> candidates = CollectCheckPointPositions(member, axis, systemData, drawing);
  for (double x : extraPositions) {
    LoadCheckPosition p;
    p.distance = p.distanceOrg = x;
    p.spanIndex = AxisSpanIndexAt(member, axis, x);
    // An extra position that lies on no span is left out.
    if (p.spanIndex >= 1) candidates.append(p);
  }
  for (int pass = 0; pass < (bothAxes ? 2 : 1); ++pass) {
    const LoadAxisTypeSet pointAxis = pass == 0 ? axis : OtherAxis(axis);
    member.setCurrentAxis(pointAxis);
    for (const LoadCheckPosition& c : candidates) {
      int span = c.spanIndex;
      // The spans about the other axis may differ: 4000 can lie in span 2 about one axis and in
      // span 1 about the other, where a single span covers 6000. A distance found on no span goes
      // to span 1.
      if (pass == 1) span = std::max(1, AxisSpanIndexAt(member, pointAxis, c.distance));
      AddCandidate(member, pointAxis, c, span, drawing);
    }
    VeskCompCalculationDataClass* data = AxisCalculationData(member, pointAxis);
    // A point exactly on an interior support says nothing the points either
    // side of it do not; the member's own ends keep theirs.
    const int spans = AxisSpanCount(member, pointAxis);
    for (int j = 1; j < spans; ++j) {
      const double end = AxisSpan(member, pointAxis, j)->JOnLength();
      // Counts down, because a removal moves the later points one index forward.
      for (int i = CheckPointCount(*data, drawing); i >= 1; --i) {
        VeskCompBasicCheckPointClass* p = CheckPointAt(*data, drawing, i);
        if (std::fabs(p->distance() - end) <= 1e-6) data->RemoveCheckPoint(p, drawing);
      }
    }
    // Points were added in the order they were collected, not by distance; sorting waits until the
    // removals are done.
    data->SortCheckPointList(drawing);
    AssignCheckPointMaterials(member, pointAxis, systemData, drawing);
  }
  member.setCurrentAxis(saved);
}

// Makes a reaction for each support, a free one included but marked as not applied, so reaction
// numbers follow support numbers. The member is left on the given axis.
void CreateReactionRecords(VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  member.setCurrentAxis(axis);
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  for (int i = 1; i <= AxisSupportCount(member, axis); ++i) {
    const VeskCompMemberSupportClass* s = AxisSupport(member, axis, i);
    CalcReactionClass* r = data->CreateAndAddReaction();
    r->setNumber(i);
    r->setDistance(s->distance());
    r->setIsApplied(s->actualSupportType() != mst_Free);
    r->setShowString(s->showString());
    r->reactionData.HAlignement = s->HAlignement();
  }
}

// Rigid data can be of other kinds than supports, so these numbers need not match those of the
// reactions. The member is left on the given axis.
void CreateRigidPointRecords(VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  member.setCurrentAxis(axis);
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  for (int i = 1; i <= AxisRigidDataCount(member, axis); ++i) {
    const VeskCompMemberRigidDataClass* rd = AxisRigidData(member, axis, i);
    CalcMemberRigidDataClass* r = data->CreateAndAddMemberRigidData();
    r->setNumber(i);
    r->setDistance(rd->distance());
    r->setRigidDataType(rd->rigidDataType());
  }
}

void AssignSupportMaterials(VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  const LoadAxisTypeSet saved = member.currentAxis();
  member.setCurrentAxis(axis);
  VeskCompCalculationDataClass* data = AxisCalculationData(member, axis);
  SupportMaterialClass scratch(nullptr);
  for (int i = 1; i <= AxisSupportCount(member, axis); ++i) {
    VeskCompMemberSupportClass* s = AxisSupport(member, axis, i);
    // One scratch object serves all the supports; clearing it keeps data of the previous support
    // from carrying over.
    scratch.ClearData();
    scratch.setMaterialData(s->materialData());
    bool created = false;
    SupportMaterialDataClass* entry = data->AddSupportMaterialData(scratch, s->distance(), &created);
    // A support whose bearing cannot be worked out halts the calculation
    // with the reason; the others still get their records.
    try {
      // Properties are worked out for a newly created entry only; one that was already there is
      // used as it stands.
      if (created && s->materialData())
        s->materialData()->UpdateSpanDataProperties2(member.useLS(), *entry->spanMaterialData());
    } catch (const EVeskException& e) {
      RegisterInputError(icc_CalculationHalted, e.message());
    }
    // This is reached after a caught failure too, so the support is still given its entry's data.
    s->setSpanMaterialData(entry->spanMaterialData());
  }
  member.setCurrentAxis(saved);
}

namespace axis_check_points {

// The point of the span at the critical value's place, else the first
// (also without values, as for a combination that has none).
VeskCompBasicCheckPointClass* CriticalPoint(const VeskCompMemberClass& member, bool yAxis,
                                            const CriticalValuesClass* values, VeskCompBasicCheckPointClass*& other) {
  // Cleared first, so the early returns below leave no stale partner with the caller.
  other = nullptr;
  const VeskCompCalculationDataClass* data = yAxis ? member.calculationDataY() : member.calculationDataX();
  const VeskCompCalculationDataClass* partner = yAxis ? member.calculationDataX() : member.calculationDataY();
  if (data->numberOfCheckPoints() == 0) return nullptr;
  VeskCompBasicCheckPointClass* first = data->GetCheckPoint(1);
  if (!values) return first;
  // Span and distance are both needed on this axis, because two spans that meet at a support share
  // the distance.
  const int span = values->criticalData.LocIndex;
  const double at = values->criticalData.Location;
  VeskCompBasicCheckPointClass* found = data->CheckPointOnDistance(span, false, at);
  // The other axis's point by its place alone, as the design pairs them:
  // about y the spans may lie elsewhere, and the span index of this axis
  // names another span there or none.
  other = partner->CheckPointOnDistanceInd(false, at);
  return found ? found : first;
}

// A null result reaches CriticalPoint as missing values, which yields the first point and no
// partner.
CalculationCombinationDataClass* CombinationOf(const VeskCompMemberClass& member, bool yAxis, int lComb) {
  const VeskCompCalculationDataClass* data = yAxis ? member.calculationDataY() : member.calculationDataX();
  return ItemWithin(lComb, data->numberOfCombinationData(), [&](int i) { return data->GetCombinationData(i); });
}

}  // namespace axis_check_points

VeskCompBasicCheckPointClass* FindCriticalCheckPoint(const VeskCompMemberClass& member, bool yAxis,
                                                     ActionTypeSet type, VeskCompBasicCheckPointClass*& other,
                                                     int lComb) {
  using namespace axis_check_points;
  const CalculationCombinationDataClass* comb = CombinationOf(member, yAxis, lComb);
  return CriticalPoint(member, yAxis, comb ? comb->GetCriticalValues(type) : nullptr, other);
}

// Differs from FindCriticalCheckPoint in the values it takes: the combination's maxCriticalValues,
// with no action type to choose by.
VeskCompBasicCheckPointClass* FindCriticalCheckPointPair(const VeskCompMemberClass& member, bool yAxis, int lComb,
                                                         VeskCompBasicCheckPointClass*& other) {
  using namespace axis_check_points;
  const CalculationCombinationDataClass* comb = CombinationOf(member, yAxis, lComb);
  return CriticalPoint(member, yAxis, comb ? comb->maxCriticalValues() : nullptr, other);
}

// Gives null when no applied hole has a value above 0. A hole is measured at one point, its edge
// towards the start of the member: 1850 for a hole 300 wide at 2000.
VeskCompMemberHoleClass* FindMostLoadedHole(const VeskCompMemberClass& member, bool yAxis, int lComb) {
  const VeskCompCalculationDataClass* data = yAxis ? member.calculationDataY() : member.calculationDataX();
  VeskCompMemberHoleClass* best = nullptr;
  double most = 0;
  for (int i = 1; i <= member.numberOfMemberHoles(); ++i) {
    VeskCompMemberHoleClass* h = member.GetMemberHole(i);
    if (!h || !h->toApply()) continue;
    const VeskCompBasicCheckPointClass* p = data->CheckPointOnDistanceInd(false, h->actualPositionX() - h->width() / 2);
    const CheckPointCombinationDataClass* c =
        p ? ItemWithin(lComb, p->numberOfCombinationData(), [&](int k) { return p->GetCombinationData(k); }) : nullptr;
    // A hole with no point at that edge, or with no data for the combination, is passed over.
    if (!c) continue;
    // The larger of the two effects decides, whatever its sign: -12 and 8 count as 12.
    const double v = std::max(std::fabs(c->combData.HoleVierendeel), std::fabs(c->combData.HoleShear));
    // The comparison is strict, so of equally loaded holes the first one is kept.
    if (v > most) {
      most = v;
      best = h;
    }
  }
  return best;
}
