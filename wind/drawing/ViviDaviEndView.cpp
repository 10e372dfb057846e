// The end elevation of a wind mark (wall A left, wall C right): the outline,
// and with results its dimensions, the wind and its pressure zones for the
// wind on A or C; and the elevation of one bay with its line loads and the
// racking force at eave height.
#include <algorithm>
#include <cmath>

#include "VeskMaths.h"
#include "VeskSystemData.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayStrip.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"
#include "ViviDaviCalculationRecord.h"
#include "ViviDaviCommonCalculationData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviViewPainter.h"
#include "ViviDaviViewZones.h"

namespace {

TPointF P(double x, double y) { return TPointF{float(x), float(y)}; }

// The measures of the end elevation.
struct EndGeometry {
  // Heights grow upwards and x = 0 is the middle of the width. B is the floor level, Bot raised by
  // the elevation ME, and T is the wall top, B + TH. A free roof fills only W, Bot, B, xL and xR;
  // the rest stay 0, which DrawEndView relies on when it subtracts ME.
  double W = 0, Bot = 0, ME = 0, B = 0, TH = 0, T = 0;
  double cA = 0, oA = 0, cC = 0, oC = 0, fd = 0;
  double RH = 0, hA = 0, hC = 0, RWA = 0;
  // xL and xR are the outermost roof edges, EA and EC the eave levels below T, and E the lower of
  // the two.
  double xL = 0, xR = 0, EA = 0, EC = 0, E = 0;
};

EndGeometry EndGeometryOf(const ViviDaviMemberClass& m) {
  EndGeometry g;
  g.Bot = m.boundingRectEW().Bottom;
  if (m.buildingType() == bt_Free_Roof) {
    const ViviDaviFreeRoofDataClass& f = *m.freeRoofData();
    g.W = f.width();
    g.B = g.Bot;
    g.xL = -(g.W / 2 + f.cantileverA());
    g.xR = g.W / 2 + f.cantileverC();
    return g;
  }
  const ViviDaviBuildingDataClass& b = *m.buildingData();
  const ViviDaviRoofDataClass& r = *m.roofData();
  g.W = b.width();
  g.ME = m.MaxElevatedBuildingHeight();
  g.B = g.Bot + g.ME;
  g.TH = b.totalHeight();
  g.T = g.B + g.TH;
  g.cA = r.WallAData()->cantilever();
  g.oA = r.WallAData()->overhang();
  g.cC = r.WallCData()->cantilever();
  g.oC = r.WallCData()->overhang();
  g.fd = b.faciaDepth();
  g.RH = m.RoofHeight();
  g.hA = m.OverhangAHeight();
  g.hC = m.OverhangCHeight();
  g.RWA = m.RoofWidthA();
  g.xL = -(g.W / 2 + g.cA + g.oA);
  g.xR = g.W / 2 + g.cC + g.oC;
  g.EA = g.T - g.hA;
  g.EC = g.T - g.hC;
  g.E = std::min(g.EA, g.EC);
  return g;
}

// The elevated ground, the roof and the walls of an enclosed building.
void EnclosedEndOutline(ViviDaviViewPainter& v, const ViviDaviMemberClass& m, const EndGeometry& g) {
  const ViviDaviBuildingDataClass& b = *m.buildingData();
  const double W = g.W;
  // Each wall has its own ground level below the floor. With elevations of 600 at A and 200 at C
  // the ground is level up to wall A, climbs 400 across the width and is level again beyond wall
  // C.
  if (g.ME > 0) {
    const double GL = g.B - b.elevatedHeightDA(), GR = g.B - b.elevatedHeightCD();
    v.Line(-W / 2, g.B, -W / 2, GL);
    v.Line(W / 2, g.B, W / 2, GR);
    v.Ground({P(g.xL, GL), P(-W / 2, GL), P(W / 2, GR), P(g.xR, GR)});
  }
  const TPenStyle solid = psSolid;
  // A skillion is one sloping band, fd deep, over the full width. fromWall names its low side: for
  // A the band starts hA below T on the left and ends hC above T + RH on the right. The extra
  // upright closes the high side between T and T + RH.
  if (m.roofData()->roofDType() == rt_Skillion) {
    const double outA = -(W / 2 + g.cA), outC = W / 2 + g.cC;
    if (m.roofData()->fromWall() == wt_A) {
      v.Closed({P(g.xL, g.T - g.hA), P(g.xL, g.T - g.hA + g.fd), P(g.xR, g.T + g.RH + g.hC + g.fd),
                P(g.xR, g.T + g.RH + g.hC)});
      v.Line(outC, g.T + g.RH, outC, g.T);
    } else {
      v.Closed({P(g.xL, g.T + g.RH + g.hA), P(g.xL, g.T + g.RH + g.hA + g.fd), P(g.xR, g.T - g.hC + g.fd),
                P(g.xR, g.T - g.hC)});
      v.Line(outA, g.T, outA, g.T + g.RH);
    }
    v.Line(outC, g.T, outA, g.T);
    v.Rectangle(-W / 2, g.T, W / 2, g.B);
    return;
  }
  if (m.hasFlatRoof()) {
    v.Closed({P(g.xL, g.EA), P(g.xL, g.EA + g.fd), P(g.xR, g.EC + g.fd), P(g.xR, g.EC)});
  } else {
    // RWA is measured from the end of A's cantilever without the overhang: W = 6000, cA = 500 and
    // RWA = 3500 put the ridge at x = 0. The last two points bring both sides down to E, so
    // unequal eaves still end on one level.
    v.Closed({P(g.xL, g.EA), P(g.xL, g.EA + g.fd), P(-(W / 2 + g.cA) + g.RWA, g.T + g.RH + g.fd),
              P(g.xR, g.EC + g.fd), P(g.xR, g.EC), P(g.xR, g.E), P(g.xL, g.E)});
    // Dotted lines show the overhang undersides, the level T and the walls between E and T; the
    // solid walls drawn below stop at E.
    v.SetPenStyle(psDot);
    v.Polyline({P(g.xL, g.EA), P(-(W / 2 + g.cA), g.T), P(-W / 2, g.T), P(W / 2, g.T), P(W / 2 + g.cC, g.T),
                P(g.xR, g.EC)});
    v.Line(-W / 2, g.T, -W / 2, g.E);
    v.Line(W / 2, g.T, W / 2, g.E);
    v.SetPenStyle(solid);
  }
  v.Line(-W / 2, g.E, W / 2, g.E);
  v.Line(-W / 2, g.B, -W / 2, g.E);
  v.Line(-W / 2, g.B, W / 2, g.B);
  v.Line(W / 2, g.B, W / 2, g.E);
}

void FreeRoofPost(ViviDaviViewPainter& v, const ViviDaviFreeRoofDataClass& f, const EndGeometry& g, double x) {
  const double pd = f.postDepth(), H = f.height(), tp = TanDeg(f.pitch()), W = g.W;
  double yl, yr;
  if (f.roofType() == frt_Monoslope) {
    // The top falls from H at the left wall line. With H = 4000, W = 6000 and 10 degrees, a post
    // 200 deep in the middle is 3489 high on its left edge and 3453 on its right.
    auto top = [&](double xx) { return g.B + H - (xx + W / 2) * tp; };
    yl = top(x - pd / 2);
    yr = top(x + pd / 2);
  } else {
    // The outer edge ends at H, and the inner one, a post depth further in, is higher on a pitched
    // roof and lower on a troughed one. The sign of x alone decides which edge is outer, so x = 0
    // would count as a right post.
    const double inner = f.roofType() == frt_Pitched ? g.B + H + pd * tp : g.B + H - pd * tp;
    const bool leftOuter = x < 0;
    yl = leftOuter ? g.B + H : inner;
    yr = leftOuter ? inner : g.B + H;
  }
  v.Polyline({P(x - pd / 2, yl), P(x - pd / 2, g.B), P(x + pd / 2, g.B), P(x + pd / 2, yr), P(x - pd / 2, yl)});
}

void FreeRoofEndOutline(ViviDaviViewPainter& v, const ViviDaviFreeRoofDataClass& f, const EndGeometry& g) {
  const double H = f.height(), tn = TanDeg(f.pitch()), c = CosDeg(f.pitch());
  // The vertical measure of a sloping plate: a thickness of 100 at 30 degrees gives 115.5. Near 90
  // degrees the plain thickness is taken to avoid dividing by almost zero.
  const double tp = std::fabs(c) > 1e-9 ? f.thicknes() / c : f.thicknes();
  const double W = g.W, B = g.B;
  QList<TPointF> under;
  // The underside passes through H at wall line A, and at C as well unless it is a monoslope.
  // Cantilevers carry the slope on outwards, so their tips hang lower on a pitched roof and stand
  // higher on a troughed one.
  switch (f.roofType()) {
    case frt_Pitched:
      under = {P(g.xL, B + H - f.cantileverA() * tn), P(0, B + H + W / 2 * tn), P(g.xR, B + H - f.cantileverC() * tn)};
      break;
    case frt_Troughed:
      under = {P(g.xL, B + H + f.cantileverA() * tn), P(0, B + H - W / 2 * tn), P(g.xR, B + H + f.cantileverC() * tn)};
      break;
    default:
      under = {P(g.xL, B + H + f.cantileverA() * tn), P(g.xR, B + H - (W + f.cantileverC()) * tn)};
  }
  QList<TPointF> ring;
  for (const TPointF& p : under) ring.append(P(p.X, p.Y + tp));
  // Goes back along the underside from right to left, so that the ring closes without crossing
  // itself.
  for (qsizetype k = under.size() - 1; k >= 0; --k) ring.append(under[k]);
  v.Closed(ring);
  const double pd = f.postDepth();
  // The single post setting counts only on a monoslope. Two posts are centred half a post depth
  // inside, which puts their outer faces on the wall lines.
  if (f.roofType() == frt_Monoslope && f.singlePost()) {
    FreeRoofPost(v, f, g, 0);
  } else {
    FreeRoofPost(v, f, g, -(W - pd) / 2);
    FreeRoofPost(v, f, g, (W - pd) / 2);
  }
}

}  // namespace

