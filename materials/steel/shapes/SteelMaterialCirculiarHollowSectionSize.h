#pragma once
// A circular hollow section of diameter D and wall tw; the thread root
// diameter is kept in width.
#include "SteelMaterialSize.h"

class SteelMaterialCirculiarHollowSectionSizeClass : public SteelMaterialSizeClass {
  VESK_CLASS(SteelMaterialCirculiarHollowSectionSizeClass)
 public:
  using SteelMaterialSizeClass::SteelMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  TPoint3D GetoffsetPoint() const override;
  void UpdateBuilUpSection(const TPointF& op, double cutDepth, bool fromTop, VeskBuilUpSectionClass& bus) override;
};
