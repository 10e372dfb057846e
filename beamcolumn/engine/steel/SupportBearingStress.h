#pragma once
// The crushing of a support's own material under a member at a reaction:
// the lateral reaction on the bearing, or a column's axial force on its
// last support. Only timber supports have a bearing strength here; a
// support of steel, concrete or masonry gets no ratio.
#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskCompCheckPointClass;
class VeskCompMemberBearingClass;
class CalcReactionClass;

// Checks the support at the reaction under the force (kN, with its sign)
// over the bearing for the combination: the reaction's supportChrushing
// record (axial: its axialBearing record), the point's support-crushing
// ratio and the combination's governing ratio, which only rise. Returns
// the ratio (0 when no check ran).
double CheckSupportBearingStress(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                                 VeskCompCheckPointClass& point, CalcReactionClass& reaction,
                                 const VeskCompMemberBearingClass& bearing, double force, bool axial);
