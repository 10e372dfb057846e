#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "MaterialsTestSupport.h"
#include "VeskCADData.h"
#include "VeskCommonMaterialData.h"
#include "VeskMaths.h"
#include "VeskPaintBox.h"

namespace {

using namespace materials_test;

// A plate 100 wide and 200 deep with a 20 x 40 hole in the middle: its outline
// for 2D, the hole, and a 3D face.
class TestPlate : public VeskCommonMaterialDataClass {
 public:
  explicit TestPlate(double width = 100, double depth = 200, bool hole = true)
      : VeskCommonMaterialDataClass(nullptr), w(width), h(depth), withHole(hole) {}
  double GetactualDepth() const override { return h; }
  double GetactualWidth() const override { return w; }
  bool UpdateDrawingPoints() override {
    VeskCommonMaterialDataClass::UpdateDrawingPoints();
    Rectangle(fct_For2D, 0, 0, w, h);
    if (withHole) Rectangle(fct_For2DHole, 40, 80, 60, 120);
    Rectangle(fct_For3D, 0, 0, w, h);
    return true;
  }
  void Rectangle(FaceTypeSet type, double x1, double y1, double x2, double y2) {
    VeskFaceClass* f = CreateAndAddFace();
    f->setFaceType(type);
    for (const TPoint3D& p : {MakePoint3D(x1, y1, 0), MakePoint3D(x2, y1, 0), MakePoint3D(x2, y2, 0),
                              MakePoint3D(x1, y2, 0), MakePoint3D(x1, y1, 0)})
      f->CreateAndAddFacePoint(p);
  }
  double w, h;
  bool withHole;
};

// A section without faces.
class EmptySection : public VeskCommonMaterialDataClass {
 public:
  EmptySection() : VeskCommonMaterialDataClass(nullptr) {}
};

QImage Blank() {
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

int DarkPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128;
  return n;
}

bool DarkNear(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.valid(x + dx, y + dy) && qGray(image.pixel(x + dx, y + dy)) < 128) return true;
  return false;
}

TVeskRect Rect(int l, int t, int r, int b) {
  TVeskRect rect;
  rect.Create(l, t, r, b);
  return rect;
}

TEST(SectionShape, WithoutFaces) {
  GuiApplication();
  EmptySection section;
  const TVeskRectF r = section.boundingRectR();
  EXPECT_EQ(r.Left, 100000);
  EXPECT_EQ(r.Top, -100000);
  EXPECT_EQ(r.Right, -100000);
  EXPECT_EQ(r.Bottom, 100000);
  section.RecalculateDrawingData();
  EXPECT_EQ(section.allFacesList().count(), 0);
  // Nothing to scale by: nothing is drawn, and no CAD block is made.
  QImage image = Blank();
  TVeskCanvas canvas;
  canvas.SetDevice(&image);
  section.DrawCrossSection(canvas, Rect(0, 0, 200, 200), 0, true, nullptr);
  VeskCADDataClass cad(nullptr);
  section.DrawCrossSection(canvas, Rect(0, 0, 200, 200), 0, false, &cad);
  canvas.Release();
  EXPECT_EQ(DarkPixels(image), 0);
  EXPECT_TRUE(cad.CADImage().blocks.empty());
}

TEST(SectionShape, FlatSectionDrawsNothing) {
  GuiApplication();
  TestPlate flat(100, 0, false);  // zero height
  QImage image = Blank();
  TVeskCanvas canvas;
  canvas.SetDevice(&image);
  flat.DrawCrossSection(canvas, Rect(0, 0, 200, 200), 0, false, nullptr);
  flat.DrawCrossSection(canvas, Rect(0, 0, 200, 200), 90, true, nullptr);
  canvas.Release();
  EXPECT_EQ(DarkPixels(image), 0);
}

