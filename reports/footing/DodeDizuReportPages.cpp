/*
 * Lays out and prints the calculation pages of footing marks: one page per mark for the critical
 * combinations, or one page per load combination. A drawer registered in the dispatch table finds
 * the footing model, and the print run redesigns the mark, starts its pages, fits the font and
 * draws text and pictures. The page text is laid out by the same code for measuring and for
 * drawing, so a trial on the measuring canvas foretells what the real page will take. Within a
 * page, each result section first selects the combination it shows, and the helpers it calls then
 * read that shared selection. The text cursor's rectangle carries the position down the page and
 * reports how far the text reached.
 */
#include "DodeDizuReportPages.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "DodeDizuFootingCalculation.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuReportLines.h"
#include "DodeDizuReportSummary.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSystemData.h"
#include "ReportTextPrimitives.h"
#include "VeskCADData.h"
#include "VeskDrawText.h"
#include "VeskFont.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "VeskSystemData.h"

namespace foot_report {

const QString kSymbol = QStringLiteral("Symbol");

// Takes a stated number of decimals, for figures that do not go through the rounding rules of the
// settings.
QString D(int decimals, double v) { return DecimalsText(decimals, v); }

// Check kinds a page picks its combination by.
enum FootCheck { fc_Bearing, fc_Lateral, fc_Uplift, fc_Sliding, fc_Critical };

// The text of one page, written through the cursor it is given. An object serves one mark and one
// combination; Body is the sole entry point, and load, result and shown change as the sections go
// by.
class FootPageText : DodeDizuReportLines {
 public:
  // With critical set, combination does not choose what is shown: Select then asks the mark's
  // critical factors instead.
  FootPageText(TReportCursor& rc, DodeDizuMemberClass& member, const VeskSystemDataClass& settings, int combination,
               bool critical)
      : DodeDizuReportLines(rc, member, settings), page(combination), critical(critical) {}

  void Body();

 private:
  // Counted from 1, like the combinations in the load set and in the calculation data.
  int page;
  bool critical;
  // Select also leaves -1 here in some cases, so readers test for 1 or more rather than for a
  // value other than 0.
  int shown = 0;  // the combination the current section shows (0 none)
  // Both pointers are borrowed from the mark and are set anew by Select. load can be null while
  // result is not, as when a design has no load set, so the two are tested separately.
  const DodeDizuMemberLoadCombinationDataClass* load = nullptr;
  const DodeDizuCombinationDataClass* result = nullptr;

  // Returns a copy, with default values when the settings hold no footing data, so the callers
  // need no null test.
  DodeDizuSystemDataSaveDataType Foot() const {
    return st.footSystemData() ? st.footSystemData()->footData : DodeDizuSystemDataSaveDataType{};
  }
  double Limit() const { return m.ratioLimit(); }

  // The saved canvas state lives until the line is drawn, which keeps the colour change to this
  // one line.
  void Coloured(const QString& text, TColor colour, const QString& alignment = QString()) {
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFontColor(ReportColour(st, colour));
    Line(text, alignment);
  }

