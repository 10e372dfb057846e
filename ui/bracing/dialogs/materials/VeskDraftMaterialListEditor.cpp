/*
 * Shows the library's span or flooring materials as a grid of names and lets the user add, copy,
 * delete, rename, sort and open them. One form serves both kinds: the list kind given to the
 * constructor decides which library calls are made. setVeskModel finds the library and has to come
 * before InitialiseControls, which records a snapshot and fills the grid. Changes go straight into
 * the library, and grid row and library position must stay in step, since an item is found by its
 * row alone. OK writes the library out; another result ends in done, which may clear the modified
 * mark.
 */
#include "VeskDraftMaterialListEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskBracingSystemData.h"
#include "VeskCellGrid.h"
#include "VeskDraftListParts.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskEditorsCommand.h"
#include "VeskSystemData.h"

namespace dgr = draft_group_rules;

TFormVeskDraftMaterialListEditor::TFormVeskDraftMaterialListEditor(dgr::DraftList list, QWidget* parent)
    : TFormVeskBaseEditor(parent), p_List(list) {
  // A click on Cancel must not take the focus, or leaving the cell could commit a half-typed name
  // first.
  btnCancel->setFocusPolicy(Qt::NoFocus);
  auto* v = new QVBoxLayout(PanelMain);
  StringGrid = draft_list_parts::AddListGrid(PanelMain, v, 2, 25);
  draft_list_parts::AddListButtons(PanelMain, v,
                                   {{&btnAdd, "&Add", "btnAdd", [this] { Add(); }},
                                    {&btnCopy, "Co&py", "btnCopy", [this] { Copy(); }},
                                    {&btnDelete, "&Delete", "btnDelete", [this] { Delete(); }},
                                    {&btnEdit, "Edit", "btnEdit", [this] { Edit(); }},
                                    {&btnSortAsc, "Sort", "btnSortAsc", [this] { Sort(0); }},
                                    {&btnSortDes, "Sort", "btnSortDes", [this] { Sort(1); }}});
  btnSortAsc->setToolTip(QStringLiteral("Sort ascending"));
  btnSortDes->setToolTip(QStringLiteral("Sort descending"));
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CellEdited(e); });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { EnableButtons(); });
  // Follows the Edit button, so a double click does nothing while no details editor is registered.
  connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this] {
    if (btnEdit->isEnabled()) Edit();
  });
  resize(420, 360);
}

// One slot per kind, shared by all open lists. The reference lets a registration assign into the
// slot; until then it is empty and Edit stays disabled.
TFormVeskDraftMaterialListEditor::DetailsEditor& TFormVeskDraftMaterialListEditor::Details(dgr::DraftList list) {
  static DetailsEditor span, flooring;
  return list == dgr::DraftList::FlooringMaterial ? flooring : span;
}

void TFormVeskDraftMaterialListEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Library = bracing_library_editing::LibraryOf(model);
}

void TFormVeskDraftMaterialListEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Read before any edit here, so that done can tell changes made earlier from those made in this
  // form.
  p_WasModified = p_Library && p_Library->modified();
  if (p_Library)
    bracing_library_editing::RecordSnapshot(
        *this, floorings() ? urest_DraftFlooringMaterialDataList : urest_DraftSpanMaterialDataList);
  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  StringGrid->SetHeading(1, QStringLiteral("Name"));
  if (QTableWidgetItem* h = StringGrid->horizontalHeaderItem(1)) h->setTextAlignment(Qt::AlignCenter);
  StringGrid->SetStretchColumn(1);
  FillGrid();
}

// Zero without a library, which makes item() answer null for any row and so turns off the buttons
// that need an item.
int TFormVeskDraftMaterialListEditor::count() const {
  if (!p_Library) return 0;
  return floorings() ? p_Library->numberOfFlooringMaterialData() : p_Library->numberOfSpanMaterialData();
}

// Grid rows count from 0 and library items from 1. With three items, row 2 gives item 3 and row 3
// gives null.
VeskCompMaterialDataClass* TFormVeskDraftMaterialListEditor::item(int row) const {
  if (row < 0 || row >= count()) return nullptr;
  if (floorings()) return p_Library->GetFlooringMaterialData(row + 1);
  return p_Library->GetSpanMaterialData(row + 1);
}

