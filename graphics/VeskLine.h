#pragma once
// Working geometry: a line through two 3D points with its intersection,
// projection, distance and side tests; the polygon overlap tests of plan
// areas; a saved 2D point; and the result line of a member diagram.
//
// Lines and result lines are never saved; plane points are saved with their
// owners.
#include <cstdint>

#include "VeskCommonTypes.h"  // ActionTypeSet
#include "VeskGeometryTypes.h"
#include "VeskObject.h"

class VeskLineClass : public VeskObjectClass {
  VESK_CLASS(VeskLineClass)
 public:
  explicit VeskLineClass(VeskObjectClass* parent);
  VeskLineClass(VeskObjectClass* parent, const TPoint3D& a, const TPoint3D& b);

  TPoint3D p1() const { return p_P1; }
  TPoint3D p2() const { return p_P2; }
  void setP1(const TPoint3D& value) { p_P1 = value; }
  void setP2(const TPoint3D& value) { p_P2 = value; }

  // The length of p2 - p1 exceeds 1e-50.
  bool valid() const;
  double segmentLength() const;
  // p2 - p1.
  TPoint3D GetDirection() const;

  // p1 + t (p2 - p1).
  TPoint3D PointOnLine(double t) const;
  bool OnLine(const TPoint3D& pt, double tolerance) const;
  bool OnLineSegment(const TPoint3D& pt, double tolerance) const;
  // Strictly left of the line looking from p1 to p2, y up, in X and Y only.
  bool OnLineLeft(const TPoint3D& pt) const;
  // Perpendicular distance from the infinite line. A line of no length is a
  // point: the distance from p1.
  double PointDistanceFromLine(const TPoint3D& pt) const;
  // Signed distance of the foot from p1 along the line; 0 for a line of no
  // length.
  double PointDistanceAlongLine(const TPoint3D& pt) const;
  // The foot of the perpendicular; p1 for a line of 1e-6 or shorter.
  TPoint3D PointProjectionOnLine(const TPoint3D& pt) const;
  double PointDistanceFromLineSegment(const TPoint3D& pt) const;
  // The point at distance d to the left of pt, z 0; the origin when the
  // line's plan direction is 1e-6 or shorter.
  TPoint3D PointOnDistanceFromLine(const TPoint3D& pt, double d) const;
  TPoint3D MirrorPoint(const TPoint3D& pt, double tolerance) const;
  // Direction of b - a in plan, degrees 0 to 360.
  static double AngleWithXAxis(const TPoint3D& a, const TPoint3D& b);
  // Angle (0 to 180) between the two segments measured away from their
  // shared end; 0 when either is 1e-6 or shorter.
  double AngleXY(const VeskLineClass& line) const;
  bool IsLineParallelWith(const VeskLineClass& line, double angleTolerance) const;
  // Both lines infinite; false for lines within 1 degree of parallel. For
  // lines that do not meet in space the point lies on this line. The point is
  // left as it was on failure.
  bool IntersectionWithLine(const VeskLineClass& line, TPoint3D& point) const;
  // ... and the point on the other line's segment.
  bool IntersectionWithLineSegment(const VeskLineClass& line, TPoint3D& point, double tolerance) const;
  // ... and the point on both segments.
  bool LineSegmentIntersectionWithLineSegment(const VeskLineClass& line, TPoint3D& point,
                                              double tolerance) const;

  void Translate(const TPoint3D& vector);
  // About the vertical axis through origin, from X towards Z.
  void RotateY(const TPoint3D& origin, double angle);
  // In plan about origin, from X towards Y.
  void RotateZ(const TPoint3D& origin, double angle);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

 private:
  TPoint3D p_P1;
  TPoint3D p_P2;
};

using VeskLineListClass = VeskOwningList<VeskLineClass>;

// Overlap tests of integer polygons; each polygon closes from its last point
// to its first.
// False on a vertex or an edge (tolerance 1), else the even-odd rule.
bool PointStrictlyInPolygon(const TPoint& point, const TPointArray& polygon);
// The polygons overlap: edges cross away from their ends, or a vertex of one
// lies strictly inside the other. Polygons that only touch do not overlap.
bool PolygonEdgesIntersect(const TPointArray& a, const TPointArray& b);

// A saved 2D point.
class PlanePointClass : public VeskObjectClass {
  VESK_CLASS(PlanePointClass)
 public:
  explicit PlanePointClass(VeskObjectClass* parent);

  TPointF point() const { return p_Point; }
  void setPoint(const TPointF& value) { p_Point = value; }
  float X() const { return p_Point.X; }
  float Y() const { return p_Point.Y; }
  void setX(float value) { p_Point.X = value; }
  void setY(float value) { p_Point.Y = value; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // The point follows the inherited records without a size of its own.
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;

 private:
  TPointF p_Point;
};

using PlanePointListClass = VeskOwningList<PlanePointClass>;

#pragma pack(push, 4)
struct ResultPlanePointSaveDataType {
  std::int32_t recordSize = 0;
  bool isMaxMin = false;
  bool isMax = false;
  bool isMin = false;
};
#pragma pack(pop)

// A point of a result diagram with its extreme-value marks (not saved).
class ResultPlanePointClass : public PlanePointClass {
  VESK_CLASS(ResultPlanePointClass)
 public:
  explicit ResultPlanePointClass(VeskObjectClass* parent);

  bool isMaxMin() const { return resultData.isMaxMin; }
  bool isMax() const { return resultData.isMax; }
  bool isMin() const { return resultData.isMin; }
  void setIsMaxMin(bool value) { resultData.isMaxMin = value; }
  void setIsMax(bool value) { resultData.isMax = value; }
  void setIsMin(bool value) { resultData.isMin = value; }

  ResultPlanePointSaveDataType resultData;
};


#pragma pack(push, 4)
struct VeskResultLineSaveDataType {
  std::int32_t recordSize = 0;
  double Step = 0;
  ActionTypeSet ActionType = at_Axial;
};
#pragma pack(pop)

// A polyline of (distance along the member, value) points with its extreme
// values marked for the result diagram.
class VeskResultLineClass : public VeskObjectClass {
  VESK_CLASS(VeskResultLineClass)
 public:
  explicit VeskResultLineClass(VeskObjectClass* parent);

  void CreateLists() override;
  void ClearPoints();
  PlanePointClass* CreateAndAddInitialPlanePoint(const TPointF& point);
  ResultPlanePointClass* CreateAndAddResultPoint(const TPointF& point);
  int numberOfInitialPoints() const { return p_InitialPoints.count(); }
  PlanePointClass* GetInitialPoint(int i) const { return p_InitialPoints.GetItem(i); }
  int numberOfResultPoints() const { return p_ResultPoints.count(); }
  ResultPlanePointClass* GetResultPoint(int i) const { return p_ResultPoints.GetItem(i); }

  // Appends a result point per input point and marks the ends and the peaks
  // and troughs of nine-point windows as extreme values.
  void Recalculate();
  // Linear interpolation between the input points; 0 outside them.
  double GetValueAtDistance(double distance) const;

  double step() const { return resultLineData.Step; }
  void setStep(double value) { resultLineData.Step = value; }
  ActionTypeSet actionType() const { return resultLineData.ActionType; }
  void setActionType(ActionTypeSet value) { resultLineData.ActionType = value; }

  VeskResultLineSaveDataType resultLineData;

 private:
  PlanePointListClass p_InitialPoints;
  VeskOwningList<ResultPlanePointClass> p_ResultPoints;
};
