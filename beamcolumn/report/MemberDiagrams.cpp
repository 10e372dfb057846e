/*
 * Lays out and prints a member's load diagram with a strip beside or below it for each kind of
 * action that is not zero. DrawCompDiagrams runs the sequence: it counts the kinds, splits the
 * area, fits the paint box to the load diagram and prints it, then fits and prints the same box
 * again for each strip. That box carries bounds, world rectangle, margins and fonts from step to
 * step, so bounds are set before the world, and the world before anything is measured.
 * GatherCompDiagramWorld supplies the extents, and the painter's callbacks do the drawing.
 */
#include "MemberDiagrams.h"

#include <algorithm>
#include <utility>
#include <cmath>

#include <QSet>

#include "AxisCombinationActions.h"
#include "ConcreteDeflectionStiffness.h"
#include "InternalActions.h"
#include "SpanMaterialData.h"
#include "VeskCompBasicCheckPoint.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskNode.h"
#include "VeskCompMember.h"
#include "VeskCompSystemData.h"
#include "VeskDrawText.h"
#include "VeskSystemData.h"

// Combination c is bit c, so combination 3 gives 8 and bit 0 stays unused. A number outside 1 to
// kMaxCombinationSetIndex gives the empty set instead of an undefined shift, so that limit has to
// stay below the bit width of CombinationSet.
CombinationSet CombinationSetOf(int combination) {
  return combination >= 1 && combination <= kMaxCombinationSetIndex ? CombinationSet(1u) << combination : 0u;
}

// An index out of range maps to the empty set and is therefore reported as not contained, whatever
// set is passed.
bool InCombinationSet(CombinationSet set, int combination) { return (set & CombinationSetOf(combination)) != 0; }

QSet<int> CombinationsOf(CombinationSet set) {
  QSet<int> combinations;
  for (int c = 1; c <= kMaxCombinationSetIndex; ++c)
    if (InCombinationSet(set, c)) combinations.insert(c);
  return combinations;
}

namespace member_diagrams {

// Adds up the point's applied actions, each times its load case's factor in the combination.
// creepAndOwnCode matters for deflection only: it switches to the desStr2 factors and lets timber
// and concrete spans adjust them. Without it the desStr1 factors are used as they are.
double CaseSum(const VeskCompMemberClass& member, ActionTypeSet type, const VeskCompLoadCaseCollectionClass& cases,
               int combination, const VeskCompBasicCheckPointClass& point, bool creepAndOwnCode) {
  // A point without actions of this kind adds nothing, which callers can't tell from a sum that is
  // truly zero.
  const InternalActionsClass* actions = point.GetIntAct(type);
  if (!actions) return 0;
  const bool timber = point.spanMaterialData && point.spanMaterialData->basicData.MaterialType == smt_Timber;
  const bool concrete = point.spanMaterialData && point.spanMaterialData->basicData.MaterialType == smt_Concrete;
  const QString code = creepAndOwnCode && type == at_Deflect ? member.desStr2() : member.desStr1();
  // A concrete span deflects as its design took it: the cracked section,
  // the sustained share creeping.
  const ConcreteServiceStiffness* cracked = nullptr;
  // The stiffness is taken from the axis whose collection is this very object, compared by
  // address. A copy of the collection would match neither axis, and the concrete span would then
  // deflect without the cracked section.
  if (creepAndOwnCode && type == at_Deflect && concrete)
    for (const VeskCompCalculationDataClass* d : {member.calculationDataX(), member.calculationDataY()})
      if (d && d->LCCollection() == &cases) cracked = d->ConcreteStiffnessOf(combination);
  double sum = 0;
  const int n = cases.numberOfActiveLoadCases();
  for (int k = 1; k <= n; ++k) {
    double f = cases.GetCF(combination, k, code);
    // Cases with a zero factor are left out before the creep and cracking functions are called,
    // and a factor that is not finite is dropped here so that it can't spoil the sum.
    if (f == 0 || !std::isfinite(f)) continue;
    if (creepAndOwnCode && type == at_Deflect && timber)
      f *= GetLoadCaseCreepFactor(member, cases, point, combination, k);
    // Scales the factor by a ratio that depends on the factor itself and on the same case's factor
    // in combination 1. Timber creep can't have changed f before this, as a span has one material.
    if (cracked) f *= ConcreteCaseDeflectionFactor(*cracked, f, cases.GetCF(1, k, code), true);
    const InternalActionsLoadCaseDataClass* lcd = actions->GetLoadCaseData(k);
    if (lcd) sum += lcd->applied() * f;
  }
  return sum;
}

}  // namespace member_diagrams

