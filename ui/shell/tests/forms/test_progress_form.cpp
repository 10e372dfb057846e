#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <functional>

#include "VeskProgressForm.h"
#include "VeskShellServices.h"
#include "WidgetTestApp.h"

namespace {

class ProgressFormTest : public ::testing::Test {
 protected:
  void SetUp() override { WidgetTestApp(); }
};

}  // namespace

TEST_F(ProgressFormTest, CreatedFromItsResource) {
  TFormVeskProgress f;
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Status"));
  EXPECT_EQ(f.size(), QSize(344, 189));
  EXPECT_EQ(f.btnCancel->text(), QStringLiteral("&Cancel"));
  EXPECT_TRUE(f.canAbort());
  for (QLabel* label : f.Labels) EXPECT_EQ(label->text(), QStringLiteral(" "));
  EXPECT_EQ(f.Labels[5]->objectName(), QStringLiteral("Label6"));
  EXPECT_EQ(f.Labels[5]->geometry(), QRect(8, 86, 320, 13));
  EXPECT_FALSE(f.TimerAutoRun->isActive());
  ASSERT_TRUE(f.progress());
}

TEST_F(ProgressFormTest, StatusLinesBarAndStatusBar) {
  TFormVeskProgress f;
  f.setMaxValue(8);
  f.Show();
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.btnCancel->isVisible());
  EXPECT_TRUE(f.StatusBar2->isVisible());
  f.WriteStatusLabel(QStringLiteral("Calculating B1"), 2);
  f.WriteStatusLabel(QStringLiteral("nowhere"), 7);
  EXPECT_EQ(f.Labels[1]->text(), QStringLiteral("Calculating B1"));
  for (int i : {0, 2, 3, 4, 5}) EXPECT_EQ(f.Labels[static_cast<std::size_t>(i)]->text(), QStringLiteral(" "));
  f.IncreaseProgress();
  f.IncreaseProgress();
  EXPECT_EQ(f.ProgressBar->maximum(), 8);
  EXPECT_EQ(f.ProgressBar->value(), 2);

  StartProgress(f.progress(), QStringLiteral("Members"), 0, 4);
  SetProgressPosition(f.progress(), 1);
  const QList<QProgressBar*> panels = f.StatusBar2->findChildren<QProgressBar*>();
  ASSERT_EQ(panels.size(), 1);
  EXPECT_EQ(panels.at(0)->value(), 25);

  f.ResetProgress();
  EXPECT_EQ(f.Labels[1]->text(), QStringLiteral(" "));
  EXPECT_EQ(f.ProgressBar->value(), 0);
  f.Close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.progress(), nullptr);
  EXPECT_FALSE(f.userAbort());
}

TEST_F(ProgressFormTest, WithoutAbortThereIsNoCancelAndTheWindowIsShorter) {
  TFormVeskProgress f;
  f.setCanAbort(false);
  f.Show();
  EXPECT_FALSE(f.btnCancel->isVisible());
  EXPECT_FALSE(f.StatusBar2->isVisible());
  EXPECT_EQ(f.frameGeometry().height(), f.PanelMain->height() + 40);
  QTest::keyClick(&f, Qt::Key_Escape);  // nothing to cancel
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.userAbort());
  f.Close();
}

TEST_F(ProgressFormTest, CancelAndEscapeAbortAndCloseTheCloseBoxOnlyCloses) {
  const struct {
    const char* name;
    std::function<void(TFormVeskProgress&)> act;
    bool aborted;
  } cases[] = {
      {"Cancel", [](TFormVeskProgress& f) { QTest::mouseClick(f.btnCancel, Qt::LeftButton); }, true},
      {"Escape", [](TFormVeskProgress& f) { QTest::keyClick(&f, Qt::Key_Escape); }, true},
      {"close box", [](TFormVeskProgress& f) { f.close(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TFormVeskProgress f;
    f.Show();
    VeskProgressClass* held = f.progress();  // as model code holds it
    c.act(f);
    EXPECT_EQ(f.userAbort(), c.aborted);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.progress(), nullptr);
    StepProgress(held);  // the running step finishes on its object safely
  }
}

TEST_F(ProgressFormTest, InstalledServiceCreatesTheWindow) {
  InstallWidgetMessageServices();
  QWidget owner;
  std::unique_ptr<VeskProgressWindow> w = CreateProgressWindow(&owner);
  EXPECT_TRUE(dynamic_cast<TFormVeskProgress*>(w.get()));
  w.reset();
  RemoveWidgetMessageServices();
  w = CreateProgressWindow(&owner);
  EXPECT_FALSE(dynamic_cast<TFormVeskProgress*>(w.get()));
}
