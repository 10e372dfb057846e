/*
 * Edits a grid cell in a multi-line memo that may be larger than the cell. The view creates the
 * memo, loads it with the cell's text and places it; on commit the text goes to the grid's
 * CommitFromEditor instead of the model, so the grid decides what is stored.
 */
#include "VeskMemoCellDelegate.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

#include <algorithm>

#include "VeskCellGrid.h"

// The grid is also the QObject parent, so it deletes the delegate.
VeskMemoCellDelegate::VeskMemoCellDelegate(TVeskCellGrid* grid, QSize memoSize)
    : QStyledItemDelegate(grid), p_Grid(grid), p_Size(memoSize) {}

QWidget* VeskMemoCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QStringLiteral("MemoEditor"));
  // Tab leaves the memo instead of typing a tab character.
  memo->setTabChangesFocus(true);
  return memo;
}

void VeskMemoCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) {
    memo->setPlainText(index.data(Qt::DisplayRole).toString());
    memo->moveCursor(QTextCursor::End);
  }
}

void VeskMemoCellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
  if (auto* memo = qobject_cast<QPlainTextEdit*>(editor)) p_Grid->CommitFromEditor(index, memo->toPlainText(), -1);
}

void VeskMemoCellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const {
  // Hung from the cell's top-left corner, moved up and left as far as the
  // grid needs to show it whole.
  const QWidget* area = editor->parentWidget();
  const QSize room = area ? area->size() : p_Size;
  // The memo is never narrower than its cell.
  const QSize size(std::max(p_Size.width(), option.rect.width()), p_Size.height());
  // With a 200 wide memo in a 400 wide area, a cell at 250 puts it at 200. Zero is applied last,
  // so a memo too large for the area keeps its top-left corner visible.
  const int x = std::max(0, std::min(option.rect.left(), room.width() - size.width()));
  const int y = std::max(0, std::min(option.rect.top(), room.height() - size.height()));
  editor->setGeometry(QRect(QPoint(x, y), size));
}

bool VeskMemoCellDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* memo = qobject_cast<QPlainTextEdit*>(object);
  if (memo && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (key->modifiers() & Qt::ControlModifier)) {
      // Commit must precede close, because closing lets the view dispose of the memo and its text.
      emit commitData(memo);
      emit closeEditor(memo, QAbstractItemDelegate::NoHint);
      return true;
    }
    if (enter) return false;  // a new line in the memo
  }
  return QStyledItemDelegate::eventFilter(object, event);
}
