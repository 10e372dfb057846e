/*
 * Lays out one axis block of the beam/column summary by moving a shared report cursor down the
 * page. DrawCompSummaryText puts the cursor at the area's top-left, runs the member, loads and
 * adopt parts that are switched on, in that order, and hands back the final rectangle as the
 * extent. The parts work together through that rectangle: Top is the next line, Right grows to the
 * widest line, and Left is shifted for the picture, indents and columns and has to be put back
 * afterwards. The loads part has to run before the adopt part, because it folds the axis result
 * into the passes flag that the verdict reads. The helpers for axial loads, caution texts and
 * bearing notes read the member and draw nothing.
 */
#include "CompSummaryText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "CalcReaction.h"
#include "CalculationCombinationData.h"
#include "CombCalcReactionData.h"
#include "CommonSpanData.h"
#include "CompCheckVerdict.h"
#include "CriticalValues.h"
#include "DesignSummary.h"
#include "LoadingConditions.h"
#include "MemberRestraintData.h"
#include "SpanMaterialData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCase.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompWindData.h"
#include "VeskLibraryFile.h"
#include "VeskMaterialData.h"
#include "VeskSystemData.h"

namespace {

using RR = VeskRoundingRule;

// Any axis other than lat_YAxis gets the X results. The pointer may be null for a member without
// results, so the callers here test it before use.
const VeskCompCalculationDataClass* AxisData(const VeskCompMemberClass& m, LoadAxisTypeSet axis) {
  return axis == lat_YAxis ? m.calculationDataY() : m.calculationDataX();
}

// Gaps and widths in this block are multiples of letter sizes taken from the canvas's current
// font. Measure before changing the font, or the spacing changes with it.
int LetterHeight(const TVeskCanvas& c, const char* letter) { return c.TextHeight(QLatin1String(letter)); }
int LetterWidth(const TVeskCanvas& c, const char* letter) { return c.TextWidth(QLatin1String(letter)); }

// Moves down by half the height of "i", rounded to a whole unit: a height of 15 gives 7.5 and so a
// gap of 8. Bottom is raised with Top so that the rectangle never ends above the current line.
void HalfLineGap(TReportCursor& rc) {
  rc.rect.Top += int(std::lround(0.5 * LetterHeight(rc.canvas, "i")));
  rc.rect.Bottom = std::max(rc.rect.Bottom, rc.rect.Top);
}

// One line at a font size and style relative to the block's base.
void StyledLine(TReportCursor& rc, const QString& text, int points, int styles, const QString& alignment = QString(),
                TColor colour = TColor(-1)) {
  // The font and colour changes below are meant for this one line, so the canvas state is held for
  // the scope of the function. Zero points keeps the current size, and a colour of -1 means that
  // the current colour stays.
  TReportCanvasState keep(rc.canvas);
  QFont f = rc.canvas.font();
  if (points != 0) f = ResizedReportFont(rc.canvas, f, points);
  rc.canvas.setFont(WithReportStyles(f, styles));
  if (colour != TColor(-1)) rc.canvas.setFontColor(colour);
  DrawReportLine(rc, text, alignment);
}

// Words wrapped to a width; continuation lines indented.
void WrappedLines(TReportCursor& rc, const QString& text, int width, int indent, int points = 0, int styles = 0) {
  TReportCanvasState keep(rc.canvas);
  QFont f = rc.canvas.font();
  if (points != 0) f = ResizedReportFont(rc.canvas, f, points);
  rc.canvas.setFont(WithReportStyles(f, styles));
  const int left = rc.rect.Left;
  // The pattern tries \r\n before the single characters, so a Windows line end counts as one break
  // and not as two. Two breaks in a row give an empty paragraph, which is drawn as an empty line.
  for (const QString& paragraph : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
    QString line;
    bool first = true;
    // Draws the collected words and starts the next line. The first line of a paragraph sits at
    // the original left edge and the later ones at left + indent, which is why first is reset for
    // each paragraph.
    auto flush = [&] {
      rc.rect.Left = first ? left : left + indent;
      DrawReportLine(rc, line);
      line.clear();
      first = false;
    };
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      // Continuation lines lose the indent from their width, so they end at the same right edge:
      // with width 100 and indent 20 the first line may take 100 and the next ones 80. A single
      // word wider than that is not broken. It gets a line to itself and runs past the edge.
      const int avail = width - (first ? 0 : indent);
      if (!line.isEmpty() && rc.canvas.TextWidth(candidate) > avail)
        flush();
      line = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    }
    // The second condition covers a paragraph without words: nothing has been flushed yet, so an
    // empty line is drawn to keep the blank line of the source text.
    if (!line.isEmpty() || first) flush();
  }
  // Flushing may have left the cursor at the indented position. Callers go on drawing from the
  // left edge they had before.
  rc.rect.Left = left;
}

