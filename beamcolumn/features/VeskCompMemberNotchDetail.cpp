// The notch editor's detail view: break symbols at both ends of a short
// piece of the member, the uncut edge, the cut edge with the notch in the
// middle, and the notch's dimensions.
#include <cmath>

#include "FeatureDrawing.h"
#include "VeskCompMemberNotch.h"
#include "VeskDrawRoutines.h"
#include "VeskFace.h"
#include "VeskMaths.h"

namespace notch_detail {

constexpr TColor kNotchDimensionGreen = 0x008000;

// A dimension: the two points it measures, the side its line lies on, and
// whether it measures across (vertical) rather than along.
struct NotchDimension {
  // For a dimension along, p1 must be the left point and only its Y is used. For one across, only
  // the X of p1 is used and the points may come in either order.
  TPointF p1, p2;
  // Plus or minus 1, multiplied into the offset of the dimension line: up or down for a dimension
  // along, right or left for one across.
  double side = 1;
  bool vertical = false;
  // The number printed. It is given apart from the points, and a dimension whose value is not
  // above zero is left out.
  double value = 0;
};

}  // namespace notch_detail

double VeskCompMemberNotchClass::DetailAngle() const {
  const auto* host = FindCompAncestor<const IVeskCompMemberNotches>(this);
  // An upright column has a pitch of 90, so its piece is drawn level at angle 0.
  return host && host->isColumn() ? pitch() - 90 : pitch();
}

QList<TPointF> VeskCompMemberNotchClass::DetailCutEdge() const {
  const auto* host = FindCompAncestor<const IVeskCompMemberNotches>(this);
  const double h = host ? host->notchSectionDepth() : 0;
  const double Ld = GetDetailLength(), Lc = Ld / 2, P = pitch();
  const bool top = notchData.ApplyOnTop;
  // u is the height of the cut edge and s points out of the timber, so subtracting s times a depth
  // goes into it. With h = 200 and a depth of 50, a top notch reaches 200 - 50 = 150 and a bottom
  // one 0 + 50 = 50.
  const double u = top ? h : 0, s = top ? 1 : -1;
  const auto at = [](double x, double y) { return TPointF{float(x), float(y)}; };
  QList<TPointF> edge = {at(0, u)};
  const double n = notchLength(), d = notchDepth();
  switch (notchData.NotchType) {
    case nt_Birdsmouth: {
      // A level member gets no birdsmouth: the edge stays a straight line of two points, which
      // DrawDimensions has to allow for.
      if (std::fabs(P) <= 1e-6) break;
      // The seat is level while the edge slopes, so the seat's length divided by the cosine of the
      // pitch is the opening along the edge. At a pitch of 30 with n = 100, half is 57.7.
      const double half = n / (2 * CosDeg(P)), q = notchCutDepth();
      const double run = s * (half - q * std::fabs(SinDeg(P)));
      // The apex lies where the plumb cut meets the seat. With half = 57.7, q = 57.7 and a pitch
      // of 30 it is 57.7 - 28.9 = 28.9 from the centre and 50 into the timber. The sign of s puts
      // it on opposite sides of the centre for top and bottom notches, as the sign of the pitch
      // does.
      edge << at(Lc - half, u) << at(P <= 0 ? Lc - run : Lc + run, u - s * q * CosDeg(P)) << at(Lc + half, u);
      break;
    }
    case nt_Circle: {
      const double r = notchData.Diameter / 2;
      VeskFaceClass arc(nullptr);
      double k = r, from = 180, to = top ? 360 : 0;
      // Shallower than the radius, only a cap of the circle is cut and its centre lies outside the
      // timber. For r = 50 and d = 20 the half opening k is 40 and theta 53.1 degrees, so a bottom
      // arc runs from 143.1 to 36.9. At d = r or more the half circle set above stays.
      if (d < r) {
        k = std::sqrt(r * r - (r - d) * (r - d));
        const double theta = AngleOfVector(k, r - d);
        from = top ? 270 - theta : 90 + theta;
        to = top ? 270 + theta : 90 - theta;
      }
      // The centre is d - r inside the edge: with d = 70 and r = 50 the points at Lc - k and Lc +
      // k give straight sides 20 deep down to the half circle.
      AddArcPointsToFace(arc, false, false, Lc, u - (d - r) * s, from, to, r, false, 10);
      edge << at(Lc - k, u);
      for (int i = 1; i <= arc.numberOfFacePoints(); ++i) {
        const TPoint3D p = arc.GetFacePoint(i)->point();
        edge << at(p.X, p.Y);
      }
      edge << at(Lc + k, u);
      break;
    }
    case nt_Rectangle:
    case nt_Taper: {
      // With the inner width equal to the outer the sides stand square. A taper of n = 100 and
      // Inside = 60 slants 20 inwards on each side.
      const double inner = notchData.NotchType == nt_Rectangle ? n : notchData.Inside;
      edge << at(Lc - n / 2, u) << at(Lc - inner / 2, u - d * s) << at(Lc + inner / 2, u - d * s) << at(Lc + n / 2, u);
      break;
    }
  }
  edge << at(Ld, u);
  return edge;
}

