#include <gtest/gtest.h>

#include <cmath>

#include "MaterialsTestSupport.h"
#include "SteelMaterialSize.h"
#include "SteelSectionGeometry.h"

namespace {

using namespace materials_test;
using S = SteelMaterialSizeClass;

struct SteelDims {
  double D, B, tf, tw;
};

S* MakeSize(TestSteelMaterial& material, const SteelDims& d, const QString& name = QStringLiteral("Size")) {
  S* size = material.AddSize(name);
  size->setDepth(d.D);
  size->setWidth(d.B);
  size->setFlange_thk(d.tf);
  size->setWeb_thk(d.tw);
  return size;
}

// Plastic moduli of doubly symmetric I sections, flanges B x tf, web tw x h,
// h = D - 2 tf:  Sx = 2 (B tf)(D - tf)/2 + tw h^2 / 4,  Sy = 2 tf B^2/4 + h tw^2/4.
TEST(SteelProperties, UniversalBeamsAndColumns) {
  struct Case {
    SteelType kind;
    SteelDims d;
    double Sxx, Syy;
  } cases[] = {
      // 310UB40.4: D 304, B 165, tf 10.2, tw 6.1, h 283.6
      // Sx = 165*10.2*293.8 + 283.6^2*6.1/4 = 494465.4 + 122654.164 = 617119.564 mm3
      // Sy = 165^2*10.2/2 + 6.1^2*283.6/4 = 138847.5 + 2638.189 = 141485.689 mm3
      {UB, {304, 165, 10.2, 6.1}, 617.119564, 141.485689},
      // 250UC89.5: D 260, B 256, tf 17.3, tw 10.5, h 225.4
      // Sx = 256*17.3*242.7 + 225.4^2*10.5/4 = 1074869.76 + 133363.545
      // Sy = 256^2*17.3/2 + 10.5^2*225.4/4 = 566886.4 + 6212.5875
      {UC, {260, 256, 17.3, 10.5}, 1208.233305, 573.0989875},
  };
  for (const Case& c : cases) {
    TestSteelMaterial material(c.kind);
    S* size = MakeSize(material, c.d);
    ASSERT_TRUE(size->RecalculateProperties());
    EXPECT_NEAR(size->Sxx(), c.Sxx, 1e-6);
    EXPECT_NEAR(size->Syy(), c.Syy, 1e-6);
  }
  TestSteelMaterial ub(UB);
  S* beam = MakeSize(ub, {304, 165, 10.2, 6.1});
  // A = 2*165*10.2 + 6.1*283.6 = 3366 + 1729.96
  EXPECT_NEAR(beam->sectionArea(), 5095.96, 1e-9);
  // 2 (D + 2B - tw) = 2 (304 + 330 - 6.1)
  EXPECT_NEAR(beam->outsidePerimeter(), 1255.8, 1e-9);
  // 304 - round(20.4)
  EXPECT_EQ(beam->d_u(), 284);
}

// Channel, flanges B x tf, web tw x D, outstands b = B - tw.
// About x: Sx = 2 (tf b)(D - tf)/2 + tw D^2/4.
// About y the plastic axis halves the area A = D tw + 2 tf b:
// - in the web (D tw >= 2 tf b) at a = tw/2 + tf b/D from the back:
//   S = D[a^2 + (tw - a)^2]/2 + 2 tf b (tw + b/2 - a) = D tw^2/4 + tf b (tw + b - tf b / D);
// - in the flanges at a = tw + b/2 - D tw/(4 tf):
//   S = D tw (a - tw/2) + tf (a - tw)^2 + tf (B - a)^2 = B D tw/2 + tf b^2/2 - D^2 tw^2/(8 tf).
// Both agree with a strip-by-strip integration of the section.
TEST(SteelProperties, ChannelPlasticModuli) {
  struct Case {
    SteelDims d;
    double Sxx, Syy;
  } cases[] = {
      // 200PFC: D 200, B 75, tf 12, tw 6, b 69; D tw = 1200 < 2 tf b = 1656: axis in the flanges
      // Sx = 12*69*188 + 6*200^2/4 = 155664 + 60000
      // Sy = 75*200*6/2 + 12*69^2/2 - 200^2*6^2/(8*12) = 45000 + 28566 - 15000
      {{200, 75, 12, 6}, 215.664, 58.566},
      // D 300, B 40, tf 5, tw 10, b 30; D tw = 3000 >= 300: axis in the web
      // Sx = 5*30*295 + 10*300^2/4 = 44250 + 225000
      // Sy = 300*100/4 + 5*30*(10 + 30 - 5*30/300) = 7500 + 5925
      {{300, 40, 5, 10}, 269.25, 13.425},
  };
  for (const Case& c : cases) {
    TestSteelMaterial material(CH);
    S* size = MakeSize(material, c.d);
    ASSERT_TRUE(size->RecalculateProperties());
    EXPECT_NEAR(size->Sxx(), c.Sxx, 1e-9);
    EXPECT_NEAR(size->Syy(), c.Syy, 1e-9);
  }
}

TEST(SteelProperties, CircularHollowSectionFromTheRealWall) {
  TestSteelMaterial material(CHS);
  S* tube = MakeSize(material, {100, 98, 0, 4});
  ASSERT_TRUE(tube->RecalculateProperties());
  // A blank first slot gets the default grade of a small tube.
  EXPECT_EQ(tube->GetGrade(1)->name(), QStringLiteral("210"));
  EXPECT_EQ(tube->GetGrade(1)->gradeValues(), 210);
  // te = min(4, 23000*16/(210*100)) = min(4, 17.52) = 4
  EXPECT_DOUBLE_EQ(tube->effectiveWall(), 4);
  // A = (100^2 - 92^2) pi/4 = 1536 pi/4 = 1206.3716 mm2; mass = A 7850/1e6
  EXPECT_NEAR(tube->csa(), 1206.3715789784806, 1e-9);
  EXPECT_NEAR(tube->mass(), 9.470016894981073, 1e-12);
  EXPECT_NEAR(tube->sectionArea(), tube->csa(), 1e-9);
  // I = (100^4 - 92^4) pi/64 = 1.39215e6 mm4; Z = I/50; r = sqrt(I/A)
  EXPECT_NEAR(tube->Ixx(), 1.3921528021411664, 1e-12);
  EXPECT_NEAR(tube->Zxx(), 27.843056042823328, 1e-10);
  EXPECT_NEAR(tube->Rxx(), 33.97057550292606, 1e-10);
  EXPECT_EQ(tube->Iyy(), tube->Ixx());
  // J = (50^4 - 46^4) pi/2 /1000; S = (50^3 - 46^3) 1.333 / 1000
  EXPECT_NEAR(tube->Jxy(), 2784.305604282333, 1e-8);
  EXPECT_NEAR(tube->Sxx(), 36.876112, 1e-9);
  EXPECT_NEAR(tube->outsidePerimeter(), M_PI * 100, 1e-9);

  // A slender tube: te = min(3, 23000*9/(250*500)) = 1.656, but its area,
  // mass and stiffness stay those of the real 3 mm wall.
  TestSteelMaterial big(CHS);
  S* slender = MakeSize(big, {500, 495, 0, 3});
  ASSERT_TRUE(slender->RecalculateProperties());
  EXPECT_EQ(slender->GetGrade(1)->name(), QStringLiteral("250"));
  EXPECT_NEAR(slender->effectiveWall(), 1.656, 1e-12);
  const double area = (500.0 * 500 - 494.0 * 494) * M_PI / 4;
  EXPECT_NEAR(slender->csa(), area, 1e-8);
  EXPECT_NEAR(slender->mass(), area * 7850 / 1e6, 1e-10);

  // A named slot keeps its name and value.
  TestSteelMaterial named(CHS);
  S* kept = MakeSize(named, {200, 196, 0, 5});
  kept->GetGrade(1)->setName(QStringLiteral("C350"));
  kept->GetGrade(1)->setGradeValues(350);
  ASSERT_TRUE(kept->RecalculateProperties());
  EXPECT_EQ(kept->GetGrade(1)->name(), QStringLiteral("C350"));
  EXPECT_EQ(kept->GetGrade(1)->gradeValues(), 350);
}

TEST(SteelProperties, RoundBar) {
  TestSteelMaterial material(RB);
  S* bar = MakeSize(material, {20, 0, 0, 0});
  ASSERT_TRUE(bar->RecalculateProperties());
  EXPECT_EQ(bar->GetGrade(1)->name(), QStringLiteral("N500"));
  // A = pi 20^2/4 = 314.159; I = pi 20^4/64; r = D/4 = 5
  EXPECT_NEAR(bar->csa(), 314.1592653589793, 1e-9);
  EXPECT_NEAR(bar->Ixx(), 0.007853981633974483, 1e-15);
  EXPECT_NEAR(bar->Rxx(), 5, 1e-12);
  EXPECT_EQ(bar->Cx(), 0);
  EXPECT_EQ(bar->Cy(), 0);
  EXPECT_NEAR(bar->sectionArea(), 314.1592653589793, 1e-9);
}

// Box of B x D with the real wall t = tf and corners as drawn (outside
// radius ro = 2.5 t, inside ro - t = 1.5 t):
//   A = B D - (B - 2t)(D - 2t) - (4 - pi)(ro^2 - ri^2)
// The second moments, moduli and torsion constant are those of the exact
// section (SteelSectionGeometry, checked by hand in its own tests).
TEST(SteelProperties, RectangularAndSquareHollowSectionsFromTheRealWall) {
  struct Case {
    SteelType kind;
    SteelDims d;
    double csa, perimeter;
  } cases[] = {
      // 150 x 50 x 5: A = 7500 - 140*40 - (4 - pi)(12.5^2 - 7.5^2) = 1900 - 85.84 = 1814.16
      // perimeter = 2(150 + 50) - (8 - 2 pi) 12.5
      {RHS, {150, 50, 5, 0}, 1900 - (4 - M_PI) * 100, 378.53981633974485},
      // 100 x 100 x 5 SHS: A = 10000 - 90^2 - 85.84 = 1814.16 mm2, mass 14.24 kg/m
      // (published 1810 mm2 and 14.2 kg/m; the design wall 0.9 t gave 1715 and 13.46)
      {SHS, {100, 100, 5, 0}, 1900 - (4 - M_PI) * 100, 378.53981633974485},
  };
  for (const Case& c : cases) {
    TestSteelMaterial material(c.kind);
    S* box = MakeSize(material, c.d);
    ASSERT_TRUE(box->RecalculateProperties());
    const steel_geometry::SectionValues v = steel_geometry::RectangularHollow(c.d.D, c.d.B, 5, 12.5);
    EXPECT_NEAR(box->csa(), c.csa, 1e-9);
    EXPECT_NEAR(box->mass(), c.csa * 7850 / 1e6, 1e-12);
    EXPECT_NEAR(box->Ixx(), v.Ix / 1e6, 1e-12);
    EXPECT_NEAR(box->Iyy(), v.Iy / 1e6, 1e-12);
    EXPECT_NEAR(box->Zxx(), v.Zx / 1e3, 1e-9);
    EXPECT_NEAR(box->Zyy(), v.Zy / 1e3, 1e-9);
    EXPECT_NEAR(box->Sxx(), v.Sx / 1e3, 1e-9);
    EXPECT_NEAR(box->Syy(), v.Sy / 1e3, 1e-9);
    EXPECT_NEAR(box->Rxx(), v.rx, 1e-9);
    EXPECT_NEAR(box->Jxy(), v.J / 1e3, 1e-8);
    EXPECT_EQ(box->Iw(), 0);
    EXPECT_EQ(box->Cx(), c.d.D / 2);  // to the extreme fibre across the depth
    EXPECT_EQ(box->Cy(), c.d.B / 2);
    EXPECT_NEAR(box->outsidePerimeter(), c.perimeter, 1e-9);
    // The section as the library lists it: t 2(B - 2t) + 2 t D with t = tf.
    EXPECT_NEAR(box->sectionArea(), 5 * 2 * (c.d.B - 10) + 2 * 5 * c.d.D, 1e-9);
  }
  // The published 100 x 100 x 5 SHS: A 1810 mm2, 14.2 kg/m, Ix 2.66e6 mm4.
  TestSteelMaterial shs(SHS);
  S* square = MakeSize(shs, {100, 100, 5, 0});
  ASSERT_TRUE(square->RecalculateProperties());
  EXPECT_NEAR(square->csa() / 1810, 1, 0.003);
  EXPECT_NEAR(square->mass() / 14.2, 1, 0.003);
  EXPECT_NEAR(square->Ixx() / 2.66, 1, 0.003);
}

// Invert T: flange 200 x 20 on its outer face, stem 10 x 180, D = 200.
// A = 1800 + 4000 = 5800
// centroid from the flange face: (20^2 200/2 + 180*10*(20 + 90))/5800 = 238000/5800 = 41.0345
// I = 180^3 10/12 + 20^3 200/12 + 4000 (41.0345 - 10)^2 + 1800 (110 - 41.0345)^2 = 17.4071e6
// Sx: the flange (4000) holds more than half the area, so the plastic axis
// lies in it at a = 2900/200 = 14.5:
// S = 200 14.5^2/2 + 200 5.5^2/2 + 1800 (5.5 + 90) = 21025 + 3025 + 171900 = 195950
TEST(SteelProperties, InvertTee) {
  TestSteelMaterial material(IT);
  S* tee = MakeSize(material, {200, 200, 20, 10});
  tee->setLimitWidth(false);
  ASSERT_TRUE(tee->RecalculateProperties());
  EXPECT_NEAR(tee->csa(), 5800, 1e-9);
  EXPECT_NEAR(tee->mass(), 45.53, 1e-9);
  EXPECT_NEAR(tee->Cx(), 41.03448275862069, 1e-9);
  EXPECT_NEAR(tee->Ixx(), 17.407126436781606, 1e-9);
  EXPECT_NEAR(tee->Zxx(), 109.50253073029646, 1e-8);  // I / (D - Cx)
  EXPECT_NEAR(tee->Zmax(), 424.2072829131652, 1e-8);  // I / Cx
  EXPECT_NEAR(tee->Iyy(), 13.348333333333334, 1e-9);
  EXPECT_NEAR(tee->Zyy(), 133.48333333333335, 1e-8);
  EXPECT_NEAR(tee->Sxx(), 195.95, 1e-9);
  EXPECT_NEAR(tee->Syy(), 204.5, 1e-9);                   // (200^2 20 + 10^2 180)/4
  EXPECT_NEAR(tee->Jxy(), 593.3333333333334, 1e-9);       // (20^3 200 + 10^3 180)/3
  // Warping about the shear centre at the flange-stem junction, stem
  // Ls = D - tf/2 = 190 to the flange's mid-thickness:
  //   Iw = (B^3 tf^3 / 4 + Ls^3 tw^3) / 36 = (1.6e10 + 6.859e9) / 36 = 0.635e9 mm6
  // (the one-flange I-section formula gave 481e9, 760 times too large).
  EXPECT_NEAR(tee->Iw(), (1.6e10 + 6.859e9) / 36 / 1e9, 1e-12);
  EXPECT_NEAR(tee->Iw(), 0.635, 0.0005);
  EXPECT_NEAR(tee->sectionArea(), 5800, 1e-9);

  // A stocky tee with the width limit (fy 250: Le = min(180, 343*10/15.81) = 180,
  // Be = min(200, 2*343*20/15.81 + 10) = 200) is its gross section: the same
  // moduli, the extreme fibre at tf + Le = D.
  TestSteelMaterial limited(IT);
  S* same = MakeSize(limited, {200, 200, 20, 10});
  same->GetGrade(1)->setName(QStringLiteral("250"));
  same->GetGrade(1)->setGradeValues(250);
  ASSERT_TRUE(same->RecalculateProperties());
  EXPECT_NEAR(same->Zxx(), tee->Zxx(), 1e-8);
  EXPECT_NEAR(same->Ixx(), tee->Ixx(), 1e-9);

  // A slender stem (tw 5, L 300, fy 300): Le = 343*5/sqrt(300) = 99.0156,
  // Be = 100; Ae = 5 Le + 1000; Cx = (100*100/2 + 5 Le (10 + Le/2))/Ae = 23.0496
  // Ie = Le^3 5/12 + 10^3 100/12 + 1000 (Cx - 5)^2 + 5 Le (Le/2 + 10 - Cx)^2 = 1.39666e6
  // Zx = Ie / (10 + Le - Cx); the x second moment is the larger, the gross one.
  TestSteelMaterial slender(IT);
  S* thin = MakeSize(slender, {310, 100, 10, 5});
  thin->GetGrade(1)->setName(QStringLiteral("300"));
  thin->GetGrade(1)->setGradeValues(300);
  ASSERT_TRUE(thin->RecalculateProperties());
  EXPECT_NEAR(thin->Cx(), 23.049626985813912, 1e-9);
  EXPECT_NEAR(thin->Zxx(), 16.246672918004535, 1e-8);
  EXPECT_NEAR(thin->Rxx(), 30.564235186161877, 1e-9);
  EXPECT_NEAR(thin->Ixx(), 25.673333333333336, 1e-9);

  // Without a yield stress the width limit cannot be applied.
  TestSteelMaterial noGrade(IT);
  S* none = MakeSize(noGrade, {200, 200, 20, 10});
  EXPECT_FALSE(none->RecalculateProperties());
  EXPECT_EQ(none->csa(), 0);
}

TEST(SteelProperties, FlatBar) {
  TestSteelMaterial material(MSF);
  S* bar = MakeSize(material, {100, 10, 0, 0});
  ASSERT_TRUE(bar->RecalculateProperties());
  EXPECT_EQ(bar->flange_thk(), 1);
  EXPECT_EQ(bar->web_thk(), 10);
  EXPECT_EQ(bar->csa(), 1000);
  // Ix = 100^3 10/12; Zx = 100^2 10/6 (De = min(100, 200), Be = min(10, 2000))
  EXPECT_NEAR(bar->Ixx(), 0.8333333333333334, 1e-12);
  EXPECT_NEAR(bar->Zxx(), 16.666666666666668, 1e-12);
  EXPECT_NEAR(bar->Zyy(), 1.6666666666666667, 1e-12);
  EXPECT_EQ(bar->Sxx(), bar->Zxx());
  EXPECT_NEAR(bar->Rxx(), 28.867513459481287, 1e-12);
  EXPECT_EQ(bar->Cx(), 50);
  EXPECT_EQ(bar->Cy(), 5);
}

// The torsion constant of a solid rectangle, b the smaller side: J = d b^3
// [1/3 - 0.21 (b/d)(1 - b^4/(12 d^4))], 10^3 mm^4. The thin-strip b^3 d/3
// it replaces is far too high for stocky bars.
TEST(SteelProperties, FlatBarTorsionConstant) {
  const struct {
    double depth, width, J, thinStrip;
  } rows[] = {
      // 100 x 10: 100 x 1000 x (0.33333 - 0.021 x 0.99999) = 31.233 (33.333).
      {100, 10, 31.23335, 33.333},
      // 50 x 50: 6.25e6 x (0.33333 - 0.21 x 11/12) = 880.21 (2083.3, +137 %).
      {50, 50, 880.2083, 2083.3},
      // 100 x 25: 1.5625e6 x (0.33333 - 0.0525 x 0.99967) = 438.83 (520.8, +18.7 %).
      {100, 25, 438.8288, 520.8},
      // Lying flat, the same bar.
      {10, 100, 31.23335, 33.333},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.depth);
    TestSteelMaterial material(MSF);
    S* bar = MakeSize(material, {r.depth, r.width, 0, 0});
    ASSERT_TRUE(bar->RecalculateProperties());
    EXPECT_NEAR(bar->Jxy(), r.J, 1e-4);
    EXPECT_LT(bar->Jxy(), r.thinStrip);
    EXPECT_NEAR(bar->Iw(), bar->Jxy() / 1e5, 1e-12);
  }
}

