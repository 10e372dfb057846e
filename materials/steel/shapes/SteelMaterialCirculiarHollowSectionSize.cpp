#include "SteelMaterialCirculiarHollowSectionSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialCirculiarHollowSectionSizeClass, SteelMaterialSizeClass)

TColor SteelMaterialCirculiarHollowSectionSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.CHSSteelColor; }

TPoint3D SteelMaterialCirculiarHollowSectionSizeClass::GetoffsetPoint() const { return MakePoint3D(depth(), depth(), 0); }

bool SteelMaterialCirculiarHollowSectionSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  const double D = depth(), R = D / 2, inner = D / 2 - web_thk();
  const bool hollow = inner > 1e-6;
  SteelOutline solid(*NewSteelFace(*this, fct_For3D, fmt_CHS));
  solid.Arc(R, R, R, 0, 360);
  if (hollow) CutHoleIntoFaceOutline(solid.face(), D, R, R, R, 360, 0, inner);
  SteelOutline outer(*NewSteelFace(*this, fct_For2D, fmt_CHS));
  outer.Arc(R, R, R, 0, 360);
  if (hollow) {
    SteelOutline hole(*NewSteelFace(*this, fct_For2D, fmt_CHS));
    hole.Arc(R, R, inner, 0, 360);
  }
  ClearNodeList();
  if (drawNodes())
    for (const TPoint3D& p : {MakePoint3D(D, R, 0), MakePoint3D(R, D, 0), MakePoint3D(0, R, 0), MakePoint3D(R, 0, 0)})
      CreateAndAddNode(p);
  return true;
}

// A tube is taken whole whatever the cut.
void SteelMaterialCirculiarHollowSectionSizeClass::UpdateBuilUpSection(const TPointF& op, double, bool, VeskBuilUpSectionClass& bus) {
  AddBuiltUpCircle(op, web_thk(), bus);
}