VeskCompMaterialDataClass* TFormVeskDraftMaterialListEditor::selected() const { return item(currentRow()); }

// The free name is looked up before the item is created, so the new item cannot get in the way of
// its own name. What is returned is already in the library; only its grid row is still to come.
VeskCompMaterialDataClass* TFormVeskDraftMaterialListEditor::CreateItem(const QString& base) {
  if (!p_Library) return nullptr;
  if (floorings()) {
    const QString name = p_Library->GetNextFlooringMaterialDataName(base);
    VeskDraftFlooringMaterialDataClass* made = p_Library->CreateAndAddFlooringMaterialData();
    made->setName(name);
    return made;
  }
  const QString name = p_Library->GetNextSpanMaterialDataName(base);
  VeskDraftSpanMaterialDataClass* made = p_Library->CreateAndAddSpanMaterialData();
  made->setName(name);
  return made;
}

void TFormVeskDraftMaterialListEditor::FillGrid() {
  const int n = count();
  StringGrid->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) StringGrid->SetTextCell(r, 1, item(r)->name());
  EnableButtons();
}

// Adds the grid row only. The row goes last, so it matches the item only if the library also added
// it last.
void TFormVeskDraftMaterialListEditor::Append(VeskCompMaterialDataClass* made) {
  if (!made) return;
  made->FixUp();
  const int row = StringGrid->AppendDataRow();
  StringGrid->SetTextCell(row, 1, made->name());
  StringGrid->SelectCell(row, 1);
  StringGrid->setFocus();
  EnableButtons();
}

// With no current cell the grid answers -1, taken here as the first row. Commands then act on the
// first item, and on an empty list item(0) is null.
int TFormVeskDraftMaterialListEditor::currentRow() const {
  return StringGrid->currentRow() < 0 ? 0 : StringGrid->currentRow();
}

void TFormVeskDraftMaterialListEditor::EnableButtons() {
  btnAdd->setEnabled(p_Library != nullptr);
  const bool onItem = selected() != nullptr;
  btnCopy->setEnabled(onItem);
  btnDelete->setEnabled(onItem);
  btnEdit->setEnabled(onItem && bool(Details(p_List)));
  btnSortAsc->setEnabled(count() > 1);
  btnSortDes->setEnabled(count() > 1);
}

// An edit outside the name column or without an item is refused with no message. The accepted name
// can differ from the typed text, so v.name goes to both the item and the cell to keep them equal.
TVeskCellVerdict TFormVeskDraftMaterialListEditor::CellEdited(const TVeskCellEdit& edit) {
  VeskCompMaterialDataClass* m = item(edit.Row);
  if (!m || edit.Column != 1) return TVeskCellVerdict::Refuse();
  const dgr::NameVerdict v = dgr::CheckName(p_List, edit.Text, [&](const QString& name) {
    if (floorings())
      return p_Library->FlooringMaterialDataNameAlreadyExists(name, static_cast<VeskDraftFlooringMaterialDataClass*>(m));
    return p_Library->SpanMaterialDataNameAlreadyExists(name, static_cast<VeskDraftSpanMaterialDataClass*>(m));
  });
  if (!v.accepted()) return TVeskCellVerdict::Refuse(v.refusal);
  m->setName(v.name);
  StringGrid->SetCellText(edit.Row, 1, v.name);
  return TVeskCellVerdict::Accept();
}

void TFormVeskDraftMaterialListEditor::Add() { Append(CreateItem(dgr::Stem(p_List))); }

void TFormVeskDraftMaterialListEditor::Copy() {
  VeskCompMaterialDataClass* source = selected();
  if (!source) return;
  // The source's name is the base for the new one, where Add starts from the kind's stem.
  const QString base = source->name();
  VeskCompMaterialDataClass* made = CreateItem(base);
  if (!made) return;
  const QString name = made->name();
  // Everything of the source, its name too, and then a name of its own.
  source->PastePropertiesTo(made, true);
  made->setName(name);
  Append(made);
}

