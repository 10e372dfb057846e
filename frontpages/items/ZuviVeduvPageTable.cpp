/*
 * Implements the table items, whose cells, column widths and layout live in the scene table node
 * while the item keeps one more handle than there are columns. Resizing goes through SetTableSize,
 * which lays out the table, matches the handle count and then places the handles. The data-source
 * table rebuilds its cells in UpdateSource, which runs after a change of source, view or restored
 * name. The text table takes its size from the page and stores default cell sizes in a record of
 * its own.
 */
#include "ZuviVeduvPageTable.h"

#include <cmath>

#include "VeskFontUtils.h"
#include "VeskXMLWriter.h"
#include "VeskZEZStream.h"
#include "ZuviVeduvKeepModified.h"
#include "VeskMaths.h"

VESK_ABSTRACT_CLASS_IMPL(ZuviVeduvPageTableDataSourceClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvPageCommonTableClass, ZuviVeduvPageCommonRectangleClass)
VESK_CLASS_IMPL(ZuviVeduvPageTableClass, ZuviVeduvPageCommonTableClass)
VESK_CLASS_IMPL(ZuviVeduvPageTextTableClass, ZuviVeduvPageCommonTableClass)

ZuviVeduvPageCommonTableClass::ZuviVeduvPageCommonTableClass(VeskObjectClass* parent)
    : ZuviVeduvPageCommonRectangleClass(parent) {
  SetNode(ZuviVeduvSceneTableClass::CreateSceneTable(this));
  CreateHandles();
}

void ZuviVeduvPageCommonTableClass::CreateHandles() {
  // Without a scene table as node this falls back to one column, which gives two handles;
  // otherwise three columns give four.
  const int columns = node() && dynamic_cast<ZuviVeduvSceneTableClass*>(node()) ? table()->numberOfColumns() : 1;
  for (int i = 0; i <= columns; ++i) AddHandle(ht_Left);
}

void ZuviVeduvPageCommonTableClass::MatchHandlesToColumns() {
  // Surplus handles are taken from the end, so the handles that remain keep their index and with
  // it their column.
  const int wanted = table()->numberOfColumns() + 1;
  while (numberOfHandles() < wanted) AddHandle(ht_Left);
  while (numberOfHandles() > wanted) RemoveHandle(GetHandle(numberOfHandles()));
}

void ZuviVeduvPageCommonTableClass::SetTableSize(int rows, int columns) {
  table()->SetTableSize(rows, columns);
  // The layout has to come first, because UpdateHandles reads the bounding box height and the
  // column widths. The handle count has to match before the handles are placed.
  table()->UpdateLayout(nullptr);
  MatchHandlesToColumns();
  UpdateHandles();
}

void ZuviVeduvPageCommonTableClass::UpdateHandles() {
  ZuviVeduvPageCommonRectangleClass::UpdateHandles();
  if (numberOfHandles() < 2) return;
  const double h = table()->GetBoundingBox().Height;
  // Handle 1 is left to the base class. The others sit at the running sum of widths, at half
  // height: widths 30 and 50 put handle 2 at 30 and handle 3 at 80. A missing column adds nothing
  // to the sum.
  double x = 0;
  for (int k = 2; k <= numberOfHandles(); ++k) {
    if (ZuviVeduvSceneTableColumnClass* c = table()->GetColumn(k - 1)) x += c->widthDPI();
    GetHandle(k)->setWorldPos(TransformLocalToWorld(TPointF{float(x), float(h / 2)}));
  }
}

