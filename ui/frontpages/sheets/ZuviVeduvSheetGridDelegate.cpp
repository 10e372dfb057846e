/*
 * Paints each cell in the standard way first and then draws its borders on top, from the list the
 * grid model returns for BordersRole.
 */
#include "ZuviVeduvSheetGridDelegate.h"

#include <QPainter>

#include "ZuviVeduvSheetGridModel.h"
#include "ZuviVeduvSpreadsheetEditorRules.h"

void ZuviVeduvSheetGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
  QStyledItemDelegate::paint(painter, option, index);
  const QVariantList sides = index.data(ZuviVeduvSheetGridModel::BordersRole).toList();
  // A cell without borders returns an invalid variant, which becomes an empty list and ends here.
  if (sides.size() != 8) return;
  const QRect r = option.rect;
  // Left, top, right, bottom, each on the cell's own edge pixels.
  const QLine edges[4] = {QLine(r.topLeft(), r.bottomLeft()), QLine(r.topLeft(), r.topRight()),
                          QLine(r.topRight(), r.bottomRight()), QLine(r.bottomLeft(), r.bottomRight())};
  const QPoint inward[4] = {QPoint(1, 0), QPoint(0, 1), QPoint(-1, 0), QPoint(0, -1)};
  // Restored after the loop, so the border pen does not leak into whatever is painted next.
  painter->save();
  for (int k = 0; k < 4; ++k) {
    const sheet_editor::BorderPen pen = sheet_editor::CellBorderPen(sides.at(2 * k).toInt());
    if (pen.width <= 0) continue;
    // Style and colour alternate, so side k sits at 2k and 2k + 1: the right side, k = 2, reads
    // entries 4 and 5. A negative colour means none was set and gives black.
    const int rgb = sides.at(2 * k + 1).toInt();
    QPen line(rgb < 0 ? QColor(Qt::black) : QColor::fromRgb(QRgb(rgb)), pen.width, pen.style, Qt::FlatCap);
    painter->setPen(line);
    // A wide line stays within the cell: it grows inwards from the edge.
    const QPoint shift = inward[k] * (pen.width / 2);
    painter->drawLine(edges[k].translated(shift));
    if (pen.doubled) painter->drawLine(edges[k].translated(inward[k] * 2));
  }
  painter->restore();
}
