#pragma once
#include "VeskSettingsEnums.h"  // FaceMaterialTypeSet
// Faces: ordered polygons of 3D points that drawable objects rebuild from
// their geometry. 2D drawings outline them, the 3D view tessellates or
// strokes them, and section and plan code use their polygon tests. A face
// closed as a polygon repeats its first point as its last: the edge walks
// below go from point i to i + 1 and never wrap.
#include <cstdint>

#include "VeskGeometryTypes.h"
#include "VeskObject.h"

class VeskLineClass;

// What a face is drawn as.
enum FaceTypeSet : std::uint8_t {
  fct_For2D,      // 2D drawings only
  fct_For3D,      // 3D view only
  fct_For23D,     // both
  fct_LineStrip,  // an open polyline
  fct_For2DHole,  // hole in a 2D drawing
  fct_Hole,
};


enum AxisTypeSet : std::uint8_t { axt_X, axt_Y, axt_Z };

#pragma pack(push, 4)
struct VeskFacePointSaveDataType {
  std::int32_t recordSize = 0;
  TPoint3D Point;
  bool Locked = false;  // not used to find the face normal
  bool IsHole = false;  // point of a hole contour
  double Angle = 0;     // sort keys of SortPointsXY1
  double Distance = 0;
  bool Dummy = false;  // point of a slit joining a hole to the outline
};
struct VeskFacePointFSaveDataType {
  std::int32_t recordSize = 0;
  TPointF Point;
  bool Locked = false;
  bool IsHole = false;
  bool Dummy = false;
};
struct VeskFaceSaveDataType {
  std::int32_t recordSize = 0;
  std::int32_t Correction = 0;
  bool Reverseed = false;
  FaceMaterialTypeSet MaterialType = fmt_NotDef;
  FaceTypeSet FaceType = fct_For23D;
  bool Dummy = false;
};
#pragma pack(pop)

class VeskFacePointClass : public VeskObjectClass {
  VESK_CLASS(VeskFacePointClass)
 public:
  explicit VeskFacePointClass(VeskObjectClass* parent);

  TPoint3D point() const { return facePointData.Point; }
  void setPoint(const TPoint3D& value) { facePointData.Point = value; }
  float X() const { return facePointData.Point.X; }
  float Y() const { return facePointData.Point.Y; }
  float Z() const { return facePointData.Point.Z; }
  void setX(float value) { facePointData.Point.X = value; }
  void setY(float value) { facePointData.Point.Y = value; }
  void setZ(float value) { facePointData.Point.Z = value; }
  bool locked() const { return facePointData.Locked; }
  void setLocked(bool value) { facePointData.Locked = value; }
  bool isHole() const { return facePointData.IsHole; }
  void setIsHole(bool value) { facePointData.IsHole = value; }
  bool dummy() const { return facePointData.Dummy; }
  void setDummy(bool value) { facePointData.Dummy = value; }
  double angle() const { return facePointData.Angle; }
  void setAngle(double value) { facePointData.Angle = value; }
  double distance() const { return facePointData.Distance; }
  void setDistance(double value) { facePointData.Distance = value; }

  void SetData(const TPoint3D& value) { facePointData.Point = value; }
  void Translate(const TPoint3D& offset);
  void ScalePoint(double factor);
  void ScalePointY(double factor);
  // Rotations in degrees about the axes through the local origin.
  void RotateX(double angle);  // from Z towards Y
  void RotateY(double angle);  // from X towards Z
  void RotateZ(double angle);  // from X towards Y
  void RotateXOrigin(const TPoint3D& origin, double angle);
  // Z is taken with a minus sign, so an angle of 0 reflects Z about the
  // origin's Z; Rotate3D skips zero angles.
  void RotateYOrigin(const TPoint3D& origin, double angle);
  void RotateZOrigin(const TPoint3D& origin, double angle);
  // About X, then Y, then Z through origin; angles within 1e-6 of 0 skipped.
  void Rotate3D(const TPoint3D& origin, const TPoint3D& angles);
  void Rotate2D(const TPointF& origin, double angle);

  // Point and Dummy.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // Locked and IsHole.
  void PasteDrawPropertiesTo(VeskObjectClass* target) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // Only X, Y and Z go to XML, as the child element "PointData".
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;

  VeskFacePointSaveDataType facePointData;
};

// A lighter 2D point with the same flags, for plan outlines.
class VeskFacePointFClass : public VeskObjectClass {
  VESK_CLASS(VeskFacePointFClass)
 public:
  explicit VeskFacePointFClass(VeskObjectClass* parent);

  TPointF point() const { return facePointFData.Point; }
  float X() const { return facePointFData.Point.X; }
  float Y() const { return facePointFData.Point.Y; }
  bool locked() const { return facePointFData.Locked; }
  void setLocked(bool value) { facePointFData.Locked = value; }
  bool isHole() const { return facePointFData.IsHole; }
  void setIsHole(bool value) { facePointFData.IsHole = value; }
  bool dummy() const { return facePointFData.Dummy; }
  void setDummy(bool value) { facePointFData.Dummy = value; }

  void SetData(const TPointF& value) { facePointFData.Point = value; }
  void Translate(const TPointF& offset);
  void Rotate(const TPointF& origin, double angle);
  void Rotate(const TPoint3D& origin, double angle);  // about origin's X and Y

