// The column web, weld-all-round and bolt tension checks driven from their
// inputs, each with a case AS 4100 fails.
#include <cmath>
#include <optional>

#include "BoltTopData.h"
#include "ConnectBoltChecks.h"
#include "ConnectColumnWebChecks.h"
#include "ConnectPlateChecks.h"
#include "ConnectWeldChecks.h"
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
// eta = 0.39755: 0.9 x 320 x 9.9^2 / 0.60317 x (2 x 0.39755 + 4 x 0.77664)
// = 46797.3 x 3.90166 = 182.59 kN. Under 136.15 kN (40 kN m over 293.8):
// 0.746; under J1's 408.44 kN: 2.237 fails. A patch of 260 across keeps
// beta at 0.85: 0.9 x 320 x 98.01 / 0.15 x (2 x 0.39755 + 4 x 0.38730) =
// 188179 x 2.34431 = 441.15 kN. Under a reversed moment the
// bottom group pulls: the same force gives the same ratio; a side in
// compression pulls nothing.
TEST_F(DesignChecksTest, AWebJointBendsTheColumnWebOutOfItsPlane) {
  ConnectColumnWebInput in = Column310UC96();
  in.patchAlong = 110.2;
  const struct {
    double across, M, ntf, expected;
  } cases[] = {
      {110, 40, 136.15e3, 136.15 / 182.59},
      {110, 120, 408.44e3, 408.44 / 182.59},
      {260, 120, 408.44e3, 408.44 / 441.15},
      {110, -120, -408.44e3, 408.44 / 182.59},
      {110, 120, -50e3, 0.0},
  };
  for (const auto& c : cases) {
    in.patchAcross = c.across;
    in.M = c.M;
    ZoziRuvururCalculationRecordClass record(nullptr);
    record.recordData.ColumnFlangeTensLoad_NTF = c.ntf;
    CheckConnectColumnWebBending(in, &record, crt_ColTensionFlange);
    EXPECT_NEAR(record.recordData.ColumnWebBending, c.expected, 0.002) << c.across << " " << c.M;
    EXPECT_TRUE(std::isfinite(record.maximumStressRatio()));
  }
}

