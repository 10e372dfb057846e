// The current mark of a farm shed's beam/column window, as a new user works
// with it over the example libraries and the real calculation: C1 a column
// whose checks fail (no material chosen), CB1 the cantilever on screen. A
// calculation the user did not ask of C1 (the detailed screen calculating
// the marks as it opens) leaves the window on CB1, whose heading, mark
// tree, spans and drawing all show CB1; "Re-analyze all of the marks" stops
// on C1 and the whole screen shows C1.
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "CompWindowTestSupport.h"
#include "VeskCompComplexInputEditor.h"
#include "VeskCompMain.h"
#include "VeskCompMemberDrawingEditor.h"
#include "VeskCompMemberSpanGeometryEditor.h"
#include "VeskCompSimplifiedInputEditor.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"

namespace {

using namespace comp_window_test;

class CompCurrentMarkRoad : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    WorkAsAUserOnTheExampleLibraries();
    Settings()->systemData.ShowMarksInTreeView = true;  // as a new user has it
    const struct {
      const char* mark;
      const char* length;
      bool column;
    } marks[] = {{"R1", "6000", false}, {"C1", "4500", true},  {"C2", "4500", true},
                 {"L1", "2700", false}, {"P1", "2400", true}, {"CB1", "1800", false}};
    for (const auto& m : marks) {
      VeskCompMemberClass* mark = Add(QLatin1String(m.mark));
      mark->setIsColumn(m.column);
      mark->compData.BM_lengthXAxis = QLatin1String(m.length);
      mark->RecalculateSpans(lat_XAxis);
    }
    // C1 is checked as the program checks it: it has no material.
    Mark(QStringLiteral("C1"))->validateInput = nullptr;
    comp().ShowSimplifiedInput = true;
  }
  // What the screen shows as the current mark, part by part.
  struct Shown {
    QString model, heading, tree, spans, drawing;
  };
  static Shown ShownBy(TFrameVeskCompComplexInputEditor& screen, VeskCompModelClass& model) {
    Shown s;
    s.model = model.currentMember() ? model.currentMember()->markName() : QStringLiteral("none");
    s.heading = screen.lbMarkName->text();
    const QTreeWidgetItem* node = screen.tvAvaliableMarks->currentItem();
    s.tree = node && node->isSelected() ? node->text(0) : QStringLiteral("none");
    s.spans = screen.spanGeometryEditor->ebXAxis->text();
    const VeskCompMemberClass* drawn = screen.drawingFrame->veskCompMember();
    s.drawing = drawn ? drawn->markName() : QStringLiteral("none");
    return s;
  }
  static void ExpectAllShow(const Shown& s, const QString& mark, const QString& length) {
    EXPECT_EQ(s.model, mark);
    EXPECT_EQ(s.heading, QStringLiteral("Mark : ") + mark);
    EXPECT_EQ(s.tree, mark);
    EXPECT_EQ(s.spans, length);
    EXPECT_EQ(s.drawing, mark);
  }
};

TEST_F(CompCurrentMarkRoad, TheDetailedScreenOpensOnTheMarkTheUserChose) {
  auto* simplified = dynamic_cast<TFrameVeskCompSimplifiedInputEditor*>(Window().compEditor());
  ASSERT_TRUE(simplified);
  // CB1 clicked in the simplified screen's mark tree.
  QTreeWidgetItem* cb1 = nullptr;
  for (QTreeWidgetItemIterator it(simplified->tvAvaliableMarks); *it; ++it)
    if ((*it)->text(0) == QStringLiteral("CB1")) cb1 = *it;
  ASSERT_TRUE(cb1);
  QTest::mouseClick(simplified->tvAvaliableMarks->viewport(), Qt::LeftButton, {},
                    simplified->tvAvaliableMarks->visualItemRect(cb1).center());
  QCoreApplication::processEvents();
  ASSERT_EQ(model->currentMember(), Mark(QStringLiteral("CB1")));

  Window().CompAction(QStringLiteral("ActionViewSimplifiedScreen"))->trigger();
  QCoreApplication::processEvents();
  auto* detailed = dynamic_cast<TFrameVeskCompComplexInputEditor*>(Window().compEditor());
  ASSERT_TRUE(detailed);
  ExpectAllShow(ShownBy(*detailed, *model), QStringLiteral("CB1"), QStringLiteral("1800"));
  // C1 was calculated on the way and is not designed: its state says so.
  EXPECT_FALSE(Mark(QStringLiteral("C1"))->calculated());
  SaveReviewShot(&Window(), "comp_current_mark_detailed");

  // Asked for, the run shows the mark it stopped on, whole.
  VeskHeadlessMessages().queueAnswer(true);
  Window().ActionCalculate->trigger();
  QCoreApplication::processEvents();
  ExpectAllShow(ShownBy(*detailed, *model), QStringLiteral("C1"), QStringLiteral("4500"));
}

}  // namespace