  void Select(FootCheck kind);
  void SectionHeading(const QString& text, FootCheck kind);
  void RatioLine(const QString& caption, double ratio, const QString& check);
  void NotDesigned();
  void AppliedLoadsTable();
  void SkinFrictionTable();
  void GravitySources();
  void EccentricLoadTable(const DodeDizuCombinationDataSaveDataType& r);
  void Bearing();
  void Eccentric();
  void Lateral(bool sliding);
  void Uplift();
  void Adopt();
};

// Sets shown, load and result for a section. On a combination page the index is the page's own
// whatever the kind; on a critical page it is the combination that governs this kind, so bearing
// and uplift there may show different combinations. Example: page 3 with a load set of 2
// combinations leaves load null and shown 0, and takes result 3 if the calculation has one, else
// the current result.
void FootPageText::Select(FootCheck kind) {
  int index = page;
  if (critical) {
    const DodeDizuCriticalFactorsClass* f = m.GetCriticalStressFactor(m.currentCriticalCase());
    // Stays -1 when the mark has no combination data, which leads to the branch below that falls
    // back on the current result.
    index = -1;
    if (m.hasCombinationData() && f) {
      switch (kind) {
        case fc_Bearing: index = f->bearingCombination(); break;
        case fc_Lateral: index = f->lateralCombination(); break;
        case fc_Uplift: index = f->upLiftCombination(); break;
        case fc_Sliding: index = f->slidingCombination(); break;
        default: index = f->criticalCombination();
      }
    } else if (m.hasCombinationData()) {
      // There are combinations but no critical factors for the current case: the first combination
      // stands in.
      index = 1;
    }
  }
  const DodeDizuLoadCollectionClass* set = m.criticalLoadCollection();
  shown = index;
  // No load can be shown for this index, but a design may still exist, so result is looked up on
  // its own against the calculation's own count.
  if (index <= 0 || !set || index > set->numberOfCombinationData()) {
    load = nullptr;
    result = index > 0 && index <= m.calculationData()->numberOfCombinationData()
                 ? m.calculationData()->GetCombinationData(index)
                 : m.calculationData()->currentCombinationData();
    // An index of 0 or -1 with a load set present is left as it is; readers of shown treat it as
    // no combination.
    if (!set || index > set->numberOfCombinationData()) shown = 0;
    return;
  }
  load = set->GetCombinationData(index);
  result = m.calculationData()->GetCombinationData(index);
  // The calculation may have no entry at this index although the load set has; the current result
  // then fills the sections.
  if (!result) result = m.calculationData()->currentCombinationData();
}

// Reads load and result, so Select with the same kind has to come first. Without both of them the
// heading is printed bare, with no combination named.
void FootPageText::SectionHeading(const QString& text, FootCheck kind) {
  Blank();
  QString line = text;
  if (load && result) {
    const DodeDizuCriticalFactorsClass* f = m.GetCriticalStressFactor(m.currentCriticalCase());
    // Pages count from 1, so 0 marks no page as critical when there are no factors.
    int governing = 0;
    if (f) {
      switch (kind) {
        case fc_Bearing: governing = f->bearingCombination(); break;
        case fc_Lateral: governing = f->lateralCombination(); break;
        case fc_Uplift: governing = f->upLiftCombination(); break;
        case fc_Sliding: governing = f->slidingCombination(); break;
        default: governing = f->criticalCombination();
      }
    }
    // The second text closes the bracket opened before the name, hence its extra one. For a
    // combination named C2 that governs, the heading ends "(Load combination C2 (critical))"; on
    // the other pages it ends "(Load combination C2)".
    line += QStringLiteral("... (Load combination ") + result->combinationName() +
            (critical || page == governing ? QStringLiteral(" (critical))") : QStringLiteral(")"));
  }
  Styled(line, kStyleBold, 2, kReportMaroon);
  Blank();
}

void FootPageText::RatioLine(const QString& caption, double ratio, const QString& check) {
  const double L = Limit();
  // A derivation that failed has no ratio to print, as in the summary.
  const QString value = ratio >= kFootingRatioNoResistance ? QStringLiteral("fail") : Ratio(ratio);
  if (ratio > L + 1e-6) {
    Coloured(caption + value + QStringLiteral(" > ") + D(2, L) + QStringLiteral(" Failed in ") + check, kReportRed);
  } else if (std::fabs(ratio - L) <= 1e-6) {
    Coloured(caption + value + QStringLiteral(" = ") + D(2, L) + QStringLiteral("  OK"), kReportGreen);
  } else {
    Coloured(caption + value + QStringLiteral(" < ") + D(2, L) + QStringLiteral("  OK"), kReportGreen);
  }
}

// The no-load text takes precedence over a stored reason, in the same order as the run's closing
// message, so page and message agree.
void FootPageText::NotDesigned() {
  Blank();
  Line(QStringLiteral("Footing ") + m.markName() + QStringLiteral(" NOT designed."));
  if (m.hasNoLoad())
    Line(QString::fromLatin1(kFootingNoLoadText));
  else if (!m.notDesignedReason().trimmed().isEmpty())
    Line(m.notDesignedReason().trimmed());
}

// Two early exits keep the result sections from being written for a mark that has no design: one
// when it was not calculated, one when entries are missing. Past them the order is loads, bearing,
// lateral or sliding, uplift, and the adopted size last.
void FootPageText::Body() {
  if (!m.calculated()) {
    NotDesigned();
    return;
  }
  Select(fc_Critical);
  // This call writes the missing entries itself; the "NOT designed" lines then follow below them.
  if (MissingEntries(true)) {
    NotDesigned();
    return;
  }
  QString mark = QStringLiteral("Mark = ") + m.markName();
  if (!m.description().trimmed().isEmpty()) mark += QStringLiteral(", ") + m.description();
  Styled(mark, kStyleBold, 3);
  AppliedLoadsTable();
  Bearing();
  const ElementShapeTypeSet type = m.footingType();
  // A strip, like other shapes outside these three, gets no lateral section. The load set is also
  // required, and the mark's sliding setting decides which of the two versions is written.
  const bool plain = type == est_Circle || type == est_Square || type == est_Rectangle;
  if (plain && m.checkAsLateral() && m.criticalLoadCollection()) Lateral(m.checkSliding());
  if (m.ChecksUplift()) Uplift();
  Adopt();
}

QString Sign(bool used) { return used ? QStringLiteral("+") : QStringLiteral("-"); }

// The order of the five signs has to match the last five headings of the applied loads table; a
// change in one needs the same change in the other.
QStringList LoadSigns(const DodeDizuLoadClass& l) {
  return {Sign(l.useGravityForce()), Sign(l.useGravityMoment()), Sign(l.useLateralForce()), Sign(l.useLateralMoment()),
          Sign(l.useAxialForce())};
}

// Writes nothing, not even the heading, when the mark has no load set. The rows are seven cells
// wide: name, reaction number and five signs.
void FootPageText::AppliedLoadsTable() {
  const DodeDizuLoadCollectionClass* set = m.criticalLoadCollection();
  if (!set) return;
  Blank();
  Styled(QStringLiteral("Applied Loads"), kStyleHeading, 0);
  Blank();
  QList<QStringList> rows{{QStringLiteral("Load"), QStringLiteral("RÈnÈ"), QStringLiteral("FÈgÈ"), QStringLiteral("MÈgÈ"),
                           QStringLiteral("FÈlÈ"), QStringLiteral("MÈlÈ"), QStringLiteral("FÈaÈ")}};
  for (int i = 1; i <= set->numberOfMemberLoads(); ++i) {
    const DodeDizuMemberLoadClass* l = set->GetMemberLoad(i);
    rows << (QStringList{l->markName(), QString::number(l->reactionNumber())} + LoadSigns(*l));
  }
  for (int i = 1; i <= set->numberOfAdditionalLoads(); ++i) {
    const DodeDizuAdditionalLoadClass* l = set->GetAdditionalLoad(i);
    // An additional load belongs to no reaction, so an empty cell holds that column and keeps the
    // signs under their headings.
    rows << (QStringList{l->name(), QString()} + LoadSigns(*l));
  }
  Columns(rows, 1);
}

// The applied gravity load by where it comes from: each reaction's dead
// part (combination 1's) and live part, unfactored, with the factors this
// combination takes them at.
void FootPageText::GravitySources() {
  const DodeDizuLoadCollectionClass* set = m.criticalLoadCollection();
  // Needs the combination number set by Select; with 0 or -1 there is no share to look up.
  if (!set || shown < 1) return;
  for (int i = 1; i <= set->numberOfMemberLoads(); ++i) {
    const DodeDizuMemberLoadClass* l = set->GetMemberLoad(i);
    // gravityShares holds one entry per combination. A load not computed, or computed for fewer
    // combinations than the one shown, is passed over rather than read past its end.
    if (!l->memberLoadData.CompCalculated || shown > static_cast<int>(l->gravityShares.size())) continue;
    // shown counts from 1, the vector from 0.
    const DodeDizuMemberLoadClass::GravityShare& g = l->gravityShares[size_t(shown - 1)];
    if (g.dead == 0 && g.live == 0) continue;
    QString line = QStringLiteral("from ") + l->markName() + QStringLiteral(" reaction ") +
                   QString::number(l->reactionNumber()) + QStringLiteral(": ") + D(2, g.deadFactor) +
                   QStringLiteral(" x G ") + Force(g.dead);
    if (g.live != 0) line += QStringLiteral(" + ") + D(2, g.liveFactor) + QStringLiteral(" x Q ") + Force(g.live);
    // The stored total is preferred, so the sum printed is the force held for this combination;
    // the product is worked out here when no total is stored. Example: dead 20 at 1.2 plus live 10
    // at 1.5 gives 24 + 15 = 39 kN.
    const double share = shown <= static_cast<int>(l->combinationTotals.size())
                             ? l->combinationTotals[size_t(shown - 1)].GravityForce
                             : g.dead * g.deadFactor + g.live * g.liveFactor;
    Line(line + QStringLiteral(" = ") + Force(share) + QStringLiteral(" kN"), QStringLiteral("="));
  }
}

void FootPageText::SkinFrictionTable() {
  if (!result || result->numberOfSkinFrictions() == 0) return;
  // A quarter of a line is left above and below the table, and at least one pixel where the font
  // is tiny. Top and Bottom move together, as the cursor stands at a position with no height yet.
  const int quarter = std::max(1, rc.canvas.TextHeight(QStringLiteral("H")) / 4);
  rc.rect.Top = rc.rect.Bottom = rc.rect.Top + quarter;
  QList<QStringList> rows{{QString(), QStringLiteral("Depth(mm)"), QStringLiteral("QÈsÈ(kPa)"), QStringLiteral("Capacity(kN)")}};
  // Deepest layer first.
  for (int i = result->numberOfSkinFrictions(); i >= 1; --i) {
    const auto d = result->GetSkinFriction(i)->layerData;
    // The label goes on the first row printed, which is the last layer by number; the rows below
    // leave that cell empty.
    rows << QStringList{i == result->numberOfSkinFrictions() ? QStringLiteral("Skin Friction") : QString(),
                        D(0, d.FrictionDepth), D(0, d.FrictionKPa), D(2, d.FrictionCapacity)};
  }
  Columns(rows, 1);
  rc.rect.Top = rc.rect.Bottom = rc.rect.Top + quarter;
}

// Lists where the loads stand on the footing, in millimetres. The offsets come from the
// calculation class, with the sizes of the result shown, so the distances follow its rule and not
// a second one kept here.
void FootPageText::EccentricLoadTable(const DodeDizuCombinationDataSaveDataType& r) {
  const DodeDizuLoadCollectionClass* set = m.criticalLoadCollection();
  if (!set) return;
  const bool circle = m.footingType() == est_Circle;
  // A square keeps its side in Bredth, used for both directions; a rectangle has its width in
  // RectangleWidth and its length in Bredth; a circle takes its diameter for both.
  const double width = circle ? r.Diameter : (m.footingType() == est_Square ? r.Bredth : r.RectangleWidth);
  const double length = circle ? r.Diameter : r.Bredth;
  // Columns places a column by the widest text of the one before, so the 28 spaces hold the
  // distances clear of short load names.
  QList<QStringList> rows{
      {QStringLiteral("Load") + QString(28, QLatin1Char(' ')), QStringLiteral("Width distance"), QStringLiteral("Length distance")}};
  auto row = [&](const QString& name, const DodeDizuLoadClass& l) {
    const double x = DodeDizuFootingCalculation::HorizontalLoadOffset(l.HAlignement(), circle, width, l.HOffset());
    const double y = DodeDizuFootingCalculation::VerticalLoadOffset(l.VAlignement(), circle, length, l.VOffset());
    rows << QStringList{name, D(0, x) + QStringLiteral("mm"), D(0, y) + QStringLiteral("mm")};
  };
  for (int i = 1; i <= set->numberOfMemberLoads(); ++i) {
    const DodeDizuMemberLoadClass* ml = set->GetMemberLoad(i);
    // Each reaction's own force in the combination shown.
    const int k = shown;
    // Zero when no combination is shown or the load has no total for it; the row is still listed,
    // since its position holds regardless of its force.
    const double own =
        k >= 1 && k <= static_cast<int>(ml->combinationTotals.size()) ? ml->combinationTotals[k - 1].GravityForce : 0;
    row(ml->markName() + QStringLiteral(", ") + QString::number(ml->reactionNumber()) + QStringLiteral(" (") +
            (own < 10 ? D(2, own) : D(1, own)) + QStringLiteral(" kN)"),
        *ml);
  }
  for (int i = 1; i <= set->numberOfAdditionalLoads(); ++i) row(set->GetAdditionalLoad(i)->name(), *set->GetAdditionalLoad(i));
  Columns(rows, 1);
  const int half = std::max(1, rc.canvas.TextHeight(QStringLiteral("H")) / 2);
  rc.rect.Top = rc.rect.Bottom = rc.rect.Top + half;
}

// Select comes first because the heading, the gravity sources, the skin friction table and the
// eccentric part read what it sets. The load is built up line by line here, but the design
// pressure and the ratio at the end are taken from the stored result and not worked out from those
// lines.
void FootPageText::Bearing() {
  Select(fc_Bearing);
  SectionHeading(QStringLiteral("Bearing results "), fc_Bearing);
  const DodeDizuModelClass* model = m.footModel();
  Line(model && model->markDesignMethod() == dmt_LimitState
           ? QStringLiteral("All values and designs are for Limit State Design Methodology")
           : QStringLiteral("All values and designs are for Working Stress Design Methodology"));
  Line(QStringLiteral("With allowable Bearing pressure = ") + Pressure(m.bearingPressure()) + QStringLiteral(" kPa at ") +
           D(0, m.foundingDepth()) + QStringLiteral(" mm"),
       QStringLiteral("|="));
  if (m.upStand() != 0) Line(QStringLiteral("with an Upstand = ") + D(0, m.upStand()) + QStringLiteral(" mm"), QStringLiteral("="));
  // With no result the section is still written, from default values.
  const DodeDizuCombinationDataSaveDataType r = result ? result->resultData : DodeDizuCombinationDataSaveDataType{};
  const double G = load ? load->combinationData.GravityForce : 0;
  if (m.hasGravityForce() && load) {
    Line(QStringLiteral("Applied gravity load = ") + Force(G) + QStringLiteral(" kN"), QStringLiteral("="));
    GravitySources();
  }
  const QString depth = D(0, m.footingDepth());
  const QString founded = QStringLiteral("mm deep founded at ") + D(0, m.foundingDepth()) + QStringLiteral(" mm");
  // Holds the diameter for a circle and Bredth for the other shapes, to be compared with the
  // minimum size below.
  double size = r.Bredth;
  switch (m.footingType()) {
    case est_Circle:
      size = r.Diameter;
      Line(QStringLiteral("Try a ") + D(0, r.Diameter) + QStringLiteral("mm diameter x ") + depth + founded);
      break;
    case est_Square:
      Line(QStringLiteral("Try a ") + D(0, r.Bredth) + QStringLiteral("mm square x ") + depth + founded);
      break;
    case est_Rectangle:
      Line(QStringLiteral("Try a ") + D(0, r.RectangleWidth) + QStringLiteral("mm W x ") + depth + QStringLiteral("mm D x ") +
           RoundedText(st, VeskRoundingRule::Distance, r.Bredth) + QStringLiteral("mm long founded at ") +
           D(0, m.foundingDepth()) + QStringLiteral(" mm"));
      break;
    case est_Strip:
      Line(QStringLiteral("Try a ") + D(0, r.RectangleWidth) + QStringLiteral("mm W x ") + depth +
           QStringLiteral("mm D strip footing founded at ") + D(0, m.foundingDepth()) + QStringLiteral(" mm"));
      break;
    default:
      break;
  }
  if (std::fabs(size - m.minBredth()) <= 1e-6) Styled(QStringLiteral("(Dimensions used are the minimum specified)"), 0, -1);
  const double SF = Foot().SafetyFactorGravity;
  const double A = m.addGravityLoad();
  // Has to follow the same switch as the weight lines in the block below, or the printed sum would
  // not add up to the design load.
  const double W = m.includeWtFooting() ? r.WeightConc : 0;
  // The safety factor applies to the additional load, the applied load and the footing weight
  // together. Example: 1.5 x (5 + 100 + 15) = 180 kN; a skin friction of 30 kN then leaves 180 -
  // 30 = 150 kN at the base, so friction is taken off after the factor.
  const double design = SF * (A + G + W);
  const double S = result ? result->frictionCapacity() : 0;
  // The block's lines share one "=" column, that of its widest label.
  QStringList block;
  if (m.includeWtFooting())
    block << QStringLiteral("Volume of concrete = ") + Inertia(r.VolumeOfConcrete) + QStringLiteral(" m^3^ at ") +
                 Inertia(m.massOfConcrete()) + QStringLiteral(" kN/m^3^")
          << QStringLiteral("gives a footing weight = ") + Force(r.WeightConc) + QStringLiteral(" kN");
  if (A != 0) block << QStringLiteral("plus additional Load = ") + Force(A) + QStringLiteral(" kN");
  block << QStringLiteral("Using a safety factor = ") + D(2, SF)
        << QStringLiteral("gives a design Load = ") + Force(design) + QStringLiteral(" kN");
  // The column depends on the widest line, so the whole block is gathered and measured before its
  // first line is drawn.
  AlignEquals(block);
  for (const QString& line : block) Line(line, QStringLiteral("="));
  // A friction above zero also means that result is set, as S is 0 without one.
  if (S > 0) {
    SkinFrictionTable();
    Line(QStringLiteral("Gives Skin Friction effect = ") + Force(S) + QStringLiteral(" kN"), QStringLiteral("="));
    Line(QStringLiteral("resulting in (") + Force(design) + QStringLiteral(" - ") + Force(S) + QStringLiteral(") = ") +
             Force(design - S) + QStringLiteral(" kN Load at base"),
         QStringLiteral("="));
  }
  if (r.EccentricityBearingPressure != 0) Eccentric();
  Line(QStringLiteral("Þ\\Þ Design bearing pressure = ") + Pressure(r.FinalBearingPressure) + QStringLiteral(" kPa"));
  Blank();
  RatioLine(QStringLiteral("Þ\\Þ Bearing Capacity Ratio = "), r.BearingCapacityRatio, QStringLiteral("bearing"));
}

// Continues the bearing section and uses its selection. It reads result without a test, so it is
// to be called with a result in place, as Bearing does when the eccentric pressure is not zero.
void FootPageText::Eccentric() {
  const DodeDizuCombinationDataSaveDataType r = result->resultData;
  Line(QStringLiteral("gives a bearing pressure from Vertical Loads = ") + Pressure(r.GravityBearingPressure) +
       QStringLiteral(" kPa"));
  Blank();
  Styled(QStringLiteral("Consider loads with an Eccentricity"), kStyleHeading, 0);
  Blank();
  // The plan with the loads at their places, ten lines square.
  const int H = rc.canvas.TextHeight(QStringLiteral("H"));
  const int W = ReportTextWidth(rc.canvas, QStringLiteral("W"));
  TVeskRect box;
  // Ten line heights each way, set in by three "W" widths, so the plan shrinks along with the font
  // when the page is fitted.
  box.Create(rc.rect.Left + 3 * W, rc.rect.Top, rc.rect.Left + 3 * W + 10 * H, rc.rect.Top + 10 * H);
  DrawFootDrawing(rc.canvas, box, st, m, false);
  // The cursor has to take in the drawing: its right edge counts in the width test of the font
  // fitting, and the text goes on below its bottom edge. This is done even where the drawing
  // itself is left out for want of a painter, so the space taken is the same.
  rc.rect.Right = std::max(rc.rect.Right, box.Right);
  rc.rect.Top = rc.rect.Bottom = box.Bottom;
  Blank();
  if (m.criticalLoadCollection()) {
    EccentricLoadTable(r);
    Line(m.footingType() == est_Circle ? QStringLiteral("All distances are relative to the center of the pad.")
                                       : QStringLiteral("All distances are relative to the top left corner."));
    Line(QStringLiteral("Any load not listed in the above table is assumed to act at the center of the pad."));
    Blank();
  }
  if (load) {
    const auto c = load->combinationData;
    bool any = false;
    // A moment or a force alone is enough to print the line. Values within 1e-6 of zero are taken
    // as none, and the blank line after the pair is skipped when neither axis has an action.
    if (std::fabs(c.LateralMomentX) > 1e-6 || std::fabs(c.LateralForceX) > 1e-6) {
      Line(QStringLiteral("Applied Mx = ") + Moment(c.LateralMomentX) + QStringLiteral(" kNm    and/or Fx = ") +
           Force(c.LateralForceX) + QStringLiteral("kN at top of footing"));
      any = true;
    }
    if (std::fabs(c.LateralMomentY) > 1e-6 || std::fabs(c.LateralForceY) > 1e-6) {
      Line(QStringLiteral("Applied My = ") + Moment(c.LateralMomentY) + QStringLiteral(" kNm    and/or Fy = ") +
           Force(c.LateralForceY) + QStringLiteral("kN at top of footing"));
      any = true;
    }
    if (any) Blank();
  }
  Line(QStringLiteral("Adding P/A + ÞsÞÈxÈ + ÞsÞÈyÈ, where ÞsÞÈxÈ = ÞSÞ MÈxÈ/ZÈxÈ and ÞsÞÈyÈ = ÞSÞ MÈyÈ/ZÈyÈ"));
  Line(QStringLiteral("gives a bearing pressure from Gravity & Eccentric Loads = ") + Pressure(r.EccentricityBearingPressure) +
       QStringLiteral(" kPa"));
  Blank();
}

// Writes either the sliding or the lateral pressure check, for X and then for Y. Its own Select
// replaces that of the bearing section, so on a critical page the combination may change here.
void FootPageText::Lateral(bool sliding) {
  Select(sliding ? fc_Sliding : fc_Lateral);
  SectionHeading(sliding ? QStringLiteral("Sliding results ") : QStringLiteral("Lateral results "),
                 sliding ? fc_Sliding : fc_Lateral);
  // The heading is already on the page by now; without a result it stands alone.
  if (!result) return;
  for (int axis = 0; axis < 2; ++axis) {
    const DodeDizuLocalCombinationDataSaveDataType l =
        (axis == 0 ? result->localDataX() : result->localDataY())->localData;
    const QString a = axis == 0 ? QStringLiteral("X") : QStringLiteral("Y");
    if (sliding) {
      Line(a + QStringLiteral(": Soil Wedge Passive Resistance (kN) = ") + D(1, l.PassiveResistance), QStringLiteral("|="));
      Line(a + QStringLiteral(": Soil Friction Resistance (kN) = ") + D(1, l.SlidingResistance), QStringLiteral("="));
      Line(a + QStringLiteral(": Total Lateral Resistance (kN) = ") + D(1, l.TotalResistance), QStringLiteral("="));
      RatioLine(QStringLiteral("Þ\\Þ Sliding f/F ") + a + QStringLiteral(" = "), l.SlidingCapacityRatio, QStringLiteral("sliding"));
    } else {
      // Bottom and top pressure are judged separately, so one axis can pass at one level and fail
      // at the other.
      RatioLine(QStringLiteral("Þ\\Þ Pressure Capacity Ratio Bottom ") + a + QStringLiteral(" = "), l.LateralCapacityRatioBottom,
                QStringLiteral("lateral pressure"));
      RatioLine(QStringLiteral("Þ\\Þ Pressure Capacity Ratio Top ") + a + QStringLiteral(" = "), l.LateralCapacityRatioTop,
                QStringLiteral("lateral pressure"));
    }
  }
}

// Compares the factored uplift with the weight holding the footing down. The load lines and the
// resistance sum are worked out here for the reader, while the ratio is the stored one.
void FootPageText::Uplift() {
  Select(fc_Uplift);
  SectionHeading(QStringLiteral("Uplift results "), fc_Uplift);
  const DodeDizuCombinationDataSaveDataType r = result ? result->resultData : DodeDizuCombinationDataSaveDataType{};
  const double add = m.AppliedAddUpliftLoad();
  // The additional uplift counts even when no load is selected. Example: 40 from the reactions
  // plus 10 additional gives 50, and a safety factor of 1.5 prints a design uplift of 75 kN.
  const double U = (load ? load->combinationData.UpLiftForce : 0) + add;
  const double SFU = Foot().SafetyFactorUpLift;
  const bool circle = m.footingType() == est_Circle;
  if (load) {
    Line((circle ? QStringLiteral("Maximum uplift combined load for selected members is ")
                 : QStringLiteral("Maximum uplift load from selected reactions is ")) +
         Force(load->combinationData.UpLiftForce) + QStringLiteral(" kN"));
    if (add != 0) Line(QStringLiteral("plus additional uplift load of ") + Force(add) + QStringLiteral(" kN"));
  } else if (add != 0) {
    Line(QStringLiteral("Additional uplift load of ") + Force(add) + QStringLiteral(" kN"));
  }
  Line(QStringLiteral("Using a safety factor of ") + D(2, SFU));
  Line(QStringLiteral("gives a design uplift load of ") + Force(U * SFU) + QStringLiteral(" kN"));
  // The sizes with the Up prefix are separate fields of the result, not the ones the bearing
  // section prints.
  const QString deep = D(0, r.UpFootingDepth);
  switch (m.footingType()) {
    case est_Circle:
      Line(QStringLiteral("Using a footing diameter = ") + D(0, r.UpDiameter) + QStringLiteral("mm x ") + deep +
               QStringLiteral("mm deep"),
           QStringLiteral("|="));
      break;
    case est_Square:
      Line(QStringLiteral("Using a footing = ") + D(0, r.UpBredth) + QStringLiteral("mm square x ") + deep +
               QStringLiteral("mm deep"),
           QStringLiteral("|="));
      break;
    case est_Rectangle:
      Line(QStringLiteral("Using a footing = ") + D(0, r.UpRectangleWidth) + QStringLiteral("mm W x ") + deep +
               QStringLiteral("mm D x") + D(0, r.UpBredth) + QStringLiteral("mm long"),
           QStringLiteral("|="));
      break;
    case est_Strip:
      Line(QStringLiteral("Using a strip = ") + D(0, r.UpRectangleWidth) + QStringLiteral("mm W x ") + deep +
               QStringLiteral("mm D "),
           QStringLiteral("|="));
      break;
    default:
      break;
  }
  // The volume is worked back from the weight: 36 kN at 24 kN/m^3 gives 1.5 m^3. A concrete mass
  // of zero would divide by zero, so it prints a volume of 0.
  const double volume = m.massOfConcrete() != 0 ? r.WeightConc / m.massOfConcrete() : 0;
  Line(QStringLiteral("Using a concrete mass = ") + Inertia(m.massOfConcrete()) + QStringLiteral(" kN/m^3^ (Volume= ") +
           Inertia(volume) + QStringLiteral(" m^3^)"),
       QStringLiteral("="));
  Line(QStringLiteral("Gives a footing weight = ") + Force(r.WeightConc) + QStringLiteral(" kN"), QStringLiteral("="));
  const double A = m.addGravityLoad();
  if (A > 0) Line(QStringLiteral("Additional DL = ") + Force(A) + QStringLiteral(" kN"), QStringLiteral("="));
  Line(QStringLiteral("Using a soil mass = ") + Inertia(r.SoilMass) + QStringLiteral(" kN/m^3^"), QStringLiteral("="));
  Line(QStringLiteral("and a soil friction angle = ") + D(1, r.FrictionAngle) + QStringLiteral("^o^"), QStringLiteral("="));
  Line(QStringLiteral("gives an equiv. soil weight = ") + Force(r.WeightSoil) + QStringLiteral(" kN"), QStringLiteral("="));
  // Additional dead load, soil and concrete are added unfactored: 5 + 30 + 36 = 71 kN. The safety
  // factor sits on the uplift side alone.
  Line(QStringLiteral("Maximum uplift Resistance = ") + Force(A + r.WeightSoil + r.WeightConc) + QStringLiteral(" kN"),
       QStringLiteral("="));
  Blank();
  RatioLine(QStringLiteral("Þ\\Þ Hold Down Capacity Ratio = "), r.UpliftCapacityRatio, QStringLiteral("Uplift"));
}

// Goes back to the combination that governs overall on a critical page, since the sections before
// may have selected others. An empty size text drops that line, but the soil line and the verdict
// notes are still written.
void FootPageText::Adopt() {
  Select(fc_Critical);
  const DodeDizuCombinationDataSaveDataType r = result ? result->resultData : DodeDizuCombinationDataSaveDataType{};
  Blank();
  const QString adopt = AdoptText(r, QStringLiteral("ADOPT : "));
  if (!adopt.isEmpty()) {
    // The inner scope ends the bold style before the soil line is drawn.
    TReportCanvasState keep(rc.canvas);
    rc.canvas.setFont(WithReportStyles(rc.canvas.font(), kStyleBold));
    Line(adopt, QStringLiteral("|:"));
  }
  const int left = rc.rect.Left;
  // Sets the following lines in under the size. The old left edge is put back after the notes, or
  // the restraint line would be set in too.
  rc.rect.Left += ReportTextWidth(rc.canvas, QStringLiteral("ADOPT: "));
  Line(QStringLiteral("Found on ") + m.footSoilName() + QStringLiteral(" with Bearing Capacity of ") +
       D(0, m.bearingPressure()) + QStringLiteral(" kPa"));
  VerdictNotes();
  rc.rect.Left = left;
  const QString words = load ? RestraintWords(load->combinationData, QStringLiteral("longitudonally")) : QString();
  if (!words.isEmpty())
    Line(QStringLiteral(": Footing to be ") + words + QStringLiteral(" restrained at top using a Hairpin bar/s or slab surround"),
         QStringLiteral(":"));
}

// Adds the printing of one mark to the shared run. Setup has to be called before the first mark,
// so that the page and the measuring canvas start from the same font.
class FootPrintRun : public FootReportRun {
 public:
  using FootReportRun::FootReportRun;

