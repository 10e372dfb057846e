/*
 * Prints a member's calculation pages, one load combination after another: section properties,
 * restraints, loads, the check workings and the diagrams. PrintCompMemberReport draws each
 * combination's page frame, gathers the page's state in a CalcPage and hands it to
 * PrintCompResults. There DrawCompCombinationText runs on a measuring canvas, again at smaller
 * fonts if PrintToFit asks for it, and then on the real canvas, so the measured extent holds only
 * while both passes write the same text. The check workings come from a table of writers keyed by
 * material, which SetCompCheckWriter can change. The passes also steer each other through flags in
 * the shared settings, such as PrintToDummyCanvas and ShowDesignMethod, so a flag changed for one
 * pass has to be put back before the next.
 */
#include "CompCalculationPages.h"

#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>

#include "ActionDistribution.h"
#include "AxisCheckPoints.h"
#include "CalcReaction.h"
#include "CalculationCombinationData.h"
#include "CriticalValues.h"
#include "CompCheckVerdict.h"
#include "ConcreteCheckText.h"
#include "ConcreteSectionText.h"
#include "LoadDistributionText.h"
#include "LoadingConditions.h"
#include "ManufacturedCheckDispatch.h"
#include "MemberDesignVariables.h"
#include "MemberDiagrams.h"
#include "ServiceabilityTexts.h"
#include "SpanMaterialData.h"
#include "SteelCheckDispatch.h"
#include "SteelSectionText.h"
#include "TimberCheckDispatch.h"
#include "TimberSectionText.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompWindData.h"
#include "VeskFont.h"
#include "VeskMaths.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"

namespace {

// The serviceability workings the check dispatchers take from the page.
template <typename Services>
Services PageServices(const VeskCompMemberClass& member, int combination, const VeskCompBasicCheckPointClass& point,
                      LoadAxisTypeSet axis, VeskSystemDataClass& settings) {
  // The callbacks hold references to the member, the point and the settings, so the services must
  // not outlive the writer call they are made for.
  Services services;
  services.deflection = [&member, combination, &point, axis, &settings](TReportCursor& rc, double total) {
    return DrawDeflectionCheck(rc, settings, combination, total, point, axis, member) != 0;
  };
  services.vibration = [&member, &point, axis, &settings](TReportCursor& rc) {
    const VeskCompNaturalFrequencyFactorsClass* nf = member.naturalFrequencyFactors();
    // Returning false before anything is drawn tells the check writer that there was no vibration
    // working to print.
    if (!nf || !(nf->checkStaticPointLoad() || nf->checkNaturalFrequency())) return false;
    DrawVibrationChecks(rc, settings, &point, axis, member);
    return true;
  };
  return services;
}

// The table is built on first use, so a writer can be set before any page is printed, even from
// another static initialiser. A replaced entry stays replaced for the life of the program.
std::map<SpanMaterialTypeSet, TCompCheckWriter>& CheckWriters() {
  static std::map<SpanMaterialTypeSet, TCompCheckWriter> writers{
      {smt_Timber,
       [](TReportCursor& rc, TReportCursor& scratch, const VeskCompMemberClass& member, int combination,
          ActionTypeSet kind, const VeskCompBasicCheckPointClass& basicPoint, const VeskCompCheckPointClass& point,
          LoadAxisTypeSet axis, VeskSystemDataClass& settings, const TCompCheckCall& call) {
         // A manufactured product writes its whole block in one call.
         if (WriteManufacturedChecks(rc, member, settings, axis, point, basicPoint, combination,
                                     ManufacturedKindsOf(call.kinds)))
           return;
         // Reached only when the manufactured writer returned false. Timber is also the one
         // built-in writer that is given the scratch cursor.
         WriteTimberChecks(rc, scratch, member, combination, kind, basicPoint, point, axis, settings,
                           PageServices<TimberCheckServices>(member, combination, point, axis, settings));
       }},
      {smt_Steel,
       [](TReportCursor& rc, TReportCursor&, const VeskCompMemberClass& member, int combination, ActionTypeSet kind,
          const VeskCompBasicCheckPointClass&, const VeskCompCheckPointClass& point, LoadAxisTypeSet axis,
          VeskSystemDataClass& settings, const TCompCheckCall& call) {
         WriteSteelChecks(rc, member, combination, kind, point, call.other, call.otherCombination, axis, settings,
                          PageServices<SteelCheckServices>(member, combination, point, axis, settings));
       }},
      {smt_Concrete,
       [](TReportCursor& rc, TReportCursor&, const VeskCompMemberClass& member, int combination, ActionTypeSet kind,
          const VeskCompBasicCheckPointClass& basicPoint, const VeskCompCheckPointClass& point, LoadAxisTypeSet axis,
          VeskSystemDataClass& settings, const TCompCheckCall&) {
         WriteConcreteChecks(rc, member, combination, kind, basicPoint, point, axis, settings);
       }}};
  return writers;
}

// What one combination's page needs, passed by reference through the drawing functions. It is
// built afresh for each combination, so a point found for one page is not carried to the next.
struct CalcPage {
  TReportRun& run;
  VeskCompMemberClass& member;
  LoadAxisTypeSet axis;
  int critical;
  // Combinations count from 1, as does critical, which PrintCompMemberReport raises to at least 1.
  int combination;
  // Stays 0 until PrintCompResults looks it up, which it must do before the text and the diagrams
  // read it.
  int matching;
  VeskSystemDataClass& settings;
  // The point the caller asked for. Null makes PrintCompResults search for the combination's
  // critical point, except for a member analysed for loads only, where each action finds its own.
  const VeskCompCheckPointClass* point = nullptr;
  const VeskCompBasicCheckPointClass* other = nullptr;

