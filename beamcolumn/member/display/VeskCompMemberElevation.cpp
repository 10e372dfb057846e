// The member's elevation on a paint box: spans, parts, dimension lines,
// support reactions, the loads of the current combination and the caption.
#include <QList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "CalcPointLoad.h"
#include "CalcReaction.h"
#include "CalcUDLData.h"
#include "MemberDrawingHelpers.h"
#include "MemberElevationReactions.h"
#include "MemberQuietModify.h"
#include "VeskCompCalcLoadCase.h"
#include "VeskCompCalcLoadCaseCollection.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCase.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCADData.h"
#include "VeskCompSystemData.h"
#include "VeskDrawRoutines.h"

namespace member_elevation {

using namespace member_display;

// Borrowed, so whoever installs it must keep it alive until it is replaced. While it is null,
// LayOutSupportTexts takes the lateral reaction from SeamLateral and counts the horizontal, moment
// and axial ones as 0.
const ElevationReactionQueries* g_ReactionQueries = nullptr;

// Has the same signature as the installed queries so that Ask can call it in place of one. Without
// an engine the reaction is 0.
double SeamLateral(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int lComb, int reaction) {
  IVeskCompMemberEngine* engine = CompMemberEngine();
  return engine ? engine->GetCombinationReaction(const_cast<VeskCompMemberClass&>(member), axis == lat_XAxis, lComb,
                                                 reaction)
                : 0;
}

// Turns a missing query and a result that is not finite into 0, so neither reaches the texts or
// the stored support reaction.
double Ask(double (*query)(const VeskCompMemberClass&, LoadAxisTypeSet, int, int), const VeskCompMemberClass& m,
           LoadAxisTypeSet axis, int lComb, int reaction) {
  if (!query) return 0;
  const double v = query(m, axis, lComb, reaction);
  return std::isfinite(v) ? v : 0;
}

// A drawn load case: a scaled copy of a calculation load case, or the case
// itself with its factor.
struct DrawnCase {
  // Null when merged holds the loads. The drawing loop takes merged first and this otherwise, so
  // one of the two must be set.
  const VeskCompCalcLoadCaseClass* calc = nullptr;
  // Applied when the loads are drawn. It stays 1 for a merged copy, whose loads are scaled
  // already: a second 1.35 on 10 kN would show 18.2 instead of 13.5.
  double factor = 1;
  std::unique_ptr<VeskCompCalcLoadCaseClass> merged;
  // The case the entry came from; for a merged copy, the first case of its group.
  const VeskCompLoadCaseClass* loadCase = nullptr;
};

// How far a text written by DrawTextAtPoint reaches across its line.
double LabelDepthWorld(TVeskPaintBox& pb, const QString& text, bool bold) {
  // Text is measured in the canvas font, so the weight it will be drawn in has to be set first.
  // The caller's font is put back before returning.
  const QFont was = pb.canvas().font();
  QFont f = was;
  f.setBold(bold);
  pb.canvas().setFont(f);
  const double depth = std::fabs(pb.CanvasToWorldDistanceY(pb.canvas().TextHeight(text)));
  pb.canvas().setFont(was);
  return std::isfinite(depth) ? depth : 0;
}

// The smallest load worth drawing, by the first letter of the load type; letters without a case of
// their own use the distributed load's minimum. Compacted drawing alone asks for it.
double MinimumFor(const VeskCompSystemDataClass& comp, QChar kind) {
  switch (kind.unicode()) {
    case 'A': return comp.compData.MinimumAxialLoad;
    case 'P': return comp.compData.MinimumPointLoad;
    case 'M': return comp.compData.MinimumAppliedMoment;
    default: return comp.compData.MinimumUDLLoad;
  }
}

}  // namespace member_elevation

// "[magnitude]*[factor]" of a distributed case, with the base case and its
// heading as the settings ask. The angle factor keeps its own brackets.
QString VeskCompMemberClass::LoadDescriptionText(const VeskCompLoadCaseClass& lc, double factor,
                                                 const QString& angleText, const VeskCompSystemDataClass& comp) const {
  const auto& c = comp.compData;
  // With the three settings off the text is empty, which DrawElevationLoads takes as no
  // description line.
  if (!c.ShowMagnitudeString && !c.ShowMagnSourceString && !c.ShowBaseLoadCaseString) return QString();
  QString magnitude = lc.magnitude();
  const QString f = FormatFloatDecimals(2, 2, factor, 0);
  QString label;
  if (angleText.isEmpty()) {
    label = QLatin1Char('[') + magnitude + QStringLiteral("]*[") + f + QLatin1Char(']');
  } else {
    // The angle factor moves from the magnitude to the factor's brackets, and mid(1) drops its
    // first character. With angle text "*X", a magnitude of "4*X" and a factor f, the label reads
    // "[4]*[X * f]".
    magnitude.remove(angleText);
    label = QLatin1Char('[') + magnitude + QStringLiteral("]*[") + angleText.mid(1) + QStringLiteral(" * ") + f +
            QLatin1Char(']');
  }
  QString text;
  if (c.ShowBaseLoadCaseString) text += QStringLiteral("{BLC") + QString::number(lc.baseCaseNumber()) + QStringLiteral("} ");
  if (c.ShowMagnitudeString) text += label;
  if (c.ShowMagnSourceString) {
    const QString heading = lc.GetHeadings(compData.currentLCIndex);
    const QString source = lc.magnSource().trimmed();
    text += QStringLiteral(" (") + heading + (source.isEmpty() ? QString() : QStringLiteral(" - ") + source) +
            QLatin1Char(')');
  }
  return text;
}