void TFormVeskDraftMaterialListEditor::Delete() {
  const int row = currentRow();
  VeskCompMaterialDataClass* m = item(row);
  if (!m) return;
  if (!draft_list_parts::ConfirmDelete(this, veskSystemData(), dgr::DeleteSubject(p_List), helpKeyword)) return;
  // The item leaves the library before its row leaves the grid: removing the row can change the
  // current cell, which runs EnableButtons, and that counts library items. The cast holds because
  // item() reads the flooring list exactly when floorings() is true.
  if (floorings())
    p_Library->RemoveFlooringMaterialData(static_cast<VeskDraftFlooringMaterialDataClass*>(m));
  else
    p_Library->RemoveSpanMaterialData(static_cast<VeskDraftSpanMaterialDataClass*>(m));
  draft_list_parts::RemoveListRow(StringGrid, row);
  EnableButtons();
}

void TFormVeskDraftMaterialListEditor::Edit() {
  VeskCompMaterialDataClass* m = selected();
  const DetailsEditor& details = Details(p_List);
  if (!m || !details) return;
  // The material is made the library's current one before its editor opens.
  if (floorings())
    p_Library->setCurrentFlooringMaterialData(static_cast<VeskDraftFlooringMaterialDataClass*>(m));
  else
    p_Library->setCurrentSpanMaterialData(static_cast<VeskDraftSpanMaterialDataClass*>(m));
  details(*this, m);
  // The details editor may have renamed it.
  FillGrid();
}

// Order 0 is ascending and 1 descending. It is kept in the settings per kind when there are
// settings; the sort itself runs without them too.
void TFormVeskDraftMaterialListEditor::Sort(int order) {
  if (!p_Library || count() < 2) return;
  if (const VeskSystemDataClass* s = veskSystemData(); s && s->bracingSystemData()) {
    auto& data = s->bracingSystemData()->bracingData;
    (floorings() ? data.DisplayFlooringMaterialInOrder : data.DisplaySpanMaterialInOrder) = order;
  }
  floorings() ? p_Library->SortFlooringMaterialData(order) : p_Library->SortSpanMaterialData(order);
  FillGrid();
}

// If the library was already modified on opening, the mark stays, because those earlier changes
// are still unsaved.
void TFormVeskDraftMaterialListEditor::done(int result) {
  TFormVeskBaseEditor::done(result);
  // The list put back is the list as it was: a later OK has nothing new to
  // write.
  if (result != QDialog::Accepted && p_Library && !p_WasModified) p_Library->ReSetModified();
}

// Names are spell checked first so that corrections are part of what is saved. If saving fails the
// form stays open.
void TFormVeskDraftMaterialListEditor::ActionOKExecute() {
  draft_list_parts::SpellCheckNames(
      this, veskSystemData(), count(), [this](int r) { return item(r)->name(); },
      [this](int r, const QString& name) { item(r)->setName(name); });
  if (bracing_library_editing::SaveLibrary(this, veskModel(), veskSystemData())) accept();
}

TFormVeskDraftSpanMaterialDataEditor::TFormVeskDraftSpanMaterialDataEditor(QWidget* parent)
    : TFormVeskDraftMaterialListEditor(dgr::DraftList::SpanMaterial, parent) {
  setObjectName(QStringLiteral("FormVeskDraftSpanMaterialDataEditor"));
  setWindowTitle(QStringLiteral("Draft span material data editor"));
  // Set here because InitialiseControls and the delete question both pass it on.
  helpKeyword = QStringLiteral("Span_Material_Editor");
}

TFormVeskDraftFlooringMaterialDataEditor::TFormVeskDraftFlooringMaterialDataEditor(QWidget* parent)
    : TFormVeskDraftMaterialListEditor(dgr::DraftList::FlooringMaterial, parent) {
  setObjectName(QStringLiteral("FormVeskDraftFlooringMaterialDataEditor"));
  setWindowTitle(QStringLiteral("Flooring material data editor"));
  helpKeyword = QStringLiteral("Flooring_Material_Editor");
}