  // Stacked pages put the diagrams across the foot and let the text use two columns; otherwise the
  // diagrams stand at the right of a single column. Text limits, page breaks and diagram area all
  // ask this, so they have to agree on the answer.
  bool stacked() const { return settings.systemData.MoveDrawingsDown || member.isColumn(); }
  // May be null, so callers test it before use.
  const VeskCompCalculationDataClass* data() const {
    return axis == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
  }
};

// Measured in the font the canvas has at the time: ask again after the font has been resized, or
// margins and page limits belong to the old size.
int PageLineHeight(const TVeskCanvas& c) { return c.TextHeight(QStringLiteral("H")); }
int PageLetterWidth(const TVeskCanvas& c) { return c.TextWidth(QStringLiteral("W")); }

// points is a change of size and not a size: 3 prints larger than the current font, -1 smaller. A
// colour of -1 leaves the font colour as it is.
void DrawLarger(TReportCursor& rc, const QString& text, int points, int styles, TColor colour = TColor(-1)) {
  TReportCanvasState keep(rc.canvas);
  rc.canvas.setFont(WithReportStyles(ResizedReportFont(rc.canvas, rc.canvas.font(), points), styles));
  if (colour != TColor(-1)) rc.canvas.setFontColor(colour);
  DrawReportLine(rc, text);
}

// The first page uses the optional mark name, a continuation page the plain mark name with
// "(Cont.)" at the end.
void MarkLine(TReportCursor& rc, const VeskCompMemberClass& m, bool continued) {
  DrawLarger(rc,
             QStringLiteral("Mark : ") + (continued ? m.markName() : m.markNameOptional()) + QStringLiteral("   ") +
                 m.description() + (continued ? QStringLiteral(" (Cont.)") : QString()),
             3, kStyleBold);
  DrawBlankReportLine(rc);
}

// A continuation page: counted, a printer page outside the counting pass,
// its frame, and the mark again.
// Stacked diagrams take the foot of the page, half its width tall: the
// text above them stops here.
int StackedTextBottom(const TVeskRect& textArea, int lineHeight) {
  return std::max(textArea.Top, textArea.Bottom - (textArea.Right - textArea.Left) / 2 - 2 * lineHeight);
}

// Moves the cursor and the text area to a fresh page in place, so the caller simply goes on
// writing. The page has to be started before its border is drawn, and the border call supplies the
// drawing area that the new limits are worked from.
void NewCompResultsPage(CalcPage& p, TReportCursor& rc, TVeskRect& area, int& deepest) {
  StartNextReportPage(p.run);
  TVeskRect drawing;
  DrawReportPageBorder(p.run, drawing);
  area = drawing;
  area.Bottom -= PageLineHeight(rc.canvas);
  // The diagrams print on whichever page the text ends: every page keeps
  // their place clear.
  if (p.stacked()) area.Bottom = StackedTextBottom(area, PageLineHeight(rc.canvas));
  const int left = drawing.Left + PageLetterWidth(rc.canvas), top = drawing.Top + PageLineHeight(rc.canvas);
  // An empty rectangle is a cursor at its starting place: its Top moves down and its Right moves
  // out as lines are written. The tab is cleared so that columns of the old page do not carry
  // over.
  rc.rect.Create(left, top, left, top);
  rc.rect.p_Tab = 0;
  MarkLine(rc, p.member, true);
  deepest = rc.rect.Top;
}

// Finds the 1-based number of the reaction at a distance. Distances are doubles, so they are
// matched within 1e-6 and not for equality. Without data or a match the answer is 0, which no
// reaction has.
int ReactionIndexAt(const VeskCompCalculationDataClass* data, double distance) {
  for (int j = 1; data && j <= data->numberOfReactions(); ++j)
    if (std::fabs(data->GetReaction(j)->distance() - distance) < 1e-6) return j;
  return 0;
}

// Decides whether a kind gets a section. Some kinds are always offered to the writer, more of them
// for materials other than timber. The rest need their flag, but two can follow from other flags:
// with only moment flagged, biaxial is wanted and combined is not, since combined also needs
// axial.
bool SectionWanted(bool timber, int i, const ActionKindFlags& flags) {
  static const int timberAlways[] = {at_SupportBearing, at_SupportCrushing, at_FastenerBearing, at_Dynamic, at_Notch};
  static const int otherAlways[] = {at_ShearAndBending, at_SupportBearing, at_WebBuckle,  at_SupportCrushing,
                                    at_FastenerBearing, at_Dynamic,        at_Notch};
  if (timber) {
    if (std::find(std::begin(timberAlways), std::end(timberAlways), i) != std::end(timberAlways)) return true;
  } else if (std::find(std::begin(otherAlways), std::end(otherAlways), i) != std::end(otherAlways)) {
    return true;
  }
  if (flags[size_t(i)]) return true;
  if (i == at_Combined) return flags[at_Axial] && flags[at_Moment];
  if (i == at_BiAxial) return flags[at_Moment];
  return false;
}

// The restraint lines of one span: bending top and bottom and axial about
// X, or their Y kinds, each as the member prints it.
void DrawSpanRestraintLines(TReportCursor& rc, const VeskCompMemberClass& m, int span, bool xAxis) {
  // Kinds 1 and 3 are bending and axial about X, 2 and 4 the same about Y. Axial has no top and
  // bottom pair and is asked for with top set.
  const struct {
    const char* label;
    int kind;
    bool top;
  } lines[] = {{"Bending - Top : ", xAxis ? 1 : 2, true},
               {"Bending - Bot : ", xAxis ? 1 : 2, false},
               {"Axial : ", xAxis ? 3 : 4, true}};
  bool first = true;
  for (const auto& l : lines) {
    // A skipped line leaves first alone, so the opening tab "|:" goes to the first line really
    // printed and not to the first in the table.
    if (!m.GetPrintRestraintToComps(span, l.kind, l.top)) continue;
    DrawReportLine(rc, QLatin1String(l.label) + m.GetRestraintReportString(span, l.kind, l.top),
                   first ? QStringLiteral("|:") : QStringLiteral(":"));
    first = false;
  }
}

// Asks the same three questions as DrawSpanRestraintLines, so that a span heading is not printed
// with nothing below it. A line added there needs its question here.
bool SpanPrintsRestraints(const VeskCompMemberClass& m, int span, bool xAxis) {
  const int bending = xAxis ? 1 : 2, axial = xAxis ? 3 : 4;
  return m.GetPrintRestraintToComps(span, bending, true) || m.GetPrintRestraintToComps(span, bending, false) ||
         m.GetPrintRestraintToComps(span, axial, true);
}

// The restraints of each axis that has spans; the member's axis is put back.
void DrawMemberRestraints(TReportCursor& rc, VeskCompMemberClass& m) {
  if (!m.printRestraintsToComps()) return;
  const LoadAxisTypeSet saved = m.currentAxis();
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    // The axis is switched before the spans are counted, because the count and the restraint texts
    // are read without naming an axis. The loop has no early return, so the saved axis is reached
    // on every path.
    m.setCurrentAxis(axis);
    const bool x = axis == lat_XAxis;
    if (m.numberOfMemberSpans() < 1) continue;
    DrawLarger(rc, QLatin1String(x ? "X-axis" : "Y-axis") + QStringLiteral(" Restraints :"), -1, kStyleHeading);
    // When one restraint serves every span, span 1 speaks for them all and no span number is
    // printed.
    if (m.applyRestraintToAllSpans()) {
      DrawSpanRestraintLines(rc, m, 1, x);
      DrawBlankReportLine(rc);
      continue;
    }
    for (int j = 1; j <= m.numberOfMemberSpans(); ++j) {
      if (!SpanPrintsRestraints(m, j, x)) continue;
      DrawReportLine(rc, QStringLiteral("Span ") + QString::number(j));
      DrawSpanRestraintLines(rc, m, j, x);
      DrawBlankReportLine(rc);
    }
  }
  m.setCurrentAxis(saved);
}