// Stores the pointer without copying what it points to. Passing null returns to the engine's
// lateral reactions.
void SetElevationReactionQueries(const ElevationReactionQueries* queries) {
  member_elevation::g_ReactionQueries = queries;
}

const ElevationReactionQueries* InstalledElevationReactionQueries() { return member_elevation::g_ReactionQueries; }

// Adapter from the plain draw settings to DrawElevation. The system data is one static object
// reused by later calls, so a setting taken over here must be written each time, or it would keep
// the value of the call before.
void VeskCompMemberClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings, VeskObjectClass* selectedObject,
                                 VeskCADDataClass* cadData) {
  static VeskSystemDataClass defaults(nullptr);
  defaults.systemData.PrintToPrinter = settings.PrintToPrinter;
  defaults.systemData.PrintColor = settings.PrintColor;
  defaults.systemData.DrawSelected = settings.DrawSelected;
  defaults.systemData.SelectedColor = settings.SelectedColor;
  DrawElevation(pb, &defaults, selectedObject, cadData);
}

// Draws from the back to the front, so the order of the steps decides what lies on top: member and
// spans, then notches, restraints and holes, dimension lines, supports with their texts, and
// finally loads and caption. The support texts are laid out before the dimension lines but painted
// after them, because their depth decides how far down those lines go.
void VeskCompMemberClass::DrawElevation(TVeskPaintBox& pb, const VeskSystemDataClass* settings,
                                        VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  using namespace member_elevation;
  static const VeskSystemDataClass fallback(nullptr);
  const VeskSystemDataClass& s = settings ? *settings : fallback;
  static const VeskCompSystemDataClass compFallback(nullptr);
  const VeskCompSystemDataClass& comp = s.compSystemData() ? *s.compSystemData() : compFallback;
  const TVeskDrawSettings drawSettings = DrawSettingsOf(s);
  // Notches, holes, copes and restraints scale their depths as the spans do.
  struct ElevationSettingsScope {
    const VeskSystemDataClass*& slot;
    const VeskSystemDataClass* was;
    // Runs on every way out, the early return for a member without spans included. The pointer
    // refers to settings owned by the caller and must not outlast this call; a nested drawing gets
    // the outer settings back.
    ~ElevationSettingsScope() { slot = was; }
  } scope{p_ElevationSettings, p_ElevationSettings};
  // Has to come after scope is built, which is when the previous value is saved, and before the
  // first drawing call that scales depths.
  p_ElevationSettings = &s;
  VeskMemberClass::DrawTo(pb, drawSettings, selectedObject, cadData);
  if (numberOfMemberSpans() == 0) return;
  // Lives until the method returns, and so spans the steps below that write to the supports, the
  // axial support and compData while drawing.
  member_core::QuietModify quiet(this);
  const bool x = currentAxisIsX();
  const bool colour = ColourOutput(s);
  const int lineUnitPixels = LineUnitPixels(s);
  const double lineUnit = std::fabs(pb.CanvasToWorldDistanceY(lineUnitPixels));
  const double th = GetTextHeightWorld(pb, 1);
  const double arrowDepth = TextLinesToWorldDistance(pb, s.arrowDepthCoefficient());
  const double arrowWidth = TextLinesToWorldDistance(pb, s.arrowWidthCoefficient());
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  const double pitch = currentPitch();
  const double textAngle = isColumn() ? -90 : 0;
  {
    // The block ends the keeper before DrawElevationLoads, which has a keeper of its own.
    CanvasToolsKeeper tools(pb);
    SetPen(pb, clBlack, colour ? 1 : lineUnitPixels);

    // Spans, the selected one last so that it lies on top.
    VeskCompMemberSpanClass* selectedSpan = nullptr;
    for (int i = 1; i <= numberOfMemberSpans(); ++i) {
      VeskCompMemberSpanClass* span = GetMemberSpan(i);
      if (span == selectedObject) selectedSpan = span;
      else DrawSpanOutline(pb, s, *span, false, selectedObject, cadData);
    }
    // The highlight is for the screen. When printing, or with DrawSelected off, the selected span
    // is still drawn last but without it.
    if (selectedSpan)
      DrawSpanOutline(pb, s, *selectedSpan, s.systemData.DrawSelected && !pb.printing(), selectedObject, cadData);
    DrawWebBlocking(pb, s);

    // Notches and holes show in elevation only on the X axis.
    if (x && canApplyNotch())
      for (int i = 1; i <= numberOfMemberNotches(); ++i)
        if (GetMemberNotch(i)->toApply()) GetMemberNotch(i)->DrawTo(pb, drawSettings, selectedObject);
    // List 1 belongs to the X axis and list 2 to the other one, so one of them is shown; lists 3
    // and 4 appear on both axes.
    for (int list : {x ? 1 : 2, 3, 4})
      for (int i = 1; i <= GetNumberOfRestraints(list); ++i)
        GetRestraint(i, list)->DrawTo(pb, drawSettings, selectedObject, nullptr);
    if (x)
      for (int i = 1; i <= numberOfMemberHoles(); ++i) {
        VeskCompMemberHoleClass* hole = GetMemberHole(i);
        if (!hole->toApply()) continue;
        hole->DrawTo(pb, drawSettings, selectedObject, nullptr);
        // The label half a text height above the hole's centre.
        const double bottom = -GetScaledDepth(pb, &s, CrossSectionDepthOnDistance(hole->actualPositionX()) / 2);
        // A hole along X is centred on its length from actualLocation, the other types on their
        // width from actualPositionX: 1000 with a width of 200 puts the label at 1100.
        const bool alongX = hole->holeType() == ht_AlongX;
        const double along = (alongX ? hole->actualLocation() + hole->actualLength() / 2
                                     : hole->actualPositionX() + hole->width() / 2);
        // Heights count from the section's underside. With half a depth of 150, unscaled, a hole
        // at 100 ends up at -50 from the axis; a hole along Y is labelled on the axis itself.
        const double up = hole->holeType() == ht_AlongY ? 0 : bottom + GetScaledDepth(pb, &s, hole->actualPositionY());
        DrawTextAtPoint(pb, AlongMember(start, pitch, along, up + th / 2), hole->name(), textAngle, 2, 0, -1,
                        nullptr);
      }

    // The supports' texts, laid out before the dimension lines so that
    // these run below them.
    struct SupportText {
      TPointF at;
      QString text;
      bool bold = false, green = false;
    };
    // Kept until the supports are drawn, so that the texts are painted over them.
    std::vector<SupportText> supportTexts;
    const ElevationSupportTexts laid =
        LayOutSupportTexts(pb, s, [&](const TPointF& at, const QString& text, bool bold, bool green) {
          supportTexts.push_back(SupportText{at, text, bold, green});
        });
    // The reaction of the last support that has one. Without reactions the stored value is left
    // alone.
    if (laid.reactions) compData.SupportReaction = laid.lastReaction;
    const QString& lastAxialText = laid.lastAxialText;
    const double textsBelow = laid.below;

    DrawDimensionLines(pb, s, cadData, textsBelow);
    for (int i = 1; i <= numberOfMemberRigidData(); ++i)
      GetMemberRigidData(i)->DrawTo(pb, drawSettings, selectedObject, nullptr);

    // Supports and, after a calculation, their texts.
    for (int i = 1; i <= numberOfMemberSupports(); ++i) {
      VeskCompMemberSupportClass* support = GetMemberSupport(i);
      if (support->isActualFree()) continue;
      // The sizes are counted in text lines of this paint box, so they are set again at each
      // drawing, before the symbol is rebuilt.
      support->setDepth(arrowDepth);
      support->setWidth(arrowWidth);
      support->SetToRedraw();
      support->DrawTo(pb, drawSettings, selectedObject, nullptr);
    }
    for (const SupportText& t : supportTexts) {
      const QFont was = pb.canvas().font();
      QFont f = was;
      // Must be the weight that LabelDepthWorld measured, or the room kept above the dimension
      // lines would not fit the text.
      f.setBold(t.bold);
      pb.canvas().setFont(f);
      SetPen(pb, t.green && colour ? kDrawGreen : clBlack, 1);
      pb.canvas().setFontColor(t.green && colour ? kDrawGreen : clBlack);
      DrawTextAtPoint(pb, t.at, t.text, textAngle, 2, 0, -1, nullptr);
      pb.canvas().setFont(was);
    }
    // The loop leaves the colour of its last text, which may be green.
    pb.canvas().setFontColor(clBlack);
    if (VeskCompAxialMemberSupportClass* axial = axialMemberSupport(); axial && !axial->isActualFree()) {
      axial->setDepth(arrowDepth);
      axial->setWidth(arrowWidth);
      // Turned for this picture only: the angle is saved with the member,
      // and drawing must leave the member as it was.
      const double savedAngle = axial->elementData.RotationAngle;
      axial->elementData.RotationAngle = isColumn() ? 0 : 90;
      axial->SetToRedraw();
      axial->DrawTo(pb, drawSettings, selectedObject, nullptr);
      // Nothing between the change and this line may return, or the turned angle would remain in
      // the member's data.
      axial->elementData.RotationAngle = savedAngle;
      if (comp.compData.DrawLoads) {
        // Only a support's own axial force: a lateral reaction is no axial load.
        if (!lastAxialText.isEmpty())
          DrawTextAtPoint(pb, AlongMember(start, pitch, -arrowDepth, 0), lastAxialText, textAngle, 0, 0, -1, nullptr);
      }
    }
  }
  DrawElevationLoads(pb, s);
  const TPointF topLeft = VisibleTopLeft(pb);
  SetPen(pb, clBlack, 1);
  // The caption is written with or without loads; the flag goes to the text itself. It stands one
  // line unit below the top left of the visible area.
  DrawRotatedTextOnPaintBox(pb, TPointF{topLeft.X, float(topLeft.Y - lineUnit)},
                            GetElevationCaption(comp.compData.DrawLoads), 0);
}