TEST(SteelProperties, AnglesAreTakenAsTheLibraryGivesThem) {
  // Equal angle 75 x 75 x 6: the leg thickness is the flange thickness.
  // A = D t + t (D - t) = 450 + 414
  TestSteelMaterial ea(EA);
  S* equal = MakeSize(ea, {75, 0, 6, 0});
  EXPECT_NEAR(equal->sectionArea(), 864, 1e-12);
  EXPECT_EQ(equal->outsidePerimeter(), 300);
  EXPECT_NEAR(equal->boundingDiameter(), std::sqrt(2.0) * 75, 1e-12);
  EXPECT_EQ(equal->d_u(), 69);
  EXPECT_FALSE(equal->RecalculateProperties());
  EXPECT_EQ(equal->csa(), 0);
  // Unequal angle 100 x 75 x 6: A = t (B - t) + t D = 414 + 600
  TestSteelMaterial ua(UA);
  S* unequal = MakeSize(ua, {100, 75, 6, 0});
  EXPECT_NEAR(unequal->sectionArea(), 1014, 1e-12);
  EXPECT_EQ(unequal->outsidePerimeter(), 350);
  for (SteelType kind : {TFB, LSB, SP, ZPR}) {
    TestSteelMaterial m(kind);
    S* size = MakeSize(m, {100, 50, 5, 4});
    EXPECT_FALSE(size->RecalculateProperties()) << int(kind);
  }
  TestSteelMaterial sp(SP);
  EXPECT_EQ(MakeSize(sp, {100, 50, 5, 4})->sectionArea(), 0);
}

