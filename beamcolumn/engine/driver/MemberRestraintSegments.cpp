/*
 * Collects a member's restraints and a combination's moment and shear line, and hands them to the
 * segment search that works on plain inputs. Building a line visits all the check points of an
 * axis, so an open SegmentMomentLineScope keeps the lines already built and later queries on the
 * same thread reuse them. Without a scope the line is built for the single call. Twist and column
 * restraint lengths are worked out separately, straight from the restraint lists.
 */
#include "MemberRestraintSegments.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "AxisCombinationActions.h"
#include "CalcReaction.h"

#include "CommonRestraintData.h"
#include "MemberRestraintData.h"
#include "SpanRestraintData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSupport.h"
#include "VeskEvaluator.h"

// The callers here use odd indices for X and even ones for Y: 1 and 2 for the top edge, 3 and 4
// for column restraint, 5 and 6 for the bottom edge. Unrestrained entries are dropped for the
// edges only; 3 and 4 return each restraint present. Positions keep the member's order and are not
// sorted here.
std::vector<double> MemberRestraintPositions(const VeskCompMemberClass& m, int index) {
  std::vector<double> positions;
  for (int i = 1; i <= m.GetNumberOfRestraints(index); ++i) {
    const VeskCompMemberRestraintClass* r = m.GetRestraint(i, index);
    if (!r) continue;
    const bool top = index == 1 || index == 2, bottom = index == 5 || index == 6;
    if (top && r->topType() == mrt_Unrestrained) continue;
    if (bottom && r->bottomType() == mrt_Unrestrained) continue;
    positions.push_back(r->distance());
  }
  return positions;
}

namespace member_restraint_segments {

// The member's part of the search: restraints of both edges and its choices.
RestraintSegmentInputs MemberSegmentInputs(const VeskCompMemberClass& m, LoadAxisTypeSet axis,
                                           const VeskCompCheckPointClass& point, bool isTimber,
                                           bool compressionOnTop) {
  RestraintSegmentInputs in;
  in.memberLength = m.memberLength();
  in.topRestraints = MemberRestraintPositions(m, axis == lat_XAxis ? 1 : 2);
  in.bottomRestraints = MemberRestraintPositions(m, axis == lat_XAxis ? 5 : 6);
  in.distance = point.distance();
  in.distanceOrg = point.distanceOrg();
  in.compressionOnTop = compressionOnTop;
  in.isTimber = isTimber;
  // A member without restraint data leaves both choices at their defaults.
  if (const MemberRestraintDataClass* r = m.restraintData()) {
    in.optimalDesign = r->optimalDesign();
    in.restraintsAtPointsOfCF = r->retraintsAtPointsOfCF();
  }
  return in;
}

// The crossings are kept with the line they came from, so a cached combination needs no second
// search.
struct CombinationLine {
  SegmentMomentLine line;
  ContraflexureSearch crossings;
};

// Positions, moments and shears are parallel lists: entry i of each belongs to check point i + 1.
SegmentMomentLine LineOf(const VeskCompMemberClass& m, const VeskCompCalculationDataClass& data, int combination) {
  SegmentMomentLine line;
  const size_t n = size_t(std::max(data.numberOfCheckPoints(), 0));
  line.positions.reserve(n);
  line.moments.reserve(n);
  line.shears.reserve(n);
  for (int i = 1; i <= int(n); ++i) {
    const VeskCompCheckPointClass* p = data.GetCheckPoint(i);
    line.positions.push_back(p->distance());
    line.moments.push_back(GetCombinationAction(m, at_Moment, data, *p, combination));
    line.shears.push_back(GetCombinationAction(m, at_Shear, data, *p, combination));
  }
  // Points at equal positions still count as ascending; only a step backwards clears the flag.
  line.ascending = std::is_sorted(line.positions.begin(), line.positions.end());
  return line;
}

// The crossings are capped at kMaxContraflexurePoints; a search that finds more keeps the first
// ones and sets their overflow flag.
CombinationLine BuildCombinationLine(const VeskCompMemberClass& m, const VeskCompCalculationDataClass& data,
                                     int combination) {
  CombinationLine c;
  c.line = LineOf(m, data, combination);
  c.crossings = FindContraflexurePositions(c.line.positions, c.line.moments, m.memberLength(), kMaxContraflexurePoints);
  return c;
}

// The innermost open scope of this thread, null when none is open. Being per thread, the pointer
// needs no lock.
thread_local SegmentMomentLineScope* activeScope = nullptr;

}  // namespace member_restraint_segments

