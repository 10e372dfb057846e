#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ConcreteMaterial.h"
#include "MaterialsTestSupport.h"

namespace {

using namespace materials_test;

struct ConcreteDims {
  double d, w, tf, tw;
};

struct Made {
  std::unique_ptr<ConcreteMaterialClass> material;
  ConcreteMaterialSizeClass* size;
};

Made MakeSize(ConcreteType kind, const ConcreteDims& dims) {
  RegisterAll();
  Made m{ConcreteMaterialClass::CreateMaterial(nullptr), nullptr};
  m.material->setTypeOfConcrete(kind);
  m.size = m.material->CreateAndAddSize();
  m.size->setDepth(dims.d);
  m.size->setWidth(dims.w);
  m.size->setFlange_thk(dims.tf);
  m.size->setWeb_thk(dims.tw);
  return m;
}

// Plastic moduli (10^3 mm^3) of the shapes that compute only those.
TEST(ConcreteProperties, PlasticModuliOfOpenAndHollowShapes) {
  struct Case {
    ConcreteType kind;
    ConcreteDims dims;
    double Sxx, Syy;
  } cases[] = {
      // I: d 300, w 150, tf 10, tw 6, dw 280
      // Sx = 2 (150*10)(290/2) + 6*280^2/4 = 435000 + 117600
      // Sy = 2 * 10*150^2/4 + 280*6^2/4 = 112500 + 2520
      {ct_UB, {300, 150, 10, 6}, 552.6, 115.02},
      // Channel d 200, w 75, tf 10, tw 6, b 69; A = 1200 + 1380 = 2580, the
      // plastic axis in the flanges at x = 6 + (1290 - 1200)/20 = 10.5:
      // Sy = 1200*7.5 + 20*4.5^2/2 + 20*64.5^2/2 = 9000 + 202.5 + 41602.5
      // Sx = 69*10*190 + 6*200^2/4 = 131100 + 60000
      {ct_CH, {200, 75, 10, 6}, 191.1, 50.805},
      // Channel d 300, w 40, tf 5, tw 10, b 30; axis in the web at A/2d = 3300/600 = 5.5:
      // web split at 5.5: 300*5.5^2/2 + 300*4.5^2/2 = 4537.5 + 3037.5; flanges 2*5*30 = 300
      // at arm 10 - 5.5 + 15 = 19.5: 5850.  Sx = 5*30*295 + 10*300^2/4 = 44250 + 225000
      {ct_CH, {300, 40, 5, 10}, 5 * 30 * 295 / 1000.0 + 225.0, 13.425},
      // Hollow rectangle d 100, w 50, wall tf 3 (Web_thk unused and left 0):
      // Sx = (50*100^2 - 44*94^2)/4 = (500000 - 388784)/4
      // Sy = (50^2*100 - 44^2*94)/4 = (250000 - 181984)/4
      {ct_RHS, {100, 50, 3, 0}, 27.804, 17.004},
      // Square d 100, wall 5: (100*100^2 - 90*90^2)/4 = (1000000 - 729000)/4 both ways
      {ct_SHS, {100, 0, 5, 0}, 67.75, 67.75},
  };
  for (const Case& c : cases) {
    Made m = MakeSize(c.kind, c.dims);
    ASSERT_TRUE(m.size->RecalculateProperties());
    EXPECT_NEAR(m.size->Sxx(), c.Sxx, 1e-9) << int(c.kind);
    EXPECT_NEAR(m.size->Syy(), c.Syy, 1e-9) << int(c.kind);
  }
}

// Stem d 200 (below the flange), flange w 100 x tf 10, tw 10.
// A = 2000 + 1000 = 3000; Cx = (10^2*100/2 + 110*2000)/3000 = 75
// I = 100*10^3/12 + 70^2*1000 + 10*200^3/12 + 35^2*2000 = 14025000
// Iy = (10^3*200 + 100^3*10)/12 = 850000
// Plastic axis in the stem: yp = 210 - 3000/20 = 60 from the flange's face;
// above it 150 of stem (1500 mm^2, arm 75), below 50 of stem (500, arm 25)
// and the flange (1000, arm yp - tf/2 = 55): Sx = 112500 + 12500 + 55000.
// Sy = (100^2*10 + 10^2*200)/4 = 25000 + 5000 (the whole stem).
TEST(ConcreteProperties, InvertTeeWithTheAxisInTheStem) {
  Made m = MakeSize(ct_IT, {200, 100, 10, 10});
  ASSERT_TRUE(m.size->RecalculateProperties());
  const ConcreteMaterialSizeClass& s = *m.size;
  EXPECT_NEAR(s.csa(), 3000, 1e-9);
  EXPECT_NEAR(s.mass(), 7.2, 1e-12);
  EXPECT_NEAR(s.Cx(), 75, 1e-12);
  EXPECT_NEAR(s.Ixx(), 14.025, 1e-12);
  EXPECT_NEAR(s.Rxx(), std::sqrt(14025000.0 / 3000), 1e-9);
  EXPECT_NEAR(s.Zxx(), 14025000.0 / 135 / 1000, 1e-9);
  EXPECT_NEAR(s.Iyy(), 0.85, 1e-12);
  EXPECT_NEAR(s.Zyy(), 17.0, 1e-12);
  EXPECT_NEAR(s.Cy(), 50, 1e-12);
  EXPECT_NEAR(s.Sxx(), 180.0, 1e-9);
  EXPECT_NEAR(s.Syy(), 30.0, 1e-9);
}

// Stem d 100, flange 200 x 20, tw 10: A = 1000 + 4000, A/2 = 2500 >= 1000,
// the axis in the flange at yp = 5000/400 = 12.5: below 200*12.5 (arm 6.25),
// above 200*7.5 (arm 3.75) and the stem 1000 (arm 7.5 + 50):
// Sx = 15625 + 5625 + 57500.
TEST(ConcreteProperties, InvertTeeWithTheAxisInTheFlange) {
  Made m = MakeSize(ct_IT, {100, 200, 20, 10});
  ASSERT_TRUE(m.size->RecalculateProperties());
  EXPECT_NEAR(m.size->Sxx(), 78.75, 1e-9);
}

// d 100, tw 10, di 80: A = pi/4 (10000 - 6400); the catalogue second moment
// takes pi as 22/7: (10^8 - 4.096*10^7)*11/224 = 2.89929*10^6 mm^4.
TEST(ConcreteProperties, CircularHollowSection) {
  Made m = MakeSize(ct_CHS, {100, 0, 0, 10});
  ASSERT_TRUE(m.size->RecalculateProperties());
  const double area = M_PI / 4 * 3600;
  const double I = (1e8 - 4.096e7) * 11 / 224;
  EXPECT_NEAR(m.size->csa(), area, 1e-9);
  EXPECT_NEAR(m.size->mass(), area * 2400 / 1e6, 1e-12);
  EXPECT_NEAR(m.size->Ixx(), 2.8992857, 1e-6);
  EXPECT_NEAR(m.size->Iyy(), I / 1e6, 1e-12);
  EXPECT_NEAR(m.size->Zxx(), M_PI * 5.904e7 / 3200 / 1000, 1e-9);
  EXPECT_NEAR(m.size->Rxx(), 32.02, 0.005);
  EXPECT_NEAR(m.size->Sxx(), 1.333 * 61, 1e-9);  // 50^3 - 40^3 = 61000
  EXPECT_NEAR(m.size->Syy(), 1.333 * 61, 1e-9);
  EXPECT_EQ(m.size->Cx(), 0);
}

// d 10, w 100: Ix = 10^3*100/12, Zx = 10^2*100/6; J of a solid rectangle,
// 100 x 10^3 x (1/3 - 0.21 x 0.1 x (1 - 0.1^4/12)) = 31.233e3 mm^4 (the
// thin strip's 10^3 x 100/3 = 33.333e3 overstates it).
TEST(ConcreteProperties, FlatPlate) {
  Made m = MakeSize(ct_MSF, {10, 100, 0, 0});
  ASSERT_TRUE(m.size->RecalculateProperties());
  const ConcreteMaterialSizeClass& s = *m.size;
  EXPECT_DOUBLE_EQ(s.flange_thk(), 10);
  EXPECT_DOUBLE_EQ(s.web_thk(), 100);
  EXPECT_NEAR(s.csa(), 1000, 1e-12);
  EXPECT_NEAR(s.Ixx(), 1e5 / 12 / 1e6, 1e-15);
  EXPECT_NEAR(s.Zxx(), 10.0 / 6, 1e-12);
  EXPECT_NEAR(s.Iyy(), 1e7 / 12 / 1e6, 1e-12);
  EXPECT_NEAR(s.Zyy(), 100.0 / 6, 1e-12);
  EXPECT_NEAR(s.Jxy(), 31.233351, 1e-6);
  EXPECT_NEAR(s.Iw(), 0.000312334, 1e-9);
  // 600 x 300: 600 x 300^3 x (1/3 - 0.21 x 0.5 x (1 - 0.5^4/12)) = 3.708e9
  // mm^4 (the thin strip's 5.4e9 is 46 % high).
  Made deep = MakeSize(ct_MSF, {600, 300, 0, 0});
  ASSERT_TRUE(deep.size->RecalculateProperties());
  EXPECT_NEAR(deep.size->Jxy(), 3707859.375, 1e-3);
  EXPECT_DOUBLE_EQ(s.Sxx(), s.Zxx());
  EXPECT_DOUBLE_EQ(s.Syy(), s.Zyy());
  EXPECT_DOUBLE_EQ(s.Cx(), 50);
  EXPECT_DOUBLE_EQ(s.Cy(), 5);
}

TEST(ConcreteProperties, ShapesThatComputeNothingKeepTheirValues) {
  for (ConcreteType kind : {ct_EA, ct_UA, ct_SP, ct_TFB}) {
    Made m = MakeSize(kind, {100, 50, 5, 5});
    m.size->setSxx(3);
    EXPECT_TRUE(m.size->RecalculateProperties());
    EXPECT_DOUBLE_EQ(m.size->Sxx(), 3) << int(kind);
    EXPECT_DOUBLE_EQ(m.size->csa(), 0) << int(kind);
  }
  // An I of width 0 keeps its plastic moduli.
  Made ub = MakeSize(ct_UB, {300, 0, 10, 6});
  ub.size->setSxx(4);
  ub.size->setSyy(5);
  EXPECT_TRUE(ub.size->RecalculateProperties());
  EXPECT_DOUBLE_EQ(ub.size->Sxx(), 4);
  EXPECT_DOUBLE_EQ(ub.size->Syy(), 5);
  // A tube of no diameter cannot be computed.
  Made chs = MakeSize(ct_CHS, {0, 0, 0, 0});
  EXPECT_FALSE(chs.size->RecalculateProperties());
}

int FacesOfType(ConcreteMaterialSizeClass& s, FaceTypeSet type) {
  s.RefreshData();
  int n = 0;
  for (int i = 1; i <= s.numberOfFaces(); ++i) n += s.GetFace(i)->faceType() == type;
  return n;
}

TEST(ConcreteShapes, RadiiAndFaces) {
  // Equal angle, leg 100, tf 8, toe 10 (limited to 8), root 8: three arcs of
  // 10 points between the two (0, 0); the corner points go with a full toe.
  Made ea = MakeSize(ct_EA, {100, 0, 8, 0});
  ea.size->setToeRadius(10);
  ea.size->setRootRadius(8);
  EXPECT_DOUBLE_EQ(ea.size->toeRadius(), 8);
  ea.size->RefreshData();
  ASSERT_EQ(ea.size->numberOfFaces(), 1);
  EXPECT_EQ(ea.size->GetFace(1)->faceMaterialType(), fmt_CEA);
  EXPECT_EQ(ea.size->GetFace(1)->numberOfFacePoints(), 32);
  ea.size->setToeRadius(5);
  ea.size->SetToRedraw();
  ea.size->RefreshData();
  EXPECT_EQ(ea.size->GetFace(1)->numberOfFacePoints(), 34);

  // A channel ignores its stored root radius: min(1.5*6, 1.5*10) = 9.
  Made ch = MakeSize(ct_CH, {200, 75, 10, 6});
  ch.size->setRootRadius(20);
  EXPECT_DOUBLE_EQ(ch.size->rootRadius(), 9);

  // Hollow rectangle 100 x 50, tf 3: a wall of 3 mm has the published outer
  // radius 2 t (50x20x3RHS: r_o 6): outer min(50, 25, 6), inner min(47, 22, 6 - 3).
  Made rhs = MakeSize(ct_RHS, {100, 50, 3, 0});
  EXPECT_DOUBLE_EQ(rhs.size->rootRadius(), 6);
  EXPECT_DOUBLE_EQ(rhs.size->toeRadius(), 3);
  // Above 3 mm 2.5 t: tf 4 gives outer 10 and inner 6.
  Made thick = MakeSize(ct_RHS, {100, 50, 4, 0});
  EXPECT_DOUBLE_EQ(thick.size->rootRadius(), 10);
  EXPECT_DOUBLE_EQ(thick.size->toeRadius(), 6);
  EXPECT_EQ(FacesOfType(*rhs.size, fct_For2D), 1);
  EXPECT_EQ(FacesOfType(*rhs.size, fct_For2DHole), 1);
  EXPECT_EQ(FacesOfType(*rhs.size, fct_For3D), 1);

  // A tube whose wall is half its diameter is solid.
  Made solid = MakeSize(ct_CHS, {100, 0, 0, 50});
  EXPECT_EQ(FacesOfType(*solid.size, fct_For2DHole), 0);
  EXPECT_EQ(FacesOfType(*solid.size, fct_For2D), 1);
  Made tube = MakeSize(ct_CHS, {100, 0, 0, 10});
  EXPECT_EQ(FacesOfType(*tube.size, fct_For2DHole), 1);

  // The I section's faces, haunch and joint faces, and two stiffeners.
  Made ub = MakeSize(ct_UB, {300, 150, 10, 6});
  VeskFaceListClass extra;
  ub.size->UpdateFaceListForHaunch(extra);
  ub.size->UpdateFaceListForJoint(extra);
  ub.size->UpdateWebStiffnerFacePoints(40, extra);
  EXPECT_EQ(extra.count(), 4);
  Made channel = MakeSize(ct_CH, {200, 75, 10, 6});
  VeskFaceListClass one;
  channel.size->UpdateWebStiffnerFacePoints(40, one);
  EXPECT_EQ(one.count(), 1);
}

TEST(ConcreteShapes, CentroidOfTheDrawnSection) {
  // A flat plate 10 deep and 100 wide: centroid at its middle.
  Made msf = MakeSize(ct_MSF, {10, 100, 0, 0});
  const TPoint3D c = msf.size->CentroidXY();
  EXPECT_NEAR(c.X, 50, 1e-3);
  EXPECT_NEAR(c.Y, 5, 1e-3);
}

}  // namespace

