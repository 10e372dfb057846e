#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "VeskBuilUpFaceSection.h"
#include "VeskBuilUpSection.h"
#include "VeskMaterialsRegistration.h"
#include "VeskSectionFace.h"

namespace {

struct Rect {
  double x, y, width, depth, ymod = 200000;
};

std::unique_ptr<VeskBuilUpSectionClass> Section(std::initializer_list<Rect> rects, double ymod = 200000) {
  auto s = std::make_unique<VeskBuilUpSectionClass>(nullptr);
  s->setYmod(ymod);
  for (const Rect& r : rects) {
    auto* e = s->CreateAndAddBuilUpElement();
    e->setX(r.x);
    e->setY(r.y);
    e->setWidth(r.width);
    e->setDepth(r.depth);
    e->setYmod(r.ymod);
  }
  return s;
}

struct Expected {
  const char* what;
  std::initializer_list<Rect> rects;
  double CSA, Cx, Cy, Ixx, Iyy, Zxx, Zyy, Sxx, Syy, Rxx, Ryy, Jxy;
};

// Torsion of a b x t rectangle: t^3 b (0.333 - 0.21 (t/b)(1 - t^4/(12 b^4))).
double RectJ(double t, double b) { return t * t * t * b * (0.333 - 0.21 * (t / b) * (1 - std::pow(t / b, 4) / 12)); }

TEST(BuilUpSection, PropertiesOfSimpleSections) {
  const double rectJ = RectJ(100, 200) / 1000;
  const Expected cases[] = {
      // 100 wide x 200 deep: A = 20000; Ixx = 100*200^3/12 = 66.667e6, Iyy =
      // 200*100^3/12 = 16.667e6; Z = I/(d/2); S = b d^2/4 = 1000e3 and d b^2/4
      // = 500e3; r = sqrt(I/A) = 57.735 and 28.868.
      {"rectangle", {{0, 0, 100, 200}}, 20000, 50, 100, 66.6667, 16.6667, 666.667, 333.333, 1000, 500, 57.735,
       28.8675, rectJ},
      // Two of them side by side: the horizontal axis stays at y 100, Sxx
      // twice one rectangle's; about the vertical axis a 200 x 200 square:
      // Iyy = 200*200^3/12 = 133.33e6, Syy = 200*200^2/4 = 2000e3.
      {"two rectangles side by side",
       {{0, 0, 100, 200}, {100, 0, 100, 200}},
       40000, 100, 100, 133.3333, 133.3333, 1333.333, 1333.333, 2000, 2000, 57.735, 57.735, 2 * rectJ},
      // T: flange 200 x 20 at y 180, web 20 x 180 at x 90. A = 4000 + 3600.
      // Centroid y = (4000*190 + 3600*90)/7600 = 142.632.
      // Ixx = 200*20^3/12 + 4000*47.368^2 + 20*180^3/12 + 3600*52.632^2
      //     = 0.13333e6 + 8.97507e6 + 9.72e6 + 9.97230e6 = 28.8007e6.
      // Plastic axis: 200 (200 - a) = 3800 -> a = 181; Sxx = 200*19^2/2 +
      // 200*1^2/2 + 3600*(181 - 90) = 36100 + 100 + 327600 = 363800.
      // Syy: axis x 100; 2*(20*100^2/2) + 2*(180*10^2/2) = 218000.
      // Iyy = 20*200^3/12 + 180*20^3/12 = 13.3333e6 + 0.12e6 = 13.4533e6.
      // Zxx = Ixx / max(200 - 142.632, 142.632); Zyy = Iyy / 100.
      {"T-section",
       {{0, 180, 200, 20}, {90, 0, 20, 180}},
       7600, 100, 142.6316, 28.80070, 13.45333, 28.80070e3 / 142.6316, 134.5333, 363.8, 218,
       std::sqrt(28.80070e6 / 7600), std::sqrt(13.45333e6 / 7600), (RectJ(20, 200) + RectJ(20, 180)) / 1000},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Section(c.rects);
    s->RecalculateProperties();
    EXPECT_NEAR(s->CSA(), c.CSA, 1e-6);
    EXPECT_NEAR(s->Cx(), c.Cx, 1e-3);
    EXPECT_NEAR(s->Cy(), c.Cy, 1e-3);
    EXPECT_NEAR(s->Ixx(), c.Ixx, 1e-3);
    EXPECT_NEAR(s->Iyy(), c.Iyy, 1e-3);
    EXPECT_NEAR(s->Zxx(), c.Zxx, 1e-2);
    EXPECT_NEAR(s->Zyy(), c.Zyy, 1e-2);
    EXPECT_NEAR(s->Sxx(), c.Sxx, 1e-6);
    EXPECT_NEAR(s->Syy(), c.Syy, 1e-6);
    EXPECT_NEAR(s->Rxx(), c.Rxx, 1e-2);
    EXPECT_NEAR(s->Ryy(), c.Ryy, 1e-2);
    EXPECT_NEAR(s->Jxy(), c.Jxy, 1e-6);
  }
}

TEST(BuilUpSection, PlasticModulusAndCentroidCases) {
  struct Case {
    const char* what;
    std::initializer_list<Rect> rects;
    double Sxx, Cy;
  };
  const Case cases[] = {
      // Two 100 x 10 plates at y 0 and 190 balance anywhere in the gap; the
      // middle is taken, 95 from each plate's centre: S = 2 * 1000 * 95.
      {"plates with a gap", {{0, 0, 100, 10}, {0, 190, 100, 10}}, 190, 100},
      // An unequal I: top flange 150 x 10 at y 290, bottom 100 x 20 at y 0,
      // web 10 x 270 at y 20. Areas 1500 + 2000 + 2700 = 6200, half 3100.
      // Bottom flange 2000, so the axis is in the web: 2000 + 10 (a - 20) =
      // 3100 -> a = 130. S = 1500 (295 - 130) + 10*160^2/2 + 10*110^2/2 +
      // 2000 (130 - 10) = 247500 + 128000 + 60500 + 240000 = 676000.
      // Centroid (1500*295 + 2700*155 + 2000*10)/6200 = 881000/6200 = 142.0968.
      {"unequal I", {{0, 290, 150, 10}, {20, 20, 10, 270}, {-25, 0, 100, 20}}, 676, 142.0968},
      // A steel plate (n = 1) over a part of a tenth the modulus, both 100
      // x 100: centroid (10000*150*1 + 10000*50*0.1)/(10000*1.1) = 140.909.
      {"two moduli", {{0, 100, 100, 100, 200000}, {0, 0, 100, 100, 20000}}, 1000, 140.9091},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Section(c.rects);
    s->RecalculateProperties();
    EXPECT_NEAR(s->Sxx(), c.Sxx, 1e-9);
    EXPECT_NEAR(s->Cy(), c.Cy, 1e-4);
  }
}

TEST(BuilUpSection, TwoModuliTransformSecondMoment) {
  // Plate 100 x 100 at y 100 (n = 1) over one at y 0 (n = 0.1); centroid
  // c = 1550000/11000 = 140.909 from the bottom. Each own I = 100^4/12 =
  // 8.3333e6. I = (8.3333e6 + 10000*9.0909^2) + 0.1*(8.3333e6 + 10000*90.909^2)
  //   = 9.1598e6 + 0.1*90.9780e6 = 18.2576e6 (10^6 mm^4: 18.2576).
  auto s = Section({{0, 100, 100, 100, 200000}, {0, 0, 100, 100, 20000}});
  s->RecalculateProperties();
  const double c = 1550000.0 / 11000;
  const double i0 = 1e8 / 12;
  const double expected = (i0 + 10000 * std::pow(150 - c, 2) + 0.1 * (i0 + 10000 * std::pow(c - 50, 2))) / 1e6;
  EXPECT_NEAR(s->Ixx(), expected, 1e-9);
  EXPECT_NEAR(expected, 18.2576, 1e-3);
  EXPECT_NEAR(s->CSA(), 20000, 1e-9);
}

TEST(BuilUpSection, CircularHollowElement) {
  // Effective wall min(t, 23000 t^2/(fy D)).
  struct Case {
    double D, t, fy, eff;
  };
  for (const Case& c : {Case{100, 4, 250, 4}, Case{300, 2, 450, 23000.0 * 4 / (450 * 300)}}) {
    VeskBuilUpElementClass e(nullptr);
    e.setDepth(c.D);
    e.setWidth(c.D);
    e.setWebThick(c.t);
    e.setGradeValues(c.fy);
    e.setShapeType(est_Circle);
    EXPECT_NEAR(e.effWebThick(), c.eff, 1e-12);
  }
  EXPECT_NEAR(23000.0 * 4 / (450 * 300), 0.681, 1e-3);

  // A lone CHS 300 x 2 (fy 450) centred at (150, 150): its centroid is its
  // centre, so Ixx is its own I = pi/64 (300^4 - (300 - 2*0.6815)^4) and no
  // transfer term; A = pi/4 (300^2 - 298.637^2).
  auto s = std::make_unique<VeskBuilUpSectionClass>(nullptr);
  s->setYmod(200000);
  auto* e = s->CreateAndAddBuilUpElement();
  e->setDepth(300);
  e->setWidth(300);
  e->setWebThick(2);
  e->setGradeValues(450);
  e->setYmod(200000);
  e->setShapeType(est_Circle);
  s->RecalculateProperties();
  const double te = 23000.0 * 4 / (450 * 300);
  const double I = (std::pow(300, 4) - std::pow(300 - 2 * te, 4)) * std::numbers::pi / 64 / 1e6;
  EXPECT_NEAR(s->Ixx(), I, 1e-9);
  EXPECT_NEAR(s->Iyy(), I, 1e-9);
  EXPECT_NEAR(s->CSA(), (300.0 * 300 - std::pow(300 - 2 * te, 2)) * std::numbers::pi / 4, 1e-9);
  EXPECT_NEAR(s->Cy(), 150, 1e-12);
}

TEST(BuilUpSection, SectionsThatCannotBeCalculatedRaiseAndKeepResults) {
  auto empty = Section({});
  empty->sectionData.Ixx = 7;
  EXPECT_THROW(empty->RecalculateProperties(), EBuilUpSectionError);
  EXPECT_EQ(empty->Ixx(), 7);

  auto flat = Section({{0, 0, 100, 0}});
  EXPECT_THROW(flat->RecalculateProperties(), EBuilUpSectionError);

  auto noModulus = Section({{0, 0, 100, 200}}, 0);
  try {
    noModulus->RecalculateProperties();
    FAIL();
  } catch (const EBuilUpSectionError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("modulus")));
  }
}

