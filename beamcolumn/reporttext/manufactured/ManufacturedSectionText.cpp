/*
 * Builds the section blocks of the three product families on one shared frame. Each public writer
 * sets up a ManufacturedTextState for lat_XAxis, fetches the product data from it and passes the
 * frame three callbacks: one for each column of lines and one for the left edge of the second
 * column. The frame calls them before it returns, which is why they can capture the writer's
 * locals by reference. It draws the heading, both columns from the same top and then any crossing
 * members, and hands the extent back to the caller's cursor.
 */
#include "ManufacturedSectionText.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "CheckPointCombinationData.h"
#include "CrossingData.h"
#include "LoadMaterialCollectionRecord.h"
#include "ManufacturedCode.h"
#include "ManufacturedTextSupport.h"
#include "MemberSpanTimberData.h"
#include "SpanMaterialData.h"
#include "TimberCrossLamResults.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamResults.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskDrawRoutines.h"
#include "VeskSystemData.h"

namespace {

using RR = VeskRoundingRule;

// 1 decimal below 10, whole at or above.
QString ManufacturedWeightText(double value) { return FormatFloatDecimals(1, 0, value, 10); }

// The frame both blocks share: picture, heading lines and the two columns
// the writers fill; then the crossing members.
void WriteManufacturedSectionFrame(TReportCursor& rc, const VeskCompMemberClass& member,
                                   const VeskCompCheckPointClass& point, const QString& equalsLabel,
                                   const std::function<void(TReportCursor&)>& firstColumn,
                                   const std::function<void(TReportCursor&)>& secondColumn,
                                   const std::function<int(const TReportCursor&)>& secondLeft) {
  // A missing span or material leads to a null timber, so the single test below covers the whole
  // chain and lets the later lines use span without a test. In that case nothing is drawn and rc
  // keeps its extent and columns.
  const VeskCompMemberSpanClass* span = member.GetMemberSpan(point.spanIndex());
  const VeskCompMaterialDataClass* material = span ? span->materialData() : nullptr;
  MemberSpanTimberDataClass* timber = material ? material->timberData() : nullptr;
  if (!timber) return;
  TReportCanvasState state(rc.canvas);
  TReportCursor text = StartSectionBlock(rc, *timber, member.memberRotation());
  DrawReportLine(text, QStringLiteral("Section Properties (Primary section)"));
  QString size = span->GetSizeString();
  if (member.spacing() != 0)
    size += QStringLiteral(" at spacing of ") + QString::number(member.spacing()) + QStringLiteral(" mm c/c");
  DrawReportLine(text, size);
  DrawBlankReportLine(text);
  SetEqualsColumn(text, equalsLabel);
  // Taken after the heading lines and before the first column moves the cursor down, so that both
  // columns start at the same height.
  const int top = text.rect.Top;
  firstColumn(text);
  TReportCursor second(rc.canvas);
  second.columns = text.columns;
  second.rect = text.rect;
  // The left edge is asked for only after the first column is drawn, because the webbed and slab
  // writers place the second column just right of c.rect.Right, the extent reached so far. Asked
  // any earlier, they would not see the width of the first column's lines.
  second.rect.Left = secondLeft(text);
  second.rect.Top = second.rect.Bottom = top;
  // Right restarts at 0 so that it does not carry over the first column's extent; the two are
  // compared once both are drawn.
  second.rect.Right = 0;
  secondColumn(second);
  TVeskRect below = text.rect;
  below.Top = below.Bottom = text.rect.Top;
  // The wider of the two columns sets the right edge, so the extent merged into rc at the end
  // covers both.
  below.Right = std::max(text.rect.Right, second.rect.Right);
  below.p_Tab = 0;
  text.rect = below;
  // The column settings pass from text to second, back to text and finally to rc, so whatever the
  // second column changed in them reaches the caller.
  text.columns = second.columns;
  const VeskCompNaturalFrequencyFactorsClass* nf = member.naturalFrequencyFactors();
  // Crossing members are listed only for a member with hasGLoad or with the dynamic checks
  // switched on. The frequency factors may be null, which counts as no dynamic checks.
  if (member.hasGLoad() || (nf && nf->checkDynamics()))
    WriteCrossingMemberProperties(text, member, &span->crossingDataInForce());
  MergeReportExtent(rc.rect, text.rect);
  rc.columns = text.columns;
}

// The two capacity factors of limit-state design, as the engine takes them.
void DrawManufacturedPhiLines(TReportCursor& rc, const ManufacturedTextState& s, bool slab) {
  // Outside limit-state design no factors are printed and the first column is two lines shorter.
  if (!s.member.useLS()) return;
  const QString eq = QStringLiteral("=");
  DrawReportLine(rc, (slab ? QStringLiteral("\u00DEf \u00DEshear = ") : QStringLiteral("\u00DEf\u00DE shear = ")) +
                         DecimalsText(1, s.ChiShear()),
                 eq, kSymbolFont);
  DrawReportLine(rc, (slab ? QStringLiteral("\u00DEf \u00DEbending = ") : QStringLiteral("\u00DEf\u00DE bending = ")) +
                         DecimalsText(1, s.ChiBending()),
                 eq, kSymbolFont);
}

}  // namespace