void ZuviVeduvPageCommonTableClass::DoMove(const TPointF& worldPos, TShiftState shift,
                                           ZuviVeduvPageItemHandleClass* handle) {
  // A null handle gives 0 and so moves the whole item instead of a column boundary.
  const int k = handle ? p_HandleList.IndexOf(handle) : 0;
  if (k >= 2 && table()->GetColumn(k - 1)) {
    const TPointF local = TransformWorldToLocal(worldPos);
    // The new width is the pointer's local x less the columns to the left. With widths 30 and 50,
    // dragging handle 3 to 100 gives column 2 a width of 100 - 30 = 70; later columns shift but
    // keep their width.
    double before = 0;
    for (int i = 1; i <= k - 2; ++i) before += table()->GetColumn(i)->widthDPI();
    table()->GetColumn(k - 1)->setWidthDPI(local.X - before);
  } else if (k == 1 && table()->numberOfColumns() >= 1) {
    // The left edge follows the pointer; every other boundary stays put.
    const TPointF local = TransformWorldToLocal(worldPos);
    // A first column 30 wide with its edge dragged to local x 10 becomes 20 wide, and the table
    // moves 10 to the right, so its right boundary stays at 30. The pointer is converted before
    // Translate, since moving the table changes what local x means.
    ZuviVeduvSceneTableColumnClass* first = table()->GetColumn(1);
    first->setWidthDPI(first->widthDPI() - local.X);
    table()->Translate(local.X, 0);
  } else {
    // No column width changed on this path, so the relayout below is skipped.
    ZuviVeduvPageItemClass::DoMove(worldPos, shift, nullptr);
    SetModified();
    return;
  }
  table()->UpdateLayout(nullptr);
  UpdateHandles();
  table()->InvalidateLayout();
  SetModified();
}

void ZuviVeduvPageCommonTableClass::RefreshHandles() {
  table()->UpdateLayout(nullptr);
  UpdateHandles();
}

ZEZRect ZuviVeduvPageCommonTableClass::GetLocalBounds() { return table()->GetBoundingBox(); }

void ZuviVeduvPageCommonTableClass::SetBounds(double x, double y, double width, double height) {
  // The position goes in as a translation, and width and height only set the table's maximum size;
  // column widths are not touched here.
  table()->Translate(x, y);
  table()->setMaxWidth(width);
  table()->setMaxHeight(height);
}

void ZuviVeduvPageCommonTableClass::Read(ZEZReader& reader) {
  // Calls the page item's Read directly, passing over the common rectangle's. From here on the
  // order of reads is the file format, so a value that is not needed must still be read.
  ZuviVeduvPageItemClass::Read(reader);
  // The product is taken in 64 bits because 65536 by 65536 would not fit in 32 and could slip
  // under the limit. Exactly 100000 cells still pass.
  const std::int32_t rows = reader.ReadInteger();
  const std::int32_t columns = reader.ReadInteger();
  // An old file's counts come from outside: a page table of more than a
  // few thousand cells is a damaged file, not a page.
  if (rows < 0 || columns < 0 || qint64(rows) * columns > 100000) throw EReadError(QStringLiteral("Invalid property value"));
  // The rows and columns must exist before their sizes and texts can be set below.
  SetTableSize(rows, columns);
  // Two floats are read and dropped to keep the stream in step.
  reader.ReadFloat();
  reader.ReadFloat();
  table()->setMaxWidth(reader.ReadFloat());
  table()->setMaxHeight(reader.ReadFloat());
  // Sizes are converted from points to millimetres: 36 becomes 36 * 25.4 / 72 = 12.7.
  for (int r = 1; r <= rows; ++r) table()->GetRow(r)->setHeight(reader.ReadFloat() * 25.4 / 72);
  for (int c = 1; c <= columns; ++c) table()->GetColumn(c)->setWidth(reader.ReadFloat() * 25.4 / 72);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c)
      if (reader.ReadBoolean()) {
        // A string list follows only where the cell's flag was true, so it may be read only inside
        // this branch.
        QStringList lines;
        reader.ReadStringList(lines);
        SetText(r, c, QStringLiteral("EMPTY"));
        for (const QString& l : lines) SetText(r, c, l);
      }
  reader.ReadBoolean();
  // Files of layout version 2 or lower carry no font block, and reading one would consume the data
  // that follows.
  if (PageLayoutReadVersion() > 2) {
    ZuviVeduvFontClass& font = table()->font();
    font.setName(ValidFontName(reader.ReadString()));
    // Sizes are rounded and then raised to at least 5, so 3.2 becomes 5. The style keeps only its
    // low four bits.
    font.setSize(std::max(5, RoundToInt32(reader.ReadFloat())));
    font.setStyle(TFontStyles(reader.ReadFontStyle() & 0x0F));
    table()->brush().setColor(reader.readTColor());
    table()->UpdateFonts();
  }
  // The column widths have changed since SetTableSize placed the handles.
  UpdateHandles();
}

