/*
 * Prints a table of support reactions and axial loads, with rows per member, load combination and
 * axis. Small lookup functions read the analysis results and give zero or nothing where an axis
 * was not analysed, and a further one can take the dead-load part out of a combination. The table
 * class first measures its columns over the members to be listed, then draws the header and the
 * rows at those positions. One drawing routine serves both the print and the question whether the
 * table fits the page width; the latter stops after measuring. On a printer it tries each member
 * on the measuring canvas first, to decide on a page break.
 */
#include "CompReactionReport.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ReportTextPrimitives.h"
#include "SpanScheduleDataRecord.h"
#include "CalcReaction.h"
#include "CalculationCombinationData.h"
#include "CombinationReactionData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"

namespace {

// These index the x and width arrays, and rcCount is their size.
enum ReactionColumn { rcMark, rcSize, rcLength, rcMethod, rcAxis, rcReactions, rcLoad, rcCount };

constexpr char kReactionsNotDesigned[] = "not designed";

const VeskCompCalculationDataClass* AxisData(const VeskCompMemberClass& m, bool x) {
  return x ? m.calculationDataX() : m.calculationDataY();
}

// Combinations count from 1. A number out of range, or an axis without data, counts as not
// applied.
bool AppliedOn(const VeskCompMemberClass& m, bool x, int b) {
  const VeskCompCalculationDataClass* d = AxisData(m, x);
  const VeskCompLoadCaseCollectionClass* cases = d ? d->LCCollection() : nullptr;
  return cases && b >= 1 && b <= cases->numberOfLoadCombinations() && cases->GetLoadCombination(b)->appliedAxis();
}

// The X data sets the count for both axes; without it no combination is listed, even if Y has
// some.
int CombinationCount(const VeskCompMemberClass& m) {
  const VeskCompCalculationDataClass* d = m.calculationDataX();
  return d && d->LCCollection() ? d->LCCollection()->numberOfLoadCombinations() : 0;
}

// Combination b's results of the axis; none when the axis was not analysed
// that far (an axis without loads has no combination items at all).
const CalculationCombinationDataClass* CombinationData(const VeskCompMemberClass& m, bool x, int b) {
  const VeskCompCalculationDataClass* d = AxisData(m, x);
  return d && b >= 1 && b <= d->numberOfCombinationData() ? d->GetCombinationData(b) : nullptr;
}

int ReactionCount(const VeskCompMemberClass& m, bool x, int b) {
  const CalculationCombinationDataClass* c = CombinationData(m, x, b);
  return c ? c->numberOfReactionData() : 0;
}

// A support number outside the analysed range gives 0, so callers can ask for a support that the
// combination has no result for.
double SupportReaction(const VeskCompMemberClass& m, bool x, int b, int support, bool unfactored) {
  const CalculationCombinationDataClass* c = CombinationData(m, x, b);
  if (!c || support < 1 || support > c->numberOfReactionData()) return 0;
  const auto& r = c->GetReactionData(support)->globalData()->reactionData;
  return unfactored ? r.ElasticReaction : r.ActualReaction;
}

// The name of the heading of combination b, on the axis the row reads (X
// when b is applied there): the one its row is labelled with.
QString HeadingName(const VeskCompMemberClass& m, int b) {
  return m.GetLoadHeading(b, AppliedOn(m, true, b) ? lat_XAxis : lat_YAxis);
}

// The axial load of the applied heading of combination b; 0 without one.
double AxialLoad(const VeskCompMemberClass& m, int b, bool unfactored) {
  // The lookup goes by heading name, so the axial load comes from the heading that HeadingName
  // picks for the row.
  const VeskCompAppliedLCFactorsCollectionClass* applied = m.appliedLCFactorsCollection();
  const QString name = HeadingName(m, b);
  const VeskCompLoadCombinationFactorsClass* h =
      applied && !name.isEmpty() ? applied->GetLoadCombinationFactorsByName(name) : nullptr;
  return !h ? 0 : unfactored ? h->elasticAxialLoad() : h->actualAxialLoad();
}

// The dead-load factor of combination b's heading in the set the report
// reads: strength (or working stress) factored, serviceability unfactored.
double DeadFactor(const VeskCompMemberClass& m, int b, bool unfactored) {
  const QString name = HeadingName(m, b);
  const VeskCompLoadCombinationFactorsClass* h =
      name.isEmpty() ? nullptr : m.headings().GetLoadCombinationFactorsByName(name);
  if (!h) return 0;
  // Working stress takes the dead load at a factor of 1 when unfactored.
  if (unfactored) return m.useLS() ? h->lSServiceability()->deadLoad() : 1.0;
  return m.useLS() ? h->lSStrength()->deadLoad() : h->workingStress()->deadLoad();
}

// Per load case, combination 1 is the dead load and every later row the
// share of its own case: the combination less the dead load at that
// combination's dead-load factor. A combination 1 without dead load leaves
// nothing to take away: the row shows its combination.
double CaseShare(const VeskCompMemberClass& m, int b, bool unfactored, double own, double first) {
  if (b == 1) return own;
  const double g1 = DeadFactor(m, 1, unfactored);
  // Combination 1's reaction is divided by this factor below, so a factor of practically zero has
  // to leave here.
  if (std::fabs(g1) <= 1e-9) return own;
  // Say combination 1 gives 13.5 at a dead-load factor of 1.35, and this one gives 27 with a
  // factor of 1.2: the dead part is 1.2 / 1.35 * 13.5 = 12 and the share 15. A heading that is not
  // found has factor 0, so nothing is taken away.
  const double share = own - DeadFactor(m, b, unfactored) / g1 * first;
  return std::isfinite(share) ? share : own;
}

bool HasMemberLoads(const VeskCompMemberClass& m, bool x) {
  const VeskCompMemberLoadCollectionClass* loads = x ? m.memberLoadsX() : m.memberLoadsY();
  return loads && loads->numberOfMemberLoads() > 0;
}

// Frame members show only through the members derived from them; every
// other member opens a group of itself and the members that name it as
// their source.
std::vector<const VeskCompMemberClass*> ReactionMembers(const VeskCompModelClass& model) {
  std::vector<const VeskCompMemberClass*> out;
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    const auto* head = dynamic_cast<const VeskCompMemberClass*>(model.GetMember(i));
    if (!head || (head->memberType() != mt_Comp && head->memberType() != mt_CompFrame)) continue;
    // Members are taken in model order within a group, whichever place their source has in the
    // model.
    for (int j = 1; j <= model.numberOfMembers(); ++j) {
      const auto* m = dynamic_cast<const VeskCompMemberClass*>(model.GetMember(j));
      if (!m || m->memberType() == mt_CompFrame) continue;
      if (m == head || m->sourceMember() == head) out.push_back(m);
    }
  }
  return out;
}

