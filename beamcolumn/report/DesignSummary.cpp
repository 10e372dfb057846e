/*
 * Draws the design summary table of one axis: row labels down the left, one column per applied
 * combination, then a legend and warnings. DrawCompDesignSummary leaves early with a message when
 * there is nothing to tabulate. Otherwise it works in two passes that share a Layout:
 * DrawRowLabels decides which rows exist and records the top of each, and DrawCombinationColumn
 * places values at those tops. The label pass has to come first, as a value whose row has no
 * recorded top is skipped. Columns run left to right, each starting beyond the right edge reached
 * so far, so the cursor's Right must keep growing. The remaining functions turn engine values into
 * texts, colours and warning lines.
 */
#include "DesignSummary.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ActionTypeTexts.h"
#include "VeskCompCalculationData.h"
#include "VeskCompSystemData.h"
#include "VeskDesignVerdict.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace design_summary {

// Rows of the summary arrays.
enum SummaryRow { kAxial = 1, kShear, kNegMoment, kPosMoment, kMaxFF, kDeflection, kSpanRatio, kCantDeflection,
                  // These numbers index the engine's output arrays, so they cannot be reordered
                  // freely. Rows up to 9 have a value and a text, while the later ones are read
                  // here just for their suffix strings, and 14 is not used. Code below also counts
                  // on neighbours: rows 1 to 4 and the three deflection rows 6 to 8 are reached by
                  // arithmetic.
                  kAxialStrain, kBearingSuffix, kCrushingSuffix, kDynamicSuffix, kFrequencySuffix, kNotchSuffix = 15 };

// Line keys of the rows that are not f/F rows of an action type.
enum LineKey { kLineK1 = 100, kLineAxial, kLineShear, kLineNeg, kLinePos, kLineMaxFF, kLineAMax, kLineSMax, kLineMMax,
               // Rows for action types use the type's own number as key, so the named keys start
               // at 100 to stay clear of them. Reactions add their index to 1000 and reaction
               // moments to 2000, so reaction index 2 has keys 1002 and 2002.
               kLineHoles, kLineDeflection, kLineRatio, kLineDeflectionLimit, kLineTotalDeflection, kLineCant, kLineStrain, kLineDynamic, kLineFrequencyRatio,
               kLineFrequency, kLineReaction = 1000, kLineReactionMoment = 2000 };

// Written by the label pass and read by the column pass. A ruleTop of -1 means that no rule has
// been placed, and lowest is the deepest line reached, from which the text under the table
// continues.
struct Layout {
  int labelLeft = 0;
  int tableTop = 0;
  int ruleTop = -1;
  int lowest = 0;
  std::map<int, int> lineTop;           // key -> top of its line
  std::vector<ActionTypeSet> ffTypes;   // f/F rows by action type, in order
  std::map<int, std::array<int, 3>> nodeLines;  // node index -> tops of x, y, z (-1 none)
};

// Bundles what both passes read. It holds references and no copies of its own for the cursor,
// settings, member and results, so it must not outlive the call that built it.
struct Context {
  TReportCursor& rc;
  const VeskSystemDataClass& settings;
  const DesignSummaryMember& member;
  const VeskCompCalculationDataClass& data;
  bool colours = true;
  bool allRatios = false;
  double limit = 1;
};

void Track(Layout& layout, const TReportCursor& rc) { layout.lowest = std::max(layout.lowest, rc.rect.Top); }

// A label line; its top is kept under the key.
void Label(Context& cx, Layout& layout, int key, const QString& text, int styles = kStyleBold) {
  // Stored before the text is drawn, because drawing moves the cursor on to the next line.
  layout.lineTop[key] = cx.rc.rect.Top;
  DrawTextWithStyle(cx.rc, text, styles);
  Track(layout, cx.rc);
}

// Tells a real value from rounding noise, with 1e-6 as the threshold. Infinite and undefined
// numbers do not count as a value here.
bool NonZero(double v) { return std::isfinite(v) && std::fabs(v) > 1e-6; }

QString Suffix(const VeskCompCalculationDataClass& data, int c, int row) { return data.GetOutPutStrings(c, row); }

