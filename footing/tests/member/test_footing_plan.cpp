// The footing's plan with its load places, its schedule picture and its 3D
// view, drawn offscreen; pictures go to the temporary folder's
// "zuri_footing_pictures".
#include <QDir>
#include <QImage>
#include <QPainter>

#include "../../../graphics/tests/RefusedPictureFiles.h"
#include "../../../graphics/tests/GeometryTestSupport.h"  // GuiApplication
#include "../../../graphics/tests/SilentOpenGL.h"
#include "DodeDizuAdditionalLoad.h"
#include "DodeDizuSystemData.h"
#include "FootingTestSupport.h"
#include "VeskCADData.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

namespace footing_test {
namespace {

QString PictureFolder() {
  const QString dir = QDir::temp().filePath(QStringLiteral("zuri_footing_pictures"));
  QDir().mkpath(dir);
  return dir;
}

int Inked(const QImage& image, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

class FootingPlanTest : public FootingTest {
 protected:
  void SetUp() override {
    FootingTest::SetUp();
    f = m.footing;
    f->setFootingType(est_Square);
    f->setFoundingDepth(600);
    f->setFootingDepth(600);
    SizedResult(*f)->resultData.Bredth = 1500;
    set = f->CreateAndAddLoadCollection();
    set->setToApply(true);
    f->setCurrentCriticalCase(1);
    // 600 from the left edge and 100 below the top edge: 150 left of the
    // centre and 650 above it.
    extra = set->CreateAndAddAdditionalLoad();
    extra->setHAlignement(ha_Left);
    extra->setHOffset(600);
    extra->setVAlignement(va_Top);
    extra->setVOffset(100);
    f->SetToRedraw();
    foot = settings.footSystemData()->footData;
    draw = VeskDrawSettingsFrom(&settings);
  }

  // The plan of the footing in a 400 × 400 picture.
  QImage DrawPlan(DodeDizuLoadCollectionClass* loads) {
    pb.SetBounds(0, 0, 400, 400);
    TVeskRectF world;
    world.Create(-1000, 1000, 1000, -1000);
    pb.setWorldRect(world);
    pb.Rescale();
    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    pb.OnPaint = [&](TVeskPaintBox* b) { f->DrawEccentricityToPaintBox(*b, nullptr, draw, foot, loads); };
    QPainter painter(&image);
    pb.Print(painter, QRect(0, 0, 400, 400));
    return image;
  }

  // The pixel of a plan point (mm) in the last picture.
  QPoint At(double x, double y) const {
    const TPoint p = pb.WorldToCanvas(x, y);
    return QPoint(p.X, p.Y);
  }
  QRect Around(double x, double y, int half) const {
    return QRect(At(x, y) - QPoint(half, half), QSize(2 * half + 1, 2 * half + 1));
  }

  ModelWithFooting m;
  TVeskPaintBox pb;
  DodeDizuMemberClass* f = nullptr;
  DodeDizuLoadCollectionClass* set = nullptr;
  DodeDizuAdditionalLoadClass* extra = nullptr;
  VeskSystemDataClass settings{nullptr};
  DodeDizuSystemDataSaveDataType foot;
  TVeskDrawSettings draw;
};

TEST_F(FootingPlanTest, PlanExtentHoldsTheOutlineAndTheLoadPlaces) {
  // Outline ±750; the load at (−750 + 600, 750 − 100) = (−150, 650).
  EXPECT_DOUBLE_EQ(extra->actualHOffset(), -150);
  EXPECT_DOUBLE_EQ(extra->actualVOffset(), 650);
  TVeskRectF r = f->boundingRectEcc();
  EXPECT_FLOAT_EQ(r.Left, -750);
  EXPECT_FLOAT_EQ(r.Right, 750);
  EXPECT_FLOAT_EQ(r.Top, 750);
  EXPECT_FLOAT_EQ(r.Bottom, -750);
  // A load placed beyond the edge widens it: 1000 from the right edge is
  // 250 outside the left one.
  extra->setHAlignement(ha_Right);
  extra->setHOffset(1750);
  EXPECT_FLOAT_EQ(f->boundingRectEcc().Left, -1000);
  // An oval has no outline: the origin and the load only.
  f->setFootingType(est_Oval);
  f->SetToRedraw();
  r = f->boundingRectEcc();
  const double x = extra->actualHOffset(), y = extra->actualVOffset();
  EXPECT_FLOAT_EQ(r.Left, std::fmin(0, x));
  EXPECT_FLOAT_EQ(r.Right, std::fmax(0, x));
  EXPECT_FLOAT_EQ(r.Top, std::fmax(0, y));
  EXPECT_FLOAT_EQ(r.Bottom, std::fmin(0, y));
}

TEST_F(FootingPlanTest, PlanDrawsTheLoadMarkerOnlyWhenAsked) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  foot.AdditionalLoadColor = TColor(0x00FF00);  // green, BGR
  QImage image = DrawPlan(set);
  image.save(QDir(PictureFolder()).filePath(QStringLiteral("square_eccentricity.png")));
  // The marker at (−150, 650) mm in the load's colour.
  EXPECT_EQ(image.pixel(At(-150, 650)), qRgb(0, 255, 0));
  // The centre line along x, 1.1 × 1500 long, shows beyond the outline at
  // 800 mm, not beyond 825 mm.
  EXPECT_GT(Inked(image, Around(-800, 0, 2)), 0);
  EXPECT_EQ(Inked(image, Around(-900, 0, 2)), 0);
  for (bool off : {true, false}) {
    SCOPED_TRACE(off ? "eccentricities off" : "no load set");
    foot.DrawEccentricities = !off;
    image = DrawPlan(off ? set : nullptr);
    EXPECT_EQ(image.pixel(At(-150, 650)), qRgb(255, 255, 255));
    EXPECT_GT(Inked(image, Around(-800, 0, 2)), 0);
  }
  // An oval: no outline and no centre lines.
  f->setFootingType(est_Oval);
  f->SetToRedraw();
  image = DrawPlan(nullptr);
  EXPECT_EQ(Inked(image, image.rect()), 0);
}

TEST_F(FootingPlanTest, SchedulePictureFitsTheOutlineIntoTheCell) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  // 1500 square into 200 × 100 px at left 10, top 20: scale
  // 0.9 × min(200/1500, 100/1500) = 0.06, a 90 px square centred on
  // (110, 70): from x 65 to 155, y 25 to 115.
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    TVeskCanvas canvas;
    canvas.Attach(&painter);
    f->DrawCrossSection(canvas, TRect{10, 20, 210, 120}, nullptr);
  }
  image.save(QDir(PictureFolder()).filePath(QStringLiteral("square_schedule.png")));
  EXPECT_GT(Inked(image, QRect(64, 24, 3, 92)), 80);    // left side
  EXPECT_GT(Inked(image, QRect(154, 24, 3, 92)), 80);   // right side
  EXPECT_EQ(Inked(image, QRect(70, 30, 80, 80)), 0);    // inside
  EXPECT_EQ(Inked(image, QRect(160, 0, 140, 200)), 0);  // beyond
  // Into CAD: one line per side, the collector's y direction restored.
  VeskCADDataClass cad(nullptr);
  {
    QPainter painter(&image);
    TVeskCanvas canvas;
    canvas.Attach(&painter);
    f->DrawCrossSection(canvas, TRect{10, 20, 210, 120}, &cad);
  }
  EXPECT_FALSE(cad.reverseY());
  ASSERT_FALSE(cad.CADImage().layouts.empty());
  EXPECT_EQ(cad.CADImage().layouts.front()->Entities.size(), 4u);
}