// Holds the column positions and draws with them. Layout has to run before Header, Rule or
// MemberRows, which read the positions and widths it sets, and again when the left edge changes.
// The canvas is bound at construction, so measuring on another canvas takes a second table.
class ReactionTable {
 public:
  ReactionTable(TReportRun& run, const VeskCompModelClass& model, CompReactionReportKind kind)
      : run(run), canvas(*run.canvas), settings(*run.settings), kind(kind), members(ReactionMembers(model)) {}

  TReportRun& run;
  TVeskCanvas& canvas;
  VeskSystemDataClass& settings;
  CompReactionReportKind kind;
  std::vector<const VeskCompMemberClass*> members;
  int x[rcCount]{};
  int width[rcCount]{};
  int headingWidth = 0, valueWidth = 0, valueColumns = 0;
  bool hasLoad = false;
  int right = 0;

  QString Force(double v) const { return RoundedText(settings, VeskRoundingRule::Force, v); }
  int W(const QString& s) const { return canvas.TextWidth(s); }
  int H() const { return canvas.TextHeight(QStringLiteral("H")); }
  int HW() const { return W(QStringLiteral("H")); }

  QString Heading(const VeskCompMemberClass& m, int b) const {
    // The axis is chosen as in HeadingName, so the label and the axial load of a row refer to the
    // same axis.
    const LoadAxisTypeSet axis = AppliedOn(m, true, b) ? lat_XAxis : lat_YAxis;
    return kind.combined ? m.GetCombinedHeading(b, axis) : m.GetLoadHeading(b, axis);
  }
  // The first span stands for the whole member. Timber puts size and grade on one line and adds
  // the material only if it differs from the grade; other materials give size and grade on two
  // lines. Without a span one empty line comes back.
  QStringList SizeLines(const VeskCompMemberClass& m) const {
    if (m.analyseLoadsOnly()) return {QStringLiteral("Analyse only")};
    const VeskCompMemberSpanClass* span = m.GetMemberXYSpan(true, 1);
    if (!span) return {QString()};
    SpanScheduleDataRecord r;
    span->GetScheduleDataRecord(1, r);
    if (r.SpanMaterialType != smt_Timber) return {r.Size, r.Grade};
    QStringList lines{r.Size + QLatin1Char(' ') + r.Grade};
    if (r.Material != r.Grade) lines << r.Material;
    return lines;
  }
  // The spans in order, with a minus in front of a cantilever: a cantilever of 1500 before a span
  // of 4000 reads "-1500 4000".
  QString LengthText(const VeskCompMemberClass& m) const {
    QString s;
    for (int i = 1; i <= m.GetNumberOfMemberXYSpans(true); ++i) {
      const VeskCompMemberSpanClass* span = m.GetMemberXYSpan(true, i);
      s += (span->isCantilever() ? QStringLiteral("-") : QString()) + WholeNumberText(span->baseLength()) +
           QLatin1Char(' ');
    }
    return s;
  }
  // A combined report shows the reaction as analysed. Otherwise combination 1's reaction at the
  // same support and axis is the dead load that CaseShare takes out.
  double Value(const VeskCompMemberClass& m, bool ax, int b, int support) const {
    const double v = SupportReaction(m, ax, b, support, kind.unfactored);
    if (kind.combined) return v;
    return CaseShare(m, b, kind.unfactored, v, SupportReaction(m, ax, 1, support, kind.unfactored));
  }
  double Axial(const VeskCompMemberClass& m, int b) const {
    const double v = AxialLoad(m, b, kind.unfactored);
    if (kind.combined) return v;
    return CaseShare(m, b, kind.unfactored, v, AxialLoad(m, 1, kind.unfactored));
  }
  // Non-zero once rounded: beyond half the last decimal the rule shows.
  bool NonZero(const VeskCompMemberClass& m, bool ax, int b) const {
    const VeskRoundingClass* rule = settings.forceRound();
    // Without a rounding rule d is 2, which puts the limit at 0.001.
    const int d = rule ? rule->signficantDigits1() : 2;
    for (int i = 1; i <= ReactionCount(m, ax, b); ++i)
      if (std::fabs(Value(m, ax, b, i)) > std::pow(10.0, -(d + 1))) return true;
    return false;
  }

