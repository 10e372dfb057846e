/*
 * Writes the worked text of the axial, shear and bending checks of a timber member at one check
 * point. Each writer reads the span's section data, the stored results of the load combination and
 * the basic stresses, prints the operands and ends with a verdict on the ratio. In limit state
 * forces and moments are compared with capacities, in working stress design stresses with
 * allowable stresses, so the same result field changes its unit with the method. The axial and
 * shear writers leave the shared cursor no higher than the end of the factor column beside them.
 */
#include "TimberMemberTexts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AxisCombinationActions.h"
#include "CheckPointCombinationData.h"
#include "CommonRestraintData.h"
#include "ComplexCombinationData.h"
#include "SpanMaterialData.h"
#include "SpanRestraintData.h"
#include "TimberFactorList.h"
#include "TimberStabilityText.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskCompMemberSpan.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskTimberFactorRules.h"
#include "VeskTimberMemberCapacity.h"
#include "WorkStress.h"

// Limit state hands the force back unchanged, sign included; working stress gives a magnitude in
// MPa. With kN and mm^2 the factor is 1000: -50 kN on 5000 mm^2 gives 10 MPa. A vanishing area
// gives 0 and no division.
double ReportAxialStress(bool limitState, double axial, double area) {
  if (limitState) return axial;
  return area > 1e-6 ? std::fabs(axial) * 1000 / area : 0.0;
}

double ReportShearStress(bool limitState, double shear, double area, double roundDiameter) {
  if (limitState) return shear;
  // Peak shear stress: 1.5 V/A on a rectangle, 4/3 V/A on a circle.
  if (roundDiameter > 1e-6) return std::fabs(shear) * 16000 / (3 * std::numbers::pi * roundDiameter * roundDiameter);
  return area > 1e-6 ? std::fabs(shear) * 1500 / area : 0.0;
}

// kN.m over mm^3 needs 1e6 to give MPa: 2 kN.m on 200000 mm^3 is 10 MPa. Without a modulus the
// stress is 0.
double ReportBendingStress(bool limitState, double moment, double modulus) {
  if (limitState) return moment;
  return modulus > 1e-6 ? std::fabs(moment) * 1e6 / modulus : 0.0;
}

namespace {

// A value with up to the given decimals and no trailing zeros, so that a
// working line shows the factor it multiplies by (0.95, 0.57, 1).
QString ExactText(double v, int decimals) {
  if (!std::isfinite(v)) return QStringLiteral("0");
  QString t = QString::number(v, 'f', decimals);
  // Zeros are stripped only behind a decimal point, so "100" stays whole while "0.9500" becomes
  // "0.95" and "1.0000" loses its point as well.
  if (t.contains(QLatin1Char('.'))) {
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  }
  // A tiny negative value such as -0.00001 at 4 places would end as "-0"; it prints as 0.
  return t == QStringLiteral("-0") ? QStringLiteral("0") : t;
}

// A static object, because the functions below return references and need something that outlives
// the call when the member has no data.
const WorkStressSaveDataType& NoStresses() {
  static const WorkStressSaveDataType none;
  return none;
}

// The result holds stresses in MPa. A missing step on the way, data or stress set, ends at the
// default object, so callers need no null test.
const WorkStressSaveDataType& BasicStresses(const CalcTextContext& ctx) {
  const VeskCompCalculationDataClass* d = ctx.data();
  const WorkStressClass* w = d ? d->GetBasicWS(ctx.point.spanIndex()) : nullptr;
  return w ? w->workStressData : NoStresses();
}

// Same type as BasicStresses but other contents: here the fields are capacity factors. F_c is a
// phi in this set and a strength in the other, and the axial text multiplies one by the other.
const WorkStressSaveDataType& CapacityFactors(const CalcTextContext& ctx) {
  const VeskCompCalculationDataClass* d = ctx.data();
  const WorkStressClass* w = d ? d->GetCapacityFactors(ctx.point.spanIndex()) : nullptr;
  return w ? w->workStressData : NoStresses();
}

// The k4 note of LVL above EMC 15 (AS 1720.1 Cl 8.4.3).
bool LVLMoistureNote(const CalcTextContext& ctx) {
  const SpanMaterialDataClass* s = ctx.span();
  return s && !ctx.newZealand() && s->spanData.IsLVL && s->spanData.Moisture < 25.0 && s->spanData.EMC > 15;
}

// The load ratio and the material constant rho it gives (AS 1720.1 App. E2).
void MaterialConstantLine(TReportCursor& rc, double loadRatio, double rho, const QString& align) {
  // The letter r shows as rho in the Symbol font, so this line has to be drawn with kSymbolFont.
  DrawReportLine(rc,
                 QStringLiteral("ll/tl ratio of ") + DecimalsText(2, loadRatio) +
                     QStringLiteral(" => Material Constant \u00DEr\u00DE= ") + DecimalsText(2, rho) +
                     QStringLiteral(" (See AS1720:2010 App. E2)"),
                 align, kSymbolFont);
}

// A capacity cut by its stability factor is the member's, as buckling is;
// the section's otherwise.
QString StabilityCapacityName(double k12) {
  // The tolerance keeps a k12 that misses 1 by rounding noise from naming the member; 0.95 is well
  // below and does.
  return k12 < 1 - 1e-9 ? QStringLiteral("member") : QStringLiteral("section");
}

const QString kK4Note = QStringLiteral("k\u00C84\u00C8 calculated according to CL. 8.4.3 AS1720 1997");

// The words stand in the order of the enumeration, so a new lamination type needs its word at the
// same place. A number outside 0 to 5 gives an empty string.
QString LamTypeWord(LaminationTypeSet t) {
  static const char* const words[] = {"None", "Nailed", "Bolted or Screwed", "Connected", "Glued", "Composite"};
  const int i = static_cast<int>(t);
  return i >= 0 && i < 6 ? QString::fromLatin1(words[i]) : QString();
}

// G13 of the column restraint data of the span of the axis that holds the point.
bool RestraintG13(const CalcTextContext& ctx, bool xAxis, double& g13) {
  // The span is found by distance along the member, because the list of spans for the other axis
  // need not share the point's span index.
  const VeskCompMemberSpanClass* s =
      SpanAtDistance(ctx.member, ctx.member.usesXLists(xAxis ? lat_XAxis : lat_YAxis), ctx.point.distance());
  const SpanColumnRestraintDataClass* r = s ? s->columnRestraintData() : nullptr;
  const CommonColumnRestraintDataClass* a =
      r ? (xAxis ? static_cast<const CommonColumnRestraintDataClass*>(r->xAxisData())
                 : static_cast<const CommonColumnRestraintDataClass*>(r->yAxisData()))
        : nullptr;
  // On false g13 is left alone, so the caller's starting value of 1 stands.
  if (!a) return false;
  g13 = a->G13();
  return true;
}

}  // namespace

