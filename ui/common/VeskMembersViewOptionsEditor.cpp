/*
 * Lets the user tick marks in a grid and write a chosen set of print and schedule options to all
 * of them in one go. A tick is kept in the mark itself as its selected flag, so the grid, the
 * buttons and OK read the same state. A change box enables its option box, and that enabled state
 * later decides whether the option is written. On OK the ticked marks are gathered, a command
 * takes their old values, the options are written, and the command goes to the undo controller if
 * a mark really changed.
 */
#include "VeskMembersViewOptionsEditor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "VeskCommonBaseModel.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskEditControls.h"
#include "VeskInputEditorCore.h"
#include "VeskMarkCheckGrid.h"
#include "VeskSystemCommonData.h"
#include "VeskViewData.h"

// Builds the controls once and reads no mark, since the model arrives later through setVeskModel.
// The options appear in the order of the AddOption calls, as each call appends one row to its
// group.
TFormVeskMembersViewOptionsEditor::TFormVeskMembersViewOptionsEditor(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Members Printing & Schedule view options"));
  helpKeyword = QStringLiteral("CS_ProjectReportOptions");
  setSizeGripEnabled(true);
  auto* layout = new QHBoxLayout(PanelMain);
  auto* left = new QVBoxLayout;
  layout->addLayout(left, 1);
  StringGrid = new QTableWidget(0, 3, PanelMain);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  StringGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Mark name"), QStringLiteral("Description")});
  StringGrid->verticalHeader()->hide();
  StringGrid->setColumnWidth(0, 20 + 24);  // the box beside the row number
  StringGrid->setColumnWidth(1, 100);
  StringGrid->horizontalHeader()->setStretchLastSection(true);
  StringGrid->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Row highlighting is off, so the box in column 0 is the one sign of which marks are chosen.
  StringGrid->setSelectionMode(QAbstractItemView::NoSelection);
  left->addWidget(StringGrid, 1);
  auto* selection = new QHBoxLayout;
  left->addLayout(selection);
  auto button = [this](const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, PanelMain);
    b->setToolTip(hint);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter would then press
    // the focused one. With this off, Enter goes to the dialog's default button if there is one.
    b->setAutoDefault(false);
    return b;
  };
  btnSelectAll = button(QStringLiteral("Select all"), QString());
  btnDeselectAll = button(QStringLiteral("Deselect all"), QString());
  selection->addWidget(btnSelectAll);
  selection->addWidget(btnDeselectAll);
  selection->addStretch(1);
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SelectAll(true); });
  connect(btnDeselectAll, &QPushButton::clicked, this, [this] { SelectAll(false); });

  auto* right = new QVBoxLayout;
  layout->addLayout(right);
  gbPrinting = new QGroupBox(QStringLiteral(" Printing "), PanelMain);
  gbSchedule = new QGroupBox(QStringLiteral(" Schedule "), PanelMain);
  // The grid layouts must be in place before the AddOption calls, which fetch them back from the
  // group with an unchecked cast.
  for (QGroupBox* group : {gbPrinting, gbSchedule}) {
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    right->addWidget(group);
  }
  chbPrintToComps = AddOption(gbPrinting, QStringLiteral("Print comps"),
                              QStringLiteral("Print Comps out for the current schedule"), chbPrintToCompsC);
  chbPrintToSchedule = AddOption(gbPrinting, QStringLiteral("Print to schedule"),
                                 QStringLiteral("Prints the current mark to the schedule"), chbPrintToScheduleC);
  chbShowWeights = AddOption(gbSchedule, QStringLiteral("Show weights"), QString(), chbShowWeightsC);
  chbShowMaterialCost = AddOption(gbSchedule, QStringLiteral("Show material cost"), QString(), chbShowMaterialCostC);
  chbShowTreatmentCost = AddOption(gbSchedule, QStringLiteral("Show treatment cost"), QString(), chbShowTreatmentCostC);
  chbShowEmbodiedEnergy =
      AddOption(gbSchedule, QStringLiteral("Show embodied energy"), QString(), chbShowEmbodiedEnergyC);
  auto* changes = new QHBoxLayout;
  right->addLayout(changes);
  btnSetChangeChecks = button(QStringLiteral("+"), QStringLiteral("Tick every change box"));
  btnClearChangeChecks = button(QStringLiteral("-"), QStringLiteral("Clear every change box"));
  for (QPushButton* b : {btnSetChangeChecks, btnClearChangeChecks}) {
    b->setFixedWidth(28);
    changes->addWidget(b);
  }
  changes->addStretch(1);
  right->addStretch(1);
  // SetChangeChecks runs no toggled handler, so the option boxes are brought into step by hand,
  // once for the whole batch.
  connect(btnSetChangeChecks, &QPushButton::clicked, this, [this] {
    SetChangeChecks(true);
    EnableOptionControls();
  });
  connect(btnClearChangeChecks, &QPushButton::clicked, this, [this] {
    SetChangeChecks(false);
    EnableOptionControls();
  });
  // itemChanged is raised by code as well as by a click, and for all columns. p_Filling keeps
  // FillGrid and SetRowChecked from coming back in here, and only column 0 carries a tick.
  connect(StringGrid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (p_Filling || item->column() != 0) return;
    SetRowChecked(item->row(), item->checkState() == Qt::Checked);
  });
  resize(640, 420);
}

