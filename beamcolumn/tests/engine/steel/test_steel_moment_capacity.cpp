// Section and member moment capacities of steel spans (AS 4100:1998 Cl 5.1,
// 5.2, 5.3.2.4, 5.6), with the hand arithmetic beside each value.
#include <algorithm>
#include <cmath>

#include "SteelEngineTestSupport.h"
#include "SteelMemberCapacity.h"
#include "SteelSectionCapacity.h"

using namespace steel_engine_test;

namespace {

// A simply supported UDL segment, both ends fully restrained: quarter-point
// moments 0.75, 1, 0.75 of the largest (wL^2/8 = 50 kNm).
SteelRestraintSegment SimpleUdlSegment(double length) {
  SteelRestraintSegment seg;
  seg.Lcomp = length;
  seg.restraint = QStringLiteral("FF");
  seg.Ml = seg.Mr = 0;
  seg.M2 = seg.M4 = 37.5;
  seg.M3 = seg.Mm = 50;
  return seg;
}

}  // namespace

TEST(SteelSectionCapacity, UniversalBeamIsCompactAboutBothAxes) {
  const auto r = Ub310Record();
  const SteelSectionSlenderness x = CalculateSectionSlenderness(*r, lat_XAxis);
  // Flange (165 - 6.1)/2/10.2 = 7.789, x sqrt(320/250) = 8.81 <= 9 (HR outstand).
  EXPECT_NEAR(x.lamef, 8.81, 0.005);
  // Web (304 - 20.4)/6.1 = 46.49, x 1.1314 = 52.6 <= 82.
  EXPECT_NEAR(x.lamew, 52.6, 0.05);
  EXPECT_EQ(x.compactness, 'C');
  // Ze = min(S, 1.5 Z) = min(633e3, 852e3) = 633e3; Ms = 320 x 633e3 = 202.56 kNm.
  EXPECT_NEAR(x.Ze, 633e3, 1);
  EXPECT_NEAR(0.9 * SteelSectionMomentCapacity(*r, lat_XAxis), 182.30, 0.005);
  // About y the flange tips are the most compressed: lambda_ep 9, lambda_ey 25;
  // 8.81 compact, Zey = min(Sy 142e3, 1.5 x 92.7e3 = 139.05e3);
  // phi Msy = 0.9 x 320 x 139.05e3 = 40.05 kNm.
  const SteelSectionSlenderness y = CalculateSectionSlenderness(*r, lat_YAxis);
  EXPECT_EQ(y.LES_F, 2);
  EXPECT_EQ(y.YL, 25);
  EXPECT_NEAR(0.9 * SteelSectionMomentCapacity(*r, lat_YAxis), 40.05, 0.005);
}

// The same record read again after its section changed gives the changed
// section's slenderness, never the one read before; and the first section,
// read once more, its own.
TEST(SteelSectionCapacity, AChangedSectionIsReadAnew) {
  const auto r = Ub310Record();
  const SteelSectionSlenderness before = CalculateSectionSlenderness(*r, lat_XAxis);
  EXPECT_NEAR(before.lamef, 8.81, 0.005);
  const auto thin = Ub310Record();
  thin->spanData.Flange_thk = 5;
  // Flange (165 - 6.1)/2/5 = 15.89, x sqrt(320/250) = 17.98 > 16 (HR
  // outstand yield limit): slender, with a smaller effective modulus.
  for (int round = 0; round < 2; ++round) {
    r->spanData.Flange_thk = 5;
    const SteelSectionSlenderness changed = CalculateSectionSlenderness(*r, lat_XAxis);
    EXPECT_NEAR(changed.lamef, 17.98, 0.005);
    EXPECT_EQ(changed.compactness, 'S');
    EXPECT_LT(changed.Ze, before.Ze);
    EXPECT_EQ(changed.Ze, CalculateSectionSlenderness(*thin, lat_XAxis).Ze);
    r->spanData.Flange_thk = 10.2;
    const SteelSectionSlenderness again = CalculateSectionSlenderness(*r, lat_XAxis);
    EXPECT_EQ(again.lamef, before.lamef);
    EXPECT_EQ(again.Ze, before.Ze);
    EXPECT_EQ(again.compactness, 'C');
  }
}

