// The side elevation of a wind mark (end D left, end B right): the outline,
// and with results its dimensions, the wind and its pressure zones for the
// wind on B or D; and the elevation of one bay with its line loads and the
// racking force at eave height.
#include <algorithm>
#include <cmath>

#include "VeskMaths.h"
#include "VeskSystemData.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBayStrip.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"
#include "ViviDaviCanopyData.h"
#include "ViviDaviCommonCalculationData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviFreeWallData.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviViewPainter.h"
#include "ViviDaviViewZones.h"

namespace {

// The elevation is drawn in world coordinates, with x centred on the length and y rising from the
// bottom of the bounding rectangle. SideGeometryOf reduces the member to one set of levels, edges
// and roof points, which the outline functions and both public views then share. DrawSideView adds
// dimensions, wind labels, pressure zones and bay lines around the outline, passing the extents
// reached so far from step to step. DrawSideViewForBay calculates the racking force first, then
// draws the outline, and for an enclosed building places the loads along the same roof points.
TPointF P(double x, double y) { return TPointF{float(x), float(y)}; }

// B is the level of the lowest floor or base, T the eaves and E the lowest overhang edge. The R
// points run clockwise from the lower left, and index 0 is unused. Fields that a building type
// does not fill stay zero, so a caller must check the type before relying on them.
struct SideGeometry {
  double L = 0, W = 0, H = 0, B = 0, ME = 0, T = 0;
  double cD = 0, oD = 0, cB = 0, oB = 0, fd = 0, RH = 0, E = 0;
  double xL = 0, xR = 0;
  // The roof outline points R1..R10 (index 1..10).
  TPointF R[11];
};

SideGeometry SideGeometryOf(const ViviDaviMemberClass& m) {
  SideGeometry g;
  const double bottom = m.boundingRectSW().Bottom;
  g.B = bottom;
  switch (m.buildingType()) {
    case bt_Enclosed: {
      const ViviDaviBuildingDataClass& b = *m.buildingData();
      const ViviDaviRoofDataClass& r = *m.roofData();
      g.L = b.length();
      g.W = b.width();
      g.ME = m.MaxElevatedBuildingHeight();
      // The floor is lifted by the greatest base height, so the lowest ground corner rests on the
      // bottom of the rectangle. With bottom = 0, a base of 800 and a total height of 3000, B is
      // 800 and T is 3800.
      g.B = bottom + g.ME;
      g.T = g.B + b.totalHeight();
      g.cD = r.WallDData()->cantilever();
      g.oD = r.WallDData()->overhang();
      g.cB = r.WallBData()->cantilever();
      g.oB = r.WallBData()->overhang();
      g.fd = b.faciaDepth();
      g.RH = m.RoofHeight();
      g.xL = -(g.L / 2 + g.cD + g.oD);
      g.xR = g.L / 2 + g.cB + g.oB;
      const double hD = m.OverhangDHeight(), hB = m.OverhangBHeight();
      // The deeper of the two overhangs sets one common level for both ends: with T = 3800 and
      // drops of 200 and 300, E is 3500. The walls are drawn solid only up to here.
      g.E = std::min(g.T - hD, g.T - hB);
      const bool hipD = r.roofDType() == rt_Hip || r.roofDType() == rt_D_Gable;
      const bool hipB = r.roofBType() == rt_Hip || r.roofBType() == rt_D_Gable;
      const double ridge = g.T + g.RH + g.fd;
      // A hip end gets its sloping points. Any other end is a vertical edge from E up to the
      // ridge, and its remaining points collapse onto that upper corner, so callers can use the
      // same ten points for every roof.
      g.R[1] = hipD ? P(g.xL, g.T - hD) : P(g.xL, g.E);
      g.R[2] = hipD ? P(g.xL, g.T - hD + g.fd) : P(g.xL, ridge);
      // Adding oD to xL steps back to the cantilever edge, from which setbacks and depths are
      // measured. With xL = -5500, oD = 500 and a setback of 1500, the point lies at x = -3500.
      g.R[3] = hipD ? P(g.xL + g.oD + m.CurrentRoofSetbackD(), g.T + m.CurrentRoofSetbackDHeight() + g.fd) : g.R[2];
      g.R[4] = hipD ? P(g.xL + g.oD + m.CurrentRoofDepthD(), ridge) : g.R[2];
      g.R[5] = hipB ? P(g.xR - g.oB - m.CurrentRoofDepthB(), ridge) : P(g.xR, ridge);
      g.R[6] = hipB ? P(g.xR - g.oB - m.CurrentRoofSetbackB(), g.T + m.CurrentRoofSetbackBHeight() + g.fd) : g.R[5];
      g.R[7] = hipB ? P(g.xR, g.T - hB + g.fd) : g.R[5];
      g.R[8] = hipB ? P(g.xR, g.T - hB) : P(g.xR, g.E);
      // The last two points close the outline along E. At a hip end with the shallower overhang
      // they lie below R1 or R8, which gives a short vertical edge there.
      g.R[9] = P(g.xR, g.E);
      g.R[10] = P(g.xL, g.E);
      break;
    }
    case bt_Free_Roof: {
      const ViviDaviFreeRoofDataClass& f = *m.freeRoofData();
      g.L = f.length();
      g.W = f.width();
      g.H = f.height();
      // For a free roof B is on the left and D on the right, so the cantilevers are the other way
      // round from the enclosed case above.
      g.xL = -(g.L / 2 + f.cantileverB());
      g.xR = g.L / 2 + f.cantileverD();
      break;
    }
    case bt_Canopy:
      g.W = m.canopyData()->width();
      g.H = m.canopyData()->height();
      break;
    case bt_Free_Wall:
      g.L = m.freeWallData()->length();
      g.H = m.freeWallData()->height();
      break;
    default:
      break;
  }
  return g;
}

// With floors set the storey lines are added; the bay elevation leaves them out. The pen style is
// put back to solid after each dotted part, as the callers go on drawing with it.
void EnclosedSideOutline(ViviDaviViewPainter& v, const ViviDaviMemberClass& m, const SideGeometry& g, bool floors) {
  const ViviDaviBuildingDataClass& b = *m.buildingData();
  const double L = g.L;
  if (g.ME > 0) {
    // The ground is taken at the two corners of wall C, CD at the left and BC at the right. With
    // heights of 800 and 300 it slopes from 800 below the floor up to 300 below it.
    const double gl = g.B - b.elevatedHeightCD(), gr = g.B - b.elevatedHeightBC();
    v.Line(-L / 2, g.B, -L / 2, gl);
    v.Line(L / 2, g.B, L / 2, gr);
    v.Ground({P(g.xL, gl), P(-L / 2, gl), P(L / 2, gr), P(g.xR, gr)});
  }
  const TPointF* R = g.R;
  // Without a rise the setback and ridge points add nothing, so the four outer corners are enough.
  if (m.hasFlatRoof()) {
    v.Closed({R[1], R[2], R[7], R[8]});
  } else {
    v.Closed({R[1], R[2], R[3], R[4], R[5], R[6], R[7], R[8], R[9], R[10]});
    const bool hipD = m.roofData()->roofDType() == rt_Hip || m.roofData()->roofDType() == rt_D_Gable;
    const bool hipB = m.roofData()->roofBType() == rt_Hip || m.roofData()->roofBType() == rt_D_Gable;
    v.SetPenStyle(psDot);
    // The dotted eaves line passes through the wall heads at T. At a hip end its outer point drops
    // to the lower edge of the overhang, elsewhere it stays level.
    v.Polyline({hipD ? P(g.xL, g.T - m.OverhangDHeight()) : P(g.xL, g.T), P(-L / 2 - g.cD, g.T), P(-L / 2, g.T),
                P(L / 2, g.T), P(L / 2 + g.cB, g.T), hipB ? P(g.xR, g.T - m.OverhangBHeight()) : P(g.xR, g.T)});
    // Between E and T the walls are behind the overhang, so this part is dotted and only the part
    // below E is solid.
    v.Line(-L / 2, g.T, -L / 2, g.E);
    v.Line(L / 2, g.T, L / 2, g.E);
    v.SetPenStyle(psSolid);
  }
  v.Polyline({P(-L / 2, g.E), P(L / 2, g.E), P(L / 2, g.B), P(-L / 2, g.B), P(-L / 2, g.E)});
  if (floors) {
    v.SetPenStyle(psDot);
    // The running height starts at the lowest floor. With a floor depth of 300 and a storey height
    // of 2700, lines come at 300 and, if there is a next storey, at 3000.
    double a = 0;
    for (int i = 1; i <= b.numberOfLevelData(); ++i) {
      const ViviDaviBuildingLevelDataClass& l = *b.GetLevelData(i);
      // The first storey starts on the base line already drawn with the walls, so it needs no line
      // of its own.
      if (i > 1) v.Line(-L / 2, g.B + a, L / 2, g.B + a);
      if (l.floorDepth() > 0) {
        a += l.floorDepth();
        v.Line(-L / 2, g.B + a, L / 2, g.B + a);
      }
      a += l.height();
    }
    v.SetPenStyle(psSolid);
  }
  v.SetBrushColour(v.box.color());
}

// The thickness is square to the slope, and dividing by the cosine gives its vertical measure: 100
// at a pitch of 60 degrees becomes 200. Near a vertical pitch the cosine approaches zero, so the
// plain thickness is returned instead.
double Thick(const ViviDaviFreeRoofDataClass& f) {
  const double c = CosDeg(f.pitch());
  return std::fabs(c) > 1e-9 ? f.thicknes() / c : f.thicknes();
}

// The band's upper and lower edges and the posts' hidden tops of the whole view.
void FreeRoofSideLevels(const ViviDaviFreeRoofDataClass& f, const SideGeometry& g, double& upper, double& lower,
                        double& hidden) {
  // Rises come from the tangent of the pitch times a horizontal run. For a pitched roof with B =
  // 0, H = 3000, tn = 0.1, W = 6000, a cantilever C of 500 and tp = 50, upper is 3350, lower is
  // 2950 and hidden is 3000.
  const double tn = TanDeg(f.pitch()), tp = Thick(f), B = g.B, H = g.H, W = g.W;
  switch (f.roofType()) {
    case frt_Pitched:
      upper = B + H + tn * W / 2 + tp;
      lower = B + H - tn * f.cantileverC();
      hidden = B + H;
      break;
    case frt_Troughed:
      upper = B + H + tn * f.cantileverA() + tp;
      lower = B + H - tn * W / 2;
      hidden = B + H;
      break;
    default:
      // The monoslope is highest on side A and falls across the whole width to the end of
      // cantilever C.
      upper = B + H + tn * f.cantileverA() + tp;
      lower = B + H - tn * (W + f.cantileverC());
      // A single post stands at mid-width, where the roof has fallen by only half as much as at
      // the far posts.
      hidden = f.singlePost() ? B + H - tn * W / 2 : B + H - tn * W;
  }
}

void FreeRoofSideOutline(ViviDaviViewPainter& v, const ViviDaviFreeRoofDataClass& f, const SideGeometry& g) {
  double upper, lower, hidden;
  FreeRoofSideLevels(f, g, upper, lower, hidden);
  v.Polyline({P(g.xL, lower), P(g.xL, upper), P(g.xR, upper), P(g.xR, lower), P(g.xL, lower)});
  const double wp = f.postWidth(), L = g.L;
  // Each post is drawn in two parts: dotted where the roof band hides it, between hidden and
  // lower, and solid from there down to the base.
  auto post = [&](double x1, double x2) {
    v.SetPenStyle(psDot);
    v.Rectangle(x1, hidden, x2, lower);
    v.SetPenStyle(psSolid);
    v.Rectangle(x1, lower, x2, g.B);
  };
  // The single post setting counts only for a monoslope; the other roof types show a post at each
  // end.
  if (f.roofType() == frt_Monoslope && f.singlePost()) {
    post(-wp / 2, wp / 2);
  } else {
    post(-L / 2, -L / 2 + wp);
    post(L / 2 - wp, L / 2);
  }
}

// Canopies and free walls, with their dimensions when results are shown.
void OtherSideOutline(ViviDaviViewPainter& v, const ViviDaviMemberClass& m, const SideGeometry& g) {
  const VeskSystemDataClass& st = v.settings;
  const bool dims = st.systemData.ViewResults;
  if (m.buildingType() == bt_Canopy) {
    const ViviDaviCanopyDataClass& c = *m.canopyData();
    const double W = g.W, eaves = c.eavesHeight();
    v.Line(-W / 2, g.B, -W / 2, g.B + eaves);
    v.Line(W / 2, g.B, W / 2, g.B + eaves);
    if (!dims) return;
    v.SetFontSize(7);
    v.HDimension(-W / 2, W / 2, g.B - 2 * v.tw, WindDistanceText(st, c.width_m()));
    // The left dimension gives the eaves height and the right one the full height. Positions are
    // in millimetres, while the texts take the metre values.
    v.VDimension(-W / 2 - 2 * v.tw, g.B, g.B + eaves, WindDistanceText(st, c.eavesHeight_m()));
    v.VDimension(W / 2 + 2 * v.tw + v.p2, g.B, g.B + g.H, WindDistanceText(st, c.height_m()));
    return;
  }
  const ViviDaviFreeWallDataClass& w = *m.freeWallData();
  v.Rectangle(-g.L / 2, g.B, g.L / 2, g.B + g.H);
  if (!dims) return;
  v.SetFontSize(7);
  v.HDimension(-g.L / 2, g.L / 2, g.B - 2 * v.tw, WindDistanceText(st, w.length_m()));
  v.VDimension(-g.L / 2 - 2 * v.tw, g.B, g.B + g.H, WindDistanceText(st, w.height_m()));
}

}  // namespace