void DrawRowLabels(Context& cx, Layout& layout) {
  const DesignSummaryMember& m = cx.member;
  TReportCursor& rc = cx.rc;
  const bool design = !m.analyseLoadsOnly;
  // Leaves the first line of the table free on the label side. The combination headings are drawn
  // at tableTop, level with this blank line.
  DrawBlankReportLine(rc);
  if (design && m.nonManufacturedTimber) Label(cx, layout, kLineK1, QStringLiteral("K\u00C81\u00C8"));
  DrawTextWithStyle(rc, QStringLiteral("Max Internal Actions"), kStyleHeading);
  Label(cx, layout, kLineAxial, QStringLiteral("Axial(kN)(-ve = comp)"));
  Label(cx, layout, kLineShear, QStringLiteral("Shear (kN)"));
  Label(cx, layout, kLineNeg, QStringLiteral("Neg Moment(kN.m)"));
  Label(cx, layout, kLinePos, QStringLiteral("Pos Moment(kN.m)"));
  // The rule goes under the four action rows. It is drawn after the columns, when the full table
  // width is known, so only its height is kept here.
  layout.ruleTop = rc.rect.Top;
  if (design) {
    if (m.otherMaterial()) {
      if (cx.allRatios) {
        // One row per action type that has a non-zero ratio in at least one combination. The
        // search stops at the first such combination, which also settles the wording of the
        // bearing label below. Deflection is left out because it has rows of its own.
        for (int t = 0; t < kActionTypeCount; ++t) {
          const auto type = ActionTypeSet(t);
          if (type == at_Deflect) continue;
          int first = 0;
          for (int c = 1; c <= kLoadCombinationCount && !first; ++c)
            if (NonZero(cx.data.GetAllf_F(c, type))) first = c;
          if (!first) continue;
          QString label = QStringLiteral("f/F ") + ActionTypeName(type);
          // Steel always gets the web buckle wording. For other materials the fastener is named
          // when its ratio is the larger one in the first combination with a bearing ratio, for
          // instance 0.8 against 0.5.
          if (type == at_SupportBearing) {
            if (m.steel)
              label += QStringLiteral("(Web Buckle)");
            else if (std::fabs(cx.data.GetAllf_F(first, at_FastenerBearing)) >
                     std::fabs(cx.data.GetAllf_F(first, at_SupportBearing)))
              label += QStringLiteral("(fastener)");
          }
          layout.ffTypes.push_back(type);
          Label(cx, layout, t, label);
        }
      } else {
        Label(cx, layout, kLineMaxFF, QStringLiteral("f/F max"));
      }
    }
    if (m.manufactured) {
      Label(cx, layout, kLineAMax, QStringLiteral("A/Max Axial"));
      Label(cx, layout, kLineSMax, QStringLiteral("S/Max Shear"));
      Label(cx, layout, kLineMMax, QStringLiteral("M/Max Moment"));
    }
    bool holes = false;
    for (int c = 1; c <= kLoadCombinationCount; ++c) holes = holes || NonZero(cx.data.GetAllf_F(c, at_Hole));
    if (cx.data.hasHole() && holes) Label(cx, layout, kLineHoles, QStringLiteral("f/F Holes"));
    const QString local = m.frameFromModel() && m.checkLocalDeflection ? QStringLiteral("Local ") : QString();
    // Cantilevers alone have no span deflection to show (never 0.00).
    if (m.hasSpanBetweenSupports) {
      Label(cx, layout, kLineDeflection, local + QStringLiteral("Deflect. (mm)"));
      Label(cx, layout, kLineRatio, local + QStringLiteral("Deflect. Ratio L/d"));
    }
    Label(cx, layout, kLineDeflectionLimit, local + QStringLiteral("Deflect. Limit (mm)"));
    bool unchecked = false;
    // An applied combination without a deflection check shows "not checked" in the deflection
    // rows. One such combination is enough to bring in the total deflection row, so that a figure
    // is still given.
    for (int c = 1; c <= kLoadCombinationCount; ++c) unchecked = unchecked || (m.applied[size_t(c)] && m.deflectionNotChecked[size_t(c)]);
    if (m.liveLoadDeflectionOnly || unchecked) Label(cx, layout, kLineTotalDeflection, QStringLiteral("Total Deflect. (mm)"));
    if (cx.data.summary().CantDeflectionFound) Label(cx, layout, kLineCant, QStringLiteral("Cant. Deflect. (mm)"));
    if (cx.data.summary().AxialStrainFound) Label(cx, layout, kLineStrain, QStringLiteral("Axial Strain (mm)"));
    if (m.checkStaticPointLoad) Label(cx, layout, kLineDynamic, QStringLiteral("Dynamic Ratio (1kN static)"));
    if (m.checkNaturalFrequency) {
      Label(cx, layout, kLineFrequencyRatio, QStringLiteral("Natural Frequency Ratio"));
      Label(cx, layout, kLineFrequency, QStringLiteral("Natural Frequency (Hz)"));
    }
  }
  // Half a letter height separates the reactions from the rows above. Bottom is set to the same
  // line, so the heading starts on a clean line.
  rc.rect.Top += std::abs(rc.canvas.TextHeight(QStringLiteral("i"))) / 2;
  rc.rect.Bottom = rc.rect.Top;
  DrawTextWithStyle(rc, m.frameFromModel() ? QStringLiteral("Node Actions")
                        : m.isColumn       ? QStringLiteral("Lateral Reactions")
                                           : QStringLiteral("Reactions"),
                    kStyleHeading);
  const int n = int(m.reactions.size());
  for (int i = 0; i < n; ++i) {
    const DesignSummaryReaction& r = m.reactions[size_t(i)];
    // Reactions that do not apply get no label, but the key still uses the reaction's own index,
    // which is how the column pass finds the matching line.
    if (!r.applied) continue;
    QString end;
    // The first entry is tested before the last, so a single reaction is marked as left or top.
    if (i == 0) end = m.isColumn ? QStringLiteral("- Top") : QStringLiteral("- Left");
    else if (i == n - 1) end = m.isColumn ? QStringLiteral("- Bottom") : QStringLiteral("- Right");
    Label(cx, layout, kLineReaction + i, r.showString + QStringLiteral(" Force(kN)") + end);
    bool moment = false;
    // The moment line appears if any applied combination exceeds 0.01 in size. The column pass
    // uses the same limit for each value, so change both together.
    for (int c = 1; c <= kLoadCombinationCount; ++c) moment = moment || (m.applied[size_t(c)] && std::fabs(r.moment[size_t(c)]) > 0.01);
    if (moment) {
      layout.lineTop[kLineReactionMoment + i] = rc.rect.Top;
      const int left = rc.rect.Left;
      // Indented by the width of the reaction's name, so "Moment" stands under "Force" without
      // repeating the name. Left is restored for the next label.
      rc.rect.Left += ReportTextWidth(rc.canvas, r.showString);
      DrawTextWithStyle(rc, QStringLiteral(" Moment(kN.m)"), kStyleBold);
      rc.rect.Left = left;
      Track(layout, rc);
    }
  }
  if (m.frameFromModel() && m.hasFrameModel && (m.showNodeX || m.showNodeY || m.showNodeZ)) {
    DrawBlankReportLine(rc);
    DrawTextWithStyle(rc, QStringLiteral("Node Disp. mm {GA}"), kStyleHeading);
    for (size_t i = 0; i < m.nodes.size(); ++i) {
      const DesignSummaryNode& node = m.nodes[i];
      // A node without a name gets no entry in nodeLines, and the column pass goes through those
      // entries alone, so its displacements are not drawn either.
      if (node.name.trimmed().isEmpty()) continue;
      std::array<int, 3> tops{-1, -1, -1};
      bool first = true;
      const bool shown[3] = {m.showNodeX, m.showNodeY, m.showNodeZ};
      const char* axes[3] = {"   x-axis", "   y-axis", "   z-axis"};
      for (int a = 0; a < 3; ++a) {
        if (!shown[a]) continue;
        tops[size_t(a)] = rc.rect.Top;
        const int left = rc.rect.Left;
        // The node's name is written on the first axis shown, whichever that is. The following
        // axes are indented by its width instead. An axis not shown keeps a top of -1, which the
        // column pass skips.
        if (!first) rc.rect.Left += ReportTextWidth(rc.canvas, node.name);
        DrawTextWithStyle(rc, (first ? node.name : QString()) + QString::fromLatin1(axes[a]), kStyleBold);
        rc.rect.Left = left;
        first = false;
      }
      layout.nodeLines[int(i)] = tops;
      Track(layout, rc);
    }
  }
  Track(layout, rc);
}

