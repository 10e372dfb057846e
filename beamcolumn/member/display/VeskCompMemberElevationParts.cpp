// What the elevation draws of each span and around the rigid points: the
// outline between the span's end cuts, the axis, the flange and web lines of
// the section, webbed-beam blocking, and the bearing and stiffener lengths.
#include <QStringList>

#include <cmath>

#include "CalcMemberRigidData.h"
#include "MemberDrawingHelpers.h"
#include "MemberSpanSteelData.h"
#include "MemberSpanTimberData.h"
#include "SteelMaterialSize.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "VeskCADData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompSystemData.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCompSupport.h"
#include "VeskDrawRoutines.h"
#include "VeskEvaluator.h"
#include "VeskFace.h"
#include "VeskXMLWriter.h"
#include "VeskPlane.h"

namespace member_elevation_parts {

using namespace member_display;

// Where a horizontal line at height y meets the drawn cut; a cut that runs
// along the line (no x part in its normal) stands at its origin.
double CutX(const VeskPlaneClass& plane, double y) {
  // Solves n.X * (x - o.X) + n.Y * (y - o.Y) = 0 for x. A square cut has n.Y = 0 and gives o.X at
  // every height; a normal of (1, 1) through the origin gives x = -100 at y = 100. The test on n.X
  // keeps the division away from zero.
  const TPoint3D n = plane.normal(), o = plane.origin();
  if (std::fabs(n.X) < 1e-9) return o.X;
  return o.X - n.Y * (y - o.Y) / n.X;
}

// The section sizes the lines of a span are drawn from, unscaled (mm):
// overall Z, flange or web Q and R, additions X (bottom or left) and Y.
struct SectionLines {
  double Z = 0, Q = 0, R = 0, X = 0, Y = 0;
  // The bits follow the order of the heights array in DrawSpanOutline: 1 is the line under the top
  // flange, 2 and 4 are the pair about the middle, 8 is the line over the bottom flange. Changing
  // the order in one place means changing it in the other.
  int lines = 0;  // bit k - 1 set: line k is drawn
  bool dashed = false;
};

// Null unless the material is timber and its code really is a webbed-beam code, so callers can use
// the result as the test itself.
const TimberWebbedBeamCodeClass* WebbedCode(const VeskCompMaterialDataClass* m) {
  const MemberSpanTimberDataClass* t = m && m->spanMaterialType() == smt_Timber ? m->timberData() : nullptr;
  return t ? dynamic_cast<const TimberWebbedBeamCodeClass*>(t->materialCode()) : nullptr;
}

// Used for the flange lines of a span and for the blocking drawn by DrawWebBlocking, which keeps
// both in the same line style.
bool DashedWeb(const TimberWebbedBeamCodeClass& code) {
  return code.webType() == wbwt_Left || code.webType() == wbwt_BothSides;
}

// Returns sizes in mm with no bits set when material, size or code is absent or the type has no
// lines here; DrawSpanOutline then passes over its whole section-line block.
SectionLines LinesOf(const VeskCompMaterialDataClass* m, bool xAxis) {
  SectionLines l;
  if (!m) return l;
  if (m->spanMaterialType() == smt_Steel) {
    const MemberSpanSteelDataClass* steel = m->steelData();
    const SteelMaterialSizeClass* size = steel ? steel->materialSize() : nullptr;
    if (!size) return l;
    l.Z = xAxis ? size->depth() : size->width();
    // Seen about the x axis the lines mark the flange thickness, otherwise the web thickness. Both
    // go into Q and R because steel has the same value on either side.
    l.Q = l.R = xAxis ? size->flange_thk() : size->web_thk();
    l.X = xAxis ? steel->bottomAddition() : steel->leftAddition();
    l.Y = xAxis ? steel->topAddition() : steel->rightAddition();
    const SteelType type = size->typeOfSteel();
    const bool ub = type == UB || type == UC, angle = type == EA || type == UA;
    if (xAxis) {
      if (angle) l.lines = 8, l.dashed = true;
      else if (type == CH) l.lines = 1 | 8, l.dashed = true;
      else if (type == IT) l.lines = 8;
      else if (ub) l.lines = 1 | 8;
    } else {
      if (angle) l.lines = 8;
      else if (ub) l.lines = 2 | 4, l.dashed = true;
      else if (type == CH) l.lines = 8, l.dashed = true;
      else if (type == IT) l.lines = 2 | 4;
    }
    return l;
  }
  const MemberSpanTimberDataClass* t = m->spanMaterialType() == smt_Timber ? m->timberData() : nullptr;
  const TimberMaterialClass* material = t ? t->material() : nullptr;
  const ManufacturedCodeClass* code = t ? t->materialCode() : nullptr;
  if (!material || !code) return l;
  switch (material->typeOfTimber()) {
    case PWB:
      if (const auto* webbed = WebbedCode(m)) {
        l.Q = webbed->bottomFlange() ? webbed->bottomFlange()->actualDepth() : 0;
        l.R = webbed->topFlange() ? webbed->topFlange()->actualDepth() : 0;
        l.lines = 1 | 8;
        l.dashed = DashedWeb(*webbed);
      }
      break;
    case MIB: case MIBCST: case MTB:
      if (const auto* flanged = dynamic_cast<const CommonManufacturedCodeClass*>(code)) {
        l.Q = flanged->flangeDepthBottom();
        l.R = flanged->flangeDepthTop();
        l.lines = 1 | 8;
      }
      break;
    default:
      break;
  }
  return l;
}

// Blocking positions as numbers; items that are no number are left out.
std::vector<double> Positions(const QString& text) {
  std::vector<double> out;
  for (const QString& item : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    bool ok = false;
    const double v = item.toDouble(&ok);
    if (ok && std::isfinite(v)) out.push_back(v);
  }
  return out;
}

// Where blocking k of n starts: the first at its position, the last ending
// at its position, the others centred on theirs.
double BlockingStart(double p, size_t k, size_t n, double width) {
  // This test comes before the one for the last, so a single blocking starts at its position. For
  // a width of 38 at 0, 600 and 1200 the starts are 0, 581 and 1162, which keeps the end blockings
  // inside the length.
  if (k == 0) return p;
  if (k + 1 == n) return p - width;
  return p - width / 2;
}

}  // namespace member_elevation_parts

