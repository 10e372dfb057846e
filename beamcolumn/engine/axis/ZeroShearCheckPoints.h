#pragma once
// The design extreme of each load combination, not a grid value: where a
// combination's shear passes through zero between two neighbouring places
// its moment peaks, so that place becomes a check point too. The places
// come from the cases' shears and moments at the axis's candidate points,
// worked out before the check points are made, so the axis is analysed
// once.
#include <QList>

#include <optional>
#include <vector>

#include "AxisMember.h"
#include "MemberAxisAnalysis.h"

class VeskSystemDataClass;

// Where the shear passes from v0 at x0 to v1 at x1 (kN) through zero, the
// moment running as the cubic through (x0, m0) and (x1, m1) (kNm) with
// slopes v0 and v1: exact while the load between the two places varies at
// most linearly, as it does between neighbouring check points. None
// without a change of sign.
std::optional<double> ZeroShearBetween(double x0, double m0, double v0, double x1, double m1, double v1);

// Every applied combination's zero-shear places between neighbouring
// positions of one span, the cases' actions there given ([case - 1]
// [position]), in whole millimetres; none where a position already stands.
// Sorted, each once.
std::vector<double> CombinationZeroShearPositions(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                  const QList<LoadCheckPosition>& positions,
                                                  const AxisCaseActions& actions);

// The zero-shear places of the axes that run, at their candidate points:
// the extra positions both axes' check points take.
std::vector<double> CombinationPeakPositions(VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                                             bool runX, bool runY);