  // Redesigns the mark, then for each page draws the border, fits the font and draws text and
  // pictures. The fit and the drawing get the same frame, combination and critical flag; if these
  // differed, the font would be fitted to another text than the one printed.
  void PrintMember(DodeDizuMemberClass& m, bool critical, ReportTypeSet type) {
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("member : ") + m.markName(), 2);
    // Designed on the reactions of the marks as they are now: the page's
    // loads and every figure from them come from that one design.
    m.CalculateOnCurrentReactions(run.settings);
    VeskReportSummaryItemClass* entry = nullptr;
    // At least one page is printed, so a mark without results still gets its "NOT designed" page.
    // The count is read after the design above, which may change it.
    const int last = critical ? 1 : std::max(1, m.calculationData()->numberOfCombinationData());
    // The drawings of the pages take the small fixed scales.
    sd.UseMinimumScale = true;
    for (int k = 1; k <= last; ++k) {
      if (k == 1) {
        // The entry starts on the mark's first page, counted first.
        StartReportPage(run, type, true);
        entry = run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, &m) : nullptr;
      } else {
        StartNextReportPage(run);
      }
      TVeskRect frame;
      DrawReportPageBorder(run, frame);
      // Each page starts from the full font and shrinks only as it needs.
      TReportCanvasState keep(canvas);
      FitFootPageFont(canvas, measure(), *run.settings, m, frame, critical ? 1 : k, critical);
      TVeskRect reached;
      DrawFootCalculationPage(canvas, st, m, frame, critical ? 1 : k, critical, reached);
      if (run.progress) run.progress->IncreaseProgress();
    }
    // Cleared again once the mark's pages are done, so the small scales do not carry over to
    // drawings made after them.
    sd.UseMinimumScale = false;
    // The summary entry is null when the run keeps no summary. The page count can be settled only
    // now that the last page has been started.
    if (entry) entry->UpdatePageCount(run.settings);
    if (!m.calculated()) ReportMarkNotCalculated(run, entry, m.markName(), FootNotDesignedReason(m));
  }
};

