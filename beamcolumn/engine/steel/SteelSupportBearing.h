#pragma once
// The steel checks where a reaction or a rigid point load meets a member:
// for each applied load combination and each rigid point with an applied
// bearing, the check points either side of it (by the bearing's
// alignment) get the web bearing (limit state: AS 4100 Cl 5.13 with
// load-bearing stiffeners, the cold-formed web crippling; working stress:
// AS 1250) or, for a bearing made of fasteners, the fastener check.
#include <QStringList>

#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskCompCheckPointClass;
class VeskCompMemberRigidDataClass;

// Every steel span's rigid points on the axis; other materials are left to
// their own routes.
void DesignSteelRigidPointBearings(VeskCompMemberClass& member, LoadAxisTypeSet axis);

// Limit state at one check point beside a rigid point; reaction is the
// 1-based reaction at the rigid point, 0 for a point load.
void CheckSupportCrushing(VeskCompMemberClass& member, LoadAxisTypeSet axis, int combination,
                          VeskCompCheckPointClass& point, int reaction, const VeskCompMemberRigidDataClass& rigid);

// Steel after its span loop: the bearings under rigid points (also after a
// halt), then, on the Y pass, biaxial bending of each steel span. Returns
// what the steel route leaves unchecked on this member.
QStringList DesignSteelAxisEnd(VeskCompMemberClass& member, LoadAxisTypeSet axis);
