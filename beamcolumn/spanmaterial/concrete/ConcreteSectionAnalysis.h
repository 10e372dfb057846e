#pragma once
// Analysis of a reinforced concrete cross section at one position along the
// member: a neutral axis of given direction splits the section, a
// rectangular stress block gives the concrete compression, the bars their
// forces, and the axis moves by halving steps until compression and tension
// balance. Section millimetres, x to the right, y upwards; forces in N.
#include <vector>

struct ConcreteSectionPoint {
  double x = 0;
  double y = 0;
};

// One contour of the section; holes are subtracted.
struct ConcreteSectionPolygon {
  std::vector<ConcreteSectionPoint> points;
  bool hole = false;
};

struct ConcreteSectionBar {
  ConcreteSectionPoint at;  // bar centre
  double area = 0;          // mm²
  double ymod = 0;          // MPa
  double fsy = 0;           // yield stress, MPa
};

// A line through p in the direction angle (degrees); left is the side of a
// positive cross product of the direction with the offset from p; a point
// on the line counts as right.
struct ConcreteAxisLine {
  ConcreteSectionPoint p;
  double angle = 0;
  bool OnLeft(const ConcreteSectionPoint& q) const;
  double Distance(const ConcreteSectionPoint& q) const;
  // The point at distance d from q across the line, to the left for d > 0.
  ConcreteSectionPoint Moved(const ConcreteSectionPoint& q, double d) const;
};

struct ConcreteSectionResults {
  double TotalArea = 0, LeftArea = 0, RightArea = 0;
  double CcTotal = 0, CcLeft = 0, CcRight = 0;
  double MaxDistLeft = 0, MaxDistRight = 0;
  double FbRatioLeft = 0, FbRatioRight = 0;
  double FbLeft = 0, FbRight = 0;
  double MbLeft = 0, MbRight = 0;
  double No = 0, Dg = 0, Dq = 0;
  double ConcCompArea = 0, ConcAxialCap = 0;
  ConcreteSectionPoint CentroidXY, LeftCentroidXY, RightCentroidXY;
  ConcreteSectionPoint ACOriginLeft, ACOriginRight, ACLeftCentroidXY, ACRightCentroidXY;
};

class ConcreteSectionAnalysis {
 public:
  // The section and the bars that take part at the analysis position.
  ConcreteSectionAnalysis(std::vector<ConcreteSectionPolygon> section, std::vector<ConcreteSectionBar> bars, double fc,
                          double gamma);

  // Inputs and state kept by the span between calls.
  ConcreteSectionPoint origin;
  double angle = 0;
  ConcreteSectionResults results;
  // An invalid concrete choice leaves every area and force at 0.
  bool valid = true;

  double sectionArea() const { return p_area; }
  ConcreteSectionPoint centroid() const { return p_centroid; }

  // Axis through the centroid; horizontal without moments, vertical for a
  // moment about y alone, else along the moment vector (Mx, My).
  void RecalculateStartingNeutralAxis(double momentX, double momentY);
  // Evaluates the section for the current origin and angle.
  bool RecalculateNeutralAxis(bool positiveMoment, bool applyGamma);
  // Balances compression against tension by moving the origin (at most 20
  // moves), then evaluates the section with the stress block.
  void RecalculateProperties1(bool positiveMoment);

  // Parts of the section either side of the last dividing line.
  const std::vector<ConcreteSectionPolygon>& leftFaces() const { return p_left; }
  const std::vector<ConcreteSectionPolygon>& rightFaces() const { return p_right; }

  // Working operations, open for the span's tests.
  void SplitFacesByLine(const ConcreteAxisLine& line);
  double GetAreaOnSide(bool left) const;
  ConcreteSectionPoint GetCentroidOnSide(bool left) const;
  double GetMaxDistanceOnSide(const ConcreteAxisLine& line, bool left) const;
  ConcreteSectionPoint GetFarthestPointOnSide(const ConcreteAxisLine& line, bool left) const;
  double GetBarYieldForceOnSide(const ConcreteAxisLine& line, bool left) const;
  double GetBarMomentOnSide(const ConcreteAxisLine& line, bool left) const;
  double GetBarStrainForceOnSide(const ConcreteAxisLine& line, bool left) const;

 private:
  void RecalculateAxialCapacityLine(bool left, bool positiveMoment, bool applyGamma);
  ConcreteAxisLine StressBlockLine(const ConcreteSectionPoint& through, bool positiveMoment, bool applyGamma);
  // The stress-block factor a force or area of the current split still needs:
  // none when the split line already lies at gamma times the depth.
  double ForceGamma(bool applyGamma) const { return applyGamma ? 1.0 : p_gamma; }

  std::vector<ConcreteSectionPolygon> p_section;
  std::vector<ConcreteSectionBar> p_bars;
  std::vector<ConcreteSectionPolygon> p_left, p_right;
  double p_fc = 0;
  double p_gamma = 0.85;
  double p_area = 0;
  ConcreteSectionPoint p_centroid;
  double p_minX = 0, p_minY = 0, p_maxX = 0, p_maxY = 0;
};
