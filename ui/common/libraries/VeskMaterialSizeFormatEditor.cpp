/*
 * Edits the size-format entries of one material in a grid with a tick, a fixed name and a free
 * text per entry. The cell check writes each accepted edit straight to the entry, and the arrow
 * buttons reorder the entries in the material and redraw the grid. InitialiseControls makes the
 * material its library's current one before taking the snapshot, and RetakeItems later fetches the
 * material again through that same current slot.
 */
#include "VeskMaterialSizeFormatEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "MaterialSizeFormat.h"
#include "VeskCellGrid.h"
#include "VeskMaterial.h"

TFormVeskMaterialSizeFormatEditor::TFormVeskMaterialSizeFormatEditor(QWidget* parent) : TFormVeskLibraryDialog(parent) {
  setWindowTitle(QStringLiteral("Edit material size format"));
  helpKeyword = QStringLiteral("Timber_Type_Display_Format");
  resize(420, 300);
  auto* layout = new QVBoxLayout(PanelMain);
  StringGrid = new TVeskCellGrid(PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(4);
  StringGrid->SetHeading(1, QStringLiteral("Apply"));
  StringGrid->SetHeading(2, QStringLiteral("Property name"));
  StringGrid->SetHeading(3, QStringLiteral("Additional text"));
  StringGrid->SetColumnWidthPx(0, 20);
  StringGrid->SetColumnWidthPx(1, 60);
  StringGrid->SetColumnWidthPx(2, 100);
  StringGrid->SetStretchColumn(3);
  layout->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  btnMoveUp = new QToolButton(PanelMain);
  btnMoveUp->setArrowType(Qt::UpArrow);
  btnMoveUp->setToolTip(QStringLiteral("Move up"));
  btnMoveDown = new QToolButton(PanelMain);
  btnMoveDown->setArrowType(Qt::DownArrow);
  btnMoveDown->setToolTip(QStringLiteral("Move down"));
  buttons->addWidget(btnMoveUp);
  buttons->addWidget(btnMoveDown);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(btnMoveUp, &QToolButton::clicked, this, [this] { MoveEntry(true); });
  connect(btnMoveDown, &QToolButton::clicked, this, [this] { MoveEntry(false); });
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { UpdateActions(); });
  // Runs for each cell edit. Grid rows count from 0 and entries from 1, so row 0 edits entry 1; a
  // row without an entry, or a read-only library, refuses the edit.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) -> TVeskCellVerdict {
    MaterialSizeFormatClass* entry =
        veskMaterial && e.Row >= 0 && e.Row < veskMaterial->numberOfSizeFormats() ? veskMaterial->GetSizeFormat(e.Row + 1)
                                                                                   : nullptr;
    if (!entry || libraryReadOnly()) return TVeskCellVerdict::Refuse();
    if (e.Column == 1) entry->setApply(e.Checked);
    if (e.Column == 3) {
      entry->setText(e.Text);
      // Writes back what the entry now holds, so the cell agrees with the material even if the
      // setter altered the text.
      StringGrid->SetTextCell(e.Row, 3, entry->text());
    }
    return TVeskCellVerdict::Accept();
  });
}

void TFormVeskMaterialSizeFormatEditor::InitialiseControls() {
  TFormVeskLibraryDialog::InitialiseControls();
  if (veskMaterial) {
    // The material's own family replaces the one the caller set, so that the library asked for
    // next is the one holding it.
    spanMaterialType = FamilyOfMaterial(veskMaterial);
    // The snapshot is of the library's current material: ours.
    libraryOfFamily().setCurrentMaterial(veskMaterial);
  }
  TakeSnapshot(libraryOfFamily().currentMaterialUndoKind());
  FillGrid();
  ShowLibraryState();
}

void TFormVeskMaterialSizeFormatEditor::RetakeItems() {
  // The pointer is fetched anew because the earlier object may not have survived a restore. It is
  // the same material only as long as it stays the library's current one.
  if (veskMaterial) veskMaterial = libraryOfFamily().currentMaterial();
  FillGrid();
}

void TFormVeskMaterialSizeFormatEditor::FillGrid() {
  const int n = veskMaterial ? veskMaterial->numberOfSizeFormats() : 0;
  // The current row is remembered before the row count is set, which may move it, and is clamped
  // to the entries left.
  const int current = StringGrid->currentRow();
  StringGrid->SetDataRowCount(n);
  const bool editable = !libraryReadOnly();
  for (int r = 0; r < n; ++r) {
    MaterialSizeFormatClass* entry = veskMaterial->GetSizeFormat(r + 1);
    StringGrid->SetCheckCell(r, 1, entry->apply());
    StringGrid->SetReadOnlyCell(r, 2, entry->name());
    // A read-only library gets plain text cells; the tick cell is made first and then locked
    // separately.
    if (editable)
      StringGrid->SetTextCell(r, 3, entry->text());
    else
      StringGrid->SetReadOnlyCell(r, 3, entry->text());
    StringGrid->SetCellEditable(r, 1, editable);
  }
  if (n > 0) StringGrid->SelectCell(std::clamp(current, 0, n - 1), 3);
  UpdateActions();
}

// With three entries, row 0 can only go down, row 2 only up, and no current row disables both
// buttons.
void TFormVeskMaterialSizeFormatEditor::UpdateActions() {
  const int row = StringGrid->currentRow();
  const int n = veskMaterial ? veskMaterial->numberOfSizeFormats() : 0;
  const bool editable = !libraryReadOnly() && row >= 0 && row < n;
  btnMoveUp->setEnabled(editable && row > 0);
  btnMoveDown->setEnabled(editable && row + 1 < n);
}

void TFormVeskMaterialSizeFormatEditor::MoveEntry(bool up) {
  const int row = StringGrid->currentRow();
  const int n = veskMaterial ? veskMaterial->numberOfSizeFormats() : 0;
  // Repeats the limits of UpdateActions, since this method is public.
  if (libraryReadOnly() || row < 0 || row >= n || (up && row == 0) || (!up && row + 1 >= n)) return;
  veskMaterial->MoveSizeFormat(veskMaterial->GetSizeFormat(row + 1), up);
  // FillGrid keeps the current row, so the target is selected first and the selection follows the
  // entry: moving row 2 up selects row 1.
  StringGrid->SelectCell(up ? row - 1 : row + 1, 3);
  FillGrid();
}

// Handles the buttons only; the cells follow libraryReadOnly in FillGrid and in the cell check.
void TFormVeskMaterialSizeFormatEditor::DisableEdits() {
  btnMoveUp->setEnabled(false);
  btnMoveDown->setEnabled(false);
}
