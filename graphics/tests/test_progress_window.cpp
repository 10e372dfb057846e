#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

#include "VeskProgressWindow.h"

namespace {

// Counts what the real window would do on top of the kept state.
class CountingProgressWindow : public VeskProgressWindow {
 public:
  int refreshes = 0, pumps = 0, shows = 0, closes = 0;
  QStringList painted;
  std::function<void()> onPump;

 protected:
  void ShowWindow() override { ++shows; }
  void CloseWindow() override { ++closes; }
  void Refresh() override { ++refreshes; }
  void ProcessPendingMessages() override {
    ++pumps;
    if (onPump) onPump();
  }
  void PaintProgressStatus(const QString& message, int) override { painted << message; }
};

// A long operation as the modules write them: one status line and one step of
// the progress object per member, stopping when the user cancelled.
int CalculateAll(VeskProgressWindow& window, int members) {
  VeskProgressClass* progress = window.progress();  // handed to the model code
  StartProgress(progress, QStringLiteral("Calculating"), 0, members);
  int done = 0;
  for (int i = 1; i <= members; ++i) {
    window.WriteStatusLabel(QStringLiteral("Member %1").arg(i), 1);
    StepProgress(progress);  // the model keeps its pointer for the whole step
    window.IncreaseProgress();
    ++done;
    if (window.userAbort()) break;
  }
  return done;
}

}  // namespace

TEST(ProgressWindow, StatusLinesAndBar) {
  CountingProgressWindow w;
  EXPECT_TRUE(w.canAbort());
  EXPECT_FALSE(w.userAbort());
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(w.statusLabel(n), QStringLiteral(" "));

  w.setMaxValue(20);
  w.setPosition(5);
  w.Show();
  EXPECT_EQ(w.position(), 0);  // showing starts the bar at 0
  EXPECT_EQ(w.shows, 1);
  EXPECT_TRUE(w.isShown());

  w.WriteStatusLabel(QStringLiteral("first"), 1);
  w.WriteStatusLabel(QStringLiteral("last"), 6);
  const int pumpsBefore = w.pumps, refreshesBefore = w.refreshes;
  w.WriteStatusLabel(QStringLiteral("none"), 0);
  w.WriteStatusLabel(QStringLiteral("none"), 7);
  EXPECT_EQ(w.pumps, pumpsBefore + 2);  // still repaints and lets messages through
  EXPECT_EQ(w.refreshes, refreshesBefore + 2);
  EXPECT_EQ(w.statusLabel(1), QStringLiteral("first"));
  EXPECT_EQ(w.statusLabel(6), QStringLiteral("last"));
  EXPECT_EQ(w.statusLabel(0), QString());
  EXPECT_EQ(w.statusLabel(7), QString());

  w.IncreaseProgress();
  w.IncreaseProgress();
  EXPECT_EQ(w.position(), 2);
  EXPECT_EQ(w.maxValue(), 20);
  w.ResetProgress();
  EXPECT_EQ(w.position(), 0);
  EXPECT_EQ(w.statusLabel(1), QStringLiteral(" "));
  EXPECT_EQ(w.statusLabel(6), QStringLiteral(" "));

  StartProgress(w.progress(), QStringLiteral("Printing"), 0, 4);
  EXPECT_EQ(w.painted, QStringList{QStringLiteral("Printing...0%")});
  w.Close();
  EXPECT_EQ(w.closes, 1);
  EXPECT_FALSE(w.isShown());
  EXPECT_EQ(w.progress(), nullptr);
  EXPECT_FALSE(w.userAbort());  // the caller's close is no cancel
  w.Close();
  EXPECT_EQ(w.closes, 1);
}

TEST(ProgressWindow, CancelDuringAStepStopsTheLoopSafely) {
  CountingProgressWindow w;
  w.setMaxValue(10);
  w.Show();
  // The user presses Cancel while the third member's status line is written.
  w.onPump = [&] {
    if (w.statusLabel(1) == QStringLiteral("Member 3")) w.Cancel();
  };
  EXPECT_EQ(CalculateAll(w, 10), 3);
  EXPECT_TRUE(w.userAbort());
  EXPECT_EQ(w.progress(), nullptr);
  EXPECT_EQ(w.closes, 1);
  // The start and steps 1 and 2 reached the status line; the step after the
  // cancel still ran on its object but showed nothing.
  EXPECT_EQ(w.painted.size(), 3);
  // Shortcuts on the progress object after the close do nothing.
  StepProgress(w.progress());
  SetProgressPosition(w.progress(), 1);
}

TEST(ProgressWindow, HeadlessServiceByDefault) {
  std::unique_ptr<VeskProgressWindow> w = CreateProgressWindow(nullptr);
  ASSERT_TRUE(w);
  w->setCanAbort(false);
  w->setMaxValue(3);
  w->Show();
  EXPECT_EQ(CalculateAll(*w, 3), 3);
  EXPECT_FALSE(w->userAbort());
  EXPECT_EQ(w->position(), 3);
  EXPECT_EQ(w->progress()->position(), 3);
  w->Close();

  struct Service : VeskProgressWindowService {
    int created = 0;
    std::unique_ptr<VeskProgressWindow> CreateProgressWindow(QObject*) override {
      ++created;
      return std::make_unique<CountingProgressWindow>();
    }
  } service;
  EXPECT_EQ(InstallVeskProgressWindowService(&service), nullptr);
  EXPECT_TRUE(dynamic_cast<CountingProgressWindow*>(CreateProgressWindow(nullptr).get()));
  EXPECT_EQ(InstallVeskProgressWindowService(nullptr), &service);
  EXPECT_EQ(service.created, 1);
}