void VeskCompMemberNotchClass::Draw(TVeskPaintBox& pb, const VeskObjectClass*, const TVeskDrawSettings& settings) const {
  using namespace feature_drawing;
  const auto* host = FindCompAncestor<const IVeskCompMemberNotches>(this);
  if (!host) return;
  TVeskCanvas& canvas = pb.canvas();
  // DrawDimensions leaves its smaller font on the canvas, so the font is kept here and put back at
  // the end.
  const QFont font = canvas.font();
  PenAndBrushKeeper keep(pb);
  const double h = host->notchSectionDepth();
  const double angle = DetailAngle();
  const double Ld = GetDetailLength();
  const TPointF origin{0, 0};
  const auto line = [&](const QList<TPointF>& points) {
    QList<TPointF> turned;
    for (const TPointF& p : points) turned << TurnAbout(p, origin, angle);
    DrawPolylinePart(pb, turned, 0, int(turned.size()) - 1);
  };
  const double t = TanDeg(20);
  SetLinePen(pb, clBlack, 1, psSolid);
  // Each break symbol overshoots the section by a tenth of h at both edges. Its zigzag swings a
  // tenth of h to either side of the end line, with legs at 20 degrees to the member's length.
  for (const double x0 : {0.0, Ld}) {
    const auto at = [](double x, double y) { return TPointF{float(x), float(y)}; };
    line({at(x0, -0.1 * h), at(x0, h / 2 - 0.2 * h * t), at(x0 - 0.1 * h, h / 2 - 0.1 * h * t),
          at(x0 + 0.1 * h, h / 2 + 0.1 * h * t), at(x0, h / 2 + 0.2 * h * t), at(x0, 1.1 * h)});
  }
  SetLinePen(pb, clBlack, 2, psSolid);
  // The uncut edge is the one opposite the notch: y = 0 for a top notch, y = h for a bottom one.
  const float w = notchData.ApplyOnTop ? 0.0f : float(h);
  line({TPointF{0, w}, TPointF{float(Ld), w}});
  line(DetailCutEdge());
  DrawDimensions(pb, settings);
  canvas.setFont(font);
}

