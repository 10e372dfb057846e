/*
 * Shows the entries of one library list that match the page's location in a grid, and lets the
 * user add, copy, delete, sort and edit them. p_Rows maps each grid row to its entry and is
 * rebuilt by RefreshData, which must follow a change of the list's content or order. Edits are
 * written directly to the library entries and flagged with MarkLibraryModified. The magnitude can
 * be typed, checked by CheckCell, or worked out in a calculator opened from the row's button.
 */
#include "f_VeskLoadMaterialListEditorFrame.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QVBoxLayout>

#include "DeadLoad.h"
#include "DeadLoadCollection.h"
#include "LoadEditCommandTarget.h"
#include "UDLCalculation.h"
#include "VeskBaseEmptyEditor.h"
#include "VeskLoadCommonDataCollection.h"
#include "VeskLoadMaterialNames.h"
#include "VeskLoadModel.h"
#include "VeskLoadMomentLoadCalculatorForm.h"
#include "VeskMessageDialogs.h"
#include "VeskNumberEntry.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"

namespace {
enum { ColDescription = 1, ColMagnitude = 2, ColButton = 3 };
}  // namespace

// The calculation object lives as long as the page, so each calculator opened from it works on the
// same object.
TFrameVeskLoadMaterialListEditor::TFrameVeskLoadMaterialListEditor(QWidget* parent)
    : QFrame(parent), p_UDLCalculation(std::make_unique<UDLCalculationClass>()) {
  auto* layout = new QVBoxLayout(this);
  StringGrid = new TVeskCellGrid(this);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(4);
  StringGrid->SetColumnWidthPx(0, 25);
  StringGrid->SetColumnWidthPx(ColMagnitude, 60);
  StringGrid->SetColumnWidthPx(ColButton, 25);
  StringGrid->SetStretchColumn(ColDescription);
  StringGrid->SetHeading(ColDescription, QStringLiteral("Description"));
  StringGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return CheckCell(edit); });
  StringGrid->SetButtonHandler([this](int row, int) { ButtonClick(row); });
  // The grid drops a text confirmed unchanged: a copy's description, equal
  // to its source's, is refused as the user leaves the row instead.
  StringGrid->SetRowLeaveCheck([this](int row) {
    const DeadLoadCollectionClass* list = loadCollection();
    const DeadLoadClass* entry = entryAt(row);
    if (!list || !entry) return TVeskCellVerdict::Accept();
    const QString refusal = MaterialDescriptionRefusal(*list, entry, entry->description());
    return refusal.isEmpty() ? TVeskCellVerdict::Accept() : TVeskCellVerdict::Refuse(refusal);
  });
  layout->addWidget(StringGrid);
  auto* buttons = new QHBoxLayout;
  const auto make = [&](QPushButton*& b, const QString& caption, const QString& hint) {
    b = new QPushButton(caption, this);
    b->setToolTip(hint);
    buttons->addWidget(b);
  };
  make(btnAdd, QStringLiteral("&Add"), QStringLiteral("Add new material"));
  make(btnCopy, QStringLiteral("Co&py"), QStringLiteral("Copy current material"));
  make(btnDelete, QStringLiteral("&Delete"), QStringLiteral("Delete current material"));
  make(btnSortAsc, QStringLiteral("Sort"), QStringLiteral("Sort ascending"));
  make(btnSortDes, QStringLiteral("Sort"), QStringLiteral("Sort descending"));
  make(btnSpellCheck, QStringLiteral("Spell"), QStringLiteral("Do spell check"));
  // The grid's spell check is not built in this program yet.
  btnSpellCheck->setEnabled(false);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(btnAdd, &QPushButton::clicked, this, [this] { ActionAddExecute(false); });
  connect(btnCopy, &QPushButton::clicked, this, [this] { ActionAddExecute(true); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { ActionDeleteExecute(); });
  connect(btnSortAsc, &QPushButton::clicked, this, [this] { ActionSortExecute(true); });
  connect(btnSortDes, &QPushButton::clicked, this, [this] { ActionSortExecute(false); });
  connect(StringGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateActions(); });
}

TFrameVeskLoadMaterialListEditor::~TFrameVeskLoadMaterialListEditor() = default;

