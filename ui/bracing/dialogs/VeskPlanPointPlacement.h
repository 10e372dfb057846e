#pragma once
// Placing a point along one element of the plan (a wall, construction
// line, framing span or draft line) by a distance or ratio from its red
// (first) or blue (second) end, or by choosing points that lie on it;
// without a window, for both point dialogs.
#include <QString>

#include <vector>

#include "VeskBracingConstants.h"
#include "VeskGeometryTypes.h"

class VeskBracingModelClass;

class VeskPlanPointPlacement {
 public:
  enum class Using { Distance, Ratio, Points };
  // Which dialog: the new-point dialog takes both ends of the ratio, the
  // start-point dialog neither, and words its messages with a full stop.
  enum class Dialog { NewPoint, StartPoint };

  // The element of the kind and number; false for none.
  bool SetElement(const VeskBracingModelClass& model, DraftElementTypeSet kind, int number);
  // Whole millimetres.
  int length() const { return p_Length; }
  TPoint3D red() const { return p_Red; }
  TPoint3D blue() const { return p_Blue; }
  // An element of no length has no point at a distance or ratio along it.
  bool measurable() const { return p_Length > 0; }
  // The model's points (1-based numbers) on the element's segment within
  // 1 mm, its own ends left out; with their distances from each end.
  struct OnElement {
    int point;
    int fromRed;
    int fromBlue;
    TPoint3D at;
  };
  const std::vector<OnElement>& points() const { return p_Points; }

  // "(0 <= Distance <= 3600)" or "(0 <= Ratio <= 1)".
  QString RangeText(Using entry) const;
  // OK: an empty message with the point, or the message of the refusal.
  // checked: the points list's checks, in the order of points().
  QString Accept(Dialog dialog, Using entry, bool fromRed, double value, const std::vector<bool>& checked,
                 TPoint3D& point) const;

 private:
  TPoint3D p_Red{}, p_Blue{};
  int p_Length = 0;
  std::vector<OnElement> p_Points;
};
