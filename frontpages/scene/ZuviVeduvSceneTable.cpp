/*
 * Lays out a table of cells and builds its border and grid lines. Changes to row heights, column
 * widths or fonts ask for a new layout through InvalidateLayout, and UpdateLayout does the work
 * when it finds the bounds dirty. It first lets LayoutCells measure the text, fix the row heights
 * and place the cells, and then rebuilds the outline from the resulting sizes. Rows, columns and
 * cells are numbered from 1. Cells and outline shapes are owned by the table's lists while the
 * group's child list holds plain pointers to them, so a node must leave the child list before it
 * is destroyed.
 */
#include "ZuviVeduvSceneTable.h"

#include <cmath>

#include "VeskXMLWriter.h"
#include "ZuviVeduvKeepModified.h"
#include "ZuviVeduvSceneDrawVisitor.h"
#include "ZuviVeduvSceneRectangle.h"

VESK_CLASS_IMPL(ZuviVeduvSceneTableRowClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvSceneTableColumnClass, VeskObjectClass)
VESK_CLASS_IMPL(ZuviVeduvSceneTableClass, ZuviVeduvSceneGroupClass)

double MillimetresToPoints(double mm) { return mm * 72.0 / 25.4; }
// Inverse of MillimetresToPoints, based on 25.4 mm being 72 points: 10 mm is about 28.35 points.
double PointsToMillimetres(double points) { return points * 25.4 / 72.0; }

// ---------------------------------------------------------------------------

std::unique_ptr<ZuviVeduvSceneTableRowClass> ZuviVeduvSceneTableRowClass::CreateRow(VeskObjectClass* parent,
                                                                                    double initialHeight) {
  auto row = std::make_unique<ZuviVeduvSceneTableRowClass>(parent);
  // Both heights start equal. Layout later recomputes Height, starting from DefaultHeight.
  row->rowData.Height = row->rowData.DefaultHeight = initialHeight;
  return row;
}

// Gives null when the row has no parent or its parent is not a table. The setters then store the
// value without clamping or asking for layout.
ZuviVeduvSceneTableClass* ZuviVeduvSceneTableRowClass::table() const {
  return dynamic_cast<ZuviVeduvSceneTableClass*>(parent());
}

void ZuviVeduvSceneTableRowClass::setHeight(double value) {
  // LayoutCells writes heights back through this setter after a unit conversion, so the tolerance
  // of 1e-6 mm keeps rounding noise from counting as a change.
  if (std::abs(value - rowData.Height) <= 1e-6) return;
  rowData.Height = value;
  if (ZuviVeduvSceneTableClass* t = table()) {
    // The minimum comes from the owning table: with the default of 1 mm, a height of 0.4 becomes
    // 1. The double() cast makes a temporary, because std::max takes references and the packed
    // field may not be aligned for one.
    rowData.Height = std::max(double(rowData.Height), t->minCellHeight());
    t->InvalidateLayout();
  }
}

// Sets the height that layout starts from. A row can become taller than this when its text needs
// more room.
void ZuviVeduvSceneTableRowClass::setDefaultHeight(double value) {
  if (std::abs(value - rowData.DefaultHeight) <= 1e-6) return;
  rowData.DefaultHeight = value;
  if (ZuviVeduvSceneTableClass* t = table()) {
    rowData.DefaultHeight = std::max(double(rowData.DefaultHeight), t->minCellHeight());
    t->InvalidateLayout();
  }
}

void ZuviVeduvSceneTableRowClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  // The record follows the base data, and RestoreIt must read the two in the same order.
  WriteSaveRecord(stream, rowData);
}

void ZuviVeduvSceneTableRowClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, rowData, "ZuviVeduvSceneTableRowClass");
}

void ZuviVeduvSceneTableRowClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskObjectClass::SaveXMLAttributes(a);
  a.AddReal(QStringLiteral("Height"), rowData.Height);
  a.AddReal(QStringLiteral("DefaultHeight"), rowData.DefaultHeight);
}

