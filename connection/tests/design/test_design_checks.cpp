// The column web, weld-all-round and bolt tension checks driven from their
// inputs, each with a case AS 4100 fails.
#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "BoltTopData.h"
#include "ConnectBoltChecks.h"
#include "ConnectColumnWebChecks.h"
#include "ConnectPlateChecks.h"
#include "ConnectWeldChecks.h"
#include "ConnectYieldLineForms.h"
#include "DesignTestSupport.h"

using namespace connection_test;

namespace {

using R = ZoziRuvururCalculationRecordSaveDataType;

// The corner pattern of a bolt in the row beside the flange, held by the web
// m1 to one side and the flange mx above, its plate's side edge e to the
// other side and the plate running on below: region A turns about the web
// toe, F about the flange toe, G about a line from the web d below the bolt
// to the side edge k below it, the bolt at the regions' common corner moving
// 1. Each hinge takes mp times its length times the jump in slope across it;
// the result is in mp for one bolt (a row of two: half of it in fyp tp^2),
// none where F and G would not meet on the edge between K and the flange.
std::optional<double> CornerPatternWork(double m1, double mx, double e, double d, double k) {
  struct P {
    double x, y;
  };
  const P B{0, 0}, C{-m1, mx}, T{e, mx}, D{-m1, -d}, K{e, -k};
  // G: zero along D-K, 1 at B.
  const double nx = K.y - D.y, ny = D.x - K.x;  // normal of D-K
  const double s = 1 / (nx * (B.x - D.x) + ny * (B.y - D.y));
  const P gA{1 / m1, 0}, gF{0, -1 / mx}, gG{nx * s, ny * s};
  const double cG = -(gG.x * D.x + gG.y * D.y);
  // F and G meet along a line from B to the side edge at Y.
  const P Y{e, (1 - cG - gG.x * e) / (gG.y + 1 / mx)};
  if (!(Y.y > K.y && Y.y < mx)) return std::nullopt;
  auto len = [](P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); };
  auto jump = [](P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); };
  const P none{0, 0};
  return len(C, D) * jump(gA, none) + len(C, T) * jump(gF, none) + len(D, K) * jump(gG, none) +
         len(C, B) * jump(gA, gF) + len(D, B) * jump(gA, gG) + len(B, Y) * jump(gF, gG);
}

class DesignChecksTest : public JointDesignTest {
 protected:
  // The inputs and the designed record of J1 (or J2) for one check to be run
  // again on a fresh record.
  ConnectColumnWebInput WebInput(ZoziRuvururJointClass* j) {
    Design(j);
    return ConnectColumnWebInputOf(&member, j, j->calculationData()->GetData(1));
  }
  static R Flange(double ntf) {
    R r;
    r.ColumnFlangeTensLoad_NTF = ntf;
    r.ColumnFlangeCompLoad_Nfc = ntf;
    r.DesignMoment = ntf * 293.8;
    return r;
  }
  // The bare flange's ratio, then the flange with what is applied to it.
  static void FlangeInTension(const ConnectColumnWebInput& in, ZoziRuvururCalculationRecordClass& r, double ntf) {
    r.recordData = Flange(ntf);
    CheckConnectColumnWebTension(in, &r, crt_None);
    CheckConnectColumnFlangeTension(in, &r, crt_None);
  }
};

}  // namespace

TEST_F(DesignChecksTest, ColumnWebCompressionCountsTheStiffenersOnlyWhenApplied) {
  // J1: buckling 0.9 x 24 x 9.9^3 x sqrt(200000 x 320) / 257.4 = 651.4 kN;
  // bearing yield (Cl 5.13.3) 0.9 x 1.25 x (10.2 + 5 x 15.4 + 2 x 20) x 9.9 x
  // 320 = 0.9 x 1.25 x 127.2 x 3168 = 453.35 kN (the root radii taken into
  // the length and no 1.25 read 503.8).
  ConnectColumnWebInput bolted = WebInput(J1());
  ZoziRuvururCalculationRecordClass a(nullptr);
  a.recordData = Flange(408440);
  CheckConnectColumnWebCompression(bolted, &a, crt_None);
  EXPECT_NEAR(a.recordData.ColumnWebCompStiffener, 408.44 / 453.35, 0.001);
  EXPECT_FALSE(a.recordData.ColumnWebCompStiffenerRequired);
  // Welded J2 has no end plate: 0.9 x 1.25 x (10.2 + 77) x 9.9 x 320 =
  // 310.78 kN: 1.314 fails while no stiffener is applied; applied: sqrt(305
  // x 9.9) x 15.4 x 320 x 1.47 + 2 x 50 x 10 x 0.9 x 250 = 623.1 kN.
  ConnectColumnWebInput welded = WebInput(J2());
  for (const auto& [apply, expected] : {std::pair{false, 408.44 / 310.78}, std::pair{true, 408.44 / 623.06}}) {
    welded.applyBottomWeb = apply;
    ZoziRuvururCalculationRecordClass r(nullptr);
    r.recordData = Flange(408440);
    CheckConnectColumnWebCompression(welded, &r, crt_None);
    EXPECT_TRUE(r.recordData.ColumnWebCompStiffenerRequired);
    EXPECT_NEAR(r.recordData.ColumnWebCompStiffener, expected, 0.001) << apply;
  }
}

TEST_F(DesignChecksTest, PanelShearFailsAndASlenderPanelCountsUnlessItsStiffenerIsApplied) {
  // dw = 308 - 30.8 = 277.2; alpha_v = (82 / (28.0 x 1.131))^2 = 6.7 >= 1;
  // 0.54 x 320 x 9.9 x 277.2 = 474.2 kN.
  ConnectColumnWebInput in = WebInput(J1());
  in.applyBottomWeb = false;
  // An applied diagonal stiffener (the default 50 x 10 pair of 250 MPa:
  // 0.9 x 2 x 50 x 10 x 250 = 225 kN) takes what the web cannot, along the
  // diagonal over dw = 277.2 and the lever 304 - 10.2 = 293.8: L = 403.93,
  // L / dw = 1.45718. 3 mm web: the whole 408.44 kN, strut 595.18 kN: 2.645
  // fails. 9.9 mm web at 150 kN m: (510.55 - 474.2) x 1.45718 = 52.97 kN: 0.235.
  const struct {
    double ntf, tw;
    bool diagonal;
    double ratio, maximum;
  } cases[] = {
      {408440, 9.9, false, 408.44 / 474.2, 408.44 / 474.2},
      {510550, 9.9, false, 510.55 / 474.2, 510.55 / 474.2},  // 150 kN m: fails
      {510550, 9.9, true, 510.55 / 474.2, (510.55 - 474.23) * 1.45718 / 225},
      // 3 mm web: dw/tw x sqrt(320/250) = 104.5, alpha_v 0.62 < 1: 999.
      {408440, 3.0, false, 999, 999},
      {408440, 3.0, true, 999, 408.44 * 1.45718 / 225},
  };
  for (const auto& c : cases) {
    in.C.tw = c.tw;
    in.applyDiagonalWeb = c.diagonal;
    ZoziRuvururCalculationRecordClass r(nullptr);
    r.recordData = Flange(c.ntf);
    CheckConnectColumnWebShear(in, &r, crt_None);
    EXPECT_NEAR(r.recordData.ColumnWebDiagStiffener, c.ratio, 0.002);
    EXPECT_EQ(r.recordData.ColumnWebDiagStiffenerRequired, c.ratio >= 1);
    EXPECT_NEAR(r.maximumStressRatio(), c.maximum, 0.002);
  }
}