void ViviDaviMemberClass::DrawSideView(TVeskPaintBox& box, const VeskSystemDataClass& settings, WallTypeSet wt) const {
  ViviDaviViewPainter v(box, settings);
  v.Measure();
  const BuildingTypeSet type = buildingType();
  if (type == bt_Pole) return;
  const SideGeometry g = SideGeometryOf(*this);
  if (type == bt_Canopy || type == bt_Free_Wall) {
    OtherSideOutline(v, *this, g);
    return;
  }
  // The free roof data is bound for an enclosed building too, as its pitch is read further down
  // for both types, so it has to exist in either case.
  const ViviDaviFreeRoofDataClass& f = *freeRoofData();
  if (type == bt_Enclosed)
    EnclosedSideOutline(v, *this, g, true);
  else
    FreeRoofSideOutline(v, f, g);
  const double length_m = type == bt_Enclosed ? buildingData()->length_m() : f.length_m();
  if (!settings.systemData.ViewResults) {
    // Subtracting ME puts the text below the ground line rather than across a raised base.
    v.Text(0, g.B - g.ME - v.p5, WindGeneralText(length_m) + QStringLiteral(" m"), 0, 2);
    return;
  }
  // With results on, pitched and troughed free roofs stop at the outline, so every free roof below
  // this line is a monoslope.
  if (type == bt_Free_Roof && f.roofType() != frt_Monoslope) return;
  // Any direction other than D is treated as wind on B; the calculation numbers 4 and 2 match the
  // wall ids of the plan.
  const bool onD = wt == wt_D;
  // Without results of the direction only the geometry is drawn.
  const ViviDaviCalculationDataClass* data = GetCalculationData(onD ? 4 : 2);
  if (!data) return;

  v.SetFontSize(7);
  const double tw = v.tw;
  // The extents grow as the dimensions are placed and are then handed to the wind labels and the
  // zone rows, so the dimensions have to come first.
  WindViewExtents e;
  const double yl = g.B - g.ME - v.p5 - 2 * tw;
  v.HDimension(-g.L / 2, g.L / 2, yl, WindGeneralText(length_m) + QStringLiteral(" m"));
  e.minY = std::min(e.minY, yl);

  const double tn = TanDeg(f.pitch());
  double leftTop, leftBottom, leftValue, rightTop, rightBottom, rightValue;
  if (type == bt_Enclosed) {
    leftBottom = g.B - g.ME;
    leftTop = g.T + g.RH + g.fd;
    leftValue = buildingData()->totalHeight() + g.RH + g.ME;
    if (roofData()->roofDType() == rt_Skillion)
      leftValue += g.fd + (roofData()->fromWall() == wt_B ? OverhangCHeight() : OverhangAHeight());
    rightTop = g.T;
    rightBottom = g.B;
    rightValue = buildingData()->totalHeight();
  } else {
    double upper, lower, hidden;
    FreeRoofSideLevels(f, g, upper, lower, hidden);
    leftBottom = g.B;
    leftTop = upper;
    // This is the monoslope upper level of FreeRoofSideLevels less the base B, so the text agrees
    // with the length of the line. The right value matches the lower level in the same way.
    leftValue = g.H + tn * f.cantileverA() + Thick(f);
    rightTop = lower;
    rightBottom = g.B;
    rightValue = g.H - tn * (g.W + f.cantileverC());
  }
  const double xl = g.xL - 2 * tw, xr = g.xR + 2 * tw;
  v.VDimension(xl, leftBottom, leftTop, WindDistanceText(settings, leftValue / 1000));
  e.Widen(xl, leftBottom);
  e.Widen(xl, leftTop);
  v.VDimension(xr, rightBottom, rightTop, WindDistanceText(settings, rightValue / 1000));
  e.minX = std::min(e.minX, xr);
  e.maxX = std::max(e.maxX, xr);
  // The right dimension starts at the floor, so a raised base gets its own below it on the same
  // line.
  if (type == bt_Enclosed && g.ME > 0)
    v.VDimension(xr, g.B - g.ME, g.B, WindDistanceText(settings, maxElevatedBuildingHeight_m()));

  WindDirectionLabels(v, e, onD, onD ? QStringLiteral("Wind D") : QStringLiteral("Wind"));

  WindZoneFrame z = WindZoneFrame::Across(onD, g.L, g.xL, g.xR, leftTop);
  // A free roof or a skillion end at B has no separate hip slopes, so its zones cover the full
  // width. This also keeps r3 and r5 out of use for a free roof, whose R points are never filled.
  const bool plainRoof = type != bt_Enclosed || roofData()->roofBType() == rt_Skillion;
  const double r3 = g.R[3].X, r5 = g.R[5].X;
  // Otherwise the windward zone ends at the setback point of the end facing the wind, R3 for D and
  // R5 for B, and the leeward zone covers the opposite end.
  z.windwardWhole = plainRoof ? std::pair{z.nearEdge, z.farEdge} : std::pair{z.nearEdge, onD ? r3 : r5};
  z.leewardWhole = plainRoof ? std::pair{g.xL, g.xR} : (onD ? std::pair{r5, g.xR} : std::pair{g.xL, r3});
  z.crossWholeFromStart = true;
  z.leewardFromWall = true;
  z.crossRaise = bayCollectionV()->numberOfWindBays() > 0 ? 2 * v.p2 : 0;
  z.crossWidens = true;
  // The level returned here is the lower limit for the bay lines drawn last, so the zone rows must
  // be drawn before them.
  const double bottomRow = WindZoneRows(v, e, z, *data);

  // The symbol sits halfway between floor and eaves of a building, or at half the height of a free
  // roof.
  WindInternalPressureSymbol(v, 0, type == bt_Enclosed ? (g.B + g.T) / 2 : g.B + g.H / 2);

  WindBayLines(v, *bayCollectionV(), kWindRed, -g.L / 2, z.lastRoofRow, bottomRow);
}

