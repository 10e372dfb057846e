// The real program under X: its window shows, and a second start ends at
// once, brings the first to the front and leaves it running. Needs a
// display (xvfb-run).
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <vector>

#include <xcb/xcb.h>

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

QImage Screen() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

void SaveShot(const QImage& shot, const QString& name) {
  const QString dir = qEnvironmentVariable("ZURI_SCREENSHOT_DIR");
  if (!dir.isEmpty()) shot.save(dir + u'/' + name + QStringLiteral(".png"));
}

// A window of the test's own, of one colour, over the whole screen.
class Cover : public QRasterWindow {
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(0, 160, 80)); }
};

xcb_connection_t* Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(const char* name) {
  xcb_connection_t* c = Connection();
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, qstrlen(name), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

QByteArray Property(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
  xcb_connection_t* c = Connection();
  QByteArray value;
  if (auto* reply = xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 256), nullptr)) {
    value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
  }
  return value;
}

// A window on the screen: its place from the bottom, its process and title.
struct Shown {
  int place = -1;
  xcb_window_t id = XCB_NONE;
  qint64 pid = 0;
  QString title;
};

// The top-level windows on the screen, from the bottom up (there is no
// window manager to frame them).
std::vector<Shown> OnScreen() {
  std::vector<Shown> shown;
  xcb_connection_t* c = Connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
  if (!tree) return shown;
  const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
  const xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
    auto* attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!viewable) continue;
    Shown s{i, children[i]};
    const QByteArray pid = Property(children[i], pidAtom, XCB_ATOM_CARDINAL);
    if (pid.size() == 4) s.pid = *reinterpret_cast<const quint32*>(pid.constData());
    s.title = QString::fromLatin1(Property(children[i], XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
    shown.push_back(s);
  }
  std::free(tree);
  return shown;
}

// The place of the highest window of the process, or of the window.
int TopPlace(qint64 pid, xcb_window_t window = XCB_NONE) {
  int top = -1;
  for (const Shown& s : OnScreen())
    if ((pid && s.pid == pid) || (window != XCB_NONE && s.id == window)) top = s.place;
  return top;
}

class SuiteExecutable : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    if (program.isEmpty() || !QFileInfo::exists(program)) GTEST_SKIP() << "the suite executable is not built";
    XApp();
    RegisterShellTestClasses();
  }

  // The suite started with `runtime` as its runtime folder (a folder of the
  // test's own when empty) shows its window; a second start ends at once,
  // and the first, covered by another window, comes to the front and runs
  // on.
  void StartTwice(QString runtime, const QString& shots) {
    QTemporaryDir home;
    if (runtime.isEmpty()) runtime = home.filePath(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
      env.insert(QString::fromLatin1(var), home.filePath(QString::fromLatin1(var)));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // A socket put in the temporary folder goes with the test's.
    env.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
    for (const char* var : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
      const QString dir = env.value(QString::fromLatin1(var));
      QDir().mkpath(dir);
      QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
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
    const auto end = qScopeGuard([&first] {
      first.terminate();
      if (!first.waitForFinished(kTestEventLimitMs)) {
        first.kill();
        first.waitForFinished(kTestEventLimitMs);
      }
    });

    // The window has painted when the screen holds more than its
    // background.
    QImage shot;
    EXPECT_TRUE(WaitUntil([&] {
      shot = Screen();
      return ColourCount(shot) > 20 || first.state() != QProcess::Running;
    })) << "the screen stayed blank";
    EXPECT_GT(ColourCount(shot), 20) << "the screen stayed blank";
    // Its start-up ends at its menu; it made its socket before its window.
    const qint64 pid = first.processId();
    const auto menuShown = [pid] {
      for (const Shown& s : OnScreen())
        if (s.pid == pid && s.title == QLatin1String("Select option")) return true;
      return false;
    };
    EXPECT_TRUE(WaitUntil([&] { return menuShown() || first.state() != QProcess::Running; }));
    SaveShot(Screen(), shots);
    ASSERT_EQ(first.state(), QProcess::Running);

    // Another window over it.
    Cover cover;
    cover.setGeometry(QGuiApplication::primaryScreen()->geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover, kTestEventLimitMs));
    const xcb_window_t coverId = xcb_window_t(cover.winId());
    ASSERT_TRUE(WaitUntil([&] { return TopPlace(pid) < TopPlace(0, coverId); }));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {});
    ASSERT_TRUE(second.waitForStarted(kTestEventLimitMs));
    EXPECT_TRUE(second.waitForFinished(kTestEventLimitMs)) << "the second start did not end";
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(WaitUntil([&] { return TopPlace(pid) > TopPlace(0, coverId); }))
        << "the first start's window stayed behind the other window";
    SaveShot(Screen(), shots + QStringLiteral("-raised"));
    EXPECT_EQ(first.state(), QProcess::Running) << "the first start ended";
  }

  const QString program = QStringLiteral(ZURI_SUITE_EXECUTABLE);
};
}  // namespace

TEST_F(SuiteExecutable, WindowShowsAndASecondStartRaisesTheFirst) {
  StartTwice(QString(), QStringLiteral("suite-executable"));
}

// A runtime folder too deep for a socket's path beside the lock (a Unix
// socket's path holds 107 bytes): the first start listens on a short name
// all the same, where it once ran without a socket and a second start
// could not reach it.
TEST_F(SuiteExecutable, ASecondStartFindsTheFirstUnderADeepRuntimeFolder) {
  QTemporaryDir deep;
  QString runtime = deep.filePath(QStringLiteral("run"));
  runtime += QString(150 - QFile::encodeName(runtime).size(), u'r');
  ASSERT_EQ(QFile::encodeName(runtime).size(), 150);
  StartTwice(runtime, QStringLiteral("suite-executable-deep"));
}