// The digits a right-aligned text is fitted by: "fail" as "5555".
QString DigitsOf(const QString& text) {
  // The word has no digits to measure, so four stand in for it. For other texts the digits are
  // collected without point, sign or unit, so "12.5 %" becomes "125", and a text with no digits
  // counts as "0".
  if (text == QStringLiteral("fail")) return QStringLiteral("5555");
  QString digits;
  for (QChar ch : text)
    if (ch.isDigit()) digits += ch;
  return digits.isEmpty() ? QStringLiteral("0") : digits;
}

struct Column {
  Context& cx;
  int left = 0;
  int decimals = 2;  // of the stress-ratio rule
  TColor normal = clBlack;
  bool bold = false;

  // A number aligned on "." of the column, or a right-aligned text ending
  // where its fitted number would; gives the drawn text's rectangle.
  QRect Value(int top, const QString& text, bool red = false, bool rightAligned = false, bool extraBold = false) {
    TReportCanvasState state(cx.rc.canvas);
    cx.rc.canvas.setFontColor(red && cx.colours ? TColor(kReportRed) : normal);
    if (bold || extraBold) cx.rc.canvas.setFont(WithReportStyles(cx.rc.canvas.font(), kStyleBold));
    const int widest = cx.rc.rect.Right;
    // Cleared so that Right afterwards holds the end of this text alone, which the returned
    // rectangle needs. The widest edge so far is merged back in below, because the next column
    // starts from it.
    cx.rc.rect.Right = 0;
    if (rightAligned && cx.rc.columns.IsSet(u'.')) {
      const QString fitted = FormatToSummaryTemplate(DigitsOf(text), decimals);
      // The right edge is the column's decimal point plus the width of the decimals. With the
      // column at 300, its point 30 further and ".55" 18 wide, the edge is 348, and a "fail" 24
      // wide starts at 324. If no point has been set for the column, the text is drawn from the
      // left edge instead.
      const int end = left + cx.rc.columns.Column(u'.') + ReportTextWidth(cx.rc.canvas, fitted.mid(fitted.indexOf(u'.')));
      DrawReportTextAt(cx.rc, end - ReportTextWidth(cx.rc.canvas, text), top, text);
    } else {
      DrawReportTextAt(cx.rc, left, top, text, QStringLiteral("."));
    }
    const int right = cx.rc.rect.Right;
    cx.rc.rect.Right = std::max(widest, right);
    const int height = std::abs(cx.rc.canvas.TextHeight(QStringLiteral("H")));
    return QRect(QPoint(right - ReportTextWidth(cx.rc.canvas, text), top), QPoint(right, top + height));
  }
};

// Values that truncate to more than 900 stand for a failed check, so 900.9 still reads as a number
// and 901 as "fail". A value that is not finite fails as well.
bool Fails(double v) { return std::isfinite(v) ? std::trunc(v) > 900 : true; }

// A check ratio: one over the member's limit never reads as the limit.
QString RatioText(const Context& cx, double v) {
  return CheckRatioText(cx.settings.stressRatioRound(), v, cx.limit);
}
double MemberLimit(const DesignSummaryMember& m) {
  // The limit that ratios are compared with, normally 1. A limit of 1.2 lets a ratio of 1.15 pass
  // without red. Zero, negative or non-finite input falls back to 1.
  return std::isfinite(m.allowableStress) && m.allowableStress > 0 ? m.allowableStress : 1.0;
}

