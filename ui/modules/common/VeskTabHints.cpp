/*
 * Copies the hint of the tab under the pointer onto the whole page control, by means of an event
 * filter on its tab bar.
 */
#include "VeskTabHints.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {

class TabHintFollower : public QObject {
 public:
  // The tab bar is the parent and deletes the follower with itself, so no caller keeps or frees
  // it.
  TabHintFollower(QTabWidget* pages) : QObject(pages->tabBar()), p_Pages(pages) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    QTabBar* bar = p_Pages->tabBar();
    if (watched == bar) {
      if (event->type() == QEvent::MouseMove) {
        const int tab = bar->tabAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        p_Pages->setToolTip(tab >= 0 ? bar->tabToolTip(tab) : QString());
      } else if (event->type() == QEvent::Leave) {
        p_Pages->setToolTip(QString());
      }
    }
    // The filter only watches: false lets the bar handle the event as usual.
    return false;
  }

 private:
  QTabWidget* p_Pages;
};

}  // namespace

// Surplus hints are ignored, and tabs beyond the list keep the hint they had.
void FollowTabHints(QTabWidget* pages, const QStringList& hints) {
  if (!pages) return;
  for (int i = 0; i < pages->count() && i < hints.size(); ++i) pages->setTabToolTip(i, hints.at(i));
  QTabBar* bar = pages->tabBar();
  // Without tracking the bar sees the pointer only while a button is down.
  bar->setMouseTracking(true);
  bar->installEventFilter(new TabHintFollower(pages));
}