// Works out every support text once for both drawing and measuring: DrawElevation stores what add
// receives, while ElevationDepthBelow passes an empty callback and uses the returned depth.
// Changing positions here therefore keeps the picture and the room reserved for it in step. The
// result's below is a positive distance from the member's axis.
VeskCompMemberClass::ElevationSupportTexts VeskCompMemberClass::LayOutSupportTexts(
    TVeskPaintBox& pb, const VeskSystemDataClass& s,
    const std::function<void(const TPointF&, const QString&, bool, bool)>& add) const {
  using namespace member_elevation;
  ElevationSupportTexts out;
  const VeskCompSystemDataClass* comp = s.compSystemData();
  const bool x = currentAxisIsX();
  const VeskCompCalculationDataClass* data = x ? calculationDataX() : calculationDataY();
  // Without calculation data for the current axis, or with loads switched off, there are no texts
  // and the depth stays 0.
  if (!comp || !comp->compData.DrawLoads || !data) return out;
  const double th = GetTextHeightWorld(pb, 1);
  const double arrowDepth = TextLinesToWorldDistance(pb, s.arrowDepthCoefficient());
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  const double pitch = currentPitch();
  const ElevationReactionQueries* q = g_ReactionQueries;
  for (int i = 1; i <= numberOfMemberSupports(); ++i) {
    const VeskCompMemberSupportClass* support = GetMemberSupport(i);
    if (support->isActualFree()) continue;
    // Reactions are numbered from 1, so 0 means that none lies at this support, which is then left
    // out. Of several within 1e-6 the last is taken.
    int reaction = 0;
    for (int r = 1; r <= data->numberOfReactions(); ++r)
      if (std::fabs(data->GetReaction(r)->distance() - support->distance()) <= 1e-6) reaction = r;
    if (reaction == 0) continue;
    const int c = compData.currentLCIndex;
    // The fallback is chosen by the set of queries as a whole: with a set installed whose lateral
    // query is null, the reaction is 0 and the engine is not asked.
    const double R = q ? Ask(q->lateral, *this, compData.currentAxis, c, reaction)
                       : Ask(&SeamLateral, *this, compData.currentAxis, c, reaction);
    out.reactions = true;
    out.lastReaction = R;
    const double H = q ? Ask(q->horizontal, *this, compData.currentAxis, c, reaction) : 0;
    const double M = q ? Ask(q->moment, *this, compData.currentAxis, c, reaction) : 0;
    // The share of the axial reaction left after the member's pitch in degrees: 10 kN at a pitch
    // of 60 gives 5 kN.
    const double A = (q ? Ask(q->axial, *this, compData.currentAxis, c, reaction) : 0) *
                     std::cos(compData.Pitch * M_PI / 180);
    // Overwritten at each support with a reaction, so the caller receives the text of the last
    // one, even if that is empty.
    out.lastAxialText = AxialReactionText(A, &s);
    const double d = support->distance();
    // -1 puts the texts on the lower side of the member. A column with negative pitch takes the
    // other side, where they need no room above the dimension lines.
    const double side = isColumn() && compData.Pitch < 0 ? 1 : -1;
    // Below the support's arrow: its own label, then the reactions line by line.
    const double edge = GetScaledDepth(pb, &s, (x ? CrossSectionDepthOnDistance(d) : CrossSectionWidthOnDistance(d)) / 2);
    // Signed distance from the axis to the first text. With an edge of 150, an arrow of 300 and a
    // text height of 100 it is -525, and the next line stands at -650.
    double h = side * (edge + arrowDepth + 0.75 * th);
    const auto put = [&](const QString& text, bool bold, bool green) {
      add(AlongMember(start, pitch, d, h), text, bold, green);
      // Measured before h moves on. A text 100 deep at -650 makes below at least 750.
      if (side < 0) out.below = std::max(out.below, -h + LabelDepthWorld(pb, text, bold));
      h += side * 1.25 * th;
    };
    // The support's own label comes first, in bold for a beam. Empty texts do not call put, so
    // they leave no gap between the lines.
    if (const QString own = support->showString(); !own.isEmpty()) put(own, !isColumn(), false);
    for (const auto& [text, green] :
         {std::pair{ReactionText(R, &s), false}, std::pair{HorizontalReactionText(H, &s), true},
          std::pair{MomentReactionText(M, &s), false}})
      if (!text.isEmpty()) put(text, false, green);
  }
  return out;
}

