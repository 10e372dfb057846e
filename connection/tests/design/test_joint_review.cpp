// The joint checks a review against AS 4100 Cl 9 mended, each by hand on a
// joint that validates: the column flange under a reversed moment, every
// failing ratio in the maximum, the column end plate of an apex joint, the
// diagonal stiffener and the checks the design leaves out.
#include <algorithm>
#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "CleatSteelData.h"
#include "ColumnHaunchSteelData.h"
#include "ConnectPlateChecks.h"
#include "ConnectYieldLineForms.h"
#include "DesignTestSupport.h"
#include "RafterEndPlateData.h"
#include "RafterHaunchSteelData.h"
#include "ValidateConnectEntries.h"
#include "VeskBolt.h"
#include "VeskBoltCollection.h"
#include "VeskBoltGroup.h"
#include "VeskBoltLength.h"

using namespace connection_test;

namespace {

using R = ZoziRuvururCalculationRecordSaveDataType;

class JointReviewTest : public JointDesignTest {
 protected:
  // The member's entries pass the checks a design runs first.
  void ExpectValid() {
    QStringList lines;
    EXPECT_TRUE(ValidateConnectEntries(nullptr, &member, nullptr, true, false, &lines))
        << MessageTexts().join(QStringLiteral(" | ")).toStdString() << lines.join(u'|').toStdString()
        << [] {
             QString codes;
             for (int c = 0; c <= VeskInputCheckSet::MaxCode; ++c)
               if (InputValidationCodes.Contains(c)) codes += QString::number(c) + u' ';
             return codes.toStdString();
           }();
    VeskHeadlessMessages().clear();
    InputValidationCodes.Clear();
  }
  // A 400 x 450 x 25 base plate (fy 250, fu 410) under the 310UC96.8 on
  // the support, its welds 8 and 6 mm, two bolts each end, under 20 kN m and
  // 50 kN added; valid.
  ZoziRuvururJointClass* BasePlate(const QString& bolts, SupportMaterialTypeSet support) {
    ZoziRuvururJointClass* j = BasePlateEntries(bolts);
    j->setSuppMaterialType(support);
    j->CalculateGeometry(&settings);
    ExpectValid();
    return j;
  }
  // Its entries, before any support is chosen.
  ZoziRuvururJointClass* BasePlateEntries(const QString& bolts) {
    ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
    ColumnEndPlateDataClass* p = j->columnEndPlateData();
    p->setWidth(400);
    p->setDepth(450);
    p->setThickness(25);
    p->setYieldStress(250);
    p->setTensileStrength(410);
    Weld(member.columnSteelData()->flangeWeldData(), 8);
    Weld(member.columnSteelData()->webWeldData(), 6);
    for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())}) {
      b->setBoltGBLName(bolts);
      b->setBoltCountType(bct_TwoOutside);
    }
    j->setAddGravityMoment(20);
    j->setAddGravityForce(50);
    j->CalculateGeometry(&settings);
    return j;
  }
  static void NoStiffeners(ZoziRuvururJointClass* j) {
    j->stiffenerData()->setApplyTopWeb(false);
    j->stiffenerData()->setApplyBottomWeb(false);
    j->stiffenerData()->setApplyDiagonalWeb(false);
  }
};

}  // namespace

// Under M < 0 the bottom group is in tension: the column flange takes its
// pattern and the flange force without its sign, not the top group's with a
// negative force (2.10 before). J1's groups: gauge 90, offset 40, M20 in 22
// mm holes; 310UC96.8 flange 305 x 15.4, web 9.9, fy 300 (the fixture's r
// 9.9): e = (305 - 90) / 2 = 107.5, EN 1993-1-8's m = (90 - 9.9) / 2 - 0.8 x
// 9.9 = 32.13, n = (200 - 90) / 2 = 55, t2 = 10.2 + 80 = 90.2, mp = 0.9 x 300
// x 15.4^2 = 64.03 kN mm/mm; A = 4 F n / ((m + n) nb) + mp ((m + e) pi + t2
// / 2) / (m + n) = 102 110 / (87.13 nb) + 355.53; B = mp ((2 e + t2 - dh) / m
// + pi) = 765.57.
// Top (nb 4) at +120: A = 613.35, above the bare flange's least, its T-stub's
// group in mode 2 of EN 1993-1-8 Table 6.2 (worked in the design checks'
// test): 517.89 kN, 0.789 (0.666 on A while mode 1 alone stood for the
// T-stub). The bottom pair is one row, so no strip spans t2: A = 838.03, B =
// 585.80, and the row's T-stub (EN Table 6.4), leff,1 = min(2 pi m = 201.88,
// 4m + 1.25e = 262.90) = 201.88 mm, leff,2 = 262.90: mode 1 0.9 x 300 x
// 15.4^2 x 2 pi = 402.33, mode 2 (0.45 x 300 x 15.4^2 x 262.90 + 40.16 x 2 x
// 162.68e3) / (32.13 + 40.16) = 297.19, mode 3 325.36 kN: mode 2 governs,
// 408.44 / 297.19 = 1.374 (1.015 on mode 1, 0.757 on the row's own
// mechanism, 0.437 while it was taken as two rows).
TEST_F(JointReviewTest, TheColumnFlangeUnderANegativeMomentTakesTheBottomGroup) {
  ZoziRuvururJointClass* j = J1();
  NoStiffeners(j);
  ExpectValid();
  for (const auto& [moment, ratio] : {std::pair{120.0, 408.44 / 517.89}, std::pair{-120.0, 408.44 / 297.19}}) {
    j->setAddGravityMoment(moment);
    const R& r = Design(j);
    EXPECT_NEAR(std::fabs(r.ColumnFlangeTensLoad_NTF) / 1000, 408.44, 0.01) << moment;
    EXPECT_NEAR(r.ColumnWebTensStiffener, ratio, 0.001) << moment;
    EXPECT_EQ(r.BottomBoltInTension, moment < 0) << moment;
  }
}