TEST_F(DesignChecksTest, TheColumnWebChecksTakeEveryISectionTaperedFlangeBeamsIncluded) {
  for (const auto& [kind, isI] : {std::pair{UB, true}, std::pair{UC, true}, std::pair{CH, true},
                                  std::pair{TFB, true}, std::pair{RHS, false}, std::pair{CHS, false}}) {
    ConnectSection s;
    s.kind = kind;
    EXPECT_EQ(s.isI(), isI) << int(kind);
  }
}

TEST_F(DesignChecksTest, ADoublerPlateCountsOnlyWhenApplied) {
  ConnectColumnWebInput in = WebInput(J1());
  in.boltTension = 372.504e3;  // M30's: mode 2 leaves the doubler room
  // NTF 1200 kN fails the unstiffened flange; no doubler applied keeps F/Cf.
  in.applyDoubler = false;
  ZoziRuvururCalculationRecordClass plain(nullptr);
  plain.recordData = Flange(1.2e6);
  CheckConnectColumnFlangeTension(in, &plain, crt_None);
  EXPECT_TRUE(plain.recordData.DoublePlatesRequired);
  EXPECT_GT(plain.recordData.StiffenedColTensFlange, 1.0);
  in.applyDoubler = true;
  ZoziRuvururCalculationRecordClass doubled(nullptr);
  doubled.recordData = Flange(1.2e6);
  CheckConnectColumnFlangeTension(in, &doubled, crt_None);
  EXPECT_NE(doubled.recordData.StiffenedColTensFlange, plain.recordData.StiffenedColTensFlange);
}

TEST_F(DesignChecksTest, TwoInsideBoltsKeepTheirTensionWhenTheLeverEqualsTheOffset) {
  ZoziRuvururJointClass* j = J1();
  j->boltTopData()->setBoltCountType(bct_TwoInside);
  j->CalculateGeometry(&settings);
  Design(j);
  ConnectBoltInput in = ConnectBoltInputOf(&member, j, j->calculationData()->GetData(1));
  in.leverDepth = 40;  // d' equal to the 40 mm offset: the arm L - offset is still 40
  ZoziRuvururCalculationRecordClass r(nullptr);
  r.recordData = Flange(408440);
  r.recordData.EndPlateFlexure = 0.68;
  CheckConnectBoltTension(in, &r, crt_None);
  // T = 408.44 x 40 / 40; 408.44 x 1.3 / (2 x 162.68) = 1.632.
  EXPECT_NEAR(r.recordData.BoltTension, 408.44 * 1.3 / (2 * 162.68), 0.002);
}

TEST_F(DesignChecksTest, TheWeldAllRoundOfAHollowSection) {
  ZoziRuvururJointClass* j = J2();
  WeldDataClass* weld = j->rafterSteelData()->flangeWeldData();
  weld->setSize(6);
  ConnectAllRoundWeldInput in;
  in.weld = weld;
  // 150 x 150 x 6 SHS: hw = 138, Iw = 138^3 x 6 / 12 + 0.8584 x 36 x 67.66^2 =
  // 1.4555e6, If = 150 x 6^3 / 12 + 2 x 150 x 6 x 72^2 = 9.3339e6; m = (1 -
  // 0.1349) x NTF; C = 150 x 0.8 x 0.6 x 480 x 6 / sqrt 2 = 146.6 kN (one run
  // across the flange width).
  in.S.kind = SHS;
  in.S.D = in.S.B = 150;
  in.S.tf = in.S.tw = 6;
  in.S.fy = 350;
  for (const auto& [ntf, expected] : {std::pair{100000.0, 86.51 / 146.63}, std::pair{200000.0, 173.02 / 146.63}}) {
    ZoziRuvururCalculationRecordClass r(nullptr);
    r.recordData = Flange(ntf);
    ASSERT_TRUE(CheckConnectAllRoundWeld(in, &r, crt_FlangeWeld));
    EXPECT_NEAR(r.recordData.FlangeWeld, expected, 0.002);
    EXPECT_EQ(r.recordData.MinFlangeWeldSize, 6);
  }
  // A circular plate's tube: the ring of radius 84.15 and throat 6/sqrt 2
  // under 10 kN m: 10e6 / (pi x 84.15^2) = 449.5 N/mm on 977.5 N/mm.
  in.circularPlate = true;
  in.S.kind = CHS;
  in.S.D = in.S.B = 168.3;
  in.S.tf = in.S.tw = 7.1;
  ZoziRuvururCalculationRecordClass ring(nullptr);
  ring.recordData.DesignMoment = 10e6;
  ASSERT_TRUE(CheckConnectAllRoundWeld(in, &ring, crt_None));
  EXPECT_NEAR(ring.recordData.FlangeWeld, 449.5 / 977.5, 0.001);
  // The weld is read, never written; the stiffener weld keeps its size.
  EXPECT_EQ(weld->size(), 6);
  EXPECT_EQ(j->stiffenerData()->weldData()->size(), 5);
}

// The 310UC96.8's section as the column web checks read it.
static ConnectColumnWebInput Column310UC96() {
  ConnectColumnWebInput in;
  in.C.kind = UC;
  in.C.D = 308;
  in.C.tf = 15.4;
  in.C.tw = 9.9;
  in.C.fyw = 320;
  return in;
}