// A widget placed at row rowCount() extends the grid, so the next call finds the next free row,
// and a module form can call this later to put its own options below. The change box comes back
// through the reference and the option box as the result. The lambda goes through the virtual
// chbClick, so an override in a module form runs for these boxes too.
QCheckBox* TFormVeskMembersViewOptionsEditor::AddOption(QGroupBox* group, const QString& caption, const QString& hint,
                                                        QCheckBox*& changeBox) {
  auto* grid = static_cast<QGridLayout*>(group->layout());
  const int row = grid->rowCount();
  changeBox = new QCheckBox(group);
  changeBox->setToolTip(QStringLiteral("Change this option of the ticked marks"));
  auto* option = new QCheckBox(caption, group);
  option->setToolTip(hint);
  grid->addWidget(changeBox, row, 0);
  grid->addWidget(option, row, 1);
  connect(changeBox, &QCheckBox::toggled, this, [this] { chbClick(); });
  return option;
}

void TFormVeskMembersViewOptionsEditor::SetCheckSilently(QCheckBox* box, bool checked) {
  SetCheckBoxSilently(box, checked ? Qt::Checked : Qt::Unchecked);
}

void TFormVeskMembersViewOptionsEditor::EnableByChange(QCheckBox* option, const QCheckBox* change) {
  EnableEditControl(option, change->isChecked());
}

// Keeps the module model beside the job model: the marks come from the former, while the undo
// command of OK is built on the latter. The code below treats the module model as possibly null.
void TFormVeskMembersViewOptionsEditor::setVeskModel(IVeskJobModel* model) {
  TFormVeskBaseEditor::setVeskModel(model);
  p_VeskCommonModel = CurrentModuleModel(model);
}

// The marks' selected flags are cleared before the grid is filled, so UpdateButtons, which ends
// FillGrid, finds nothing ticked and OK starts disabled.
void TFormVeskMembersViewOptionsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  if (p_VeskCommonModel) {
    p_VeskCommonModel->ClearSelected();
    p_VeskCommonModel->SetNormalStatusType();
  }
  FillGrid();
  // These two take no value from the settings and open ticked. The four below follow the schedule
  // view settings; without p_SystemCommonData they keep the state they have.
  SetCheckSilently(chbPrintToComps, true);
  SetCheckSilently(chbPrintToSchedule, true);
  if (const VeskScheduleViewDataClass* view = p_SystemCommonData ? p_SystemCommonData->scheduleViewData() : nullptr) {
    SetCheckSilently(chbShowWeights, view->showWeights());
    SetCheckSilently(chbShowMaterialCost, view->showMaterialCost());
    SetCheckSilently(chbShowTreatmentCost, view->showTreatmentCost());
    SetCheckSilently(chbShowEmbodiedEnergy, view->showEmbodiedEnergy());
  }
  // Opens with no option marked for writing. The silent set leaves the option boxes as they were,
  // so EnableOptionControls has to follow.
  SetChangeChecks(false);
  EnableOptionControls();
}

void TFormVeskMembersViewOptionsEditor::chbClick() { EnableOptionControls(); }

// The enabled state is more than looks, because ApplyToMember reads it as the order to write. This
// must therefore run after each change to a change box, whether by the user or by code.
void TFormVeskMembersViewOptionsEditor::EnableOptionControls() {
  EnableByChange(chbPrintToComps, chbPrintToCompsC);
  EnableByChange(chbPrintToSchedule, chbPrintToScheduleC);
  EnableByChange(chbShowWeights, chbShowWeightsC);
  EnableByChange(chbShowMaterialCost, chbShowMaterialCostC);
  EnableByChange(chbShowTreatmentCost, chbShowTreatmentCostC);
  EnableByChange(chbShowEmbodiedEnergy, chbShowEmbodiedEnergyC);
}

// The list holds this form's own six change boxes; a module form with more of them has to cover
// those in its override.
void TFormVeskMembersViewOptionsEditor::SetChangeChecks(bool checked) {
  for (QCheckBox* box : {chbPrintToCompsC, chbPrintToScheduleC, chbShowWeightsC, chbShowMaterialCostC,
                         chbShowTreatmentCostC, chbShowEmbodiedEnergyC})
    SetCheckSilently(box, checked);
}