// The texts of rows 1 to 9 as shown, for the number template.
QString RowText(const Context& cx, int c, int row) {
  // Both the number template and the drawing take their texts from here, so the alignment is
  // worked out from the very texts that are printed. Where a value reads "fail", its suffix is
  // dropped. A span ratio above 1000 is shown as ">1000", and rows past 9 give an empty text.
  const double v = cx.data.GetOutPutValues(c, row);
  const QString suffix = Suffix(cx.data, c, row);
  switch (row) {
    case kAxial: return Fails(v) ? QStringLiteral("fail") : RoundedText(cx.settings, VeskRoundingRule::Force, v) + suffix;
    case kShear: return RoundedText(cx.settings, VeskRoundingRule::Force, v) + suffix;
    case kNegMoment:
    case kPosMoment: return RoundedText(cx.settings, VeskRoundingRule::Moment, v) + suffix;
    case kMaxFF: return Fails(v) ? QStringLiteral("fail") : RatioText(cx, v) + suffix;
    case kDeflection:
      return Fails(v) ? QStringLiteral("fail") : RoundedText(cx.settings, VeskRoundingRule::StressRatio, v) + suffix;
    case kSpanRatio: return (v > 1000 ? QStringLiteral(">1000") : WholeNumberText(v)) + suffix;
    case kCantDeflection:
      return Fails(v) ? QStringLiteral("fail") : RoundedText(cx.settings, VeskRoundingRule::Distance, v) + suffix;
    case kAxialStrain: return RoundedText(cx.settings, VeskRoundingRule::Distance, v);
    default: return QString();
  }
}

QString NumberTemplate(const Context& cx, int c) {
  // Finds the most characters before and after the point among the nine rows. "-12.5" and "0.853"
  // give 3 and 3, so the template is "000.000". A minus sign and a suffix count as characters too,
  // and texts without a point, such as "fail", have no say.
  int before = 1, after = 0;
  for (int row = kAxial; row <= kAxialStrain; ++row) {
    const QString t = RowText(cx, c, row);
    const qsizetype dot = t.indexOf(u'.');
    if (dot < 0) continue;
    before = std::max(before, int(dot));
    after = std::max(after, int(t.size() - dot - 1));
  }
  return QString(before, u'0') + QStringLiteral(".") + QString(after, u'0');
}

