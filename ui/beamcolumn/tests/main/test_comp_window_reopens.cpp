// The beam/column window and its detailed results ("View detailed calcs")
// opened by the next starts of the program, new processes that know only
// the settings file the one before saved: as the user closed them,
// maximised or at 900 x 700, the window on the detailed screen or the
// simplified one. Closed maximised, the window came back on every start
// after the first with the record's default as the rectangle it restores
// to (where no window manager maximises it, all it has): a strip of
// 419 x 200; the detailed results opened maximised whatever they were left
// at.
#include <QScreen>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "ModalCloser.h"
#include "NewProcessTestSupport.h"
#include "VeskCompComplexInputEditor.h"
#include "VeskCompMain.h"
#include "VeskCompMemberResultsViewer.h"
#include "VeskCompResultsViewer.h"
#include "VeskModuleLauncher.h"

namespace {

using namespace comp_window_test;

// How a window stood once it was up.
QStringList Stand(const QWidget& w) {
  const QRect r = w.normalGeometry();
  return {QStringLiteral("maximised %1").arg(w.isMaximized() ? QStringLiteral("yes") : QStringLiteral("no")),
          QStringLiteral("normal %1 %2 %3 %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()),
          QStringLiteral("work %1 %2").arg(w.screen()->availableGeometry().width()).arg(w.screen()->availableGeometry().height())};
}
QString ScreenOf(const TFormVeskCompMain& w) {
  return QStringLiteral("screen %1").arg(w.simplifiedScreen() ? QStringLiteral("simplified") : QStringLiteral("detailed"));
}

// What the lines of a stand say, for a window left maximised or at left.
void ExpectStoodAsLeft(const QStringList& stand, bool maximised, const QRect& left) {
  ASSERT_EQ(stand.size(), 3);
  EXPECT_EQ(stand[0], maximised ? QStringLiteral("maximised yes") : QStringLiteral("maximised no"));
  const QStringList normal = stand[1].split(u' '), work = stand[2].split(u' ');
  ASSERT_EQ(normal.size(), 5);
  ASSERT_EQ(work.size(), 3);
  const QRect back(normal[1].toInt(), normal[2].toInt(), normal[3].toInt(), normal[4].toInt());
  if (maximised) {
    // Restored, or where no window manager maximises it: a window with
    // room for its content, inside the screen.
    EXPECT_GE(back.width(), 900) << stand[1].toStdString();
    EXPECT_GE(back.height(), 650) << stand[1].toStdString();
    EXPECT_TRUE(QRect(0, 0, work[1].toInt(), work[2].toInt()).contains(back)) << stand[1].toStdString();
  } else {
    EXPECT_EQ(back, left) << stand[1].toStdString();
  }
}

// Where the user leaves a window before closing it.
void Leave(QWidget& w, bool maximised, const QRect& left) {
  if (maximised) {
    w.setWindowState(Qt::WindowMaximized);
  } else {
    w.setWindowState(Qt::WindowNoState);
    w.setGeometry(left);
  }
  EXPECT_TRUE(WaitQuiet(&w));
}

class CompWindowReopens : public CompWindowFixture {
 protected:
  // Runs the window as the launcher runs it; within (when set) does what
  // the user does before closing it. How it stood once it was up.
  QStringList Run(const std::function<void(TFormVeskCompMain&)>& within) {
    QStringList opened;
    module_test::WhenModuleWindowIdle<TFormVeskCompMain>([] { return true; }, [&](TFormVeskCompMain& w) {
      opened = Stand(w) << ScreenOf(w);
      if (within) within(w);
      VeskHeadlessMessages().queueResult(mrNo);
      w.close();
    });
    RunModule(*launcher, QStringLiteral("VESKcomp"));
    return opened;
  }
  // The example's B2, calculated, on the example libraries.
  void CalculatedB2() {
    WorkAsAUserOnTheExampleLibraries();
    comp_example::AddExampleBeams(*model, Settings());
    model->setCurrentMember(Mark(QStringLiteral("B2")));
    model->CalculateMember(nullptr, Mark(QStringLiteral("B2")), true, false, Settings(), nullptr);
  }
  // "View detailed calcs" on the window's detailed screen; leave (when
  // set) puts the results where the user leaves them before Close. How
  // they stood once they were up.
  static QStringList DetailedView(TFormVeskCompMain& w, const std::function<void(QWidget&)>& leave) {
    QStringList opened;
    auto* screen = dynamic_cast<TFrameVeskCompComplexInputEditor*>(w.compEditor());
    TFrameVeskCompMemberResultsViewer* pane = screen ? screen->ResultsViewer() : nullptr;
    EXPECT_TRUE(pane && pane->btnViewDetailedCalcs->isEnabled()) << "B2 is calculated";
    if (!pane) return opened;
    WhenDialogAppears<TFormVeskCompResultsViewer>([&](TFormVeskCompResultsViewer* v) {
      EXPECT_TRUE(WaitExposed(v));
      opened = Stand(*v);
      if (leave) leave(*v);
      v->btnClose->click();
    });
    pane->btnViewDetailedCalcs->click();
    return opened;
  }
};

// The next start: the window run on the settings the start before saved,
// closed as it opened (the launcher saves the settings again).
class CompWindowLaterStart : public CompWindowReopens {
 protected:
  CompWindowLaterStart() { settingsFolder = new_process_test::ChildFolder(); }
};

TEST_F(CompWindowLaterStart, DISABLED_OpensTheWindowAsTheStartBeforeLeftIt) {
  if (settingsFolder.isEmpty()) GTEST_SKIP() << "run by its parent case in a process of its own";
  RegisterVeskCompWindow();
  Add(QStringLiteral("B1"));
  const QStringList opened = Run(nullptr);
  ASSERT_FALSE(opened.isEmpty()) << "the window never stood alone";
  EXPECT_TRUE(new_process_test::WriteLines(settingsFolder + QStringLiteral("/window.txt"), opened));
  RegisterModuleWindow(QStringLiteral("VESKcomp"), nullptr);
}

TEST_F(CompWindowLaterStart, DISABLED_OpensTheDetailedResultsAsTheStartBeforeLeftThem) {
  if (settingsFolder.isEmpty()) GTEST_SKIP() << "run by its parent case in a process of its own";
  RegisterVeskCompWindow();
  CalculatedB2();
  QStringList opened;
  Run([&](TFormVeskCompMain& w) { opened = DetailedView(w, nullptr); });
  ASSERT_FALSE(opened.isEmpty()) << "the detailed results never came up";
  EXPECT_TRUE(new_process_test::WriteLines(settingsFolder + QStringLiteral("/window.txt"), opened));
  RegisterModuleWindow(QStringLiteral("VESKcomp"), nullptr);
}

TEST_F(CompWindowReopens, TheNextStartsOpenItAsItWasClosed) {
  RegisterVeskCompWindow();
  Add(QStringLiteral("B1"));
  const QRect left(140, 100, 900, 700);
  const struct {
    const char* what;
    bool simplified;
    bool maximised;
  } cases[] = {{"maximised on the detailed screen", false, true}, {"900 x 700 on the simplified screen", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    comp().ShowSimplifiedInput = c.simplified;
    Run([&](TFormVeskCompMain& w) { Leave(w, c.maximised, left); });
    const QString file = launcher->SystemPath + QStringLiteral("/window.txt");
    for (int start : {2, 3}) {
      SCOPED_TRACE(start);
      QFile::remove(file);
      const new_process_test::ChildRun run = new_process_test::RunCaseInNewProcess(
          QStringLiteral("CompWindowLaterStart.DISABLED_OpensTheWindowAsTheStartBeforeLeftIt"), launcher->SystemPath);
      ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
      const QStringList seen = new_process_test::ReadLines(file);
      ASSERT_EQ(seen.size(), 4) << run.output.toStdString();
      EXPECT_EQ(seen[3], c.simplified ? QStringLiteral("screen simplified") : QStringLiteral("screen detailed"));
      ExpectStoodAsLeft(seen.mid(0, 3), c.maximised, left);
    }
  }
  RegisterModuleWindow(QStringLiteral("VESKcomp"), nullptr);
  for (int d = 0; d < VeskCompDialogCount; ++d) RegisterCompDialog(VeskCompDialogSet(d), {});
}

// The detailed results a first opening shows maximised; left at 900 x 700
// and then maximised again, the next starts open them as they were closed.
TEST_F(CompWindowReopens, TheNextStartsOpenTheDetailedResultsAsTheyWereClosed) {
  RegisterVeskCompWindow();
  CalculatedB2();
  // 900 x 700 asked, the window's least width 919.
  const QRect left(160, 110, 919, 700);
  const QString file = launcher->SystemPath + QStringLiteral("/window.txt");
  for (bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "900 x 700");
    QStringList first;
    Run([&](TFormVeskCompMain& w) {
      first = DetailedView(w, [&](QWidget& v) { Leave(v, maximised, left); });
    });
    ASSERT_FALSE(first.isEmpty()) << "the detailed results never came up";
    if (!maximised) EXPECT_EQ(first[0], QStringLiteral("maximised yes")) << "a first opening";
    QFile::remove(file);
    const new_process_test::ChildRun run = new_process_test::RunCaseInNewProcess(
        QStringLiteral("CompWindowLaterStart.DISABLED_OpensTheDetailedResultsAsTheStartBeforeLeftThem"),
        launcher->SystemPath);
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
    ExpectStoodAsLeft(new_process_test::ReadLines(file), maximised, left);
  }
  RegisterModuleWindow(QStringLiteral("VESKcomp"), nullptr);
  for (int d = 0; d < VeskCompDialogCount; ++d) RegisterCompDialog(VeskCompDialogSet(d), {});
}

}  // namespace