// Keyed by the address of the axis data and the combination, so X and Y never share a line. An
// entry is not refreshed once built: check points and actions must stay unchanged while the scope
// is open.
struct SegmentMomentLineScope::Lines {
  std::map<std::pair<const VeskCompCalculationDataClass*, int>, member_restraint_segments::CombinationLine> lines;
};

// Reactions that are absent or not applied are left out, so an entry's place in the result need
// not match its reaction number.
std::vector<double> AppliedReactionPositions(const VeskCompCalculationDataClass& data) {
  std::vector<double> positions;
  for (int j = 1; j <= data.numberOfReactions(); ++j)
    if (const CalcReactionClass* r = data.GetReaction(j); r && r->isApplied()) positions.push_back(r->distance());
  return positions;
}

namespace member_restraint_segments {
// The open scope's line of the combination, built on first use.
const CombinationLine& ScopedCombinationLine(const VeskCompMemberClass& m, const VeskCompCalculationDataClass& data,
                                             int combination) {
  // Needs an open scope, since activeScope is not tested here. The returned reference stays good
  // while later lines are added, because inserting into a std::map does not move its elements; it
  // ends with the scope.
  auto& lines = activeScope->lines().lines;
  const auto key = std::make_pair(&data, combination);
  auto found = lines.find(key);
  if (found == lines.end()) found = lines.emplace(key, BuildCombinationLine(m, data, combination)).first;
  return found->second;
}
}  // namespace member_restraint_segments

// Builds a new line on each call, even inside an open scope, and returns it by value.
SegmentMomentLine CombinationMomentLine(const VeskCompMemberClass& m, LoadAxisTypeSet axis, int combination) {
  return member_restraint_segments::LineOf(m, *(axis == lat_XAxis ? m.calculationDataX() : m.calculationDataY()),
                                           combination);
}

// The outer scope is remembered before this one takes its place. An inner scope starts with an
// empty cache and does not look in the outer one.
SegmentMomentLineScope::SegmentMomentLineScope()
    : p_Lines(std::make_unique<Lines>()), p_Outer(member_restraint_segments::activeScope) {
  member_restraint_segments::activeScope = this;
}

// Hands back to the outer scope, so scopes must close in reverse order of opening and on the
// thread that opened them.
SegmentMomentLineScope::~SegmentMomentLineScope() { member_restraint_segments::activeScope = p_Outer; }

// This overload takes its moments from the caller's function and bypasses the scope's cache. It
// fills only positions and moments of the line, and an empty function gives zero moment at each
// point.
RestraintSegmentResult GetRestraintSegmentMoments(VeskCompMemberClass& m, LoadAxisTypeSet axis,
                                                  const VeskCompCheckPointClass& point, bool isTimber,
                                                  bool compressionOnTop, int combination,
                                                  const CombinationMomentAt& momentAt) {
  const VeskCompCalculationDataClass& data = *(axis == lat_XAxis ? m.calculationDataX() : m.calculationDataY());
  RestraintSegmentInputs in =
      member_restraint_segments::MemberSegmentInputs(m, axis, point, isTimber, compressionOnTop);
  for (int i = 1; i <= data.numberOfCheckPoints(); ++i) {
    const VeskCompCheckPointClass* p = data.GetCheckPoint(i);
    in.line.positions.push_back(p->distance());
    in.line.moments.push_back(momentAt ? momentAt(*p, combination) : 0.0);
  }
  return GetRestraintSegmentMoments(in);
}

RestraintSegmentResult GetRestraintSegmentMoments(VeskCompMemberClass& m, LoadAxisTypeSet axis,
                                                  const VeskCompCheckPointClass& point, bool isTimber,
                                                  bool compressionOnTop, int combination) {
  using namespace member_restraint_segments;
  const VeskCompCalculationDataClass& data = *(axis == lat_XAxis ? m.calculationDataX() : m.calculationDataY());
  const RestraintSegmentInputs in = MemberSegmentInputs(m, axis, point, isTimber, compressionOnTop);
  // The line lives in a local for this one call; the result is returned by value.
  if (!activeScope) {
    const CombinationLine c = BuildCombinationLine(m, data, combination);
    return GetRestraintSegmentMoments(in, c.line, c.crossings);
  }
  const CombinationLine& c = ScopedCombinationLine(m, data, combination);
  return GetRestraintSegmentMoments(in, c.line, c.crossings);
}

