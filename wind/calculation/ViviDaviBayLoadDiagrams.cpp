// The line loads of one bay drawn along each surface of a bay view: a band
// whose depth follows the load, arrows across it and the value in kN/m.
#include <algorithm>
#include <cmath>

#include "VeskDrawRoutines.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBayStrip.h"
#include "ViviDaviCommonCalculationData.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviSystemData.h"
#include "ViviDaviViewPainter.h"

namespace {

TPoint3D Along(const TPoint3D& from, const TPoint3D& to, double t) {
  return MakePoint3D(from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t, 0);
}

double Distance2D(const TPoint3D& a, const TPoint3D& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

TPointF Flat(const TPoint3D& p) { return TPointF{p.X, p.Y}; }

// Where a roof zone given by distance lies across the view: the distances
// run from the windward wall, the first zone takes in the windward
// overhang and a zone reaching the far wall the leeward one. Millimetres,
// x0 < x1.
struct RoofBand {
  double x0 = 0, x1 = 0;
};

RoofBand RoofBandOf(double from, double to, double depth, bool fromLeft, double leftEdge, double rightEdge) {
  const double s = fromLeft ? 1 : -1, wall = -s * depth / 2;
  const double a = from < 1e-3 ? (fromLeft ? leftEdge : rightEdge) : wall + s * from;
  const double b = to > depth - 1e-3 ? (fromLeft ? rightEdge : leftEdge) : wall + s * to;
  return {std::min(a, b), std::max(a, b)};
}

TPoint3D Offset(const TPoint3D& p, double distance, double angleDeg) {
  return MakePoint3D(p.X + distance * CosDeg(angleDeg), p.Y + distance * SinDeg(angleDeg), 0);
}

}  // namespace

void ViviDaviMemberClass::DrawBaySurfaceLoads(TVeskPaintBox& box, const VeskSystemDataClass& settings, WallTypeSet side,
                                              const ViviDaviSelectRec& s, ViviDaviCommonCalculationDataClass& container,
                                              const TPoint3D& pa, const TPoint3D& pb) const {
  const ViviDaviBayStrip strip = BayStripOf(s, buildingData()->width(), buildingData()->length());
  const double s0 = strip.s0, s1 = strip.s1, bw = strip.w;

  const bool endView = side == wt_A || side == wt_C;
  // The views put the first wall (A, or D in the side view) at the left.
  const ViviDaviWallDataClass& wl = *roofData()->WallData(endView ? wt_A : wt_D);
  const ViviDaviWallDataClass& wr = *roofData()->WallData(endView ? wt_C : wt_B);
  const double maxLoad = GetMaxBaySurfacePressure(s) * bw;
  const double depthMax = DoubleTextLinesToWorldDistance(box, settings.loadDepthCoefficient());

  CollectBaySurfaceRecords(container, s);
  const auto pressure = [&](const ViviDaviCalculationRecordClass& rec) { return BayPressure(rec, s); };
  // The scale is 0 for a surface without pressure: nothing to draw.
  if (!(std::fabs(maxLoad) > 0)) return;

  switch (s.LocationType) {
    case blt_WindWall:
    case blt_LeeWall:
    case blt_UpRoof:
    case blt_DownRoof: {
      const bool roof = s.LocationType == blt_UpRoof || s.LocationType == blt_DownRoof;
      const double dm = endView ? buildingData()->width() : buildingData()->length();
      const bool fromLeft = s.WallType == (endView ? wt_A : wt_D);
      const double leftEdge = -(dm / 2 + wl.cantilever() + wl.overhang());
      const double rightEdge = dm / 2 + wr.cantilever() + wr.overhang();
      // A flat roof is one line from edge to edge, whatever point splits it
      // into the two surfaces; a sloped surface keeps its zones on itself.
      const bool flat = hasFlatRoof();
      const double lo = flat ? leftEdge : std::max(leftEdge, double(std::min(pa.X, pb.X)));
      const double hi = flat ? rightEdge : std::min(rightEdge, double(std::max(pa.X, pb.X)));
      const double dx = pa.X - pb.X;
      for (int i = 1; i <= container.numberOfCalculationRecords(); ++i) {
        const ViviDaviCalculationRecordClass& rec = *container.GetCalculationRecord(i);
        TPoint3D p0 = pb, p1 = pa;
        if (roof && rec.extentFrom() >= 0 && rec.extentTo() >= 0 && std::fabs(dx) > 1e-9) {
          if (!(hi - lo > 1e-6)) continue;  // the surface lies off the roof's edges
          const RoofBand band =
              RoofBandOf(rec.extentFrom() * 1000, rec.extentTo() * 1000, dm, fromLeft, leftEdge, rightEdge);
          const double x0 = std::clamp(band.x0, lo, hi), x1 = std::clamp(band.x1, lo, hi);
          if (!(x1 - x0 > 1e-6)) continue;
          // In the surface's own sense, so the band stands on the same side.
          const double t0 = (x0 - pb.X) / dx, t1 = (x1 - pb.X) / dx;
          p0 = Along(pb, pa, std::min(t0, t1));
          p1 = Along(pb, pa, std::max(t0, t1));
        }
        const double value = bw * pressure(rec);
        DrawBayLoadDiagram(box, settings, value, depthMax * value / maxLoad, p1, p0);
      }
      break;
    }
    case blt_SideWall:
    case blt_CrossRoof: {
      double sum = 0;
      for (int i = 1; i <= container.numberOfCalculationRecords(); ++i) {
        const ViviDaviCalculationRecordClass& rec = *container.GetCalculationRecord(i);
        const double from = rec.extentFrom() == -1 ? 0 : rec.extentFrom();
        const double to =
            rec.extentTo() == -1 ? (s.DrawSideView ? buildingData()->width_m() : buildingData()->length_m())
                                 : rec.extentTo();
        if (to < s0 || from > s1) continue;
        sum += (std::min(to, s1) - std::max(from, s0)) * pressure(rec);
      }
      DrawBayLoadDiagram(box, settings, sum, depthMax * sum / maxLoad, pa, pb);
      break;
    }
    default:
      break;
  }
}

void ViviDaviMemberClass::DrawBayLoadDiagram(TVeskPaintBox& box, const VeskSystemDataClass& settings, double value,
                                             double depth, const TPoint3D& end, const TPoint3D& start) const {
  if (!std::isfinite(value) || !std::isfinite(depth)) return;
  const ViviDaviSystemDataClass* wind = settings.windSystemData();
  TVeskPen pen = box.canvas().pen();
  const TVeskPen kept = pen;
  if (wind) pen.Color = depth < 0 ? wind->windData.NegativePressureColor : wind->windData.PositivePressureColor;
  box.canvas().setPen(pen);

  const double a = PlanAngle3D(start, end);
  const double L = Distance2D(start, end);
  const double d = std::fabs(depth);
  const TPoint3D q1 = Offset(start, d, a + 90), q2 = Offset(end, d, a + 90);
  box.DPolygon({Flat(start), Flat(end), Flat(q2), Flat(q1)});
  ViviDaviViewItem band;
  band.kind = ViviDaviViewItem::Polygon;
  band.colour = pen.Color;
  band.p1 = Flat(start);
  band.p2 = Flat(end);
  ViviDaviViewRecording::Note(band);

  const double width = std::round(GetZoomedTextHeightWorld(box, settings.arrowWidthCoefficient()));
  const int spacing = wind ? wind->windData.LoadArrowSpacing : 5;
  if (width > 0) {
    const double r = width / 2, U = L - 2 * r;
    const int n = spacing > 0 ? static_cast<int>(U / (r * spacing)) : 0;
    const double step = n >= 1 ? U / n : U;
    if (U > 0 && d > 0.75 * r) {
      ArrowSymbolData arrow;
      arrow.shaftLength = d;
      arrow.headSize = r;
      arrow.angle = a + 180;
      arrow.colour = clBlack;
      arrow.penStyle = psSolid;
      arrow.filled = !settings.systemData.PrintToPrinter || settings.systemData.PrintColor;
      arrow.lineArrow = wind && wind->windData.DrawSimpleLoadArrow;
      arrow.tipAtPosition = depth > 0;
      for (int i = 1; i <= n + 1; ++i) {
        arrow.position = Flat(Offset(start, r + (i - 1) * step, a));
        DrawStraightArrowSymbol(box, arrow);
        ViviDaviViewItem noted;
        noted.kind = ViviDaviViewItem::LoadArrow;
        noted.p1 = arrow.position;
        noted.angle = arrow.angle;
        noted.tipAtPoint = arrow.tipAtPosition;
        ViviDaviViewRecording::Note(noted);
      }
      const VeskRoundingClass* rule = settings.forceRound();
      const QString text = (rule ? rule->GetString(value) : FormatFloatDecimals(2, 2, value, 0)) + QStringLiteral(" kN/m");
      const double h = std::fabs(box.CanvasToWorldDistanceY(box.canvas().TextHeight(text)));
      const double tw = std::fabs(box.CanvasToWorldDistanceX(box.canvas().TextWidth(text)));
      // Centred along the line, halfway across the band; the text's top-left
      // corner goes half its width before that point.
      const TPoint3D centre =
          RotatePointInPlan(start, MakePoint3D(start.X + L / 2 - tw / 2, start.Y + d / 2 + h / 2, 0), a);
      // The value stands on a patch of the background, so the arrows under
      // it never cross it out.
      {
        const auto corner = [&](double along, double across) {
          return Flat(RotatePointInPlan(start, MakePoint3D(start.X + along, start.Y + across, 0), a));
        };
        const double pad = std::fabs(box.CanvasToWorldDistanceX(2));
        const double x0 = L / 2 - tw / 2 - pad, x1 = L / 2 + tw / 2 + pad;
        const double y0 = d / 2 - h / 2 - pad, y1 = d / 2 + h / 2 + pad;
        const TVeskBrush keptBrush = box.canvas().brush();
        TVeskPen patch = box.canvas().pen();
        patch.Color = box.color();
        box.canvas().setPen(patch);
        box.canvas().setBrush(TVeskBrush{box.color(), bsSolid});
        box.DPolygon({corner(x0, y0), corner(x1, y0), corner(x1, y1), corner(x0, y1)});
        box.canvas().setBrush(keptBrush);
        box.canvas().setPen(pen);
      }
      DrawRotatedTextOnPaintBox(box, Flat(centre), text, a);
    }
  }
  box.canvas().setPen(kept);
}