double GetCombinedActionAtPoint(const VeskCompMemberClass& member, ActionTypeSet type,
                                const VeskCompLoadCaseCollectionClass& cases, int matchingCombination,
                                int combination, const VeskCompBasicCheckPointClass* otherPoint,
                                const VeskCompBasicCheckPointClass& point,
                                const VeskCompLoadCaseCollectionClass* otherCases) {
  // The point's own axis is summed with creep and its own code. The other axis is added only if it
  // has a combination, a point with span data, a case collection and the same distance to within
  // 1e-6. A total that is not finite becomes 0, so the maximum taken over the points stays usable.
  double total = member_diagrams::CaseSum(member, type, cases, combination, point, true);
  // The other axis at the same place: strength factors, no creep.
  if (matchingCombination > 0 && otherPoint && otherCases && otherPoint->spanMaterialData &&
      std::fabs(otherPoint->distance() - point.distance()) <= 1e-6)
    total += member_diagrams::CaseSum(member, type, *otherCases, matchingCombination, *otherPoint, false);
  return std::isfinite(total) ? total : 0.0;
}

// Takes the largest absolute value over the axis's check points, pairing each with a point of the
// other axis. A combination below 1, or an axis without calculation data or cases, gives 0, which
// callers read as nothing to draw.
double GetMaxAbsInternalAction(LoadAxisTypeSet axis, ActionTypeSet type, const VeskCompMemberClass& member,
                               int matchingCombination, int combination) {
  if (combination < 1) return 0;
  const VeskCompCalculationDataClass* data = axis == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
  const VeskCompCalculationDataClass* other = axis == lat_YAxis ? member.calculationDataX() : member.calculationDataY();
  if (!data || !data->LCCollection()) return 0;
  double largest = 0;
  for (int i = 1; i <= data->numberOfCheckPoints(); ++i) {
    const VeskCompBasicCheckPointClass* p = data->GetCheckPoint(i);
    if (!p) continue;
    const VeskCompBasicCheckPointClass* partner = nullptr;
    // Stops at the first point of the other axis that lies as far along or farther.
    // GetCombinedActionAtPoint then accepts it only at the same place: for a point at 2.0 and
    // others at 1.5 and 2.5, the partner is 2.5 and adds nothing.
    for (int j = 1; other && j <= other->numberOfCheckPoints() && !partner; ++j) {
      const VeskCompBasicCheckPointClass* q = other->GetCheckPoint(j);
      if (q && std::fabs(q->distance()) >= std::fabs(p->distance())) partner = q;
    }
    largest = std::max(largest, std::fabs(GetCombinedActionAtPoint(member, type, *data->LCCollection(),
                                                                   matchingCombination, combination, partner, *p,
                                                                   other ? other->LCCollection() : nullptr)));
  }
  return largest;
}

// Returns how many kinds need a strip and sets a flag for each kind. The combined and biaxial
// kinds can be flagged but are not counted, since PrintResultDiagram refuses them. forceDynamics
// sets its flag after the count, so it does not change the number returned.
int MarkNonZeroActionKinds(LoadAxisTypeSet axis, const VeskCompMemberClass& member, ActionKindFlags& flags,
                           bool forceDynamics, int matchingCombination, int combination) {
  int count = 0;
  for (int t = 0; t < kDiagramActionKinds; ++t) {
    flags[size_t(t)] = GetMaxAbsInternalAction(axis, ActionTypeSet(t), member, matchingCombination, combination) > 1e-6;
    if (flags[size_t(t)] && t != at_Combined && t != at_BiAxial) ++count;
  }
  if (forceDynamics) flags[at_Dynamic] = true;
  return count;
}

// The load diagram gets two shares of the area and each result strip one. A beam area 500 high
// with 3 kinds has shares of 100: loads take the first 200, and the strips start at 200, 300 and
// 400. With no kinds the area is split as if there were 3, so the load diagram keeps a moderate
// size.
CompDiagramLayout LayOutCompDiagrams(const QRect& area, int nonZeroKinds, bool column, bool moveDrawingsDown,
                                     int widthOfWW) {
  CompDiagramLayout l;
  l.strips = nonZeroKinds > 0 ? nonZeroKinds : 3;
  const double W = area.width(), H = area.height();
  const int n = l.strips;
  if (column) {
    l.stripHeight = H;
    l.stripWidth = W / (n + 2);
    const int left = area.left() + int(n * l.stripWidth);
    // A column's loads stand at the right and its strips run leftwards, hence the negative step.
    // For a width of 600 and 4 kinds the loads start at 400, and the strips at 300, 200, 100 and
    // 0.
    l.loadRect = QRect(QPoint(left, area.top()), QSize(int(2 * l.stripWidth), area.height()));
    l.firstResultRect = QRect(QPoint(int(left - l.stripWidth), area.top()), QSize(int(l.stripWidth), area.height()));
    l.resultStep = QPoint(-int(l.stripWidth), 0);
  } else if (moveDrawingsDown) {
    l.stripHeight = H / n;
    l.stripWidth = W - widthOfWW;
    // Here the loads take the left half at full height and the strips share the right half, each
    // of height H / n. The right half takes the remainder of an odd width, so the halves cover the
    // area exactly.
    l.loadRect = QRect(area.topLeft(), QSize(area.width() / 2, area.height()));
    l.firstResultRect = QRect(QPoint(area.left() + area.width() / 2, area.top()),
                              QSize(area.width() - area.width() / 2, int(l.stripHeight)));
    l.resultStep = QPoint(0, int(l.stripHeight));
  } else {
    l.stripHeight = H / (n + 2);
    l.stripWidth = W - widthOfWW;
    const int loadHeight = int(std::trunc(2 * l.stripHeight));
    l.loadRect = QRect(area.topLeft(), QSize(area.width(), loadHeight));
    l.firstResultRect = QRect(QPoint(area.left(), area.top() + loadHeight), QSize(area.width(), int(l.stripHeight)));
    l.resultStep = QPoint(0, int(l.stripHeight));
  }
  return l;
}