// Gives the room needed below the axis without drawing. The same depth of support texts goes into
// the dimension layout, as in DrawElevation, and the deeper of the two counts. Call it with the
// fonts and scale that will be used for drawing, since text heights are read from the paint box.
double VeskCompMemberClass::ElevationDepthBelow(TVeskPaintBox& pb, const VeskSystemDataClass* settings) const {
  static const VeskSystemDataClass fallback(nullptr);
  const VeskSystemDataClass& s = settings ? *settings : fallback;
  if (numberOfMemberSpans() == 0) return 0;
  const double texts = LayOutSupportTexts(pb, s, [](const TPointF&, const QString&, bool, bool) {}).below;
  const double lowest = std::max(texts, LayOutDimensionLines(pb, s, texts).lowest);
  return std::isfinite(lowest) ? lowest : 0;
}

// How far a column's texts and caption pass its upper and lower end. The result stays at its
// initial value for a beam, for a member without spans or when a node is missing;
// ElevationReachBeside is the counterpart for beams.
VeskCompMemberClass::ElevationColumnReach VeskCompMemberClass::ElevationReachAlong(
    TVeskPaintBox& pb, const VeskSystemDataClass* settings) const {
  using namespace member_elevation;
  static const VeskSystemDataClass fallback(nullptr);
  const VeskSystemDataClass& s = settings ? *settings : fallback;
  ElevationColumnReach out;
  if (!isColumn() || numberOfMemberSpans() == 0 || !INode() || !JNode()) return out;
  const double top = std::max(INode()->Y(), JNode()->Y()), bottom = std::min(INode()->Y(), JNode()->Y());
  // The texts are turned along the column, so their width on the canvas is converted with the Y
  // scale.
  const auto along = [&](const QString& text) { return std::fabs(pb.CanvasToWorldDistanceY(pb.canvas().TextWidth(text))); };
  double high = top, low = bottom;
  // The supports' and bearings' texts are centred on their places, turned
  // along the column.
  const QString axialText = ForEachSupportAndBearingText(pb, s, [&](const TPointF& at, const QString& text) {
    // A text 400 long centred at 2900 reaches 3100, which is 100 past a column top at 3000. With a
    // text height of 100 the caption's share then makes above 250.
    const double half = along(text) / 2;
    high = std::max(high, at.Y + half);
    low = std::min(low, at.Y - half);
  });
  // The axial support's text ends an arrow's depth past the start.
  const VeskCompAxialMemberSupportClass* axial = axialMemberSupport();
  if (axial && !axial->isActualFree() && !axialText.isEmpty())
    high = std::max(high, top + TextLinesToWorldDistance(pb, s.arrowDepthCoefficient()) + along(axialText));
  // The caption's line over them.
  out.above = high - top + 1.5 * GetTextHeightWorld(pb, 1);
  out.below = bottom - low;
  // A paint box without a usable scale can give distances that are not finite; they count as no
  // reach.
  if (!std::isfinite(out.above)) out.above = 0;
  if (!std::isfinite(out.below)) out.below = 0;
  return out;
}

