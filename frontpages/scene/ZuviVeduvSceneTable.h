/*
 * Declares the table with its row and column objects and the records that hold their saved values.
 * Rows and columns know their table only through the parent link, which they use to clamp their
 * size and to request a layout. The table owns the rows, columns, cells and outline shapes, and it
 * lends cells and outline to the group's child list. UpdateLayout turns the stored sizes into
 * positions, and needs a device context if rows are to grow with their text.
 */
#pragma once
// A grid of text cells: a group whose children are one text node per filled
// cell and an outline group with the border and grid lines. Widths and
// heights are held in millimetres; their DPI forms are points.
#include "ZuviVeduvSceneGroup.h"
#include "ZuviVeduvSceneText.h"

// Rows and columns name the table in table() before it is defined.
class ZuviVeduvSceneTableClass;

#pragma pack(push, 4)
// Packed to 4 bytes, so the doubles start at offset 4 and the record takes 20 bytes instead of 24.
// The struct is passed whole to WriteSaveRecord and ReadSaveRecord, so its layout matters to saved
// data.
struct ZuviVeduvSceneTableRowSaveDataType {
  std::int32_t recordSize = 0;
  double Height = 3;
  // The lower bound that layout starts from, while Height receives the result with the line
  // spacing included.
  double DefaultHeight = 3;
};
struct ZuviVeduvSceneTableColumnSaveDataType {
  std::int32_t recordSize = 0;
  double Width = 0;
};
struct ZuviVeduvSceneTableSaveDataType {
  std::int32_t recordSize = 0;
  double MaxWidth = 100;
  double MaxHeight = 100;
  // Minimum sizes in millimetres, applied by the row and column setters rather than during
  // loading.
  double MinCellWidth = 1;
  double MinCellHeight = 1;
  bool ShowHorLines = false;
  bool ShowVerLines = false;
  // In points, unlike the sizes above, since LayoutCells adds it directly to heights in points.
  std::int32_t LineSpacing = 2;
};
#pragma pack(pop)

double MillimetresToPoints(double mm);
double PointsToMillimetres(double points);

// One row of a table. Its height is normally a result of layout, so a lasting minimum belongs in
// the default height.
class ZuviVeduvSceneTableRowClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvSceneTableRowClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  static std::unique_ptr<ZuviVeduvSceneTableRowClass> CreateRow(VeskObjectClass* parent, double initialHeight);
  double height() const { return rowData.Height; }
  void setHeight(double value);
  double defaultHeight() const { return rowData.DefaultHeight; }
  void setDefaultHeight(double value);
  double heightDPI() const { return MillimetresToPoints(rowData.Height); }
  // Converts to millimetres and goes through setHeight, so the same tolerance, clamp and layout
  // request apply.
  void setHeightDPI(double value) { setHeight(PointsToMillimetres(value)); }
  double defaultHeightDPI() const { return MillimetresToPoints(rowData.DefaultHeight); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  // Public, but writing to it directly bypasses the clamp and the layout request.
  ZuviVeduvSceneTableRowSaveDataType rowData;

 private:
  ZuviVeduvSceneTableClass* table() const;
};

// One column of a table. Unlike a row height, its width is an input that layout reads and does not
// change: text is fitted to it.
class ZuviVeduvSceneTableColumnClass : public VeskObjectClass {
  VESK_CLASS(ZuviVeduvSceneTableColumnClass)
 public:
  using VeskObjectClass::VeskObjectClass;
  static std::unique_ptr<ZuviVeduvSceneTableColumnClass> CreateColumn(VeskObjectClass* parent, double initialWidth);
  double width() const { return columnData.Width; }
  void setWidth(double value);
  double widthDPI() const { return MillimetresToPoints(columnData.Width); }
  void setWidthDPI(double value) { setWidth(PointsToMillimetres(value)); }

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  ZuviVeduvSceneTableColumnSaveDataType columnData;

 private:
  ZuviVeduvSceneTableClass* table() const;
};