TEST(SteelSectionCapacity, EachAxisJudgesItsOwnCompressedElements) {
  const struct {
    const char *material, *size, *grade;
    LoadAxisTypeSet axis;
    double phiMs;  // kNm
    char compactness;
  } cases[] = {
      // About y the long faces are compressed: (200 - 12)/6 sqrt(350/250) = 37.1,
      // between lambda_ep 30 and lambda_ey 40 (CF): non-compact, 37.34 kNm.
      {"Rectangular Hollow Sections", "200x100x6RHS", "C350", lat_YAxis, 37.34, 'N'},
      // At C450 37.1 x sqrt(450/350) = 42.0 > 40: slender, Zey by effective
      // widths 109.6e3: 0.9 x 450 x 109.6e3 = 44.4 kNm (Z 40/42 would give 43.9).
      {"Rectangular Hollow Sections", "200x100x6RHS", "C450", lat_YAxis, 44.4, 'S'},
      // Flange tips (146 - 6.1)/2/8.6 sqrt(320/250) = 9.20 against 9 and 25:
      // Zey = 61.2e3 + (25 - 9.20)/16 x 30.6e3 = 91.4e3; 0.9 x 320 x 91.4e3 = 26.33.
      {"Universal Beams", "250UB31.4", "300", lat_YAxis, 26.33, 'N'},
      // (203 - 7.3)/2/11 sqrt(300/250) = 9.75: 0.9 x 300 x Zey = 60.29 kNm.
      {"Universal Columns", "200UC46.2", "300", lat_YAxis, 60.29, 'N'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + c.grade);
    const auto r = DefaultSteelRecord(c.material, c.size, c.grade, c.axis);
    ASSERT_TRUE(r);
    EXPECT_EQ(CalculateSectionSlenderness(*r, c.axis).compactness, c.compactness);
    EXPECT_NEAR(0.9 * SteelSectionMomentCapacity(*r, c.axis), c.phiMs, 0.05);
  }
}

// Cl 5.3.2.4's beta_m: -0.8 for a segment with transverse load; without,
// the smaller end moment over the larger, positive in reverse curvature.
TEST(SteelSectionCapacity, BetaMFromTheSegmentsLoadAndEndMoments) {
  const auto r = Ub310Record();
  const struct {
    const char* what;
    double Ml, M2, M3, M4, Mr, betam;
  } cases[] = {
      {"uniform load", 0, 15, 20, 15, 0, -0.8},
      {"point load at a third", 0, 10, 8, 4, 0, -0.8},
      {"equal end moments, single curvature", 20, 20, 20, 20, 20, -1.0},
      {"one end moment", 20, 15, 10, 5, 0, 0.0},
      {"half at the far end, single curvature", 20, 17.5, 15, 12.5, 10, -0.5},
      {"equal end moments, reverse curvature", 20, 10, 0, -10, -20, 1.0},
  };
  for (const auto& c : cases) {
    SteelRestraintSegment seg;
    seg.Ml = c.Ml, seg.M2 = c.M2, seg.M3 = c.M3, seg.M4 = c.M4, seg.Mr = c.Mr;
    EXPECT_NEAR(SteelBetaM(*r, seg), c.betam, 1e-12) << c.what;
  }
  // The user's value holds.
  r->spanData.ApplyOverRideBM = true;
  r->spanData.OverRideBM = 0.3;
  EXPECT_DOUBLE_EQ(SteelBetaM(*r, SteelRestraintSegment{}), 0.3);
  // Only F and P ends make a segment Cl 5.3.2.4 may count as restrained.
  for (const auto& [ends, restrained] : {std::pair{"FF", true}, std::pair{"FP", true}, std::pair{"PP", true},
                                         std::pair{"FU", false}, std::pair{"UF", false}, std::pair{"LL", false},
                                         std::pair{"FL", false}, std::pair{"PL", false}}) {
    SteelRestraintSegment seg;
    seg.restraint = QLatin1String(ends);
    EXPECT_EQ(SteelSegmentEndsRestrained(seg), restrained) << ends;
  }
}