#include "ConcreteOutlineCells.h"
#include "VeskBuilUpSection.h"
#include "VeskMaths.h"

namespace {

// A 100 x 200 rectangle: cells of 2 x 2 (100/500 and 200/500 round down to
// less than 2), 50 columns in each of 100 rows. The summed cells give the
// rectangle's own properties: A = 20000, Ix = 100*200^3/12 = 66.667*10^6,
// Sx = 100*200^2/4 = 10^6.
TEST(ConcreteOutlineCells, RectangleFillsTheWholeGrid) {
  RegisterAll();
  VeskFaceClass face(nullptr);
  for (auto [x, y] : {std::pair{0, 0}, {0, 200}, {100, 200}, {100, 0}, {0, 0}})
    face.CreateAndAddFacePoint(MakePoint3D(x, y, 0));
  TVeskRectF bounds;
  bounds.Left = 0;
  bounds.Right = 100;
  bounds.Bottom = 0;
  bounds.Top = 200;
  VeskBuilUpSectionClass section(nullptr);
  section.setYmod(32000);
  EXPECT_EQ(AddOutlineCells(face, bounds, 32000, section), 50 * 100);
  section.RecalculateProperties();
  EXPECT_NEAR(section.CSA(), 20000, 1e-6);
  EXPECT_NEAR(section.Ixx(), 100 * 200.0 * 200 * 200 / 12 / 1e6, 1e-3);
  EXPECT_NEAR(section.Sxx(), 1000, 1e-6);
}

}  // namespace
