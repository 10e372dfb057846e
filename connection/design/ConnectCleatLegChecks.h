#pragma once
// A cleat's welds and its bolted legs beyond their bolts: the fillet weld
// groups of the legs welded to the column or the rafter, and the net section
// and block shear of the legs bolted to them.
#include <vector>

#include "ConnectResultTypes.h"

class ZoziRuvururCalculationRecordClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;

// One straight run of a weld group in its own plane (mm).
struct ConnectWeldLine {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  double length() const;
};

// The largest force per mm of run (N/mm) of a fillet weld group under a
// shear V (N) along y acting at x = loadX, and a moment Mout (N mm) about
// the group's x axis, by the elastic method (Cl 9.8.1 in plane, 9.8.2 out of
// plane): V/Lw, the torque V (loadX - xc) over Ip, and Mout y / Ix. The
// largest resultant of a run lies at one of its ends. Lines of no length
// carry nothing; a group with none raises.
double ConnectWeldGroupForcePerMm(const std::vector<ConnectWeldLine>& lines, double V, double loadX, double Mout);

// The welds of a cleat welded to the column or to the rafter of a flange or
// web joint. False (nothing written) when a welded leg's weld has no weld
// type or no size: the caller stops.
bool CheckConnectCleatWelds(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                            ZoziRuvururCalculationRecordClass* record, ConnectResultTypeSet resultType);

// The bolted legs of a flange or web joint's cleat: net section shear
// rupture through a bolt line and block shear towards the leg's toe.
void CheckConnectCleatLegRupture(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                 ZoziRuvururCalculationRecordClass* record, ConnectResultTypeSet resultType);
