// The plan of an enclosed building or a free-standing roof: walls (each a
// clickable edge the wind window toggles the permeability of), the roof edge
// with its cantilevers and overhangs, the hip and ridge lines, the overall
// dimensions and the bays.
#include <cmath>

#include "VeskSystemData.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviViewPainter.h"

namespace {

// Text is first measured in world units, and DrawPlaneView then lays everything out in world
// coordinates centred on the origin, with side A at the top. Each outline is built outwards from
// the wall lines by adding cantilevers and, for an enclosed building, overhangs, and labels and
// dimensions are placed relative to those edges. The enclosed branch returns before the free roof
// branch, so the two share only the painter, the measures and the pen colours.
struct PlanMeasures {
  double textH = 0, gap = 0, letter = 0;
};

// Text sizes are converted from canvas to world units, so spacing built on them keeps its size on
// screen at any zoom. The absolute value keeps the offsets positive whatever sign the conversion
// returns.
PlanMeasures MeasurePlan(TVeskPaintBox& box) {
  PlanMeasures m;
  m.textH = std::fabs(box.CanvasToWorldDistanceY(box.canvas().TextHeight(QStringLiteral("H"))));
  m.gap = std::fabs(box.CanvasToWorldDistanceY(2));
  m.letter = std::fabs(box.CanvasToWorldDistanceX(box.canvas().TextWidth(QStringLiteral("H"))));
  return m;
}

// The width at the left of the outline and the length below it.
void PlanDimensions(ViviDaviViewPainter& v, const PlanMeasures& m, double L, double W, double outLeft,
                    double outBottom, double width_m, double length_m) {
  v.SetPenStyle(psSolid);
  // The dimension line stands two letter widths outside the outline and its ticks run from one to
  // three, so they are centred on it. With outLeft = -5000 and letter = 100 the line is at -5200
  // and the ticks run from -5100 to -5300. It spans the walls only, without cantilevers or
  // overhangs.
  const double xd = outLeft - 2 * m.letter;
  v.Line(xd, W / 2, xd, -W / 2);
  v.Line(outLeft - m.letter, W / 2, outLeft - 3 * m.letter, W / 2);
  v.Line(outLeft - m.letter, -W / 2, outLeft - 3 * m.letter, -W / 2);
  v.Text(xd - m.textH - m.gap, 0, WindGeneralText(width_m) + QStringLiteral(" m"), 90, 2);
  const double yd = outBottom - 2 * m.letter;
  v.Line(-L / 2, yd, L / 2, yd);
  v.Line(-L / 2, outBottom - m.letter, -L / 2, outBottom - 3 * m.letter);
  v.Line(L / 2, outBottom - m.letter, L / 2, outBottom - 3 * m.letter);
  v.Text(0, yd - m.gap, WindGeneralText(length_m) + QStringLiteral(" m"), 0, 2);
}

}  // namespace

// With one or two open walls the permeability flag of the wall decides, with a dominant opening
// its position decides, and any type not listed leaves the wall solid.
bool ViviDaviMemberClass::IsWallDrawnOpen(WallTypeSet wall) const {
  switch (dominantOpeningType()) {
    case dot_OneWall:
    case dot_TwoWalls: return IsPermeableWall(wall);
    case dot_Dominant: return IsOpeningPositionType(wall);
    case dot_AllWalls: return true;
    default: return false;
  }
}