// The rafter's axial force splits between its flanges whichever way the
// moment turns: tension adds N/2 to the flange the moment pulls and takes it
// from the one it pushes, and the bolts, plate, column flange and web on the
// pulled side carry that flange's force. J1 without stiffeners, 120 kN m:
// M / (D - tf) = 120e6 / 293.8 = 408.44 kN; N = 600 kN, above the Cl 9.1.4
// minimum 0.3 x 5210 x 320 = 500.16 kN. Pulled flange T = 408.44 + N/2,
// pushed C = 408.44 - N/2: 708.44 and 108.44 kN under tension, the other way
// round under compression; under M < 0 both forces read negative.
// - Bolts, phiNtf = 162.68 kN: the top four 1.15 T / 650.72; the bottom pair
//   outside the flange T x 304 / (40 + 304) x 1.3 / 325.36.
// - End plate: its T-stubs as worked beside the joint's hand values, 507.72
//   kN for the top rows and 237.97 for the bottom pair (both mode 2); shear
//   yield 540 kN either side.
// - Column flange: the top group at min(A, B, 517.89) with A = 4 T 55 /
//   (87.13 x 4) + 355.53 (708.44: 802.7; 108.44: 423.98 governs), the bottom
//   pair at 297.19 (its A 4 T 55 / (87.13 x 2) + 322.38 and B 585.80 above).
// - Column web: bearing yield 453.35 kN under C; the region overlap takes
//   T + C = 816.88 kN, 816880 / (0.9 x 320 x 9.9) / 293.8 = 0.9752 for all;
//   the panel in shear, phiVw = 0.54 x 320 x 9.9 x 277.2 = 474.23
//   kN, takes the larger flange force, 708.44 / 474.23 = 1.494 in every case:
//   a knee's panel carries its top flange's force, T under M > 0 and C under
//   M < 0, and the smaller (108.44, 0.229) falls short of it by N.
// Taking the pushed flange's force for the pulled group under M < 0 reads
// the bolts 0.383 instead of 2.501 under tension.
TEST_F(JointReviewTest, AxialForceLoadsThePulledFlangeUnderEitherMoment) {
  ZoziRuvururJointClass* j = J1();
  NoStiffeners(j);
  ExpectValid();
  const struct {
    double moment, axial, T, C, bolts, flexure, shear, flange, web;
  } cases[] = {
      {120, 600, 708.44, 108.44, 708.44 * 1.15 / 650.72, 708.44 / 507.72, 708.44 / 540, 708.44 / 517.89, 108.44 / 453.35},
      {120, -600, 108.44, 708.44, 108.44 * 1.15 / 650.72, 108.44 / 507.72, 108.44 / 540, 108.44 / 423.98, 708.44 / 453.35},
      {-120, 600, 708.44, 108.44, 708.44 * 304 / 344 * 1.3 / 325.36, 708.44 / 237.97, 708.44 / 540, 708.44 / 297.19,
       108.44 / 453.35},
      {-120, -600, 108.44, 708.44, 108.44 * 304 / 344 * 1.3 / 325.36, 108.44 / 237.97, 108.44 / 540, 108.44 / 297.19,
       708.44 / 453.35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "M " << c.moment << " N " << c.axial);
    j->setAddGravityMoment(c.moment);
    j->setAddAxialForce(c.axial);
    const R& r = Design(j);
    const double side = c.moment < 0 ? -1 : 1;
    EXPECT_NEAR(r.DesignAxial / 1000, c.axial, 1e-6);
    EXPECT_NEAR(r.ColumnFlangeTensLoad_NTF / 1000, side * c.T, 0.01);
    EXPECT_NEAR(r.ColumnFlangeCompLoad_Nfc / 1000, side * c.C, 0.01);
    EXPECT_EQ(r.BottomBoltInTension, c.moment < 0);
    EXPECT_NEAR(r.BoltGroupTension / 1000, c.moment < 0 ? c.T * 304 / 344 : c.T, 0.01);
    EXPECT_NEAR(r.BoltTension, c.bolts, 0.001);
    EXPECT_NEAR(r.EndPlateFlexure, c.flexure, 0.001);
    EXPECT_NEAR(r.EndPlateShear, c.shear, 0.001);
    EXPECT_NEAR(r.ColumnWebTensStiffener, c.flange, 0.001);
    EXPECT_NEAR(r.ColumnWebCompStiffener, c.web, 0.001);
    EXPECT_NEAR(r.WebTension, 816880 / (0.9 * 320 * 9.9) / 293.8, 0.001);
    EXPECT_NEAR(r.ColumnWebDiagStiffener, 708.44 / 474.23, 0.001);
    EXPECT_TRUE(r.ColumnWebDiagStiffenerRequired);
    EXPECT_GE(j->calculationData()->maximumStressRatio(), std::max({c.bolts, c.flexure, c.flange, c.web}) - 1e-6);
  }
}

