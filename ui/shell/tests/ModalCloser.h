#pragma once
// Drives a modal dialog from inside its own event loop: the action runs once
// the dialog is up; a dialog the action left open is closed (and the test
// fails), so no test can block.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QSet>
#include <QTimer>

#include <functional>

#include "ZuriTestRun.h"

// The windows shown since it was made. A watch armed while a dialog of its
// kind is up (a nested watch, armed inside that dialog) must not take that
// one for the dialog it waits for: on a busy machine it did, and answered
// the wrong dialog. A dialog hidden and shown again counts as shown since.
// Addresses are enough: a window at an address seen here after another's
// end was made, and so shown, after the watch.
class WindowsShownSince : public QObject {
 public:
  explicit WindowsShownSince(QObject* parent = nullptr) : QObject(parent) { qApp->installEventFilter(this); }
  bool Holds(const QWidget* w) const { return w && p_Shown.contains(w); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) p_Shown.insert(o);
    return false;
  }

 private:
  QSet<const QObject*> p_Shown;
};

// The modal widget that is up, when it is a T shown since `since`.
template <class T>
T* ModalShownSince(const WindowsShownSince& since) {
  QWidget* w = QApplication::activeModalWidget();
  return since.Holds(w) ? qobject_cast<T*>(w) : nullptr;
}

// Runs the action on the modal dialog the next events open (the code after
// the call opens it, and it is up by the next turn of its event loop).
inline void WhenModal(std::function<void(QWidget*)> action) {
  auto* since = new WindowsShownSince(qApp);
  QTimer::singleShot(0, since, [since, action = std::move(action)] {
    since->deleteLater();
    QWidget* w = ModalShownSince<QWidget>(*since);
    if (!w) {
      ADD_FAILURE() << (QApplication::activeModalWidget() ? "no modal dialog opened after the watch"
                                                          : "no modal dialog is open");
      return;
    }
    action(w);
    if (w->isVisible()) {
      ADD_FAILURE() << "the dialog is still open";
      if (auto* d = qobject_cast<QDialog*>(w)) d->done(-1);
    }
  });
}

// Runs the action on the first modal dialog of type T that opens after the
// call, once it is up (it may come up inside a later modal loop); a T
// already open is left to whoever opened it. A watch whose dialog never
// came ends with the run of its test that made it, a repeat of the same
// test included: its action may hold that run's locals.
template <class T>
void WhenDialogAppears(std::function<void(T*)> action) {
  auto* since = new WindowsShownSince(qApp);
  auto* timer = new QTimer(since);
  const unsigned long run = zuri_test::CurrentTestRun();
  QObject::connect(timer, &QTimer::timeout, since, [since, timer, action, run] {
    if (zuri_test::CurrentTestRun() != run) {
      timer->stop();
      since->deleteLater();
      return;
    }
    if (T* dialog = ModalShownSince<T>(*since)) {
      timer->stop();
      since->deleteLater();
      action(dialog);
    }
  });
  timer->start(50);
}

// An inner dialog of type T (an editor form with btnOK and btnCancel): once
// it is up the edit is made in it and it is closed with OK or Cancel.
template <class T>
void AnswerInner(bool ok, std::function<void(T&)> edit) {
  WhenDialogAppears<T>([ok, edit = std::move(edit)](T* d) {
    if (edit) edit(*d);
    (ok ? d->btnOK : d->btnCancel)->click();
  });
}