void ViviDaviMemberClass::DrawPlaneView(TVeskPaintBox& box, const VeskSystemDataClass& settings) const {
  const BuildingTypeSet type = buildingType();
  if (type != bt_Enclosed && type != bt_Free_Roof) {
    // Only the plain font style stays changed.
    QFont f = box.canvas().font();
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    box.canvas().setFont(f);
    return;
  }
  ViviDaviViewPainter v(box, settings);
  const PlanMeasures m = MeasurePlan(box);
  const TColor pen = v.keptPenColour();
  const TColor outlineColour = v.colour() ? kWindBlue : clBlack;
  const bool results = settings.systemData.ViewResults;
  v.SetBrushColour(box.color());
  const int list = GetClickListIndex();

  if (type == bt_Enclosed) {
    const ViviDaviBuildingDataClass& b = *buildingData();
    const ViviDaviRoofDataClass& r = *roofData();
    const double L = b.length(), W = b.width();
    auto c = [&](WallTypeSet w) { return r.WallData(w)->cantilever(); };
    auto o = [&](WallTypeSet w) { return r.WallData(w)->overhang(); };
    // Each edge adds to the one inside it: wall, cantilever, then overhang. With L = 10000, a
    // cantilever of 500 and an overhang of 600 at B, the wall is at 5000, xB at 5500 and oR at
    // 6100.
    const double yA = W / 2 + c(wt_A), yC = -(W / 2 + c(wt_C));
    const double xD = -(L / 2 + c(wt_D)), xB = L / 2 + c(wt_B);
    const double oT = yA + o(wt_A), oBm = yC - o(wt_C), oL = xD - o(wt_D), oR = xB + o(wt_B);

    v.Text(0, W / 2 + m.textH + m.gap, QStringLiteral("Wall A"), 0, 2);
    v.Text(L / 2 + m.textH + m.gap, 0, QStringLiteral("Wall B"), -90, 2);
    v.Text(0, -W / 2 - m.gap, QStringLiteral("Wall C"), 0, 2);
    v.Text(-L / 2 - m.textH - m.gap, 0, QStringLiteral("Wall D"), 90, 2);

    v.SetPen(outlineColour, psDot);
    v.Rectangle(oL, oT, oR, oBm);

    const RoofTypeSet endB = r.roofBType(), endD = r.roofDType();
    // A flat roof, or one with both ends skillion, has no hip or ridge lines to draw.
    if (!hasFlatRoof() && (endB != rt_Skillion || endD != rt_Skillion)) {
      // Roof widths and depths count from the cantilever edge, not from the wall or the overhang
      // outline, hence yA, yC, xD and xB as starting points.
      const double yR = yA - RoofWidthA();
      const bool hipD = endD == rt_Hip || endD == rt_D_Gable, hipB = endB == rt_Hip || endB == rt_D_Gable;
      // At a hip end the ridge stops inside the roof by the roof depth; at other ends it runs out
      // to the overhang outline.
      const double exD = hipD ? xD + CurrentRoofDepthD() : oL;
      const double exB = hipB ? xB - CurrentRoofDepthB() : oR;
      // For rt_D_Gable the two corner lines end apart, at dA and dC, and the line between them
      // closes the end. For a hip both equal yR, so they meet on the ridge and that line has no
      // length.
      const double dA = endD == rt_D_Gable ? yA - RoofSetbackDWidthA() : yR;
      const double dC = endD == rt_D_Gable ? yC + RoofSetbackDWidthC() : yR;
      const double bA = endB == rt_D_Gable ? yA - RoofSetbackBWidthA() : yR;
      const double bC = endB == rt_D_Gable ? yC + RoofSetbackBWidthC() : yR;
      if (endD != rt_Gable) {
        v.Line(oL, oT, exD, dA);
        v.Line(exD, dA, exD, dC);
        v.Line(exD, dC, oL, oBm);
      }
      v.Line(exD, yR, exB, yR);
      if (endB != rt_Gable) {
        v.Line(oR, oT, exB, bA);
        v.Line(exB, bA, exB, bC);
        v.Line(exB, bC, oR, oBm);
      }
    }

    // Walls: top A 1, right B 2, bottom C 3, left D 4.
    auto edge = [&](WallTypeSet w, int id, double x1, double y1, double x2, double y2) {
      // The pen is set for each wall in turn, since an open wall before it may have left the dash
      // style on.
      v.SetPen(pen, IsWallDrawnOpen(w) ? psDash : psSolid);
      v.ClickableLine(x1, y1, x2, y2, id, list);
    };
    edge(wt_A, 1, -L / 2, W / 2, L / 2, W / 2);
    edge(wt_D, 4, -L / 2, W / 2, -L / 2, -W / 2);
    edge(wt_C, 3, -L / 2, -W / 2, L / 2, -W / 2);
    edge(wt_B, 2, L / 2, W / 2, L / 2, -W / 2);
    v.SetPen(pen, psSolid);

    if (results) PlanDimensions(v, m, L, W, oL, oBm, b.width_m(), b.length_m());

    const ViviDaviBayCollectionVClass& bv = *bayCollectionV();
    v.SetPen(kWindRed, psDot);
    for (int i = 1; i <= bv.numberOfWindBays(); ++i) {
      const ViviDaviBayClass* bay = bv.GetWindBay(i);
      // These bays are measured from wall D at the left, so with L = 12000 a distance of 3000
      // gives x = -3000. The other set below is measured down from wall A.
      const double x = -L / 2 + bay->distance();
      v.Line(x, oT, x, oBm);
      // The larger of the two heights keeps the name above both the outline and the level of the
      // wall A label, even when there is no overhang.
      v.Text(x, std::max(W / 2 + m.textH, oT) + m.textH, bay->name(), 0, 2);
    }
    const ViviDaviBayCollectionHClass& bh = *bayCollectionH();
    v.SetPen(kWindGreen, psDot);
    for (int i = 1; i <= bh.numberOfWindBays(); ++i) {
      const ViviDaviBayClass* bay = bh.GetWindBay(i);
      const double y = W / 2 - bay->distance();
      v.Line(oL, y, oR, y);
      v.Text(oR, y + m.textH / 2, bay->name(), 0, 1);
    }
    v.SetPen(pen, psSolid);
    return;
  }

  const ViviDaviFreeRoofDataClass& f = *freeRoofData();
  const double L = f.length(), W = f.width();
  // The word is dropped for sides under 500 mm, where only the letter is shown. A and C go by the
  // length, B and D by the width.
  const QString prefixAC = std::fabs(L) >= 500 ? QStringLiteral("Side ") : QString();
  const QString prefixBD = std::fabs(W) >= 500 ? QStringLiteral("Side ") : QString();
  v.Text(0, W / 2 + m.textH + m.gap, prefixAC + QStringLiteral("A"), 0, 2);
  v.Text(-L / 2 - m.textH - m.gap, 0, prefixBD + QStringLiteral("B"), 90, 2);
  v.Text(0, -W / 2 - m.gap, prefixAC + QStringLiteral("C"), 0, 2);
  v.Text(L / 2 + m.textH + m.gap, 0, prefixBD + QStringLiteral("D"), -90, 2);

  const double oT = W / 2 + f.cantileverA(), oBm = -(W / 2 + f.cantileverC());
  const double oL = -(L / 2 + f.cantileverB()), oR = L / 2 + f.cantileverD();
  v.SetPen(outlineColour, psDot);
  v.Rectangle(oL, oT, oR, oBm);

  v.SetPen(pen, psSolid);
  // B is at the left and D at the right here, the reverse of the enclosed plan. The ids still
  // follow the letters, A 1 to D 4, so id 2 is the left line here but the right one there.
  v.ClickableLine(-L / 2, W / 2, L / 2, W / 2, 1, list);
  v.ClickableLine(-L / 2, W / 2, -L / 2, -W / 2, 2, list);
  v.ClickableLine(-L / 2, -W / 2, L / 2, -W / 2, 3, list);
  v.ClickableLine(L / 2, W / 2, L / 2, -W / 2, 4, list);

  if (results) PlanDimensions(v, m, L, W, oL, oBm, f.width_m(), f.length_m());

  const double pw = f.postWidth(), pd = f.postDepth();
  // A single post is centred on the origin. Otherwise four posts stand flush inside the corners of
  // L by W, ignoring cantilevers: with L = 6000 and pw = 200 the left pair runs from -3000 to
  // -2800.
  if (f.singlePost()) {
    v.Rectangle(-pw / 2, pd / 2, pw / 2, -pd / 2);
  } else {
    v.Rectangle(-L / 2, W / 2, -L / 2 + pw, W / 2 - pd);
    v.Rectangle(L / 2 - pw, W / 2, L / 2, W / 2 - pd);
    v.Rectangle(-L / 2, -W / 2 + pd, -L / 2 + pw, -W / 2);
    v.Rectangle(L / 2 - pw, -W / 2 + pd, L / 2, -W / 2);
  }
}
