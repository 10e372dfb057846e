#pragma once
// The spreadsheet editor's cells drawn with the sides the workbook gives
// them, over the view's own drawing of the text and fill.
#include <QStyledItemDelegate>

class ZuviVeduvSheetGridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
