// Cold-formed columns to AS/NZS 4600:2005 Cl 3.4 on a lipped channel and a
// lipped Z of 150 x 64 x 15 x 2.4 G450 (E 200 000, G 80 000), their
// properties worked out on the centre line with square bends: web a = 147.6,
// flanges b = 61.6, lips c = 13.8 mm.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "SpanMaterialData.h"
#include "SteelEngineTestSupport.h"
#include "SteelColdFormedCompression.h"
#include "SteelColdFormedSection.h"

using steel_engine_test::Lipped;

// A = t (a + 2b + 2c) = 2.4 x 298.4 = 716.16 mm2; the centroid x = t (b^2 +
// 2bc)/A = 18.414 from the web; Ix = 2.5510e6, Iy = 0.38251e6 mm4; the
// shear centre m = b t (6 c a^2 + 3 b a^2 - 8 c^3)/(12 Ix) = 28.053 behind
// the web, x0 = 18.414 + 28.053 = 46.467 mm from the centroid; J = 298.4 x
// 2.4^3/3 = 1375.0 mm4; Iw = 1.6702e9 mm6.
TEST(SteelColdFormedSection, TheLippedChannelsCentreLineProperties) {
  const ColdFormedSection s = ColdFormedSectionOf(*Lipped(CPR));
  ASSERT_TRUE(s.valid);
  ASSERT_EQ(s.elements.size(), 5u);
  // Flats between square bends: web 150 - 2 x 2.4, flanges 64 - 2 x 2.4, lips 15 - 2.4.
  EXPECT_NEAR(s.elements[2].flat, 145.2, 1e-9);
  EXPECT_NEAR(s.elements[1].flat, 59.2, 1e-9);
  EXPECT_NEAR(s.elements[0].flat, 12.6, 1e-9);
  const ThinWalledProperties p = ThinWalledSectionProperties(s);
  EXPECT_NEAR(p.A, 716.16, 1e-6);
  EXPECT_NEAR(p.Ix, 2.551035e6, 1);
  EXPECT_NEAR(p.Iy, 382512.8, 1);
  EXPECT_NEAR(std::abs(p.x0), 46.4673, 1e-3);
  EXPECT_NEAR(p.y0, 0, 1e-6);
  EXPECT_NEAR(p.J, 1375.027, 1e-3);
  EXPECT_NEAR(p.Iw, 1.670204e9, 1e3);
  // A Z of the same plates turns about its centroid: no offset, Ixy 0.94507e6.
  const ThinWalledProperties z = ThinWalledSectionProperties(ColdFormedSectionOf(*Lipped(ZPR)));
  EXPECT_NEAR(z.x0, 0, 1e-6);
  EXPECT_NEAR(z.y0, 0, 1e-6);
  EXPECT_NEAR(std::abs(z.Ixy), 945070.2, 1);
  // A kind without the model, or without its dimensions, is no section.
  auto lsb = Lipped(LSB);
  EXPECT_FALSE(ColdFormedSectionOf(*lsb).valid);
  auto bare = Lipped(CPR);
  bare->setFlange_thk(0);
  bare->setWeb_thk(0);
  EXPECT_FALSE(ColdFormedSectionOf(*bare).valid);
}

// Cl 2.2.1.2 and 2.4.2 at f = 235.9 MPa: the web, lambda = (1.052/2) (145.2/
// 2.4) sqrt(235.9/200000) = 1.093, rho = (1 - 0.22/1.093)/1.093 = 0.7307,
// loses 39.1 mm; the flanges, S = 1.28 sqrt(E/f) = 37.27, b/t = 24.67
// between 0.328 S and S: Ia = 399 t^4 (24.67/37.27 - 0.328)^3 = 493.0 mm4,
// Is = 12.6^3 x 2.4/12 = 400.1, RI = 0.8116, n = 0.582 - 24.67/(4 S) =
// 0.4165, D/b = 15/59.2 = 0.253: k = (4.82 - 5 x 0.253) 0.8116^0.4165 + 0.43
// = 3.687, lambda 0.464: fully effective; each lip ds = 12.6 x 0.8116 =
// 10.23, losing 2.37. Ae = 716.16 - 2.4 (39.1 + 2 x 2.37) = 611.0 mm2; at
// 88.7 MPa every flat is effective.
TEST(SteelColdFormedSection, TheEffectiveAreaOfTheLippedChannel) {
  const ColdFormedSection s = ColdFormedSectionOf(*Lipped(CPR));
  EXPECT_NEAR(ColdFormedEffectiveArea(s, 235.9, 200000), 611.00, 0.05);
  EXPECT_NEAR(ColdFormedEffectiveArea(s, 450, 200000), 482.69, 0.05);
  EXPECT_NEAR(ColdFormedEffectiveArea(s, 88.7, 200000), 716.16, 1e-6);
}

