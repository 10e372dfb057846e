/*
 * Writes the design summary of a footing mark as text, a table and pictures, and pages such
 * summaries two to a sheet. FootSummaryText moves one report cursor down the page, and
 * DrawFootDesignSummary wraps it and hands back the extent reached. FootSummaryRun calculates each
 * mark, measures its summary on the measuring canvas, then draws it on the run's canvas with the
 * same function, so both passes break lines and table blocks by the same rules. Between marks the
 * run carries the parity of its counter, which tells upper half from lower, and the bottom of the
 * last summary. Setup must run before the first mark.
 */
#include "DodeDizuReportSummary.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "DodeDizuFootingCalculation.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuReportLines.h"
#include "DodeDizuReportPages.h"
#include "ReportTextPrimitives.h"
#include "VeskDrawRoutines.h"
#include "VeskFont.h"
#include "VeskPaintBox.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "VeskSystemData.h"
#include "VeskDrawText.h"
#include "VeskPageBorder.h"
#include "VeskReportSelection.h"
#include <QImage>

namespace foot_summary {


// One table cell: its text and whether it fails.
struct Cell {
  QString text;
  bool red = false;
  // Used for the friction capacity when skin friction dominates. Red wins if both are set, because
  // Table tests red first.
  bool blue = false;
};

// The cursor, the member, the settings and the line helpers come from the base class. Labels and
// Column are written as a pair: cell i of a column belongs to label i, so a row added under a
// condition in one needs the same row, condition and place in the other.
class FootSummaryText : DodeDizuReportLines {
 public:
  FootSummaryText(TReportCursor& rc, DodeDizuMemberClass& member, const VeskSystemDataClass& settings, bool paper,
                  int tableLimit)
      : DodeDizuReportLines(rc, member, settings), paper(paper), tableLimit(tableLimit) {}

  void Draw();

 private:
  // On paper the table breaks into blocks at tableLimit; otherwise it runs on to the right in one
  // block.
  bool paper;
  int tableLimit;  // the middle of the frame: where a block of the table ends

