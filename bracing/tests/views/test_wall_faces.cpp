// The faces a wall and its leaves are drawn from: the wall's elevation face,
// a solid leaf with holes for its openings, a wire-frame leaf's lines, and
// the 3D solids and colours built from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BracingWallFixture.h"
#include "../../graphics/tests/SilentOpenGL.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallEdge.h"
#include "VeskBracingWallOpening.h"
#include "VeskFace.h"
#include "VeskWallDefinition.h"
#include "VeskWallPoint.h"

using namespace bracing_test;

namespace wall_faces_test {

std::vector<TPoint3D> PointsOf(const VeskFaceClass& face) {
  std::vector<TPoint3D> points;
  for (int i = 1; i <= face.numberOfFacePoints(); ++i) points.push_back(face.GetFacePoint(i)->point());
  return points;
}

// A 4000 mm wall along X (I at x 4000, J at the origin), both leaves' tops
// flat at the height, footprint built.
VeskBracingWallDataClass* FlatWall(WallFixture& f, std::int32_t top = 2400) {
  VeskBracingWallDataClass* wall = f.AddWall(4000);
  for (VeskBracingWallHeightClass* h : {static_cast<VeskBracingWallHeightClass*>(wall->outWallHeight()),
                                        static_cast<VeskBracingWallHeightClass*>(wall->inWallHeight())}) {
    h->topEdge()->setStartHeight(top);
    h->topEdge()->setEndHeight(top);
  }
  wall->SetBaseRectangle();
  return wall;
}

VeskBracingWallOpeningClass* Opening(VeskBracingWallDataClass& wall, std::int32_t x, std::int32_t length) {
  VeskBracingWallOpeningClass* o = wall.CreateAndAddWallOpening();
  o->voidData.PositionX = x;
  o->voidData.PositionY = 900;
  o->voidData.Length = length;
  o->voidData.Height = 1200;
  return o;
}

// The calls a leaf's placement makes.
struct TranslateRecorder : SilentOpenGL {
  void Translate(double x, double y, double z) override { moves.push_back({float(x), float(y), float(z)}); }
  std::vector<TPoint3D> moves;
};

TEST(WallFaces, AnUntrimmedFlatWallHasItsRectangleAsElevationFace) {
  // L = 4000, no trims (v = s = 0), tops at 2400 on the shown face:
  // (s, 0), (s, 2400), (L - v, 2400), (L - v, 0), (s, 0).
  WallFixture f;
  VeskBracingWallDataClass* wall = FlatWall(f);
  for (WallPlaneTypeSet face : {wpt_FrontOut, wpt_BackOut}) {
    wall->wallData.WallPlaneType = face;
    wall->SetToRedraw();
    wall->RecalculateDrawingData();
    ASSERT_EQ(wall->faceList().count(), 1);
    const std::vector<TPoint3D> expected{{0, 0, 0}, {0, 2400, 0}, {4000, 2400, 0}, {4000, 0, 0}, {0, 0, 0}};
    EXPECT_EQ(PointsOf(*wall->faceList().GetItem(1)), expected) << int(face);
  }
}

TEST(WallFaces, AWallTrimmedOrExtendedAtAnEndStartsItsFaceAsFarFromTheNode) {
  // The outer wall rectangle's J corner 150 mm inside the wall, its I
  // corner 200 mm beyond node I: both count as trims of that size.
  WallFixture f;
  VeskBracingWallDataClass* wall = FlatWall(f);
  VeskBracingWallDataClass::WallRectangle r = wall->wallRectangleOut();
  r[1].X = 150;
  r[0].X = 4200;
  wall->setWallRectangleOut(r);
  wall->RecalculateDrawingData();
  const std::vector<TPoint3D> expected{{150, 0, 0}, {150, 2400, 0}, {3800, 2400, 0}, {3800, 0, 0}, {150, 0, 0}};
  EXPECT_EQ(PointsOf(*wall->faceList().GetItem(1)), expected);
}

TEST(WallFaces, AWireFrameOuterLeafWithoutBreakPointsHasEighteenLines) {
  // Outline (0,0) (0,2400) (4000,2400) (4000,0) (4000,0) (0,0) (0,0): six
  // edges front (2400, 4000, 2400, 0, 4000, 0), the same 10 mm behind (the
  // default outer thickness), and six links of 10: 18 lines.
  WallFixture f;
  VeskBracingWallDataClass* wall = FlatWall(f);
  VeskBracingOutWallDataClass* leaf = wall->outWall();
  leaf->setShowSolidWall(false);
  leaf->RecalculateDrawingData();
  ASSERT_EQ(leaf->numberOfSolidLines(), 18);
  std::vector<std::int32_t> lengths;
  for (int i = 1; i <= 18; ++i) lengths.push_back(leaf->GetSolidLine(i)->length());
  std::vector<std::int32_t> expected{2400, 4000, 2400, 0, 4000, 0, 2400, 4000, 2400, 0, 4000, 0, 10, 10, 10, 10, 10, 10};
  EXPECT_EQ(lengths, expected);
  EXPECT_TRUE(leaf->GetSolidLine(1)->IsA(VeskBracingOutWallSolidLineClass::StaticClassInfo()));
  // The back outline of the outer leaf is 10 mm into the wall; a link runs
  // from the k-th front point to the k-th back one.
  EXPECT_EQ(leaf->GetSolidLine(7)->origin(), (TPoint3D{0, 0, -10}));
  EXPECT_EQ(leaf->GetSolidLine(14)->origin(), (TPoint3D{0, 2400, 0}));
  // No drawing face, so no 3D face.
  EXPECT_EQ(leaf->faceList().count(), 0);
  EXPECT_EQ(leaf->allFacesList().count(), 0);
}

TEST(WallFaces, TheInnerWireFrameLiesBehindTheOuterLeafAndTheGap) {
  // Front at z = -(10 + 10), back 10 (inner thickness) further.
  WallFixture f;
  VeskBracingInWallDataClass* leaf = FlatWall(f)->inWall();
  leaf->setShowSolidWall(false);
  leaf->RecalculateDrawingData();
  ASSERT_EQ(leaf->numberOfSolidLines(), 18);
  EXPECT_EQ(leaf->GetSolidLine(1)->origin(), (TPoint3D{0, 0, -20}));
  EXPECT_EQ(leaf->GetSolidLine(7)->origin(), (TPoint3D{0, 0, -30}));
  EXPECT_TRUE(leaf->GetSolidLine(1)->IsA(VeskBracingInWallSolidLineClass::StaticClassInfo()));
}

TEST(WallFaces, ASolidLeafMergesItsOpeningsInPositionOrderWhateverTheirListOrder) {
  auto faceWith = [](bool farFirst) {
    WallFixture f;
    VeskBracingWallDataClass* wall = FlatWall(f);
    if (farFirst) {
      Opening(*wall, 2500, 900);
      Opening(*wall, 500, 1200);
    } else {
      Opening(*wall, 500, 1200);
      Opening(*wall, 2500, 900);
    }
    VeskBracingOutWallDataClass* leaf = wall->outWall();
    leaf->setShowSolidWall(true);
    leaf->RecalculateDrawingData();
    EXPECT_EQ(leaf->faceList().count(), 1);
    return PointsOf(*leaf->faceList().GetItem(1));
  };
  const std::vector<TPoint3D> a = faceWith(true), b = faceWith(false);
  EXPECT_EQ(a, b);
  // Both holes are in it: the corners (left, 900) and (right, 900 + 1200).
  for (const TPoint3D& corner : {TPoint3D{500, 900, 0}, TPoint3D{1700, 2100, 0}, TPoint3D{2500, 900, 0},
                                 TPoint3D{3400, 2100, 0}})
    EXPECT_NE(std::find(a.begin(), a.end(), corner), a.end()) << corner.X << " " << corner.Y;
}

TEST(WallFaces, OnlySolidLeavesBuildThreeDFacesTheWallAlways) {
  WallFixture f;
  VeskBracingWallDataClass* wall = FlatWall(f);
  wall->RecalculateDrawingData();
  // Front, back and one side per edge of the 5-point face (4 edges).
  EXPECT_EQ(wall->allFacesList().count(), 6);
  // The back copy lies the solid depth, 0.4 x 30 = 12 mm, behind the front.
  EXPECT_DOUBLE_EQ(wall->GetSolidDepth(), 12);
  EXPECT_NEAR(wall->allFacesList().GetItem(2)->GetFacePoint(1)->Z(), -0.012, 1e-7);
  VeskBracingOutWallDataClass* leaf = wall->outWall();
  leaf->setShowSolidWall(true);
  leaf->RecalculateDrawingData();
  EXPECT_EQ(leaf->allFacesList().count(), 2 + 6);  // 7-point outline: 6 sides
  EXPECT_NEAR(leaf->allFacesList().GetItem(2)->GetFacePoint(1)->Z(), -0.010, 1e-7);
  leaf->setShowSolidWall(false);
  leaf->RecalculateDrawingData();
  EXPECT_EQ(leaf->allFacesList().count(), 0);
}

TEST(WallFaces, LeavesTakeTheSelectionColourThenTheDefinitionThenTheSettings) {
  WallFixture f;
  VeskBracingWallDataClass* wall = FlatWall(f);
  VeskBracingSystemDataClass bracing(nullptr);
  bracing.bracingData.WallFillColor = 0x112233;
  bracing.bracingData.InsideWallFillColor = 0x445566;
  TVeskDrawSettings settings;
  settings.SelectedColor = 0x00FFFF;
  EXPECT_EQ(wall->outWall()->LeafColor(settings, &bracing), 0x112233u);
  EXPECT_EQ(wall->inWall()->LeafColor(settings, &bracing), 0x445566u);
  wall->setSelected(true);
  EXPECT_EQ(wall->outWall()->LeafColor(settings, &bracing), 0x00FFFFu);
  EXPECT_EQ(wall->inWall()->LeafColor(settings, &bracing), 0x00FFFFu);
  wall->setSelected(false);
  VeskBracingWallDefinitionClass* definition = f.model.library.CreateAndAddWallDefinition();
  definition->bracingWallDefinitionData.OutColor = 0x0000FF;
  definition->bracingWallDefinitionData.InColor = 0xFF0000;
  wall->setWallDefinition(definition);
  EXPECT_EQ(wall->outWall()->LeafColor(settings, &bracing), 0x0000FFu);
  EXPECT_EQ(wall->inWall()->LeafColor(settings, &bracing), 0xFF0000u);
}

TEST(WallFaces, TheInnerLeafIsPlacedBehindTheOuterLeafAndTheGap) {
  // (0, 0, -(10 + 10) / 1000) m.
  WallFixture f;
  VeskBracingWallDataClass* wall = FlatWall(f);
  TranslateRecorder gl;
  wall->inWall()->ApplyOpenGLTranslation(gl);
  ASSERT_EQ(gl.moves.size(), 1u);
  EXPECT_NEAR(gl.moves[0].Z, -0.020, 1e-7);
  VeskBracingInWallDataClass alone(nullptr);
  alone.ApplyOpenGLTranslation(gl);
  EXPECT_EQ(gl.moves.back().Z, 0.0f);
}

}  // namespace wall_faces_test
