/*
 * Shows the levels of the current mark's building as grid rows and turns cell edits, buttons and
 * colour picks into changes of the building data. An edit is tested by the wind_levels rules and
 * then stored inside Record, which notes the job before and after so that the change becomes one
 * undo step. After that the grid is brought up to date and the owner is told through the two
 * events. Rows count from 0 and levels from 1, and LevelOfRow converts between them. Building and
 * level are looked up anew from windMember for each operation, not kept in the frame.
 */
#include "ViviDaviBuildingLevelDataEditor.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QVBoxLayout>

#include "VeskCellGrid.h"
#include "VeskColor.h"
#include "VeskInputEditorCore.h"
#include "VeskMarkNames.h"
#include "VeskMessageDialogs.h"
#include "VeskOptionsColourPick.h"
#include "VeskSystemData.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviBuildingLevelData.h"
#include "ViviDaviEditorsCommand.h"
#include "ViviDaviLevelRules.h"
#include "ViviDaviMember.h"

using namespace wind_levels;

namespace {
// Continues LevelColumn, whose last value is 3; with the row numbers in column 0 this makes the
// five columns set below.
constexpr int kColourColumn = 4;
}  // namespace

TFrameViviDaviBuildingLevelDataEditor::TFrameViviDaviBuildingLevelDataEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameViviDaviBuildingLevelDataEditor"));
  auto* layout = new QVBoxLayout(this);
  StringGrid = new TVeskCellGrid(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(5);
  StringGrid->SetHeading(lc_Name, QStringLiteral("Name"));
  StringGrid->SetHeading(lc_Height, QStringLiteral("Height"));
  StringGrid->SetHeading(lc_FloorHeight, QStringLiteral("Floor height"));
  StringGrid->SetHeading(kColourColumn, QStringLiteral("Colour"));
  StringGrid->SetColumnWidthPx(0, 25);
  StringGrid->SetColumnWidthPx(lc_Height, 50);
  StringGrid->SetColumnWidthPx(lc_FloorHeight, 84);
  StringGrid->SetColumnWidthPx(kColourColumn, 50);
  StringGrid->SetStretchColumn(lc_Name);
  // A refusal returns before Record, so rejected text leaves neither a change nor an undo step. A
  // missing level or building refuses without a message.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) {
    ViviDaviBuildingLevelDataClass* level = LevelOfRow(edit.Row);
    ViviDaviBuildingDataClass* building = Building();
    if (!level || !building) return TVeskCellVerdict::Refuse();
    QString message = CheckLevelCell(*building, *level, edit.Column, edit.Text);
    p_ValidEntry = message.isEmpty();
    if (!p_ValidEntry) return TVeskCellVerdict::Refuse(message);
    Record([&] { StoreLevelCell(*building, *level, edit.Column, edit.Text, message); });
    // The cell is rewritten from the stored level, because that text can differ from what was
    // typed: a name loses its outer blanks, and a height of 3000.4 reads 3000.
    StringGrid->SetCellText(edit.Row, edit.Column, LevelCellText(*level, edit.Column));
    Raise(onRefreshDrawing, this);
    // A new name asks for a redraw only, while a height or floor height raises both events.
    if (edit.Column != lc_Name) Raise(onValidateAndRefresh, this);
    return TVeskCellVerdict::Accept();
  });
  // Copy and Delete depend on the current row, so their state has to follow the selection.
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
  connect(StringGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    ViviDaviBuildingLevelDataClass* level = LevelOfRow(row);
    if (column != kColourColumn || !level) return;
    SetLevelColour(row, PickOptionsColour(this, TColorToQColor(level->color())));
  });
  layout->addWidget(StringGrid);
  auto* buttons = new QHBoxLayout;
  // b is a reference to the member pointer, so the helper fills btnAdd, btnCopy and btnDelete
  // themselves. The object name is made from the caption: Add gives btnAdd.
  const auto button = [&](QPushButton*& b, const char* caption, void (TFrameViviDaviBuildingLevelDataEditor::*run)()) {
    b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QStringLiteral("btn") + QString::fromLatin1(caption));
    connect(b, &QPushButton::clicked, this, run);
    buttons->addWidget(b);
  };
  button(btnAdd, "Add", &TFrameViviDaviBuildingLevelDataEditor::ActionAddExecute);
  button(btnCopy, "Copy", &TFrameViviDaviBuildingLevelDataEditor::ActionCopyExecute);
  button(btnDelete, "Delete", &TFrameViviDaviBuildingLevelDataEditor::ActionDeleteExecute);
  buttons->addStretch();
  layout->addLayout(buttons);
}

