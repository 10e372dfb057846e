#pragma once
// The spreadsheet editor's grid over the engine: one sheet, its cells read
// in blocks as the view asks for them and kept until an edit may have
// changed them (a formula elsewhere may follow any cell).
#include <QAbstractTableModel>
#include <QHash>

#include "ZuviVeduvSpreadsheetEngine.h"

class ZuviVeduvSheetGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ZuviVeduvSheetGridModel(ZuviVeduvSpreadsheetEngine& engine, QObject* parent = nullptr);

  // The sheet (from 1) with its shown size; 0 rows shows nothing.
  void Show(int sheet, int rows, int columns);
  // Every kept cell is read again.
  void Invalidate();
  int sheet() const { return p_Sheet; }
  void setReadOnly(bool on) { p_ReadOnly = on; }
  bool readOnly() const { return p_ReadOnly; }
  // A sheet cell as shown (text) and as edited (its formula when it has one).
  ZuviVeduvSheetCell CellAt(int row, int column) const;
  // The grid's letter size in points at its zoom: a cell's own size is a
  // share of it.
  void setGridPointSize(double points) { p_GridPointSize = points; }
  // The cell's sides as eight numbers (style and RGB colour of left, top,
  // right, bottom); none for a cell without borders.
  static constexpr int BordersRole = Qt::UserRole + 1;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 signals:
  // A cell typed in the grid was written (or refused: message says why).
  void cellWritten(int row, int column);
  void failed(const QString& message);

 private:
  static constexpr int kBlockRows = 64, kBlockColumns = 32;
  const QList<QList<ZuviVeduvSheetCell>>& Block(int row, int column) const;

  ZuviVeduvSpreadsheetEngine& p_Engine;
  int p_Sheet = 0, p_Rows = 0, p_Columns = 0;
  bool p_ReadOnly = false;
  mutable QHash<quint64, QList<QList<ZuviVeduvSheetCell>>> p_Blocks;
  mutable bool p_Failing = false;
  double p_GridPointSize = 0;
};