  QStringList Labels() const;
  QList<Cell> Column(int k) const;
  void Table();
  void Warnings();
  void Adopt();
};

// The single space stands twice: at index 0 above the labels, where the combination names go, and
// again between loads and results. Table searches for the second one from index 1. With no
// optional rows there are 8 labels, the spacer at 3 and "f/F Bearing" at 7; with lateral loads and
// sliding there are 14, at 7 and 11.
QStringList FootSummaryText::Labels() const {
  QStringList l{QStringLiteral(" "), QStringLiteral("Gravity Force (kN)"), QStringLiteral("Gravity Moment(kNm)")};
  if (m.checkAsLateral())
    l << QStringLiteral("Lateral Force(x)(kN)") << QStringLiteral("Lateral Force(y)(kN)")
      << QStringLiteral("Lateral Moment(x)(KN.m)") << QStringLiteral("Lateral Moment(y)(kN.m)");
  if (m.ChecksUplift()) l << QStringLiteral("Uplift Force (kN)");
  const DodeDizuLoadCollectionClass* set = m.criticalLoadCollection();
  if (set && set->hasAdditionalGravityForce()) l << QStringLiteral("Additional Gravity Force (kN)");
  l << QStringLiteral(" ");
  if (m.checkSkinFriction()) l << QStringLiteral("Friction capacity (kPa)");
  l << QStringLiteral("Gravity Bearing Pressure (kPa)") << QStringLiteral("Eccentricity Bearing Pressure (kPa)")
    << QStringLiteral("Final Bearing Pressure (kPa)") << QStringLiteral("f/F Bearing");
  if (m.checkAsLateral()) {
    if (m.checkSliding())
      l << QStringLiteral("f/F Sliding(x)") << QStringLiteral("f/F Sliding(y)");
    else
      l << QStringLiteral("f/F Lateral Bearing Top(x)") << QStringLiteral("f/F Lateral Bearing Top(y)")
        << QStringLiteral("f/F Lateral Bearing Bottom(x)") << QStringLiteral("f/F Lateral Bearing Bottom(y)");
  }
  if (m.ChecksUplift()) l << QStringLiteral("f/F Uplift");
  return l;
}

// The actions come from the critical load set and the results from the calculation, both by the
// same combination number, counted from 1. Where either has no entry a default record stands in,
// so the column keeps its full number of rows and stays level with the labels.
QList<Cell> FootSummaryText::Column(int k) const {
  const DodeDizuLoadCollectionClass* set = m.criticalLoadCollection();
  const DodeDizuCombinationDataClass* result = m.calculationData()->GetCombinationData(k);
  const DodeDizuMemberLoadCombinationDataSaveDataType c =
      set && k <= set->numberOfCombinationData() ? set->GetCombinationData(k)->combinationData
                                                  : DodeDizuMemberLoadCombinationDataSaveDataType{};
  const DodeDizuCombinationDataSaveDataType r = result ? result->resultData : DodeDizuCombinationDataSaveDataType{};
  const DodeDizuLocalCombinationDataSaveDataType x = result ? result->localDataX()->localData : DodeDizuLocalCombinationDataSaveDataType{};
  const DodeDizuLocalCombinationDataSaveDataType y = result ? result->localDataY()->localData : DodeDizuLocalCombinationDataSaveDataType{};
  const double L = m.ratioLimit();
  // The colour is decided on the unrounded ratio and only beyond the limit: at a limit of 1 a
  // ratio of exactly 1 stays black, while 1.001 is red even if its text rounds to 1.
  auto ratio = [&](double v) { return Cell{FootSummaryRatioText(st, v), v > L}; };
  QList<Cell> cells{Cell{QStringLiteral("   ") + (result ? result->combinationName() : QString())},
                    Cell{Force(c.GravityForce)}, Cell{Moment(c.GravityMoment)}};
  if (m.checkAsLateral())
    cells << Cell{Force(c.LateralForceX)} << Cell{Force(c.LateralForceY)} << Cell{Moment(c.LateralMomentX)}
          << Cell{Moment(c.LateralMomentY)};
  if (m.ChecksUplift()) cells << Cell{Force(c.UpLiftForce)};
  // This is a total of the load set, not of combination k, so the same figure stands in each
  // column.
  if (set && set->hasAdditionalGravityForce()) cells << Cell{Force(set->totalAdditionalGravityForce())};
  cells << Cell{QStringLiteral(" ")};
  if (m.checkSkinFriction()) cells << Cell{Pressure(result ? result->frictionCapacity() : 0), false, r.SkinFrictionDominant};
  cells << Cell{Pressure(r.GravityBearingPressure)} << Cell{Pressure(r.EccentricityBearingPressure)}
        << Cell{Pressure(r.FinalBearingPressure)} << ratio(r.BearingCapacityRatio);
  if (m.checkAsLateral()) {
    if (m.checkSliding())
      cells << ratio(x.SlidingCapacityRatio) << ratio(y.SlidingCapacityRatio);
    else
      cells << ratio(x.LateralCapacityRatioTop) << ratio(y.LateralCapacityRatioTop) << ratio(x.LateralCapacityRatioBottom)
            << ratio(y.LateralCapacityRatioBottom);
  }
  if (m.ChecksUplift()) cells << ratio(r.UpliftCapacityRatio);
  return cells;
}

// The label column is written first and records the height of each row; the value columns are then
// placed at those heights. A block therefore has to have its labels before its first value column.
void FootSummaryText::Table() {
  const QStringList labels = Labels();
  // The rules lie below the load rows (at the spacer row) and below the
  // final bearing pressure.
  const int firstRule = static_cast<int>(labels.indexOf(QStringLiteral(" "), 1));
  const int secondRule = static_cast<int>(labels.indexOf(QStringLiteral("f/F Bearing")));
  const int W = ReportTextWidth(rc.canvas, QStringLiteral("W"));
  const int left = rc.rect.Left;
  // Without critical factors the first combination counts as the critical one and its column is
  // set in bold. Adopt falls back in the same way.
  const DodeDizuCriticalFactorsClass* f = m.GetCriticalStressFactor(m.criticalCase());
  const int critical = f ? f->criticalCombination() : 1;
  QList<int> rows;
  int x = left;
  int blockBottom = rc.rect.Top;
  // A block's label column, recording where each row lies.
  auto labelColumn = [&]() {
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFont(WithReportStyles(rc.canvas.font(), kStyleBold));
    rows.clear();
    int widest = 0;
    for (const QString& label : labels) {
      // The height is noted before Line moves the cursor on to the next row.
      rows << rc.rect.Top;
      widest = std::max(widest, ReportTextWidth(rc.canvas, label));
      Line(label);
    }
    x = left + widest + W;
    blockBottom = rc.rect.Top;
  };
  // The rules reach to the current x, so they have to be drawn after the block's last column and
  // before labelColumn sets x and rows anew. A rule whose label was not found has index -1 and is
  // skipped.
  auto rules = [&]() {
    const TVeskPen pen = rc.canvas.pen();
    for (int i : {firstRule, secondRule}) {
      if (i < 0 || i >= rows.size()) continue;
      rc.canvas.MoveTo(left, rows[i]);
      rc.canvas.LineTo(x, rows[i]);
    }
    rc.canvas.setPen(pen);
    rc.rect.Right = std::max(rc.rect.Right, x);
  };
  labelColumn();
  int inBlock = 0;
  for (int k = 1; k <= m.calculationData()->numberOfCombinationData(); ++k) {
    const QList<Cell> cells = Column(k);
    // The combination name is bold in each column, and the critical column is bold throughout.
    // Measuring and drawing both take the font from here; otherwise the bold figures would not
    // line up.
    auto font = [&](int i) {
      return i == 0 || k == critical ? WithReportStyles(rc.canvas.font(), kStyleBold) : rc.canvas.font();
    };
    // Values line up on their "."; a whole number ends where the "." lies.
    auto width = [&](int i, const QString& text) {
      TReportCanvasState keep(rc.canvas);
      rc.canvas.setFont(font(i));
      return ReportTextWidth(rc.canvas, text);
    };
    QList<int> before;
    // The widest part before the point and the widest part from the point on. With digits 7 wide
    // and a point 4 wide, "12.5" gives 14 and 11, and "105" gives 21 and 0. The figures then need
    // 21 + 11 = 32, and "12.5" starts 7 to the right of "105".
    int dot = 0, after = 0;
    for (int i = 0; i < cells.size(); ++i) {
      const qsizetype p = cells[i].text.indexOf(QLatin1Char('.'));
      // The heading takes no part in the alignment, as a point in a combination name would shift
      // the figures. It only counts towards the column width below.
      const int pre = i == 0 ? 0 : width(i, p < 0 ? cells[i].text : cells[i].text.left(p));
      before << pre;
      if (i == 0) continue;
      dot = std::max(dot, pre);
      after = std::max(after, width(i, cells[i].text) - pre);
    }
    const int widest = std::max(cells.isEmpty() ? 0 : width(0, cells[0].text), dot + after);
    // On paper a column that would pass the middle of the frame begins a
    // new block below, with its own labels, at any combination number.
    if (paper && inBlock > 0 && x + widest > tableLimit) {
      // The finished block is ruled first, while rows and x are still its own. The column measured
      // above stays valid, since its width does not depend on x. Because inBlock must be above 0,
      // a column too wide for the limit is still placed right after the labels instead of starting
      // block after block.
      rules();
      rc.rect.Top = rc.rect.Bottom = blockBottom;
      labelColumn();
      inBlock = 0;
    }
    for (int i = 0; i < cells.size() && i < rows.size(); ++i) {
      TReportCanvasState keep(rc.canvas);
      rc.canvas.setFont(font(i));
      if (cells[i].red) rc.canvas.setFontColor(ReportColour(st, kReportRed));
      else if (cells[i].blue) rc.canvas.setFontColor(ReportColour(st, kReportBlue));
      DrawReportTextAt(rc, i == 0 ? x : x + dot - before[i], rows[i], cells[i].text);
    }
    x += widest + W;
    ++inBlock;
  }
  rules();
  // Leaves the cursor below the last block, so that the following text starts under the table.
  rc.rect.Top = rc.rect.Bottom = std::max(blockBottom, rc.rect.Top);
}

// The flags belong to the whole calculation, not to one column, so a line may refer to a
// combination other than the critical one. The settings switch silences the skin friction note as
// well as the warnings. The blank line follows only if something was written.
void FootSummaryText::Warnings() {
  if (!ReportWarningsAllowed(st)) return;
  const DodeDizuCalculationDataClass* d = m.calculationData();
  bool any = false;
  auto warn = [&](bool when, const char* text, TColor colour) {
    if (!when) return;
    Styled(QString::fromLatin1(text), kStyleBold, 0, colour);
    any = true;
  };
  warn(d->bearingFailure(), "WARNING : Maximum Bearing pressure exceeds allowable.", kReportRed);
  warn(d->pressureFailureBottom(), "WARNING : Maximum Lateral Bearing Bottom exceeds allowable.", kReportRed);
  warn(d->pressureFailureTop(), "WARNING : Maximum Lateral Bearing Top exceeds allowable.", kReportRed);
  warn(d->upliftFailure(), "WARNING : Maximum Uplift exceeds allowable.", kReportRed);
  warn(d->slidingFailure(), "WARNING : Maximum Sliding exceeds allowable.", kReportRed);
  warn(d->skinFrictionDominant(), "NOTE : Skin friction determined as partially resisting vertical loads.", kReportBlue);
  if (any) Blank();
}

void FootSummaryText::Adopt() {
  const DodeDizuCriticalFactorsClass* f = m.GetCriticalStressFactor(m.criticalCase());
  const int k = f ? f->criticalCombination() : 1;
  // A critical number outside the calculated range falls back to the current combination. With 3
  // combinations, 2 is looked up directly, while 0 or 4 takes the current one.
  const DodeDizuCombinationDataClass* result = k >= 1 && k <= m.calculationData()->numberOfCombinationData()
                                                   ? m.calculationData()->GetCombinationData(k)
                                                   : m.calculationData()->currentCombinationData();
  const DodeDizuCombinationDataSaveDataType r = result ? result->resultData : DodeDizuCombinationDataSaveDataType{};
  {
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFont(WithReportStyles(rc.canvas.font(), kStyleBold));
    const QString adopt = AdoptText(r, QStringLiteral("ADOPT: "));
    if (!adopt.isEmpty()) Line(adopt, QStringLiteral("|:"));
    const DodeDizuLoadCollectionClass* set = m.criticalLoadCollection();
    const QString words = set && k >= 1 && k <= set->numberOfCombinationData()
                              ? RestraintWords(set->GetCombinationData(k)->combinationData, QStringLiteral("longitudinally"))
                              : QString();
    if (!words.isEmpty())
      Line(QStringLiteral(": Footing to be ") + words +
               QStringLiteral(" restrained laterally at top eg. using a Hairpin bar/s or slab surround"),
           QStringLiteral(":"));
  }
  const int left = rc.rect.Left;
  // Measured after the bold font has been dropped, this indents the founding soil and the verdict
  // notes to about where the adopted size starts. The left edge is put back at the end for
  // whatever is written next.
  rc.rect.Left += ReportTextWidth(rc.canvas, QStringLiteral("ADOPT: "));
  Line(QStringLiteral("Found on ") + m.footSoilName() + QStringLiteral(" with Bearing Capacity of ") +
       DecimalsText(0, m.bearingPressure()) + QStringLiteral(" kPa"));
  VerdictNotes();
  rc.rect.Left = left;
}

// The table, the warnings and the adopted size all read the calculation data, so a mark that is
// not calculated or has missing entries gets only the "NOT designed" lines and returns early.
void FootSummaryText::Draw() {
  if (!m.calculated() || MissingEntries(false)) {
    Blank();
    Line(QStringLiteral("Footing ") + m.markName() + QStringLiteral(" NOT designed."));
    if (m.hasNoLoad()) Line(QString::fromLatin1(kFootingNoLoadText));
    return;
  }
  QString mark = QStringLiteral("Mark = ") + m.markName();
  if (!m.description().trimmed().isEmpty()) mark += QStringLiteral(", ") + m.description();
  Styled(mark, kStyleBold, 3);
  Blank();
  Styled(m.useLS() ? QStringLiteral("LIMIT STATE DESIGN") : QStringLiteral("PERMISSIBLE STRESS DESIGN"), kStyleHeading, 0);
  Table();
  Blank();
  Warnings();
  const double L = m.ratioLimit();
  // The usual limit of 1 is not printed. A limit of 1.1 prints alone and 1.2 prints with the farm
  // structure words; the small tolerance keeps a 1.19 with a rounding error among the latter.
  if (std::fabs(L - 1) > 1e-6)
    Line(QStringLiteral("Stress Ratio limit = ") + DecimalsText(2, L) +
         (L >= 1.19 - 1e-9 ? QStringLiteral(" (Farm Structure to AS2867-1986)") : QString()));
  Blank();
  Adopt();
}

}  // namespace foot_summary