void DrawCombinationColumn(Context& cx, Layout& layout, int c, TColor normal) {
  TReportCursor& rc = cx.rc;
  const DesignSummaryMember& m = cx.member;
  const auto& data = cx.data;
  const VeskSystemDataClass& s = cx.settings;
  Column col{cx};
  // Starts one W beyond everything drawn so far. The columns therefore have to be drawn in order,
  // and Right must not be reset between them.
  col.left = rc.rect.Right + ReportTextWidth(rc.canvas, QStringLiteral("W"));
  col.decimals = s.stressRatioRound() ? s.stressRatioRound()->signficantDigits1() : 2;
  col.normal = normal;
  // The whole column of the critical combination is printed in bold.
  col.bold = c == data.criticalComb();
  {
    TReportCanvasState state(rc.canvas);
    rc.canvas.setFont(WithReportStyles(rc.canvas.font(), kStyleBold));
    DrawReportTextAt(rc, col.left, layout.tableTop, m.headings[size_t(c)]);
  }
  {
    // Measuring the template sets the column's decimal point before the first value is placed, and
    // nothing is drawn. A scratch rectangle is used so that the cursor itself does not move.
    VeskDrawTextClass item(nullptr);
    item.SetData(QStringLiteral(" ") + NumberTemplate(cx, c), QStringLiteral("|."));
    TVeskRect scratch = rc.rect;
    scratch.Left = col.left;
    scratch.p_Tab = 0;
    MeasureTextLine(rc.canvas, rc.columns, scratch, item);
  }
  // Gives -1 for a row that has no label. The count comes first because indexing the map directly
  // would add the missing key with a top of 0.
  auto top = [&](int key) { return layout.lineTop.count(key) ? layout.lineTop[key] : -1; };
  // A ratio that is not finite counts as over the limit and is shown in red, not passed silently.
  auto over = [&](double v) { return !std::isfinite(v) || v > cx.limit; };
  const bool design = !m.analyseLoadsOnly;
  if (design && m.nonManufacturedTimber && top(kLineK1) >= 0)
    col.Value(top(kLineK1), RoundedText(s, VeskRoundingRule::StressRatio, m.k1Beam[size_t(c)]));
  // Rows 1 to 4.
  const int actionKeys[] = {kLineAxial, kLineShear, kLineNeg, kLinePos};
  for (int row = kAxial; row <= kPosMoment; ++row) {
    const QString t = RowText(cx, c, row);
    col.Value(top(actionKeys[row - 1]), t, false, t == QStringLiteral("fail"));
  }
  if (design) {
    if (m.otherMaterial()) {
      if (cx.allRatios) {
        const bool percent = s.compSystemData() && s.compSystemData()->compData.ShowPercentageCapacity;
        for (ActionTypeSet type : layout.ffTypes) {
          const double v = data.GetAllf_F(c, type);
          QString t;
          bool right = true;
          // Words and percentages are aligned by their right edge, plain ratios on the decimal
          // point. "fail" takes priority over the percentage form.
          if (Fails(v))
            t = QStringLiteral("fail");
          else if (percent)
            t = CheckPercentText(v, cx.limit) + QStringLiteral(" %");
          else {
            t = RatioText(cx, v);
            right = false;
          }
          if (type == at_SupportBearing || type == at_FastenerBearing) t += Suffix(data, c, kBearingSuffix);
          if (type == at_SupportCrushing) t += Suffix(data, c, kCrushingSuffix);
          if (type == at_Notch) t += QStringLiteral(" ") + Suffix(data, c, kNotchSuffix);
          const QRect drawn = col.Value(top(type), t, over(v), right);
          // Clickable areas are registered for plain ratios alone, and only if the caller supplied
          // a handler. The rectangle is the one returned for the drawn text.
          if (!right && m.addClick) m.addClick(drawn, type, c);
        }
      } else {
        const double v = data.GetOutPutValues(c, kMaxFF);
        // No ratio at all while checks were left out: nothing was worked to
        // read 0.00 from.
        const bool unworked = !(std::fabs(v) > 0) && !m.notFullyChecked.isEmpty();
        // The test behind unworked is written as "not greater than zero", so an undefined ratio is
        // caught along with zero. Such a cell is shown in red, as an exceeded one is.
        const QString t = unworked ? QString::fromLatin1(kNotCheckedText) : RowText(cx, c, kMaxFF);
        col.Value(top(kLineMaxFF), t, over(v) || unworked, t == QStringLiteral("fail"));
      }
    }
    if (m.manufactured) {
      const int keys[] = {kLineAMax, kLineSMax, kLineMMax};
      // Slots 1 to 3 of the chart maxima follow the order of the keys above. For shear in a member
      // of other material, the failure mark and its location are added in braces.
      for (int j = 1; j <= 3; ++j) {
        const double v = data.GetChartMax(c, j);
        QString t = RatioText(cx, v);
        if (j == 2 && m.otherMaterial())
          t = QStringLiteral(" ") + t + QStringLiteral(" {") + QString(data.GetFailStr(c)) + QStringLiteral(" ") +
              data.GetFailLocn(c) + QStringLiteral("}");
        col.Value(top(keys[j - 1]), t, over(v));
      }
    }
    // Slot 4 holds the ratio at holes. A combination with zero there leaves its cell empty, even
    // though the row exists for the sake of another one.
    if (top(kLineHoles) >= 0 && data.GetChartMax(c, 4) != 0) {
      const double v = data.GetChartMax(c, 4);
      QString t = RatioText(cx, v);
      if (m.otherMaterial()) t = QStringLiteral(" ") + t + QStringLiteral(" {") + data.GetChartMaxString(c, 4) + QStringLiteral("}");
      col.Value(top(kLineHoles), t, over(v));
    }
    // The position j serves three lookups at once: the line key, the summary row (6, 7 and 8) and
    // the engine's limit flags. The order of this array therefore has to follow those rows.
    const int deflectionKeys[] = {kLineDeflection, kLineRatio, kLineCant};
    const bool checked = !m.deflectionNotChecked[size_t(c)];
    for (int j = 1; j <= 3; ++j) {
      const int key = deflectionKeys[j - 1];
      if (top(key) < 0) continue;
      // Without a limit the engine made no check: no value to show.
      if (!checked) {
        col.Value(top(key), QStringLiteral("not checked"));
        continue;
      }
      const QString t = RowText(cx, c, kDeflection + j - 1);
      const bool exceeded = data.GetDefLimitArray(c, j) != 0;
      // An exceeded limit shows in red and in bold. The second position is the span ratio, a whole
      // number with no point to align on, so it is set by its right edge, as "fail" is.
      col.Value(top(key), t, exceeded, j == 2 || t == QStringLiteral("fail"), exceeded);
    }
    if (top(kLineDeflectionLimit) >= 0)
      col.Value(top(kLineDeflectionLimit),
                checked && m.deflectionLimit[size_t(c)] > 0
                    ? KeptRuleText(s, VeskRoundingRule::Distance, m.deflectionLimit[size_t(c)], 1)
                    : QStringLiteral("-"));
    if (top(kLineTotalDeflection) >= 0)
      col.Value(top(kLineTotalDeflection), RoundedText(s, VeskRoundingRule::StressRatio, m.totalDeflection[size_t(c)]));
    if (top(kLineStrain) >= 0) col.Value(top(kLineStrain), RowText(cx, c, kAxialStrain));
    // Dynamics hold one value for the member: shown under combination 2.
    const bool dynamicsColumn = c == 2;
    if (top(kLineDynamic) >= 0) {
      const auto* crit = data.GetMaxStressFactor(at_StaticDeflection);
      // A missing record gives a ratio of 0 instead of stopping the column, and the same holds for
      // the frequency lookups below.
      const CriticalValuesClass* cv = crit ? crit->GetCriticalValues(at_StaticDeflection) : nullptr;
      const double v = cv ? cv->checkRatio() : 0;
      if (dynamicsColumn)
        col.Value(top(kLineDynamic), RatioText(cx, v) + Suffix(data, c, kCrushingSuffix), over(v));
      else
        col.Value(top(kLineDynamic), QStringLiteral("-.-"));
    }
    if (top(kLineFrequencyRatio) >= 0) {
      const auto* critRatio = data.GetMaxStressFactor(at_Dynamic);
      const CriticalValuesClass* cr = critRatio ? critRatio->GetCriticalValues(at_Dynamic) : nullptr;
      const double ratio = cr ? cr->checkRatio() : 0;
      const auto* critValue = data.GetMaxDesignValue(at_Dynamic);
      const CriticalValuesClass* cf = critValue ? critValue->GetCriticalValues(at_Dynamic) : nullptr;
      const double frequency = cf ? cf->designValue() : 0;
      if (dynamicsColumn) {
        col.Value(top(kLineFrequencyRatio),
                  ratio == 0 ? QStringLiteral("N/A")
                             : RatioText(cx, ratio) + Suffix(data, c, kDynamicSuffix),
                  ratio != 0 && over(ratio));
        col.Value(top(kLineFrequency),
                  frequency == 0 ? QStringLiteral("N/A")
                                 : DecimalsText(1, frequency) + Suffix(data, c, kFrequencySuffix),
                  frequency != 0 && frequency < m.allowableFrequency);
      } else {
        col.Value(top(kLineFrequencyRatio), QStringLiteral("-.-"));
        col.Value(top(kLineFrequency), QStringLiteral("-.-"));
      }
    }
  }
  for (size_t i = 0; i < m.reactions.size(); ++i) {
    const DesignSummaryReaction& r = m.reactions[i];
    const int lineTop = top(kLineReaction + int(i));
    if (!r.applied || lineTop < 0) continue;
    const double force = r.force[size_t(c)];
    const bool failed = m.manufactured && r.failed[size_t(c)];
    // A blank takes the place of the minus sign for forces of zero or more, which keeps positive
    // and negative numbers in step. The failure colour is used for manufactured members only.
    col.Value(lineTop, (force >= 0 ? QStringLiteral(" ") : QString()) + RoundedText(s, VeskRoundingRule::Force, force), failed);
    const double moment = r.moment[size_t(c)];
    const int momentTop = top(kLineReactionMoment + int(i));
    if (momentTop >= 0 && std::fabs(moment) > 0.01)
      col.Value(momentTop, RoundedText(s, VeskRoundingRule::Moment, -moment), failed);
  }
  for (const auto& [index, tops] : layout.nodeLines) {
    const DesignSummaryNode& node = m.nodes[size_t(index)];
    const PerCombination<double>* values[3] = {&node.x, &node.y, &node.z};
    for (int a = 0; a < 3; ++a) {
      if (tops[size_t(a)] < 0) continue;
      double v = (*values[a])[size_t(c)];
      // The creep factor is applied to the displacements of combination 1 and to no other. It
      // comes before the 0.01 test, so a small value raised above that limit by creep is shown as
      // a number and not as "-.-".
      if (c == 1) v *= m.frameCreepFactor;
      col.Value(tops[size_t(a)], std::fabs(v) <= 0.01 ? QStringLiteral("-.-") : RoundedText(s, VeskRoundingRule::Distance, v));
    }
  }
  Track(layout, rc);
}

}  // namespace design_summary