// The engine's record of the axis's first span: the section values it used.
const SpanMaterialDataClass* FirstSpanRecord(const VeskCompCalculationDataClass* data) {
  // Span records are numbered from 1, so the count is checked before record 1 is fetched. Null
  // comes back for missing results, no spans or an empty record, and SectionProperties then draws
  // nothing.
  const CommonSpanDataClass* c = data && data->numberOfCommonSpanData() > 0 ? data->GetCommonSpanData(1) : nullptr;
  return c ? c->spanMaterialData() : nullptr;
}

// Two columns of "name = value" lines from the current line; the second
// column a gap right of the first's widest line.
void TwoColumns(TReportCursor& rc, const QStringList& first, const QStringList& second, int gap) {
  const int top = rc.rect.Top, left = rc.rect.Left, rightBefore = rc.rect.Right;
  TReportCursor a(rc.canvas);
  a.columns = rc.columns;
  a.rect = rc.rect;
  // Right starts at zero so that after the loop it holds the right edge of the first column alone,
  // not of wider lines drawn earlier. The second column is placed from it: a right edge of 180 and
  // a gap of 40 start it at 220.
  a.rect.Right = 0;
  for (int i = 0; i < first.size(); ++i) DrawReportLine(a, first[i], i == 0 ? QStringLiteral("|=") : QStringLiteral("="));
  int bottom = a.rect.Top, right = a.rect.Right;
  if (!second.isEmpty()) {
    TReportCursor b(rc.canvas);
    b.columns = a.columns;
    b.rect = a.rect;
    b.rect.Left = a.rect.Right + gap;
    // The second column goes back to the top line of the first, so the two lists stand side by
    // side. The lists may differ in length, and the taller one decides where the cursor continues.
    b.rect.Top = b.rect.Bottom = top;
    b.rect.Right = 0;
    for (int i = 0; i < second.size(); ++i)
      DrawReportLine(b, second[i], i == 0 ? QStringLiteral("|=") : QStringLiteral("="));
    right = std::max(right, b.rect.Right);
    bottom = std::max(bottom, b.rect.Top);
  }
  rc.rect.Left = left;
  rc.rect.Top = bottom;
  rc.rect.Bottom = std::max(rc.rect.Bottom, bottom);
  // The width from before the call is merged back in, since Right has to remain the widest line of
  // the whole block and not just of these two columns.
  rc.rect.Right = std::max(rightBefore, right);
}

// Which properties are printed depends on the material: nothing for concrete, seven values for
// steel, the depth alone for other manufactured members, and four values for the rest. Steel is
// tested before isManufactured, so a steel member gets the steel list whatever that flag says.
void SectionProperties(TReportCursor& rc, const VeskCompMemberClass& m, SpanMaterialTypeSet material,
                       const SpanMaterialDataClass* record, const VeskSystemDataClass& s) {
  if (!record || material == smt_Concrete) return;
  const auto R = [&](RR r, double v) { return RoundedText(s, r, v); };
  const auto& b = record->basicData;
  const auto& d = record->spanData;
  HalfLineGap(rc);
  StyledLine(rc, QStringLiteral("Section Properties"), 0, kStyleBold);
  const int h4 = 4 * LetterWidth(rc.canvas, "H");
  if (material == smt_Steel) {
    // Second moments are divided by 1e6 and section moduli by 1e3 to match the powers of ten in
    // the labels. An Ixx of 85,200,000 mm^4 is passed to the rounding rule as 85.2 and printed in
    // front of "x 10^6". Change the divisor and the label together.
    TwoColumns(rc,
               {QStringLiteral("CSA = ") + R(RR::Area, b.CSA) + QStringLiteral(" mm^2^"),
                QStringLiteral("I \u00C8xx\u00C8 = ") + R(RR::Inertia, b.Ixx / 1e6) + QStringLiteral(" x 10^6^ mm^4^"),
                QStringLiteral("Z\u00C8xx\u00C8 = ") + R(RR::Inertia, b.Zxx / 1e3) + QStringLiteral(" x 10^3^ mm^3^"),
                QStringLiteral("I \u00C8yy\u00C8 = ") + R(RR::Inertia, d.Iyy / 1e6) + QStringLiteral(" x 10^6^ mm^4^")},
               {QStringLiteral("Z\u00C8yy\u00C8 = ") + R(RR::Inertia, d.Zyy / 1e3) + QStringLiteral(" x 10^3^ mm^3^"),
                QStringLiteral("F\u00C8y\u00C8 = ") + R(RR::Stress, d.fyld) + QStringLiteral(" MPa"),
                QStringLiteral("E = ") + R(RR::Stress, b.YMod) + QStringLiteral(" MPa")},
               h4);
    return;
  }
  if (m.isManufactured()) {
    DrawReportLine(rc, QStringLiteral("Depth = ") + R(RR::Distance, b.Depth) + QStringLiteral(" mm"), QStringLiteral("|="));
    return;
  }
  TwoColumns(rc,
             {QStringLiteral("CSA = ") + R(RR::Area, b.CSA) + QStringLiteral(" mm^2^"),
              QStringLiteral("Z\u00C8xx\u00C8 = ") + R(RR::Inertia, b.Zxx / 1e3) + QStringLiteral(" x 10^3^ mm^3^"),
              QStringLiteral("I \u00C8xx\u00C8 = ") + R(RR::Inertia, b.Ixx / 1e6) + QStringLiteral(" x 10^6^ mm^4^")},
             {QStringLiteral("E = ") + R(RR::StressRatio, b.YMod) + QStringLiteral(" MPa")}, h4);
}

