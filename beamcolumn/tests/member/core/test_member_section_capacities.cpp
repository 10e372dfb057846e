// What a section feature leaves of a library section at a check point,
// read from a member calculated end to end: the capacity there against the
// hand calculation.
#include <numbers>

#include "DefaultLibraryMemberSupport.h"
#include "SteelWorkingStress.h"
#include "TimberGrade.h"
#include "VeskCompMemberChecks.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "CombinationSteelProperties4100.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompMemberRestraint.h"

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
  // The compression flange free over the member: no restraint on either flange.
  member->ClearRestraints(1);
  member->ClearRestraints(5);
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
  // Every check it makes passes, but working stress has no crushing check
  // of the steel bearing: not fully checked, never a pass.
  EXPECT_EQ(member->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_TRUE(member->checksNotMade().contains(QStringLiteral("Support crushing checks not run")));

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

// F17 seasoned softwood 400 x 45 on a 3000 span (limit states, combination
// 1: phi 0.95, k1 0.57, f'b 42 MPa) with two 60 diameter web holes at 1000,
// their centres 80 and 150 above the bottom. What is left at the holes is
// [0, 50], [110, 120] and [180, 400]:
//   A = 45 (50 + 10 + 220) = 12 600
//   ybar = 45 (50 · 25 + 10 · 115 + 220 · 290) / 12 600 = 236.43
//   I = Σ 45 h³ / 12 + A_i (y_i − ybar)² = 176.03 × 10⁶ mm⁴
//   Z = I / max(ybar, 400 − ybar) = 744 535 mm³
// (each hole taken from the gross centroid, and moved the wrong way, gave
// 875 320). The capacity at the holes is the plain one times
// 744 535 / (45 · 400² / 6 = 1 200 000) = 0.6205; at a support, k12 = 1,
// phi Mx = 0.95 · 0.57 · 42 · 1.2 × 10⁶ = 27.29 kNm.
// With the top edge continuously restrained (k12 = 1) the holed section
// carries 27.29 · 0.6205 = 16.93 kNm (19.91 on 875 320). At 14 kN/m,
// M* at 1000 = 1.35 · 14 · 1 · 2 / 2 = 18.90 kNm: over what the holed
// section carries (it passed on 875 320); at 1500, 1.35 · 14 · 3² / 8 =
// 21.26 kNm, within the plain 27.29.
TEST_F(DefaultLibraryMemberTest, TwoHolesAtOnePointComeOffTheSectionTogether) {
  ASSERT_TRUE(TimberMaterial("Seasoned Softwood", 400));
  Beam(QStringLiteral("3000"));
  Timber("Seasoned Softwood", "F17", 400, 45);
  Load("A", "U", "14");
  // The top edge held at 250 centres, within 64 (b / (rho d))² d = 278 mm
  // (AS 1720.1 Cl 3.2.3.2): continuous restraint, k12 = 1 along the beam,
  // so the holes alone set the capacity.
  for (double x = 0; x <= 3000; x += 250) {
    VeskCompMemberRestraintClass* r = member->CreateAndAddRestraint(TPoint3D{float(x), 0, 0}, 1);
    r->setTopType(mrt_Full);
  }
  Hole(1000, 80, 60);
  Hole(1000, 150, 60);
  ASSERT_TRUE(Calculate()) << calculation_test::CodesAndMessages();
  const SpanMaterialDataClass& holed = *PointAt(1000)->spanMaterialData;
  EXPECT_NEAR(holed.spanData.Zexx, 744535, 744535 * 0.005);
  EXPECT_NEAR(holed.spanData.cy, 236.43, 0.01);
  EXPECT_NEAR(At(0).Fbx, 27.29, 27.29 * 0.005);
  EXPECT_NEAR(At(1000).Fbx, At(1500).Fbx * 744535 / 1.2e6, At(1000).Fbx * 0.005);
  EXPECT_TRUE(std::isfinite(At(1000).Fbx));
  EXPECT_GT(Ratio(at_Moment, 1000), 1.0);
  EXPECT_LT(Ratio(at_Moment, 1500), 1.0);
  EXPECT_EQ(member->calculationStatus(), cst_CalculationFailed);
}

// F17 seasoned softwood 90 x 45 on a 3000 span with a round duct along it,
// tapering from 10 at 500 to 30 at 2500, in the middle of the section:
// at x its diameter is D = 10 + 20 (x − 500) / 2000 and the shear capacity
// (limit states, combination 1: phi 0.95, k1 0.57, f's 3.6 MPa)
//   phi Vd = 0.95 · 0.57 · 3.6 · (2/3) (4050 − pi D² / 4)
// is 4.345 kN at the wide end (3343.1 mm² left; the duct's narrow end
// taken there left 3971.5 mm², 18.8 % more, and 5.161 kN).
TEST_F(DefaultLibraryMemberTest, ATaperedDuctIsItsOwnSizeAtEveryPoint) {
  Beam(QStringLiteral("3000"));
  Timber("Seasoned Softwood", "F17", 90, 45);
  Load("A", "U", "1");
  VeskCompMemberHoleClass* duct = Hole(22.5, 45, 10, est_Circle, ht_AlongX, 30);
  duct->setApplyTaper(true);
  duct->setLocation(500);
  duct->setLength(2000);
  ASSERT_TRUE(Calculate()) << calculation_test::CodesAndMessages();
  int holed = 0;
  for (int i = 1; i <= X().numberOfCheckPoints(); ++i) {
    const VeskCompCheckPointClass* p = X().GetCheckPoint(i);
    if (!p->pointData.HasHole) continue;
    ++holed;
    const double D = 10 + 20 * (p->distance() - 500) / 2000;
    const double phiVd = 0.95 * 0.57 * 3.6 * 2.0 / 3 * (4050 - std::numbers::pi * D * D / 4) / 1000;
    const double Fbs = p->GetCombinationData(1)->combData.Fbs;
    EXPECT_NEAR(Fbs, phiVd, phiVd * 0.005) << p->distance();
    if (std::fabs(p->distance() - 2500) < 1e-6) EXPECT_NEAR(Fbs, 4.345, 4.345 * 0.005);
  }
  EXPECT_GE(holed, 5);
}

// The default library's 310UB40.4 (A 5207.5 from its dimensions, tw 6.1,
// fy = fyw = 320) on a 3000 span with two 100 diameter holes through the
// web at 1000, the member's first not applied. What is left there is the
// applied hole's section:
//   An = 5207.5 − 100 · 6.1 = 4597.5 mm² (the plain 5207.5 is 13 % more)
//   Ns = kf An fy (AS 4100 Cl 6.2.1)
//   Vw = 0.6 fyw (d − 100) tw = 0.6 · 320 · 204 · 6.1 = 238.9 kN (Cl 5.11.4;
//   both holes taken out of the web gave 0.6 · 320 · 104 · 6.1 = 121.8)
TEST_F(DefaultLibraryMemberTest, AnAppliedSteelHoleUnderOneNotAppliedCutsTheSection) {
  Beam(QStringLiteral("3000"));
  Steel("Universal Beams", "310UB40.4", "300");
  Load("A", "U", "10");
  Hole(1000, 152, 100)->setToApply(false);
  Hole(1000, 152, 100);
  ASSERT_TRUE(Calculate()) << calculation_test::CodesAndMessages();
  const VeskCompCheckPointClass* plain = PointAt(750);
  const VeskCompCheckPointClass* holed = PointAt(1000);
  ASSERT_TRUE(holed->pointData.HasHole);
  const double A = plain->spanMaterialData->basicData.CSA;
  EXPECT_NEAR(A, 5207.5, 0.1);
  EXPECT_NEAR(holed->spanMaterialData->basicData.CSA, 4597.5, 4597.5 * 0.005);
  ASSERT_TRUE(holed->steelData4100() && plain->steelData4100());
  const double kf = holed->spanMaterialData->spanData.kf;
  EXPECT_NEAR(holed->steelData4100()->steelData.Ns, kf * 4597.5 * 320 / 1000, 1.0);
  EXPECT_NEAR(At(1000).Fbs, 238.9, 238.9 * 0.005);
  EXPECT_NEAR(At(750).Fbs, 0.6 * 320 * 304 * 6.1 / 1000, 0.5) << "the plain web";
  EXPECT_TRUE(std::isfinite(At(1000).Fbs));
}

// The default library's 310UB40.4 on a 6000 span with a plate haunch
// (flange 200 x 10, web 8) 400 deep over its first 1000, limit states.
// The three flanges (lateral second moments tf B³/12 = 3 818 306 for each
// rolled flange, 10 · 200³ / 12 = 6 666 667 for the haunch's) lie 698.9,
// 405.1 and 5 above the haunch's bottom:
//   ys = Σ Iyi yi / Σ Iyi = 4 248 743 433 / 14 303 279 = 297.05
//   Iw = Σ Iyi (yi − ys)² = 3 818 306 (401.85² + 108.05²) + 6 666 667 · 292.05²
//      = 1.2298 × 10¹² mm⁶
//   (the doubly symmetric h² Iy / 4 = 693.9² · 14.33 × 10⁶ / 4 = 1.725 × 10¹²).
// With the record's Iy and J at the haunch, E 200 000 and G 80 000 MPa over
// le = 6000 (AS 4100 Cl 5.6.1.1):
//   Mo = √(π² E Iy / le² (G J + π² E Iw / le²)) = 268.0 kNm (305.2 on the
//   doubly symmetric Iw), and Mb = αm αs Ms with
//   αs = 0.6 (√((Ms / Mo)² + 3) − Ms / Mo).
TEST_F(DefaultLibraryMemberTest, AHaunchedBeamBucklesOnTheWarpingOfItsOwnFlanges) {
  Beam(QStringLiteral("6000"));
  Steel("Universal Beams", "310UB40.4", "300");
  // At the shear centre: kl = 1 (AS 4100 Table 5.6.3(2)), so le is the span.
  Load("A", "U", "10")->setLoadHeightType(lht_Center);
  VeskCompHaunchClass* haunch = member->GetMemberXYSpan(true, 1)->haunchLeft();
  haunch->setApply(true);
  haunch->setHaunchType(ht_Three);
  haunch->setUserLength(1000);
  haunch->setStartDepth(400);
  haunch->setEndDepth(400);
  ASSERT_TRUE(Calculate()) << calculation_test::CodesAndMessages();
  const VeskCompCheckPointClass* p = PointAt(500);
  ASSERT_TRUE(p->pointData.HasHaunch);
  const SpanMaterialDataClass& r = *p->spanMaterialData;
  EXPECT_NEAR(r.spanData.Iw, 1.2298e12, 1.2298e12 * 0.005);
  const double pi2 = std::numbers::pi * std::numbers::pi, le = 6000;
  const double Mo = std::sqrt(pi2 * 200000 * r.spanData.Iyy / (le * le) *
                              (80000 * r.spanData.Jxy + pi2 * 200000 * 1.2298e12 / (le * le))) / 1e6;
  EXPECT_NEAR(Mo, 268.0, 0.5);
  const CombinationSteelProperties4100Class* c = p->GetCombinationData(1)->steelData4100();
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->steelData.Le, le, 1e-6);
  EXPECT_NEAR(c->steelData.Moa, Mo, Mo * 0.005);
  const double Ms = c->steelData.Ms, alphaS = 0.6 * (std::sqrt(Ms / Mo * Ms / Mo + 3) - Ms / Mo);
  const double Mb = c->steelData.Om * alphaS * Ms;
  EXPECT_NEAR(At(500).Fbx, Mb, Mb * 0.005);
  EXPECT_TRUE(std::isfinite(At(500).Fbx));
}

