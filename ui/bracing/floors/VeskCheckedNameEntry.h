#pragma once
// Leaving a floor's or plane's name box: a name its rules pass is stored
// trimmed; otherwise the refusal is told, the stored name comes back and
// the box keeps the focus.
#include <QLineEdit>
#include <QString>

#include <functional>

#include "VeskMessages.h"

inline bool LeaveCheckedName(QLineEdit* edit, const QString& refused, const QString& stored,
                             const std::function<void(const QString&)>& store) {
  if (refused.isEmpty()) {
    store(edit->text().trimmed());
    return true;
  }
  ShowErrorMessage(refused);
  edit->setText(stored);
  edit->setFocus();
  return false;
}
