/*
 * Writes the section block of a timber span at the head of a check point's calculation and
 * supplies the captions and values its tables show. Control runs down one text cursor: the size
 * and lamination lines come first, then two side-by-side columns of section values, then the
 * tables for the grade. The caption and value functions are paired by index, so a table is built
 * by walking one index range through both. The table drawer takes the cursor's own rectangle and
 * moves it below the table, which is how the next line finds its place. The caller's cursor
 * receives the covered extent and the tab columns at the very end.
 */
#include "TimberSectionText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CalcNotchData.h"
#include "CheckPointCombinationData.h"
#include "CrossingData.h"
#include "Dimension.h"
#include "GradeProperties.h"
#include "MemberSpanTimberData.h"
#include "Normalisation.h"
#include "SpanMaterialData.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberNotch.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskDrawRoutines.h"
#include "VeskSystemData.h"

QString GetGradePropertyLabel(int index) {
  static const char* const labels[] = {"F'\u00C8b\u00C8", "F'\u00C8t\u00C8", "F'\u00C8s\u00C8", "F'\u00C8c\u00C8",
                                       "E",              "G",              "F'\u00C8p\u00C8", "F'\u00C8sj\u00C8"};
  // fromUtf8 needs the narrow literals above to be compiled as UTF-8, otherwise the subscript
  // marks would not survive.
  return index >= 0 && index < 8 ? QString::fromUtf8(labels[index]) : QString();
}

// Strengths come from the chosen property set, while indexes 4 and 5 read the moduli from the
// grade whatever set is passed. The same function therefore serves the capacity factors too,
// provided the caller leaves those two indexes out. A null set or grade gives 0 for the values it
// would have supplied.
double GetGradePropertyValue(int index, const GradePropertiesClass* set, const TimberGradeClass* grade) {
  switch (index) {
    case 0: return set ? set->Fb() : 0;
    case 1: return set ? set->Ft() : 0;
    case 2: return set ? set->Fs() : 0;
    case 3: return set ? set->Fc() : 0;
    case 4: return grade ? grade->E() : 0;
    case 5: return grade ? grade->G() : 0;
    case 6: return set ? set->Fp() : 0;
    case 7: return set ? set->Fsj() : 0;
    default: return 0;
  }
}

// Indexes here start at 1, unlike the grade labels, and the order differs as well: F'p is 5 here
// but 6 in the grade table. The two index sets can't be exchanged.
QString GetNormalisationLabel(int index) {
  static const char* const labels[] = {"F'\u00C8b\u00C8", "F'\u00C8t\u00C8",  "F'\u00C8s\u00C8", "F'\u00C8c\u00C8",
                                       "F'\u00C8p\u00C8", "F'\u00C8sj\u00C8", "MOE",              "MOR"};
  return index >= 1 && index <= 8 ? QString::fromUtf8(labels[index - 1]) : QString();
}

// Takes the same 1 to 8 index as GetNormalisationLabel. Null gives 0 and not a neutral 1, so a
// caller that looks for factors other than 1 has to test the pointer first.
double GetNormalisationFactor(int index, const NormalisationClass* n) {
  if (!n) return 0;
  switch (index) {
    case 1: return n->Fb();
    case 2: return n->Ft();
    case 3: return n->Fs();
    case 4: return n->Fc();
    case 5: return n->Fp();
    case 6: return n->Fsj();
    case 7: return n->E();
    case 8: return n->G();
    default: return 0;
  }
}

QString UnderSizeText(double depthUnderSize, double widthUnderSize) {
  QString t;
  if (depthUnderSize != 0) t = QStringLiteral("Depth UnderSize Limit = ") + DecimalsText(1, depthUnderSize);
  if (widthUnderSize != 0) {
    // The separator is added when a depth part is already there, so a width limit alone starts the
    // line without a leading comma.
    if (!t.isEmpty()) t += QStringLiteral(",    ");
    t += QStringLiteral("Width UnderSize Limit = ") + DecimalsText(1, widthUnderSize);
  }
  return t;
}

