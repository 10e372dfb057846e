#pragma once
// The shear, ply bearing and tension checks of a joint's bolt groups, and
// the combined check of a group carrying both.
#include <vector>

#include "ConnectResultTypes.h"

class BoltDataClass;
class ZoziRuvururCalculationRecordClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;

// One ply a bolt of the group in shear bears on.
struct ConnectBearingPly {
  QString name;
  double tp = 0;        // mm
  double fup = 0;       // MPa
  bool fuFromFy = false;  // the grade had no fu
  double ae = -1;       // mm; < 0 for a continuous ply (no end)
};

struct ConnectBoltInput {
  double V = 0, M = 0;  // design shear (kN) and moment (kN m)
  bool simpleCircular = false;
  bool capPlate = false;
  const BoltDataClass* top = nullptr;
  const BoltDataClass* bottom = nullptr;
  double leverDepth = 0;  // d'
  double plateDepth = 0, topEndEdge = 0, bottomEndEdge = 0;
  double pryFactor = 1.3;
  // The end plate's flexure was worked out before the bolts: only then can
  // its T-stubs show the bolts failing before the plate pries.
  bool plateFlexureChecked = false;
  // What the tension bolts clamp the end plate to: a T-stub of its own (the
  // column flange, an apex's column end plate), or a part whose prying no
  // check works out (it pries; anchors in concrete keep their prying, EN
  // 1993-1-8 6.2.6.11 (2)).
  enum class Clamped { Unknown, ColumnFlange, ColumnEndPlate };
  Clamped clamped = Clamped::Unknown;
  std::vector<ConnectBearingPly> plies;
};

ConnectBoltInput ConnectBoltInputOf(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                    const ZoziRuvururCalculationRecordClass* record);
// The groups the checks below read have a bolt, a count and a capacity: the
// group in shear and, with a tension check, the group in tension. Otherwise
// their ratios would read 0, a pass for a check never made.
bool ConnectBoltsCheckable(const ConnectBoltInput& in, bool withTension);
void CheckConnectBoltShear(const ConnectBoltInput& in, ZoziRuvururCalculationRecordClass* record,
                           ConnectResultTypeSet resultType);
void CheckConnectBoltBearing(const ConnectBoltInput& in, ZoziRuvururCalculationRecordClass* record,
                             ConnectResultTypeSet resultType);
void CheckConnectBoltTension(const ConnectBoltInput& in, ZoziRuvururCalculationRecordClass* record,
                             ConnectResultTypeSet resultType);
// The slip of the group in shear when it is friction type (8.8/TF): its
// shear a bolt on one interface, with the tension it also carries (Cl
// 9.3.3). The design actions stand in for the serviceability ones.
void CheckConnectBoltSlip(const ConnectBoltInput& in, ZoziRuvururCalculationRecordClass* record,
                          ConnectResultTypeSet resultType);
// A friction-type (TF) bolt group.
bool ConnectFrictionGroup(const BoltDataClass* b);

// The rows (down the cleat, from its top) and columns (along the leg, from
// its heel) of a cleat leg's bolts.
struct ConnectCleatBolts {
  const BoltDataClass* b = nullptr;
  int rows = 0, cols = 0;
  double pitch = 0, gauge = 0, top = 0, side = 0, df = 0, dh = 0;
  int count() const { return rows * cols; }
  // The group's centroid from the first column (the heel side).
  double centroidFromFirst() const { return cols > 1 ? (cols - 1) * gauge / 2 : 0; }
};
ConnectCleatBolts ConnectCleatBoltsOf(const BoltDataClass* b);

// The bolts of a cleat joint, both legs: the rafter's group (through the
// rafter web and every cleat applied, in shear on as many planes) eccentric
// by its distance from the column face (Cl 9.4.1, elastic), and the column's
// group (one plane a bolt) in direct shear, each with its ply bearing. A leg
// welded instead has no bolts; its weld is a check not made. False (nothing
// written) when a bolted leg has no bolt, no count or no capacity.
bool CheckConnectCleatBolts(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                            ZoziRuvururCalculationRecordClass* record, ConnectResultTypeSet resultType);