// Every ratio counts, however large. J2 on a column flange of 12 mm, M 100
// kN m: NTF = 100e6 / 293.8 = 340.37 kN; the unstiffened flange Cn = (7 x
// 12^2 + 10.2 x (9.9 + 2 x 9.9)) x 0.72 x 300 / 1000 = 1310.94 x 0.216 =
// 283.16 kN: 1.202 fails the joint (the member passed at 0.997 before).
TEST_F(JointReviewTest, AFailingColumnFlangeFailsTheJoint) {
  AddSection("Universal Columns", "310UC96.8", {308, 305, 12, 9.9, 9.9, 12300, 1280, 1440}, 300, 320, 440);
  ZoziRuvururJointClass* j = J2();
  j->setAddGravityMoment(100);
  ExpectValid();
  member.SetToCalculate();
  member.Calculate(true, false, false, nullptr, nullptr);
  ASSERT_TRUE(InputErrorCodes.IsEmpty()) << MessageTexts().join(u'|').toStdString();
  const R& r = j->calculationData()->GetData(1)->recordData;
  EXPECT_NEAR(r.ColumnWebTensStiffener, 340.37 / 283.16, 0.002);
  EXPECT_GE(j->calculationData()->maximumStressRatio(), 340.37 / 283.16 - 1e-6);
  EXPECT_EQ(member.calculationStatus(), cst_CalculationFailed);
}

// J1 with a 280 mm haunch under the rafter at 340 kN m: the panel's flange
// force 340e6 / (584 - 10.2) = 592.54 kN on phiVw = 0.54 x 320 x 9.9 x 277.2
// = 474.23 kN: 1.2495, which counts while no diagonal stiffener is applied.
// Applied, the default 50 x 10 pair of 250 MPa (0.9 x 2 x 50 x 10 x 250 =
// 225 kN) takes the excess along the diagonal over dw = 277.2 and the lever
// 573.8: L = 637.24, (592.54 - 474.23) x 637.24 / 277.2 = 271.98 kN: 1.209.
TEST_F(JointReviewTest, AnAppliedDiagonalStiffenerIsSizedForTheStrutForce) {
  ZoziRuvururJointClass* j = J1();
  NoStiffeners(j);
  Weld(j->stiffenerData()->weldData(), 6);
  RafterHaunchSteelDataClass* h = j->rafterHaunchSteelData();
  h->setApplyHaunch(true);
  h->setEndDepth(280);
  h->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  Weld(h->flangeWeldData(), 6);
  Weld(h->webWeldData(), 6);
  j->setAddGravityMoment(340);
  j->CalculateGeometry(&settings);
  for (bool applied : {false, true}) {
    j->stiffenerData()->setApplyDiagonalWeb(applied);
    ExpectValid();
    const R& r = Design(j);
    EXPECT_NEAR(r.ColumnWebDiagStiffener, 592.54 / 474.23, 0.002) << applied;
    EXPECT_EQ(r.DiagonalStiffenerApplied, applied);
    EXPECT_NEAR(r.DiagonalStiffenerForce / 1000, applied ? 271.98 : 0.0, 0.3) << applied;
    EXPECT_NEAR(r.DiagonalStiffener, applied ? 271.98 / 225 : 0.0, 0.002) << applied;
    EXPECT_GT(j->calculationData()->maximumStressRatio(), 1.2);
    // Its 6 mm SP end welds, both faces of each 50 mm plate: 2 x 2 x 50 x
    // 0.8 x 0.6 x 480 x 6 / sqrt 2 = 195.50 kN (Cl 9.7.3.10) under the strut
    // force: 1.391 fails. The haunch's web is welded to the rafter by 6 mm SP
    // fillets both sides along its 2000 mm, shedding the haunch flange's
    // 592.54 kN: 4000 x 0.97750 = 3910.0 kN, 0.152; a 300 mm haunch (586.50
    // kN) fails at 1.010.
    EXPECT_NEAR(r.DiagStiffenerWelds, applied ? 271.98 / 195.50 : 0.0, 0.003) << applied;
    EXPECT_FALSE(r.ChecksNotMade & cnm_StiffenerWelds);
    EXPECT_NEAR(r.RafterHaunchWeld, 592.54 / 3910.0, 0.001);
    EXPECT_FALSE(r.ChecksNotMade & cnm_HaunchWelds);
  }
  h->setHaunchLength(300);
  j->CalculateGeometry(&settings);
  const R& shortHaunch = Design(j, crt_WebWeld);
  EXPECT_NEAR(shortHaunch.RafterHaunchWeld, 592.54 / 586.50, 0.002);
  EXPECT_TRUE(Lines(j, crt_WebWeld).join(QString()).contains(QStringLiteral("Haunch to Rafter Weld")));
}

