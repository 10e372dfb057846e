/*
 * Edits the two depth tables of the library's current soil directly in the model, while a command
 * taken on opening holds the earlier state. Both tabs run through the same methods, and the TPage
 * passed along says which table is meant. A button changes the soil and then has the grid rebuilt
 * from it; a typed cell goes through CheckCell, which stores the value and shows it again.
 * p_Filling marks grid writes made by the code itself. p_ValidEntry is shared by both tabs and
 * holds back Add and Copy after a refused entry.
 */
#include "DodeDizuSoilEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "DodeDizuEditorsCommand.h"
#include "DodeDizuModel.h"
#include "DodeDizuSoil.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskNumberEntry.h"
#include "VeskSystemData.h"

namespace {

// Both limits are inclusive: a depth of 10000 is taken, 10001 is refused.
const double kMaxDepth = 10000;     // mm
const double kMaxPressure = 1000;   // kPa

// Rounds for display: 1250.6 is shown as 1251.
QString WholeText(double value) { return QString::asprintf("%.0f", value); }

}  // namespace

// Writes value on success and leaves it untouched on a refusal. In column 1, "2500" gives 2500 and
// an empty string, "0" and "-5" get the message about being greater than 0, and "10001" or text
// that is no number gets the range message. Any column other than 1 is held to the pressure limit.
QString DodeDizuDepthTableRefusal(int column, const QString& label, const QString& text, double& value) {
  const double high = column == 1 ? kMaxDepth : kMaxPressure;
  double read = 0;
  if (!ReadVeskNumber(text.trimmed(), read)) return VeskRangeMessage(label, 0, high);
  if (read <= 0) return QStringLiteral("Value entered must be greater than 0.");
  if (read > high) return VeskRangeMessage(label, 0, high);
  value = read;
  return QString();
}

TFormDodeDizuSoilEditor::TFormDodeDizuSoilEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormDodeDizuSoilEditor"));
  setWindowTitle(QStringLiteral("Soil editor"));
  helpKeyword = QStringLiteral("Footing_Models");
  resize(420, 340);
  auto* layout = new QVBoxLayout(PanelMain);
  layout->setContentsMargins(4, 4, 4, 4);
  PageControl = new QTabWidget(PanelMain);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  layout->addWidget(PageControl);
  // Has to be set before BuildPage, which names the grid after it.
  SkinFriction.skinFriction = true;
  BuildPage(BearingPressure, QStringLiteral("Bearing pressure "), QStringLiteral("Bearing pressure"));
  BuildPage(SkinFriction, QStringLiteral("Skin friction "), QStringLiteral("Skin friction"));
}

