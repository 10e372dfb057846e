#pragma once
// The unrestrained lengths of the top and bottom edges and the effective
// column lengths at a check point of a manufactured timber member, from
// the positions of the edge restraints around the point, the member's spans
// and the column restraint distances already stored on the point.
#include <vector>

struct RestraintLengthInput {
  bool frameModel = false;
  double totalXLength = 0;          // mm
  std::vector<double> spanLengths;  // mm, span 1 first
  int spanIndex = 1;                // the point's span (1-based)
  bool reactionAtPoint = false;     // a support reaction at the point's distance
  double topBefore = 0, topAfter = 0;        // nearest top-edge restraints (or the ends)
  double bottomBefore = 0, bottomAfter = 0;  // the same for the bottom edge
  double restraintDistanceColX = 0, restraintDistanceColY = 0;
  double g13X = 1, g13Y = 1;  // the point's G13 factors
};

struct RestraintLengthResult {
  double LBtop = 0, LBbot = 0, LX = 0, LY = 0;
  double g13X = 1, g13Y = 1;  // written back to the point: 0 or less becomes 1.0
};

// The reference length: the frame member's length, else the point's span.
double RestraintReferenceLength(const RestraintLengthInput& in);
// 0 < x < 10 counts restraints: trunc(r / (x + 1)); otherwise min(r, x).
double RestraintSpacing(const RestraintLengthInput& in, double x);
RestraintLengthResult SetCheckPointRestraintLengths(const RestraintLengthInput& in);