// Needs both the common product code and the span's timber data, and draws nothing, not even the
// picture, if either is missing. Values for one piece are multiplied by the number of pieces n,
// while stresses and the depth and flange width are printed as they are.
void WriteFlangedSectionProperties(TReportCursor& rc, const VeskCompMemberClass& member,
                                   const VeskCompCheckPointClass& point, int combination,
                                   VeskSystemDataClass& settings) {
  ManufacturedTextState s{member, lat_XAxis, combination, settings, point, point};
  // No action is selected on the state here, unlike in the check blocks, so the point is set by
  // hand before the state's getters are called.
  s.point = &point;
  const CommonManufacturedCodeClass* code = s.commonCode();
  const MemberSpanTimberDataClass* timber = s.timber();
  if (!code || !timber) return;
  // A count of 0 is raised to 1, otherwise the capacities and stiffness below would all print as
  // zero.
  const int n = std::max(1, s.NumberOf());
  const QString eq = QStringLiteral("=");
  WriteManufacturedSectionFrame(
      rc, member, point, QStringLiteral("Internal bearing length = "),
      [&](TReportCursor& c) {
        DrawReportLine(c, QStringLiteral("Depth = ") + WholeNumberText(code->depth()) + QStringLiteral(" mm"), eq);
        DrawReportLine(c, QStringLiteral("Flange Width = ") + WholeNumberText(code->flangeWidth()) + QStringLiteral(" mm"), eq);
        DrawReportLine(c, QStringLiteral("Max Moment = ") + s.Rule(RR::Moment, n * GetManufacturedMomentCapacity(s)) +
                              QStringLiteral(" kN.m"),
                       eq);
        // ManShearMax takes n itself, so its result must not be multiplied by n again as the
        // moment capacity is.
        DrawReportLine(c, QStringLiteral("Max Shear = ") + s.Rule(RR::Force, timber->ManShearMax(n)) + QStringLiteral(" kN"), eq);
        DrawManufacturedPhiLines(c, s, false);
      },
      [&](TReportCursor& c) {
        DrawReportLine(c, QStringLiteral("              Self Weight = ") + ManufacturedWeightText(n * code->weight()) +
                              QStringLiteral(" kg/m"),
                       QStringLiteral("|="));
        // EI is kept in kN m^2, that is 10^6 kN mm^2; Iyy in mm^4.
        DrawReportLine(c, QStringLiteral("EI\u00C8xx\u00C8 = ") + s.Rule(RR::Inertia, n * code->EI()) +
                              QStringLiteral(" x 10^6^ kN.mm^2^"),
                       eq);
        // Dividing by 1000 matches the 10^3 in the unit: two pieces of 1,500,000 mm^4 print as
        // 3000 x 10^3 mm^4. The divisor and the printed power have to change together.
        DrawReportLine(c, QStringLiteral("I\u00C8yy\u00C8 = ") + s.Rule(RR::Inertia, n * code->Iyy() / 1000) +
                              QStringLiteral(" x 10^3^ mm^4^"),
                       eq);
        DrawReportLine(c, QStringLiteral("E Flange = ") + s.Rule(RR::Stress, code->Y_Mod()) + QStringLiteral(" MPa"), eq);
        // A stress does not grow with the number of pieces, so n is left out. The value depends on
        // whether the member is designed to limit states.
        DrawReportLine(c, QStringLiteral("F'\u00C8b\u00C8 Flange = ") + s.Rule(RR::Stress, timber->ManF_B(member.useLS())) +
                              QStringLiteral(" MPa"),
                       eq);
      },
      [&](const TReportCursor& c) {
        // This text is only measured, not drawn. Its width from the left edge, with HHH as the
        // gap, places the second column, so here the position does not follow the lines actually
        // drawn. Without material the length is taken as 0.
        const TimberMaterialClass* m = s.material();
        return c.rect.Left + ReportTextWidth(c.canvas, QStringLiteral("Min end bearing length = ") +
                                                           QString::number(m ? m->endBearLengthMin() : 0) +
                                                           QStringLiteral(" mmHHH"));
      });
}

