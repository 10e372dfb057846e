/*
 * Shows the bracing model's default component entries in a grid and writes each accepted edit
 * straight into the model. Cancelling therefore depends on a snapshot: InitialiseControls saves
 * the settings to a stream, and done reads them back unless the dialog was accepted. FillGrid
 * rebuilds the grid from the model after sorting or an accepted template dialog. setVeskModel
 * supplies the library and settings pointers the other methods use, so it has to come before
 * InitialiseControls.
 */
#include "VeskBracingModelSystemDataEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingLibraryEditing.h"
#include "VeskBracingModel.h"
#include "VeskBracingModelSystemData.h"
#include "VeskBracingStudDefaultDataTemplateEditor.h"
#include "VeskCellGrid.h"
#include "VeskDraftListParts.h"
#include "VeskDraftSpanMaterialData.h"

// The table is indexed by the enum's value, so its order must follow WallStudTypeSet; a type past
// its end gives an empty text.
QString StudComponentTypeText(WallStudTypeSet type) {
  static const char* const texts[] = {"User",      "Common",     "Common start", "Common end",  "Top plate",   "Bottom plate",
                                      "Junction",  "Wall Nogging", "Jamb left", "Jamb right",  "Top Jack",    "Bottom Jack",
                                      "Head",      "Sill",       "Lintel",       "Opening Nogging"};
  return type < std::size(texts) ? QString::fromLatin1(texts[type]) : QString();
}

TFormVeskBracingModelSystemDataEditor::TFormVeskBracingModelSystemDataEditor(QWidget* parent)
    : TFormVeskModelSystemDataEditor(parent) {
  setObjectName(QStringLiteral("FormVeskBracingModelSystemDataEditor"));
  setWindowTitle(QStringLiteral("Bracing model data editor"));
  helpKeyword = QStringLiteral("Bracing_Model_Options");
  tsPreferences = new QWidget(pcMain);
  pcMain->addTab(tsPreferences, QStringLiteral("Preferences"));
  auto* page = new QVBoxLayout(tsPreferences);
  gbDefaults = new QGroupBox(QStringLiteral(" Default component data "), tsPreferences);
  page->addWidget(gbDefaults, 1);
  auto* v = new QVBoxLayout(gbDefaults);
  // Four columns: the three named by the column constants, which start at 1, and column 0 before
  // them.
  StringGrid = draft_list_parts::AddListGrid(gbDefaults, v, 4, 25);
  StringGrid->SetColumnWidthPx(columnType, 150);
  StringGrid->SetColumnWidthPx(columnMaterial, 150);
  draft_list_parts::AddListButtons(gbDefaults, v,
                                   {{&btnSortAsc, "Sort", "btnSortAsc", [this] { Sort(0); }},
                                    {&btnSortDes, "Sort", "btnSortDes", [this] { Sort(1); }},
                                    {&btnSave, "Save", "btnSave", [this] { EditTemplates(true); }},
                                    {&btnLoad, "Load", "btnLoad", [this] { EditTemplates(false); }}});
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) { return CellEdited(e); });
  resize(640, 480);
}

// Both pointers are borrowed from the model, and both become null when it has no bracing model.
// The grid then stays empty and all four buttons are disabled.
void TFormVeskBracingModelSystemDataEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskModelSystemDataEditor::setVeskModel(model);
  VeskBracingModelClass* bracing = bracing_library_editing::BracingModelOf(model);
  p_Library = bracing ? bracing->bracingLibrary() : nullptr;
  p_BracingSettings = bracing ? bracing->bracingModelSystemData() : nullptr;
}

void TFormVeskBracingModelSystemDataEditor::InitialiseControls() {
  TFormVeskModelSystemDataEditor::InitialiseControls();
  // The base snapshot holds the job's own options only: the bracing
  // model's settings are taken here, for any close but OK.
  p_Taken = VeskMemoryStream();
  p_HasTaken = p_BracingSettings != nullptr;
  if (p_BracingSettings) {
    p_BracingSettings->StoreSaveData();
    p_BracingSettings->SaveIt(p_Taken);
  }
  StringGrid->SetMessageSettings(nullptr, helpKeyword);
  StringGrid->SetHeading(columnType, QStringLiteral("Component type"));
  StringGrid->SetHeading(columnDescription, QStringLiteral("Description"));
  StringGrid->SetHeading(columnMaterial, QStringLiteral("Span material data"));
  for (int c = 1; c < StringGrid->columnCount(); ++c)
    if (QTableWidgetItem* h = StringGrid->horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignCenter);
  // The description takes the width left over by the two columns of fixed width.
  StringGrid->SetStretchColumn(columnDescription);
  FillGrid();
}

