/*
 * Checks the glue gaps drawn at the lamella joints of a panel's cross layers: how large they are,
 * where they are placed and what is left when a layer or the whole panel goes. The fixture builds
 * one panel and gives it to a gaps object, which on recalculation makes a layer gap per cross
 * layer; a layer gap holds one glue gap that is drawn again at its joints. Drawing goes to a
 * recording GL, so placements are compared as text. After a change to the panel or the length,
 * SetToRedraw has to come before the next calculation or drawing.
 */
#include <QStringList>

#include "../../graphics/tests/SilentOpenGL.h"
#include "MaterialsTestSupport.h"
#include "TimberCrossLamCode.h"
#include "TimberCrossLamGlueGap.h"
#include "VeskFace.h"
#include "VeskOpenGLInterface.h"
#include "VeskSelectableObject.h"

using namespace materials_test;

namespace {

// Records where the glue gaps are placed; compiles nothing.
class GlueGapRecordingGL : public SilentOpenGL {
 public:
  // QString's arg writes a double with six significant digits, so rounding noise from the change
  // to metres does not disturb the exact text comparison.
  QStringList translations;
  // Placements compares this with the number of translations: a gap moved but not drawn, or drawn
  // without being moved, fails there.
  int calledLists = 0;
  void CallList(std::uint32_t) override { ++calledLists; }
  void Translate(double x, double y, double z) override {
    translations << QStringLiteral("%1 %2 %3").arg(x).arg(y).arg(z);
  }
};

// Lamellas 100 wide; a 5/35/35 panel whose middle layer runs across, so the
// cross layer sits off the panel's mid-depth.
class CrossLamGlueGaps : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    // Added before the panel's material, which makes that one item 2; the removal test at the end
    // relies on this order.
    library.AddMaterial(QStringLiteral("Lamella"), SST, {35, 5}, {100});
    panel = library.AddMaterial(QStringLiteral("Panels"), MCL)->CreateAndAddCrossLamCode();
    panel->setName(QStringLiteral("P75"));
    // The first layer is the top one. The cross layer's centre lies 5 + 17.5 = 22.5 mm below the
    // top, not at 37.5; a symmetric panel would give 0 and hide a wrong sign.
    for (const auto &[depth, longways] : {std::pair{"5", true}, {"35", false}, {"35", true}})
      AddGlueGapLayer(QString::fromLatin1(depth), QStringLiteral("100"), longways);
    gaps.setPanel(panel);
    gaps.setWidth(1200);
    gaps.setLength(450);
    gaps.setOffsetX(50);
  }
  // The names must be in place before FixUp, which looks them up in the library and sets the links
  // that the layer's depth and width come from.
  TimberCrossLamCodeLayerClass *AddGlueGapLayer(const QString &depth, const QString &width, bool longways) {
    TimberCrossLamCodeLayerClass *layer = panel->CreateAndAddLayer();
    layer->setName(panel->GetNextLayerName(QStringLiteral("Layer")));
    layer->timberData.MaterialName.Assign(QStringLiteral("Lamella"));
    layer->timberData.GradeName.Assign(QStringLiteral("F17"));
    layer->timberData.DepthName.Assign(depth);
    layer->timberData.WidthName.Assign(width);
    layer->setLaminateLongways(longways);
    layer->FixUp();
    return layer;
  }
  TimberCrossLamLayerGlueGapClass *OnlyLayerGap() {
    gaps.RecalculateDrawingData();
    // ASSERT_EQ cannot be used in a function that returns a value, so a wrong count is recorded
    // here and null is returned.
    EXPECT_EQ(gaps.layerGlueGaps().count(), 1);
    return gaps.layerGlueGaps().count() == 1 ? gaps.layerGlueGaps().GetItem(1) : nullptr;
  }
  QStringList Placements() {
    GlueGapRecordingGL gl;
    gaps.BuildOpenGL(gl, TVeskDrawSettings{});
    EXPECT_EQ(gl.calledLists, gl.translations.count());
    return gl.translations;
  }
  TestTimberLibrary library;
  TimberCrossLamCodeClass *panel = nullptr;
  // Declared after the library and so destroyed before it, while the panel it links to still
  // exists.
  TimberCrossLamGlueGapClass gaps{nullptr};
};

