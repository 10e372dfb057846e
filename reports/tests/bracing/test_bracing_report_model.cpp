// The bracing report filled from a real bracing model: the hand-checked
// four-wall floor prints its capacities (the failure in red) and exports
// its plan to a DXF layer named after it.
#include <QLineF>
#include <dl_creationadapter.h>
#include <dl_dxf.h>
#include <gtest/gtest.h>
#include <poppler-qt6.h>

#include <QImage>
#include <QPainter>

#include "BracingFloorFixture.h"
#include "BracingReportDrawers.h"
#include "BracingReportModel.h"
#include "ReportsTestSupport.h"
#include "VeskBracingWallHeight.h"
#include "VeskCADData.h"
#include "VeskInputCheck.h"
#include "VeskReportDispatcher.h"
#include "VeskReportsRegistration.h"

namespace bracing_report_model_test {

using namespace reports_test;

// The floor of the racking hand case: NS 6.3 kN against P = 7.20 kN, EW
// 4.0 kN against P = 1.92 kN, on a floor plane at its level.
struct HandFloor : bracing_test::FloorFixture {
  HandFloor() {
    // What an earlier calculation found wrong keeps any floor unchecked.
    ClearInputErrors();
    floor->setBracingRequiredNS(6.3);
    floor->setBracingRequiredEW(4.0);
    model.CreateAndAddDrawingPlane(dpt_FloorPlane);
    model.UpdateWallOutlines();
  }
};

struct LayerReader : DL_CreationAdapter {
  QStringList layers;
  int lines = 0;
  void addLayer(const DL_LayerData& d) override { layers << QString::fromStdString(d.name); }
  void addLine(const DL_LineData&) override { ++lines; }
  void addPolyline(const DL_PolylineData&) override { ++lines; }
};

// Red pixels (red high, green and blue low) inside the text's box on the
// page rendered at 150 dpi.
int RedPixels(Poppler::Page& page, const QString& word) {
  const QImage image = page.renderToImage(150, 150);
  int red = 0;
  for (const std::unique_ptr<Poppler::TextBox>& box : page.textList()) {
    if (box->text() != word) continue;
    const QRectF r = box->boundingBox();
    const double s = 150 / 72.0;
    for (int y = int(r.top() * s); y <= int(r.bottom() * s); ++y)
      for (int x = int(r.left() * s); x <= int(r.right() * s); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 180 && c.green() < 90 && c.blue() < 90) ++red;
      }
  }
  return red;
}

class BracingReportModel : public ::testing::Test, public ReportRunFixture {
 protected:
  HandFloor f;
  BracingModelView view;
  // The floor's plan written as a DXF file and read back into the reader.
  bool ReadFloorDXF(DL_CreationAdapter& reader) {
    view = BracingReportModelView(f.model, settings);
    VeskCADDataClass cad(nullptr);
    TReportRun run = NewRun();
    run.canvas = &screen;
    PrintBracingFloorPlan(run, view, 0, false, &cad);
    cad.setFileName(dir.filePath(QStringLiteral("ground.dxf")));
    cad.setExportClass(cet_DXF);
    cad.SaveToFile();
    DL_Dxf dxf;
    return dxf.in(QFile::encodeName(cad.fileName()).toStdString(), &reader);
  }
};

}  // namespace bracing_report_model_test

using namespace bracing_report_model_test;