// The roof live load worked from the roof area, and the wind pressures of
// the speeds the member's loads use.
void DrawRoofAndWindNotes(TReportCursor& rc, const VeskCompMemberClass& m, const VeskCompCalculationDataClass& data,
                          const VeskSystemDataClass& s) {
  const auto& c = data.summary();
  // An area of 0 means that no roof live load was worked from an area, so the note is left out.
  if (c.CalculatedRLLarea != 0) {
    DrawReportLine(rc, QStringLiteral("Calculated Roof Area Supported = ") +
                           RoundedText(s, VeskRoundingRule::Area, c.CalculatedRLLarea) + QStringLiteral(" sq.m") +
                           QStringLiteral("  =>  Roof Live Load (RLL) = ") +
                           RoundedText(s, VeskRoundingRule::Pressure, c.CalculatedRLL) + QStringLiteral(" kPa"));
    DrawBlankReportLine(rc);
  }
  const VeskCompWindDataClass* wind = m.windData();
  if (!wind || !m.usesWindVariable()) return;
  // The speed behind the strength line depends on useLS: WSU when it is on, WSP when it is off.
  // The same speed is printed beside the pressure, so the two always belong together.
  const double strengthSpeed = m.useLS() ? wind->WSU() : wind->WSP();
  DrawTextWithStyle(rc, QStringLiteral("Wind pressure calculations"), kStyleHeading);
  DrawReportLine(rc, QStringLiteral("Serviceability pressure [WPS] = ") +
                         RoundedText(s, VeskRoundingRule::Pressure, WindPressureOfSpeed(wind->WSS())) +
                         QStringLiteral(" kPa") + QStringLiteral(" @ Velocity = ") +
                         RoundedText(s, VeskRoundingRule::Distance, wind->WSS()) + QStringLiteral(" m/s"),
                 QStringLiteral("|="));
  DrawReportLine(rc, QStringLiteral("Strength pressure [WPU] = ") +
                         RoundedText(s, VeskRoundingRule::Pressure, WindPressureOfSpeed(strengthSpeed)) +
                         QStringLiteral(" kPa") + QStringLiteral(" @ Velocity = ") +
                         RoundedText(s, VeskRoundingRule::Distance, strengthSpeed) + QStringLiteral(" m/s"),
                 QStringLiteral("="));
  DrawBlankReportLine(rc);
}

