#pragma once
// Bearing of a solid timber member at a rigid point (AS 1720.1 Cl 3.2.6):
// under a support the lateral reaction on the bearing, and at the supports
// after the first the axial force on the end grain, and a timber support's
// own crushing; under a point load the load on its bearing. Stresses are
// compared in stress form under both design methods. A bearing through a
// fastener group takes the group's capacity by its kind (bolts and coach
// screws, nails, screws, nail plates).
#include <functional>
#include <optional>

#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskCompCheckPointClass;
class VeskCompMemberRigidDataClass;
class VeskCompMemberBearingClass;
class VeskCompCalculationDataClass;
class CalcReactionClass;
struct TimberSupportBearingInput;

// The bearing width across the member: the element's width (times the
// pieces when they bear each on their own), never wider than the timber
// that is there, pieces x width.
double TimberBearingWidth(double elementWidth, int laminations, bool laminated, double spacing,
                          double effectiveWidth, int pieces, double width);

// The check at the point beside the rigid point for the combination; the
// reaction is given for a support, a spring or an x-roller.
void DesignTimberBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                         CalcReactionClass* reaction, VeskCompCheckPointClass& point,
                         const VeskCompMemberRigidDataClass& rigid);

// What a route adds to a support check beyond the timber (a steel column's
// base plate).
using TimberSupportInputHook =
    std::function<void(const VeskCompMemberClass&, const VeskCompCheckPointClass&, TimberSupportBearingInput&)>;

// The crushing of a timber support's own material under the force (kN) at
// the reaction: the reaction's supportChrushing record (axial: its
// axialBearing record), the notes and the point's support-crushing ratio,
// which only rises. The ratio, or nothing when no check ran (no support
// record, a support not of timber, or one without its grade).
std::optional<double> CheckTimberSupportMaterial(VeskCompMemberClass& member, VeskCompCalculationDataClass& data,
                                                 int combination, VeskCompCheckPointClass& point,
                                                 CalcReactionClass& reaction, const VeskCompMemberBearingClass& bearing,
                                                 double force, bool axial, const TimberSupportInputHook& prepare = {});