// A mitred knee of two 310UB40.4 (rafter angle 0) bolted through a 20 mm
// rafter plate and an 8 mm column plate, both 200 wide (fy 250, fu 410),
// J1's bolts, 120 kN m and 150 kN: the column side's flange force is the
// rafter's, 408.44 kN. Each plate's T-stubs (EN 1993-1-8 Table 6.6) at the
// least of Table 6.2's modes, both members' welds 8 and 6 mm on a 6.1 mm
// web: 0.5 bp = 100 over mx = 33.6 (n 40) and alpha m = 4.45 m = 165.32
// inside the flange (m 37.15, n 46.44). The 8 mm column plate in mode 1, 0.9
// x 250 x 8^2 x (100 / 33.6 + 4.45) = 106.94 kN (mode 2 186.61 and 195.00):
// 3.82 fails where the 20 mm rafter plate passes at 0.804 (mode 2, 237.97 +
// 269.76 = 507.72 kN);
// shear 0.9 x 0.6 x 250 x 200 x 8 = 216 kN: 1.891; the bolts bear on the
// 8 mm plate, 0.9 x 3.2 x 20 x 8 x 410 = 188.93 kN: 75 / 188.93 = 0.397; the
// column's welds to it as the rafter's: 0.861 and 0.713.
TEST_F(JointReviewTest, AnApexJointChecksItsColumnEndPlate) {
  SetColumn("Universal Beams, 310UB40.4, 300");
  ZoziRuvururJointClass* j = J1();
  NoStiffeners(j);
  j->setJointType(jt_ApexEqual);
  ColumnEndPlateDataClass* p = j->columnEndPlateData();
  p->setWidth(200);
  p->setThickness(8);
  p->setYieldStress(250);
  p->setTensileStrength(410);
  Weld(member.columnSteelData()->flangeWeldData(), 8);
  Weld(member.columnSteelData()->webWeldData(), 6);
  j->CalculateGeometry(&settings);
  ExpectValid();
  const R& r = Design(j, crt_EndPlateFlexure);
  EXPECT_NEAR(r.EndPlateFlexure, 408.44 / 507.72, 0.001);
  EXPECT_NEAR(r.ColumnEndPlateFlexure, 408.44 / 106.94, 0.002);
  EXPECT_EQ(r.ColumnEndPlateTStub.by, int(ttb_TStub));
  EXPECT_EQ(r.ColumnEndPlateTStub.count, 2);
  EXPECT_NEAR(r.ColumnEndPlateShear, 408.44 / 216.0, 0.002);
  EXPECT_NEAR(r.BoltBearing, 75 / 188.93, 0.001);
  EXPECT_NEAR(r.ColumnEndPlateFlangeWeld, 349.62 / 406.25, 0.001);
  EXPECT_NEAR(r.ColumnEndPlateWebWeld, std::hypot(0.2645, 0.6445) / 0.9775, 0.001);
  EXPECT_NEAR(j->calculationData()->maximumStressRatio(), 408.44 / 106.94, 0.002);
  EXPECT_TRUE(Lines(j, crt_EndPlateFlexure).contains(QStringLiteral("Column End Plate Flexure Capacity :\r\n")));
  // A 25 mm column plate passes in mode 2: (0.45 x 250 x 625 x 100 + 40 x
  // 325.36e3) / 73.6 = 272.36 and (0.45 x 250 x 625 x 165.32 + 46.44 x
  // 325.36e3) / 83.59 = 319.82, 592.18 kN (mode 1 read 1044.31).
  p->setThickness(25);
  EXPECT_NEAR(Design(j).ColumnEndPlateFlexure, 408.44 / 592.18, 0.001);
  // Haunches 280 deep on both sides: each side's flange force 120e6 / (304 +
  // 280 - 10.2) = 209.13 kN, shed into the column (and the rafter) by 6 mm
  // SP fillets both sides of the haunch web: along 500 mm, 1000 x 0.97750 =
  // 977.50 kN, 0.214; along 100 mm, 195.50 kN, 1.070 fails.
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())})
    b->setBoltGBLName(QStringLiteral("8.8/S, M20, 70"));  // through the 25 mm plate
  ColumnHaunchSteelDataClass* h = j->columnHaunchSteelData();
  RafterHaunchSteelDataClass* rh = j->rafterHaunchSteelData();
  for (HaunchSteelDataClass* each : {static_cast<HaunchSteelDataClass*>(h), static_cast<HaunchSteelDataClass*>(rh)}) {
    each->setApplyHaunch(true);
    each->setEndDepth(280);
    each->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
    Weld(each->flangeWeldData(), 6);
    Weld(each->webWeldData(), 6);
  }
  for (const auto& [length, ratio] : {std::pair{500, 209.13 / 977.50}, std::pair{100, 209.13 / 195.50}}) {
    h->setHaunchLength(length);
    rh->setHaunchLength(length);
    j->CalculateGeometry(&settings);
    ExpectValid();
    const R& haunched = Design(j, crt_WebWeld);
    EXPECT_NEAR(haunched.ColumnHaunchWeld, ratio, 0.002) << length;
    EXPECT_NEAR(haunched.RafterHaunchWeld, ratio, 0.002) << length;
    EXPECT_FALSE(haunched.ChecksNotMade & cnm_HaunchWelds) << length;
    EXPECT_TRUE(Lines(j, crt_WebWeld).join(QString()).contains(QStringLiteral("Haunch to Column Weld")));
  }
}

