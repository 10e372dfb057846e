#pragma once
// The restraint search on a member: its restraint lists per edge and axis,
// the combination moments of the analysed axis, and the column restraint
// lengths and G13 factors of a check point.
#include <vector>

#include "ContraflexurePoints.h"  // CombinationMomentAt
#include "RestraintSegments.h"
#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskCompCheckPointClass;

// Positions of the restraints of a list (1 X top, 2 Y top, 3 X column, 4 Y
// column, 5 X bottom, 6 Y bottom); a beam edge counts only restraints that
// hold that edge.
std::vector<double> MemberRestraintPositions(const VeskCompMemberClass& member, int index);

// The segments of both edges around the point for a combination, with the
// moments taken once per call from every calculation check point of the
// axis.
RestraintSegmentResult GetRestraintSegmentMoments(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                  const VeskCompCheckPointClass& point, bool isTimber,
                                                  bool compressionOnTop, int combination,
                                                  const CombinationMomentAt& momentAt);

// restraintDistanceColX and Y and the G13 factor of each axis; the member's
// current axis is axis again on return.
void UpdateColumnRestraintLengths(VeskCompMemberClass& member, LoadAxisTypeSet axis, VeskCompCheckPointClass& point);
