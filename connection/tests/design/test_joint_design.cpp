// The design of a joint checked by hand: J1 (bolted end plate) and J2
// (welded) of DesignTestSupport.h, the Cl 9.1.4 minimum actions, the design
// cases with the critical case, the member's status and the checks that
// fail where AS 4100 fails them.
#include <QRegularExpression>
#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CapPlateColumnData.h"
#include "CapPlateRafterData.h"
#include "CleatSteelData.h"
#include "RafterCapPlateData.h"
#include "ColumnEndPlateData.h"
#include "ConnectBoltChecks.h"
#include "ConnectDesignSupport.h"
#include "DesignTestSupport.h"
#include "HandCheckedCleat.h"
#include "JointSteelDataFromComp.h"
#include "RafterEndPlateData.h"
#include "SteelDataFromComp.h"
#include "ValidateConnectEntries.h"
#include "VeskBolt.h"

using namespace connection_test;

namespace {

using R = ZoziRuvururCalculationRecordSaveDataType;

// Every ratio of a record is finite.
void ExpectFinite(const R& r) {
  for (double v : {r.FlangeWeld, r.WebWeld, r.BoltShear, r.BoltBearing, r.BoltTension, r.EndPlateFlexure,
                   r.EndPlateShear, r.ColumnWebTensStiffener, r.ColumnWebCompStiffener, r.ColumnWebDiagStiffener,
                   r.WebTension, r.StiffenedColTensFlange, r.DesignMoment, r.DesignShear, r.ColumnFlangeTensLoad_NTF})
    EXPECT_TRUE(std::isfinite(v));
}

}  // namespace

// NTF = 120e6 / (304 - 10.2) = 408.44 kN for both joints.
TEST_F(JointDesignTest, BoltedEndPlateJ1MatchesTheHandValues) {
  ZoziRuvururJointClass* j = J1();
  const R& r = Design(j);
  ExpectFinite(r);
  EXPECT_NEAR(r.ColumnFlangeTensLoad_NTF / 1000, 408.44, 0.01);
  // phiVf = 0.8 x 0.62 x 830 x 225 = 92.63 kN; 150/2 = 75 kN a bolt.
  EXPECT_NEAR(r.BoltShear, 75 / 92.63, 0.001);  // 0.810
  // Column flange: 0.9 x 3.2 x 20 x 15.4 x 440 = 390.3 kN (the column runs on);
  // the end plate bolts push up towards the far top rows: 3.2 df governs.
  EXPECT_NEAR(r.BoltBearing, 75 / 390.3, 0.001);  // 0.192
  // 408.44 x 1.15 / (4 x 162.68), phiNtf = 0.8 x 245 x 830 = 162.68 kN.
  EXPECT_NEAR(r.BoltTension, 408.44 * 1.15 / (4 * 162.68), 0.001);  // 0.722
  // The T-stubs of EN 1993-1-8 Table 6.6 at the least of Table 6.2's modes:
  // the row outside the flange, mx = 40 - 0.8 x 8 = 33.6, 0.5 bp = 100 the
  // least of its patterns, n = min(ex 40, 1.25 mx = 42) = 40; the row inside
  // it, m = (90 - 6.1)/2 - 0.8 x 6 = 37.15, alpha m = 4.45 m = 165.32 (the
  // chart's least curve) below 2 pi m, n = min(e 55, 1.25 m = 46.44). Mode 1
  // 0.9 x 250 x 20^2 = 90 kN a unit of leff / m: 267.86 and 400.5; mode 2 (45
  // kN a mm of leff + n x 2 x 162.68) / (m + n): (4500 + 13014.4) / 73.6 =
  // 237.97 and (7439.4 + 15108.7) / 83.59 = 269.76; mode 3 325.36 a pair:
  // both in mode 2, 507.72 kN (mode 1 alone read 668.36).
  EXPECT_NEAR(r.EndPlateFlexure, 408.44 / 507.72, 0.001);  // 0.804
  // Shear yield 0.9 x 0.6 x 250 x 200 x 20 = 540.0 kN.
  EXPECT_NEAR(r.EndPlateShear, 408.44 / 540.0, 0.001);  // 0.756
  // (408.44 + 408.44) / (0.9 x 320 x 9.9) / 293.8.
  EXPECT_NEAR(r.WebTension, 816880 / (0.9 * 320 * 9.9) / 293.8, 0.001);  // 0.975
  EXPECT_TRUE(r.TopBoltInTension);
  EXPECT_FALSE(r.IsStiffBasePlate);
  DesignConnectJoint(&member, j, nullptr, false, crt_WebTension);
  EXPECT_TRUE(Lines(j, crt_WebTension).contains(QStringLiteral("Applied Flange Tension = 408.4 kN")));
}

// The printed capacity names the lengths, levers and modes it was worked
// with, so the line can be checked by hand: the pair outside the flange
// alone, mode 1 0.9 x 250 x 20^2 x 100 / 33.6 = 267.9 kN, mode 2 (4500 + 40 x
// 325.36) / 73.6 = 238.0 kN, mode 3 325.4 kN: 238.0; with the pair inside
// it, + mode 2's 269.8 = 507.7 kN.
TEST_F(JointDesignTest, EndPlateFlexureLineShowsTheFactorUsed) {
  ZoziRuvururJointClass* j = J1();
  j->boltTopData()->setBoltCountType(bct_TwoOutside);
  j->CalculateGeometry(nullptr);
  DesignConnectJoint(&member, j, nullptr, false, crt_EndPlateFlexure);
  const QString one = Lines(j, crt_EndPlateFlexure).join(QStringLiteral("|"));
  EXPECT_TRUE(one.contains(QStringLiteral("The pair outside the flange (EN 1993-1-8 Table 6.2): leff,1 = 100.00 (0.5bp), "
                                          "leff,2 = 100.00 mm, m = 33.60, n = 40.00 mm, 2 bolts: mode 1 = 267.9 kN, mode 2 = "
                                          "238.0 kN, mode 3 = 325.4 kN: mode 2 (bolts fail, flange yields) governs")))
      << one.toStdString();
  EXPECT_TRUE(one.contains(QStringLiteral("Allowable capacity = 238.0 kN"))) << one.toStdString();
  j->boltTopData()->setBoltCountType(bct_Four);
  j->CalculateGeometry(nullptr);
  DesignConnectJoint(&member, j, nullptr, false, crt_EndPlateFlexure);
  const QString both = Lines(j, crt_EndPlateFlexure).join(QStringLiteral("|"));
  EXPECT_TRUE(both.contains(QStringLiteral("The pair inside the flange (EN 1993-1-8 Table 6.2): leff,1 = 165.32 (alpha m), "
                                           "leff,2 = 165.32 mm, m = 37.15, n = 46.44 mm, 2 bolts: mode 1 = 400.5 kN, mode 2 = "
                                           "269.8 kN")))
      << both.toStdString();
  EXPECT_TRUE(both.contains(QStringLiteral("Allowable capacity = 507.7 kN"))) << both.toStdString();
}