void VeskCompMemberNotchClass::DrawDimensions(TVeskPaintBox& pb, const TVeskDrawSettings& settings) const {
  using namespace feature_drawing;
  using notch_detail::NotchDimension;
  const auto* host = FindCompAncestor<const IVeskCompMemberNotches>(this);
  if (!host) return;
  TVeskCanvas& canvas = pb.canvas();
  SetLinePen(pb, notch_detail::kNotchDimensionGreen, FeaturePenWidth(settings, 1), psSolid);
  QFont smaller = canvas.font();
  // The test keeps the size positive, and also leaves alone a font set in pixels, whose point size
  // Qt reports as -1.
  if (smaller.pointSizeF() > 2) smaller.setPointSizeF(smaller.pointSizeF() - 2);
  canvas.setFont(smaller);
  // Measured after the smaller font is set, because the offsets of the dimension lines, the ticks
  // and the text all follow from its height.
  const double th = std::round(GetTextHeightWorld(pb, 1.25));
  const double tk = std::round(th / 5);
  const double g = std::round(std::fabs(pb.CanvasToWorldDistanceY(2 * settings.PixelsPerInch)));
  const double hH = GetTextHeightWorld(pb, 1);
  const double angle = DetailAngle(), P = pitch();
  const bool top = notchData.ApplyOnTop;
  const double h = host->notchSectionDepth();
  const double u = top ? h : 0, s = top ? 1 : -1;
  const double Lc = GetDetailLength() / 2, d = notchDepth(), n = notchLength();
  const auto at = [](double x, double y) { return TPointF{float(x), float(y)}; };

  // Each dimension is built in its own frame and turned into the view by
  // the frame's angle.
  const auto draw = [&](const NotchDimension& m, double frameAngle) {
    if (!(m.value > 0)) return;
    QList<TPointF> lines;
    TPointF text;
    if (!m.vertical) {
      const double y1 = m.p1.Y, y = y1 + m.side * th;
      for (const double x : {double(m.p1.X), double(m.p2.X)}) {
        // Points are stored in pairs, one pair to a line: first the extension line, which passes
        // the dimension line by tk, then the slanting tick across their crossing.
        lines << at(x, y1) << at(x, y1 + m.side * (th + tk)) << at(x - tk, y - tk) << at(x + tk, y + tk);
      }
      lines << at(m.p1.X - tk, y) << at(m.p2.X + tk, y);
      // The text goes above the line whichever side the line is on; for a dimension across it goes
      // to the left likewise.
      text = at((m.p1.X + m.p2.X) / 2, y + hH + g);
    } else {
      const double x1 = m.p1.X, x = x1 + m.side * th;
      const double low = std::min(m.p1.Y, m.p2.Y), high = std::max(m.p1.Y, m.p2.Y);
      for (const double y : {low, high}) {
        lines << at(x1, y) << at(x1 + m.side * (th + tk), y) << at(x - tk, y - tk) << at(x + tk, y + tk);
      }
      lines << at(x, low - tk) << at(x, high + tk);
      text = at(x - hH - g, (low + high) / 2);
    }
    for (TPointF& p : lines) p = TurnAbout(p, TPointF{0, 0}, frameAngle);
    for (int i = 0; i + 1 < lines.size(); i += 2) pb.DDrawLine(lines[i].X, lines[i].Y, lines[i + 1].X, lines[i + 1].Y);
    DrawTextAtPoint(pb, TurnAbout(text, TPointF{0, 0}, frameAngle), QString::number(std::lround(m.value)),
                    frameAngle + (m.vertical ? 90 : 0), 2, 0, 0, nullptr);
  };

  switch (notchData.NotchType) {
    case nt_Birdsmouth: {
      if (std::fabs(P) <= 1e-6) break;
      // In the frame turned by the pitch the seat lies level and the plumb
      // cut upright.
      QList<TPointF> edge = DetailCutEdge();
      // The points used below are start, a, apex, b and end, so a shorter edge has no notch to
      // measure.
      if (edge.size() < 5) break;
      for (TPointF& p : edge) p = TurnAbout(p, TPointF{0, 0}, P);
      const TPointF a = edge[1], apex = edge[2], b = edge[3];
      // Once turned, the plumb leg has almost no extent in X, so the end nearer the apex in X is
      // its end and the other belongs to the seat. At a pitch of 30 a bottom notch has its plumb
      // leg at a.
      const bool aIsPlumb = std::fabs(a.X - apex.X) < std::fabs(b.X - apex.X);
      const TPointF corner = aIsPlumb ? a : b, seat = aIsPlumb ? b : a;
      const TPointF left = seat.X < apex.X ? seat : apex, right = seat.X < apex.X ? apex : seat;
      // The points already carry the pitch, so only the rest of the view's angle remains: 0 for a
      // beam, -90 for a column. The line lies on the timber side of the seat.
      draw({at(left.X, apex.Y), at(right.X, apex.Y), -s, false, n}, angle - P);
      // The chosen side is the one facing away from the seat, so this dimension does not run
      // across it.
      draw({at(apex.X, corner.Y), apex, P > 0 ? s : -s, true, notchCutDepth()}, angle - P);
      break;
    }
    case nt_Circle: {
      const double r = notchData.Diameter / 2;
      // The width of the opening at the edge, not always the diameter: r = 50 and d = 20 give 80.
      const double w = d < r ? 2 * std::sqrt(r * r - (r - d) * (r - d)) : notchData.Diameter;
      draw({at(Lc - w / 2, u), at(Lc + w / 2, u), s, false, w}, angle);
      if (w > 0) draw({at(Lc - w / 2, u), at(Lc - w / 2, u - d * s), -1, true, d}, angle);
      break;
    }
    case nt_Rectangle:
    case nt_Taper:
      draw({at(Lc - n / 2, u), at(Lc + n / 2, u), s, false, n}, angle);
      draw({at(Lc - n / 2, u), at(Lc - n / 2, u - d * s), -1, true, d}, angle);
      // A taper also shows its bottom length, on the timber side so that it stays apart from the
      // width dimension outside the edge.
      if (notchData.NotchType == nt_Taper)
        draw({at(Lc - notchData.Inside / 2, u - d * s), at(Lc + notchData.Inside / 2, u - d * s), -s, false,
              notchData.Inside},
             angle);
      break;
  }
}
