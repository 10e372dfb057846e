// Lines from a CAD drawing into the plan's import buffer: the picked
// segments' text (an open polyline of N vertices gives N - 1, a closed one
// N, whole millimetres with halves to even, no segment without length in
// plan), drawings in metres scaled to millimetres, files that cannot be
// read told by name and reason with the shown drawing kept, and the import
// data editor moving the buffer and putting it back on Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cmath>
#include <functional>

#include "BracingPlanEditFixture.h"
#include "CADImportTestFiles.h"
#include "EventWaits.h"
#include "ModalCloser.h"
#include "PlanJobFixture.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingImportData.h"
#include "VeskBracingImportDataEditor.h"
#include "VeskBracingImportFromCADEditor.h"
#include "VeskBracingModel.h"
#include "VeskBracingSelectWallDefinitionEditor.h"
#include "VeskBracingSystemData.h"
#include "VeskCADImportRules.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskWallDefinition.h"
#include "WidgetTestApp.h"

namespace {

using cad_import_test::CadFiles;
using cad_import_test::Dxf;

QString Line(double x1, double y1, double x2, double y2, const char* layer = "0", int colour = 256, double z1 = 0,
             double z2 = 0) {
  return QStringLiteral("0\nLINE\n8\n%1\n62\n%2\n10\n%3\n20\n%4\n30\n%5\n11\n%6\n21\n%7\n31\n%8\n")
      .arg(QLatin1String(layer))
      .arg(colour)
      .arg(x1)
      .arg(y1)
      .arg(z1)
      .arg(x2)
      .arg(y2)
      .arg(z2);
}

QString Polyline(const std::vector<QPointF>& points, const char* layer = "0", bool closed = false) {
  QString t = QStringLiteral("0\nLWPOLYLINE\n8\n%1\n90\n%2\n70\n%3\n")
                  .arg(QLatin1String(layer))
                  .arg(points.size())
                  .arg(closed ? 1 : 0);
  for (const QPointF& p : points) t += QStringLiteral("10\n%1\n20\n%2\n").arg(p.x()).arg(p.y());
  return t;
}

// Every entity of the drawing, in file order.
std::vector<const TVeskCADEntity*> All(TVeskCADImage& image) {
  std::vector<const TVeskCADEntity*> out;
  for (const auto& e : image.drawing().layouts[size_t(image.drawing().currentLayout)]->Entities) out.push_back(e.get());
  return out;
}

TEST(CADImportRulesTest, PickedLinesAndPolylinesGiveTheirSegmentsInWholeMillimetres) {
  CadFiles files;
  struct Case {
    const char* what;
    QString entities;
    int units;
    QStringList lines;
    int measurement = -1;
  };
  const Case cases[] = {
      {"a line and an open 4-vertex polyline: 1 + 3 segments, no closing one",
       Line(0, 0, 3600, 0) + Polyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}), -1,
       {"0 0 3600 0", "0 0 1000 0", "1000 0 1000 1000", "1000 1000 0 1000"}},
      // A closed polyline (70 = 1) has its closing side; one that repeats
      // its first vertex gives no side of no length besides.
      {"a closed 4-vertex polyline: 4 segments, the last back to the first",
       Polyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}, "0", true), -1,
       {"0 0 1000 0", "1000 0 1000 1000", "1000 1000 0 1000", "0 1000 0 0"}},
      {"a closed polyline ending on its first vertex",
       Polyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}}, "0", true), -1,
       {"0 0 1000 0", "1000 0 1000 1000", "1000 1000 0 0"}},
      // Halves to even: 12.5 -> 12, 13.5 -> 14.
      {"halves to even", Line(12.5, 13.5, 100, 0), -1, {"12 14 100 0"}},
      // Equal X and Y, other Z: no length in plan.
      {"upright segment", Line(500, 500, 500, 500, "0", 256, 0, 2400), -1, {}},
      // $INSUNITS 6 (metres): a 3 m line is 3000 mm.
      {"metres", Line(0, 0, 3, 0), 6, {"0 0 3000 0"}},
      // 5 (centimetres) and 1 (inches): 25 cm = 250 mm, 10 in = 254 mm.
      {"centimetres", Line(0, 0, 25, 0), 5, {"0 0 250 0"}},
      {"inches", Line(0, 0, 10, 0), 1, {"0 0 254 0"}},
      // 4 (millimetres) and none: as drawn.
      {"millimetres", Line(0, 0, 3, 0), 4, {"0 0 3 0"}},
      // The rest of the codes a drawing may name: 7 kilometres, 15
      // decametres, 16 hectometres (a 12 m wall each), 13 microns
      // (12 000 um = 12 mm), 9 mils (1000 mil = 25.4 mm) and 3 miles
      // (0.001 mi = 1609.344 mm).
      {"kilometres", Line(0, 0, 0.012, 0), 7, {"0 0 12000 0"}},
      {"decametres", Line(0, 0, 1.2, 0), 15, {"0 0 12000 0"}},
      {"hectometres", Line(0, 0, 0.12, 0), 16, {"0 0 12000 0"}},
      {"microns", Line(0, 0, 12000, 0), 13, {"0 0 12 0"}},
      {"mils", Line(0, 0, 1000, 0), 9, {"0 0 25 0"}},
      {"miles", Line(0, 0, 0.001, 0), 3, {"0 0 1609 0"}},
      // The US survey units, the foot 1200/3937 m, long enough to tell
      // them from the international ones: 21 feet (10 000 ft = 3 048 006.1
      // mm, not 3 048 000), 22 inches (100 000 in = 2 540 005.1 mm), 23
      // yards (1000 yd = 914 401.8 mm) and 24 miles (1 mi = 1 609 347.2 mm,
      // not 1 609 344).
      {"US survey feet", Line(0, 0, 10000, 0), 21, {"0 0 3048006 0"}},
      {"US survey inches", Line(0, 0, 100000, 0), 22, {"0 0 2540005 0"}},
      {"US survey yards", Line(0, 0, 1000, 0), 23, {"0 0 914402 0"}},
      {"US survey miles", Line(0, 0, 1, 0), 24, {"0 0 1609347 0"}},
      // No units in an imperial drawing, or a code of no known length:
      // taken as millimetres, as drawn.
      {"imperial without units", Line(0, 0, 3600, 0), -1, {"0 0 3600 0"}, 0},
      {"unspecified in an imperial drawing", Line(0, 0, 3600, 0), 0, {"0 0 3600 0"}, 0},
      {"an unknown code", Line(0, 0, 3600, 0), 99, {"0 0 3600 0"}},
      {"inches in an imperial drawing", Line(0, 0, 10, 0), 1, {"0 0 254 0"}, 0},
  };
  for (const Case& c : cases) {
    const QString path = files.Write("case.dxf", Dxf(c.entities, c.units, c.measurement));
    TVeskCADImage image(TVeskCADImage::cik_DXF);
    double mm = 0;
    QString message;
    ASSERT_TRUE(ReadCADImportFile(path, image, mm, message)) << c.what << ": " << message.toStdString();
    EXPECT_EQ(CADSegmentLines(All(image), mm), c.lines) << c.what;
  }
}

