/*
 * Draws a circle from the depth alone, which serves as the diameter. The same full arc goes into
 * one 3D face and one 2D face, while CAD output and the built-up section receive a true circle
 * instead of the outline points.
 */
#include "SteelMaterialReinforcementBarSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialReinforcementBarSizeClass, SteelMaterialSizeClass)

TColor SteelMaterialReinforcementBarSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.RBSteelColor; }

TPoint3D SteelMaterialReinforcementBarSizeClass::GetoffsetPoint() const { return MakePoint3D(depth(), depth(), 0); }

bool SteelMaterialReinforcementBarSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  const double D = depth(), R = D / 2;
  SteelOutline solid(*NewSteelFace(*this, fct_For3D, fmt_RB));
  // The centre sits at (R, R), so the bar touches both axes: D = 20 puts it at (10, 10) and spans
  // 0 to 20 each way.
  solid.Arc(R, R, R, 0, 360);
  SteelOutline outline(*NewSteelFace(*this, fct_For2D, fmt_RB));
  outline.Arc(R, R, R, 0, 360);
  // Clearing before the test drops old nodes even when node drawing is off, and stops a repeated
  // call from doubling them.
  ClearNodeList();
  if (drawNodes())
    for (const TPoint3D& p : {MakePoint3D(D, R, 0), MakePoint3D(R, D, 0), MakePoint3D(0, R, 0), MakePoint3D(R, 0, 0)})
      CreateAndAddNode(p);
  return true;
}

void SteelMaterialReinforcementBarSizeClass::DrawCrossSectionToCAD(TVeskCanvas& outCanvas, VeskCADDataClass* CADData) {
  SteelMaterialSizeClass::DrawCrossSectionToCAD(outCanvas, CADData);
  // Without CAD data only the base class drawing is made.
  if (CADData) CADData->AddCircle(outCanvas, QPointF(depth() / 2, depth() / 2), depth() / 2);
}

// A bar is taken whole whatever the cut.
void SteelMaterialReinforcementBarSizeClass::UpdateBuilUpSection(const TPointF& op, double, bool, VeskBuilUpSectionClass& bus) {
  AddBuiltUpCircle(op, depth() / 2, bus);
}
