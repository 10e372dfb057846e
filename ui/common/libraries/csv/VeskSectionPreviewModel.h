#pragma once
// The preview of a spreadsheet import and the raw lines of its file as
// table models, so that 20,000 lines show without an item per cell. Column 0
// numbers the rows; in the preview column 1 is the "Process" tick and column
// n + 1 property n. The ticks and the cells from property 2 on may be
// edited; an edit that is not a number where one is needed is refused.
#include <QAbstractTableModel>

#include "VeskCommonTypes.h"
#include "VeskSectionCsv.h"
#include "VeskSectionImport.h"

class VeskSectionPreviewModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  VeskSectionPreviewModel(section_properties::SectionKind kind, QObject* parent);

  void setRows(QList<VeskPreviewRow> rows);
  const QList<VeskPreviewRow>& rows() const { return p_Rows; }
  void setAllTicks(bool ticked);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

 private:
  section_properties::SectionKind p_Kind;
  QList<VeskPreviewRow> p_Rows;
};

class VeskCsvLinesModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  // The lines from the first, one column per field of that line (and at
  // least one).
  void setLines(QList<section_csv::Line> lines);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QList<section_csv::Line> p_Lines;
  int p_Columns = 1;
};
