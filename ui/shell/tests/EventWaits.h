#pragma once
// Waiting in a window test for what it waits for (a window shown or made
// active, a paint, a popup, a timer run out, a dialog), however long that
// takes on a loaded machine: never a pause of a fixed time, which a busy
// machine outlasts. The limit only ends a test whose event never comes with
// a failure, well inside CTest's 300 s for the test's shard (ZuriTestRun.h).
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "ZuriTestRun.h"

using zuri_test::kTestEventLimitMs;

// Processes events until done() holds; false when it still does not after
// the limit.
inline bool WaitUntil(const std::function<bool()>& done, int limitMs = kTestEventLimitMs) {
  return QTest::qWaitFor(done, limitMs);
}

inline bool WaitExposed(QWidget* w) { return w && QTest::qWaitForWindowExposed(w, kTestEventLimitMs); }
inline bool WaitActive(QWidget* w) { return w && QTest::qWaitForWindowActive(w, kTestEventLimitMs); }

// Until the timer has run out (or was never started).
inline bool WaitTimerDone(const QTimer* timer) {
  return WaitUntil([timer] { return !timer->isActive(); });
}

// Asks w to paint and waits until it has: what a test looks at next (a
// picture, a pixel, a layout made while painting) is then on screen.
inline bool WaitPainted(QWidget* w) {
  struct Watch : QObject {
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) painted = true;
      return false;
    }
  } watch;
  if (!w || !w->isVisible()) return false;
  w->installEventFilter(&watch);
  w->update();
  const QPointer<QWidget> alive(w);
  const bool painted = WaitUntil([&] { return watch.painted || !alive; });
  if (alive) w->removeEventFilter(&watch);
  return painted && alive;
}

// Until none of the single-shot timers below o runs: what o put off (a
// redraw, a rebuild, an update of its actions) is done, and no more of it
// is due.
inline bool WaitSettled(const QObject* o) {
  return WaitUntil([o] {
    for (const QTimer* t : o->findChildren<QTimer*>())
      if (t->isSingleShot() && t->isActive()) return false;
    return true;
  });
}

// Before a test looks for what must not have happened: the events already
// posted are delivered and the single-shot timers below o have run, so
// whatever they would have opened or changed has.
inline bool WaitQuiet(const QObject* o) {
  QCoreApplication::processEvents();
  const bool settled = WaitSettled(o);
  QCoreApplication::processEvents();
  return settled;
}
