/*
 * Shows and edits one auto-select setup on two tabs: an ordered list of items to tick, and minimum
 * and maximum limits with "Apply all" switches. The constructor builds and connects the controls,
 * which stay disabled until SetSettings supplies a setup. From then on edits go straight into that
 * setup, with p_Filling keeping LoadLimits from writing back what it has just read. EnableControls
 * works out the state of the buttons and limit boxes from the setup, the lock, the switches and
 * the current row. Two helpers at the end find the component library and member of a job and
 * record an undo step for the library.
 */
#include "VeskCompAutoSelectEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

#include "VeskBaseEmptyEditor.h"
#include "VeskCompAutoSelect.h"
#include "VeskCompCommonDataCollection.h"
#include "VeskCompEditorsCommand.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskModel.h"

namespace {

QSpinBox* LimitEdit(QWidget* parent, const char* name) {
  auto* e = new QSpinBox(parent);
  e->setObjectName(QString::fromLatin1(name));
  // The step of 10 applies to the arrows only; a typed 25 is accepted. Values outside 20 to 500
  // are clamped by the spin box.
  e->setRange(20, 500);
  e->setSingleStep(10);
  return e;
}

// " Depth limits " and the like: Min, Max (mm) and "Apply all".
QGroupBox* LimitGroup(QWidget* parent, const QString& caption, QSpinBox* min, QSpinBox* max, QCheckBox* all,
                      bool millimetres) {
  auto* box = new QGroupBox(caption, parent);
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel(QStringLiteral("Min"), box), 0, 0);
  grid->addWidget(min, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Max"), box), 1, 0);
  grid->addWidget(max, 1, 1);
  if (millimetres) {
    grid->addWidget(new QLabel(QStringLiteral("mm"), box), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("mm"), box), 1, 2);
  }
  grid->addWidget(all, 2, 0, 1, 3);
  min->setParent(box);
  max->setParent(box);
  all->setParent(box);
  return box;
}

}  // namespace