// AS 4100 works a segment held (F or P) at both ends, or at one end with
// the other free (Cl 5.6.1, 5.6.2); LL is a sub-segment between such ends.
// With neither end held (UU, LU, UL) there is no member moment capacity. A
// load on the top flange of a segment with a free end takes kl 2.0 within
// it and at its end alike (Table 5.6.3(2)); UU once took the 1.4 of a
// segment held at both ends.
TEST(SteelSectionCapacity, ASegmentNeedsAHeldEndAndAFreeEndTakesKl2) {
  const struct {
    const char* ends;
    bool held;
    double klWithin, klAtEnd;  // load on the top flange
  } cases[] = {
      {"FF", true, 1.4, 1.0}, {"PF", true, 1.4, 1.0}, {"FL", true, 1.4, 1.0}, {"LL", true, 1.4, 1.0},
      {"FU", true, 2.0, 2.0}, {"UP", true, 2.0, 2.0}, {"UU", false, 2.0, 2.0}, {"LU", false, 2.0, 2.0},
      {"UL", false, 2.0, 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ends);
    SteelRestraintSegment seg;
    seg.restraint = QLatin1String(c.ends);
    EXPECT_EQ(SteelSegmentHasHeldEnd(seg), c.held);
    seg.loadAtTop = true;
    EXPECT_EQ(SteelLoadHeightFactor(seg), c.klWithin);
    seg.loadAtSegmentEnd = true;
    EXPECT_EQ(SteelLoadHeightFactor(seg), c.klAtEnd);
    seg.loadAtTop = false;
    EXPECT_EQ(SteelLoadHeightFactor(seg), 1.0);
  }
  SteelRestraintSegment uu;
  uu.restraint = QStringLiteral("UU");
  const QString why = SteelSegmentWithoutHeldEndText(uu, lat_XAxis, 0, 6000);
  EXPECT_TRUE(why.startsWith(QStringLiteral("Segment 0 to 6000 mm about X-X restrained [UU]"))) << why.toStdString();
}

TEST(SteelSectionCapacity, FullLateralRestraintLimitAndShortSegments) {
  const auto r = Ub310Record();
  // betam -1.0 (equal end moments in single curvature): 38.3 x 30 x 0.8839 = 1015.6 mm.
  EXPECT_NEAR(SteelFullLateralRestraint(*r, lat_XAxis, 4000, -1.0).FLRChkCalcValue, 1015.58, 0.01);
  // betam -0.8 (transverse load): ry (80 + 50 betam) sqrt(250/fy) = 38.3 x 40 x 0.8839 = 1354 mm.
  const SteelLateralRestraint at4000 = SteelFullLateralRestraint(*r, lat_XAxis, 4000, -0.8);
  EXPECT_NEAR(at4000.FLRChkCalcValue, 1354.2, 0.1);
  EXPECT_FALSE(at4000.FLR);
  EXPECT_EQ(at4000.FLRcondition, QStringLiteral("Equal flange I-Section"));
  EXPECT_TRUE(SteelFullLateralRestraint(*r, lat_XAxis, at4000.FLRChkCalcValue, -0.8).FLR) << "exactly at the limit";
  // Any kind, also one without a rule, is restrained over 100 mm or less.
  r->spanData.TypeOfSteel = CHS;
  EXPECT_TRUE(SteelFullLateralRestraint(*r, lat_XAxis, 100, -0.8).FLR);
  EXPECT_FALSE(SteelFullLateralRestraint(*r, lat_XAxis, 101, -0.8).FLR);
  EXPECT_EQ(SteelFullLateralRestraint(*r, lat_XAxis, 101, -0.8).FLRcondition, QStringLiteral("Not determinable"));
}