// A member analysed for loads only: the factored distribution of the axial,
// shear, moment and deflection actions that are not zero, each at its
// critical point unless the page has a point of its own.
void DrawLoadsOnlyDistribution(CalcPage& p, TReportCursor& rc, bool timber) {
  DrawBlankReportLine(rc);
  DrawReportLine(rc, QStringLiteral("Analysis of loads only"));
  DrawBlankReportLine(rc);
  // The page's action flags are not taken from CompPageActionKinds here, since that also flags
  // kinds by their check ratios and this page is about actions alone.
  ActionKindFlags flags{};
  MarkNonZeroActionKinds(p.axis, p.member, flags, false, p.matching, p.combination);
  // Relies on the order of the action enumeration: the wanted kinds must lie between at_Axial and
  // at_Deflect.
  for (int i = at_Axial; i <= at_Deflect; ++i) {
    if (!flags[size_t(i)]) continue;
    const ActionTypeSet kind = ActionTypeSet(i);
    VeskCompBasicCheckPointClass* other = nullptr;
    // The page's own point serves every kind, and other then stays null. With ShowCritical on, or
    // with no point given, each kind is searched for separately, so neighbouring distributions may
    // stand at different places along the member.
    const VeskCompBasicCheckPointClass* point =
        p.point && !p.settings.systemData.ShowCritical
            ? p.point
            : FindCriticalCheckPoint(p.member, p.axis == lat_YAxis, kind, other, p.combination);
    if (!point) continue;
    DrawFactoredActionDistribution(rc, p.member, timber, true, p.combination, kind, true, other, *point, p.axis,
                                   p.settings);
  }
}

