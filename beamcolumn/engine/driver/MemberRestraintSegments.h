#pragma once
// The restraint search on a member: its restraint lists per edge and axis,
// the combination moments of the analysed axis, and the column restraint
// lengths and G13 factors of a check point.
#include <memory>
#include <vector>

#include "ContraflexurePoints.h"  // CombinationMomentAt
#include "RestraintSegments.h"
#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskCompCheckPointClass;
class VeskCompCalculationDataClass;

// Positions of the restraints of a list (1 X top, 2 Y top, 3 X column, 4 Y
// column, 5 X bottom, 6 Y bottom); a beam edge counts only restraints that
// hold that edge.
std::vector<double> MemberRestraintPositions(const VeskCompMemberClass& member, int index);

// The segments of both edges around the point for a combination, with the
// moments taken once per call from every calculation check point of the
// axis, straight between them.
RestraintSegmentResult GetRestraintSegmentMoments(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                  const VeskCompCheckPointClass& point, bool isTimber,
                                                  bool compressionOnTop, int combination,
                                                  const CombinationMomentAt& momentAt);
// The same on the combination's moment line of the analysed axis, its
// moments and shears, so the moments between check points are exact.
RestraintSegmentResult GetRestraintSegmentMoments(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                  const VeskCompCheckPointClass& point, bool isTimber,
                                                  bool compressionOnTop, int combination);

// The combination's moment (kNm) at x on the axis's moment line, exact
// between check points as the segments read it (cached while a
// SegmentMomentLineScope lives); as a segment's left (index 0) or right
// (index 4) end it is read 0.001 mm inside, otherwise (index 2) at x.
double SegmentLineMoment(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination, double x,
                         int index = 2);

// Positions of the axis's reactions that hold the member (not free ends).
std::vector<double> AppliedReactionPositions(const VeskCompCalculationDataClass& data);

// The combination's moments and shears at the calculation check points of
// the analysed axis, in list order.
SegmentMomentLine CombinationMomentLine(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination);

// While one lives, each axis's moment line of a combination is built once
// and every check point reads it; without one, every call builds its own.
// Open it only where the analysis no longer changes (a design pass).
class SegmentMomentLineScope {
 public:
  SegmentMomentLineScope();
  ~SegmentMomentLineScope();
  SegmentMomentLineScope(const SegmentMomentLineScope&) = delete;
  SegmentMomentLineScope& operator=(const SegmentMomentLineScope&) = delete;
  struct Lines;
  Lines& lines() { return *p_Lines; }

 private:
  std::unique_ptr<Lines> p_Lines;
  SegmentMomentLineScope* p_Outer;
};

// The length over which the point's section may twist (AS/NZS 4600's lez):
// between the nearest restraints either side that hold it against twisting
// (full at either edge, in any of the member's restraint lists) or the
// member's ends; twice that where it reaches an end without a support.
double TwistRestraintLength(const VeskCompMemberClass& member, double distance);

// restraintDistanceColX and Y and the G13 factor of each axis; the member's
// current axis is axis again on return.
void UpdateColumnRestraintLengths(VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCheckPointClass& point);