// ---------------------------------------------------------------------------

ZuviVeduvPageTableClass::ZuviVeduvPageTableClass(VeskObjectClass* parent) : ZuviVeduvPageCommonTableClass(parent) {
  UpdateSource();
}

void ZuviVeduvPageTableClass::setDataSource(ZuviVeduvPageTableDataSourceClass* value) {
  // Setting the same source again does nothing, so it does not refill the cells.
  if (value == p_DataSource.get()) return;
  p_DataSource = value;
  // The name is stored beside the link so that it can still be shown and saved once the link is
  // gone. It must be set before UpdateSource, whose placeholder prints it. A null source empties
  // it.
  tableData.DataSourceName.Assign(value ? value->name() : QString());
  UpdateSource();
}

void ZuviVeduvPageTableClass::ShowPlaceholder(const QString& text) {
  // Keeps the source's column count, or the table's own without a source, and raises 0 to 1
  // because the text needs cell (1, 1).
  const int columns = std::max(1, p_DataSource ? p_DataSource->columnCount() : table()->numberOfColumns());
  SetTableSize(1, columns);
  ClearTable();
  SetText(1, 1, text);
}

void ZuviVeduvPageTableClass::UpdateSource() {
  // Lives until the function returns, so the early returns are covered too.
  ZuviVeduvKeepModified keep(*this);
  if (showFieldName()) {
    table()->setDrawBoundingBox(true);
    if (p_DataSource || !dataSourceName().isEmpty())
      ShowPlaceholder(QStringLiteral("[") + dataSourceName() + QStringLiteral("]"));
    else
      ShowPlaceholder(QStringLiteral("[ No data source has been attached ]"));
    return;
  }
  table()->setDrawBoundingBox(false);
  ZuviVeduvPageTableDataSourceClass* source = p_DataSource.get();
  if (!source) {
    ShowPlaceholder(QStringLiteral("[Data source '") + dataSourceName() + QStringLiteral("' not currently available!]"));
    return;
  }
  const int rows = source->rowCount(), columns = source->columnCount();
  if (rows > 0 && columns > 0) {
    SetTableSize(std::max(rows, 1), columns);
    ClearTable();
    // The source counts from 0 and the table from 1: GetData(0, 0) fills cell (1, 1).
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) SetText(r + 1, c + 1, source->GetData(r, c));
  } else {
    // A source without rows or columns leaves the table at its previous size with its cells
    // cleared.
    ClearTable();
  }
}

void ZuviVeduvPageTableClass::SetDefaults() {
  // UpdateSource places the handles itself except when the source is empty; this call covers that
  // case.
  table()->UpdateLayout(nullptr);
  UpdateHandles();
  UpdateSource();
}

void ZuviVeduvPageTableClass::StoreSaveData() {
  ZuviVeduvPageCommonTableClass::StoreSaveData();
  // The source may have been renamed since it was attached, so its current name is taken. Without
  // a source the stored name is kept.
  if (p_DataSource) tableData.DataSourceName.Assign(p_DataSource->name());
}

void ZuviVeduvPageTableClass::Read(ZEZReader& reader) {
  ZuviVeduvPageCommonTableClass::Read(reader);
  // The file holds only a name, so the old link is dropped. The closing UpdateSource shows a
  // placeholder with the name just read until setDataSource attaches a source.
  p_DataSource = nullptr;
  setShowFieldName(reader.ReadBoolean());
  tableData.DataSourceName.Assign(reader.ReadString());
  UpdateSource();
}