// Only the timber data is required here. The combination's results, the product code and the
// material may each be missing, and the block is still drawn with the fallbacks chosen below.
void WriteWebbedBeamSectionProperties(TReportCursor& rc, const VeskCompMemberClass& member,
                                      const VeskCompCheckPointClass& point, int combination,
                                      VeskSystemDataClass& settings) {
  ManufacturedTextState s{member, lat_XAxis, combination, settings, point, point};
  s.point = &point;
  const MemberSpanTimberDataClass* timber = s.timber();
  if (!timber) return;
  const CheckPointCombinationDataClass* pc = s.comb();
  // Copies the results of the chosen combination, or takes a freshly initialised set when there
  // are none, so the column writers can read R without testing for null.
  const TimberWebbedBeamResultsSaveDataType R =
      pc && pc->webbedBeamResults ? pc->webbedBeamResults->resultsData : TimberWebbedBeamResultsSaveDataType{};
  const ManufacturedCodeClass* code = s.code();
  const TimberMaterialClass* m = s.material();
  const int n = std::max(1, s.NumberOf());
  const QString eq = QStringLiteral("=");
  const auto force = [&](double v) { return s.Rule(RR::Force, v) + QStringLiteral(" kN"); };
  // The cast drops the fraction and does not round: 38.9 prints as 38 mm.
  const auto mm = [](double v) { return QString::number(static_cast<long long>(v)) + QStringLiteral(" mm"); };
  WriteManufacturedSectionFrame(
      rc, member, point, QStringLiteral("Internal bearing length = "),
      [&](TReportCursor& c) {
        // Without worked-out results the code's own depth stands.
        const double depth = pc && pc->webbedBeamResults ? R.depth : (code ? code->depth() : 0);
        DrawReportLine(c, QStringLiteral("Depth = ") + mm(std::trunc(depth)), eq);
        // The capacities the engine judged the beam against.
        DrawReportLine(c, QStringLiteral("Max Moment = ") + s.Rule(RR::Moment, n * GetWebbedBeamMomentCapacity(s)) +
                              QStringLiteral(" kN.m"),
                       eq);
        DrawReportLine(c, QStringLiteral("Max Shear = ") + force(timber->ManShearMax(n)), eq);
        DrawManufacturedPhiLines(c, s, false);
        DrawReportLine(c, QStringLiteral("Min end bearing length = ") + mm(m ? m->endBearLengthMin() : 0), eq);
        DrawReportLine(c, QStringLiteral("Max end bearing length = ") + mm(m ? m->endBearLengthMax() : 0), eq);
        // The reaction limits take n as an argument, like the shear limit, and are printed without
        // a further factor.
        DrawReportLine(c, QStringLiteral("Max end reaction = ") + force(timber->ManEndReactMax(n)), eq);
        DrawReportLine(c, QStringLiteral("Internal bearing length = ") + mm(m ? m->interBearLengthMin() : 0), eq);
        DrawReportLine(c, QStringLiteral("Max internal reaction no web stiffener = ") +
                              force(timber->ManInterReactMaxNoStiff(n)),
                       eq);
        DrawReportLine(c, QStringLiteral("Max internal reaction with web stiffener = ") +
                              force(timber->ManInterReactMaxStiff(n)),
                       eq);
      },
      [&](TReportCursor& c) {
        DrawReportLine(c, QStringLiteral("Self Weight = ") + ManufacturedWeightText(n * R.SelfWeight) + QStringLiteral(" kg/m"),
                       QStringLiteral("|="));
        // EIx is kept in N mm^2: / 10^12 counts 10^9 kN mm^2.
        DrawReportLine(c, QStringLiteral("EI\u00C8xx\u00C8 = ") + s.Rule(RR::Inertia, n * R.EIx / 1e12) +
                              QStringLiteral(" x 10^9^ kN.mm^2^"),
                       eq);
        // The flange and web lines describe a single beam, so from here on n no longer enters.
        DrawReportLine(c, QStringLiteral("E Flange = ") + s.Rule(RR::Stress, R.Ef) + QStringLiteral(" MPa"), eq);
        DrawReportLine(c, QStringLiteral("F'\u00C8b\u00C8 Flange = ") + s.Rule(RR::Stress, R.F_b) + QStringLiteral(" MPa"), eq);
        DrawReportLine(c, QStringLiteral("Web Thickness = ") + DecimalsText(2, R.WebThickness) + QStringLiteral(" mm (") +
                              QString::number(R.WebPlys) + QStringLiteral(" Plys)"),
                       eq);
        DrawReportLine(c, QStringLiteral("Web Grade = ") + R.WebGradeName.ToString(), eq);
      },
      [&](const TReportCursor& c) { return c.rect.Right + ReportTextWidth(c.canvas, QStringLiteral("HHH")); });
}