TEST(BuilUpSection, ExtentAndSnapshot) {
  RegisterMaterialsClasses();
  auto s = Section({{10, 20, 100, 200}, {-5, 0, 10, 10}});
  const TVeskRectF r = s->boundingRect();
  EXPECT_FLOAT_EQ(r.Left, -5);
  EXPECT_FLOAT_EQ(r.Right, 110);
  EXPECT_FLOAT_EQ(r.Bottom, 0);
  EXPECT_FLOAT_EQ(r.Top, 220);

  s->RecalculateProperties();
  auto copy = s->Duplicate(nullptr);
  auto* c = static_cast<VeskBuilUpSectionClass*>(copy.get());
  ASSERT_EQ(c->numberOfBuilUpElements(), 2);
  EXPECT_EQ(c->GetBuilUpElement(1)->width(), 100);
  EXPECT_EQ(c->GetBuilUpElement(1)->parent(), c);
  EXPECT_DOUBLE_EQ(c->Ixx(), s->Ixx());
}

TEST(SectionFace, AreaCentroidAndSecondMoments) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> points;
    double CSA, Cax, Cay, Ix, Iy, Ixy;
  };
  const Case cases[] = {
      // 100 x 200 rectangle, clockwise: bd^3/12 = 66.667e6, db^3/12 = 16.667e6.
      {"rectangle", {{0, 0}, {0, 200}, {100, 200}, {100, 0}, {0, 0}}, 20000, 50, 100, 66.66667, 16.66667, 0},
      {"rectangle anticlockwise", {{0, 0}, {100, 0}, {100, 200}, {0, 200}, {0, 0}}, -20000, 50, 100, -66.66667,
       -16.66667, 0},
      {"rectangle not closed", {{0, 0}, {0, 200}, {100, 200}, {100, 0}}, 20000, 50, 100, 66.66667, 16.66667, 0},
      // Right triangle legs b = 60 (x), h = 90 (y): A = 2700, centroid
      // (20, 30), Ix = b h^3/36 = 1.215e6, Iy = h b^3/36 = 0.54e6,
      // Ixy = -b^2 h^2/72 = -0.405e6.
      {"right triangle", {{0, 0}, {0, 90}, {60, 0}, {0, 0}}, 2700, 20, 30, 1.215, 0.54, -0.405},
      {"no area", {{0, 0}, {10, 10}, {0, 0}}, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VeskSectionFaceClass face(nullptr);
    for (const auto& [x, y] : c.points) face.CreateAndAddFacePoint(TPoint3D{float(x), float(y), 0});
    face.RecalculateProperties();
    EXPECT_NEAR(face.CSA(), c.CSA, 1e-6);
    EXPECT_NEAR(face.Cax(), c.Cax, 1e-6);
    EXPECT_NEAR(face.Cay(), c.Cay, 1e-6);
    EXPECT_NEAR(face.Ix(), c.Ix, 1e-5);
    EXPECT_NEAR(face.Iy(), c.Iy, 1e-5);
    EXPECT_NEAR(face.Ixy(), c.Ixy, 1e-5);
  }
}