// How far a beam's level texts pass its left and right end. The nodes are sorted by X first, so a
// beam drawn from right to left gives the same sides.
VeskCompMemberClass::ElevationReach VeskCompMemberClass::ElevationReachBeside(
    TVeskPaintBox& pb, const VeskSystemDataClass* settings) const {
  static const VeskSystemDataClass fallback(nullptr);
  const VeskSystemDataClass& s = settings ? *settings : fallback;
  ElevationReach out;
  if (isColumn() || numberOfMemberSpans() == 0 || !INode() || !JNode()) return out;
  const double first = std::min(INode()->X(), JNode()->X()), last = std::max(INode()->X(), JNode()->X());
  double lo = first, hi = last;
  // As DrawTextAtPoint centres a level text: on a patch five pixels wider.
  const auto centred = [&](const TPointF& at, const QString& text) {
    // The patch's five pixels are converted like the text: a width of 200 with a patch share of 20
    // reaches 110 to each side.
    const double half =
        (std::fabs(pb.CanvasToWorldDistanceX(pb.canvas().TextWidth(text))) + std::fabs(pb.CanvasToWorldDistanceX(5))) /
        2;
    lo = std::min(lo, at.X - half);
    hi = std::max(hi, at.X + half);
  };
  ForEachSupportAndBearingText(pb, s, centred);
  out.left = std::isfinite(lo) ? std::max(0.0, first - lo) : 0;
  out.right = std::isfinite(hi) ? std::max(0.0, hi - last) : 0;
  return out;
}

// Passes each text to f with the canvas font set as it will be drawn, so that f can measure it.
// Support texts come first, then bearing texts in the caller's own font; the axial text is not
// passed but returned.
QString VeskCompMemberClass::ForEachSupportAndBearingText(
    TVeskPaintBox& pb, const VeskSystemDataClass& s, const std::function<void(const TPointF& at, const QString& text)>& f) const {
  const QFont was = pb.canvas().font();
  const ElevationSupportTexts texts =
      LayOutSupportTexts(pb, s, [&](const TPointF& at, const QString& text, bool bold, bool) {
        QFont bolder = was;
        bolder.setBold(bold);
        pb.canvas().setFont(bolder);
        f(at, text);
        pb.canvas().setFont(was);
      });
  // The bearings' line depends on how deep the support texts go, so it can be laid out only after
  // them.
  ForEachBearingText(pb, LayOutDimensionLines(pb, s, texts.below).bearingLine, f);
  return texts.lastAxialText;
}

// Offsets are positive distances below the axis, used by both ElevationDepthBelow and
// DrawDimensionLines. The lines follow from the inside out: bearings, spans, then the overall
// length one line spacing further.
VeskCompMemberClass::ElevationDimensionLayout VeskCompMemberClass::LayOutDimensionLines(
    TVeskPaintBox& pb, const VeskSystemDataClass& s, double textsBelow) const {
  ElevationDimensionLayout out;
  const double line = GetLineSpacingWorld(pb);
  // Outside the section, its supports and their texts.
  const VeskCompSystemDataClass* comp = s.compSystemData();
  // With a line spacing of 100 and half a section of 150, this is 150 without loads and 290 with
  // them.
  const double outside =
      GetScaledDepth(pb, &s, crossSectionDepthWithOffset() / 2) + line * (comp && comp->compData.DrawLoads ? 1.4 : 0);
  // Each line goes further out only where the texts above it reach: the
  // supports' texts, then the bearings' hanging under their line.
  double below = std::max(0.0, textsBelow);
  // In that case with loads the line lies at 390, unless support texts reach lower: texts down to
  // 750 push it to 800.
  out.bearingLine = std::max(outside + line, below + line / 2);
  below = std::max(below, BearingTextsEnd(pb, out.bearingLine));
  // Two line spacings outside the section, or three quarters of one below the lowest text so far:
  // texts ending at 900 give 975 instead of 490.
  out.spanLine = std::max(outside + 2 * line, below + 0.75 * line);
  // A dimension's ticks reach a fifth of its spacing (two line spacings for
  // the spans, three overall) below it; its text, half a line over the
  // line, ends with the box DrawTextAtPoint fills round it.
  const double textEnd =
      -line / 2 + std::fabs(pb.CanvasToWorldDistanceY(pb.canvas().TextHeight(QStringLiteral("H")) + 2));
  const auto lowest = [&](double offset, double lines) { return offset + std::max(lines * line / 5, textEnd); };
  out.lowest = std::max(below, lowest(out.spanLine, 2));
  // The condition has to match the one in DrawDimensionLines, or room would be kept for a line
  // that is not drawn, or missing for one that is.
  if (numberOfMemberSpans() > 1) out.lowest = std::max(out.lowest, lowest(out.spanLine + line, 3));
  return out;
}

