// The diagram of one kind of result along a calculated member: a curve per
// drawn combination, the ratio line and critical point of a single
// combination, the stud group's envelope and the picked check point.
#include <QList>
#include <QRectF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "ActionTypeTexts.h"
#include "MemberDrawingHelpers.h"
#include "MemberQuietModify.h"
#include "SpanMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompSystemData.h"
#include "VeskDrawRoutines.h"
#include "VeskLine.h"

namespace result_diagram {

using namespace member_display;

// A unit that is empty or only blanks leaves the name alone, without empty brackets.
QString DiagramCaption(ActionTypeSet type) {
  const QString unit = ActionTypeUnit(type);
  return ActionTypeName(type) + (unit.trimmed().isEmpty() ? QString() : QStringLiteral(" (") + unit + QLatin1Char(')'));
}

// Moments and deflections are written with the opposite sign.
QString ValueLabel(const VeskSystemDataClass& s, ActionTypeSet type, double value) {
  // The default branch serves moments and any type not listed. A stored moment of -12.5 is written
  // as a positive one, while axial and shear values keep their sign.
  switch (type) {
    case at_Axial:
    case at_Shear: return Rounded(s.forceRound(), value) + QStringLiteral(" kN");
    case at_Deflect: return Rounded(s.distanceRound(), -value) + QStringLiteral(" mm");
    default: return Rounded(s.momentRound(), -value) + QStringLiteral(" kNm");
  }
}

// Labels of one drawing; one that overlaps a label already placed, or the
// room kept for another text, is left out.
class LabelPlacer {
 public:
  // Keeps a reference to the paint box, so the placer must not outlive it. Rectangles are only
  // ever added, which makes the order of calls the order of priority: whatever comes first keeps
  // its room.
  explicit LabelPlacer(TVeskPaintBox& pb) : p_Box(pb) {}
  void Place(const TPointF& at, const QString& text, double textHeight) {
    // The text is centred on at.X and stands on at.Y, while drawing starts from the top left
    // corner. At (100, 10), with a width of 20 and a height of 4, it covers 90 to 110 by 10 to 14
    // and is drawn from (90, 14).
    const double w = p_Box.DTextWidth(text);
    const QRectF r(at.X - w / 2, at.Y, w, textHeight);
    for (const QRectF& other : p_Placed)
      if (other.intersects(r)) return;
    p_Placed.push_back(r);
    DrawRotatedTextOnPaintBox(p_Box, TPointF{float(at.X - w / 2), float(at.Y + textHeight)}, text, 0);
  }
  // A text drawn from its top left corner at `at`, which labels keep clear of.
  void Keep(const TPointF& at, const QString& text, double textHeight) {
    // Only reserves the room; the caller draws the text itself. No overlap is tested, so a kept
    // text holds its place whatever is there already.
    p_Placed.push_back(QRectF(at.X, at.Y - textHeight, p_Box.DTextWidth(text), textHeight));
  }
  // A label drawn from its top left corner at `at`, unless it overlaps.
  void PlaceFrom(const TPointF& at, const QString& text, double textHeight) {
    // World y grows upwards, so a text hanging from its top left corner covers the stretch from
    // at.Y - textHeight to at.Y.
    const QRectF r(at.X, at.Y - textHeight, p_Box.DTextWidth(text), textHeight);
    for (const QRectF& other : p_Placed)
      if (other.intersects(r)) return;
    p_Placed.push_back(r);
    DrawRotatedTextOnPaintBox(p_Box, at, text, 0);
  }

 private:
  TVeskPaintBox& p_Box;
  std::vector<QRectF> p_Placed;
};

}  // namespace result_diagram