ViviDaviBuildingDataClass* TFrameViviDaviBuildingLevelDataEditor::Building() const {
  return windMember ? windMember->buildingData() : nullptr;
}

// Gives null without a building or for a row outside the grid, which includes the -1 that
// currentRow returns when nothing is current. Row 0 is level 1. The limit is the grid's row count,
// so the grid must be refilled after levels are added or removed, as the three actions do through
// FillGrid.
ViviDaviBuildingLevelDataClass* TFrameViviDaviBuildingLevelDataEditor::LevelOfRow(int row) const {
  ViviDaviBuildingDataClass* building = Building();
  if (!building || row < 0 || row >= StringGrid->DataRowCount()) return nullptr;
  return building->GetLevelData(row + 1);
}

// The event is tested first because calling an empty std::function throws; MuteChangeEvents
// silences both events at once.
void TFrameViviDaviBuildingLevelDataEditor::Raise(const Event& event, TFrameViviDaviBuildingLevelDataEditor* sender) {
  if (event && !sender->MuteChangeEvents) event(sender);
}

// The order is fixed: the command has to note the job before change runs and again after it, or
// undo and redo would hold the same state. The command is handed over in a unique_ptr, and the
// plain pointer is kept just to set the two values. With no job the change still happens, but
// without an undo step.
void TFrameViviDaviBuildingLevelDataEditor::Record(const std::function<void()>& change) {
  auto* job = dynamic_cast<VeskObjectClass*>(veskModel());
  ViviDaviEditorsCommand* command = nullptr;
  if (job) {
    command = VeskModuleUndoController().DoCommand(std::make_unique<ViviDaviEditorsCommand>(job, urest_WindMember),
                                                   UndoRedoCopiesOf(veskSystemData()));
    command->SetUndoValue(job);
  }
  change();
  if (command) command->SetRedoValue(job);
}

void TFrameViviDaviBuildingLevelDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  FillGrid(0);
  // The mute ends after the grid is filled; from here on Raise lets events through.
  MuteChangeEvents = false;
}

void TFrameViviDaviBuildingLevelDataEditor::ShowFrame() {
  TFrameVeskBaseEmptyEditor::ShowFrame();
  StringGrid->resizeRowsToContents();
}

void TFrameViviDaviBuildingLevelDataEditor::FillRow(int row, const ViviDaviBuildingLevelDataClass& level) {
  ViviDaviBuildingDataClass* building = Building();
  // Runs over columns 1 to 3, so the enum values must stay consecutive. The range test gets the
  // cell's own text, just as a typed entry would; the name is left out of it.
  for (int c = lc_Name; c <= lc_FloorHeight; ++c) {
    StringGrid->SetTextCell(row, c, LevelCellText(level, c));
    // A stored value out of range (an old file) shows in the error colours.
    if (c != lc_Name && building && veskSystemData() &&
        !CheckLevelCell(*building, level, c, LevelCellText(level, c)).isEmpty())
      StringGrid->SetCellColors(row, c, TColorToQColor(veskSystemData()->systemData.ErrorColor),
                                TColorToQColor(veskSystemData()->systemData.ErrorFontColor));
  }
  // The colour cell is read-only and carries no text; its background shows the value, which a
  // double click changes.
  StringGrid->SetReadOnlyCell(row, kColourColumn, QString());
  StringGrid->SetCellColors(row, kColourColumn, TColorToQColor(level.color()));
}

