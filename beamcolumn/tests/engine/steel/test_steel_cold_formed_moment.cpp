// Member moment capacities of cold-formed sections (AS/NZS 4600:2005 Cl
// 3.3.3.2, 3.3.3.3 and Appendix D; hollow-flange beams by lateral-distortional
// buckling), with the hand arithmetic beside each value.
#include <cmath>

#include "SteelColdFormedMoment.h"
#include "SteelEngineTestSupport.h"
#include "SteelMemberCapacity.h"

using namespace steel_engine_test;

namespace {

// A lipped channel 152 x 64 x 14.5 lip x 2.4 in G450, with plain section
// values: Zxx 50.0e3 mm^3, A 500 mm^2, Iy 0.55e6 mm^4, Iw 2.7e9 mm^6, J 1100 mm^4.
std::unique_ptr<SpanMaterialDataClass> LippedChannelRecord() {
  auto r = ColdFormedRecord(CPR, 450);
  r->basicData.Depth = 152;
  r->basicData.Width = 64;
  r->spanData.sp1 = 14.5;
  r->setFlange_thk(2.4);
  r->setWeb_thk(2.4);
  r->basicData.Zxx = 50.0e3;
  r->spanData.Zmax = 50.0;  // 10^3 mm^3
  r->spanData.Ze = 0;
  r->spanData.Iyy = 0.55e6;
  r->spanData.ryy = std::sqrt(0.55e6 / 500);
  r->spanData.Iw = 2.7e9;
  r->spanData.Jxy = 1100;
  r->spanData.d1 = 152 - 2 * 2.4;
  r->spanData.ZeyL = r->spanData.ZeyR = 12e3;
  return r;
}

}  // namespace

TEST(SteelColdFormedMoment, DistortionalBucklingOfALippedFlange) {
  const auto r = LippedChannelRecord();
  // Flange and lip (b 64, c 14.5, t 2.4): A = 188.4, xbar = 37.91, ybar = 1.339,
  // Ix = 2175, Iy = 81 498, Ixy = 6582, J = 361.7; half wavelength
  // 4.8 (152 x 64^2 x 2175/(2 x 2.4^3))^0.25 = 401.5; eta = 6.121e-5, beta = 1881.
  // Without the web: alpha1 0.3638, alpha2 5.025, alpha3 1.462, fod' = 304.07 MPa;
  // k0 = 2E t^3/(5.46 (152 + 24.1)) = 5751, kphi = 5367; alpha1 + kphi/(E eta beta)
  // = 0.5969 and alpha3 on it: fod = 545.29 MPa (alpha3 kept from the first
  // alpha1 gave 290.1, less than without the web).
  EXPECT_NEAR(CalculateDistortionalBucklingStress(*r, 4000, 6000), 545.29, 0.01);
  // Both flanges held over 300 mm, shorter than the wavelength: lambda 300,
  // fod' 484.02, kphi 4936, fod = 608.01 MPa.
  EXPECT_NEAR(CalculateDistortionalBucklingStress(*r, 300, 300), 608.01, 0.01);
  // No section: no stress, never NaN.
  auto empty = LippedChannelRecord();
  empty->basicData.Width = 0;
  EXPECT_EQ(CalculateDistortionalBucklingStress(*empty, 4000, 4000), 0);
  EXPECT_EQ(DistortionalBucklingRoot(10, 1, 1, 200000, 100), 0) << "no real root";
}

TEST(SteelColdFormedMoment, PurlinTakesTheLowerOfDistortionalAndLateralBuckling) {
  const auto r = LippedChannelRecord();
  const struct {
    double L, Mo, Mc;
  } cases[] = {
      // My = 450 x 50e3 = 22.5 kNm; Md = 50e3 x 545.29 = 27.26 kNm.
      // L 4000: Mo = sqrt((pi^2 E Iy/L^2)(G J + pi^2 E Iw/L^2)) = 5.345 kNm
      // governs; lambda = sqrt(22.5/5.345) = 2.052 > 1.7: Mc = My/lambda^2 = 5.345.
      {4000, 5.3454, 5.3454},
      // L 1000: Mo 76.69, Md governs; lambda = sqrt(22.5/27.26) = 0.9085:
      // Mc = 22.5 x 0.59/0.9085 = 14.613 kNm.
      {1000, 76.692, 14.6131},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.L);
    const SteelColdFormedMoment m = CalculateColdFormedMomentCapacity(*r, lat_XAxis, c.L, 4000, 6000);
    ASSERT_TRUE(m.fault.isEmpty());
    EXPECT_NEAR(m.My, 22.5, 1e-9);
    EXPECT_NEAR(m.Md, 27.2645, 0.001);
    EXPECT_NEAR(m.Mo, c.Mo, 0.001);
    EXPECT_NEAR(m.Mc, c.Mc, 0.001);
  }
  // Two purlins side by side: the capacity stays that of one (the check
  // ratio counts the members).
  r->basicData.NumberOf = 2;
  EXPECT_NEAR(CalculateColdFormedMomentCapacity(*r, lat_XAxis, 4000, 4000, 6000).Mc, 5.3454, 0.001);
  // About y: My = 450 x 12e3 = 5.4 kNm.
  EXPECT_NEAR(CalculateColdFormedMomentCapacity(*r, lat_YAxis, 4000, 4000, 6000).Mc, 5.4, 1e-9);
  // The member check hands over the same per-member capacity.
  SteelRestraintSegment seg;
  seg.Lcomp = 4000;
  seg.LTens = 6000;
  seg.M2 = seg.M4 = 7.5;
  seg.M3 = seg.Mm = 10;
  const SteelMemberMoment mb = SteelMemberMomentCapacity(*r, lat_XAxis, seg, true);
  EXPECT_EQ(mb.Le, 4000);
  EXPECT_NEAR(mb.Mb, 5.3454, 0.001);
}

