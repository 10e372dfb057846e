/*
 * Shows the current mark's variables as grid rows and passes each edit to the rules object, which
 * holds the data and decides what is accepted. The buttons and the Delete key change the set of
 * rows and refill the whole grid, while a cell edit goes through CellChanged, which refills just
 * its own row later from the event loop. Rows count from 1 towards the rules and from 0 in the
 * grid, so every crossing adds or subtracts one. p_Filling marks the grid fill, so that its writes
 * are not taken for user edits.
 */
#include "VeskCompVariablesEditor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

TFrameVeskCompVariablesEditor::TFrameVeskCompVariablesEditor(QWidget* parent, bool isLoad)
    : TFrameVeskBaseEmptyEditor(parent), rules(isLoad) {
  setObjectName(QStringLiteral("FrameVeskCompVariablesEditor"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  StringGrid = new TVeskCellGrid(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(5);
  StringGrid->SetNumbered(true);
  // Relies on the column constants running without a gap from vgc_Code to vgc_Unit.
  for (int c = vgc_Code; c <= vgc_Unit; ++c) {
    StringGrid->SetHeading(c, CompVariablesRules::ColumnHeading(c));
    if (QTableWidgetItem* h = StringGrid->horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignCenter);
  }
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return CellChanged(edit); });
  StringGrid->installEventFilter(this);
  layout->addWidget(StringGrid, 1);
  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 2, 0, 0);
  // The list holds the addresses of the button members, so the loop creates each button and stores
  // it where the connects below expect it.
  for (auto [button, caption] : {std::pair{&btnAdd, "&Add"}, {&btnCopy, "Co&py"}, {&btnDelete, "&Delete"}}) {
    *button = new QPushButton(QString::fromUtf8(caption), this);
    (*button)->setAutoDefault(false);
    buttons->addWidget(*button);
  }
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, [this] { AddVariable(); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { CopyVariable(); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { DeleteVariable(); });
  // Another current row can change what Copy and Delete may do. During a fill this is skipped,
  // because FillGrid updates the buttons once at its end.
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] {
    if (!p_Filling) UpdateActions();
  });
}

TFrameVeskCompVariablesEditor::~TFrameVeskCompVariablesEditor() = default;

// The frame and its rules must work on the same model, so both are given it here.
void TFrameVeskCompVariablesEditor::setVeskModel(IVeskJobModel* model) {
  TFrameVeskBaseEmptyEditor::setVeskModel(model);
  rules.setJobModel(model);
}

void TFrameVeskCompVariablesEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFrameVeskBaseEmptyEditor::setVeskSystemData(settings);
  rules.setSettings(settings);
}

void TFrameVeskCompVariablesEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  rules.setValidEntry(true);
  FillGrid();
  // Cleared last, so that a mute in force when the refresh began lasts until the grid is filled.
  MuteChangeEvents = false;
}

void TFrameVeskCompVariablesEditor::ShowFrame() {
  Initialising = false;
  SizeColumns();
}

int TFrameVeskCompVariablesEditor::currentRow() const {
  // Qt gives -1 when no cell is current, which becomes 0 here; a row that has no variable behind
  // it also gives 0.
  const int row = StringGrid->currentRow() + 1;
  return rules.VariableOfRow(row) ? row : 0;
}

void TFrameVeskCompVariablesEditor::FillGrid() {
  const int keep = StringGrid->currentRow();
  p_Filling = true;
  StringGrid->SetDataRowCount(rules.numberOfVariables());
  for (int row = 1; row <= rules.numberOfVariables(); ++row) FillRow(row);
  // Keeps the user's place where it can: if row index 2 was current and two rows are left, index 1
  // is selected, and -1 (no current cell) becomes 0.
  StringGrid->SelectCell(std::clamp(keep, 0, StringGrid->rowCount() - 1), vgc_Value);
  p_Filling = false;
  SizeColumns();
  // Needed here because the selection changes made under p_Filling did not update the buttons.
  UpdateActions();
}