// The segment heading is tied to an axial load on this axis, found by HasAxialLoadOnAxis. The
// contraflexure line depends on the restraint data alone, so either line can appear without the
// other.
void RestraintNotes(TReportCursor& rc, const VeskCompMemberClass& m, LoadAxisTypeSet axis) {
  if (m.restraintData() && m.restraintData()->retraintsAtPointsOfCF())
    DrawReportLine(rc, QStringLiteral("Restraints considered at points of contraflexure."));
  if (HasAxialLoadOnAxis(axis, m)) DrawReportLine(rc, GetRestraintSegmentHeading(m));
}

void WindSpeeds(TReportCursor& rc, const VeskCompMemberClass& m) {
  const VeskCompWindDataClass* w = m.windData();
  if (!w) return;
  const auto& d = w->windData;
  QStringList speeds;
  if (w->WSS() != 0) speeds << QStringLiteral("V\u00C8s\u00C8 = ") + WholeNumberText(w->WSS()) + QStringLiteral(" m/s");
  if (w->WSP() != 0) speeds << QStringLiteral("V\u00C8p\u00C8 = ") + WholeNumberText(w->WSP()) + QStringLiteral(" m/s");
  if (w->WSU() != 0) speeds << QStringLiteral("V\u00C8u\u00C8 = ") + WholeNumberText(w->WSU()) + QStringLiteral(" m/s");
  // Without any non-zero speed the whole section is left out, heading and pressure coefficients
  // included, even if coefficients have been set.
  if (speeds.isEmpty()) return;
  HalfLineGap(rc);
  StyledLine(rc, QStringLiteral("Selected Wind Speeds"), 0, kStyleHeading);
  DrawReportLine(rc, speeds.join(QStringLiteral(", ")));
  auto coefficients = [](std::initializer_list<double> cs) {
    QStringList parts;
    int k = 1;
    for (double c : cs) {
      if (c != 0) parts << QStringLiteral("C\u00C8pt%1\u00C8 = ").arg(k) + DecimalsText(2, c);
      // The counter advances for skipped zeros too, so a label keeps the number of its position.
      // The list 0.9, 0, -0.65, 0 gives Cpt1 = 0.90 and Cpt3 = -0.65, and four zeros give an empty
      // text, which drops the line.
      ++k;
    }
    return parts.join(QStringLiteral(", "));
  };
  const QString nonCyclonic = coefficients({d.CPT1NonCyc, d.CPT2NonCyc, d.CPT3NonCyc, d.CPT4NonCyc});
  if (!nonCyclonic.isEmpty()) DrawReportLine(rc, QStringLiteral("Non Cyclonic co-eff. ") + nonCyclonic);
  const QString cyclonic = coefficients({d.CPT1Cyc, d.CPT2Cyc, d.CPT3Cyc, d.CPT4Cyc});
  if (!cyclonic.isEmpty()) DrawReportLine(rc, QStringLiteral("Cyclonic co-eff. ") + cyclonic);
}

