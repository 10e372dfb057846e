#pragma once
// The segments between lateral restraints around a check point, on the
// compression edge and on the other edge, and the moments along each
// segment that the buckling checks read.
#include <array>
#include <vector>

#include <QString>

struct RestraintSegment {
  double left = 0, right = 0;  // mm along the member
};

// kNm at the left end, first quarter point, middle, third quarter point and
// right end, then the largest of them in size (signed).
using SegmentMoments = std::array<double, 6>;

// The calculation check points of an axis in list order with one
// combination's moments.
struct SegmentMomentLine {
  std::vector<double> positions;  // mm
  std::vector<double> moments;    // kNm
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

// The moment at x by linear interpolation along the line; index 0 and 4
// (the segment's ends) are taken 0.001 mm inside the segment. A position
// past the last point leaves the value as given.
double InterpolateSegmentMoment(const SegmentMomentLine& line, int index, double x, double current = 0);
SegmentMoments GetSegmentMoments(const SegmentMomentLine& line, const RestraintSegment& segment,
                                 const SegmentMoments& previous = {});

RestraintSegmentResult GetRestraintSegmentMoments(const RestraintSegmentInputs& inputs);