// Builds a space-separated list that Positions can read back, with 0 and the length as its ends.
// Length 2000 at spacing 600 gives 0, 600, 1200, 1800 and 2000.
QString VeskCompMemberClass::BlockingPositionsOver(double spacing, double length) {
  QString result = QStringLiteral("0");
  // A spacing below 1 mm is refused (the span's check says so): the two
  // ends only, never millions of positions.
  if (spacing >= 1 && std::isfinite(spacing))
    for (double p = 0, k = 1; length - spacing - 1 > p; ++k) {
      // Multiplying by k avoids the rounding that repeated adding would build up. The loop test
      // lets a position in only if it falls more than 1 mm short of the length, so the end is not
      // doubled by a near-equal neighbour.
      p = k * spacing;
      result += QLatin1Char(' ') + XMLRealText(p);
    }
  return result + QLatin1Char(' ') + XMLRealText(length);
}

QString VeskCompMemberSpanClass::GetWebbedBeamBlockingPositions(const QString& text) const {
  // NONE in any letter case gives an empty text, which Positions turns into an empty list, so no
  // blocking is drawn. This differs from an unusable spacing, which still gives the two ends.
  if (text.trimmed().toUpper() == QLatin1String("NONE")) return QString();
  const VeskCompMemberClass* m = member();
  // Without a member there are no variables to evaluate with; spacing 0 yields the two ends only.
  if (!m) return VeskCompMemberClass::BlockingPositionsOver(0, spanLength());
  // The spacing may refer to the length it spaces: the span's own.
  VariablesArray variables = m->compData.DesignXVariables;
  // Must be set before the expression is evaluated, otherwise a spacing that refers to the length
  // would use the value from the member's variables.
  variables[SPN] = spanLength();
  return VeskCompMemberClass::BlockingPositionsOver(EvaluateSpacingExpression(text, variables), spanLength());
}