  // Sizes the columns over all members, so that every row shares one set of positions. Headings
  // are measured in bold and the cell texts in the base font, because that is how they are drawn;
  // the font on entry is set again before the cells are measured. Marks are measured in bold as
  // well, which leaves them some room to spare.
  void Layout(int left) {
    QFont base = canvas.font();
    canvas.setFont(WithReportStyles(base, kStyleBold));
    width[rcMark] = W(QStringLiteral("Mark"));
    width[rcSize] = W(QStringLiteral("Size"));
    width[rcLength] = W(QStringLiteral("Length"));
    width[rcMethod] = kind.unfactored ? 0 : W(QStringLiteral("Method"));
    width[rcAxis] = W(QStringLiteral("Direction"));
    width[rcLoad] = W(QStringLiteral("Load (kN)"));
    for (const VeskCompMemberClass* m : members) width[rcMark] = std::max(width[rcMark], W(m->markName()));
    canvas.setFont(base);
    headingWidth = 0;
    valueWidth = W(Force(0));
    valueColumns = 0;
    hasLoad = false;
    int notDesigned = 0;
    for (const VeskCompMemberClass* m : members) {
      for (const QString& s : SizeLines(*m)) width[rcSize] = std::max(width[rcSize], W(s));
      width[rcLength] = std::max(width[rcLength], W(LengthText(*m)));
      // Size and length have been counted by now. Only the reactions are left out, as the row
      // prints the note in their place.
      if (!m->calculated()) {
        notDesigned = W(QLatin1String(kReactionsNotDesigned));
        continue;
      }
      for (int b = 1; b <= CombinationCount(*m); ++b) {
        // MemberRows skips the same combinations, so widths are taken only from rows that can
        // appear.
        if (!AppliedOn(*m, true, b) && !AppliedOn(*m, false, b)) continue;
        headingWidth = std::max(headingWidth, W(Heading(*m, b)));
        valueColumns = std::max(valueColumns, ReactionCount(*m, true, b));
        for (bool ax : {true, false})
          for (int i = 1; i <= ReactionCount(*m, ax, b); ++i) valueWidth = std::max(valueWidth, W(Force(Value(*m, ax, b, i))));
        // A single axial load in the table opens the column for all members.
        if (std::fabs(Axial(*m, b)) > 0) hasLoad = true;
      }
    }
    // The extra H keeps neighbouring values apart.
    headingWidth += W(QStringLiteral("H"));
    valueWidth += W(QStringLiteral("H"));
    // The heading over the values is bold and may be wider than they are:
    // the next column starts past it, never under it.
    canvas.setFont(WithReportStyles(base, kStyleBold));
    const int label = W(QStringLiteral("Reactions (kN)"));
    canvas.setFont(base);
    // With headings 60 wide, three value columns of 40 and a label of 90 the column is 60 + 120 =
    // 180 wide. With one value column the label decides and it is 150. The note for a member
    // without results can widen it further.
    width[rcReactions] = std::max(headingWidth + std::max(valueColumns * valueWidth, label), notDesigned);
    if (!hasLoad) width[rcLoad] = 0;
    const int gap = 2 * HW();
    int at = left + HW();
    // A column of width 0 takes no space and no gap, which is how Method and Load drop out. With
    // left at 0 and an H of 8, Mark stands at 8; if it is 40 wide, Size follows at 8 + 40 + 16 =
    // 64.
    for (int c : {rcMark, rcSize, rcLength, rcMethod, rcAxis, rcReactions, rcLoad}) {
      x[c] = at;
      if (width[c] > 0) at += width[c] + gap;
    }
    // The gap after the last visible column is not part of the table.
    right = at - gap;
  }

