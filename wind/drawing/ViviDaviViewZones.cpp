#include "ViviDaviViewZones.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviCalculationData.h"
#include "ViviDaviCalculationRecord.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"
#include "ViviDaviSelectRec.h"
#include "ViviDaviViewPainter.h"

void WindDirectionLabels(ViviDaviViewPainter& v, const WindViewExtents& e, bool fromLeft, const QString& windText) {
  const double th = v.th, tw = v.tw, midY = e.midY();
  const double x1 = e.minX - th - v.p2 - 5 * tw;
  // The wind's text stands above its arrow, away from the wall's side:
  // below it, on a low building, it ran into "WW" and the height.
  const double windTop = e.maxY + 1.5 * th + v.p2;
  if (fromLeft) {
    v.Text(x1, midY + th / 2, QStringLiteral("WW"), 0, 1);
    v.LineArrow(x1, midY, kArrowRight);
    v.BlockArrow(e.minX - 2 * tw, e.maxY, kArrowRight);
    v.Text(e.minX - 2 * tw, windTop, windText, 0, 0);
    v.Text(e.maxX + tw, midY + th / 2, QStringLiteral("LW"), 0, 1);
    v.LineArrow(e.maxX + 4 * tw + th, midY, kArrowRight);
  } else {
    v.Text(x1, midY + th / 2, QStringLiteral("LW"), 0, 1);
    v.LineArrow(x1 - th, midY, kArrowLeft);
    v.BlockArrow(e.maxX + 2 * tw, e.maxY, kArrowLeft);
    v.Text(e.maxX + 2 * tw, windTop, windText, 0, 1);
    v.Text(e.maxX + tw, midY + th / 2, QStringLiteral("WW"), 0, 1);
    v.LineArrow(e.maxX + 4 * tw, midY, kArrowLeft);
  }
}

namespace {

// A zone line with the end ticks of a dimension.
void ZoneLine(ViviDaviViewPainter& v, double x1, double x2, double y) { v.HDimension(x1, x2, y, QString()); }

// Towards the line for a positive pressure, away from it for suction, both
// for a zone of both signs.
void RoofArrows(ViviDaviViewPainter& v, double mid, double y, double p1, double p2) {
  const double th = v.th, tw = v.tw;
  if (p1 <= 0 && p2 <= 0) {
    v.LineArrow(mid, y + tw + 2 * th, kArrowUp);
  } else if (p1 < 0 || p2 < 0) {
    v.LineArrow(mid, y + tw + 2 * th, kArrowUp);
    v.LineArrow(mid, y + tw + th, kArrowDown);
  } else {
    v.LineArrow(mid, y + tw + th, kArrowDown);
  }
}

// The labels of one row (at, half its width) moved apart until no two come
// within gap of each other, in their order along the row: labels that
// would touch are packed side by side about the mean of where they stood,
// which moves them the least.
template <class Zone>
void SpreadZoneLabels(std::vector<Zone>& row, double gap) {
  std::vector<Zone*> byX;
  for (Zone& z : row) byX.push_back(&z);
  std::stable_sort(byX.begin(), byX.end(), [](const Zone* a, const Zone* b) { return a->at < b->at; });
  struct Cluster {
    std::size_t first, last;
    double start;  // the first label's centre
  };
  std::vector<Cluster> clusters;
  // Each label's distance from its cluster's first one, packed.
  std::vector<double> offset(byX.size(), 0.0);
  const auto place = [&](Cluster& c) {
    double sum = 0;
    for (std::size_t k = c.first; k <= c.last; ++k) {
      offset[k] = k == c.first ? 0 : offset[k - 1] + byX[k - 1]->half + gap + byX[k]->half;
      sum += byX[k]->at - offset[k];
    }
    c.start = sum / double(c.last - c.first + 1);
  };
  for (std::size_t k = 0; k < byX.size(); ++k) {
    clusters.push_back({k, k, byX[k]->at});
    while (clusters.size() > 1) {
      Cluster& a = clusters[clusters.size() - 2];
      const Cluster& b = clusters.back();
      const double aEnd = a.start + offset[a.last] + byX[a.last]->half;
      const double bStart = b.start - byX[b.first]->half;
      if (aEnd + gap <= bStart) break;
      a.last = b.last;
      clusters.pop_back();
      place(a);
    }
  }
  for (const Cluster& c : clusters)
    for (std::size_t k = c.first; k <= c.last; ++k) byX[k]->at = c.start + offset[k];
}

}  // namespace