// The column web of a web joint out of its plane (yield lines of a plate held
// along both flanges, EN 1993-1-8 Table 7.11 form at 90 deg, phi 0.9): the
// 310UC96.8's 9.9 mm web of 320 MPa, clear depth 308 - 2 x 15.4 = 277.2 mm.
// The mechanism, mp = fy t^2 / 4, a = b0 (1 - beta) / 2: the two strips
// beside the patch turn delta / a about the flanges, their hinges projecting
// 2 eta b0 + 4x on that axis; the two ends turn delta / x about the hinge
// across the web x beyond the patch, theirs projecting 2 b0. N = mp (4 eta
// b0 / a + 8x / a + 4 b0 / x), least at x = sqrt(a b0 / 2): N = fy t^2 /
// (1 - beta) (2 eta + 4 sqrt(1 - beta)).
// J1's four M20 at gauge 90, rows 40 either side of the 10.2 mm flange:
// patch 90 + 20 = 110 across, 10.2 + 80 + 20 = 110.2 along: beta = 0.39683,
// eta = 0.39755 (eta/beta 1.002, b0/tw 28.0, all within the form's range):
// 0.9 x 320 x 9.9^2 / 0.60317 x (2 x 0.39755 + 4 x 0.77664) = 46797.3 x
// 3.90166 = 182.59 kN, below the four bolts' point-load fans, 4 x 0.9 x pi
// x 320 x 9.9^2 = 354.71 kN. Under 136.15 kN (40 kN m over 293.8): 0.746; under
// J1's 408.44 kN: 2.237 fails. Under a reversed moment the bottom group
// pulls: the same force gives the same ratio; a side in compression pulls
// nothing. The form holds for 0.25 <= beta <= 0.85, 0.5 <= eta/beta <= 2,
// b0/tw <= 40 and fy <= 460 MPa; outside, no capacity is known, but a
// mechanism's load is an upper bound: one below the action proves the web
// fails, by the action over it, and with none below the web is not checked,
// the limit named. A patch 260 across (beta 0.938, eta/beta 0.424): its four
// fans, 354.71 kN, stand below 408.44 kN, 1.151 fails. The pair of one row
// (110 x 20, eta/beta 0.18): its two fans 177.36 kN and the patch's own
// mechanism 46797.3 x (2 x 0.07215 + 3.10656) = 152.13 kN carry 136.15 (not
// checked) but not 408.44 (2.685 fails, by the patch's mechanism). A 6 mm web (b0/tw 46.2): the patch's
// own mechanism 0.9 x 320 x 6^2 / 0.60317 x 3.90166 = 67.07 kN (its fans
// 130.29) under 136.15 kN: 2.030 fails. A web of 500 MPa (Cf 0.9 above 355;
// its fans 0.9 x 4 x 0.9 pi x 500 x 9.9^2 = 498.8 kN) is not checked under
// 136.15. A lone centre bolt (20 x 20, beta = eta = 0.072) takes its
// point-load fan, 0.9 x pi x 320 x 9.9^2 = 88.68 kN (the form read 121.6,
// 37 % above): 136.15 kN fails it at 1.535. No shear: Qf = 1.
TEST_F(DesignChecksTest, AWebJointBendsTheColumnWebOutOfItsPlane) {
  const struct {
    double across, along, M, ntf, expected;
    BoltCountTypeSet bolts = bct_Four;
    double tw = 9.9, fy = 320;
    std::uint32_t outside = 0;
    int by = wbb_Patch;
  } cases[] = {
      {110, 110.2, 40, 136.15e3, 136.15 / 182.59},
      {110, 110.2, 120, 408.44e3, 408.44 / 182.59},
      {110, 110.2, -120, -408.44e3, 408.44 / 182.59},
      {110, 110.2, 120, -50e3, 0.0},
      {260, 110.2, 120, 408.44e3, 408.44 / 354.71, bct_Four, 9.9, 320, 0, wbb_FailsByFans},
      {110, 20, 120, 136.15e3, 0, bct_TwoOutside, 9.9, 320, cnm_WebPatchAspect},
      {110, 20, 120, 408.44e3, 408.44 / 152.13, bct_TwoOutside, 9.9, 320, 0, wbb_FailsByPatch},
      {110, 110.2, 120, 136.15e3, 136.15 / 67.066, bct_Four, 6, 320, 0, wbb_FailsByPatch},
      {110, 110.2, 120, 136.15e3, 0, bct_Four, 9.9, 500, cnm_WebYield},
      {20, 20, 40, 136.15e3, 136.15 / 88.68, bct_One, 9.9, 320, 0, wbb_LoneFan},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.across << " x " << c.along << ", M " << c.M << ", tw " << c.tw);
    ConnectColumnWebInput in = Column310UC96();
    in.patchAcross = c.across;
    in.patchAlong = c.along;
    in.boltCount = c.bolts;
    in.numberOfBolts = c.bolts == bct_Four ? 4 : c.bolts == bct_One ? 1 : 2;
    in.C.tw = c.tw;
    in.C.fyw = c.fy;
    in.M = c.M;
    ZoziRuvururCalculationRecordClass record(nullptr);
    record.recordData.ColumnFlangeTensLoad_NTF = c.ntf;
    CheckConnectColumnWebBending(in, &record, crt_ColTensionFlange);
    EXPECT_NEAR(record.recordData.ColumnWebBending, c.expected, 0.002);
    EXPECT_EQ(record.recordData.ChecksNotMade, c.outside);
    EXPECT_EQ(record.recordData.ColumnWebBendingBy, c.outside ? int(wbb_None) : c.by);
    EXPECT_TRUE(std::isfinite(record.maximumStressRatio()));
    if (c.outside) EXPECT_EQ(record.maximumStressRatio(), 0.0);
    // A proven failure names the mechanism that proves it.
    if (c.by == wbb_FailsByFans || c.by == wbb_FailsByPatch)
      EXPECT_EQ(ConnectWebBendingLabel(record.recordData),
                (c.by == wbb_FailsByFans ? QStringLiteral("outside the forms' range, fails by the bolts' fans, ")
                                         : QStringLiteral("outside the forms' range, fails by the patch's mechanism, ")) +
                    QString::number(c.ntf / 1000 / c.expected, 'f', 1) + QStringLiteral(" kN"));
  }
}

// The web's forms take the method's own factors, as the hollow face does
// (CIDECT Design Guide 3, 2nd edition 2009; ISO 14346:2013): fy0 = min(fy,
// 0.8 fu), Cf 0.9 above 355 MPa, and the chord-stress function Qf = (1 -
// n)^(0.6 - 0.5 beta) of the column's own stress at the web. The rafter's
// shear goes down the column, n = V* / (A fy); its moment bends the column
// about its minor axis and leaves the web's plane unstressed. J1's patch on
// the 310UC96.8 (A 12300, fy 300), beta 0.39683: 182.59 kN with no shear;
// V* 500 kN, n = 500e3 / (12300 x 300) = 0.13550, Qf = 0.86450^0.40159 =
// 0.94320: 172.22 kN. A web of 400 MPa and fu 480: fy0 = 384, Cf 0.9, 182.59
// x 384 / 320 x 0.9 = 197.19 kN; of fu 540, fy0 = 400: 205.41 kN. A lone bolt's
// fan 88.68 kN under the 500 kN shear, beta 20 / 277.2: Qf 0.92117, 81.69 kN.
TEST_F(DesignChecksTest, TheWebFormsTakeTheColumnsOwnStressAndTheirFactorAbove355) {
  const struct {
    double V, fy, fu, capacity;
    BoltCountTypeSet bolts = bct_Four;
  } cases[] = {
      {0, 320, 440, 182.59}, {500e3, 320, 440, 172.22}, {0, 400, 480, 197.19}, {0, 400, 540, 205.41},
      {500e3, 320, 440, 81.69, bct_One},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "V " << c.V << " fy " << c.fy << " fu " << c.fu << " bolts " << c.bolts);
    ConnectColumnWebInput in = Column310UC96();
    in.C.A = 12300;
    in.C.fy = 300;
    in.C.fyw = c.fy;
    in.C.fu = c.fu;
    in.boltCount = c.bolts;
    const bool lone = c.bolts == bct_One;
    in.numberOfBolts = lone ? 1 : 4;
    in.patchAcross = lone ? 20 : 110;
    in.patchAlong = lone ? 20 : 110.2;
    in.M = 100;
    ZoziRuvururCalculationRecordClass record(nullptr);
    record.recordData.ColumnFlangeTensLoad_NTF = 100e3;
    record.recordData.DesignShear = c.V;
    CheckConnectColumnWebBending(in, &record, crt_ColTensionFlange);
    EXPECT_NEAR(record.recordData.ColumnWebBending, 100 / c.capacity, 0.0005);
    EXPECT_NEAR(record.recordData.ColumnWebBendingCapacity, c.capacity, 0.01);
    QString lines;
    for (int i = 1; i <= record.numberOfResultInfo(); ++i) lines += record.GetResultInfo(i)->description() + u'|';
    EXPECT_TRUE(lines.contains(QStringLiteral("Cf = ") + (c.fy > 355 ? QStringLiteral("0.9") : QStringLiteral("1.0"))))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Qf = (1 - n)^(0.6 - 0.5 beta)"))) << lines.toStdString();
  }
}