// The load tables of one kind; whether the member has loads of that kind.
bool LoadTables(TReportCursor& rc, const VeskCompMemberClass& m, bool lateral, bool& serviceabilityNote) {
  const LoadAxisTypeSet loadsAxis = lateral ? lat_YAxis : lat_XAxis;
  const LoadingConditionsData d = GatherLoadingConditions(m, loadsAxis);
  // With the load case structure the list of cases decides. Otherwise a frame member counts as
  // loaded even with no member loads of its own, so that the line naming its source, or the one
  // for a missing model, is still printed.
  const bool has = d.loadCaseStructure ? !d.loadCases.empty() : (!d.memberLoads.empty() || d.frameMember);
  if (!has) return false;
  StyledLine(rc, lateral ? QStringLiteral("LATERAL/HORIZONTAL LOADS") : QStringLiteral("GRAVITY/VERTICAL LOADS"), 0,
             kStyleHeading);
  const int W = LetterWidth(rc.canvas, "W");
  if (d.loadCaseStructure) {
    StyledLine(rc, QStringLiteral("Applied Loads"), 0, kStyleHeading);
    DrawReportTable(rc, LoadCaseTableColumns(d.loadCases), 2 * W);
    for (const CombinationFactorTable& t : d.factorTables) {
      // Tables not marked as strength are skipped here. When a strength table also carries
      // serviceability factors, the flag is raised for the note about values in brackets. This
      // function never lowers the flag, so one variable can serve two calls in a row.
      if (!t.strength) continue;
      DrawLoadCombinationFactorTable(rc, t);
      if (!t.serviceability.empty()) serviceabilityNote = true;
    }
    return true;
  }
  if (d.frameMember && !d.frameLinked) {
    DrawReportLine(rc, kNoFrameModelLine);
  } else if (d.frameMember) {
    DrawReportLine(rc, QStringLiteral("Applied loads sourced from ") + d.frameSource + QStringLiteral(" source file:"));
    DrawReportLine(rc, d.frameFile + QStringLiteral(" (") + d.frameDate + QStringLiteral(")"));
    DrawReportLine(rc, QStringLiteral("The following ") + d.frameSource + QStringLiteral(" loading conditions are applied"));
  } else {
    StyledLine(rc, QStringLiteral("Applied Loads"), 0, kStyleHeading);
    // Analysis without design has no f/F column, hence four columns instead of five. The f/F cells
    // are filled with empty texts so that every column has the same number of rows as the others.
    std::vector<ReportTableColumn> cols(m.analyseLoadsOnly() ? 4 : 5);
    cols[0].head = QStringLiteral("LC");
    cols[1].head = QStringLiteral("TYPE");
    cols[2].head = QStringLiteral("MAGNITUDE");
    cols[3].head = QStringLiteral("LOCATION");
    if (cols.size() > 4) cols[4].head = QStringLiteral("f/F");
    for (const MemberLoadRow& r : d.memberLoads) {
      cols[0].cells.push_back({r.loadCase, r.critical});
      cols[1].cells.push_back({r.type, r.critical});
      cols[2].cells.push_back({r.magnitude, r.critical});
      cols[3].cells.push_back({LoadLocationText(r.location), r.critical});
      if (cols.size() > 4) cols[4].cells.push_back({QString(), r.critical});
    }
    DrawReportTable(rc, cols, int(std::lround(1.5 * W)));
  }
  if (!d.combinationFactors.empty()) {
    StyledLine(rc, QStringLiteral("COMBINATION FACTORS"), 0, kStyleBold);
    std::vector<ReportTableColumn> cols(1);
    // The first column holds the row names, so each combination column must supply exactly two
    // cells in the same order, dead then live. A live factor containing "(" holds a serviceability
    // value in brackets, and that calls for the explaining note.
    cols[0].cells = {{QStringLiteral("DL x")}, {QStringLiteral("LL x")}};
    for (const auto& c : d.combinationFactors) {
      ReportTableColumn col;
      col.head = c.heading;
      col.bold = c.applyToOther;
      col.cells = {{c.dead}, {c.live}};
      if (c.live.contains(QLatin1Char('('))) serviceabilityNote = true;
      cols.push_back(col);
    }
    DrawReportTable(rc, cols, W);
  }
  return true;
}

// Whether the axis passed its checks: the engine's failure flags.
bool AxisPasses(const VeskCompMemberClass& m, const VeskCompCalculationDataClass* data) {
  // Without results there are no failure flags to read. The answer then rests on the loads: true
  // if either axis has an active load case, false if neither has one.
  if (!m.calculated() || !data) {
    const VeskCompLoadCaseCollectionClass* x = m.LCCollectionX();
    const VeskCompLoadCaseCollectionClass* y = m.LCCollectionY();
    return (x && x->numberOfActiveLoadCases() > 0) || (y && y->numberOfActiveLoadCases() > 0);
  }
  const auto& c = data->summary();
  return !(c.BeamOverStressed || c.BearingFailure || c.AxialExceeded || c.ShearExceeded || c.DeflectionExceeded ||
           c.MomentExceeded || c.EndReactExceeded || c.InterReactExceeded || c.HoleFailed || c.DynamicExceeded);
}