// Loaded values go straight into the record, without the clamp or the layout request of the
// setters. FixUp asks for the layout later. Names not known here go to the base class.
void ZuviVeduvSceneTableRowClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Height"))
    rowData.Height = XMLTextToReal(value);
  else if (VeskSameText(name, u"DefaultHeight"))
    rowData.DefaultHeight = XMLTextToReal(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

void ZuviVeduvSceneTableRowClass::FixUp() {
  VeskObjectClass::FixUp();
  if (ZuviVeduvSceneTableClass* t = table()) t->InvalidateLayout();
}

void ZuviVeduvSceneTableRowClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<ZuviVeduvSceneTableRowClass*>(target)) t->setHeight(rowData.Height);
}

// ---------------------------------------------------------------------------

std::unique_ptr<ZuviVeduvSceneTableColumnClass> ZuviVeduvSceneTableColumnClass::CreateColumn(VeskObjectClass* parent,
                                                                                          double initialWidth) {
  auto column = std::make_unique<ZuviVeduvSceneTableColumnClass>(parent);
  column->columnData.Width = initialWidth;
  return column;
}

ZuviVeduvSceneTableClass* ZuviVeduvSceneTableColumnClass::table() const {
  return dynamic_cast<ZuviVeduvSceneTableClass*>(parent());
}

// Works like the row's setHeight: changes within 1e-6 mm are ignored, and a column inside a table
// is kept at least minCellWidth wide.
void ZuviVeduvSceneTableColumnClass::setWidth(double value) {
  if (std::abs(value - columnData.Width) <= 1e-6) return;
  columnData.Width = value;
  if (ZuviVeduvSceneTableClass* t = table()) {
    columnData.Width = std::max(double(columnData.Width), t->minCellWidth());
    t->InvalidateLayout();
  }
}

void ZuviVeduvSceneTableColumnClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, columnData);
}

void ZuviVeduvSceneTableColumnClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, columnData, "ZuviVeduvSceneTableColumnClass");
}

void ZuviVeduvSceneTableColumnClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  VeskObjectClass::SaveXMLAttributes(a);
  a.AddReal(QStringLiteral("Width"), columnData.Width);
}

void ZuviVeduvSceneTableColumnClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Width"))
    columnData.Width = XMLTextToReal(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}

// RestoreAttribute and RestoreIt do not touch the table, so the layout request for a loaded width
// is made here.
void ZuviVeduvSceneTableColumnClass::FixUp() {
  VeskObjectClass::FixUp();
  if (ZuviVeduvSceneTableClass* t = table()) t->InvalidateLayout();
}

void ZuviVeduvSceneTableColumnClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // Going through the setter applies the target table's own minimum width and asks that table for
  // a new layout.
  if (auto* t = dynamic_cast<ZuviVeduvSceneTableColumnClass*>(target)) t->setWidth(columnData.Width);
}

// ---------------------------------------------------------------------------

ZuviVeduvSceneTableClass::ZuviVeduvSceneTableClass(VeskObjectClass* parent)
    : ZuviVeduvSceneGroupClass(parent),
      p_OutlineGroup(std::make_unique<ZuviVeduvSceneGroupClass>(nullptr)),
      p_Font(ZuviVeduvFontClass::CreateFont(QStringLiteral("Arial"), 8)),
      p_Brush(ZuviVeduvSolidBrushClass::CreateSolidBrush(nullptr, 0)) {
  // Font and brush become children of the table by parent link only; the unique_ptr members keep
  // ownership.
  p_Font->setParent(this);
  p_Brush->setParent(this);
  // The empty outline group is attached from the start. UpdateLayout detaches it when neither a
  // border nor a bounding box is shown.
  AddChild(p_OutlineGroup.get());
}

ZuviVeduvSceneTableClass::~ZuviVeduvSceneTableClass() {
  // The child list holds plain pointers to the cells and the outline group, so it is emptied
  // before the cells are destroyed below.
  ClearChildrenList();
  p_OutlineGroup->setParent(nullptr);
  p_OutlineNodes.clear();
  p_TableItems.Clear();
}

std::unique_ptr<ZuviVeduvSceneTableClass> ZuviVeduvSceneTableClass::CreateSceneTable(VeskObjectClass* parent) {
  auto table = std::make_unique<ZuviVeduvSceneTableClass>(parent);
  table->SetTableSize(1, 1);
  table->InvalidateLayout();
  return table;
}

void ZuviVeduvSceneTableClass::CreateLists() {
  ZuviVeduvSceneGroupClass::CreateLists();
  p_RowList.Clear();
  p_ColumnList.Clear();
  p_TableItems.Clear();
  // The outline group is not part of the cleared lists and lives on, so it is attached again here.
  if (p_OutlineGroup) AddChild(p_OutlineGroup.get());
}

