/*
 * Finds the points lying on a chosen plan element and turns the user's entry into a place along
 * it. SetElement comes first: it sets the red and blue ends, the length and the list of points
 * that RangeText and Accept work from. Accept then takes a ticked point from that list or measures
 * from either end.
 */
#include "VeskPlanPointPlacement.h"

#include <cmath>

#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftLine.h"
#include "VeskDraftNode.h"
#include "VeskDraftSpan.h"

namespace {

double Distance(const TPoint3D& a, const TPoint3D& b) {
  const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, dz = double(b.Z) - a.Z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Works in double and narrows to float at the end; ratio 0 is the from end and 1 the to end, so
// swapping the arguments measures from the other end.
TPoint3D Along(const TPoint3D& from, const TPoint3D& to, double ratio) {
  return TPoint3D{float(from.X + (double(to.X) - from.X) * ratio), float(from.Y + (double(to.Y) - from.Y) * ratio),
                  float(from.Z + (double(to.Z) - from.Z) * ratio)};
}

}  // namespace

// The old points and length are dropped first, so a false result leaves no points of the previous
// element behind.
bool VeskPlanPointPlacement::SetElement(const VeskBracingModelClass& model, DraftElementTypeSet kind, int number) {
  p_Points.clear();
  p_Length = 0;
  const VeskNodeClass *i = nullptr, *j = nullptr;
  switch (kind) {
    case det_Wall:
      if (const VeskBracingWallDataClass* w = model.GetWallData(number)) {
        i = w->GetNode(1), j = w->GetNode(2);
        p_Length = w->wallLength();
      }
      break;
    case det_ConstructionSpan:
      if (const VeskConstructionSpanClass* s = model.GetConstructionSpan(number)) {
        i = s->INode(), j = s->JNode();
        // Any fraction of the length is dropped, so 2400.9 counts as 2400 in the range text and in
        // Accept.
        p_Length = int(s->spanLength());
      }
      break;
    case det_DraftSpan:
      if (const VeskDraftSpanClass* s = model.GetDraftSpan(number)) {
        i = s->INode(), j = s->JNode();
        p_Length = int(s->spanLength());
      }
      break;
    case det_Line:
    case det_WallLine:
      // A draft line of the plan, or one of the current wall's lines.
      if (const VeskDraftLineClass* l = kind == det_Line ? model.GetDraftLine(number)
                                        : model.currentWallData() ? model.currentWallData()->GetDraftLine(number)
                                                                  : nullptr) {
        p_Red = l->pc1, p_Blue = l->pc2;
        p_Length = l->lineLength();
      } else {
        return false;
      }
      break;
    default: return false;
  }
  // Lines have set their ends above; the other kinds take them from their two nodes, and an
  // unknown number or a missing node ends here.
  if (kind != det_Line && kind != det_WallLine) {
    if (!i || !j) return false;
    p_Red = i->point(), p_Blue = j->point();
  }
  if (p_Length < 0) p_Length = 0;
  const VeskLineClass line(nullptr, p_Red, p_Blue);
  for (int n = 1; n <= model.numberOfNodes(); ++n) {
    const VeskDraftNodeClass* node = model.GetNode(n);
    if (node == i || node == j) continue;
    const TPoint3D p = node->point();
    // A draft line has no points of its own: its ends are left out by place.
    if (Distance(p, p_Red) <= 1.0 || Distance(p, p_Blue) <= 1.0) continue;
    if (!line.OnLineSegment(p, 1.0)) continue;
    // The two distances are rounded separately and need not add up to the length: 1000.5 and
    // 1499.5 become 1001 and 1500.
    p_Points.push_back({n, int(std::lround(Distance(p, p_Red))), int(std::lround(Distance(p, p_Blue))), p});
  }
  return true;
}

QString VeskPlanPointPlacement::RangeText(Using entry) const {
  if (entry == Using::Ratio) return QStringLiteral("(0 <= Ratio <= 1)");
  return QStringLiteral("(0 <= Distance <= %1)").arg(p_Length);
}

// An empty string means success and point is set; otherwise the text is the message to show and
// point is left as it was.
QString VeskPlanPointPlacement::Accept(Dialog dialog, Using entry, bool fromRed, double value,
                                       const std::vector<bool>& checked, TPoint3D& point) const {
  const QString stop = dialog == Dialog::StartPoint ? QStringLiteral(".") : QString();
  if (entry == Using::Points) {
    // The first ticked point wins. checked runs parallel to p_Points, and the shorter of the two
    // ends the loop.
    for (size_t k = 0; k < p_Points.size() && k < checked.size(); ++k)
      if (checked[k]) {
        point = p_Points[k].at;
        return QString();
      }
    return QStringLiteral("There is no point selected.");
  }
  const QString field = entry == Using::Distance ? QStringLiteral("Distance") : QStringLiteral("Ratio");
  const QString refused = QStringLiteral("Value entered for ") + field + QStringLiteral(" is not valid") + stop;
  // No length: no ratio along it (and none to divide by).
  if (!measurable() || !std::isfinite(value)) return refused;
  // On a length of 2400 a distance of 600 gives 0.25, a quarter of the way from the chosen end.
  const double ratio = entry == Using::Distance ? value / p_Length : value;
  // A ratio entered for a start point must lie strictly between the ends; every other entry may
  // fall on an end.
  const bool inside = dialog == Dialog::StartPoint && entry == Using::Ratio ? ratio > 0 && ratio < 1
                                                                              : ratio >= 0 && ratio <= 1;
  if (!inside) return refused;
  point = fromRed ? Along(p_Red, p_Blue, ratio) : Along(p_Blue, p_Red, ratio);
  return QString();
}