TEST_F(JointDesignTest, EndPlateTearoutUnderANegativeShearTakesTheEndDistance) {
  ZoziRuvururJointClass* j = J1();
  j->setAddGravityForce(-150);
  const R& r = Design(j);
  // The bottom row pushes down to the plate end: ae = 40 - 22/2 + 20/2 = 39;
  // 0.9 x 39 x 20 x 410 = 287.8 kN; 75 / 287.8 = 0.261.
  EXPECT_NEAR(r.BoltBearing, 75 / 287.82, 0.001);
  const QStringList lines = Lines(j, crt_BoltBearing);
  EXPECT_TRUE(lines.isEmpty());
  DesignConnectJoint(&member, j, nullptr, false, crt_BoltBearing);
  EXPECT_TRUE(Lines(j, crt_BoltBearing).join(QString()).contains(QStringLiteral("ae = 39.0 mm")));
}

TEST_F(JointDesignTest, WeldedJ2MatchesTheHandValues) {
  ZoziRuvururJointClass* j = J2();
  const R& r = Design(j);
  ExpectFinite(r);
  // hw = 304 - 2 x 10.2 = 283.6; Iw = 6.1 x 283.6^3 / 12 + 0.8584 x 6.1^2 x
  // (141.8 - 0.223 x 6.1)^2 = 12.225e6; If = 2 (165 x 10.2^3/12 + 165 x 10.2 x
  // 146.9^2) = 72.66e6; Kmw = 0.1440.
  // Flange: F = (1 - 0.144) x 408.44 = 349.62 kN; the fillets run along the
  // outer face and the outstands inside, which stop at the web and its root
  // radii: 165 + (165 - 6.1 - 2 x 6.1) = 311.7 mm; 0.8 x 0.6 x 480 x 8 /
  // sqrt 2 = 1.30334 kN/mm: C = 406.25 kN.
  EXPECT_NEAR(r.FlangeWeld, 349.62 / 406.25, 0.001);  // 0.861
  // Web: ns = 150 / 2 / 283.6 = 0.2645; the web's share 0.144 x 120 = 17.28
  // kN m on the two fillets, each of modulus hw^2 / 6 = 13 405 mm2:
  // nt = 17 280 / (2 x 13 405) = 0.6445 kN/mm; C = 6 x 0.8 x 0.6 x 480 /
  // sqrt 2 / 1000 = 0.9775 kN/mm.
  EXPECT_NEAR(r.WebWeld, std::hypot(0.2645, 0.6445) / 0.9775, 0.001);  // 0.713
  // Ct = 0.9 x 300 x 9.9 x (10.2 + 5 x (15.4 + 5 + 9.9)) / 1000 = 432.2 kN.
  EXPECT_NEAR(r.StiffenedColTensFlange, 408.44 / 432.2, 0.001);  // 0.945
  DesignConnectJoint(&member, j, nullptr, false, crt_ColTensionFlange);
  const QStringList lines = Lines(j, crt_ColTensionFlange);
  EXPECT_TRUE(lines.contains(QStringLiteral("Applied Flange Tension Load = 408.44 kN")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Tension Length along Web = 161.7 mm")));
}

// The column flange under the welded tension flange: Cn = (7 x 15.4^2 +
// 10.2 x (9.9 + 2 x 9.9)) x 0.72 x 300 / 1000 = 1963.06 x 0.216 = 424.02 kN.
// A reversed moment puts the bottom flange in tension: it is checked too.
TEST_F(JointDesignTest, TheWeldedColumnFlangeIsCheckedUnderEitherFlangeInTension) {
  for (double moment : {120.0, -120.0}) {
    ZoziRuvururJointClass* j = J2();
    j->setAddGravityMoment(moment);
    const R& r = Design(j);
    EXPECT_NEAR(std::fabs(r.ColumnFlangeTensLoad_NTF) / 1000, 408.44, 0.01) << moment;
    EXPECT_NEAR(r.ColumnWebTensStiffener, 408.44 / 424.02, 0.001) << moment;  // 0.963
  }
}

// Each check on a variant of J1 or J2 that AS 4100 fails.
TEST_F(JointDesignTest, EachCheckFailsWhereTheStandardFails) {
  struct Case {
    const char* name;
    bool welded;
    void (*change)(ZoziRuvururJointClass*);
    double R::*ratio;
    double expected;
  };
  const Case cases[] = {
      // 200/2 = 100 kN on 92.63.
      {"bolt shear", false, [](ZoziRuvururJointClass* j) { j->setAddGravityForce(200); }, &R::BoltShear, 100 / 92.63},
      // NTF = 250e6/293.8 = 850.92 kN; x 1.15 / 650.72.
      {"bolt tension", false, [](ZoziRuvururJointClass* j) { j->setAddGravityMoment(250); }, &R::BoltTension,
       850.92 * 1.15 / 650.72},
      // 12 mm plate: both rows in mode 1, 0.9 x 250 x 12^2 x (100 / 33.6 +
      // 4.45) = 240.61 kN (mode 2 198.84 and 212.80).
      {"end plate flexure", false, [](ZoziRuvururJointClass* j) { j->rafterEndPlateData()->setThickness(12); },
       &R::EndPlateFlexure, 408.44 / 240.61},
      // Bolts outside the flange only: the pair's 0.5 bp in mode 2, (45 x 100
      // + 40 x 325.36) / 73.6 = 237.97 kN (mode 1 267.86).
      {"one-sided end plate", false,
       [](ZoziRuvururJointClass* j) {
         j->boltTopData()->setBoltCountType(bct_TwoOutside);
         j->CalculateGeometry(nullptr);
       },
       &R::EndPlateFlexure, 408.44 / 237.97},
      // 12 mm plate: 0.54 x 250 x 200 x 12 = 324 kN.
      {"end plate shear yield", false, [](ZoziRuvururJointClass* j) { j->rafterEndPlateData()->setThickness(12); },
       &R::EndPlateShear, 408.44 / 324.0},
      // NTF = 130e6/293.8 = 442.48 kN: 884.96 / 2851.2 / 293.8.
      {"region overlap", false, [](ZoziRuvururJointClass* j) { j->setAddGravityMoment(130); }, &R::WebTension,
       884960 / 2851.2 / 293.8},
      // 6 mm flange fillets: 311.7 x 0.8 x 0.6 x 480 x 6 / sqrt 2 = 304.69 kN.
      {"flange weld", true, [](ZoziRuvururJointClass* j) { j->rafterSteelData()->flangeWeldData()->setSize(6); },
       &R::FlangeWeld, 349.62 / 304.69},
      // 3 mm web fillets, V 300: ns = 0.5289, nt = 0.6445; C = 0.48876 kN/mm.
      {"web weld", true,
       [](ZoziRuvururJointClass* j) {
         j->rafterSteelData()->webWeldData()->setSize(3);
         j->setAddGravityForce(300);
       },
       &R::WebWeld, std::hypot(0.52891, 0.64455) / 0.48876},
      // 442.48 on 432.2 kN.
      {"column web tension", true, [](ZoziRuvururJointClass* j) { j->setAddGravityMoment(130); },
       &R::StiffenedColTensFlange, 442.48 / 432.2},
  };
  for (const Case& c : cases) {
    ZoziRuvururJointClass* j = c.welded ? J2() : J1();
    c.change(j);
    const R& r = Design(j);
    EXPECT_NEAR(r.*c.ratio, c.expected, 0.002) << c.name;
    EXPECT_GT(r.*c.ratio, 1.0) << c.name;
    EXPECT_GT(j->calculationData()->maximumStressRatio(), 1.0) << c.name;
    member.RemoveConnectJoint(j);
  }
}

TEST_F(JointDesignTest, TheMinimumMomentHoldsWhateverTheAppliedMoment) {
  // Setting 40 (>= 1): 0.5 phi Ms of Cl 9.1.4(a) with Ms = fy Ze, the
  // effective modulus of the compact 310UB40.4 (Ze = S = 633e3 mm3), not its
  // elastic Z: max(0.9 x 0.5 x 633 x 320 / 1000, 40) = 91.15 kN m.
  for (double applied : {10.0, 0.0}) {
    ZoziRuvururJointClass* j = J1();
    j->setAddGravityMoment(applied);
    const R& r = Design(j);
    EXPECT_NEAR(r.DesignMoment / 1e6, 0.45 * 633 * 320 / 1000, 1e-6) << applied;
    EXPECT_TRUE(r.IsMinMoment) << applied;
    // An applied axial force of 0 stays 0 though a minimum is set.
    EXPECT_EQ(r.DesignAxial, 0.0);
    EXPECT_FALSE(r.IsMinAxial);
    member.RemoveConnectJoint(j);
  }
}

TEST_F(JointDesignTest, ThePryingMultiplierFollowsTheTensionGroup) {
  // Prying factor 1.3: bct_Five (1.3-1) x 0.8 + 1, bct_Four x 0.5, bct_Three as it is.
  const struct {
    BoltCountTypeSet count;
    const char* multiplier;
  } cases[] = {{bct_Five, "1.24"}, {bct_Four, "1.15"}, {bct_Three, "1.30"}};
  for (const auto& c : cases) {
    ZoziRuvururJointClass* j = J1();
    j->boltTopData()->setBoltCountType(c.count);
    j->CalculateGeometry(&settings);
    Design(j);
    const QStringList lines = Lines(j, crt_BoltTension);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().contains(QStringLiteral("Group Multiplier = ") + QLatin1String(c.multiplier)))
        << lines.first().toStdString();
    member.RemoveConnectJoint(j);
  }
  // The bolts pry on both T-stubs they clamp, the end plate and the column
  // flange: prying leaves them only where both fail by their bolts first
  // (mode 3 of EN 1993-1-8 Table 6.2), never for a stiff plate alone. J1's
  // top pair of M16 8.8/S (Ft,Rd = 0.8 x 157 x 830 = 104.25 kN) at gauge 90
  // and offset 40: the column flange's row alone, leff,1 = 2 pi m = 201.88,
  // leff,2 = 262.90 (m 32.13, n 40.16): mode 1 402.33, mode 2 (8.4171e6 +
  // 40.16 x 208.50e3) / 72.29 = 232.26, mode 3 208.50 kN, bolts first. A 40
  // mm plate's pair outside the flange (0.5 bp = 100, mx 33.6, n 40): mode 2
  // (18.0e6 + 8.34e6) / 73.6 = 357.88 against mode 3 208.50, bolts first: no
  // prying. A 20 mm plate: mode 2 (4.5e6 + 8.34e6) / 73.6 = 174.46, below
  // mode 3: the plate pries. Two rows of M16 in the flange: the group's mode 2
  // (11.305e6 + 40.16 x 416.99e3) / 72.29 = 388.04 below 416.99: the flange
  // pries behind the 40 mm plate.
  const struct {
    BoltCountTypeSet count;
    int thickness;
    bool plateFirst, flangeFirst;
  } clamped[] = {{bct_TwoOutside, 40, true, true}, {bct_TwoOutside, 20, false, true}, {bct_Four, 40, true, false}};
  for (const auto& c : clamped) {
    SCOPED_TRACE(testing::Message() << c.count << " " << c.thickness);
    ZoziRuvururJointClass* j = J1();
    j->boltTopData()->setBoltGBLName(QStringLiteral("8.8/S, M16, 60"));
    ASSERT_TRUE(j->boltTopData()->bolt());
    ASSERT_NEAR(j->boltTopData()->Ntf(), 104.248e3, 0.5);
    j->boltTopData()->setBoltCountType(c.count);
    j->rafterEndPlateData()->setThickness(c.thickness);
    j->CalculateGeometry(&settings);
    const R& r = Design(j, crt_BoltTension);
    EXPECT_EQ(r.EndPlateTStub.boltsFirst, c.plateFirst);
    EXPECT_EQ(r.ColumnFlangeTStub.boltsFirst, c.flangeFirst);
    const bool rigid = c.plateFirst && c.flangeFirst;
    EXPECT_EQ(r.IsStiffBasePlate, rigid);
    const QStringList lines = Lines(j, crt_BoltTension);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first().contains(QStringLiteral("No Prying")), rigid) << lines.first().toStdString();
    EXPECT_EQ(r.PryingFactor, rigid ? 1.0 : c.count == bct_Four ? 1.15 : 1.3);
    member.RemoveConnectJoint(j);
  }
}

