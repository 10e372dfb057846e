// A notch on the member elevation: the member's edge hidden where it is
// cut away, the outline solid and the opening dotted, each part of a notch
// across a support in the colour of its own span, and the label.
#include <cmath>

#include "FeatureDrawing.h"
#include "VeskCompMemberNotch.h"
#include "VeskDrawRoutines.h"
#include "VeskFace.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskNode.h"

namespace notch_drawing {

// Returns the first span whose stretch holds the distance, ends included. At a support shared by
// two spans both match and the lower-numbered one wins: with spans 0 to 4000 and 4000 to 8000, a
// distance of 4000 gives span 1. Beyond the member's ends the result is null.
const IVeskCompMemberSpan* NotchSpanAt(const IVeskCompMember& member, double distance) {
  for (int i = 1; i <= member.numberOfMemberSpans(); ++i)
    if (const IVeskCompMemberSpan* s = member.GetMemberSpan(i);
        s && distance >= s->IOnLength() - 1e-6 && distance <= s->JOnLength() + 1e-6)
      return s;
  return nullptr;
}

QList<TPointF> NotchFacePoints(const VeskFaceClass& face) {
  QList<TPointF> points;
  for (int i = 1; i <= face.numberOfFacePoints(); ++i) {
    const TPoint3D p = face.GetFacePoint(i)->point();
    points.append(TPointF{p.X, p.Y});
  }
  return points;
}

}  // namespace notch_drawing

// Gives the notch as a closed outline along an unturned member. V is the direction into the
// timber, 1 from the bottom edge and -1 from the top. The first point is repeated at the end, so
// the last segment is the opening, and DrawTo relies on that to dot it.
QList<TPointF> VeskCompMemberNotchClass::MemberOutline(TVeskPaintBox& pb, double edge, double V, double baseX) const {
  // Used without a test, so a caller must first make sure that this ancestor exists, as DrawTo
  // does.
  const auto* geometry = FindCompAncestor<const IVeskCompMemberGeometry>(this);
  // Only depths pass through the scaling; distances along the member stay true.
  const auto scaled = [&](double depth) { return geometry->GetScaledDepth(pb, depth); };
  const auto at = [&](double x, double y) { return TPointF{float(baseX + x), float(edge + y)}; };
  QList<TPointF> points;
  const double P = pitch();
  switch (notchData.NotchType) {
    case nt_Rectangle:
    case nt_Taper: {
      const double c = notchLocation(), L = notchData.UserLength;
      // Equal widths at the edge and the bottom make a rectangle's sides upright, while a taper
      // narrows or widens to Inside.
      const double w = notchData.NotchType == nt_Rectangle ? L : notchData.Inside;
      const double h = scaled(notchData.Depth);
      points = {at(c - L / 2, 0), at(c - w / 2, h * V), at(c + w / 2, h * V), at(c + L / 2, 0), at(c - L / 2, 0)};
      break;
    }
    case nt_Circle: {
      const double c = notchLocation(), r = notchData.Diameter / 2, d = notchDepth();
      VeskFaceClass arc(nullptr);
      double from = 0, to = 0, half = r;
      if (d < r) {
        // Half the chord that the edge cuts from the circle: r = 50 and d = 20 give 40. The arc
        // then spans theta, 53.1 degrees, to either side of straight into the timber.
        half = std::sqrt(r * r - (r - d) * (r - d));
        const double theta = AngleOfVector(half, r - d);
        from = V < 0 ? 270 - theta : 90 + theta;
        to = V < 0 ? 270 + theta : 90 - theta;
      } else {
        // Deeper than its radius: straight sides down to a half circle.
        from = 180;
        to = V < 0 ? 360 : 0;
      }
      // The arc is built in true depths relative to the edge, and its points are scaled one by one
      // below. Scaling the radius instead would also change the length along the member.
      AddArcPointsToFace(arc, false, false, c, (d - r) * V, from, to, r, false, 10);
      points.append(at(c - half, 0));
      for (const TPointF& p : notch_drawing::NotchFacePoints(arc)) points.append(at(p.X, scaled(p.Y)));
      points.append(at(c + half, 0));
      points.append(at(c - half, 0));
      break;
    }
    case nt_Birdsmouth: {
      const double c = actualLocation(), b = notchBase() / 2, h = scaled(notchDepth());
      // V turns the sign of run, so for the same pitch the apex of a top notch lies on the other
      // side of the centre from that of a bottom one. At a positive pitch it is left of the centre
      // at the bottom edge and right of it at the top.
      const double run = V * (b - std::fabs(SinDeg(P)) * h);
      const TPointF apex = at(P <= 0 ? c + run : c - run, CosDeg(P) * h * V);
      points = {at(c - b, 0), apex, at(c + b, 0), at(c - b, 0)};
      break;
    }
  }
  return points;
}

void VeskCompMemberNotchClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                      const VeskObjectClass* selectedObject) const {
  using namespace feature_drawing;
  const auto* geometry = FindCompAncestor<const IVeskCompMemberGeometry>(this);
  const IVeskCompMember* member = FindCompAncestor<const IVeskCompMember>(this);
  const auto* host = FindCompAncestor<const IVeskCompMemberNotches>(this);
  // Two nodes are needed for the member's direction, and the ancestors are used from here on
  // without further tests.
  if (!geometry || !member || !host || !canApply() || geometry->numberOfNodes() < 2) return;
  // The first span sets the height of the edge for the whole drawing, even where the notch lies in
  // a later span.
  const auto* first = dynamic_cast<const IVeskCompSpanSection*>(member->GetMemberSpan(1));
  if (!first) return;
  PenAndBrushKeeper keep(pb);
  const VeskNodeClass* start = geometry->INode();
  const VeskNodeClass* end = geometry->GetNode(geometry->numberOfNodes());
  const TPointF origin{start->X(), start->Y()};
  // The direction from the first node to the last. Everything below is laid out level from the
  // start node and turned by this angle just before it is drawn.
  const double A = AngleOfVector(end->Y() - start->Y(), end->X() - start->X());
  const bool top = notchData.ApplyOnTop;
  const double V = top ? -1 : 1;
  // Every point is taken from the start node, so a member that does not
  // start at height 0 is drawn where it lies.
  const double edge = origin.Y + geometry->GetScaledDepth(pb, top ? first->drawnTop() : first->drawnBottom());
  // Two canvas units as a world length, so the birdsmouth patch overlaps the edge line by the same
  // amount on screen at any zoom.
  const double e = std::fabs(pb.CanvasToWorldDistanceY(2));
  const double P = pitch();

  // Which spans the notch lies in, and the support between them.
  const double w = isBirdsmouth() ? notchBase() : notchData.NotchType == nt_Circle ? notchData.Diameter : notchLength();
  // Uses the actual location, since a birdsmouth may be shifted to suit its bearing.
  const double from = actualLocation() - w / 2, to = actualLocation() + w / 2;
  // Either span may be null when that end of the notch runs past the member, and equal pointers
  // mean the notch stays within one span.
  const IVeskCompMemberSpan* S1 = notch_drawing::NotchSpanAt(*member, from);
  const IVeskCompMemberSpan* S2 = notch_drawing::NotchSpanAt(*member, to);
  // The distance of the first support found within the notch; it stays 0 when there is none.
  double xs = 0;
  for (const VeskCompNotchSupport& s : host->notchSupports(true))
    if (IsNotchOnDistance(s.distance)) {
      xs = s.distance;
      break;
    }

  // Hide the member's edge under the notch.
  QList<TPointF> patch;
  const auto at = [&](double x, double y) { return TPointF{float(origin.X + x), float(y)}; };
  if (isBirdsmouth()) {
    const double c = actualLocation(), b = notchBase() / 2, h = geometry->GetScaledDepth(pb, notchDepth());
    if (!top)
      patch = {at(c - b, edge + V * e), at(c - b, edge + V * h), at(c + b, edge - V * e), at(c + b, edge + V * e)};
    else if (P <= 0)
      patch = {at(c - b, edge + V * e), at(c + b, edge + V * e), at(c + b, edge - V * e), at(c - b, edge + V * h - V * e)};
    else
      patch = {at(c + b, edge + V * e), at(c - b, edge + V * e), at(c - b, edge - V * e), at(c + b, edge + V * h - V * e)};
  } else {
    const double c = notchLocation(), h = geometry->GetScaledDepth(pb, notchData.Depth);
    // The patch begins two world units outside the edge so that the edge line itself is covered
    // too.
    patch = {at(c - w / 2, edge - 2 * V), at(c - w / 2, edge + h * V), at(c + w / 2, edge + h * V),
             at(c + w / 2, edge - 2 * V)};
  }
  for (TPointF& p : patch) p = TurnAbout(p, origin, A);
  // Filled before the outline is drawn, as the patch would otherwise cover the new lines.
  FillBackgroundPatch(pb, patch);

  const QList<TPointF> outline = MemberOutline(pb, edge, V, origin.X);
  // Draws one closed outline in its span's colour. The last dotted segments, as many as that
  // argument says, get the thin dotted pen and those before them the solid one: five points with
  // dotted = 1 give three solid segments and one dotted. The points are taken by value because
  // they are turned here.
  const auto drawPart = [&](QList<TPointF> points, const IVeskCompMemberSpan* span, int dotted) {
    for (TPointF& p : points) p = TurnAbout(p, origin, A);
    const TColor colour =
        FeatureLineColour(settings, SpanShownSelected(dynamic_cast<const VeskObjectClass*>(span), selectedObject));
    const int last = int(points.size()) - 1;
    SetLinePen(pb, colour, FeaturePenWidth(settings, 2), psSolid);
    DrawPolylinePart(pb, points, 0, last - dotted);
    SetLinePen(pb, colour, FeaturePenWidth(settings, 1), psDot);
    DrawPolylinePart(pb, points, last - dotted, last);
  };
  if (S1 && S1 == S2) {
    drawPart(outline, S1, 1);
  } else {
    // Cut at the support: each part in its own span's colour.
    VeskFaceClass whole(nullptr);
    // The outline is still unturned here, so the support can cut it along a line of constant x.
    for (const TPointF& p : outline) whole.CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
    const float x = float(origin.X + xs);
    // Long enough to pass through the whole outline at any ordinary member size.
    const VeskLineClass line(nullptr, TPoint3D{x, -1e9f, 0}, TPoint3D{x, 1e9f, 0});
    for (const bool startSide : {true, false}) {
      const IVeskCompMemberSpan* span = startSide ? S1 : S2;
      // An end beyond the member has no span to take a colour from, so its part is left out.
      if (!span || (!startSide && S2 == S1)) continue;
      VeskFaceClass part(nullptr);
      whole.CutByLine(line, startSide, part);
      // Fewer than three points enclose no area, as when the cut leaves nothing on this side. The
      // cut adds a side of its own along the support, so two segments are dotted here, not one.
      if (part.numberOfFacePoints() > 2) drawPart(notch_drawing::NotchFacePoints(part), span, 2);
    }
  }
  // The outline leaves a dotted pen in a span's colour, so the pen is set anew before the label.
  SetLinePen(pb, clBlack, 1, psSolid);
  DrawNotchLabel(pb);
}

