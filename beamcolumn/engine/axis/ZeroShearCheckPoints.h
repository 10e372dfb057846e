#pragma once
// The design extreme of each load combination, not a grid value: where a
// combination's shear passes through zero between two check points its
// moment peaks there, so that place becomes a check point too and the axis
// is analysed again with it.
#include <optional>
#include <vector>

#include "AxisMember.h"

class VeskProgressClass;
class VeskSystemDataClass;

// Where the shear passes from v0 at x0 to v1 at x1 (kN) through zero, the
// moment running as the cubic through (x0, m0) and (x1, m1) (kNm) with
// slopes v0 and v1: exact while the load between the two points varies at
// most linearly, as it does between neighbouring check points. None
// without a change of sign.
std::optional<double> ZeroShearBetween(double x0, double m0, double v0, double x1, double m1, double v1);

// Every applied combination's zero-shear places between neighbouring check
// points of one span of the axis, in whole millimetres; none where a check
// point already stands. Sorted, each once.
std::vector<double> CombinationZeroShearPositions(const VeskCompMemberClass& member, LoadAxisTypeSet axis);

// The zero-shear places of the axes that run become check points of each
// of them (the two axes keep their points at the same places), and every
// axis that got one is analysed again. False when none was added.
bool AnalyseAtCombinationPeaks(VeskCompMemberClass& member, const VeskSystemDataClass* settings, bool runX,
                               bool runY, VeskProgressClass* progress);
