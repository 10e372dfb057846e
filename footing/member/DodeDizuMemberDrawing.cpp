// The footing's section drawing (a section across each plan direction with
// its dimensions) and the extents of its drawings and 3D view.
#include <QList>
#include <cmath>

#include "DodeDizuMember.h"
#include "DodeDizuSystemData.h"
#include "VeskCADData.h"
#include "VeskDrawRoutines.h"
#include "VeskPaintBox.h"
#include "VeskTextUtils.h"

namespace {

TPointF P(double x, double y) { return TPointF{static_cast<float>(x), static_cast<float>(y)}; }

// Sizes in world units: H is the text height and also the distance from the body to the dimension
// line, t is the overshoot and half the tick's extent, gx and gy shift the figure.
struct DimensionStyle {
  double H = 0, t = 0, gx = 0, gy = 0;
};

// The CAD copy is optional: with a null cad the line goes to the paint box alone.
void Line(TVeskPaintBox& pb, VeskCADDataClass* cad, double x1, double y1, double x2, double y2) {
  pb.DDrawLine(x1, y1, x2, y2);
  if (cad) cad->AddLine(pb.canvas(), QPointF(x1, y1), QPointF(x2, y2));
}

QString Figure(double value) { return FormatFloatDecimals(0, 0, std::round(value), 0); }

// A horizontal dimension from a to b at level y0, below (side −1) or
// above (+1) the body.
void HorizontalDimension(TVeskPaintBox& pb, VeskCADDataClass* cad, const DimensionStyle& s, double a, double b,
                         double y0, int side) {
  // With y0 = −800, side −1, H = 100 and t = 20, the dimension line lies at −900 and the extension
  // lines run on to −920. Pass a below b, because the figure shown is b − a.
  const double line = y0 + side * s.H;
  Line(pb, cad, a, y0, a, y0 + side * (s.H + s.t));
  Line(pb, cad, b, y0, b, y0 + side * (s.H + s.t));
  Line(pb, cad, a - s.t, line, b + s.t, line);
  for (double end : {a, b}) Line(pb, cad, end - s.t, line - s.t, end + s.t, line + s.t);
  // Below the body the figure's point sits gy under the line; above it, one text height over the
  // line less gy.
  const double y = side < 0 ? y0 - s.H - s.gy : y0 + 2 * s.H - s.gy;
  DrawTextAtPoint(pb, P((a + b) / 2, y), Figure(b - a), 0, 2, 0, -1, cad);
}

// A vertical dimension from a up to b at x0, on the left (−1) or right (+1).
void VerticalDimension(TVeskPaintBox& pb, VeskCADDataClass* cad, const DimensionStyle& s, double a, double b,
                       double x0, int side) {
  const double line = x0 + side * s.H;
  Line(pb, cad, x0, a, x0 + side * (s.H + s.t), a);
  Line(pb, cad, x0, b, x0 + side * (s.H + s.t), b);
  Line(pb, cad, line, a - s.t, line, b + s.t);
  // These ticks slope the opposite way to the horizontal ones, which is the same tick turned by 90
  // degrees along with the line and its text.
  for (double end : {a, b}) Line(pb, cad, line - s.t, end + s.t, line + s.t, end - s.t);
  const double x = side < 0 ? x0 - 2 * s.H + s.gx : x0 + s.H + s.gx;
  DrawTextAtPoint(pb, P(x, (a + b) / 2), Figure(b - a), 90, 2, 0, -1, cad);
}

void Block(TVeskPaintBox& pb, VeskCADDataClass* cad, double x1, double y1, double x2, double y2, TColor color,
           TBrushStyle style) {
  // The brush stays set on the canvas afterwards, so the caller has to put the old one back. The
  // outline uses whatever pen is current. The two corners may come in either vertical order.
  pb.canvas().setBrush(TVeskBrush{color, style});
  pb.DPolygon({P(x1, y1), P(x2, y1), P(x2, y2), P(x1, y2)});
  if (cad) cad->AddRectangle(pb.canvas(), QPointF(x1, y1), QPointF(x2, y2));
}

}  // namespace

// ---- sizes drawn ----

double DodeDizuMemberClass::sectionAcross() const {
  const DodeDizuCombinationDataClass* r = currentCombinationData();
  const DodeDizuCombinationDataSaveDataType d = r ? r->resultData : DodeDizuCombinationDataSaveDataType{};
  // Without a result the footing draws its minimum sizes.
  switch (footData.FootingType) {
    // A size of 0 in the result counts as no result, so the fallback to the minimum applies to
    // each size separately. Rectangle and strip take the default branch.
    case est_Circle:
      return d.Diameter > 0 ? d.Diameter : minBredth();
    case est_Square:
      return d.Bredth > 0 ? d.Bredth : minBredth();
    default:
      return d.RectangleWidth > 0 ? d.RectangleWidth : minWidth();
  }
}