void LoadsAndActions(TReportCursor& rc, const TVeskRect& area, LoadAxisTypeSet axis, VeskSystemDataClass& s,
                     bool& passes, VeskCompMemberClass& m) {
  HalfLineGap(rc);
  // Right is set aside and zeroed so that the load tables start from a width of their own, then
  // the larger of the two is restored. The same is done again below around the design summary.
  int setAside = rc.rect.Right;
  rc.rect.Right = 0;
  bool note = false, drawn = false;
  if (axis == lat_XAxis) {
    drawn = LoadTables(rc, m, false, note);
    // A rotated member shows its lateral loads in the X block, and the Y block then draws no
    // tables, so they do not appear twice. LoadTables stands first in the "or" because the reverse
    // order would skip the call, and the drawing with it, whenever the gravity tables were drawn.
    if (m.memberRotation() != 0) drawn = LoadTables(rc, m, true, note) || drawn;
  } else if (m.memberRotation() == 0) {
    drawn = LoadTables(rc, m, true, note);
  }
  if (drawn) {
    DrawReportLine(rc, QStringLiteral("Note : LC that can be applied to other members are in bold"));
    if (note) DrawReportLine(rc, QStringLiteral("Values in () are the serviceability combination factors"));
  }
  rc.rect.Right = std::max(rc.rect.Right, setAside);
  HalfLineGap(rc);
  StyledLine(rc,
             QString::fromLatin1(axis == lat_YAxis ? "Y-Axis Actions" : "X-Axis Actions") +
                 (m.analyseLoadsOnly() ? QString() : QStringLiteral(" / Design check results")),
             0, kStyleHeading);
  const VeskCompCalculationDataClass* data = AxisData(m, axis);
  if (!m.analyseLoadsOnly()) {
    int crit = data ? data->criticalComb() : 1;
    // The heading needs a combination from 1 to 15. A value outside that range, such as the 0 of
    // an axis without a critical combination, falls back to 1, as missing results do.
    if (crit < 1 || crit > 15) crit = 1;
    StyledLine(rc, QStringLiteral("Critical Combination for Strength is ") + GetAppliedCombinationHeading(axis, m, crit),
               0, kStyleBold);
  }
  HalfLineGap(rc);
  setAside = rc.rect.Right;
  rc.rect.Right = 0;
  if (data && m.calculated()) {
    const bool toPrinter = s.systemData.PrintToPrinter;
    // The design summary reads this flag to choose between screen and printer layout. On the
    // printer path it keeps the font and colour already set on the canvas instead of resetting
    // them to plain black. The caller's value is put back right after the call, which is why the
    // settings are not const here.
    s.systemData.PrintToPrinter = true;
    TVeskRect at = area;
    at.Left = rc.rect.Left;
    at.Top = at.Bottom = rc.rect.Top;
    at.Right = at.Left;
    // Starts as the current rectangle, so the maxima below change nothing if the summary returns
    // without filling it in.
    TVeskRect out = rc.rect;
    DrawCompDesignSummary(rc, at, axis == lat_YAxis ? 1 : 0, s, m, out);
    s.systemData.PrintToPrinter = toPrinter;
    rc.rect.Top = std::max(rc.rect.Top, out.Top);
    rc.rect.Bottom = std::max(rc.rect.Bottom, out.Bottom);
    rc.rect.Right = std::max(rc.rect.Right, out.Right);
    // The summary shifts the cursor's left edge for its own margin, so the edge from before the
    // call is restored.
    rc.rect.Left = at.Left;
  }
  rc.rect.Right = std::max(rc.rect.Right, setAside);
  // Combined with the earlier value, so a pass on this axis cannot undo a failure recorded before
  // the call.
  passes = passes && AxisPasses(m, data);
}

QString CautionFor(const VeskCompMemberClass& m, LoadAxisTypeSet axis, const CriticalValuesClass& v,
                   const VeskSystemDataClass& s) {
  const auto& c = v.criticalData;
  // Carries the closing bracket for all three texts below, whose opening brackets stand after
  // "With Caution". When adding a variant, end it with this part.
  const QString from = QStringLiteral(" from ") + CombinationHeading(m, axis, c.CombNumber) + QStringLiteral(")");
  // For actions other than deflection the check ratio is quoted. For deflection, the absolute
  // deflection is quoted when its ratio is the larger, say 1.15 against 1.05, and the span ratio
  // when it is equal or smaller.
  if (c.ActionType != at_Deflect)
    return QStringLiteral("    With Caution (f/F max = ") + RoundedText(s, RR::StressRatio, c.CheckRatio) + from;
  if (c.MaxDeflectionRatio > c.MaxCheckRatio)
    return QStringLiteral("    With Caution (Max deflection = ") + RoundedText(s, RR::Distance, c.MaxDeflection) + from;
  return QStringLiteral("    With Caution (Max deflection ratio = ") +
         RoundedText(s, RR::Distance, c.MaxSpanDeflectionRatio) + from;
}