TEST(CADImportRulesTest, AFileThatCannotBeReadIsToldByNameAndReason) {
  CadFiles files;
  QByteArray whole = Dxf(Line(0, 0, 3600, 0));
  struct Case {
    const char* what;
    QString path;
    QString reason;
  };
  const QString cut = files.Write("cut.dxf", whole.left(whole.size() - 20));
  const QString fifo = files.dir.filePath(QStringLiteral("pipe.dxf"));
  ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const QString big = files.dir.filePath(QStringLiteral("big.dxf"));
  {
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(200LL * 1024 * 1024));  // sparse: nothing written
  }
  const QString text = files.Write("plan.dwg", whole);
  const Case cases[] = {
      {"truncated", cut, QStringLiteral("it is cut short")},
      {"a FIFO", fifo, QStringLiteral("it is not a regular file")},
      {"200 MB", big, QStringLiteral("it is larger than 64 MB")},
      {"not a drawing read here", text, QStringLiteral("only DXF, HP-GL/2 (.plt) and CGM drawings can be read here")},
      {"missing", files.dir.filePath(QStringLiteral("gone.dxf")), QStringLiteral("it does not exist")},
  };
  for (const Case& c : cases) {
    TVeskCADImage image(TVeskCADImage::cik_DXF);
    double mm = 0;
    QString message;
    EXPECT_FALSE(ReadCADImportFile(c.path, image, mm, message)) << c.what;
    EXPECT_EQ(message, QStringLiteral("The drawing file \"%1\" cannot be read: %2.")
                           .arg(QFileInfo(c.path).fileName(), c.reason))
        << c.what;
    EXPECT_TRUE(image.drawing().layouts.empty() || image.drawing().layouts[0]->Entities.empty()) << c.what;
  }
}