void VeskCompMemberClass::DrawDimensionLines(TVeskPaintBox& pb, const VeskSystemDataClass& s,
                                             VeskCADDataClass* cadData, double textsBelow) {
  using namespace member_display;
  const bool colour = ColourOutput(s);
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  const double pitch = currentPitch();
  const double line = GetLineSpacingWorld(pb);
  const double textAngle = isColumn() ? -90 : 0;
  // A dimension `lines` line spacings out, its ticks a fifth of that; its
  // text stands half a line over the line.
  auto dimension = [&](double from, double to, double offset, double lines, const QString& text) {
    // For a span, two line spacings of 100 give ticks 40 above and 40 below the line.
    const double tick = lines * line / 5;
    // The layout's offsets grow downwards, while AlongMember takes distances upwards, hence the
    // minus sign.
    const TPointF a = AlongMember(start, pitch, from, -offset), b = AlongMember(start, pitch, to, -offset);
    DrawWorldLine(pb, cadData, a.X, a.Y, b.X, b.Y);
    for (double d : {from, to}) {
      const TPointF u = AlongMember(start, pitch, d, -offset + tick), v = AlongMember(start, pitch, d, -offset - tick);
      DrawWorldLine(pb, cadData, u.X, u.Y, v.X, v.Y);
    }
    const TPointF at = AlongMember(start, pitch, (from + to) / 2, -offset + line / 2);
    DrawTextAtPoint(pb, at, text, textAngle, 2, 0, -1, nullptr);
    // The guard keeps the text scale from being a division by zero. The CAD copy gets the same
    // text, place and angle as the canvas.
    if (cadData && pb.xscale() != 0)
      cadData->AddText(pb.canvas(), text, at.X, at.Y, textAngle, std::fabs(1.0 / pb.xscale()));
  };
  const ElevationDimensionLayout laid = LayOutDimensionLines(pb, s, textsBelow);
  SetPen(pb, colour ? kDrawRed : clBlack, pb.printing() ? LineUnitPixels(s) : 1);
  DrawBearingDimensions(pb, s, laid.bearingLine, cadData);
  // Set again so that the span lines do not depend on the pen DrawBearingDimensions leaves behind.
  SetPen(pb, colour ? kDrawRed : clBlack, pb.printing() ? LineUnitPixels(s) : 1);
  double along = 0;
  for (int i = 1; i <= numberOfMemberSpans(); ++i) {
    const VeskCompMemberSpanClass* span = GetMemberSpan(i);
    // Lengths come from the nodes and are added up along the member: spans of 3000 and 4000 give 0
    // to 3000, 3000 to 7000 and an overall 7000. A span without both nodes has length 0 and does
    // not move the next one.
    const double len = span->INode() && span->JNode()
                           ? std::hypot(double(span->JNode()->X() - span->INode()->X()),
                                        double(span->JNode()->Y() - span->INode()->Y()))
                           : 0;
    dimension(along, along + len, laid.spanLine, 2, GetSpanDimensionText(i));
    along += len;
  }
  if (numberOfMemberSpans() > 1) dimension(0, along, laid.spanLine + line, 3, GetOverallDimensionText());
  SetPen(pb, clBlack, 1);
}