// A yield-line value is an upper bound: no form may stand above the
// mechanism it rests on. The thin plate's form (2 + 2.8 beta) / sqrt(1 -
// 0.9 beta) against the patch mechanism 2 eta / (1 - beta) + 4 / sqrt(1 -
// beta) of a plate of its own thickness (eta = t1 / b0 -> 0, the least):
// beta 0.5: 3.40 / 0.742 = 4.58 under 5.66; 0.55: 3.54 / 0.711 = 4.98 under
// 5.96; 0.85: 4.38 / 0.485 = 9.03 under 10.33. Both read through the web
// bending check of a welded flange on the 9.9 mm web (b0 277.2, fy 320),
// which takes the plate form within its range, 0.5 <= beta <= 0.85, and
// reads not checked outside it (0.3, 0.9).
TEST_F(DesignChecksTest, TheYieldLineFormsStandBelowTheirMechanisms) {
  ConnectColumnWebInput in = Column310UC96();
  in.patchIsFlange = true;
  in.patchAlong = 0.01;
  in.M = 100;
  const double b0 = 277.2, m = 0.9 * 320 * 9.9 * 9.9;  // N
  for (double beta : {0.3, 0.5, 0.55, 0.85, 0.9}) {
    SCOPED_TRACE(beta);
    const bool within = beta >= 0.5 && beta <= 0.85;
    const double mechanism = m * (2 * in.patchAlong / b0 / (1 - beta) + 4 / std::sqrt(1 - beta));
    const double plate = m * (2 + 2.8 * beta) / std::sqrt(1 - 0.9 * beta);
    EXPECT_LT(plate, mechanism);
    in.patchAcross = beta * b0;
    ZoziRuvururCalculationRecordClass record(nullptr);
    record.recordData.ColumnFlangeTensLoad_NTF = 100e3;
    CheckConnectColumnWebBending(in, &record, crt_None);
    EXPECT_NEAR(record.recordData.ColumnWebBending, within ? 100e3 / plate : 0.0, 1e-3);
    EXPECT_EQ(record.recordData.ChecksNotMade, within ? 0u : std::uint32_t(cnm_WebPlateBeta));
  }

  // The end plate's T-stubs (EN 1993-1-8 Table 6.6), each at the least of
  // Table 6.2's modes. J1's M20 8.8/S (Ft,Rd = phi Ntf = 162.68 kN a bolt)
  // at offset 40 beside the 310UB40.4 (web 6.1) with 8 mm flange and 6 mm
  // web fillets: the levers start at the welds' toes, mx = 40 - 0.8 x 8 =
  // 33.6 and m = (g - 6.1)/2 - 0.8 x 6; ex = 40, e = (bp - g) / 2; n =
  // min(ex, 1.25 mx) outside the flange, min(e, 1.25 m) inside it. A 20 mm
  // plate of 250 MPa: mode 1 0.9 x 250 x 20^2 = 90 kN a unit of leff,1 / m;
  // mode 2 (45 kN a mm of leff,2 + n Sum Ft) / (m + n); mode 3 Sum Ft, 325.36
  // kN a pair.
  // The row outside the flange takes the least of circular 2 pi mx, pi mx +
  // g, pi mx + 2e and non-circular 4 mx + 1.25 ex, e + 2 mx + 0.625 ex, 0.5
  // bp, 0.5 g + 2 mx + 0.625 ex for mode 1, the non-circular for mode 2; the
  // row inside it min(2 pi m, alpha m), alpha m = min(4.45 m, 4m + 1.25e)
  // (the chart's least curve; Fig. 6.11 is not read); a centre bolt beside a
  // pair adds nothing.
  // - 200 wide, g 90 (e 55): 211.12, 195.56, 215.56, 184.40, 147.20, 100,
  //   137.20: 0.5 bp, mode 1 90 x 100 / 33.6 = 267.86, mode 2 (4500 + 40 x
  //   325.36) / 73.6 = 237.97 kN with two bolts; four add the inner row, m =
  //   37.15, n = min(55, 46.44): min(233.42, 165.32) = 165.32, mode 1 400.5,
  //   mode 2 (7439.4 + 46.44 x 325.36) / 83.59 = 269.76: 507.72 kN.
  // - 400 wide, two bolts (e 155): 0.5 g + 2 mx + 0.625 ex = 45 + 67.2 + 25
  //   = 137.2 governs, mode 1 367.50, mode 2 (6174 + 13014.4) / 73.6 =
  //   260.71 kN; four 260.71 + 269.76 = 530.47 (five and 300 wide the same;
  //   three as two). 10 mm thick: mode 1 91.88 kN (mode 2 197.80); 40 mm
  //   thick: mode 3, 325.36 kN (mode 1 1470, mode 2 512.37).
  // - 250 wide, a short extension ex 25 (e 80): 0.5 bp = 125 against e + 2 mx
  //   + 0.625 ex = 162.83 and 0.5 g + ... = 127.83; n = 25: mode 2 (5625 + 25
  //   x 325.36) / 58.6 = 234.80 kN (mode 1 334.82).
  // - 400 wide, g 140 (e 130), a long extension ex 100: 0.5 g + 2 mx + 0.625
  //   ex = 199.7 against 2 pi mx = 211.12, n = 1.25 mx = 42: mode 2 (8986.5 +
  //   42 x 325.36) / 75.6 = 299.62 kN (mode 1 534.91).
  // - 300 wide, g 140, four bolts: 0.5 bp = 150 outside (mode 2 268.54),
  //   alpha m = 4.45 x 62.15 = 276.57 inside, n = 1.25 m = 77.69 (mode 2
  //   269.76): 538.29 kN.
  // - Two inside alone: 269.76 kN on either plate.
  // - A lone centre bolt, 200 wide: one bolt of the pair alone, min(pi mx =
  //   105.56, 2 mx + 0.625 ex = 92.2, 0.5 bp = 100) = 92.2, mode 2 (4149 + 40
  //   x 162.68) / 73.6 = 144.79 kN (mode 1 246.96, mode 3 162.68).
  // - The column's own plate, its welds to the column not applied: the levers
  //   start at the faces, mx = 40 and m = (90 - 9.9)/2 = 40.05; 400 wide with
  //   four bolts 0.5 g + 2 mx + 0.625 ex = 150 and alpha m = 178.22 (n 40 and
  //   50.06): mode 2 (6750 + 13014.4) / 80 = 247.06 + (8019.9 + 16288) /
  //   90.11 = 269.76: 516.81 kN; the lone bolt 0.5 bp = 100 (pi mx 125.66, 2
  //   mx + 0.625 ex 105): mode 2 (4500 + 6507.2) / 80 = 137.59 kN.
  // - Bolts beside the flange (offset 8, below half a bolt): no published
  //   pattern; the plate reads not checked, naming it.
  // The row beside the flange is held by the web as well as the flange, so
  // its own pattern turns three regions (CornerPatternWork). J1's 310UB40.4
  // web 6.1, M20 (mx 30), g 140 on a 300 plate: m1 = (140 - 6.1) / 2 - 10 =
  // 56.95, e = 80. With d 60 and k 170, G's plane is w = 0.0075959 x +
  // 0.0094569 y + 1, Y = (80, -14.20); the hinges web 1.5803, flange 4.5650,
  // D-K 2.1307, C-B 2.4251, D-B 1.1364, B-Y 3.5311: 15.3686 mp a bolt, a row
  // 7.684 fyp tp^2, leff 7.684 x 30 = 230.5 mm. The form takes the row at
  // min(2 pi, alpha m / m) fyp tp^2: below the pattern's least over where its
  // line runs for each plate below.
  EXPECT_NEAR(CornerPatternWork(56.95, 30, 80, 60, 170).value_or(0), 15.3686, 0.001);
  for (const auto& [g, bp] : {std::pair{90.0, 200.0}, std::pair{140.0, 300.0}, std::pair{200.0, 280.0}, std::pair{90.0, 400.0}}) {
    const double mx = 30, m1 = (g - 6.1) / 2 - 10, e = (bp - g) / 2;
    double least = 1e9;
    for (int i = 1; i <= 40; ++i)
      for (int k = -4; k <= 60; ++k)
        if (const auto w = CornerPatternWork(m1, mx, e, 0.2 * i * mx, 0.2 * k * mx)) least = std::min(least, *w);
    ASSERT_LT(least, 1e8) << g << " " << bp;  // the pattern has room on each plate
    EXPECT_GT(least / 2, std::min(2 * M_PI, ConnectAlphaM(m1, e) / m1)) << g << " " << bp;
  }
  ZoziRuvururJointClass* j = J1();
  const struct {
    BoltCountTypeSet bolts;
    int bp, g, ex;
    double capacity;  // kN; 0: not checked
    int mode;         // of the first T-stub
    bool columnPlate = false;
    int offset = 40;
    int tp = 20;
  } plates[] = {
      {bct_Four, 200, 90, 40, 507.72, 2},          {bct_TwoOutside, 200, 90, 40, 237.97, 2},
      {bct_TwoOutside, 400, 90, 40, 260.71, 2},    {bct_TwoOutside, 400, 90, 40, 91.88, 1, false, 40, 10},
      {bct_TwoOutside, 400, 90, 40, 325.36, 3, false, 40, 40},
      {bct_Four, 300, 90, 40, 530.47, 2},          {bct_TwoOutside, 250, 90, 25, 234.80, 2},
      {bct_TwoOutside, 400, 140, 100, 299.62, 2},
      {bct_Four, 400, 90, 40, 530.47, 2},          {bct_Five, 400, 90, 40, 530.47, 2},
      {bct_Four, 400, 90, 40, 516.81, 2, true},    {bct_One, 200, 90, 40, 144.79, 2},
      {bct_One, 200, 90, 40, 137.59, 2, true},     {bct_TwoInside, 400, 90, 40, 269.76, 2},
      {bct_TwoInside, 200, 90, 40, 269.76, 2},     {bct_Three, 400, 90, 40, 260.71, 2},
      {bct_TwoOutside, 200, 180, 40, 0, 0, false, 8}, {bct_Four, 200, 180, 40, 0, 0, false, 8},
      {bct_Four, 300, 140, 40, 538.29, 2},
  };
  for (const auto& c : plates) {
    SCOPED_TRACE(testing::Message() << c.bolts << " " << c.bp << " " << c.g << " " << c.ex << " " << c.columnPlate << " "
                                    << c.offset);
    j->boltTopData()->setBoltCountType(c.bolts);
    j->boltTopData()->setGauge(c.g);
    j->rafterEndPlateData()->setWidth(c.bp);
    j->CalculateGeometry(&settings);
    j->boltTopData()->setOffSet(c.offset);
    EndPlateDataClass* plate = c.columnPlate ? static_cast<EndPlateDataClass*>(j->columnEndPlateData())
                                             : static_cast<EndPlateDataClass*>(j->rafterEndPlateData());
    plate->setWidth(c.bp);
    plate->setThickness(c.tp);
    plate->setYieldStress(250);
    plate->plateData.TopEndEdgeDistance = c.ex;
    ZoziRuvururCalculationRecordClass record(nullptr);
    record.recordData = Flange(408440);
    CheckConnectEndPlateFlexure(j, &record, crt_None, c.columnPlate);
    const double ratio = c.columnPlate ? record.recordData.ColumnEndPlateFlexure : record.recordData.EndPlateFlexure;
    EXPECT_NEAR(ratio, c.capacity > 0 ? 408.44 / c.capacity : 0.0, 0.002);
    EXPECT_TRUE(std::isfinite(ratio));
    // The record keeps the plate's T-stubs with the mode of each.
    const ConnectTStubTaken& t = c.columnPlate ? record.recordData.ColumnEndPlateTStub : record.recordData.EndPlateTStub;
    EXPECT_EQ(t.by, c.capacity > 0 ? int(ttb_TStub) : int(ttb_None));
    if (c.capacity > 0) {
      ASSERT_GE(t.count, 1);
      const ConnectTStubTaken::Part& part = t.parts[0];
      EXPECT_DOUBLE_EQ(c.mode == 1 ? part.mode1 : c.mode == 2 ? part.mode2 : part.mode3,
                       std::min({part.mode1, part.mode2, part.mode3}));
      EXPECT_EQ(t.boltsFirst, c.mode == 3);
    }
    EXPECT_EQ(record.recordData.EndPlateFlexureNotChecked, c.capacity == 0);
    EXPECT_EQ(record.recordData.ChecksNotMade, c.capacity == 0 ? std::uint32_t(cnm_EndPlateBeside) : 0u);
  }
  // On the job's road the wide plate's joint fails on the pattern it prints.
  j->boltTopData()->setOffSet(40);
  j->boltTopData()->setBoltCountType(bct_TwoOutside);
  j->boltTopData()->setGauge(90);
  j->rafterEndPlateData()->setWidth(400);
  j->CalculateGeometry(&settings);
  const R& r = Design(j, crt_EndPlateFlexure);
  EXPECT_NEAR(r.EndPlateFlexure, 408.44 / 260.71, 0.001);
  EXPECT_GT(j->calculationData()->GetData(1)->maximumStressRatio(), 1.0);
  const QString page = Lines(j, crt_EndPlateFlexure).join(QStringLiteral("|"));
  EXPECT_TRUE(page.contains(QStringLiteral("mx = offset - 0.8 sf = 40.0 - 6.40 = 33.60 mm"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("= 137.20 mm: 0.5g + 2mx + 0.625ex governs"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("leff,1 = 137.20 (0.5g + 2mx + 0.625ex), leff,2 = 137.20 mm, m = 33.60, n = 40.00 "
                                           "mm, 2 bolts: mode 1 = 367.5 kN, mode 2 = 260.7 kN, mode 3 = 325.4 kN: mode 2")))
      << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("Allowable capacity = 260.7 kN"))) << page.toStdString();
  // Four bolts on the 400 plate of 13 mm: 0.9 x 250 x 13^2 = 38.025 kN a unit
  // of leff,1 / m, 0.45 x 250 x 13^2 = 19.0125 kN a mm of leff,2. Outside:
  // mode 1 38.025 x 137.2 / 33.6 = 155.27, mode 2 (2608.5 + 13014.4) / 73.6
  // = 212.27; inside (m 37.15, n 46.44): mode 1 38.025 x 4.45 = 169.21, mode
  // 2 (3143.1 + 15108.9) / 83.59 = 218.36: both in mode 1, 324.48 kN: 1.259
  // fails (403.69 kN and 1.012 with the inner row at 2 pi mx over the lever
  // from the bolts' edge).
  j->boltTopData()->setBoltCountType(bct_Four);
  j->rafterEndPlateData()->setThickness(13);
  j->CalculateGeometry(&settings);
  const R& four = Design(j, crt_EndPlateFlexure);
  EXPECT_NEAR(four.EndPlateFlexure, 408.44 / 324.47, 0.001);
  EXPECT_NEAR(j->calculationData()->GetData(1)->maximumStressRatio(), 408.44 / 324.47, 0.001);
  const QString inner = Lines(j, crt_EndPlateFlexure).join(QStringLiteral("|"));
  EXPECT_TRUE(inner.contains(QStringLiteral("Inner bolt row: leff = min(2 pi m = 233.42, alpha m = min(4.45 m, 4m + 1.25e) "
                                            "= 165.32) = 165.32 mm: alpha m governs")))
      << inner.toStdString();
  EXPECT_TRUE(inner.contains(QStringLiteral("mode 1 = 169.2 kN, mode 2 = 218.4 kN, mode 3 = 325.4 kN: mode 1 (flange yields) governs")))
      << inner.toStdString();
  EXPECT_TRUE(inner.contains(QStringLiteral("Allowable capacity = 324.5 kN"))) << inner.toStdString();
}