// A rectangular base plate under the 310UC96.8 whose tension side is in
// compression: N -2000 kN, M raised to 0.45 x 1440e3 x 300 = 194.4 kN m:
// NTF = 194.4e6 / 292.6 - 2000 / 2 = 664.39 - 1000 = -335.61 kN. No bolt is
// in tension (it read 335.61 x 1.3 / (2 x 162.68) = 1.34 before), and the
// plate bearing all over is not checked: the member is not fully checked.
// Under N -800 (raised to the minimum 0.5 x 0.6 x 12 300 x 300 = 1107 kN)
// NTF = 664.39 - 553.5 = 110.89 kN pulls the bolts and the compression side
// still bears: not checked either.
TEST_F(JointReviewTest, ABasePlateInCompressionIsNotCheckedRatherThanPulled) {
  ZoziRuvururJointClass* j = BasePlate(QStringLiteral("8.8/S, M20, 60"), spmt_None);
  for (const auto& [axial, ntf] : {std::pair{-2000.0, -335.61}, std::pair{-800.0, 110.89}}) {
    j->setAddAxialForce(axial);
    member.setCalculationStatus(cst_CalculationPass);
    member.setChecksNotMade({});
    const R& r = Design(j);
    EXPECT_NEAR(r.ColumnFlangeTensLoad_NTF / 1000, ntf, 0.01) << axial;
    EXPECT_EQ(r.BoltTension == 0, ntf < 0) << axial;
    EXPECT_TRUE(r.ChecksNotMade & cnm_BasePlateBearing) << axial;
    EXPECT_EQ(member.calculationStatus(), cst_CalculationNotFullyChecked) << axial;
    EXPECT_TRUE(member.checksNotMade().join(u'|').contains(QStringLiteral("base plate in compression"))) << axial;
  }
}

// A column's welds are the member's, each joint applying them or not: a
// base plate's T-stub lever starts at the toe of the column's 8 mm flange
// fillet only where the joint applies it (mx = offset - 0.8 x 8), else at the
// flange's face, the longer lever.
TEST_F(JointReviewTest, AColumnPlatesLeverStartsAtTheToeOfTheWeldsTheJointApplies) {
  ZoziRuvururJointClass* j = BasePlateEntries(QStringLiteral("8.8/S, M20, 60"));
  const int offset = j->boltTopData()->offSet();
  for (bool applied : {true, false}) {
    SCOPED_TRACE(applied);
    j->setToApplyColFlangeWeld(applied);
    ZoziRuvururCalculationRecordClass r(nullptr);
    r.recordData.ColumnFlangeTensLoad_NTF = 100e3;
    r.recordData.DesignMoment = 20e6;
    CheckConnectEndPlateFlexure(j, &r, crt_EndPlateFlexure, false);
    QString lines;
    for (int i = 1; i <= r.numberOfResultInfo(); ++i) lines += r.GetResultInfo(i)->description();
    const QString toe = applied ? QStringLiteral("6.40") : QStringLiteral("0.00");
    EXPECT_TRUE(lines.contains(QStringLiteral("mx = offset - 0.8 sf = %1.0 - %2 = %3 mm")
                                   .arg(offset)
                                   .arg(toe)
                                   .arg(offset - (applied ? 6.4 : 0), 0, 'f', 2)))
        << lines.toStdString();
  }
}

