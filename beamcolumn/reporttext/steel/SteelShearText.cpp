/*
 * Prints the shear and bearing workings of a steel point: AS 4100 for hot-rolled kinds, AS/NZS
 * 4600 for cold-formed ones and a short AS 1250 text for shear. The capacities and ratios come
 * mostly from stored records, and the factors and quotients around them are worked out so that the
 * printed lines can be followed. The helpers in the unnamed namespace use the span and the
 * combination's records largely without testing them, so the public writers have to test first.
 * WriteSteelPointLoadBearingText is a gate in front of WriteSteelWebBearingText, which picks the
 * bearing text.
 */
#include "SteelShearText.h"

#include <algorithm>
#include <cmath>

#include "BearingResult.h"
#include "CheckPointCombinationData.h"
#include "CombinationSteelProperties4100.h"
#include "SpanMaterialData.h"
#include "SteelActionCapacity.h"  // SteelShearYield
#include "SteelBearingCapacity.h"
#include "SteelLimitStateDesign.h"  // GetPiecesAtCheckPoint
#include "SteelProperties.h"
#include "VeskTextUtils.h"
#include "SteelReportText.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskSystemData.h"
#include "WebStiffner.h"

namespace {

using RR = VeskRoundingRule;

const QString kOverSupport = QStringLiteral("Direct shear not checked as Location is over support");

// The close of every shear working: over a support no direct shear check.
void ShearVerdict(TReportCursor& rc, const CalcTextContext& ctx) {
  // Over a support the note takes the place of the verdict, and the stored ratio is not read at
  // all.
  if (ctx.point.checkData.ShearOverSupport) {
    DrawTextWithStyle(rc, kOverSupport, kStyleBold);
    return;
  }
  double r = 0;
  // StoredCheckRatio leaves r at 0 when there is no record. Testing its result keeps that 0 from
  // being shown as a comfortable pass; no verdict is printed instead.
  if (StoredCheckRatio(ctx.point, at_Shear, ctx.combination, r)) ctx.Verdict(rc, r);
}

QString WebAreaText(double area) { return area >= 10 ? Dp(1, area) : Dp(20, area); }

// AS 4100 Cl 5.11.4: Vw = 0.6 fy Aw, 0.36 fy Ae for round sections, on the
// yield and the area the capacity took (a tube's Aw holds both its webs).
QString WebYieldFormula(const CalcTextContext& ctx) {
  const auto& s = ctx.span()->spanData;
  const QString fy = ctx.Rule(RR::Stress, SteelShearYield(*ctx.span(), ctx.axis));
  const QString area = WebAreaText(ctx.point.checkData.WebShearArea);
  // Only the operands are written here; HotRolledShearLines adds the stored Vw as the result. The
  // division by 1000 turns N into kN: 300 MPa on 2000 mm^2^ gives 0.6 x 300 x 2000 / 1000 = 360
  // kN, or 216 kN with the 0.36 of round sections.
  switch (s.TypeOfSteel) {
    case CHS:
    case RB:
      return QStringLiteral("V\u00C8w\u00C8 = 0.36f\u00C8y \u00C8A\u00C8e \u00C8 = 0.36x") + fy + QStringLiteral("x") + area +
             QStringLiteral("/1000");
    case RHS:
    case SHS:
      return QStringLiteral("V\u00C8w\u00C8 = 0.6f\u00C8y \u00C8A\u00C8w \u00C8 (both webs) = 0.6x") + fy + QStringLiteral("x") +
             area + QStringLiteral("/1000");
    default:
      return QStringLiteral("V\u00C8w\u00C8 = 0.6f\u00C8y \u00C8A\u00C8w \u00C8 = 0.6x") + fy + QStringLiteral("x") + area +
             QStringLiteral("/1000");
  }
}

// Prints the chain from web slenderness to yield capacity Vw, then buckling capacity Vb where it
// applies, then the adopted Vv. Vw, Vb and Vv are all read from the point's record, so none of
// them is derived from the line above it.
void HotRolledShearLines(TReportCursor& rc, const CalcTextContext& ctx, const CheckPointSteelProperties4100SaveDataType& V) {
  const auto& s = ctx.span()->spanData;
  const auto F = [&](double v) { return ctx.Rule(RR::Force, v); };
  DrawBlankReportLine(rc);
  if (ctx.point.pointData.HasHole) {
    const double area = ctx.point.checkData.WebShearArea;
    DrawReportLine(rc, QStringLiteral("Checks include effects of hole(s)"));
    DrawReportLine(rc, QStringLiteral("Effective Web shear area ") + (area < 2 ? Dp(1, area) : WholeNumberText(area)) +
                           QStringLiteral(" mm^2^"));
  }
  // Cl 5.11.2: a web is slender above 82; the engine keeps its buckling
  // factor at 1 for a stocky web, so the ratio itself decides.
  const bool slender = V.d_t_t_ratio > 82;
  DrawReportLine(rc, QStringLiteral("d\u00C8p\u00C8/t\u00C8w\u00C8*sqrt(f\u00C8y\u00C8/250) = ") +
                         ctx.Rule(RR::StressRatio, V.d_t_t_ratio) + (slender ? QStringLiteral(" > 82") : QStringLiteral(" <= 82")));
  DrawReportLine(rc, kSteelTherefore + QStringLiteral(" according to Cl. 5.11.4 AS4100"), QString(), kSymbolFont);
  DrawReportLine(rc, AppendHoleCopeNote(ctx.point, WebYieldFormula(ctx) + QStringLiteral(" = ") + F(V.Vw) + QStringLiteral(" kN")));
  // Tested before slenderness, so an IT section gets its own formula line and not the buckling
  // lines, even when its ratio is above 82.
  if (s.TypeOfSteel == IT) {
    DrawReportLine(rc, QStringLiteral("For invert T's, V\u00C8v\u00C8 = min(V\u00C8u\u00C8 , 2V\u00C8u\u00C8/(0.9+(f^*^\u00C8vm\u00C8/(f^*^\u00C8va\u00C8)))"));
  } else if (slender) {
    DrawReportLine(rc, QStringLiteral("and according to Cl. 5.11.5.1 AS4100"));
    DrawReportLine(rc, QStringLiteral("Vb = B\u00C8b\u00C8xV\u00C8w\u00C8"));
    DrawReportLine(rc, QStringLiteral("B\u00C8b\u00C8 = (82/[d\u00C8p\u00C8/t\u00C8w\u00C8 x sqrt(f\u00C8y\u00C8/250)])^2^/1000 = ") + Dp(2, V.Ov));
    DrawReportLine(rc, QStringLiteral("gives Vb = ") + F(V.Vb) + QStringLiteral(" kN"));
  }
  DrawReportLine(rc, kSteelTherefore + QStringLiteral(" Calculated shear Capacity, V\u00C8v\u00C8 = ") + F(V.Vv) + QStringLiteral(" kN"),
                 QString(), kSymbolFont);
  // Vv is passed without any reduction, because phi and the system factor are applied inside the
  // call; a capacity already reduced would have phi counted twice.
  DrawFactoredSteelCapacity(rc, ctx, s.PhiShear, V.Vv, QStringLiteral("shear"), st_Shear);
}

// The slenderness terms and the allowable force come from the combination's record, while the
// force for the number off comes from the point's record.
void ColdFormedShearLines(TReportCursor& rc, const CalcTextContext& ctx, const CombinationSteelProperties4100SaveDataType& C,
                          const CheckPointSteelProperties4100SaveDataType& V) {
  DrawReportLine(rc, QStringLiteral("Using Cl. 3.3.4 of AS/NZS 4600"));
  DrawReportLine(rc, QStringLiteral("with d\u00C81\u00C8/t\u00C8w\u00C8 = ") + Dp(1, C.LSB_D1_tw) +
                         QStringLiteral(" & and with Sqrt(Ek\u00C8v\u00C8/f\u00C8y\u00C8) = ") + Dp(2, C.LSB_Ekv_fy));
  DrawReportLine(rc, QStringLiteral("V\u00C8v\u00C8 * Number off = ") + Dp(2, V.Vw) + QStringLiteral(" kN"));
  // The stored allowable force is printed as it stands. Unlike the hot-rolled text, no separate
  // phi or system factor line follows.
  DrawReportLine(rc, kSteelTherefore + QStringLiteral(" allowable shear force, V\u00C8v\u00C8 = ") + ctx.Rule(RR::Force, C.LSB_PhiVv) +
                         QStringLiteral(" kN"),
                 QString(), kSymbolFont);
}

// The bearing text T: where the load bears and over what.
QString BearingText(const CalcTextContext& ctx, const WebStiffnerSaveDataType& W) {
  // A point that is not a reaction is described as an applied load. BearingType 0 means that the
  // bearing size is a diameter; other values mean a length.
  QString t = ctx.point.checkData.IsReaction ? QStringLiteral("at support with a bearing ")
                                             : QStringLiteral("with an applied rigid load ");
  t += ctx.point.checkData.BearingType != 0 ? QStringLiteral(" Length") : QStringLiteral("Diameter");
  return t + QStringLiteral(" = ") + GeneralNumberText(W.Rbl) + QStringLiteral(" mm");
}

// Two stiffener records are in play. W, which may be the point's own, only supplies the bearing
// length for the first line; the load, coefficients and ratios come from the combination's record
// in C4100.
void ColdFormedBearingLines(TReportCursor& rc, const CalcTextContext& ctx, const WebStiffnerClass& W,
                            const CombinationSteelProperties4100Class& C4100) {
  const WebStiffnerClass* CW = C4100.webStiffner();
  const BearingResultClass* Bp = CW ? CW->bearingResult() : nullptr;
  // Without a stored bearing result neither a working nor a verdict is printed, and the block ends
  // after the caller's total load line.
  if (!Bp) return;
  const auto& B = Bp->bearingData;
  const auto& s = ctx.span()->spanData;
  const QString eq = QStringLiteral("=");
  DrawReportLine(rc, BearingText(ctx, W.stiffnerData) + QStringLiteral(" gives L\u00C8bwf\u00C8 of ") + ctx.Rule(RR::Distance, B.Lbw) +
                         QStringLiteral(" mm"), eq);
  DrawReportLine(rc, QStringLiteral("with f\u00C8y\u00C8 = ") + WholeNumberText(B.fyw) + QStringLiteral(" MPa and t = ") +
                         Dp(2, B.t) + QStringLiteral(" mm gives k = ") + Dp(2, B.k) + QStringLiteral(" & m = ") + Dp(2, B.m), eq);
  DrawReportLine(rc, QStringLiteral("giving C\u00C81\u00C8 = ") + Dp(2, B.c1) + QStringLiteral(", C\u00C82\u00C8 = ") + Dp(2, B.c2) +
                         QStringLiteral(", C\u00C83\u00C8 = ") + Dp(2, B.c3) + QStringLiteral(", C\u00C84\u00C8 = ") + Dp(2, B.c4), eq);
  DrawReportLine(rc, QStringLiteral("and    C\u00C85\u00C8 = ") + Dp(2, B.c5) + QStringLiteral(", C\u00C86\u00C8 = ") + Dp(2, B.c6) +
                         QStringLiteral(", C\u00C87\u00C8 = ") + Dp(2, B.c7), eq);
  DrawReportLine(rc, QStringLiteral(" Using equations from Tables 3.3.6(1) & (2) of AS/NZS 4600:1996 with the above co-efficients"), eq);
  if (s.TypeOfSteel == LSB)
    DrawReportLine(rc, QStringLiteral("Adopt minimum of Rbweb = ") + Dp(2, B.Rbw / 1000) + QStringLiteral(" kN & RbFlange = ") +
                           Dp(2, B.Rbf / 1000) + QStringLiteral(" kN"), eq);
  else
    DrawReportLine(rc, QStringLiteral(" Rbweb = ") + Dp(2, B.Rbw / 1000) + QStringLiteral(" kN"), eq);
  // Two webs of a top hat, four faces about y.
  const double one = (B.Rbf != 0 ? std::min(B.Rbw, B.Rbf) : B.Rbw) / 1000;
  // The number of faces is not stored, so it is recovered by dividing the total by one face. Rbw
  // and Rbf are in N and Rb is in kN, hence the division by 1000 above. With Rbw 12500, no Rbf and
  // Rb 25, one face is 12.5 kN and the line reads 2 x 12.50 = 25.00 kN. An Rbf of 0 is kept out of
  // the minimum, which it would pull to 0, and a face value of 0 gives 1 rather than a division by
  // zero.
  const long long faces = one > 0 ? std::llround(B.Rb / one) : 1;
  if (faces > 1)
    DrawReportLine(rc, QStringLiteral(" R\u00C8b\u00C8 = ") + QString::number(faces) + QStringLiteral(" x ") + Dp(2, one) +
                           QStringLiteral(" = ") + Dp(2, B.Rb) + QStringLiteral(" kN"), eq);
  // The capacity and ratios as the engine judged them: phi Rb of all the
  // members against the whole load.
  const int n = GetPiecesAtCheckPoint(ctx.member, ctx.point);
  // Rb belongs to one member, so the allowable load is multiplied by the pieces at the point: phi
  // 0.75, Rb 25 kN and two pieces give 37.50 kN.
  QString allowable = QStringLiteral("Using \u00DEf\u00DE\u00C8w\u00C8 = ") + Dp(2, s.PhiBear) +
                      QStringLiteral(", Allowable section bearing load  \u00DEf\u00DE R\u00C8b\u00C8");
  if (n > 1) allowable += QStringLiteral(" x ") + QString::number(n) + QStringLiteral(" off");
  DrawReportLine(rc, allowable + QStringLiteral(" := ") + Dp(2, s.PhiBear * B.Rb * n) + QStringLiteral(" kN"), eq, kSymbolFont);
  // The load is shown without its sign. The quotient is the stored ratio, the same value the
  // verdict below is given, so the two cannot disagree.
  DrawReportLine(rc, QStringLiteral(" R^*^ / \u00DEf\u00DE R\u00C8b\u00C8 = ") + Dp(2, std::fabs(CW->stiffnerData.PointLoad)) +
                         QStringLiteral(" / ") + Dp(2, s.PhiBear * B.Rb * n) + QStringLiteral(" = ") + Dp(2, B.Rb_oRb),
                 eq, kSymbolFont);
  ctx.Verdict(rc, B.Rb_oRb);
  // A CBB of 0 or less means there is no combined result to show, and the text ends with the
  // bearing verdict.
  if (B.CBB <= 0) return;
  // AS/NZS 4600 Cl 3.3.7(a): 1.07 Rb ratio + M*/(phi Ms) <= 1.42; the stored
  // CBB is the sum over 1.42, the moment ratio what is left of it.
  const double sum = 1.42 * B.CBB;
  // Worked backwards from the stored sum: CBB 0.9 gives 1.42 x 0.9 = 1.278, and a bearing ratio of
  // 0.6 takes 0.642 of it, which leaves 0.636 for the moment. The floor of 0 keeps a small
  // mismatch between the two stored values from printing a negative moment ratio.
  const double moment = std::max(0.0, sum - 1.07 * B.Rb_oRb);
  DrawReportLine(rc, QStringLiteral("--- Combined moment and Bearing ---"), eq);
  DrawReportLine(rc, QStringLiteral("  Now  1.07 * ") + Dp(2, B.Rb_oRb) + QStringLiteral(" + M^*^/\u00DEf\u00DE M\u00C8s\u00C8 ") +
                         Dp(2, moment) + QStringLiteral(" = ") + Dp(2, sum) +
                         (sum <= 1.42 ? QStringLiteral(" <=") : QStringLiteral(" > ")) +
                         QStringLiteral(" 1.42  from Cl 3.3.7(a) of AS/NZ4600)"),
                 eq, kSymbolFont);
  // A second verdict, for the combined check alone; the one for bearing has already been given
  // above.
  ctx.Verdict(rc, B.CBB);
}

// The name of the depth a web's column length is of.
QString WebDepthName(SteelType kind) {
  // This is only the symbol. The length printed beside it is WebD1 for every kind, so the symbol
  // has to match the depth that field holds.
  switch (kind) {
    case RHS:
    case SHS: return QStringLiteral("d\u00C85\u00C8");
    case UB:
    case UC:
    case CH:
    case TFB: return QStringLiteral("d\u00C81\u00C8");
    default: return QStringLiteral("D");
  }
}

// R*/(phi R) of the check, one member's share where members stand side by side.
void BearingRatioLine(TReportCursor& rc, const CalcTextContext& ctx, const QString& capacity, double R, double ratio) {
  // R is the capacity of one member before phi, and the ratio is supplied by the caller. For two
  // members, phi 0.9, R 100 kN, a load of 90 kN and a ratio of 0.5, the line ends in 90.0 / (2 x
  // 90.0) = 0.50. For a single member the count and its brackets are left out.
  const auto& s = ctx.span()->spanData;
  const int n = GetPiecesAtCheckPoint(ctx.member, ctx.point);
  const QString phi = s.PhiBear < 1 ? Dp(2, s.PhiBear) : WholeNumberText(s.PhiBear);
  const QString share = n > 1 ? QString::number(n) + QStringLiteral(" x ") : QString();
  // The chain is followed without null tests. This holds because both callers are reached only
  // from WriteSteelWebBearingText, after it has found the combination's stiffener record.
  const auto& W = ctx.comb()->steelData4100()->webStiffner()->stiffnerData;
  DrawReportLine(rc, QStringLiteral(" R^*^ / (") + share + phi + QStringLiteral(" * ") + capacity + QStringLiteral(") = ") +
                         Dp(1, std::fabs(W.PointLoad)) + QStringLiteral(" / ") + (n > 1 ? QStringLiteral("(") + share : QString()) +
                         Dp(1, s.PhiBear * R) + (n > 1 ? QStringLiteral(")") : QString()) + QStringLiteral(" = ") + Dp(2, ratio),
                 QString());
}

// Cl 5.13.3 and 5.13.4 of the web without stiffeners, each value from the
// lines above it: bearing yield, then the web as a column of area bb tw.
void UnstiffenedWebLines(TReportCursor& rc, const CalcTextContext& ctx, const WebStiffnerSaveDataType& W) {
  const SpanMaterialDataClass& span = *ctx.span();
  const auto& s = span.spanData;
  // A tube carries the load on two webs, which changes the symbols, the yield line and the factor
  // in the squash load below.
  const bool tube = s.TypeOfSteel == RHS || s.TypeOfSteel == SHS;
  // Left-aligned: the working stays inside the text column beside the diagrams.
  const QString eq, d1 = WebDepthName(s.TypeOfSteel);
  const double tw = span.Web_thk(), fy = s.fyldweb;
  const QString t = tube ? QStringLiteral("t") : QStringLiteral("t\u00C8w\u00C8");
  DrawReportLine(rc, QStringLiteral("Check Unstiffened web"), eq);
  DrawReportLine(rc, BearingText(ctx, W), eq);
  DrawReportLine(rc, QStringLiteral("bearing width at the flange b\u00C8bf\u00C8 = ") + Dp(1, W.Bbf) +
                         QStringLiteral(" mm (Fig 5.13.1.1)"), eq);
  DrawReportLine(rc, QStringLiteral(" Using a web thickness of ") + Dp(1, tw) + QStringLiteral(" mm and F\u00C8y\u00C8 = ") +
                         WholeNumberText(fy) + QStringLiteral(" MPa"), eq);
  // The product with 1.25 is the rule for open sections; the standard treats hollow sections
  // differently, so a tube shows only its stored result. For an open section, a width of 100 mm, a
  // web of 8 mm and 300 MPa give 1.25 x 100 x 8 x 300 / 1000 = 300 kN.
  if (tube) {
    DrawReportLine(rc, QStringLiteral("gives a Bearing Yield Capacity R\u00C8by\u00C8 = ") + Dp(1, W.Rby) +
                           QStringLiteral(" kN (AS 4100 Cl 5.13.3)"), eq);
  } else {
    DrawReportLine(rc, QStringLiteral("gives a Bearing Yield Capacity (AS 4100 Cl 5.13.3)"), eq);
    DrawReportLine(rc, QStringLiteral("R\u00C8by\u00C8 = 1.25 b\u00C8bf\u00C8 t\u00C8w\u00C8 f\u00C8y\u00C8 = 1.25 x ") + Dp(1, W.Bbf) +
                           QStringLiteral(" x ") + Dp(1, tw) + QStringLiteral(" x ") + WholeNumberText(fy) +
                           QStringLiteral("/1000 = ") + Dp(1, W.Rby) + QStringLiteral(" kN"), eq);
  }
  DrawReportLine(rc, QStringLiteral("Bearing buckling of the web as a column (AS 4100 Cl 5.13.4)"), eq);
  // The width at the web's mid-depth; a tube's two webs both carry.
  const bool atEnd = std::fabs(W.Bb - W.Bbf - W.WebD1 / 2) < 1e-6;
  // Whether the load spreads to one side or to both is not stored but read back from Bb. With Bbf
  // 100 and WebD1 200, a Bb of 200 means half the depth was added, as at a member end, and the
  // line reads 100.0 + 100.0 = 200.0; a Bb of 300 means the full depth was added. The test has a
  // small tolerance because the widths are floating-point sums.
  DrawReportLine(rc, QStringLiteral("b\u00C8b\u00C8 = b\u00C8bf\u00C8 + ") + d1 + (atEnd ? QStringLiteral("/2 = ") : QStringLiteral(" = ")) +
                         Dp(1, W.Bbf) + QStringLiteral(" + ") + Dp(1, atEnd ? W.WebD1 / 2 : W.WebD1) + QStringLiteral(" = ") +
                         Dp(1, W.Bb) + QStringLiteral(" mm (Fig 5.13.1.1)"), eq);
  // The 2 stands for the two webs of a tube: 300 mm x 8 mm x 300 MPa is 720 kN for an open section
  // and 1440 kN for a tube.
  const QString squash = tube ? QStringLiteral("2 b\u00C8b\u00C8 t f\u00C8y\u00C8 = 2 x ") + Dp(1, W.Bb)
                              : QStringLiteral("b\u00C8b\u00C8 t\u00C8w\u00C8 f\u00C8y\u00C8 = ") + Dp(1, W.Bb);
  DrawReportLine(rc, QStringLiteral("Using k\u00C8f\u00C8 : ") + GeneralNumberText(W.k_f) + QStringLiteral(", \u00DEa\u00DE\u00C8b\u00C8 : ") +
                         GeneralNumberText(W.Alpha_b) + QStringLiteral(" then"),
                 eq, kSymbolFont);
  DrawReportLine(rc, QStringLiteral("N\u00C8s\u00C8 = ") + squash + QStringLiteral(" x ") + Dp(1, tw) + QStringLiteral(" x ") +
                         WholeNumberText(fy) + QStringLiteral("/1000 = ") + Dp(1, W.WebNs) + QStringLiteral(" kN"),
                 eq);
  // WebLe already contains the length factor, so dividing by the depth recovers it for display.
  // WebLe 500 and a depth of 200 give 2.5, and with a web of 8 mm the line reads 2.5 x 200.0/8.0 =
  // 62.5. A depth or thickness of 0 gives 0 rather than a division by zero.
  const double factor = W.WebD1 > 0 ? W.WebLe / W.WebD1 : 0;
  DrawReportLine(rc, QStringLiteral("l\u00C8e\u00C8/r = ") + Dp(1, factor) + QStringLiteral(" ") + d1 + QStringLiteral("/") + t +
                         QStringLiteral(" = ") + Dp(1, factor) + QStringLiteral(" x ") + Dp(1, W.WebD1) + QStringLiteral("/") + Dp(1, tw) +
                         QStringLiteral(" = ") + Dp(1, tw > 0 ? W.WebLe / tw : 0),
                 eq);
  // alpha_c and Ns with the places that close the line, alpha_c alike on both.
  const QString rbb = Dp(1, W.Rbb);
  // The test multiplies the operands as printed, not the stored values, because rounding can break
  // the line: 0.333 x 720.0 reads 239.8 where an unrounded 1/3 gives 240.0. The order of the list
  // matters, since an[0] is used below as alpha_c and an[1] as Ns.
  const QStringList an = ClosingOperandTexts({{W.WebAlphaC, 3}, {W.WebNs, 1}}, [&](const QStringList& v) {
    return WorkedValueReads(v[0].toDouble() * v[1].toDouble(), rbb);
  });
  DrawReportLine(rc, QStringLiteral("gives \u00DEl\u00DE\u00C8n\u00C8 = ") + Dp(1, W.WebLamn) + QStringLiteral(" and \u00DEa\u00DE\u00C8c\u00C8 = ") +
                         an[0] + QStringLiteral(" (Cl 6.3.3)"),
                 eq, kSymbolFont);
  DrawReportLine(rc, QStringLiteral("R\u00C8bb\u00C8 = \u00DEa\u00DE\u00C8c\u00C8 N\u00C8s\u00C8 = ") + an[0] +
                         QStringLiteral(" x ") + an[1] + QStringLiteral(" = ") + rbb + QStringLiteral(" kN"),
                 eq, kSymbolFont);
  DrawReportLine(rc, QStringLiteral("Min of R\u00C8by\u00C8 & R\u00C8bb\u00C8 gives R\u00C8b\u00C8 = ") + Dp(1, W.Rb) + QStringLiteral(" kN"), eq);
  const QString phi = s.PhiBear < 1 ? Dp(2, s.PhiBear) : WholeNumberText(s.PhiBear);
  // This is the allowable load of one member. The number of members only comes in with the ratio
  // line that follows.
  DrawReportLine(rc, QStringLiteral("Allowable Bearing Capacity = ") + phi + QStringLiteral(" * R\u00C8b\u00C8 = ") + Dp(1, s.PhiBear * W.Rb) +
                         QStringLiteral(" kN"), eq);
  const int n = GetPiecesAtCheckPoint(ctx.member, ctx.point);
  BearingRatioLine(rc, ctx, QStringLiteral("R\u00C8b\u00C8"), W.Rb, SteelWebBearingRatio(W.PointLoad, n, s.PhiBear, W.Rb));
}

// Cl 5.14 of the web with its load-bearing stiffeners; the web takes the
// better of the two.
void StiffenedWebLines(TReportCursor& rc, const CalcTextContext& ctx, const WebStiffnerSaveDataType& W) {
  // Follows the unstiffened text and repeats its pattern with Rs in place of Rb: the lesser of
  // yield and buckling, then the ratio on the same load, phi and number of members, so that the
  // two ratios can be compared directly.
  const auto& s = ctx.span()->spanData;
  const QString eq;
  const auto F = [&](double v) { return ctx.Rule(RR::Force, v); };
  const int n = GetPiecesAtCheckPoint(ctx.member, ctx.point);
  DrawBlankReportLine(rc);
  DrawReportLine(rc, QStringLiteral("Check stiffened web"), eq);
  // Reads as count/depth x thickness, for example 2/90 x 10.0.
  DrawReportLine(rc, QStringLiteral("Using a Web Stiffener of ") + QString::number(W.NumberOf) + QStringLiteral("/") +
                         WholeNumberText(W.Depth) + QStringLiteral(" x ") + Dp(1, W.Thickness), eq);
  DrawReportLine(rc, QStringLiteral("and according to Cl 5.14.1, R\u00C8sy\u00C8 = ") + F(W.Rsy) + QStringLiteral(" kN"), eq);
  DrawReportLine(rc, QStringLiteral("and according to Cl. 5.14.2, R\u00C8sb\u00C8 = ") + F(W.Rsb) + QStringLiteral(" kN"), eq);
  DrawReportLine(rc, QStringLiteral("Min of R\u00C8sy\u00C8 & R\u00C8sb\u00C8 gives R\u00C8s\u00C8 = ") + F(W.Rs) + QStringLiteral(" kN"), eq);
  BearingRatioLine(rc, ctx, QStringLiteral("R\u00C8s\u00C8"), W.Rs, SteelWebBearingRatio(W.PointLoad, n, s.PhiBear, W.Rs));
  // The lesser ratio belongs to the greater capacity. It is not picked here: the caller gives its
  // verdict on the stored WebRatio.
  DrawReportLine(rc, QStringLiteral("Adopt the lesser ratio of the stiffened and the unstiffened web"), eq);
}
}  // namespace

