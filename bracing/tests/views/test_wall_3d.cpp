// A wall in the 3D view: which leaves and openings it builds by the
// settings, the wire frame's colour, a wall shown alone with its nodes, and
// its extent.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../graphics/tests/SilentOpenGL.h"
#include "BracingPlanFixture.h"
#include "BracingWallFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingSystemData.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallEdge.h"
#include "VeskBracingWallOpening.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"
#include "BracingItemViews.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace bracing_test;

namespace wall_3d_test {

// The display lists called and the frame moves, in order.
struct ListRecorder : SilentOpenGL {
  void CallList(std::uint32_t list) override { calls.push_back(list); }
  // Kept in order, so that the first entry is the move the build starts with.
  void Translate(double x, double y, double z) override { moves.push_back({x, y, z}); }
  // Only the angle is kept; the axis is dropped, so a test can check how far the frame turned but
  // not about what.
  void Rotate(double angle, double, double, double) override { turns.push_back(angle); }
  // Looks through all calls since the recorder was made, so each build that is to be judged alone
  // needs a new one.
  bool Called(const VeskSelectableObjectClass* item) const {
    return std::find(calls.begin(), calls.end(), item->displayListName()) != calls.end();
  }
  std::vector<std::uint32_t> calls;
  std::vector<TPoint3Dd> moves;
  std::vector<double> turns;
};

struct Wall3DSettings {
  Wall3DSettings() { RegisterBracingTestClasses(); }
  // A reference into the settings that the build is given by pointer, so a flag changed here takes
  // effect at the next build.
  VeskBracingSystemDataSaveDataType& flags() { return system.bracingSystemData()->bracingData; }
  VeskSystemDataClass system{nullptr};
};

VeskBracingWallDataClass* WallWithOpening(WallFixture& f) {
  VeskBracingWallDataClass* wall = f.AddWall(4000);
  wall->SetBaseRectangle();
  VeskBracingWallOpeningClass* o = wall->CreateAndAddWallOpening();
  o->voidData.PositionX = 1000;
  o->voidData.Length = 900;
  o->voidData.Height = 1200;
  return wall;
}

TEST(Wall3D, AWallWithoutAnInnerLeafBuildsItsOuterLeafAndItsOpenings) {
  WallFixture f;
  VeskBracingWallDataClass* wall = WallWithOpening(f);
  VeskBracingWallDefinitionClass* outsideOnly = f.model.library.CreateAndAddWallDefinition();
  outsideOnly->bracingWallDefinitionData.OutThickness = 90;
  // No inner thickness is what makes the wall wt_Outside, which is asserted below before anything
  // is built.
  outsideOnly->bracingWallDefinitionData.InThickness = 0;
  wall->setWallDefinition(outsideOnly);
  ASSERT_EQ(wall->wallType(), wt_Outside);
  Wall3DSettings s;
  ListRecorder gl;
  wall->BuildOpenGL(gl, &s.system);
  EXPECT_TRUE(gl.Called(wall->outWall()));
  EXPECT_FALSE(gl.Called(wall->inWall()));
  EXPECT_TRUE(gl.Called(wall->GetWallOpening(1)));
  // Built from node J (the origin) turned to node I, east: 360 degrees.
  ASSERT_FALSE(gl.moves.empty());
  EXPECT_EQ(gl.moves[0].X, 0);
  EXPECT_DOUBLE_EQ(gl.turns[0], wall->wallAngle1());
}

TEST(Wall3D, WithBothLeavesHiddenOpeningsShowOnlyForAWallShownAlone) {
  WallFixture f;
  VeskBracingWallDataClass* wall = WallWithOpening(f);
  Wall3DSettings s;
  s.flags().ShowOutsideWall3D = false;
  s.flags().ShowInsideWall3D = false;
  // The same wall is built twice and only the single flag changes, so the opening's appearance in
  // the second pass is due to that flag.
  for (bool single : {false, true}) {
    wall->setDrawSingle(single);
    ListRecorder gl;
    wall->BuildOpenGL(gl, &s.system);
    EXPECT_FALSE(gl.Called(wall->outWall()));
    EXPECT_FALSE(gl.Called(wall->inWall()));
    EXPECT_EQ(gl.Called(wall->GetWallOpening(1)), single);
  }
}

TEST(Wall3D, AWireFrameTakesTheLeafColourTheSelectionColourWhileSelected) {
  WallFixture f;
  VeskBracingWallDataClass* wall = WallWithOpening(f);
  Wall3DSettings s;
  // Without solid walls the leaf is drawn as separate line objects, and those carry the colour
  // checked below.
  s.flags().ShowSolidWall3D = false;
  s.flags().WallFillColor = 0x123456;
  s.system.systemData.SelectedColor = 0x00FFFF;
  // The second pass builds the same wall again, so the lines must take the new colour, and their
  // number must stay 18 instead of growing with each build.
  for (bool selected : {false, true}) {
    wall->setSelected(selected);
    ListRecorder gl;
    wall->BuildOpenGL(gl, &s.system);
    ASSERT_EQ(wall->outWall()->numberOfSolidLines(), 18);
    EXPECT_EQ(wall->outWall()->GetSolidLine(1)->color(), selected ? 0x00FFFFu : 0x123456u);
    EXPECT_TRUE(gl.Called(wall->outWall()->GetSolidLine(18)));
  }
}

TEST(Wall3D, AWallWithAllTopsBelowTheFloorStillReachesItsNodeHeight) {
  // Start heights count as at least 0: Top = (0 + max(0, -100)) / 1000 = 0.
  WallFixture f;
  VeskBracingWallDataClass* wall = f.AddWall(4000, 0, 0, -3000);
  // The casts give both heights one pointer type, which the braced list needs. Both leaves are
  // lowered, as either one left at its height could still raise the top.
  for (VeskBracingWallHeightClass* h : {static_cast<VeskBracingWallHeightClass*>(wall->outWallHeight()),
                                        static_cast<VeskBracingWallHeightClass*>(wall->inWallHeight())}) {
    h->topEdge()->setStartHeight(-100);
    h->topEdge()->setEndHeight(-200);
  }
  const TVeskVolumeF v = wall->boundingVolume();
  EXPECT_FLOAT_EQ(v.Top, 0);
  EXPECT_FLOAT_EQ(v.Bottom, 0);
  EXPECT_FLOAT_EQ(v.Left, 0);
  // The plan ends (4000, 0) and (0, -3000) become metres: x runs 0 to 4, and z runs from Back -3
  // to Front 0.
  EXPECT_FLOAT_EQ(v.Right, 4);
  EXPECT_FLOAT_EQ(v.Front, 0);
  EXPECT_FLOAT_EQ(v.Back, -3);
}

TEST(Wall3D, AWallShownAloneBuildsItsNodesAndLeavesTheirVisibleFlags) {
  PlanFixture p;
  VeskBracingWallDataClass* wall = AddModelWall(p.model, 4000, 0, 0, 0);
  AddModelWall(p.model, 4000, 0, 4000, -3000);
  wall->SetBaseRectangle();
  wall->setDrawSingle(true);
  // The flags are set against the expected result: the wall's own two nodes are hidden and the
  // foreign node is visible.
  for (int i = 1; i <= p.model.numberOfNodes(); ++i) p.model.GetNode(i)->setVisible(i == 3);
  Wall3DSettings s;
  ListRecorder gl;
  wall->BuildOpenGL(gl, &s.system);
  EXPECT_TRUE(gl.Called(wall->INode()));
  EXPECT_TRUE(gl.Called(wall->JNode()));
  EXPECT_FALSE(gl.Called(p.model.GetNode(3)));
  // The hidden nodes were drawn all the same, so any change the build makes to their flags has to
  // be undone before it returns.
  for (int i = 1; i <= p.model.numberOfNodes(); ++i) EXPECT_EQ(p.model.GetNode(i)->visible(), i == 3) << i;
}

struct TextureRecorder : SilentOpenGL {
  // Returns true so that the wall goes on as with a bound texture; the size is kept to tell which
  // picture arrived.
  bool BindTexture2D(const QImage& image) override {
    bound.push_back(image.size());
    return true;
  }
  void SetTexturing(bool on) override { switches.push_back(on); }
  std::vector<QSize> bound;
  std::vector<bool> switches;
};

TEST(Wall3D, OnlyThePlainPictureFileOfTheDefinitionTexturesTheOuterLeaf) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString picture = dir.filePath(QStringLiteral("brick.png"));
  QImage image(8, 4, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(picture));
  // A link to the good picture, so the contents are the same and only the kind of file differs.
  const QString link = dir.filePath(QStringLiteral("link.png"));
  ASSERT_TRUE(QFile::link(picture, link));
  const QString large = dir.filePath(QStringLiteral("large.png"));
  {
    // The inner block closes the file before any wall is built from it.
    QFile f(large);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // One byte over the limit is the smallest size that exceeds it.
    ASSERT_TRUE(f.resize(kBracingTextureSizeLimit + 1));
  }
  struct Case {
    QString file;
    bool textured;
  };
  // In order: the plain file, a link to it, a file that is too large, a path with no file, and a
  // directory. Only the first may be bound, and the others must still let the wall build.
  for (const Case& c : {Case{picture, true}, Case{link, false}, Case{large, false},
                        Case{dir.filePath(QStringLiteral("none.png")), false}, Case{dir.path(), false}}) {
    WallFixture f;
    VeskBracingWallDataClass* wall = WallWithOpening(f);
    VeskBracingWallDefinitionClass* definition = f.model.library.CreateAndAddWallDefinition();
    definition->setTextureImage(c.file);
    wall->setWallDefinition(definition);
    Wall3DSettings s;
    // Texturing is on in every case, so only the file decides whether a picture is bound.
    s.flags().ShowTexture3D = true;
    TextureRecorder gl;
    wall->BuildOpenGL(gl, &s.system);
    // Exactly one binding for the whole wall, though it has an opening as well as its leaves.
    EXPECT_EQ(gl.bound.size(), c.textured ? 1u : 0u) << c.file.toStdString();
    if (c.textured) {
      EXPECT_EQ(gl.bound[0], QSize(8, 4));
      // Switched on once and off once, so that what is drawn afterwards is not textured.
      EXPECT_EQ(gl.switches, (std::vector<bool>{true, false}));
    }
    // Holds with and without a picture: the leaf's texture flag does not stay set after the build.
    EXPECT_FALSE(wall->outWall()->drawTexture());
  }
}

}  // namespace wall_3d_test
