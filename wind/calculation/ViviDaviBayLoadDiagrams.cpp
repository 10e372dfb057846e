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
  const ViviDaviWallDataClass& w1 = *roofData()->WallData(endView ? wt_A : wt_B);
  const ViviDaviWallDataClass& w2 = *roofData()->WallData(endView ? wt_C : wt_D);
  const double maxLoad = GetMaxBaySurfacePressure(s) * bw;
  const double depthMax = DoubleTextLinesToWorldDistance(box, settings.loadDepthCoefficient());
  const double L = Distance2D(pb, pa);
  const bool roof = s.LocationType == blt_UpRoof || s.LocationType == blt_DownRoof;
  const double g = roof ? PlanAngle3D(pb, pa) : 0;

  CollectBaySurfaceRecords(container, s);
  const auto pressure = [&](const ViviDaviCalculationRecordClass& rec) { return BayPressure(rec, s); };
  // The scale is 0 for a surface without pressure: nothing to draw.
  if (!(std::fabs(maxLoad) > 0)) return;

  switch (s.LocationType) {
    case blt_WindWall:
    case blt_LeeWall:
    case blt_UpRoof:
    case blt_DownRoof:
      for (int i = 1; i <= container.numberOfCalculationRecords(); ++i) {
        const ViviDaviCalculationRecordClass& rec = *container.GetCalculationRecord(i);
        double from = rec.extentFrom(), to = rec.extentTo();
        TPoint3D p0 = pb, p1 = pa;
        const double run = CosDeg(g) * L;
        if (from != -1 && to != -1 && std::fabs(run) > 1e-9) {
          if (roof) {
            const double dm = endView ? buildingData()->width_m() : buildingData()->length_m();
            if (s.LocationType == blt_DownRoof) {
              const double mf = dm - to, mt = dm - from;
              from = mf;
              to = mt;
            }
            const bool full = std::fabs(to - dm) < 1e-6;
            if (std::fabs(from) > 1e-6) from += w1.cantilever_m() + w1.overhang_m();
            to += w1.cantilever_m() + w1.overhang_m() + (full ? w2.cantilever_m() + w2.overhang_m() : 0);
          }
          p0 = Along(pb, pa, from * 1000 / run);
          p1 = Along(pb, pa, to * 1000 / run);
        }
        const double value = bw * pressure(rec);
        DrawBayLoadDiagram(box, settings, value, depthMax * value / maxLoad, p1, p0);
      }
      break;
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
      DrawRotatedTextOnPaintBox(box, Flat(centre), text, a);
    }
  }
  box.canvas().setPen(kept);
}
