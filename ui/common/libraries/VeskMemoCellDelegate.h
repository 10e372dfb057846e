#pragma once
// A grid column whose text cells open a drop-down memo: a multi-line editor
// of a fixed size hung from the cell, kept inside the grid. Return starts a
// new line; leaving the memo or Ctrl+Return commits, Escape drops the edit.
// Commits go through the grid's own check.
#include <QSize>
#include <QStyledItemDelegate>

class TVeskCellGrid;

class VeskMemoCellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  VeskMemoCellDelegate(TVeskCellGrid* grid, QSize memoSize);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  TVeskCellGrid* p_Grid;
  QSize p_Size;
};
