#include "DodeDizuReportSummary.h"

#include <QString>
#include <algorithm>
#include <cmath>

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

namespace foot_summary {


// One table cell: its text and whether it fails.
struct Cell {
  QString text;
  bool red = false;
};

class FootSummaryText : DodeDizuReportLines {
 public:
  using DodeDizuReportLines::DodeDizuReportLines;

  void Draw(int tableRight);

 private:

  QStringList Labels() const;
  QList<Cell> Column(int k) const;
  void Table();
  void Warnings();
  void Adopt();
};

QStringList FootSummaryText::Labels() const {
  QStringList l{QStringLiteral(" "), QStringLiteral("Gravity Force (kN)"), QStringLiteral("Gravity Moment(kNm)")};
  if (m.checkAsLateral())
    l << QStringLiteral("Lateral Force(x)(kN)") << QStringLiteral("Lateral Force(y)(kN)")
      << QStringLiteral("Lateral Moment(x)(KN.m)") << QStringLiteral("Lateral Moment(y)(kN.m)");
  if (m.checkForUpLift()) l << QStringLiteral("Uplift Force (kN)");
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
  if (m.checkForUpLift()) l << QStringLiteral("f/F Uplift");
  return l;
}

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
  auto ratio = [&](double v) { return Cell{FootSummaryRatioText(st, v), v > L}; };
  QList<Cell> cells{Cell{QStringLiteral("   ") + (result ? result->combinationName() : QString())},
                    Cell{Force(c.GravityForce)}, Cell{Moment(c.GravityMoment)}};
  if (m.checkAsLateral())
    cells << Cell{Force(c.LateralForceX)} << Cell{Force(c.LateralForceY)} << Cell{Moment(c.LateralMomentX)}
          << Cell{Moment(c.LateralMomentY)};
  if (m.checkForUpLift()) cells << Cell{Force(c.UpLiftForce)};
  if (set && set->hasAdditionalGravityForce()) cells << Cell{Force(set->totalAdditionalGravityForce())};
  cells << Cell{QStringLiteral(" ")};
  if (m.checkSkinFriction()) cells << Cell{Pressure(result ? result->frictionCapacity() : 0)};
  cells << Cell{Pressure(r.GravityBearingPressure)} << Cell{Pressure(r.EccentricityBearingPressure)}
        << Cell{Pressure(r.FinalBearingPressure)} << ratio(r.BearingCapacityRatio);
  if (m.checkAsLateral()) {
    if (m.checkSliding())
      cells << ratio(x.SlidingCapacityRatio) << ratio(y.SlidingCapacityRatio);
    else
      cells << ratio(x.LateralCapacityRatioTop) << ratio(y.LateralCapacityRatioTop) << ratio(x.LateralCapacityRatioBottom)
            << ratio(y.LateralCapacityRatioBottom);
  }
  if (m.checkForUpLift()) cells << ratio(r.UpliftCapacityRatio);
  return cells;
}

void FootSummaryText::Table() {
  const QStringList labels = Labels();
  const int W = ReportTextWidth(rc.canvas, QStringLiteral("W"));
  const int left = rc.rect.Left;
  const int top = rc.rect.Top;
  // The label column first, recording where each row lies.
  QList<int> rows;
  int x = left;
  {
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFont(WithReportStyles(rc.canvas.font(), kStyleBold));
    int widest = 0;
    for (const QString& label : labels) {
      rows << rc.rect.Top;
      widest = std::max(widest, ReportTextWidth(rc.canvas, label));
      Line(label);
    }
    x += widest + W;
  }
  const int bottom = rc.rect.Top;
  const DodeDizuCriticalFactorsClass* f = m.GetCriticalStressFactor(m.criticalCase());
  const int critical = f ? f->criticalCombination() : 1;
  for (int k = 1; k <= m.calculationData()->numberOfCombinationData(); ++k) {
    const QList<Cell> cells = Column(k);
    int widest = 0;
    for (int i = 0; i < cells.size() && i < rows.size(); ++i) {
      TReportCanvasState keep(rc.canvas);
      if (i == 0 || k == critical) rc.canvas.setFont(WithReportStyles(rc.canvas.font(), kStyleBold));
      if (cells[i].red) rc.canvas.setFontColor(ReportColour(st, kReportRed));
      widest = std::max(widest, ReportTextWidth(rc.canvas, cells[i].text));
      DrawReportTextAt(rc, x, rows[i], cells[i].text);
    }
    x += widest + W;
  }
  rc.rect.Right = std::max(rc.rect.Right, x);
  rc.rect.Top = rc.rect.Bottom = std::max(bottom, rc.rect.Top);
  (void)top;
}