// A model given in the run decides alone, even if it has no footing model; the member is not tried
// then. Without one, the parents of the member are climbed until a footing model turns up. Returns
// null when neither way leads to one.
DodeDizuModelClass* FootModelOf(const TReportRun& run) {
  if (run.model) return dynamic_cast<DodeDizuModelClass*>(run.model->footModel());
  for (VeskObjectClass* p = run.member ? run.member->parent() : nullptr; p; p = p->parent())
    if (auto* foot = dynamic_cast<DodeDizuModelClass*>(p)) return foot;
  return nullptr;
}

}  // namespace foot_report

using namespace foot_report;

// Dereferences the canvas and the settings of the run, so callers test both for null beforehand,
// as the two print functions below do.
FootReportRun::FootReportRun(TReportRun& run)
    : run(run), canvas(*run.canvas), st(*run.settings), sd(run.settings->systemData) {
  // The image gets its one pixel before it is handed to scratch, because Qt cannot paint on a null
  // QImage. It is a member so that it lasts as long as the canvas that uses it.
  scratchImage = QImage(1, 1, QImage::Format_ARGB32);
  scratch.SetDevice(&scratchImage);
}

// Changes the font of the run's canvas, so callers save the canvas state first. The copy to the
// measuring canvas comes last, to take over the font and colour set here.
void FootReportRun::Setup() {
  QFont font = canvas.font();
  if (st.systemFont()) st.systemFont()->PasteDataTo(font);
  canvas.setFont(font);
  if (sd.PrintToPrinter && !sd.PrintColor) canvas.setFontColor(0);
  CopyCanvasSettings(canvas, measure());
}