// Margins in world units, from the text spacing s and e, which is twice the extent across the
// member. One side gets 3s plus that full extent: s = 2 and e = 10 give 11. For a column that is
// the right side, for a beam the top. Printing halves the margins at the member's ends.
TVeskRectF CompDiagramMargins(double s, double e, bool column, bool printing) {
  const double near = printing ? 2 * s : 4 * s;
  TVeskRectF m;
  if (column) {
    m.Left = float(5 * s);
    m.Top = float(near);
    m.Bottom = float(near);
    m.Right = float((6 * s + e) / 2);
  } else {
    m.Left = float(near);
    m.Top = float((6 * s + e) / 2);
    m.Bottom = float(5 * s);
    m.Right = float(near);
  }
  return m;
}

// The wider margin lies along the member, top and bottom for a column and left and right for a
// beam. Printing uses the same 2 pixels on each side.
QMargins ResultDiagramPixelMargins(bool column, bool printing) {
  if (printing) return QMargins(2, 2, 2, 2);
  return column ? QMargins(2, 4, 2, 4) : QMargins(4, 2, 4, 2);
}

void ApplyPixelMargins(TVeskPaintBox& box, const QMargins& pixels) {
  // The world size of a pixel depends on the margins: settle both.
  box.setApplyMargine(true);
  box.setUserMargine(TVeskRectF{});
  for (int round = 0; round < 10; ++round) {
    // A distance that can't be converted, as when the box has no usable scale yet, counts as a
    // zero margin, so one bad round does not put a non-finite value into the box.
    const auto world = [&](double px, bool x) {
      const double w = std::fabs(x ? box.CanvasToWorldDistanceX(px) : box.CanvasToWorldDistanceY(px));
      return float(std::isfinite(w) ? w : 0.0);
    };
    const TVeskRectF next{world(pixels.left(), true), world(pixels.top(), false), world(pixels.right(), true),
                          world(pixels.bottom(), false)};
    const TVeskRectF& now = box.userMargine();
    const bool settled = std::fabs(next.Left - now.Left) <= 0.01 && std::fabs(next.Top - now.Top) <= 0.01 &&
                         std::fabs(next.Right - now.Right) <= 0.01 && std::fabs(next.Bottom - now.Bottom) <= 0.01;
    // Stored before the loop can end, so the box holds the newest margins whether they settled to
    // within 0.01 or the ten rounds ran out.
    box.setUserMargine(next);
    if (settled) break;
  }
}

// Paints on the box the handler was built with and ignores the sender. The border comes last so
// that it lies over the drawing, and it is drawn even when no callback is set.
void TPlotLoadsHandler::OnPaint(TVeskPaintBox*) {
  if (p_Painter.drawMember) p_Painter.drawMember(pBox);
  pBox.DrawBorder();
}

void TPlotresultsHandler::OnPaint(TVeskPaintBox*) {
  if (p_Painter.drawResults) p_Painter.drawResults(pBox, vRatio, cpX, actionType, toDraw, LoadAxis);
  pBox.DrawBorder();
}