void VeskCompMemberClass::DrawSpanOutline(TVeskPaintBox& pb, const VeskSystemDataClass& s,
                                          VeskCompMemberSpanClass& span, bool selected,
                                          VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  using namespace member_elevation_parts;
  const VeskNodeClass* i = span.INode();
  const VeskNodeClass* j = span.JNode();
  if (!i || !j) return;
  TVeskRectF r = span.boundingRect();
  const bool x = currentAxisIsX();
  // A span without drawn section faces shows its section's size about the axis.
  if (!(r.Top - r.Bottom > 1e-6) || !(r.Right - r.Left > 1e-6)) {
    const VeskNodeClass* first = INode();
    auto along = [&](const VeskNodeClass* n) {
      return first ? std::hypot(double(n->X() - first->X()), double(n->Y() - first->Y())) : 0.0;
    };
    const double mid = (along(i) + along(j)) / 2;
    const double depth = CrossSectionDepthOnDistance(mid), width = CrossSectionWidthOnDistance(mid);
    r.Top = float(depth / 2);
    r.Bottom = float(-depth / 2);
    r.Right = float(width / 2);
    r.Left = float(-width / 2);
  }
  // b and t are the lower and upper edges relative to the axis. About the x axis they come from
  // the rectangle's height and the vertical offset, otherwise from its width and the horizontal
  // offset.
  const double b = GetScaledDepth(pb, &s, x ? r.Bottom + span.verticalOffset() : r.Left + span.horizontalOffset());
  const double t = GetScaledDepth(pb, &s, x ? r.Top + span.verticalOffset() : r.Right + span.horizontalOffset());
  VeskPlaneClass startCut(nullptr), endCut(nullptr);
  // Both cuts have to be set up before cutLine is first called, since it reads them by reference.
  span.ApplyStartCuttingPlaneOnDrawing(pb, startCut);
  span.ApplyEndCuttingPlaneOnDrawing(pb, endCut);
  const TPoint3D from = i->point();
  const double a = AngleOfVector(j->Y() - i->Y(), j->X() - i->X());
  const TColor pen = selected ? s.systemData.SelectedColor : clBlack;
  // A line across the span at height h above the I node, cut by both ends.
  auto cutLine = [&](double h) {
    const double y = from.Y + h;
    return std::pair{AlongMember(from, a, CutX(startCut, y) - from.X, h), AlongMember(from, a, CutX(endCut, y) - from.X, h)};
  };
  const int width = pb.printing() ? LineUnitPixels(s) : 2;
  SetPen(pb, pen, width);
  // An even pen is centred half a pixel high: lowered to sit on the edge.
  const double lowered = width % 2 == 0 ? std::fabs(pb.CanvasToWorldDistanceY(width - 1)) : 0;
  const auto [p1, p2] = cutLine(b - lowered);
  // Named in reverse so that p1 to p4 run round the outline: bottom start, bottom end, top end,
  // top start. Swapping p3 and p4 would cross the sides and spoil the click face.
  const auto [p4, p3] = cutLine(t);
  // p1 is repeated to close the figure; five points make the four edges that are sent to the CAD
  // data.
  const QList<TPointF> outline{p1, p2, p3, p4, p1};
  pb.DPolyline(outline);
  for (int k = 0; k + 1 < outline.size(); ++k)
    if (cadData) cadData->AddLine(pb.canvas(), QPointF(outline[k].X, outline[k].Y), QPointF(outline[k + 1].X, outline[k + 1].Y));
  // A click inside the outline picks the span.
  VeskFaceClass face(nullptr);
  for (const TPointF& p : outline) face.CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
  RegisterFaceClick(pb, face, span.number(), span.GetClickListIndex());
  SetPen(pb, pen, 1, psDot);
  const auto [p, q] = cutLine(0);
  pb.DDrawLine(p.X, p.Y, q.X, q.Y);

  // The flange and web lines of the section.
  const VeskCompMaterialDataClass* material = span.materialData();
  const SectionLines l = LinesOf(material, x);
  if (l.lines != 0) {
    // The pen width in world units is the least value for Q and R. A very thin flange or web would
    // otherwise put its line within the stroke of the edge or of its partner.
    const double w = std::fabs(pb.CanvasToWorldDistanceY(width));
    const double Z = GetScaledDepth(pb, &s, l.Z), X = GetScaledDepth(pb, &s, l.X), Y = GetScaledDepth(pb, &s, l.Y);
    const double Q = std::max(w, GetScaledDepth(pb, &s, l.Q)), R = std::max(w, GetScaledDepth(pb, &s, l.R));
    const double heights[] = {t - R - Y, b + X + Z / 2 + R / 2, t - Y - Z / 2 - Q / 2, b + X + Q};
    SetPen(pb, pen, 1, l.dashed ? psDash : psSolid);
    for (int k = 0; k < 4; ++k) {
      if (!(l.lines & (1 << k))) continue;
      const auto [u, v] = cutLine(heights[k]);
      pb.DDrawLine(u.X, u.Y, v.X, v.Y);
    }
    SetPen(pb, pen, 1);
    // NAN marks an addition that is absent; its line would only repeat the outline's edge. These
    // lines are solid even where the section's lines are dashed.
    for (double h : {l.Y > 0 ? t - Y : NAN, l.X > 0 ? b + X : NAN}) {
      if (!std::isfinite(h)) continue;
      const auto [u, v] = cutLine(h);
      pb.DDrawLine(u.X, u.Y, v.X, v.Y);
    }
    // Blocking of a webbed beam of its own material, across the web.
    const TimberWebbedBeamCodeClass* webbed = WebbedCode(material);
    // DrawWebBlocking requires the opposite state of this flag, so the blocking of a span is drawn
    // by one of the two methods and never twice.
    if (webbed && !compData.ApplyMaterialToAllSpans) {
      // Without a blocking material the width is 0 and both edges fall on the same line at the
      // position.
      const double bw = webbed->blocking() ? webbed->blocking()->actualWidth() : 0;
      const std::vector<double> at = Positions(span.GetWebbedBeamBlockingPositions(webbed->spacing()));
      const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
      SetPen(pb, pen, 1, l.dashed ? psDash : psSolid);
      for (size_t k = 0; k < at.size(); ++k) {
        const double s0 = span.IOnLength() + BlockingStart(at[k], k, at.size(), bw);
        for (double d : {s0, s0 + bw}) {
          const TPointF u = AlongMember(start, currentPitch(), d, t - R), v = AlongMember(start, currentPitch(), d, b + Q);
          pb.DDrawLine(u.X, u.Y, v.X, v.Y);
        }
      }
    }
  }

  // Haunches two pen widths below a steel span, then the copes in force.
  if (x) {
    const VeskCompSystemDataClass* comp = s.compSystemData();
    if (material && material->spanMaterialType() == smt_Steel) {
      // Keeps the haunch line clear of the thick bottom edge, which would otherwise cover it.
      const double below = b - 2 * std::fabs(pb.CanvasToWorldDistanceY(width));
      const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
      SetPen(pb, comp ? comp->compData.HaunchColor : clBlack, 2);
      const auto line = [&](double d0, double d1) {
        const TPointF u = AlongMember(start, a, d0, below), v = AlongMember(start, a, d1, below);
        pb.DDrawLine(u.X, u.Y, v.X, v.Y);
      };
      if (const VeskCompHaunchClass* h = span.appliedHaunch(true))
        line(span.IOnLength(), span.IOnLength() + h->userLength());
      if (const VeskCompHaunchClass* h = span.appliedHaunch(false))
        line(span.JOnLength() - h->userLength(), span.JOnLength());
    }
    const TVeskDrawSettings drawSettings = DrawSettingsOf(s);
    for (VeskCompCopeClass* c : {span.heldCope(true), span.heldCope(false)})
      if (c && c->apply()) c->DrawTo(pb, drawSettings, selectedObject, cadData);
  }
  SetPen(pb, clBlack, 1);
}

