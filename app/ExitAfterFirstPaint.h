#pragma once
// The end of a start-up benchmark round (bench/startup_bench.sh), for the
// suite and for the bare window it is measured against alike: when any part
// of the window has painted for the first time, the moment is printed
// ("first paint <ns since the epoch>") and the program ends. The time a
// program takes to end is no part of its start.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

struct ExitAfterFirstPaint : QObject {
  QWidget* window = nullptr;
  bool painted = false;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!painted && e->type() == QEvent::Paint && o->isWidgetType() &&
        static_cast<QWidget*>(o)->window() == window) {
      painted = true;
      QTimer::singleShot(0, qApp, [] {
        const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
        std::printf("first paint %lld\n", now);
        std::fflush(stdout);
        QApplication::exit(0);
      });
    }
    return false;
  }
};
