// How long a spreadsheet window waits for the office, in wall seconds (the
// wait is another process's work): the first start of a process, which
// makes the office's profile (each in a new process of this program); a
// start after the office stopped, the profile made; and a new engine on the
// office already running, as each spreadsheet window after the first finds
// it. The spreadsheet engine waits at most kOfficeStartLimitMs for a start.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ZuviVeduvOfficeProcess.h"
#include "ZuviVeduvSpreadsheetEngine.h"

namespace {
constexpr int kRounds = 3;

// Seconds until a new workbook is made, or -1 when it was not.
double TimedNew(ZuviVeduvSpreadsheetEngine& engine) {
  QElapsedTimer clock;
  clock.start();
  const bool made = engine.New(1);
  const double seconds = double(clock.nsecsElapsed()) * 1e-9;
  if (!made) std::printf("  failed: %s\n", engine.errorMessage().toUtf8().constData());
  return made ? seconds : -1;
}

void Print(const char* what, std::vector<double> seconds) {
  std::printf("%s:", what);
  for (double s : seconds) std::printf(" %.2f", s);
  seconds.erase(std::remove(seconds.begin(), seconds.end(), -1.0), seconds.end());
  if (seconds.empty()) {
    std::printf(" (none made)\n");
    return;
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf(" s; median %.2f s (start limit %d s, %d cores)\n", seconds[seconds.size() / 2],
              kOfficeStartLimitMs / 1000, QThread::idealThreadCount());
}
}  // namespace

int main(int argc, char** argv) {
  // One first start of a process, for the parent to time.
  if (argc == 2 && std::strcmp(argv[1], "--first-start") == 0) {
    ZuviVeduvSpreadsheetEngine engine;
    const double seconds = TimedNew(engine);
    std::printf("%.3f\n", seconds);
    return seconds < 0 ? 1 : 0;
  }
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (!ZuviVeduvSpreadsheetEngine::Available()) {
    std::printf("office start: LibreOffice is not installed, not measured\n");
    return 0;
  }
  std::vector<double> first;
  for (int round = 0; round < kRounds; ++round) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-start")});
    const bool ended = child.waitForFinished(2 * kOfficeStartLimitMs);
    bool read = false;
    const double seconds = QString::fromUtf8(child.readAllStandardOutput()).trimmed().toDouble(&read);
    first.push_back(ended && child.exitCode() == 0 && read ? seconds : -1);
  }
  ZuviVeduvSpreadsheetEngine engine;
  std::vector<double> again, joined;
  if (TimedNew(engine) >= 0) {
    for (int round = 0; round < kRounds; ++round) {
      SharedOffice().Stop();
      again.push_back(TimedNew(engine));
    }
    for (int round = 0; round < kRounds; ++round) {
      ZuviVeduvSpreadsheetEngine next;
      joined.push_back(TimedNew(next));
    }
  }
  Print("office start, a process's first (profile made)", first);
  Print("office start, profile made before", again);
  Print("a new spreadsheet window on the running office", joined);
  return 0;
}
