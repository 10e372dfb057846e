// The steel writers' cases on the designed 310UB40.4 beam, with the stored
// records changed where a case needs another section, restraint or result.
#include "SteelTextTestSupport.h"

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
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "SteelReportText.h"
#include "SteelRouteSupport.h"
#include "SteelSectionText.h"
#include "VeskCompCalculationData.h"
#include "VeskCompFastener.h"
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

// Both ends restrained: no cl. 5.6.2 (ii) check; an unrestrained end takes
// alpha_m from Table 5.6.2 and checks Mb' (here the smaller, so adopted).
TEST_F(SteelCheckTextsTest, UnrestrainedEndAddsTheCantileverCheck) {
  ASSERT_TRUE(Design());
  VeskCompCheckPointClass* p = Mid();
  p->GetCombinationData(1)->steelData4100()->setRestraintStr(QStringLiteral("UF"));
  C(p).Mob = 150;
  C(p).Osoh = 0.62;
  C(p).Mb_oh2 = 120;  // below Mb_oh1 = 131.73
  WriteSteelBendingText(rc, Context(*p));
  const std::string all = All();
  EXPECT_TRUE(Holds(QStringLiteral("With no restraint at the LHE, right restraint location = "))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("= 1.17 (Table 5.6.2)"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("check Mb according to cl. 5.6.2 (ii)"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("With Mob = 150.0 kN.m gives \u03B1s = 0.62"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Mb' = 120.0 kN.m  <  Mb \u2234 ADOPT"))) << all;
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
  // Cl 5.3.2.4: ry (80 + 50 beta_m) sqrt(250/fy) = 1015.58 truncated.
  EXPECT_TRUE(Holds(QStringLiteral("<= 1015 (using Cl. 5.3.2.4)"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral(" has Full lateral restraints"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Allowable capacity, Mb = 131.7 kN.m"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Factored Allowable moment = 118.6 kN.m"))) << all;
  for (const char* absent : {"Segment Qtr Pt", "Twist restraint", "Solving eqn.", "slenderness reduction"})
    EXPECT_FALSE(Holds(QString::fromLatin1(absent))) << absent << "\n" << all;
}

// AS/NZS 4600 Cl 3.3.5: above 0.5 and 0.7 the linear form, else the squares.
TEST_F(SteelCheckTextsTest, ColdFormedShearAndBendingChoosesItsForm) {
  ASSERT_TRUE(Design());
  VeskCompCheckPointClass* p = Mid();
  p->spanMaterialData->spanData.TypeOfSteel = ZPR;
  struct Case {
    double m, v, ratio;
    const char* line;
  };
  const Case cases[] = {
      // 0.6 x 0.51 + 0.71 = 1.016; stored f/F 1.016/1.3 = 0.78.
      {0.51, 0.71, 0.78, "0.6 * 0.51 + 0.71= 1.02 <= 1.3 Gives f/F = 0.78"},
      // 0.5^2 + 0.7^2 = 0.74.
      {0.5, 0.7, 0.74, "(0.50)2 + (0.70)2  = 0.74"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    device.engine.texts.clear();
    p->GetCombinationData(1)->steelData4100()->SetLSB_M_oMs(1, c.m);
    C(p).LSB_V_oVs = c.v;
    SetRatio(p, at_ShearAndBending, c.ratio);
    EXPECT_TRUE(WriteSteelShearBendingText(rc, Context(*p)));
    EXPECT_TRUE(Holds(QString::fromLatin1(c.line))) << All();
  }
  // A ratio of 0: nothing, and no closing line.
  device.engine.texts.clear();
  SetRatio(p, at_ShearAndBending, 0);
  EXPECT_FALSE(WriteSteelShearBendingText(rc, Context(*p)));
  EXPECT_TRUE(device.engine.texts.empty());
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

// The bearing detail on a timber support prints the stress the engine found
// on the bearing area and its ratio to F'p.
TEST_F(SteelCheckTextsTest, SupportBearingDetailPrintsTheBearingStress) {
  beam = std::make_unique<steel_report_beam::SteelReportBeam>(job);
  VeskCompMemberRigidDataClass* rd = beam->member->CreateAndAddMemberRigidData(true, axis_test::OnAxis(0));
  rd->setRigidDataType(mrd_Support);
  for (VeskCompMemberBearingClass* b : {rd->bearingDown(), rd->bearingUp()}) {
    b->setBearingType(bst_Rectangle);
    b->setLength(100);
    b->setToApply(true);
  }
  ASSERT_TRUE(beam->Design(settings));
  VeskCompCheckPointClass* p = beam->At(0);
  ASSERT_TRUE(p);
  CalcReactionClass* reaction = beam->fixture->data()->FindReactionAtDistance(0);
  ASSERT_TRUE(reaction);
  reaction->reactionData.IsApplied = true;
  reaction->reactionData.GradeFp = 10;
  reaction->reactionData.GradeChiFp = 0.8;
  ReactionBearingDataSaveDataType& b = reaction->GetCombData(1)->lateralBearing()->bearingData;
  b.CombReact = 20;
  b.Failed = true;
  b.BearingLength = 100;
  b.BearingWidth = 45;
  b.BearingArea = 4500;
  b.BearingStress = 4.444;  // 20 kN / 4500 mm2
  b.Kprod = 0.8;
  EXPECT_TRUE(WriteSteelSupportBearingText(rc, Context(*p)));
  const std::string all = All();
  EXPECT_TRUE(Holds(QStringLiteral("bearing Stress = 4.44 MPa"))) << all;
  // F'p = 10 x 0.8 x 0.8 = 6.40 MPa; 4.444 / 6.4 = 0.694.
  EXPECT_TRUE(Holds(QStringLiteral("Allowable bearing Stress F'p  = 6.40 MPa"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("4.44/6.40 = 0.69"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Stress ratio = 0.69 < 1.00  OK"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Web Buckling Checks"))) << all;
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

// Biaxial bending: nothing without the other axis's point; the member check
// closes with the ratio the engine stored for the point and combination.
TEST_F(SteelCheckTextsTest, BiaxialMemberCheckPrintsTheStoredRatio) {
  ASSERT_TRUE(Design());
  VeskCompCheckPointClass* p = Mid();
  SetRatio(p, at_BiAxial, 0.4);
  EXPECT_FALSE(WriteSteelBiaxialText(rc, Context(*p), nullptr, 1));
  EXPECT_TRUE(device.engine.texts.empty());
  EXPECT_TRUE(WriteSteelBiaxialText(rc, Context(*p), p, 1));
  const std::string all = All();
  EXPECT_TRUE(Holds(QStringLiteral("Check section capacity to Cl 8.3.4"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Now check member capacity to Cl. 8.4.5"))) << all;
  EXPECT_TRUE(Holds(QStringLiteral("Stress ratio = 0.40 < 1.00  OK"))) << all;
  // Permissible stress: its own verdict, "<=" when the ratio equals the limit.
  device.engine.texts.clear();
  SetRatio(p, at_BiAxial, 1.0);
  beam->member->memberData.AllowableStress = 1.0;
  EXPECT_TRUE(WriteSteelBiaxialAS1250Text(rc, Context(*p)));
  EXPECT_TRUE(Holds(QStringLiteral(" <= "))) << All();
  EXPECT_TRUE(Holds(QStringLiteral("  OK"))) << All();
}

}  // namespace steel_check_texts_test