// The calculation text. measuring: no page breaks, nothing reaches a printer.
void DrawCompCombinationText(CalcPage& p, TReportCursor& rc, TVeskCanvas& scratchCanvas, TVeskRect& textArea,
                             int& deepest, bool measuring) {
  auto& sd = p.settings.systemData;
  // The status label is left to the real pass, as the measuring pass can run many times while the
  // font shrinks.
  if (p.run.progress && !measuring)
    p.run.progress->WriteStatusLabel(
        QStringLiteral("Load combination : ") + CombinationHeading(p.member, p.axis, p.combination), 3);
  MarkLine(rc, p.member, false);
  deepest = rc.rect.Top;
  // A member without material data is treated as timber, here and in CompPageActionKinds; the two
  // must agree or the flags would not suit the writer.
  const SpanMaterialTypeSet material =
      p.member.materialData() ? p.member.materialData()->spanMaterialType() : smt_Timber;
  const bool timber = material == smt_Timber;
  if (p.member.analyseLoadsOnly()) {
    DrawLoadsOnlyDistribution(p, rc, timber);
    return;
  }
  // Without a point there is nothing to work the checks at, so the page keeps its mark line and
  // the text ends here.
  if (!p.point) return;
  const VeskCompCalculationDataClass* data = p.data();
  const SpanMaterialDataClass* span = p.point->spanMaterialData;
  const TimberType timberType = span ? span->spanData.TypeOfTimber : NotDefTim;
  const ActionKindFlags flags = CompPageActionKinds(p.member, p.axis, p.matching, p.combination);
  if (timber) {
    // The manufactured writer is tried first and returns false when the member is not its
    // business; the plain timber details are then written instead.
    if (!WriteManufacturedSectionProperties(rc, p.member, *p.point, p.combination, p.settings))
      WriteTimberSectionDetails(rc, p.member, p.axis, *p.point, p.combination, p.settings);
  } else if (material == smt_Steel) {
    WriteSteelSectionProperties(rc, p.member, p.axis, p.point, p.settings);
  } else {
    WriteConcreteSectionProperties(rc, p.member, p.settings, p.point);
  }
  DrawBlankReportLine(rc);
  DrawMemberRestraints(rc, p.member);
  if (p.member.hasLoads()) DrawLoadingConditions(rc, p.settings, p.member, p.axis);
  // The roof, wind and distribution notes need analysed combinations. The restraints and loading
  // conditions above come from the member and print without them.
  const bool hasCombinations = data && data->numberOfCombinationData() > 0;
  if (hasCombinations) {
    DrawRoofAndWindNotes(rc, p.member, *data, p.settings);
    WriteLoadDistribution(rc, p.member, p.axis, *p.point, p.combination);
  }

  // The combination line: maroon, three points larger.
  const TColor maroon = ReportColour(p.settings, kReportMaroon);
  const QString heading = CombinationHeading(p.member, p.axis, p.combination);
  // The governing checks are printed on the critical combination's page alone; other pages name
  // the critical combination instead. Both list the checks not made.
  if (p.combination == p.critical) {
    DrawLarger(rc, QStringLiteral("Load Combination is ") + heading + QStringLiteral(" (Critical)"), 3, kStyleBold,
               maroon);
    DrawCompGoverningChecks(rc, p.settings, p.member, p.axis);
    DrawCompChecksNotMade(rc, p.settings, p.member);
  } else {
    DrawLarger(rc, QStringLiteral("Load Combination is ") + heading, 3, kStyleBold, maroon);
    DrawReportLine(rc, QStringLiteral("Critical Load Combination is ") +
                           CombinationHeading(p.member, p.axis, p.critical));
    DrawCompChecksNotMade(rc, p.settings, p.member);
  }
  // Remembered as the height where a second column starts, beside the check workings and below the
  // section properties and the combination line, which run across the page.
  const int columnStart = rc.rect.Top;
  if (!sd.ShowCritical) {
    // The last line is the one printed larger. A level member has one line, so it is that one; a
    // pitched member has the inclined length first in normal size. With ShowCritical on there is
    // no single point, and the lines are left out.
    const QStringList lines = CalculationForLines(heading, p.point->distance(), p.member.pitch(), p.settings);
    for (int i = 0; i < lines.size(); ++i) {
      if (i + 1 < lines.size())
        DrawReportLine(rc, lines[i]);
      else
        DrawLarger(rc, lines[i], 4, kStyleBold);
    }
    DrawBlankReportLine(rc);
  }
  sd.ShowDesignMethod = false;

  // An empty writer means that the material has no check workings, and the page ends after its
  // headings.
  const TCompCheckWriter& writer = CompCheckWriter(material);
  if (!writer) return;
  TVeskCanvas& measureCanvas = p.run.measureCanvas ? *p.run.measureCanvas : scratchCanvas;
  TReportCursor scratch(scratchCanvas);
  bool secondColumn = false;
  // wholeBlock: a manufactured product's one block, at the reported point;
  // its writer picks each kind's critical point itself.
  auto section = [&](ActionTypeSet kind, bool wholeBlock) {
    const VeskCompCheckPointClass* point = p.point;
    const VeskCompBasicCheckPointClass* basic = p.point;
    TCompCheckCall call{p.other, p.matching, 0, flags};
    // With ShowCritical on each kind is worked at its own critical point. The cast gives null if
    // the point found is not a full check point, and the section is then skipped below.
    if (sd.ShowCritical && !wholeBlock) {
      VeskCompBasicCheckPointClass* other = nullptr;
      basic = FindCriticalCheckPoint(p.member, p.axis == lat_YAxis, kind, other, p.combination);
      point = dynamic_cast<const VeskCompCheckPointClass*>(basic);
      call.other = other;
    }
    if (!point || !basic) return;
    // Only the two support checks need a reaction. For other kinds, or a point away from a
    // support, the index stays 0.
    if (kind == at_SupportBearing || kind == at_SupportCrushing) call.reaction = ReactionIndexAt(data, point->distance());
    // Measured first, on a copy of the cursor with the same font and columns.
    measureCanvas.setFont(rc.canvas.font());
    TReportCursor probe(measureCanvas);
    // The probe starts where the real cursor stands, so its Top after the call is where the block
    // would end. That holds only if the writer gives the same lines on both canvases.
    probe.rect = rc.rect;
    probe.columns = rc.columns;
    const bool showMethod = sd.ShowDesignMethod;
    writer(probe, scratch, p.member, p.combination, kind, *basic, *point, p.axis, p.settings, call);
    // The trial run may change ShowDesignMethod. Without putting it back, the real run would start
    // from a different setting and could print other lines than were measured.
    sd.ShowDesignMethod = showMethod;
    deepest = std::max(deepest, rc.rect.Top);
    // The whole block moves if it would end below the limit: with the limit at 860 and the cursor
    // at 700, a block 200 high would end at 900 and is moved. Measuring never breaks, so its
    // extent is one long column and can be compared with the page height.
    if (!measuring && probe.rect.Top > textArea.Bottom) {
      if (secondColumn) {
        NewCompResultsPage(p, rc, textArea, deepest);
        secondColumn = false;
      } else if (p.stacked()) {
        // A stacked page has room beside the first column, so that is used before a new page is
        // started. The next overflow finds secondColumn set and starts a page, where writing
        // begins again at the left.
        secondColumn = true;
        rc.rect.p_Tab = 0;
        const int left = (textArea.Left + textArea.Right) / 2 + PageLetterWidth(rc.canvas);
        const int top = columnStart + PageLineHeight(rc.canvas);
        // Right keeps the widest extent reached so far, so the first column still counts when the
        // page's extent is taken at the end.
        rc.rect.Create(left, top, std::max(left, rc.rect.Right), top);
      } else {
        NewCompResultsPage(p, rc, textArea, deepest);
      }
    }
    writer(rc, scratch, p.member, p.combination, kind, *basic, *point, p.axis, p.settings, call);
  };
  if (timber && IsManufacturedTimberType(timberType)) {
    // One call covers the whole product, because its writer works through the flagged kinds
    // itself; looping as below would print the block once per kind.
    section(at_Section, true);
  } else {
    for (int i = at_Axial; i <= at_Notch; ++i)
      if (SectionWanted(timber, i, flags)) section(ActionTypeSet(i), false);
  }
  // The second column stops above the stacked diagrams; only a block that
  // still runs past them leaves the diagrams to a page of their own.
  if (!measuring && p.stacked() && rc.rect.Top > textArea.Bottom && secondColumn)
    NewCompResultsPage(p, rc, textArea, deepest);
}