double DodeDizuMemberClass::sectionAlong() const {
  const DodeDizuCombinationDataClass* r = currentCombinationData();
  const DodeDizuCombinationDataSaveDataType d = r ? r->resultData : DodeDizuCombinationDataSaveDataType{};
  // A circle measures its diameter in both directions, so this equals sectionAcross(); the other
  // types use the breadth.
  if (footData.FootingType == est_Circle) return d.Diameter > 0 ? d.Diameter : minBredth();
  return d.Bredth > 0 ? d.Bredth : minBredth();
}

double DodeDizuMemberClass::slotWidth() const {
  const ElementShapeTypeSet type = footData.FootingType;
  // Takes the larger plan size, so a 1800 by 3000 rectangle gets a slot of 3000 whichever side is
  // the width.
  if (type == est_Circle || type == est_Square) return sectionAcross();
  return std::fmax(sectionAcross(), sectionAlong());
}

bool DodeDizuMemberClass::pierDrawn() const {
  const ElementShapeTypeSet type = footData.FootingType;
  // The pier needs all of these at once: a compact plan, the lateral check switched on, lateral
  // loads present and a pole column. The drawing and its extents both ask here, so they agree on
  // whether the pole height counts.
  return (type == est_Circle || type == est_Square) && footData.CheckAsLateral && hasLateralLoads() &&
         hasPoleColumn();
}

// ---- extents ----

TVeskRectF DodeDizuMemberClass::boundingRect() const {
  const DodeDizuCombinationDataClass* r = currentCombinationData();
  const double pole = r ? r->resultData.PoleHeight : 0;
  TVeskRectF rect;
  rect.Left = 0;
  // A slot of 2000 gives 4600: two slots side by side and 600 over for the space around them.
  rect.Right = static_cast<float>(std::fmax(2.3 * slotWidth(), 0));
  rect.Top = static_cast<float>(upStand() + (pierDrawn() ? pole : 0));
  // The upper limit of 0 keeps the ground line within the rectangle.
  rect.Bottom = static_cast<float>(std::fmin(-footData.FoundingDepth, 0));
  return rect;
}

TVeskVolumeF DodeDizuMemberClass::boundingVolume() const {
  const double w = sectionAcross() / 1000;
  const double b = sectionAlong() / 1000;
  bool any = false;
  TVeskVolumeF v = VeskMemberClass::boundingVolume();
  // Joins the boxes of the blocks that are set, in metres. The ground surface is left out,
  // although it is wider than the footing, so it does not enlarge the view.
  for (const DodeDizuMemberElementClass* e : {p_Footing.get(), p_BackFill.get(), p_UpStandElement.get()}) {
    if (!e->isSet()) continue;
    const TPoint3D at = e->node()->point();
    const float top = static_cast<float>(at.Y / 1000);
    const float bottom = static_cast<float>((at.Y - e->length()) / 1000);
    const float left = static_cast<float>(at.X / 1000 - w / 2);
    const float right = static_cast<float>(at.X / 1000 + w / 2);
    const float front = static_cast<float>(at.Z / 1000 + b / 2);
    const float back = static_cast<float>(at.Z / 1000 - b / 2);
    // The first block found replaces the base class's volume instead of being joined to it; later
    // blocks widen the result.
    if (!any) {
      v.Create(left, top, front, right, bottom, back);
      any = true;
      continue;
    }
    v.Left = std::fmin(v.Left, left);
    v.Right = std::fmax(v.Right, right);
    v.Top = std::fmax(v.Top, top);
    v.Bottom = std::fmin(v.Bottom, bottom);
    v.Front = std::fmax(v.Front, front);
    v.Back = std::fmin(v.Back, back);
  }
  // With no block set, a cube reaching 100 m each way from the origin stands in, so the volume is
  // never empty.
  if (!any) v.Create(-100, 100, 100, 100, -100, -100);
  // Symmetric in height about the ground, so the view turns about it.
  const float top = v.Top;
  // A body from 0.3 down to −1.5 becomes 1.5 to −1.5: the side that reaches further sets both.
  v.Top = std::fmax(v.Top, std::fabs(v.Bottom));
  v.Bottom = std::fmin(v.Bottom, -std::fabs(top));
  return v;
}

// ---- section drawing ----

void DodeDizuMemberClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                 VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  DrawSection(pb, settings, DodeDizuSystemDataSaveDataType{}, selectedObject, cadData);
}