// Holds the grid and keeps two views of its cells in step: the owning list p_TableItems and the
// child list inherited from the group. Adding or removing a cell must update both.
class ZuviVeduvSceneTableClass : public ZuviVeduvSceneGroupClass {
  VESK_CLASS(ZuviVeduvSceneTableClass)
 public:
  explicit ZuviVeduvSceneTableClass(VeskObjectClass* parent);
  ~ZuviVeduvSceneTableClass() override;
  // One row of 3 mm and one column of 50 mm.
  static std::unique_ptr<ZuviVeduvSceneTableClass> CreateSceneTable(VeskObjectClass* parent);

  void SetTableSize(int rows, int columns);
  ZuviVeduvSceneTableRowClass* CreateAndAddRow(double height);
  ZuviVeduvSceneTableColumnClass* CreateAndAddColumn(double width);
  // Numbers run from 1 to numberOfRows().
  ZuviVeduvSceneTableRowClass* GetRow(int i) const { return p_RowList.GetItem(i); }
  ZuviVeduvSceneTableColumnClass* GetColumn(int i) const { return p_ColumnList.GetItem(i); }
  int numberOfRows() const { return p_RowList.count(); }
  int numberOfColumns() const { return p_ColumnList.count(); }
  ZuviVeduvSceneTextClass* CreateAndAddTableTextItem(int row, int column, const QString& text);
  ZuviVeduvSceneNodeClass* FindTableItem(int row, int column) const;
  int numberOfTableItems() const { return p_TableItems.count(); }
  // Removes the cells but keeps the rows and columns, so the table size stays the same.
  void ClearTable();
  void UpdateFonts();
  void UpdateLayout(ZuviVeduvDeviceContextClass* dc);
  // Its shapes are discarded and rebuilt whenever a dirty layout is updated, so pointers to them
  // should not be kept.
  ZuviVeduvSceneGroupClass& outlineGroup() const { return *p_OutlineGroup; }

  double maxWidth() const { return tableData.MaxWidth; }
  void setMaxWidth(double value);
  double maxHeight() const { return tableData.MaxHeight; }
  void setMaxHeight(double value);
  std::int32_t lineSpacing() const { return tableData.LineSpacing; }
  void setLineSpacing(std::int32_t value);
  bool showHorLines() const { return tableData.ShowHorLines; }
  void setShowHorLines(bool value);
  bool showVerLines() const { return tableData.ShowVerLines; }
  void setShowVerLines(bool value);
  double minCellWidth() const { return tableData.MinCellWidth; }
  double minCellHeight() const { return tableData.MinCellHeight; }
  // The master font for the table. UpdateFonts must run before a change made here reaches the
  // cells.
  ZuviVeduvFontClass& font() const { return *p_Font; }
  ZuviVeduvSolidBrushClass& brush() const { return *p_Brush; }

  void Accept(ZuviVeduvSceneNodeVisitorClass& visitor) override;
  void CreateLists() override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;
  void FixUp() override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  ZuviVeduvSceneTableSaveDataType tableData;

 private:
  // Takes the item's 1-based place in p_TableItems and destroys the item.
  void RemoveTableItem(int index);
  void LayoutCells(ZuviVeduvDeviceContextClass* dc);
  std::unique_ptr<ZuviVeduvSceneGroupClass> p_OutlineGroup;
  VeskOwningList<ZuviVeduvSceneTableRowClass> p_RowList;
  VeskOwningList<ZuviVeduvSceneTableColumnClass> p_ColumnList;
  // Holds filled cells only, in the order they were added. Each item carries its own row and
  // column, so the list order says nothing about position.
  VeskOwningList<ZuviVeduvSceneNodeClass> p_TableItems;
  // Owns the border rectangle and grid lines that p_OutlineGroup refers to. The group's child list
  // must be emptied before this is cleared.
  std::vector<std::unique_ptr<ZuviVeduvSceneNodeClass>> p_OutlineNodes;
  std::unique_ptr<ZuviVeduvFontClass> p_Font;
  std::unique_ptr<ZuviVeduvSolidBrushClass> p_Brush;
};