TEST(CADImportRulesTest, PrintedAtOneToOneADrawingUnitTakesItsMillimetres) {
  // 600 dots per inch is 600 / 25.4 = 23.622 dots a millimetre, for a
  // drawing in millimetres; in metres 1000 times that. Never half of it.
  EXPECT_NEAR(CADOneToOnePixelsPerUnit(1, 600), 23.622, 1e-3);
  EXPECT_NEAR(CADOneToOnePixelsPerUnit(1000, 600), 23622.05, 1e-2);
  EXPECT_EQ(CADOneToOnePixelsPerUnit(1, 0), 0);
  EXPECT_EQ(CADOneToOnePixelsPerUnit(std::nan(""), 600), 0);
  // A drawing 6000 x 4000 on a page 2000 x 2000: 2000 x 1333, centred.
  const QRectF fitted = FittedCADPrintRect(QSizeF(6000, 4000), QRectF(0, 0, 2000, 2000));
  EXPECT_NEAR(fitted.width(), 2000, 1e-6);
  EXPECT_NEAR(fitted.height(), 1333.333, 1e-3);
  EXPECT_NEAR(fitted.top(), 333.333, 1e-3);
  EXPECT_TRUE(FittedCADPrintRect(QSizeF(), QRectF(0, 0, 2000, 2000)).isEmpty());
}

struct CadPlan : bracing_test::PlanJob {
  CadPlan() {
    WidgetTestApp();
    VeskHeadlessMessages().clear();
  }
  VeskSystemDataClass settings{nullptr};
  CadFiles files;
};