// The handlers connected here capture page by reference, so it must live as long as the dialog's
// connections. Both callers pass a member of the dialog; a local TPage would leave them dangling.
void TFormDodeDizuSoilEditor::BuildPage(TPage& page, const QString& caption, const QString& valueHeader) {
  page.tab = new QWidget(PageControl);
  PageControl->addTab(page.tab, caption);
  auto* row = new QHBoxLayout(page.tab);
  page.grid = new TVeskCellGrid(page.tab);
  page.grid->setObjectName(page.skinFriction ? QStringLiteral("sgSkinFriction") : QStringLiteral("sgBearingPressure"));
  page.grid->SetColumns(3);
  page.grid->SetHeading(1, QStringLiteral("Founding depth"));
  page.grid->SetHeading(2, valueHeader);
  for (int c = 1; c <= 2; ++c)
    if (QTableWidgetItem* h = page.grid->horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignCenter);
  page.grid->SetColumnWidthPx(0, 20);
  // The value column widens to its heading where the font needs it.
  page.grid->SetColumnWidthPx(2, std::max(100, page.grid->horizontalHeader()->fontMetrics().horizontalAdvance(valueHeader) + 12));
  page.grid->SetStretchColumn(1);
  page.grid->SetMessageSettings(nullptr, helpKeyword);
  page.grid->SetCellCheck([this, &page](const TVeskCellEdit& edit) { return CheckCell(page, edit); });
  // While FillGrid runs, the rows may not match the soil yet, so cell changes are ignored until it
  // has finished.
  connect(page.grid, &QTableWidget::currentCellChanged, this, [this] {
    if (!p_Filling) UpdateActions();
  });
  // An entry left by Escape after a refusal holds its stored value again.
  connect(page.grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this, &page] {
    // The zero timer waits for the event loop, so that an editor opened again after a refusal
    // exists by the time it is looked for. If one is open, the refusal still stands and
    // p_ValidEntry is left alone.
    QTimer::singleShot(0, this, [this, &page] {
      if (page.grid->indexWidget(page.grid->currentIndex())) return;  // reopened
      p_ValidEntry = true;
      UpdateActions();
    });
  });
  row->addWidget(page.grid, 1);
  auto* buttons = new QVBoxLayout;
  // Each tuple carries the address of one of the page's button pointers, so the loop fills the
  // fields that UpdateActions reads later. Auto-default is switched off so that Enter in the
  // dialog does not press one of these buttons.
  for (auto [button, caption, name] :
       {std::tuple{&page.btnAdd, "&Add", "btnAdd"}, {&page.btnCopy, "Co&py", "btnCopy"},
        {&page.btnDelete, "&Delete", "btnDelete"}, {&page.btnSortUp, "Sort", "btnSortUp"},
        {&page.btnSortDown, "Sort", "btnSortDown"}}) {
    *button = new QPushButton(QString::fromUtf8(caption), page.tab);
    (*button)->setObjectName(QString::fromLatin1(name));
    (*button)->setAutoDefault(false);
    buttons->addWidget(*button);
  }
  page.btnSortUp->setToolTip(QStringLiteral("Sort ascending"));
  page.btnSortDown->setToolTip(QStringLiteral("Sort descending"));
  buttons->addStretch();
  row->addLayout(buttons);
  connect(page.btnAdd, &QPushButton::clicked, this, [this, &page] { AddEntry(page); });
  connect(page.btnCopy, &QPushButton::clicked, this, [this, &page] { CopyEntry(page); });
  connect(page.btnDelete, &QPushButton::clicked, this, [this, &page] { DeleteEntry(page); });
  connect(page.btnSortUp, &QPushButton::clicked, this, [this, &page] { SortEntries(page, 0); });
  connect(page.btnSortDown, &QPushButton::clicked, this, [this, &page] { SortEntries(page, 1); });
}

// Gives null when there is no job model or its foot model is of another type; the callers test for
// that.
DodeDizuModelClass* TFormDodeDizuSoilEditor::footModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
}

// Asks the model on each call instead of keeping a pointer, so it follows a change of currentSoil.
DodeDizuSoilClass* TFormDodeDizuSoilEditor::soil() const {
  const DodeDizuModelClass* model = footModel();
  return model && model->soilStrataData() ? model->soilStrataData()->currentSoil() : nullptr;
}

int TFormDodeDizuSoilEditor::EntryCount(const TPage& page) const {
  const DodeDizuSoilClass* s = soil();
  if (!s) return 0;
  return page.skinFriction ? s->numberOfSkinFrictions() : s->numberOfBearingPressures();
}

// Rows outside 1 to EntryCount give null and are not passed on to the soil. Skin frictions come
// back through the bearing-pressure base class, which lets the grid code treat both tables alike.
DodeDizuBearingPressureClass* TFormDodeDizuSoilEditor::EntryOfRow(const TPage& page, int row) const {
  const DodeDizuSoilClass* s = soil();
  if (!s || row < 1 || row > EntryCount(page)) return nullptr;
  if (page.skinFriction) return s->GetSkinFriction(row);
  return s->GetBearingPressure(row);
}

// With no current cell, currentRow() is -1, which becomes row 0 and so gives null.
DodeDizuBearingPressureClass* TFormDodeDizuSoilEditor::selectedEntry(const TPage& page) const {
  return EntryOfRow(page, page.grid->currentRow() + 1);
}