// A full-height panel in a 3000 mm wall is rated and tied down at the
// wall's height, and its details say so (they said the panel's own 2400):
// 1.5 x 2700 / 3000 = 1.35 kN/m (AS 1684.2 Section 8: rated for a 2700 mm
// wall, a taller one by 2700 / its height), tied down 1.35 x 3.0 = 4.05 kN.
TEST_F(BracingReportModel, AFullHeightPanelsDetailsGiveTheHeightItWasCalculatedAt) {
  for (VeskBracingWallHeightClass* h : {static_cast<VeskBracingWallHeightClass*>(f.west->outWallHeight()),
                                        static_cast<VeskBracingWallHeightClass*>(f.west->inWallHeight())}) {
    h->topEdge()->setStartHeight(3000);
    h->topEdge()->setEndHeight(3000);
  }
  f.model.FixUp();
  view = BracingReportModelView(f.model, settings);
  ASSERT_EQ(view.walls[0].bracings.size(), 1);
  EXPECT_EQ(view.walls[0].bracings[0].height, 3000);
  bool noFastener = true;
  const QStringList panel = BracingPanelLines(view.walls[0].bracings[0], 2, noFastener);
  ASSERT_EQ(panel.size(), 3);
  EXPECT_TRUE(panel[1].startsWith(QStringLiteral("Length = 2400 mm and height of 3000 mm, Rated capacity = 1.35 kN/m")))
      << panel[1].toStdString();
  EXPECT_TRUE(panel[2].startsWith(QStringLiteral("Tiedown Required = 4.05 kN both ends of brace")))
      << panel[2].toStdString();
  // One that stops short keeps its own height (and is rated nothing).
  f.panels[0]->setFullHeight(false);
  view = BracingReportModelView(f.model, settings);
  EXPECT_EQ(view.walls[0].bracings[0].height, 2400);
}

TEST_F(BracingReportModel, TheHandCaseFloorPrintsItsCapacitiesTheFailureInRed) {
  settings.systemData.PrintColor = true;
  view = BracingReportModelView(f.model, settings);
  ASSERT_EQ(view.floors.size(), 1);
  // Calculated for the report: R - P = 6.3 - 7.2 = -0.90 NS, 4.0 - 1.92 =
  // 2.08 EW; capacity printed = R - (R - P) = P to two decimals: 7.20 OK,
  // 1.92 FAILED (a whole number would print 2).
  EXPECT_NEAR(view.floors[0].forceRequiredNS, -0.90, 1e-9);
  EXPECT_NEAR(view.floors[0].forceRequiredEW, 2.08, 1e-9);
  EXPECT_EQ(view.floors[0].name, QStringLiteral("Ground"));
  // The plan's extent is the floor's: 6000 x 4000.
  EXPECT_DOUBLE_EQ(view.floors[0].world.width(), 6000);
  EXPECT_DOUBLE_EQ(view.floors[0].world.height(), 4000);
  ASSERT_EQ(view.walls.size(), 4);
  EXPECT_EQ(view.walls[0].floor, 1);
  ASSERT_EQ(view.walls[0].bracings.size(), 1);
  EXPECT_NEAR(view.walls[0].bracings[0].loadedForce, 3.15, 1e-9);
  // The panel's lines: its rated 1.5 kN/m and the tie-down of its capacity
  // over its 2.4 m height, 1.5 x 2.4 = 3.60 kN (not the 3.15 it carries).
  bool noFastener = true;
  const QStringList panel = BracingPanelLines(view.walls[0].bracings[0], 2, noFastener);
  ASSERT_EQ(panel.size(), 3);
  EXPECT_TRUE(panel[1].contains(QStringLiteral("Rated capacity = 1.50 kN/m, Applied = 3.15 kN")))
      << panel[1].toStdString();
  EXPECT_TRUE(panel[2].startsWith(QStringLiteral("Tiedown Required = 3.60 kN both ends of brace")))
      << panel[2].toStdString();

  RegisterBracingReportDrawers(table, [this](TReportRun&) { return &view; });
  AddItem(rt_Bracing, rt_BracingFloorLayout, QStringLiteral("Bracing"));
  ASSERT_TRUE(Print());
  const PdfPages pdf = ReadPdf(PdfPath());
  ASSERT_EQ(pdf.texts.size(), 1);
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("Ground bracing plan")));
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("Bracing Capacity N/S = 7.20 kN OK.")))
      << pdf.texts[0].toStdString();
  EXPECT_TRUE(pdf.texts[0].contains(QStringLiteral("Bracing Capacity E/W = 1.92 kN FAILED")))
      << pdf.texts[0].toStdString();
  std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(PdfPath());
  ASSERT_TRUE(doc);
  std::unique_ptr<Poppler::Page> page = doc->page(0);
  EXPECT_GT(RedPixels(*page, QStringLiteral("FAILED")), 10);
  EXPECT_EQ(RedPixels(*page, QStringLiteral("OK.")), 0);
}

