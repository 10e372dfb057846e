#pragma once
// A group of bolts or coach screws through a timber member at a support or
// point load (AS 1720.1 Cl 4.4, 4.5): the capacity of one fastener for the
// direction of the force, each fastener of the grid reduced for spacing,
// thickness, end and edge distance, the group's capacity, ratio and slip,
// and the warning and error lines of bolts placed too close to an end or
// edge.
#include <QString>

#include "TimberTypes.h"
#include "VeskCommonTypes.h"

struct TimberBoltGroupInput {
  bool coachScrew = false;
  JointGroupTypeSet group = jgt_J1;            // the member's joint group
  JointGroupTypeSet withdrawalGroup = jgt_J1;  // coach screws in tension
  double diameter = 0, shankLength = 0;        // mm
  int rows = 0, columns = 0;
  double rowSpacing = 0, columnSpacing = 0, endOffset = 0, edgeOffset = 0;  // mm
  bool platesBothSides = false, loadInTension = false;
  double thickness = 0;       // mm of timber the fasteners pass through (pieces x width)
  double effectiveWidth = 0, effectiveDepth = 0;
  int moisture = 12, structuralApplication = 1;
  bool supportPresent = false;
  int supportNumber = 0;
  SpanMaterialTypeSet supportMaterial = smt_Timber;
  bool noAxialLoad = true;
  double lateral = 0, axial = 0;  // kN; axial positive in tension
  double jointK1 = 1;             // k1 of the joint, for J14
  double factorProduct = 1;       // without the fastener factors
  double endDistance = 0;         // e0, whole mm from the member end
  bool continuesBeam = false;
};

struct TimberBoltGroupResult {
  bool usable = false;  // false: code 66 recorded, nothing formed
  double theta = 0, charCap = 0, thicknessRatio = 0;
  double k16 = 1, k17 = 1, phi = 0;
  bool halfGroup = false;
  double capacity = 0;  // kN
  double ratio = 0;
  double totalReduction = 0;
  double factorProduct = 0;  // the input product x k16 x k17
  // The reduction factors of the last fastener.
  double redFactPlSpace = 1, redFactPpSpace = 1, redFactEndDist = 1, redFactEdgeDist = 1;
  double j14 = 0, h33 = 0, jointSlip = 0;
  QString errorMessage;  // empty unless the group is reduced
};

TimberBoltGroupResult CheckTimberBoltGroup(const TimberBoltGroupInput& in);