// Handles the case of one material for all spans, with positions running over the member instead
// of from each span's start.
void VeskCompMemberClass::DrawWebBlocking(TVeskPaintBox& pb, const VeskSystemDataClass& s) {
  using namespace member_elevation_parts;
  if (!currentAxisIsX() || !compData.ApplyMaterialToAllSpans) return;
  const VeskCompMaterialDataClass* material = materialData();
  const MemberSpanTimberDataClass* timber =
      material && material->spanMaterialType() == smt_Timber ? material->timberData() : nullptr;
  if (!timber || !timber->material() || timber->material()->typeOfTimber() != PWB) return;
  const TimberWebbedBeamCodeClass* code = WebbedCode(material);
  if (!code) return;
  const std::vector<double> at = Positions(GetWebbedBeamBlockingPositions(code->spacing()));
  if (at.empty()) return;
  const double bw = code->blocking() ? code->blocking()->actualWidth() : 0;
  // The section is taken as symmetrical about the axis, so the bottom edge is -top. The flange
  // depths are then taken off at each side, and the blocking lines run between the flanges only.
  const double top = GetScaledDepth(pb, &s, crossSectionDepthWithOffset() / 2);
  const double inTop = top - GetScaledDepth(pb, &s, code->topFlange() ? code->topFlange()->actualDepth() : 0);
  const double inBottom = -top + GetScaledDepth(pb, &s, code->bottomFlange() ? code->bottomFlange()->actualDepth() : 0);
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  const VeskCompMemberSpanClass* current = currentMemberSpan();
  // The selection colour is for the screen; a print shows every blocking in black.
  const bool mark = s.systemData.DrawSelected && !pb.printing() && current;
  const TPenStyle style = DashedWeb(*code) ? psDash : psSolid;
  for (size_t k = 0; k < at.size(); ++k) {
    const double s0 = BlockingStart(at[k], k, at.size(), bw);
    // The middle of the blocking decides which span it belongs to, so one that straddles a span
    // boundary is judged by a single point and not by either edge.
    const bool inCurrent = mark && current->IsDistanceOnSpan(s0 + bw / 2);
    SetPen(pb, inCurrent ? s.systemData.SelectedColor : clBlack, 1, style);
    for (double d : {s0, s0 + bw}) {
      const TPointF u = AlongMember(start, currentPitch(), d, inTop), v = AlongMember(start, currentPitch(), d, inBottom);
      pb.DDrawLine(u.X, u.Y, v.X, v.Y);
    }
  }
  SetPen(pb, clBlack, 1);
}