TEST(SteelSectionCapacity, AngleAndTeeRestraintLimits) {
  const struct {
    SteelType kind;
    double D, B, t, fy, betam, limit;
    const char* condition;
  } cases[] = {
      // Cl 5.3.2.4(c) l <= t (210 + 175 betam)(b2/b1)(250/fy), no root:
      // 75x50x5 at 300, betam -0.8: 5 x 70 x 0.6667 x 0.8333 = 194.4 (the root gave 260.9).
      {UA, 75, 50, 5, 300, -0.8, 194.44, "Angle section"},
      // 50x50x5, betam -1: 5 x 35 x 1 x 0.8333 = 145.8.
      {EA, 50, 50, 5, 300, -1.0, 145.83, "Angle section"},
      // A tee (D 152, B 165, tw 6.1) at 300: its stem by the angle rule,
      // 6.1 x 35 x (152/165) x 0.8333 = 163.9, below the flange rule with
      // rho = Icy/Iy of the compressed flange, near 1 (about 1090 mm here;
      // the web's tf^3 tw/12 made it 12 mm).
      {IT, 152, 165, 6.1, 300, -1.0, 163.90, "Angle section"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kind));
    auto r = Ub310Record();
    r->spanData.TypeOfSteel = c.kind;
    r->basicData.Depth = c.D;
    r->basicData.Width = c.B;
    r->setWeb_thk(c.t);
    if (c.kind != IT) r->setFlange_thk(c.t);
    r->spanData.fyld = r->spanData.fyldweb = c.fy;
    if (c.kind == IT) r->spanData.Iyy = 10.2 * 165.0 * 165 * 165 / 12 + 141.8 * 6.1 * 6.1 * 6.1 / 12;
    const SteelLateralRestraint l = SteelFullLateralRestraint(*r, lat_XAxis, 1000, c.betam);
    EXPECT_NEAR(l.FLRChkCalcValue, c.limit, 0.01);
    EXPECT_EQ(l.FLRcondition, QLatin1String(c.condition));
  }
  // A kind with a rule keeps it for a short segment: 25x25x3 at 300 and
  // betam -1 has 3 x 35 x 0.8333 = 87.5 mm, so 100 mm is not restrained.
  auto small = Ub310Record();
  small->spanData.TypeOfSteel = EA;
  small->basicData.Depth = small->basicData.Width = 25;
  small->setWeb_thk(3);
  small->setFlange_thk(3);
  small->spanData.fyld = small->spanData.fyldweb = 300;
  EXPECT_FALSE(SteelFullLateralRestraint(*small, lat_XAxis, 100, -1.0).FLR);
  EXPECT_TRUE(SteelFullLateralRestraint(*small, lat_XAxis, 87, -1.0).FLR);
}

TEST(SteelMemberCapacity, SimpleSpanUniversalBeam) {
  const auto r = Ub310Record();
  const SteelRestraintSegment seg = SimpleUdlSegment(4000);
  const SteelMemberMoment mb = SteelMemberMomentCapacity(*r, lat_XAxis, seg, false);
  ASSERT_TRUE(mb.fault.isEmpty());
  // kt = kl = kr = 1 (FF, shear centre loading): Le 4000.
  EXPECT_EQ(mb.Kt, 1);
  EXPECT_EQ(mb.Kl, 1);
  EXPECT_EQ(mb.Kr, 1);
  EXPECT_EQ(mb.Le, 4000);
  // alpha_m = 1.7 / sqrt(0.75^2 + 1 + 0.75^2) = 1.166.
  EXPECT_NEAR(mb.Om, 1.166, 0.0005);
  // Mo = sqrt((pi^2 E Iy/Le^2)(GJ + pi^2 E Iw/Le^2)) with G 80 000:
  // 943 781 N x (1.256e10 + 2.0356e10) N mm^2 -> 176.25 kNm.
  EXPECT_NEAR(mb.Moa, 176.25, 0.005);
  // alpha_s = 0.6 (sqrt((202.56/176.25)^2 + 3) - 202.56/176.25) = 0.5576.
  EXPECT_NEAR(mb.Os, 0.5576, 0.00005);
  // Mb = 0.5576 x 1.166 x 202.56 = 131.73; phi Mb = 118.56 kNm.
  EXPECT_NEAR(mb.Mb, 131.73, 0.01);
  EXPECT_NEAR(0.9 * mb.Mb, 118.56, 0.01);
  // With alpha_m 1: 0.5576 x 202.56 = 112.96, phi 101.66.
  r->spanData.ApplyOverRideAM = true;
  r->spanData.OverRideAM = 1;
  const SteelMemberMoment am1 = SteelMemberMomentCapacity(*r, lat_XAxis, seg, false);
  EXPECT_NEAR(am1.Mb, 112.96, 0.01);
  EXPECT_NEAR(0.9 * am1.Mb, 101.66, 0.01);
  // A fully restrained segment takes Ms.
  EXPECT_NEAR(SteelMemberMomentCapacity(*r, lat_XAxis, seg, true).Mb, 202.56, 0.005);
}