// Takes a 1-based index into p_TableItems, not a row or column. Later items move down by one, so
// callers that remove several items go from the end.
void ZuviVeduvSceneTableClass::RemoveTableItem(int index) {
  ZuviVeduvSceneNodeClass* item = p_TableItems.GetItem(index);
  // The child list must drop its pointer first, because Delete destroys the node.
  RemoveChild(item);
  p_TableItems.Delete(index);
}

// Grows or shrinks the grid at its end. Negative sizes count as 0, and an unchanged size returns
// before anything is touched. Cells that fall outside the new size are destroyed, so going from 3
// by 3 to 2 by 2 loses the items in row 3 and in column 3. New rows are 3 mm high. The first
// column is 50 mm wide and later ones 20 mm.
void ZuviVeduvSceneTableClass::SetTableSize(int rows, int columns) {
  rows = std::max(0, rows);
  columns = std::max(0, columns);
  if (rows == numberOfRows() && columns == numberOfColumns()) return;
  // Runs backwards because a removal shifts the items behind it: after deleting item 2 of 3, the
  // old item 3 is item 2 and a forward loop would pass over it.
  for (int i = p_TableItems.count(); i >= 1; --i) {
    const ZuviVeduvSceneNodeClass* item = p_TableItems.GetItem(i);
    if (item->row() > rows || item->column() > columns) RemoveTableItem(i);
  }
  while (numberOfRows() > rows) p_RowList.Delete(numberOfRows());
  while (numberOfRows() < rows) CreateAndAddRow(3);
  while (numberOfColumns() > columns) p_ColumnList.Delete(numberOfColumns());
  while (numberOfColumns() < columns) CreateAndAddColumn(numberOfColumns() == 0 ? 50 : 20);
  UpdateFonts();
}

ZuviVeduvSceneTableRowClass* ZuviVeduvSceneTableClass::CreateAndAddRow(double height) {
  return p_RowList.Add(ZuviVeduvSceneTableRowClass::CreateRow(this, height));
}

ZuviVeduvSceneTableColumnClass* ZuviVeduvSceneTableClass::CreateAndAddColumn(double width) {
  return p_ColumnList.Add(ZuviVeduvSceneTableColumnClass::CreateColumn(this, width));
}

// Searches the items in list order and returns the first match, or null for an empty cell. The
// pointer stays owned by the table.
ZuviVeduvSceneNodeClass* ZuviVeduvSceneTableClass::FindTableItem(int row, int column) const {
  for (const auto& item : p_TableItems)
    if (item->row() == row && item->column() == column) return item.get();
  return nullptr;
}

// Adds a line of text to a cell and creates the cell if needed. Calling it twice for the same cell
// gives two lines rather than replacing the first. Layout visits only positions within the table
// size, so the table should be sized to include the cell.
ZuviVeduvSceneTextClass* ZuviVeduvSceneTableClass::CreateAndAddTableTextItem(int row, int column,
                                                                             const QString& text) {
  ZuviVeduvSceneNodeClass* found = FindTableItem(row, column);
  auto* cell = dynamic_cast<ZuviVeduvSceneTextClass*>(found);
  // An item of another type at this position is removed first, so that the new text cell does not
  // share its place.
  if (found && !cell) RemoveTableItem(p_TableItems.IndexOf(found));
  // Add returns the list's node type. The object was created as a text cell in this same
  // expression, so the static_cast holds.
  if (!cell) cell = static_cast<ZuviVeduvSceneTextClass*>(p_TableItems.Add(std::make_unique<ZuviVeduvSceneTextClass>(this)));
  cell->CreateAndAddTextLine(text);
  cell->setRow(row);
  cell->setColumn(column);
  // A cell that already existed is normally a child already, and the test avoids listing it twice.
  if (!HasChild(cell)) AddChild(cell);
  UpdateFonts();
  return cell;
}

void ZuviVeduvSceneTableClass::ClearTable() {
  while (p_TableItems.count() > 0) RemoveTableItem(p_TableItems.count());
}