// Draws in stages and stops at the first one that doesn't apply: the outline, then the width text
// alone if results are off, else the dimensions, wind and zones. Of the free roofs only a
// monoslope gets past the outline when results are on.
void ViviDaviMemberClass::DrawEndView(TVeskPaintBox& box, const VeskSystemDataClass& settings, WallTypeSet wt) const {
  const BuildingTypeSet type = buildingType();
  ViviDaviViewPainter v(box, settings);
  v.Measure();
  if (type != bt_Enclosed && type != bt_Free_Roof) return;
  const EndGeometry g = EndGeometryOf(*this);
  // Bound for enclosed buildings too, and its pitch is read further down, so the mark must hold
  // free roof data for either type.
  const ViviDaviFreeRoofDataClass& f = *freeRoofData();
  if (type == bt_Enclosed) {
    EnclosedEndOutline(v, *this, g);
    const ViviDaviBuildingDataClass& b = *buildingData();
    // Height climbed above the floor level B. A first level 2700 high without floor depth, then
    // one with a floor depth of 300, gives lines at 2700 and 3000. The first level skips its lower
    // line, since the outline has one at B.
    double s = 0;
    v.SetPenStyle(psDot);
    for (int i = 1; i <= b.numberOfLevelData(); ++i) {
      const ViviDaviBuildingLevelDataClass& l = *b.GetLevelData(i);
      if (i > 1) v.Line(-g.W / 2, g.B + s, g.W / 2, g.B + s);
      if (l.floorDepth() > 0) {
        s += l.floorDepth();
        v.Line(-g.W / 2, g.B + s, g.W / 2, g.B + s);
      }
      s += l.height();
    }
    v.SetPenStyle(psSolid);
    v.SetBrushColour(box.color());
  } else {
    FreeRoofEndOutline(v, f, g);
  }

  const bool monoslope = type == bt_Free_Roof && f.roofType() == frt_Monoslope;
  if (!settings.systemData.ViewResults) {
    v.Text(0, g.B - g.ME - v.p5, WindGeneralText(g.W / 1000) + QStringLiteral(" m"), 0, 2);
    return;
  }
  if (type == bt_Free_Roof && !monoslope) return;
  // Any wall other than A is treated as C and reads calculation record 3.
  const bool onA = wt == wt_A;
  // Without results of the direction only the geometry is drawn.
  const ViviDaviCalculationDataClass* data = GetCalculationData(onA ? 1 : 3);
  if (!data) return;

  v.SetFontSize(7);
  // Measured again because the font size has changed; the spacings below are read after this.
  v.Measure();
  const double tw = v.tw;
  // Collects how far the drawing reaches and is handed to the wind labels and zone rows, so a
  // dimension added before them has to widen it as well.
  WindViewExtents e;
  const double yW = g.B - g.ME - v.p5 - 2 * tw;
  v.HDimension(-g.W / 2, g.W / 2, yW, WindGeneralText(g.W / 1000) + QStringLiteral(" m"));
  e.minY = std::min(e.minY, yW);

  const bool skillion = type == bt_Enclosed && roofData()->roofDType() == rt_Skillion;
  const bool lowAtA = skillion && roofData()->fromWall() == wt_A;
  // Place, ends and printed value of the overall height. It stands on the right only for a
  // skillion low at A, beside the high edge, and the wall height takes the opposite side. There ME
  // = 300, TH = 2700, RH = 1000, hC = 100 and fd = 150 give 4250, passed on as 4.25.
  double hx, hy0, hy1, hv;
  const double tn = TanDeg(f.pitch()), cs = CosDeg(f.pitch());
  const double tp = type == bt_Free_Roof ? (std::fabs(cs) > 1e-9 ? f.thicknes() / cs : f.thicknes()) : 0;
  if (type == bt_Enclosed) {
    hy0 = g.B - g.ME;
    if (lowAtA) {
      hx = g.xR + 2 * tw;
      hy1 = g.T + g.RH + g.hC + g.fd;
      hv = g.ME + g.TH + g.RH + g.hC + g.fd;
    } else if (skillion) {
      hx = g.xL - 2 * tw;
      hy1 = g.T + g.RH + g.hA + g.fd;
      hv = g.ME + g.TH + g.RH + g.hA + g.fd;
    } else {
      hx = g.xL - 2 * tw;
      hy1 = g.T + g.RH + g.fd;
      hv = g.ME + g.TH + g.RH;
    }
  } else {
    hx = g.xL - 2 * tw;
    hy0 = g.B;
    hy1 = g.B + f.height() + f.cantileverA() * tn + tp;
    hv = f.height() + f.cantileverA() * tn + tp;
  }
  v.VDimension(hx, hy0, hy1, WindDistanceText(settings, hv / 1000));
  e.Widen(hx, hy0);
  e.Widen(hx, hy1);

  double wx, wy1, wv;
  if (type == bt_Enclosed) {
    wx = lowAtA ? g.xL - 2 * tw : g.xR + 2 * tw;
    wy1 = g.T;
    wv = g.TH;
  } else {
    wx = g.xR + 2 * tw;
    // Upper face at the low end of the monoslope: H = 4000, W = 6000, cantilever C = 500 and 10
    // degrees give 2854 plus the vertical thickness.
    wy1 = g.B + f.height() - (g.W + f.cantileverC()) * tn + tp;
    wv = wy1 - g.B;
  }
  v.VDimension(wx, g.B, wy1, WindDistanceText(settings, wv / 1000));
  e.minX = std::min(e.minX, wx);
  e.maxX = std::max(e.maxX, wx);
  if (g.ME > 0) v.VDimension(wx, g.B - g.ME, g.B, WindDistanceText(settings, g.ME / 1000));

  WindDirectionLabels(v, e, onA, QStringLiteral("Wind"));

  WindZoneFrame z = WindZoneFrame::Across(onA, g.W, g.xL, g.xR, hy1);
  // Leeward zones lie beyond the ridge: laid off from the wall line for
  // either wind, so that the wind on C mirrors the wind on A.
  z.leewardFromWall = true;
  // The ridge from the pitches of A and C; a flat side puts it on that wall line.
  double ridge = 0;
  // The slopes meet where both have risen equally, so the steeper side is shorter. With W = 6000
  // and tangents of 0.2 at A and 0.1 at C, the distances are 2000 and 4000 and the ridge lies at
  // -1000. Flat sides are sorted out first, as the quotients would divide by zero; with both flat,
  // A decides.
  if (type == bt_Enclosed) {
    const double tA = TanDeg(roofData()->WallAData()->pitch()), tC = TanDeg(roofData()->WallCData()->pitch());
    if (std::fabs(tA) < 1e-12)
      ridge = -g.W / 2;
    else if (std::fabs(tC) < 1e-12)
      ridge = g.W / 2;
    else
      ridge = (g.W / (tA / tC + 1) - g.W / (tC / tA + 1)) / 2;
  }
  const bool wholeRoofBothWays = type == bt_Free_Roof || roofData()->roofBType() == rt_Skillion;
  // Each pair runs downwind. Wind on A goes from xL to the ridge and on to xR, wind on C from xR
  // to the ridge and on to xL. Where the whole roof counts both ways, the pairs go from xL to xR
  // for either wind.
  z.windwardWhole = wholeRoofBothWays ? std::pair{g.xL, g.xR} : (onA ? std::pair{g.xL, ridge} : std::pair{g.xR, ridge});
  z.leewardWhole = wholeRoofBothWays ? std::pair{g.xL, g.xR} : (onA ? std::pair{ridge, g.xR} : std::pair{ridge, g.xL});
  z.crossWhole = {g.xL, g.xR};
  z.crossRaise = 0;
  z.crossWholeFromStart = false;

  // Has to run before the bay lines, which need the bottom row it returns.
  const double bottomRow = WindZoneRows(v, e, z, *data);

  const double cy = type == bt_Enclosed ? (g.B + g.T) / 2 : g.B + f.height() / 2;
  WindInternalPressureSymbol(v, 0, cy);
  WindBayLines(v, *bayCollectionH(), kWindGreen, -g.W / 2, z.lastRoofRow, bottomRow);
}