// One combination's page from the drawing area down.
void PrintCompResults(CalcPage& p, TVeskRect& page) {
  // Order matters here: font, check point, matching combination, measuring and shrinking, then the
  // real text, and the diagrams last. Each step uses what the one before it settled.
  TVeskCanvas& canvas = *p.run.canvas;
  TReportCanvasState keep(canvas);
  auto& sd = p.settings.systemData;
  QFont font = canvas.font();
  if (p.settings.systemFont()) p.settings.systemFont()->PasteDataTo(font);
  canvas.setFont(font);
  // On a printer without colour the font is set to black.
  if (sd.PrintToPrinter && !sd.PrintColor) canvas.setFontColor(0);
  // A point given by the caller is kept. Otherwise the search supplies the critical point and its
  // partner together, so that point and other belong to the same check.
  if (!p.member.analyseLoadsOnly() && !p.point) {
    VeskCompBasicCheckPointClass* other = nullptr;
    p.point = dynamic_cast<const VeskCompCheckPointClass*>(
        FindCriticalCheckPointPair(p.member, p.axis == lat_YAxis, p.combination, other));
    p.other = other;
  }
  p.matching = p.member.GetMatchingLCIndex(p.axis, p.combination);
  // The image first: the canvas painting on it must end before it goes.
  QImage scratchImage(1, 1, QImage::Format_ARGB32);
  TVeskCanvas ownScratch;
  ownScratch.SetDevice(&scratchImage);
  TVeskCanvas& measure = p.run.measureCanvas ? *p.run.measureCanvas : ownScratch;
  const int width = page.Right - page.Left;
  // The widest the text may be: on a page 1000 wide, 500 when stacked and 600 when the diagrams
  // stand beside it.
  const int column = p.stacked() ? width / 2 : int(std::lround(0.6 * width));

  auto measureText = [&](TVeskRect& extent) {
    // The flag marks the pass as a trial for the drawing code and must be off again before the
    // real pass. ShowDesignMethod is saved around the pass too, since the text routine clears it.
    sd.PrintToDummyCanvas = true;
    const bool showMethod = sd.ShowDesignMethod;
    measure.setFont(canvas.font());
    TReportCursor rc(measure);
    // A cursor: the line starts at Top, nothing below it yet.
    rc.rect.Create(page.Left + PageLetterWidth(canvas), page.Top + PageLineHeight(canvas),
                   page.Left + PageLetterWidth(canvas), page.Top + PageLineHeight(canvas));
    // A copy, so that measuring cannot change the real page rectangle.
    TVeskRect area = page;
    int deepest = 0;
    DrawCompCombinationText(p, rc, ownScratch, area, deepest, true);
    sd.ShowDesignMethod = showMethod;
    sd.PrintToDummyCanvas = false;
    extent = rc.rect;
  };
  TVeskRect extent;
  measureText(extent);
  // Shrinking stops at the minimum size, and never without PrintToFit.
  if (sd.PrintToFit) {
    // Each turn takes one point off and measures again, as wrapping and line heights change with
    // the font. From 10 points with a minimum of 6 there are at most four turns; text that is
    // still too large then prints at 6 and relies on page breaks.
    while (canvas.font().pointSizeF() > sd.MinimumFontSize &&
           (extent.Right - page.Left > column || extent.Top > page.Bottom)) {
      canvas.setFont(ResizedReportFont(canvas, canvas.font(), -1));
      measureText(extent);
    }
  }
  TVeskRect textArea = page;
  textArea.Bottom -= PageLineHeight(canvas);
  // Stacked diagrams take the foot of the page: the text stops above them
  // and goes on in the second column, never under them.
  const int h = PageLineHeight(canvas);
  const int W = textArea.Right - textArea.Left, H = textArea.Bottom - textArea.Top;
  // The text gets its own rectangle because a continuation page replaces it. textArea keeps the
  // first page's measures, and the diagrams are placed from those on whichever page the text
  // ended.
  TVeskRect writing = textArea;
  if (p.stacked()) writing.Bottom = StackedTextBottom(textArea, h);
  TReportCursor rc(canvas);
  rc.rect.Create(page.Left + PageLetterWidth(canvas), page.Top + PageLineHeight(canvas),
                 page.Left + PageLetterWidth(canvas), page.Top + PageLineHeight(canvas));
  int deepest = 0;
  DrawCompCombinationText(p, rc, ownScratch, writing, deepest, false);

  // The diagrams: a column at the right, or below the text when stacked.
  QRect area;
  if (p.stacked()) {
    // For a text area 1000 wide with its bottom at 1400 and lines of 20, this runs from 880 to
    // 1380.
    area = QRect(QPoint(textArea.Left, textArea.Bottom - W / 2 - h), QPoint(textArea.Right, textArea.Bottom - h));
  } else {
    // One "W" clear of the text's right extent, so the diagrams never cover it.
    const int e = std::max(0, std::min(W / 2, textArea.Right - PageLetterWidth(canvas) - extent.Right));
    // With the right edge at 1000, a letter 12 wide and text reaching 600, the diagrams get 388
    // and start at 612. Narrow text reaching 300 would leave 688, but half the width, 500, is the
    // most they take.
    area = QRect(QPoint(textArea.Right - e, textArea.Top), QPoint(textArea.Right, textArea.Top + H - h));
  }
  if (QPainter* painter = canvas.painter(); painter && area.width() > 0 && area.height() > 0) {
    std::unique_ptr<TVeskPaintBox> box = CreateReportPaintBox(&measure, canvas);
    const CompDiagramPainter memberPainter = CompMemberPainter(p.member, p.settings, p.axis);
    // Gathered after the font has settled, and for this area, because the drawing below uses the
    // same font, box and area.
    const CompDiagramWorld world = GatherCompDiagramWorld(canvas.font(), *box, p.axis, area, p.settings, p.member);
    DrawCompDiagrams(*painter, *box, p.axis, p.combination, p.matching, world, area, p.settings, p.member,
                     memberPainter);
  }
  // The caller's rectangle grows to take in the text but never shrinks.
  page.Bottom = std::max(page.Bottom, rc.rect.Top);
  page.Right = std::max(page.Right, rc.rect.Right);
}

}  // namespace