// The engineer's load height factor lengthens the segment (AS 4100 Table
// 5.6.3(2)): 310UB40.4 over 4000, FF, UDL, kl 1.4 applied: le = 1.4 x 4000
// = 5600; Mo = sqrt((pi^2 E Iy / le^2)(GJ + pi^2 E Iw / le^2)) = 105.11 kNm
// (Cl 5.6.1.1); alpha_s = 0.6 (sqrt((202.56/105.11)^2 + 3) - 202.56/105.11)
// = 0.3984; phi Mb = 0.9 x 1.166 x 0.3984 x 202.56 = 84.69 kNm, against
// 118.56 kNm with kl determined (1.0).
TEST(SteelMemberCapacity, AnAppliedLoadHeightFactorLengthensTheSegment) {
  const auto r = Ub310Record();
  r->spanData.ApplyOverRideKl = true;
  r->spanData.OverRideKl = 1.4;
  const SteelMemberMoment mb = SteelMemberMomentCapacity(*r, lat_XAxis, SimpleUdlSegment(4000), false);
  ASSERT_TRUE(mb.fault.isEmpty());
  EXPECT_DOUBLE_EQ(mb.Kl, 1.4);
  EXPECT_NEAR(mb.Le, 5600, 1e-9);
  EXPECT_NEAR(mb.Moa, 105.11, 0.005);
  EXPECT_NEAR(mb.Os, 0.3984, 0.00005);
  EXPECT_NEAR(0.9 * mb.Mb, 84.69, 0.02);
  EXPECT_TRUE(std::isfinite(mb.Mb));
}

TEST(SteelMemberCapacity, LateralRotationFactorIsOneUnlessTheUserFixesIt) {
  const auto r = Ub310Record();
  r->spanData.ApplyOverRideAM = true;
  r->spanData.OverRideAM = 1;
  SteelRestraintSegment seg = SimpleUdlSegment(4000);
  // A support at the point with two F ends gives no restraint against
  // lateral rotation: kr 1, Le 4000, Mb 112.96 (0.7 would make Le 2800 and
  // Mb 147.6, unsafe by 31 %).
  seg.supportAtPoint = true;
  SteelMemberMoment mb = SteelMemberMomentCapacity(*r, lat_XAxis, seg, false);
  EXPECT_EQ(mb.Kr, 1);
  EXPECT_NEAR(mb.Mb, 112.96, 0.01);
  r->spanData.ApplyOverRideKr = true;
  r->spanData.OverRideKr = 0.7;
  mb = SteelMemberMomentCapacity(*r, lat_XAxis, seg, false);
  EXPECT_EQ(mb.Le, 2800);
  EXPECT_NEAR(mb.Mb, 147.6, 0.1);
}

