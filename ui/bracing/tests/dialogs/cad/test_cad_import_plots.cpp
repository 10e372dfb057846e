// Import From CAD over HP-GL/2 plots and CGM pictures: the hand-written
// beams and plotutils' graphs of graphics/tests/data/cad read as the import
// reads a drawing, their lines in millimetres into the plan's buffer, and
// shown by the dialog with a layer for each pen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QListWidget>

#include "PlanJobFixture.h"
#include "VeskBracingImportData.h"
#include "VeskBracingImportFromCADEditor.h"
#include "VeskBracingModel.h"
#include "VeskCADImportRules.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"
#include "WidgetTestApp.h"

namespace {

// Resolved as text: the tests have no data folder for ".." to pass through.
QString PlotFile(const char* name) {
  return QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../../graphics/tests/data/cad/") +
                         QString::fromLatin1(name));
}

// The file read as the import reads a drawing, in millimetres.
std::unique_ptr<TVeskCADImage> Imported(const char* name, double& mm) {
  auto image = std::make_unique<TVeskCADImage>(TVeskCADImage::cik_DXF);
  QString message;
  EXPECT_TRUE(ReadCADImportFile(PlotFile(name), *image, mm, message)) << message.toStdString();
  return image;
}

TEST(CADImportPlots, TheBeamsLinesComeInInMillimetres) {
  for (const char* name : {"hand-beam.plt", "hand-beam.cgm"}) {
    SCOPED_TRACE(name);
    double mm = 0;
    const auto image = Imported(name, mm);
    EXPECT_EQ(mm, 1);
    const QStringList lines = CADSegmentLines(ShownCADEntities(image->drawing()), mm);
    // The frame's four sides, first of all.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 4), (QStringList{"0 0 200 0", "200 0 200 100", "200 100 0 100", "0 100 0 0"}));
    bracing_test::PlanJob plan;
    plan.plan->UpdateImportData(lines);
    EXPECT_EQ(plan.plan->importData()->numberOfSpans(), lines.size());
  }
  for (const char* name : {"plotutils-graph.plt", "plotutils-graph.cgm"}) {
    SCOPED_TRACE(name);
    double mm = 0;
    const auto image = Imported(name, mm);
    EXPECT_TRUE(CADSegmentsRefusal(ShownCADEntities(image->drawing()), mm, PlotFile(name)).isEmpty());
    EXPECT_GT(CADSegmentLines(ShownCADEntities(image->drawing()), mm).size(), 20);
  }
}

TEST(CADImportPlots, TheDialogShowsAPlotWithALayerForEachPen) {
  WidgetTestApp();
  VeskHeadlessMessages().clear();
  bracing_test::PlanJob p;
  VeskSystemDataClass settings(nullptr);
  TFormVeskBracingImportFromCADEditor d;
  d.setBracingModel(p.plan);
  d.InitialiseData(&p.job, &p.job, &settings);
  d.show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(d.LoadDrawing(PlotFile("hand-beam.plt")));
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
  QStringList layers;
  for (int i = 0; i < d.lbLayers->count(); ++i) layers << d.lbLayers->item(i)->text();
  EXPECT_EQ(layers, (QStringList{"Pen 1", "Pen 2"}));
  ASSERT_TRUE(d.LoadDrawing(PlotFile("hand-beam.cgm")));
  EXPECT_EQ(d.lbLayers->count(), 1);
}

}  // namespace