TEST(SectionShape, CrossSectionCentredInTheRectangle) {
  GuiApplication();
  TestPlate plate;
  QImage image = Blank();
  TVeskCanvas canvas;
  canvas.SetDevice(&image);
  // s = min(200/100, 200/200) * 0.9 = 0.9: the plate spans 90 x 180 pixels,
  // centred: x 55..145, y 10..190; the hole x 91..109, y 82..118.
  plate.DrawCrossSection(canvas, Rect(0, 0, 200, 200), 0, false, nullptr);
  canvas.Release();
  EXPECT_TRUE(DarkNear(image, 55, 100));   // left edge
  EXPECT_TRUE(DarkNear(image, 145, 100));  // right edge
  EXPECT_TRUE(DarkNear(image, 100, 10));   // top edge
  EXPECT_TRUE(DarkNear(image, 100, 190));  // bottom edge
  EXPECT_TRUE(DarkNear(image, 91, 100));   // hole
  EXPECT_FALSE(DarkNear(image, 75, 50));   // inside the plate
  EXPECT_FALSE(DarkNear(image, 20, 100));  // outside

  // Turned by 90 degrees the plate lies across: 180 x 90 pixels.
  QImage turned = Blank();
  TVeskCanvas canvas2;
  canvas2.SetDevice(&turned);
  plate.DrawCrossSection(canvas2, Rect(0, 0, 200, 200), 90, false, nullptr);
  canvas2.Release();
  EXPECT_TRUE(DarkNear(turned, 10, 100));
  EXPECT_TRUE(DarkNear(turned, 190, 100));
  EXPECT_TRUE(DarkNear(turned, 100, 55));
  EXPECT_FALSE(DarkNear(turned, 100, 20));
}

TEST(SectionShape, CrossSectionIntoACADBlock) {
  GuiApplication();
  TestPlate plate;
  VeskCADDataClass cad(nullptr);
  cad.setBlockName(QStringLiteral("Plate"));
  TVeskCADBlock* main = cad.CreateBlock(QStringLiteral("Main"));
  cad.setMainBlock(main);
  cad.setBlock(main);
  TVeskCanvas canvas;
  plate.DrawCrossSection(canvas, Rect(0, 0, 200, 200), 0, false, &cad);
  EXPECT_FALSE(cad.reverseY());
  EXPECT_EQ(cad.block(), main);
  const TVeskCADBlock* block = cad.CADImage().FindBlock(QStringLiteral("Plate_Block_1"));
  ASSERT_TRUE(block);
  EXPECT_EQ(block->Entities.size(), 8u);  // four edges of the plate, four of the hole
  ASSERT_EQ(main->Entities.size(), 1u);
  EXPECT_EQ(main->Entities.front()->Kind, cek_Insert);
  EXPECT_EQ(main->Entities.front()->Block, block);
}

TEST(SectionShape, FacesCutAtADepth) {
  TestPlate plate;
  {
    VeskFaceListClass fl;
    plate.UpdateFaceListWithCut(fl, 0, true);
    ASSERT_EQ(fl.count(), 2);  // the outline and the hole, not the 3D face
    EXPECT_EQ(fl.GetItem(2)->faceType(), fct_For2DHole);
  }
  {
    // Half the depth from the top: the upper half is returned; the cut runs
    // through the hole, which opens onto the cut edge of the outline.
    VeskFaceListClass fl;
    plate.UpdateFaceListWithCut(fl, 100, true);
    ASSERT_EQ(fl.count(), 1);
    const TVeskRectF r = fl.GetItem(1)->boundingRect();
    EXPECT_NEAR(r.Top, 200, 1e-4);
    EXPECT_NEAR(r.Bottom, 100, 1e-4);
    EXPECT_GT(fl.GetItem(1)->numberOfFacePoints(), 5);
    bool holeCorner = false;
    for (const auto& p : fl.GetItem(1)->points())
      holeCorner |= std::fabs(p->X() - 40) < 1e-4 && std::fabs(p->Y() - 120) < 1e-4;
    EXPECT_TRUE(holeCorner);
  }
  {
    // 150 from the top: the strip above y = 50 holds the whole hole.
    VeskFaceListClass fl;
    plate.UpdateFaceListWithCut(fl, 150, true);
    ASSERT_EQ(fl.count(), 2);
    EXPECT_NEAR(fl.GetItem(1)->boundingRect().Bottom, 50, 1e-4);
    EXPECT_EQ(fl.GetItem(2)->faceType(), fct_For2DHole);
  }
  {
    // 50 from the bottom: the strip below y = 50, without the hole.
    VeskFaceListClass fl;
    plate.UpdateFaceListWithCut(fl, 50, false);
    ASSERT_EQ(fl.count(), 1);
    EXPECT_NEAR(fl.GetItem(1)->boundingRect().Top, 50, 1e-4);
  }
  VeskFaceListClass copies;
  plate.CopyFaceList(copies);
  ASSERT_EQ(copies.count(), 1);
  EXPECT_EQ(copies.GetItem(1)->faceType(), fct_For2D);
}