// The opener must have set the current soil by now, as both the snapshot and the grids are taken
// from it.
void TFormDodeDizuSoilEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (auto* job = dynamic_cast<VeskModelClass*>(veskModel()); job && soil()) {
    auto* command =
        undoController().DoCommand(std::make_unique<DodeDizuEditorsCommand>(job, urest_FootSoilData), undoLimit());
    // Saved before the grids are filled, so no edit made in the dialog can get into the snapshot.
    command->SetUndoValue(job);
  }
  PageControl->setCurrentWidget(BearingPressure.tab);
  for (TPage* page : {&BearingPressure, &SkinFriction}) {
    page->grid->SetMessageSettings(nullptr, helpKeyword);
    FillGrid(*page);
    SelectRow(*page, 1);
  }
  UpdateActions();
}

// Grid rows count from 0 and table entries from 1, hence the row - 1. While p_Filling is set,
// CheckCell accepts without storing, which keeps the rounded display text from being written back
// to the soil.
void TFormDodeDizuSoilEditor::FillGrid(TPage& page) {
  p_Filling = true;
  const int n = EntryCount(page);
  page.grid->SetDataRowCount(n);
  for (int row = 1; row <= n; ++row) {
    const DodeDizuBearingPressureClass* entry = EntryOfRow(page, row);
    page.grid->SetTextCell(row - 1, 1, WholeText(entry->foundingDepth()));
    page.grid->SetTextCell(row - 1, 2, WholeText(entry->bearingPressure()));
  }
  p_Filling = false;
}

// Judges a typed cell and, if it is good, stores it in the entry at once. Cells that belong to no
// entry or to another column are accepted without any effect.
TVeskCellVerdict TFormDodeDizuSoilEditor::CheckCell(TPage& page, const TVeskCellEdit& edit) {
  DodeDizuBearingPressureClass* entry = EntryOfRow(page, edit.Row + 1);
  if (p_Filling || !entry || (edit.Column != 1 && edit.Column != 2)) return TVeskCellVerdict::Accept();
  const QString label = edit.Column == 1 ? QStringLiteral("Founding depth")
                                         : (page.skinFriction ? QStringLiteral("Skin friction") : QStringLiteral("Bearing pressure"));
  double value = 0;
  const QString refusal = DodeDizuDepthTableRefusal(edit.Column, label, edit.Text, value);
  // Set on both outcomes, so a good entry also lifts the block left by an earlier refusal.
  p_ValidEntry = refusal.isEmpty();
  if (!p_ValidEntry) {
    UpdateActions();
    return TVeskCellVerdict::Refuse(refusal);
  }
  // A skin-friction row keeps its friction where a bearing-pressure row
  // keeps its pressure.
  if (edit.Column == 1)
    entry->setFoundingDepth(value);
  else
    entry->setBearingPressure(value);
  // Shows what the entry now holds in place of the typed text, so a kept 1250.4 reads 1250.
  // Resetting the flag to false below is correct because the method returns early when p_Filling
  // is already set.
  p_Filling = true;
  page.grid->SetTextCell(edit.Row, edit.Column,
                         WholeText(edit.Column == 1 ? entry->foundingDepth() : entry->bearingPressure()));
  p_Filling = false;
  UpdateActions();
  return TVeskCellVerdict::Accept();
}

// Takes a 1-based row; 0, from an empty table, is raised to the first grid row. UpdateActions is
// called here as well because currentCellChanged does not fire when the cell stays the same.
void TFormDodeDizuSoilEditor::SelectRow(TPage& page, int row) {
  page.grid->SelectCell(std::max(0, row - 1), 1);
  UpdateActions();
}

// Selects the last row, so it counts on a new entry having been added at the end of the table.
void TFormDodeDizuSoilEditor::AfterNew(TPage& page) {
  FillGrid(page);
  SelectRow(page, EntryCount(page));
  page.grid->setFocus();
}

void TFormDodeDizuSoilEditor::AddEntry(TPage& page) {
  DodeDizuSoilClass* s = soil();
  if (!s || !p_ValidEntry) return;
  DodeDizuBearingPressureClass* entry = nullptr;
  if (page.skinFriction) {
    // Asked for before the entry is created, so that the new row cannot affect its own depth.
    const double depth = s->GetNextSkinFrictionDepth();
    entry = s->CreateAndAddSkinFriction();
    entry->setFoundingDepth(depth);
  } else {
    const double depth = s->GetNextBearingPressureDepth();
    entry = s->CreateAndAddBearingPressure();
    entry->setFoundingDepth(depth);
  }
  AfterNew(page);
}