  VeskFacePointFSaveDataType facePointFData;
};

using VeskFacePointListClass = VeskOwningList<VeskFacePointClass>;

class VeskFaceClass : public VeskObjectClass {
  VESK_CLASS(VeskFaceClass)
 public:
  explicit VeskFaceClass(VeskObjectClass* parent);

  void CreateLists() override;

  // ---- points ----
  VeskFacePointClass* CreateAndAddFacePoint(const TPoint3D& point);
  // At a 0-based list position.
  VeskFacePointClass* CreateAndInsertFacePoint(int index, const TPoint3D& point);
  VeskFacePointClass* GetFacePoint(int i) const { return p_Points.GetItem(i); }  // 1-based
  int numberOfFacePoints() const { return p_Points.count(); }
  void ClearPoints() { p_Points.Clear(); }
  const VeskFacePointListClass& points() const { return p_Points; }

  // ---- whole-face transforms ----
  void Translate(const TPoint3D& offset);
  void ScalePoints(double factor);
  void ScalePointsY(double factor);
  void RotateX(double angle);
  void RotateY(double angle);
  void RotateZ(double angle);
  void RotateZOrigin(const TPoint3D& origin, double angle);
  void Rotate2D(const TPointF& origin, double angle);
  // axt_Y and axt_Z turn the face; axt_X leaves it as it is.
  void Rotate(AxisTypeSet axis, double angle);

  // ---- order ----
  void ReversePointsOrder();
  void FlipHorizontally();  // X negated, then the order reversed
  void FlipVertically();    // Y negated, then the order reversed
  // Turns the order round until point is first; a point of another face
  // changes nothing.
  void MakeFirstPoint(VeskFacePointClass* point);
  // By the direction from the centre, then the farther point first.
  void SortPointsXY1();

  // ---- queries ----
  // Unit normal of the points that are not Locked, Dummy or IsHole;
  // (1, 1, 1) until three usable points span a triangle.
  TPoint3D GetNormal() const;
  bool FaceIsClockwise() const;
  // Even-odd test against the points rounded to integers.
  bool PointIsInside(const TPoint& point) const;
  bool FaceIsInside(const VeskFaceClass& face) const;
  bool OverlappingFace(const VeskFaceClass& face) const;
  // Smallest plan distance to an edge; the largest double below two points.
  double MinimumPointDistance(const TPoint& point) const;
  // Smallest distance between the points of the two faces; 2^63 when
  // either is empty.
  double FindClosestDistance(const VeskFaceClass& face) const;
  VeskFacePointClass* FindPointAtMaxY() const;
  bool IsCutByLineSegment(const VeskLineClass& line, double tolerance) const;
  // The crossing of the first edge the segment crosses.
  bool IntersectWithLineSegment(const VeskLineClass& line, TPoint3D& point, double tolerance) const;
  // From edge edgeIndex (1-based) on, the first edge the infinite line meets;
  // edgeIndex becomes that edge's start.
  bool IntersectWithLine(const VeskLineClass& line, int& edgeIndex, double tolerance, TPoint3D& point) const;
  // Mean X and Y of the points, Z 0.
  TPoint3D GetCentrePoint() const;

  // ---- editing ----
  // Appends to result the part of this face on the given side of the line
  // (the value of OnLineLeft to keep); true when an edge was cut.
  bool CutByLine(const VeskLineClass& line, bool side, VeskFaceClass& result) const;
  // Joins a hole contour into this face with a slit of hidden Dummy points.
  void MergeOnClosestPoints(VeskFaceClass& face);

  TVeskRectF boundingRect() const override;
  TVeskVolumeF boundingVolume() const override;
  // Correction, material, face type and colour, then a copy of every point
  // appended to the target's points.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  std::int32_t lntCorrection() const { return faceData.Correction; }
  void setLntCorrection(std::int32_t value) { faceData.Correction = value; }
  bool isReverseed() const { return faceData.Reverseed; }
  void setIsReverseed(bool value) { faceData.Reverseed = value; }
  FaceMaterialTypeSet faceMaterialType() const { return faceData.MaterialType; }
  void setFaceMaterialType(FaceMaterialTypeSet value) { faceData.MaterialType = value; }
  FaceTypeSet faceType() const { return faceData.FaceType; }
  void setFaceType(FaceTypeSet value) { faceData.FaceType = value; }
  bool dummy() const { return faceData.Dummy; }
  void setDummy(bool value) { faceData.Dummy = value; }

  VeskFaceSaveDataType faceData;

 private:
  VeskFacePointListClass p_Points;
};

using VeskFaceListClass = VeskOwningList<VeskFaceClass>;

// Face builders.
// Points (centreX + radius cos t, centreY + radius sin t, 0) for t from
// startAngle towards endAngle in steps of step degrees while t has not passed
// endAngle, then the point at endAngle (twice when the steps end on it). A
// step of 0 gives the start point and the end point.
void AddArcPointsToFace(VeskFaceClass& face, bool locked, bool dummy, double centreX, double centreY,
                        double startAngle, double endAngle, double radius, bool isHole, int step);
// The same stepping on the ellipse (centreX + semiX cos t, centreY + semiY sin t).
void AddEllipticArcToFace(VeskFaceClass& face, bool locked, bool dummy, double centreX, double centreY,
                          double startAngle, double endAngle, double semiX, double semiY, bool isHole,
                          int step);