// Adds a writer or replaces the built-in one. An empty writer is allowed and turns the material's
// check workings off.
void SetCompCheckWriter(SpanMaterialTypeSet material, TCompCheckWriter writer) {
  CheckWriters()[material] = std::move(writer);
}

// Looks up with find, since indexing would add an empty entry for an unknown material. The result
// can be empty and must be tested before it is called; none is static so that the reference stays
// valid.
const TCompCheckWriter& CompCheckWriter(SpanMaterialTypeSet material) {
  static const TCompCheckWriter none;
  auto& writers = CheckWriters();
  auto it = writers.find(material);
  return it == writers.end() ? none : it->second;
}

// Decides which kinds have something to show on a combination's page, first by action and then by
// check ratio. Dynamics count only for timber whose frequency factors ask for them.
ActionKindFlags CompPageActionKinds(const VeskCompMemberClass& member, LoadAxisTypeSet axis, int matching,
                                    int combination) {
  const VeskCompNaturalFrequencyFactorsClass* nf = member.naturalFrequencyFactors();
  const bool timber = !member.materialData() || member.materialData()->spanMaterialType() == smt_Timber;
  ActionKindFlags flags{};
  MarkNonZeroActionKinds(axis, member, flags, timber && nf && nf->checkDynamics(), matching, combination);
  // A check with a ratio in the combination has its working on the page,
  // though its own action is nil (bending with no axial force).
  const VeskCompCalculationDataClass* data = axis == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
  // The range test comes before the lookup: combinations run from 1 to the count, so 0 or a number
  // past the end gives null and the ratio loop does not run.
  const CalculationCombinationDataClass* cd =
      data && combination >= 1 && combination <= data->numberOfCombinationData() ? data->GetCombinationData(combination)
                                                                                 : nullptr;
  for (int t = 0; cd && t < kDiagramActionKinds; ++t)
    if (const CriticalValuesClass* v = cd->GetCriticalValues(ActionTypeSet(t)); v && std::fabs(v->checkRatio()) > 0)
      flags[size_t(t)] = true;
  return flags;
}