namespace member_diagrams {

// Prints the box with a handler's paint event, which is let go afterwards.
template <class Handler>
void PrintWith(QPainter& page, TVeskPaintBox& box, const QRect& rect, const VeskSystemDataClass& settings,
               Handler& handler) {
  // The box outlives the handler, and the event below holds the handler by reference. Putting the
  // saved event back before returning keeps the box from calling a handler that no longer exists.
  const TNotifyEvent saved = box.OnPaint;
  box.setBorderWidth(settings.systemData.PrintToPrinter
                         ? std::max(1, int(std::lround(settings.systemData.PixelsPerInch)))
                         : 1);
  box.OnPaint = [&handler](TVeskPaintBox* sender) { handler.OnPaint(sender); };
  box.Print(page, rect);
  box.OnPaint = saved;
}

// Sets the member's axis and combination while it draws.
struct MemberViewGuard {
  // The old axis and index are read in the initialiser list, before the constructor's body
  // overwrites them. The index is raised to at least 1, so a combination of 0 draws as 1, and the
  // destructor puts both old values back on every way out.
  VeskCompMemberClass& member;
  LoadAxisTypeSet axis;
  std::int32_t combination;
  MemberViewGuard(VeskCompMemberClass& m, LoadAxisTypeSet a, int c)
      : member(m), axis(m.compData.currentAxis), combination(m.compData.currentLCIndex) {
    m.compData.currentAxis = a;
    m.compData.currentLCIndex = std::max(1, c);
  }
  ~MemberViewGuard() {
    member.compData.currentAxis = axis;
    member.compData.currentLCIndex = combination;
  }
};

}  // namespace member_diagrams

// The guard is declared first and so destroyed last: the member keeps this axis and combination
// until the box has printed and its event is restored.
void PrintLoadDiagram(QPainter& page, TVeskPaintBox& box, const QRect& rect, const VeskSystemDataClass& settings,
                      LoadAxisTypeSet axis, int combination, VeskCompMemberClass& member,
                      const CompDiagramPainter& painter) {
  member_diagrams::MemberViewGuard view(member, axis, combination);
  TPlotLoadsHandler handler(box, painter);
  member_diagrams::PrintWith(page, box, rect, settings, handler);
}

// Returns false without touching the page for the combined and biaxial kinds and for an action
// that is zero everywhere. The caller relies on this to know whether the strip was used up.
bool PrintResultDiagram(QPainter& page, TVeskPaintBox& box, const QRect& rect, double ratio,
                        const VeskCompBasicCheckPointClass* point, VeskSystemDataClass& settings,
                        LoadAxisTypeSet axis, ActionTypeSet type, int combination, int matchingCombination,
                        VeskCompMemberClass& member, const CompDiagramPainter& painter) {
  if (type == at_Combined || type == at_BiAxial) return false;
  if (GetMaxAbsInternalAction(axis, type, member, matchingCombination, combination) == 0) return false;
  member_diagrams::MemberViewGuard view(member, axis, combination);
  // On only while the strip prints, and off when the function returns. The early returns above
  // come before it and leave the setting alone.
  settings.systemData.ViewResults = true;
  TPlotresultsHandler handler(box, painter);
  handler.LoadAxis = axis;
  handler.toDraw = CombinationSetOf(combination);
  handler.actionType = type;
  handler.cpX = point;
  handler.vRatio = ratio;
  member_diagrams::PrintWith(page, box, rect, settings, handler);
  settings.systemData.ViewResults = false;
  return true;
}

namespace member_diagrams {

// The box measures its texts on a buffer at the screen's resolution and the
// page prints them in pixels of that size: on a finer page a font in points
// goes as the pixels it has there, the same size as the page's own text.
QFont PageSizedFont(const QFont& font, int pagePixelsPerInch, int bufferPixelsPerInch) {
  // The point size becomes pixels at 72 points to the inch: 9 points on a page of 600 pixels per
  // inch are 75 pixels. A font already sized in pixels, an unknown page resolution or equal
  // resolutions leave the font unchanged.
  if (font.pixelSize() > 0 || font.pointSizeF() <= 0 || pagePixelsPerInch <= 0 ||
      pagePixelsPerInch == bufferPixelsPerInch)
    return font;
  QFont f = font;
  f.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * pagePixelsPerInch / 72.0))));
  return f;
}

}  // namespace member_diagrams

// Settings come from the measuring canvas if there is one, else from the page. The font is made
// one point or one pixel smaller, but only while its size is above 1, so that it can't reach zero.
std::unique_ptr<TVeskPaintBox> CreateReportPaintBox(const TVeskCanvas* measureCanvas, const TVeskCanvas& pageCanvas) {
  auto box = std::make_unique<TVeskPaintBox>();
  TVeskCanvas& canvas = box->baseCanvas();
  CopyCanvasSettings(measureCanvas ? *measureCanvas : pageCanvas, canvas);
  QFont f = canvas.font();
  if (f.pointSizeF() > 1)
    f.setPointSizeF(f.pointSizeF() - 1);
  else if (f.pixelSize() > 1)
    f.setPixelSize(f.pixelSize() - 1);
  canvas.setFont(f);
  box->setColor(canvas.brush().Color);
  // The picture is drawn on the buffer, which takes the canvas's settings.
  box->setDoubleBuffer(true);
  // Needs the double buffer switched on above, as the size is worked out against the resolution of
  // the box's own canvas. The font is then set on both canvases so that measuring and drawing use
  // the same one.
  const QFont sized = member_diagrams::PageSizedFont(f, canvas.pixelsPerInch(), box->canvas().pixelsPerInch());
  canvas.setFont(sized);
  box->canvas().setFont(sized);
  return box;
}

