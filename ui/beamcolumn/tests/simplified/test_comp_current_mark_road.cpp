// The current mark of a farm shed's beam/column window, as a new user works
// with it over the example libraries and the real calculation: C1 a column
// whose checks fail (no material chosen), CB1 the cantilever on screen. A
// calculation the user did not ask of C1 (the detailed screen calculating
// the marks as it opens) leaves the window on CB1, whose heading, mark
// tree, spans and drawing all show CB1; "Re-analyze all of the marks" stops
// on C1, the whole screen shows C1 and one box says why, under C1's name.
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

// Each box the window shows, with the mark its header showed meanwhile.
class HeadedBoxes : public VeskMessageService {
 public:
  struct Box {
    QString text, heading;
  };
  explicit HeadedBoxes(const TFrameVeskCompComplexInputEditor& screen)
      : p_Screen(screen), p_Previous(InstallVeskMessageService(this)) {}
  ~HeadedBoxes() override { InstallVeskMessageService(p_Previous); }
  void showError(const QString& text) override { Keep(text), Next().showError(text); }
  void showInformation(const QString& text) override { Keep(text), Next().showInformation(text); }
  bool askYesNo(const QString& text, bool defaultYes) override {
    Keep(text);
    return Next().askYesNo(text, defaultYes);
  }
  int showDialog(const VeskMessageRequest& request) override {
    Keep(request.Text);
    return Next().showDialog(request);
  }
  std::vector<Box> shown;

 private:
  void Keep(const QString& text) { shown.push_back({text.trimmed(), p_Screen.lbMarkName->text()}); }
  VeskMessageService& Next() { return p_Previous ? *p_Previous : VeskHeadlessMessages(); }
  const TFrameVeskCompComplexInputEditor& p_Screen;
  VeskMessageService* p_Previous;
};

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

  // Asked for, the run shows the mark it stopped on, whole, and says once
  // why C1 was not designed, over C1: its reason is not told again in a
  // box of its own.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run == 1 ? "from CB1" : "from C1");
    VeskHeadlessMessages().queueAnswer(true);
    HeadedBoxes boxes(*detailed);
    Window().ActionCalculate->trigger();
    QCoreApplication::processEvents();
    ExpectAllShow(ShownBy(*detailed, *model), QStringLiteral("C1"), QStringLiteral("4500"));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QLatin1String("re-analyse all")));
    const HeadedBoxes::Box& told = boxes.shown[1];
    for (const char* expected : {"Full calculation not completed.", "C1: No material has been selected."})
      EXPECT_TRUE(told.text.contains(QLatin1String(expected))) << expected << "\n" << told.text.toStdString();
    EXPECT_EQ(told.heading, QStringLiteral("Mark : C1"));
    if (run == 1) SaveReviewShot(&Window(), "comp_reanalyse_all_stopped_on_c1");
  }
}

// A mark chosen in the tree whose calculation tells why it cannot be
// designed tells it under its own name, not the mark shown before.
TEST_F(CompCurrentMarkRoad, ABoxOfTheMarkChosenIsShownUnderItsName) {
  Window().CompAction(QStringLiteral("ActionViewSimplifiedScreen"))->trigger();
  QCoreApplication::processEvents();
  auto* detailed = dynamic_cast<TFrameVeskCompComplexInputEditor*>(Window().compEditor());
  ASSERT_TRUE(detailed);
  const auto pick = [&](const QString& name) {
    for (QTreeWidgetItemIterator it(detailed->tvAvaliableMarks); *it; ++it)
      if ((*it)->text(0) == name) {
        detailed->tvAvaliableMarks->scrollToItem(*it);
        QTest::mouseClick(detailed->tvAvaliableMarks->viewport(), Qt::LeftButton, {},
                          detailed->tvAvaliableMarks->visualItemRect(*it).center());
        QCoreApplication::processEvents();
        return true;
      }
    return false;
  };
  ASSERT_TRUE(pick(QStringLiteral("CB1")));
  ASSERT_EQ(detailed->lbMarkName->text(), QStringLiteral("Mark : CB1"));
  HeadedBoxes boxes(*detailed);
  ASSERT_TRUE(pick(QStringLiteral("C1")));
  ASSERT_EQ(model->currentMember(), Mark(QStringLiteral("C1")));
  ASSERT_FALSE(boxes.shown.empty());
  for (const HeadedBoxes::Box& b : boxes.shown) {
    EXPECT_EQ(b.heading, QStringLiteral("Mark : C1")) << b.text.toStdString();
  }
  EXPECT_TRUE(boxes.shown.front().text.contains(QLatin1String("No material has been selected.")))
      << boxes.shown.front().text.toStdString();
}

}  // namespace