// Chooses by the current load combination's result at this rigid point. The down bearing is the
// default whenever there is no usable result.
const VeskCompMemberBearingClass* VeskCompMemberClass::CurrentBearing(const VeskCompMemberRigidDataClass& rigid) const {
  const VeskCompCalculationDataClass* data = currentAxisIsX() ? calculationDataX() : calculationDataY();
  const bool calculated = calculationStatus() == cst_CalculationPass || calculationStatus() == cst_CalculationFailed ||
                          calculationStatus() == cst_CalculationNotFullyChecked;
  const CalcMemberRigidDataClass* result =
      calculated && data ? data->FindMemberRigidDataAtDistance(rigid.distance()) : nullptr;
  // Combinations count from 1. An index outside the result's range gives the down bearing and not
  // a read past the data.
  const int c = compData.currentLCIndex;
  const bool up = result && c >= 1 && c <= result->numberOfCombData() && result->GetCombData(c)->upApplied();
  return up ? rigid.bearingUp() : rigid.bearingDown();
}

namespace {
// The bearings' texts: the canvas font one point smaller.
QFont BearingFont(const QFont& font) {
  // Qt returns -1 for the point size of a font set in pixels, hence the second branch. The tests
  // above 1 keep the reduced size positive.
  QFont f = font;
  if (f.pointSizeF() > 1) f.setPointSizeF(f.pointSizeF() - 1);
  else if (f.pixelSize() > 1) f.setPixelSize(f.pixelSize() - 1);
  return f;
}
}  // namespace

// Passes on distance, left length, right length and size text. Measuring, lines and texts all go
// through here, so a new kind of dimension added here reaches all three. A bearing and a stiffener
// at one point give two calls, the bearing first.
void VeskCompMemberClass::ForEachBearingDimension(
    const std::function<void(double, double, double, const QString&)>& f) const {
  for (int i = 1; i <= numberOfMemberRigidData(); ++i) {
    const VeskCompMemberRigidDataClass* rigid = GetMemberRigidData(i);
    const VeskCompMemberSupportClass* support = rigid->node() ? FindMemberSupport(rigid->node()) : nullptr;
    if (!support || support->isActualFree()) continue;
    const double d = rigid->distance();
    if (const VeskCompMemberBearingClass* bearing = CurrentBearing(*rigid); bearing && bearing->toApply())
      f(d, bearing->leftLength(), bearing->rightLength(), bearing->sizeStr());
    // A stiffener has one length, shared equally about the point: 100 becomes 50 on each side.
    if (const VeskCompMemberWebStiffnerClass* w = rigid->webStiffner(); w && w->toApply() && w->isSet())
      f(d, w->length() / 2, w->length() / 2, w->sizeStr());
  }
}