void ViviDaviMemberClass::DrawSideViewForBay(TVeskPaintBox& box, const VeskSystemDataClass& settings,
                                             const ViviDaviSelectRec& select, ViviDaviBayClass* bay) {
  if (!bay) return;
  // Work is done on a copy, because the wall and location are changed below and the caller's
  // selection must stay as it was.
  ViviDaviSelectRec s = select;
  s.DrawSideView = true;
  // This has to run before any drawing that reads the racking force of the bay, as the arrow and
  // the closing text do.
  CalculateSideRackingForce(bay, s);
  ViviDaviCommonCalculationDataClass records(nullptr);
  ViviDaviViewPainter v(box, settings);
  v.Measure();
  const BuildingTypeSet type = buildingType();
  const SideGeometry g = SideGeometryOf(*this);
  if (type == bt_Canopy || type == bt_Free_Wall) {
    OtherSideOutline(v, *this, g);
    return;
  }
  if (type == bt_Free_Roof) {
    const ViviDaviFreeRoofDataClass& f = *freeRoofData();
    const double tn = TanDeg(f.pitch()), B = g.B, H = g.H, W = g.W, L = g.L;
    // These levels leave out the roof thickness, unlike those of FreeRoofSideLevels.
    double upper, lower, tops;
    switch (f.roofType()) {
      case frt_Pitched:
        upper = B + H + tn * W / 2;
        lower = B + H - tn * f.cantileverC();
        tops = B + H;
        break;
      case frt_Troughed:
        upper = B + H + tn * f.cantileverC();
        lower = B + H - tn * W / 2;
        tops = B + H;
        break;
      default:
        upper = B + H + tn * f.cantileverA();
        lower = B + H - tn * (W + f.cantileverC());
        tops = B + H - tn * W;
    }
    const double right = L / 2 + f.cantileverD();
    // The trough hangs below the post tops at B + H, so the posts are drawn in full to that level
    // and the roof's lower edge is dotted between them, solid only along the cantilevers.
    if (f.roofType() == frt_Troughed) {
      v.Polyline({P(g.xL, lower), P(g.xL, upper), P(right, upper), P(right, lower)});
      v.Line(g.xL, lower, -L / 2, lower);
      v.Line(L / 2, lower, right, lower);
      v.Line(-L / 2, B, -L / 2, B + H);
      v.Line(L / 2, B, L / 2, B + H);
      v.Line(-L / 2, B + H, L / 2, B + H);
      v.SetPenStyle(psDot);
      v.Line(-L / 2, lower, L / 2, lower);
      v.SetPenStyle(psSolid);
    } else {
      v.Line(-L / 2, B, -L / 2, lower);
      v.Line(L / 2, B, L / 2, lower);
      v.Rectangle(g.xL, upper, right, lower);
      v.SetPenStyle(psDot);
      // The post tops lie behind the roof band here, so the parts above its lower edge are dotted.
      v.Line(-L / 2, lower, -L / 2, tops);
      v.Line(L / 2, lower, L / 2, tops);
      v.Line(-L / 2, tops, L / 2, tops);
      v.SetPenStyle(psSolid);
    }
    return;
  }
  // A pole gets this far and leaves with nothing drawn.
  if (type != bt_Enclosed) return;
  EnclosedSideOutline(v, *this, g, false);
  WindBayCompleteSelection(*this, s, *bay);
  const double cA = roofData()->WallAData()->cantilever(), oC = roofData()->WallCData()->overhang();
  // A negative force is shown at the right pointing left; zero or more is shown at the left
  // pointing right. xL is negative, so -xL mirrors it: with xL = -6000, cA = 0 and oC = 600 the
  // arrows stand at 6300 and -6300.
  if (s.ShowRackingForce) {
    if (bay->rackingForce() < 0)
      v.BlockArrow(-g.xL + cA + oC / 2, g.T, kArrowLeft);
    else
      v.BlockArrow(g.xL - cA - oC / 2, g.T, kArrowRight);
  }
  const bool onB = s.WallType == wt_B, onD = s.WallType == wt_D;
  // The location is picked by wind direction: first for wind on B, second for wind on D, last for
  // wind across. The left wall is therefore leeward for B, windward for D and a side wall
  // otherwise.
  auto loc = [&](BuildingLocationTypeSet b, BuildingLocationTypeSet d, BuildingLocationTypeSet other) {
    return onB ? b : (onD ? d : other);
  };
  // The location is written into the shared selection before each call. The two points are passed
  // on in reverse order, second point first.
  auto surface = [&](WallTypeSet side, BuildingLocationTypeSet l, const TPointF& pb, const TPointF& pa) {
    s.LocationType = l;
    DrawBaySurfaceLoads(box, settings, side, s, records, MakePoint3D(pa.X, pa.Y, 0), MakePoint3D(pb.X, pb.Y, 0));
  };
  const double L = g.L;
  // Points are given clockwise round the outline: up the left wall, along the roof, then down the
  // right wall. Swapping a pair would reverse the direction handed to DrawBaySurfaceLoads.
  surface(wt_D, loc(blt_LeeWall, blt_WindWall, blt_SideWall), P(-L / 2, g.B), P(-L / 2, g.E));
  surface(wt_B, loc(blt_WindWall, blt_LeeWall, blt_SideWall), P(L / 2, g.E), P(L / 2, g.B));
  const bool gableD = roofData()->roofDType() == rt_Gable, gableB = roofData()->roofBType() == rt_Gable;
  // At a gable end R2 and R3 coincide and would give a line of no length, so the ridge from R4 to
  // R5 carries the load instead.
  surface(wt_D, loc(blt_DownRoof, blt_UpRoof, blt_CrossRoof), gableD ? g.R[4] : g.R[2], gableD ? g.R[5] : g.R[3]);
  surface(wt_B, loc(blt_UpRoof, blt_DownRoof, blt_CrossRoof), gableB ? g.R[4] : g.R[6], gableB ? g.R[5] : g.R[7]);
  if (s.ShowRackingForce)
    v.Text(0, g.B - v.p2,
           QStringLiteral("Racking force at eave height is = ") + WindForceText(settings, bay->rackingForce()), 0, 2);
}