// loadType and locationType must be set before this call: the first picks the list and the
// heading, the second the rows that RefreshData keeps.
void TFrameVeskLoadMaterialListEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                      VeskSystemDataClass* settings) {
  p_Job = job;
  p_Model = model;
  p_Settings = settings;
  const QString t = loadType.toUpper();
  StringGrid->SetHeading(ColMagnitude, t == QStringLiteral("P")   ? QStringLiteral("P (kN)")
                                       : t == QStringLiteral("M") ? QStringLiteral("M (kNm)")
                                                                  : QStringLiteral("W (kPa)"));
  RefreshData();
}

// Looked up on each call and not kept, so callers must be ready for null when there is no load
// model or no library.
DeadLoadCollectionClass* TFrameVeskLoadMaterialListEditor::loadCollection() const {
  VeskLoadModelClass* load = load_edit_command::LoadModelOf(p_Model);
  VeskLoadCommonDataCollectionClass* library = load ? load->loadCommonData() : nullptr;
  return library ? library->DataForLoadType(loadType) : nullptr;
}

// Null for a row outside p_Rows, which covers the -1 that currentRow gives when no cell is
// current.
DeadLoadClass* TFrameVeskLoadMaterialListEditor::entryAt(int row) const {
  return row >= 0 && row < int(p_Rows.size()) ? p_Rows[size_t(row)] : nullptr;
}

QString TFrameVeskLoadMaterialListEditor::MagnitudeText(double value) const {
  // The setting counts decimals here, two when there are no settings, and the clamp bounds it to 0
  // to 6: 1.256 reads "1.26" at 2, and a setting of 9 gives six decimals.
  const int digits = p_Settings && p_Settings->pressureRound() ? p_Settings->pressureRound()->signficantDigits1() : 2;
  return QString::number(value, 'f', std::clamp(digits, 0, 6));
}

// Rebuilds p_Rows and the grid from the library. List positions count from 1 and grid rows from 0:
// with entries Roof, Wall, Roof the Roof page holds positions 1 and 3 as rows 0 and 1. The
// pointers are not owned, so this must run again after an entry is removed.
void TFrameVeskLoadMaterialListEditor::RefreshData() {
  p_Rows.clear();
  if (DeadLoadCollectionClass* list = loadCollection())
    for (int i = 1; i <= list->numberOfDeadLoads(); ++i)
      if (DeadLoadClass* d = list->GetDeadLoad(i); d && d->locationType() == locationType) p_Rows.push_back(d);
  StringGrid->SetDataRowCount(int(p_Rows.size()));
  for (int r = 0; r < int(p_Rows.size()); ++r) {
    StringGrid->SetTextCell(r, ColDescription, p_Rows[size_t(r)]->description());
    StringGrid->SetTextCell(r, ColMagnitude, MagnitudeText(p_Rows[size_t(r)]->magnitude()));
    StringGrid->SetCellAlignment(r, ColMagnitude, Qt::AlignRight | Qt::AlignVCenter);
    StringGrid->SetButtonCell(r, ColButton);
  }
  UpdateActions();
}

// Runs on each move of the current cell and at the end of each refill, so the buttons follow both.
// Sorting needs two rows on this page, though it reorders the entire list.
void TFrameVeskLoadMaterialListEditor::UpdateActions() {
  const DeadLoadCollectionClass* list = loadCollection();
  const bool onEntry = entryAt(StringGrid->currentRow()) != nullptr;
  btnAdd->setEnabled(list != nullptr);
  btnCopy->setEnabled(onEntry);
  btnDelete->setEnabled(onEntry);
  btnSortAsc->setEnabled(list && p_Rows.size() > 1);
  btnSortDes->setEnabled(list && p_Rows.size() > 1);
}

void TFrameVeskLoadMaterialListEditor::MarkLibraryModified() {
  if (VeskLoadModelClass* load = load_edit_command::LoadModelOf(p_Model))
    if (load->loadCommonData()) load->loadCommonData()->SetModified();
}

void TFrameVeskLoadMaterialListEditor::ActionAddExecute(bool copy) {
  DeadLoadCollectionClass* list = loadCollection();
  DeadLoadClass* source = copy ? entryAt(StringGrid->currentRow()) : nullptr;
  if (!list || (copy && !source)) return;
  // The free name is found before the new entry stands in the list.
  const QString description = list->GetNextUniqueDescription();
  DeadLoadClass* entry = list->CreateAndAddDeadLoad();
  // A copy keeps the description that the paste brings until the user changes it; only a blank
  // entry takes the free name and this page's location.
  if (source) {
    source->PastePropertiesTo(entry, true);
  } else {
    entry->setDescription(description);
    entry->setLocationType(locationType);
  }
  MarkLibraryModified();
  RefreshData();
  // Relies on the new entry being the last of its location in the list.
  StringGrid->SelectCell(int(p_Rows.size()) - 1, ColDescription);
  if (StringGrid->isVisible()) StringGrid->setFocus();
}

