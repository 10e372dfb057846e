#include <gtest/gtest.h>

#include <QRectF>

#include "MaterialsTestSupport.h"
#include "SteelMaterialCirculiarHollowSectionSize.h"
#include "SteelMaterialColdFormedCSectionSize.h"
#include "SteelMaterialColdFormedZSectionSize.h"
#include "SteelMaterialEqualAnglesSize.h"
#include "SteelMaterialInvertTSize.h"
#include "SteelMaterialLSBSectionSize.h"
#include "SteelMaterialTHSectionSize.h"
#include "SteelMaterialUniversalBeamSize.h"
#include "VeskBuilUpSection.h"

namespace {

using namespace materials_test;
using S = SteelMaterialSizeClass;

S* Make(TestSteelMaterial& m, const VeskClassInfo& cls, double D, double B, double tf, double tw, double d = 0) {
  S* size = m.AddSize(QStringLiteral("Size"), cls);
  size->setDepth(D);
  size->setWidth(B);
  size->setFlange_thk(tf);
  size->setWeb_thk(tw);
  size->setD(d);
  return size;
}

// The elements as (x, y, width, depth).
QList<QRectF> Elements(S& size, double cut, bool fromTop, TPointF origin = {}) {
  VeskBuilUpSectionClass bus(nullptr);
  size.UpdateBuilUpSection(origin, cut, fromTop, bus);
  QList<QRectF> out;
  for (int i = 1; i <= bus.numberOfBuilUpElements(); ++i) {
    const VeskBuilUpElementClass* e = bus.GetBuilUpElement(i);
    out << QRectF(e->x(), e->y(), e->width(), e->depth());
  }
  return out;
}

TEST(SteelDecomposition, CutsKeepTheBandThatRemains) {
  TestSteelMaterial ub(UB), ea(EA), it(IT), cpr(CPR);
  S* beam = Make(ub, SteelMaterialUniversalBeamSizeClass::StaticClassInfo(), 300, 150, 10, 6);
  // Uncut: bottom flange, web, top flange, placed at the origin given.
  EXPECT_EQ(Elements(*beam, 0, true, TPointF{5, 7}),
            (QList<QRectF>{QRectF(5, 7, 150, 10), QRectF(77, 17, 6, 280), QRectF(5, 297, 150, 10)}));
  // From the top leaving exactly tf: the bottom flange alone.
  EXPECT_EQ(Elements(*beam, 290, true), QList<QRectF>{QRectF(0, 0, 150, 10)});
  // From the bottom leaving e = 100: top flange, then the web part 6 x 90 at y = 200.
  EXPECT_EQ(Elements(*beam, 200, false), (QList<QRectF>{QRectF(0, 290, 150, 10), QRectF(72, 200, 6, 90)}));
  // From the bottom leaving e = 295: top flange, web, bottom flange part 150 x 5.
  EXPECT_EQ(Elements(*beam, 5, false),
            (QList<QRectF>{QRectF(0, 290, 150, 10), QRectF(72, 10, 6, 280), QRectF(0, 5, 150, 5)}));
  // A cut of the whole depth leaves nothing.
  EXPECT_TRUE(Elements(*beam, 300, true).isEmpty());

  // An equal angle cut from the top by less than its thickness (e = 72).
  S* angle = Make(ea, SteelMaterialEqualAnglesSizeClass::StaticClassInfo(), 75, 0, 6, 0);
  EXPECT_EQ(Elements(*angle, 3, true), (QList<QRectF>{QRectF(0, 0, 75, 6), QRectF(0, 6, 6, 66)}));

  // An invert T cut from the bottom leaving e = 150 <= D - tf: the stem part.
  S* tee = Make(it, SteelMaterialInvertTSizeClass::StaticClassInfo(), 200, 200, 20, 10);
  EXPECT_EQ(Elements(*tee, 50, false), QList<QRectF>{QRectF(95, 50, 10, 150)});

  // A C without lips: three elements.
  S* plain = Make(cpr, SteelMaterialColdFormedCSectionSizeClass::StaticClassInfo(), 200, 76, 2, 0, 2);
  EXPECT_EQ(Elements(*plain, 0, true).size(), 3);
}

TEST(SteelDecomposition, ColdFormedAndHollowFlangeCutsMatchTheOutline) {
  // A Z with lips: web at x = B - t, bottom flange to 2B + t, lips at the ends.
  TestSteelMaterial zpr(ZPR), lsb(LSB);
  S* z = Make(zpr, SteelMaterialColdFormedZSectionSizeClass::StaticClassInfo(), 200, 74, 2, 0, 18);
  const QList<QRectF> whole = Elements(*z, 0, true);
  ASSERT_EQ(whole.size(), 5);
  double area = 0;
  for (const QRectF& r : whole) area += r.width() * r.height();
  // t (B + 2t) + t (D - 2t) + t B + 2 t (d - t) = 156 + 392 + 148 + 64
  EXPECT_NEAR(area, 760, 1e-9);
  // Cut 100 from the bottom: the top flange, the top lip, the upper web.
  const QList<QRectF> upper = Elements(*z, 100, false);
  ASSERT_EQ(upper.size(), 3);
  for (const QRectF& r : upper) EXPECT_GE(r.y(), 100);

  // A hollow flange beam cut from the top through its top flange (e = 290):
  // the top flange's outer wall and top plate are gone, the rest stays.
  S* beam = Make(lsb, SteelMaterialLSBSectionSizeClass::StaticClassInfo(), 300, 75, 25, 2.5);
  const QList<QRectF> kept = Elements(*beam, 10, true);
  double top = 0;
  for (const QRectF& r : kept) top = std::max(top, r.y() + r.height());
  EXPECT_NEAR(top, 290, 1e-9);
  EXPECT_EQ(kept.size(), 6);  // the bottom flange (3 plates), the web, the top flange's inner plate and shortened wall
}

TEST(SteelDecomposition, TubesIgnoreTheCutAndCarryTheirYield) {
  TestSteelMaterial chs(CHS), th(TH);
  S* tube = Make(chs, SteelMaterialCirculiarHollowSectionSizeClass::StaticClassInfo(), 100, 98, 0, 4);
  tube->GetGrade(2)->setName(QStringLiteral("C350"));
  tube->GetGrade(2)->setGradeValues(350);
  VeskBuilUpSectionClass bus(nullptr);
  tube->UpdateBuilUpSection(TPointF{}, 50, true, bus);
  ASSERT_EQ(bus.numberOfBuilUpElements(), 1);
  const VeskBuilUpElementClass* e = bus.GetBuilUpElement(1);
  EXPECT_EQ(e->shapeType(), est_Circle);
  EXPECT_EQ(e->depth(), 100);
  EXPECT_EQ(e->gradeValues(), 350);
  EXPECT_EQ(e->webThick(), 4);
  S* hat = Make(th, SteelMaterialTHSectionSizeClass::StaticClassInfo(), 40, 100, 0, 1, 30);
  EXPECT_TRUE(Elements(*hat, 0, true).isEmpty());
}

// The built-up section of an uncut beam has the area and plastic modulus of
// the size's own formulas (without fillets): A = 2 B tf + tw (D - 2 tf) and
// Sx = B tf (D - tf) + tw (D - 2 tf)^2 / 4.
TEST(SteelDecomposition, BuiltUpBeamAgreesWithTheSize) {
  TestSteelMaterial ub(UB);
  S* beam = Make(ub, SteelMaterialUniversalBeamSizeClass::StaticClassInfo(), 304, 165, 10.2, 6.1);
  ASSERT_TRUE(beam->RecalculateProperties());
  VeskBuilUpSectionClass bus(nullptr);
  beam->UpdateBuilUpSection(TPointF{}, 0, true, bus);
  bus.setYmod(beam->ymod());
  bus.RecalculateProperties();
  EXPECT_NEAR(bus.CSA(), beam->sectionArea(), 1e-6);
  EXPECT_NEAR(bus.Sxx(), beam->Sxx(), 1e-6);
}

}  // namespace
