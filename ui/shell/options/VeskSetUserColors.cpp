/*
 * Shows the settings' colours as rows of a two-column table and writes them back on OK.
 * InitialiseControls and StoreColors both walk kUserColourRows by row number, which ties a grid
 * row to its field. In between, the colour sits in the user role of the column 1 item, and the
 * item's background only displays it. The grid helpers take the grid as a parameter, so derived
 * dialogs can use them for grids of their own.
 */
#include "VeskSetUserColors.h"

#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskColor.h"
#include "VeskOptionsColourPick.h"
#include "VeskSystemData.h"
#include "VeskSystemDataEditor.h"

namespace {
// The pointer to member lets one table entry both read and write its field. An entry's position is
// its grid row: FocusColor at index 3 is row 3.
struct UserColourRow {
  const char* label;
  TColor VeskSystemDataSaveDataType::*field;
};
const UserColourRow kUserColourRows[] = {
    {"Background color", &VeskSystemDataSaveDataType::BackgroundColour},
    {"Mark list background color", &VeskSystemDataSaveDataType::MarkListBackgroundColour},
    {"Hint background color", &VeskSystemDataSaveDataType::HintBackgroundColour},
    {"Focus color", &VeskSystemDataSaveDataType::FocusColor},
    {"Focus font color", &VeskSystemDataSaveDataType::FocusFontColor},
    {"Focus border color", &VeskSystemDataSaveDataType::FocusBorderColor},
    {"Error color", &VeskSystemDataSaveDataType::ErrorColor},
    {"Error font color", &VeskSystemDataSaveDataType::ErrorFontColor},
};
constexpr int kUserColourLabelWidth = 250;
}  // namespace

TFormVeskSetUserColors::TFormVeskSetUserColors(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Set User Colors"));
  helpKeyword = QStringLiteral("CS_Colours");
  PanelMain->setMinimumSize(520, 260);
  auto* layout = new QVBoxLayout(PanelMain);
  pcMain = new QTabWidget(PanelMain);
  layout->addWidget(pcMain);
  tsEditors = new QWidget(pcMain);
  pcMain->addTab(tsEditors, QStringLiteral("Editors"));
  auto* page = new QVBoxLayout(tsEditors);
  StringGridE = new QTableWidget(0, 2, tsEditors);
  StringGridE->setObjectName(QStringLiteral("StringGridE"));
  StringGridE->setToolTip(QStringLiteral("Double click to select color..."));
  page->addWidget(StringGridE);
  AttachColourGrid(StringGridE);
  pcMain->setCurrentWidget(tsEditors);
  // Connected after the grid exists: adding the first tab already emits currentChanged, and
  // SizeGrid would then meet a null StringGridE.
  connect(pcMain, &QTabWidget::currentChanged, this, [this] { SizeGrid(); });
}

void TFormVeskSetUserColors::AttachColourGrid(QTableWidget* grid) {
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int row, int column) {
    if (column == 1) EditCellColour(grid, row);
  });
}

void TFormVeskSetUserColors::SetGridRows() { StringGridE->setRowCount(int(std::size(kUserColourRows))); }

void TFormVeskSetUserColors::SizeColourGrid(QTableWidget* grid) {
  grid->setColumnWidth(0, kUserColourLabelWidth);
  // A viewport of 500 leaves 250 pixels for the colour; one narrower than 250 gives 0 instead of a
  // negative width.
  grid->setColumnWidth(1, std::max(0, grid->viewport()->width() - kUserColourLabelWidth));
}

void TFormVeskSetUserColors::SizeGrid() { SizeColourGrid(StringGridE); }

TColor TFormVeskSetUserColors::CellColour(const QTableWidget* grid, int row) {
  const QTableWidgetItem* item = grid->item(row, 1);
  // The stored value, so that a system colour nobody picked stays one.
  return item ? TColor(item->data(Qt::UserRole).toInt()) : 0;
}

void TFormVeskSetUserColors::SetCellColour(QTableWidget* grid, int row, TColor colour) {
  auto* item = grid->item(row, 1);
  if (!item) {
    item = new QTableWidgetItem;
    grid->setItem(row, 1, item);
  }
  item->setData(Qt::UserRole, int(colour));
  item->setBackground(StoredTColorToQColor(colour, grid->palette()));
  // The hint takes its name from column 0, so a row's label has to be set before its colour.
  const QTableWidgetItem* label = grid->item(row, 0);
  item->setToolTip(QStringLiteral("Double click to select ") + (label ? label->text() : QString()) +
                   QStringLiteral("..."));
}

void TFormVeskSetUserColors::EditCellColour(QTableWidget* grid, int row) {
  if (row < 0 || row >= grid->rowCount()) return;
  const QColor chosen = PickOptionsColour(this, StoredTColorToQColor(CellColour(grid, row), grid->palette()));
  if (chosen.isValid()) SetCellColour(grid, row, QColorToTColor(chosen));
}

void TFormVeskSetUserColors::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // The rows must exist before items are set in them. An override of SetGridRows that keeps this
  // method has to give StringGridE at least eight rows.
  SetGridRows();
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  for (int r = 0; r < int(std::size(kUserColourRows)); ++r) {
    StringGridE->setItem(r, 0, new QTableWidgetItem(QString::fromLatin1(kUserColourRows[r].label)));
    SetCellColour(StringGridE, r, s->systemData.*(kUserColourRows[r].field));
  }
}

void TFormVeskSetUserColors::StoreColors() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  bool changed = false;
  for (int r = 0; r < int(std::size(kUserColourRows)); ++r) {
    TColor& field = s->systemData.*(kUserColourRows[r].field);
    // An empty cell reads as 0, so InitialiseControls must have filled the rows before this runs.
    const TColor chosen = CellColour(StringGridE, r);
    // Compared before the field is overwritten. Once changed is true only the comparison is
    // skipped; the remaining fields are still written.
    changed = changed || field != chosen;
    field = chosen;
  }
  if (changed) s->SetModified();
}

void TFormVeskSetUserColors::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  // The viewport has its laid-out width only when the dialog is shown, so the columns are fitted
  // here.
  SizeGrid();
}

void TFormVeskSetUserColors::ActionOKExecute() {
  // The grid goes into the settings first, so that the save includes the new colours.
  StoreColors();
  SaveSettingsOfEditor(this, veskSystemData());
  TFormVeskBaseEditor::ActionOKExecute();
}