namespace {

// An unlisted notch type falls through to the Taper wording.
QString NotchTypeWord(NotchTypeSet t) {
  switch (t) {
    case nt_Birdsmouth: return QStringLiteral("Birdsmouth");
    case nt_Circle: return QStringLiteral("Round");
    case nt_Rectangle: return QStringLiteral("Square");
    default: return QStringLiteral("Taper");
  }
}

// A row of captions with their values below, columns 1.2 widths of "H" apart.
struct TableColumn {
  QString caption;
  std::vector<QString> values;  // an empty text leaves its line out
};

// Draws captions on one row with their values stacked below, after an optional column of row
// captions. The block is both input and output: its Left and Top place the table, and on return it
// is widened and its Top and Bottom sit at the table's end. Callers pass the rectangle of the same
// cursor they pass as rc, so their next line follows the table.
void DrawTable(TReportCursor& rc, TVeskRect& block, std::vector<TableColumn> columns, const QStringList& rowCaptions) {
  TVeskRect table = block;
  table.Right = table.Bottom = 0;
  const int top = table.Top;
  // The lowest caption fixes the value row, so values line up under captions of any height.
  int valueRow = top;
  // First pass, measuring without drawing. Each caption is measured on a copy of the starting
  // rectangle, so one measurement can't shift the next.
  for (const TableColumn& c : columns) {
    VeskDrawTextClass item(nullptr);
    item.SetData(c.caption, QString());
    TVeskRect copy = table;
    MeasureTextLine(rc.canvas, rc.columns, copy, item);
    valueRow = std::max(valueRow, std::max(copy.Top, copy.Bottom));
  }
  TVeskRect cell = table;
  if (!rowCaptions.isEmpty()) {
    // Row captions start 1.3 text heights below the top, cut to a whole unit: a height of 20 gives
    // trunc(26.0) = 26.
    cell.Top = cell.Bottom = top + static_cast<int>(std::trunc(1.3 * rc.canvas.TextHeight(QStringLiteral("H"))));
    for (const QString& r : rowCaptions) {
      VeskDrawTextClass item(nullptr);
      item.SetData(r, QString());
      DrawTextLine(rc.canvas, rc.columns, cell, item, nullptr);
    }
    MergeReportExtent(block, cell);
    StartNextReportColumn(cell, table, rc.canvas, 2);
  }
  for (size_t i = 0; i < columns.size(); ++i) {
    VeskDrawTextClass item(nullptr);
    item.SetData(columns[i].caption, QString());
    // The one cell rectangle is reused for all columns, so its vertical position is put back to
    // the top for the caption and then to the shared value row.
    cell.Top = cell.Bottom = top;
    DrawTextLine(rc.canvas, rc.columns, cell, item, nullptr);
    cell.Top = cell.Bottom = valueRow;
    for (const QString& v : columns[i].values) {
      if (v.isEmpty()) continue;
      item.SetData(v, QString());
      DrawTextLine(rc.canvas, rc.columns, cell, item, nullptr);
    }
    MergeReportExtent(block, cell);
    // There is no step after the last column, so the cell still holds that column's bottom when
    // the block is closed below.
    if (i + 1 < columns.size()) StartNextReportColumn(cell, table, rc.canvas, 1.2);
  }
  // The larger bottom wins, so a short last column can't pull the next line up into a taller
  // earlier one.
  block.Top = block.Bottom = std::max(block.Bottom, cell.Bottom);
}

}  // namespace