// The default library's glulam GL10 (no working-stress values in the
// built-in tables; limit states, AS 1720.1 Table 7.1: f's 3.7 MPa, E 10 000
// MPa, phi 0.95) as a 4000 beam of GL395x85 (391 x 82):
//   phi Vd = 0.95 · 0.57 · 3.7 · (2/3) · 391 · 82 = 42.82 kN
// It calculates in limit states; in working stress its check says the
// grade has no working-stress values. Its stiffness is Table 7.1's: the
// midspan deflection ratio is 6100 / 10 000 of the one the F4 row's
// E 6100 once gave.
TEST_F(DefaultLibraryMemberTest, AGlulamGradeWithoutWorkingStressValuesCalculatesInLimitStates) {
  Beam(QStringLiteral("4000"));
  Timber("Glulam", "GL10", 391, 82);
  Load("A", "U", "5");
  ASSERT_TRUE(Calculate()) << calculation_test::CodesAndMessages();
  EXPECT_EQ(member->calculationStatus(), cst_CalculationPass);
  EXPECT_EQ(member->materialData()->timberData()->materialGrade()->E(), 10000);
  EXPECT_NEAR(At(0).Fbs, 42.82, 42.82 * 0.005);
  EXPECT_TRUE(std::isfinite(At(2000).Fbx) && At(2000).Fbx > 0);
  EXPECT_GT(Ratio(at_Deflect, 2000), 0);

  member->compData.MarkDesignMethod = dmt_PermissibleStress;
  EXPECT_FALSE(Calculate());
  VeskHeadlessMessages().clear();
  member->compData.ValidateMaterials = true;
  EXPECT_FALSE(ValidateCompMemberInput(nullptr, *member, nullptr, true, false, false, false, true));
  EXPECT_TRUE(materials_test::RecordedMessages().join(QLatin1Char('|')).contains(
      QStringLiteral("Grade 'GL10' has no working stress values.")))
      << materials_test::RecordedMessages().join(QLatin1Char('|')).toStdString();
}