TEST(BuilUpFaceSection, HoldsElementsWithSectionFaces) {
  RegisterMaterialsClasses();
  VeskBuilUpFaceSectionClass section(nullptr);
  auto* element = section.CreateAndAddFaceElement();
  VeskSectionFaceClass* face = element->CreateAndAddSectionFace();
  ASSERT_TRUE(face->IsA(VeskSectionFaceClass::StaticClassInfo()));
  for (auto [x, y] : {std::pair{0, 0}, {0, 50}, {40, 50}, {40, 0}, {0, 0}})
    face->CreateAndAddFacePoint(TPoint3D{float(x), float(y), 0});
  EXPECT_EQ(section.numberOfFaceElements(), 1);
  const TVeskRectF r = section.boundingRect();
  EXPECT_FLOAT_EQ(r.Right, 40);
  EXPECT_FLOAT_EQ(r.Top, 50);
  auto copy = section.Duplicate(nullptr);
  EXPECT_EQ(static_cast<VeskBuilUpFaceSectionClass*>(copy.get())->numberOfFaceElements(), 1);
}

}  // namespace

TEST(BuilUpSection, RingsCountWithTheirOwnAreaInCentroidAndPlasticModulus) {
  // A CHS 100 x 4 (fy 250: the effective wall is the wall, 23000*16/25000 > 4)
  // on its own: the plastic axis is its centre and
  // S = (D^3 - (D - 2t)^3) / 6 = (100^3 - 92^3) / 6 = 36885.33 mm^3.
  auto ring = [](VeskBuilUpSectionClass& s, double x, double y) {
    auto* e = s.CreateAndAddBuilUpElement();
    e->setX(x);
    e->setY(y);
    e->setDepth(100);
    e->setWidth(100);
    e->setWebThick(4);
    e->setGradeValues(250);
    e->setYmod(200000);
    e->setShapeType(est_Circle);
  };
  auto alone = Section({});
  ring(*alone, 0, 0);
  alone->RecalculateProperties();
  EXPECT_NEAR(alone->Sxx(), (1e6 - std::pow(92, 3)) / 6 / 1000, 1e-6);
  EXPECT_NEAR(alone->Syy(), (1e6 - std::pow(92, 3)) / 6 / 1000, 1e-6);

  // The same ring standing on a 200 x 10 plate, its centre 60 above the
  // plate's underside. Ring area Ar = pi/4 (100^2 - 92^2) = 1206.4, plate
  // 2000, half the total 1603.2 < 2000: the plastic axis a lies in the plate
  // where 200 (10 - a) + Ar = (2000 + Ar) / 2, and
  // S = 200 a^2 / 2 + 200 (10 - a)^2 / 2 + Ar (60 - a).
  // Elastic centroid: (2000 * 5 + Ar * 60) / (2000 + Ar) = 25.69, where a
  // ring counted as its 100 x 100 square would give 50.83.
  auto mixed = Section({{0, 0, 200, 10}});
  ring(*mixed, 50, 10);
  mixed->RecalculateProperties();
  const double Ar = std::numbers::pi / 4 * (100.0 * 100 - 92.0 * 92);
  const double a = 10 - ((2000 + Ar) / 2 - Ar) / 200;
  EXPECT_NEAR(mixed->Sxx(), (100 * a * a + 100 * (10 - a) * (10 - a) + Ar * (60 - a)) / 1000, 1e-6);
  EXPECT_NEAR(mixed->Cy(), (2000 * 5 + Ar * 60) / (2000 + Ar), 1e-9);
  EXPECT_NEAR(mixed->Cy(), 25.69, 0.01);
}