TEST(SteelMemberCapacity, FactorsOfTheSegment) {
  const auto r = Ub310Record();
  SteelRestraintSegment seg = SimpleUdlSegment(4000);
  // Free end: equal end moments 0.25, one zero end moment 1.25, else 2.25.
  seg.restraint = QStringLiteral("FU");
  seg.Ml = seg.Mr = 10;
  EXPECT_EQ(SteelMomentModificationFactor(seg), 0.25);
  seg.Ml = 0;
  EXPECT_EQ(SteelMomentModificationFactor(seg), 1.25);
  // Both end moments, unequal: no table value fits, the least (uniform moment) holds.
  seg.Ml = 5;
  EXPECT_EQ(SteelMomentModificationFactor(seg), 0.25);
  // No quarter-point moments: 1.
  seg.M2 = seg.M3 = seg.M4 = 0;
  EXPECT_EQ(SteelMomentModificationFactor(seg), 1);
  // Load height: top loading within a segment 1.4, at its end 1, free end 2.
  seg.loadAtTop = true;
  seg.restraint = QStringLiteral("FF");
  EXPECT_EQ(SteelLoadHeightFactor(seg), 1.4);
  seg.loadAtSegmentEnd = true;
  EXPECT_EQ(SteelLoadHeightFactor(seg), 1.0);
  seg.restraint = QStringLiteral("PU");
  EXPECT_EQ(SteelLoadHeightFactor(seg), 2.0);
  // kt for PP: 1 + 2 (tf/2tw)^3 d/L = 1 + 2 x 0.8361^3 x 283.6/4000 = 1.0829.
  seg.restraint = QStringLiteral("PP");
  EXPECT_NEAR(SteelTwistFactor(*r, seg), 1 + 2 * std::pow(10.2 / 12.2, 3) * 283.6 / 4000, 1e-9);
  seg.restraint = QStringLiteral("FP");
  EXPECT_NEAR(SteelTwistFactor(*r, seg), 1 + std::pow(10.2 / 12.2, 3) * 283.6 / 4000, 1e-9);
  // An RHS twists too, over its two webs: PP, 1 + 2 (t/2t)^3 d1/L / 2 with
  // d1 = 200 - 2 x 6 = 188: 1 + 0.125 x 188/4000 = 1.005875.
  const auto rhs = DefaultSteelRecord("Rectangular Hollow Sections", "200x100x6RHS", "C350");
  ASSERT_TRUE(rhs);
  rhs->spanData.d = 188;
  seg.restraint = QStringLiteral("PP");
  EXPECT_NEAR(SteelTwistFactor(*rhs, seg), 1.005875, 1e-9);
}

TEST(SteelMemberCapacity, MissingTorsionConstantsHaltInsteadOfDividingByZero) {
  const auto r = Ub310Record();
  r->spanData.Jxy = 0;
  r->spanData.Iw = 0;
  const SteelMemberMoment mb = SteelMemberMomentCapacity(*r, lat_XAxis, SimpleUdlSegment(4000), false);
  EXPECT_TRUE(mb.fault.startsWith(QStringLiteral("A divide by zero was encountered when calculating Moa or Os")));
  EXPECT_EQ(mb.Mb, 0);
  EXPECT_TRUE(std::isfinite(mb.Os));
}