using namespace foot_summary;

QString FootSummaryRatioText(const VeskSystemDataClass& settings, double ratio) {
  if (ratio == 0) return QString();
  if (ratio >= kFootingRatioNoResistance) return QStringLiteral("fail");
  return RoundedText(settings, VeskRoundingRule::StressRatio, ratio);
}

// The frame is both input and output. Its left and right fix the table limit, for example 500 for
// a frame from 100 to 900, and are read before Right is widened. Bottom only grows, so a caller
// who wants the true height must first set Bottom to Top, as Layout and PrintOne do.
void DrawFootDesignSummary(TVeskCanvas& canvas, DodeDizuMemberClass& member, TVeskRect& frame,
                           const VeskSystemDataClass& settings, bool paper) {
  TReportCursor rc(canvas);
  rc.rect.Left = frame.Left + ReportTextWidth(canvas, QStringLiteral("W"));
  rc.rect.Top = rc.rect.Bottom = frame.Top;
  rc.rect.Right = rc.rect.Left;
  FootSummaryText text(rc, member, settings, paper, (frame.Left + frame.Right) / 2);
  text.Draw();
  int bottom = rc.rect.Top;
  // The pictures stand beside the text, so the lower of the two counts: text down to 400 and
  // pictures down to 520 give 520.
  if (paper && member.calculated()) bottom = std::max(bottom, DrawFootPictures(canvas, frame, settings, member));
  frame.Right = std::max(frame.Right, rc.rect.Right);
  frame.Bottom = std::max(frame.Bottom, bottom);
}