namespace {

// An entry of the beam/column data linked to the joint, with one reaction.
void AddEntry(ZoziRuvururMemberClass& member, ZoziRuvururJointClass* j, bool apply, double moment) {
  JointSteelDataFromCompClass* e = member.CreateAndAddDataFromComp();
  // A new entry links every joint of the member already.
  RafterSteelDataFromCompClass* link = e->FindRafterSteelDataForJoint(j);
  if (!link) {
    link = e->CreateAndAddRafterSteelData();
    link->setConnectJoint(j);
  }
  link->setToApply(apply);
  ReactioDataClass* k = link->CreateAndAddReactioData();
  k->setMomentX(moment);
  k->setShearX(100);
}

}  // namespace

TEST_F(JointDesignTest, TwoApplyingCasesOfThreeDesignTheLargerAgain) {
  const struct {
    double second, third;
    int critical;
    double moment;
  } cases[] = {{100, 150, 2, 150}, {150, 100, 1, 150}, {120, 120, 1, 120}};
  for (const auto& c : cases) {
    ZoziRuvururJointClass* j = J1();
    j->setApplyAddLoads(false);
    while (member.numberOfDataFromComp() > 0) member.RemoveDataFromComp(member.GetDataFromComp(1));
    AddEntry(member, j, false, 400);
    AddEntry(member, j, true, c.second);
    AddEntry(member, j, true, c.third);
    j->Calculate(false, nullptr);
    ASSERT_TRUE(InputErrorCodes.IsEmpty());
    EXPECT_EQ(j->numberOfCriticalStressFactors(), 2);
    EXPECT_EQ(j->criticalCase(), c.critical);
    EXPECT_TRUE(j->calculateCriticalCase());
    EXPECT_NEAR(j->calculationData()->GetData(1)->recordData.DesignMoment / 1e6, c.moment, 1e-9);
    // A second calculation designs only the critical case: the other
    // entry's change is not seen.
    member.GetDataFromComp(c.critical == 1 ? 3 : 2)->FindRafterSteelDataForJoint(j)->GetReactioData(1)->setMomentX(900);
    j->Calculate(false, nullptr);
    EXPECT_NEAR(j->calculationData()->GetData(1)->recordData.DesignMoment / 1e6, c.moment, 1e-9);
    member.RemoveConnectJoint(j);
  }
}

