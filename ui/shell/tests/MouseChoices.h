#pragma once
// Choosing from a drop-down as a user does, with the mouse: one click opens
// the list (on a grid's drop-down cell too), one click on the item takes it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QStyle>
#include <QTest>

#include "EventWaits.h"
#include "VeskCellGrid.h"

// Clicks item at (from 0) of a list being opened; false when the list did
// not open or did not close on the click.
inline bool ClickListItem(QComboBox* combo, int at) {
  QAbstractItemView* view = combo->view();
  if (!WaitUntil([view] { return view->isVisible(); }) || at < 0 || at >= combo->count()) return false;
  // On X the pointer is moved by the server: over a list whose window is
  // not mapped yet, the moves land on the window below and the list never
  // follows them.
  if (!WaitExposed(view->window())) return false;
  const QPoint centre = view->visualRect(combo->model()->index(at, 0)).center();
  // The list ignores a release until the pointer has gone more than 9
  // pixels from the click that opened it, and takes a click only after the
  // pointer moved over it: the pointer goes away first, then to the row
  // (twice, as a pointer left where the last choice put it moves no more).
  QWidget* port = view->viewport();
  const QPoint opened = port->mapFromGlobal(combo->mapToGlobal(combo->rect().center()));
  QPoint away = port->rect().topLeft() + QPoint(2, 2);
  if ((away - opened).manhattanLength() <= 9) away = port->rect().bottomRight() - QPoint(2, 2);
  QTest::mouseMove(port, away);
  QTest::mouseMove(port, centre + QPoint(1, 0));
  QTest::mouseMove(port, centre);
  // A list that follows the pointer takes the click for the row the move
  // reached: on a busy X server the move comes back later than one pass.
  if (combo->style()->styleHint(QStyle::SH_ComboBox_ListMouseTracking, nullptr, combo))
    WaitUntil([view, at] { return view->currentIndex().row() == at; });
  QTest::mouseClick(port, Qt::LeftButton, {}, centre);
  return WaitUntil([view] { return !view->isVisible(); });
}

inline bool ChooseByMouse(QComboBox* combo, const QString& item) {
  QTest::mouseClick(combo, Qt::LeftButton, {}, combo->rect().center());
  return ClickListItem(combo, combo->findText(item));
}

// row and column from 0.
inline bool ChooseInGridCellByMouse(TVeskCellGrid* grid, int row, int column, int item) {
  const QModelIndex cell = grid->model()->index(row, column);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  auto* combo = qobject_cast<QComboBox*>(grid->indexWidget(cell));
  return combo && ClickListItem(combo, item);
}