void DodeDizuMemberClass::DrawSection(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                      const DodeDizuSystemDataSaveDataType& foot, VeskObjectClass* selectedObject,
                                      VeskCADDataClass* cadData) {
  VeskMemberClass::DrawTo(pb, settings, selectedObject, cadData);
  TVeskCanvas& canvas = pb.canvas();
  // Pen and brush are kept here because the blocks below change both; they are put back at the
  // end.
  const TVeskPen pen = canvas.pen();
  const TVeskBrush brush = canvas.brush();
  const bool printing = pb.printing() || settings.PrintToPrinter || settings.PrintToPDF;
  // Colour is dropped just for printed output without PrintColor; the bodies then use black with
  // their own brush styles.
  const bool colours = !printing || settings.PrintColor;
  DimensionStyle s;
  s.H = GetTextHeightWorld(pb, 1.25);
  s.t = s.H / 5;
  const int gap = static_cast<int>(std::round(2 * settings.PixelsPerInch));
  // The gap is converted from pixels to world units, and fabs removes any sign the mapping brings,
  // so gx and gy are plain distances.
  s.gx = std::fabs(pb.CanvasToWorldDistanceX(gap));
  s.gy = std::fabs(pb.CanvasToWorldDistanceY(gap));

  const double s1 = sectionAcross();
  const double s2 = sectionAlong();
  const double W = slotWidth();
  // The first section is centred in its slot: a slot of 3000 and a width of 1800 give x1 = 600.
  // With H = 100 the second section starts at 3600 on screen and at 3300 in print.
  const double x1 = std::round((W - s1) / 2);
  const double x2 = std::round(printing ? W + 3 * s.H : 6 * s.H + W);
  const double D = footData.FoundingDepth;
  const double d = footData.FootingDepth;
  // The depth of fill over the footing. D = 1500 and d = 500 give 1000, so the footing is drawn
  // from −1000 to −1500. At zero or below there is no fill, and its block and dimension are
  // skipped.
  const double backFill = D - d;
  const double up = upStand();
  const bool pier = pierDrawn();
  const DodeDizuCombinationDataClass* r = currentCombinationData();
  const DodeDizuCombinationDataSaveDataType res = r ? r->resultData : DodeDizuCombinationDataSaveDataType{};
  const TColor black = clBlack;

  // Draws one body with its left edge at x, with y = 0 at ground level. The pier is centred on the
  // body and stands on the upstand.
  auto section = [&](double size, double x, double poleWidth) {
    TVeskPen p = pen;
    p.Style = psSolid;
    p.Width = printing ? 1 : 2;
    canvas.setPen(p);
    if (pier)
      Block(pb, cadData, x + (size - poleWidth) / 2, up, x + (size + poleWidth) / 2, up + res.PoleHeight, black,
            foot.PierBrushStyle);
    if (up > 0) Block(pb, cadData, x, 0, x + size, up, colours ? foot.UpStandColor : black, foot.UpStandBrushStyle);
    Block(pb, cadData, x, d - D, x + size, -D, colours ? foot.FootingColor : black, foot.FootingBrushStyle);
    if (backFill > 0) {
      Block(pb, cadData, x, 0, x + size, -backFill, colours ? foot.BackFillColor : black, foot.BackFillBrushStyle);
      // The boundary between fill and footing is drawn once more with a pen of width 1.
      p.Width = 1;
      canvas.setPen(p);
      Line(pb, cadData, x, -backFill, x + size, -backFill);
    }
    canvas.setPen(pen);
  };
  // The first section shows the pole's width, the second its depth.
  section(s1, x1, res.PoleWidth);
  section(s2, x2, res.PoleDepth);

  // First section: its width below, its depths on the left.
  HorizontalDimension(pb, cadData, s, x1, x1 + s1, -D, -1);
  VerticalDimension(pb, cadData, s, -D, -backFill, x1, -1);
  if (backFill > 0) VerticalDimension(pb, cadData, s, -backFill, 0, x1, -1);
  if (up > 0) VerticalDimension(pb, cadData, s, 0, up, x1, -1);
  if (pier) {
    const double left = x1 + (s1 - res.PoleWidth) / 2;
    // A pier narrower than the footing is measured from the footing's edge, in line with the
    // depths below it; otherwise the dimension starts at the pier's own left edge.
    VerticalDimension(pb, cadData, s, up, up + res.PoleHeight, res.PoleWidth < s1 ? x1 : left, -1);
    HorizontalDimension(pb, cadData, s, left, left + res.PoleWidth, up + res.PoleHeight, 1);
  }
  // Second section: its width below, the founding depth on the right.
  HorizontalDimension(pb, cadData, s, x2, x2 + s2, -D, -1);
  VerticalDimension(pb, cadData, s, -D, 0, x2 + s2, 1);
  if (pier) {
    const double left = x2 + (s2 - res.PoleDepth) / 2;
    HorizontalDimension(pb, cadData, s, left, left + res.PoleDepth, up + res.PoleHeight, 1);
    // Measured up from ground level at the pier's right edge, and shown just when there is a
    // height to show.
    if (footData.OverBurdenHeight > 0)
      VerticalDimension(pb, cadData, s, 0, footData.OverBurdenHeight, left + res.PoleDepth, 1);
  }
  canvas.setPen(pen);
  canvas.setBrush(brush);
}
