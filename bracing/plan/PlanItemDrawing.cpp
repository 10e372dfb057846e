/*
 * Draws what the plan's span items share on a drawing plane: the line between two nodes, its end
 * marks and its label, with the pens, colours and fonts they need. DrawMemberOnPlane runs the
 * whole path: it takes both nodes into the plane's coordinates, picks the pen, then hands line,
 * marks and label to the helpers. A missing settings record is met by BracingView with defaults
 * and by PlaneView with null. The pen and font colour changed on the canvas are put back, while
 * UseFont leaves its font set.
 */
#include "PlanItemDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "VeskCoordinateSystem.h"
#include "VeskDraftCommonSpan.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskFont.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawingPlane.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskNode.h"
#include "VeskPen.h"
#include "VeskPlane.h"
#include "VeskSystemData.h"

namespace plan_drawing {

// The reference points either into the settings record, and then lives no longer than it, or at
// one static set of defaults shared by later calls.
const VeskBracingSystemDataSaveDataType& BracingView(const VeskSystemDataClass* systemData) {
  static const VeskBracingSystemDataSaveDataType defaults{};
  const VeskBracingSystemDataClass* bracing = systemData ? systemData->bracingSystemData() : nullptr;
  return bracing ? bracing->bracingData : defaults;
}

const VeskDrawingPlaneSystemDataClass* PlaneView(VeskCoordinateSystemClass& plane) {
  const auto* drawingPlane = dynamic_cast<const VeskDrawingPlaneClass*>(&plane);
  return drawingPlane ? drawingPlane->planeSystemData() : nullptr;
}

bool GhostPen(const VeskBracingSystemDataSaveDataType& bracing, TVeskPen& pen) {
  if (!bracing.ShowFloorBelow && !bracing.ShowFloorAbove) return false;
  // The floor below wins when both switches are on. The pen's mode is left as the caller set it.
  pen.Color = bracing.ShowFloorBelow ? bracing.FloorBelowColor : bracing.FloorAboveColor;
  pen.Style = psDot;
  pen.Width = 1;
  return true;
}

TColor ItemColour(bool selected, const VeskSystemDataClass* systemData, const VeskPenClass* settingsPen, TColor own) {
  if (const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData); DrawnSelected(settings, selected))
    return settings.SelectedColor;
  return settingsPen ? settingsPen->color() : own;
}

bool ItemLinePen(const VeskSystemDataClass* systemData, const VeskPenClass* settingsPen, TColor colour, TVeskPen& pen) {
  pen.Color = colour;
  if (settingsPen) {
    pen.Width = settingsPen->width();
    pen.Style = settingsPen->style();
  }
  // Applied last, so a ghost replaces the colour, width and style just taken from the settings
  // pen.
  return GhostPen(BracingView(systemData), pen);
}

bool EndsOnPlane(const VeskNodeClass* i, const VeskNodeClass* j, const VeskPlaneClass* plane, double tolerance) {
  return plane && i && j && plane->OnPlane(i->point(), tolerance) && plane->OnPlane(j->point(), tolerance);
}

double TextHeightH(TVeskPaintBox& pb, bool toCAD) {
  const double pixels = pb.canvas().TextHeight(QStringLiteral("H"));
  // CAD output takes the canvas height as it is. On screen it is converted to world units, with
  // the sign dropped because only the size counts.
  return toCAD ? pixels : std::fabs(pb.CanvasToWorldDistanceY(pixels));
}

// Angles above 90 and up to 270 are turned by half a circle: 135 gives 315, and 270 gives 450, the
// same direction as 90. An angle of 90 stays.
double LabelAngle(double angle) { return angle > 90 && angle <= 270 ? angle + 180 : angle; }

namespace {
TPointF Turn(const TPointF& p, const TPointF& about, double degrees) {
  const double a = degrees * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  const double x = p.X - about.X, y = p.Y - about.Y;
  return TPointF{float(about.X + c * x - s * y), float(about.Y + s * x + c * y)};
}
}  // namespace

TPointF LabelAnchor(const TPointF& i, double angle, double along, double h) {
  const bool above = (angle >= 0 && angle <= 90) || angle > 270;
  return Turn(TPointF{float(i.X + along), float(above ? i.Y + h : i.Y)}, i, angle);
}

void DrawSpanLabel(TVeskPaintBox& pb, const TPointF& i, double angle, double along, const QString& text,
                   TPointF labelOffset, TColor fontColour, std::int32_t labelId, VeskCADDataClass* cadData) {
  TPointF anchor = LabelAnchor(i, angle, along, TextHeightH(pb, cadData != nullptr));
  anchor.X += labelOffset.X;
  anchor.Y += labelOffset.Y;
  TVeskCanvas& canvas = pb.canvas();
  const TColor old = canvas.fontColor();
  canvas.setFontColor(fontColour);
  DrawTextAtPoint(pb, anchor, text, LabelAngle(angle), 2, labelId, 50, cadData);
  canvas.setFontColor(old);
}

