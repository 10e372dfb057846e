/*
 * Prints the working of a timber notch check as report lines, reading the strengths, stresses and
 * ratio from notch and combination results computed beforehand and forming only a few quotients,
 * sums and unit changes itself. The text runs from heading and factor list through geometry and
 * axial effect to bending, then splits into a plain notch branch and a birdsmouth branch, each
 * closing with its own verdict. Every step draws through the one cursor, so the order of the calls
 * is the order on the page. Several cases end the text early, before any ratio is judged.
 */
#include "TimberNotchText.h"

#include <cmath>

#include "CalcNotchData.h"
#include "CheckPointCombinationData.h"
#include "SpanMaterialData.h"
#include "TimberFactorList.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompMember.h"
#include "VeskCompMemberNotch.h"
#include "VeskSystemData.h"

namespace {

// The enum value indexes the table directly, so the words must stay in the order of the enum and
// the bound 15 must match their number. A value outside the table gives an empty string instead of
// reading past its end.
QString StrengthGroupWord(StrengthGroupTypeSet g) {
  static const char* const words[] = {"S1",  "S2",  "S3",  "S4",  "S5",  "S6",  "S7", "SD1",
                                      "SD2", "SD3", "SD4", "SD5", "SD6", "SD7", "SD8"};
  const int i = static_cast<int>(g);
  return i >= 0 && i < 15 ? QString::fromLatin1(words[i]) : QString();
}

}  // namespace

// dn is passed in because the caller settles which depth applies. Only a notch that is not a
// birdsmouth shows a length, and a length of exactly 0 is worded as a square edged notch.
QString NotchGeometryText(const CalcTextContext& ctx, const CalcNotchDataClass& notch, double dn) {
  const auto& n = notch.notchData;
  const auto D = [&](double v) { return ctx.Rule(VeskRoundingRule::Distance, v); };
  QString t = QStringLiteral("d\u00C8notch \u00C8 = ") + D(n.Depth) + QStringLiteral(" mm");
  if (n.NotchType != nt_Birdsmouth)
    t += n.Length != 0 ? QStringLiteral("  l\u00C8notch\u00C8 = ") + D(n.Length) + QStringLiteral(" mm")
                       : QStringLiteral(" [Square edged notch, L=0]");
  else
    t += QStringLiteral(" Birdsmouth Notch");
  return t + QStringLiteral(" [ d\u00C8n \u00C8 = ") + D(dn) + QStringLiteral(" mm]");
}