// Bolts into concrete carry their force into it through their anchorage:
// pull-out, the concrete cone, the edge and pry-out (AS 5216), which the
// design does not work out (the bolts' steel it does). The base plate on 40
// MPa concrete under 20 kN m (its bolts in tension) and under N -2000 kN
// (in shear only) lists the anchorage as not checked; on steel it is not
// listed.
TEST_F(JointReviewTest, BoltsIntoConcreteNameTheirAnchorageNotChecked) {
  job.bolts->GetBoltGroupByName(QStringLiteral("8.8/S"))->GetBoltByName(QStringLiteral("M20"))->CreateAndAddLength()->setSize(530);
  const struct {
    SupportMaterialTypeSet support;
    double axial, moment, shear;
    bool named;
  } cases[] = {
      {spmt_Concrete40, 0, 20, 50, true},
      {spmt_Concrete40, -2000, 20, 50, true},
      {spmt_Steel, 0, 20, 50, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.support) << " N " << c.axial);
    ZoziRuvururJointClass* j =
        BasePlate(QStringLiteral("8.8/S, M20, ") + (c.support == spmt_Steel ? QStringLiteral("80") : QStringLiteral("530")),
                  c.support);
    j->setAddAxialForce(c.axial);
    j->setAddGravityMoment(c.moment);
    j->setAddGravityForce(c.shear);
    member.setCalculationStatus(cst_CalculationPass);
    member.setChecksNotMade({});
    const R& r = Design(j);
    EXPECT_GT(r.BoltTension + r.BoltShear, 0);
    EXPECT_EQ(bool(r.ChecksNotMade & cnm_Anchorage), c.named);
    // Listed on the record, it reads "not checked" on the page; here the
    // Cl 9.1.4 minimum moment fails the two M20 in tension as well.
    if (c.named)
      EXPECT_TRUE(ConnectChecksNotMadeNames(r.ChecksNotMade)
                      .contains(QStringLiteral("bolt anchorage in the concrete (AS 5216: pull-out, concrete cone, edge and "
                                               "pry-out)")))
          << ConnectChecksNotMadeNames(r.ChecksNotMade).join(u'|').toStdString();
    member.RemoveConnectJoint(j);
  }
}

// A base plate on concrete takes no prying for its own thickness (EN
// 1993-1-8 6.2.6.11 (2)); its anchors keep theirs. The base plate's pair of
// M20 outside the column's flange: mx = 40 - 0.8 x 8 = 33.6, e = (400 -
// 90) / 2 = 155, ex = 40, the least pattern 0.5 g + 2 mx + 0.625 ex = 137.2
// mm, n = 40; the Cl 9.1.4 minimum 0.45 x 1440e3 x 300 = 194.4 kN m, NTF =
// 194.4e6 / 292.6 = 664.39 kN. On steel: mode 1 0.9 x 250 x 25^2 x 137.2 /
// 33.6 = 574.22, mode 2 (0.45 x 250 x 25^2 x 137.2 + 40 x 325.36e3) / 73.6 =
// 307.90, mode 3 325.36 kN: mode 2, 2.158. On concrete: mode 1-2, 2 Mpl,1 /
// m = 287.11 kN below mode 3: 2.314. The bolts pry on both (factor 1.3).
TEST_F(JointReviewTest, ABasePlateOnConcreteTakesNoPryingForItsThickness) {
  job.bolts->GetBoltGroupByName(QStringLiteral("8.8/S"))->GetBoltByName(QStringLiteral("M20"))->CreateAndAddLength()->setSize(530);
  const struct {
    SupportMaterialTypeSet support;
    double capacity;
    bool noPrying;
  } cases[] = {{spmt_Steel, 307.90, false}, {spmt_Concrete40, 287.11, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.support));
    ZoziRuvururJointClass* j =
        BasePlate(QStringLiteral("8.8/S, M20, ") + (c.support == spmt_Steel ? QStringLiteral("80") : QStringLiteral("530")),
                  c.support);
    const R& r = Design(j, crt_EndPlateFlexure);
    EXPECT_NEAR(r.ColumnFlangeTensLoad_NTF / 1000, 664.39, 0.01);
    EXPECT_NEAR(r.EndPlateFlexure, 664.39 / c.capacity, 0.001);
    ASSERT_EQ(r.EndPlateTStub.count, 1);
    EXPECT_EQ(r.EndPlateTStub.parts[0].noPrying, c.noPrying);
    EXPECT_EQ(ConnectTStubLabel(r.EndPlateTStub),
              QStringLiteral("T-stub mode %1, %2 kN").arg(c.noPrying ? QStringLiteral("1-2") : QStringLiteral("2")).arg(c.capacity, 0, 'f', 1));
    EXPECT_FALSE(r.IsStiffBasePlate);
    EXPECT_EQ(r.PryingFactor, 1.3);
    if (c.noPrying)
      EXPECT_TRUE(Lines(j, crt_EndPlateFlexure).join(u'|').contains(QStringLiteral("(2 Mpl,1 / m, no prying)")))
          << Lines(j, crt_EndPlateFlexure).join(u'|').toStdString();
    member.RemoveConnectJoint(j);
  }
}

