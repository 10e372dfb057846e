// The suite window run as a user would: the first paint starts the
// start-up, the start-up menu is answered, and the window shows.
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTimer>

#include <thread>

#include "EventWaits.h"
#include "ModalCloser.h"
#include "StartUpTestSupport.h"
#include "VeskMessageForm.h"
#include "VeskSingleInstance.h"
#include "VeskWindowState.h"
#include "WidgetTestApp.h"
#include "ZuriRuvozMain.h"
#include "ZuriRuvozStartUpMenuEditor.h"

namespace {
// Distinct colours in a picture: a blank window has one or two.
int ColourCount(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) colours.insert(image.pixel(x, y));
  return int(colours.size());
}

}  // namespace

TEST(SuiteWindow, StartsWithNoJobShowsAndClosesSavingTheSettings) {
  WidgetTestApp();
  RegisterShellTestClasses();
  VeskHeadlessMessages().clear();
  QTemporaryDir root;
  const VeskSuitePaths paths = VeskSuitePaths::Below(root.path());
  // A settings file with one named user and no introduction.
  SaveSettingsWithUsers(paths.SystemPath, {QStringLiteral("Jane")});
  VeskNoJobRoad jobs;
  TFormZuriRuvozMain window(paths, jobs);
  SetVeskMainWindow(&window);
  bool finished = false, running = false;
  window.onStartUpFinished = [&](bool r) {
    finished = true;
    running = r;
  };
  WhenDialogAppears<TFormZuriRuvozStartUpMenuEditor>([](TFormZuriRuvozStartUpMenuEditor* menu) {
    menu->choice(suc_NoJob)->click();
    menu->btnOK->click();
  });
  window.show();
  WaitUntil([&] { return finished; });
  ASSERT_TRUE(finished);
  EXPECT_TRUE(running);
  EXPECT_TRUE(window.OpenNoJob);
  // The version every printed page and the about box give too.
  EXPECT_EQ(window.windowTitle(), QStringLiteral("ZURIruvoz (V3.2 Build 5250 22/2/18)"));
  EXPECT_EQ(window.dataBaseSystemPath, paths.DefaultDataBasePath);
  EXPECT_TRUE(QDir(paths.DefaultDataBasePath).exists());

  const QImage shot = window.grab().toImage();
  EXPECT_GT(ColourCount(shot), 20);
  const QString shotFile = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
  if (!shotFile.isEmpty()) shot.save(shotFile + QStringLiteral("/suite-window.png"));

  // The start timer does its work once, on its second tick.
  EXPECT_FALSE(window.TimerOnStart.isActive());

  // A modified job: Cancel to the reminder keeps the suite open, No closes
  // it without saving.
  struct ModifiedJob : RecordingJobRoad {
    bool HasJob() const override { return true; }
    bool IsModelModified() const override { return true; }
    bool SaveJob(QWidget*) override { return record(QStringLiteral("save")); }
  } modified;
  window.jobRoad = &modified;
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueResult(mrCancel);
  window.close();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().value(0).startsWith(QStringLiteral("REMINDER\r\nChanges to the current job")));
  VeskHeadlessMessages().queueResult(mrNo);
  window.close();
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(modified.calls.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(window.LayoutFileName()));
  EXPECT_TRUE(QFileInfo::exists(paths.SystemPath + QStringLiteral("VeskSystemData.3sys")));
  SetVeskMainWindow(nullptr);
}

// The suite window left on a larger screen, its right and bottom edges past
// this one's: the next start opens it whole on this screen, its size kept
// and moved in, and the start after that where that one was left.
TEST(SuiteWindow, LeftOnALargerScreenItOpensWholeOnASmallerOne) {
  WidgetTestApp();
  RegisterShellTestClasses();
  VeskHeadlessMessages().clear();
  QTemporaryDir root;
  const VeskSuitePaths paths = VeskSuitePaths::Below(root.path());
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Three quarters of this screen, standing half of it to the right and
  // below: where a user left it on a screen half as large again.
  const QRect left(area.left() + area.width() / 2, area.top() + area.height() / 2, area.width() * 3 / 4,
                   area.height() * 3 / 4);
  {
    auto c = CollectionWithUsers({QStringLiteral("Jane")});
    for (int i = 1; i <= c->numberOfSystemData(); ++i) c->GetSystemData(i)->systemData.ShowIntroductionScreen = false;
    VeskLastScreenPositionClass* place = c->applicationSettings()->lastScreenPosition();
    place->setFormLeft(left.left());
    place->setFormTop(left.top());
    place->setFormWidth(left.width());
    place->setFormHeight(left.height());
    QDir().mkpath(paths.SystemPath);
    c->SaveCollection(paths.SystemPath, nullptr);
  }
  const QRect moved(area.left() + area.width() - left.width(), area.top() + area.height() - left.height(),
                    left.width(), left.height());
  for (const char* start : {"first start on the smaller screen", "the start after"}) {
    SCOPED_TRACE(start);
    VeskNoJobRoad jobs;
    TFormZuriRuvozMain window(paths, jobs);
    SetVeskMainWindow(&window);
    bool finished = false;
    window.onStartUpFinished = [&](bool) { finished = true; };
    WhenDialogAppears<TFormZuriRuvozStartUpMenuEditor>([](TFormZuriRuvozStartUpMenuEditor* menu) {
      menu->choice(suc_NoJob)->click();
      menu->btnOK->click();
    });
    window.show();
    ASSERT_TRUE(WaitUntil([&] { return finished; }));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.normalGeometry(), moved);
    EXPECT_TRUE(area.contains(window.geometry())) << "its close button and every edge on the screen";
    // The whole screen, the window on it.
    if (const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR"); !dir.isEmpty() && WaitPainted(&window))
      QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QStringLiteral("/suite_window_smaller_screen.png"));
    // Exit saves where it was left.
    window.close();
    EXPECT_FALSE(window.isVisible());
    SetVeskMainWindow(nullptr);
  }
}

TEST(SingleInstance, SecondStartAsksTheFirstToComeForward) {
  WidgetTestApp();
  QTemporaryDir dir;
  VeskSingleInstance first(dir.path());
  ASSERT_TRUE(first.TryToBeFirst());
  int activations = 0;
  first.onActivate = [&] { ++activations; };
  // The second start runs in another thread of its own here: it blocks
  // while the first answers on the event loop.
  bool secondIsFirst = true;
  std::thread second([&] {
    VeskSingleInstance other(dir.path());
    secondIsFirst = other.TryToBeFirst();
  });
  WaitUntil([&] { return activations > 0; });
  second.join();
  EXPECT_FALSE(secondIsFirst);
  EXPECT_EQ(activations, 1);
}
