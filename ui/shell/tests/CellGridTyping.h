#pragma once
// Typing into a cell of a grid as a user does: the cell's editor opened,
// its text replaced (an empty text clears it) and left with Return.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "VeskCellGrid.h"

// row and column from 0.
inline void TypeIntoGridCell(TVeskCellGrid* grid, int row, int column, const QString& text) {
  grid->setFocus();
  grid->SelectCell(row, column);
  grid->editItem(grid->item(row, column));
  QLineEdit* edit = nullptr;
  for (QLineEdit* e : grid->findChildren<QLineEdit*>())
    if (e->isVisible()) edit = e;
  ASSERT_TRUE(edit);
  edit->selectAll();
  if (text.isEmpty())
    QTest::keyClick(edit, Qt::Key_Delete);
  else
    QTest::keyClicks(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
  QCoreApplication::processEvents();
}