// Switches the three label settings off and keeps their old values for the destructor. With a null
// pointer both do nothing, which is how DrawCompDiagrams asks for full labels.
CompShortLoadLabels::CompShortLoadLabels(VeskCompSystemDataClass* comp) : p_Comp(comp) {
  if (!comp) return;
  p_Base = std::exchange(comp->compData.ShowBaseLoadCaseString, false);
  p_Magnitude = std::exchange(comp->compData.ShowMagnitudeString, false);
  p_Source = std::exchange(comp->compData.ShowMagnSourceString, false);
}

CompShortLoadLabels::~CompShortLoadLabels() {
  if (!p_Comp) return;
  p_Comp->compData.ShowBaseLoadCaseString = p_Base;
  p_Comp->compData.ShowMagnitudeString = p_Magnitude;
  p_Comp->compData.ShowMagnSourceString = p_Source;
}

// Sets the world of the load diagram and finds the margins its texts need. The box must already
// have its bounds, since text heights are turned into world units through its scale.
void SetLoadDiagramWorld(TVeskPaintBox& box, const CompDiagramWorld& world, bool results, bool column,
                         bool printing) {
  TVeskRectF w = world.member;
  if (results) {
    const TVeskRectF& r = world.results;
    if (column) {
      // With results, the world takes their size across the page while keeping one edge of the
      // member. A column whose left edge is 0, with results from -3 to 5, gets a right edge of 8.
      // A beam keeps its bottom edge in the same way.
      w.Right = w.Left + (r.Right - r.Left);
      w.Top = r.Top;
      w.Bottom = r.Bottom;
    } else {
      w.Left = r.Left;
      w.Right = r.Right;
      w.Top = w.Bottom + (r.Top - r.Bottom);
    }
  }
  box.setVAlignement(column ? va_Center : va_Bottom);
  box.setHAlignement(column ? ha_Left : ha_Center);
  box.setApplyMargine(true);
  box.setWorldRect(w);
  const TVeskRectF& extent = results ? world.results : world.member;
  // Twice the extent across the member, because CompDiagramMargins halves it again: the margin
  // ends up as three spacings plus the whole extent.
  const double e = 2 * (column ? extent.Right - extent.Left : extent.Top - extent.Bottom);
  // The spacing depends on the scale and the scale on the margins: settle both.
  auto spacing = [&] {
    return std::fabs(box.CanvasToWorldDistanceY(1.25 * std::abs(box.baseCanvas().TextHeight(QStringLiteral("H")))));
  };
  // Under a beam the supports' texts and the dimension lines below them
  // may need more than the plain margin, and past its ends the supports'
  // and bearings' texts.
  // Measured in the font the box prints with, whole pixels high, and a
  // pixel more for the rounding of the box's place on the page.
  const auto inPrintedFont = [&](const auto& measure) {
    // The canvas has its own font put back before the measurement is returned, so the spacing,
    // taken from the base canvas, and later drawing are not affected by this trial font.
    TVeskCanvas& canvas = box.canvas();
    const QFont was = canvas.font();
    QFont printed = was;
    printed.setPixelSize(std::max(1, std::abs(canvas.fontHeight())));
    canvas.setFont(printed);
    const auto measured = measure();
    canvas.setFont(was);
    return measured;
  };
  const auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
  const auto below = [&] {
    if (column || !world.drawnBelow) return 0.0;
    return inPrintedFont([&] { return finite(world.drawnBelow(box) + std::fabs(box.CanvasToWorldDistanceY(1))); });
  };
  // The world may already reach past the member's edges (the results').
  const auto beside = [&] {
    if (column || !world.drawnBeside) return std::pair{0.0, 0.0};
    return inPrintedFont([&] {
      const auto [left, right] = world.drawnBeside(box);
      const double pixel = std::fabs(box.CanvasToWorldDistanceX(1));
      // Takes off the part of the reach that the world already covers beyond the member. With a
      // reach of 0.5 and a world starting 0.2 before the member, 0.3 is left for the margin, plus
      // one pixel. A negative remainder does no harm, as the plain margin is larger.
      return std::pair{finite(left + pixel - (world.member.Left - w.Left)),
                       finite(right + pixel - (w.Right - world.member.Right))};
    });
  };
  // Above a column's top its axial support's text, turned along it, and
  // the caption over it (the world's top may already reach past it).
  const auto along = [&] {
    if (!column || !world.drawnAlong) return std::pair{0.0, 0.0};
    return inPrintedFont([&] {
      const auto [above, below] = world.drawnAlong(box);
      const double pixel = std::fabs(box.CanvasToWorldDistanceY(1));
      return std::pair{finite(above + pixel - (w.Top - world.member.Top)),
                       finite(below + pixel - (world.member.Bottom - w.Bottom))};
    });
  };
  double s = spacing(), under = below();
  std::pair<double, double> ends = along();
  std::pair<double, double> sides = beside();
  // Each round sets margins from the last measurements, then measures again under the new scale.
  // It ends when every value moves by 0.01 or less, after ten rounds, or when the spacing is no
  // longer finite.
  for (int round = 0; round < 10; ++round) {
    TVeskRectF m = CompDiagramMargins(s, e, column, printing);
    // The texts can only widen the plain margins, not shrink them, so a diagram without supports
    // or captions keeps the spacing of CompDiagramMargins.
    m.Bottom = std::max({m.Bottom, float(under), float(ends.second)});
    m.Top = std::max(m.Top, float(ends.first));
    m.Left = std::max(m.Left, float(sides.first));
    m.Right = std::max(m.Right, float(sides.second));
    box.setUserMargine(m);
    const double next = spacing(), nextUnder = below();
    const std::pair<double, double> nextSides = beside(), nextEnds = along();
    const bool settled = std::fabs(next - s) <= 0.01 && std::fabs(nextUnder - under) <= 0.01 &&
                         std::fabs(nextSides.first - sides.first) <= 0.01 &&
                         std::fabs(nextSides.second - sides.second) <= 0.01 &&
                         std::fabs(nextEnds.first - ends.first) <= 0.01 && std::fabs(nextEnds.second - ends.second) <= 0.01;
    s = next;
    under = nextUnder;
    sides = nextSides;
    ends = nextEnds;
    if (settled || !std::isfinite(s)) break;
  }
}