// Gives null when the axis has no results, when no combination is critical (a number of 0 or
// less), or when that combination has no record. GetCompCautionText relies on this to leave an
// axis out.
const CriticalValuesClass* CriticalOf(const VeskCompCalculationDataClass* d) {
  if (!d || d->criticalComb() <= 0) return nullptr;
  const CalculationCombinationDataClass* c = d->GetCombinationData(d->criticalComb());
  return c ? c->maxCriticalValues() : nullptr;
}

void AdoptAndNotes(TReportCursor& rc, const TVeskRect& area, LoadAxisTypeSet axis, const VeskSystemDataClass& s,
                   bool passes, const QString& notCalculated, const VeskCompMemberClass& m,
                   const VeskCompMemberSpanClass* span) {
  const int W = LetterWidth(rc.canvas, "W");
  rc.rect.Left = area.Left + W;
  if (!m.analyseLoadsOnly()) {
    HalfLineGap(rc);
    DrawCompVerdict(rc, s, m, span ? span->GetSizeString() : QString(), passes, notCalculated);
  }
  HalfLineGap(rc);
  rc.rect.Left = area.Left + W;
  bool headed = false;
  // The NOTES heading is drawn by whichever note comes first and at most once, so a block without
  // notes shows no empty heading. Call it before drawing any new kind of note.
  auto heading = [&] {
    if (headed) return;
    StyledLine(rc, QStringLiteral("NOTES"), 0, kStyleHeading);
    headed = true;
  };
  if (m.isManufactured() && !m.analyseLoadsOnly()) {
    heading();
    const QStringList lines =
        CompBearingNoteLines(GatherCompBearingNotes(m, axis), m.GetNumberOfMemberXYSpans(m.usesXLists(axis)));
    for (int i = 0; i < lines.size(); ++i) DrawReportLine(rc, lines[i], i == 0 ? QStringLiteral("|=") : QStringLiteral("="));
  }
  // Notes wrap at the width already used by the block or at three fifths of the area less four W
  // widths, whichever is larger. With an area of 1000 and W of 10 that is 560, unless the block is
  // wider already.
  const int width = std::max(rc.rect.Right - rc.rect.Left,
                             int(std::lround(3.0 * (area.Right - area.Left) / 5)) - 4 * W);
  QString spans = m.GetSpansString(false, true);
  if (m.materialData() && m.materialData()->spanMaterialType() == smt_Timber) {
    const QString profile = m.GetDeflectionProfileNotes();
    // The line break makes WrappedLines start the profile notes as a paragraph of their own.
    if (!profile.isEmpty()) spans += QStringLiteral("\r\n") + profile;
  }
  if (!spans.trimmed().isEmpty()) {
    heading();
    WrappedLines(rc, spans, width, 0);
  }
  QString note = m.note();
  if (!note.isEmpty()) {
    const int star = note.indexOf(QLatin1Char('*'));
    if (star >= 0) {
      // The first "*" in the note marks a line break. If it stands alone on its line, the breaks
      // around it already do the work and it is simply removed, otherwise it is replaced by a
      // break: "A*B" becomes two lines. The tests on star keep both neighbour lookups inside the
      // text. Later stars are left to GetDecodedNotes.
      const bool keep = star > 0 && note[star - 1] == QLatin1Char('\n') && star + 1 < note.size() &&
                        note[star + 1] == QLatin1Char('\r');
      note.replace(star, 1, keep ? QString() : QStringLiteral("\r\n"));
    }
    // Decoding can leave nothing but blanks, so the text is trimmed and tested again before the
    // heading is drawn.
    note = m.GetDecodedNotes(note).trimmed();
    if (!note.isEmpty()) {
      heading();
      WrappedLines(rc, note, width, 0);
    }
  }
}

}  // namespace