// The source pointer is still used after the new entry is added, so adding must not move or
// replace the existing entries.
void TFormDodeDizuSoilEditor::CopyEntry(TPage& page) {
  DodeDizuSoilClass* s = soil();
  DodeDizuBearingPressureClass* source = selectedEntry(page);
  if (!s || !source || !p_ValidEntry) return;
  const double depth = page.skinFriction ? s->GetNextSkinFrictionDepth() : s->GetNextBearingPressureDepth();
  DodeDizuBearingPressureClass* entry = page.skinFriction
                                            ? static_cast<DodeDizuBearingPressureClass*>(s->CreateAndAddSkinFriction())
                                            : s->CreateAndAddBearingPressure();
  source->PastePropertiesTo(entry, false);
  // Set after the paste, which could otherwise overwrite it with the source's depth.
  entry->setFoundingDepth(depth);
  AfterNew(page);
}

void TFormDodeDizuSoilEditor::DeleteEntry(TPage& page) {
  DodeDizuSoilClass* s = soil();
  DodeDizuBearingPressureClass* entry = selectedEntry(page);
  // A soil keeps at least one row of each table.
  if (!s || !entry || EntryCount(page) <= 1) return;
  // Any answer but Yes leaves the table as it is. Without system data, or with ConfirmToDelete
  // off, no question is asked.
  if (veskSystemData() && veskSystemData()->systemData.ConfirmToDelete) {
    const QString what =
        page.skinFriction ? QStringLiteral("the selected skin friction?") : QStringLiteral("the selected bearing pressure?");
    const QString question = QStringLiteral("Are you sure you wish to delete ") + what +
                             QStringLiteral("\n\n(See Set>System>Preferences>General to remove this prompt)");
    const VeskDimmerSettings dimmer = DimmerSettingsOf(veskSystemData());
    if (MessageDialogDimmed(this, &dimmer, question, VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
  }
  // Read before the grid is refilled, which may move the current cell. Deleting row 3 of 3 leaves
  // two entries, and min(3, 2) selects row 2; deleting row 1 of 3 selects the new row 1.
  const int row = page.grid->currentRow() + 1;
  if (page.skinFriction)
    s->RemoveFootSkinFriction(static_cast<DodeDizuSkinFrictionClass*>(entry));
  else
    s->RemoveFootBearingPressure(entry);
  FillGrid(page);
  SelectRow(page, std::min(row, EntryCount(page)));
}

// The selection goes to the first row and does not follow the entry selected before.
void TFormDodeDizuSoilEditor::SortEntries(TPage& page, int order) {
  DodeDizuSoilClass* s = soil();
  if (!s || EntryCount(page) <= 1) return;
  if (page.skinFriction)
    s->SortSkinFriction(order);
  else
    s->SortBearingPressure(order);
  FillGrid(page);
  SelectRow(page, 1);
}

// Refreshes both tabs because they share p_ValidEntry, so it may run only once BuildPage has made
// the buttons of both. The conditions for Delete and the sort buttons match the row-count guards
// in their methods: with a single row, Copy is available but Delete and both sorts are not.
void TFormDodeDizuSoilEditor::UpdateActions() {
  for (TPage* page : {&BearingPressure, &SkinFriction}) {
    const bool has = soil() != nullptr;
    const bool selected = selectedEntry(*page) != nullptr;
    const bool many = EntryCount(*page) > 1;
    page->btnAdd->setEnabled(has && p_ValidEntry);
    page->btnCopy->setEnabled(selected && p_ValidEntry);
    page->btnDelete->setEnabled(selected && many);
    page->btnSortUp->setEnabled(has && many);
    page->btnSortDown->setEnabled(has && many);
  }
}

void TFormDodeDizuSoilEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  UpdateActions();
}