// The callbacks hold the member and settings by reference, so the painter must not outlive either.
// Results are drawn for the axis passed with each call, while the ratio always uses the axis given
// here. Columns take the horizontal ratio, other members the vertical one.
CompDiagramPainter CompMemberPainter(VeskCompMemberClass& member, VeskSystemDataClass& settings, LoadAxisTypeSet axis) {
  CompDiagramPainter painter;
  painter.drawMember = [&member, &settings](TVeskPaintBox& b) { member.DrawElevation(b, &settings, nullptr, nullptr); };
  painter.drawResults = [&member, &settings](TVeskPaintBox& b, double ratio, const VeskCompBasicCheckPointClass* cp,
                                             ActionTypeSet type, CombinationSet set, LoadAxisTypeSet ax) {
    member.DrawResultsToPaintBox(b, &settings, ax, CombinationsOf(set), type, cp, ratio);
  };
  painter.resultRatio = [&member, &settings, axis](TVeskPaintBox& b, CombinationSet set, ActionTypeSet type) {
    return member.isColumn() ? member.GetHorizontalRatio(b, axis, CombinationsOf(set), &settings, type)
                             : member.GetVerticalRatio(b, axis, CombinationsOf(set), &settings, type);
  };
  return painter;
}

// Turns a length along the sloping member into its length on plan: 5000 mm at 30 degrees gives
// about 4330 mm.
double PlanDistance(double distance, double pitchDegrees) { return CosDeg(pitchDegrees) * distance; }

// Returns one line for a level member and two for a pitched one, never none. The caller prints the
// last line larger, so "Calculation for" has to stay last.
QStringList CalculationForLines(const QString& heading, double distance, double pitchDegrees,
                                const VeskSystemDataClass& settings) {
  const auto rule = VeskRoundingRule::Distance;
  if (pitchDegrees == 0)
    return {QStringLiteral("Calculation for ") + heading + QStringLiteral(" at ") +
            RoundedText(settings, rule, distance) + QStringLiteral("mm from the LHE")};
  // The check point's distance runs along the slope, so it is shown first as it is and then on
  // plan, rounded to a whole millimetre before the settings' own rounding.
  return {QStringLiteral("Inclined Length = ") + RoundedText(settings, rule, distance) + QStringLiteral(" mm."),
          QStringLiteral("Calculation for ") + heading + QStringLiteral(" at ") +
              RoundedText(settings, rule, std::round(PlanDistance(distance, pitchDegrees))) +
              QStringLiteral(" mm from the LHE (plan length)")};
}

void PrintCompMemberReport(TReportRun& run, VeskCompMemberClass& member, LoadAxisTypeSet axis, int critical,
                           int first, int last, const VeskCompCheckPointClass* point,
                           const VeskCompBasicCheckPointClass* other) {
  // Both ends of the range are included; first greater than last gives an empty list and no pages.
  std::vector<int> combinations;
  for (int k = first; k <= last; ++k) combinations.push_back(k);
  PrintCompMemberReport(run, member, axis, critical, combinations, point, other);
}

void PrintCompMemberReport(TReportRun& run, VeskCompMemberClass& member, LoadAxisTypeSet axis, int critical,
                           const std::vector<int>& combinations, const VeskCompCheckPointClass* point,
                           const VeskCompBasicCheckPointClass* other) {
  auto& sd = run.settings->systemData;
  // UseMinimumScale is switched on for the length of the run and put back at the end, so a return
  // added in between would leave it changed for later reports.
  const bool useMinimumScale = sd.UseMinimumScale;
  sd.UseMinimumScale = true;
  if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("member : ") + member.markName(), 2);
  for (size_t i = 0; i < combinations.size(); ++i) {
    // Cleared before the border, so that the frame is not drawn as part of a trial pass.
    sd.PrintToDummyCanvas = false;
    TVeskRect page;
    DrawReportPageBorder(run, page);
    CalcPage p{run, member, axis, std::max(1, critical), combinations[i], 0, *run.settings, point, other};
    PrintCompResults(p, page);
    if (run.progress) run.progress->IncreaseProgress();
    // Pages are started between combinations and not after the last one, so whatever prints next
    // must start its own page.
    if (i + 1 < combinations.size()) StartNextReportPage(run);
  }
  sd.UseMinimumScale = useMinimumScale;
}

// Stands in for the calculation when there are no results: the same font, frame and mark line,
// then the reason as the verdict. It draws on the current page without starting a new one.
void PrintCompNotCalculatedPage(TReportRun& run, VeskCompMemberClass& member, const QString& reason) {
  TVeskCanvas& canvas = *run.canvas;
  TReportCanvasState keep(canvas);
  QFont font = canvas.font();
  if (run.settings->systemFont()) run.settings->systemFont()->PasteDataTo(font);
  canvas.setFont(font);
  TVeskRect page;
  DrawReportPageBorder(run, page);
  TReportCursor rc(canvas);
  const int left = page.Left + PageLetterWidth(canvas), top = page.Top + PageLineHeight(canvas);
  rc.rect.Create(left, top, left, top);
  rc.rect.p_Tab = 0;
  MarkLine(rc, member, false);
  DrawCompVerdict(rc, *run.settings, member, QString(), false, reason);
}
