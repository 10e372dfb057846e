#pragma once
// Typing into a box, choosing a list entry and the bytes of an item, for
// the item dialogs' tests.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "VeskObject.h"
#include "VeskStream.h"

namespace items_test {

// The text typed over the box's own, then the box left.
inline void Enter(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  bool ascii = true;
  for (QChar c : text) ascii = ascii && c.unicode() < 128;
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else if (ascii)
    QTest::keyClicks(edit, text);
  else
    edit->setText(text);  // the test keyboard types ASCII only (a pasted minus sign)
  emit edit->editingFinished();
}

// The entry chosen as a user chooses it.
inline void Choose(QComboBox* list, const QString& entry) {
  list->setCurrentIndex(list->findText(entry));
  emit list->activated(list->currentIndex());
}

inline QByteArray Bytes(VeskObjectClass& o) {
  VeskMemoryStream s;
  o.SaveIt(s);
  return QByteArray(s.BytesAt(0, s.size()), s.size());
}

}  // namespace items_test
