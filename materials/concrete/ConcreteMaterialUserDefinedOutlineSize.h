#pragma once
// A concrete section of a user-drawn outline with holes. Its properties
// are summed over a grid of small rectangles lying inside the outline and
// outside its holes.
#include <memory>

#include "ConcreteMaterialSize.h"
#include "MaterialOutline.h"

class VeskSectionFaceClass;

class ConcreteMaterialUserDefinedOutlineSizeClass : public ConcreteMaterialSizeClass {
  VESK_CLASS(ConcreteMaterialUserDefinedOutlineSizeClass)
 public:
  explicit ConcreteMaterialUserDefinedOutlineSizeClass(VeskObjectClass* parent);
  ~ConcreteMaterialUserDefinedOutlineSizeClass() override;

  MaterialOutlineClass* outline() const { return p_Outline.get(); }

  // Net of the holes.
  double GetsectionArea() const override;
  TPoint3D GetCentroidXY() const override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  bool ValidateInput(QStringList* errorMessages) const override;
  // False, writing nothing, when no cell lies inside the outline.
  bool RecalculateProperties() override;

  bool UpdateDrawingPoints() override;
  TVeskRectF boundingRect() const override;
  void SetToRedraw() override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void RenumberComponents() override;
  void FixUp() override;

  // The hole placed in the section: its own points moved by originPoint -
  // linkPoint. The caller owns the face.
  static void FillHoleFace(const MaterialHoleOutlineClass& hole, VeskFaceClass& face);

 private:
  std::unique_ptr<MaterialOutlineClass> p_Outline;
};