// The sign of N chooses the text: negative is compression, checked about both axes, positive is
// tension, checked once. At zero only the opening lines, the length change line and the cursor
// step remain. The result tells whether there was an axial force, and it does so even when missing
// data leaves nothing to write.
bool WriteTimberAxialText(TReportCursor& rc, const CalcTextContext& ctx, double N, int factorColumnEnd) {
  const SpanMaterialDataClass* span = ctx.span();
  const CheckPointCombinationDataClass* comb = ctx.comb();
  if (!span || !comb) return N != 0;
  const auto& s = span->spanData;
  const auto& b = span->basicData;
  const auto& c = comb->combData;
  const auto& p = ctx.point.checkData;
  const WorkStressSaveDataType& f = BasicStresses(ctx);
  const bool ls = ctx.limitState();
  const auto R = [&](VeskRoundingRule r, double v) { return ctx.Rule(r, v); };
  using RR = VeskRoundingRule;

  ctx.CriticalLocation(rc);
  DrawBlankReportLine(rc);
  QString first = ls ? QStringLiteral("Axial load : N\u00C8c\u00C8 = ") + R(RR::Force, N) + QStringLiteral(" kN")
                     : QStringLiteral("Axial stress : f\u00C8c\u00C8 = ") + R(RR::Stress, c.Fc) + QStringLiteral(" MPa");
  if (N > 0) first += QStringLiteral("(Tension)");
  // Working stress compares the axial stress, not the force, with the allowable stresses.
  const double applied = ls ? N : c.Fc;
  DrawReportLine(rc, first, QStringLiteral("|="));
  const QString eq = QStringLiteral("=");
  if (b.RoundTimber) DrawReportLine(rc, QStringLiteral("Using the CSA at mid span"), eq);
  if (ctx.point.pointData.HasHole)
    WriteHoleDescription(rc, ctx);
  else
    DrawReportLine(rc, QStringLiteral("Effective CSA = ") + R(RR::Stress, b.CSA) + QStringLiteral(" mm^2^"), eq);
  if (LVLMoistureNote(ctx)) DrawReportLine(rc, kK4Note, eq);

  if (N < 0) {
    DrawReportLine(rc,
                   (ls ? QStringLiteral("Characteristic stress for compression : F\u00C8c\u00C8' = ")
                       : QStringLiteral("Basic axial stress : F\u00C8c\u00C8' = ")) +
                       R(RR::Stress, f.F_c) + QStringLiteral(" MPa"),
                   QStringLiteral("|="));
    MaterialConstantLine(rc, comb->GetLoadRatio(at_Axial), c.RhoC, QString());
    const bool xLoad = ctx.axis == lat_XAxis;
    // The phi of compression, not to be confused with f.F_c, which is the strength in MPa.
    const double phi = CapacityFactors(ctx).F_c;
    // The factors of the capacity line with the places that make it close;
    // k12 prints alike on its own line and in the product.
    const auto capacityTexts = [&](double k12) {
      // The stored product does not contain k12, since that differs between the axes; it is
      // multiplied in for each axis.
      const double kprod = comb->GetKprod(at_Axial);
      const double area = std::max(b.NumberOf, 1) * b.CSA;
      // The capacity rounded as the report prints it, which is the target for the operands. With a
      // product of 0.80, k12 0.50, phi 0.90, 20 MPa and 5000 mm^2 it is 36 kN.
      const QString result = R(RR::Force, kprod * k12 * phi * f.F_c * area / 1000.0);
      // Each pair is a value and the places it starts with. The order is a contract: index 0 is
      // the product, 1 is k12, 2 is phi and 3 the strength, and the lines below pick their texts
      // by these numbers.
      return ClosingOperandTexts({{kprod, 2}, {k12, TimberStabilityFactorPlaces(k12)}, {phi, 2}, {f.F_c, 2}},
                                 [&](const QStringList& t) {
                                   // The test multiplies the printed texts and not the full
                                   // values, so it checks the sum a reader would do by hand.
                                   double product = area / 1000.0;
                                   for (const QString& v : t) product *= v.toDouble();
                                   return WorkedValueReads(product, result);
                                 });
    };
    // Formed once for both axes before any line is drawn, so the slenderness line and the capacity
    // line quote the same k12 text.
    const QStringList xTexts = capacityTexts(c.K12X), yTexts = capacityTexts(c.K12Y);
    // g13 is mentioned only when restraint data exists and it differs from 1.
    const auto restraintLine = [&](bool aboutX) {
      double g13 = 1;
      const bool has = RestraintG13(ctx, aboutX, g13);
      QString prefix;
      if (has && g13 != 1.0)
        prefix = (aboutX ? QStringLiteral("With g\u00C813x \u00C8 = ") : QStringLiteral("With g\u00C813y\u00C8 = ")) +
                 DecimalsText(2, g13) + (aboutX ? QStringLiteral(" gives effective ") : QStringLiteral(", effective "));
      // About x the load axis's own restraints, about y the other axis's.
      const bool major = aboutX == xLoad;
      // Followed through its four cases this gives LX about x and LY about y, whichever axis
      // carries the load. The load axis decides only which of the two is called major.
      const double length = xLoad == aboutX ? (xLoad ? p.LX : p.LY) : (xLoad ? p.LY : p.LX);
      return prefix + (major ? QStringLiteral("Major") : QStringLiteral("Minor")) + QStringLiteral(" axis restraints at ") +
             R(RR::Distance, length) + QStringLiteral(" mm");
    };
    // Round timber prints the stored length divided by 1.15, so 3450 reads as 3000 mm, while other
    // sections print the stored length as it is.
    if (b.RoundTimber) {
      DrawReportLine(rc, QStringLiteral("With x-axis restraints at ") + R(RR::Distance, p.LX / 1.15) + QStringLiteral("mm."));
      DrawReportLine(rc, QStringLiteral("Gives S = ") + DecimalsText(2, p.s2) + QStringLiteral(" => k\u00C812x\u00C8 = ") +
                             xTexts[1]);
    } else {
      DrawReportLine(rc, restraintLine(true));
      // The field names and the printed symbols are one apart: s2 is shown as S3 for the x-axis,
      // and s3 is shown as S4 for the y-axis.
      DrawReportLine(rc, QStringLiteral("With effective depth = ") + GeneralNumberText(TimberBucklingDepth(*span)) +
                             QStringLiteral("mm, S\u00C83\u00C8 = ") + DecimalsText(2, p.s2) +
                             QStringLiteral(" => k\u00C812x\u00C8 = ") + xTexts[1]);
    }
    if (const CalcNotchDataClass* notch = comb->notchData()) {
      DrawReportLine(rc, QStringLiteral("Notch exists with depth = ") + DecimalsText(1, notch->notchData.Depth) +
                             QStringLiteral(" with taper length = ") + DecimalsText(1, notch->notchData.Length) +
                             QStringLiteral(" mm"));
      DrawReportLine(rc, QStringLiteral("Effective CSA at notch = ") + DecimalsText(1, s.d) + QStringLiteral(" x ") +
                             DecimalsText(1, s.EffectiveWidth) + QStringLiteral(" = ") + WholeNumberText(b.CSA) +
                             QStringLiteral("mm^2^"));
    }
    // The area of every piece, as the capacity takes it.
    const int pieces = std::max(b.NumberOf, 1);
    // Captures phi, the strength and the piece count, so the two calls differ only in the texts
    // and the k12 of their axis. The result is worked from the full values; the texts were chosen
    // to agree with it.
    const auto capacityLine = [&](const QStringList& t, double k12) {
      const double kprod = comb->GetKprod(at_Axial);
      DrawReportLine(rc, QStringLiteral("Now, ") + t[0] + QStringLiteral(" * ") + t[1] + QStringLiteral(" * ") + t[2] +
                             QStringLiteral(" * ") + t[3] + QStringLiteral(" * ") +
                             (pieces > 1 ? QString::number(pieces) + QStringLiteral(" x ") : QString()) +
                             R(RR::Area, b.CSA) + QStringLiteral("/1000 => ") +
                             R(RR::Force, kprod * k12 * phi * f.F_c * pieces * b.CSA / 1000.0) + QStringLiteral(" kN"));
    };
    // Fcx is a force in kN in limit state and a stress in MPa otherwise, which is why label, unit
    // and rounding rule change together. The product is worked out for limit state only.
    if (ls) {
      capacityLine(xTexts, c.K12X);
      DrawReportLine(rc, QStringLiteral("Allowable axial force (x-axis) = ") + R(RR::Force, c.Fcx) + QStringLiteral(" kN"));
    } else {
      DrawReportLine(rc, QStringLiteral("Allowable axial stress (x-axis) = ") + R(RR::Stress, c.Fcx) +
                             QStringLiteral(" MPa"));
    }
    // applied is negative in compression, hence the absolute value. The verdict divides by Fcx, so
    // it is written only where that is not practically 0.
    if (std::fabs(c.Fcx) > 1e-6) ctx.Verdict(rc, std::fabs(applied / c.Fcx), StabilityCapacityName(c.K12X));

    if (b.RoundTimber) {
      DrawReportLine(rc, QStringLiteral("With y-axis restraints at ") + R(RR::Distance, p.LY / 1.15) + QStringLiteral("mm."));
      DrawReportLine(rc, QStringLiteral("Gives S = ") + DecimalsText(2, p.s3) + QStringLiteral(" => k\u00C812y\u00C8 = ") +
                             yTexts[1]);
    } else {
      DrawReportLine(rc, restraintLine(false));
      const double width = TimberStabilityBreadth(*span);
      QString line = QStringLiteral("With effective buckle width = ") + R(RR::Distance, width) + QStringLiteral("mm ");
      // For joined laminations the text so far goes out with the lamination factor and the string
      // is emptied, so that the slenderness starts a line of its own.
      if (b.NumberOfLams > 1 && s.LamType != lt_None) {
        DrawReportLine(rc, line + QStringLiteral("and with lamination factor = ") + DecimalsText(2, s.LamFactor));
        line.clear();
      }
      DrawReportLine(rc, line + QStringLiteral("Gives S\u00C84\u00C8 = ") + DecimalsText(2, p.s3) +
                             QStringLiteral(" => k\u00C812y\u00C8 = ") + yTexts[1]);
    }
    if (ls) {
      capacityLine(yTexts, c.K12Y);
      QString line = QStringLiteral("Allowable axial force (y-axis) = ") + R(RR::Force, c.Fcy) + QStringLiteral(" kN");
      // The count of laminations is added to the y-axis line, with the way they are joined or the
      // word unjoined.
      if (b.NumberOfLams > 1)
        line += s.LamType != lt_None ? QStringLiteral(" (for ") + QString::number(b.NumberOfLams) + QLatin1Char(' ') +
                                           LamTypeWord(s.LamType) + QStringLiteral(" laminations)")
                                     : QStringLiteral(" (for ") + QString::number(b.NumberOfLams) +
                                           QStringLiteral(" unjoined laminations)");
      DrawReportLine(rc, line);
    } else {
      DrawReportLine(rc, QStringLiteral("Allowable axial stress (y-axis) = ") + R(RR::Stress, c.Fcy) +
                             QStringLiteral(" MPa"));
    }
    if (std::fabs(c.Fcy) > 1e-6) ctx.Verdict(rc, std::fabs(applied / c.Fcy), StabilityCapacityName(c.K12Y));
  } else if (N > 0) {
    DrawReportLine(rc,
                   (ls ? QStringLiteral("Characteristic stress for tension : F\u00C8t\u00C8' = ")
                       : QStringLiteral("Basic axial stress : F\u00C8t\u00C8' = ")) +
                       R(RR::Stress, f.F_t) + QStringLiteral(" MPa"),
                   QStringLiteral("|="));
    MaterialConstantLine(rc, comb->GetLoadRatio(at_Axial), c.RhoC, eq);
    // Ft carries kN or MPa depending on the design method, matching the choice of applied above.
    DrawReportLine(rc,
                   (ls ? QStringLiteral("Gives allowable axial force N\u00C8t\u00C8 = ") + R(RR::Stress, c.Ft) +
                             QStringLiteral(" kN")
                       : QStringLiteral("Gives allowable axial stress F\u00C8t\u00C8 = ") + R(RR::Stress, c.Ft) +
                             QStringLiteral(" MPa")),
                   eq);
    // A tension capacity of 0 is a failure, never a ratio of infinity.
    ctx.Verdict(rc, std::fabs(c.Ft) > 1e-12 ? std::fabs(applied / c.Ft) : 999.0);
  }
  if (const VeskCompCalculationDataClass* d = ctx.data()) DrawLengthChangeLine(rc, ctx.combination, N != 0, *d);
  // The text may be shorter than the factor column beside it: ending at 410 next to a column that
  // ends at 460, the next output starts at 460.
  rc.rect.Top = std::max(rc.rect.Top, factorColumnEnd);
  return N != 0;
}