bool WriteSteelShearText(TReportCursor& rc, const CalcTextContext& ctx) {
  ctx.CriticalLocation(rc);
  const CheckPointCombinationDataClass* comb = ctx.comb();
  const auto* pointRecord = ctx.point.steelData4100();
  // Without a span or a 4100 record only the location has been written, yet the result is still
  // true. Returning here also protects the helpers, which use the span without testing it.
  if (!ctx.span() || !pointRecord) return true;
  if (IsColdFormedSteel(PointSteelType(ctx))) {
    // The cold-formed working also needs the combination's record. When that is absent the working
    // is skipped, but the verdict is still attempted.
    if (comb && comb->steelData4100()) ColdFormedShearLines(rc, ctx, comb->steelData4100()->steelData, pointRecord->steelData);
  } else {
    HotRolledShearLines(rc, ctx, pointRecord->steelData);
  }
  ShearVerdict(rc, ctx);
  return true;
}

bool WriteSteelPointLoadBearingText(TReportCursor& rc, const CalcTextContext& ctx) {
  const CheckPointCombinationDataClass* comb = ctx.comb();
  // Both exits with false come before anything is drawn, so false means that the report is
  // unchanged.
  if (!comb || !comb->combData.CheckPointLoadBuckling) return false;
  // Looks for a bearing of the point load kind; WriteSteelWebBearingText makes its own search for
  // one at a support.
  const VeskCompMemberBearingClass* b = ctx.member.FindMemberBearing(ctx.axis, ctx.combination, {mrd_PointLoad}, ctx.point);
  if (!b || !b->toApply()) return false;
  WriteSteelWebBearingText(rc, ctx);
  return true;
}