// A picture name that is missing or no readable file (a FIFO, which is never
// opened, a folder, a picture grown past the size limit) asks for a file; a
// plain picture is drawn.
TEST_F(FootingPlanTest, MissingPictureFileAsksForOne) {
  ASSERT_TRUE(geometry_test::GuiApplication());
  TRefusedPictureFiles dir;
  ASSERT_TRUE(dir.made);
  const struct {
    QString folder;
    const char* name;
    bool picture;
  } cases[] = {
      {PictureFolder(), "", false},          {PictureFolder(), "no_such_picture.png", false},
      {dir.path(), "red.png", true},         {dir.path(), "pipe.png", false},
      {dir.path(), "folder.png", false},     {dir.path(), "huge.png", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    f->setCrossSectionPath(c.folder + QLatin1Char('/'));
    f->setCrossSectionName(QString::fromLatin1(c.name));
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      QFont font(QStringLiteral("Liberation Sans"));
      font.setPixelSize(12);
      painter.setFont(font);
      TVeskCanvas canvas;
      canvas.Attach(&painter);
      canvas.setFont(font);
      f->DrawCrossSectionToCanvas(canvas, TRect{0, 0, 300, 200});
    }
    EXPECT_EQ(image.pixelColor(150, 30) == QColor(Qt::red), c.picture);
    if (c.picture) continue;
    // Two lines of text about the middle, none near the edges.
    EXPECT_GT(Inked(image, QRect(50, 80, 200, 20)), 50);
    EXPECT_GT(Inked(image, QRect(50, 100, 200, 20)), 50);
    EXPECT_EQ(Inked(image, QRect(0, 0, 300, 60)), 0);
  }
  EXPECT_FALSE(dir.fifo.opened());
}