void FootSummaryText::Warnings() {
  if (!ReportWarningsAllowed(st)) return;
  const DodeDizuCalculationDataClass* d = m.calculationData();
  bool any = false;
  auto warn = [&](bool when, const char* text, TColor colour) {
    if (!when) return;
    Styled(QString::fromLatin1(text), kStyleBold, 0, colour);
    any = true;
  };
  warn(d->bearingFailure(), "WARNING : Maximum Bearing preasure exceeds allowable.", kReportRed);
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
  rc.rect.Left += ReportTextWidth(rc.canvas, QStringLiteral("ADOPT: "));
  Line(QStringLiteral("Found on ") + m.footSoilName() + QStringLiteral(" with Bearing Capacity of ") +
       DecimalsText(0, m.bearingPressure()) + QStringLiteral(" kPa"));
  rc.rect.Left = left;
}

void FootSummaryText::Draw(int /*tableRight*/) {
  if (!m.calculated() || MissingEntries(false)) {
    Blank();
    Line(QStringLiteral("Footing ") + m.markName() + QStringLiteral(" NOT designed."));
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
  if (ratio >= 998) return QStringLiteral("fail");
  return RoundedText(settings, VeskRoundingRule::StressRatio, ratio);
}

void DrawFootDesignSummary(TVeskCanvas& canvas, DodeDizuMemberClass& member, TVeskRect& frame,
                           const VeskSystemDataClass& settings, bool paper) {
  TReportCursor rc(canvas);
  rc.rect.Left = frame.Left + ReportTextWidth(canvas, QStringLiteral("W"));
  rc.rect.Top = rc.rect.Bottom = frame.Top;
  rc.rect.Right = rc.rect.Left;
  FootSummaryText text(rc, member, settings);
  text.Draw((frame.Left + frame.Right) / 2);
  int bottom = rc.rect.Top;
  if (paper && member.calculated()) {
    const int half = (frame.Right - frame.Left) / 2;
    TVeskRect box;
    box.Create(frame.Left + half + ReportTextWidth(canvas, QStringLiteral("W")), frame.Top, frame.Right - 4,
               frame.Top + std::min(half, std::max(rc.rect.Top - frame.Top, half / 2)));
    DrawFootDrawing(canvas, box, settings, member);
    bottom = std::max(bottom, box.Bottom);
  }
  frame.Right = std::max(frame.Right, rc.rect.Right);
  frame.Bottom = std::max(frame.Bottom, bottom);
}

void PrintFootCalculationSummary(TReportRun& run, DodeDizuModelClass& model, DodeDizuMemberClass* only) {
  if (!run.canvas || !run.settings) return;
  TVeskCanvas& canvas = *run.canvas;
  const VeskSystemDataClass& st = *run.settings;
  TReportCanvasState keep(canvas);
  QFont font = canvas.font();
  if (st.systemFont()) st.systemFont()->PasteDataTo(font);
  canvas.setFont(font);
  if (st.systemData.PrintToPrinter && !st.systemData.PrintColor) canvas.setFontColor(0);
  const int gap = std::max(1, ReportTextWidth(canvas, QStringLiteral("H")) / 6);
  TVeskRect page;
  int count = 0;
  int lastBottom = 0;
  auto print = [&](DodeDizuMemberClass& m) {
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("member : ") + m.markName(), 2);
    m.Calculate(true, true, false, run.settings, nullptr);
    ++count;
    if (count % 2 == 1) {
      StartReportPage(run, rt_FootCalculation, true);
      DrawReportPageBorder(run, page);
    }
    TVeskRect half = page;
    if (count % 2 == 1) {
      half.Bottom = page.Top + (page.Bottom - page.Top) / 2;
    } else {
      half.Top = std::max(lastBottom + 2 * gap, (page.Top + page.Bottom) / 2 + 2 * gap);
      half.Bottom = page.Bottom - 15;
    }
    VeskReportSummaryItemClass* entry = run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, &m) : nullptr;
    TVeskRect reached = half;
    reached.Bottom = half.Top;
    DrawFootDesignSummary(canvas, m, reached, st, true);
    lastBottom = reached.Bottom;
    if (count % 2 == 1 && reached.Bottom > half.Bottom) {
      ++count;  // an overfull upper half keeps the page to itself
    } else if (count % 2 == 1) {
      TVeskPen pen = canvas.pen();
      TVeskPen wide = pen;
      wide.Width = 3;
      canvas.setPen(wide);
      const int y = std::max(half.Bottom, reached.Bottom) + gap;
      canvas.MoveTo(page.Left, y);
      canvas.LineTo(page.Right, y);
      canvas.setPen(pen);
    }
    if (entry) entry->UpdatePageCount(run.settings);
    if (!m.calculated() && run.notCalculated) run.notCalculated->append(m.markName() + QStringLiteral(": not designed"));
    if (run.progress) run.progress->IncreaseProgress();
  };
  if (only) {
    print(*only);
    return;
  }
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    auto* m = dynamic_cast<DodeDizuMemberClass*>(model.GetMember(i));
    if (m && FootMemberPrints(*m, st)) print(*m);
  }
}
