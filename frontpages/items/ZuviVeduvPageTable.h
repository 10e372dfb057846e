/*
 * The common base handles grid geometry, handles and reading of old files, and its two descendants
 * differ in where size and content come from. One pulls text from an abstract data source and
 * falls back to a placeholder, the other sizes itself from the page. Each descendant adds a packed
 * record that is saved after the base data. Rows and columns count from 1 in the tables but from 0
 * in the data source.
 */
#pragma once
// Table items: a grid of text cells, filled from a named data source of the
// front-page library or typed by the user. Handle 1 sits on the left edge,
// handle k + 1 on the right edge of column k.
#include "VeskObjectLink.h"
#include "ZuviVeduvPageItem.h"
#include "ZuviVeduvSceneTable.h"

class ZuviVeduvPageTableDataSourceClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvPageTableDataSourceClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  // Both indices from 0.
  virtual QString GetData(int row, int column) const = 0;
  // Either count may be 0; the page table then clears its cells and never calls GetData.
  virtual int columnCount() const = 0;
  virtual int rowCount() const = 0;
  // Refills the cells; the page hands down its page-count switch first.
  virtual void Update() {}
  virtual void setShowPageCount(bool /*value*/) {}
};

class ZuviVeduvPageCommonTableClass : public ZuviVeduvPageCommonRectangleClass {
  VESK_CLASS(ZuviVeduvPageCommonTableClass)
 public:
  explicit ZuviVeduvPageCommonTableClass(VeskObjectClass* parent);
  // Unchecked cast that relies on the constructor having set a scene table as node.
  ZuviVeduvSceneTableClass* table() const { return static_cast<ZuviVeduvSceneTableClass*>(node()); }
  void SetTableSize(int rows, int columns);
  // Reading an old file calls this once for each line of the same cell.
  void SetText(int row, int column, const QString& text) { table()->CreateAndAddTableTextItem(row, column, text); }
  void ClearTable() { table()->ClearTable(); }

  void CreateHandles() override;
  void UpdateHandles() override;
  void DoMove(const TPointF& worldPos, TShiftState shift, ZuviVeduvPageItemHandleClass* handle) override;
  // Null, unlike the line item: a new table offers no handle to drag.
  ZuviVeduvPageItemHandleClass* GetNewObjectDefaultHandle() override { return nullptr; }
  void RefreshHandles() override;
  ZEZRect GetLocalBounds() override;
  void SetBounds(double x, double y, double width, double height) override;
  void Read(ZEZReader& reader) override;

 protected:
  void MatchHandlesToColumns();
};

#pragma pack(push, 4)
// The whole record is handed to WriteSaveRecord and ReadSaveRecord, so its field order, types and
// packing belong to the saved format.
struct ZuviVeduvPageTableSaveDataType {
  std::int32_t recordSize = 0;
  str80 DataSourceName{};
};
struct ZuviVeduvPageTextTableSaveDataType {
  std::int32_t recordSize = 0;
  // Rounded from the page's row height in SetDefaults, like the column width below.
  std::int32_t DefaultRowHeight = 0;
  std::int32_t DefaultColumnWidth = 0;
};
#pragma pack(pop)

class ZuviVeduvPageTableClass : public ZuviVeduvPageCommonTableClass {
  VESK_CLASS(ZuviVeduvPageTableClass)
 public:
  explicit ZuviVeduvPageTableClass(VeskObjectClass* parent);
  // Null when no source is attached, after Read, or once the source has been freed.
  ZuviVeduvPageTableDataSourceClass* dataSource() const { return p_DataSource.get(); }
  void setDataSource(ZuviVeduvPageTableDataSourceClass* value);
  // Comes from the record, so after a rename of the source it shows the old name until
  // StoreSaveData runs.
  QString dataSourceName() const { return tableData.DataSourceName.ToString(); }
  void UpdateSource();

  // Does nothing, so the base class's relayout is skipped; UpdateSource places the handles when it
  // resizes the table.
  void RefreshHandles() override {}
  // The switch decides between placeholder and data, so the cells must be rebuilt.
  void ShowFieldNameChanged() override { UpdateSource(); }
  void SetDefaults() override;
  void StoreSaveData() override;
  void Read(ZEZReader& reader) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ZuviVeduvPageTableSaveDataType tableData;

 private:
  void ShowPlaceholder(const QString& text);
  // Not owned; cleared when the source is freed.
  VeskObjectLink<ZuviVeduvPageTableDataSourceClass> p_DataSource;
};

class ZuviVeduvPageTextTableClass : public ZuviVeduvPageCommonTableClass {
  VESK_CLASS(ZuviVeduvPageTextTableClass)
 public:
  using ZuviVeduvPageCommonTableClass::ZuviVeduvPageCommonTableClass;
  std::int32_t defaultRowHeight() const { return textTableData.DefaultRowHeight; }
  std::int32_t defaultColumnWidth() const { return textTableData.DefaultColumnWidth; }
  void SetDefaults() override;
  void FixUp() override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  ZuviVeduvPageTextTableSaveDataType textTableData;
};
