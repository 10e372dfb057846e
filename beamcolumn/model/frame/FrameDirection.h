#pragma once
// How a frame span's direction becomes a beam or column member: the
// elevation angle classified into member kind, reversal and member pitch,
// and a span's length projected by that pitch.
#include <QString>

struct FrameDirection {
  bool column = false;
  bool reversed = false;  // supports filled from the member's last one back
  double pitch = 0;       // degrees
};

// p in degrees, 0 <= p < 360.
FrameDirection ClassifyFrameDirection(double p);
// The length (whole mm) times cos(pitch), rounded halves to even, as a
// whole number.
QString FrameProjectedLength(double length, double pitch);