// Copies the table's font name, size, style and brush colour into each text cell, overwriting what
// the cell had. Other item types are left alone. Text size affects row heights, so a new layout is
// requested even when there are no cells.
void ZuviVeduvSceneTableClass::UpdateFonts() {
  for (const auto& item : p_TableItems)
    if (auto* cell = dynamic_cast<ZuviVeduvSceneTextClass*>(item.get())) {
      ZuviVeduvKeepModified keep(*cell);
      cell->font().setName(p_Font->name());
      cell->font().setSize(p_Font->size());
      cell->font().setStyle(p_Font->style());
      cell->brush().setColor(p_Brush->color());
      cell->brush().FixUp();
    }
  InvalidateLayout();
}

// Works row by row in points, with two passes over the columns: the first finds the tallest text,
// the second places the items. Take a default height of 3 mm (about 8.5 points), text of 12 points
// and LineSpacing 2. The row becomes 14 points, its cells sit at y = 1, and those of the next row
// at y = 15.
void ZuviVeduvSceneTableClass::LayoutCells(ZuviVeduvDeviceContextClass* dc) {
  // Half the spacing goes above the text. Being integer division, a spacing of 3 gives 1, not 1.5.
  double y = tableData.LineSpacing / 2;  // integer division, as the layout has it
  for (int r = 1; r <= numberOfRows(); ++r) {
    ZuviVeduvSceneTableRowClass* row = GetRow(r);
    // Starts from the default height, not the current one, so that a row can shrink again and the
    // spacing is not added anew on every pass.
    double h = row->defaultHeightDPI();
    for (int c = 1; c <= numberOfColumns(); ++c)
      if (auto* cell = dynamic_cast<ZuviVeduvSceneTextClass*>(FindTableItem(r, c))) {
        cell->setMaxWidth(GetColumn(c)->widthDPI());
        // The previous pass left a height limit on the cell. It is replaced by 0 before measuring,
        // and the real limit follows once the row height is known.
        cell->setMaxHeight(0);
        ZEZRect measured{0, 0, 0, 0};
        if (dc) cell->CalcActualBound(measured, dc);
        // Without a device context nothing can be measured, so the text counts as 0 and the row
        // keeps its default height plus spacing.
        const double m = dc ? measured.Height : 0;
        if (m >= h) h = m;
      }
    // Stored in millimetres through setHeight, so the table's minimum cell height applies. The
    // code below reads the height back instead of reusing h.
    row->setHeightDPI(tableData.LineSpacing + h);
    double x = 0;
    for (int c = 1; c <= numberOfColumns(); ++c) {
      if (ZuviVeduvSceneNodeClass* item = FindTableItem(r, c)) {
        if (auto* cell = dynamic_cast<ZuviVeduvSceneTextClass*>(item)) {
          cell->setMaxWidth(GetColumn(c)->widthDPI());
          cell->setMaxHeight(row->heightDPI());
        }
        // Items of any type are positioned, but only text cells receive size limits.
        item->SetTranslate(x, y);
      }
      // Advances for empty cells too, so later columns stay aligned.
      x += GetColumn(c)->widthDPI();
    }
    y += row->heightDPI();
  }
}