  void Text(int column, int top, const QString& s, int dx = 0) { canvas.TextOut(x[column] + dx, top, s); }
  void Rule(int y) {
    canvas.MoveTo(x[rcMark], y);
    canvas.LineTo(right, y);
  }

  // Draws two heading lines and a rule, and returns the top of the first row half a line below it.
  // Needs the widths from Layout.
  int Header(int top) {
    QFont base = canvas.font();
    canvas.setFont(WithReportStyles(base, kStyleBold));
    const int h = H();
    const int values = valueColumns * valueWidth;
    const int label = W(QStringLiteral("Reactions (kN)"));
    // The label is centred over the value columns: over 120 a label of 90 is moved in by 15. If
    // the label is the wider one it starts at the first value.
    Text(rcReactions, top, QStringLiteral("Reactions (kN)"), headingWidth + std::max(0, (values - label) / 2));
    if (hasLoad) Text(rcLoad, top, QStringLiteral("RH Axial"));
    if (!kind.unfactored) Text(rcMethod, top, QStringLiteral("Design"));
    top += h;
    Text(rcMark, top, QStringLiteral("Mark"));
    if (!kind.unfactored) Text(rcMethod, top, QStringLiteral("Method"));
    Text(rcSize, top, QStringLiteral("Size"));
    Text(rcLength, top, QStringLiteral("Length"));
    Text(rcAxis, top, QStringLiteral("Axis"));
    Text(rcReactions, top, QStringLiteral("LC"));
    for (int i = 1; i <= valueColumns; ++i) {
      const QString n = QString::number(i);
      Text(rcReactions, top, n, headingWidth + (i - 1) * valueWidth + (valueWidth - W(n)) / 2);
    }
    if (hasLoad) Text(rcLoad, top, QStringLiteral("Load (kN)"));
    canvas.setFont(base);
    top += h;
    Rule(top);
    return top + h / 2;
  }