TEST(ImportFromCADEditorTest, PickedEntitiesFillTheBufferAndABadFileKeepsTheDrawing) {
  CadPlan p;
  const QString good = p.files.Write(
      "plan.dxf", Dxf(Line(0, 0, 6000, 0, "walls", 1) + Line(0, 4000, 6000, 4000, "walls", 1) +
                      Line(0, 0, 0, 4000, "walls", 3) + Polyline({{1000, 1000}, {5000, 1000}, {5000, 3000}}, "grid")));
  const QString cut = p.files.Write("cut.dxf", Dxf(Line(0, 0, 1, 1)).left(30));
  // The buffer before: one line that OK with nothing picked must keep.
  p.plan->UpdateImportData({QStringLiteral("0 0 100 0")});
  TFormVeskBracingImportFromCADEditor d;
  d.setBracingModel(p.plan);
  d.setFileName(p.files.dir.filePath(QStringLiteral("gone.dxf")));
  d.InitialiseData(&p.job, &p.job, &p.settings);
  d.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(d.hasDrawing()) << "a remembered file that is gone opens empty";
  EXPECT_FALSE(d.ActionZoomIn->isEnabled());
  ASSERT_TRUE(d.LoadDrawing(good));
  ASSERT_EQ(d.lbLayers->count(), 2);
  EXPECT_EQ(d.lbLayers->item(0)->text(), QStringLiteral("walls"));
  // A click on the bottom line, then Shift on the polyline.
  d.ClickAt(d.view().ToScreen(QPointF(3000, 0)), false);
  ASSERT_EQ(d.picked().size(), 1u);
  EXPECT_TRUE(d.ActionSelectSameColorSpans->isEnabled());
  d.ClickAt(d.view().ToScreen(QPointF(5000, 2000)), true);
  ASSERT_EQ(d.picked().size(), 2u);
  // A plain click elsewhere keeps only what it hits.
  d.ClickAt(d.view().ToScreen(QPointF(0, 2000)), false);
  ASSERT_EQ(d.picked().size(), 1u);
  d.ClickAt(d.view().ToScreen(QPointF(3000, 0)), false);
  // Same colour (1): the top line joins the bottom one, the left (3) not.
  d.ActionSelectSameColorSpans->trigger();
  EXPECT_EQ(d.picked().size(), 2u);
  // A damaged file: told, the drawing and picks stay.
  const TVeskCADDrawing* shown = d.drawing();
  EXPECT_FALSE(d.LoadDrawing(cut));
  EXPECT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(d.drawing(), shown);
  EXPECT_EQ(d.picked().size(), 2u);
  // Hiding the walls layer fits the view to the grid alone.
  const double scale = d.view().scale;
  d.lbLayers->item(0)->setCheckState(Qt::Unchecked);
  EXPECT_GT(d.view().scale, scale);
  EXPECT_NEAR(d.view().centre.x(), 3000, 1e-6);
  EXPECT_NEAR(d.view().centre.y(), 2000, 1e-6);
  // The layers window shows the same layers: ticking there shows them here.
  d.ActionLayers->trigger();
  ASSERT_TRUE(d.layersWindowList());
  EXPECT_EQ(d.layersWindowList()->item(0)->checkState(), Qt::Unchecked);
  d.layersWindowList()->item(0)->setCheckState(Qt::Checked);
  EXPECT_EQ(d.lbLayers->item(0)->checkState(), Qt::Checked);
  EXPECT_NEAR(d.view().scale, scale, 1e-9) << "fitted to both layers again";
  // An area round the polyline picks it alone.
  d.ActionSelectInArea->trigger();
  d.ClickAt(d.view().ToScreen(QPointF(900, 900)), false);
  d.ClickAt(d.view().ToScreen(QPointF(5100, 3100)), false);
  EXPECT_EQ(d.picked().size(), 3u);
  d.ActionSelect->trigger();
  d.ClickAt(d.view().ToScreen(QPointF(5000, 2000)), true);
  EXPECT_EQ(d.picked().size(), 3u) << "picked once";
  SaveReviewShot(&d, "bracing_import_from_cad");
  // Printed into a PDF file, fitted and at 1:1.
  for (bool oneToOne : {false, true}) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = p.files.dir.filePath(oneToOne ? QStringLiteral("one.pdf") : QStringLiteral("fitted.pdf"));
    printer.setOutputFileName(pdf);
    EXPECT_TRUE(d.PrintTo(printer, oneToOne));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
  }
  d.btnOK->click();
  ASSERT_EQ(d.result(), QDialog::Accepted);
  const VeskBracingImportDataClass* b = p.plan->importData();
  EXPECT_EQ(b->numberOfSpans(), 4) << "two lines and the polyline's two segments";

  // OK with nothing picked keeps the buffer.
  TFormVeskBracingImportFromCADEditor again;
  again.setBracingModel(p.plan);
  again.setFileName(good);
  again.InitialiseData(&p.job, &p.job, &p.settings);
  EXPECT_TRUE(again.hasDrawing());
  again.btnOK->click();
  EXPECT_EQ(p.plan->importData()->numberOfSpans(), 4);
}

// OK on a picked line the plan cannot hold tells why and keeps the buffer.
TEST(ImportFromCADEditorTest, OKOnALineThePlanCannotHoldTellsAndKeepsTheBuffer) {
  CadPlan p;
  p.plan->UpdateImportData({QStringLiteral("0 0 100 0")});
  TFormVeskBracingImportFromCADEditor d;
  d.setBracingModel(p.plan);
  d.setFileName(QStringLiteral(ZURI_TEST_DATA_DIR "/cad/coordinate-3e9mm.dxf"));
  d.InitialiseData(&p.job, &p.job, &p.settings);
  d.show();
  ASSERT_TRUE(d.hasDrawing());
  d.ClickAt(d.view().ToScreen(QPointF(1.5e9, 0)), false);
  ASSERT_EQ(d.picked().size(), 1u);
  d.btnOK->click();
  EXPECT_NE(d.result(), QDialog::Accepted);
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_TRUE(VeskHeadlessMessages().records().front().Text.contains(
      QStringLiteral("\"coordinate-3e9mm.dxf\" cannot be imported: the line on layer \"0\" runs 3000000000 mm")))
      << VeskHeadlessMessages().records().front().Text.toStdString();
  EXPECT_EQ(p.plan->importData()->numberOfSpans(), 1);
  EXPECT_EQ(p.plan->importData()->GetNode(2)->exact().X, 100);
}