// A mark carries two print flags; which one counts depends on whether a job summary is being
// printed.
bool FootMemberPrints(const DodeDizuMemberClass& member, const VeskSystemDataClass& settings) {
  return settings.systemData.PrintingJobSummary ? member.currPrintToComps() : member.printToComps();
}

// Prints the given mark whatever its print flags say. Without a canvas or settings it returns with
// nothing printed.
void PrintFootMemberReport(TReportRun& run, DodeDizuMemberClass& member, bool critical) {
  if (!run.canvas || !run.settings) return;
  TReportCanvasState keep(*run.canvas);
  FootPrintRun printing(run);
  printing.Setup();
  printing.PrintMember(member, critical, critical ? rt_FootCriticalCalculation : rt_FootAllCalculation);
}

void PrintFootCalculations(TReportRun& run, DodeDizuModelClass& model, DodeDizuMemberClass* only, bool critical) {
  if (!run.canvas || !run.settings) return;
  TReportCanvasState keep(*run.canvas);
  FootPrintRun printing(run);
  printing.Setup();
  const ReportTypeSet type = critical ? rt_FootCriticalCalculation : rt_FootAllCalculation;
  // A mark asked for by itself skips the print flags, which apply just to the run through the
  // whole model.
  if (only) {
    printing.PrintMember(*only, critical, type);
    return;
  }
  for (int i = 1; i <= model.numberOfMembers(); ++i) {
    auto* m = dynamic_cast<DodeDizuMemberClass*>(model.GetMember(i));
    if (m && FootMemberPrints(*m, *run.settings)) printing.PrintMember(*m, critical, type);
  }
}

