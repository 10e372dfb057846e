#pragma once
// Drawn pieces of timber with a hole through them, for the members' 3D
// views: a left, a centre and a right box, the hole cut into the centre.
// Transient drawing objects, never saved.
#include "VeskFace.h"
#include "VeskSectionElement.h"

class ManufacturedCodeClass;

// An element's start or end plane: with ignoreOffset and the owner's cut
// present it lies at the element's own end on the cut's alignment edges,
// otherwise the element base's plane applies. Shared by the solid timber,
// ZorIred web and steel web pieces.
void ApplyElementPlane(const VeskSelectableElementClass& element, VeskPlaneClass& plane, bool atEnd,
                       bool ignoreOffset);

class SolidTimberElementClass : public VeskSelectableElementClass {
  VESK_CLASS(SolidTimberElementClass)
 public:
  using VeskSelectableElementClass::VeskSelectableElementClass;

  double Offset = 0;  // mm
  bool IgnoreOffset = false;
  bool DrawHoles = false;

  bool UpdateDrawingPoints() override;
  void ApplyStartCuttingPlane(VeskPlaneClass& plane) const override;
  void ApplyEndCuttingPlane(VeskPlaneClass& plane) const override;
};

class CommonSolidTimberClass : public VeskSelectableElementClass {
  VESK_CLASS(CommonSolidTimberClass)
 public:
  explicit CommonSolidTimberClass(VeskObjectClass* parent);
  ~CommonSolidTimberClass() override;

  std::int32_t HoleLeftOffset = 0;  // mm of solid timber left of the hole zone
  std::int32_t HoleRightOffset = 0;

  // The hole outline in the piece's 2D coordinates, filled by the owner.
  VeskFaceClass* holeFace() const { return p_HoleFace.get(); }
  SolidTimberElementClass* leftElement() const { return p_Left.get(); }
  SolidTimberElementClass* centreElement() const { return p_Centre.get(); }
  SolidTimberElementClass* rightElement() const { return p_Right.get(); }

  void SetToRedraw() override;
  bool UpdateDrawingPoints() override;
  void BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) override;

 private:
  std::unique_ptr<SolidTimberElementClass> p_Left;
  std::unique_ptr<SolidTimberElementClass> p_Centre;
  std::unique_ptr<SolidTimberElementClass> p_Right;
  std::unique_ptr<VeskFaceClass> p_HoleFace;
};

class SolidTimberClass : public CommonSolidTimberClass {
  VESK_CLASS(SolidTimberClass)
 public:
  using CommonSolidTimberClass::CommonSolidTimberClass;
};

class TimberIBeamWebClass : public CommonSolidTimberClass {
  VESK_CLASS(TimberIBeamWebClass)
 public:
  using CommonSolidTimberClass::CommonSolidTimberClass;
  ManufacturedCodeClass* materialCode = nullptr;  // not owned
};