TEST_F(JointDesignTest, AFailedJointKeepsTheMemberFailedAndAZeroPlateHoldsIt) {
  ZoziRuvururJointClass* failing = J1();
  failing->setAddGravityMoment(250);  // bolt tension 1.50
  J1();                               // passes
  member.SetToCalculate();
  member.Calculate(true, false, false, nullptr, nullptr);
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
  EXPECT_EQ(member.calculationStatus(), cst_CalculationFailed);

  failing->setAddGravityMoment(120);
  failing->rafterEndPlateData()->setThickness(0);
  member.SetToCalculate();
  member.Calculate(true, false, false, nullptr, nullptr);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_EQ(member.calculationStatus(), cst_CalculationHeld);
}

TEST_F(JointDesignTest, AJointThatCannotBeCheckedHoldsTheMember) {
  const struct {
    const char* name;
    void (*change)(ZoziRuvururJointClass*);
  } cases[] = {
      {"weld without a weld type", [](ZoziRuvururJointClass* j) { j->rafterSteelData()->flangeWeldData()->setWeldName(QString()); }},
      {"circular plate under a UC",
       [](ZoziRuvururJointClass* j) {
         j->setJointType(jt_Simple);
         j->columnEndPlateData()->setPlateShape(pst_Circle);
       }},
      {"cleat welded on both sides",
       [](ZoziRuvururJointClass* j) {
         j->setConnectionType(ct_Cleat);
         j->cleatSteelData()->setWeldToColumn(true);
         j->cleatSteelData()->setWeldToRafter(true);
       }},
  };
  member.setMarkName(QStringLiteral("C1"));
  for (const auto& c : cases) {
    InputErrorCodes.Clear();
    ZoziRuvururJointClass* j = J2();
    c.change(j);
    DesignConnectJoint(&member, j, nullptr, false, crt_None);
    EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted)) << c.name;
    EXPECT_EQ(member.calculationStatus(), cst_CalculationHeld) << c.name;
    EXPECT_EQ(MessageTexts().size(), 1) << c.name;
    // The message names the member and the joint.
    EXPECT_TRUE(MessageTexts().value(0).startsWith(QStringLiteral("Member \"C1\" - Joint \"") + j->name()))
        << MessageTexts().value(0).toStdString();
    VeskHeadlessMessages().clear();
    member.RemoveConnectJoint(j);
  }
}

// The column flange's yield lines lose the bolt's own hole: an M30 of the
// library takes 3 mm over its diameter, not the 2 mm of the smaller bolts,
// and the larger hole leaves the flange weaker.
TEST_F(JointDesignTest, TheColumnFlangeTakesTheBoltsOwnHole) {
  ZoziRuvururJointClass* j = J1();
  VeskBoltClass* bolt = j->boltTopData()->bolt();
  ASSERT_TRUE(bolt);
  ASSERT_EQ(bolt->holeOversize(), 2);
  // The flange's own mechanism keeps the holes: a larger hole shortens its
  // lines (J1's group 648.40 kN with 22 mm holes), never the T-stub's modes.
  const auto mechanism = [&] {
    DesignConnectJoint(&member, j, nullptr, false, crt_WebTension);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("its own mechanism\\): .* as one group ([0-9.]+) kN"))
            .match(Lines(j, crt_WebTension).join(u'|'));
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
  };
  const double standard = Design(j).StiffenedColTensFlange;
  const double web = j->calculationData()->GetData(1)->recordData.ColumnWebTensStiffener;
  EXPECT_NEAR(mechanism(), 648.4, 0.05);
  bolt->setHoleOversize(3);
  const R larger = Design(j);
  EXPECT_GE(larger.StiffenedColTensFlange, standard);
  EXPECT_GE(larger.ColumnWebTensStiffener, web);
  EXPECT_LT(mechanism(), 648.4 - 1);
  bolt->setHoleOversize(2);
  // The bolted web tension check writes its ratio once, under one heading.
  DesignConnectJoint(&member, j, nullptr, false, crt_WebTensStiffener);
  const QStringList lines = Lines(j, crt_WebTensStiffener);
  EXPECT_EQ(lines.count(QStringLiteral("Column Web Tension Stiffener Capacity :\r\n")), 1);
  EXPECT_TRUE(lines.contains(QStringLiteral("Resultant stress ratio f/F = ") +
                             FormatBelowTen(2, j->calculationData()->GetData(1)->recordData.ColumnWebTensStiffener) +
                             QStringLiteral("\r\n")));
}