// The page's text from the frame's top left; gives the rectangle reached.
TVeskRect LayoutFootPageText(TVeskCanvas& canvas, const VeskSystemDataClass& settings, DodeDizuMemberClass& member,
                             const TVeskRect& frame, int combination, bool critical) {
  TReportCursor rc(canvas);
  rc.rect.Left = frame.Left + ReportTextWidth(canvas, QStringLiteral("W"));
  rc.rect.Top = rc.rect.Bottom = frame.Top;
  // Right starts at the left edge and not at the frame's, so that the returned rectangle tells how
  // wide the text really came out.
  rc.rect.Right = rc.rect.Left;
  FootPageText text(rc, member, settings, combination, critical);
  text.Body();
  return rc.rect;
}

// The right edge given back is that of the text, while the bottom is the lower of text and
// pictures. A mark that was not calculated gets no pictures.
void DrawFootCalculationPage(TVeskCanvas& canvas, const VeskSystemDataClass& settings, DodeDizuMemberClass& member,
                             const TVeskRect& frame, int combination, bool critical, TVeskRect& reached) {
  reached = LayoutFootPageText(canvas, settings, member, frame, combination, critical);
  if (member.calculated()) reached.Bottom = std::max(reached.Bottom, DrawFootPictures(canvas, frame, settings, member));
}