// Works in two passes. The first picks the load cases with a factor in the current combination
// and, when compacting, merges those of the same type; the second draws them. Distributed cases
// are stacked upwards from the section's top, one band over another, while point loads, axial
// loads and moments stand on the section itself.
void VeskCompMemberClass::DrawElevationLoads(TVeskPaintBox& pb, const VeskSystemDataClass& s) {
  using namespace member_elevation;
  static const VeskCompSystemDataClass compFallback(nullptr);
  const VeskCompSystemDataClass& comp = s.compSystemData() ? *s.compSystemData() : compFallback;
  if (!comp.compData.DrawLoads) return;
  VeskCompCalculationDataClass* data = currentAxisIsX() ? calculationDataX() : calculationDataY();
  VeskCompCalcLoadCaseCollectionClass* calc = data ? data->calcLCCollection() : nullptr;
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  if (!calc || !cases) return;
  // The selected state serves below as the mark for loads already merged. Marks left from an
  // earlier drawing would make cases vanish, so they are cleared before anything else is decided.
  for (int k = 1; k <= calc->numberOfLoadCases(); ++k) calc->GetLoadCase(k)->SetSelectedState(false);
  if (calculationStatus() == cst_CalculationHeld) return;
  // Calculation cases that do not match the load cases cannot be drawn;
  // nothing is opened while painting.
  if (calc->numberOfLoadCases() < cases->numberOfLoadCases()) return;
  const int c = compData.currentLCIndex;
  std::vector<DrawnCase> drawn;
  for (int k = 1; k <= cases->numberOfLoadCases(); ++k) {
    const VeskCompLoadCaseClass* lc = cases->GetLoadCase(k);
    const double f = cases->GetCF(c, k, desStr1());
    // A factor of 0 means that the case takes no part in this combination.
    if (lc->transferAxial() || f == 0 || !std::isfinite(f)) continue;
    VeskCompCalcLoadCaseClass* cl = calc->GetLoadCase(k);
    // Uncompacted cases are borrowed and keep their factor apart, so the description can show
    // magnitude and factor separately.
    if (!comp.compData.DrawCompactedLoads) {
      drawn.push_back(DrawnCase{cl, f, nullptr, lc});
      continue;
    }
    if (cl->NumberOfSelectedLoads(true) > 0) continue;  // merged into an earlier case
    auto merged = std::make_unique<VeskCompCalcLoadCaseClass>(nullptr);
    merged->CreateLists();
    cl->PastePropertiesTo(merged.get(), true);
    // Must come before other cases are brought in: they arrive with their own factor fm, and
    // scaling afterwards would multiply them by f as well.
    merged->UpdateLoadsByFactor(f);
    const QString type = lc->loadType().toUpper();
    for (int m = k + 1; m <= cases->numberOfLoadCases(); ++m) {
      const VeskCompLoadCaseClass* other = cases->GetLoadCase(m);
      const double fm = cases->GetCF(c, m, desStr1());
      // Cases are merged only when the whole type agrees, apart from upper and lower case, and not
      // just its first letter.
      if (other->transferAxial() || fm == 0 || !std::isfinite(fm) || other->loadType().toUpper() != type) continue;
      merged->UpdateLoadsFromLC(*calc->GetLoadCase(m), fm);
    }
    const QChar kind = type.isEmpty() ? QLatin1Char('U') : type.at(0);
    // A group at or below the minimum is dropped as a whole, since the cases merged into it are
    // not taken up again later.
    if (merged->MaximumMagnitude() <= MinimumFor(comp, kind)) continue;
    drawn.push_back(DrawnCase{nullptr, 1, std::move(merged), lc});
  }

  const bool colour = ColourOutput(s);
  const TPoint3D start = INode() ? INode()->point() : TPoint3D{};
  const double pitch = currentPitch();
  const double th = GetTextHeightWorld(pb, 1);
  const double arrowDepth = TextLinesToWorldDistance(pb, s.arrowDepthCoefficient());
  const double arrowWidth = TextLinesToWorldDistance(pb, s.arrowWidthCoefficient());
  const double loadDepth = TextLinesToWorldDistance(pb, s.loadDepthCoefficient());
  const double top = GetScaledDepth(pb, &s, crossSectionDepthWithOffset() / 2);
  const VeskCompLCFactorsCollectionClass* headings = &this->headings();
  // Combinations are numbered from 1. An index outside the collection leaves no heading, and the
  // loads are drawn in black.
  const VeskCompLoadCombinationFactorsClass* heading =
      headings && c >= 1 && c <= headings->numberOfLoadCombinationFactors() ? headings->GetLoadCombinationFactors(c)
                                                                           : nullptr;
  const TColor loadColour = colour && heading ? heading->color() : clBlack;
  CanvasToolsKeeper tools(pb);
  member_display::SetPen(pb, loadColour, pb.printing() ? member_display::LineUnitPixels(s) : 1);
  // Lower edge of the next band; it moves up after each distributed case.
  double base = top;
  for (const DrawnCase& dc : drawn) {
    const VeskCompCalcLoadCaseClass& lc = dc.merged ? *dc.merged : *dc.calc;
    const double f = dc.factor;
    const QString type = lc.loadType().toUpper();
    const QChar kind = type.isEmpty() ? QLatin1Char('U') : type.at(0);
    // S and U are the distributed types, and an empty type counts as U. Other letters go to the
    // point load branch.
    if (kind == QLatin1Char('S') || kind == QLatin1Char('U')) {
      const VeskCompLoadCaseClass* src = dc.loadCase;
      const QString angleText =
          src ? GetLoadAngleString(compData.currentAxis, &s, src->loadType(), src->loadAngle()) : QString();
      // A merged copy stands for several cases and has no single magnitude and factor to describe.
      const QString description = comp.compData.DrawCompactedLoads || !src ? QString()
                                                                            : LoadDescriptionText(*src, f, angleText, comp);
      for (int i = 1; i <= lc.numberOfUDLData(); ++i) {
        const CalcUDLDataClass* u = lc.GetUDLData(i);
        const double w = u->wStart() * f;
        // The first corner is repeated at the end to close the outline.
        const QList<TPointF> band{member_display::AlongMember(start, pitch, u->lStart(), base),
                                  member_display::AlongMember(start, pitch, u->lEnd(), base),
                                  member_display::AlongMember(start, pitch, u->lEnd(), base + loadDepth),
                                  member_display::AlongMember(start, pitch, u->lStart(), base + loadDepth),
                                  member_display::AlongMember(start, pitch, u->lStart(), base)};
        pb.DPolyline(band);
        // A spacing setting below 1 counts as 1, so the spacing cannot fall to 0 through it.
        const double spacing = arrowWidth / 2 * std::max(1, int(comp.compData.LoadArrowSpacing));
        const double length = u->lEnd() - u->lStart() - arrowWidth;
        if (length > 0 && spacing > 0) {
          // The first and last line stand half an arrow width inside the band. With an arrow width
          // of 100 and a spacing of 200, a band from 0 to 1000 has 900 to divide: n is 4, with
          // lines at 50, 275, 500, 725 and 950. At least 1 keeps the division valid.
          const int n = std::max(1, int(std::trunc(length / spacing)));
          for (int a = 0; a <= n; ++a) {
            const double d = u->lStart() + arrowWidth / 2 + length * a / n;
            const TPointF p = member_display::AlongMember(start, pitch, d, base);
            const TPointF q = member_display::AlongMember(start, pitch, d, base + loadDepth);
            pb.DDrawLine(p.X, p.Y, q.X, q.Y);
          }
        }
        // Texts only where the band has room for them.
        const double room = u->lEnd() - u->lStart(), h = pb.DTextWidth(QStringLiteral("H"));
        const double textAt = base + loadDepth + th;
        if (room > 1.5 * h) {
          const bool selfWeight = isColumn() && dc.loadCase && dc.loadCase->isColumnSW();
          const QString value = selfWeight ? QStringLiteral("SW = ") + member_display::Rounded(s.forceRound(), w) +
                                                 QStringLiteral(" kN/m")
                                           : member_display::Rounded(s.forceRound(), w) + QStringLiteral(" kN/m") +
                                                 (angleText.isEmpty() ? QString() : QStringLiteral(" (") + angleText + QLatin1Char(')'));
          const TPointF at = member_display::AlongMember(start, pitch, (u->lStart() + u->lEnd()) / 2, textAt);
          DrawTextAtPoint(pb, at, value, 0, 2, 0, -1, nullptr);
          // The total on the next line of the page whatever way the member
          // runs: beside a standing column it would print over the value.
          if (selfWeight)
            DrawTextAtPoint(pb, TPointF{at.X, float(at.Y - 1.25 * th)},
                            QStringLiteral("Total = ") + member_display::Rounded(s.forceRound(), w * room / 1000) +
                                QStringLiteral(" kN "),
                            0, 2, 0, -1, nullptr);
        }
        // The two ends differ in alignment, 1 at the start and 0 at the end.
        if (room > 3 * h)
          for (double d : {u->lStart(), u->lEnd()})
            DrawTextAtPoint(pb, member_display::AlongMember(start, pitch, d, textAt),
                            QStringLiteral("@ ") + FormatFloatDecimals(0, 0, d, 0), 0, d == u->lStart() ? 1 : 0, 0, -1,
                            nullptr);
      }
      if (!description.isEmpty())
        DrawTextAtPoint(pb, member_display::AlongMember(start, pitch, 0, base + loadDepth + 2.5 * th), description, 0, 0,
                        0, -1, nullptr);
      // Two text heights are left over the band for its value. With a load depth of 300 and a text
      // height of 100, the next case starts 500 higher.
      base += loadDepth + 2 * th;
    } else {
      for (int i = 1; i <= lc.numberOfPointLoads(); ++i) {
        const CalcPointLoadClass* p = lc.GetPointLoad(i);
        const double d = p->pointData.Ptloc;
        const bool moment = kind == QLatin1Char('M');
        // A load carries separate values for moment, axial and lateral force, and the type decides
        // which is read. The sign survives and sets the arrow's direction below.
        const double v = (moment ? p->pointData.PtM : kind == QLatin1Char('A') ? p->pointData.PtA : p->pointData.PtL) * f;
        ArrowSymbolData arrow;
        arrow.shaftLength = arrowDepth;
        arrow.headSize = arrowWidth;
        // A value of 0 is drawn like a positive one.
        arrow.angle = pitch + (v >= 0 ? 180 : 0);
        arrow.tipAtPosition = true;
        arrow.colour = loadColour;
        // Placed on the section's top and not on base, so point loads do not climb with the
        // distributed bands.
        arrow.position = member_display::AlongMember(start, pitch, d, top);
        if (moment) DrawCurvedArrowSymbol(pb, arrow);
        else DrawStraightArrowSymbol(pb, arrow);
        const bool last = i == lc.numberOfPointLoads();
        // With a text height of 100 and an arrow depth of 300, the gap is 100 for type P and 300
        // for the others.
        const double gap = th + (kind == QLatin1Char('P') ? 0 : 2.0 / 3 * arrowDepth);
        // A load too close to the next keeps its arrow but gives up its texts, so that they do not
        // overprint. This counts on loads in order of distance: a next load that lies further back
        // gives a negative difference and drops the texts as well.
        if (!last && lc.GetPointLoad(i + 1)->pointData.Ptloc - d <= gap) continue;
        const QString text = moment ? member_display::Rounded(s.momentRound(), v) + QStringLiteral(" kN.m")
                                    : member_display::Rounded(s.forceRound(), v) + QStringLiteral(" kN");
        DrawTextAtPoint(pb, member_display::AlongMember(start, pitch, d, top + arrowDepth + th), text, 0, 2, 0, -1,
                        nullptr);
        DrawTextAtPoint(pb, member_display::AlongMember(start, pitch, d, top + arrowDepth + 2.25 * th),
                        QStringLiteral("@") + FormatFloatDecimals(0, 0, d, 0), 0, 2, 0, -1, nullptr);
        // A load taken from another mark's reaction or axial force names
        // what it bears on.
        const QString magnitude = p->magnitude();
        if (magnitude.contains(QStringLiteral("R>"), Qt::CaseInsensitive) ||
            magnitude.contains(QStringLiteral("A>"), Qt::CaseInsensitive))
          if (const VeskCompMemberRigidDataClass* rigid = FindMemberRigidDataOnDistanceByType({mrd_PointLoad}, d))
            if (const VeskCompMemberBearingClass* bearing = CurrentBearing(*rigid))
              DrawTextAtPoint(pb, member_display::AlongMember(start, pitch, d, top + arrowDepth + 3.5 * th),
                              bearing->drawingStr(), 0, 2, 0, -1, nullptr);
      }
    }
  }
}