double VeskCompMemberClass::BearingTextsEnd(TVeskPaintBox& pb, double outside) const {
  bool any = false;
  ForEachBearingDimension([&](double, double, double, const QString&) { any = true; });
  if (!any) return 0;
  const QFont was = pb.canvas().font();
  // Set before measuring, because the text height has to be that of the smaller font the texts are
  // drawn in.
  pb.canvas().setFont(BearingFont(was));
  // The texts hang two ticks (half a line spacing) under the line.
  const double end = outside + GetLineSpacingWorld(pb) / 2 +
                     std::fabs(pb.CanvasToWorldDistanceY(pb.canvas().TextHeight(QStringLiteral("H"))));
  pb.canvas().setFont(was);
  // 0 means that nothing is drawn, and it also stands in for a result that is not finite.
  return std::isfinite(end) ? end : 0;
}

void VeskCompMemberClass::ForEachBearingText(TVeskPaintBox& pb, double outside,
                                             const std::function<void(const TPointF&, const QString&)>& f) const {
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  const double pitch = currentPitch();
  const QFont was = pb.canvas().font();
  // Stays set while the callback runs, so a callback that draws does so in the bearing font
  // without setting it.
  pb.canvas().setFont(BearingFont(was));
  // Two ticks under the line.
  const double below = outside + GetLineSpacingWorld(pb) / 2;
  ForEachBearingDimension([&](double d, double left, double right, const QString& text) {
    QStringList parts;
    // A side of no length is left out, together with its " + ". If both are absent only the size
    // text remains, and the trimming at the end removes its leading space.
    if (left > 1e-6) parts << FormatFloatDecimals(0, 0, left, 0);
    if (right > 1e-6) parts << FormatFloatDecimals(0, 0, right, 0);
    const QString all = parts.join(QStringLiteral(" + ")) + (text.isEmpty() ? QString() : QStringLiteral(" ") + text);
    f(member_display::AlongMember(start, pitch, d, -below), all.trimmed());
  });
  pb.canvas().setFont(was);
}

double VeskCompMemberClass::DrawBearingDimensions(TVeskPaintBox& pb, const VeskSystemDataClass& s, double outside,
                                                  VeskCADDataClass* cadData) {
  const bool colour = member_display::ColourOutput(s);
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  const double pitch = currentPitch();
  const double textAngle = isColumn() ? -90 : 0;
  // Returned at the end, so the caller gets the depth reached by the texts, or 0 when there are
  // none.
  const double textsEnd = BearingTextsEnd(pb, outside);
  const QFont was = pb.canvas().font();
  pb.canvas().setFont(BearingFont(was));
  member_display::SetPen(pb, colour ? member_display::kDrawGreen : clBlack, 1);
  pb.canvas().setFontColor(colour ? member_display::kDrawGreen : clBlack);
  // Measured with the bearing font set, as in the two methods that place the texts, so that half a
  // line spacing there equals two ticks here.
  const double tick = GetLineSpacingWorld(pb) / 4;
  // Has to be restored before ForEachBearingText, which reduces the current font itself; otherwise
  // the texts would shrink twice.
  pb.canvas().setFont(was);
  ForEachBearingDimension([&](double d, double left, double right, const QString&) {
    const TPointF a = member_display::AlongMember(start, pitch, d - left, -outside);
    const TPointF b = member_display::AlongMember(start, pitch, d + right, -outside);
    DrawWorldLine(pb, cadData, a.X, a.Y, b.X, b.Y);
    // A point at 3000 with 50 on each side gets ticks at 2950, 3000 and 3050, each reaching one
    // tick length above and below the line.
    for (double e : {d - left, d, d + right}) {
      const TPointF u = member_display::AlongMember(start, pitch, e, -outside + tick);
      const TPointF v = member_display::AlongMember(start, pitch, e, -outside - tick);
      DrawWorldLine(pb, cadData, u.X, u.Y, v.X, v.Y);
    }
  });
  ForEachBearingText(pb, outside, [&](const TPointF& at, const QString& text) {
    DrawTextAtPoint(pb, at, text, textAngle, 2, 0, -1, nullptr);
  });
  pb.canvas().setFontColor(clBlack);
  return textsEnd;
}