// Records what the 3D view is asked to draw.
class RecordingGL : public SilentOpenGL {
 public:
  void DrawFacingText(const QString& text, const QFont&, double) override { texts << text; }
  void TessellateContour(const QList<TPoint3Dd>& contour, const std::function<void(VeskGLPrimitive)>&,
                         const std::function<void(const TPoint3Dd&)>&, const std::function<void()>&) override {
    ++faces;
    for (const TPoint3Dd& p : contour) {
      lowest = std::min(lowest, p.Z);
      highest = std::max(highest, p.Z);
    }
  }
  QStringList texts;
  int faces = 0;
  double lowest = 1e9, highest = -1e9;
};

TEST_F(FootingPlanTest, BlocksAreCappedOutlinesWithTheirSides) {
  // 1500 square, 600 deep, founded at 600: no back fill, no up-stand.
  f->UpdateDrawingPoints();
  DodeDizuMemberElementClass* block = f->footingElement();
  ASSERT_TRUE(block->isSet());
  EXPECT_FALSE(f->backFillElement()->isSet());
  block->RecalculateDrawingData();
  // Two caps and four sides, 0.6 m apart in the block's own z.
  ASSERT_EQ(block->allFacesList().count(), 6);
  double low = 1e9, high = -1e9;
  for (const auto& face : block->allFacesList())
    for (const auto& p : face->points()) {
      low = std::min(low, double(p->Z()));
      high = std::max(high, double(p->Z()));
      EXPECT_LE(std::fabs(p->X()), 0.75 + 1e-6);
    }
  EXPECT_NEAR(high, 0, 1e-9);
  EXPECT_NEAR(low, -0.6, 1e-6);
  // The ground: the footing's outline and the half plan round it.
  VeskGroundSurfaceMemberElementClass* ground = static_cast<VeskGroundSurfaceMemberElementClass*>(f->groundSurfaceElement());
  ground->RecalculateDrawingData();
  ASSERT_EQ(ground->faceList().count(), 2);
  const TVeskRectF plan = ground->faceList().GetItem(2)->boundingRect();
  EXPECT_FLOAT_EQ(plan.Left, -1500);
  EXPECT_FLOAT_EQ(plan.Right, 1500);
  EXPECT_FLOAT_EQ(plan.Top, 1500);
  EXPECT_FLOAT_EQ(plan.Bottom, 0);
}

TEST_F(FootingPlanTest, ViewShowsDimensionsWhenAsked) {
  RecordingGL axes;
  f->BuildOpenGL(axes, draw, foot);
  EXPECT_TRUE(axes.texts.contains(QStringLiteral("x")));
  foot.ShowGlobalCSystem = false;
  RecordingGL gl;
  f->BuildOpenGL(gl, draw, foot);
  // Ground and footing blocks; founding depth, footing depth and width.
  EXPECT_GT(gl.faces, 0);
  EXPECT_EQ(gl.texts, (QStringList{QStringLiteral("600"), QStringLiteral("600"), QStringLiteral("1500")}));
  f->setFootingType(est_Rectangle);
  f->currentCombinationData()->resultData.RectangleWidth = 1200;
  f->currentCombinationData()->resultData.Bredth = 2000;
  f->SetToRedraw();
  RecordingGL rect;
  f->BuildOpenGL(rect, draw, foot);
  EXPECT_EQ(rect.texts, (QStringList{QStringLiteral("600"), QStringLiteral("600"), QStringLiteral("1200"),
                                     QStringLiteral("2000")}));
  foot.ShowDimensions = false;
  RecordingGL none;
  f->BuildOpenGL(none, draw, foot);
  EXPECT_TRUE(none.texts.isEmpty());
}

}  // namespace
}  // namespace footing_test
