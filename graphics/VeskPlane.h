#pragma once
// Planes and the end cuts of spans.
//
// VeskPlaneClass is a drawable plane given by a normal and an origin; the
// coordinate systems and drawing planes derive from it, and spans and section
// elements place their end cuts with temporary planes. A cut
// (VeskCuttingPlaneClass) is square to the span unless its own plane normal
// says otherwise, moved past or into the end by a length or a percentage of
// the span, and aligned to an edge or the centre of the section. The I and J
// classes add nothing but their names, which tell the two ends apart in files.
#include <cstdint>
#include <memory>
#include <span>

#include "VeskFieldTable.h"
#include "VeskSelectableObject.h"

class VeskLineClass;

// How the direction of a plane normal was given.
enum VectorType : std::uint8_t { _vtX, _vtY, _vtZ, _vtUserXYZ, _vtSpherical, _vtUnknown };
std::span<const char* const> VeskEnumNames(VectorType);

enum LengthDefinitionTypeSet : std::uint8_t { ldt_Length, ldt_Ratio };
std::span<const char* const> VeskEnumNames(LengthDefinitionTypeSet);
std::span<const char* const> VeskEnumNames(VAlignementTypeSet);
std::span<const char* const> VeskEnumNames(HAlignementTypeSet);

// ---------------------------------------------------------------------------
// Planes.

#pragma pack(push, 4)
struct VeskPlaneSaveDataType {
  std::int32_t recordSize = 0;
  TPoint3D Normal{0, 0, 1};
  TPoint3D Origin{0, 0, 0};
};
#pragma pack(pop)

class VeskPlaneClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskPlaneClass)
 public:
  explicit VeskPlaneClass(VeskObjectClass* parent);

  // The normal need not be of unit length; PointDistance counts in units of it.
  TPoint3D normal() const { return planeData.Normal; }
  void setNormal(const TPoint3D& value);
  TPoint3D origin() const { return planeData.Origin; }
  void setOrigin(const TPoint3D& value);
  // Normal . Origin.
  double constant() const;

  // Normal . pt - constant (signed).
  double PointDistance(const TPoint3D& pt) const;
  bool OnPlane(const TPoint3D& pt, double tolerance) const;
  // The foot of the perpendicular from pt; pt itself for a plane without a
  // normal.
  TPoint3D ProjectToPlane(const TPoint3D& pt) const;
  // The line taken as infinite; false for an invalid line or one within 1e-6
  // of parallel to the plane (point unchanged then).
  bool IntersectWithLine(const VeskLineClass& line, TPoint3D& point) const;
  // The same point, true only when it lies on the segment (tolerance 1).
  bool IntersectWithLineSegment(const VeskLineClass& line, TPoint3D& point) const;
  // The normal's spherical angles with A folded into -90..90; B turned a
  // quarter unless the normal is vertical.
  SphericalType rotation() const;

  // Subclasses derive their axes here; run by EnsureCalculated.
  virtual void CalculateAxes() {}
  void EnsureCalculated();

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  // After the inherited children: "NormalData", then "OriginData".
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;

  VeskPlaneSaveDataType planeData;
};

// ---------------------------------------------------------------------------
// Plane normals.

#pragma pack(push, 4)
struct VeskPlaneNormalSaveDataType {
  std::int32_t recordSize = 0;
  TPoint3D NormalPoint{1, 0, 0};
  SphericalType NormalSpherical{0, 0, 0};
  VectorType NormalType = _vtX;
};
#pragma pack(pop)

// A direction given as an axis, a vector or spherical angles; the vector and
// the angles follow each other.
class VeskPlaneNormalClass : public VeskObjectClass {
  VESK_CLASS(VeskPlaneNormalClass)
 public:
  explicit VeskPlaneNormalClass(VeskObjectClass* parent);

  TPoint3D normalPoint() const { return normalData.NormalPoint; }
  void setNormalPoint(const TPoint3D& value);
  SphericalType normalSpherical() const { return normalData.NormalSpherical; }
  void setNormalSpherical(const SphericalType& value);
  VectorType normalType() const { return normalData.NormalType; }
  void setNormalType(VectorType value);
  // The spherical angles of the vector with A folded into -90..90.
  SphericalType rotation() const;

  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreRecord(const QString& recordName, bool firstAttribute, const QString& value,
                     const QString& attributeName) override;

  VeskPlaneNormalSaveDataType normalData;
};

// ---------------------------------------------------------------------------
// Cutting planes.

// Fields in the order they are written to XML.
#define VESK_FIELDS_VeskCuttingPlane(X)                                                 \
  X(double, Length, 0.0, "Length", IfChanged)                                           \
  X(double, Ratio, 0.0, "Ratio", IfChanged)                                             \
  X(VAlignementTypeSet, VAlignement, va_Center, "VAlignement", IfChanged)               \
  X(HAlignementTypeSet, HAlignement, ha_Center, "HAlignement", IfChanged)               \
  X(LengthDefinitionTypeSet, OffsetDefinitionType, ldt_Length, "OffsetDefinitionType", IfChanged)
VESK_RECORD(VeskCuttingPlaneSaveDataType, VESK_FIELDS_VeskCuttingPlane)

// One end cut of a span or element.
class VeskCuttingPlaneClass : public VeskObjectClass {
  VESK_CLASS(VeskCuttingPlaneClass)
 public:
  explicit VeskCuttingPlaneClass(VeskObjectClass* parent);
  ~VeskCuttingPlaneClass() override;

  // Percentage of the span length.
  double ratio() const { return cuttingData.Ratio; }
  void setRatio(double value);
  // Millimetres.
  double length() const { return cuttingData.Length; }
  void setLength(double value);
  LengthDefinitionTypeSet offsetDefinitionType() const { return cuttingData.OffsetDefinitionType; }
  void setOffsetDefinitionType(LengthDefinitionTypeSet value);
  VAlignementTypeSet VAlignement() const { return cuttingData.VAlignement; }
  void setVAlignement(VAlignementTypeSet value);
  HAlignementTypeSet HAlignement() const { return cuttingData.HAlignement; }
  void setHAlignement(HAlignementTypeSet value);
  VeskPlaneNormalClass* planeNormal() const { return p_PlaneNormal.get(); }

  // How far the cut lies beyond the end node (negative: into the span). A
  // ratio counts on the span length of the enclosing span, 0 without one.
  virtual double offset() const;

  bool hasChanged() const override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  // The plane normal only when it has changed.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCuttingPlaneSaveDataType cuttingData;

 private:
  void Changed();
  std::unique_ptr<VeskPlaneNormalClass> p_PlaneNormal;
};

class VeskCuttingIPlaneClass : public VeskCuttingPlaneClass {
  VESK_CLASS(VeskCuttingIPlaneClass)
 public:
  using VeskCuttingPlaneClass::VeskCuttingPlaneClass;
};

class VeskCuttingJPlaneClass : public VeskCuttingPlaneClass {
  VESK_CLASS(VeskCuttingJPlaneClass)
 public:
  using VeskCuttingPlaneClass::VeskCuttingPlaneClass;
};

// Registers the geometry classes (coordinate systems, nodes, spans, drawing
// planes, section elements, planes and cuts); after RegisterGraphicsClasses.
void RegisterGeometryClasses();