// The timber checks read whether a check point's segment is held against
// twisting: the nearest restraint either side, full on both edges, or a
// restraint at the point (the member's torsional restraint rule). A 4000
// span of F17 190 x 45 restrained laterally at 0, 1800 and 4000 and fully
// at 2300: at 2000 the full one 300 to the right holds it (the lateral one
// 200 to the left does not); at 3000 the full one 700 to the left; at 1000
// nothing does.
TEST_F(DefaultLibraryMemberTest, CheckPointsKnowWhetherTheirSegmentIsHeldAgainstTwisting) {
  Beam(QStringLiteral("4000"));
  Timber("Seasoned Softwood", "F17", 190, 45);
  Load("A", "U", "1");
  for (const auto& [x, type] : {std::pair{0.0, mrt_Lateral}, std::pair{1800.0, mrt_Lateral},
                                std::pair{2300.0, mrt_Full}, std::pair{4000.0, mrt_Lateral}}) {
    VeskCompMemberRestraintClass* r = member->CreateAndAddRestraint(member->PointAlongMember(x), 1);
    r->setTopType(type);
    r->setBottomType(type);
  }
  ASSERT_TRUE(Calculate()) << calculation_test::CodesAndMessages();
  const struct {
    double at;
    bool held;
  } cases[] = {{1000, false}, {2000, true}, {3000, true}};
  for (const auto& c : cases) {
    const VeskCompCheckPointClass* p = PointAt(c.at);
    ASSERT_NEAR(p->distance(), c.at, 1e-6);
    EXPECT_EQ(p->checkData.SupportTorsion, c.held) << c.at;
    EXPECT_TRUE(std::isfinite(At(c.at).Fbx) && At(c.at).Fbx > 0) << c.at;
  }
}

}  // namespace section_capacities_test