// The range of the hollow-face forms, each limit named on its own: b0/t0
// at most 40, 0.5 <= beta = b1 / b0 <= 0.85, the face's and the flange's
// yield at most 460 MPa. 300 x 8 under a 165 flange (37.5, 0.55) is in;
// 250 x 6 (41.7) is too slender; a 165 flange on 350 (0.471) or 200 (0.825
// is in, 165 on 180 = 0.917 is not) too narrow or too wide; C500 is out.
TEST_F(DesignChecksTest, AHollowFaceOutsideItsFormsRangeNamesTheLimit) {
  const struct {
    double b0, t0, b1, fy0, fy1;
    std::uint32_t outside;
  } cases[] = {
      {300, 8, 165, 450, 320, 0},
      {250, 6, 165, 450, 320, cnm_FaceSlenderness},
      {350, 10, 165, 450, 320, cnm_FaceWidthRatio},
      {200, 8, 165, 450, 320, 0},
      {180, 8, 165, 450, 320, cnm_FaceWidthRatio},
      {300, 8, 165, 500, 320, cnm_FaceYield},
      {300, 8, 165, 450, 500, cnm_FaceYield},
      {400, 8, 165, 500, 320, cnm_FaceSlenderness | cnm_FaceWidthRatio | cnm_FaceYield},
  };
  for (const auto& c : cases) {
    ConnectColumnWebInput in;
    in.C.kind = SHS;
    in.C.B = in.C.D = c.b0;
    in.C.tf = in.C.tw = c.t0;
    in.C.fy = in.C.fyw = c.fy0;
    in.bfr = c.b1;
    in.fyr = c.fy1;
    EXPECT_EQ(ConnectColumnFaceLimits(in).outside, c.outside) << c.b0 << " " << c.t0 << " " << c.b1 << " " << c.fy0;
    ZoziRuvururCalculationRecordClass record(nullptr);
    if (c.outside) {
      CheckConnectColumnFace(in, &record, crt_None);
      EXPECT_FALSE(record.recordData.ColumnFaceChecked);
      EXPECT_EQ(record.recordData.ChecksNotMade, c.outside);
      EXPECT_EQ(record.maximumStressRatio(), 0.0);
    }
  }
}