// isEnabled says whether to write and isChecked says what. With the change box of "Show weights"
// ticked and the option itself clear, the mark gets setShowWeights(false); with the change box
// clear, the setter is not called at all. Qt also reports a box as disabled when its group is, so
// disabling a group box would leave its options unwritten.
void TFormVeskMembersViewOptionsEditor::ApplyToMember(VeskMemberClass* member) {
  if (!member) return;
  if (chbPrintToComps->isEnabled()) member->setPrintToComps(chbPrintToComps->isChecked());
  if (chbPrintToSchedule->isEnabled()) member->setPrintToSched(chbPrintToSchedule->isChecked());
  if (chbShowWeights->isEnabled()) member->setShowWeights(chbShowWeights->isChecked());
  if (chbShowMaterialCost->isEnabled()) member->setShowMaterialCost(chbShowMaterialCost->isChecked());
  if (chbShowTreatmentCost->isEnabled()) member->setShowTreatmentCost(chbShowTreatmentCost->isChecked());
  if (chbShowEmbodiedEnergy->isEnabled()) member->setShowEmbodiedEnergy(chbShowEmbodiedEnergy->isChecked());
}

VeskMemberClass* TFormVeskMembersViewOptionsEditor::MarkOfRow(int row) const {
  return MarkOfCheckGridRow(StringGrid, row);
}

// p_Filling is held during the fill because new items raise itemChanged. The rows work with plain
// pointers to marks the model owns, so the grid has to be filled again if the model's marks
// change.
void TFormVeskMembersViewOptionsEditor::FillGrid() {
  p_Filling = true;
  QList<VeskMemberClass*> marks;
  if (p_VeskCommonModel)
    for (const auto& m : p_VeskCommonModel->memberList()) marks << m.get();
  FillMarkCheckGrid(StringGrid, marks);
  p_Filling = false;
  UpdateButtons();
}

// Serves a click, where the box already has the new state, and SelectAll, where it has not. A row
// without a mark returns before its item is touched. The flag is set back to false, not to its
// former value, so this must not be called in the middle of a fill.
void TFormVeskMembersViewOptionsEditor::SetRowChecked(int row, bool checked) {
  VeskMemberClass* m = MarkOfRow(row);
  if (!m) return;
  m->setSelected(checked);
  p_Filling = true;
  StringGrid->item(row, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
  p_Filling = false;
  UpdateButtons();
}

void TFormVeskMembersViewOptionsEditor::SelectAll(bool checked) {
  for (int r = 0; r < StringGrid->rowCount(); ++r) SetRowChecked(r, checked);
  UpdateButtons();
}

// The empty row has no mark, so a mark in row 0 means there are marks at all. The loop stops at
// the first ticked one. OK needs a ticked mark but no ticked change box; such an OK writes no
// option and leaves no command.
void TFormVeskMembersViewOptionsEditor::UpdateButtons() {
  const bool marks = MarkOfRow(0) != nullptr;
  bool any = false;
  for (int r = 0; r < StringGrid->rowCount() && !any; ++r)
    if (VeskMemberClass* m = MarkOfRow(r)) any = m->selected();
  for (QPushButton* b : {btnSelectAll, btnDeselectAll, btnSetChangeChecks, btnClearChangeChecks}) b->setEnabled(marks);
  btnOK->setEnabled(any);
}

// The ticked marks are copied to a list before the flags are cleared, because the flags are the
// only record of the ticks.
void TFormVeskMembersViewOptionsEditor::ActionOKExecute() {
  if (p_VeskCommonModel) {
    QList<VeskMemberClass*> ticked;
    for (const auto& m : p_VeskCommonModel->memberList())
      if (m->selected()) ticked << m.get();
    // The snapshots hold no selection, so an undo brings back none.
    p_VeskCommonModel->ClearSelected();
    auto command = std::make_unique<VeskCommonEditObjectCommand>(veskModel(), uret_VeskMembers);
    // The old values must be taken before ApplyToMember runs and the redo value after it; in
    // another order both would hold the same state and undo would have nothing to put back.
    command->TakeUndoValuesOf(ticked);
    for (VeskMemberClass* m : ticked) ApplyToMember(m);
    command->SetRedoValue(veskModel());
    // A mark written with the values it had is no change: no command for
    // an OK that changed nothing.
    if (!command->changedMarks().isEmpty()) VeskModuleUndoController().DoCommand(std::move(command), undoLimit());
  }
  TFormVeskBaseEditor::ActionOKExecute();
}

// QDialog leads accept, reject and closing through done, so the flags are cleared on Cancel as
// well. They have to be, since ticks are written to the marks as soon as they are made.
void TFormVeskMembersViewOptionsEditor::done(int result) {
  TFormVeskBaseEditor::done(result);
  if (p_VeskCommonModel) p_VeskCommonModel->ClearSelected();
}