// The same kind of plate (470 deep, 400 wide, 25 thick,
// fy 250, bolts 40 from its ends) on concrete (AISC Design Guide 1, 2nd ed.,
// 3.3 and 3.4; phi 0.6 x 0.85 f'c, AS 3600 Cl 12.6). On 40 MPa, phi fb =
// 0.6 x 34 = 20.4 MPa. Cantilevers m = (470 - 0.95 x 308) / 2 = 88.7, n =
// (400 - 0.8 x 305) / 2 = 78, sqrt(308 x 305) / 4 = 76.62: m governs; phi
// Mp = 0.9 x 250 x 25^2 / 4 = 35156 N mm a mm.
// N 2000 kN, M 194.4 kN m, no bolt in tension: e = 97.2, Y = 470 - 194.4 =
// 275.6, q = 2e6 / (400 x 275.6) = 18.142 MPa: 0.889 (on 30 MPa, 15.3 MPa:
// 1.186 fails); the plate 18.142 x 88.7^2 / 2 = 71369: 2.030 fails (36 mm,
// 72900: 0.979).
// N 1107 kN (the minimum), the top bolts pulled, f = 235 - 40 = 195: q =
// 2 (194.4e6 + 1.107e6 x 195) / (400 x 430^2) = 11.094 MPa: 0.544; the plate
// 11.094 x 88.7^2 / 2 = 43643: 1.241.
TEST_F(JointReviewTest, ABasePlateOnConcreteIsCheckedInBearingAndBending) {
  // Anchors long enough to reach into the concrete.
  job.bolts->GetBoltGroupByName(QStringLiteral("8.8/S"))->GetBoltByName(QStringLiteral("M20"))->CreateAndAddLength()->setSize(530);
  ZoziRuvururJointClass* j = BasePlate(QStringLiteral("8.8/S, M20, 530"), spmt_Concrete40);
  ColumnEndPlateDataClass* p = j->columnEndPlateData();
  p->setDepth(470);
  ASSERT_EQ(p->plateData.TopEndEdgeDistance, 40);
  const struct {
    double axial;
    SupportMaterialTypeSet support;
    int thickness;
    double bearing, bending;
  } cases[] = {
      {-2000, spmt_Concrete40, 25, 18.142 / 20.4, 71369 / 35156.25},
      {-2000, spmt_Concrete30, 25, 18.142 / 15.3, 71369 / 35156.25},
      {-2000, spmt_Concrete40, 36, 18.142 / 20.4, 71369 / 72900.0},
      {-800, spmt_Concrete40, 25, 11.094 / 20.4, 43643 / 35156.25},
  };
  for (const auto& c : cases) {
    j->setAddAxialForce(c.axial);
    j->setSuppMaterialType(c.support);
    p->setThickness(c.thickness);
    member.setCalculationStatus(cst_CalculationPass);
    member.setChecksNotMade({});
    const R& r = Design(j, crt_EndPlateFlexure);
    EXPECT_NEAR(r.BasePlateBearing, c.bearing, 0.002) << c.axial << " " << int(c.support);
    EXPECT_NEAR(r.BasePlateCompressionFlexure, c.bending, 0.002) << c.axial << " " << c.thickness;
    EXPECT_FALSE(r.ChecksNotMade & cnm_BasePlateBearing);
    EXPECT_GE(j->calculationData()->maximumStressRatio(), std::max(r.BasePlateBearing, r.BasePlateCompressionFlexure));
    EXPECT_TRUE(Lines(j, crt_EndPlateFlexure).join(QString()).contains(QStringLiteral("Base Plate in Compression")));
  }
}

// A rafter bolted to the column web takes none of a flange joint's column
// checks (they read 0.811, 0.975 and 0.360 on J1 as a web joint): the web's
// bending under the bolt tension is the check there, the patch's form 182.59
// kN (the yield lines of the design checks' test) times the chord-stress
// function of the column's own stress: the rafter's 150 kN down the column,
// n = 150e3 / (12300 x 300) = 0.04065, beta = 110 / 277.2 = 0.397, Qf =
// (1 - n)^(0.6 - 0.5 beta) = 0.95935^0.4016 = 0.98347 (fy 320 below 355: Cf
// 1): 179.57 kN, 408.44 / 179.57 = 2.275, and it fails the member. The
// plate and bolt checks stay: 0.804 in flexure, 0.722 in tension. Welded,
// J2's 165 x 10.2 flange pulls the web as a transverse plate: beta = 165 /
// 277.2 = 0.59524, eta = 10.2 / 277.2 = 0.03680; the rigid patch would give
// 0.9 x 320 x 9.9^2 / 0.40476 x (2 x 0.03680 + 4 x 0.63621) = 182.60 kN,
// the plate 28226.9 x (2 + 2.8 x 0.59524) / sqrt(1 - 0.9 x 0.59524) =
// 28226.9 x 5.38115 = 151.89 kN, x Qf = 0.95935^0.30238 = 0.98753: 150.00
// kN, 2.723.
TEST_F(JointReviewTest, AWebJointLeavesTheFlangeChecksAndBendsTheColumnWeb) {
  ZoziRuvururJointClass* j = J1();
  NoStiffeners(j);
  j->setJointType(jt_Web);
  j->CalculateGeometry(&settings);
  ExpectValid();
  member.setCalculationStatus(cst_CalculationPass);
  const R& r = Design(j);
  EXPECT_EQ(r.ColumnWebCompStiffener, 0.0);
  EXPECT_EQ(r.WebTension, 0.0);
  EXPECT_EQ(r.ColumnWebTensStiffener, 0.0);
  EXPECT_NEAR(r.EndPlateFlexure, 408.44 / 507.72, 0.001);
  EXPECT_NEAR(r.BoltTension, 408.44 * 1.15 / (4 * 162.68), 0.001);
  EXPECT_NEAR(r.ColumnWebBending, 408.44 / 179.57, 0.002);
  EXPECT_EQ(r.ColumnWebBendingBy, int(wbb_Patch));
  EXPECT_FALSE(r.ChecksNotMade & cnm_ColumnWebBending);
  EXPECT_EQ(member.calculationStatus(), cst_CalculationFailed);
  DesignConnectJoint(&member, j, nullptr, false, crt_ColTensionFlange);
  EXPECT_TRUE(Lines(j, crt_ColTensionFlange).join(QString()).contains(QStringLiteral("Column Web Bending")));

  ZoziRuvururJointClass* w = J2();
  NoStiffeners(w);
  w->setJointType(jt_Web);
  w->CalculateGeometry(&settings);
  const R& welded = Design(w);
  EXPECT_NEAR(welded.ColumnWebBending, 408.44 / 150.00, 0.002);
  EXPECT_EQ(welded.ColumnWebBendingBy, int(wbb_Plate));
  EXPECT_FALSE(welded.ChecksNotMade & cnm_ColumnWebBending);
}