// A bolt group without a bolt would read a ratio of 0 in shear or tension:
// the bolts are not checked, so the member is held rather than passed.
TEST_F(JointDesignTest, ABoltGroupWithoutBoltsHoldsTheMember) {
  const struct {
    const char* name;
    void (*change)(ZoziRuvururJointClass*);
  } cases[] = {
      {"no bolt in the group in shear", [](ZoziRuvururJointClass* j) { j->boltBottomData()->setBoltCountType(bct_None); }},
      {"no bolt in the group in tension", [](ZoziRuvururJointClass* j) { j->boltTopData()->setBoltCountType(bct_None); }},
  };
  for (const auto& c : cases) {
    InputErrorCodes.Clear();
    member.setCalculationStatus(cst_CalculationPass);
    ZoziRuvururJointClass* j = J1();
    c.change(j);
    j->CalculateGeometry(&settings);
    DesignConnectJoint(&member, j, nullptr, false, crt_None);
    EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted)) << c.name;
    EXPECT_EQ(member.calculationStatus(), cst_CalculationHeld) << c.name;
    VeskHeadlessMessages().clear();
    member.RemoveConnectJoint(j);
  }
}

TEST_F(JointDesignTest, TheCapPlateChecksItsBoltedSideByBoltShearAndItsWeldedSideByTheFilletThroat) {
  ZoziRuvururJointClass* j = J1();
  RafterCapPlateDataClass* cap = j->rafterCapPlateData();
  cap->setToApply(true);
  ChooseM20(cap->columnData()->boltData());  // 2 rows x 1 column
  cap->rafterData()->setWeldTo(true);
  Weld(cap->rafterData()->weldData(), 6);
  const R& r = Design(j);
  // Plate: (200 - 2 x 22) x 16 x 0.9 x 250 = 561.6 kN.
  EXPECT_NEAR(r.CapPlateTension, 408.44 / 561.6, 0.001);
  // Column bolts: 2 x 92.63 kN in shear; fails.
  EXPECT_NEAR(r.CapPlateColumnBoltShear, 408.44 / (2 * 92.63), 0.002);
  EXPECT_EQ(r.CapPlateColumnWeldShear, 0.0);
  // Their bearing on the 16 mm cap plate (fu 410): 204.22 kN a bolt; ae =
  // min(40 - 11, 70 - 22) + 10 = 39; 0.9 x 39 x 16 x 410 = 230.26 kN.
  EXPECT_NEAR(r.CapPlateBearing, 204.22 / 230.26, 0.002);
  // Rafter weld: (2 x 200 + 200) x 0.8 x 0.6 x 480 x 6 / sqrt 2 = 586.5 kN.
  EXPECT_NEAR(r.CapPlateRafterWeldShear, 408.44 / 586.5, 0.001);
  EXPECT_GT(j->calculationData()->maximumStressRatio(), 2.0);
  // 20 mm to the plate end: ae = 20 - 11 + 10 = 19; 0.9 x 19 x 16 x 410 =
  // 112.18 kN: the plate tears out.
  cap->columnData()->boltData()->setTopOffSet(20);
  EXPECT_NEAR(Design(j).CapPlateBearing, 204.22 / 112.18, 0.003);

  // A negative moment puts the bottom group in shear and in tension:
  // T = 408.44 x 304 / 344 = 360.95 kN, x 1.3 / 2 a bolt = 234.6 kN on
  // 162.68; (75 / 92.63)^2 + (234.6 / 162.68)^2 = 2.736.
  j->setAddGravityMoment(-120);
  const R& n = Design(j);
  EXPECT_NEAR(n.BoltTension, 360.95 * 1.3 / (2 * 162.68), 0.002);
  EXPECT_NEAR(n.BoltCombined, std::pow(75 / 92.63, 2) + std::pow(360.95 * 1.3 / 2 / 162.68, 2), 0.005);
  EXPECT_EQ(n.CapPlateTension, 0.0);
}

namespace {

// One 90x90x8 EA cleat (its grade has no fu: fy 300 taken) on the column
// flange: a column-side row and rafter-side rows down the cleat.
ZoziRuvururJointClass* Cleat(JointDesignTest& t, ZoziRuvururJointClass* j, double length, int rafterRows, int top) {
  (void)t;
  j->cleatSteelData()->setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  LayOutHandCheckedCleat(j, length, rafterRows, top);
  return j;
}

}  // namespace

// A cleat 60 long, one bolt each leg 35 from its top, 150 kN: the rafter's
// bolt at e = 50 from the column face is a single bolt (no polar moment):
// 150 on 92.63 = 1.62 in shear; the 8 mm cleat below it: ae = 60 - 35 - 11
// + 10 = 24, 0.9 x 24 x 8 x 300 = 51.84 kN: 150 / 51.84 = 2.89 fails further.
TEST_F(JointDesignTest, ACleatFailsInPlyBearingWhereTheBoltsPassInShear) {
  ZoziRuvururJointClass* j = Cleat(*this, FlangeJoint(ct_Cleat), 60, 1, 35);
  const R& r = Design(j);
  EXPECT_NEAR(r.BoltShear, 150 / 92.63, 0.002);
  EXPECT_NEAR(r.BoltBearing, 150 / 51.84, 0.003);
  EXPECT_GT(j->calculationData()->maximumStressRatio(), 2.8);
  DesignConnectJoint(&member, j, nullptr, false, crt_BoltBearing);
  EXPECT_TRUE(Lines(j, crt_BoltBearing).join(QString()).contains(QStringLiteral("Rafter side")));
}

