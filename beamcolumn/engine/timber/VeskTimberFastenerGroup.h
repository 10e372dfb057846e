#pragma once
// Nailed, screwed and nail-plated groups at a support or point load
// (AS 1720.1 Cl 4.2, 4.3 and the nail-plate capacities): the capacity of
// the group for one load combination and its ratio, with the fastener
// factors and the reductions used kept for the report.
#include "TimberTypes.h"

struct TimberFastenerGroupInput {
  JointGroupTypeSet group = jgt_J1;  // of the receiving timber
  double shank = 0;        // diameter (mm), or the gauge number of a gauged screw
  bool gaugedScrew = false;
  double shankLength = 0;  // mm
  int rows = 0, columns = 0;
  bool platesBothSides = false, endGrain = false, loadInTension = false;
  bool metalSidePlate = false, plywoodPlate = false;
  double plateThickness = 0, plateGrade = 0, plateGauge = 0;  // mm, MPa, mm
  double effectiveWidth = 0;  // mm
  int moisture = 12, structuralApplication = 1;
  double lateral = 0, axial = 0;  // kN; axial positive in tension
  double jointK1 = 1;             // k1 of the joint, for the slip
  bool notColumn = true;          // screws: m = 1.5 in the slip
  double platePitch = 0;          // nail plates: degrees added to the force's angle
  double factorProduct = 1;       // without the fastener factors
};

struct TimberFastenerGroupResult {
  bool usable = false;  // false: code 66 recorded, nothing formed
  int count = 0;
  double k13 = 1, k14 = 1, k16 = 1, k17 = 1, phi = 0;
  double penetration = 0, totalReduction = 1, redFactThickness = 1;
  double charCap = 0;   // N per fastener
  double capacity = 0;  // kN
  double ratio = 0;
  double factorProduct = 0;  // the input product x the fastener factors
  double minPlateWidth = 0;  // mm, thin side plates
  double angle = 0;          // nail plates, degrees
  bool applyMinLoad = false;
  double j14 = 0, h33 = 0, jointSlip = 0;
};

TimberFastenerGroupResult CheckTimberNailGroup(const TimberFastenerGroupInput& in);
TimberFastenerGroupResult CheckTimberScrewGroup(const TimberFastenerGroupInput& in);
TimberFastenerGroupResult CheckTimberNailPlateGroup(const TimberFastenerGroupInput& in);