// Fits the whole results rectangle into the strip, centred. Old margins are cleared before the
// world is set, so that the pixel margins start from a clean scale. A column also keeps a band of
// text height free at the top and bottom, if that is more than its pixel margin.
void SetResultDiagramWorld(TVeskPaintBox& box, const TVeskRectF& results, bool column, bool printing,
                           int textBand) {
  box.setVAlignement(va_Center);
  box.setHAlignement(ha_Center);
  box.setApplyMargine(false);
  box.setUserMargine(TVeskRectF{});
  box.setWorldRect(results);
  QMargins pixels = ResultDiagramPixelMargins(column, printing);
  if (column) {
    pixels.setTop(std::max(pixels.top(), textBand));
    pixels.setBottom(std::max(pixels.bottom(), textBand));
  }
  ApplyPixelMargins(box, pixels);
}

void SetResultDiagramWorldOnLoadScale(TVeskPaintBox& box, const TVeskRectF& results, double worldLeft,
                                      double worldRight, int labelPixels) {
  box.setVAlignement(va_Center);
  box.setHAlignement(ha_Center);
  // Lets the vertical scale follow the results while the horizontal one stays that of the load
  // diagram. The setting stays on the box afterwards, and DrawCompDiagrams switches it off once
  // the strip is printed.
  box.setIndependentAxes(true);
  box.setApplyMargine(false);
  box.setUserMargine(TVeskRectF{});
  TVeskRectF world = results;
  world.Left = float(worldLeft);
  world.Right = float(worldRight);
  box.setWorldRect(world);
  // Left and right stay as they are: they carry the load diagram's scale.
  ApplyPixelMargins(box, QMargins(0, labelPixels, 0, labelPixels));
}

