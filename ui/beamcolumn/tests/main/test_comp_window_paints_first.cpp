// The beam/column window on marks still to calculate: it paints first, and
// the calculation that showing the marks runs comes after its first paint,
// with its progress box naming each mark in turn; Cancel there leaves the
// marks not reached not calculated and says how many; a close asked for
// while the calculation runs is refused (its "No" would read the model back
// in place of the one being calculated).
#include <QTimer>

#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "VeskProgressWindow.h"

namespace {

using namespace comp_window_test;

// A progress box that records the mark it names at each step, and does
// what the test asks at the step of a mark.
struct RecordingProgress : VeskProgressWindowService {
  struct Box : VeskProgressWindow {
    explicit Box(RecordingProgress& owner) : p_Owner(owner) {}
    void ProcessPendingMessages() override {
      const QString mark = statusLabel(2).trimmed();
      if (mark.isEmpty() || (!p_Owner.named.isEmpty() && p_Owner.named.last() == mark)) return;
      p_Owner.named << mark;
      if (p_Owner.atMark) p_Owner.atMark(*this, mark);
    }
    RecordingProgress& p_Owner;
  };
  std::unique_ptr<VeskProgressWindow> CreateProgressWindow(QObject*) override { return std::make_unique<Box>(*this); }
  QStringList named;
  std::function<void(VeskProgressWindow&, const QString&)> atMark;
};

class CompWindowPaintsFirstTest : public CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    before = InstallVeskProgressWindowService(&progress);
    for (const char* mark : {"B1", "B2", "B3", "B4", "B5"}) Add(QLatin1String(mark))->SetToCalculate();
  }
  void TearDown() override {
    InstallVeskProgressWindowService(before);
    CompWindowFixture::TearDown();
  }
  // The window shown as the launcher shows it, without waiting for anything.
  TFormVeskCompMain& Show() {
    window = std::make_unique<TFormVeskCompMain>();
    window->CrashJobDir = work;
    Hand(*window);
    window->resize(1280, 800);
    window->show();
    return *window;
  }
  int NotCalculated() const {
    int n = 0;
    for (int i = 1; i <= model->numberOfMembers(); ++i) n += model->GetMember(i)->calculated() ? 0 : 1;
    return n;
  }
  RecordingProgress progress;
  VeskProgressWindowService* before = nullptr;
};

TEST_F(CompWindowPaintsFirstTest, TheMarksAreCalculatedAfterTheFirstPaintNamedInTurn) {
  TFormVeskCompMain& w = Show();
  // Shown, not painted yet: nothing calculated.
  EXPECT_TRUE(w.calculationOnShowingDue());
  EXPECT_EQ(NotCalculated(), 5);
  EXPECT_TRUE(engine.calculations.isEmpty());
  ASSERT_TRUE(module_test::WaitShownAndCalculated(w));
  EXPECT_EQ(NotCalculated(), 0);
  EXPECT_EQ(progress.named, (QStringList{"B1", "B2", "B3", "B4", "B5"}));
  SaveReviewShot(&w, "comp_window_after_the_calculation_on_showing");
}

TEST_F(CompWindowPaintsFirstTest, CancelLeavesTheMarksNotReachedNotCalculatedAndSaysHowMany) {
  progress.atMark = [](VeskProgressWindow& box, const QString& mark) {
    if (mark == QLatin1String("B2")) box.Cancel();
  };
  VeskHeadlessMessages().clear();
  TFormVeskCompMain& w = Show();
  ASSERT_TRUE(module_test::WaitShownAndCalculated(w));
  EXPECT_EQ(progress.named, (QStringList{"B1", "B2"}));
  EXPECT_EQ(NotCalculated(), 3);
  EXPECT_TRUE(VeskHeadlessMessages().informations().contains(
      QStringLiteral("Full calculation not completed.\r\nThe calculation was stopped: 3 marks are not calculated.")))
      << VeskHeadlessMessages().informations().join(u'|').toStdString();
}

TEST_F(CompWindowPaintsFirstTest, ACloseAskedForWhileTheCalculationRunsIsRefused) {
  VeskCompModelClass* calculated = model;
  bool refused = false;
  progress.atMark = [&](VeskProgressWindow&, const QString& mark) {
    if (mark != QLatin1String("B3")) return;
    Mark(QStringLiteral("B1"))->SetModified();
    VeskHeadlessMessages().queueResult(mrNo);
    window->close();
    refused = window->isVisible();
  };
  TFormVeskCompMain& w = Show();
  ASSERT_TRUE(module_test::WaitShownAndCalculated(w));
  EXPECT_TRUE(refused) << "the window closed in the middle of its calculation";
  EXPECT_EQ(road->model()->compModel(), calculated) << "the model was read back under the calculation";
  EXPECT_EQ(NotCalculated(), 0);
  VeskHeadlessMessages().clear();
}

}  // namespace