void TFrameVeskLoadMaterialListEditor::ActionDeleteExecute() {
  DeadLoadCollectionClass* list = loadCollection();
  DeadLoadClass* entry = entryAt(StringGrid->currentRow());
  if (!list || !entry) return;
  if (p_Settings && p_Settings->systemData.ConfirmToDelete) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(p_Settings);
    if (MessageDialogDimmed(this, &dimmer, QStringLiteral("Are you sure you wish to delete the selected material record?"),
                            VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes)
      return;
  }
  // The row is noted before the refill so the selection can stay near it: deleting row 1 of 4
  // selects the entry that moved up to row 1, deleting row 3 selects row 2.
  const int row = StringGrid->currentRow();
  // p_Rows still lists the removed entry until RefreshData has run, so entryAt must not be used in
  // between.
  list->RemoveDeadLoad(entry);
  MarkLibraryModified();
  RefreshData();
  if (!p_Rows.empty()) StringGrid->SelectCell(std::min(row, int(p_Rows.size()) - 1), ColDescription);
}

void TFrameVeskLoadMaterialListEditor::ActionSortExecute(bool ascending) {
  DeadLoadCollectionClass* list = loadCollection();
  if (!list) return;
  // This sorts the entries of every location, not just this page's, so the other pages are told
  // through onSortLoads once this one has refilled.
  list->SortDeadLoads(ascending ? 0 : 1);
  MarkLibraryModified();
  RefreshData();
  if (onSortLoads) onSortLoads();
}

// Judges one edited cell and writes an accepted value straight to the entry; a refused one leaves
// the entry as it was and the library unmarked.
TVeskCellVerdict TFrameVeskLoadMaterialListEditor::CheckCell(const TVeskCellEdit& edit) {
  DeadLoadCollectionClass* list = loadCollection();
  DeadLoadClass* entry = entryAt(edit.Row);
  if (!list || !entry) return TVeskCellVerdict::Refuse();
  if (edit.Column == ColDescription) {
    const QString refusal = MaterialDescriptionRefusal(*list, entry, edit.Text);
    if (!refusal.isEmpty()) return TVeskCellVerdict::Refuse(refusal);
    entry->setDescription(edit.Text.trimmed());
  } else if (edit.Column == ColMagnitude) {
    double value = 0;
    if (!ReadVeskNumber(edit.Text.trimmed(), value))
      return TVeskCellVerdict::Refuse(QStringLiteral("\"") + edit.Text.trimmed() +
                                      QStringLiteral("\" is not a valid number for the magnitude."));
    entry->setMagnitude(value);
    StringGrid->SetCellText(edit.Row, ColMagnitude, MagnitudeText(entry->magnitude()));
  } else {
    return TVeskCellVerdict::Accept();
  }
  MarkLibraryModified();
  return TVeskCellVerdict::Accept();
}

void TFrameVeskLoadMaterialListEditor::ButtonClick(int row) {
  DeadLoadClass* entry = entryAt(row);
  if (!entry) return;
  const QString t = loadType.toUpper();
  std::unique_ptr<TFormVeskLoadWeightCalculator> calculator;
  if (t == QStringLiteral("P"))
    calculator = std::make_unique<TFormVeskLoadPointLoadCalculator>(this);
  else if (t == QStringLiteral("M"))
    calculator = std::make_unique<TFormVeskLoadMomentLoadCalculator>(this);
  else
    calculator = std::make_unique<TFormVeskLoadWeightCalculator>(this);
  // Handed over before InitialiseData, so that the calculator has it from the start; after exec
  // the result is read from this same object.
  calculator->UDLCalculation = p_UDLCalculation.get();
  calculator->InitialiseData(p_Job, p_Model, p_Settings);
  // Any close but an accepted one leaves the magnitude as it was.
  if (calculator->exec() != QDialog::Accepted) return;
  const double value = t == QStringLiteral("P")   ? p_UDLCalculation->pointLoad()
                       : t == QStringLiteral("M") ? p_UDLCalculation->moment()
                                                  : p_UDLCalculation->weight();
  entry->setMagnitude(value);
  MarkLibraryModified();
  StringGrid->SetCellText(row, ColMagnitude, MagnitudeText(entry->magnitude()));
}
