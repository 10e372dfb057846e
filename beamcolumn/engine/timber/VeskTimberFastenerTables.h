#pragma once
// The characteristic capacities of nails, screws, nail plates, bolts and
// coach screws of AS 1720.1 Section 4 by joint group, and the group
// factors and joint slip that go with them, on plain numbers. Rows are the
// joint groups J1 .. J6, JD1 .. JD6 (JointGroupTypeSet order).
#include <QString>

#include "TimberTypes.h"

// Size index 1 to 7 of a nail by shank diameter (mm).
int TimberNailSizeIndex(double diameter);
// Size index 1 to 7 of a screw: by gauge number when byGauge, else by
// diameter (mm); and the diameter of a gauge's index.
int TimberScrewSizeIndex(double shank, bool byGauge);
double TimberScrewGaugeDiameter(int sizeIndex);

// N per fastener (lateral) or per mm of penetration (withdrawal); 0 out of
// range.
double TimberNailLateral(JointGroupTypeSet group, int sizeIndex);
double TimberNailWithdrawal(JointGroupTypeSet group, int sizeIndex);
double TimberScrewLateral(JointGroupTypeSet group, int sizeIndex);
double TimberScrewWithdrawal(JointGroupTypeSet group, int sizeIndex);
double TimberScrewTensionCapacity(int sizeIndex);
// Nail plates: gauge index 1 to 3 (1.0, 1.2, 1.6 mm; 0 for another gauge),
// Q0 along and Q90 across the grain, and the Hankinson value at alpha
// degrees.
int TimberNailPlateGaugeIndex(double gauge);
double TimberNailPlateQ0(JointGroupTypeSet group, int gaugeIndex);
double TimberNailPlateQ90(JointGroupTypeSet group, int gaugeIndex);
double TimberNailPlateCapacity(JointGroupTypeSet group, int gaugeIndex, double alphaDegrees);

// Bolts: bearing strengths (MPa) and slenderness coefficients.
double TimberBoltFcj(JointGroupTypeSet group);
double TimberBoltFpj(JointGroupTypeSet group);
double TimberBoltCl(JointGroupTypeSet group);
double TimberBoltCp(JointGroupTypeSet group);
// Coach-screw withdrawal (N per mm) by group and diameter (mm).
double TimberCoachScrewWithdrawal(JointGroupTypeSet group, double diameter);

// Characteristic capacity of one bolt (N) through timber of thickness b
// (mm) at theta degrees to the grain (AS 1720.1 Cl 4.4.2).
struct TimberBoltCapacity {
  double qp = 0, ql = 0, q = 0;
};
TimberBoltCapacity TimberBoltCharacteristic(JointGroupTypeSet group, double thickness, double diameter,
                                            double thetaDegrees, bool platesBothSides);

// Capacity factor of a joint: nails, screws and nail plates by application
// category 1 to 3; bolts and coach screws by size class as well.
double TimberJointPhi(int structuralApplication);
double TimberBoltPhi(double diameter, int structuralApplication);
// k17 of nails and screws by moisture and the number of fasteners.
double TimberNailFactorK17(int moisture, int count);

// Joint slip factors and slip of bolted and screwed groups.
double TimberJointFactorJ14(double jointK1, int moisture);
double TimberJointFactorH33(int moisture, bool metalConnection);
double TimberJointSlip(int count, double force, double charCapacity, double j14, double h33, bool flag);

// A group the rules can divide by: rows, columns and diameter all positive.
// Otherwise false, with input-check code 66 and the reason recorded.
bool TimberFastenerGroupUsable(int rows, int columns, double diameter);