// The welds of applied stiffeners, 6 mm SP fillets along both faces of each
// 50 mm outstand of the pair: 2 x 2 x 50 x 0.8 x 0.6 x 480 x 6 / sqrt 2 =
// 195.50 kN (Cl 9.7.3.10), 8 mm: 260.67 kN.
// Compression (J2's bottom pair): the share the pair is given, min(408.44,
// 2 x 50 x 10 x 0.9 x 250 = 225) = 225 kN: 1.151 fails, 0.863 on 8 mm.
// Bolted tension (J1's top pair at 300 kN m, F = 300e6 / 293.8 = 1021.10
// kN): the bare flange gives min(A = 4 F n / ((m + n) nb) + mp ((m + e) pi
// + 0.5 t2) / (m + n) = 1000.08, B = mp ((2e + t2 - dh) / m + pi) = 765.57,
// its least 517.89, mode 2 of its T-stub worked below) = 517.89 kN, so the
// pair's welds take 503.21 kN: 2.574, which fails the 6 mm welds (1.906
// while the bare flange stood at its mode 1 mechanism, 648.40 kN).
// Without a weld type the welds are a check not made.
TEST_F(DesignChecksTest, StiffenerWeldsTakeTheForceTheStiffenersAreGiven) {
  ConnectColumnWebInput welded = WebInput(J2());
  welded.applyBottomWeb = true;
  welded.stiffenerWeldType = true;
  welded.fuw = 480;
  welded.phiw = 0.8;
  for (const auto& [size, expected] : {std::pair{6.0, 225 / 195.50}, std::pair{8.0, 225 / 260.67}}) {
    welded.sw = size;
    ZoziRuvururCalculationRecordClass r(nullptr);
    r.recordData = Flange(408440);
    CheckConnectColumnWebCompression(welded, &r, crt_None);
    EXPECT_NEAR(r.recordData.CompStiffenerWelds, expected, 0.002) << size;
    EXPECT_FALSE(r.recordData.ChecksNotMade & cnm_StiffenerWelds);
    EXPECT_DOUBLE_EQ(r.maximumStressRatio(), r.recordData.CompStiffenerWelds);
  }
  welded.stiffenerWeldType = false;
  ZoziRuvururCalculationRecordClass none(nullptr);
  none.recordData = Flange(408440);
  CheckConnectColumnWebCompression(welded, &none, crt_None);
  EXPECT_TRUE(none.recordData.ChecksNotMade & cnm_StiffenerWelds);

  ConnectColumnWebInput bolted = WebInput(J1());
  bolted.M = 300;
  bolted.applyTopWeb = true;
  bolted.stiffenerWeldType = true;
  bolted.sw = 6;
  bolted.fuw = 480;
  bolted.phiw = 0.8;
  ZoziRuvururCalculationRecordClass t(nullptr);
  FlangeInTension(bolted, t, 1021100);
  EXPECT_NEAR(t.recordData.ColumnWebTensStiffener, 1021.10 / 517.89, 0.002);
  EXPECT_NEAR(t.recordData.TensStiffenerWelds, (1021.10 - 517.89) / 195.50, 0.002);
  EXPECT_FALSE(t.recordData.ChecksNotMade & cnm_StiffenerWelds);
}
// The bolted column flange, worked on J1's 310UC96.8 (tf 15.4, tw 9.9, b
// 305, fy 300, the fixture's root radius 9.9), g 90, offset 40, holes 22,
// rafter flange 10.2, a stiffener 10 thick with 5 mm fillets, M20 8.8/S
// (Ft,Rd = phi Ntf = 0.8 x 245 x 830 = 162.68 kN a bolt).
// EN 1993-1-8's T-stub: m = (90 - 9.9)/2 - 0.8 x 9.9 = 32.13, e = (305 -
// 90)/2 = 107.5, p = 10.2 + 2 x 40 = 90.2; n = min(emin, 1.25 m) = min(e,
// the 200 plate's (200 - 90)/2 = 55, 40.16) = 40.16. Table 6.2 (phi 0.9 on
// fy): mode 1 0.9 fy tf^2 Sum leff,1 / m = 64.0332 / 32.13 = 1.99294 kN a
// mm; mode 2 (0.45 fy tf^2 Sum leff,2 + n Sum Ft) / (m + n), 0.45 fy tf^2 =
// 32016.6 N; mode 3 Sum Ft.
// - Table 6.4, a row alone: leff,1 = min(2 pi m = 201.88, 4m + 1.25e =
//   262.90), leff,2 = 262.90: mode 1 402.33, mode 2 (8.4171e6 + 40.16 x
//   325.36e3) / 72.29 = 297.19, mode 3 325.36: mode 2, 297.19 kN.
// - Two rows: alone 2 x 297.19; as one group leff,1 = leff,2 = min(2 pi m +
//   2p = 382.28, 4m + 1.25e + p = 353.10) = 353.10: mode 1 703.70, mode 2
//   (11.305e6 + 40.16 x 650.72e3) / 72.29 = 517.89, mode 3 650.72: the
//   group in mode 2, 517.89 kN (mode 1 alone read 703.70).
// - The column's end e1 = 30 above the row: leff,1 = min(2 pi m, pi m + 2e1
//   = 160.94, 4m + 1.25e, 2m + 0.625e + e1 = 161.45) = 160.94, leff,2 =
//   161.45: mode 1 320.74, mode 2 252.26: 252.26 kN; two rows, the group
//   min(pi m + p, 2e1 + p = 150.2) + (pi m + p = 191.14) = 341.34 circular,
//   min(2m + 0.625e + 0.5p, e1 + 0.5p = 75.1) + 176.55 = 251.65
//   non-circular: mode 1 501.52, mode 2 472.96 kN, below the rows alone
//   (252.26 + 297.19).
// - Table 6.5 beside a stiffener: alpha m = min(4.45 m = 142.98, 4m + 1.25e)
//   (the chart's least curve; Fig. 6.11 is not read): mode 1 284.95, mode 2
//   244.08 a row, below the bare flange, which the stiffened flange keeps.
// - Other bolts, one row: M30 (372.50 kN) leaves mode 1, 402.33 kN (mode 2
//   530.32); M16 (0.8 x 157 x 830 = 104.25 kN) mode 3, 208.50 kN (mode 2
//   232.26): its bolts fail before the flange pries.
// The flange's own mechanism, worked region by region: each half beside the
// web is a plate held along the root line m from the bolts, free at its edge
// e beyond them; a triangle from the root line's ends (u and p either side of
// a row) to the bolt turns d/m about it, strips beyond turn d/u and d/p about
// lines across the flange. A half and a row take mp d ((1/u + 1/p)(2m + 2e -
// dh) + (2u + 2p - dh) / m), u = sqrt(m (m + e - dh/2)) = 64.287; 2m + 2e -
// dh = 257.26; for all four halves mp x 4 x 0.9 = 64.0332 kN a unit. Two
// rows with no stiffener as one group: 32.017 x (2 x 257.26 / u + (4u + 2p -
// 2dh) / m) = 648.40 kN, below the T-stub's mode 1 703.70 (the holes it
// leaves out), above its mode 2; one row 32.017 x (2 x 257.26 / u + (4u -
// dh) / m) = 490.56. To the stiffener's weld toe, p = (90.2 - 10 - 10)/2 =
// 35.1: 1077.87 kN (two rows), 538.93 (one).
// 800 kN on the bare two rows fails at 1.545. Outside the T-stub's range
// (the column's end at or below the row, or a gauge of 25 that puts the
// bolts on the root, m = -0.37) the flange reads not checked, naming the limit.
TEST_F(DesignChecksTest, TheBoltedColumnFlangeTakesTheLeastOfItsPatterns) {
  struct Case {
    int rows;
    bool stiffened;
    double end;  // to the column's end; 0: none
    double ntf, capacity;
    int mode;
    double Ft = 162.68e3;
  };
  for (const Case& c : {Case{2, false, 0, 408440, 517.89, 2}, Case{2, true, 0, 408440, 517.89, 2},
                        Case{2, false, 0, 800e3, 517.89, 2}, Case{1, false, 0, 408440, 297.19, 2},
                        Case{1, true, 0, 408440, 297.19, 2}, Case{1, false, 30, 408440, 252.26, 2},
                        Case{2, false, 30, 408440, 472.96, 2}, Case{1, true, 30, 408440, 252.26, 2},
                        Case{1, false, 0, 408440, 402.33, 1, 372.504e3}, Case{1, false, 0, 408440, 208.50, 3, 104.248e3}}) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, stiffened " << c.stiffened << ", end " << c.end << ", Ft " << c.Ft);
    ConnectColumnWebInput in = WebInput(J1());
    ASSERT_EQ(in.boltRows, 2);
    ASSERT_DOUBLE_EQ(in.C.r, 9.9);
    ASSERT_NEAR(in.boltTension, 162.68e3, 0.01);
    in.boltTension = c.Ft;
    in.boltRows = c.rows;
    in.applyTopWeb = in.applyBottomWeb = c.stiffened;
    in.hasColumnEnd = c.end > 0;
    in.columnEnd = c.end;
    ZoziRuvururCalculationRecordClass r(nullptr);
    FlangeInTension(in, r, c.ntf);
    const double ratio = r.recordData.StiffenedColTensFlange;
    EXPECT_TRUE(std::isfinite(ratio));
    EXPECT_NEAR(ratio, c.ntf / 1000 / c.capacity, 0.0005);
    EXPECT_FALSE(r.recordData.ColumnFlangeNotChecked);
    // The record keeps the T-stub the ratio took, its mode named.
    const ConnectTStubTaken& t = r.recordData.ColumnFlangeTStub;
    EXPECT_EQ(t.by, int(ttb_TStub));
    EXPECT_NEAR(t.capacity, c.capacity, 0.01);
    ASSERT_GE(t.count, 1);
    const ConnectTStubTaken::Part& part = t.parts[0];
    const double least = std::min({part.mode1, part.mode2, part.mode3});
    EXPECT_DOUBLE_EQ(c.mode == 1 ? part.mode1 : c.mode == 2 ? part.mode2 : part.mode3, least);
    EXPECT_EQ(t.boltsFirst, c.mode == 3);
    EXPECT_EQ(ConnectTStubLabel(t), QStringLiteral("T-stub mode %1, %2 kN").arg(c.mode).arg(c.capacity, 0, 'f', 1));
    // Bare, the unstiffened ratio is never below the flange's.
    if (!c.stiffened) EXPECT_GE(r.recordData.ColumnWebTensStiffener, ratio - 1e-9);
  }
  ConnectColumnWebInput in = WebInput(J1());
  in.applyTopWeb = in.applyBottomWeb = false;
  ZoziRuvururCalculationRecordClass bare(nullptr);
  FlangeInTension(in, bare, 800e3);
  EXPECT_NEAR(bare.maximumStressRatio(), 800 / 517.89, 0.001);
  // Outside the range: never a pass, never a 0 that reads as one.
  struct Outside {
    double gauge, end;  // an end of 0: the row at the column's end itself
    std::uint32_t limit;
  };
  for (const Outside& o : {Outside{90, -40, cnm_FlangeTStubEdge}, Outside{90, 0, cnm_FlangeTStubEdge},
                           Outside{25, 400, cnm_FlangeTStubLever}}) {
    SCOPED_TRACE(testing::Message() << "gauge " << o.gauge << ", end " << o.end);
    ConnectColumnWebInput x = WebInput(J1());
    x.applyTopWeb = x.applyBottomWeb = false;
    x.gauge = o.gauge;
    x.hasColumnEnd = true;
    x.columnEnd = o.end;
    ZoziRuvururCalculationRecordClass r(nullptr);
    FlangeInTension(x, r, 408440);
    const std::uint32_t limit = o.limit;
    EXPECT_EQ(r.recordData.ChecksNotMade & (cnm_FlangeTStubEdge | cnm_FlangeTStubLever), limit);
    EXPECT_TRUE(r.recordData.ColumnFlangeNotChecked);
    EXPECT_EQ(r.recordData.StiffenedColTensFlange, 0.0);
    EXPECT_EQ(r.recordData.ColumnWebTensStiffener, 0.0);
    EXPECT_FALSE(ConnectChecksNotMadeNames(limit).isEmpty());
  }
}

