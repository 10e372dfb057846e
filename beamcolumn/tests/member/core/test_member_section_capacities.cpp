// What a section feature leaves of a library section at a check point,
// read from a member calculated end to end: the capacity there against the
// hand calculation.
#include "DefaultLibraryMemberSupport.h"
#include "SteelWorkingStress.h"
#include "VeskCompCope.h"
#include "VeskCompMemberSpan.h"

using namespace default_library_member;

namespace section_capacities_test {

// The default library's 310UB40.4 (d 304, bf 165, tf 10.2 < 11 mm: fy 320,
// AS/NZS 3679.1) bends about its mid-height: the record's centroid is 152
// above the bottom and 82.5 across.
// AS 1250 Cl 5.6.1 at l/r = 156.7, K1 = 1, K2 = 0, C1 = C2 = 152:
//   B = 2 650 000 / 156.7² = 107.92
//   A = B √(1 + (156.7 · 10.2 / 304)² / 20) = 107.92 · 1.5434 = 166.57
//   Fob = (B K2 + A) K1 C2 / C1 · 1.2 (a UB of T/t ≤ 2) = 199.88
//   Fbc = Fob (0.55 − 0.1 Fob / fy) = 97.45 MPa at fy 320, 96.6 at fy 300
//   (half the width taken as the centroid gave C2/C1 = 221.5 / 82.5 and
//   Fbc 172.9: more than the section's own half height allows).
// Over 3000 + 4000 with the compression flange free over the member,
// l/r = 7000 / 38.318 = 182.68:
//   B = 79.41; A = 79.41 · √(1 + 6.1294² / 20) = 134.72; Fob = 161.67
//   Fbx = 161.67 (0.55 − 0.1 · 161.67 / 320) = 80.75 MPa (80.2 at fy 300,
//   not 160.3).
// At 30 kN/m the support moment of the two spans is
//   M = w (L1³ + L2³) / (8 (L1 + L2)) = 30 · 91 / 56 = 48.75 kNm,
//   fb = M / Z = 48.75e6 / 568e3 ≈ 86 MPa > Fbx: the beam fails in bending
//   there (it passed on the doubled Fbx).
TEST_F(DefaultLibraryMemberTest, AUniversalBeamInWorkingStressBucklesAboutItsMidHeight) {
  Beam(QStringLiteral("3000 4000"), dmt_PermissibleStress);
  Steel("Universal Beams", "310UB40.4", "300");
  Load("A", "U", "10");
  ASSERT_TRUE(Calculate()) << calculation_test::CodesAndMessages();
  const SpanMaterialDataClass& record = *PointAt(1500)->spanMaterialData;
  EXPECT_DOUBLE_EQ(record.spanData.cy, 152);
  EXPECT_DOUBLE_EQ(record.spanData.Cx, 82.5);
  ASSERT_EQ(record.spanData.GradeValues, 320);
  EXPECT_NEAR(CalcSteelFbc(record, 0, 1, 156.7).value, 97.45, 97.45 * 0.005);
  SpanMaterialDataClass at300(nullptr);
  at300.basicData = record.basicData;
  at300.spanData = record.spanData;
  at300.spanData.GradeValues = 300;
  EXPECT_NEAR(CalcSteelFbc(at300, 0, 1, 156.7).value, 96.6, 96.6 * 0.005);

  for (double x : {1500.0, 3018.0, 5000.0}) {
    EXPECT_NEAR(At(x).Fbx, 80.75, 80.75 * 0.005) << x;
    EXPECT_TRUE(std::isfinite(At(x).Fbx));
  }
  EXPECT_EQ(member->calculationStatus(), cst_CalculationPass);

  member->memberLoadsX()->GetMemberLoad(1)->setMagnitude(QStringLiteral("30"));
  ASSERT_TRUE(Calculate()) << calculation_test::CodesAndMessages();
  EXPECT_GT(Ratio(at_Moment, 3018), 1.0);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationFailed);
}

// Two 90 x 45 F17 seasoned softwood members side by side, not joined: the
// record holds one counted piece and the checks take two. A left taper to
// 89 over 600 of a 1000 span (limit states, combination 1: k1 0.57, phi
// 0.95, k9 1.14 for two members, AS 1720.1 Tables 2.1, 2.3, 2.7):
//   plain:  phi Mx = 0.95 · 0.57 · 1.14 · 42 · 2 · 45 · 90² / 6 = 3.150 kNm
//           phi Vd = 0.95 · 0.57 · 3.6 · 2 · (2/3) · 45 · 90 = 10.53 kN
//   taper:  phi Mx = 3.150 (89/90)² = 3.080 kNm, phi Vd = 10.53 · 89/90 = 10.41 kN
//   (all pieces' width in the record, counted twice, gave 6.161 and 20.8).
// At 18.5 kN/m, M* = 1.35 · 18.5 · 1² / 8 = 3.122 kNm at midspan, inside
// the taper: more than 3.080 there (fail), less than the plain 3.150.
TEST_F(DefaultLibraryMemberTest, ATaperOnPiecesNotJoinedKeepsOneCountedPiece) {
  Beam(QStringLiteral("1000"));
  Timber("Seasoned Softwood", "F17", 90, 45, 2);
  Load("A", "U", "18.5");
  VeskCompCopeClass* taper = member->GetMemberXYSpan(true, 1)->copeLeft();
  taper->setApply(true);
  taper->setUserLength(600);
  taper->setStartDepth(89);
  taper->setEndDepth(89);
  ASSERT_TRUE(Calculate()) << calculation_test::CodesAndMessages();
  EXPECT_NEAR(At(800).Fbx, 3.150, 3.150 * 0.005) << "past the taper";
  EXPECT_NEAR(At(800).Fbs, 10.53, 10.53 * 0.005);
  for (double x : {0.0, 300.0, 500.0}) {
    EXPECT_NEAR(At(x).Fbx, 3.080, 3.080 * 0.005) << x;
    EXPECT_NEAR(At(x).Fbs, 10.41, 10.41 * 0.005) << x;
  }
  EXPECT_GT(Ratio(at_Moment, 500), 1.0);
  EXPECT_LT(Ratio(at_Moment, 500), 1.02);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationFailed);
}

}  // namespace section_capacities_test
