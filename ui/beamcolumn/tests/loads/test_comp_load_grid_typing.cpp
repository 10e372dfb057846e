// The load grid of the detailed screen typed into as a user types, with a
// new user's settings (the magnitude pad on) over the example libraries and
// the real calculation: a magnitude cell clicked once and "1.5" Enter typed
// at once or a millisecond a key, keys that come to whichever widget has the
// focus as each arrives, keeps 1.5 whichever cell was current before; the
// magnitude pad the click would open stays shut once the value is typed,
// after its timer has run out too.
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTest>
#include <QTimer>

#include "CompLoadGridRules.h"
#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "VeskCompLoadCalculator.h"
#include "VeskCompComplexInputEditor.h"
#include "VeskCompMain.h"
#include "VeskCompLoadEditor.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberUDLoad.h"
#include "WidgetTestApp.h"

using namespace comp_window_test;

namespace {

class CompLoadGridTypingTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    WorkAsAUserOnTheExampleLibraries();
    comp().UseLoadMagnitudeEditor = true;  // as a new user has it
    mark = Add(QStringLiteral("B1"));
  }
  VeskCompMemberClass* mark = nullptr;
};

TEST_F(CompLoadGridTypingTest, EveryKeyTypedIntoAMagnitudeCellReachesIt) {
  Editor().show();
  Editor().activateWindow();
  ASSERT_TRUE(WaitExposed(&Editor()));
  TFrameVeskCompLoadGridEditor& x = *Editor().loadEditor->FrameXGrid;
  // Two dead loads from "NONE".
  x.AddUDLoad(1);
  x.AddUDLoad(1);
  ASSERT_EQ(mark->memberLoadsX()->numberOfMemberLoads(), 2);
  QWindow* keyboard = Editor().windowHandle();
  const struct {
    int row;      // from 1; row 1 is current before the click
    int delayMs;  // 0: no event handled between the keys
  } cases[] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << ", " << c.delayMs << " ms");
    // A pad that opens is shut by a watch that ends with the case; one
    // after the click is counted.
    bool clicked = false, padOpened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (auto* pad = qobject_cast<TFormVeskCompLoadCalculator*>(QApplication::activeModalWidget())) {
        padOpened = padOpened || clicked;
        pad->reject();
      }
    });
    watch.start(10);
    x.SelectCell(1, lgc_Magnitude);
    ASSERT_TRUE(WaitQuiet(&x));
    const QRect cell = x.StringGrid->visualRect(x.StringGrid->model()->index(c.row - 1, lgc_Magnitude));
    clicked = true;
    QTest::mouseClick(x.StringGrid->viewport(), Qt::LeftButton, {}, cell.center());
    for (const QChar key : QStringLiteral("1.5")) QTest::keyClick(keyboard, key.toLatin1(), {}, c.delayMs);
    QTest::keyClick(keyboard, Qt::Key_Return, {}, c.delayMs);
    // Past the moment the click's pad timer would have opened it.
    ASSERT_TRUE(WaitUntil([&] { return !x.magnitudeTimerActive(); }));
    ASSERT_TRUE(WaitQuiet(&x));
    EXPECT_FALSE(padOpened) << "the pad opened after the value was typed";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the pad stays shut over a cell being typed into";
    EXPECT_EQ(x.StringGrid->CellText(c.row - 1, lgc_Magnitude), QStringLiteral("1.5"));
    EXPECT_EQ(mark->memberLoadsX()->GetMemberLoad(c.row)->magnitude(), QStringLiteral("1.5"));
    // Back to 1 for the next case.
    x.StringGrid->CommitFromEditor(x.StringGrid->model()->index(c.row - 1, lgc_Magnitude), QStringLiteral("1"), -1);
  }
  // A magnitude pasted onto the current cell, then Enter.
  QGuiApplication::clipboard()->setText(QStringLiteral("2.25"));
  x.SelectCell(2, lgc_Magnitude);
  QTest::keyClick(keyboard, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(keyboard, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(mark->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("2.25"));
  SaveReviewShot(&Editor(), "comp_load_grid_typed");
}

// The load lists' grid above: each list's title whole with its units, each
// combination's heading whole, on a screen 1024 wide (the grid scrolls).
TEST_F(CompLoadGridTypingTest, TheLoadListTitlesAndHeadingsShowWhole) {
  Window().resize(1024, 740);
  QCoreApplication::processEvents();
  auto* screen = dynamic_cast<TFrameVeskCompComplexInputEditor*>(Window().compEditor());
  ASSERT_TRUE(screen);
  screen->ShowCurrentMember(0);
  QCoreApplication::processEvents();
  TVeskCellGrid& lists = *screen->loadEditor->UDLGrid;
  EXPECT_EQ(lists.CellText(0, 0), QStringLiteral("UDL list 1 (UDL1)(kPa)"));
  for (int row = 0; row < 2; ++row)
    EXPECT_GT(lists.columnWidth(0), lists.fontMetrics().horizontalAdvance(lists.CellText(row, 0)));
  // Both lists in sight, above the scroll bar.
  EXPECT_LE(lists.rowViewportPosition(1) + lists.rowHeight(1), lists.viewport()->height());
  for (int c = 1; c < lists.columnCount(); ++c)
    if (const QTableWidgetItem* h = lists.horizontalHeaderItem(c))
      EXPECT_GE(lists.columnWidth(c), lists.horizontalHeader()->fontMetrics().horizontalAdvance(h->text()))
          << h->text().toStdString();
  SaveReviewShot(&Window(), "comp_load_lists_1024");
}

}  // namespace
