/*
 * Declares a round shape sized by its depth, which replaces the common steel size's outline,
 * colour, offset point, CAD drawing and built-up section with versions suited to a circle.
 */
#pragma once
// A round bar of diameter D.
#include "SteelMaterialSize.h"

class SteelMaterialReinforcementBarSizeClass : public SteelMaterialSizeClass {
  VESK_CLASS(SteelMaterialReinforcementBarSizeClass)
 public:
  using SteelMaterialSizeClass::SteelMaterialSizeClass;
  bool UpdateDrawingPoints() override;
  TColor Get3DColor(const TVeskDrawSettings& settings) const override;
  TPoint3D GetoffsetPoint() const override;
  void DrawCrossSectionToCAD(TVeskCanvas& outCanvas, VeskCADDataClass* CADData) override;
  void UpdateBuilUpSection(const TPointF& op, double cutDepth, bool fromTop, VeskBuilUpSectionClass& bus) override;
};