void TFrameViviDaviBuildingLevelDataEditor::FillGrid(int select) {
  ViviDaviBuildingDataClass* building = Building();
  const int n = building ? building->numberOfLevelData() : 0;
  StringGrid->SetDataRowCount(n);
  for (int r = 0; r < n; ++r) FillRow(r, *building->GetLevelData(r + 1));
  // The wanted row is held within the rows there are: after the last of three levels is deleted,
  // row 2 becomes row 1. With no rows the upper bound would be -1, below the lower one, which
  // std::clamp does not allow.
  if (n > 0) StringGrid->SelectCell(std::clamp(select, 0, n - 1), lc_Name);
  UpdateActions();
}

void TFrameViviDaviBuildingLevelDataEditor::UpdateActions() {
  const bool mark = Building() != nullptr;
  const bool row = LevelOfRow(StringGrid->currentRow()) != nullptr;
  btnAdd->setEnabled(mark);
  btnCopy->setEnabled(mark && row);
  // mark stands first so that a null Building() is not dereferenced.
  btnDelete->setEnabled(mark && row && CanDeleteLevel(*Building()));
}

void TFrameViviDaviBuildingLevelDataEditor::ActionAddExecute() {
  ViviDaviBuildingDataClass* building = Building();
  if (!building) return;
  Record([&] { AddLevel(*building); });
  // Selects the last row: with four levels after adding, that is row 3.
  FillGrid(building->numberOfLevelData() - 1);
  Raise(onValidateAndRefresh, this);
  if (StringGrid->isVisible()) StringGrid->setFocus();
}

void TFrameViviDaviBuildingLevelDataEditor::ActionCopyExecute() {
  ViviDaviBuildingDataClass* building = Building();
  ViviDaviBuildingLevelDataClass* source = LevelOfRow(StringGrid->currentRow());
  if (!building || !source) return;
  Record([&] { CopyLevel(*building, *source); });
  FillGrid(building->numberOfLevelData() - 1);
  Raise(onValidateAndRefresh, this);
  if (StringGrid->isVisible()) StringGrid->setFocus();
}

void TFrameViviDaviBuildingLevelDataEditor::ActionDeleteExecute() {
  ViviDaviBuildingDataClass* building = Building();
  const int row = StringGrid->currentRow();
  ViviDaviBuildingLevelDataClass* level = LevelOfRow(row);
  // The conditions of the Delete button are tested again, since this method is public and can be
  // called without the button.
  if (!building || !level || !CanDeleteLevel(*building)) return;
  // The question comes before Record, so any answer but yes leaves the data and the undo steps
  // alone.
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    if (MessageDialogDimmed(this, &dimmer, ConfirmDeleteQuestion(QStringLiteral("the selected level?")),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo, helpKeyword) != mrYes)
      return;
  }
  Record([&] { building->RemoveLevelData(level); });
  // A refused entry may have left the flag false. The grid is about to be refilled from stored
  // values, so that entry is gone.
  p_ValidEntry = true;
  FillGrid(row);
  Raise(onValidateAndRefresh, this);
}

void TFrameViviDaviBuildingLevelDataEditor::SetLevelColour(int row, const QColor& colour) {
  ViviDaviBuildingLevelDataClass* level = LevelOfRow(row);
  if (!level || !colour.isValid()) return;
  const TColor chosen = QColorToTColor(colour);
  // Picking the present colour again ends here and makes no undo step.
  if (chosen == level->color()) return;
  Record([&] { level->setColor(chosen); });
  StringGrid->SetCellColors(row, kColourColumn, colour);
  Raise(onRefreshDrawing, this);
}