// A 30 mm cleat with the bolts at 35 mm: their holes run past the end (ae =
// 30 - 35 - 11 + 10 < 0). The ply has nothing to bear on, so the joint is
// held rather than taken as a continuous ply (3.2 df).
TEST_F(JointDesignTest, ABoltHolePastTheCleatEndIsNotTakenAsAContinuousPly) {
  ZoziRuvururJointClass* j = Cleat(*this, FlangeJoint(ct_Cleat), 30, 1, 35);
  DesignConnectJoint(&member, j, nullptr, false, crt_None);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_TRUE(MessageTexts().join(QString()).contains(QStringLiteral("ply bearing capacity")))
      << MessageTexts().join(QStringLiteral(" | ")).toStdString();
}

// Both legs of a cleat are checked. One 90x90x8 EA, 190 long, on the
// 310UC96.8 flange; one column-side M20 40 from the top; two rafter-side M20
// at 70, 40 from the top and 50 from the column face; V 150 kN.
// Column side: the one bolt takes 150 on 92.63 = 1.62 (the rafter side alone
// read 0.81 before). Rafter side, eccentric by e = 50 (Cl 9.4.1): 75 kN down
// and 150 x 50 x 35 / (2 x 35^2) = 107.14 kN across: 130.78 kN, 1.41.
// Bearing: column side on the cleat, which the rafter pulls down past the
// bolt the column holds, so towards its top end: ae = 40 - 11 + 10 = 39,
// 0.9 x 39 x 8 x 300 = 84.24 kN: 1.781 (the bottom end's 3.2 df read 1.085),
// on the flange 390.3 kN; rafter side on the cleat,
// ae = min(190 - 110 - 11, 70 - 22) + 10 = 58: 0.9 x 58 x 8 x 300 = 125.28
// kN: 1.044, on the 6.1 mm web 0.9 x 3.2 x 20 x 6.1 x 440 = 154.6 kN: 0.846.
TEST_F(JointDesignTest, ACleatChecksTheColumnSideBoltsAndTheRaftersEccentricity) {
  ZoziRuvururJointClass* j = Cleat(*this, FlangeJoint(ct_Cleat), 190, 2, 40);
  QStringList lines;
  EXPECT_TRUE(ValidateConnectEntries(nullptr, &member, nullptr, true, false, &lines))
      << MessageTexts().join(QStringLiteral(" | ")).toStdString();
  VeskHeadlessMessages().clear();
  InputValidationCodes.Clear();
  const R& r = Design(j, crt_BoltShear);
  EXPECT_NEAR(r.CleatColumnBoltShear, 150 / 92.63, 0.002);
  EXPECT_NEAR(r.BoltShear, std::hypot(75, 107.14) / 92.63, 0.002);
  EXPECT_NEAR(r.CleatColumnBoltBearing, 150 / 84.24, 0.002);
  EXPECT_NEAR(r.BoltBearing, std::hypot(75, 107.14) / 125.28, 0.002);
  EXPECT_NEAR(j->calculationData()->maximumStressRatio(), 150 / 84.24, 0.002);
  EXPECT_TRUE(Lines(j, crt_BoltShear).join(QString()).contains(QStringLiteral("eccentricity e = 50.0 mm")));
  // The leg in shear yield: 0.9 x 0.6 x 300 x 190 x 8 = 246.24 kN: 0.609.
  EXPECT_NEAR(r.CleatLegShear, 150 / 246.24, 0.002);
  // Net section and block shear (AISC 360-16 J4.2(b), J4.3; phi 0.75, fu
  // 300 as the grade has none). Rafter leg: (190 - 2 x 22) x 8 = 1168 mm2,
  // 0.75 x 0.6 x 300 x 1168 = 157.68 kN: 0.951. Column leg: (190 - 22) x 8
  // = 1344 mm2: 181.44 kN, 0.827; its block from the bolt up to the top end
  // (Lv 40) and across to the toe (3.05 + 90 - 45 = 48.05): Agv 320, Anv
  // (40 - 11) x 8 = 232, Ant (48.05 - 11) x 8 = 296.4 mm2, kbs 1:
  // 0.75 x (min(0.6 x 300 x 232, 0.6 x 300 x 320) + 300 x 296.4) = 98.01 kN:
  // 1.531 fails. Both read where they stood as not checked.
  EXPECT_NEAR(r.CleatLegNetShear, 150 / 157.68, 0.002);
  EXPECT_NEAR(r.CleatLegBlockShear, 150 / 98.01, 0.002);
  EXPECT_FALSE(r.ChecksNotMade & cnm_CleatLeg);
  EXPECT_TRUE(Lines(j, crt_BoltShear).join(QString()).contains(QStringLiteral("block shear")));
  // Two column-side bolts across (gauge 70) and both cleats: 4 bolts on the
  // column, 37.5 kN each, 0.405; the rafter bolts in double shear, 130.78 /
  // 185.26 = 0.706; each leg takes half: 75 / 246.24 = 0.305.
  j->cleatSteelData()->setApplyRightSide(true);
  j->boltTopData()->setNumberOfColumn(2);
  j->boltTopData()->setGauge(70);
  const R& both = Design(j);
  EXPECT_NEAR(both.CleatColumnBoltShear, 37.5 / 92.63, 0.002);
  EXPECT_NEAR(both.BoltShear, std::hypot(75, 107.14) / (2 * 92.63), 0.002);
  EXPECT_NEAR(both.CleatLegShear, 75 / 246.24, 0.002);
  // A 60 mm cleat under 300 kN: 0.9 x 0.6 x 300 x 60 x 8 = 77.76 kN a leg,
  // 150 / 77.76 = 1.93 fails.
  j->setAddGravityForce(300);
  j->cleatSteelData()->setCleatLength(60);
  j->boltBottomData()->setNumberOfRow(1);
  j->boltBottomData()->setTopOffSet(30);
  j->boltTopData()->setTopOffSet(30);
  const R& shortLeg = Design(j);
  EXPECT_NEAR(shortLeg.CleatLegShear, 150 / 77.76, 0.002);
  EXPECT_GT(j->calculationData()->maximumStressRatio(), 1.9);
}