double WindZoneRows(ViviDaviViewPainter& v, WindViewExtents& e, WindZoneFrame& z,
                    const ViviDaviCalculationDataClass& data) {
  const double th = v.th, tw = v.tw;
  const int n = data.numberOfCalculationRecords();
  auto rec = [&](int k) { return data.GetCalculationRecord(k); };
  auto wall = [&](double d) { return z.windwardWall + z.s * d; };
  auto edge = [&](double d) { return z.nearEdge + z.s * d; };
  auto runsToFar = [&](double to) { return std::fabs(to - z.surface) < 1e-6; };

  // Side walls.
  const double y1 = e.minY - th - v.p2 - tw;
  int sw = 0;
  for (int k = 1; k <= n; ++k) {
    const ViviDaviCalculationRecordClass& r = *rec(k);
    if (r.location() != blt_SideWall) continue;
    if (sw == 0) ZoneLine(v, -z.halfSpan, z.halfSpan, y1);
    ++sw;
    const double xs = wall(r.extentFrom_mm()), xe = wall(r.extentTo_mm()), mid = (xs + xe) / 2;
    v.Line(xe, y1 - tw, xe, y1 + tw);
    v.Text(mid, y1 - tw, QStringLiteral("SW") + QString::number(sw), 0, 2);
    if (r.GetPressure(wft_LSStrength, 1) < 0)
      v.LineArrow(mid, y1 - tw - 2 * th, kArrowDown);
    else
      v.LineArrow(mid, y1 - 3 * tw, kArrowUp);
  }
  e.minY = std::min(e.minY, y1 - tw - 2 * th);
  double bottom = y1;

  // Under the floor: the first record only, both arrows.
  for (int k = 1; k <= n; ++k) {
    if (rec(k)->location() != blt_UnderFloor) continue;
    const double y2 = e.minY - tw, mid = (z.left + z.right) / 2;
    ZoneLine(v, z.left, z.right, y2);
    v.Text(mid, y2 - tw, QStringLiteral("UF"), 0, 2);
    v.LineArrow(mid, y2 - tw - 2 * th, kArrowDown);
    v.LineArrow(mid, y2 - tw - th, kArrowUp);
    bottom = y2;
    break;
  }

  // The roof: windward and leeward zones on one row, crosswind zones above.
  // A row is gathered first, so that its labels can move apart where
  // narrow zones would print them over each other.
  double yR = z.roofTop;
  struct Kind {
    BuildingLocationTypeSet location;
    const char* code;
  };
  struct RoofZone {
    double xs, xe, y, raise, p1, p2;
    QString label;
    double at, half;
    bool widens;
  };
  std::vector<RoofZone> row;
  const auto drawRow = [&] {
    SpreadZoneLabels(row, tw / 2);
    for (const RoofZone& r : row) {
      const double mid = (r.xs + r.xe) / 2;
      ZoneLine(v, r.xs, r.xe, r.y);
      v.Text(r.at, r.y + tw + th + r.raise, r.label, 0, 2);
      RoofArrows(v, mid, r.y + r.raise, r.p1, r.p2);
      if (r.widens) e.maxY = std::max(e.maxY, r.y + tw + 2 * th);
    }
    row.clear();
  };
  for (const Kind kind : {Kind{blt_UpRoof, "WR"}, Kind{blt_DownRoof, "LR"}, Kind{blt_CrossRoof, "CR"}}) {
    int count = 0;
    for (int k = 1; k <= n; ++k) {
      const ViviDaviCalculationRecordClass& r = *rec(k);
      if (r.location() != kind.location) continue;
      if (count == 0 && kind.location != blt_DownRoof) {
        drawRow();
        yR = e.maxY + tw + v.p2;
      }
      ++count;
      const double from = r.extentFrom_mm(), to = r.extentTo_mm();
      double xs, xe;
      if (to < 0) {
        const auto whole = kind.location == blt_UpRoof     ? z.windwardWhole
                           : kind.location == blt_DownRoof ? z.leewardWhole
                                                           : z.crossWhole;
        xs = whole.first;
        xe = whole.second;
        if (kind.location == blt_CrossRoof && z.crossWholeFromStart) {
          xs = edge(from);
          xe = z.farEdge;
        }
      } else {
        const bool fromEdge = count == 1 && !(kind.location == blt_DownRoof && z.leewardFromWall);
        xs = fromEdge ? edge(from) : wall(from);
        xe = runsToFar(to) ? z.farEdge : wall(to);
      }
      const QString label = QString::fromLatin1(kind.code) + QString::number(count);
      row.push_back({xs, xe, yR, kind.location == blt_CrossRoof ? z.crossRaise : 0, r.GetPressure(wft_LSStrength, 1),
                     r.GetPressure(wft_LSStrength, 2), label, (xs + xe) / 2, v.TextWidth(label) / 2,
                     kind.location != blt_CrossRoof || z.crossWidens});
    }
  }
  drawRow();
  z.lastRoofRow = yR;
  return bottom;
}

void WindInternalPressureSymbol(ViviDaviViewPainter& v, double cx, double cy) {
  const double th = v.th;
  v.Text(cx, cy + th / 2, QStringLiteral("IP"), 0, 2);
  v.LineArrow(cx, cy + 2 * th, kArrowUp);
  v.LineArrow(cx + 2 * th, cy, kArrowRight);
  v.LineArrow(cx - 2 * th, cy, kArrowLeft);
}

void WindBayLines(ViviDaviViewPainter& v, const ViviDaviBayCollectionClass& bays, TColor colour, double start,
                  double top, double bottom) {
  v.SetPen(colour, psDot);
  for (int i = 1; i <= bays.numberOfWindBays(); ++i) {
    const ViviDaviBayClass* bay = bays.GetWindBay(i);
    const double x = start + bay->distance();
    v.Line(x, top, x, bottom);
    v.Text(x, top + v.th, bay->name(), 0, 2);
  }
  v.SetPen(v.keptPenColour(), psSolid);
}
