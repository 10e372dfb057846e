#pragma once
// The welds joining the member (the column of a simple joint, the rafter
// otherwise) to its end plate or to the other member.
#include "ConnectDesignSupport.h"
#include "ConnectResultTypes.h"

class WeldDataClass;
class HaunchSteelDataClass;
class ZoziRuvururCalculationRecordClass;

struct ConnectWebMomentRatio {
  double Kmw = 0;  // share of the moment the web welds carry
  double hw = 0;   // web weld length, 0 without a web weld
};

// The inputs of the flange and web weld checks, filled from the joint.
struct ConnectWeldInput {
  ConnectSection S;
  double T = 0;         // flange thickness of the section in force
  double angle = 0;     // deg
  bool halfAngle = false;
  bool addHaunch = false;
  double haunchDepth = 0;
  bool flangeWeld = true, webWeld = true;  // the joint's switches
  bool columnIsMSF = false;
  bool applyMomentSetting = false;
  const WeldDataClass* flange = nullptr;
  const WeldDataClass* web = nullptr;
  double M = 0, V = 0;  // kN m, kN (the design actions)
  // A rafter flange welded to a hollow column's face: the welds' effective
  // run, 2 beff (mm); below 0 outside the face forms' range.
  double faceRun = 0;
};

// With columnSide, the column's welds to its end plate at an apex or mitred
// knee joint, at the rafter's angle.
ConnectWeldInput ConnectWeldInputOf(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                    const ZoziRuvururCalculationRecordClass* record, bool columnSide = false);
ConnectWebMomentRatio GetWebMomentRatio(const ConnectWeldInput& in);
// False (nothing written) when the weld has no weld type: the caller stops.
bool CheckConnectFlangeWeld(const ConnectWeldInput& in, ZoziRuvururCalculationRecordClass* record,
                            ConnectResultTypeSet resultType);
bool CheckConnectWebWeld(const ConnectWeldInput& in, ZoziRuvururCalculationRecordClass* record,
                         ConnectResultTypeSet resultType);

// The weld all round a hollow section or a circular base plate's tube.
struct ConnectAllRoundWeldInput {
  ConnectSection S;
  bool circularPlate = false;
  const WeldDataClass* weld = nullptr;
};
ConnectAllRoundWeldInput ConnectAllRoundWeldInputOf(const ZoziRuvururMemberClass* member,
                                                    const ZoziRuvururJointClass* joint);
// False (nothing written) when the weld has no weld type. The weld data is
// read only.
bool CheckConnectAllRoundWeld(const ConnectAllRoundWeldInput& in, ZoziRuvururCalculationRecordClass* record,
                              ConnectResultTypeSet resultType);

// A haunch's web welded to its member's flange, along both faces for the
// haunch's length: it sheds the force of the haunch's flange (the deepened
// section's flange force on the haunch's side; on the column, whose haunch
// side the record does not tell, the larger) into the member, taken as
// spread evenly along the run (Cl 9.7.3.10). The ratio goes to the rafter's
// or the column's field. False (nothing written) when the weld has no weld
// type or size: the caller stops.
bool CheckConnectHaunchWeld(const HaunchSteelDataClass* haunch, bool onColumn, ZoziRuvururCalculationRecordClass* record,
                            ConnectResultTypeSet resultType);