// Outside a scope each call rebuilds the whole line to read one moment, so repeated queries belong
// inside a scope.
double SegmentLineMoment(VeskCompMemberClass& m, LoadAxisTypeSet axis, int combination, double x, int index) {
  using namespace member_restraint_segments;
  const VeskCompCalculationDataClass& data = *(axis == lat_XAxis ? m.calculationDataX() : m.calculationDataY());
  if (!activeScope) return InterpolateSegmentMoment(BuildCombinationLine(m, data, combination).line, index, x);
  return InterpolateSegmentMoment(ScopedCombinationLine(m, data, combination).line, index, x);
}

// The length between the full restraints around the distance, doubled when the segment runs to a
// free member end. A segment from 0 to 3000 with a free end at 0 counts as 2 * 3000 = 6000.
double TwistRestraintLength(const VeskCompMemberClass& m, double distance) {
  std::vector<double> held;
  // All six lists are read, and full restraint of either edge is enough to hold the section.
  for (int index = 1; index <= 6; ++index)
    for (int i = 1; i <= m.GetNumberOfRestraints(index); ++i)
      if (const VeskCompMemberRestraintClass* r = m.GetRestraint(i, index);
          r && (r->topType() == mrt_Full || r->bottomType() == mrt_Full))
        held.push_back(r->distance());
  const double length = m.memberLength();
  const RestraintSegment s = NearestRestraints(held, distance, length);
  const auto heldAt = [&](double x) {
    return std::any_of(held.begin(), held.end(), [x](double h) { return std::abs(h - x) <= 1e-6; });
  };
  // An end is free when no full restraint lies within 1e-6 of it and its support is missing or of
  // the free type.
  const auto freeEnd = [&](double x) {
    const VeskCompMemberSupportClass* support = m.FindMemberSupportOnDistance(x);
    return !heldAt(x) && (!support || support->supportType() == mst_Free);
  };
  // The factor is 2 at most, even when both ends of the segment are free.
  const bool free = (s.left <= 1e-6 && freeEnd(0)) || (s.right >= length - 1e-6 && freeEnd(length));
  return (free ? 2 : 1) * (s.right - s.left);
}

// Sets the column restraint length and G13 of one point for both axes, whichever axis is being
// designed; the axis argument only says which one the member is left on.
void UpdateColumnRestraintLengths(VeskCompMemberClass& m, LoadAxisTypeSet axis, VeskCompCheckPointClass& point) {
  for (LoadAxisTypeSet a : {lat_XAxis, lat_YAxis}) {
    // The current axis is switched before the design variables are read for the G13 expression
    // below.
    m.setCurrentAxis(a);
    const RestraintSegment s =
        NearestRestraints(MemberRestraintPositions(m, a == lat_XAxis ? 3 : 4), point.distance(), m.memberLength());
    (a == lat_XAxis ? point.checkData.restraintDistanceColX : point.checkData.restraintDistanceColY) =
        s.right - s.left;
    const VeskCompMemberSpanClass* span = m.FindMemberSpanForDistance(point.distance());
    const SpanColumnRestraintDataClass* column = span ? span->columnRestraintData() : nullptr;
    const CommonColumnRestraintDataClass* data =
        column ? (a == lat_XAxis ? static_cast<const CommonColumnRestraintDataClass*>(column->xAxisData())
                                 : static_cast<const CommonColumnRestraintDataClass*>(column->yAxisData()))
               : nullptr;
    // Without a span or its column data the point keeps its earlier G13, though its restraint
    // length has already been updated.
    if (!data) continue;
    // G13 is either a stepped expression evaluated with the member's design variables or a fixed
    // number.
    const double g13 =
        data->useG13Equations() ? EvaluateSteppedExpression(data->G13Equations(), m.designVariables()) : data->G13();
    point.SetRestraintG13(a, g13);
  }
  m.setCurrentAxis(axis);
}
