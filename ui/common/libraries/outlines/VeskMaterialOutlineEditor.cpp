/*
 * Adds a page of holes to the common outline editor and keeps its grid, the hole objects and the
 * drawn views in step. Grid rows count from 0 and holes from 1, so row r stands for hole r + 1
 * throughout. Edits in a cell go through the cell check straight into the hole, while the buttons
 * change the hole list and then rebuild the grid from it. The current grid row decides which hole
 * is highlighted, copied, deleted or edited. SetOutline must come before InitialiseControls, which
 * fills the grid.
 */
#include "VeskMaterialOutlineEditor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "VeskCellGrid.h"
#include "VeskCommonMaterialData.h"
#include "VeskSystemData.h"

TFormVeskMaterialOutlineEditor::TFormVeskMaterialOutlineEditor(QWidget* parent)
    : TFormVeskCommonOutlineEditor(parent) {
  setWindowTitle(QStringLiteral("Material Outline Editor"));
  tsHoles = new QWidget;
  tsHoles->setObjectName(QStringLiteral("tsHoles"));
  auto* layout = new QVBoxLayout(tsHoles);
  StringGridHoles = new TVeskCellGrid(tsHoles);
  StringGridHoles->setObjectName(QStringLiteral("StringGridHoles"));
  StringGridHoles->SetColumns(4);
  layout->addWidget(StringGridHoles, 1);
  auto* buttons = new QHBoxLayout;
  btnAdd = new QPushButton(QStringLiteral("&Add"), tsHoles);
  btnCopy = new QPushButton(QStringLiteral("Co&py"), tsHoles);
  btnDelete = new QPushButton(QStringLiteral("&Delete"), tsHoles);
  btnEdit = new QPushButton(QStringLiteral("Edit"), tsHoles);
  for (QPushButton* b : {btnAdd, btnCopy, btnDelete, btnEdit}) buttons->addWidget(b);
  layout->addLayout(buttons);
  {
    // Keeps the tab widget from signalling a page change while the editor is still being built.
    const QSignalBlocker block(pcLeft);
    pcLeft->addTab(tsHoles, QStringLiteral("Holes"));
  }
  connect(btnAdd, &QPushButton::clicked, this, [this] { ActionAddHole(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { ActionCopyHole(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { ActionDeleteHole(); });
  connect(btnEdit, &QPushButton::clicked, this, [this] { ActionEditHole(); });
  // Called with the text entered in a cell; it stores an accepted value in the hole itself and
  // writes the stored form back to the grid. A row without a hole is refused without a message.
  StringGridHoles->SetCellCheck([this](const TVeskCellEdit& e) -> TVeskCellVerdict {
    MaterialHoleOutlineClass* hole =
        p_MaterialOutline && e.Row < p_MaterialOutline->numberOfHoles() ? p_MaterialOutline->GetHole(e.Row + 1)
                                                                       : nullptr;
    if (!hole) return TVeskCellVerdict::Refuse();
    if (e.Column == 1) {
      // The trimmed name is what gets tested, stored and shown, so " A " becomes "A" and a name of
      // blanks alone counts as empty.
      const QString name = e.Text.trimmed();
      if (name.isEmpty()) return TVeskCellVerdict::Refuse(QStringLiteral("No Hole name has been entered."));
      if (p_MaterialOutline->HoleNameAlreadyExists(name, hole))
        return TVeskCellVerdict::Refuse(QStringLiteral("Hole name \"%1\" already exists.").arg(name));
      hole->setName(name);
      StringGridHoles->SetTextCell(e.Row, 1, name);
      return TVeskCellVerdict::Accept();
    }
    const TVeskNumberRule rule = OutlineCoordinateRule(e.Column == 2 ? QStringLiteral("Origin X") : QStringLiteral("Origin Y"));
    double value = 0;
    if (!rule.Read(e.Text, value)) return TVeskCellVerdict::Refuse(rule.message);
    if (e.Column == 2)
      hole->setOriginPointX(std::int32_t(value));
    else
      hole->setOriginPointY(std::int32_t(value));
    // Shows the whole number that was stored, not the text as typed.
    StringGridHoles->SetTextCell(e.Row, e.Column, QString::number(std::int32_t(value)));
    // A moved origin changes the picture, so the material is marked for redrawing and the views
    // refreshed; the name branch above returns without either.
    if (materialData) materialData->SetToRedraw();
    RefreshViews();
    return TVeskCellVerdict::Accept();
  });
  // Moving to another row moves the highlight in the views. The old selection is cleared first so
  // that the new hole stands out alone, and the buttons are updated even when the row has no hole.
  connect(StringGridHoles->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    MaterialHoleOutlineClass* hole = currentHole();
    if (hole && p_MaterialOutline) {
      p_MaterialOutline->SetSelectedState(false);
      hole->setSelected(true);
      RefreshViews();
    }
    UpdateHoleActions();
  });
}

// The cast gives null for a null outline or one of another type. The holes page then shows no rows
// and its buttons are disabled, while the base editor still works on the outline it was given.
void TFormVeskMaterialOutlineEditor::SetOutline(CommonOutlineClass* value) {
  TFormVeskCommonOutlineEditor::SetOutline(value);
  p_MaterialOutline = dynamic_cast<MaterialOutlineClass*>(value);
}

void TFormVeskMaterialOutlineEditor::InitialiseControls() {
  TFormVeskCommonOutlineEditor::InitialiseControls();
  StringGridHoles->SetHeading(1, QStringLiteral("Name"));
  StringGridHoles->SetHeading(2, QStringLiteral("Origin X"));
  StringGridHoles->SetHeading(3, QStringLiteral("Origin Y"));
  StringGridHoles->SetColumnWidthPx(0, 25);
  StringGridHoles->SetColumnWidthPx(2, 60);
  StringGridHoles->SetColumnWidthPx(3, 60);
  StringGridHoles->SetStretchColumn(1);
  StringGridHoles->SetMessageSettings(nullptr, helpKeyword);
  // Called directly because RefreshGrids reaches the holes only while their page is in front.
  RefreshHolesGrid();
}

// Yields null without a material outline, without a current row, or when the row lies past the
// last hole. With three holes, row 2 gives hole 3 and row 3 gives null.
MaterialHoleOutlineClass* TFormVeskMaterialOutlineEditor::currentHole() const {
  const int row = StringGridHoles->currentRow();
  return p_MaterialOutline && row >= 0 && row < p_MaterialOutline->numberOfHoles() ? p_MaterialOutline->GetHole(row + 1)
                                                                                  : nullptr;
}

void TFormVeskMaterialOutlineEditor::RefreshHolesGrid() {
  // Rebuilding rows can move the current cell, and the handler for that would change the highlight
  // and refresh the views halfway through. As it is silenced here, the buttons are updated by hand
  // at the end.
  const QSignalBlocker block(StringGridHoles->selectionModel());
  const int n = p_MaterialOutline ? p_MaterialOutline->numberOfHoles() : 0;
  StringGridHoles->SetDataRowCount(n);
  for (int i = 1; i <= n; ++i) {
    const MaterialHoleOutlineClass* hole = p_MaterialOutline->GetHole(i);
    StringGridHoles->SetTextCell(i - 1, 1, hole->name());
    StringGridHoles->SetTextCell(i - 1, 2, QString::number(hole->originPointX()));
    StringGridHoles->SetTextCell(i - 1, 3, QString::number(hole->originPointY()));
  }
  UpdateHoleActions();
}

// Refreshes the page in front: the holes grid here, or the base editor's grids for its own pages.
void TFormVeskMaterialOutlineEditor::RefreshGrids() {
  if (pcLeft->currentWidget() == tsHoles) {
    RefreshHolesGrid();
    return;
  }
  TFormVeskCommonOutlineEditor::RefreshGrids();
}

void TFormVeskMaterialOutlineEditor::LeftPageChanged() {
  TFormVeskCommonOutlineEditor::LeftPageChanged();
  if (pcLeft->currentWidget() == tsHoles) StringGridHoles->clearSelection();
}

// Adding needs just a material outline; the other three actions work on the current hole and need
// one.
void TFormVeskMaterialOutlineEditor::UpdateHoleActions() {
  const bool hole = currentHole() != nullptr;
  btnAdd->setEnabled(p_MaterialOutline != nullptr);
  btnCopy->setEnabled(hole);
  btnDelete->setEnabled(hole);
  btnEdit->setEnabled(hole);
}

// Shared end of adding and copying. The grid must be rebuilt before the cell is selected, because
// the row of the new hole, taken as the last one, does not exist until then.
void TFormVeskMaterialOutlineEditor::AddedHole(MaterialHoleOutlineClass* hole) {
  hole->SetModified();
  if (materialData) materialData->SetToRedraw();
  RefreshHolesGrid();
  StringGridHoles->SelectCell(p_MaterialOutline->numberOfHoles() - 1, 1);
  StringGridHoles->setFocus();
  // Needed when the selected cell was already the current one, as no change signal comes in that
  // case.
  UpdateHoleActions();
  RefreshViews();
}

void TFormVeskMaterialOutlineEditor::ActionAddHole() {
  if (!p_MaterialOutline) return;
  // The free name is sought before the hole is created, so the new hole cannot take part in the
  // search.
  const QString name = p_MaterialOutline->GetNextHoleName(QStringLiteral("Hole"));
  MaterialHoleOutlineClass* hole = p_MaterialOutline->CreateAndAddHole();
  hole->setName(name);
  AddedHole(hole);
}

void TFormVeskMaterialOutlineEditor::ActionCopyHole() {
  MaterialHoleOutlineClass* source = currentHole();
  if (!source) return;
  const QString name = p_MaterialOutline->GetNextHoleName(source->name());
  MaterialHoleOutlineClass* hole = p_MaterialOutline->CreateAndAddHole();
  source->PastePropertiesTo(hole, true);
  // Set after the paste, so that the new name stands whatever the paste wrote into the hole.
  hole->setName(name);
  AddedHole(hole);
}

void TFormVeskMaterialOutlineEditor::ActionDeleteHole() {
  MaterialHoleOutlineClass* hole = currentHole();
  if (!hole || !ConfirmDeletion(QStringLiteral("the selected hole?"))) return;
  // The hole pointer is not used after this; the grid is rebuilt from the remaining holes, which
  // move up a row.
  p_MaterialOutline->RemoveHole(hole);
  if (materialData) materialData->SetToRedraw();
  RefreshHolesGrid();
  RefreshViews();
}

// Opens the hole, an outline itself, in a plain outline editor that shares this editor's material
// objects. The row is noted beforehand so that the same hole can be made current again after the
// grid is rebuilt.
void TFormVeskMaterialOutlineEditor::ActionEditHole() {
  MaterialHoleOutlineClass* hole = currentHole();
  if (!hole) return;
  const int row = StringGridHoles->currentRow();
  TFormVeskCommonOutlineEditor editor(this);
  editor.materialCollection = materialCollection;
  editor.materialData = materialData;
  editor.SetOutline(hole);
  const int result = RunChildDialog(editor);
  // Only an accepted edit marks the material for redrawing, but the grid and views are refreshed
  // after a cancel too.
  if (result == QDialog::Accepted) {
    if (materialData) materialData->SetToRedraw();
  }
  RefreshHolesGrid();
  if (p_MaterialOutline && row < p_MaterialOutline->numberOfHoles()) StringGridHoles->SelectCell(row, 1);
  RefreshViews();
}

void TFormVeskMaterialOutlineEditor::RetakeItems() {
  // The holes are read through the outline again by their rows.
  TFormVeskCommonOutlineEditor::RetakeItems();
  RefreshHolesGrid();
}
