/*
 * Two table models that answer a view by index. The preview model holds the import rows and a
 * section kind, serves cells and headings from them, and takes edits through setData, which checks
 * a value before storing it and then announces the changed cell. The lines model shows the raw
 * fields and takes no edits. Both replace their data inside a model reset, so indexes held from
 * before are no longer valid.
 */
#include "VeskSectionPreviewModel.h"

#include <cmath>

#include "VeskSectionProperties.h"

namespace sp = section_properties;

VeskSectionPreviewModel::VeskSectionPreviewModel(sp::SectionKind kind, QObject* parent)
    : QAbstractTableModel(parent), p_Kind(kind) {}

void VeskSectionPreviewModel::setRows(QList<VeskPreviewRow> rows) {
  beginResetModel();
  p_Rows = std::move(rows);
  endResetModel();
}

void VeskSectionPreviewModel::setAllTicks(bool ticked) {
  for (VeskPreviewRow& r : p_Rows) r.process = ticked;
  // With no rows the last index would be row -1, so nothing is announced; otherwise one signal
  // covers column 1 from the first row to the last.
  if (!p_Rows.isEmpty()) emit dataChanged(index(0, 1), index(int(p_Rows.size()) - 1, 1), {Qt::CheckStateRole});
}

int VeskSectionPreviewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(p_Rows.size());
}

int VeskSectionPreviewModel::columnCount(const QModelIndex& parent) const {
  // A kind with 10 properties gives 12 columns: the row number, the tick, and properties 1 to 10
  // in columns 2 to 11.
  return parent.isValid() ? 0 : sp::Count(p_Kind) + 2;
}

QVariant VeskSectionPreviewModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= p_Rows.size()) return {};
  const VeskPreviewRow& r = p_Rows[index.row()];
  if (index.column() == 0) return role == Qt::DisplayRole ? QVariant(index.row() + 1) : QVariant();
  if (index.column() == 1) return role == Qt::CheckStateRole ? QVariant(r.process ? Qt::Checked : Qt::Unchecked) : QVariant();
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return r.text(index.column() - 1);
}

QVariant VeskSectionPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  if (section == 0) return QString();
  if (section == 1) return QStringLiteral("Process");
  return sp::Label(p_Kind, section - 1);
}

Qt::ItemFlags VeskSectionPreviewModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (index.column() == 1) f |= Qt::ItemIsUserCheckable;
  // Column 2, property 1, stays read-only; setData refuses it as well, so the two limits must move
  // together.
  if (index.column() >= 3) f |= Qt::ItemIsEditable;
  return f;
}

bool VeskSectionPreviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || index.row() >= p_Rows.size()) return false;
  VeskPreviewRow& r = p_Rows[index.row()];
  if (index.column() == 1 && role == Qt::CheckStateRole) {
    r.process = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {role});
    return true;
  }
  if (index.column() < 3 || role != Qt::EditRole) return false;
  const int property = index.column() - 1;
  const QString text = value.toString().trimmed();
  // Depth and width: a positive size within 32 bits, decimals kept.
  if (!text.isEmpty() && (property == 2 || property == 3)) {
    double v = 0;
    // An empty cell skips this test and goes straight to setText; "0" or "-5" is refused here and
    // leaves the row as it was.
    if (!section_csv::ReadNumber(text, v) || v <= 0 || v > 2147483647.0) return false;
  }
  if (!r.setText(property, text)) return false;
  emit dataChanged(index, index, {Qt::DisplayRole});
  return true;
}

void VeskCsvLinesModel::setLines(QList<section_csv::Line> lines) {
  beginResetModel();
  p_Lines = std::move(lines);
  // The first line sets the width: with 5 fields there are 6 columns, and fields past the fifth in
  // later lines are not shown.
  p_Columns = std::max<int>(1, p_Lines.isEmpty() ? 1 : int(p_Lines.first().size()));
  endResetModel();
}

int VeskCsvLinesModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(p_Lines.size()); }

int VeskCsvLinesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : p_Columns + 1; }

QVariant VeskCsvLinesModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= p_Lines.size()) return {};
  if (index.column() == 0) return p_Lines[index.row()].number;
  return p_Lines[index.row()].field(index.column() - 1).toString();
}