QString FormatToSummaryTemplate(const QString& digits, int decimals) {
  using namespace design_summary;
  // Puts the point back into a bare run of digits: "1234" with two decimals gives "12.34", and "5"
  // gives ".05", filled with zeros after the point. With no decimals the digits are returned
  // unchanged.
  if (decimals <= 0) return digits;
  if (digits.size() <= decimals) return QStringLiteral(".") + QString(decimals - digits.size(), u'0') + digits;
  return digits.left(digits.size() - decimals) + QStringLiteral(".") + digits.right(decimals);
}

QStringList ListWebStiffenersRequired(const std::vector<WebStiffenerSite>& sites) {
  using namespace design_summary;
  QStringList lines;
  // Marks the sites already covered by an earlier line, so a site is listed once however many
  // others share its size.
  std::vector<bool> listed(sites.size(), false);
  for (size_t i = 0; i < sites.size(); ++i) {
    const WebStiffenerSite& a = sites[i];
    if (listed[i] || !a.apply) continue;
    listed[i] = true;
    const bool atReaction = a.reaction > 0;
    auto where = [](const WebStiffenerSite& w) {
      return w.reaction > 0 ? QString::number(w.reaction) : QString::number(std::nearbyint(w.distance), 'f', 0);
    };
    QString text = QString::number(a.width) + QStringLiteral("x") + QString::number(a.length) +
                   (atReaction ? QStringLiteral(" web stiffener/s required for reaction : ")
                               : QStringLiteral(" web stiffener/s required for location : ")) +
                   where(a);
    for (size_t j = i + 1; j < sites.size(); ++j) {
      const WebStiffenerSite& b = sites[j];
      // Sites share a line when size and the beam-side flag agree and both are given by reaction,
      // or both by distance. Two 100x10 stiffeners at reactions 1 and 3 give one line ending in
      // "1,3". Mixing the two kinds would put reaction numbers and distances in one list.
      if (listed[j] || !b.apply || (b.reaction > 0) != atReaction || b.onIBeam != a.onIBeam || b.width != a.width ||
          b.length != a.length)
        continue;
      listed[j] = true;
      text += QStringLiteral(",") + where(b);
    }
    if (a.onIBeam) text += QStringLiteral(" both sides of the web.");
    lines << text;
  }
  return lines;
}

