/*
 * Shows the library's templates as a one-column list and, on OK, copies data between the selected
 * template and studDefaultDataCollection, in the direction saveMode gives. Grid rows and library
 * positions run in step: item() turns a row into a template, so code that adds, removes or sorts
 * in the library also updates the grid. Edits go straight into the library, and the snapshot taken
 * in InitialiseControls is what lets them be undone. The buttons follow from saveMode, the count
 * and the selection, and EnableButtons is run after changes to the list.
 */
#include "VeskBracingStudDefaultDataTemplateEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskCellGrid.h"
#include "VeskDraftGroupRules.h"
#include "VeskDraftListParts.h"
#include "VeskEditorsCommand.h"
#include "VeskSystemData.h"

namespace {
const QString kStem = QStringLiteral("Template");
}

TFormVeskBracingStudDefaultDataTemplateEditor::TFormVeskBracingStudDefaultDataTemplateEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingStudDefaultDataTemplateEditor"));
  setWindowTitle(QStringLiteral("Stud default data template editor"));
  helpKeyword = QStringLiteral("Stud_Default_Templates");
  // A click on Cancel then does not take the keyboard focus, so a cell editor that is open does
  // not lose it through that click.
  btnCancel->setFocusPolicy(Qt::NoFocus);
  auto* v = new QVBoxLayout(PanelMain);
  StringGrid = draft_list_parts::AddListGrid(PanelMain, v, 2, 20);
  // The addresses of the button fields are passed in to be filled; EnableButtons later uses the
  // five pointers without a null check. The two sort buttons differ only in the order they pass, 0
  // or 1.
  draft_list_parts::AddListButtons(PanelMain, v,
                                   {{&btnAdd, "&Add", "btnAdd", [this] { Add(); }},
                                    {&btnCopy, "Co&py", "btnCopy", [this] { Copy(); }},
                                    {&btnDelete, "&Delete", "btnDelete", [this] { Delete(); }},
                                    {&btnSortAsc, "Sort", "btnSortAsc", [this] { Sort(0); }},
                                    {&btnSortDes, "Sort", "btnSortDes", [this] { Sort(1); }}});
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CellEdited(e); });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { EnableButtons(); });
  // A double click does what OK does.
  connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this](int row) {
    // A row without a template must not start OK, which would save the library and close the
    // dialog.
    if (item(row)) ActionOKExecute();
  });
  resize(420, 360);
}

void TFormVeskBracingStudDefaultDataTemplateEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_Library = bracing_library_editing::LibraryOf(model);
}

void TFormVeskBracingStudDefaultDataTemplateEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (p_Library) {
    // The snapshot comes before the sort, so that putting the library back also restores the order
    // the templates had.
    bracing_library_editing::RecordSnapshot(*this, urest_BracingCommonDataCollection);
    p_Library->SortStudDefaultDataTemplates(0);
  }
  setWindowTitle(windowTitle() + (saveMode ? QStringLiteral(" (Select to Save)") : QStringLiteral(" (Select to Load)")));
  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  StringGrid->SetHeading(1, QStringLiteral("Template name"));
  if (QTableWidgetItem* h = StringGrid->horizontalHeaderItem(1)) h->setTextAlignment(Qt::AlignCenter);
  StringGrid->SetStretchColumn(1);
  FillGrid();
}

// Without a library the count is 0, which makes item() and selected() return null, so callers that
// test these need no separate library check.
int TFormVeskBracingStudDefaultDataTemplateEditor::count() const {
  return p_Library ? p_Library->numberOfStudDefaultDataTemplates() : 0;
}

// Grid rows count from 0 and library positions from 1: row 0 is template 1, and with three
// templates row 3 gives null.
VeskBracingStudDefaultDataCollectionTemplateClass* TFormVeskBracingStudDefaultDataTemplateEditor::item(int row) const {
  return row >= 0 && row < count() ? p_Library->GetStudDefaultDataTemplate(row + 1) : nullptr;
}

// With no current row (-1) the first row stands in, so OK, Copy and Delete act on the first
// template; an empty list still gives null.
VeskBracingStudDefaultDataCollectionTemplateClass* TFormVeskBracingStudDefaultDataTemplateEditor::selected() const {
  return item(StringGrid->currentRow() < 0 ? 0 : StringGrid->currentRow());
}

void TFormVeskBracingStudDefaultDataTemplateEditor::FillGrid() {
  const int n = count();
  StringGrid->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) StringGrid->SetTextCell(r, 1, item(r)->name());
  EnableButtons();
}

