// The solid model of a wind mark in the 3D view: for an enclosed building
// its storeys, raised base, facia band, roof body, overhangs and soffit; a
// free roof draws itself from its elements. Lengths are worked in
// millimetres and handed to the view in metres; x runs along the length
// (end B at -L/2), z across (wall A at -W/2), y up from the lowest floor.
#include <algorithm>
#include <array>
#include <cmath>

#include "VeskMaths.h"
#include "VeskOpenGLAids.h"
#include "VeskOpenGLInterface.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviSystemData.h"

namespace {

using Corners = std::array<TPoint3D, 4>;

TPoint3D M(double x, double y, double z) { return MakePoint3D(x * 0.001, y * 0.001, z * 0.001); }

class Wind3D {
 public:
  Wind3D(IVeskOpenGL& gl, bool solid) : gl(gl), solid(solid) {}
  void Colour(TColor c) {
    if (solid)
      GLColorFromRGB(gl, c);
    else
      gl.Color(0, 0, 0);
  }
  void Quad(const TPoint3D& a, const TPoint3D& b, const TPoint3D& c, const TPoint3D& d) {
    gl.Begin(VeskGLPrimitive::TriangleFan);
    GLQuadWithNormal(gl, a, b, c, d);
    gl.End();
  }
  // Bottom corners b0..b3 at (xmin,zmin), (xmin,zmax), (xmax,zmax), (xmax,zmin)
  // order and the top corners above them: six faces facing outward.
  void Prism(const Corners& b, const Corners& t, TColor bottom, TColor others) {
    Colour(others);
    Quad(t[0], t[1], t[2], t[3]);
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      Quad(b[i], b[j], t[j], t[i]);
    }
    Colour(bottom);
    Quad(b[0], b[3], b[2], b[1]);
  }
  IVeskOpenGL& gl;
  bool solid;
};

// The roof frame: origin at the corner of edges A and B on the facia top.
struct RoofFrame {
  double x0 = 0, y0 = 0, z0 = 0;
  TPoint3D P(double x, double y, double z) const { return M(x0 + x, y0 + y, z0 + z); }
};

// A slab along an edge of the roof frame: its inner top edge runs from
// `start` along the unit direction u (x' or z') for the length d; n is the
// outward direction, square to u in plan. Angles in degrees: a at the far
// end, b at the start, c the rise outward; e thick, f wide.
void Slab(Wind3D& w, const RoofFrame& fr, const TPoint3D& start, double ux, double uz, double a, double b, double c,
          double d, double e, double f, TColor colour) {
  // Outward is u turned a quarter: (u x up).
  const double nx = -uz, nz = ux;
  auto at = [&](double lx, double ly, double lz) {
    return fr.P(start.X + ux * lx + nx * lz, start.Y + ly, start.Z + uz * lx + nz * lz);
  };
  const double rise = TanDeg(c) * f;
  const double x0 = TanDeg(b) * f, x1 = d + TanDeg(a) * f;
  const TPoint3D i0t = at(0, 0, 0), i1t = at(d, 0, 0), i0b = at(0, -e, 0), i1b = at(d, -e, 0);
  const TPoint3D o0t = at(x0, rise, f), o1t = at(x1, rise, f), o0b = at(x0, rise - e, f), o1b = at(x1, rise - e, f);
  w.Colour(colour);
  w.Quad(i0t, o0t, o1t, i1t);  // top
  w.Quad(i0b, i1b, o1b, o0b);  // bottom
  w.Quad(i0t, i1t, i1b, i0b);  // inner side
  w.Quad(o0t, o0b, o1b, o1t);  // outer side
  w.Quad(i0t, i0b, o0b, o0t);  // start
  w.Quad(i1t, o1t, o1b, i1b);  // far end
}

// A plate between two x' values whose underside follows the line from
// (z1, y1) to (z2, y2); t thick measured vertically.
void Plate(Wind3D& w, const RoofFrame& fr, double xa, double xb, double z1, double y1, double z2, double y2, double t,
           TColor colour) {
  const Corners b{fr.P(xa, y1, z1), fr.P(xa, y2, z2), fr.P(xb, y2, z2), fr.P(xb, y1, z1)};
  const Corners top{fr.P(xa, y1 + t, z1), fr.P(xa, y2 + t, z2), fr.P(xb, y2 + t, z2), fr.P(xb, y1 + t, z1)};
  w.Prism(b, top, colour, colour);
}

}  // namespace

void ViviDaviMemberClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  BuildOpenGL(gl, settings, ViviDaviSystemDataSaveDataType{});
}

void ViviDaviMemberClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings,
                                      const ViviDaviSystemDataSaveDataType& colours) {
  VeskMemberClass::BuildOpenGL(gl, settings);
  if (buildingType() == bt_Free_Roof) {
    freeRoofData()->BuildOpenGL(gl, settings, colours);
    return;
  }
  if (buildingType() != bt_Enclosed) return;
  gl.setDrawSolid(settings.DrawSolid);
  Wind3D w(gl, settings.DrawSolid);
  const ViviDaviBuildingDataClass& b = *buildingData();
  const ViviDaviRoofDataClass& r = *roofData();
  const double L = b.length(), W = b.width(), fd = b.faciaDepth();
  auto plan = [&](double x1, double x2, double z1, double z2, double y1, double y2) {
    const Corners lo{M(x1, y1, z1), M(x1, y1, z2), M(x2, y1, z2), M(x2, y1, z1)};
    const Corners hi{M(x1, y2, z1), M(x1, y2, z2), M(x2, y2, z2), M(x2, y2, z1)};
    return std::pair{lo, hi};
  };

  // Storeys.
  double y = 0;
  for (int i = 1; i <= b.numberOfLevelData(); ++i) {
    const ViviDaviBuildingLevelDataClass& l = *b.GetLevelData(i);
    if (l.floorDepth() > 0) {
      const auto [lo, hi] = plan(-L / 2, L / 2, -W / 2, W / 2, y, y + l.floorDepth());
      w.Prism(lo, hi, colours.SubFloorColor, colours.SubFloorColor);
      y += l.floorDepth();
    }
    if (l.height() != 0) {
      const auto [lo, hi] = plan(-L / 2, L / 2, -W / 2, W / 2, y, y + l.height());
      w.Prism(lo, hi, l.color(), l.color());
      y += l.height();
    }
  }
  // The raised base down to the ground at each corner.
  if (b.elevated()) {
    const Corners lo{M(-L / 2, -b.elevatedHeightAB(), -W / 2), M(-L / 2, -b.elevatedHeightBC(), W / 2),
                     M(L / 2, -b.elevatedHeightCD(), W / 2), M(L / 2, -b.elevatedHeightDA(), -W / 2)};
    const Corners hi{M(-L / 2, 0, -W / 2), M(-L / 2, 0, W / 2), M(L / 2, 0, W / 2), M(L / 2, 0, -W / 2)};
    w.Prism(lo, hi, colours.SubFloorColor, colours.SubFloorColor);
  }

  auto c = [&](WallTypeSet s) { return r.WallData(s)->cantilever(); };
  auto o = [&](WallTypeSet s) { return r.WallData(s)->overhang(); };
  auto p = [&](WallTypeSet s) { return r.WallData(s)->pitch(); };
  const double eaves = b.totalHeight();
  {
    const auto [lo, hi] = plan(-L / 2 - c(wt_B), L / 2 + c(wt_D), -W / 2 - c(wt_A), W / 2 + c(wt_C), eaves, eaves + fd);
    w.Prism(lo, hi, colours.CantileverPathColor, colours.RoofColor);
  }

  // The roof body in the roof frame.
  RoofFrame fr{-L / 2 - c(wt_B), eaves + fd, -W / 2 - c(wt_A)};
  const double RD = RoofDepth(), RW = RoofWidth(), RH = RoofHeight(), RWA = RoofWidthA();
  const TPoint3D a0 = fr.P(0, 0, 0), a1 = fr.P(RD, 0, 0), c0 = fr.P(0, 0, RW), c1 = fr.P(RD, 0, RW);
  const TPoint3D bA = fr.P(CurrentRoofSetbackB(), CurrentRoofSetbackBHeight(), RoofSetbackBWidthA());
  const TPoint3D bC = fr.P(CurrentRoofSetbackB(), CurrentRoofSetbackBHeight(), RW - RoofSetbackBWidthC());
  const TPoint3D bR = fr.P(CurrentRoofDepthB(), RH, RWA);
  const TPoint3D dA = fr.P(RD - CurrentRoofSetbackD(), CurrentRoofSetbackDHeight(), RoofSetbackDWidthA());
  const TPoint3D dC = fr.P(RD - CurrentRoofSetbackD(), CurrentRoofSetbackDHeight(), RW - RoofSetbackDWidthC());
  const TPoint3D dR = fr.P(RD - CurrentRoofDepthD(), RH, RWA);
  w.Colour(colours.RoofColor);
  w.Quad(a0, c0, c1, a1);    // bottom
  w.Quad(a0, a1, dA, bA);    // side A, lower
  w.Quad(bA, dA, dR, bR);    // side A, upper
  w.Quad(c1, c0, bC, dC);    // side C, lower
  w.Quad(dC, bC, bR, dR);    // side C, upper
  w.Quad(c0, a0, bA, bC);    // end B
  w.Quad(bA, bR, bR, bC);    // end B, the triangle to the ridge
  w.Quad(a1, c1, dC, dA);    // end D
  w.Quad(dC, dR, dR, dA);    // end D, the triangle to the ridge

  const bool flat = hasFlatRoof();
  const bool skillion = r.roofDType() == rt_Skillion;
  const WallTypeSet rises = r.fromWall();
  // The mitre of the corner of end E and side S.
  auto k = [&](WallTypeSet e, WallTypeSet s) {
    if (flat) return 45.0;
    const double angle = e == wt_B ? (s == wt_A ? RoofAngleBA() : RoofAngleBC()) : (s == wt_A ? RoofAngleDA() : RoofAngleDC());
    return std::min(45.0, angle);
  };
  auto overhangs = [&](double s, double t, double plateDrop, double plateT, TColor colour) {
    for (WallTypeSet wall : {wt_A, wt_B, wt_C, wt_D}) {
      if (!(o(wall) > 0)) continue;
      const double ow = o(wall);
      if (wall == wt_A || wall == wt_C) {
        const double mB = o(wt_B) > 0 ? k(wt_B, wall) : 90, mD = o(wt_D) > 0 ? k(wt_D, wall) : 90;
        double top = -s, rise = -p(wall);
        if (flat) {
          top = RH - s;
          rise = 0;
        } else if (skillion && rises == (wall == wt_A ? wt_C : wt_A)) {
          top = RH - s;
          rise = SkillionPitch();
        }
        // Side A runs from the D end to the B end, side C from B to D.
        if (wall == wt_A)
          Slab(w, fr, MakePoint3D(RD, top, 0), -1, 0, mB, -mD, rise, RD, t, ow, colour);
        else
          Slab(w, fr, MakePoint3D(0, top, RW), 1, 0, mD, -mB, rise, RD, t, ow, colour);
        continue;
      }
      const RoofTypeSet type = wall == wt_B ? r.roofBType() : r.roofDType();
      const double mA = o(wt_A) > 0 ? k(wall, wt_A) : 90, mC = o(wt_C) > 0 ? k(wall, wt_C) : 90;
      const double xa = wall == wt_B ? -ow : RD, xb = wall == wt_B ? 0 : RD + ow;
      if (flat || type == rt_Hip || type == rt_D_Gable) {
        const double fall = flat ? 0 : type == rt_Hip ? p(wall) : OverhangAngle();
        // End B runs from side A to side C, end D from C to A.
        if (wall == wt_B)
          Slab(w, fr, MakePoint3D(0, -s, 0), 0, 1, 90 - mC, -(90 - mA), -fall, RW, t, ow, colour);
        else
          Slab(w, fr, MakePoint3D(RD, -s, RW), 0, -1, 90 - mA, -(90 - mC), -fall, RW, t, ow, colour);
      } else if (type == rt_Gable) {
        const double tA = TanDeg(p(wt_A)), tC = TanDeg(p(wt_C));
        const double oA = o(wt_A), oC = o(wt_C);
        Plate(w, fr, xa, xb, -oA, -tA * oA - fd - plateDrop, RWA, tA * RWA - fd - plateDrop, plateT, colour);
        Plate(w, fr, xa, xb, RWA, tC * (RW - RWA) - fd - plateDrop, RW + oC, -tC * oC - fd - plateDrop, plateT,
              colour);
      } else {
        const double tp = TanDeg(SkillionPitch()), oA = o(wt_A), oC = o(wt_C);
        const double z1 = -oA, z2 = RW + oC;
        if (rises == wt_A)
          Plate(w, fr, xa, xb, z1, -tp * oA - fd - plateDrop, z2, tp * (RW + oC) - fd - plateDrop, plateT, colour);
        else
          Plate(w, fr, xa, xb, z1, RH + tp * oA - fd - plateDrop, z2, RH - tp * (RW + oC) - fd - plateDrop, plateT,
                colour);
      }
    }
  };
  overhangs(0, fd, 0, fd, colours.RoofColor);

  if (!settings.DrawSolid) return;
  bool cantilevered = false;
  for (WallTypeSet wall : {wt_A, wt_B, wt_C, wt_D}) cantilevered = cantilevered || c(wall) > 0;
  if (cantilevered) {
    const Corners lo{fr.P(0, -0.01, 0), fr.P(0, -0.01, RW), fr.P(RD, -0.01, RW), fr.P(RD, -0.01, 0)};
    const Corners hi{fr.P(0, 0, 0), fr.P(0, 0, RW), fr.P(RD, 0, RW), fr.P(RD, 0, 0)};
    w.Prism(lo, hi, colours.CantileverPathColor, colours.CantileverPathColor);
  }
  overhangs(fd, 0.01, 0.01, 0.01, colours.OverhangPatchColor);
}
