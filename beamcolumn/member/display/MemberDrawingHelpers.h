#pragma once
// What the member's elevation and result diagrams share: numbers written
// by the settings' rounding rules, pens, and points along a turned member.
#include <QString>

#include <cmath>

#include "FeatureDrawing.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"
#include "VeskRounding.h"
#include "VeskSelectableObject.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace member_display {

inline constexpr TColor kDrawRed = 0x0000FF;
inline constexpr TColor kDrawGreen = 0x008000;

// Two decimals when the settings give no rule.
inline QString Rounded(const VeskRoundingClass* rule, double value) {
  return rule ? rule->GetString(value) : FormatFloatDecimals(2, 2, value, 0);
}

// On screen, or printed in colour.
inline bool ColourOutput(const VeskSystemDataClass& s) {
  return !s.systemData.PrintToPrinter || s.systemData.PrintColor;
}

// The line unit in whole pixels: PixelsPerInch rounded, at least 1.
inline int LineUnitPixels(const VeskSystemDataClass& s) {
  return std::max(1, int(std::lround(s.systemData.PixelsPerInch)));
}

inline void SetPen(TVeskPaintBox& pb, TColor colour, int width, TPenStyle style = psSolid) {
  feature_drawing::SetLinePen(pb, colour, width, style);
}

// The canvas pen, brush and font put back at the end of a drawing.
class CanvasToolsKeeper {
 public:
  explicit CanvasToolsKeeper(TVeskPaintBox& pb) : p_Box(pb), p_PenAndBrush(pb), p_Font(pb.canvas().font()) {}
  ~CanvasToolsKeeper() { p_Box.canvas().setFont(p_Font); }
  CanvasToolsKeeper(const CanvasToolsKeeper&) = delete;
  CanvasToolsKeeper& operator=(const CanvasToolsKeeper&) = delete;

 private:
  TVeskPaintBox& p_Box;
  feature_drawing::PenAndBrushKeeper p_PenAndBrush;
  QFont p_Font;
};

// A point d along the member and h across it, turned by the pitch about
// the start point.
inline TPointF AlongMember(const TPoint3D& start, double pitch, double d, double h) {
  const TPoint3D p = RotatePointInPlan(start, MakePoint3D(start.X + d, start.Y + h, 0), pitch);
  return TPointF{float(p.X), float(p.Y)};
}

// The world corners of what the box shows.
inline TPointF VisibleTopLeft(const TVeskPaintBox& pb) {
  const QPointF p = pb.CanvasToWorld(0, 0);
  return TPointF{float(p.x()), float(p.y())};
}
inline TPointF VisibleBottomLeft(const TVeskPaintBox& pb) {
  const QPointF p = pb.CanvasToWorld(0, pb.height());
  return TPointF{float(p.x()), float(p.y())};
}

// What the member's parts draw with, from the settings.
inline TVeskDrawSettings DrawSettingsOf(const VeskSystemDataClass& s) {
  TVeskDrawSettings d;
  d.PrintToPrinter = s.systemData.PrintToPrinter;
  d.PrintColor = s.systemData.PrintColor;
  d.DrawSelected = s.systemData.DrawSelected;
  d.SelectedColor = s.systemData.SelectedColor;
  d.PixelsPerInch = s.systemData.PixelsPerInch;
  return d;
}

}  // namespace member_display