// The new row goes to the end of the grid, and item() finds the template by position, so made has
// to be the last one in the library.
void TFormVeskBracingStudDefaultDataTemplateEditor::Append(VeskBracingStudDefaultDataCollectionTemplateClass* made) {
  const int row = StringGrid->AppendDataRow();
  StringGrid->SetTextCell(row, 1, made->name());
  StringGrid->SelectCell(row, 1);
  StringGrid->setFocus();
  EnableButtons();
}

// Sorting is open in both modes, but needs at least two templates to have an effect.
void TFormVeskBracingStudDefaultDataTemplateEditor::EnableButtons() {
  const bool editing = saveMode && p_Library;
  btnAdd->setEnabled(editing);
  btnCopy->setEnabled(editing && selected());
  btnDelete->setEnabled(editing && selected());
  btnSortAsc->setEnabled(count() > 1);
  btnSortDes->setEnabled(count() > 1);
}

TVeskCellVerdict TFormVeskBracingStudDefaultDataTemplateEditor::CellEdited(const TVeskCellEdit& edit) {
  VeskBracingStudDefaultDataCollectionTemplateClass* t = item(edit.Row);
  if (!t || edit.Column != 1) return TVeskCellVerdict::Refuse();
  // The template being renamed is handed to the duplicate check together with the name. The
  // accepted v.name, which need not equal the typed text, is what is stored and written back to
  // the cell.
  const draft_group_rules::NameVerdict v = draft_group_rules::CheckName(
      kStem, edit.Text, [&](const QString& name) { return p_Library->StudDefaultDataTemplateNameAlreadyExists(name, t); });
  if (!v.accepted()) return TVeskCellVerdict::Refuse(v.refusal);
  t->setName(v.name);
  p_Library->SetModified();
  StringGrid->SetCellText(edit.Row, 1, v.name);
  return TVeskCellVerdict::Accept();
}

void TFormVeskBracingStudDefaultDataTemplateEditor::Add() {
  if (!saveMode || !p_Library) return;
  VeskBracingStudDefaultDataCollectionTemplateClass* made = p_Library->CreateAndAddStudDefaultDataTemplate();
  made->FixUp();
  Append(made);
}

void TFormVeskBracingStudDefaultDataTemplateEditor::Copy() {
  VeskBracingStudDefaultDataCollectionTemplateClass* source = selected();
  if (!saveMode || !source) return;
  // The name is worked out before the new template is created, so the newcomer's own initial name
  // plays no part in the search.
  const QString name = p_Library->GetNextStudDefaultDataTemplateName(source->name());
  VeskBracingStudDefaultDataCollectionTemplateClass* made = p_Library->CreateAndAddStudDefaultDataTemplate();
  made->FixUp();
  // Entry by entry of the same stud type; the name is its own.
  source->PastePropertiesTo(made, false);
  made->setName(name);
  Append(made);
}

void TFormVeskBracingStudDefaultDataTemplateEditor::Delete() {
  VeskBracingStudDefaultDataCollectionTemplateClass* t = selected();
  if (!saveMode || !t) return;
  if (!draft_list_parts::ConfirmDelete(this, veskSystemData(), QStringLiteral("the selected template?"), helpKeyword))
    return;
  // The row is read before anything is removed. The library goes first and the grid second, so any
  // selection signal from the grid already meets the shorter list.
  const int row = StringGrid->currentRow() < 0 ? 0 : StringGrid->currentRow();
  p_Library->RemoveStudDefaultDataTemplate(t);
  draft_list_parts::RemoveListRow(StringGrid, row);
  EnableButtons();
}

// The count test also covers a missing library. Names are then refilled by position, since each
// row may now stand for another template.
void TFormVeskBracingStudDefaultDataTemplateEditor::Sort(int order) {
  if (count() < 2) return;
  p_Library->SortStudDefaultDataTemplates(order);
  FillGrid();
}

void TFormVeskBracingStudDefaultDataTemplateEditor::ActionOKExecute() {
  // Names are spell checked first, so that corrections are in place before the copy and the save.
  draft_list_parts::SpellCheckNames(
      this, veskSystemData(), count(), [this](int r) { return item(r)->name(); },
      [this](int r, const QString& name) { item(r)->setName(name); });
  // An empty list or no collection skips only the copy; the library is saved in either case, and
  // the dialog stays open if that save fails.
  if (VeskBracingStudDefaultDataCollectionTemplateClass* t = selected(); t && studDefaultDataCollection) {
    if (saveMode) {
      studDefaultDataCollection->UpdateTemplateData(*t);
      p_Library->SetModified();
    } else {
      studDefaultDataCollection->UpdateFromTemplateData(*t);
    }
  }
  if (bracing_library_editing::SaveLibrary(this, veskModel(), veskSystemData())) accept();
}