bool WriteTimberNotchText(TReportCursor& rc, const CalcTextContext& ctx) {
  if (!ctx.point.pointData.HasNotch) return false;
  const CheckPointCombinationDataClass* comb = ctx.comb();
  // The notch comes from the combination, so a missing combination also leaves notch null. The
  // test below therefore covers both, and comb can be used unchecked in the rest of the function.
  const CalcNotchDataClass* notch = comb ? comb->notchData() : nullptr;
  const SpanMaterialDataClass* span = ctx.span();
  if (!notch || !span) return true;
  const auto& n = notch->notchData;
  const bool ls = ctx.limitState();
  const bool bird = n.NotchType == nt_Birdsmouth;
  using RR = VeskRoundingRule;
  const auto R = [&](RR r, double v) { return ctx.Rule(r, v); };
  const QString eq = QStringLiteral("=");
  // A span depth within 1e-6 of zero counts as not set and the section depth stands in: with d = 0
  // and Depth = 240, dn prints as 240.
  const double dn = std::fabs(span->spanData.d) <= 1e-6 ? span->basicData.Depth : span->spanData.d;

  const QString word = bird ? QStringLiteral("Birdsmouth") : QStringLiteral("Notch");
  const QString suffix = bird ? QStringLiteral("& AS1684-2013") : QString();
  DrawUnderlinedHeading(rc, ls ? word + QStringLiteral(" strength check - to AS1720 ") + suffix + QLatin1Char('\'') +
                                     notch->notchLabel() + QLatin1Char('\'')
                               : word + QStringLiteral(" strength check - to AS1720 - C9 & C10 '") +
                                     notch->notchLabel() + QLatin1Char('\''));
  // The factor list is drawn one text line lower and moves the cursor. Putting Top and Bottom back
  // to this saved position afterwards makes the working start level with the list instead of
  // beneath it.
  const int remembered = rc.rect.Bottom;
  rc.rect.Top += rc.canvas.TextHeight(QStringLiteral("H"));
  DrawKlist(rc, ctx.member, ctx.settings, ctx.axis, ctx.point, at_Notch, ctx.combination, cft_None, 0.0, 0.0, false);
  rc.rect.p_Tab = -12;
  rc.rect.Top = rc.rect.Bottom = remembered;

  ctx.CriticalLocation(rc);
  DrawReportLine(rc, NotchGeometryText(ctx, *notch, dn));
  if (ctx.member.numberOfGridElements() == 0)
    DrawReportLine(rc, QStringLiteral("Single member or no spacing defined - No Load Sharing"));
  const auto outsideMiddleThird = [&] {
    DrawReportLine(rc, QStringLiteral("The member is notched outside the middle third"));
    DrawReportLine(rc, QStringLiteral("so, k\u00C812b\u00C8 is taken as = 1.0 for notch check"));
  };
  // The sign of Pc_n picks the case: positive is tension, negative is compression, and zero
  // reaches only the last branch, which leaves out birdsmouths and columns.
  if (n.Pc_n > 0) {
    DrawReportLine(rc, QStringLiteral("For axial tension case, k\u00C812b\u00C8 is taken as = 1.0 for notch check"));
  } else if (n.Pc_n < 0 && n.InMiddleThird) {
    // The axial stress below turns kN into N before dividing by mm^2^: 12 kN on 6000 mm^2^ gives 2
    // MPa.
    DrawReportLine(rc, QStringLiteral("As member is notched within the middle third"));
    DrawReportLine(rc, QStringLiteral("& the Axial compression \"A\" = ") + R(RR::Force, std::fabs(n.Pc_n)) +
                           QStringLiteral(" kN"),
                   QStringLiteral("|="));
    // A notch without net area has no axial stress to show.
    DrawReportLine(rc, QStringLiteral("A/bd\u00C8n\u00C8 gives f\u00C8c\u00C8             = ") +
                           R(RR::Stress, n.Area > 1e-6 ? n.Fc_n * 1000 / n.Area : 0.0) + QStringLiteral(" MPa"),
                   eq);
    DrawReportLine(rc, QStringLiteral("and k\u00C812x\u00C8 = ") + DecimalsText(2, n.K12min) +
                           QStringLiteral(" for Fracture Check"),
                   eq);
    // Fbf is the bending stress equivalent to the axial compression. With f'c = 2 MPa and k12x =
    // 0.3 the printed formula gives 2 * (1 - 0.6) = 0.8 MPa. Zero means there is none, so the line
    // is dropped.
    if (n.Fbf != 0)
      DrawReportLine(rc, QStringLiteral("f\u00C8c\u00C8*(1-2*k\u00C812x\u00C8)-> f\u00C8b\u00C8 = ") + R(RR::Stress, n.Fbf) +
                             QStringLiteral(" MPa [Fracture Strength Check]"),
                     eq);
  } else if (n.Pc_n < 0) {
    outsideMiddleThird();
  } else if (!n.InMiddleThird && !bird && !ctx.member.isColumn()) {
    outsideMiddleThird();
  }
  // The moment working follows only if its stress exceeds the one from axial load. With both at
  // 0.8 MPa the text ends here, without a verdict.
  if (!(n.Fb_n > n.Fbf)) return true;
  DrawReportLine(rc, QStringLiteral("Moment M^*^ due to lateral loads critical (") + R(RR::Force, n.Pb_n) +
                         QStringLiteral(" kN.m)"));
  // The stress line is left out when a negative moment meets ApplyOnTop or a positive one meets
  // its absence; a zero moment still prints it.
  if (!((n.Pb_n < 0 && n.ApplyOnTop) || (n.Pb_n > 0 && !n.ApplyOnTop)))
    DrawReportLine(rc, QStringLiteral("thus Fracture f\u00C8b\u00C8 = ") + R(RR::Stress, n.Fb_n) + QStringLiteral(" MPa"));

  if (n.Closing) {
    DrawReportLine(rc, QStringLiteral("Notch closing. Fracture strength check not required"));
    return true;
  }
  // This branch returns at its end, so everything after it serves birdsmouths alone.
  if (!bird) {
    rc.rect.Top += rc.canvas.TextHeight(QStringLiteral("H"));
    DrawReportLine(rc, QStringLiteral("with Shear Force V^*^ @ Notch of ") + R(RR::Force, std::fabs(n.Ps_n)) +
                           QStringLiteral(" kN"),
                   eq);
    // As a check on the printed formula, V = 10 kN with b = 45 and dn = 200 mm gives 60000 / 9000
    // = 6.67 MPa.
    DrawReportLine(rc, QStringLiteral("6*V^*^/bd\u00C8n\u00C8 gives f\u00C8s\u00C8 = ") + R(RR::Stress, n.Fs_n) +
                           QStringLiteral(" MPa [Max Shear Stress]"),
                   QStringLiteral("|="));
    DrawReportLine(rc, QStringLiteral("and     f'\u00C8sj\u00C8 = ") + R(RR::Stress, n.Fsj_b) +
                           QStringLiteral(" MPa [Basic Shear Stress for ") + StrengthGroupWord(span->spanData.Strength) +
                           QLatin1Char(']'),
                   eq);
    DrawReportLine(rc, QStringLiteral("\u00D8 * k * F'\u00C8sj\u00C8 gives F\u00C8sj\u00C8 = ") +
                           R(RR::Stress, comb->combData.Fjs) + QStringLiteral(" MPa [Allowable Joint Shear Stress]"),
                   eq);
    DrawReportLine(rc, QStringLiteral("Stress Intensity Factor g\u00C840\u00C8 = ") + DecimalsText(2, n.g40), eq);
    // The ratio judged: one just over the limit never reads as the limit.
    DrawReportLine(rc, QStringLiteral("(f\u00C8b\u00C8 + f\u00C8s\u00C8)/(g\u00C840 \u00C8* F\u00C8sj \u00C8) = ") +
                           ctx.Ratio(n.f_F),
                   eq);
    rc.rect.p_Tab = 0;
    // The verdict takes the same f_F as the ratio line above, so the two cannot disagree.
    ctx.Verdict(rc, n.f_F);
    return true;
  }
  // Factors, areas and stresses in this branch are all rounded by the force rule too, so changing
  // that rule alters every figure formatted here.
  const auto F = [&](double v) { return R(RR::Force, v); };
  const double g45 = ctx.member.designVariables()[G45];
  DrawReportLine(rc, QStringLiteral("Point Load Distribution factor G45 =  ") +
                         (g45 != 0 ? F(g45) : QStringLiteral("Not Applied - single member (or no spacing set)")) +
                         QStringLiteral("(if applied)"),
                 QStringLiteral("|="));
  DrawReportLine(rc, QStringLiteral("Birdsmouth Geometry Factor G47 =  ") + F(n.g47), eq);
  DrawReportLine(rc, QStringLiteral("Coefficient for Birdsmouth notch G50 =  ") + F(n.g50), eq);
  rc.rect.Top += rc.canvas.TextHeight(QStringLiteral("H"));
  DrawReportLine(rc, QStringLiteral("Now, Checking Fracture Strength"), eq);
  DrawReportLine(rc, QStringLiteral("With M\u00C8n = ") + F(std::fabs(n.Pb_n)) + QStringLiteral(" kN.m & Z\u00C8n\u00C8 = ") +
                         F(n.Zxx / 1000) + QStringLiteral(" x 10^3^ mm^3^"),
                 QStringLiteral("|="));
  DrawReportLine(rc, QStringLiteral("  =>  f\u00C8b\u00C8  = ") + F(n.Fb_n) + QStringLiteral("MPa"), eq);
  // The applied shear at the notch, not a capacity.
  DrawReportLine(rc, QStringLiteral("with CSA = ") + F(span->basicData.NumHoriLams * n.Area) +
                         QStringLiteral(" mm^2^ gives Applied shear = ") + F(std::fabs(n.Ps_n)) + QStringLiteral(" kN"),
                 eq);
  DrawReportLine(rc, QStringLiteral("  => f\u00C8v\u00C8 = ") + F(n.Fs_n) + QStringLiteral(" MPa"), eq);
  // Dividing k9 out of the notch factor product leaves the part printed as Ø k4 k6: 0.77 with k9 =
  // 1.1 gives 0.7. A zero k9 prints 0 instead of dividing by zero.
  const double k46 = n.k9 != 0 ? comb->GetKprod(at_Notch) / n.k9 : 0.0;
  DrawReportLine(rc, QStringLiteral("f\u00C8b\u00C8 + f\u00C8v\u00C8 = ") + F(n.Fb_n + n.Fs_n) + QStringLiteral(" MPa") +
                         QStringLiteral(" & ") + QStringLiteral("\u00D8") + QStringLiteral(" k\u00C84\u00C8 k\u00C86\u00C8 = ") +
                         F(k46) + QStringLiteral(" x g\u00C850\u00C8 f'\u00C8sj\u00C8 = ") + F(n.FS_BMouth) +
                         QStringLiteral(" MPa"),
                 eq);
  rc.rect.p_Tab = -10;
  // No ratio line precedes this verdict, so its label is handed over with the ratio.
  ctx.Verdict(rc, n.f_F, QStringLiteral("section"), QStringLiteral("\u00DE\\\u00DE Fracture Stress ratio = "));
  return true;
}