TEST(SteelColdFormedMoment, SectionModulusWithoutTheLibrarysZmax) {
  // No Zmax (10^3 mm^3) in the library: the elastic Zxx 50e3 mm^3 stands,
  // My = 22.5 kNm (1000 x Zxx made it 22 500).
  auto r = LippedChannelRecord();
  r->spanData.Zmax = 0;
  EXPECT_NEAR(CalculateColdFormedMomentCapacity(*r, lat_XAxis, 1000, 4000, 6000).My, 22.5, 1e-9);
  // No web depth: a halt message, no capacity.
  r->spanData.d1 = 0;
  const SteelColdFormedMoment m = CalculateColdFormedMomentCapacity(*r, lat_XAxis, 1000, 4000, 6000);
  EXPECT_EQ(m.fault, QStringLiteral("A divide by zero was encountered - d1 = 0."));
  EXPECT_EQ(m.Mc, 0);
}

TEST(SteelColdFormedMoment, HollowFlangeBeamLateralDistortionalBuckling) {
  auto r = Ub310Record();
  r->spanData.TypeOfSteel = LSB;
  r->spanData.fyld = 450;
  r->basicData.Zxx = 150e3;
  r->spanData.Zmax = 150;
  r->spanData.Ze = 0;
  r->setWeb_thk(2.5);
  r->spanData.Iyy = 1.2e6;
  r->spanData.Iw = 20e9;
  r->spanData.GJf = 1.0e9;
  r->spanData.d1 = 200;
  // L 3000: web GJw = E 2.5^3 3000^2/(0.91 pi^2 200) = 1.5657e10; flanges
  // 2 GJf = 2e9; in series GJe = 1.7735e9 N mm^2; Mod = sqrt((pi^2 E Iy/L^2)
  // (pi^2 E Iw/L^2 + GJe)) = 40.26 kNm; My = 450 x 150e3 = 67.5;
  // lambda = 1.2948: Mc = 67.5 x 0.59/1.2948 = 30.76 kNm.
  const SteelColdFormedMoment m = CalculateLSBMomentCapacity(*r, lat_XAxis, 3000);
  ASSERT_TRUE(m.fault.isEmpty());
  EXPECT_NEAR(m.GJe, 1.77347e9, 1e4);
  EXPECT_NEAR(m.Mod, 40.2646, 0.0005);
  EXPECT_NEAR(m.lamd, 1.29476, 0.00001);
  EXPECT_NEAR(m.Mc, 30.7585, 0.0005);
  // The curve's three branches.
  EXPECT_EQ(SteelColdFormedCapacityCurve(10, 0.59), 10);
  EXPECT_NEAR(SteelColdFormedCapacityCurve(10, 1.0), 5.9, 1e-12);
  EXPECT_NEAR(SteelColdFormedCapacityCurve(10, 2.0), 2.5, 1e-12);
  // About y: Mc = My.
  r->spanData.ZeyL = r->spanData.ZeyR = 40e3;
  EXPECT_NEAR(CalculateLSBMomentCapacity(*r, lat_YAxis, 3000).Mc, 18.0, 1e-9);
}

TEST(SteelColdFormedMoment, LateralBucklingOfTheWholeSegment) {
  const auto r = LippedChannelRecord();
  SteelRestraintSegment seg;
  seg.M2 = seg.M4 = 7.5;
  seg.M3 = seg.Mm = 10;
  // Cb = 12.5 x 10/(25 + 22.5 + 40 + 22.5) = 1.136; Mo = Cb sqrt(A foy (GJ +
  // pi^2 E Iw/l^2)) = 1.136 x 5.345 = 6.074 kNm whatever r01; My = 22.5;
  // lambda_b = 1.925 > 1.336: Mc = My/lambda_b^2 = Mo.
  const SteelColdFormedLateral l = CalculateColdFormedLateralBuckling(*r, seg, 4000);
  EXPECT_NEAR(l.Cb, 12.5 * 10 / 110, 1e-12);
  EXPECT_NEAR(l.Mo, 12.5 * 10 / 110 * 5.34538, 0.0005);
  EXPECT_NEAR(l.Mc, l.Mo, 1e-9);
}
