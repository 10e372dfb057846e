#pragma once
// Section elements: drawable parts of a section with a depth, a width and a
// length (solid timber parts, I-beam webs, glue gaps, steel webs, restraint
// and reinforcement parts). Each subclass draws its cross-section in its own
// UpdateDrawingPoints; the owner sets the dimensions and hands over its end
// cuts; this class extrudes the section between them.
#include <cstdint>

#include "VeskSelectableObject.h"

class VeskCuttingPlaneClass;
class VeskPlaneClass;

#pragma pack(push, 4)
struct VeskSelectableElementSaveDataType {
  std::int32_t recordSize = 0;
  double Depth = 0;  // millimetres
  double Width = 0;
  double Length = 0;
};
#pragma pack(pop)

class VeskSelectableElementClass : public VeskSelectableObjectClass {
  VESK_CLASS(VeskSelectableElementClass)
 public:
  explicit VeskSelectableElementClass(VeskObjectClass* parent);

  double depth() const { return elementData.Depth; }
  void setDepth(double value) { elementData.Depth = value; }
  double width() const { return elementData.Width; }
  void setWidth(double value) { elementData.Width = value; }
  double length() const { return elementData.Length; }
  void setLength(double value) { elementData.Length = value; }

  // The owner's cuts, never owned here; none means a square end.
  VeskCuttingPlaneClass* ICuttingPlane() const { return p_ICuttingPlane; }
  void setICuttingPlane(VeskCuttingPlaneClass* value) { p_ICuttingPlane = value; }
  VeskCuttingPlaneClass* JCuttingPlane() const { return p_JCuttingPlane; }
  void setJCuttingPlane(VeskCuttingPlaneClass* value) { p_JCuttingPlane = value; }

  // The element's start and end planes: X along its length from 0 to Length,
  // its width along -Z and its depth along Y.
  virtual void ApplyStartCuttingPlane(VeskPlaneClass& plane) const;
  virtual void ApplyEndCuttingPlane(VeskPlaneClass& plane) const;
  // The cross-section faces extruded between the two planes, in metres.
  bool UpdateFacePoints() override;

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  VeskSelectableElementSaveDataType elementData;

 private:
  void ApplyCuttingPlane(VeskPlaneClass& plane, const VeskCuttingPlaneClass& cut, double x) const;

  VeskCuttingPlaneClass* p_ICuttingPlane = nullptr;
  VeskCuttingPlaneClass* p_JCuttingPlane = nullptr;
};