// J1 on 8.8/TF bolts: the bottom pair in shear, 75 kN a bolt, slips on
// phiVsf = 0.7 x 0.35 x 1 x 145 x 1 = 35.525 kN (Cl 9.3.3.1): 2.111, where
// the bolts pass in shear at 0.810. Both legs of a cleat are checked as
// well: its single column bolt takes 150 kN on one interface, 4.222.
TEST_F(JointReviewTest, FrictionBoltsAreCheckedForSlip) {
  ZoziRuvururJointClass* j = J1();
  NoStiffeners(j);
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())})
    b->setBoltGBLName(QStringLiteral("8.8/TF, M20, 60"));
  j->CalculateGeometry(&settings);
  ExpectValid();
  member.setCalculationStatus(cst_CalculationPass);
  const R& r = Design(j, crt_BoltShear);
  EXPECT_NEAR(r.BoltShear, 75 / 92.63, 0.001);
  EXPECT_NEAR(r.BoltSlip, 75 / 35.525, 0.001);
  EXPECT_FALSE(r.ChecksNotMade & cnm_BoltSlip);
  EXPECT_EQ(member.calculationStatus(), cst_CalculationFailed);
  EXPECT_TRUE(Lines(j, crt_BoltShear).join(QString()).contains(QStringLiteral("slip f/F = 2.1")));

  ZoziRuvururJointClass* c = AddJoint(jt_Flange, ct_Cleat, pt_Top);
  c->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  c->setAddGravityForce(150);
  c->cleatSteelData()->setMaterialMSGName(QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  c->cleatSteelData()->setCleatLength(190);
  c->cleatSteelData()->setApplyRightSide(false);
  NoStiffeners(c);
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(c->boltTopData()), static_cast<BoltDataClass*>(c->boltBottomData())}) {
    b->setBoltGBLName(QStringLiteral("8.8/TF, M20, 60"));
    b->setNumberOfColumn(1);
    b->setNumberOfRow(1);
  }
  const R& cleat = Design(c);
  EXPECT_NEAR(cleat.BoltSlip, 150 / 35.525, 0.002);
  EXPECT_FALSE(cleat.ChecksNotMade & cnm_BoltSlip);
}

// J2 at 130 kN m: NTF = 130e6 / 293.8 = 442.48 kN on the unstiffened flange,
// Cn = 424.02 kN: 1.044. A stiffener pair on the compression side is no help
// to the tension flange (it was taken for one before); a top pair with 6 mm
// SP fillets along both sides of each 50 mm outstand carries min(200 x
// 0.97751, 0.9 x 2 x 50 x 10 x 250) = min(195.50, 225) = 195.50 kN more:
// 442.48 / (424.02 + 195.50) = 0.714.
TEST_F(JointReviewTest, OnlyATensionSideStiffenerRelievesTheColumnFlange) {
  ZoziRuvururJointClass* j = J2();
  j->setAddGravityMoment(130);
  Weld(j->stiffenerData()->weldData(), 6);
  const struct {
    bool top, bottom;
    double flange;
  } cases[] = {{false, true, 442.48 / 424.02}, {true, false, 442.48 / (424.02 + 195.50)}};
  for (const auto& c : cases) {
    j->stiffenerData()->setApplyTopWeb(c.top);
    j->stiffenerData()->setApplyBottomWeb(c.bottom);
    ExpectValid();
    const R& r = Design(j);
    EXPECT_NEAR(r.ColumnWebTensStiffener, c.flange, 0.002) << c.top;
    EXPECT_GE(j->calculationData()->maximumStressRatio(), r.ColumnWebTensStiffener) << c.top;
  }
}