TEST(ImportDataEditorTest, TranslatingRotatingAndTheKindOfItemUndoneByCancel) {
  CadPlan p;
  // (1000, 500) to (3000, 500) to (3000, 2500).
  p.plan->UpdateImportData({QStringLiteral("1000 500 3000 500"), QStringLiteral("3000 500 3000 2500")});
  VeskBracingImportDataClass* b = p.plan->importData();
  ASSERT_EQ(b->numberOfNodes(), 3);
  b->setElementType(det_Wall);
  auto points = [&] {
    std::vector<TPoint3D> out;
    for (int i = 1; i <= b->numberOfNodes(); ++i) out.push_back(b->GetNode(i)->point());
    return out;
  };
  const std::vector<TPoint3D> before = points();
  p.settings.bracingSystemData()->setWallDefinitionName(QStringLiteral("Internal"));
  p.plan->bracingLibrary()->CreateAndAddWallDefinition()->setName(QStringLiteral("70 stud"));
  VeskBracingWallDefinitionClass* studs90 = p.plan->bracingLibrary()->CreateAndAddWallDefinition();
  studs90->setName(QStringLiteral("90 stud"));
  {
    TFormVeskBracingImportDataEditor d;
    d.setBracingModel(p.plan);
    d.InitialiseData(&p.job, &p.job, &p.settings);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Import Data Editor"));
    EXPECT_FALSE(d.btnTranslate->isEnabled());
    EXPECT_FALSE(d.btnRotate->isEnabled());
    EXPECT_EQ(d.ebCurrentX->text(), QStringLiteral("0"));
    EXPECT_EQ(d.ebCurrentY->text(), QStringLiteral("0"));
    EXPECT_TRUE(d.rbWall->isChecked());
    EXPECT_TRUE(d.cbWallDefinitions->isVisibleTo(&d));
    // The point at (1000, 500) onto (0, 0): every point by (-1000, -500).
    int at = 0;
    for (int i = 1; i <= b->numberOfNodes(); ++i)
      if (b->GetNode(i)->point().X == 1000) at = i;
    d.NodeClicked(at);
    EXPECT_TRUE(d.btnTranslate->isEnabled());
    EXPECT_EQ(d.ebCurrentX->text(), QStringLiteral("1000"));
    d.ebNewX->setText(QStringLiteral("0"));
    d.ebNewY->setText(QStringLiteral("0"));
    d.btnTranslate->click();
    const std::vector<TPoint3D> moved = points();
    for (size_t i = 0; i < moved.size(); ++i) {
      EXPECT_NEAR(moved[i].X, before[i].X - 1000, 1e-3);
      EXPECT_NEAR(moved[i].Y, before[i].Y - 500, 1e-3);
    }
    // Shift adds spans; a plain click keeps the one clicked.
    d.SpanClicked(1, false);
    d.SpanClicked(2, true);
    EXPECT_EQ(b->numberOfSelectedSpans(), 2);
    d.SpanClicked(2, false);
    EXPECT_EQ(b->numberOfSelectedSpans(), 1);
    // The selected span takes the definition chosen.
    ASSERT_TRUE(d.ActionSelectWallDefinition->isEnabled());
    bool chosen = false;
    WhenDialogAppears<TFormVeskBracingSelectWallDefinitionEditor>([&chosen](TFormVeskBracingSelectWallDefinitionEditor* w) {
      chosen = true;
      w->cbWallDefinitions->setCurrentIndex(1);
      w->btnOK->click();
    });
    d.ActionSelectWallDefinition->trigger();
    EXPECT_TRUE(chosen);
    EXPECT_EQ(b->GetSpan(2)->wallDefinition(), studs90);
    EXPECT_EQ(b->GetSpan(1)->wallDefinition(), nullptr);
    // The three kinds: 1, 2 and 8.
    const std::pair<QRadioButton*, int> kinds[] = {{d.rbConstructionSpan, 1}, {d.rbDraftSpan, 2}, {d.rbWall, 8}};
    for (const auto& [button, kind] : kinds) {
      button->setChecked(true);
      EXPECT_EQ(int(b->elementType()), kind);
    }
    d.rbDraftSpan->setChecked(true);
    EXPECT_FALSE(d.cbWallDefinitions->isVisibleTo(&d));
    // As a choice in the wall definitions does at once.
    p.settings.bracingSystemData()->setWallDefinitionName(QStringLiteral("External"));
    SaveReviewShot(&d, "bracing_import_data_editor");
    d.reject();
  }
  // Cancel: the buffer as it was.
  const std::vector<TPoint3D> after = points();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_NEAR(after[i].X, before[i].X, 1e-3);
    EXPECT_NEAR(after[i].Y, before[i].Y, 1e-3);
  }
  EXPECT_EQ(b->elementType(), det_Wall);
  EXPECT_EQ(b->currentNode(), nullptr);
  EXPECT_EQ(p.settings.bracingSystemData()->wallDefinitionName(), QStringLiteral("Internal"));
  EXPECT_EQ(b->GetSpan(2)->wallDefinition(), nullptr) << "the definition chosen goes with Cancel too";

  // After OK the opener makes one item of the kind a line: 1 construction
  // lines, 2 draft spans, 8 walls.
  struct Made {
    DraftElementTypeSet kind;
    std::function<int()> count;
  };
  const Made made[] = {{det_ConstructionSpan, [&] { return p.plan->numberOfConstructionSpans(); }},
                       {det_DraftSpan, [&] { return p.plan->numberOfDraftSpans(); }},
                       {det_Wall, [&] { return p.plan->numberOfWallData(); }}};
  for (const Made& m : made) {
    TFormVeskBracingImportDataEditor d;
    d.setBracingModel(p.plan);
    d.InitialiseData(&p.job, &p.job, &p.settings);
    (m.kind == det_ConstructionSpan ? d.rbConstructionSpan : m.kind == det_DraftSpan ? d.rbDraftSpan : d.rbWall)
        ->setChecked(true);
    d.btnOK->click();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    const int before = m.count();
    p.plan->UpdateFloorFromImportData(*p.plane, &p.settings, nullptr);
    EXPECT_EQ(m.count(), before + 2) << int(m.kind);
  }
}

}  // namespace

