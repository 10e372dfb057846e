// The steel writers' cases on the designed 310UB40.4 beam, with the stored
// records changed where a case needs another section, restraint or result.
#include "SteelTextTestSupport.h"
#include "../../support/FreeEndWorking.h"

#include "ReportPdfTestPage.h"

#include <algorithm>
#include <optional>

#include "ActionDistribution.h"
#include "CalcReaction.h"
#include "CheckPointCombinationData.h"
#include "CombCalcReactionData.h"
#include "CombinationSteelProperties4100.h"
#include "InternalActions.h"
#include "InternalActionsCombinationData.h"
#include "MemberSpanSteelData.h"
#include "ReactionBearingData.h"
#include "SpanMaterialData.h"
#include "SteelBearingTexts.h"
#include "SteelBendingText.h"
#include "SteelBiaxialText.h"
#include "SteelCheckDispatch.h"
#include "SteelCombinedTexts.h"
#include "SteelShearText.h"
#include "VeskCompMemberWebStiffner.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "SteelReportText.h"
#include "SteelRouteSupport.h"
#include "SteelSectionText.h"
#include "VeskCompCalculationData.h"
#include "VeskCompFastener.h"
#include "VeskCompHaunch.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberRigidData.h"
#include "VeskCompMemberSpan.h"

