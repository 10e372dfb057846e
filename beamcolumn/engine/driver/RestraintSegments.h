#pragma once
// The segments between lateral restraints around a check point, on the
// compression edge and on the other edge, and the moments along each
// segment that the buckling checks read.
#include <array>
#include <vector>

#include <QString>

#include "ContraflexurePoints.h"  // ContraflexureSearch

struct RestraintSegment {
  double left = 0, right = 0;  // mm along the member
};

// kNm at the left end, first quarter point, middle, third quarter point and
// right end, then the largest of them in size (signed).
using SegmentMoments = std::array<double, 6>;

// The calculation check points of an axis in list order with one
// combination's moments. With the shears (kN) at the same points, the line
// between two points is the cubic of its end moments and slopes (dM/dx =
// V), which is the exact moment under the linearly varying loads that act
// between check points; without them it is straight.
struct SegmentMomentLine {
  std::vector<double> positions;  // mm
  std::vector<double> moments;    // kNm
  std::vector<double> shears;     // kN, empty or one per point
  // The positions run from the member's start to its end: a place is
  // looked up by halving, not by walking the line.
  bool ascending = false;
};

struct RestraintSegmentInputs {
  double memberLength = 0;
  std::vector<double> topRestraints;     // lateral restraints effective at the top edge, mm
  std::vector<double> bottomRestraints;  // the same at the bottom edge
  SegmentMomentLine line;
  double distance = 0, distanceOrg = 0;  // of the check point
  bool compressionOnTop = true;          // the moment at the point is zero or positive
  bool isTimber = false;
  bool optimalDesign = false;
  bool restraintsAtPointsOfCF = false;
};

struct RestraintSegmentResult {
  RestraintSegment first, second;  // first: the compression edge
  SegmentMoments firstMoments{}, secondMoments{};
  bool halted = false;  // more crossings than the search keeps; code 66 is recorded
};

inline constexpr int kMaxContraflexurePoints = 30;
QString TooManyContraflexurePointsMessage();

// The nearest restraints strictly before and after the distance, or the
// member ends; a restraint at the point ends the segment on its nearer side.
RestraintSegment NearestRestraints(const std::vector<double>& restraints, double distance, double memberLength);

// The length of a segment around x once the reactions inside it, which
// hold the beam against twisting, cut it: from the nearest reaction (or
// segment end) before x to the nearest after it; over a reaction at x the
// longer of the two sides.
double ReactionHeldLength(const RestraintSegment& segment, double x, const std::vector<double>& reactions);

// The moment at x along the line; index 0 and 4 (the segment's ends) are
// taken 0.001 mm inside the segment. A position past the last point leaves
// the value as given.
double InterpolateSegmentMoment(const SegmentMomentLine& line, int index, double x, double current = 0);
SegmentMoments GetSegmentMoments(const SegmentMomentLine& line, const RestraintSegment& segment,
                                 const SegmentMoments& previous = {});

RestraintSegmentResult GetRestraintSegmentMoments(const RestraintSegmentInputs& inputs);
// The same on a line whose crossings were already searched (with
// kMaxContraflexurePoints); the inputs' own line is not read.
RestraintSegmentResult GetRestraintSegmentMoments(const RestraintSegmentInputs& inputs, const SegmentMomentLine& line,
                                                  const ContraflexureSearch& crossings);
