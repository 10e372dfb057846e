#pragma once
// The end of a start-up benchmark round (bench/startup_bench.sh), for the
// suite and for the bare window it is measured against alike: once the
// first screen the user acts on has painted for the first time, the moment
// is printed ("first paint <ns since the epoch>") and the program ends. That
// screen is the dialog the start opens first (the start-up menu of a later
// start, shown over the suite window while its first paint runs the
// start-up), or the window itself, once its start-up has ended, when no
// dialog comes first. The time a program takes to end is no part of its
// start.
#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <functional>

struct ExitAfterFirstPaint : QObject {
  QWidget* window = nullptr;
  // While it holds, the window's start-up has yet to open its first dialog
  // or to end: the window's own first paint comes before the start-up it
  // runs, and is not yet the screen the user acts on.
  std::function<bool()> starting;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (done || e->type() != QEvent::Paint || !o->isWidgetType()) return false;
    painted.insert(static_cast<QWidget*>(o)->window());
    if (!checking) {
      checking = true;
      // After the paint and its flush, and after the start-up that a first
      // paint of the window runs has opened its first dialog or ended.
      QTimer::singleShot(0, qApp, [this] { Check(); });
    }
    return false;
  }
  void Check() {
    checking = false;
    QWidget* screen = QApplication::activeModalWidget();
    if (!screen) {
      if (starting && starting()) {
        // Its start-up runs after this paint: the window is painted again
        // once it has ended.
        painted.clear();
        return;
      }
      screen = window;
    }
    if (done || !painted.contains(screen)) return;
    done = true;
    const long long now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::printf("first paint %lld\n", now);
    std::fflush(stdout);
    QApplication::exit(0);
  }
  QSet<QWidget*> painted;
  bool checking = false;
  bool done = false;
};