namespace steel_check_texts_test {

using steel_text_test::SteelTextTest;

class SteelCheckTextsTest : public SteelTextTest {
 protected:
  VeskCompCheckPointClass* Mid() { return beam->At(2000); }
  CombinationSteelProperties4100SaveDataType& C(VeskCompCheckPointClass* p) {
    return p->GetCombinationData(1)->steelData4100()->steelData;
  }
  static void SetRatio(VeskCompCheckPointClass* p, ActionTypeSet kind, double ratio) { SetSteelRatio(*p, kind, 1, ratio); }
};

// A Tek screw is named by gauge and threads per inch, other fasteners by
// diameter; rows and columns by count and spacing.
TEST_F(SteelCheckTextsTest, FastenerDetailsNameTheScrewAndItsArrangement) {
  ASSERT_TRUE(Design());
  const CalcTextContext ctx = Context(*Mid());
  struct Case {
    CompFastenerTypeSet type;
    double diameter;
    int rows, columns;
    const char* tryLine;
    const char* arranged;
  };
  const Case cases[] = {
      {cft_Screw, 14.10, 1, 1, "Try 1 Off 14g - 10TPI Tek Screw", "(Arranged as 1 column by 1 row)"},
      {cft_Screw, 8.0, 0, 1, "Try 0 Off 8 Dia Screw", "(Arranged as 1 column by  1 row)"},
      {cft_Bolt, 16, 3, 2, "Try 6 Off 16 Dia Bolts", "(Arranged as 2 columns spaced 60 mm by 3 rows spaced 70 mm)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tryLine);
    device.engine.texts.clear();
    VeskCompFastenerClass f(nullptr);
    f.fastenerData.FastenerType = c.type;
    f.fastenerData.ShankDiameter = c.diameter;
    f.fastenerData.NumberOfRow = c.rows;
    f.fastenerData.NumberOfColumn = c.columns;
    f.fastenerData.ColumnSpacing = 60;
    f.fastenerData.RowSpacing = 70;
    WriteSteelFastenerTexts(rc, ctx, f);
    EXPECT_TRUE(Holds(QString::fromLatin1(c.tryLine))) << All();
    EXPECT_TRUE(Holds(QString::fromLatin1(c.arranged))) << All();
    EXPECT_EQ(Holds(QStringLiteral("NOTE: Shear & axial capacity of screws must be checked")), c.type == cft_Screw) << All();
  }
}

// The designed cantilever (SteelReportBeamSupport.h), the point at its
// root: segment FU, alpha_m from Table 5.6.2 and the cl. 5.6.2 (ii) check,
// whose Mb' = 97.79 kNm is below 1.25 x 0.4143 x 202.56 = 104.89 and so
// adopted. Every line follows from the lines before it.
TEST_F(SteelCheckTextsTest, UnrestrainedEndAddsTheCantileverCheck) {
  beam = std::make_unique<steel_report_beam::SteelReportBeam>(job, steel_report_beam::Cantilever{});
  ASSERT_TRUE(beam->Design(settings));
  VeskCompCheckPointClass* p = beam->At(0);
  ASSERT_TRUE(p);
  WriteSteelBendingText(rc, Context(*p));
  const std::string all = All();
  EXPECT_TRUE(Holds(QStringLiteral("With left restraint location = 0.0 and no restraint at the RHE"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("\u03B1m = 1.25 (Table 5.6.2)"))) << all;
  // Each product worked on its line with the places that close it: 1.25 x
  // 110.9 = 138.6, and alpha_s of the free end 0.4828, where 0.483 x 202.6
  // would give 97.9.
  EXPECT_TRUE(Holds(QStringLiteral("gives Mb = 1.25 x 0.4143 x 202.6 = 104.9 kN.m"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("check Mb according to cl. 5.6.2 (ii)"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Mob = \u03B1m Moa = 1.25 x 110.9 = 138.6 kN.m"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("With Mob = 138.6 kN.m gives \u03B1s = 0.4828"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Mb' = \u03B1s Ms = 0.4828 x 202.6 = 97.8 kN.m  <  Mb \u2234 ADOPT"))) << all;
  // Not the cap at Ms: Mb is below Ms by the free-end rule alone.
  EXPECT_FALSE(Holds(QStringLiteral("but Mb <= Ms"))) << all;
  QString text;
  for (const QString& t : Texts()) text += t + u'\n';
  const std::optional<free_end_working::Working> w = free_end_working::Read(text);
  ASSERT_TRUE(w) << all;
  EXPECT_EQ(free_end_working::Faults(*w), QStringList()) << all;
  // The working's own check fails where a line does not add up.
  free_end_working::Working wrong = *w;
  wrong.Mb = wrong.MbFree;
  EXPECT_FALSE(free_end_working::Faults(wrong).isEmpty());
}

// A fully restrained segment: its condition and capacity, no moment rows.
TEST_F(SteelCheckTextsTest, FullLateralRestraintPrintsNoSegmentRows) {
  ASSERT_TRUE(Design());
  VeskCompCheckPointClass* p = Mid();
  C(p).FLR = true;
  p->GetCombinationData(1)->steelData4100()->setFLRcondition(QStringLiteral("continuous restraint"));
  WriteSteelBendingText(rc, Context(*p));
  const std::string all = All();
  EXPECT_TRUE(Holds(QStringLiteral("assumming continuous restraint"))) << all;
  // Cl 5.3.2.4 with beta_m -0.8 for the uniform load: ry (80 + 50 beta_m)
  // sqrt(250/fy) = 1354.11 truncated.
  EXPECT_TRUE(Holds(QStringLiteral("<= 1354 (using Cl. 5.3.2.4)"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral(" has Full lateral restraints"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Allowable capacity, Mb = 131.7 kN.m"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Factored Allowable moment = 118.6 kN.m"))) << all;
  for (const char* absent : {"Segment Qtr Pt", "Twist restraint", "Solving eqn.", "slenderness reduction"})
    EXPECT_FALSE(Holds(QString::fromLatin1(absent))) << absent << "\n" << all;
}

// AS/NZS 4600 Cl 3.3.5(a), a web without transverse stiffeners: the squares
// of both ratios, also where both are high (the stiffened web's linear form,
// (0.71 + 0.6 x 0.51)/1.3 = 0.78, would pass what the squares fail).
TEST_F(SteelCheckTextsTest, ColdFormedShearAndBendingSumsTheSquares) {
  ASSERT_TRUE(Design());
  VeskCompCheckPointClass* p = Mid();
  p->spanMaterialData->spanData.TypeOfSteel = ZPR;
  struct Case {
    double m, v, ratio;
    const char* line;
    const char* verdict;
  };
  const Case cases[] = {
      // 0.51^2 + 0.71^2 = 0.7642.
      {0.51, 0.71, 0.7642, "(0.51)2 + (0.71)2  = 0.76", "Stress ratio = 0.76 < 1.00"},
      // 0.6^2 + 0.85^2 = 1.0825 fails.
      {0.6, 0.85, 1.0825, "(0.60)2 + (0.85)2  = 1.08", "Stress ratio = 1.08 > 1.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    device.engine.texts.clear();
    p->GetCombinationData(1)->steelData4100()->SetLSB_M_oMs(1, c.m);
    C(p).LSB_V_oVs = c.v;
    SetRatio(p, at_ShearAndBending, c.ratio);
    EXPECT_TRUE(WriteSteelShearBendingText(rc, Context(*p)));
    EXPECT_TRUE(Holds(QString::fromLatin1(c.line))) << All();
    EXPECT_TRUE(Holds(QString::fromLatin1(c.verdict))) << All();
    EXPECT_TRUE(Holds(QStringLiteral("AS/NZS 4600 Cl. 3.3.5(a)"))) << All();
    EXPECT_FALSE(Holds(QStringLiteral("<= 1.3 Gives"))) << All();
  }
  // A ratio of 0: nothing, and no closing line.
  device.engine.texts.clear();
  SetRatio(p, at_ShearAndBending, 0);
  EXPECT_FALSE(WriteSteelShearBendingText(rc, Context(*p)));
  EXPECT_TRUE(device.engine.texts.empty());
}

// AS 4100 Cl 5.12.3 on the section capacity, never Mb, and the lines give
// the ratio. At 1000 of the 4000 beam: M* = 15 kNm, phi Ms = 0.9 x 202.56 =
// 182.30, 15/182.30 = 0.08 <= 0.75: Vvm = Vv = 356.04 kN; V* = 10 kN,
// 10/(0.9 x 356.04) = 0.031.
TEST_F(SteelCheckTextsTest, HotRolledShearAndBendingOnTheSectionCapacity) {
  ASSERT_TRUE(Design());
  VeskCompCheckPointClass* p = beam->At(1000);
  ASSERT_TRUE(p);
  EXPECT_TRUE(WriteSteelShearBendingText(rc, Context(*p)));
  std::string all = All();
  for (const char* line : {"Cl. 5.12.3 AS4100:1998", "M* = 15.0 kN.m, \u03C6 Ms = 0.9 x 202.6 = 182.3 kN.m",
                           "M*/(\u03C6 Ms) = 15.0/182.3 = 0.08", "No reduction in shear capacity",
                           "Vvm = Vv = 356.0 kN", "V*/(\u03C6 Vvm) = 10.0/(0.9 x 356.0) = 0.03",
                           "Stress ratio = 0.03 < 1.00  OK"})
    EXPECT_TRUE(Holds(QString::fromUtf8(line))) << line << "\n" << all;
  EXPECT_EQ(all.find("Mb"), std::string::npos) << all;

  // Past 0.75 phi Ms the factor is printed with what it comes from: 0.80
  // gives 2.2 - 1.6 x 0.80 = 0.92, Vvm = 0.92 x 356.04 = 327.56, and
  // 10/(0.9 x 327.56) = 0.034.
  device.engine.texts.clear();
  p->GetCombinationData(1)->steelData4100()->SetLSB_M_oMs(1, 0.80);
  C(p).VvmFact = 0.92;
  C(p).Vvm = 0.92 * 356.0448;
  C(p).LSB_V_oVs = 10 / (0.9 * C(p).Vvm);
  SetRatio(p, at_ShearAndBending, C(p).LSB_V_oVs);
  EXPECT_TRUE(WriteSteelShearBendingText(rc, Context(*p)));
  all = All();
  for (const char* line : {"Shear Reduction Factor = 2.2 - 1.6 M*/(\u03C6 Ms) = 2.2 - 1.6 x 0.80 = 0.92",
                           "Vvm = 0.92 x 356.0 = 327.6 kN", "V*/(\u03C6 Vvm) = 10.0/(0.9 x 327.6) = 0.03"})
    EXPECT_TRUE(Holds(QString::fromUtf8(line))) << line << "\n" << all;

  // Past phi Ms (1.10) the section has failed in bending: the lines say so
  // and the ratio judged is 1.10, not V*/(phi Vvm).
  device.engine.texts.clear();
  p->GetCombinationData(1)->steelData4100()->SetLSB_M_oMs(1, 1.10);
  C(p).VvmFact = 2.2 - 1.6 * 1.10;
  C(p).Vvm = C(p).VvmFact * 356.0448;
  C(p).LSB_V_oVs = 10 / (0.9 * C(p).Vvm);
  SetRatio(p, at_ShearAndBending, 1.10);
  EXPECT_TRUE(WriteSteelShearBendingText(rc, Context(*p)));
  all = All();
  for (const char* line : {"2.2 - 1.6 x 1.10 = 0.44", "the section's moment capacity is exceeded, ratio = 1.10",
                           "Stress ratio = 1.10 > 1.00"})
    EXPECT_TRUE(Holds(QString::fromUtf8(line))) << line << "\n" << all;
}

// Bending with compression: the out-of-plane capacity of Cl 8.4.4.1 works
// against phi Ncy, and the block closes with the combined ratio judged.
TEST_F(SteelCheckTextsTest, CompressionOutOfPlaneCapacityUsesNcy) {
  ASSERT_TRUE(Design(-100));
  VeskCompCheckPointClass* p = Mid();
  EXPECT_TRUE(WriteSteelCombinedText(rc, Context(*p), -100, nullptr));
  const std::string all = All();
  // Cl 8.3.2: Mrx = min(Ms, 1.18 Ms (1 - 100/(0.9 x 1667.2))) = 202.56, against phi Ns = 1500.5.
  EXPECT_TRUE(Holds(QStringLiteral("x (1 - 100.0/1500.5) = 202.6 kN.m"))) << all;
  // Mox = 131.73 (1 - 100/(0.9 x 717.76)) = 111.34; phi Ncy = 646.0, not phi Ncx = 1387.0.
  EXPECT_TRUE(Holds(QStringLiteral("Mox = 131.7 x (1 -100.0/646.0) = 111.3 kN.m"))) << all;
  // phi min(Mrx, Mox) = 0.9 x 111.34 = 100.2 kNm; 20 / 100.2 = 0.1996.
  EXPECT_TRUE(Holds(QStringLiteral("Gives an Allowable X-Moment = 100.2 kN.m"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Stress ratio = 0.20 < 1.00  OK"))) << all;
}

// A combined check with tension closes with its verdict and names a moment
// capacity in kN.m.
TEST_F(SteelCheckTextsTest, TensionWithBendingClosesWithItsVerdict) {
  ASSERT_TRUE(Design(100));
  VeskCompCheckPointClass* p = Mid();
  EXPECT_TRUE(WriteSteelCombinedText(rc, Context(*p), 100, nullptr));
  const std::string all = All();
  EXPECT_TRUE(Holds(QStringLiteral("For combined Bending and Axial tension"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Gives an Allowable moment = "))) << all;
  EXPECT_FALSE(Holds(QStringLiteral("Allowable force"))) << all;
  double r = 0;
  ASSERT_TRUE(StoredCheckRatio(*p, at_Combined, 1, r));
  EXPECT_TRUE(Holds(QStringLiteral("Stress ratio = "))) << all;
}

// Tension capacity with its own factor phi_t; the ratio printed is the one judged.
TEST_F(SteelCheckTextsTest, TensionCapacityTakesPhiT) {
  beam = std::make_unique<steel_report_beam::SteelReportBeam>(job);
  beam->fixture->data()->GetSpanMaterialData(1)->spanData.PhiTens = 0.8;
  ASSERT_TRUE(beam->Design(settings, 100));
  VeskCompCheckPointClass* p = Mid();
  WriteSteelChecks(rc, *beam->member, 1, at_Axial, *p, nullptr, 0, lat_XAxis, settings);
  const std::string all = All();
  const double Nt = p->steelData4100()->steelData.Nt;
  EXPECT_TRUE(Holds(QStringLiteral("With \u03C6 = 0.8 Gives an Allowable force = ") + RoundedText(settings, VeskRoundingRule::Force, 0.8 * Nt)))
      << all;
  double r = 0;
  ASSERT_TRUE(StoredCheckRatio(*p, at_Axial, 1, r));
  // 100 / (0.8 Nt) is the engine's ratio.
  EXPECT_NEAR(r, 100 / (0.8 * Nt), 1e-9);
}

// A support bearing on a timber support, with the web over it and the
// support's own check as the engine stores them: the web's record (the
// lateral one) and the support's crushing record.
class SteelSupportBearingTest : public SteelCheckTextsTest {
 protected:
  // A bearing of 100 mm under the beam at its first support, either way.
  VeskCompMemberRigidDataClass* EndBearing() {
    VeskCompMemberRigidDataClass* rd = beam->member->CreateAndAddMemberRigidData(true, axis_test::OnAxis(0));
    rd->setRigidDataType(mrd_Support);
    for (VeskCompMemberBearingClass* b : {rd->bearingDown(), rd->bearingUp()}) {
      b->setBearingType(bst_Rectangle);
      b->setLength(100);
      b->setToApply(true);
    }
    return rd;
  }
  // The beam designed and the web's bearing text of the point beside the
  // support, where the engine checks it; false when there is none.
  bool DesignAndWriteWebBearing() {
    if (!beam->Design(settings)) return false;
    const VeskCompCheckPointClass* p = beam->At(0.001);
    if (!p) return false;
    WriteSteelWebBearingText(rc, Context(*p));
    return true;
  }
  VeskCompCheckPointClass* BeamOnTimber() {
    beam = std::make_unique<steel_report_beam::SteelReportBeam>(job);
    EndBearing();
    if (!beam->Design(settings)) return nullptr;
    CalcReactionClass* reaction = beam->fixture->data()->FindReactionAtDistance(0);
    if (!reaction) return nullptr;
    reaction->reactionData.IsApplied = true;
    reaction->reactionData.GradeFp = 10;
    reaction->reactionData.GradeChiFp = 0.8;
    ReactionBearingDataSaveDataType& web = reaction->GetCombData(1)->lateralBearing()->bearingData;
    web.CombReact = 20;
    web.Failed = true;
    Support() = Checked(1.0);
    return beam->At(0);
  }
  ReactionBearingDataSaveDataType& Support() {
    return beam->fixture->data()->FindReactionAtDistance(0)->GetCombData(1)->supportChrushing()->bearingData;
  }
  // 100 x 45 on the support; 20 kN / 4500 mm2 = 4.444 MPa; F'p = 10 x 0.8 x
  // Kprod; the ratio as the engine forms it (a zero strength fails at 999).
  static ReactionBearingDataSaveDataType Checked(double k4) {
    ReactionBearingDataSaveDataType b;
    b.CombReact = 20;
    b.Failed = true;  // the engine's mark of a checked support
    b.BearingLength = 100;
    b.BearingWidth = 45;
    b.BearingArea = 4500;
    b.BearingStress = 20 * 1000 / 4500.0;
    b.K1 = 0.8, b.K4 = k4, b.K6 = 1, b.K7 = 1;
    b.Kprod = b.Ktot = k4 == 0 ? 0.0 : 0.8 * k4;
    b.AllowableBearingStress = 10 * 0.8 * b.Kprod;
    b.f_F = b.AllowableBearingStress > 0 ? b.BearingStress / b.AllowableBearingStress : 999.0;
    return b;
  }
};

// The detail prints the support's stress, its factors beside it and the
// ratio the engine judged: 4.444 / (10 x 0.8 x 0.8 = 6.40) = 0.69.
TEST_F(SteelSupportBearingTest, DetailPrintsTheSupportsStressFactorsAndRatio) {
  VeskCompCheckPointClass* p = BeamOnTimber();
  ASSERT_TRUE(p);
  EXPECT_TRUE(WriteSteelSupportBearingText(rc, Context(*p)));
  const std::string all = All();
  for (const char* line : {"bearing Stress = 4.44 MPa", "& Kprod = 0.80", "Allowable bearing Stress F'p  = 6.40 MPa",
                           "4.44/6.40 = 0.69", "Stress ratio = 0.69 < 1.00  OK", "Web Buckling Checks",
                           "k 1  = 0.80", "k 7  = 1.00", "Cap Fact \u00D8 = 1.00", "Design k = 0.80"})
    EXPECT_TRUE(Holds(QString::fromUtf8(line))) << line << "\n" << all;
  // The factors stand left of the working, level with its first line.
  const auto lines = Lines();
  const auto first = std::find_if(lines.begin(), lines.end(),
                                  [](const auto& l) { return l.text.contains(QStringLiteral("Action = 20.00 kN")); });
  ASSERT_NE(first, lines.end()) << all;
  EXPECT_TRUE(first->text.startsWith(QStringLiteral("k 1  = 0.80"))) << all;
}

// A zero factor halted the engine's product at 0: the list says so, the
// allowable is 0 and the ratio is the engine's failure, never 0 or a
// division by 0.
TEST_F(SteelSupportBearingTest, ZeroSupportFactorPrintsTheHaltAndFails) {
  VeskCompCheckPointClass* p = BeamOnTimber();
  ASSERT_TRUE(p);
  Support() = Checked(0.0);
  EXPECT_TRUE(WriteSteelSupportBearingText(rc, Context(*p)));
  const std::string all = All();
  for (const char* line : {"Design k = 0.00", "k4 was calculated or entered as 0 for LCC = 1",
                           "Allowable bearing Stress F'p  = 0.00 MPa", "4.44/0.00 = 999.00",
                           "Failed Support Crushing capacity"})
    EXPECT_TRUE(Holds(QString::fromUtf8(line))) << line << "\n" << all;
  EXPECT_FALSE(Holds(QStringLiteral("0.00 < 1.00"))) << all;
  EXPECT_FALSE(Holds(QStringLiteral("nan"))) << all;
  EXPECT_FALSE(Holds(QStringLiteral("inf"))) << all;
}

// A support the engine did not check as timber (steel, concrete, masonry)
// gets no timber detail, only the web over it.
// The web over the 100 mm end bearing (AS 4100 Cl 5.13), each value from
// the lines above it: bbf = 100 + 2.5 x 10.2 = 125.5; Rby = 1.25 x 125.5 x
// 6.1 x 320/1000 = 306.2 kN; d1 = 283.6, bb = 125.5 + 141.8 = 267.3; Ns =
// 267.3 x 6.1 x 320/1000 = 521.8 kN; le/r = 2.5 x 283.6/6.1 = 116.2,
// lambda_n = 131.5, alpha_c = 0.3348 (to the places that close Rbb); Rbb =
// 174.7 kN = Rb; 0.9 x 174.7 = 157.2; 20/157.2 = 0.13.
TEST_F(SteelSupportBearingTest, WebBearingPrintsTheColumnItWorkedOut) {
  ASSERT_TRUE(BeamOnTimber());
  // The engine checks the web at the point beside the support.
  const VeskCompCheckPointClass* p = beam->At(0.001);
  ASSERT_TRUE(p);
  WriteSteelWebBearingText(rc, Context(*p));
  const std::string all = All();
  for (const char* line : {"bearing width at the flange bbf = 125.5 mm",
                           "Rby = 1.25 bbf tw fy = 1.25 x 125.5 x 6.1 x 320/1000 = 306.2 kN",
                           "bb = bbf + d1/2 = 125.5 + 141.8 = 267.3 mm",
                           "Ns = bb tw fy = 267.3 x 6.1 x 320/1000 = 521.8 kN", "le/r = 2.5 d1/tw = 2.5 x 283.6/6.1 = 116.2",
                           "gives \u03BBn = 131.5 and \u03B1c = 0.3348",
                           "Rbb = \u03B1c Ns = 0.3348 x 521.8 = 174.7 kN", "Min of Rby & Rbb gives Rb = 174.7 kN",
                           "Allowable Bearing Capacity = 0.90 * Rb = 157.2 kN", "R* / (0.90 * Rb) = 20.0 / 157.2 = 0.13",
                           "Stress ratio = 0.13 < 1.00  OK"})
    EXPECT_TRUE(Holds(QString::fromUtf8(line))) << line << "\n" << all;
  EXPECT_FALSE(Holds(QStringLiteral("Ns = 0.0"))) << all;
  EXPECT_FALSE(Holds(QStringLiteral("stiffener"))) << all;

  // The point at the support itself was not checked: it says so, never "OK".
  device.engine.texts.clear();
  WriteSteelWebBearingText(rc, Context(*beam->At(0)));
  EXPECT_TRUE(Holds(QStringLiteral("Web bearing not checked at this point"))) << All();
  EXPECT_FALSE(Holds(QStringLiteral("Stress ratio"))) << All();
}

// A 200x100x6 RHS C350 over the 100 mm end bearing: both webs, each value
// from the lines above it (Cl 5.13.4, Fig 5.13.1.1): ro 15, d5 = 170; bbf =
// 100 + 2.5 x 6 = 115, bb = 115 + 85 = 200; Ns = 2 x 200 x 6 x 350/1000 =
// 840.0 kN; le/r = 3.8 x 170/6 = 107.7.
TEST_F(SteelSupportBearingTest, AHollowSectionsWebsPrintTheirColumnOfBothWebs) {
  beam = std::make_unique<steel_report_beam::SteelReportBeam>(job);
  const auto rhs = steel_engine_test::DefaultSteelRecord("Rectangular Hollow Sections", "200x100x6RHS", "C350");
  ASSERT_TRUE(rhs);
  SpanMaterialDataClass* r = beam->fixture->data()->GetSpanMaterialData(1);
  r->basicData = rhs->basicData;
  r->spanData = rhs->spanData;
  r->basicData.MaterialType = smt_Steel;
  r->spanData.PhiBear = 0.9;
  EndBearing();
  ASSERT_TRUE(DesignAndWriteWebBearing());
  const std::string all = All();
  for (const char* line : {"bearing width at the flange bbf = 115.0 mm", "bb = bbf + d5/2 = 115.0 + 85.0 = 200.0 mm",
                           "Ns = 2 bb t fy = 2 x 200.0 x 6.0 x 350/1000 = 840.0 kN",
                           "le/r = 3.8 d5/t = 3.8 x 170.0/6.0 = 107.7"})
    EXPECT_TRUE(Holds(QString::fromUtf8(line))) << line << "\n" << all;
}

// Load-bearing stiffeners 75 x 8 each side of the web over the same bearing
// (Cl 5.14): As = 2 x 75 x 8 = 1200, Rsy = 1200 x 320/1000 + 306.2 = 690.2
// kN; Aef = 6.1 x 17.5 x 6.1/sqrt(1.28) + 1200 = 1775.6, Ns = 568.2 kN; r =
// sqrt(8 x 156.1^3/12/1775.6) = 37.8 over d1 = 283.6, lambda_n 8.5: Rsb =
// Ns = 568.2 = Rs; 20/(0.9 x 568.2) = 0.04, the lesser of it and 0.13.
TEST_F(SteelSupportBearingTest, StiffenedWebPrintsBothWebsAndTheRatioAdopted) {
  beam = std::make_unique<steel_report_beam::SteelReportBeam>(job);
  VeskCompMemberRigidDataClass* rd = EndBearing();
  rd->webStiffner()->setToApply(true);
  rd->webStiffner()->setWidth(75);
  rd->webStiffner()->setLength(8);
  ASSERT_TRUE(DesignAndWriteWebBearing());
  const std::string all = All();
  for (const char* line : {"Check Unstiffened web", "R* / (0.90 * Rb) = 20.0 / 157.2 = 0.13", "Check stiffened web",
                           "Using a Web Stiffener of 2/75 x 8.0", "Rsy = 690.2 kN", "Rsb = 568.2 kN",
                           "Min of Rsy & Rsb gives Rs = 568.2 kN", "R* / (0.90 * Rs) = 20.0 / 511.4 = 0.04",
                           "Adopt the lesser ratio of the stiffened and the unstiffened web",
                           "Stress ratio = 0.04 < 1.00  OK"})
    EXPECT_TRUE(Holds(QString::fromUtf8(line))) << line << "\n" << all;
}

// A cold-formed CPR 152 x 64 x 2.4, fy 450, over the 100 mm end bearing
// (AS/NZS 4600 Cl 3.3.6): k = 450/228 = 1.974, c3 = 1.33 - 0.33k = 0.679,
// c4 = 1; Rbw = 10 x 2.4^2 x 450 x 0.679 x (1 - 0.00183 x 152/2.4)(1 +
// 0.01 x 100/2.4) = 22.03 kN; phi Rb = 0.9 x 22.03 = 19.83; 20/19.83 = 1.01
// fails. The lines print the engine's own working, never zeros.
TEST_F(SteelSupportBearingTest, ColdFormedWebBearingPrintsItsWorkingAndFails) {
  beam = std::make_unique<steel_report_beam::SteelReportBeam>(job);
  steel_engine_test::MakeChannel152(*beam->fixture->data()->GetSpanMaterialData(1));
  EndBearing();
  ASSERT_TRUE(DesignAndWriteWebBearing());
  const std::string all = All();
  for (const char* line : {"with fy = 450 MPa and t = 2.40 mm gives k = 1.97", "C3 = 0.68, C4 = 1.00", "Rbweb = 22.03 kN",
                           "Allowable section bearing load  \u03C6 Rb := 19.83 kN",
                           "R* / \u03C6 Rb = 20.00 / 19.83 = 1.01", "Stress ratio = 1.01 > 1.00"})
    EXPECT_TRUE(Holds(QString::fromUtf8(line))) << line << "\n" << all;
  EXPECT_FALSE(Holds(QStringLiteral("Negligible"))) << all;
}

TEST_F(SteelSupportBearingTest, UncheckedSupportPrintsNoTimberDetail) {
  VeskCompCheckPointClass* p = BeamOnTimber();
  ASSERT_TRUE(p);
  Support() = ReactionBearingDataSaveDataType{};
  EXPECT_TRUE(WriteSteelSupportBearingText(rc, Context(*p)));
  EXPECT_FALSE(Holds(QStringLiteral("User defined support material"))) << All();
  EXPECT_FALSE(Holds(QStringLiteral("Design k"))) << All();
  EXPECT_TRUE(Holds(QStringLiteral("Web Buckling Checks"))) << All();
}

// Limit state: the crushing of the timber support under the steel beam,
// with the support's factors, the crushing force and the engine's ratio;
// the dispatcher closes it with a blank line.
TEST_F(SteelSupportBearingTest, CrushingOfTheTimberSupport) {
  VeskCompCheckPointClass* p = BeamOnTimber();
  ASSERT_TRUE(p);
  settings.systemData.ShowDesignMethod = true;
  WriteSteelChecks(rc, *beam->member, 1, at_SupportCrushing, *p, nullptr, 0, lat_XAxis, settings);
  const std::string all = All();
  // phi Np = 6.40 MPa x 4500 mm2 = 28.8 kN.
  for (const char* line : {"Support crushing check (lateral)", "Support R1, (20.0 kN for Load comb.case 1)",
                           "Crush Bearing length = 100 mm", "Design k = 0.80", "Allowable crushing force \u03C6Np = ",
                           "Stress ratio = 0.69 < 1.00  OK"})
    EXPECT_TRUE(Holds(QString::fromUtf8(line))) << line << "\n" << all;
  EXPECT_TRUE(Holds(RoundedText(settings, VeskRoundingRule::Stress, 28.8) + QStringLiteral(" kN"))) << all;
  // The next block starts at the block's own left, not beside the factors.
  EXPECT_EQ(rc.rect.Left, 50);
  // Closed by a blank line: the cursor stands two lines below the last text.
  const auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_GT(rc.rect.Top - lines.back().y, canvas.TextHeight(QStringLiteral("H"))) << all;
}

// The crushing check of a support under a span that is not steel is not made.
TEST_F(SteelSupportBearingTest, CrushingUnderAnotherMaterialIsNotMade) {
  VeskCompCheckPointClass* p = BeamOnTimber();
  ASSERT_TRUE(p);
  beam->member->GetMemberXYSpan(true, 1)->materialData()->setSpanMaterialType(smt_Concrete);
  EXPECT_TRUE(WriteSteelSupportCrushingText(rc, Context(*p)));
  EXPECT_TRUE(Holds(QStringLiteral("No check made."))) << All();
  EXPECT_FALSE(Holds(QStringLiteral("Design k"))) << All();
}

// The support bearing and crushing blocks with their factor columns, and
// the bending block in a haunch, as the page lays them out: measured and
// drawn alike, and read back from a PDF page.
TEST_F(SteelSupportBearingTest, BearingCrushingAndHaunchMeasureAsDrawnAndPrint) {
  VeskCompCheckPointClass* end = BeamOnTimber();
  ASSERT_TRUE(end);
  VeskCompCheckPointClass* inHaunch = beam->At(500);
  ASSERT_TRUE(inHaunch);
  VeskCompHaunchClass* haunch = beam->member->GetMemberXYSpan(true, 1)->haunchLeft();
  haunch->setApply(true);
  haunch->setUserLength(1000);
  inHaunch->pointData.HasHaunch = true;
  struct Row {
    ActionTypeSet kind;
    const VeskCompCheckPointClass* point;
  };
  const Row rows[] = {{at_SupportBearing, end}, {at_SupportCrushing, end}, {at_Moment, inHaunch}};
  report_test::MeasuringCanvas measure(canvas.font());
  TReportCursor measuring(measure.canvas);
  for (const Row& r : rows) {
    SCOPED_TRACE(int(r.kind));
    device.engine.texts.clear();
    measure.device.engine.texts.clear();
    settings.systemData.ShowDesignMethod = false;
    MeasureSteelChecks(measuring, rc, *beam->member, 1, r.kind, *r.point, nullptr, 0, lat_XAxis, settings);
    WriteSteelChecks(rc, *beam->member, 1, r.kind, *r.point, nullptr, 0, lat_XAxis, settings);
    EXPECT_EQ(measuring.rect.Top, rc.rect.Top);
    EXPECT_EQ(measuring.rect.Right, rc.rect.Right);
    EXPECT_FALSE(device.engine.texts.empty());
    report_test::ExpectSameDrawnTexts(measure.device, device);
  }
  ReportPdfTestPage pdf;
  ASSERT_TRUE(pdf.valid());
  {
    TReportCursor page(pdf.page());
    page.rect.Create(150, 150, 150, 150);
    settings.systemData.PrintToPrinter = true;
    settings.systemData.ShowDesignMethod = false;
    for (const Row& r : rows) WriteSteelChecks(page, *beam->member, 1, r.kind, *r.point, nullptr, 0, lat_XAxis, settings);
  }
  const QString text = pdf.Finish();
  // 4.444 MPa on 10 x 0.8 x 0.8 = 6.40 MPa; phi Np = 6.40 x 4500 / 1000 = 28.8 kN.
  for (const char* part : {"Design k = 0.80", "4.44/6.40 = 0.69", "Support crushing check (lateral)",
                           "Crush Bearing length = 100 mm", "Allowable crushing force", "In Haunch of length 1000 mm",
                           "Stress ratio = 0.69 < 1.00 OK"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
  ASSERT_FALSE(pdf.Render().isNull());
}

// In a haunch the effective modulus line is followed by the haunch's piece
// and length; a plate haunch has no piece to name.
TEST_F(SteelCheckTextsTest, HaunchLinesFollowTheEffectiveModulus) {
  ASSERT_TRUE(Design());
  VeskCompCheckPointClass* p = beam->At(500);
  ASSERT_TRUE(p);
  VeskCompHaunchClass* haunch = beam->member->GetMemberXYSpan(true, 1)->haunchLeft();
  haunch->setApply(true);
  haunch->setUserLength(1000);
  p->pointData.HasHaunch = true;
  SteelMaterialClass* cut = job.AddSteel(QStringLiteral("Beams"), UB, QStringLiteral("460UB"), QStringLiteral("300"));
  struct Row {
    SteelMaterialSizeClass* size;
    QString line;
  };
  for (const Row& r : {Row{cut->GetSize(1), QStringLiteral("In Haunch Ex ") + cut->GetSize(1)->name() +
                                                QStringLiteral(" of length 1000 mm")},
                       Row{nullptr, QStringLiteral("In Haunch of length 1000 mm")}}) {
    device.engine.texts.clear();
    haunch->setSteelMaterialSize(r.size);
    EXPECT_TRUE(WriteSteelBendingText(rc, Context(*p)));
    const auto lines = Lines();
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [](const auto& l) { return l.text.startsWith(QStringLiteral("X-Axis Zeff")); });
    ASSERT_NE(at, lines.end()) << All();
    ASSERT_LT(at + 2, lines.end());
    EXPECT_EQ(at[1].text, r.line) << All();
    // A blank line before the section capacity.
    EXPECT_TRUE(at[2].text.startsWith(QStringLiteral("Member section capacity"))) << All();
    EXPECT_GT(at[2].y - at[1].y, at[1].y - at[0].y + canvas.TextHeight(QStringLiteral("H")) / 2) << All();
  }
  // Outside the haunch nothing is added.
  device.engine.texts.clear();
  p->pointData.HasHaunch = false;
  EXPECT_TRUE(WriteSteelBendingText(rc, Context(*p)));
  EXPECT_FALSE(Holds(QStringLiteral("In Haunch"))) << All();
}

// A kind without action at the point moves down one line and draws nothing;
// permissible stress on a Z, C or top-hat section prints the moment
// coefficient alone.
TEST_F(SteelCheckTextsTest, DispatchEdgeCases) {
  ASSERT_TRUE(Design());
  VeskCompCheckPointClass* p = Mid();
  // Only the summary's lines, then one line height.
  TReportCursor alone(canvas);
  alone.rect = rc.rect;
  settings.systemData.ShowDesignMethod = false;
  DrawActionDistribution(alone, GatherActionDistribution(*beam->member, lat_XAxis, 1, at_Axial, nullptr, *p, settings, false),
                         false, true, settings);
  device.engine.texts.clear();
  settings.systemData.ShowDesignMethod = false;
  WriteSteelChecks(rc, *beam->member, 1, at_Axial, *p, nullptr, 0, lat_XAxis, settings);
  EXPECT_TRUE(Holds(QStringLiteral("No Axial load at this location"))) << All();
  EXPECT_FALSE(Holds(QStringLiteral("Stress ratio"))) << All();
  EXPECT_EQ(rc.rect.Top, alone.rect.Top + canvas.TextHeight(QStringLiteral("H"))) << All();

  beam->member->setMarkDesignMethod(dmt_PermissibleStress);
  p->spanMaterialData->spanData.TypeOfSteel = ZPR;
  ASSERT_TRUE(p->steelData());
  p->steelData()->steelData.Cm = 0.85;
  for (ActionTypeSet kind : {at_Moment, at_BiAxial, at_Notch}) {
    SCOPED_TRACE(int(kind));
    device.engine.texts.clear();
    WriteSteelChecks(rc, *beam->member, 1, kind, *p, nullptr, 0, lat_XAxis, settings);
    EXPECT_TRUE(Holds(QStringLiteral("Moment Co-efficient, Cm = 0.85"))) << All();
  }
}

// AS 1250: the applied bending stress is M / (n Z) in MPa, Z in mm3.
TEST_F(SteelCheckTextsTest, WorkingStressBendingStressInMegapascals) {
  ASSERT_TRUE(Design());
  VeskCompCheckPointClass* p = Mid();
  // 20 kNm x 1e6 / 568e3 mm3 = 35.21 MPa (not 0.035).
  WriteSteelBendingAS1250Text(rc, Context(*p), 20);
  EXPECT_TRUE(Holds(QStringLiteral("Applied bending stress (X-Axis) = ") +
                    RoundedText(settings, VeskRoundingRule::Stress, 35.211) + QStringLiteral(" MPa")))
      << All();
}

// Biaxial bending: nothing without the other axis's point; with it, the
// pair worked as the design makes it: M*x = 20 kNm over phi Msx = 0.9 x
// 202.6 (Cl 8.3.4) is 0.11 with no moment about y, and over phi Mbx = 0.9 x
// 131.7, (20 / 118.5)^1.4 = 0.169^1.4 = 0.08 for the member (Cl 8.4.5.1).
TEST_F(SteelCheckTextsTest, BiaxialChecksPrintTheirTermsAndRatios) {
  ASSERT_TRUE(Design());
  VeskCompCheckPointClass* p = Mid();
  SetRatio(p, at_BiAxial, 0.11);
  EXPECT_FALSE(WriteSteelBiaxialText(rc, Context(*p), nullptr, 1));
  EXPECT_TRUE(device.engine.texts.empty());
  EXPECT_TRUE(WriteSteelBiaxialText(rc, Context(*p), p, 1));
  const std::string all = All();
  for (const char* line : {"Bi-axial bending results", "Check section capacity to Cl 8.3.4",
                           "= 20.0/(0.9 x 202.6) + 0.00/(0.9 x 44.5) = 0.11 + 0.00 = 0.11",
                           "Stress ratio = 0.11 < 1.00  OK", "Now check member capacity to Cl. 8.4.5",
                           "Stress ratio = 0.08 < 1.00  OK"})
    EXPECT_TRUE(Holds(QString::fromLatin1(line))) << line << "\n" << all;
  // Permissible stress: its own verdict, "<=" when the ratio equals the limit.
  device.engine.texts.clear();
  SetRatio(p, at_BiAxial, 1.0);
  beam->member->memberData.AllowableStress = 1.0;
  EXPECT_TRUE(WriteSteelBiaxialAS1250Text(rc, Context(*p)));
  EXPECT_TRUE(Holds(QStringLiteral(" <= "))) << All();
  EXPECT_TRUE(Holds(QStringLiteral("  OK"))) << All();
}

}  // namespace steel_check_texts_test