void DrawCompDiagrams(QPainter& page, TVeskPaintBox& box, LoadAxisTypeSet axis, int combination,
                      int matchingCombination, const CompDiagramWorld& world, const QRect& area,
                      VeskSystemDataClass& settings, VeskCompMemberClass& member, const CompDiagramPainter& painter,
                      bool shortLabels) {
  // Short load labels while the diagrams are drawn.
  CompShortLoadLabels labels(shortLabels ? settings.compSystemData() : nullptr);

  ActionKindFlags flags{};
  const int n = MarkNonZeroActionKinds(axis, member, flags, false, matchingCombination, combination);
  const bool column = member.isColumn();
  const bool printing = settings.systemData.PrintToPrinter;
  const CompDiagramLayout layout = LayOutCompDiagrams(
      area, n, column, settings.systemData.MoveDrawingsDown, QFontMetrics(page.font()).horizontalAdvance(QStringLiteral("WW")));
  // The bounds come before the world, because SetLoadDiagramWorld works out its margins from the
  // scale these bounds give.
  box.SetBounds(layout.loadRect.left(), layout.loadRect.top(), std::max(1, layout.loadRect.width()),
                std::max(1, layout.loadRect.height()));

  const bool results = n > 0;
  SetLoadDiagramWorld(box, world, results, column, printing);
  box.Clear(true);
  PrintLoadDiagram(page, box, layout.loadRect, settings, axis, combination, member, painter);
  if (!results) return;
  // The load diagram's world at a page x: the beams' strips share its scale.
  const QRect loadRect = layout.loadRect;
  // Valid only while the box has the bounds and world of the load diagram. The loop therefore
  // reads both edges of a strip before it moves the box, and restores that state after each beam
  // strip.
  const auto loadWorldX = [&box, &loadRect](int pageX) { return box.CanvasToWorld(pageX - loadRect.left(), 0).x(); };
  // A value label stands up to one and a half text heights off its curve,
  // and is a text height high.
  const int labelPixels = 2 + int(std::ceil(2.5 * std::abs(box.canvas().TextHeight(QStringLiteral("H")))));
  QRect rect = layout.firstResultRect;
  for (ActionTypeSet type : {at_Axial, at_Shear, at_Moment, at_Deflect}) {
    const double left = loadWorldX(rect.left()), right = loadWorldX(rect.left() + rect.width());
    box.SetBounds(rect.left(), rect.top(), std::max(1, rect.width()), std::max(1, rect.height()));
    const double ratio = painter.resultRatio ? painter.resultRatio(box, CombinationSetOf(combination), type) : 1.0;
    // Only beams share the scale of the loads. A column, or edges that do not convert to a finite,
    // growing range, uses the strip's own centred fit.
    const bool onLoadScale = !column && std::isfinite(left) && std::isfinite(right) && right > left;
    if (onLoadScale)
      SetResultDiagramWorldOnLoadScale(box, world.results, left, right, labelPixels);
    else
      SetResultDiagramWorld(box, world.results, column, printing, labelPixels);
    // The result decides whether the strip's place was used.
    const bool drawn = PrintResultDiagram(page, box, rect, ratio, nullptr, settings, axis, type, combination,
                                          matchingCombination, member, painter);
    // Has to be off before the box returns to the load diagram, whose two axes are fitted
    // together.
    box.setIndependentAxes(false);
    // Back on the load diagram's world for the next strip's edges.
    if (onLoadScale) {
      box.SetBounds(loadRect.left(), loadRect.top(), std::max(1, loadRect.width()), std::max(1, loadRect.height()));
      SetLoadDiagramWorld(box, world, results, column, printing);
    }
    // Moves on only after a strip was drawn, so a kind that is zero leaves no gap: with no axial
    // force, shear takes the first place. Deflection is the last kind, so nothing follows it.
    if (drawn && type != at_Deflect) rect.translate(layout.resultStep);
  }
}

namespace member_diagrams {

// The report font one point smaller, at least 5 points.
QFont ResultBoxFont(const QFont& reportFont) {
  // Font sizes in points are preferred, and a font sized in pixels gets the same treatment with a
  // floor of 5 pixels. A size of 10 becomes 9, and 5 stays 5.
  QFont f = reportFont;
  if (f.pointSizeF() > 0)
    f.setPointSizeF(std::max(5.0, f.pointSizeF() - 1));
  else if (f.pixelSize() > 0)
    f.setPixelSize(std::max(5, f.pixelSize() - 1));
  return f;
}

// World coordinates grow upwards, so Bottom takes the smaller value and Top the larger one.
void Unite(TVeskRectF& into, const TVeskRectF& r) {
  into.Left = std::min(into.Left, r.Left);
  into.Bottom = std::min(into.Bottom, r.Bottom);
  into.Right = std::max(into.Right, r.Right);
  into.Top = std::max(into.Top, r.Top);
}

}  // namespace member_diagrams