void ViviDaviMemberClass::DrawEndViewForBay(TVeskPaintBox& box, const VeskSystemDataClass& settings,
                                            const ViviDaviSelectRec& select, ViviDaviBayClass* bay) {
  if (!bay) return;
  // A copy, because LocationType is rewritten for each surface below. The racking force is
  // calculated first, since the arrow and the text read it from the bay.
  ViviDaviSelectRec s = select;
  CalculateEndRackingForce(bay, s);
  ViviDaviCommonCalculationDataClass records(nullptr);
  ViviDaviViewPainter v(box, settings);
  v.Measure();
  const EndGeometry g = EndGeometryOf(*this);
  if (buildingType() == bt_Enclosed) {
    EnclosedEndOutline(v, *this, g);
    v.SetBrushColour(box.color());
    WindBayCompleteSelection(*this, s, *bay);
    const bool skillion = roofData()->roofDType() == rt_Skillion;
    if (!skillion && s.ShowRackingForce) {
      const double x0 = g.xL - g.cA - g.oC / 2;
      // The sign picks both the side and the direction: zero or more points right from the left
      // side, a negative force points left from the mirrored place.
      if (bay->rackingForce() >= 0)
        v.BlockArrow(x0, g.T, kArrowRight);
      else
        v.BlockArrow(-x0, g.T, kArrowLeft);
    }
    const bool onA = s.WallType == wt_A, onC = s.WallType == wt_C;
    // Picks a surface's role from the wall the wind blows on. Wall C is the lee wall for wind on A
    // and the wind wall for wind on C; for any other wall both A and C are side walls.
    auto loc = [&](BuildingLocationTypeSet a, BuildingLocationTypeSet c, BuildingLocationTypeSet other) {
      return onA ? a : (onC ? c : other);
    };
    const bool highAtA = skillion && roofData()->fromWall() != wt_A;
    // On a skillion the wall on the high side reaches T + RH and the other T; otherwise both end
    // at the lower eave E.
    const double leftTop = skillion ? (highAtA ? g.T + g.RH : g.T) : g.E;
    const double rightTop = skillion ? (highAtA ? g.T : g.T + g.RH) : g.E;
    // Callers give the points in order round the outline, up wall A, over the roof and down wall
    // C, and the end point is passed on first. A new surface has to follow the same direction.
    auto surface = [&](WallTypeSet side, BuildingLocationTypeSet l, double x1, double y1, double x2, double y2) {
      s.LocationType = l;
      DrawBaySurfaceLoads(box, settings, side, s, records, MakePoint3D(x2, y2, 0), MakePoint3D(x1, y1, 0));
    };
    surface(wt_A, loc(blt_WindWall, blt_LeeWall, blt_SideWall), -g.W / 2, g.B, -g.W / 2, leftTop);
    surface(wt_C, loc(blt_LeeWall, blt_WindWall, blt_SideWall), g.W / 2, rightTop, g.W / 2, g.B);
    double lx, ly, rx, ry, mx, my;
    if (skillion) {
      const bool lowA = roofData()->fromWall() == wt_A;
      lx = g.xL;
      ly = lowA ? g.T - g.hA + g.fd : g.T + g.RH + g.hA + g.fd;
      rx = g.xR;
      ry = lowA ? g.T + g.RH + g.hC + g.fd : g.T - g.hC + g.fd;
      mx = rx;
      my = ry;
      // Without a ridge both roof sides cover the same full slope, so the line is used twice, once
      // for the loads of A and once for those of C.
      surface(wt_A, loc(blt_UpRoof, blt_DownRoof, blt_CrossRoof), lx, ly, rx, ry);
      surface(wt_C, loc(blt_DownRoof, blt_UpRoof, blt_CrossRoof), lx, ly, rx, ry);
    } else {
      lx = g.xL;
      ly = g.EA + g.fd;
      mx = -(g.W / 2 + g.cA) + g.RWA;
      // A flat roof has no ridge height to reach, so the dividing point stays at the level of eave
      // A.
      my = hasFlatRoof() ? g.EA + g.fd : g.T + g.RH + g.fd;
      rx = g.xR;
      ry = g.EC + g.fd;
      surface(wt_A, loc(blt_UpRoof, blt_DownRoof, blt_CrossRoof), lx, ly, mx, my);
      surface(wt_C, loc(blt_DownRoof, blt_UpRoof, blt_CrossRoof), mx, my, rx, ry);
    }
    if (s.ShowRackingForce)
      v.Text(0, g.B - v.p2,
             QStringLiteral("Racking force at Eave Height is = ") + WindForceText(settings, bay->rackingForce()), 0, 2);
    return;
  }
  if (buildingType() != bt_Free_Roof) return;
  const ViviDaviFreeRoofDataClass& f = *freeRoofData();
  const double tn = TanDeg(f.pitch()), W = g.W, H = f.height(), Bot = g.Bot;
  const TPointF PL = P(-W / 2, Bot + H);
  const TPointF PR = f.roofType() == frt_Monoslope ? P(W / 2, Bot + H - W * tn) : P(W / 2, Bot + H);
  // Signs of the slope at A and C. A pitched roof drops along both cantilevers, a troughed one
  // rises along both, and a monoslope rises beyond A and drops beyond C; a cantilever of 500 at 10
  // degrees changes the height by 88.
  const double k1 = f.roofType() == frt_Pitched ? 1 : -1, k2 = f.roofType() == frt_Troughed ? -1 : 1;
  v.Line(-W / 2 - f.cantileverA(), PL.Y - k1 * f.cantileverA() * tn, PL.X, PL.Y);
  v.Line(PR.X, PR.Y, W / 2 + f.cantileverC(), PR.Y - k2 * f.cantileverC() * tn);
  v.Line(PL.X, PL.Y, -W / 2, Bot);
  v.Line(PR.X, PR.Y, W / 2, Bot);
  if (f.roofType() == frt_Monoslope) {
    v.Line(PL.X, PL.Y, PR.X, PR.Y);
  } else {
    // The middle point lies half the width times the tangent above H on a pitched roof and as far
    // below it on a troughed one: 529 for W = 6000 at 10 degrees.
    v.Polyline({PL, P(0, Bot + H + k1 * W / 2 * tn), PR});
  }
}