// Draws nothing when the span has no timber data or the point has no material record. Sizes and
// section properties come from the member span, while lamination, notch and design flags come from
// the point's own record and the given combination.
void WriteTimberSectionDetails(TReportCursor& rc, const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                               const VeskCompCheckPointClass& point, int combination, VeskSystemDataClass& settings) {
  const VeskCompMemberSpanClass* memberSpan = member.GetMemberXYSpan(member.usesXLists(axis), point.spanIndex());
  const VeskCompMaterialDataClass* material = memberSpan ? memberSpan->materialData() : nullptr;
  MemberSpanTimberDataClass* timber = material ? material->timberData() : nullptr;
  const SpanMaterialDataClass* record = point.spanMaterialData;
  // A non-null timber also proves memberSpan and material non-null, since it was reached through
  // both. The code below relies on that and dereferences them without further tests.
  if (!timber || !record) return;
  TReportCanvasState state(rc.canvas);
  const auto R = [&](VeskRoundingRule r, double v) { return RoundedText(settings, r, v); };
  using RR = VeskRoundingRule;

  // From here the lines go through this separate cursor; rc takes over its extent and columns in
  // the last two statements.
  TReportCursor text = StartSectionBlock(rc, *timber, member.memberRotation());
  {
    TReportCanvasState bold(rc.canvas);
    rc.canvas.setFont(WithReportStyles(ResizedReportFont(rc.canvas, rc.canvas.font(), 1), kStyleBold));
    DrawReportLine(text, memberSpan->GetSizeString());
  }
  if (member.spacing() != 0)
    DrawReportLine(text, QStringLiteral(" at spacing of ") + QString::number(member.spacing()) + QStringLiteral(" mm c/c"));
  DrawBlankReportLine(text);
  // A missing dimension counts as undersize 0, which leaves its part out of the line.
  const QString under = UnderSizeText(timber->materialDepth() ? timber->materialDepth()->underSize() : 0,
                                      timber->materialWidth() ? timber->materialWidth()->underSize() : 0);
  if (!under.isEmpty()) DrawReportLine(text, under);
  const auto& rb = record->basicData;
  const auto& rs = record->spanData;
  if (material->numberOf() > 1) {
    static const char* const words[] = {"", "Nailed", "Bolted or Screwed", "Connectored", "Glued", "Composite"};
    // The lamination type doubles as an index into the words, so the table must follow the enum's
    // order. Type 4 reads "as a Glued solid section", and 0 has its own wording for unjoined
    // pieces.
    const int lt = static_cast<int>(rs.LamType);
    DrawReportLine(text, lt == 0 ? QStringLiteral("Section properties calculated as unjoined multiple single sections")
                                 : QStringLiteral("Section properties calculated as a ") +
                                       QString::fromLatin1(lt > 0 && lt < 6 ? words[lt] : "") +
                                       QStringLiteral(" solid section"));
  }
  const TimberMaterialClass* tm = timber->material();
  if (tm && tm->composite()) {
    DrawReportLine(text, QStringLiteral("Equivalent Section properties for composite section using a steel rod of ") +
                             R(RR::Distance, tm->steelDiameter()) + QStringLiteral("mm,"));
    DrawReportLine(text, QStringLiteral("lamination thickness of ") + R(RR::Distance, tm->laminationThickness()) +
                             QStringLiteral("mm and a steel/timber stiffness") + QStringLiteral(" ratio, n = ") +
                             R(RR::StressRatio, timber->ns()));
    DrawReportLine(text, QStringLiteral("Z = bD^2^/6 + (n-1)A\u00C8s\u00C8d^2^/D,  i = bD^3^/12 + (n-1)A\u00C8s\u00C8d^2^/2"));
    DrawReportLine(text, QStringLiteral("A = bD + 2(n-1)A\u00C8s\u00C8,  where D = total depth, b = width,  A\u00C8s\u00C8 = CSA Steel"));
    DrawReportLine(text, QStringLiteral("d = distance between centres of reinforcement"));
  }

  // Two columns of section values from the current line.
  const int valuesTop = text.rect.Top;
  // The two value columns have cursors of their own that start at the same height. Right is zeroed
  // so that the first column's width is measured afresh and not taken from the wider lines above.
  TReportCursor first(rc.canvas);
  first.columns = rc.columns;
  first.rect = text.rect;
  first.rect.Right = 0;
  DrawReportLine(first, QStringLiteral("   CSA = ") + R(RR::Area, timber->CSA()) + QStringLiteral(" mm^2^"), QStringLiteral("|="));
  const QString eq = QStringLiteral("=");
  // The divisor must match the printed power of ten: 1500000 mm^3 is shown as 1500 x 10^3. The
  // second moments below are divided by 1e6 for the same reason.
  DrawReportLine(first, QStringLiteral("Z\u00C8xx\u00C8 = ") + R(RR::Inertia, timber->Zxx() / 1000) + QStringLiteral(" x 10^3^ mm^3^"), eq);
  const CheckPointCombinationDataClass* comb = point.GetCombinationData(combination);
  const CalcNotchDataClass* notch = comb ? comb->notchData() : nullptr;
  // The notched modulus needs the point's notch flag, notch data for this combination and a
  // non-zero value.
  if (point.pointData.HasNotch && notch && notch->notchData.Zxx != 0) {
    const auto& n = notch->notchData;
    // A column has no top or bottom face in the report, so the top side reads as Right and the
    // other as Left.
    const QString side = member.isColumn() ? (n.ApplyOnTop ? QStringLiteral(" Right)") : QStringLiteral(" Left)"))
                                           : (n.ApplyOnTop ? QStringLiteral(" Top)") : QStringLiteral(" Bottom)"));
    // The notch data's Zxx is multiplied by the number of laminations: 2 laminations at 400000
    // mm^3 print as 800 x 10^3.
    DrawReportLine(first, QStringLiteral("Z\u00C8xxN\u00C8 = ") + R(RR::Inertia, rb.NumberOfLams * n.Zxx / 1000) +
                              QStringLiteral(" x 10^3^ mm^3^ (") + R(RR::Distance, n.Depth) + QStringLiteral(" deep ") +
                              NotchTypeWord(n.NotchType) + QStringLiteral(" Notch") + side,
                   eq);
  }
  DrawReportLine(first, QStringLiteral("I\u00C8xx\u00C8 = ") + R(RR::Inertia, timber->Ixx() / 1e6) + QStringLiteral(" x 10^6^ mm^4^"), eq);
  // Precamber is reported for glued-laminated material on the x axis alone; a radius of 0 or less
  // means there is none.
  if (tm && tm->glueLam() && axis == lat_XAxis) {
    if (tm->preCamberRadius() <= 0) {
      DrawReportLine(first, QStringLiteral("No Precamber required or applied"), eq);
    } else {
      DrawReportLine(first, QStringLiteral("PCR = ") + WholeNumberText(tm->preCamberRadius()) +
                                QStringLiteral(" m (Pre camber radius)"),
                     eq);
      DrawReportLine(first, QStringLiteral("Camber = ") + WholeNumberText(rs.MaxDLCamber) + QStringLiteral(" mm (at Midspan)"), eq);
    }
  }
  TReportCursor second(rc.canvas);
  second.columns = first.columns;
  second.rect = first.rect;
  // This needs the first column fully drawn, because its final right edge fixes where the second
  // one begins.
  second.rect.Left = first.rect.Right + 8 * rc.canvas.TextWidth(QStringLiteral("W"));
  second.rect.Top = second.rect.Bottom = valuesTop;
  second.rect.Right = 0;
  DrawReportLine(second, QStringLiteral("Z\u00C8yy\u00C8 = ") + R(RR::Inertia, timber->Zyy() / 1000) + QStringLiteral(" x 10^3^ mm^3^"),
                 QStringLiteral("|="));
  DrawReportLine(second, QStringLiteral("I\u00C8yy\u00C8 = ") + R(RR::Inertia, timber->Iyy() / 1e6) + QStringLiteral(" x 10^6^ mm^4^"), eq);
  const TimberGradeClass* grade = timber->materialGrade();
  if (rb.Complex) {
    // J from GJ over the grade's shear modulus; no modulus shows 0.
    const double G = grade ? grade->G() : 0;
    // With GJ = 5e9 and G = 500 the result is 1e7 mm^4, shown as 10 x 10^6. The 1e-9 limit keeps a
    // zero modulus out of the division.
    DrawReportLine(second, QStringLiteral("J = ") + R(RR::Inertia, G > 1e-9 ? timber->GJxx() / G / 1e6 : 0.0) +
                               QStringLiteral(" x 10^6^ mm^4^"),
                   eq);
  }
  rc.columns = second.columns;
  TVeskRect below = first.rect;
  below.Left = text.rect.Left;
  // Writing resumes at the old left edge under the taller of the two columns, which may be either,
  // since the notch, camber and J lines are conditional.
  below.Top = below.Bottom = std::max({first.rect.Top, first.rect.Bottom, second.rect.Top, second.rect.Bottom});
  below.Right = std::max({text.rect.Right, first.rect.Right, second.rect.Right});
  text.rect = below;

  if (grade) {
    DrawBlankReportLine(text);
    DrawTextWithStyle(text, grade->name() + QStringLiteral(" Properties"), kStyleBold);
    const bool ls = member.useLS();
    const GradePropertiesClass* set = nullptr;
    // In-grade material under limit state design takes the softwood set without looking at the
    // SoftWood flag; other material chooses by that flag. Working stress design has a single set
    // for both.
    if (rb.UseInGrade)
      set = ls ? grade->limitStateSW() : grade->workingStress();
    else
      set = ls ? (rb.SoftWood ? grade->limitStateSW() : grade->limitStateHW()) : grade->workingStress();
    // General-form numbers with "." whatever the locale, like every other
    // number; a value that is none says so, never 0.
    const auto property = [](double v) { return std::isfinite(v) ? GeneralNumberText(v) : QStringLiteral("not a number"); };
    std::vector<TableColumn> props;
    for (int i = 0; i < 8; ++i) props.push_back({GetGradePropertyLabel(i), {property(GetGradePropertyValue(i, set, grade))}});
    DrawTable(text, text.rect, props, {});
    // The figure the self weight took: the library may offer a lighter one
    // for a member whose uplift governs.
    DrawReportLine(text, QStringLiteral("Density for the self weight = ") + QString::number(grade->density()) +
                             QStringLiteral(" kg/m^3^"));
    {
      TReportCanvasState bold(rc.canvas);
      rc.canvas.setFont(WithReportStyles(rc.canvas.font(), kStyleBold));
      DrawReportLine(text, QStringLiteral("Capacity factors \u00D8 for"), QString(), kSymbolFont);
    }
    const int app = rb.StructuralApplication;
    // Applications 2 and 3 have their own factor sets, and any other number falls back to case 1.
    const GradePropertiesClass* chi = app == 2 ? grade->chiCase2() : app == 3 ? grade->chiCase3() : grade->chiCase1();
    std::vector<TableColumn> phis;
    // Indexes 4 and 5 are skipped because they would return the grade's moduli, which are not
    // capacity factors.
    for (int i : {0, 1, 2, 3, 6, 7})
      phis.push_back({GetGradePropertyLabel(i), {property(GetGradePropertyValue(i, chi, grade))}});
    DrawTable(text, text.rect, phis, {});

    if (rb.UseInGrade) {
      const NormalisationClass* depth = grade->GetDepthNormalisationForDimension(timber->materialDepth());
      const NormalisationClass* width = grade->GetWidthNormalisationForDimension(timber->materialWidth());
      // The size factor table is drawn when at least one factor differs from exactly 1. The
      // pointer tests matter: a missing normalisation returns 0, which would otherwise count as
      // different from 1.
      bool any = false;
      for (int i = 1; i <= 8; ++i)
        any = any || (depth && GetNormalisationFactor(i, depth) != 1.0) || (width && GetNormalisationFactor(i, width) != 1.0);
      if (any) {
        {
          TReportCanvasState bold(rc.canvas);
          rc.canvas.setFont(WithReportStyles(rc.canvas.font(), kStyleBold));
          DrawReportLine(text, QStringLiteral("Normalisation (size) factors"));
        }
        std::vector<TableColumn> factors;
        for (int i = 1; i <= 8; ++i)
          factors.push_back({GetNormalisationLabel(i),
                             {depth ? RoundedText(settings, VeskRoundingRule::StressRatio, GetNormalisationFactor(i, depth)) : QString(),
                              width ? RoundedText(settings, VeskRoundingRule::StressRatio, GetNormalisationFactor(i, width)) : QString()}});
        DrawTable(text, text.rect, factors, {QStringLiteral("Depth"), QStringLiteral("Width")});
      }
      // Crossing members are described when the member carries a G load or its dynamics are
      // checked, and only within this in-grade branch.
      const VeskCompNaturalFrequencyFactorsClass* nf = member.naturalFrequencyFactors();
      if (member.hasGLoad() || (nf && nf->checkDynamics()))
        WriteCrossingMemberProperties(text, member, &memberSpan->crossingDataInForce());
    }
  }
  // This also runs when there is no grade, so the caller continues below whatever was drawn.
  MergeReportExtent(rc.rect, text.rect);
  rc.columns = text.columns;
}
