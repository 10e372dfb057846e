#pragma once
// The steel checks where a reaction or a rigid point load meets a member:
// the check points either side of a rigid point with an applied bearing
// (by the bearing's alignment) get the web bearing (limit state: AS 4100 Cl 5.13 with
// load-bearing stiffeners, the cold-formed web crippling; working stress:
// AS 1250) or, for a bearing made of fasteners, the fastener check. In
// limit state a timber support is also crushed under the reaction, and the
// axis's last support under a column's axial force.
#include <QStringList>

#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskCompCheckPointClass;
class VeskCompMemberRigidDataClass;

class CalcReactionClass;
class VeskCompMemberBearingClass;

// One check point beside a rigid point for a combination: the limit-state
// or working-stress check by the member's design method; reaction is the
// one at the rigid point, none for a point load.
void DesignSteelRigidPointBearing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                                  const CalcReactionClass* reaction, VeskCompCheckPointClass& point,
                                  const VeskCompMemberRigidDataClass& rigid, const VeskCompMemberBearingClass* bearing);

// Limit state at one check point beside a rigid point; reaction is the
// 1-based reaction at the rigid point, 0 for a point load.
void CheckSupportCrushing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                          VeskCompCheckPointClass& point, int reaction, const VeskCompMemberRigidDataClass& rigid);

// What the steel route leaves unchecked on the member's axis: the crushing
// of a support's own material under it, where no check of it runs.
QStringList SteelChecksLeftOut(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