// A floor 15 m long whose only north-south bracing wall stands at its west
// end: its capacity N/S holds (3.6 kN of sheet against 3.0), but its
// bracing walls stand 15 000 mm apart across that direction, more than the
// 9000 mm any wind class allows (AS 1684.2 Cl 8.3.6): the printed plan says
// so and the floor is not adequate, never OK. E/W, the south and north walls
// 4000 apart, the class's own limit is not known: not checked.
TEST(BracingReportSpacing, AFloorWhoseBracingWallsStandTooFarApartIsNotAdequate) {
  bracing_test::FloorFixture f(15000, false);
  ClearInputErrors();
  f.floor->setBracingRequiredNS(3.0);
  f.floor->setBracingRequiredEW(1.0);
  f.model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  f.model.UpdateWallOutlines();
  EXPECT_DOUBLE_EQ(f.floor->LargestBracingWallSpacing(true), 15000);
  EXPECT_DOUBLE_EQ(f.floor->LargestBracingWallSpacing(false), 4000);
  ReportRunFixture run;
  VeskSystemDataClass& settings = run.settings;
  BracingModelView view = BracingReportModelView(f.model, settings);
  ASSERT_TRUE(f.floor->calculated());
  RegisterBracingReportDrawers(run.table, [&view](TReportRun&) { return &view; });
  run.AddItem(rt_Bracing, rt_BracingFloorLayout, QStringLiteral("Bracing"));
  ASSERT_TRUE(run.Print());
  const QString page = ReadPdf(run.PdfPath()).texts.value(0);
  EXPECT_TRUE(page.contains(QStringLiteral("Bracing Capacity N/S = 3.60 kN OK."))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("Bracing wall spacing N/S = 15000 mm > 9000 mm FAILED"))) << page.toStdString();
  EXPECT_TRUE(page.contains(
      QStringLiteral("Bracing wall spacing E/W = 4000 mm: distribution not checked for wind class and ceiling depth")))
      << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("NOT ADEQUATE : Ground"))) << page.toStdString();
}

TEST_F(BracingReportModel, AFloorThatCannotBeCheckedReadsNotChecked) {
  // A wall without its wall definition makes the model invalid to draw:
  // nothing is calculated, and no capacity prints as a pass.
  f.west->wallData.WallDefinitionName.Assign(QStringLiteral("Missing"));
  f.floor->setBracingRequiredNS(6.3);
  view = BracingReportModelView(f.model, settings);
  ASSERT_EQ(view.floors.size(), 1);
  EXPECT_FALSE(f.floor->calculated());
  EXPECT_FALSE(std::isfinite(view.floors[0].forceRequiredNS));
  const QList<BracingForceLine> lines = BracingForcesLines(view.floors[0]);
  EXPECT_EQ(lines[2].text, QStringLiteral("Bracing Capacity N/S = not checked"));
  EXPECT_TRUE(lines[2].red);
  EXPECT_EQ(lines[4].text, QStringLiteral("Bracing Capacity E/W = not checked"));
}

TEST_F(BracingReportModel, TheFloorPlanGoesToItsDXFLayerWithTheWalls) {
  LayerReader reader;
  ASSERT_TRUE(ReadFloorDXF(reader));
  EXPECT_TRUE(reader.layers.contains(QStringLiteral("brac_flo_Ground"))) << reader.layers.join(u',').toStdString();
  // Four walls' leaves and outlines, their panel lines and labels.
  EXPECT_GE(reader.lines, 4 * 3);
}