TEST(SteelProperties, DegenerateSizesComputeNothing) {
  struct Case {
    SteelType kind;
    SteelDims d;
  } cases[] = {
      {CH, {0, 50, 5, 20}},     // no depth to divide by
      {CHS, {0, 0, 0, 4}},      // no diameter
      {CHS, {100, 98, 0, 60}},  // a wall thicker than the radius
      {RHS, {100, 8, 5, 0}},    // no hollow inside
      {MSF, {100, 0, 0, 0}},
      {IT, {20, 100, 20, 5}},  // no stem
  };
  for (const Case& c : cases) {
    TestSteelMaterial material(c.kind);
    S* size = MakeSize(material, c.d);
    EXPECT_FALSE(size->RecalculateProperties()) << int(c.kind);
    for (double v : {size->csa(), size->Ixx(), size->Zxx(), size->Sxx(), size->Syy(), size->Rxx()})
      EXPECT_TRUE(std::isfinite(v) && v == 0) << int(c.kind);
  }
}

TEST(SteelProperties, MassCostAndEnergy) {
  TestSteelMaterial material(UB, 2000, 25);
  S* named = material.AddSize(QStringLiteral("250UB25.7"));
  EXPECT_DOUBLE_EQ(named->Mass_u(), 25.7);
  EXPECT_EQ(material.AddSize(QStringLiteral("250UB"))->Mass_u(), 0);
  S* listed = material.AddSize(QStringLiteral("250UB31.4"));
  listed->setMass(31.4);
  EXPECT_EQ(listed->Mass_u(), 31.4);
  S loose(nullptr);
  loose.setMass(10);
  EXPECT_EQ(loose.Mass_u(), 0);  // outside a steel material

  listed->setUserCost(0);
  EXPECT_EQ(listed->cost(), 0);  // the user's cost applies, even when 0
  listed->setApplyUserCost(false);
  EXPECT_NEAR(listed->cost(), 2000 * 31.4 / 1000, 1e-12);
  EXPECT_NEAR(listed->energy(), 25 * 31.4, 1e-12);

  TestSteelMaterial chs(CHS);
  S* tube = chs.AddSize();
  tube->setCsa(1000);
  EXPECT_NEAR(tube->Mass_u(), 7.85, 1e-12);
}

TEST(SteelProperties, DepthsBetweenTheFlanges) {
  TestSteelMaterial ub(UB), msf(MSF);
  S* beam = MakeSize(ub, {300, 150, 10.5, 7});
  EXPECT_EQ(beam->d_u(), 279);  // 300 - round(21)
  beam->setFlange_thk(10.25);
  EXPECT_EQ(beam->d_u(), 280);  // round(20.5) is 20, halves to the even neighbour
  EXPECT_EQ(beam->flangeDepth(), 10.25);
  EXPECT_NEAR(beam->webDepth(), 300 - 20.5 - 2 * 7, 1e-12);  // root radius min(8, tw)
  EXPECT_NEAR(beam->boundingDiameter(), std::sqrt(150.0 * 150 + 300 * 300), 1e-12);
  S* flat = MakeSize(msf, {100, 10, 0, 0});
  EXPECT_EQ(flat->webDepth(), 100);
  EXPECT_EQ(flat->flangeDepth(), 1.5);
  EXPECT_EQ(flat->d_u(), 100);
}

}  // namespace
