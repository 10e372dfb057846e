#pragma once
// What the imports of module library entries share in their tests: the
// messages shown and the answers given to the name dialogs.
#include <gtest/gtest.h>

#include <QStringList>

#include "ModalCloser.h"
#include "VeskMessages.h"
#include "VeskRename.h"

namespace model_import_tests {

inline QStringList Shown() {
  QStringList texts;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Request.Text;
  return texts;
}

// Answers the next name dialogs with each answer in turn (a refused answer
// brings the dialog back); an empty answer cancels it.
inline void AnswerNames(const QString& caption, QStringList answers) {
  if (answers.isEmpty()) return;
  WhenModal([=](QWidget* w) {
    auto* d = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->windowTitle(), caption);
    QStringList rest = answers;
    const QString answer = rest.takeFirst();
    AnswerNames(caption, rest);
    if (answer.isEmpty()) {
      d->reject();
      return;
    }
    d->ebName->setText(answer);
    d->btnOK->click();
  });
}

}  // namespace model_import_tests
