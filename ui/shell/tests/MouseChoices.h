#pragma once
// Choosing from a drop-down as a user does, with the mouse: one click opens
// the list (on a grid's drop-down cell too), one click on the item takes it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QTest>

#include "EventWaits.h"
#include "VeskCellGrid.h"

// The pointer's moves over a widget as it receives them: on X the server
// moves the pointer, and its moves come back later than the call.
class TPointerMoves : public QObject {
 public:
  explicit TPointerMoves(QWidget* over) : p_Over(over) { over->installEventFilter(this); }
  ~TPointerMoves() override {
    if (p_Over) p_Over->removeEventFilter(this);
  }
  // Moves the pointer to At over the widget and waits until the widget has
  // seen it there; false when it never did.
  bool MoveTo(QPoint at) {
    QTest::mouseMove(p_Over, at);
    return WaitUntil([this, at] { return p_Last == at; });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == p_Over && event->type() == QEvent::MouseMove)
      p_Last = static_cast<QMouseEvent*>(event)->position().toPoint();
    return false;
  }

 private:
  QPointer<QWidget> p_Over;
  QPoint p_Last{-1, -1};
};

// Clicks item at (from 0) of a list being opened; false when the list did
// not open or did not close on the click.
inline bool ClickListItem(QComboBox* combo, int at) {
  QAbstractItemView* view = combo->view();
  if (!WaitUntil([view] { return view->isVisible(); }) || at < 0 || at >= combo->count()) return false;
  // Over a list whose window is not mapped yet, the moves land on the
  // window below and the list never follows them.
  if (!WaitExposed(view->window())) return false;
  const QPoint centre = view->visualRect(combo->model()->index(at, 0)).center();
  // For a while after it opened, the list ignores a release until the
  // pointer has gone more than 9 pixels from the click that opened it, and
  // it takes a click only after the pointer moved over the row: the pointer
  // goes away first (never to where it is: that is no move), then to the
  // row, each move waited for, as a click sent before its moves came back
  // would be ignored.
  QWidget* port = view->viewport();
  TPointerMoves moves(port);
  const QPoint opened = port->mapFromGlobal(combo->mapToGlobal(combo->rect().center()));
  const QPoint now = port->mapFromGlobal(QCursor::pos());
  QPoint away = port->rect().topLeft() + QPoint(2, 2);
  if ((away - opened).manhattanLength() <= 9 || away == now) away = port->rect().bottomRight() - QPoint(2, 2);
  if (!moves.MoveTo(away) || !moves.MoveTo(centre == away ? centre + QPoint(1, 0) : centre)) return false;
  // A list that follows the pointer takes the click for the row it is on.
  if (combo->style()->styleHint(QStyle::SH_ComboBox_ListMouseTracking, nullptr, combo) &&
      !WaitUntil([view, at] { return view->currentIndex().row() == at; }))
    return false;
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