bool DrawDesignWarnings(TReportCursor& rc, const VeskSystemDataClass& settings, const DesignSummaryMember& m,
                        const VeskCompCalculationDataClass& data, bool showSupports) {
  using namespace design_summary;
  bool drew = false;
  const TColor saved = rc.canvas.fontColor();
  // Governs most of the warning lines below. The check-left-out line, the support notes, the
  // effective length factors and the stiffener list do not depend on it.
  const bool warnings = ReportWarningsAllowed(settings);
  const auto& f = data.summary();
  auto line = [&](const QString& text) {
    DrawTextWithStyle(rc, text, kStyleBold);
    drew = true;
  };
  {
    TReportCanvasState state(rc.canvas);
    rc.canvas.setFontColor(ReportColour(settings, kReportRed));
    // Whatever the warning settings: a check left out is never read as a pass.
    if (!m.notFullyChecked.isEmpty()) line(m.notFullyChecked);
    // The material-specific warnings come in two sets that cannot both appear: this one for
    // members of other material, and the next for manufactured members that are not. The dynamic
    // and deflection warnings after them apply to either.
    if (warnings && m.otherMaterial()) {
      if (f.BeamOverStressed)
        line(QStringLiteral("WARNING : ") +
             (m.isColumn                                      ? QStringLiteral("Column")
              : m.memberType == mt_CompFrame && m.pitch == 0 ? QStringLiteral("Beam")
                                                              : QStringLiteral("Section")) +
             QStringLiteral(" over stressed"));
      if (f.BearingFailure) line(QStringLiteral("WARNING : Bearing Failure"));
    }
    if (warnings && m.manufactured && !m.otherMaterial()) {
      if (f.AxialExceeded) line(QStringLiteral("WARNING : Maximum axial exceeds allowable"));
      if (f.ShearExceeded) line(QStringLiteral("WARNING : Maximum shear exceeds allowable"));
      if (f.MomentExceeded) line(QStringLiteral("WARNING : Maximum moment exceeds allowable"));
      if (f.EndReactExceeded) line(QStringLiteral("WARNING : External reaction exceeds allowable"));
      if (f.InterReactExceeded) line(QStringLiteral("WARNING : Internal reaction exceeds allowable"));
      if (f.BearingFailure) line(QStringLiteral("WARNING : Bearing Failure"));
    }
    if (warnings) {
      const QString ratio = QStringLiteral(")");
      if (f.DynamicExceeded)
        line(QStringLiteral("WARNING : Dynamic Limits Exceeded (f/F = ") +
             CheckRatioText(settings.stressRatioRound(), f.DynamicRatio, MemberLimit(m)) + ratio);
      if (f.NaturalFrequencyRatioExceeded)
        line(QStringLiteral("WARNING : Natural Frequency Ratio Exceeded (f/F = ") +
             CheckRatioText(settings.stressRatioRound(), f.FrequencyRatio, MemberLimit(m)) + ratio);
      if (f.NaturalFrequencyExceeded)
        line(QStringLiteral("WARNING : Natural Frequency Too Low (") + DecimalsText(1, f.Frequency) +
             QStringLiteral(" Hz)"));
      if (f.DeflectionExceeded) line(QStringLiteral("WARNING : Deflection Limits exceeded"));
      // A caution about the method and not a failed check: it depends on the member's spans and
      // options, not on the results.
      if ((m.checkStaticPointLoad || m.checkNaturalFrequency) && m.numberOfSpans > 1 && m.continuousBeam)
        line(QStringLiteral("WARNING : Dynamic check for multi-span members assumes some continuity."));
    }
  }
  if (showSupports) {
    TReportCanvasState state(rc.canvas);
    rc.canvas.setFontColor(saved);
    // The red of the warnings ended with the block above. Support notes are bold in the caller's
    // colour, and missing bearing data switches to blue, which then stays in force for the
    // connection lines.
    rc.canvas.setFont(WithReportStyles(rc.canvas.font(), kStyleBold));
    if (!m.unsetBearingSupports.isEmpty()) {
      rc.canvas.setFontColor(ReportColour(settings, kReportBlue));
      DrawReportLine(rc, (m.isColumn ? QStringLiteral("Lateral ") : QString()) +
                             QStringLiteral("Bearing checks at support(s) ") + m.unsetBearingSupports +
                             QStringLiteral(" have not been carried out (Bearing data not set)"));
      if (m.suggestWebConnections)
        DrawReportLine(rc, QStringLiteral("Consider using web/bolted connections at these support points"));
      drew = true;
    }
    for (const QString& s : m.connectionStrings)
      if (!s.trimmed().isEmpty()) DrawReportLine(rc, s);
  }
  if (!m.effectiveLengthFactors.isEmpty() && m.useLS) {
    DrawReportLine(rc, QStringLiteral("The above results have been calculated using the following"));
    DrawReportLine(rc, QStringLiteral("user defined factors to modify effective length: (Ref AS4100:1998 Cl 5.6.3)"));
    DrawReportLine(rc, m.effectiveLengthFactors);
    drew = true;
  }
  if (warnings && m.purlin) {
    DrawBlankReportLine(rc);
    // The two lines are aligned on their colons, so the second one continues under the text after
    // "NOTE".
    DrawReportLine(rc, QStringLiteral("NOTE: C & Z designs to AS4600 & may differ from manufacturer's published results."),
                   QStringLiteral("|:"));
    DrawReportLine(rc, QStringLiteral(": Refer to supplier's technical literature for installation & handling Details."),
                   QStringLiteral(":"));
    drew = true;
  }
  if (m.multipleSections) {
    DrawBlankReportLine(rc);
    DrawReportLine(rc, m.purlin ? QStringLiteral("              Multiple Steel Sections are designed assuming no composite action.")
                                : QStringLiteral("NOTE : Multiple Steel Sections are designed assuming no composite action."));
    drew = true;
  }
  for (const QString& s : ListWebStiffenersRequired(m.webStiffeners)) {
    DrawReportLine(rc, s);
    drew = true;
  }
  return drew;
}