// Opened on a 4 m line, the picture fits the line once it has its size:
// the line spans most of the picture's width, not a few pixels of it.
TEST(ImportDataEditorTest, TheBufferFillsThePictureOnceItIsShown) {
  CadPlan p;
  p.plan->UpdateImportData({QStringLiteral("0 0 4000 0")});
  TFormVeskBracingImportDataEditor d;
  d.setBracingModel(p.plan);
  d.InitialiseData(&p.job, &p.job, &p.settings);
  d.resize(1100, 800);
  d.show();
  ASSERT_TRUE(WaitExposed(&d));
  QCoreApplication::processEvents();
  const TVeskPaintBox& box = d.pbMain->box();
  const int drawn = std::abs(box.WorldToCanvas(4000, 0).X - box.WorldToCanvas(0, 0).X);
  EXPECT_GT(drawn, d.pbMain->width() / 2) << drawn << " px of " << d.pbMain->width();
  EXPECT_LE(drawn, d.pbMain->width());
  // Larger again, it is fitted again.
  d.resize(1300, 900);
  QCoreApplication::processEvents();
  const int wider = std::abs(box.WorldToCanvas(4000, 0).X - box.WorldToCanvas(0, 0).X);
  EXPECT_GT(wider, d.pbMain->width() / 2);
  SaveReviewShot(&d, "bracing_import_data_fitted");
  d.reject();
}