namespace foot_summary {

class FootSummaryRun : public FootReportRun {
 public:
  using FootReportRun::FootReportRun;

  // Hides the base Setup rather than overriding it, so it has to be called on this type. The base
  // part goes first because the gap is measured in the font it sets: a letter height of 60 gives
  // 10.
  void Setup() {
    FootReportRun::Setup();
    gap = std::max(1, canvas.TextHeight(QStringLiteral("H")) / 6);
  }

  void Print(DodeDizuMemberClass& m) {
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("member : ") + m.markName(), 2);
    // Designed on the reactions of the marks as they are now: the page's
    // loads and every figure from them come from that one design.
    m.CalculateOnCurrentReactions(run.settings);
    // This decides whether the standard forms are printed. The change of page around them follows
    // from the mark's selection alone, through FormsAround.
    const bool forms = sd.PrintingJobSummary && m.currPrintToComps();
    // Forms before a mark: the mark then opens a page of its own.
    if (FormsAround(m, true)) {
      if (count > 0) NewPageNext();
      if (forms) PrintStandardForms(run, rt_FootCalculation, true, m.STDSelection());
    }
    ++count;
    // The page has to be started before Place, which divides the rectangle that StartSummaryPage
    // fills in.
    if (count % 2 == 1) StartSummaryPage();
    Place();
    VeskReportSummaryItemClass* entry = run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, &m) : nullptr;
    PrintOne(m);
    // Comes after PrintOne, because an overfull lower half may have opened a further page for this
    // mark.
    if (entry) entry->UpdatePageCount(run.settings);
    if (FormsAround(m, false)) {
      NewPageNext();
      if (forms) PrintStandardForms(run, rt_FootCalculation, false, m.STDSelection());
    }
    if (!m.calculated()) ReportMarkNotCalculated(run, entry, m.markName(), FootNotDesignedReason(m));
    if (run.progress) run.progress->IncreaseProgress();
  }

 private:
  bool FormsAround(const DodeDizuMemberClass& m, bool before) const {
    const VeskReportSTDSelectionCollectionClass* f = m.STDSelection();
    if (!f) return false;
    return (before ? f->GetNumberOfReportToPrintBefore(rt_FootCalculation)
                   : f->GetNumberOfReportToPrintAfter(rt_FootCalculation)) > 0;
  }

  // The next summary opens a page.
  void NewPageNext() {
    // Skips the free lower half: a count of 3 becomes 4, and the next mark is then number 5 and
    // opens a page. An even count needs no change, as the next mark opens a page anyway.
    if (count % 2 == 1) ++count;
  }

  void StartSummaryPage() {
    StartReportPage(run, rt_FootCalculation, true);
    DrawReportPageBorder(run, page);
  }

  // For a page from 0 to 1000 and a gap of 10 the upper half is 0 to 500, the separator lies at
  // 510 and the lower half is 520 to 985. The lower half starts further down if the summary above
  // reached past the middle.
  void Place() {
    half.Left = page.Left;
    half.Right = page.Right;
    if (count % 2 == 1) {
      half.Top = page.Top;
      half.Bottom = half.Top + (page.Bottom - page.Top) / 2;
    } else {
      half.Top = std::max(lastBottom + 2 * gap, (page.Top + page.Bottom) / 2 + 2 * gap);
      half.Bottom = page.Bottom - 15;
    }
  }

  // Laid out on the measuring canvas, the font shrinking to fit when asked;
  // gives the extent.
  TVeskRect Layout(DodeDizuMemberClass& m) {
    // The font is reduced on the run's canvas itself and copied to the measuring canvas at each
    // pass, so PrintOne then draws in the size that fitted. From 10 points with a minimum of 8, it
    // tries 10, 9 and 8. The result may still be too large; PrintOne has to deal with that.
    for (;;) {
      CopyCanvasSettings(canvas, measure());
      TVeskRect reached = half;
      reached.Bottom = half.Top;
      DrawFootDesignSummary(measure(), m, reached, st, true);
      const bool fits = reached.Right <= half.Right && reached.Bottom <= half.Bottom;
      if (fits || !sd.PrintToFit || canvas.font().pointSizeF() <= sd.MinimumFontSize) return reached;
      canvas.setFont(ResizedReportFont(canvas, canvas.font(), -1));
    }
  }

  // The saved canvas state spans the whole method, so a font reduced for this mark does not carry
  // over to the next one.
  void PrintOne(DodeDizuMemberClass& m) {
    TReportCanvasState keep(canvas);
    TVeskRect extent = Layout(m);
    const bool overflow = extent.Bottom > half.Bottom;
    bool separator = count % 2 == 1 && !overflow;
    if (overflow && count % 2 == 1) {
      ++count;  // an overfull upper half keeps the page to itself
    } else if (overflow) {
      // An overfull lower half moves to a page of its own.
      count = 1;
      // Restarting the count at 1 makes this mark an upper one. It is laid out again because the
      // upper half is the taller of the two. If it fits there, the next mark may go below it; if
      // not, the count is raised to 2 and the page is its own.
      StartSummaryPage();
      Place();
      extent = Layout(m);
      separator = extent.Bottom <= half.Bottom;
      if (!separator) ++count;
    }
    TVeskRect reached = half;
    reached.Bottom = half.Top;
    DrawFootDesignSummary(canvas, m, reached, st, true);
    // Place reads this for the next mark, to keep a lower half clear of what was really drawn
    // above it.
    lastBottom = reached.Bottom;
    if (separator) {
      const TVeskPen pen = canvas.pen();
      TVeskPen wide = pen;
      wide.Width = ScaleByResolution(3, canvas.pixelsPerInch());
      canvas.setPen(wide);
      const int y = std::max(half.Bottom, reached.Bottom) + gap;
      canvas.MoveTo(page.Left, y);
      canvas.LineTo(page.Right, y);
      canvas.setPen(pen);
    }
  }

  TVeskRect page, half;
  int count = 0;  // summaries placed: odd in an upper half, even in a lower
  int lastBottom = 0;
  int gap = 1;
};

}  // namespace foot_summary

// A single mark is printed without asking whether it is chosen for printing; that test applies
// only to the run over the model. One FootSummaryRun serves all marks, since the pairing on pages
// depends on its counter.
void PrintFootCalculationSummary(TReportRun& run, DodeDizuModelClass& model, DodeDizuMemberClass* only) {
  if (!run.canvas || !run.settings) return;
  TReportCanvasState keep(*run.canvas);
  FootSummaryRun printing(run);
  printing.Setup();
  if (only) {
    printing.Print(*only);
    return;
  }
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    auto* m = dynamic_cast<DodeDizuMemberClass*>(model.GetMember(i));
    if (m && FootMemberPrints(*m, *run.settings)) printing.Print(*m);
  }
}
