/*
 * Builds drawn pieces of timber with known sizes and compares the boxes and outlines with values
 * worked out by hand. UpdateDrawingPoints on a piece creates and sizes its boxes; calling it on a
 * box then produces the outline, so the tests call them in that order.
 */
#include "MaterialsTestSupport.h"

#include "CommonSolidTimber.h"
#include "TimberZorIredCode.h"
#include "TimberZoriredWeb.h"
#include "VeskMaths.h"

using namespace materials_test;

namespace {

class Pieces : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
};

TEST_F(Pieces, SolidPieceWithNarrowEnds) {
  SolidTimberClass piece(nullptr);
  piece.setDepth(200);
  piece.setWidth(300);
  piece.setLength(1000);
  piece.HoleLeftOffset = 10;
  piece.HoleRightOffset = 10;
  // A diamond around (150, 100). Its third point is the highest, so the outline must enter the
  // hole there and not at the first point.
  for (auto [x, y] : {std::pair{150.0, 60.0}, {180.0, 100.0}, {150.0, 140.0}, {120.0, 100.0}})
    piece.holeFace()->CreateAndAddFacePoint(MakePoint3D(x, y, 0));
  // The boxes do not exist before this call, so the accessors below would return null without it.
  ASSERT_TRUE(piece.UpdateDrawingPoints());
  // L - 10 = 0 at both ends; the centre is as wide as the piece: 300 - 10 - 10 + 20
  EXPECT_EQ(piece.leftElement()->length(), 0);
  EXPECT_EQ(piece.rightElement()->length(), 0);
  EXPECT_EQ(piece.centreElement()->width(), 300);
  EXPECT_EQ(piece.centreElement()->Offset, 0);

  SolidTimberElementClass* centre = piece.centreElement();
  // The piece only sizes the box and marks it for redraw; its faces are made here.
  ASSERT_TRUE(centre->UpdateDrawingPoints());
  const VeskFaceClass* outline = centre->faceList().GetItem(1);
  // (0,0), (0,d), slit down to the hole's highest point (150, 140), the four
  // hole points from there, back up the slit, then (w,d), (w,0), (0,0).
  ASSERT_EQ(outline->numberOfFacePoints(), 2 + 2 + 4 + 2 + 2 + 3);
  EXPECT_EQ(outline->GetFacePoint(3)->point().X, 150);
  EXPECT_EQ(outline->GetFacePoint(3)->point().Y, 200);
  // Points 3 and 4 share one position on the top edge. The first is visible and the second hidden,
  // which keeps the slit out of the drawn edges.
  EXPECT_FALSE(outline->GetFacePoint(4)->visible());
  EXPECT_EQ(outline->GetFacePoint(5)->point().Y, 140);
  EXPECT_EQ(outline->GetFacePoint(13)->point().X, 300);
}

TEST_F(Pieces, ZorIredWebSplitsAroundTheHoles) {
  TimberZorIredCodeClass code(nullptr);
  code.setDepth(300);
  code.setFlangeDepthTop(35);
  code.setFlangeDepthBottom(35);
  code.setHoleEndOffset(300);
  code.setHoleSpacing(600);
  code.setHoleDepth(150);
  TimberZoriredWebClass web(nullptr);
  // The web only points at the code object, which is declared before it and therefore destroyed
  // after it.
  web.materialCode = &code;
  web.setDepth(300);
  web.setWidth(6000);
  web.setLength(1.2);
  ASSERT_TRUE(web.UpdateDrawingPoints());
  ASSERT_TRUE(web.leftElement() && web.rightElement());
  EXPECT_EQ(web.leftElement()->length(), 290);  // E - 10
  // 0 + 6000 + 0 - (2 x 300 - 20) = 5420
  EXPECT_EQ(web.centreElement()->width(), 5420);
  EXPECT_TRUE(web.centreElement()->EndCut);
  EXPECT_TRUE(web.rightElement()->IgnoreOffset);

  TimberZoriredWebElementClass* centre = web.centreElement();
  ASSERT_TRUE(centre->UpdateDrawingPoints());
  // The 310 comes from centring: 2710 is half of 5420 and 2400 is half of eight spacings of 600.
  // The last hole then lies at 310 + 4800 = 5110, again 310 from the end.
  const VeskFaceClass* outline = centre->faceList().GetItem(1);
  // End cut over 5420: A = 5400, n = 8, first hole at 2710 - 2400 = 310
  EXPECT_EQ(outline->GetFacePoint(3)->point().X, 310);
  EXPECT_EQ(outline->GetFacePoint(3)->point().Y, 300);
  for (int i = 1; i <= outline->numberOfFacePoints(); ++i) EXPECT_FALSE(outline->GetFacePoint(i)->isHole());

  // In a unit drawing the two sizes change places, 1.2 being the width and 6000 the length. The
  // web is not split, so one centre box covers the full length.
  TimberZoriredWebClass unit(nullptr);
  unit.materialCode = &code;
  unit.UnitDraw = true;
  unit.setDepth(300);
  unit.setWidth(1.2);
  unit.setLength(6000);
  ASSERT_TRUE(unit.UpdateDrawingPoints());
  EXPECT_EQ(unit.leftElement(), nullptr);
  EXPECT_EQ(unit.centreElement()->length(), 6000);
}

}  // namespace