  // One member's rows from top; the next free line.
  int MemberRows(const VeskCompMemberClass& m, int top) {
    QFont base = canvas.font();
    // A member not marked for printing still gets its rows, but in italics.
    canvas.setFont(m.printToComps() ? base : WithReportStyles(base, kStyleItalic));
    const int h = H();
    const int minus = W(QStringLiteral("-"));
    int bottom = top;
    // Each text goes through here so that bottom follows the lowest line used, whichever column it
    // is in.
    auto note = [&](int column, int line, const QString& s, int dx = 0) {
      Text(column, line, s, dx);
      bottom = std::max(bottom, line + h);
    };
    note(rcMark, top, m.markName());
    if (!kind.unfactored) note(rcMethod, top, m.useLS() ? QStringLiteral("L.S.") : QStringLiteral("W.S."));
    int sizeLine = top;
    // The counter moves on first and the old value is taken back out, so each text lands on its
    // own line and sizeLine ends below the last one.
    for (const QString& s : SizeLines(m)) note(rcSize, (sizeLine += h) - h, s);
    note(rcLength, top, LengthText(m));
    // Without its design a mark has no reactions to give: its row says so,
    // never blank nor what an earlier design of it found.
    if (!m.calculated()) {
      note(rcReactions, top, QLatin1String(kReactionsNotDesigned));
      canvas.setFont(base);
      return bottom;
    }
    int line = top;
    for (int b = 1; b <= CombinationCount(m); ++b) {
      const bool onX = AppliedOn(m, true, b), onY = AppliedOn(m, false, b);
      if (!onX && !onY) continue;
      note(rcReactions, line, Heading(m, b));
      const double axial = Axial(m, b);
      const bool axialShown = std::fabs(axial) > 0;
      int rowLine = line;
      bool anyRow = false;
      // An axis gets a row if the combination is applied there and some reaction counts as
      // non-zero. Failing that, it still gets one for the axial load alone, provided the member
      // has loads on that axis. A combination can thus take two rows, with its heading beside the
      // first.
      for (bool ax : {true, false}) {
        const bool loads = HasMemberLoads(m, ax);
        const QString axisName = ax ? QStringLiteral("Vertical") : QStringLiteral("Lateral");
        if ((ax ? onX : onY) && NonZero(m, ax, b)) {
          note(rcAxis, rowLine, axisName);
          for (int i = 1; i <= ReactionCount(m, ax, b); ++i) {
            const double v = Value(m, ax, b, i);
            // Positive values are moved right by the width of a minus, so their digits line up
            // with those of negative ones.
            note(rcReactions, rowLine, Force(v), headingWidth + (i - 1) * valueWidth + (v >= 0 ? minus : 0));
          }
          if (axialShown && loads) note(rcLoad, rowLine, Force(axial));
          rowLine += h;
          anyRow = true;
        } else if (loads && axialShown) {
          note(rcAxis, rowLine, axisName);
          note(rcLoad, rowLine, Force(axial));
          rowLine += h;
          anyRow = true;
        }
      }
      // The zeros fill as many columns as the table has, which can be more than this member has
      // supports. A row is used in any case, so the next combination does not print over this
      // heading.
      if (!anyRow) {
        // Every reaction rounds to 0: zeros under each support.
        for (int i = 1; i <= valueColumns; ++i)
          note(rcReactions, rowLine, Force(0), headingWidth + (i - 1) * valueWidth + minus);
        if (HasMemberLoads(m, true)) note(rcAxis, rowLine, QStringLiteral("Vertical"));
        else if (HasMemberLoads(m, false)) note(rcAxis, rowLine, QStringLiteral("Lateral"));
        rowLine += h;
      }
      line = rowLine;
    }
    canvas.setFont(base);
    // The size lines may reach lower than the reaction rows or the other way round; the next
    // member starts below both.
    return std::max(bottom, line);
  }
};