bool WriteSteelShearAS1250Text(TReportCursor& rc, const CalcTextContext& ctx) {
  ctx.CriticalLocation(rc);
  // Either record may be absent. The lines are still printed, with 0 for the missing value, so the
  // text keeps its shape.
  const SteelPropertiesClass* P = ctx.point.steelData();
  const CheckPointCombinationDataClass* comb = ctx.comb();
  DrawReportLine(rc, QStringLiteral("Shear area = ") + ctx.Rule(RR::Area, P ? P->steelData.Shear_area : 0) + QStringLiteral(" mm^2^"));
  DrawReportLine(rc, QStringLiteral("Applied shear = ") + ctx.Rule(RR::Stress, comb ? comb->combData.Fbs : 0) + QStringLiteral(" MPa"));
  // The applied and the allowable values are stresses in MPa, not forces, so no phi or system
  // factor line follows. The equation reference is the one stored in slot 7 of the point.
  DrawReportLine(rc, QStringLiteral("Allowable shear stress = ") + ctx.Rule(RR::Stress, comb ? comb->combData.fp : 0) +
                         QStringLiteral(" MPa, ") + SteelEquationOfSlot(ctx.point, 7));
  ShearVerdict(rc, ctx);
  return true;
}

void WriteSteelWebBearingText(TReportCursor& rc, const CalcTextContext& ctx) {
  const SpanMaterialDataClass* span = ctx.span();
  const CheckPointCombinationDataClass* comb = ctx.comb();
  const CombinationSteelProperties4100Class* C4100 = comb ? comb->steelData4100() : nullptr;
  const WebStiffnerClass* CWp = C4100 ? C4100->webStiffner() : nullptr;
  // The point's own stiffener goes before the combination's. Only the cold-formed text uses this
  // choice; the hot-rolled lines read the combination's record throughout.
  const WebStiffnerClass* Wp = ctx.point.webStiffner ? ctx.point.webStiffner : CWp;
  DrawUnderlinedHeading(rc, QStringLiteral("Web Buckling Checks"));
  ctx.CriticalLocation(rc);
  DrawReportLine(rc, QStringLiteral("(Primary section)"));
  // The heading, location and section note are already written by now, so a point without these
  // records still shows that the block belongs to it.
  if (!span || !CWp || !Wp) return;
  const auto& CW = CWp->stiffnerData;
  const auto& s = span->spanData;
  const auto F = [&](double v) { return ctx.Rule(RR::Force, v); };
  DrawReportLine(rc, QStringLiteral("              Total point load at current location = ") + F(CW.PointLoad) + QStringLiteral(" kN"),
                 QStringLiteral("|="));
  const QString eq = QStringLiteral("=");
  // Cold-formed kinds leave here with their own verdicts, so none of the AS 4100 tests and lines
  // below apply to them.
  if (IsColdFormedSteel(s.TypeOfSteel)) {
    ColdFormedBearingLines(rc, ctx, *Wp, *C4100);
    return;
  }
  const VeskCompMemberBearingClass* support = ctx.member.FindMemberBearing(ctx.axis, ctx.combination, {mrd_Support}, ctx.point);
  // Two cases share an unset buckling flag. Without a support bearing that applies, the load is
  // taken to leave through a web cleat; with one, the next test reports that bearing was not
  // checked. The cleat test has to come first, or its note could never be reached.
  if (!comb->combData.CheckPointLoadBuckling && !(support && support->toApply())) {
    DrawReportLine(rc, QStringLiteral("To be transferred via a bolted or welded web cleat"), eq);
    return;
  }
  // A web the engine did not check here is never shown as a pass.
  if (!comb->combData.CheckPointLoadBuckling) {
    DrawReportLine(rc, QStringLiteral("Web bearing not checked at this point"), eq);
    return;
  }
  UnstiffenedWebLines(rc, ctx, CW);
  // The unstiffened web is shown in either case; the stiffened working is added only when a
  // stiffener is applied.
  if (CW.IsApplied) StiffenedWebLines(rc, ctx, CW);
  // The notes give the reason for a failure: the stiffener if one is applied, otherwise web yield
  // for RHS and SHS. Other kinds without a stiffener get no note, and their failure shows only in
  // the verdict.
  if (CW.HasFailed && CW.IsApplied)
    DrawReportLine(rc, QStringLiteral("Web stiffener failed"), eq);
  else if (CW.HasFailed && (s.TypeOfSteel == RHS || s.TypeOfSteel == SHS))
    DrawReportLine(rc, QStringLiteral("Web failure due to bearing load exceeding web yield capacity"), eq);
  // The verdict comes last and uses the stored ratio for the web as a whole, not either of the two
  // ratios printed above.
  ctx.Verdict(rc, CW.WebRatio);
}