void VeskCompMemberNotchClass::DrawNotchLabel(TVeskPaintBox& pb) const {
  const auto* geometry = FindCompAncestor<const IVeskCompMemberGeometry>(this);
  const IVeskCompMember* member = FindCompAncestor<const IVeskCompMember>(this);
  const auto* host = FindCompAncestor<const IVeskCompMemberNotches>(this);
  if (!geometry || !member || !host || !geometry->INode()) return;
  const VeskNodeClass* start = geometry->INode();
  const TPointF origin{start->X(), start->Y()};
  const double c = notchLocation();
  const TPoint3D there{float(origin.X + c), origin.Y, 0};
  const double half = notchDepth() / 2;
  // Half the notch's depth in from the cut edge, so the label is placed by the middle of the cut.
  const double reference = geometry->GetScaledDepth(
      pb, notchData.ApplyOnTop ? geometry->TopEdgeOnDistance(there) - half : geometry->BottomEdgeOnDistance(there) + half);
  // The label follows the notch unless the notch reaches the member's end. On a member of 6000, a
  // notch of 300 centred at 5900 ends at 6050, so its label goes to the near side, at 5750.
  const bool after = c + notchLength() / 2 < member->memberLength();
  const double x = after ? c + notchLength() / 2 : c - notchLength() / 2;
  const double H = GetTextHeightWorld(pb, 1);
  // A notch drawn shallower than the text lifts the label by a full text height, a deeper one by
  // half.
  const double y = origin.Y + reference + (geometry->GetScaledDepth(pb, notchDepth()) < H ? H : H / 2);
  const double angle = host->isColumn() ? pitch() - 90 : pitch();
  const TPointF point = feature_drawing::TurnAbout(TPointF{float(origin.X + x), float(y)}, origin, angle);
  DrawTextAtPoint(pb, point, actualNotchLabel(), angle, after ? 1 : 0, 0, 0, nullptr);
}
