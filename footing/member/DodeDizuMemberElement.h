#pragma once
// The solid blocks of a footing's 3D view: the footing, its up-stand, the
// back-fill above it and the ground surface. Each is a height (Length, mm)
// under its top-centre node; only the face colour tells them apart. The
// member places them; their faces come with the drawings.
#include <memory>

#include "VeskFieldTable.h"
#include "VeskNode.h"
#include "VeskSelectableObject.h"
#include "VeskCompMemberHole.h"  // ElementShapeTypeSet

#define VESK_FIELDS_DodeDizuMemberElement(X) \
  X(double, Depth, 0.0, "", Never)           \
  X(double, Width, 0.0, "", Never)           \
  X(double, Length, 0.0, "", Never)
VESK_RECORD(DodeDizuMemberElementSaveDataType, VESK_FIELDS_DodeDizuMemberElement)

class DodeDizuMemberElementClass : public VeskSelectableObjectClass {
  VESK_CLASS(DodeDizuMemberElementClass)
 public:
  explicit DodeDizuMemberElementClass(VeskObjectClass* parent);
  ~DodeDizuMemberElementClass() override;

  double depth() const { return elementData.Depth; }
  void setDepth(double value);
  double width() const { return elementData.Width; }
  void setWidth(double value);
  double length() const { return elementData.Length; }
  void setLength(double value);
  bool isSet() const { return elementData.Length > 0; }
  VeskNodeClass* node() const { return p_Node.get(); }
  // The colour the footing settings give this block.
  void setFaceColour(TColor value) { p_FaceColour = value; }

  // The plan outline of the owning footing in the block's own x-y plane;
  // the 3D faces are its caps a Length apart and the sides between them.
  bool UpdateDrawingPoints() override;
  bool UpdateFacePoints() override;
  TColor GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const override;

  void CreateLists() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  DodeDizuMemberElementSaveDataType elementData;

 protected:
  // The footing's shape and its two plan sizes, or false without a footing.
  bool PlanOfFooting(ElementShapeTypeSet& type, double& across, double& along) const;

 private:
  std::unique_ptr<VeskNodeClass> p_Node;
  TColor p_FaceColour = TColor(0xFF0000);
};

class DodeDizuingMemberElementClass : public DodeDizuMemberElementClass {
  VESK_CLASS(DodeDizuingMemberElementClass)
 public:
  using DodeDizuMemberElementClass::DodeDizuMemberElementClass;
};
class VeskUpStandMemberElementClass : public DodeDizuMemberElementClass {
  VESK_CLASS(VeskUpStandMemberElementClass)
 public:
  using DodeDizuMemberElementClass::DodeDizuMemberElementClass;
};
class VeskBackFillMemberElementClass : public DodeDizuMemberElementClass {
  VESK_CLASS(VeskBackFillMemberElementClass)
 public:
  using DodeDizuMemberElementClass::DodeDizuMemberElementClass;
};
class VeskGroundSurfaceMemberElementClass : public DodeDizuMemberElementClass {
  VESK_CLASS(VeskGroundSurfaceMemberElementClass)
 public:
  using DodeDizuMemberElementClass::DodeDizuMemberElementClass;
  // Also the ground on the half plan y >= 0 with the footing cut out.
  bool UpdateDrawingPoints() override;
};