void DrawCompDesignSummary(TReportCursor& rc, const TVeskRect& area, int axis, const VeskSystemDataClass& settings,
                           const DesignSummaryMember& m, const VeskCompCalculationDataClass& data, TVeskRect& out) {
  using namespace design_summary;
  // An axis other than 0 or 1 returns without touching the cursor or out, so the caller has to
  // give out a usable value beforehand.
  if (axis < 0 || axis >= 2) return;
  TReportCanvasState state(rc.canvas);
  const bool printing = settings.systemData.PrintToPrinter;
  if (!printing) {
    // The screen draws from plain black text.
    QFont f = rc.canvas.font();
    f.setBold(false), f.setItalic(false), f.setUnderline(false);
    rc.canvas.setFont(f);
    rc.canvas.setFontColor(clBlack);
  }
  const TColor normal = rc.canvas.fontColor();
  rc.rect.Left = area.Left + ReportTextWidth(rc.canvas, QStringLiteral("W"));
  rc.rect.Top = rc.rect.Bottom = area.Top;
  rc.rect.Right = rc.rect.Left;
  rc.rect.p_Tab = 0;
  // Every exit after this point goes through here, so out holds the covered rectangle even when
  // just a message was drawn.
  auto finish = [&] {
    out = rc.rect;
  };
  const QString what = m.isColumn ? QStringLiteral("Column") : QStringLiteral("Beam");
  if (!m.calculated) {
    DrawTextWithStyle(rc, NotAnalysedText(m.isColumn, axis == 1), kStyleBold);
    DrawBlankReportLine(rc);
    return finish();
  }
  // Both axes must be without combinations for this message. If the other axis has some, the table
  // is still drawn, with columns for the applied combinations only.
  if (m.setCombinationsX == 0 && m.setCombinationsY == 0) {
    DrawTextWithStyle(rc, QStringLiteral("No loads applied to ") + what.toLower() +
                              QStringLiteral(" about the X-X or Y-Y axis."),
                      kStyleBold);
    DrawBlankReportLine(rc);
    return finish();
  }
  Context cx{rc, settings, m, data};
  cx.colours = ReportColoursAllowed(settings);
  // On screen the view setting alone decides whether the ratios are listed by action type. In
  // print the member must ask for it as well, and without component settings the single "f/F max"
  // row is used.
  cx.allRatios = (!printing || m.showFFInSchedule) && settings.compSystemData() &&
                 settings.compSystemData()->compData.ViewAllF_fRatios;
  cx.limit = MemberLimit(m);
  DrawTextWithStyle(rc, (m.useLS ? QStringLiteral("LIMIT STATE ") : QStringLiteral("PERMISSIBLE STRESS ")) +
                            (m.analyseLoadsOnly ? QStringLiteral("ANALYSIS") : QStringLiteral("DESIGN")),
                    kStyleHeading);
  Layout layout;
  layout.labelLeft = rc.rect.Left;
  // Taken after the title, so the headings and the first label line start directly below it.
  layout.tableTop = rc.rect.Top;
  layout.lowest = rc.rect.Top;
  DrawRowLabels(cx, layout);
  for (int c = 1; c <= kLoadCombinationCount; ++c)
    if (m.applied[size_t(c)]) DrawCombinationColumn(cx, layout, c, normal);
  // Drawn last, because it reaches to the right edge that the final column has left in the cursor.
  if (!m.analyseLoadsOnly && layout.ruleTop >= 0) {
    TReportCanvasState pen(rc.canvas);
    const int width = printing ? std::max(1, int(std::lround(2 * settings.systemData.PixelsPerInch))) : 1;
    rc.canvas.setPen(TVeskPen{normal, width, psSolid, pmCopy});
    rc.canvas.MoveTo(layout.labelLeft, layout.ruleTop);
    rc.canvas.LineTo(rc.rect.Right, layout.ruleTop);
  }
  rc.rect.Left = layout.labelLeft;
  // The columns place values at fixed tops and may leave the cursor anywhere, so the text below
  // the table resumes under the deepest line recorded.
  rc.rect.Top = rc.rect.Bottom = std::max(layout.lowest, rc.rect.Top);
  if (m.analyseLoadsOnly) {
    DrawBlankReportLine(rc);
    DrawTextWithStyle(rc, QStringLiteral("Analysis Only"), kStyleBold);
    DrawBlankReportLine(rc);
  } else {
    DrawBlankReportLine(rc);
    DrawReportLine(rc, QStringLiteral("[ ] = Span Number { } = Reaction Number"), QStringLiteral("|="));
    const bool frame = m.frameFromModel();
    if (frame && m.checkLocalDeflection)
      DrawReportLine(rc, QStringLiteral("Only Local Axis deflections checked against allowable"), QStringLiteral("="));
    if (m.liveLoadDeflectionOnly)
      DrawReportLine(rc, QStringLiteral("* = Short term deflection only") +
                             (frame ? QStringLiteral("  GA = Global Deflections") : QString()),
                     QStringLiteral("="));
    if (frame)
      DrawReportLine(rc, QStringLiteral("Applied Frame DL Creep Factor = ") +
                             (m.hasFrameModel ? DecimalsText(2, m.frameCreepFactor) : QStringLiteral("1")),
                     QStringLiteral("="));
    // Compared with a small tolerance because the limit is a floating-point value. The usual limit
    // of 1 prints nothing, and 1.2 also gets the farm structure remark.
    if (std::fabs(m.allowableStress - 1) > 1e-9)
      DrawReportLine(rc, QStringLiteral("Stress Ratio limit = ") + DecimalsText(2, m.allowableStress) +
                             (std::fabs(m.allowableStress - 1.2) < 1e-9 ? QStringLiteral(" (Farm Structure to AS2867-1986)")
                                                                         : QString()),
                     QStringLiteral("="));
    // Mentioned only when the amplifier raises the load. Below 2 it is printed with two decimals,
    // such as 1.35, and from 2 upwards as a whole number.
    if (m.checkStaticPointLoad && m.staticLoadAmplifier > 1)
      DrawReportLine(rc, QStringLiteral("1 kN Static load check amplifier for ") +
                             (m.numberOfSpans < 2 ? QStringLiteral("Single") : QStringLiteral("Continuous")) +
                             QStringLiteral(" span =") +
                             (m.staticLoadAmplifier < 2 ? DecimalsText(2, m.staticLoadAmplifier)
                                                        : WholeNumberText(m.staticLoadAmplifier)),
                     QStringLiteral("="));
    // The closing blank line follows only if the warnings report that they drew something, which
    // avoids a stray gap under the legend.
    if (DrawDesignWarnings(rc, settings, m, data, true)) DrawBlankReportLine(rc);
  }
  finish();
}