// The pointers lead into the calculation data of the chosen axis and hold only as long as that
// data keeps its points. Without a calculation the list is empty, and the curve is then a straight
// line from node to node.
std::vector<const VeskCompBasicCheckPointClass*> VeskCompMemberClass::ResultDiagramPoints(LoadAxisTypeSet axis,
                                                                                       ActionTypeSet type) const {
  const VeskCompCalculationDataClass* data = axis == lat_YAxis ? calculationDataY() : calculationDataX();
  std::vector<const VeskCompBasicCheckPointClass*> points;
  if (!data) return points;
  // Deflections are designed at the check points; at the drawing points only
  // on concrete spans (their own deflection pass). Elsewhere a drawing
  // point's deflection was never worked out and would draw as none.
  bool drawing = data->numberOfCheckPointsD() > 0;
  // One drawing point without material data, or on another material than concrete, ends the loop
  // and sends the whole member back to the check points. The two kinds of point are never mixed in
  // one curve.
  for (int i = 1; drawing && type == at_Deflect && i <= data->numberOfCheckPointsD(); ++i) {
    const SpanMaterialDataClass* r = data->GetCheckPointD(i)->spanMaterialData;
    drawing = r && r->basicData.MaterialType == smt_Concrete;
  }
  const int n = drawing ? data->numberOfCheckPointsD() : data->numberOfCheckPoints();
  for (int i = 1; i <= n; ++i) {
    const VeskCompBasicCheckPointClass* p = drawing ? data->GetCheckPointD(i) : data->GetCheckPoint(i);
    points.push_back(p);
  }
  return points;
}