TFrameVeskCompAutoSelectEditor::TFrameVeskCompAutoSelectEditor(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  auto* frameLayout = new QVBoxLayout(this);
  frameLayout->setContentsMargins(0, 0, 0, 0);
  pcSettings = new QTabWidget(this);
  pcSettings->setObjectName(QStringLiteral("pcSettings"));
  frameLayout->addWidget(pcSettings);
  QTabWidget* pcMain = pcSettings;
  auto* select = new QWidget(pcMain);
  auto* selectRow = new QHBoxLayout(select);
  StringGrid = new TVeskCellGrid(select);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->SetColumns(3);
  StringGrid->SetHeading(gc_Property, QStringLiteral("Property"));
  StringGrid->SetHeading(gc_Select, QStringLiteral("Select"));
  StringGrid->SetColumnWidthPx(gc_Number, 20);
  StringGrid->SetColumnWidthPx(gc_Property, 150);
  StringGrid->SetStretchColumn(gc_Select);
  selectRow->addWidget(StringGrid, 1);
  auto* buttons = new QVBoxLayout;
  btnMoveUp = new QPushButton(QStringLiteral("Move up"), select);
  btnMoveUp->setObjectName(QStringLiteral("btnMoveUp"));
  btnMoveDown = new QPushButton(QStringLiteral("Move down"), select);
  btnMoveDown->setObjectName(QStringLiteral("btnMoveDown"));
  btnSelectAll = new QPushButton(QStringLiteral("Select all"), select);
  btnSelectAll->setObjectName(QStringLiteral("btnSelectAll"));
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect all"), select);
  btnUnselectAll->setObjectName(QStringLiteral("btnUnselectAll"));
  for (QPushButton* b : {btnMoveUp, btnMoveDown, btnSelectAll, btnUnselectAll}) {
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could then press
    // one of these.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  selectRow->addLayout(buttons);
  pcMain->addTab(select, QStringLiteral("Select"));

  auto* limits = new QWidget(pcMain);
  auto* limitRow = new QHBoxLayout(limits);
  seMinDepth = LimitEdit(limits, "seMinDepth");
  seMaxDepth = LimitEdit(limits, "seMaxDepth");
  seMinWidth = LimitEdit(limits, "seMinWidth");
  seMaxWidth = LimitEdit(limits, "seMaxWidth");
  seMinNumberOf = LimitEdit(limits, "seMinNumberOf");
  seMaxNumberOf = LimitEdit(limits, "seMaxNumberOf");
  for (QSpinBox* e : {seMinNumberOf, seMaxNumberOf}) {
    // Holds both boxes at 1 until SetSettings knows the real maximum.
    e->setRange(1, 1);
    e->setSingleStep(1);
  }
  cbAllDepth = new QCheckBox(QStringLiteral("Apply all"), limits);
  cbAllDepth->setObjectName(QStringLiteral("cbAllDepth"));
  cbAllWidth = new QCheckBox(QStringLiteral("Apply all"), limits);
  cbAllWidth->setObjectName(QStringLiteral("cbAllWidth"));
  cbAllNumberOf = new QCheckBox(QStringLiteral("Apply all"), limits);
  cbAllNumberOf->setObjectName(QStringLiteral("cbAllNumberOf"));
  gbDepth = LimitGroup(limits, QStringLiteral(" Depth limits "), seMinDepth, seMaxDepth, cbAllDepth, true);
  gbWidth = LimitGroup(limits, QStringLiteral(" Width limits "), seMinWidth, seMaxWidth, cbAllWidth, true);
  gbNumberOf = LimitGroup(limits, QStringLiteral(" Number of limits "), seMinNumberOf, seMaxNumberOf,
                          cbAllNumberOf, false);
  for (QGroupBox* g : {gbDepth, gbWidth, gbNumberOf}) limitRow->addWidget(g);
  pcMain->addTab(limits, QStringLiteral("Limits"));
  pcMain->setCurrentIndex(0);

  // Grid rows count from 0 and setup items from 1, so a tick in row 0 goes to item 1. Edits
  // outside the Select column, or without a setup, are refused.
  StringGrid->SetCellCheck([this](const TVeskCellEdit& e) {
    if (!p_Setup || e.Column != gc_Select) return TVeskCellVerdict::Refuse();
    VeskCompAutoSelectItemClass* item = p_Setup->GetAutoSelectItem(e.Row + 1);
    if (!item) return TVeskCellVerdict::Refuse();
    item->setApply(e.Checked);
    return TVeskCellVerdict::Accept();
  });
  // Whether an item can move up or down depends on the current row, so the buttons follow each
  // change of it.
  connect(StringGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { EnableControls(); });
  connect(btnMoveUp, &QPushButton::clicked, this, [this] { Move(-1); });
  connect(btnMoveDown, &QPushButton::clicked, this, [this] { Move(1); });
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { ApplyAll(true); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] { ApplyAll(false); });
  // Binds a switch to its setter in the setup. The controls are refreshed after each change
  // because a ticked switch disables its minimum and maximum boxes.
  const auto all = [this](QCheckBox* box, void (VeskCompAutoSelectClass::*set)(bool)) {
    connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
      if (p_Filling || !p_Setup) return;
      (p_Setup->*set)(on);
      EnableControls();
    });
  };
  all(cbAllDepth, &VeskCompAutoSelectClass::setAllDepth);
  all(cbAllWidth, &VeskCompAutoSelectClass::setAllWidth);
  all(cbAllNumberOf, &VeskCompAutoSelectClass::setAllNumberOf);
  // Binds a limit box to its setter. No refresh is needed here, as the limit values have no part
  // in which controls are enabled.
  const auto limit = [this](QSpinBox* box, void (VeskCompAutoSelectClass::*set)(std::int32_t)) {
    connect(box, &QSpinBox::valueChanged, this, [this, set](int v) {
      if (!p_Filling && p_Setup) (p_Setup->*set)(v);
    });
  };
  limit(seMinDepth, &VeskCompAutoSelectClass::setMinDepth);
  limit(seMaxDepth, &VeskCompAutoSelectClass::setMaxDepth);
  limit(seMinWidth, &VeskCompAutoSelectClass::setMinWidth);
  limit(seMaxWidth, &VeskCompAutoSelectClass::setMaxWidth);
  limit(seMinNumberOf, &VeskCompAutoSelectClass::setMinNumberOf);
  limit(seMaxNumberOf, &VeskCompAutoSelectClass::setMaxNumberOf);
  EnableControls();
}

