// The main of every test executable: GoogleTest's own, except that Qt's
// warnings of a painter misused (a device painted by two painters, a call
// on a painter that is not active) fail the test that caused them. Qt only
// prints them and draws nothing, so a test could pass on an empty picture.
// Each test process also gets homes of its own (HOME and the XDG config,
// data and cache homes, which Qt's standard paths follow), removed when it
// ends: no test reads or writes the settings, window states or libraries of
// the user who runs it. The offscreen platform's screen is CI's 1280 x 1024
// (Qt's own is 800 x 800, smaller than some windows' least size).
// Each test is a run of its own: a fault of a file that the program tells
// once a run is told again in each test, whichever ran before it, and a
// watch a test leaves behind ends with the run that made it, a repeat of
// the same test included (ZuriTestRun.h).
// A test still running after the event limit of the window tests' waits
// prints its name: CTest stops a shard that hangs at its own limit, and
// under --gtest_brief the output then named no test. The window tests add
// a watch of their own on a modal dialog left unanswered
// (ZuriModalWatchdog.cpp).
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include "VeskFileUtils.h"
#include "ZuriTestRun.h"

namespace {

unsigned long g_TestRun = 0;

QtMessageHandler g_QtHandlerBefore = nullptr;

bool PainterMisused(QtMsgType type, const QString& message) {
  return type == QtWarningMsg &&
         (message.startsWith(QLatin1String("QPainter::")) ||
          message.startsWith(QLatin1String("QPaintDevice: Cannot destroy paint device that is being painted")));
}

// The failure carries Qt's text; it is not printed a second time.
void FailOnPainterMisuse(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (PainterMisused(type, message))
    ADD_FAILURE() << "Qt warned of a misused painter: " << message.toStdString();
  else if (g_QtHandlerBefore)
    g_QtHandlerBefore(type, context, message);
}

// The screen file is named in ZURI_TEST_SCREEN for a test that picks the
// platform itself (WidgetTestApp.h); a process started again (a death
// test's child) keeps its parent's.
void UseTestScreen(const QString& home) {
  const QString config = home + QStringLiteral("/offscreen-screen.json");
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  file.write(R"({"screens": [{"name": "Test", "x": 0, "y": 0, "width": 1280, "height": 1024, )"
             R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  file.close();
  const QByteArray platform = "offscreen:configfile=" + QFile::encodeName(config);
  qputenv("ZURI_TEST_SCREEN", platform);
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") qputenv("QT_QPA_PLATFORM", platform);
}

// Before anything asks Qt for a standard path: Qt reads these on each call.
// A process a test starts again (a death test's child) keeps its parent's
// homes; a static removes them on exit() too.
bool UsePrivateHomes() {
  if (qEnvironmentVariableIsSet("ZURI_TEST_HOME")) return true;
  static QTemporaryDir homes(QDir::tempPath() + QStringLiteral("/zuri-test-home-XXXXXX"));
  if (!homes.isValid()) return false;
  const QByteArray root = QFile::encodeName(homes.path());
  qputenv("ZURI_TEST_HOME", root);
  qputenv("HOME", root);
  qputenv("XDG_CONFIG_HOME", root + "/.config");
  qputenv("XDG_DATA_HOME", root + "/.local/share");
  qputenv("XDG_CACHE_HOME", root + "/.cache");
  for (const char* folder : {"/.config", "/.local/share", "/.cache"}) QDir().mkpath(homes.path() + QLatin1String(folder));
  UseTestScreen(homes.path());
  return true;
}

// Before each test, what the program tells once a run is untold again, and
// the run a number of its own.
class NewRunPerTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    ResetFileMessagesShownForTests();
    ++g_TestRun;
  }
};

// Prints the name of a test that has run past the limit, once, from a
// thread of its own: a test stuck outside an event loop is named too.
class LongTestTeller : public testing::EmptyTestEventListener {
 public:
  void Start() {
    p_Thread = std::thread([this] { Watch(); });
  }
  // Before the process ends, by main's return or exit(): no thread of the
  // test main outlives it (the leak checker suspends every thread at exit).
  void Stop() {
    {
      const std::lock_guard<std::mutex> lock(p_Mutex);
      p_Stop = true;
    }
    p_Changed.notify_one();
    if (p_Thread.joinable()) p_Thread.join();
  }

 private:
  void OnTestStart(const testing::TestInfo& test) override {
    {
      const std::lock_guard<std::mutex> lock(p_Mutex);
      p_Test = std::string(test.test_suite_name()) + '.' + test.name();
      p_Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(zuri_test::kTestEventLimitMs);
      p_Running = true;
    }
    p_Changed.notify_one();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    {
      const std::lock_guard<std::mutex> lock(p_Mutex);
      p_Running = false;
    }
    p_Changed.notify_one();
  }
  void Watch() {
    std::unique_lock<std::mutex> lock(p_Mutex);
    while (!p_Stop) {
      if (!p_Running) {
        p_Changed.wait(lock);
        continue;
      }
      p_Changed.wait_until(lock, p_Deadline);
      if (p_Stop || !p_Running || std::chrono::steady_clock::now() < p_Deadline) continue;
      std::fprintf(stderr, "[  STILL   ] %s has run for %d s and not ended\n", p_Test.c_str(),
                   zuri_test::kTestEventLimitMs / 1000);
      std::fflush(stderr);
      p_Running = false;
    }
  }

  std::mutex p_Mutex;
  std::condition_variable p_Changed;
  std::thread p_Thread;
  std::string p_Test;
  std::chrono::steady_clock::time_point p_Deadline;
  bool p_Running = false, p_Stop = false;
};

// GoogleTest's listeners own it; it is stopped before they go, at main's
// return or at an exit() a test calls.
LongTestTeller* g_LongTestTeller = nullptr;

void StopLongTestTeller() {
  if (g_LongTestTeller) g_LongTestTeller->Stop();
}

}  // namespace

unsigned long zuri_test::CurrentTestRun() { return g_TestRun; }

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!UsePrivateHomes()) {
    std::fprintf(stderr, "no private test home could be made under %s\n", qPrintable(QDir::tempPath()));
    return 1;
  }
  g_QtHandlerBefore = qInstallMessageHandler(FailOnPainterMisuse);
  testing::UnitTest::GetInstance()->listeners().Append(new NewRunPerTest);
  // Not in a death test's child: it runs one statement and ends.
  if (GTEST_FLAG_GET(internal_run_death_test).empty()) {
    g_LongTestTeller = new LongTestTeller;
    testing::UnitTest::GetInstance()->listeners().Append(g_LongTestTeller);
    g_LongTestTeller->Start();
    std::atexit(StopLongTestTeller);
  }
  const int result = RUN_ALL_TESTS();
  StopLongTestTeller();
  // What is printed while the process ends no longer belongs to a test.
  qInstallMessageHandler(g_QtHandlerBefore);
  return result;
}