// total is what the verdict judges, while V and M are read from the analysis for the printed lines
// and the cope check. designK is used by the cope check alone. The result is true on every path,
// with or without output.
bool WriteTimberShearText(TReportCursor& rc, const CalcTextContext& ctx, double designK, double total,
                          int factorColumnEnd) {
  const SpanMaterialDataClass* span = ctx.span();
  const CheckPointCombinationDataClass* comb = ctx.comb();
  const VeskCompCalculationDataClass* data = ctx.data();
  if (!span || !comb || !data) return true;
  const auto& s = span->spanData;
  const auto& b = span->basicData;
  const auto& c = comb->combData;
  const auto& pd = ctx.point.pointData;
  const WorkStressSaveDataType& f = BasicStresses(ctx);
  const bool ls = ctx.limitState();
  using RR = VeskRoundingRule;
  const auto R = [&](RR r, double v) { return ctx.Rule(r, v); };
  const QString eq = QStringLiteral("=");

  ctx.CriticalLocation(rc);
  // A point too close to a support ends here. This way out has to move the cursor past the factor
  // column itself, as the step at the end is not reached.
  if (!c.CheckShear) {
    DrawBlankReportLine(rc);
    DrawReportLine(rc, QStringLiteral("Shear not checked at this location"));
    DrawReportLine(rc, QStringLiteral("as location is less than 1.5 * Depth from a support"));
    DrawReportLine(rc, QStringLiteral(" (Refer AS1720:2010 Cl 3.2.5)"));
    rc.rect.Top = std::max(rc.rect.Top, factorColumnEnd);
    return true;
  }
  if (LVLMoistureNote(ctx)) DrawReportLine(rc, kK4Note, eq);
  // In limit state fs is simply the shear force, and the capacity it is divided by is a force too.
  // The diameter is passed for round timber only; 0 selects the rectangle's formula.
  const double fs = ReportShearStress(ls, total, b.CSA, b.RoundTimber ? s.AvgDiameter : 0);
  const double V = GetCombinationAction(ctx.member, at_Shear, *data, ctx.point, ctx.combination);
  const double M = GetCombinationAction(ctx.member, at_Moment, *data, ctx.point, ctx.combination);
  // Sets the column of the equals signs from one of the long labels before the lines are drawn, so
  // that shorter ones line up with it.
  SetEqualsColumn(rc, ls ? QStringLiteral("Characteristic strength for shear F'\u00C8s\u00C8 =")
                         : QStringLiteral("Longitudinal shear stress : f\u00C8s\u00C8 ="));
  DrawBlankReportLine(rc);
  DrawReportLine(rc, QStringLiteral("Applied lateral shear 'V' = ") + R(RR::Force, V) + QStringLiteral(" kN"), eq);
  QString word;
  // One word is chosen even where a point has several features: a notch goes before a haunch, a
  // haunch before a cope, a cope before a hole.
  if (pd.HasNotch)
    word = QStringLiteral("Notch ");
  else if (pd.HasHaunch)
    word = QStringLiteral("Haunch ");
  else if (pd.HasCope)
    word = QStringLiteral("Cope ");
  else if (pd.HasHole)
    word = QStringLiteral("Hole ");
  if (!word.isEmpty())
    DrawReportLine(rc, QStringLiteral("At ") + word + QStringLiteral(" gives D\u00C8eff\u00C8 = ") +
                           WholeNumberText(s.EffectiveDepth) + QStringLiteral("mm & CSA = ") + WholeNumberText(b.CSA) +
                           QStringLiteral(" mm^2^"),
                   eq);
  if (b.RoundTimber) DrawReportLine(rc, QStringLiteral("Using the shear plane area of the smallest diameter"));
  if (!ls)
    DrawReportLine(rc, QStringLiteral("Longitudinal shear stress : f\u00C8s\u00C8 = ") + R(RR::Stress, fs) +
                           QStringLiteral(" MPa"),
                   eq);
  DrawReportLine(rc,
                 (ls ? QStringLiteral("Characteristic strength for shear F'\u00C8s\u00C8 = ")
                     : QStringLiteral("Basic shear stress F'\u00C8s\u00C8 = ")) +
                     R(RR::Stress, f.F_s) + QStringLiteral(" MPa"),
                 eq);
  if (pd.HasHole) WriteHoleDescription(rc, ctx);
  // AS 1720.1 Cl 3.2.5: the shear plane area As is 2/3 of a rectangle's
  // area (3/4 of a round section's at its smallest diameter), for each of
  // the Noff pieces side by side, as the engine takes it.
  const int pieces = std::max(b.NumberOf, 1);
  const QString noff = QString::number(pieces);
  double As = 0;
  if (b.RoundTimber && ls) {
    // The effective size across the section depends on the load axis. The smaller of it and the
    // width is taken as the diameter, so a local cut reduces the area.
    const double eff = ctx.axis == lat_XAxis ? s.EffectiveDepth : s.EffectiveWidth;
    const double dia = std::min(b.Width, eff);
    // 3/4 of pi d^2/4 is 3 pi d^2/16: a diameter of 200 mm gives 23562 mm^2 for one piece.
    As = 3 * std::numbers::pi * dia * dia / 16 * pieces;
    DrawReportLine(rc, QStringLiteral("Now, A\u00C8s\u00C8 = 3/4 x \u03C0d^2^/4 x N\u00C8off\u00C8 = 3/4 x \u03C0 x ") +
                           ExactText(dia, 1) + QStringLiteral("^2^/4 x ") + noff + QStringLiteral(" = ") +
                           ExactText(As, 0) + QStringLiteral(" mm^2^"),
                   eq);
  } else {
    // CSA is the area of one piece, so two pieces of 9000 mm^2 give 6000 each and 12000 mm^2
    // together.
    As = b.CSA * 2.0 / 3.0 * pieces;
    DrawReportLine(rc, QStringLiteral("Now, A\u00C8s\u00C8 = 2/3 x CSA x N\u00C8off\u00C8 = 2/3 x ") + ExactText(b.CSA, 1) +
                           QStringLiteral(" x ") + noff + QStringLiteral(" = ") + ExactText(As, 0) +
                           QStringLiteral(" mm^2^"),
                   eq);
  }
  if (ls) {
    // Each factor as the engine took it, so that the line works out to its result.
    QString symbols = QStringLiteral("\u00D8"), values = ExactText(TimberCapacityPhi(ctx.member, ctx.axis, ctx.point, at_Shear), 4);
    // Takes the same list DrawKlist draws, including round-timber and system factors, with no
    // fastener and 0 for the k7 argument.
    for (const TakenFactor& k : TimberListedFactors(ctx.member, ctx.axis, ctx.point, at_Shear, ctx.combination, cft_None, 0)) {
      // Symbols and numbers grow side by side, so the line of names and the line of values keep
      // the same order.
      symbols += QStringLiteral(" k\u00C8") + k.label + QStringLiteral("\u00C8");
      values += QStringLiteral(" x ") + ExactText(k.value, 4);
    }
    DrawReportLine(rc, QStringLiteral("Allowable shear force = ") + symbols + QStringLiteral(" F'\u00C8s\u00C8 A\u00C8s\u00C8"), eq);
    // The result is the stored capacity Fbs and not the product of this line; the factors are
    // shown with up to four places so that the two agree.
    DrawReportLine(rc, QStringLiteral(" = ") + values + QStringLiteral(" x ") + R(RR::Stress, f.F_s) + QStringLiteral(" x ") +
                           ExactText(As, 0) + QStringLiteral("/1000 = ") + R(RR::Force, c.Fbs) + QStringLiteral(" kN"),
                   eq);
  } else {
    DrawReportLine(rc, QStringLiteral("Allowable shear stress = ") + R(RR::Stress, c.Fbs) + QStringLiteral(" MPa"), eq);
  }
  // A capacity of 0 or less forms no ratio, and no verdict is written.
  if (c.Fbs > 0) ctx.Verdict(rc, std::fabs(fs / c.Fbs));

  if (pd.HasHole) {
    // Left is moved to a fixed edge of 20 and stays there, so a cope block after this one starts
    // at that edge too.
    rc.rect.Left = 20;
    DrawBlankReportLine(rc);
    const auto t = [](double v) { return FormatFloatDecimals(2, 0, v, 2.0); };
    DrawReportLine(rc, QStringLiteral("Location has HOLE applied so check tension perp to grain"), eq);
    DrawReportLine(rc, QStringLiteral("Basic Tension Perp to Grain = ") + t(f.F_tp) + QStringLiteral(" Mpa"), eq);
    // Tension across the grain at a hole is worked with the factor product of shear; the allowable
    // value itself is read from the stored results.
    DrawReportLine(rc, QStringLiteral("Allowable Tension Perp to Grain = ") + t(f.F_tp) + QLatin1Char('*') +
                           t(comb->GetKprod(at_Shear)) + QStringLiteral(" = ") + t(c.Ftp) + QStringLiteral(" Mpa"),
                   eq);
    // MV_check is already a ratio, so it goes to the verdict without a division.
    ctx.Verdict(rc, std::fabs(c.MV_check));
  }
  const CalcCopeDataClass* cope = comb->copeData();
  // A cope gets this extra check only where the stored data marks it as checked by the notch
  // rules.
  if (pd.HasCope && cope && cope->copeData.CheckedAsNotch) {
    const auto& k = cope->copeData;
    DrawBlankReportLine(rc);
    DrawReportLine(rc, QStringLiteral("Location has COPE applied so check combined bending & Shear using Notch Rules"));
    DrawReportLine(rc, QStringLiteral("Characteristic strength for shear F'\u00C8sj\u00C8 = ") + R(RR::Stress, f.F_sj) +
                           QStringLiteral(" MPa (Joint Shear)"));
    DrawReportLine(rc, QStringLiteral("Applied Shear V^*^ = ") + R(RR::Moment, std::fabs(V)) + QStringLiteral(" kN"), eq);
    DrawReportLine(rc, QStringLiteral("Applied Moment M^*^ = ") + R(RR::Moment, std::fabs(M)) + QStringLiteral(" kNm"), eq);
    // Depth and area are cut to whole numbers and not rounded: 149.8 prints as 149. The stresses
    // below use the full values.
    DrawReportLine(rc, QStringLiteral("Depth at location = ") + QString::number(static_cast<long long>(std::trunc(k.Depth))) +
                           QStringLiteral(" mm"),
                   eq);
    DrawReportLine(rc, QStringLiteral("CSA\u00C8cope\u00C8 at location = ") +
                           QString::number(static_cast<long long>(std::trunc(k.Area))) + QStringLiteral(" mm^2^"),
                   eq);
    DrawReportLine(rc, QStringLiteral("Z\u00C8cope\u00C8 = ") + R(RR::Stress, k.Zxx / 1000) + QStringLiteral(" x 10^3^ mm^3^"),
                   eq);
    DrawReportLine(rc, QStringLiteral("From Table E8 (AS1720),with slope = ") + R(RR::Stress, k.CopeSlope) +
                           QStringLiteral(" gives  g40 = ") + R(RR::Stress, k.g40),
                   eq);
    // Bending and six times the mean shear are added as magnitudes, so opposite signs cannot
    // cancel. 10 kN on 12000 mm^2 gives 5 MPa and 1 kN.m on 250000 mm^3 gives 4 MPa, together 9
    // MPa. An area or modulus of practically 0 adds nothing.
    const double fa = (k.Area > 1e-6 ? std::fabs(V * 6 * 1000 / k.Area) : 0.0) +
                      (k.Zxx > 1e-6 ? std::fabs(M * 1e6 / k.Zxx) : 0.0);
    // designK has to contain phi already, as the printed symbol for it says; it is not applied
    // again here.
    const double fj = designK * std::fabs(f.F_sj) * k.g40;
    DrawReportLine(rc, QStringLiteral("with M^*^/Z\u00C8eff\u00C8 + 6 * V^*^/CSA\u00C8cope\u00C8 = ") + R(RR::Stress, fa) +
                           QStringLiteral(" MPa (Applied)"),
                   eq);
    DrawReportLine(rc, QStringLiteral("and (F'\u00C8sj\u00C8 * g\u00C840\u00C8 * \u00D8K\u00C8prod\u00C8) = ") +
                           R(RR::Stress, fj) + QStringLiteral(" MPa (Allowable)"),
                   eq);
    // No joint-shear capacity at the cope is a failure, not a division by 0.
    ctx.Verdict(rc, fj > 1e-12 ? std::fabs(fa / fj) : 999.0);
  }
  rc.rect.Top = std::max(rc.rect.Top, factorColumnEnd);
  return true;
}

