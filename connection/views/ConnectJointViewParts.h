#pragma once
// What the end views and the elevation read alike of a joint: the plate
// extension above the member, the bolt rows of an end plate, and the
// stretch of column shown behind a rafter plate.
#include <vector>

#include "ConnectionPartTypes.h"

class BoltDataClass;
class EndPlateDataClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;

// A bolt row of an end plate: its depth below the plate top and the hole
// offsets across it from the plate's centre line.
struct ConnectBoltRow {
  double depth = 0;
  std::vector<double> across;
  bool outer = true;
};
// The rows of one bolt set, top bolts down from the top, bottom bolts up from
// the plate's bottom (depth still measured from the top).
std::vector<ConnectBoltRow> ConnectBoltRows(const EndPlateDataClass& plate, const BoltDataClass& bolts, bool top);

// The plate's extension above the member's top, V of the end view.
double ConnectPlateExtension(const ZoziRuvururJointClass& joint, const EndPlateDataClass& plate, double projectedDepth);

// The column stretch behind a rafter plate: its length A and the plate top
// below the origin level.
struct ConnectColumnStretch {
  double A = 0;
  double plateTopBelow = 0;  // c - w
  bool topShown = false, bottomShown = false;
};
ConnectColumnStretch ConnectColumnStretchOf(const ZoziRuvururMemberClass& member, const ZoziRuvururJointClass& joint);

// The angle the column side's member end is cut at: half the rafter angle
// at an equal apex, the crop at the joint's end of a simple joint's column
// (negative when not cropped from the left), else 0.
double ConnectColumnCutAngle(const ZoziRuvururMemberClass& member, const ZoziRuvururJointClass& joint);

// Cosine guarded for an angle near a right angle: 1 there.
double ConnectSafeCos(double degrees);