// A doubler behind the stiffened flange (EN 1993-1-8 6.2.4.3): mode 1 with
// backing plates, (fy tf^2 + 0.5 fyd td^2) 0.9 Sum leff / m over the bare
// flange's lengths (Table 6.4), a 10 mm plate of 250 MPa: (71.148 + 12.5) x
// 0.9 x 353.10 / 32.13 = 827.33 kN (two rows), x 201.88 / 353.10 = 473.02
// (one). The backing plates do not hold the root, so modes 2 and 3 stand as
// the flange's own: (0.45 fy tf^2 Sum leff,nc + n Sum Ft) / (m + n), n =
// min(e, the plate's (200 - 90)/2 = 55, 1.25 m = 40.16) = 40.16, the
// non-circular 353.10 (two rows, 4 bolts) or 262.90 (one, 2 bolts):
// - M20, phi Ntf 162.68 kN: two rows (11.305e6 + 26.134e6) / 72.29 =
//   517.89, the bare flange's own mode 2, which the doubler does not raise;
// - M24 (234.39): 677.25, mode 2 governs over the stiffened flange's 648.40
//   (the bare mechanism; beside the stiffener 2 x 284.95); M30 (372.50):
//   984.16, mode 1's 827.33 governs; one row of M30: min(473.02, 530.32) =
//   473.02 against 402.33 stiffened.
TEST_F(DesignChecksTest, ADoublerPlateTakesModeOneAndModeTwo) {
  struct Case {
    int rows;
    double Ft, capacity;
  };
  for (const Case& c : {Case{2, 162.68e3, 517.89}, Case{2, 234.392e3, 677.25}, Case{2, 372.504e3, 827.33},
                        Case{1, 372.504e3, 473.02}}) {
    SCOPED_TRACE(testing::Message() << c.rows << " rows, Ft " << c.Ft);
    ConnectColumnWebInput in = WebInput(J1());
    in.boltRows = c.rows;
    in.boltTension = c.Ft;
    in.applyTopWeb = in.applyBottomWeb = true;
    in.applyDoubler = true;
    in.td = 10;
    in.fyd = 250;
    ZoziRuvururCalculationRecordClass r(nullptr);
    FlangeInTension(in, r, 1.2e6);
    ASSERT_TRUE(r.recordData.DoublePlatesRequired);
    EXPECT_NEAR(r.recordData.StiffenedColTensFlange, 1200 / c.capacity, 0.001);
    // The page's line reads with its space and what governs.
    ZoziRuvururCalculationRecordClass page(nullptr);
    page.recordData = Flange(1.2e6);
    CheckConnectColumnWebTension(in, &page, crt_None);
    CheckConnectColumnFlangeTension(in, &page, crt_ColTensionFlange);
    QString lines;
    for (int i = 1; i <= page.numberOfResultInfo(); ++i) lines += page.GetResultInfo(i)->description() + u'|';
    const QRegularExpressionMatch printed =
        QRegularExpression(QStringLiteral("Flange \\+ Doubler plate Tension Capacity = ([0-9.]+) kN: ")).match(lines);
    ASSERT_TRUE(printed.hasMatch()) << lines.toStdString();
    EXPECT_NEAR(printed.captured(1).toDouble(), c.capacity, 0.06);
    // Without it applied the stiffened flange stands.
    in.applyDoubler = false;
    ZoziRuvururCalculationRecordClass plain(nullptr);
    FlangeInTension(in, plain, 1.2e6);
    EXPECT_NEAR(plain.recordData.StiffenedColTensFlange,
                1200 / (c.rows == 1 ? 402.33 : c.Ft < 200e3 ? 517.89 : 648.40), 0.001);
  }
}