// A cleat's welds as a group of runs, by the elastic method (Cl 9.8.1, 9.8.2)
// on phi vw = 0.8 x 0.6 x 480 x 6 / sqrt 2 = 977.50 N/mm (Cl 9.7.3.10, kr
// 1), V 150 kN, the 310UB40.4's 6.1 mm web.
// A 150x10 flat welded to the column, its rafter bolts 50 from the column
// face: two runs of 190 at x = 3.05 and 13.05 (Lw 380, xc 8.05), V/Lw =
// 394.74; the torque 150e3 x 8.05 over Ip = 1152667 gives 5.24 down and 99.52
// across at the top of the inner run; the moment 150e3 x 50 over Ix =
// 1143167 gives 623.27 out of plane: 747.23 N/mm, 0.764; a 4 mm weld
// (651.67 N/mm) fails at 1.147.
// An angle welded to the rafter web: its toe run of 190 at x = 90 and two of
// 82 along top and bottom from the angle's 8 mm (Lw 354, xc 71.006, Ip =
// 2291544), the reaction at the column face: at the inner end of the top
// run 423.73 + 4.648 x 63.006 down and 4.648 x 95 across: 841.69 N/mm,
// 0.861; a 5 mm weld (814.59 N/mm) fails at 1.033.
TEST_F(JointDesignTest, ACleatsWeldsAreCheckedAsAGroupOfRuns) {
  ZoziRuvururJointClass* j = Cleat(*this, FlangeJoint(ct_Cleat), 190, 2, 40);
  CleatSteelDataClass* c = j->cleatSteelData();
  c->setMaterialMSGName(QStringLiteral("Flats, 150x10FL, 300"));
  c->setWeldToColumn(true);
  Weld(c->flangeWeldData(), 6);
  c->flangeWeldData()->setToApply(true);
  QStringList fixes;
  EXPECT_TRUE(ValidateConnectEntries(nullptr, &member, nullptr, true, false, &fixes))
      << MessageTexts().join(QStringLiteral(" | ")).toStdString();
  VeskHeadlessMessages().clear();
  InputValidationCodes.Clear();
  const R& fin = Design(j, crt_CleatWeldColumn);
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_NEAR(fin.CleatColumnWeld, 747.23 / 977.50, 0.001);
  EXPECT_EQ(fin.CleatColumnBoltShear, 0.0);
  EXPECT_FALSE(fin.ChecksNotMade & cnm_CleatWelds);
  const QString text = Lines(j, crt_CleatWeldColumn).join(QString());
  EXPECT_TRUE(text.contains(QStringLiteral("Resulting stress ratio f/F = 0.76"))) << text.toStdString();
  EXPECT_TRUE(std::isfinite(j->calculationData()->maximumStressRatio()));
  c->flangeWeldData()->setSize(4);
  EXPECT_NEAR(Design(j).CleatColumnWeld, 747.23 / 651.67, 0.001);
  EXPECT_GT(j->calculationData()->maximumStressRatio(), 1.14);

  c->setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  c->setWeldToColumn(false);
  c->setWeldToRafter(true);
  Weld(c->webWeldData(), 6);
  c->webWeldData()->setToApply(true);
  const R& angle = Design(j, crt_CleatWeldRafter);
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted)) << MessageTexts().join(QStringLiteral(" | ")).toStdString();
  EXPECT_NEAR(angle.CleatRafterWeld, 841.69 / 977.50, 0.001);
  EXPECT_EQ(angle.CleatColumnWeld, 0.0);
  EXPECT_TRUE(Lines(j, crt_CleatWeldRafter).join(QString()).contains(QStringLiteral("Cleat to Rafter Weld")));
  c->webWeldData()->setSize(5);
  EXPECT_NEAR(Design(j).CleatRafterWeld, 841.69 / 814.59, 0.001);

  // A welded leg without a weld type is no weld to pass: the joint is held.
  c->webWeldData()->setWeldName(QString());
  DesignConnectJoint(&member, j, nullptr, false, crt_None);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_TRUE(MessageTexts().join(QString()).contains(QStringLiteral("welded cleat leg")));
}

TEST_F(JointDesignTest, AWeldedWebOrApexJointIsCheckedOnItsWelds) {
  // The welds of J2 whatever the joint type: 349.62 / 406.25. At the apex
  // the column (here a 310UB40.4 as well, welded alike) has its own welds
  // checked under its own flange force: the same ratios.
  for (JointTypeSet type : {jt_Web, jt_ApexSquare}) {
    const bool apex = type == jt_ApexSquare;
    if (apex) {
      SetColumn("Universal Beams, 310UB40.4, 300");
      Weld(member.columnSteelData()->flangeWeldData(), 8);
      Weld(member.columnSteelData()->webWeldData(), 6);
    }
    ZoziRuvururJointClass* j = J2();
    j->setJointType(type);
    const R& r = Design(j);
    EXPECT_NEAR(r.FlangeWeld, 349.62 / 406.25, 0.001) << int(type);
    EXPECT_NEAR(r.WebWeld, std::hypot(0.2645, 0.6445) / 0.9775, 0.001) << int(type);
    EXPECT_NEAR(r.ColumnEndPlateFlangeWeld, apex ? 349.62 / 406.25 : 0.0, 0.001) << int(type);
    EXPECT_NEAR(r.ColumnEndPlateWebWeld, apex ? std::hypot(0.2645, 0.6445) / 0.9775 : 0.0, 0.001) << int(type);
    member.RemoveConnectJoint(j);
  }
}

TEST_F(JointDesignTest, AWebWeldSwitchedOffLeavesTheWholeFlangeForceToTheFlangeWelds) {
  ZoziRuvururJointClass* j = J2();
  j->setToApplyRafterWebWeld(false);
  const R& r = Design(j);
  // Kmw = 0: 408.44 / 406.25 = 1.005 fails.
  EXPECT_NEAR(r.FlangeWeld, 408.44 / 406.25, 0.001);
  EXPECT_EQ(r.WebWeld, 0.0);
  // With neither weld the joint is not checked.
  j->setToApplyRafterFlangeWeld(false);
  DesignConnectJoint(&member, j, nullptr, false, crt_None);
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
}