// Accepting keeps the edits already made in the model. Any other result restores the snapshot,
// provided one was taken and the settings are still there.
void TFormVeskBracingModelSystemDataEditor::done(int result) {
  TFormVeskModelSystemDataEditor::done(result);
  if (result == QDialog::Accepted || !p_HasTaken || !p_BracingSettings) return;
  // Saving left the stream's position at its end; reading has to start from the beginning.
  p_Taken.Seek(0);
  p_BracingSettings->RestoreItUndoRedo(p_Taken);
  // The entries read back link their span materials again by name.
  p_BracingSettings->FixUp();
  // The snapshot is used once: a further call of done must not read it again.
  p_HasTaken = false;
}

// Returns 0 when the settings or their collection are missing. This makes it the one bound that
// the other methods test before they touch the collection.
int TFormVeskBracingModelSystemDataEditor::count() const {
  const auto* set = p_BracingSettings ? p_BracingSettings->studDefaultDataCollection() : nullptr;
  return set ? set->numberOfStudDefaultData() : 0;
}

// Grid rows count from 0 and the collection from 1, so row 0 is entry 1. The range test also
// covers missing settings, as the count is then 0 and no row passes.
VeskBracingStudDefaultDataClass* TFormVeskBracingModelSystemDataEditor::item(int row) const {
  return row >= 0 && row < count() ? p_BracingSettings->studDefaultDataCollection()->GetStudDefaultData(row + 1)
                                   : nullptr;
}

// Rewrites every row from the model. Rows and entries correspond by position only, so this has to
// run after anything that reorders or replaces the entries.
void TFormVeskBracingModelSystemDataEditor::FillGrid() {
  QStringList materials;
  const int n = p_Library ? p_Library->numberOfSpanMaterialData() : 0;
  // The names keep the library's order, without gaps: list index 0 is material 1. CellEdited
  // depends on this when it turns a chosen index back into a material.
  for (int i = 1; i <= n; ++i) materials << p_Library->GetSpanMaterialData(i)->name();
  StringGrid->SetDataRowCount(count());
  for (int r = 0; r < count(); ++r) {
    const VeskBracingStudDefaultDataClass* entry = item(r);
    StringGrid->SetReadOnlyCell(r, columnType, StudComponentTypeText(entry->wallStudType()));
    StringGrid->SetCellColors(r, columnType, palette().color(QPalette::Button));
    StringGrid->SetTextCell(r, columnDescription, entry->description());
    // A material the library lacks shows an empty cell.
    const int index = entry->materialData() ? materials.indexOf(entry->materialData()->name()) : -1;
    // The match is by name, so of several materials with the same name the first one is shown.
    StringGrid->SetDropDownCell(r, columnMaterial, materials, index);
  }
  // With fewer than two entries there is nothing to sort.
  btnSortAsc->setEnabled(count() > 1);
  btnSortDes->setEnabled(count() > 1);
  btnSave->setEnabled(p_Library != nullptr && count() > 0);
  btnLoad->setEnabled(p_Library != nullptr && count() > 0);
}

// Accepts an edit only after storing it in the entry. A row without an entry, the type column and
// a material index outside the library are all refused.
TVeskCellVerdict TFormVeskBracingModelSystemDataEditor::CellEdited(const TVeskCellEdit& edit) {
  VeskBracingStudDefaultDataClass* entry = item(edit.Row);
  if (!entry) return TVeskCellVerdict::Refuse();
  if (edit.Column == columnDescription) {
    entry->setDescription(edit.Text.trimmed());
    // The entry holds the trimmed text, so the cell is set from the entry to show what was really
    // stored.
    StringGrid->SetCellText(edit.Row, columnDescription, entry->description());
    return TVeskCellVerdict::Accept();
  }
  if (edit.Column == columnMaterial && p_Library && edit.Index >= 0 &&
      edit.Index < p_Library->numberOfSpanMaterialData()) {
    // The drop-down counts from 0 and the library from 1: choosing index 2 stores material 3.
    entry->setMaterialData(p_Library->GetSpanMaterialData(edit.Index + 1));
    return TVeskCellVerdict::Accept();
  }
  return TVeskCellVerdict::Refuse();
}

void TFormVeskBracingModelSystemDataEditor::Sort(int order) {
  // This test also protects the next line, since a count of 2 or more proves that the settings and
  // the collection exist.
  if (count() < 2) return;
  p_BracingSettings->studDefaultDataCollection()->SortStudDefaultData(order);
  FillGrid();
}

// Both modes hand the template dialog the model's live collection, not a copy. A load that is
// accepted there can still be undone by cancelling this dialog, whose snapshot was taken earlier.
void TFormVeskBracingModelSystemDataEditor::EditTemplates(bool saveMode) {
  if (!p_BracingSettings) return;
  TFormVeskBracingStudDefaultDataTemplateEditor templates(this);
  templates.saveMode = saveMode;
  templates.studDefaultDataCollection = p_BracingSettings->studDefaultDataCollection();
  templates.InitialiseData(veskJob(), veskModel(), veskSystemData());
  // The template dialog is modal, so the grid is refilled only once it has closed, and only after
  // its OK.
  if (templates.exec() == QDialog::Accepted) FillGrid();
}
