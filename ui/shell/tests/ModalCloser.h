#pragma once
// Drives a modal dialog from inside its own event loop: the action runs once
// the dialog is up; a dialog the action left open is closed (and the test
// fails), so no test can block.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

#include "ZuriTestRun.h"

inline void WhenModal(std::function<void(QWidget*)> action) {
  QTimer::singleShot(0, qApp, [action = std::move(action)] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
      ADD_FAILURE() << "no modal dialog is open";
      return;
    }
    action(w);
    if (w->isVisible()) {
      ADD_FAILURE() << "the dialog is still open";
      if (auto* d = qobject_cast<QDialog*>(w)) d->done(-1);
    }
  });
}

// Runs the action on the first modal dialog of type T once it is up (the
// dialog may come up inside a later modal loop). A watch whose dialog never
// came ends with the run of its test that made it, a repeat of the same
// test included: its action may hold that run's locals.
template <class T>
void WhenDialogAppears(std::function<void(T*)> action) {
  auto* timer = new QTimer(qApp);
  const unsigned long run = zuri_test::CurrentTestRun();
  QObject::connect(timer, &QTimer::timeout, [timer, action, run] {
    if (zuri_test::CurrentTestRun() != run) {
      timer->stop();
      timer->deleteLater();
      return;
    }
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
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
