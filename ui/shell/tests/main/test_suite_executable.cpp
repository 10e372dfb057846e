// The real program under X: its window shows, and a second start ends at
// once and leaves the first running. Needs a display (xvfb-run).
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>

#include "EventWaits.h"
#include "StartUpTestSupport.h"

#ifndef ZURI_SUITE_EXECUTABLE
#define ZURI_SUITE_EXECUTABLE ""
#endif

namespace {
QGuiApplication* XApp() {
  if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return app;
  static int argc = 1;
  static char name[] = "ui_shell_app_tests";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "xcb");
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return app;
}

int ColourCount(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 4)
    for (int x = 0; x < image.width(); x += 4) colours.insert(image.pixel(x, y));
  return int(colours.size());
}
}  // namespace

TEST(SuiteExecutable, WindowShowsAndASecondStartRaisesTheFirst) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
  const QString program = QStringLiteral(ZURI_SUITE_EXECUTABLE);
  if (program.isEmpty() || !QFileInfo::exists(program)) GTEST_SKIP() << "the suite executable is not built";
  XApp();
  RegisterShellTestClasses();

  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    const QString dir = home.filePath(QString::fromLatin1(var));
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QString::fromLatin1(var), dir);
  }
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.remove(QStringLiteral("ASAN_OPTIONS"));
  env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
  {
    // One named user and no introduction: the start-up goes straight to
    // its menu over the suite window.
    auto c = CollectionWithUsers({QStringLiteral("Jane")});
    for (int i = 1; i <= c->numberOfSystemData(); ++i) c->GetSystemData(i)->systemData.ShowIntroductionScreen = false;
    const QString config = home.filePath(QStringLiteral("XDG_CONFIG_HOME/ZURIruvoz/"));
    QDir().mkpath(config);
    c->SaveCollection(config, nullptr);
  }

  QProcess first;
  first.setProcessEnvironment(env);
  first.start(program, {});
  ASSERT_TRUE(first.waitForStarted(kTestEventLimitMs));

  // The window has painted when the screen holds more than its background.
  QImage shot;
  EXPECT_TRUE(WaitUntil([&] {
    shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    return ColourCount(shot) > 20 || first.state() != QProcess::Running;
  })) << "the screen stayed blank";
  const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
  if (!dir.isEmpty()) shot.save(dir + QStringLiteral("/suite-executable.png"));
  EXPECT_GT(ColourCount(shot), 20) << "the screen stayed blank";
  ASSERT_EQ(first.state(), QProcess::Running);
  // A second start finds the first through its socket, made before its window.
  const QString socket = env.value(QStringLiteral("XDG_RUNTIME_DIR")) + QStringLiteral("/ZURIruvoz/zuriruvoz.socket");
  ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(socket); })) << socket.toStdString();

  QProcess second;
  second.setProcessEnvironment(env);
  second.start(program, {});
  ASSERT_TRUE(second.waitForStarted(kTestEventLimitMs));
  EXPECT_TRUE(second.waitForFinished(kTestEventLimitMs)) << "the second start did not end";
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running) << "the first start ended";

  first.terminate();
  if (!first.waitForFinished(kTestEventLimitMs)) {
    first.kill();
    first.waitForFinished(kTestEventLimitMs);
  }
}