// Works like the webbed writer but reads the cross-laminated results. Only missing timber data
// stops the block; missing results leave a freshly initialised set to print from.
void WriteSlabSectionProperties(TReportCursor& rc, const VeskCompMemberClass& member,
                                const VeskCompCheckPointClass& point, int combination, VeskSystemDataClass& settings) {
  ManufacturedTextState s{member, lat_XAxis, combination, settings, point, point};
  s.point = &point;
  const MemberSpanTimberDataClass* timber = s.timber();
  const CheckPointCombinationDataClass* pc = s.comb();
  if (!timber) return;
  const TimberCrossLamResultsSaveDataType C =
      pc && pc->crossLamResults ? pc->crossLamResults->resultsData : TimberCrossLamResultsSaveDataType{};
  const int n = std::max(1, s.NumberOf());
  const QString eq = QStringLiteral("=");
  WriteManufacturedSectionFrame(
      rc, member, point, QStringLiteral("Max end bearing length = "),
      [&](TReportCursor& c) {
        DrawReportLine(c, QStringLiteral("Slab Thickness = ") + WholeNumberText(C.DesignThickness) + QStringLiteral(" mm"), eq);
        DrawReportLine(c, QStringLiteral("Design Width = ") + WholeNumberText(C.DesignWidth) + QStringLiteral(" mm"), eq);
        DrawReportLine(c, QStringLiteral("Design Length = ") + WholeNumberText(C.DesignLength) + QStringLiteral(" mm"), eq);
        // The comparison is exact and made before rounding. Equal capacities, say 42 and 42, share
        // one line, while 42 and 41.999 get a line for each sign even if both print the same.
        if (C.MaxAllowMom_pos_x == C.MaxAllowMom_Neg_x) {
          DrawReportLine(c, QStringLiteral("Max Section Moment = ") + s.Rule(RR::Moment, C.MaxAllowMom_pos_x) +
                                QStringLiteral(" kN.m"),
                         eq);
        } else {
          DrawReportLine(c, QStringLiteral("Max +ve Moment = ") + s.Rule(RR::Moment, C.MaxAllowMom_pos_x) + QStringLiteral(" kN.m"), eq);
          DrawReportLine(c, QStringLiteral("Max -ve Moment = ") + s.Rule(RR::Moment, C.MaxAllowMom_Neg_x) + QStringLiteral(" kN.m"), eq);
        }
        // The shear is marked as per metre of width only when the timber data has a timberMCL.
        DrawReportLine(c, QStringLiteral("Max Shear = ") + s.Rule(RR::Force, C.MaxAllowShear_Perp) + QStringLiteral(" kN") +
                              (timber->timberMCL() ? QStringLiteral("/m width") : QString()),
                       eq);
        DrawManufacturedPhiLines(c, s, true);
      },
      [&](TReportCursor& c) {
        // The texts are picked by the numeric value of the method type, so their order has to
        // follow it: 0 gives Gamma, 1 gives k and 2 gives SAM.
        static const char* const methods[] = {"Using Gamma Method", "Using k Method", "Using SAM Method"};
        const int method = int(LoadMaterialCollectionRecord{}.CrossLamPNMethodType);
        // A value outside the table leaves the line out instead of reading past the array.
        if (method >= 0 && method < 3) DrawReportLine(c, QString::fromLatin1(methods[method]));
        DrawReportLine(c, QStringLiteral("Self Weight = ") + ManufacturedWeightText(n * C.SelfWeight) + QStringLiteral(" kg/m"),
                       QStringLiteral("|="));
        // EI_x and EI_y are kept in N mm^2; GA in N.
        DrawReportLine(c, QStringLiteral("EI\u00C8xx\u00C8 = ") + s.Rule(RR::Inertia, n * C.EI_x / 1e9) +
                              QStringLiteral(" x 10^9^ N.mm^2^"),
                       eq);
        DrawReportLine(c, QStringLiteral("r\u00C8x\u00C8  = ") + s.Rule(RR::Stress, C.R_x) + QStringLiteral(" mm"), eq);
        // This stiffness is scaled by 10^12 and the one for xx by 10^9, each matching its printed
        // unit. A value of 2.4e12 N.mm^2 reads 2.4 here and would read 2400 on the xx line, so the
        // two figures cannot be compared without their powers.
        DrawReportLine(c, QStringLiteral("EI\u00C8yy\u00C8 = ") + s.Rule(RR::Inertia, n * C.EI_y / 1e12) +
                              QStringLiteral(" x 10^12^ N.mm^2^"),
                       eq);
        DrawReportLine(c, QStringLiteral("r\u00C8y\u00C8  = ") + s.Rule(RR::Stress, C.R_y) + QStringLiteral(" mm"), eq);
        // With n = 1, a stored 15,000,000 N prints as 15 x 10^6 N.
        DrawReportLine(c, QStringLiteral("G\u00C8aw\u00C8 = ") + s.Rule(RR::Inertia, n * C.GA_x / 1e6) +
                              QStringLiteral(" x 10^6^ N"),
                       eq);
        // The bending strength comes from the timber data, not from the combination's results, so
        // it is available even when the panel has not been worked out for this combination.
        DrawReportLine(c, QStringLiteral("F'\u00C8b\u00C8  = ") + s.Rule(RR::Stress, timber->ManF_B(member.useLS())) +
                              QStringLiteral(" MPa (Outer Lam)"),
                       eq);
      },
      [&](const TReportCursor& c) { return c.rect.Right + ReportTextWidth(c.canvas, QStringLiteral("HHH")); });
}