// Lowers the font of the real canvas step by step until a trial layout on the measuring canvas
// fits. The smaller font stays on the canvas for the drawing that follows, and the caller restores
// it afterwards. Without the fit setting nothing changes.
void FitFootPageFont(TVeskCanvas& canvas, TVeskCanvas& measure, VeskSystemDataClass& settings,
                     DodeDizuMemberClass& member, const TVeskRect& frame, int combination, bool critical) {
  auto& sd = settings.systemData;
  if (!sd.PrintToFit) return;
  // The text may take 60 percent of the frame's width, measured from its left edge: 1200 in a
  // frame 2000 wide. The pictures in the right half are not part of this trial.
  const long wide = std::lround(0.6 * (frame.Right - frame.Left));
  // Set for the trial layouts and cleared after the loop. A return added inside the loop would
  // leave it on.
  sd.PrintToDummyCanvas = true;
  for (;;) {
    // Copied again on each pass, since the font on the real canvas has just been changed.
    CopyCanvasSettings(canvas, measure);
    const TVeskRect r = LayoutFootPageText(measure, settings, member, frame, combination, critical);
    const bool fits = r.Right - frame.Left <= wide && std::max(r.Top, r.Bottom) <= frame.Bottom;
    // At the minimum size the loop ends even if the text still does not fit; the page is then
    // printed at that size.
    if (fits || canvas.font().pointSizeF() <= sd.MinimumFontSize) break;
    canvas.setFont(ResizedReportFont(canvas, canvas.font(), -1));
  }
  sd.PrintToDummyCanvas = false;
}