TEST(SectionShape, PrismAndExtent) {
  TestPlate plate;
  plate.RecalculateDrawingData();
  // One 3D face of 5 points: start and end faces and four sides.
  EXPECT_EQ(plate.allFacesList().count(), 6);
  EXPECT_EQ(plate.UnitLength(), 400);
  const TVeskVolumeF v = plate.boundingVolume();
  EXPECT_LE(v.Left, 0);
  EXPECT_GE(v.Right, 0.4f - 1e-6f);
  EXPECT_NEAR(v.Top, 0.1, 1e-6);
  EXPECT_NEAR(v.Back, -0.05, 1e-6);
  plate.setUseUserLength(true);
  plate.setUserLength(1000);
  plate.SetToRedraw();
  plate.RecalculateDrawingData();
  const VeskFaceClass* end = plate.allFacesList().GetItem(2);
  for (const auto& p : end->points()) EXPECT_NEAR(p->X(), 1.0, 1e-6);
}

TEST(SectionShape, NodesAndSnapshots) {
  RegisterAll();
  TestPlate plate;
  VeskMaterialNodeClass* node = plate.CreateAndAddNode(MakePoint3D(10, 0, 0));
  node->RotateZ(90);
  EXPECT_NEAR(node->X(), 0, 1e-6);
  EXPECT_NEAR(node->Y(), 10, 1e-6);
  node->Translate(MakePoint3D(1, 2, 3));
  EXPECT_NEAR(node->Z(), 3, 1e-6);
  plate.SetNodeState(true);
  EXPECT_TRUE(plate.GetNode(1)->selected());
  EXPECT_EQ(plate.GetNode(2), nullptr);
  EXPECT_EQ(node->GetClickListIndex(), 40);

  VeskMaterialNodeClass copyFrom(nullptr);
  copyFrom.setPoint(MakePoint3D(1, 2, 3));
  copyFrom.setNodeState(nst_JNode);
  auto copy = copyFrom.Duplicate(nullptr);
  auto* n = static_cast<VeskMaterialNodeClass*>(copy.get());
  EXPECT_EQ(n->nodeState(), nst_JNode);
  EXPECT_EQ(n->Y(), 2);

  // A section's snapshot carries its record; a copy has axes of its own.
  plate.setUseUserLength(true);
  plate.setUserLength(750);
  auto section = plate.Duplicate(nullptr);
  auto* s = static_cast<VeskCommonMaterialDataClass*>(section.get());
  EXPECT_TRUE(s->useUserLength());
  EXPECT_EQ(s->userLength(), 750);
  ASSERT_TRUE(s->coordinateSystem());
  EXPECT_NE(s->coordinateSystem(), plate.coordinateSystem());
  EXPECT_EQ(s->coordinateSystem()->parent(), nullptr);

  // The axes a 3D build sizes are not in the snapshot: a section drawn or
  // not takes the same bytes, so a Cancel after a 3D view finds it unchanged.
  TestPlate fresh;
  VeskMemoryStream before, after;
  fresh.SaveIt(before);
  fresh.coordinateSystem()->setDiameter(40);
  fresh.coordinateSystem()->setLengthX(2040);
  fresh.SaveIt(after);
  EXPECT_TRUE(before.data() == after.data());
}

}  // namespace