// Keeps the pointer, not a copy, so the setup must stay alive until another one, or null, is set.
// Null empties the grid and disables the limits and buttons.
void TFrameVeskCompAutoSelectEditor::SetSettings(VeskCompAutoSelectClass* setup, AutoSelectTypeSet kind, int maxNumberOf) {
  p_Setup = setup;
  p_Kind = kind;
  // A maximum of 0 or less still gives the valid range 1 to 1.
  for (QSpinBox* e : {seMinNumberOf, seMaxNumberOf}) e->setRange(1, std::max(1, maxNumberOf));
  // For round timber only the titles change, not the connections: the first group still stores
  // through setMinDepth and setMaxDepth, the second through setMinWidth and setMaxWidth.
  const bool round = kind == ast_RoundTimber;
  gbDepth->setTitle(round ? QStringLiteral(" Min diameter limits ") : QStringLiteral(" Depth limits "));
  gbWidth->setTitle(round ? QStringLiteral(" Max diameter limits ") : QStringLiteral(" Width limits "));
  gbNumberOf->setVisible(!round);
  FillGrid();
  LoadLimits();
  EnableControls();
}

void TFrameVeskCompAutoSelectEditor::setLocked(bool locked) {
  p_Locked = locked;
  EnableControls();
}

// Rebuilds the rows from the setup and keeps the selection at the same position, not on the same
// item. With row 5 current and a new list of 3 items, the last row, 2, is selected.
void TFrameVeskCompAutoSelectEditor::FillGrid() {
  // Read before the row count changes, since resizing can move the current row; -1 for no row
  // becomes 0.
  const int row = std::max(0, StringGrid->currentRow());
  const int n = p_Setup ? p_Setup->numberOfAutoSelectItems() : 0;
  StringGrid->SetDataRowCount(n);
  for (int i = 1; i <= n; ++i) {
    const VeskCompAutoSelectItemClass* item = p_Setup->GetAutoSelectItem(i);
    StringGrid->SetReadOnlyCell(i - 1, gc_Property, item->name());
    StringGrid->SetCheckCell(i - 1, gc_Select, item->apply());
  }
  if (n > 0) StringGrid->SelectCell(std::min(row, n - 1), gc_Select);
}

void TFrameVeskCompAutoSelectEditor::LoadLimits() {
  // Setting a control emits its change signal, and the handlers would store the value again. A
  // stored 600, shown as 500 by the depth box, would then be overwritten merely by being
  // displayed.
  p_Filling = true;
  if (p_Setup) {
    cbAllDepth->setChecked(p_Setup->allDepth());
    cbAllWidth->setChecked(p_Setup->allWidth());
    cbAllNumberOf->setChecked(p_Setup->allNumberOf());
    seMinDepth->setValue(p_Setup->minDepth());
    seMaxDepth->setValue(p_Setup->maxDepth());
    seMinWidth->setValue(p_Setup->minWidth());
    seMaxWidth->setValue(p_Setup->maxWidth());
    seMinNumberOf->setValue(p_Setup->minNumberOf());
    seMaxNumberOf->setValue(p_Setup->maxNumberOf());
  }
  p_Filling = false;
}

