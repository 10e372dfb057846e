#pragma once
// What the support and bearing dialog tests do as a user would: pick a
// list item, type into a box and leave it, read the messages told.
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "VeskMessages.h"

namespace comp_support_dialogs_test {

inline void Pick(QComboBox* box, const QString& text) {
  const int i = box->findText(text);
  ASSERT_GE(i, 0) << text.toStdString();
  box->setCurrentIndex(i);
  emit box->activated(i);
}

inline void TypeAndLeave(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  emit edit->editingFinished();
  QCoreApplication::processEvents();
}

inline QStringList Messages() {
  QStringList texts;
  for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) texts << r.Text;
  return texts;
}

inline QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

}  // namespace comp_support_dialogs_test