// AS 4100 Cl 9.3.2.2 takes the prying force into the bolt tension. A plate
// whose flexure was never checked cannot be shown stiff, so it pries (J3).
// The added 120 kN m is raised to the Cl 9.1.4 minimum of the 310UC96.8,
// 0.45 x Ze x fy = 0.45 x 1440e3 x 300 = 194.4 kN m: NTF = 194.4e6 / (308 -
// 15.4) = 664.39 kN. M20 8.8/S: phiNtf = 0.8 x 245 x 830 = 162.68 kN, four
// bolts 650.72 kN; multiplier (1.3 - 1) x 0.5 + 1 = 1.15: 664.39 x 1.15 /
// 650.72 = 1.174 fails, where a stiff plate (664.39 / 650.72 = 1.021) fails
// less.
TEST_F(JointDesignTest, ABoltedJointWithoutAPlateFlexureCheckPries) {
  ZoziRuvururJointClass* j = J3();
  const R& r = Design(j, crt_BoltTension);
  EXPECT_TRUE(r.IsMinMoment);
  EXPECT_NEAR(r.ColumnFlangeTensLoad_NTF / 1000, 664.39, 0.01);
  EXPECT_FALSE(r.IsStiffBasePlate);
  EXPECT_NEAR(r.BoltTension, 664.39 * 1.15 / 650.72, 0.001);
  EXPECT_GT(j->calculationData()->maximumStressRatio(), 1.0);
  const QStringList lines = Lines(j, crt_BoltTension);
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.first().contains(QStringLiteral("Group Multiplier = 1.15"))) << lines.first().toStdString();
  // Nor does a plate the bolts bear on exist: the bearing check reads "not
  // checked" and says why, rather than a ratio of 0.
  EXPECT_TRUE(r.BoltBearingNotChecked);
  EXPECT_EQ(r.BoltBearing, 0);
  DesignConnectJoint(&member, j, nullptr, false, crt_BoltBearing);
  EXPECT_TRUE(Lines(j, crt_BoltBearing).join(QString()).contains(QStringLiteral("Not checked")));
  member.RemoveConnectJoint(j);
  // An end plate joint keeps its bearing check.
  EXPECT_FALSE(Design(J1()).BoltBearingNotChecked);
}

// A joint whose bolt bearing could not be checked never passes the member:
// J3's 1.174 (above) is under an allowable ratio of 1.2, so the member reads
// "not fully checked" and names the bearing check; under 1.0 it still fails,
// and a J1 end plate joint alone passes.
TEST_F(JointDesignTest, ABearingCheckNotMadeLeavesThePassNotFullyChecked) {
  member.memberData.AllowableStress = 1.2;
  ZoziRuvururJointClass* j = J3();
  member.setCalculationStatus(cst_CalculationPass);
  DesignConnectJoint(&member, j, nullptr, false, crt_None);
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
  EXPECT_EQ(member.calculationStatus(), cst_CalculationNotFullyChecked);
  ASSERT_EQ(member.checksNotMade().size(), 1);
  EXPECT_TRUE(member.checksNotMade().first().contains(QStringLiteral("bolt ply bearing")));

  member.memberData.AllowableStress = 1.0;
  member.setCalculationStatus(cst_CalculationPass);
  DesignConnectJoint(&member, j, nullptr, false, crt_None);
  EXPECT_EQ(member.calculationStatus(), cst_CalculationFailed);

  // A new calculation starts with no checks left out.
  member.RemoveConnectJoint(j);
  ZoziRuvururJointClass* plain = J1();
  plain->stiffenerData()->setApplyTopWeb(false);
  plain->stiffenerData()->setApplyBottomWeb(false);
  plain->stiffenerData()->setApplyDiagonalWeb(false);
  member.SetToCalculate();
  member.Calculate(true, false, false, nullptr, nullptr);
  EXPECT_EQ(member.calculationStatus(), cst_CalculationPass);
  EXPECT_TRUE(member.checksNotMade().isEmpty()) << member.checksNotMade().join(u'|').toStdString();
  // An applied diagonal stiffener is sized, but its welds are not checked:
  // the pass is not full, and the member says which check is left out.
  plain->stiffenerData()->setApplyDiagonalWeb(true);
  member.SetToCalculate();
  member.Calculate(true, false, false, nullptr, nullptr);
  EXPECT_EQ(member.calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_TRUE(member.checksNotMade().join(u'|').contains(QStringLiteral("stiffener welds")));
}

// Bolts set beside the flange (offset 8 < d/2 = 10) stand where no published
// pattern of the plate holds (EN 1993-1-8 Table 6.6 takes rows outside and
// inside the flange): the plate's flexure reads not checked, naming it, and
// the joint is never passed on it; a gauge wider than the plate leaves its
// bolts off the plate, past its side (e < 0), named as well.
TEST_F(JointDesignTest, BoltsBesideTheFlangeAreNotChecked) {
  const struct {
    BoltCountTypeSet count;
    int gauge;
    std::uint32_t limits;
  } cases[] = {{bct_TwoOutside, 140, cnm_EndPlateBeside},
               {bct_Four, 140, cnm_EndPlateBeside},
               {bct_TwoOutside, 220, cnm_EndPlateBeside | cnm_EndPlateEdge}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << ", gauge " << c.gauge);
    ZoziRuvururJointClass* j = J1();
    j->boltTopData()->setBoltCountType(c.count);
    j->CalculateGeometry(nullptr);
    j->boltTopData()->setOffSet(8);
    j->boltTopData()->setGauge(c.gauge);
    member.setCalculationStatus(cst_CalculationPass);
    member.setChecksNotMade({});
    const R& r = Design(j, crt_EndPlateFlexure);
    EXPECT_EQ(r.EndPlateFlexure, 0.0);
    EXPECT_TRUE(r.EndPlateFlexureNotChecked);
    EXPECT_EQ(r.ChecksNotMade & (cnm_EndPlateBeside | cnm_EndPlateEdge | cnm_EndPlateLever), c.limits);
    const QString lines = Lines(j, crt_EndPlateFlexure).join(QStringLiteral("|"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Not checked: end plate bending with bolts beside the flange")))
        << lines.toStdString();
    EXPECT_NE(member.calculationStatus(), cst_CalculationPass);
    EXPECT_TRUE(member.checksNotMade().join(u'|').contains(QStringLiteral("which no published pattern covers")) ||
                member.calculationStatus() == cst_CalculationFailed)
        << member.checksNotMade().join(u'|').toStdString();
    member.RemoveConnectJoint(j);
  }
}