// Fills the right half of the frame from the top: the section drawing first, then the mark's own
// picture. Returns the bottom reached, so the caller can tell how far the page is used.
int DrawFootPictures(TVeskCanvas& canvas, const TVeskRect& frame, const VeskSystemDataClass& settings,
                     DodeDizuMemberClass& member) {
  const int half = (frame.Right - frame.Left) / 2;
  const int third = std::max(1, canvas.TextHeight(QStringLiteral("H")) / 3);
  TVeskRect box;
  box.Create(frame.Left + half + ReportTextWidth(canvas, QStringLiteral("W")), frame.Top, frame.Right - third,
             frame.Top + half);
  DrawFootDrawing(canvas, box, settings, member, true);
  int bottom = box.Bottom;
  // The mark's own picture, stretched below the drawing; one that cannot be
  // read is left out, as is a name that is no regular file (a FIFO would
  // hold the print for ever).
  const QString file = member.memberBitmap();
  const QImage picture = ReadPictureImage(file);
  if (!picture.isNull() && picture.width() > 0 && picture.height() > 0) {
    const int left = box.Left;
    const int top = box.Bottom + third;
    const int width = frame.Right - third - left;
    // Keeps the picture's proportions: an 800 by 600 picture drawn 400 wide becomes 300 high. The
    // size test above keeps the division from meeting a zero width.
    const int height = static_cast<int>(std::lround(double(width) * picture.height() / picture.width()));
    if (QPainter* painter = canvas.painter(); painter && width > 0 && height > 0) {
      painter->drawImage(QRect(left, top, width, height), picture);
      const TVeskBrush brush = canvas.brush();
      // A clear brush lets the rectangle draw its outline without filling over the picture; the
      // page's own brush is put back after it.
      canvas.setBrush(TVeskBrush{brush.Color, bsClear});
      canvas.Rectangle(left, top, left + width, top + height);
      canvas.setBrush(brush);
    }
    bottom = top + height;
  }
  return bottom;
}

// Draws the section of the footing, or the plan with its eccentric loads, through a paint box laid
// over the given rectangle. With no painter or an empty rectangle it draws nothing.
void DrawFootDrawing(TVeskCanvas& canvas, const TVeskRect& rect, const VeskSystemDataClass& settings,
                     DodeDizuMemberClass& member, bool section) {
  QPainter* painter = canvas.painter();
  if (!painter || rect.Right <= rect.Left || rect.Bottom <= rect.Top) return;
  TVeskPaintBox pb;
  pb.SetBounds(0, 0, rect.Right - rect.Left, rect.Bottom - rect.Top);
  // The box's units are the page's pixels: its text is as high in them as
  // the page's own, never its height in screen pixels drawn on the page.
  QFont font = canvas.font();
  font.setPixelSize(std::max(1, std::abs(canvas.fontHeight())));
  pb.setFont(font);
  const auto& sd = settings.systemData;
  pb.setBorderWidth(sd.PrintToPrinter ? static_cast<int>(std::lround(sd.PixelsPerInch)) : 1);
  // The two drawings cover different extents, so the bounds have to match the drawing chosen in
  // the paint callback below.
  TVeskRectF world = section ? member.boundingRect() : member.boundingRectEcc();
  const float w = world.Right - world.Left;
  // World heights run upwards, so Top is the larger value here, the reverse of the page's pixels.
  const float h = world.Top - world.Bottom;
  // Leaves margins round the footing, wider on the right. A world 2000 wide and 1000 high gains
  // 300 on the left, 400 on the right and 100 above and below, so it becomes 2700 by 1200. Both
  // sizes are taken beforehand, so that one shift does not enlarge the next.
  world.Left -= 0.15f * w;
  world.Right += 0.2f * w;
  world.Top += 0.1f * h;
  world.Bottom -= 0.1f * h;
  pb.setWorldRect(world);
  // Comes after the bounds and the world rectangle, as the scale rests on both.
  pb.Rescale();
  const TVeskDrawSettings draw = VeskDrawSettingsFrom(&settings);
  const DodeDizuSystemDataSaveDataType foot =
      settings.footSystemData() ? settings.footSystemData()->footData : DodeDizuSystemDataSaveDataType{};
  // The callback holds references to locals of this function, so the box has to be printed before
  // the function returns, as the last line does.
  pb.OnPaint = [&](TVeskPaintBox* b) {
    if (section) {
      member.DrawSection(*b, draw, foot, nullptr, nullptr);
      b->DrawBorder();
    } else {
      member.DrawEccentricityToPaintBox(*b, nullptr, draw, foot, member.criticalLoadCollection());
    }
  };
  pb.Print(*painter, QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top));
}

// Ties the three footing report types to their drawers. A run with no footing model prints
// nothing, and one whose member is not a footing mark prints the model's marks by their print
// flags.
void RegisterFootReportDrawers(TReportDispatchTable& table) {
  auto drawer = [](bool critical) {
    // critical is captured by value because the inner function is kept in the table after the
    // outer call has ended.
    return [critical](TReportRun& run, VeskReportSelectItemClass&) {
      if (DodeDizuModelClass* model = FootModelOf(run))
        PrintFootCalculations(run, *model, dynamic_cast<DodeDizuMemberClass*>(run.member), critical);
    };
  };
  // The module's calculation report: the design summaries, two to a page.
  table.SetDrawer(rt_FootCalculation, [](TReportRun& run, VeskReportSelectItemClass&) {
    if (DodeDizuModelClass* model = FootModelOf(run))
      PrintFootCalculationSummary(run, *model, dynamic_cast<DodeDizuMemberClass*>(run.member));
  });
  table.SetDrawer(rt_FootCriticalCalculation, drawer(true));
  table.SetDrawer(rt_FootAllCalculation, drawer(false));
}