// A 310UB40.4 cantilever of 2700 with a point load on the top flange at its
// free tip: segment FU, never fully restrained by Cl 5.3.2.4 however short.
// AS 4100 Cl 5.6: kt 1 (FU, Table 5.6.3(1)), kl 2.0 (top flange, a free
// end, Table 5.6.3(2)), kr 1: le = 1 x 2.0 x 1 x 2700 = 5400 mm.
// Mo = sqrt((pi^2 E Iy/le^2)(G J + pi^2 E Iw/le^2))
//    = sqrt(517 850 x (1.256e10 + 1.1169e10)) = 110.85 kNm;
// alpha_s = 0.6 (sqrt((202.56/110.85)^2 + 3) - 202.56/110.85) = 0.4143;
// alpha_m = 1.25 (Table 5.6.2, a load at the free end; 1.7 Mm/sqrt(M2^2 +
// M3^2 + M4^2) gives 1.2597 on the curve of a free end, the lesser 1.25):
// Cl 5.6.1.1 Mb = 1.25 x 0.4143 x 202.56 = 104.89 kNm. With alpha_m taken
// into the buckling moment, Mob = 1.25 x 110.85 = 138.57 kNm, alpha_s =
// 0.4828 and Mb = 0.4828 x 202.56 = 97.79 kNm (Cl 5.6.4), the lesser.
// Counted as fully restrained it took Ms = 202.56 kNm.
TEST(SteelMemberCapacity, ACantileverGoesThroughClause56) {
  const auto r = Ub310Record();
  SteelRestraintSegment seg;
  seg.Lcomp = seg.LTens = 2700;
  seg.restraint = QStringLiteral("FU");
  // A tip load P: the hogging moment falls straight from the root to the tip.
  seg.Ml = -1, seg.M2 = -0.75, seg.M3 = -0.5, seg.M4 = -0.25, seg.Mr = 0, seg.Mm = -1;
  seg.loadAtTop = true;
  EXPECT_FALSE(SteelSegmentEndsRestrained(seg));
  const SteelMemberMoment m = SteelMemberMomentCapacity(*r, lat_XAxis, seg, false);
  EXPECT_DOUBLE_EQ(m.Kt, 1.0);
  EXPECT_DOUBLE_EQ(m.Kl, 2.0);
  EXPECT_DOUBLE_EQ(m.Kr, 1.0);
  EXPECT_NEAR(m.Le, 5400, 1e-9);
  EXPECT_NEAR(m.Moa, 110.852, 0.01);
  EXPECT_NEAR(m.Os, 0.4143, 1e-4);
  EXPECT_NEAR(m.Om, 1.25, 1e-12);
  EXPECT_NEAR(m.Om * m.Os * m.Ms, 104.892, 0.01 * 104.892);
  EXPECT_NEAR(m.Mb, 97.794, 0.01 * 97.794);
  EXPECT_LT(m.Mb, 0.5 * m.Ms);
  // Each value of the working kept: the product before the free-end rule
  // and the rule's own.
  EXPECT_NEAR(m.MbProduct, 104.892, 0.01 * 104.892);
  EXPECT_NEAR(m.Mob, 1.25 * m.Moa, 1e-9);
  EXPECT_NEAR(m.OsFreeEnd, 0.4828, 1e-4);
  EXPECT_NEAR(m.MbFreeEnd, m.OsFreeEnd * m.Ms, 1e-9);
  EXPECT_DOUBLE_EQ(m.Mb, std::min(m.MbProduct, m.MbFreeEnd));
}

// 200 x 100 x 6 RHS C350 over 8000 between full restraints, a uniform load
// between them: Cl 5.3.2.4(b) with beta_m -0.8, l <= ry (1800 + 1500 beta_m)
// (b/d)(250/fy) = ry x 600 x 0.5 x 0.7143 = 214.3 ry. The library's ry of
// 41.33 mm gives 8856 mm >= 8000: fully restrained (beta_m -1.0 gave 4428).
TEST(SteelSectionCapacity, TheRhsOverEightMetresIsFullyRestrainedUnderItsLoad) {
  const auto r = DefaultSteelRecord("Rectangular Hollow Sections", "200x100x6RHS", "C350");
  ASSERT_TRUE(r);
  SteelRestraintSegment seg;
  seg.restraint = QStringLiteral("FF");
  seg.Ml = 0, seg.M2 = 0.75, seg.M3 = 1, seg.M4 = 0.75, seg.Mr = 0;
  const double betam = SteelBetaM(*r, seg);
  EXPECT_DOUBLE_EQ(betam, -0.8);
  const SteelLateralRestraint l = SteelFullLateralRestraint(*r, lat_XAxis, 8000, betam);
  EXPECT_NEAR(l.FLRChkCalcValue, r->spanData.ryy * 600 * 0.5 * 250 / 350, 1e-6);
  EXPECT_GT(l.FLRChkCalcValue, 8000);
  EXPECT_TRUE(l.FLR && SteelSegmentEndsRestrained(seg));
  // Equal end moments and no load between, beta_m -1: half the length.
  EXPECT_FALSE(SteelFullLateralRestraint(*r, lat_XAxis, 8000, -1.0).FLR);
}
