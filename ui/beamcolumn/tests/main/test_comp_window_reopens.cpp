// The beam/column window opened by the next starts of the program, new
// processes that know only the settings file the one before saved: as the
// user closed it, maximised on the detailed screen or at 900 x 700 on the
// simplified one. Closed maximised, it came back on every start after the
// first with the record's default as the rectangle it restores to (where
// no window manager maximises it, all it has): a strip of 419 x 200.
#include <QScreen>

#include "CompWindowTestSupport.h"
#include "EventWaits.h"
#include "NewProcessTestSupport.h"
#include "VeskCompMain.h"
#include "VeskModuleLauncher.h"

namespace {

using namespace comp_window_test;

// How the window stood once it was up.
QStringList Stand(const TFormVeskCompMain& w) {
  const QRect r = w.normalGeometry();
  return {QStringLiteral("maximised %1").arg(w.isMaximized() ? QStringLiteral("yes") : QStringLiteral("no")),
          QStringLiteral("screen %1").arg(w.simplifiedScreen() ? QStringLiteral("simplified") : QStringLiteral("detailed")),
          QStringLiteral("normal %1 %2 %3 %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()),
          QStringLiteral("work %1 %2").arg(w.screen()->availableGeometry().width()).arg(w.screen()->availableGeometry().height())};
}

class CompWindowReopens : public CompWindowFixture {
 protected:
  // Runs the window as the launcher runs it; place puts it as the user
  // leaves it before closing it. How it stood once it was up.
  QStringList Run(const std::function<void(TFormVeskCompMain&)>& place) {
    QStringList opened;
    module_test::WhenModuleWindowIdle<TFormVeskCompMain>([] { return true; }, [&](TFormVeskCompMain& w) {
      opened = Stand(w);
      if (place) {
        place(w);
        EXPECT_TRUE(WaitQuiet(&w));
      }
      VeskHeadlessMessages().queueResult(mrNo);
      w.close();
    });
    RunModule(*launcher, QStringLiteral("VESKcomp"));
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
    Run([&](TFormVeskCompMain& w) {
      if (c.maximised) {
        w.setWindowState(Qt::WindowMaximized);
      } else {
        w.setWindowState(Qt::WindowNoState);
        w.setGeometry(left);
      }
    });
    const QString file = launcher->SystemPath + QStringLiteral("/window.txt");
    for (int start : {2, 3}) {
      SCOPED_TRACE(start);
      QFile::remove(file);
      const new_process_test::ChildRun run = new_process_test::RunCaseInNewProcess(
          QStringLiteral("CompWindowLaterStart.DISABLED_OpensTheWindowAsTheStartBeforeLeftIt"), launcher->SystemPath);
      ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();
      const QStringList seen = new_process_test::ReadLines(file);
      ASSERT_EQ(seen.size(), 4) << run.output.toStdString();
      EXPECT_EQ(seen[0], c.maximised ? QStringLiteral("maximised yes") : QStringLiteral("maximised no"));
      EXPECT_EQ(seen[1], c.simplified ? QStringLiteral("screen simplified") : QStringLiteral("screen detailed"));
      const QStringList normal = seen[2].split(u' '), work = seen[3].split(u' ');
      ASSERT_EQ(normal.size(), 5);
      ASSERT_EQ(work.size(), 3);
      const QRect back(normal[1].toInt(), normal[2].toInt(), normal[3].toInt(), normal[4].toInt());
      if (c.maximised) {
        // Restored, or where no window manager maximises it: a window with
        // room for its content, inside the screen.
        EXPECT_GE(back.width(), 900) << seen[2].toStdString();
        EXPECT_GE(back.height(), 650) << seen[2].toStdString();
        EXPECT_TRUE(QRect(0, 0, work[1].toInt(), work[2].toInt()).contains(back)) << seen[2].toStdString();
      } else {
        EXPECT_EQ(back, left) << seen[2].toStdString();
      }
    }
  }
  RegisterModuleWindow(QStringLiteral("VESKcomp"), nullptr);
  for (int d = 0; d < VeskCompDialogCount; ++d) RegisterCompDialog(VeskCompDialogSet(d), {});
}

}  // namespace
