// The cope on the member elevation: the cut-off corner erased, the cut
// drawn solid and the removed edges dotted.
#include "FeatureDrawing.h"
#include "SpanFeatureSupport.h"
#include "VeskCompCope.h"
#include "VeskNode.h"

// Lays the cope out on an unrotated member first, with x as distance along it from the start node,
// and turns the points by the span's angle afterwards. The background patch has to be filled
// before any line is drawn, as it would cover them. Without an owning section or a start node only
// the inherited drawing happens.
void VeskCompCopeClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
                               VeskCADDataClass* cadData) {
  using namespace feature_drawing;
  VeskCommonMaterialSetClass::DrawTo(pb, settings, selectedObject, cadData);
  const IVeskCompSpanSection* section = span_feature::OwnerSection(this);
  const auto* geometry = FindCompAncestor<const IVeskCompMemberGeometry>(this);
  const VeskNodeClass* start = geometry ? geometry->INode() : nullptr;
  if (!section || !start) return;
  PenAndBrushKeeper keep(pb);
  const bool top = copeData.ApplyOnTop;
  // Points from the member's edge into the section: down from the top edge, up from the bottom
  // one, so one set of formulas serves both.
  const double s = top ? -1 : 1;
  const TPointF origin{start->X(), start->Y()};
  const double y0 =
      origin.Y + geometry->GetScaledDepth(pb, (top ? section->drawnTop() : section->drawnBottom()) + verticalOffset());
  const auto scaled = [&](double depth) { return s * geometry->GetScaledDepth(pb, depth); };
  const bool left = leftCope();
  const double ext = origin.X + (left ? section->IOnLengthExt() : section->JOnLengthExt());
  const double end = origin.X + (left ? IOnLength() : JOnLength());
  const double inner = left ? end + actualLength() : end - actualLength();
  // The start depth belongs to the left-hand side of either cope. That is the outer end of a left
  // cope but the inner end of a right one, so the two depths change places.
  const double outerCut = scaled(left ? startDepthCut() : endDepthCut());
  const double innerCut = scaled(left ? endDepthCut() : startDepthCut());
  const auto point = [](double x, double y) { return TPointF{float(x), float(y)}; };
  QList<TPointF> cut = {point(ext, y0), point(ext, y0 + outerCut), point(end, y0 + outerCut),
                        point(inner, y0 + innerCut), point(inner, y0)};
  // A little beyond the member's end and edge, so the outline goes too.
  const double out = left ? -4 : 4;
  QList<TPointF> patch = cut;
  patch[0] = point(ext + out, y0 - 4 * s);
  patch[1] = point(ext + out, y0 + outerCut);
  patch[4] = point(inner, y0 - 4 * s);
  const double angle = section->spanAngle();
  for (TPointF& p : cut) p = TurnAbout(p, origin, angle);
  for (TPointF& p : patch) p = TurnAbout(p, origin, angle);
  FillBackgroundPatch(pb, patch);

  const auto* span = dynamic_cast<const VeskObjectClass*>(span_feature::OwnerSpan(this));
  const TColor colour = FeatureLineColour(settings, SpanShownSelected(span, selectedObject));
  SetLinePen(pb, colour, FeaturePenWidth(settings, 2), psSolid);
  DrawPolylinePart(pb, cut, 1, 4);
  // This line runs from the cut at end to a point Extension beyond the cut's inner end: on a left
  // cope with inner at 150 and Extension 50 it stops at 200.
  if (copeData.ApplyWebStiffner && extensionDepth() > 0) {
    const double far = left ? inner + copeData.Extension : inner - copeData.Extension;
    const TPointF a = TurnAbout(point(end, y0 + outerCut), origin, angle);
    const TPointF b = TurnAbout(point(far, y0 + scaled(extensionDepth())), origin, angle);
    pb.DDrawLine(a.X, a.Y, b.X, b.Y);
  }
  SetLinePen(pb, colour, FeaturePenWidth(settings, 1), psDot);
  // Both dotted edges meet at cut[0], the corner that was removed.
  pb.DDrawLine(cut[0].X, cut[0].Y, cut[1].X, cut[1].Y);
  pb.DDrawLine(cut[0].X, cut[0].Y, cut[4].X, cut[4].Y);
}
