// The footing's section drawing, its extents and its DXF, drawn offscreen;
// the picture goes to the temporary folder's "zuri_footing_pictures".
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "../../../graphics/tests/GeometryTestSupport.h"  // GuiApplication
#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuLoadCollection.h"
#include "DodeDizuSystemData.h"
#include <cstring>
#include <functional>
#include "FootingTestSupport.h"
#include "VeskCADData.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace footing_test {
namespace {

class FootingDrawingTest : public FootingTest {
 protected:
  void SetUp() override {
    FootingTest::SetUp();
    f = m.footing;
    f->setFootingType(est_Rectangle);
    f->setFoundingDepth(800);
    f->setFootingDepth(500);
    DodeDizuCombinationDataClass* r = SizedResult(*f);
    r->resultData.RectangleWidth = 1200;
    r->resultData.Bredth = 2000;
    f->UpdateDrawingPoints();
  }
  ModelWithFooting m;
  DodeDizuMemberClass* f = nullptr;
};

TEST_F(FootingDrawingTest, RectangleSitsCentredInItsSlot) {
  // Slot = max(1200, 2000) = 2000; first section's left edge (2000 − 1200)/2
  // = 400; the drawing reaches 2.3 × 2000 = 4600 to the right and the
  // founding depth down.
  EXPECT_DOUBLE_EQ(f->slotWidth(), 2000);
  EXPECT_DOUBLE_EQ(std::round((f->slotWidth() - f->sectionAcross()) / 2), 400);
  const TVeskRectF r = f->boundingRect();
  EXPECT_FLOAT_EQ(r.Left, 0);
  EXPECT_FLOAT_EQ(r.Right, 4600);
  EXPECT_FLOAT_EQ(r.Top, 0);
  EXPECT_FLOAT_EQ(r.Bottom, -800);
}

TEST_F(FootingDrawingTest, VolumeIsSymmetricAboutTheGround) {
  // Back fill 0 to −0.3 m, footing −0.3 to −0.8 m: top raised to 0.8.
  const TVeskVolumeF v = f->boundingVolume();
  EXPECT_FLOAT_EQ(v.Bottom, -0.8f);
  EXPECT_FLOAT_EQ(v.Top, 0.8f);
  EXPECT_FLOAT_EQ(v.Left, -0.6f);
  EXPECT_FLOAT_EQ(v.Right, 0.6f);
  EXPECT_FLOAT_EQ(v.Front - v.Back, 2.0f);
}

TEST_F(FootingDrawingTest, WithoutAResultTheMinimumSizesAreDrawn) {
  f->calculationData()->ClearCombinationData();
  f->setMinBredth(900);
  f->setMinWidth(700);
  EXPECT_DOUBLE_EQ(f->sectionAcross(), 700);
  EXPECT_DOUBLE_EQ(f->sectionAlong(), 900);
  EXPECT_FLOAT_EQ(f->boundingRect().Right, static_cast<float>(2.3 * 900));
}

TEST_F(FootingDrawingTest, SectionDrawsToPictureAndDXF) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  const QString dir = QDir::temp().filePath(QStringLiteral("zuri_footing_pictures"));
  ASSERT_TRUE(QDir().mkpath(dir));
  TVeskPaintBox pb;
  pb.SetBounds(0, 0, 1200, 600);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(12);
  pb.setFont(font);
  TVeskRectF world = f->boundingRect();
  pb.setWorldRect(world);
  pb.setMargineSize(TRect{4, 4, 4, 4});
  pb.Rescale();
  VeskSystemDataClass settings(nullptr);
  const TVeskDrawSettings draw = VeskDrawSettingsFrom(&settings);
  const DodeDizuSystemDataSaveDataType foot = settings.footSystemData()->footData;
  QImage image(1200, 600, QImage::Format_RGB32);
  image.fill(Qt::white);
  pb.OnPaint = [&](TVeskPaintBox* b) { f->DrawSection(*b, draw, foot, nullptr, nullptr); };
  {
    QPainter painter(&image);
    pb.Print(painter, QRect(0, 0, 1200, 600));
  }
  int inked = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) inked += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(inked, 5000);
  ASSERT_TRUE(image.save(QDir(dir).filePath(QStringLiteral("rectangle_section.png"))));

  VeskCADDataClass cad(nullptr);
  cad.setExportClass(cet_DXF);
  cad.setFileName(QDir(dir).filePath(QStringLiteral("rectangle_section.dxf")));
  pb.OnPaint = [&](TVeskPaintBox* b) { f->DrawSection(*b, draw, foot, nullptr, &cad); };
  {
    QImage scratch(1200, 600, QImage::Format_RGB32);
    QPainter painter(&scratch);
    pb.Print(painter, QRect(0, 0, 1200, 600));
  }
  cad.SaveToFile();
  QFile dxf(cad.fileName());
  ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
  const QByteArray text = dxf.readAll();
  EXPECT_TRUE(text.contains("LINE"));
  // Both widths, the footing depth, back fill and founding depth.
  for (const char* t : {"1200", "2000", "500", "300", "800"}) EXPECT_TRUE(text.contains(t)) << t;
}

// The blocks are placed from the entries when a drawing needs them (a
// print, the schedule, the plan): that neither edits the footing nor asks
// for its calculation again, though the blocks move to the new depths.
TEST(FootingBlocksTest, PlacingTheBlocksLeavesACalculatedFootingCalculated) {
  RegisterFootingClasses();
  ModelWithFooting m;
  DodeDizuMemberClass* f = m.footing;
  VeskSystemDataClass settings(nullptr);
  f->setFootSoil(TestSoil(*m.model->soilStrataData(), 150, 20, 30));
  f->setFootingType(est_Square);
  f->setMinBredth(1500);
  DodeDizuAdditionalLoadClass* load = f->CreateAndAddLoadCollection()->CreateAndAddAdditionalLoad();
  load->setForce(200);
  load->setUseGravityForce(true);
  // 900 founding, 600 deep, 100 upstand: back fill 0 to -300, footing
  // -300 to -900, upstand 0 to +100.
  f->setFoundingDepth(900);
  f->setFootingDepth(600);
  f->setUpStand(100);
  f->Calculate(true, true, false, &settings, nullptr);
  ASSERT_TRUE(f->calculated());
  const CalculationStatusTypeSet status = f->calculationStatus();
  const DodeDizuCombinationDataSaveDataType result = f->currentCombinationData()->resultData;
  f->ReSetModified();
  struct Draw {
    const char* what;
    std::function<void()> draw;
  } draws[] = {{"drawing data", [&] { f->RecalculateDrawingData(); }},
               {"points asked for", [&] {
                  f->setUpdateDrawingPoints(true);
                  f->RecalculateDrawingData();
                }},
               {"extent", [&] { (void)f->boundingVolume(); }}};
  for (const Draw& d : draws) {
    SCOPED_TRACE(d.what);
    d.draw();
    EXPECT_TRUE(f->calculated());
    EXPECT_EQ(f->calculationStatus(), status);
    EXPECT_FALSE(f->modified());
    EXPECT_EQ(std::memcmp(&f->currentCombinationData()->resultData, &result, sizeof result), 0);
  }
  const TVeskVolumeF v = f->boundingVolume();
  EXPECT_FLOAT_EQ(v.Bottom, -0.9f);
  // A real entry still asks for the calculation.
  f->setFootingDepth(500);
  EXPECT_FALSE(f->calculated());
}

}  // namespace
}  // namespace footing_test