// Gives -1 without a setup as well as without a valid row, so callers that test the row need no
// null check of their own.
int TFrameVeskCompAutoSelectEditor::currentItemRow() const {
  const int row = StringGrid->currentRow();
  return p_Setup && row >= 0 && row < p_Setup->numberOfAutoSelectItems() ? row : -1;
}

void TFrameVeskCompAutoSelectEditor::EnableControls() {
  // Each later use of p_Setup stands behind this flag, whose short circuit keeps a null setup from
  // being dereferenced.
  const bool has = p_Setup != nullptr && !p_Locked;
  for (QCheckBox* b : {cbAllDepth, cbAllWidth, cbAllNumberOf}) b->setEnabled(has);
  seMinDepth->setEnabled(has && !p_Setup->allDepth());
  seMaxDepth->setEnabled(has && !p_Setup->allDepth());
  seMinWidth->setEnabled(has && !p_Setup->allWidth());
  seMaxWidth->setEnabled(has && !p_Setup->allWidth());
  seMinNumberOf->setEnabled(has && !p_Setup->allNumberOf());
  seMaxNumberOf->setEnabled(has && !p_Setup->allNumberOf());
  const int row = currentItemRow();
  btnMoveUp->setEnabled(has && row > 0);
  // With 4 items, row 2 can still move down, while row 3 is the last and cannot.
  btnMoveDown->setEnabled(has && row >= 0 && row < p_Setup->numberOfAutoSelectItems() - 1);
  btnSelectAll->setEnabled(has);
  btnUnselectAll->setEnabled(has);
}

// Swaps the current item with its neighbour; nothing happens at either end of the list. Moving row
// 2 up gives to = 1 and swaps items 3 and 2.
void TFrameVeskCompAutoSelectEditor::Move(int by) {
  const int row = currentItemRow();
  if (row < 0) return;
  const int to = row + by;
  if (to < 0 || to >= p_Setup->numberOfAutoSelectItems()) return;
  p_Setup->SwapItems(row + 1, to + 1);
  // Selected before the refill because FillGrid keeps the current row, so the selection follows
  // the moved item and repeated clicks carry it further.
  StringGrid->SelectCell(to, gc_Select);
  FillGrid();
  EnableControls();
}

// Changes the items directly, not through the grid's cell check, so the grid has to be refilled to
// show the new ticks.
void TFrameVeskCompAutoSelectEditor::ApplyAll(bool apply) {
  if (!p_Setup) return;
  for (int i = 1; i <= p_Setup->numberOfAutoSelectItems(); ++i) p_Setup->GetAutoSelectItem(i)->setApply(apply);
  FillGrid();
}


// Each step yields null when the one before it did, so a job of another type gives a target with
// all three pointers null. The member alone can be null while the library is found, when there is
// no current member or it is of another type.
VeskCompAutoSelectTarget VeskCompAutoSelectTarget::Of(IVeskJobModel* jobModel) {
  VeskCompAutoSelectTarget t;
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  t.model = job ? dynamic_cast<VeskCompModelClass*>(job->moduleModel(jm_Comp)) : nullptr;
  t.library = t.model ? t.model->compCommonDataCollection() : nullptr;
  t.member = t.model ? dynamic_cast<VeskCompMemberClass*>(t.model->currentMember()) : nullptr;
  return t;
}

void PushCompLibrarySnapshot(TFormVeskBaseEmptyEditor& dialog) {
  auto* job = dynamic_cast<VeskModelClass*>(dialog.veskModel());
  // Without a library there is nothing to record, and no undo step is added.
  if (!job || !VeskCompAutoSelectTarget::Of(job).library) return;
  auto* command = dialog.undoController().DoCommand(
      std::make_unique<VeskCompEditorsCommand>(job, urest_CompCommonDataCollection), dialog.undoLimit());
  // The undo controller has taken over the command by now, so the undo value is set through the
  // pointer DoCommand returned.
  command->SetUndoValue(job);
}