// Recomputes cells and outline while the bounds are dirty. The check at the end, which attaches or
// detaches the outline group, runs on every call. A null dc is allowed and gives rows their
// default heights.
void ZuviVeduvSceneTableClass::UpdateLayout(ZuviVeduvDeviceContextClass* dc) {
  if (boundsDirty()) {
    nodeData.BoundsDirty = false;
    ZuviVeduvKeepModified keep(*this);
    LayoutCells(dc);
    double w = 0, h = 0;
    // Read after LayoutCells, because that call sets the row heights that make up the total.
    for (const auto& c : p_ColumnList) w += c->widthDPI();
    for (const auto& r : p_RowList) h += r->heightDPI();
    // The group points at shapes owned by p_OutlineNodes, so its list is emptied before they are
    // destroyed.
    p_OutlineGroup->ClearChildrenList();
    p_OutlineNodes.clear();
    // Creates one grid line, owned by p_OutlineNodes and shown by the outline group. A null pen
    // leaves the line with its default pen.
    auto addLine = [&](double x1, double y1, double x2, double y2, const ZuviVeduvPenClass* from) {
      auto line = std::make_unique<ZuviVeduvSceneLineClass>(nullptr);
      line->CreateAndAddPoint(x1, y1);
      line->CreateAndAddPoint(x2, y2);
      if (from) {
        line->pen().tgpPen() = from->tgpPen();
      }
      // Must come before the move, which leaves line empty. The node itself does not move, so the
      // group's pointer stays valid.
      p_OutlineGroup->AddChild(line.get());
      p_OutlineNodes.push_back(std::move(line));
    };
    // With the bounding box on, the full grid is drawn with default pens, whatever the border and
    // line settings say.
    const bool placeholder = drawBoundingBox();
    if (placeholder || showBorder()) {
      auto rect = std::make_unique<ZuviVeduvSceneRectangleClass>(nullptr);
      rect->setWidth(w);
      rect->setHeight(h);
      if (!placeholder) {
        rect->setRoundRect(border().roundRect());
        rect->pen().tgpPen() = border().pen().tgpPen();
      }
      p_OutlineGroup->AddChild(rect.get());
      p_OutlineNodes.push_back(std::move(rect));
    }
    double yk = 0;
    // Lines are drawn only between rows, at the lower edge of row k - 1. Two rows of 10 and 12
    // points give one line at y = 10, and a single row gives none.
    for (int k = 2; k <= numberOfRows(); ++k) {
      yk += GetRow(k - 1)->heightDPI();
      if (placeholder)
        addLine(0, yk, w, yk, nullptr);
      else if (tableData.ShowHorLines)
        addLine(0, yk, w, yk, &pen());
    }
    double xk = 0;
    for (int k = 2; k <= numberOfColumns(); ++k) {
      xk += GetColumn(k - 1)->widthDPI();
      if (placeholder)
        addLine(xk, 0, xk, h, nullptr);
      else if (tableData.ShowVerLines)
        addLine(xk, 0, xk, h, &pen());
    }
    InvalidateLayout();
  }
  const bool outline = drawBoundingBox() || showBorder();
  // HasChild keeps the group from being added twice or removed when it is not attached.
  if (outline && !HasChild(p_OutlineGroup.get()))
    AddChild(p_OutlineGroup.get());
  else if (!outline && HasChild(p_OutlineGroup.get()))
    RemoveChild(p_OutlineGroup.get());
}

void ZuviVeduvSceneTableClass::setMaxWidth(double value) {
  if (std::abs(value - tableData.MaxWidth) <= 1e-6) return;
  // Keeps the stored limit positive: a value of 0 or below becomes 1e-6.
  tableData.MaxWidth = std::max(value, 1e-6);
  InvalidateLayout();
}

void ZuviVeduvSceneTableClass::setMaxHeight(double value) {
  if (std::abs(value - tableData.MaxHeight) <= 1e-6) return;
  tableData.MaxHeight = std::max(value, 1e-6);
  InvalidateLayout();
}

void ZuviVeduvSceneTableClass::setLineSpacing(std::int32_t value) {
  if (value == tableData.LineSpacing) return;
  tableData.LineSpacing = value;
  SetModified();
}

void ZuviVeduvSceneTableClass::setShowHorLines(bool value) {
  // Returning early keeps an unchanged value from marking the table as modified.
  if (value == tableData.ShowHorLines) return;
  tableData.ShowHorLines = value;
  SetModified();
  InvalidateLayout();
}

void ZuviVeduvSceneTableClass::setShowVerLines(bool value) {
  if (value == tableData.ShowVerLines) return;
  tableData.ShowVerLines = value;
  SetModified();
  InvalidateLayout();
}

// Here this has the table's own type, so the visitor's Apply is chosen for a table and not for a
// plain group.
void ZuviVeduvSceneTableClass::Accept(ZuviVeduvSceneNodeVisitorClass& visitor) { visitor.Apply(this); }

// A row or column does not store its number; its place in the list is its number. The lists must
// therefore be written in order.
void ZuviVeduvSceneTableClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& c : p_ColumnList) c->SaveIt(stream);
  for (const auto& r : p_RowList) r->SaveIt(stream);
  p_Font->SaveIt(stream);
  p_Brush->SaveIt(stream);
  ZuviVeduvSceneGroupClass::SaveItObjects(stream);
}

void ZuviVeduvSceneTableClass::SaveIt(VeskMemoryStream& stream) {
  ZuviVeduvSceneGroupClass::SaveIt(stream);
  WriteSaveRecord(stream, tableData);
}

void ZuviVeduvSceneTableClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  ZuviVeduvSceneGroupClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, tableData, "ZuviVeduvSceneTableClass");
}

void ZuviVeduvSceneTableClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  ZuviVeduvSceneGroupClass::SaveXMLAttributes(a);
  a.AddReal(QStringLiteral("MaxWidth"), tableData.MaxWidth);
  a.AddReal(QStringLiteral("MaxHeight"), tableData.MaxHeight);
  a.AddBoolean(QStringLiteral("ShowHorLines"), tableData.ShowHorLines);
  a.AddBoolean(QStringLiteral("ShowVerLines"), tableData.ShowVerLines);
  a.AddInteger(QStringLiteral("LineSpacing"), tableData.LineSpacing);
}

void ZuviVeduvSceneTableClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& c : p_ColumnList) c->SaveToXML(writer);
  for (const auto& r : p_RowList) r->SaveToXML(writer);
  // Font and brush are written only when changed.
  if (p_Font->hasChanged()) p_Font->SaveToXML(writer);
  if (p_Brush->hasChanged()) p_Brush->SaveToXML(writer);
  ZuviVeduvSceneGroupClass::SaveXMLObjects(writer, progress);
}

void ZuviVeduvSceneTableClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"MaxWidth"))
    tableData.MaxWidth = XMLTextToReal(value);
  else if (VeskSameText(name, u"MaxHeight"))
    tableData.MaxHeight = XMLTextToReal(value);
  else if (VeskSameText(name, u"ShowHorLines"))
    tableData.ShowHorLines = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"ShowVerLines"))
    tableData.ShowVerLines = XMLTextToBoolean(value);
  else if (VeskSameText(name, u"LineSpacing"))
    tableData.LineSpacing = XMLTextToInteger(value);
  else
    ZuviVeduvSceneGroupClass::RestoreAttribute(name, value);
}

// Sorts a restored child by type. Null is ignored, a child accepted by TakeFontOrBrush needs
// nothing more, and columns and rows are appended in order of arrival. The group handles the rest.
void ZuviVeduvSceneTableClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child || TakeFontOrBrush(child, this, p_Font, p_Brush)) return;
  if (child->IsA(ZuviVeduvSceneTableColumnClass::StaticClassInfo())) {
    auto c = TakeAs<ZuviVeduvSceneTableColumnClass>(child);
    // The parent must be this table, or the column's table() gives null and its setters neither
    // clamp nor request layout.
    c->setParent(this);
    p_ColumnList.Add(std::move(c));
  } else if (child->IsA(ZuviVeduvSceneTableRowClass::StaticClassInfo())) {
    auto r = TakeAs<ZuviVeduvSceneTableRowClass>(child);
    r->setParent(this);
    p_RowList.Add(std::move(r));
  } else {
    ZuviVeduvSceneGroupClass::RestoreObject(std::move(child));
  }
}

// Font and brush are fixed up before UpdateFonts copies their values into the cells. That call
// also requests the layout.
void ZuviVeduvSceneTableClass::FixUp() {
  ZuviVeduvSceneGroupClass::FixUp();
  p_Font->FixUp();
  p_Brush->FixUp();
  for (const auto& c : p_ColumnList) c->FixUp();
  for (const auto& r : p_RowList) r->FixUp();
  UpdateFonts();
}

void ZuviVeduvSceneTableClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  ZuviVeduvSceneGroupClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZuviVeduvSceneTableClass*>(target);
  // The target may be some other kind of object, in which case only the group's properties are
  // pasted.
  if (!t) return;
  t->setMaxHeight(tableData.MaxHeight);
  t->setMaxWidth(tableData.MaxWidth);
  t->setLineSpacing(tableData.LineSpacing);
  p_Brush->PastePropertiesTo(t->p_Brush.get(), true);
  p_Font->PastePropertiesTo(t->p_Font.get(), true);
  // The target must have the same size before the loops below, which fetch its rows and columns by
  // the source's numbers.
  t->SetTableSize(numberOfRows(), numberOfColumns());
  for (int i = 1; i <= numberOfColumns(); ++i) GetColumn(i)->PastePropertiesTo(t->GetColumn(i), true);
  for (int i = 1; i <= numberOfRows(); ++i) GetRow(i)->PastePropertiesTo(t->GetRow(i), true);
}
