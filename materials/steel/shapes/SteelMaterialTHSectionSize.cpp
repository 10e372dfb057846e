/*
 * Draws a folded plate profile as a single outline shared by the 2D and 3D views. The outline is
 * sharp-cornered and symmetrical about B / 2, and its sizes come from depth, width, web thickness,
 * top width and flange width. Nodes are then placed at the two bottom corners and along the top.
 */
#include "SteelMaterialTHSectionSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialTHSectionSizeClass, SteelMaterialSizeClass)

TColor SteelMaterialTHSectionSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.THSteelColor; }

bool SteelMaterialTHSectionSizeClass::UpdateDrawingPoints() {
  SteelMaterialSizeClass::UpdateDrawingPoints();
  // The lip height includes the plate: D = 100 and tw = 2 give 0.05 x 100 + 2 = 7. D runs to the
  // underside of the top plate, so the whole shape is D + tw = 102 high.
  const double D = depth(), B = Getwidth(), tw = web_thk(), top = d(), s1 = sp1(), lip = 0.05 * D + tw;
  // The points climb the left lip, follow the upper surface to the right lip and return along the
  // underside. Each web's inner line is its outer line moved tw inwards and tw down, which keeps
  // the two parallel.
  const QList<QPointF> points = {QPointF(0, 0),
                                 QPointF(0, lip),
                                 QPointF(tw, lip),
                                 QPointF(tw, tw),
                                 QPointF(s1, tw),
                                 QPointF(B / 2 - top / 2, tw + D),
                                 QPointF(B / 2 + top / 2, tw + D),
                                 QPointF(B - s1, tw),
                                 QPointF(B - tw, tw),
                                 QPointF(B - tw, lip),
                                 QPointF(B, lip),
                                 QPointF(B, tw),
                                 QPointF(B, 0),
                                 QPointF(B - s1 - tw, 0),
                                 QPointF(B / 2 + top / 2 - tw, D),
                                 QPointF(B / 2 - top / 2 + tw, D),
                                 QPointF(s1 + tw, 0)};
  AddPoints(*NewSteelFace(*this, fct_For23D, fmt_TH), points, true);
  ClearNodeList();
  if (drawNodes())
    for (const TPoint3D& p : {MakePoint3D(0, 0, 0), MakePoint3D(B, 0, 0), MakePoint3D(B / 2 - top / 2, tw + D, 0),
                              MakePoint3D(B / 2, tw + D, 0), MakePoint3D(B / 2 + top / 2, tw + D, 0)})
      CreateAndAddNode(p);
  return true;
}