// Cl 3.4.3, the channel symmetric about x, Lex 3000, Ley = Lez 1500:
// sigma_ex = pi^2 E/(3000/59.683)^2 = 781.3 MPa; r01 = sqrt(59.683^2 +
// 23.111^2 + 46.467^2) = 79.09; sigma_t = (G J + pi^2 E Iw/1500^2)/(A
// r01^2) = (1.100e8 + 1.4653e9)/(716.16 x 6255.7) = 351.6 MPa; beta = 1 -
// (46.467/79.09)^2 = 0.6548; sigma_oc = ((781.3 + 351.6) - sqrt(1132.9^2 - 4
// x 0.6548 x 781.3 x 351.6))/(2 x 0.6548) = 291.7 MPa; sigma_ey = pi^2
// E/(1500/23.111)^2 = 468.6 MPa. foc = 291.7: lambda_c = sqrt(450/291.7) =
// 1.2421, fn = 0.658^1.5428 x 450 = 235.9 MPa, Ae 611.0, Nc = 611.0 x 235.9
// = 144.1 kN (flexure alone gave 168). About y: fn 301.1, Ae 563.9, 169.8
// kN. Cl 3.4.6: fod = 424.6 MPa, lambda = sqrt(450/424.6) = 1.0295, Ncd =
// 716.16 x 450 (1 - 1.0295^2/4) = 236.9 kN. Nc = 144.1 kN.
// Twist not held over 3000: sigma_t = 106.3, sigma_oc 101.1, lambda_c 2.109,
// fn = 0.877/2.109^2 x 450 = 88.7, fully effective: Nc = 716.16 x 88.7 =
// 63.5 kN.
TEST(SteelColdFormedCompression, TheLippedChannelBucklesFlexuralTorsionally) {
  const auto r = Lipped(CPR);
  const ColdFormedCompressionCapacity c = CalculateColdFormedCompression(*r, 3000, 1500, 1500);
  ASSERT_TRUE(c.made);
  EXPECT_TRUE(c.notMade.isEmpty());
  EXPECT_NEAR(c.fox, 781.3, 0.1);
  EXPECT_NEAR(c.foz, 351.6, 0.1);
  EXPECT_NEAR(c.beta, 0.6548, 1e-4);
  EXPECT_NEAR(c.x.foc, 291.7, 0.1);
  EXPECT_NEAR(c.foy, 468.6, 0.1);
  EXPECT_NEAR(c.x.lambdaC, 1.2421, 1e-4);
  EXPECT_NEAR(c.x.fn, 235.9, 0.1);
  EXPECT_NEAR(c.x.Ae, 611.0, 0.1);
  EXPECT_NEAR(c.x.Nc, 144.14, 0.002 * 144.14);
  EXPECT_NEAR(c.y.Nc, 169.76, 0.002 * 169.76);
  EXPECT_NEAR(c.fod, 424.6, 0.1);
  EXPECT_NEAR(c.Ncd, 236.9, 0.1);
  EXPECT_NEAR(c.Nc, 144.14, 0.002 * 144.14);
  const ColdFormedCompressionCapacity free = CalculateColdFormedCompression(*r, 3000, 1500, 3000);
  EXPECT_NEAR(free.foz, 106.3, 0.1);
  EXPECT_NEAR(free.x.foc, 101.1, 0.1);
  EXPECT_NEAR(free.x.fn, 88.7, 0.1);
  EXPECT_NEAR(free.Nc, 63.52, 0.002 * 63.52);
}

// Cl 3.4.4, the Z of the same plates: no shear centre offset, torsion alone,
// sigma_oz = (G J + pi^2 E Iw/1500^2)/(A (59.683^2 + 29.550^2)) = 663.7 MPa;
// flexure about the principal axes over the longer length 3000: r^2 =
// (rx^2 + ry^2)/2 -+ sqrt(((rx^2 - ry^2)/2)^2 + (Ixy/A)^2), the minor r =
// 18.27 mm (ry 29.55 would overstate it), sigma = pi^2 E/(3000/18.27)^2 =
// 73.2 MPa: lambda_c = 2.479, fn = 0.877/2.479^2 x 450 = 64.2 MPa, fully
// effective, Nc = 716.16 x 64.2 = 46.0 kN.
TEST(SteelColdFormedCompression, TheZTakesTorsionAndItsMinorPrincipalAxis) {
  const ColdFormedCompressionCapacity c = CalculateColdFormedCompression(*Lipped(ZPR), 3000, 1500, 1500);
  ASSERT_TRUE(c.made);
  EXPECT_NEAR(c.foz, 663.7, 0.1);
  EXPECT_NEAR(c.y.foc, 73.20, 0.01);
  EXPECT_NEAR(c.y.fn, 64.20, 0.01);
  EXPECT_NEAR(c.Nc, 45.98, 0.002 * 45.98);
}

// A top hat is symmetric about y: torsion couples with flexure about y.
// Appendix D has no distortional form for it: listed as not checked.
TEST(SteelColdFormedCompression, ATopHatCouplesWithYAndListsItsDistortionalCheck) {
  auto r = Lipped(TH);
  r->basicData.Depth = 40;
  r->basicData.Width = 120;
  r->setWeb_thk(1.0);
  r->spanData.ColdFormedD = 30;  // top width
  r->spanData.sp1 = 20;          // bottom flanges
  r->spanData.CSA = r->basicData.CSA = 0;
  r->spanData.Rxx = r->spanData.ryy = r->spanData.Jxy = r->spanData.Iw = 0;
  const ThinWalledProperties p = ThinWalledSectionProperties(ColdFormedSectionOf(*r));
  EXPECT_NEAR(p.x0, 0, 1e-6);
  EXPECT_GT(std::abs(p.y0), 1);
  const ColdFormedCompressionCapacity c = CalculateColdFormedCompression(*r, 2000, 2000, 2000);
  ASSERT_TRUE(c.made);
  EXPECT_LT(c.y.foc, c.foy);
  EXPECT_NEAR(c.x.foc, c.fox, 1e-9);
  EXPECT_EQ(c.notMade, QStringLiteral("Distortional buckling of a top hat in compression not checked"));
  // Without its top width the section is not known: nothing is made.
  r->spanData.ColdFormedD = 0;
  const ColdFormedCompressionCapacity unknown = CalculateColdFormedCompression(*r, 2000, 2000, 2000);
  EXPECT_FALSE(unknown.made);
  EXPECT_FALSE(unknown.notMade.isEmpty());
  for (double v : {c.Nc, c.x.fn, c.y.fn, c.foz}) EXPECT_TRUE(std::isfinite(v));
}