bool HasAxialLoadOnAxis(LoadAxisTypeSet axis, const VeskCompMemberClass& member) {
  // Loads live in one of two places depending on this setting: the load cases held by the axis
  // results, or the member's own load lists. With load cases, one that is not set to apply is
  // ignored. Both collections count from 1, and a missing one means no axial load.
  if (member.compData.UseVeskDLDLoadStructure) {
    const VeskCompCalculationDataClass* data = AxisData(member, axis);
    const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
    for (int i = 1; cases && i <= cases->numberOfLoadCases(); ++i) {
      const VeskCompLoadCaseClass* c = cases->GetLoadCase(i);
      if (c && c->toApply() && c->loadType().compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0) return true;
    }
    return false;
  }
  const VeskCompMemberLoadCollectionClass* loads = axis == lat_YAxis ? member.memberLoadsY() : member.memberLoadsX();
  for (int i = 1; loads && i <= loads->numberOfMemberLoads(); ++i) {
    const VeskCompMemberLoadClass* l = loads->GetMemberLoad(i);
    if (l && l->loadType().compare(QStringLiteral("A"), Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

QString GetCompCautionText(const VeskCompMemberClass& member, const VeskSystemDataClass& settings) {
  const VeskCompCalculationDataClass* x = member.calculationDataX();
  const VeskCompCalculationDataClass* y = member.calculationDataY();
  const CriticalValuesClass* cx = CriticalOf(x);
  const CriticalValuesClass* cy = CriticalOf(y);
  // When X has no critical combination, Y speaks alone or the text is empty. With both present, Y
  // is quoted only if its ratio is strictly larger: 1.02 on X and 1.10 on Y quotes Y, while equal
  // ratios quote X.
  if (!x || x->criticalComb() <= 0)
    return cy ? CautionFor(member, lat_YAxis, *cy, settings) : QString();
  if (cy && cx && cx->checkRatio() < cy->checkRatio()) return CautionFor(member, lat_YAxis, *cy, settings);
  return cx ? CautionFor(member, lat_XAxis, *cx, settings) : QString();
}

std::vector<CompBearingNote> GatherCompBearingNotes(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  std::vector<CompBearingNote> notes;
  const VeskCompCalculationDataClass* data = AxisData(member, axis);
  if (!data) return notes;
  const VeskCompLoadCaseCollectionClass* cases = data->LCCollection();
  const int combinations = cases ? cases->numberOfLoadCombinations() : 0;
  for (int k = 1; k <= data->numberOfReactions(); ++k) {
    const CalcReactionClass* r = data->GetReaction(k);
    CompBearingNote note;
    note.support = k;
    double longest = 0;
    // The loop stops at the smaller of the two counts, as a reaction may hold fewer records than
    // there are combinations. A missing reaction skips the loop but still yields a note with
    // length 0, which keeps one note per support and the numbering unbroken.
    for (int c = 1; r && c <= std::min(combinations, r->numberOfCombData()); ++c) {
      const CombCalcReactionDataClass* comb = r->GetCombData(c);
      if (!comb) continue;
      if (comb->lateralBearing()) longest = std::max(longest, std::round(comb->lateralBearing()->bearingLength()));
      note.webStiffener = note.webStiffener || comb->webStiffner();
    }
    note.length = int(longest);
    notes.push_back(note);
  }
  return notes;
}

QStringList CompBearingNoteLines(const std::vector<CompBearingNote>& notes, int numberOfSpans) {
  QStringList lines;
  for (const CompBearingNote& n : notes) {
    QString line = QStringLiteral("Minimum Bearing Length for Support ") + QString::number(n.support);
    // The ends are recognised by support number, not by position in the list. With two spans,
    // support 1 is the left end, support 3 the right end, and support 2 gets blanks in place of an
    // end mark.
    if (n.support == 1)
      line += QStringLiteral(" (LHE)  = ");
    else if (n.support == numberOfSpans + 1)
      line += QStringLiteral(" (RHE) = ");
    else
      line += QStringLiteral("           = ");
    line += QString::number(n.length) + QStringLiteral(" mm");
    if (n.webStiffener) line += QStringLiteral(" with web stiffener");
    lines << line;
  }
  return lines;
}

void DrawCompSummaryText(TReportCursor& rc, const TVeskRect& area, LoadAxisTypeSet axis, TVeskRect& extent,
                         VeskSystemDataClass& settings, bool& passes, const CompSummaryParts& parts,
                         VeskCompMemberClass& member) {
  // Holds the caller's canvas state, since the parts below change font and colour as they go.
  TReportCanvasState keep(rc.canvas);
  const int W = LetterWidth(rc.canvas, "W");
  const int Hh = LetterHeight(rc.canvas, "H");
  rc.rect.Create(area.Left + W, area.Top, area.Left + W, area.Top);
  rc.rect.p_Tab = 0;
  // A member with the same spans about both axes keeps them in its X lists.
  const bool xSpans = member.usesXLists(axis);
  const VeskCompMemberSpanClass* span = member.GetMemberXYSpan(xSpans, 1);
  const VeskCompCalculationDataClass* data = AxisData(member, axis);
  // A member without material data is treated as timber, so it gets the general property list if
  // it has results.
  const SpanMaterialTypeSet material =
      member.materialData() ? member.materialData()->spanMaterialType() : smt_Timber;
  const int halfWidth = (area.Right - area.Left) / 2;

  // The mark is measured in the same larger bold font that WrappedLines uses for drawing it. Its
  // width becomes the indent, so a long description continues under its own first word and not
  // under the mark.
  if (parts.memberPart) {
    const QString head = QStringLiteral("Mark : ") + member.markNameOptional() + QStringLiteral("   ");
    QFont big = ResizedReportFont(rc.canvas, rc.canvas.font(), 2);
    int indent = 0;
    {
      TReportCanvasState k(rc.canvas);
      rc.canvas.setFont(WithReportStyles(big, kStyleBold));
      indent = rc.canvas.TextWidth(head);
    }
    WrappedLines(rc, head + member.description(), halfWidth, indent, 2, kStyleBold);
    // The section picture: 7 H heights square.
    const int base = int(rc.canvas.font().pointSizeF());
    const int box = 7 * Hh;
    TVeskRect picture;
    picture.Create(rc.rect.Left, rc.rect.Top + base / 2, rc.rect.Left + box, rc.rect.Top + base / 2 + box);
    VeskCompMaterialDataClass* section = span ? span->materialData() : nullptr;
    // Nothing is painted while measuring on the scratch canvas, but the box keeps its place in the
    // layout, so the measured and the drawn block come out the same size. A readable cross-section
    // file is preferred. Otherwise the section draws its own shape at the member's rotation.
    if (!member.analyseLoadsOnly() && section && !settings.systemData.PrintToDummyCanvas) {
      if (section->hasCrossSectionFile() && IsReadableNamedFile(section->crossSectionFile()))
        section->DrawCrossSectionToCanvas(rc.canvas, picture);
      else if (VeskMaterialDataClass* data = section->currentData())
        data->DrawCrossSection(rc.canvas, picture, member.memberRotation(), false, nullptr);
    }
    rc.rect.Left = picture.Right + W;
    QString title;
    if (member.analyseLoadsOnly()) {
      title = QStringLiteral("Analyse ");
    } else {
      title = QStringLiteral("Try ") + (span ? span->GetSizeString() : QString());
      if (member.memberRotation() != 0)
        title += QStringLiteral(" rotated ") + DecimalsText(1, member.memberRotation()) + QStringLiteral("^0^");
    }
    // What is left of the half width beside the picture: 500 less a box of 105 and two W of 12
    // gives 371. The floor of one W keeps the wrapping width positive in a narrow area.
    const int textWidth = std::max(W, halfWidth - box - 2 * W);
    const MemberTypeSet type = member.memberType();
    if (type == mt_CompFrame || type == mt_CompFrameAltGeo) {
      DrawReportLine(rc, title);
      DrawReportLine(rc, QStringLiteral("for the following group of MULTIFRAME members."));
      WrappedLines(rc, QStringLiteral("(groups separated by negative number indicates restraints have been reversed)"),
                   (area.Left + area.Right) / 2 - rc.rect.Left, 0);
      title = QStringLiteral("Source file : ");
    } else {
      title += (member.isColumn() ? QStringLiteral(" for Vert Height = ") : QStringLiteral(" for length = ")) +
               (xSpans ? member.BM_lengthXAxis() : member.BM_lengthYAxis()).trimmed();
      // From here title holds the line still to be drawn. Each optional part first draws the
      // pending line and then puts its own text in its place, so a pitched member with a spacing
      // gets three lines and a plain one gets one.
      if (member.pitch() != 0) {
        if (!member.isColumn()) title += QStringLiteral(" (Plan Length)");
        WrappedLines(rc, title, textWidth, 0);
        title = QStringLiteral("Actual Length = ");
        for (int i = 1; i <= member.GetNumberOfMemberXYSpans(xSpans); ++i)
          title += RoundedText(settings, RR::Distance, member.GetMemberXYSpan(xSpans, i)->spanLength()) +
                   QLatin1Char(' ');
      }
      if (member.spacing() != 0) {
        WrappedLines(rc, title, textWidth, 0);
        title = QStringLiteral("at spacing of ") + QString::number(member.spacing()) + QStringLiteral(" mm c/c max.");
      }
    }
    DrawBlankReportLine(rc);
    WrappedLines(rc, title, textWidth, 0);
    if (member.analyseLoadsOnly()) {
      rc.rect.Top += Hh / 3;
    } else {
      RestraintNotes(rc, member, axis);
      // The engine's record of a member not calculated holds no values.
      if (member.calculated()) SectionProperties(rc, member, material, FirstSpanRecord(data), settings);
      // The text beside the picture may be shorter than the picture, so the cursor goes at least a
      // third of a letter height below it before Left returns to the margin. Otherwise the wind
      // speeds would run into the picture.
      rc.rect.Top = std::max(rc.rect.Top, picture.Bottom + Hh / 3);
      rc.rect.Bottom = std::max(rc.rect.Bottom, rc.rect.Top);
      rc.rect.Left = area.Left + W;
      WindSpeeds(rc, member);
    }
  }
  rc.rect.Left = area.Left + W;
  if (parts.loads) LoadsAndActions(rc, area, axis, settings, passes, member);
  if (parts.adopt) AdoptAndNotes(rc, area, axis, settings, passes, parts.notCalculated, member, span);
  rc.rect.Bottom = std::max(rc.rect.Bottom, rc.rect.Top);
  extent = rc.rect;
}