// A yield-line value is an upper bound: no form may stand above the
// mechanism it rests on. The thin plate's form (2 + 2.8 beta) / sqrt(1 -
// 0.9 beta) against the patch mechanism 2 eta / (1 - beta) + 4 / sqrt(1 -
// beta) of a plate of its own thickness (eta = t1 / b0 -> 0, the least):
// beta 0.3: 2.84 / 0.854 = 3.33 under 4.78; 0.55: 3.54 / 0.711 = 4.98 under
// 5.96; 0.85: 4.38 / 0.485 = 9.03 under 10.33. Both read through the web
// bending check of a welded flange on the 9.9 mm web (b0 277.2, fy 320),
// which takes the lesser: the plate form throughout.
TEST_F(DesignChecksTest, TheYieldLineFormsStandBelowTheirMechanisms) {
  ConnectColumnWebInput in = Column310UC96();
  in.patchIsFlange = true;
  in.patchAlong = 0.01;
  in.M = 100;
  const double b0 = 277.2, m = 0.9 * 320 * 9.9 * 9.9;  // N
  for (double beta : {0.3, 0.55, 0.85}) {
    const double mechanism = m * (2 * in.patchAlong / b0 / (1 - beta) + 4 / std::sqrt(1 - beta));
    const double plate = m * (2 + 2.8 * beta) / std::sqrt(1 - 0.9 * beta);
    EXPECT_LT(plate, mechanism) << beta;
    in.patchAcross = beta * b0;
    ZoziRuvururCalculationRecordClass record(nullptr);
    record.recordData.ColumnFlangeTensLoad_NTF = 100e3;
    CheckConnectColumnWebBending(in, &record, crt_None);
    EXPECT_NEAR(record.recordData.ColumnWebBending, 100e3 / plate, 1e-3) << beta;
  }

  // The end plate's form 0.9 fyp (bp / 2) tp^2 / mx for the bolt pair on its
  // extension is the T-stub of EN 1993-1-8 Table 6.6 (the row outside the
  // tension flange) at leff = 0.5 bp; that table's other patterns can be
  // shorter, and the least holds: circular 2 pi mx, pi mx + g, pi mx + 2e;
  // non-circular 4 mx + 1.25 ex, e + 2 mx + 0.625 ex, 0.5 bp, 0.5 g + 2 mx +
  // 0.625 ex. J1's M20 at offset 40: mx = 40 - 10 = 30, ex = 2 x 20 = 40,
  // 20 mm plate of 250 MPa, 408.44 kN; e = (bp - g) / 2. Four bolts add the
  // inner row at 0.5 bp: C = 0.9 x 250 x 400 x (leff + inner) / 30.
  // - 200 wide, g 90 (e 55): 188.50, 184.25, 204.25, 170, 140, 100, 130:
  //   0.5 bp, 3000 x 200 = 600 kN with four bolts, 300 kN with two (fails).
  // - 400 wide, two bolts (e 155): 188.50, 184.25, 404.25, 170, 240, 200,
  //   130: 0.5 g + 2 mx + 0.625 ex = 45 + 60 + 25 governs, 3000 x 130 = 390
  //   kN where the full width read 600: 1.047 fails (0.681 passed).
  // - 300 wide, four bolts (e 105): 130 against 150: 3000 x 280 = 840 kN.
  // - 250 wide, two bolts, a short extension ex 25 (e 80): 151.25, 155.625,
  //   125 against 45 + 60 + 15.625 = 120.625: 361.875 kN, 1.129 fails.
  // - 400 wide, g 140 (e 130), a long extension ex 100: 245, 252.5, 200,
  //   70 + 60 + 62.5 = 192.5 against the circle 2 pi 30 = 188.50: 565.49 kN.
  // A circular fan round a bolt collapses at pi fyp tp^2 whatever its
  // radius, so no plate carries more than 0.9 pi fyp tp^2 = 282.74 kN a bolt
  // counted (a centre bolt beside a pair adds nothing): the row inside the
  // flange takes min(0.5 bp, 2 pi mx), and every form stops at its fans.
  // - 400 wide, four bolts (e 155): outer 130 as above, inner min(200,
  //   188.50): 3000 x 318.50 = 955.49 kN where the full inner width read 990;
  //   five bolts the same; either plate, the column's too.
  // - One centre bolt, 200 wide: 0.45 x 250 x 200 x 20^2 / 30 = 300 kN
  //   against its fan 282.74 kN, 5.8 % below; either plate.
  // - Two inside, 400 wide: 0.45 x 250 x 400 x 400 / 30 = 600 kN against two
  //   fans 565.49 kN; 200 wide 300 stands. Three, 400 wide: 390 as two.
  // - Bolts beside the flange (offset 8 < d / 2) at g 180 on 200: e = 10,
  //   0.45 x 250 x 180 x 400 / 10 = 810 kN against two fans 565.49 kN; four
  //   bolts 1620 kN against four fans 1130.97 kN.
  // The row beside the flange is held by the web as well as the flange, so
  // its own pattern turns three regions (CornerPatternWork). J1's 310UB40.4
  // web 6.1, M20 (mx 30), g 140 on a 300 plate: m1 = (140 - 6.1) / 2 - 10 =
  // 56.95, e = 80. With d 60 and k 170, G's plane is w = 0.0075959 x +
  // 0.0094569 y + 1, Y = (80, -14.20); the hinges web 1.5803, flange 4.5650,
  // D-K 2.1307, C-B 2.4251, D-B 1.1364, B-Y 3.5311: 15.3686 mp a bolt, a row
  // 7.684 fyp tp^2, leff 7.684 x 30 = 230.5 mm. The form takes the row at
  // min(0.5 bp = 150, 2 pi mx = 188.5) = 150: below the pattern, whose least
  // over where its line runs stands above min(0.5 bp / mx, 2 pi) for each
  // plate below (the form's 900 kN for four bolts is in the table).
  EXPECT_NEAR(CornerPatternWork(56.95, 30, 80, 60, 170).value_or(0), 15.3686, 0.001);
  for (const auto& [g, bp] : {std::pair{90.0, 200.0}, std::pair{140.0, 300.0}, std::pair{200.0, 280.0}, std::pair{90.0, 400.0}}) {
    const double mx = 30, m1 = (g - 6.1) / 2 - 10, e = (bp - g) / 2;
    double least = 1e9;
    for (int i = 1; i <= 40; ++i)
      for (int k = -4; k <= 60; ++k)
        if (const auto w = CornerPatternWork(m1, mx, e, 0.2 * i * mx, 0.2 * k * mx)) least = std::min(least, *w);
    ASSERT_LT(least, 1e8) << g << " " << bp;  // the pattern has room on each plate
    EXPECT_GT(least / 2, std::min(0.5 * bp / mx, 2 * M_PI)) << g << " " << bp;
  }
  ZoziRuvururJointClass* j = J1();
  const struct {
    BoltCountTypeSet bolts;
    int bp, g, ex;
    double capacity;  // kN
    bool columnPlate = false;
    int offset = 40;
  } plates[] = {
      {bct_Four, 200, 90, 40, 600},        {bct_TwoOutside, 200, 90, 40, 300},  {bct_TwoOutside, 400, 90, 40, 390},
      {bct_Four, 300, 90, 40, 840},        {bct_TwoOutside, 250, 90, 25, 361.875},
      {bct_TwoOutside, 400, 140, 100, 565.487},
      {bct_Four, 400, 90, 40, 955.487},    {bct_Five, 400, 90, 40, 955.487},    {bct_Four, 400, 90, 40, 955.487, true},
      {bct_One, 200, 90, 40, 282.743},     {bct_One, 200, 90, 40, 282.743, true},
      {bct_TwoInside, 400, 90, 40, 565.487}, {bct_TwoInside, 200, 90, 40, 300}, {bct_Three, 400, 90, 40, 390},
      {bct_TwoOutside, 200, 180, 40, 565.487, false, 8}, {bct_Four, 200, 180, 40, 1130.973, false, 8},
      {bct_Four, 300, 140, 40, 900},
  };
  for (const auto& c : plates) {
    j->boltTopData()->setBoltCountType(c.bolts);
    j->boltTopData()->setGauge(c.g);
    j->rafterEndPlateData()->setWidth(c.bp);
    j->CalculateGeometry(&settings);
    j->boltTopData()->setOffSet(c.offset);
    EndPlateDataClass* plate = c.columnPlate ? static_cast<EndPlateDataClass*>(j->columnEndPlateData())
                                             : static_cast<EndPlateDataClass*>(j->rafterEndPlateData());
    plate->setWidth(c.bp);
    plate->setThickness(20);
    plate->setYieldStress(250);
    plate->plateData.TopEndEdgeDistance = c.ex;
    ZoziRuvururCalculationRecordClass record(nullptr);
    record.recordData = Flange(408440);
    CheckConnectEndPlateFlexure(j, &record, crt_None, c.columnPlate);
    const double ratio = c.columnPlate ? record.recordData.ColumnEndPlateFlexure : record.recordData.EndPlateFlexure;
    EXPECT_NEAR(ratio, 408.44 / c.capacity, 0.001)
        << c.bolts << " " << c.bp << " " << c.g << " " << c.ex << " " << c.columnPlate << " " << c.offset;
    EXPECT_TRUE(std::isfinite(ratio));
  }
  // On the job's road the wide plate's joint fails on the pattern it prints.
  j->boltTopData()->setOffSet(40);
  j->boltTopData()->setBoltCountType(bct_TwoOutside);
  j->boltTopData()->setGauge(90);
  j->rafterEndPlateData()->setWidth(400);
  j->CalculateGeometry(&settings);
  const R& r = Design(j, crt_EndPlateFlexure);
  EXPECT_NEAR(r.EndPlateFlexure, 408.44 / 390, 0.001);
  EXPECT_GT(j->calculationData()->GetData(1)->maximumStressRatio(), 1.0);
  const QString page = Lines(j, crt_EndPlateFlexure).join(QStringLiteral("|"));
  EXPECT_TRUE(page.contains(QStringLiteral("= 130.0 mm: 0.5g + 2mx + 0.625ex governs"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("Allowable capacity = 0.9 * 130.0 * 20.0^2 * 250 / (30.0*1000) = 390 kN")))
      << page.toStdString();
  // Four bolts on the 400 plate of 13 mm: 0.9 x 250 x 13^2 / 30 = 1267.5 N
  // a mm, x (130 + 188.50) = 403.69 kN: 1.012 fails the joint, where the
  // full inner width read 1267.5 x 330 = 418.28 kN and 0.976 passed it.
  j->boltTopData()->setBoltCountType(bct_Four);
  j->rafterEndPlateData()->setThickness(13);
  j->CalculateGeometry(&settings);
  const R& four = Design(j, crt_EndPlateFlexure);
  EXPECT_NEAR(four.EndPlateFlexure, 408.44 / 403.69, 0.001);
  EXPECT_NEAR(j->calculationData()->GetData(1)->maximumStressRatio(), 408.44 / 403.69, 0.001);
  const QString inner = Lines(j, crt_EndPlateFlexure).join(QStringLiteral("|"));
  EXPECT_TRUE(inner.contains(QStringLiteral("Inner bolt row: leff = min(0.5bp = 200.0, 2 pi mx = 188.5) = 188.5 mm")))
      << inner.toStdString();
  EXPECT_TRUE(inner.contains(QStringLiteral("= 0.9 * (130.0 + 188.5) * 13.0^2 * 250 / (30.0*1000) = 404 kN")))
      << inner.toStdString();
  // Two bolts inside the flange on the 400 plate of 20 mm: the full width's
  // 600 kN gives way to their fans, 565 kN, printed as worked.
  j->boltTopData()->setBoltCountType(bct_TwoInside);
  j->rafterEndPlateData()->setThickness(20);
  j->CalculateGeometry(&settings);
  EXPECT_NEAR(Design(j, crt_EndPlateFlexure).EndPlateFlexure, 408.44 / 565.487, 0.001);
  const QString fans = Lines(j, crt_EndPlateFlexure).join(QStringLiteral("|"));
  EXPECT_TRUE(fans.contains(QStringLiteral("0.45 * 400.0 * 20.0^2 * 250 / (30.0*1000) = 600 kN|")))
      << fans.toStdString();
  EXPECT_TRUE(fans.contains(QStringLiteral("Circular fans: 0.9 * pi * 2 bolts * 20.0^2 * 250 /1000 = 565 kN governs")))
      << fans.toStdString();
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
// kN): the bare flange gives min(A = 0.69052 F + 370.02, B = 936.85, its two
// rows yielding as one group 744.99) = 744.99 kN (below), so the pair's welds
// take 276.11 kN: 1.412, which fails the 6 mm welds (0.431 while the bare
// flange was taken at B).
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
  EXPECT_NEAR(t.recordData.ColumnWebTensStiffener, 1021.10 / 744.99, 0.002);
  EXPECT_NEAR(t.recordData.TensStiffenerWelds, (1021.10 - 744.99) / 195.50, 0.002);
  EXPECT_FALSE(t.recordData.ChecksNotMade & cnm_StiffenerWelds);
}
// The bolted column flange's mechanism, worked on J1's 310UC96.8 (tf 15.4,
// tw 9.9, B 305, fy 300), g 90, offset 40, holes 22, rafter flange 10.2,
// stiffener 10 with 5 mm fillets. Each half of the flange beside the web is
// a plate held along the web toe, m = (90 - 9.9 - 2 x 15.4) / 2 = 24.65 from
// the bolts, free at its edge e1 = (305 - 90) / 2 = 107.5 beyond them. The
// regions: a triangle from the web toe (its ends u and p either side of a
// row) to the bolt, turning d/m about the toe; beyond it, strips turning d/u
// and d/p about lines across the flange. By the rule that a region's work is
// mp x its turn x its lines projected on its axis, a half and a row take
// mp d ((1/u + 1/p)(2m + 2e1 - dh) + (2u + 2p - dh) / m), least at
// u = sqrt(m (m + e1 - dh/2)) = 54.647; 2m + 2e1 - dh = 242.3 and, for all
// four halves and rows, mp x 4 x 0.9 = 0.9 fy tf^2 = 64.033 kN a unit.
// - Two rows t2 = 10.2 + 2 x 40 = 90.2 apart, stiffened: the lines stop at
//   the weld toe, p = (90.2 - 10 - 10) / 2 = 35.1: 64.033 x (0.046789 x
//   242.3 + 157.49 / 24.65) = 1135.07 kN.
// - Unstiffened, the rows meeting half way (p 45.1) give 1089.01 kN, but
//   the flange between them can move with the bolts: the lines between the
//   rows go, the triangle spans both rows (its toe t2 + 2u, a line t2 along
//   the bolts): 64.033 / 2 x (2 x 242.3 / u + (4u + 2 t2 - 2 dh) / m) =
//   32.017 x (8.8677 + 14.4012) = 744.99 kN, 32 % below.
// - One row (the bottom pair): 32.017 x (2 x 242.3 / u + (4u - dh) / m) =
//   32.017 x (8.8677 + 7.9751) = 539.26 kN bare; stiffened on one side,
//   32.017 x (11.3370 + 6.3892) = 567.53 kN.
// 800 kN on the bare two rows: 1.074 fails (0.867 before, on A = 0.69052 x
// 800 + 370.02 = 922.44).
TEST_F(DesignChecksTest, TheBoltedColumnFlangeTakesItsLeastMechanism) {
  struct Case {
    int rows;
    bool stiffened;
    double ntf, capacity;
  };
  for (const Case& c : {Case{2, true, 408440, 1135.07}, Case{2, false, 408440, 744.99}, Case{2, true, 1.2e6, 1135.07},
                        Case{2, false, 800e3, 744.99}, Case{1, false, 408440, 539.26}, Case{1, true, 408440, 567.53}}) {
    ConnectColumnWebInput in = WebInput(J1());
    ASSERT_EQ(in.boltRows, 2);
    in.boltRows = c.rows;
    in.applyTopWeb = in.applyBottomWeb = c.stiffened;
    ZoziRuvururCalculationRecordClass r(nullptr);
    FlangeInTension(in, r, c.ntf);
    const double ratio = r.recordData.StiffenedColTensFlange;
    EXPECT_TRUE(std::isfinite(ratio));
    EXPECT_NEAR(ratio, c.ntf / 1000 / c.capacity, 0.0005) << c.rows << " " << c.stiffened << " " << c.ntf;
    // Bare, the unstiffened ratio is never below its mechanism's.
    if (!c.stiffened) EXPECT_GE(r.recordData.ColumnWebTensStiffener, ratio - 1e-9) << c.rows << " " << c.ntf;
  }
  ConnectColumnWebInput in = WebInput(J1());
  in.applyTopWeb = in.applyBottomWeb = false;
  ZoziRuvururCalculationRecordClass bare(nullptr);
  FlangeInTension(in, bare, 800e3);
  EXPECT_GT(bare.maximumStressRatio(), 1.07);
}

// A doubler behind the stiffened flange of two rows: the T-stub (4 Mpl +
// 2 Mbp) / m over the least effective length of the unstiffened flange (EN
// 1993-1-8 6.2.4.3, Table 6.4): each row min(2 pi m = 154.88, 4m + 1.25e1 =
// 232.98), two of them 309.76; the group min(2 pi m + 2 t2 = 335.28,
// 4m + 1.25e1 + t2 = 323.18): 309.76. A 10 mm plate of 250 MPa:
// (300 x 15.4^2 + 10^2 x 250 / 2) / 1000 x 0.9 x 309.76 / 24.65 = 946.04 kN
// (987.00 on the group's 323.18 alone); 1200 kN: 1.268. One row: 154.88.
TEST_F(DesignChecksTest, ADoublerPlateTakesTheFlangesLeastEffectiveLength) {
  for (const auto& [rows, capacity] : {std::pair{2, 946.04}, std::pair{1, 946.04 * 154.88 / 309.76}}) {
    ConnectColumnWebInput in = WebInput(J1());
    in.boltRows = rows;
    in.applyTopWeb = in.applyBottomWeb = true;
    in.applyDoubler = true;
    in.td = 10;
    in.fyd = 250;
    ZoziRuvururCalculationRecordClass r(nullptr);
    FlangeInTension(in, r, 1.2e6);
    ASSERT_TRUE(r.recordData.DoublePlatesRequired) << rows;
    EXPECT_NEAR(r.recordData.StiffenedColTensFlange, 1200 / capacity, 0.001) << rows;
  }
}