// M decides whether there is a check, designK is the factor with phi where limit state has one.
// The text runs from the moment and the section through the slenderness S1 to the allowable value
// and the verdict.
bool WriteTimberBendingText(TReportCursor& rc, const CalcTextContext& ctx, double designK, double M) {
  const SpanMaterialDataClass* span = ctx.span();
  const CheckPointCombinationDataClass* comb = ctx.comb();
  if (!span || !comb) return true;
  const auto& s = span->spanData;
  const auto& b = span->basicData;
  const auto& c = comb->combData;
  const auto& pd = ctx.point.pointData;
  const auto& p = ctx.point.checkData;
  const WorkStressSaveDataType& f = BasicStresses(ctx);
  const bool ls = ctx.limitState();
  using RR = VeskRoundingRule;
  const auto R = [&](RR r, double v) { return ctx.Rule(r, v); };
  const QString eq = QStringLiteral("=");

  ctx.CriticalLocation(rc);
  // Moments up to 0.001 kN.m in either direction count as none, and the text ends after one
  // sentence.
  if (std::fabs(M) <= 0.001) {
    DrawReportLine(rc, QStringLiteral("As no Moment at this location - calculation check not required"));
    return true;
  }
  DrawBlankReportLine(rc);
  // Limit state: M, phi k-product, the modulus the capacity took (from its
  // result) and Mallow with the places that make Mallow = k x F'b x Z and
  // the ratio M/Mallow close.
  const QString fbText = DecimalsText(2, f.F_b);
  // Uses the strength as printed, with two places, so that the modulus worked back from it fits
  // the numbers on the page.
  const double kFb = designK * fbText.toDouble();
  // The capacity solved for its modulus: with a factor of 0.76, a strength of 25 MPa and a
  // capacity of 5.7 kN.m it is 5.7e6/19 = 300000 mm^3. In working stress Fbx is a stress and this
  // value is not printed.
  const double Zc = std::fabs(kFb) > 1e-12 ? c.Fbx * 1e6 / kFb : 0;
  const QString ratioText = ctx.Ratio(std::fabs(c.Fbx) <= 1e-6 ? 999.0 : std::fabs(M / c.Fbx));
  // A capacity that is no number is worked from nothing.
  const bool worked = std::isfinite(Zc) && Zc > 1e-12 && std::isfinite(c.Fbx) && std::isfinite(designK);
  // The four texts are, in order, the moment, the factor, the modulus in 10^3 mm^3 and the
  // capacity. Without a usable modulus the third is empty, and the limit state text below must not
  // print it.
  const QStringList shown = !worked ? QStringList{R(RR::Moment, M), DecimalsText(2, designK), QString(), R(RR::Moment, c.Fbx)}
                                    : ClosingOperandTexts(
      {{M, RulePlaces(ctx.settings, RR::Moment, M)},
       {designK, 2},
       {Zc / 1000, RulePlaces(ctx.settings, RR::Inertia, Zc / 1000)},
       {c.Fbx, RulePlaces(ctx.settings, RR::Moment, c.Fbx)}},
      [&](const QStringList& t) {
        // Two things must hold at once: the printed factors must multiply to the printed capacity,
        // as 0.76 x 25 x 300/1000 = 5.7 does, and the printed moment over that capacity must round
        // to the ratio the verdict shows.
        const double mallow = t[3].toDouble();
        return WorkedValueReads(t[1].toDouble() * fbText.toDouble() * t[2].toDouble() / 1000, t[3]) &&
               (std::fabs(mallow) <= 1e-12 || ctx.Ratio(std::fabs(t[0].toDouble() / mallow)) == ratioText);
      });
  DrawReportLine(rc, QStringLiteral("From analysis, Applied moment 'M' = ") + (ls ? shown[0] : R(RR::Moment, M)) +
                         QStringLiteral(" kN.m"),
                 QStringLiteral("|="));
  if (pd.HasHole) WriteHoleDescription(rc, ctx);
  if (pd.HasHole || pd.HasNotch || pd.HasCope)
    DrawReportLine(rc, QStringLiteral("Effective Z\u00C8xx\u00C8  = ") + R(RR::Inertia, s.Zexx / 1000) +
                           QStringLiteral(" x 10^3^ mm^3^"),
                   eq);
  if (LVLMoistureNote(ctx)) DrawReportLine(rc, kK4Note);
  if (pd.HasCope) {
    // Dividing the stored stiffness by the modulus of elasticity gives I, and 1e6 turns it into
    // the printed 10^6 mm^4. Without a modulus 0 is shown.
    const auto perE = [&](double ei) { return b.YMod > 1e-6 ? ei / b.YMod / 1e6 : 0.0; };
    DrawReportLine(rc, QStringLiteral("Taper cut    D\u00C8eff\u00C8 = ") + WholeNumberText(s.d) + QStringLiteral("mm"), eq);
    DrawReportLine(rc, QStringLiteral("Current point I\u00C8xx\u00C8 = ") + R(RR::Inertia, perE(b.EIxx)) +
                           QStringLiteral(" x 10^6^ mm^4^"),
                   eq);
    DrawReportLine(rc, QStringLiteral("I\u00C8yy\u00C8 = ") + R(RR::Inertia, perE(s.EIyy)) + QStringLiteral(" x 10^6^ mm^4^"),
                   eq);
    DrawReportLine(rc, QStringLiteral("Z\u00C8xx\u00C8 = ") + R(RR::Inertia, b.Zxx / 1000) + QStringLiteral(" x 10^3^ mm^3^"),
                   eq);
  }
  // The modulus of all laminations together; a notch replaces it below.
  double Z = b.NumberOfLams * b.Zxx;
  if (b.RoundTimber)
    DrawReportLine(rc, QStringLiteral("Z\u00C8xx\u00C8 of the current point = ") + R(RR::Inertia, Z / 1000) +
                           QStringLiteral(" x 10^3^ mm^3^"),
                   eq);
  // A section without modulus gives 999, a ratio that fails, where a division would give infinity.
  const double fb = std::fabs(Z) <= 1e-6 ? 999.0 : std::fabs(M / Z * 1e6);
  // Starts as the stress of the plain section. The notch branch of working stress replaces it, and
  // the verdict at the end reads it.
  double fbShown = fb;
  const CalcNotchDataClass* notch = comb->notchData();
  if (ls) {
    // In limit state the stress at the notch is shown for information; the verdict still compares
    // M with Fbx.
    if (pd.HasNotch && notch) {
      Z = b.NumberOfLams * notch->notchData.Zxx;
      QString line = QStringLiteral("at the notch use Zxx\u00C8N\u00C8 = ") + R(RR::Inertia, Z / 1000) +
                     QStringLiteral(" x 10^3^ mm^3^");
      if (b.NumberOfLams > 1) line += QStringLiteral(" (") + QString::number(b.NumberOfLams) + QStringLiteral(" lams)");
      DrawReportLine(rc, line, eq);
      if (Z != 0)
        DrawReportLine(rc, QStringLiteral("therefore bending stress  f'\u00C8b\u00C8 = M/Zxx") + QStringLiteral("\u00C8N\u00C8") +
                               QStringLiteral(" = ") + R(RR::Stress, std::fabs(M / Z * 1e6)) + QStringLiteral(" MPa"),
                       eq);
    }
  } else if ((pd.HasNotch || pd.HasCope) && notch && notch->notchData.Zxx != 0) {
    Z = b.NumberOfLams * notch->notchData.Zxx;
    // In working stress the stress at the notch is the one judged, so the verdict uses the reduced
    // section.
    fbShown = std::fabs(M / Z * 1e6);
    DrawReportLine(rc, QStringLiteral("Actual bending stress : M/Z\u00C8xx\u00C8") + QStringLiteral("\u00C8N\u00C8") +
                           QStringLiteral(" = ") + R(RR::Stress, fbShown) + QStringLiteral(" MPa"),
                   eq);
  } else {
    DrawReportLine(rc, QStringLiteral("Actual bending stress : M/Z\u00C8xx\u00C8") + QStringLiteral(" = ") +
                           R(RR::Stress, fb) + QStringLiteral(" MPa"),
                   eq);
  }
  AdvanceLineFraction(rc, 2);
  DrawReportLine(rc, QStringLiteral("Considering member stability"));
  // Pieces apart take S1 of one piece by restraint case, whatever the grade.
  if ((b.Complex || b.UseInGrade) && !TimberPiecesApart(*span)) {
    WriteMaterialConstantText(rc, ctx);
    AdvanceLineFraction(rc, 2);
    WriteComplexStabilityText(rc, ctx);
  } else {
    // The simple method: no separate text for a complex calculation, but rho, the loaded face and
    // the restraint case that leads to S1.
    DrawReportLine(rc, QStringLiteral("For ") + span->grade() + QStringLiteral(", \u00DEr\u00DE = ") + DecimalsText(2, c.Rho),
                   eq, kSymbolFont);
    DrawReportLine(rc, ls ? QStringLiteral("Using simple method (cl 3.2.3 of AS1720)")
                          : QStringLiteral("Using simple method (cl 3.2.2.2 of AS1720:1975)"),
                   eq);
    DrawReportLine(rc, p.LBtop > p.LBbot ? QStringLiteral("Load applied on the bottom face")
                                         : QStringLiteral("Load applied on the top face"),
                   eq);
    MaterialConstantLine(rc, comb->GetLoadRatio(at_Moment), c.Rho, eq);
    const QString who = ctx.member.isColumn() ? QStringLiteral("Column") : QStringLiteral("Beam");
    const QString S1 = DecimalsText(2, p.s1);
    const bool tensionFace = comb->complex() && comb->complex()->complexData.LoadAppliedTensionFace;
    // The breadth and length the check took: one piece's where the pieces
    // act apart, the spacing times the lamination factor of joined ones.
    const auto lamLines = [&](double spacing) {
      // A single piece without a lamination type has nothing to explain about joined breadths.
      if (b.NumberOf <= 1 && s.LamType == lt_None) return;
      const bool apart = TimberPiecesApart(*span);
      DrawReportLine(rc,
                     (apart ? QStringLiteral("No effective connection between laminations")
                            : QStringLiteral("Joined pieces: ") + TimberSlendernessLengthText(*span, spacing)) +
                         QStringLiteral(", b = ") + GeneralNumberText(TimberStabilityBreadth(*span)) +
                         (apart ? QStringLiteral(" mm (one piece)") : QStringLiteral(" mm")),
                     eq);
    };
    const VeskCompMemberSpanClass* ms = ctx.member.GetMemberXYSpan(ctx.member.usesXLists(ctx.axis), ctx.point.spanIndex());
    // The restraint case the check took.
    using RC = TimberRestraintCase;
    // The same function decides for the check, so the text cannot name another case than the one
    // that gave S1. Without a span for the point the length passed is 0.
    const RC route = TimberRestraintCaseOf(*span, c.Rho, c.Lcomp, c.Ltens, tensionFace, ms ? ms->spanLength() : 0);
    // The two cases of a held tension edge share their first sentence and differ in whether twist
    // is restrained, which changes the formula for S1.
    if (route == RC::HeldTensionEdge || route == RC::HeldTensionEdgeTwistRestrained) {
      DrawReportLine(rc, who + QStringLiteral(" is effectively continously restraint on the tension edge"), eq);
      if (route == RC::HeldTensionEdgeTwistRestrained) {
        DrawReportLine(rc, QStringLiteral("as well as having equally spaced torsional restraints L\u00C8ao\u00C8 apart"), eq);
        DrawReportLine(rc, QStringLiteral("using Eqn. 3.2(8)  S\u00C81\u00C8 = (1.5*d/b)/[(pi*d/L\u00C8ao\u00C8)^2^+0.4]^0.5^ = ") + S1,
                       eq);
      } else {
        DrawReportLine(rc, QStringLiteral("using Eqn. 3.2(7)  S\u00C81\u00C8 = 2.25*d/b = ") + S1, eq);
      }
    } else if (route == RC::HeldAlong) {
      DrawReportLine(rc, who + QStringLiteral(" is continuously restrained along the compression edge"), eq);
      DrawReportLine(rc, QStringLiteral("Therefore S\u00C81\u00C8 = 0"), eq);
    } else if (route == RC::LoadOnTensionEdge) {
      DrawReportLine(rc, who + QStringLiteral(" is restraint along the tension edge at ") +
                             WholeNumberText(c.Ltens) + QStringLiteral(" mm apart"),
                     eq);
      lamLines(c.Ltens);
      // The flag tells the helper which edge is spaced: false here with the tension edge's
      // spacing, true below with that of the compression edge.
      DrawReportLine(rc, QStringLiteral("using Eqn. 3.2(5)  ") + TimberSimpleS1Working(*span, c.Ltens, false, p.s1), eq);
    } else {
      DrawReportLine(rc, who + QStringLiteral(" is restraint along the compression edge at ") +
                             WholeNumberText(c.Lcomp) + QStringLiteral(" mm apart"),
                     eq);
      lamLines(c.Lcomp);
      DrawReportLine(rc, QStringLiteral("using Eqn. 3.2(4)  ") + TimberSimpleS1Working(*span, c.Lcomp, true, p.s1), eq);
      // Restraints this close still show their spacing and formula first; this line then explains
      // why they count as continuous.
      if (route == RC::HeldCloseEnough)
        DrawReportLine(rc, QStringLiteral("L\u00C8ay\u00C8/d <= 64(b/(\u00DEr\u00DEd))^2^: counts as continuously restrained"),
                       eq, kSymbolFont);
    }
  }
  SetEqualsColumn(rc, ls ? QStringLiteral("with Characteristic strength for bending F'\u00C8b\u00C8 = ")
                         : QStringLiteral("gives an Allowable working stress = "));
  if (ls) {
    DrawReportLine(rc,
                   QStringLiteral("with Characteristic strength for bending F'\u00C8b\u00C8 = ") + DecimalsText(2, f.F_b) +
                       QStringLiteral(" MPa") +
                       (f.Normalised ? QStringLiteral(" (with Normalisation Factors Applied)") : QString()),
                   eq);
    // Without a modulus to show, the result is stated and the worked product left out.
    if (!worked) {
      DrawReportLine(rc, QStringLiteral("with \u00D8k\u00C8prod\u00C8 of ") + shown[1] + QStringLiteral(" gives M\u00C8allow\u00C8 = ") +
                             shown[3] + QStringLiteral(" kN.m"),
                     eq);
    } else {
      DrawReportLine(rc, QStringLiteral("with \u00D8k\u00C8prod\u00C8 of ") + shown[1] + QStringLiteral(" gives M\u00C8allow\u00C8 = ") +
                             QStringLiteral("\u00D8k\u00C8prod\u00C8 x F'\u00C8b\u00C8 x Z"),
                     eq);
      // The modulus is printed in 10^3 mm^3, so times MPa it gives N.m, and the 1000 brings it to
      // kN.m.
      DrawReportLine(rc, QStringLiteral("= ") + shown[1] + QStringLiteral(" x ") + fbText + QStringLiteral(" x ") + shown[2] +
                             QStringLiteral("/1000 = ") + shown[3] + QStringLiteral(" kN.m"),
                     eq);
    }
  } else {
    DrawReportLine(rc, QStringLiteral("with Basic working stress  F'\u00C8b\u00C8 = ") + DecimalsText(2, f.F_b) +
                           QStringLiteral(" MPa"),
                   eq);
    // Here Fbx is a stress in MPa, where the limit state branch prints it as a moment.
    DrawReportLine(rc, QStringLiteral("gives an Allowable working stress = ") + R(RR::Stress, c.Fbx) + QStringLiteral(" MPa"),
                   eq);
  }
  // Working stress compares the bending stress (MPa) with the allowable stress, not the moment.
  ctx.Verdict(rc, std::fabs(c.Fbx) <= 1e-6 ? 999.0 : (ls ? std::fabs(M / c.Fbx) : fbShown / std::fabs(c.Fbx)),
              StabilityCapacityName(c.K12Bend));
  // k9 of Australian timber: how to give the member its system when it has none.
  if (ctx.member.materialCodeType() == mct_Australia) {
    const VeskCompMemberSpanClass* on = ctx.member.GetMemberSpan(ctx.point.spanIndex());
    // The note depends on the kind of timber, on whether the span is a cantilever and on the
    // number of grid elements. A point without a span counts as no cantilever, and an empty note
    // draws nothing.
    for (const QString& line : TimberNoSystemNote(s.IsGLUELAM || s.IsLVL, on && on->isCantilever(),
                                                  ctx.member.numberOfGridElements()))
      DrawReportLine(rc, line);
  }
  return true;
}