void DrawEndMarks(TVeskPaintBox& pb, const TPointF& i, const TPointF& j, double angle, double u, double offsetI,
                  double offsetJ) {
  const double e = 1.5 * u;
  auto shape = [&](double v) {
    if (v < 0) return std::vector<TPointF>{{float(3 * u), float(e)}, {float(2 * u), float(e)},
                                           {float(2 * u), float(-e)}, {float(3 * u), float(-e)}};
    if (v == 0) return std::vector<TPointF>{{float(2 * u), float(e)}, {float(2 * u), float(-e)}};
    return std::vector<TPointF>{{float(u), float(e)}, {float(2 * u), float(e)}, {float(2 * u), float(-e)},
                                {float(u), float(-e)}};
  };
  // Both ends use the same shapes, measured rightwards from place and turned about the node
  // itself. Moving J's place back by 4u puts its bar 2u inside the span, as at I: with u = 10 and
  // J at 500 on a level line, the bar stands at 460 + 20 = 480.
  const struct {
    TPointF at, place;
    double v;
  } ends[] = {{i, i, offsetI}, {j, TPointF{float(j.X - 4 * u), j.Y}, offsetJ}};
  for (const auto& end : ends) {
    VeskFaceClass mark(nullptr);
    for (const TPointF& p : shape(end.v))
      mark.CreateAndAddFacePoint(
          [&] {
            const TPointF q = Turn(TPointF{end.place.X + p.X, end.place.Y + p.Y}, end.at, angle);
            return TPoint3D{q.X, q.Y, 0};
          }());
    DrawFacePolyline(pb, mark, 0, -1);
  }
}

// The rectangle must start from a real point: one starting at all zeros keeps the origin inside
// it.
void WidenRect(TVeskRectF& rect, const TPointF& p) {
  rect.Left = std::min(rect.Left, p.X);
  rect.Right = std::max(rect.Right, p.X);
  rect.Top = std::max(rect.Top, p.Y);
  rect.Bottom = std::min(rect.Bottom, p.Y);
}

bool Zoomed(const TVeskPaintBox& pb) { return std::fabs(pb.zoomScale() - 1) >= 1e-6; }

void FitPaintBox(TVeskPaintBox& pb, const TVeskRectF& rect) {
  pb.setVAlignement(va_Center);
  pb.setHAlignement(ha_Center);
  pb.setWorldRect(rect);
}

void UseFont(TVeskPaintBox& pb, const VeskFontClass* screen, const VeskFontClass* cad, const VeskCADDataClass* cadData) {
  const VeskFontClass* font = cadData ? cad : screen;
  if (!font) return;
  // The canvas font is copied, changed by the settings font and set again; it stays set after the
  // call.
  QFont f = pb.canvas().font();
  font->PasteDataTo(f);
  pb.canvas().setFont(f);
}

void UseSystemFont(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, const VeskCADDataClass* cadData) {
  if (systemData) UseFont(pb, systemData->systemFont(), systemData->systemCADFont(), cadData);
}

void DrawMemberOnPlane(TVeskPaintBox& pb, VeskDraftCommonSpanClass& member, const VeskSystemDataClass* systemData,
                       VeskCADDataClass* cadData, VeskCoordinateSystemClass& plane, TColor colour, bool endMarks) {
  const VeskNodeClass* i = member.INode();
  const VeskNodeClass* j = member.JNode();
  // Leaves before the pen is touched, so nothing has to be put back.
  if (!i || !j) return;
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  const VeskBracingSystemDataSaveDataType& bracing = BracingView(systemData);
  const VeskDrawingPlaneSystemDataClass* view = PlaneView(plane);
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  TVeskPen pen{colour, member.selected() ? 3 : 2, psSolid, pmCopy};
  const bool ghost = GhostPen(bracing, pen);
  canvas.setPen(pen);
  const TPointF pI = plane.GlobalToLocal(i->point()), pJ = plane.GlobalToLocal(j->point());
  DrawClickableLine(pb, pI, pJ, member.number(), ghost ? -1 : member.GetClickListIndex(), ghost ? nullptr : cadData);
  const double angle = member.GetSpanAngleOnPlane(plane);
  if (endMarks) {
    // The node size is rounded to whole pixels before it becomes a world distance: 0.1 at 96
    // pixels per inch is 9.6, so 10 pixels.
    const double u = pb.CanvasToWorldDistanceX(double(std::lround(settings.NodeSize * settings.PixelsPerInch)));
    canvas.setPen(TVeskPen{bracing.EndConditionColor, 2, psSolid, pmCopy});
    // J's offset changes sign because its shape is shifted, not mirrored. Equal positive offsets
    // then give arms that point to the nearer node at both ends.
    DrawEndMarks(pb, pI, pJ, angle, u, member.ICuttingPlane()->offset(), -member.JCuttingPlane()->offset());
  }
  // A plane without switches of its own leaves the choice to the member.
  if (member.showLabel() && (!view || view->showDraftSpanLabel()))
    DrawSpanLabel(pb, pI, angle, member.labelPosition(), member.description(),
                  TPointF{float(member.labelHorizontalOffset()), float(member.labelVerticalOffset())},
                  DrawnSelected(settings, member.labelSelected()) ? settings.SelectedColor : TColor(0), member.labelNumber(),
                  cadData);
  canvas.setPen(oldPen);
}

}  // namespace plan_drawing
