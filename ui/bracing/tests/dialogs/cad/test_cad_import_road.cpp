// Import From CAD and the Import Data Editor through the plan window's
// menu, as a user runs them: a room drawn as one closed polyline comes in
// with all four walls; a site plan far out in grid coordinates comes in to
// the millimetre, moved into the plan's range and told so; a line
// the plan cannot hold to the millimetre is refused at OK naming it, the
// buffer kept; a picked line of no length keeps the buffer and says why.
// The drawings are the reproducers kept in the import's fuzz corpus.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>

#include <cmath>
#include <optional>
#include <vector>

#include "../../walls/WallEditorFixture.h"
#include "../../editor/BracingWindowTestSupport.h"
#include "VeskBracingDialogLaunchers.h"
#include "VeskBracingImportData.h"
#include "VeskBracingImportDataEditor.h"
#include "VeskBracingImportFromCADEditor.h"
#include "VeskDraftBlocking.h"
#include "VeskMessages.h"

using wall_editor_test::WhenDialogShown;

namespace {

QString Reproducer(const char* name) {
  return QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../../fuzz/corpus_cad_import/") +
                         QLatin1String(name));
}

class ImportRoadTest : public bracing_window_test::BracingWindowTest {
 protected:
  void SetUp() override {
    BracingWindowTest::SetUp();
    AddFloorAndWalls();
    Settings()->systemData.ConfirmToCancel = false;
    Editor();
    p_Plugged.emplace(std::vector{VeskBracingDialogSet::ImportFromCAD, VeskBracingDialogSet::ImportData});
    VeskHeadlessMessages().clear();
  }
  void TearDown() override {
    p_Plugged.reset();
    BracingWindowTest::TearDown();
  }
  QAction* Entry(const char* name) {
    QAction* a = Window().PlanAction(QLatin1String(name));
    Window().UpdatePlanMenuItems();
    return a;
  }
  // The drawing opened in Import From CAD, every line picked by an area
  // round the drawing (a picture of the dialog then, when named), then OK.
  void ImportWhole(const QString& file, const char* shot = nullptr) {
    Settings()->setLastCADFile(file);
    WhenDialogShown<TFormVeskBracingImportFromCADEditor>([shot](TFormVeskBracingImportFromCADEditor& d) {
      ASSERT_TRUE(d.hasDrawing());
      d.ActionSelectInArea->trigger();
      d.ClickAt(QPointF(1, 1), false);
      d.ClickAt(QPointF(d.view().window.width() - 1, d.view().window.height() - 1), false);
      if (shot) SaveReviewShot(&d, shot);
      d.btnOK->click();
    });
    Entry("MenuItemImportFromCAD")->trigger();
  }
  // The lengths of the construction lines made after the first `before`.
  std::vector<double> LinesFrom(int before) {
    std::vector<double> out;
    for (int i = before + 1; i <= plan->numberOfConstructionSpans(); ++i) {
      const TPoint3D a = plan->GetConstructionSpan(i)->INode()->point(), b = plan->GetConstructionSpan(i)->JNode()->point();
      out.push_back(std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z));
    }
    return out;
  }
  std::optional<bracing_window_test::LibraryDialogsPlugged> p_Plugged;
};

