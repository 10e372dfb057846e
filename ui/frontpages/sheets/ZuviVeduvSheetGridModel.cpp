/*
 * Feeds a Qt table view from one sheet of the spreadsheet engine, fetching cells in blocks of 64
 * rows by 32 columns. data goes through CellAt to Block, which answers from p_Blocks or asks the
 * engine and keeps the result. Edits go through setData to the engine, after which Invalidate
 * drops every block. Show selects the sheet and size and has to come first, since the model starts
 * with no rows.
 */
#include "ZuviVeduvSheetGridModel.h"

#include <QColor>
#include <QFont>

#include "ZuviVeduvSpreadsheetEditorRules.h"

// The engine is held by reference and must outlive the model.
ZuviVeduvSheetGridModel::ZuviVeduvSheetGridModel(ZuviVeduvSpreadsheetEngine& engine, QObject* parent)
    : QAbstractTableModel(parent), p_Engine(engine) {}

void ZuviVeduvSheetGridModel::Show(int sheet, int rows, int columns) {
  beginResetModel();
  p_Sheet = sheet;
  p_Rows = std::max(0, rows);
  p_Columns = std::max(0, columns);
  // Block keys hold only row and column, not the sheet, so blocks of the previous sheet would
  // otherwise be shown for the new one.
  p_Blocks.clear();
  p_Failing = false;
  endResetModel();
}

// Signals changed data instead of a reset, so the view keeps its selection and scroll position. An
// empty grid has no valid corner indexes to report.
void ZuviVeduvSheetGridModel::Invalidate() {
  p_Blocks.clear();
  p_Failing = false;
  if (p_Rows > 0 && p_Columns > 0) emit dataChanged(index(0, 0), index(p_Rows - 1, p_Columns - 1));
}

const QList<QList<ZuviVeduvSheetCell>>& ZuviVeduvSheetGridModel::Block(int row, int column) const {
  // Integer division rounds down to the block's first cell: row 70, column 40 belongs to the block
  // at row 64, column 32. The key packs the two numbers into its upper and lower 32 bits.
  const int top = row / kBlockRows * kBlockRows, left = column / kBlockColumns * kBlockColumns;
  const quint64 key = (quint64(quint32(top)) << 32) | quint32(left);
  auto found = p_Blocks.find(key);
  if (found != p_Blocks.end()) return *found;
  QList<QList<ZuviVeduvSheetCell>> cells;
  // A failing office is told once; its cells show empty until read again.
  if (!p_Failing && p_Engine.IsOpen()) {
    // The last row and column are inclusive and cut to the sheet: with 100 rows the block at 64
    // ends at 99.
    cells = p_Engine.Cells(p_Sheet, top, left, std::min(p_Rows, top + kBlockRows) - 1,
                           std::min(p_Columns, left + kBlockColumns) - 1);
    // An empty answer without an error message is simply an empty block, not a failure.
    if (cells.isEmpty() && !p_Engine.errorMessage().isEmpty()) {
      p_Failing = true;
      emit const_cast<ZuviVeduvSheetGridModel*>(this)->failed(p_Engine.errorMessage());
    }
  }
  // Empty results are kept too, so repainting does not ask the engine again for the same block.
  // The returned reference is meant for immediate use, as a later insertion may move the entries.
  return *p_Blocks.insert(key, cells);
}

ZuviVeduvSheetCell ZuviVeduvSheetGridModel::CellAt(int row, int column) const {
  if (row < 0 || column < 0 || row >= p_Rows || column >= p_Columns) return {};
  const auto& block = Block(row, column);
  const int r = row % kBlockRows, c = column % kBlockColumns;
  // A block may come back shorter than asked for; cells beyond its end read as empty.
  return r < block.size() && c < block.at(r).size() ? block.at(r).at(c) : ZuviVeduvSheetCell{};
}

int ZuviVeduvSheetGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : p_Rows; }

int ZuviVeduvSheetGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : p_Columns; }

QVariant ZuviVeduvSheetGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return CellAt(index.row(), index.column()).text;
  if (role == Qt::EditRole) {
    const ZuviVeduvSheetCell cell = CellAt(index.row(), index.column());
    return cell.formula.isEmpty() ? cell.text : cell.formula;
  }
  // Other roles leave before any cell is looked up, so they never cause a read from the engine.
  if (role != Qt::FontRole && role != Qt::ForegroundRole && role != Qt::BackgroundRole &&
      role != Qt::TextAlignmentRole && role != BordersRole)
    return {};
  // The cell's look over the grid's own font and colours.
  const ZuviVeduvSheetCell cell = CellAt(index.row(), index.column());
  switch (role) {
    case Qt::FontRole: {
      const bool sized = cell.fontScale > 0 && p_GridPointSize > 0;
      if (!cell.bold && !cell.italic && !cell.underline && cell.fontName.isEmpty() && !sized) return {};
      // Only what the cell sets: its size follows the grid's zoom.
      QFont font;
      if (cell.bold) font.setBold(true);
      if (cell.italic) font.setItalic(true);
      if (cell.underline) font.setUnderline(true);
      if (!cell.fontName.isEmpty()) font.setFamily(cell.fontName);
      // A scale of 1.5 on a 10 point grid gives 15 points.
      if (sized) font.setPointSizeF(p_GridPointSize * cell.fontScale);
      return font;
    }
    case BordersRole: {
      QVariantList sides;
      bool any = false;
      for (size_t k = 0; k < 4; ++k) {
        sides << cell.borderStyle[k] << cell.borderColor[k];
        any = any || cell.borderStyle[k] > 0;
      }
      // The colours alone do not count: without a visible style on some side the delegate gets
      // nothing to draw.
      return any ? QVariant(sides) : QVariant();
    }
    case Qt::ForegroundRole:
      // Zero is black and a valid colour; only negative values mean that the cell sets none.
      return cell.color >= 0 ? QVariant(QColor::fromRgb(QRgb(cell.color))) : QVariant();
    case Qt::BackgroundRole:
      return cell.fill >= 0 ? QVariant(QColor::fromRgb(QRgb(cell.fill))) : QVariant();
    default:
      // Only the alignment role gets here, because the check above lets no other role through.
      return int(sheet_editor::CellAlignment(cell.hAlign, cell.number));
  }
}

bool ZuviVeduvSheetGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || p_ReadOnly) return false;
  const bool written = p_Engine.SetCell(p_Sheet, index.row(), index.column(), value.toString());
  // Reported before Invalidate, whose signal can make views read from the engine again.
  if (!written) emit failed(p_Engine.errorMessage());
  Invalidate();
  // Sent after the blocks are dropped, so a receiver that calls CellAt gets fresh values.
  if (written) emit cellWritten(index.row(), index.column());
  return written;
}

Qt::ItemFlags ZuviVeduvSheetGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (!p_ReadOnly) f |= Qt::ItemIsEditable;
  return f;
}

QVariant ZuviVeduvSheetGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  // Sections count from 0, so the first row is headed 1.
  return orientation == Qt::Horizontal ? QVariant(sheet_editor::ColumnName(section)) : QVariant(section + 1);
}