void TFrameVeskCompVariablesEditor::FillRow(int row) {
  const VariableClass* v = rules.VariableOfRow(row);
  if (!v) return;
  const int r = row - 1;
  StringGrid->SetDropDownCell(r, vgc_Code, CompVariablesRules::CodeNames(rules.isLoad()), rules.CellIndex(row, vgc_Code));
  StringGrid->SetTextCell(r, vgc_Description, rules.CellText(row, vgc_Description));
  StringGrid->SetTextCell(r, vgc_Value, rules.CellText(row, vgc_Value));
  // The unit choices come from the variable itself, so they are built again with every fill of the
  // row.
  StringGrid->SetDropDownCell(r, vgc_Unit, CompVariablesRules::UnitNames(v), rules.CellIndex(row, vgc_Unit));
}

void TFrameVeskCompVariablesEditor::SizeColumns() {
  StringGrid->SetColumnWidthPx(vgc_Number, 20);
  StringGrid->SetColumnWidthPx(vgc_Code, 80);
  StringGrid->SetColumnWidthPx(vgc_Value, 80);
  StringGrid->SetColumnWidthPx(vgc_Unit, 80);
  StringGrid->SetStretchColumn(vgc_Description);
}

void TFrameVeskCompVariablesEditor::resizeEvent(QResizeEvent* event) {
  TFrameVeskBaseEmptyEditor::resizeEvent(event);
  SizeColumns();
}

// Delete pressed on the grid removes the current variable. The key is consumed even when the rules
// delete nothing.
bool TFrameVeskCompVariablesEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StringGrid && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    DeleteVariable();
    return true;
  }
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

// Without a current mark all three buttons are off. On the empty row the rules are asked about row
// 0.
void TFrameVeskCompVariablesEditor::UpdateActions() {
  const int row = currentRow();
  const bool mark = rules.member() != nullptr;
  btnAdd->setEnabled(mark && rules.CanAdd());
  btnCopy->setEnabled(mark && rules.CanCopy(row));
  btnDelete->setEnabled(mark && rules.CanDelete(row));
}

// Takes the 1-based row the rules gave the new variable, or 0 when none was made, and then leaves
// the grid alone. Add passes typeValue to open the value for typing; Copy only selects it.
void TFrameVeskCompVariablesEditor::AfterNew(int row, bool typeValue) {
  if (row == 0) return;
  FillGrid();
  StringGrid->SelectCell(row - 1, vgc_Value);
  UpdateActions();
  // The user starts on the new variable's value.
  if (typeValue && StringGrid->isVisible()) {
    StringGrid->setFocus();
    StringGrid->editItem(StringGrid->item(row - 1, vgc_Value));
  }
}

void TFrameVeskCompVariablesEditor::AddVariable() { AfterNew(rules.Add(), true); }

void TFrameVeskCompVariablesEditor::CopyVariable() { AfterNew(rules.Copy(currentRow()), false); }

void TFrameVeskCompVariablesEditor::DeleteVariable() {
  // A refused deletion stops here, so nothing is refilled or recalculated.
  if (!rules.Delete(currentRow())) return;
  FillGrid();
  if (onCalculate) onCalculate();
}

// Passes one edited cell to the rules setter of its column. Drop-down columns hand over the chosen
// index, the others the typed text; the number column has no setter and is simply accepted.
TVeskCellVerdict TFrameVeskCompVariablesEditor::CellChanged(const TVeskCellEdit& edit) {
  if (p_Filling) return TVeskCellVerdict::Accept();
  const int row = edit.Row + 1;
  bool changed = false;
  switch (edit.Column) {
    case vgc_Code: changed = rules.SetCode(row, edit.Index); break;
    case vgc_Description: changed = rules.SetDescription(row, edit.Text); break;
    case vgc_Value: changed = rules.SetValueText(row, edit.Text); break;
    case vgc_Unit: changed = rules.SetUnit(row, edit.Index); break;
    default: return TVeskCellVerdict::Accept();
  }
  // The rules told the refusal already; the cell takes its stored text back.
  if (!rules.message().isEmpty()) return TVeskCellVerdict::Refuse();
  if (changed) {
    // The refill waits for the event loop, so the cell is not rewritten while its own edit is
    // still being checked. The row is captured by value because the edit record is gone by then,
    // and with this as context the call is dropped if the frame is destroyed first. FillRow does
    // nothing if the row has gone meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, row] {
          FillRow(row);
          UpdateActions();
          if (onCalculate) onCalculate();
        },
        Qt::QueuedConnection);
  }
  return TVeskCellVerdict::Accept();
}