void ZuviVeduvPageTableClass::SaveIt(VeskMemoryStream& stream) {
  ZuviVeduvPageCommonTableClass::SaveIt(stream);
  WriteSaveRecord(stream, tableData);
}

void ZuviVeduvPageTableClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // The record follows the base class data, in the same order as SaveIt writes it.
  ZuviVeduvPageCommonTableClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, tableData, "ZuviVeduvPageTableClass");
}

void ZuviVeduvPageTableClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ZuviVeduvPageCommonTableClass::SaveXMLAttributes(attributes);
  attributes.AddText(QStringLiteral("DataSourceName"), dataSourceName());
}

void ZuviVeduvPageTableClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"DataSourceName"))
    tableData.DataSourceName.Assign(DecodeXMLText(value));
  else
    ZuviVeduvPageCommonTableClass::RestoreAttribute(name, value);
}

void ZuviVeduvPageTableClass::FixUp() {
  ZuviVeduvPageCommonTableClass::FixUp();
  // The name restored from a stream or XML only reaches the cells here.
  UpdateSource();
}

void ZuviVeduvPageTableClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ZuviVeduvPageCommonTableClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<ZuviVeduvPageTableClass*>(target)) {
    // The target receives the name, not the link, and a live source's current name wins over the
    // stored one.
    t->tableData.DataSourceName.Assign(p_DataSource ? p_DataSource->name() : dataSourceName());
    t->setShowFieldName(showFieldName());
  }
}

// ---------------------------------------------------------------------------

void ZuviVeduvPageTextTableClass::SetDefaults() {
  // Without a page context the table keeps its size and only the lines and border are switched on.
  if (IZuviVeduvPageContext* page = FindPageContext(this)) {
    // Only the stored defaults are rounded; the rows and columns below get the exact values. A row
    // height of 5.6 is stored as 6 but applied as 5.6.
    textTableData.DefaultRowHeight = RoundToInt32(page->rowHeight());
    textTableData.DefaultColumnWidth = RoundToInt32(page->columnWidth());
    SetTableSize(page->rowCount(), page->columnCount());
    for (int r = 1; r <= table()->numberOfRows(); ++r) table()->GetRow(r)->setDefaultHeight(page->rowHeight());
    for (int c = 1; c <= table()->numberOfColumns(); ++c) table()->GetColumn(c)->setWidth(page->columnWidth());
  }
  table()->setShowHorLines(true);
  table()->setShowVerLines(true);
  table()->setShowBorder(true);
}

void ZuviVeduvPageTextTableClass::FixUp() {
  ZuviVeduvPageCommonTableClass::FixUp();
  // The constructor made handles for the initial table, and a restored one may have another number
  // of columns.
  MatchHandlesToColumns();
}

void ZuviVeduvPageTextTableClass::SaveIt(VeskMemoryStream& stream) {
  ZuviVeduvPageCommonTableClass::SaveIt(stream);
  WriteSaveRecord(stream, textTableData);
}

void ZuviVeduvPageTextTableClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ZuviVeduvPageCommonTableClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, textTableData, "ZuviVeduvPageTextTableClass");
}

void ZuviVeduvPageTextTableClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  ZuviVeduvPageCommonTableClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("DefaultRowHeight"), textTableData.DefaultRowHeight);
  attributes.AddInteger(QStringLiteral("DefaultColumnWidth"), textTableData.DefaultColumnWidth);
}

void ZuviVeduvPageTextTableClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"DefaultRowHeight"))
    textTableData.DefaultRowHeight = XMLTextToInteger(value);
  else if (VeskSameText(name, u"DefaultColumnWidth"))
    textTableData.DefaultColumnWidth = XMLTextToInteger(value);
  else
    ZuviVeduvPageCommonTableClass::RestoreAttribute(name, value);
}