// Draws in world units on the member's own slope: caption, base line and ticks, then a curve for
// each chosen combination, then the critical and picked points. Labels found on the way are
// collected and placed near the end, when the room taken by the picked point's texts is known.
// Curve heights are results times scale, so a value read back from the line is divided by scale
// before it is written.
void VeskCompMemberClass::DrawResultsToPaintBox(TVeskPaintBox& pb, const VeskSystemDataClass* settings,
                                                LoadAxisTypeSet axis, const QSet<int>& combinations,
                                                ActionTypeSet type, const VeskCompBasicCheckPointClass* /*checkPoint*/,
                                                double verticalRatio) {
  using namespace result_diagram;
  // With loads only there is no deflection to show, so not even the caption is drawn.
  if (compData.AnalyseLoadsOnly && type == at_Deflect) return;
  static const VeskSystemDataClass defaults(nullptr);
  const VeskSystemDataClass& s = settings ? *settings : defaults;
  const VeskCompSystemDataClass* comp = s.compSystemData();
  member_core::QuietModify quiet(this);
  CanvasToolsKeeper tools(pb);
  SetPen(pb, clBlack, 1);

  // The envelope must be up to date before its points are read below. Clearing the flag keeps
  // later repaints from working it out again.
  if (compData.RecalculateDrawingResults) {
    if (IVeskCompMemberEngine* engine = CompMemberEngine()) engine->UpdateCompResultEnvelope(*this);
    compData.RecalculateDrawingResults = false;
  }
  if (combinations.isEmpty()) return;
  VeskCompCalculationDataClass* data = axis == lat_YAxis ? calculationDataY() : calculationDataX();
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  if (!cases) return;
  // An entry of 16 in the set asks for all combinations; other entries are combination numbers.
  const bool all = combinations.contains(16);
  std::vector<int> drawn;
  // Combinations not applied to this axis are left out even when they were asked for.
  for (int j = 1; j <= cases->numberOfLoadCombinations(); ++j)
    if (cases->GetLoadCombination(j)->appliedAxis() && (all || combinations.contains(j))) drawn.push_back(j);
  // "All" is never a single combination, whatever it holds.
  const bool single = !all && drawn.size() == 1;
  // Starts from 0, so it is never negative. It sets how far the picked point's line reaches on
  // either side of the member.
  double largest = 0;
  for (int j : drawn) largest = std::max(largest, GetMaximumResultsByType(axis, type, &s, j));

  const bool colour = ColourOutput(s);
  // Without colour the lines are thickened to stay readable.
  const int penWidth = colour ? 1 : LineUnitPixels(s);
  // Converts a width in pixels to world units, so ticks keep their size on the canvas at any zoom.
  const double lineUnit = pb.CanvasToWorldDistanceY(LineUnitPixels(s));
  const double twenty = 20 * lineUnit;
  const double th = GetTextHeightWorld(pb, 1);
  const TPointF topLeft = VisibleTopLeft(pb), bottomLeft = VisibleBottomLeft(pb);
  DrawRotatedTextOnPaintBox(pb, TPointF{topLeft.X, float(topLeft.Y - lineUnit)}, DiagramCaption(type), 0);

  const VeskNodeClass* iNode = INode();
  const VeskNodeClass* jNode = JNode();
  // Comes after the caption, so a member without both end nodes still shows which diagram was
  // asked for.
  if (!iNode || !jNode) return;
  const TPoint3D start = iNode->point();
  const double pitch = currentPitch();
  const double length = memberLength();
  SetPen(pb, clBlack, penWidth);
  pb.DDrawLine(iNode->X(), iNode->Y(), jNode->X(), jNode->Y());

  // Deflections are magnified to a whole-number scale unless fitted.
  double scale = verticalRatio;
  int magnification = 1;
  if (type == at_Deflect && comp && !comp->compData.DeflectionDiagramToFit && pb.width() > 0) {
    // The first term holds the magnification to the scale set by the user. With a set scale of 100
    // and a box of 800 by 400 it is 50. A ratio of 37.4 is rounded to 37 and stays below that,
    // giving a magnification of 800 * 37 / 400 = 74; a ratio of 80 is cut to 50, giving exactly
    // 100.
    scale = std::min(double(comp->compData.DeflectionDiagramScale) * pb.height() / pb.width(),
                     std::nearbyint(std::max(1.0, verticalRatio)));
  }
  // Labels are later divided by scale, so zero, negative and non-finite values are replaced by 1.
  if (!std::isfinite(scale) || scale <= 0) scale = 1;
  // The cap keeps the rounded number within the range of an int.
  if (pb.height() > 0) magnification = int(std::lround(std::min(1e9, pb.width() * scale / pb.height())));

  // Ticks across the base line.
  const int nTicks = data->numberOfCheckPoints();
  const bool view = s.systemData.ViewResults;
  for (int i = 1; i <= nTicks; ++i) {
    // On paper only the two end ticks are kept.
    if (pb.printing() && i != 1 && i != nTicks) continue;
    const double d = data->GetCheckPoint(i)->distance();
    const bool atReaction = data->FindReactionAtDistance(d) != nullptr;
    // Half a tick is 2.5 line units, or 5 at a reaction. Outside the results view both double, to
    // 5 and 10.
    const double half = twenty * (atReaction ? 0.25 : 0.125) * (view ? 1 : 2);
    const TPointF a = AlongMember(start, pitch, d, -half), b = AlongMember(start, pitch, d, half);
    pb.DDrawLine(a.X, a.Y, b.X, b.Y);
  }

  const VeskCompLCFactorsCollectionClass* headings = &this->headings();
  const bool envelope = designGroupOfStuds() && comp && comp->showEnvelope();
  // A picked distance outside 0 to the member's length means that nothing is picked, and all
  // drawing for it is skipped.
  const double picked = checkPointDistance();
  const bool pickedOn = picked >= 0 && picked <= length;
  LabelPlacer labels(pb);
  // The curves' extreme labels and the picked moment's bounds wait for the
  // picked point's texts, which they never print over.
  std::vector<std::pair<TPointF, QString>> extremes, bounds;
  const std::vector<const VeskCompBasicCheckPointClass*> points = ResultDiagramPoints(axis, type);
  // One line object is refilled for each combination, so after the loop it holds the last curve
  // drawn. The critical point and the picked value further down are read from that curve.
  VeskResultLineClass line(nullptr);
  line.setActionType(type);
  int count = 0;
  for (int j : drawn) {
    ++count;
    const VeskCompLoadCombinationFactorsClass* heading =
        headings && count <= headings->numberOfLoadCombinationFactors() ? headings->GetLoadCombinationFactors(count)
                                                                         : nullptr;
    const TColor curveColour = colour && heading ? heading->color() : clBlack;
    line.ClearPoints();
    bool previousSpecial = false;
    for (const VeskCompBasicCheckPointClass* p : points) {
      const bool special = p->pointData.IsSpecial;
      // In a run of special points only the first is used for a deflection curve.
      if (type == at_Deflect && special && previousSpecial) continue;
      previousSpecial = special;
      // The scale goes in here, so everything read from the line later is a drawn height and not a
      // result.
      line.CreateAndAddInitialPlanePoint(TPointF{float(p->distance()), float(GetResultValue(type, *p, j) * scale)});
    }
    line.Recalculate();
    // The curve starts and ends on the member's nodes, which closes it to the base line even where
    // the end values are not zero.
    QList<TPointF> polyline{TPointF{float(iNode->X()), float(iNode->Y())}};
    for (int i = 1; i <= line.numberOfResultPoints(); ++i) {
      const ResultPlanePointClass* r = line.GetResultPoint(i);
      polyline << AlongMember(start, pitch, r->X(), r->Y());
    }
    polyline << TPointF{float(jNode->X()), float(jNode->Y())};
    SetPen(pb, curveColour, 1);
    pb.DPolyline(polyline);

    if (single) {
      const double bottom = bottomLeft.Y + 1.2 * th;
      QString ratioLine;
      if (compData.AnalyseLoadsOnly) {
        ratioLine = QStringLiteral("Analyse loads only");
      } else {
        // A number past the stored combination data gives null. The ratio then stays 0 and the
        // text says that nothing was checked.
        const CalculationCombinationDataClass* cd = j <= data->numberOfCombinationData() ? data->GetCombinationData(j)
                                                                                         : nullptr;
        const CriticalValuesClass* cv = cd ? cd->GetCriticalValues(type) : nullptr;
        double ratio = cv ? cv->checkRatio() : 0;
        // A deflection meets both its limit in mm and L/ratio: its ratio is
        // against the lesser, as the page's working takes it.
        if (type == at_Deflect && cv && cd->maxCriticalValues())
          ratio = std::max(ratio, std::fabs(cd->maxCriticalValues()->criticalData.MaxDeflectionRatio));
        const double at = cv ? cv->criticalData.Location : 0;
        const QString name = type == at_Deflect ? QStringLiteral("\u03b4/\u0394") : QStringLiteral("f/F");
        // A check made on an action that is there gives a ratio above 0:
        // none means the check was not made (a concrete span's shear, a
        // combination without deflection limits), never "0.00 @ 0.0".
        if (!(std::fabs(ratio) > 0))
          ratioLine = name + QStringLiteral(" not checked");
        else if (!std::isfinite(ratio) || ratio > 900)
          ratioLine = name + QStringLiteral(" = fail @ ") + Rounded(s.distanceRound(), at);  // a check without a result
        else
          ratioLine = name + QStringLiteral(" = ") +
                      CheckRatioText(s.stressRatioRound(), ratio,
                                     std::isfinite(allowableStress()) && allowableStress() > 0 ? allowableStress() : 1.0) +
                      QStringLiteral(" @ ") +
                      Rounded(s.distanceRound(), at);
        // The factor tells the reader how much the drawn shape is exaggerated; other kinds of
        // result don't need it.
        if (type == at_Deflect) ratioLine += QStringLiteral(" ( x") + QString::number(magnification) + QLatin1Char(')');
      }
      DrawRotatedTextOnPaintBox(pb, TPointF{bottomLeft.X, float(bottom)}, ratioLine, 0);
      // Extremes beyond half the line's largest and smallest values.
      double top = 0, low = 0;
      // Both limits start from 0, so a curve that lies wholly on one side leaves the other at 0.
      for (int i = 1; i <= line.numberOfResultPoints(); ++i) {
        top = std::max(top, double(line.GetResultPoint(i)->Y()));
        low = std::min(low, double(line.GetResultPoint(i)->Y()));
      }
      for (int i = 1; i <= line.numberOfResultPoints(); ++i) {
        const ResultPlanePointClass* r = line.GetResultPoint(i);
        if (!r->isMaxMin() && !r->isMax() && !r->isMin()) continue;
        const double v = r->Y();
        // With extremes of 40, 15 and -8 the limits are 20 and -4: 40 and -8 get a label, 15
        // doesn't. An extreme of exactly zero never does.
        if (!((v > 0 && v > top / 2) || (v < 0 && v < low / 2))) continue;
        // Place builds a label upwards from its point. Starting 1.5 text heights below a negative
        // value therefore leaves the same gap of half a text height as above a positive one.
        const double off = v >= 0 ? 0.5 * th : -1.5 * th;
        extremes.emplace_back(AlongMember(start, pitch, r->X(), v + off), ValueLabel(s, type, v / scale));
      }
    }

    // Drawn within the loop, because the envelope values are asked for with the number of the
    // current combination.
    if (envelope) {
      SetPen(pb, colour ? comp->compData.ResultsEnvelopColor : clBlack,
             comp->compData.ShowDetailedEnvelope ? 2 : 1);
      // First the upper curve, then the lower. Unlike the result curve they are not closed to the
      // nodes, and fewer than two points draw nothing.
      for (bool max : {true, false}) {
        QList<TPointF> e;
        for (int i = 1; i <= data->numberOfEnvelopCheckPoints(); ++i) {
          const VeskCompEnvelopeCheckPointClass* p = data->GetEnvelopeCheckPoint(i);
          e << AlongMember(start, pitch, p->distance(), GetEnvelopeResultValue(type, *p, max, j) * scale);
        }
        if (e.size() > 1) pb.DPolyline(e);
      }
    }

    // The stretch of the picked moment between its bounds.
    if (type == at_Moment && pickedOn) {
      // The nearest check point on the left is tried first. If its stretch ends before the picked
      // distance, the one on the right is taken instead.
      const VeskCompBasicCheckPointClass* cp = data->CheckPointClosestToDistanceLeft(false, picked);
      const CheckPointCombinationDataClass* cd = cp ? cp->GetCombinationData(j) : nullptr;
      if (cd && cd->GetBtnRight(at_Moment) < picked) {
        cp = data->CheckPointClosestToDistanceRight(false, picked);
        cd = cp ? cp->GetCombinationData(j) : nullptr;
      }
      if (cd) {
        const double l = cd->GetBtnLeft(at_Moment), r = cd->GetBtnRight(at_Moment);
        // These are drawn heights, used directly for the end points and divided by scale again for
        // the labels.
        const double vl = line.GetValueAtDistance(l), vr = line.GetValueAtDistance(r);
        SetPen(pb, curveColour, 2);
        const TPointF l0 = AlongMember(start, pitch, l, 0), r0 = AlongMember(start, pitch, r, 0);
        const TPointF l1 = AlongMember(start, pitch, l, vl), r1 = AlongMember(start, pitch, r, vr);
        pb.DDrawLine(l0.X, l0.Y, r0.X, r0.Y);
        pb.DDrawLine(l0.X, l0.Y, l1.X, l1.Y);
        pb.DDrawLine(r0.X, r0.Y, r1.X, r1.Y);
        // Each bound gets two texts: its distance below the base line and its moment at the curve.
        // They are only collected here and placed after the loop.
        for (const auto& [d, v, at] : {std::tuple{l, vl, l1}, std::tuple{r, vr, r1}}) {
          bounds.emplace_back(AlongMember(start, pitch, d, -1.2 * th), Rounded(s.distanceRound(), d));
          bounds.emplace_back(at, ValueLabel(s, type, v / scale));
        }
      }
    }
  }

  if (single) {
    double at = 0;
    IVeskCompMemberEngine* engine = CompMemberEngine();
    const LoadAxisTypeSet was = compData.currentAxis;
    // The engine's search takes no axis and gets only the member, so the axis of this diagram is
    // set for the call and put back right after it. A return in between would leave the member on
    // the wrong axis.
    compData.currentAxis = axis;
    const bool found = engine && engine->FindCriticalCheckPoint(*this, type, drawn.front(), at);
    compData.currentAxis = was;
    if (found) {
      const double v = line.GetValueAtDistance(at);
      SetPen(pb, colour ? kDrawRed : clBlack, penWidth);
      // The mark spans from the base line to the curve and one text height beyond both. With a
      // height of -5 and a text height of 2 it runs from -7 to 2.
      const TPointF a = AlongMember(start, pitch, at, std::min(0.0, v) - th);
      const TPointF b = AlongMember(start, pitch, at, std::max(0.0, v) + th);
      pb.DDrawLine(a.X, a.Y, b.X, b.Y);
    }
  }

  if (pickedOn && !drawn.empty()) {
    const double reach = largest * verticalRatio + th;
    SetPen(pb, colour ? kDrawGreen : clBlack, penWidth);
    const TPointF a = AlongMember(start, pitch, picked, -reach), b = AlongMember(start, pitch, picked, reach);
    pb.DDrawLine(a.X, a.Y, b.X, b.Y);
    QStringList texts{Rounded(s.distanceRound(), picked) + QStringLiteral(" mm")};
    texts << Rounded(s.forceRound(), line.GetValueAtDistance(picked) / scale) + QLatin1Char(' ') + ActionTypeUnit(type);
    if (envelope)
      if (const VeskCompEnvelopeCheckPointClass* e = data->EnvelopeCheckPointOnDistance(picked))
        texts << Rounded(s.forceRound(), GetEnvelopeResultValue(type, *e, false, drawn.back())) + QStringLiteral(" (min)")
              << Rounded(s.forceRound(), GetEnvelopeResultValue(type, *e, true, drawn.back())) + QStringLiteral(" (max)");
    // Beside the picked line's far end; past the box's right edge they go
    // before its near end, and else as far right as they fit.
    double widest = 0;
    // All lines share one left edge, so the widest decides on which side of the picked line they
    // fit.
    for (const QString& t : texts) widest = std::max(widest, pb.DTextWidth(t));
    const double leftEdge = pb.CanvasToWorld(0, 0).x(), rightEdge = pb.CanvasToWorld(pb.width(), 0).x();
    double x = b.X + th / 2;
    // With a box from 0 to 100, an upright picked line at 90, a text height of 4 and a widest text
    // of 20, the right side would end at 112. The texts then start at 90 - 2 - 20 = 68. If that
    // fell left of the box, they would be pushed against its right edge.
    if (x + widest > rightEdge) x = a.X - th / 2 - widest >= leftEdge ? a.X - th / 2 - widest : rightEdge - widest;
    double y = b.Y;
    for (const QString& t : texts) {
      const TPointF at{float(x), float(y)};
      DrawRotatedTextOnPaintBox(pb, at, t, 0);
      // Reserving the room of each line as it is drawn is what keeps the labels placed below from
      // printing over it.
      labels.Keep(at, t, th);
      y -= 1.25 * th;
    }
  }
  // The picked moment's bounds go before the extremes, so where two of them collide the extreme's
  // label is the one left out.
  for (const auto& [at, text] : bounds) labels.PlaceFrom(at, text, th);
  for (const auto& [at, text] : extremes) labels.Place(at, text, th);

  // Supports come last and so lie on top of the curves; those that are actually free are skipped.
  if (comp && comp->compData.ShowSupportOnResult) {
    const TVeskDrawSettings drawSettings = DrawSettingsOf(s);
    for (int i = 1; i <= numberOfMemberSupports(); ++i) {
      VeskCompMemberSupportClass* support = GetMemberSupport(i);
      if (support->isActualFree()) continue;
      support->DrawTo(pb, drawSettings, nullptr, nullptr);
    }
  }
}