// Shared by printing and the fit test. On return area holds the right edge and bottom of what was
// laid out, and fits, if given, tells whether the width was enough. The canvas state is restored
// on leaving.
void DrawReactionReport(TReportRun& run, const VeskCompModelClass& model, CompReactionReportKind kind, TVeskRect& area,
          bool* fits, bool measureOnly) {
  TVeskCanvas& canvas = *run.canvas;
  TReportCanvasState keep(canvas);
  auto& sd = run.settings->systemData;
  if (run.settings->systemFont()) {
    QFont f = canvas.font();
    run.settings->systemFont()->PasteDataTo(f);
    canvas.setFont(f);
  }
  if (sd.PrintToPrinter && !sd.PrintColor) canvas.setFontColor(0);
  // Taken before area is overwritten with the size of the table, since the fit is judged against
  // the caller's edge.
  const int pageRight = area.Right;
  TVeskRect frame = area;
  // The border hands back the frame inside which the table has to stay, so it comes before Layout.
  if (run.printer && !measureOnly) DrawReportPageBorder(run, frame);
  ReactionTable t(run, model, kind);
  t.Layout(frame.Left);
  // Title two H widths in, two points larger and bold.
  const QFont base = canvas.font();
  canvas.setFont(WithReportStyles(ResizedReportFont(canvas, base, 2), kStyleBold));
  if (!measureOnly)
    canvas.TextOut(frame.Left + 2 * t.HW(), frame.Top,
                   kind.unfactored ? QStringLiteral("UNFACTORED MEMBER REACTION REPORT")
                                   : QStringLiteral("MEMBER REACTION REPORT"));
  // The title's height is read while its larger font is still set; the blank line after it is one
  // of the base font.
  int top = frame.Top + canvas.TextHeight(QStringLiteral("H"));
  canvas.setFont(base);
  top += t.H();
  // The fit depends on the column widths alone, which Layout has found by now, so a measuring call
  // needs no rows. The bottom it reports then lies just below the title.
  if (!measureOnly && !sd.PrintToDummyCanvas) {
    top = t.Header(top);
    for (size_t k = 0; k < t.members.size(); ++k) {
      const VeskCompMemberClass& m = *t.members[k];
      if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("Member : ") + m.markName(), 2);
      if (run.printer && run.measureCanvas) {
        // Rows that would run past the frame go to a new page under the header.
        CopyCanvasSettings(canvas, *run.measureCanvas);
        // The copied run differs only in its canvas. With the canvas settings copied too, the
        // probe's rows come out as they will in the print, but nothing reaches the page.
        TReportRun measureRun = run;
        measureRun.canvas = run.measureCanvas;
        ReactionTable probe(measureRun, model, kind);
        probe.Layout(frame.Left);
        // One line is kept free at the bottom of the frame. The second condition stops a page turn
        // while little more than the header stands above: that takes two and a half lines, so a
        // tall member near the top prints where it is.
        if (probe.MemberRows(m, top) > frame.Bottom - t.H() && top > frame.Top + 4 * t.H()) {
          StartNextReportPage(run);
          DrawReportPageBorder(run, frame);
          // The new page's border may have changed the frame, so the columns are placed again
          // before the header is repeated, this time without the title.
          t.Layout(frame.Left);
          top = t.Header(frame.Top);
        }
      }
      top = t.MemberRows(m, top);
      // The rule separates members, so none follows the last.
      if (k + 1 < t.members.size()) {
        t.Rule(top);
        top += t.H() / 4;
      }
      if (run.progress) run.progress->IncreaseProgress();
    }
  }
  // Only output to a printer can fail to fit. The table must end left of the page's right edge;
  // ending exactly on it does not count as fitting.
  if (fits) *fits = !sd.PrintToPrinter || pageRight > t.right;
  area.Right = t.right;
  area.Bottom = top;
}

}  // namespace

void PrintCompReactionReport(TReportRun& run, const VeskCompModelClass& model, CompReactionReportKind kind,
                             TVeskRect& area, bool* fits) {
  DrawReactionReport(run, model, kind, area, fits, false);
}

// Works on its own copy of the page rectangle and draws no title, border or rows, so it can be
// asked before the report is printed.
bool CompReactionReportFits(TReportRun& run, const VeskCompModelClass& model, CompReactionReportKind kind) {
  TVeskRect area = run.PageRect();
  bool fits = true;
  DrawReactionReport(run, model, kind, area, &fits, true);
  return fits;
}