// The reproducers: a 6,000 x 4,000 mm rectangle at (6,123,456,789,
// 7,012,345,678) mm (it came in as 5,632 by 3,584: singles there land on
// 512 mm) and a 6,001 mm line at 9e15 mm in kilometres (it came in as 0).
TEST_F(ImportRoadTest, AFarSitePlansLinesComeInToTheMillimetreMovedIntoThePlansRange) {
  const struct {
    const char* file;
    std::vector<double> lengths;
    const char* moved;
  } cases[] = {
      {"site-6e9mm-rectangle.dxf", {6000, 4000, 6000, 4000}, "moved by (-6123456789, -7012345678) mm"},
      {"line-6001mm-at-9e15mm.dxf", {6001}, "moved by (-9000000000000000, 0) mm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    VeskHeadlessMessages().clear();
    ImportWhole(Reproducer(c.file));
    ASSERT_EQ(plan->importData()->numberOfSpans(), int(c.lengths.size()));
    plan->importData()->setElementType(det_ConstructionSpan);
    const int before = plan->numberOfConstructionSpans();
    WhenDialogShown<TFormVeskBracingImportDataEditor>([](TFormVeskBracingImportDataEditor& d) { d.btnOK->click(); });
    Entry("ActionEditImportData")->trigger();
    ASSERT_EQ(VeskHeadlessMessages().count(), 1);
    EXPECT_TRUE(VeskHeadlessMessages().records().front().Text.contains(QLatin1String(c.moved)))
        << VeskHeadlessMessages().records().front().Text.toStdString();
    EXPECT_EQ(LinesFrom(before), c.lengths);
  }
}

// The reproducer: a 6,000 x 4,000 mm room drawn as one closed LWPOLYLINE
// (70 = 1) came in as three walls, the closing side left out without a
// word. All four come into the buffer and through OK into the plan, where
// the plan as drawn holds them and nothing is told.
TEST_F(ImportRoadTest, AClosedRoomComesInWithAllFourWalls) {
  ImportWhole(Reproducer("closed-room-lwpolyline.dxf"), "bracing_import_closed_room");
  ASSERT_EQ(plan->importData()->numberOfSpans(), 4);
  plan->importData()->setElementType(det_ConstructionSpan);
  const int before = plan->numberOfConstructionSpans();
  WhenDialogShown<TFormVeskBracingImportDataEditor>([](TFormVeskBracingImportDataEditor& d) { d.btnOK->click(); });
  Entry("ActionEditImportData")->trigger();
  EXPECT_EQ(VeskHeadlessMessages().count(), 0);
  EXPECT_EQ(plan->numberOfConstructionSpans(), before + 4);
  EXPECT_EQ(LinesFrom(before), (std::vector<double>{6000, 4000, 6000, 4000}));
}

// 2,147,483,647 mm is as long as the buffer holds, but a plan's singles
// cannot hold its ends to the millimetre wherever it lies (it came in
// 2,147,483,648 long): OK says so naming it, and nothing is made.
TEST_F(ImportRoadTest, ALineThePlanCannotHoldToTheMillimetreIsRefusedAtOKNamingIt) {
  plan->UpdateImportData({QStringLiteral("0 0 3000 0"), QStringLiteral("5 7 2147483652 7")});
  plan->importData()->setElementType(det_ConstructionSpan);
  const int before = plan->numberOfConstructionSpans();
  bool stayed = false;
  WhenDialogShown<TFormVeskBracingImportDataEditor>([&stayed](TFormVeskBracingImportDataEditor& d) {
    d.btnOK->click();
    stayed = d.isVisible();
    d.reject();
  });
  Entry("ActionEditImportData")->trigger();
  EXPECT_TRUE(stayed);
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records().front().Text,
            QStringLiteral("The line from (5, 7) to (2147483652, 7) mm cannot be made into an item: the import spreads "
                           "over more than the 16777216 mm a plan holds to the millimetre. Import its parts one at a "
                           "time."));
  EXPECT_EQ(plan->numberOfConstructionSpans(), before);
  EXPECT_EQ(plan->importData()->numberOfSpans(), 2);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

// The reproducer: one line of no length, picked: OK emptied the buffer
// without a word; it keeps the buffer and says why.
TEST_F(ImportRoadTest, OKOnAPickedLineOfNoLengthKeepsTheBufferAndSaysWhy) {
  plan->UpdateImportData({QStringLiteral("0 0 3000 0")});
  Settings()->setLastCADFile(Reproducer("zero-length-line.dxf"));
  bool stayed = false;
  size_t picked = 0;
  WhenDialogShown<TFormVeskBracingImportFromCADEditor>([&](TFormVeskBracingImportFromCADEditor& d) {
    d.ClickAt(d.view().ToScreen(QPointF(5, 5)), false);
    picked = d.picked().size();
    d.btnOK->click();
    stayed = d.isVisible();
    d.reject();
  });
  Entry("MenuItemImportFromCAD")->trigger();
  EXPECT_EQ(picked, 1u);
  EXPECT_TRUE(stayed);
  ASSERT_EQ(VeskHeadlessMessages().count(), 1);
  EXPECT_EQ(VeskHeadlessMessages().records().front().Text,
            QStringLiteral("The drawing file \"zero-length-line.dxf\" cannot be imported: the line on layer \"walls\" "
                           "has no length in plan, to the millimetre. The import keeps the lines it holds."));
  ASSERT_EQ(plan->importData()->numberOfSpans(), 1);
  EXPECT_EQ(plan->importData()->GetNode(2)->exact().X, 3000);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

// The reproducers of drawings that cost more to draw than the limit holds
// (Import From CAD took 57 s to open the first, the window dead meanwhile):
// refused as the dialog opens on them, named with why, the file as it was.
TEST_F(ImportRoadTest, ADrawingThatWouldTakeTooLongToDrawIsRefusedAsItOpens) {
  for (const char* name : {"text-240-letters-met-1999000-times.dxf", "fill-met-700000-times.dxf"}) {
    SCOPED_TRACE(name);
    const QString file = QDir::cleanPath(QStringLiteral(ZURI_TEST_DATA_DIR "/../../../../fuzz/corpus_cad/") +
                                         QLatin1String(name));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    Settings()->setLastCADFile(file);
    VeskHeadlessMessages().clear();
    bool shown = true;
    WhenDialogShown<TFormVeskBracingImportFromCADEditor>([&shown](TFormVeskBracingImportFromCADEditor& d) {
      shown = d.hasDrawing();
      d.reject();
    });
    Entry("MenuItemImportFromCAD")->trigger();
    EXPECT_FALSE(shown);
    ASSERT_EQ(VeskHeadlessMessages().count(), 1);
    EXPECT_TRUE(VeskHeadlessMessages().records().front().Text.contains(
        QStringLiteral("\"%1\" cannot be read: its blocks and viewports would draw more than 4000000").arg(file)))
        << VeskHeadlessMessages().records().front().Text.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    f.close();
  }
}

}  // namespace