TEST_F(CrossLamGlueGaps, OneGlueGapPerCrossLayerSizedFromThePanel) {
  // d = 5 + 35 + 35 = 75; glue gap = Round(0.04 x 75) = 3; e = Round(1.5) = 2.
  ASSERT_EQ(panel->actualDepth(), 75);
  ASSERT_EQ(panel->glueGap(), 3);
  struct Case {
    const char *what;
    double drawWidth;
    bool single;
    double width;  // own width, or the drawing width, + 2e
  } cases[] = {
      {"own width", 0, false, 1200 + 4},
      {"drawing width", 600, false, 600 + 4},
      {"single panel ignores the drawing width", 600, true, 1200 + 4},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The 1200 is the width given to gaps in SetUp. A drawing width set on the panel replaces it,
    // unless a single panel is drawn.
    panel->setDrawWidth(c.drawWidth);
    panel->setDrawSinglePanel(c.single);
    gaps.SetToRedraw();
    TimberCrossLamLayerGlueGapClass *layerGap = OnlyLayerGap();
    ASSERT_TRUE(layerGap);
    EXPECT_EQ(layerGap->layer(), panel->GetLayer(2));
    EXPECT_EQ(layerGap->length(), 450);
    EXPECT_EQ(layerGap->offsetX(), 50);
    layerGap->RecalculateDrawingData();
    const TimberGlueGapClass *gap = layerGap->glueGap();
    ASSERT_TRUE(gap);
    EXPECT_EQ(gap->depth(), 2 * 2 + 35);  // 2e + the layer's thickness
    EXPECT_EQ(gap->width(), c.width);
    EXPECT_EQ(gap->length(), 3);  // the glue gap
  }
  // Its one face is the rectangle of its depth and width, as glue.
  TimberGlueGapClass *gap = OnlyLayerGap()->glueGap();
  gap->RecalculateDrawingData();
  ASSERT_EQ(gap->faceList().count(), 1);
  const VeskFaceClass *face = gap->faceList().GetItem(1);
  EXPECT_EQ(face->faceMaterialType(), fmt_GlueGap);
  EXPECT_EQ(int(fmt_GlueGap), 53);
  const TVeskRectF r = gap->boundingRect();
  // The gap still has the sizes of the last case, the single panel: 1200 + 4 = 1204 wide.
  EXPECT_DOUBLE_EQ(double(r.Right) - r.Left, 1204);
  EXPECT_DOUBLE_EQ(double(r.Top) - r.Bottom, 39);
}

TEST_F(CrossLamGlueGaps, RepeatedAtEveryLamellaJoint) {
  // Joints at f = 100, 200, ... while length - 3 >= f. The cross layer's
  // centre: 75/2 - (5 + 35) + 35/2 = 15 mm above mid-depth. Shifted by
  // OffsetX 50, all in metres.
  struct Case {
    // For 450 the limit is 447, so joints lie at 100 to 400, the first at (100 + 50) / 1000 = 0.15
    // m. For 402 it is 399, which drops the joint at 400, and for 102 it is 99, below the first
    // joint.
    double length;
    QStringList placed;
  } cases[] = {
      {450, {"0.15 0.015 0", "0.25 0.015 0", "0.35 0.015 0", "0.45 0.015 0"}},
      {403, {"0.15 0.015 0", "0.25 0.015 0", "0.35 0.015 0", "0.45 0.015 0"}},  // 403 - 3 = 400
      {402, {"0.15 0.015 0", "0.25 0.015 0", "0.35 0.015 0"}},
      {102, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.length);
    gaps.setLength(c.length);
    gaps.SetToRedraw();
    EXPECT_EQ(Placements(), c.placed);
  }
}

// Two different ways to draw nothing: without a cross layer there is no layer gap at all, with one
// of unknown width the layer gap exists but has no joints.
TEST_F(CrossLamGlueGaps, PanelsWithoutCrossLayersOrLamellaWidthHaveNone) {
  panel->GetLayer(2)->setLaminateLongways(true);
  gaps.SetToRedraw();
  gaps.RecalculateDrawingData();
  EXPECT_TRUE(gaps.layerGlueGaps().isEmpty());
  EXPECT_TRUE(Placements().isEmpty());
  // A cross layer whose width is missing from the library has no lamella
  // width: no joints, and the drawing still ends.
  panel->GetLayer(2)->setLaminateLongways(false);
  panel->GetLayer(2)->timberData.WidthName.Assign(QStringLiteral("999"));
  panel->GetLayer(2)->FixUp();
  // Joints advance by this width, so stepping by 0 would never reach the end of the panel.
  ASSERT_EQ(panel->GetLayer(2)->actualWidth(), 0);
  gaps.SetToRedraw();
  EXPECT_EQ(OnlyLayerGap()->JointPositions(), std::vector<double>{});
  EXPECT_TRUE(Placements().isEmpty());
}

TEST_F(CrossLamGlueGaps, RemovedLayerOrPanelLeavesNoDanglingLink) {
  // Held across the removal, so gaps must not be recalculated in between: that rebuilds the list
  // this pointer comes from.
  TimberCrossLamLayerGlueGapClass *layerGap = OnlyLayerGap();
  ASSERT_TRUE(layerGap);
  panel->RemoveLayer(panel->GetLayer(2));
  EXPECT_EQ(layerGap->layer(), nullptr);
  GlueGapRecordingGL gl;
  layerGap->SetToRedraw();
  layerGap->BuildOpenGL(gl, TVeskDrawSettings{});
  EXPECT_TRUE(gl.translations.isEmpty());
  // The panel goes with its material.
  library.RemoveMaterial(library.materials.GetItem(2));
  // The link in gaps is cleared, but the fixture's own panel pointer is a plain one and must not
  // be used from here on.
  EXPECT_EQ(gaps.panel(), nullptr);
  gaps.SetToRedraw();
  gaps.RecalculateDrawingData();
  EXPECT_TRUE(gaps.layerGlueGaps().isEmpty());
}

}  // namespace
