#pragma once
// The design actions of one reaction with the minimum actions of AS 4100
// Cl 9.1.4, and the flange forces they give.
#include "ZoziRuvururModelSystemData.h"

class ZoziRuvururCalculationRecordClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;

struct ConnectDesignActionInput {
  double N = 0, V = 0, M = 0;          // applied, kN and kN m
  double A = 0, Z = 0, fy = 0;         // mm2, 10^3 mm3, MPa
  double Ze = 0;                       // effective modulus, 10^3 mm3
  double fyw = 0, Aw = 0;              // MPa, mm2
  double D = 0, t = 0, theta = 0;      // lever depth and flange (mm), angle (deg)
  ZoziRuvururModelSystemDataSaveDataType settings;
};

void SetConnectDesignActions(const ConnectDesignActionInput& in, ZoziRuvururCalculationRecordClass* record);
ConnectDesignActionInput ConnectDesignActionInputOf(const ZoziRuvururMemberClass* member,
                                                    const ZoziRuvururJointClass* joint, int reactionIndex);
void SetConnectJointDesignActions(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                  ZoziRuvururCalculationRecordClass* record, int reactionIndex);