TEST_F(BracingReportModel, TheWallBlocksDrawTheWallAndItsElevation) {
  view = BracingReportModelView(f.model, settings);
  ASSERT_EQ(view.walls.size(), 4);
  const BracingWallView& wall = view.walls[0];
  ASSERT_TRUE(wall.picture && wall.elevation && wall.cadPicture && wall.cadElevation);
  // Drawn inside the block's rectangle only, and something is drawn.
  for (const TBracingWallPicture& draw : {wall.picture, wall.elevation}) {
    QImage image(400, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TVeskCanvas canvas;
    canvas.Attach(&painter);
    TVeskRect rect;
    rect.Left = 50;
    rect.Top = 50;
    rect.Right = 350;
    rect.Bottom = 250;
    draw(canvas, rect);
    canvas.Detach();
    painter.end();
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) ++(x >= 50 && x < 350 && y >= 50 && y < 250 ? inside : outside);
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
  }
  // The CAD forms write the wall's lines.
  for (const TBracingCADPicture& draw : {wall.cadPicture, wall.cadElevation}) {
    VeskCADDataClass cad(nullptr);
    draw(cad, screen);
    cad.setFileName(dir.filePath(QStringLiteral("wall.dxf")));
    cad.setExportClass(cet_DXF);
    cad.SaveToFile();
    LayerReader reader;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(QFile::encodeName(cad.fileName()).toStdString(), &reader));
    EXPECT_GE(reader.lines, 4);
  }
}

TEST(BracingReportRegistration, TheBracingRowsHaveTheirDrawers) {
  RegisterReportsClasses();
  for (ReportTypeSet t : {rt_BracingFloorLayout, rt_BracingDetails, rt_BracingPlaneLayout, rt_BracingStudDetails}) {
    const TReportDispatchRow* row = ReportDispatchTable().Find(t);
    ASSERT_NE(row, nullptr) << t;
    EXPECT_TRUE(bool(row->drawer)) << t;
  }
  TReportRun run;
  EXPECT_EQ(BracingReportModelViews(run), nullptr) << "no job model";
}

namespace {

// The red two-point polylines of a DXF file: the coordinate arrows'
// strokes among them.
struct RedStrokeReader : DL_CreationAdapter {
  QList<QLineF> strokes;
  QList<QPointF> open;
  bool red = false;
  void addPolyline(const DL_PolylineData&) override {
    Flush();
    red = getAttributes().getColor() == 1;
  }
  void addVertex(const DL_VertexData& d) override {
    if (red) open << QPointF(d.x, d.y);
  }
  void endSequence() override { Flush(); }
  void Flush() {
    if (open.size() == 2) strokes << QLineF(open[0], open[1]);
    open.clear();
  }
};

}  // namespace

TEST_F(BracingReportModel, TheFloorPlansDXFHasOneArrowAlongXAndOneAlongY) {
  settings.systemData.ShowCoordinateSystem = true;
  RedStrokeReader reader;
  ASSERT_TRUE(ReadFloorDXF(reader));
  reader.Flush();
  // The floor runs 0..6000 in x and 0..4000 in y: the shafts leave the
  // origin along +x and +y, past the walls, and nothing red lies west or
  // south of the floor but the marks of its corner points.
  QList<QLineF> shafts;
  for (const QLineF& s : reader.strokes) {
    EXPECT_GT(std::min(s.x1(), s.x2()), -100);
    EXPECT_GT(std::min(s.y1(), s.y2()), -100);
    if (s.p1() == QPointF(0, 0) || s.p2() == QPointF(0, 0)) shafts << s;
  }
  ASSERT_EQ(shafts.size(), 2) << "one shaft each, written once";
  const QPointF tipX = shafts[0].p1() == QPointF(0, 0) ? shafts[0].p2() : shafts[0].p1();
  const QPointF tipY = shafts[1].p1() == QPointF(0, 0) ? shafts[1].p2() : shafts[1].p1();
  EXPECT_EQ(tipX.y(), 0);
  EXPECT_GT(tipX.x(), 6000);
  EXPECT_EQ(tipY.x(), 0);
  EXPECT_GT(tipY.y(), 4000);
  // Each head: two barbs from its tip, once each.
  for (const QPointF& tip : {tipX, tipY}) {
    int barbs = 0;
    for (const QLineF& s : reader.strokes)
      if ((s.p1() == tip || s.p2() == tip) && s.p1() != QPointF(0, 0) && s.p2() != QPointF(0, 0)) ++barbs;
    EXPECT_EQ(barbs, 2);
  }
}