// Gives one rectangle that covers the result curves of all applied combinations. It also leaves
// the box with new bounds and a new base font. Without load cases it returns the default rectangle
// and does not touch the box.
TVeskRectF GetResultsBoundingRect(const QFont& reportFont, TVeskPaintBox& box, LoadAxisTypeSet axis,
                                  const QRect& area, const VeskSystemDataClass& settings,
                                  const VeskCompMemberClass& member) {
  using namespace member_diagrams;
  TVeskRectF result{};
  const VeskCompCalculationDataClass* data = axis == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  if (!cases) return result;
  QSet<int> applied;
  int most = 1;
  const int last = std::min(cases->numberOfLoadCombinations(), kMaxCombinationSetIndex);
  for (int c = 1; c <= last; ++c) {
    const VeskCompLoadCombinationDataClass* lc = cases->GetLoadCombination(c);
    if (!lc || !lc->appliedAxis()) continue;
    applied.insert(c);
    ActionKindFlags flags{};
    // The strip size follows the combination with the most kinds, and at least 1, so the curves of
    // the others are scaled for the same strip.
    most = std::max(most, MarkNonZeroActionKinds(axis, member, flags, false, member.GetMatchingLCIndex(axis, c), c));
  }
  const bool column = member.isColumn();
  // The same shares as in LayOutCompDiagrams, two for the loads and one for each kind. A column
  // area 600 wide with at most 4 kinds gives strips 100 wide.
  const int width = column ? area.width() / (most + 2) : area.width();
  const int height = column ? area.height() / 2 : area.height() / (most + 2);
  box.SetBounds(0, 0, std::max(1, width), std::max(1, height));
  box.baseCanvas().setFont(
      PageSizedFont(ResultBoxFont(reportFont), box.baseCanvas().pixelsPerInch(), box.canvas().pixelsPerInch()));
  // One rectangle per kind covers every applied combination: the member
  // draws the set together.
  for (ActionTypeSet type : {at_Axial, at_Shear, at_Moment, at_Deflect}) {
    bool any = false;
    for (int c : applied)
      any = any || GetMaxAbsInternalAction(axis, type, member, member.GetMatchingLCIndex(axis, c), c) > 1e-6;
    if (!any) continue;
    const double ratio = column ? member.GetHorizontalRatio(box, axis, applied, &settings, type)
                                : member.GetVerticalRatio(box, axis, applied, &settings, type);
    TVeskRectF r;
    // A ratio that is not finite is replaced by 1, which keeps the rectangle usable for the union
    // below.
    member.GetBoundingResultsRectByType(axis, applied, r, &settings, std::isfinite(ratio) ? ratio : 1.0, type);
    Unite(result, r);
  }
  return result;
}

CompDiagramWorld GatherCompDiagramWorld(const QFont& reportFont, TVeskPaintBox& box, LoadAxisTypeSet axis,
                                        const QRect& area, const VeskSystemDataClass& settings,
                                        const VeskCompMemberClass& member) {
  CompDiagramWorld world;
  // Done first because it sets the bounds of the box, and the scaled depths below are taken at
  // that size.
  world.results = GetResultsBoundingRect(reportFont, box, axis, area, settings, member);
  world.member = member.boundingRect();
  // The drawn depth follows the box's scale: take it at the member's extent.
  box.setApplyMargine(false);
  box.setWorldRect(world.member);
  for (const VeskNodeClass* node : {member.INode(), member.JNode()}) {
    if (!node) continue;
    const TPoint3D p = node->point();
    const double edge = axis == lat_YAxis ? member.FrontEdgeOnDistance(p) : member.BottomEdgeOnDistance(p);
    const double bottom = double(node->Y()) + member.GetScaledDepth(box, &settings, edge);
    // Only ever lowers the bottom: the deeper of the two ends counts, and a depth that is not
    // finite is ignored.
    if (std::isfinite(bottom)) world.member.Bottom = std::min(world.member.Bottom, float(bottom));
  }
  if (member.isColumn())
    world.drawnAlong = [&member, &settings](TVeskPaintBox& b) {
      // The callback holds the member and the settings by reference, as do the two for beams, so
      // both have to outlive the returned world. It measures when called, since the reach depends
      // on the scale the box has then.
      const VeskCompMemberClass::ElevationColumnReach reach = member.ElevationReachAlong(b, &settings);
      return std::pair{reach.above, reach.below};
    };
  if (!member.isColumn()) {
    // Measured from the member's axis at its lower end node down, less what
    // the lowered bottom already takes.
    double axis = HUGE_VAL;
    for (const VeskNodeClass* node : {member.INode(), member.JNode()})
      if (node) axis = std::min(axis, double(node->Y()));
    // With no end node the axis is still infinite, and 0 is used in its place to keep the depth
    // finite.
    if (!std::isfinite(axis)) axis = 0;
    const float bottom = world.member.Bottom;
    // Turns a depth measured square to the member into a vertical one: at a pitch of 60 degrees
    // the factor is 0.5.
    const double slope = std::fabs(std::cos(member.currentPitch() * M_PI / 180));
    world.drawnBelow = [&member, &settings, axis, bottom, slope](TVeskPaintBox& b) {
      return member.ElevationDepthBelow(b, &settings) * slope - (axis - bottom);
    };
    // Measured from the end nodes, less what the member's rectangle
    // already takes past them.
    double first = HUGE_VAL, last = -HUGE_VAL;
    for (const VeskNodeClass* node : {member.INode(), member.JNode()})
      if (node) first = std::min(first, double(node->X())), last = std::max(last, double(node->X()));
    // Without end nodes there is nothing to measure from, so drawnBeside stays unset and
    // SetLoadDiagramWorld keeps its plain side margins.
    if (std::isfinite(first) && std::isfinite(last)) {
      const double left = first - world.member.Left, right = world.member.Right - last;
      world.drawnBeside = [&member, &settings, left, right](TVeskPaintBox& b) {
        const VeskCompMemberClass::ElevationReach reach = member.ElevationReachBeside(b, &settings);
        return std::pair{reach.left - left, reach.right - right};
      };
    }
  }
  return world;
}
