#include "VeskCompLoadEditor.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTabBar>
#include <QVBoxLayout>

#include "CompEditCommandTarget.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompEditBooleanCommand.h"
#include "VeskCompEditIntegerCommand.h"
#include "VeskCompMember.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompSystemData.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"

namespace {

int UndoLimit(const VeskSystemDataClass* settings) {
  return settings ? settings->systemData.NumberOfUndoRedoCopies : 6;
}

void SetQuietly(QAbstractButton* button, bool on) {
  const QSignalBlocker block(button);
  button->setChecked(on);
}

}  // namespace

TFrameVeskCompLoadEditor::TFrameVeskCompLoadEditor(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompLoadEditor"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);

  auto* options = new QHBoxLayout;
  chbAnalyseLoadsOnly = new QCheckBox(QStringLiteral("Analyse loads only"), this);
  chbAnalyseLoadsOnly->setToolTip(QStringLiteral("Analyse the loads only, no design check is carried out"));
  chbUseDLD = new QCheckBox(QStringLiteral("Enter loads using DLD"), this);
  chbUseDLD->setToolTip(QStringLiteral("Assign loads using the Defined Load Data editor"));
  chbContinuousBeam = new QCheckBox(QStringLiteral("Continuous beam"), this);
  chbContinuousBeam->setToolTip(QStringLiteral("Unselect to ignore continuity ie treat as single span segments"));
  chbTransferAxial = new QCheckBox(QStringLiteral("Transfer axial"), this);
  options->addWidget(chbAnalyseLoadsOnly);
  options->addWidget(chbUseDLD);
  options->addWidget(chbContinuousBeam);
  options->addWidget(chbTransferAxial);
  gbViewResults = new QGroupBox(QStringLiteral("  View results about "), this);
  rbXAxis = new QRadioButton(QStringLiteral("X Axis"), gbViewResults);
  rbYAxis = new QRadioButton(QStringLiteral("Y Axis"), gbViewResults);
  auto* view = new QHBoxLayout(gbViewResults);
  view->setContentsMargins(4, 0, 4, 0);
  view->addWidget(rbXAxis);
  view->addWidget(rbYAxis);
  options->addWidget(gbViewResults);
  gbDesign = new QGroupBox(QStringLiteral(" Design/Analyse as "), this);
  gbDesign->setToolTip(QStringLiteral("Select the application design check methodology"));
  rbLimitState = new QRadioButton(QStringLiteral("Limit state"), gbDesign);
  rbWorkingStress = new QRadioButton(QStringLiteral("Working stress"), gbDesign);
  auto* design = new QHBoxLayout(gbDesign);
  design->setContentsMargins(4, 0, 4, 0);
  design->addWidget(rbLimitState);
  design->addWidget(rbWorkingStress);
  options->addWidget(gbDesign);
  options->addStretch();
  layout->addLayout(options);

  // Defined load data: buttons instead of the grids.
  pnlDLD = new QWidget(this);
  auto* dld = new QVBoxLayout(pnlDLD);
  btnGravityLoads = new QPushButton(QStringLiteral("Gravity/Vertical Loads"), pnlDLD);
  btnLateralLoads = new QPushButton(QStringLiteral("Lateral/Horizontial Loads"), pnlDLD);
  btnDeflectionProfiles = new QPushButton(QStringLiteral("Set alternative deflection profiles"), pnlDLD);
  btnLoadCombinationData = new QPushButton(QStringLiteral("Load Combination Data"), pnlDLD);
  for (QPushButton* b : {btnGravityLoads, btnLateralLoads, btnDeflectionProfiles, btnLoadCombinationData}) {
    b->setAutoDefault(false);
    dld->addWidget(b);
  }
  dld->addStretch();
  layout->addWidget(pnlDLD, 1);

  pnlGrids = new QWidget(this);
  auto* grids = new QVBoxLayout(pnlGrids);
  grids->setContentsMargins(0, 0, 0, 0);
  lbUDL = new QLabel(QStringLiteral("Right click over the cell to enter RLL or WL variable "), pnlGrids);
  grids->addWidget(lbUDL);
  UDLGrid = new TVeskCellGrid(pnlGrids);
  UDLGrid->setObjectName(QStringLiteral("UDLGrid"));
  UDLGrid->setToolTip(QStringLiteral("User defined loads - applicable to current member only"));
  UDLGrid->SetNumbered(false);
  UDLGrid->SetColumns(16);
  UDLGrid->SetColumnWidthPx(0, 120);
  UDLGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return UDLCellChanged(edit); });
  UDLGrid->verticalHeader()->setDefaultSectionSize(22);
  UDLGrid->setFixedHeight(UDLGrid->horizontalHeader()->sizeHint().height() + 2 * 22 + 4);
  UDLGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grids->addWidget(UDLGrid);
  pcLoads = new QTabWidget(pnlGrids);
  pcLoads->setObjectName(QStringLiteral("pcLoads"));
  FrameXGrid = new TFrameVeskCompLoadGridEditor(pcLoads);
  FrameXGrid->setLoadAxis(lat_XAxis);
  FrameYGrid = new TFrameVeskCompLoadGridEditor(pcLoads);
  FrameYGrid->setLoadAxis(lat_YAxis);
  pcLoads->addTab(FrameXGrid, QStringLiteral("Gravity/Vertical Loads"));
  pcLoads->addTab(FrameYGrid, QStringLiteral("Lateral/Horizontal Loads"));
  grids->addWidget(pcLoads, 1);
  layout->addWidget(pnlGrids, 1);
  setMinimumHeight(335);

  connect(chbUseDLD, &QCheckBox::clicked, this, [this] { ToggleDLD(); });
  for (QCheckBox* box : {chbAnalyseLoadsOnly, chbTransferAxial, chbContinuousBeam})
    connect(box, &QCheckBox::clicked, this, [this, box] { FlagChanged(box); });
  connect(rbLimitState, &QRadioButton::clicked, this, [this] { DesignChanged(true); });
  connect(rbWorkingStress, &QRadioButton::clicked, this, [this] { DesignChanged(false); });
  connect(rbXAxis, &QRadioButton::clicked, this, [this] { AxisChosen(lat_XAxis); });
  connect(rbYAxis, &QRadioButton::clicked, this, [this] { AxisChosen(lat_YAxis); });
  connect(btnLoadCombinationData, &QPushButton::clicked, this, [this] {
    VeskCompMemberClass* mark = currentMember();
    if (inputEditor && RunCompDialog(VeskCompDialogSet::LoadCombinationFactors, *inputEditor, mark) && mark) {
      mark->UpdateAlternativeLoadCombinationData(false);
      SetUDLoadsGridHeaders();
    }
    RaiseCalculate();
  });
  // Loads about Y stay off for studs designed for a range of reactions and
  // for manufactured spans.
  connect(pcLoads->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
    const VeskCompMemberClass* mark = currentMember();
    if (index != 1 || !mark) return;
    QString refusal;
    if (mark->designGroupOfStuds())
      refusal = QStringLiteral(
          "When designing a stud for a range of different reactions loads can only be applied around the X Axis.");
    else if (mark->hasManufactured())
      refusal = QStringLiteral("When applying manufactured material loads can only be applied around the X Axis.");
    if (refusal.isEmpty()) return;
    ShowMessageDialog(this, nullptr, refusal, helpKeyword);
    QMetaObject::invokeMethod(pcLoads, [this] { pcLoads->setCurrentIndex(0); }, Qt::QueuedConnection);
  });
  connect(pcLoads, &QTabWidget::currentChanged, this, [this](int index) {
    if (auto* grid = qobject_cast<TFrameVeskCompLoadGridEditor*>(pcLoads->widget(index))) grid->ShowFrame();
  });
  for (TFrameVeskCompLoadGridEditor* grid : {FrameXGrid, FrameYGrid}) {
    TFrameVeskCompLoadGridEditor* other = grid == FrameXGrid ? FrameYGrid : FrameXGrid;
    grid->onCalculate = [this] { RaiseCalculate(); };
    grid->onMagnitudeChange = [this] {
      if (!p_Refreshing && onMagnitudeChange) onMagnitudeChange();
    };
    grid->onRefreshMember = [this] {
      if (!p_Refreshing && onRefreshMember) onRefreshMember();
    };
    grid->onCopyLoad = [other] { other->RefreshControls(); };
    grid->onCombinationChange = [this] { SetUDLoadsGridHeaders(); };
    grid->onUDLChange = [this] { FillUDLGrid(); };
  }
}

TFrameVeskCompLoadEditor::~TFrameVeskCompLoadEditor() = default;

VeskCompMemberClass* TFrameVeskCompLoadEditor::currentMember() const {
  VeskCompModelClass* model = comp_edit_command::CompModelOf(veskModel());
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

void TFrameVeskCompLoadEditor::InitialiseDataOnly(VeskObjectClass* job, IVeskJobModel* model,
                                                  VeskSystemDataClass* settings) {
  FrameXGrid->InitialiseDataOnly(job, model, settings);
  FrameYGrid->InitialiseDataOnly(job, model, settings);
  TFrameVeskBaseEmptyEditor::InitialiseDataOnly(job, model, settings);
}

void TFrameVeskCompLoadEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                              VeskSystemDataClass* settings) {
  FrameXGrid->inputEditor = inputEditor;
  FrameYGrid->inputEditor = inputEditor;
  FrameXGrid->InitialiseData(job, model, settings);
  FrameYGrid->InitialiseData(job, model, settings);
  TFrameVeskBaseEmptyEditor::InitialiseData(job, model, settings);
}

void TFrameVeskCompLoadEditor::ShowFrame() {
  FrameXGrid->ShowFrame();
  FrameYGrid->ShowFrame();
}

void TFrameVeskCompLoadEditor::setLoadAxis(LoadAxisTypeSet axis) {
  p_LoadAxis = axis;
  SetQuietly(axis == lat_XAxis ? rbXAxis : rbYAxis, true);
}

void TFrameVeskCompLoadEditor::RefreshControls() {
  p_Refreshing = true;
  TFrameVeskBaseEmptyEditor::RefreshControls();
  const VeskCompSystemDataClass* comp = veskSystemData() ? veskSystemData()->compSystemData() : nullptr;
  const bool udl = !comp || comp->compData.ShowUDLListEditor;
  lbUDL->setVisible(udl);
  UDLGrid->setVisible(udl);
  setMinimumHeight(udl ? 335 : 258);
  VeskCompMemberClass* mark = currentMember();
  for (QWidget* w : std::initializer_list<QWidget*>{chbAnalyseLoadsOnly, chbUseDLD, chbContinuousBeam,
                                                    chbTransferAxial, gbViewResults, gbDesign, UDLGrid})
    w->setEnabled(mark != nullptr);
  if (mark) {
    const bool column = mark->isColumn();
    pcLoads->setTabText(0, column ? QStringLiteral("Loads about X-axis") : QStringLiteral("Gravity/Vertical Loads"));
    pcLoads->setTabText(1, column ? QStringLiteral("Loads about Y-axis") : QStringLiteral("Lateral/Horizontal Loads"));
    pcLoads->setTabToolTip(0, QStringLiteral("Apply Global loads vertically (gravity) for beams OR Laterally (+ve to "
                                             "left) for columns"));
    pcLoads->setTabToolTip(1, QStringLiteral("Add Global Lateral loads for beams or columns (+ve out of screen)"));
    pcLoads->setTabVisible(1, mark->canApplyLateralLoad());
    SetQuietly(chbUseDLD, mark->useVeskDLDLoadStructure());
    SetQuietly(chbAnalyseLoadsOnly, mark->analyseLoadsOnly());
    SetQuietly(chbTransferAxial, mark->transferAxial());
    SetQuietly(chbContinuousBeam, mark->continuousBeam());
    SetQuietly(rbLimitState, mark->markDesignMethod() == dmt_LimitState);
    SetQuietly(rbWorkingStress, mark->markDesignMethod() == dmt_PermissibleStress);
    setLoadAxis(mark->currentAxis());
    chbContinuousBeam->setEnabled(mark->numberOfMemberSpans() > 1);
  }
  ShowPanels();
  UpdateViewGroups();
  SetUDLoadsGridHeaders();
  FillUDLGrid();
  FrameXGrid->RefreshControls();
  FrameYGrid->RefreshControls();
  p_Refreshing = false;
  MuteChangeEvents = false;
}

void TFrameVeskCompLoadEditor::ShowPanels() {
  const VeskCompMemberClass* mark = currentMember();
  const bool dld = mark && mark->useVeskDLDLoadStructure();
  pnlDLD->setVisible(dld);
  pnlGrids->setVisible(!dld);
  const VeskCompSystemDataClass* comp = veskSystemData() ? veskSystemData()->compSystemData() : nullptr;
  btnDeflectionProfiles->setVisible(showVovevAveva && comp && comp->compData.UseHalfLayEqn);
  // The load combination and deflection profile editors are not plugged in.
  btnGravityLoads->setEnabled(false);
  btnLateralLoads->setEnabled(false);
  btnDeflectionProfiles->setEnabled(false);
  btnLoadCombinationData->setEnabled(mark && inputEditor && HasCompDialog(VeskCompDialogSet::LoadCombinationFactors));
}

void TFrameVeskCompLoadEditor::UpdateViewGroups() {
  const VeskCompMemberClass* mark = currentMember();
  const bool both = mark && mark->canApplyLateralLoad() &&
                    (mark->hasBothResults() || mark->hasBothLoads() || !mark->applySameSpan());
  gbViewResults->setVisible(both);
}

void TFrameVeskCompLoadEditor::RaiseCalculate() {
  if (p_Refreshing || !currentMember()) return;
  if (onCalculate) onCalculate();
  UpdateViewGroups();
}

void TFrameVeskCompLoadEditor::ToggleDLD() {
  VeskCompMemberClass* mark = currentMember();
  if (!mark) return;
  if (MessageDialogDimmed(this, nullptr,
                          QStringLiteral("Changing the load entry option will delete all of the current loads. Do you "
                                         "wish to proceed?"),
                          VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    SetQuietly(chbUseDLD, mark->useVeskDLDLoadStructure());
    return;
  }
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompEditBooleanCommand>(veskModel(), uret_UseVeskDLDLoadStructure),
      UndoLimit(veskSystemData()));
  command->SetUndoValue(mark->useVeskDLDLoadStructure());
  mark->setUseVeskDLDLoadStructure(!mark->useVeskDLDLoadStructure());
  command->SetRedoValue(mark->useVeskDLDLoadStructure());
  SetQuietly(chbUseDLD, mark->useVeskDLDLoadStructure());
  RaiseCalculate();
  ShowPanels();
}

void TFrameVeskCompLoadEditor::FlagChanged(QCheckBox* box) {
  VeskCompMemberClass* mark = currentMember();
  if (!mark || p_Refreshing) return;
  const VeskUndoRedoEditTypeSet kind = box == chbAnalyseLoadsOnly ? uret_AnalyseLoadsOnly
                                       : box == chbTransferAxial  ? uret_TransferAxial
                                                                  : uret_ContinuesBeam;
  const auto get = [&] {
    return box == chbAnalyseLoadsOnly ? mark->analyseLoadsOnly()
           : box == chbTransferAxial  ? mark->transferAxial()
                                      : mark->continuousBeam();
  };
  auto* command = VeskModuleUndoController().DoCommand(std::make_unique<VeskCompEditBooleanCommand>(veskModel(), kind),
                                                       UndoLimit(veskSystemData()));
  command->SetUndoValue(get());
  if (box == chbAnalyseLoadsOnly)
    mark->setAnalyseLoadsOnly(box->isChecked());
  else if (box == chbTransferAxial)
    mark->setTransferAxial(box->isChecked());
  else
    mark->setContinuousBeam(box->isChecked());
  command->SetRedoValue(get());
  RaiseCalculate();
}

void TFrameVeskCompLoadEditor::DesignChanged(bool limitState) {
  VeskCompMemberClass* mark = currentMember();
  if (!mark || p_Refreshing) return;
  const DesignMethodTypeSet method = limitState ? dmt_LimitState : dmt_PermissibleStress;
  if (mark->markDesignMethod() == method) return;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompEditIntegerCommand>(veskModel(), uret_MarkDesignMethod), UndoLimit(veskSystemData()));
  command->SetUndoValue(qint32(mark->markDesignMethod()));
  mark->setMarkDesignMethod(method);
  command->SetRedoValue(qint32(mark->markDesignMethod()));
  RaiseCalculate();
}

void TFrameVeskCompLoadEditor::AxisChosen(LoadAxisTypeSet axis) {
  VeskCompMemberClass* mark = currentMember();
  if (!mark || p_Refreshing) return;
  p_LoadAxis = axis;
  mark->setCurrentAxis(axis);
  if (onAxisChange) onAxisChange();
}

// ---- the UD load list grid ----

void TFrameVeskCompLoadEditor::SetUDLoadsGridHeaders() {
  const VeskCompMemberClass* mark = currentMember();
  const VeskCompLCFactorsCollectionClass* headings = mark ? mark->LCFactorsCollection() : nullptr;
  for (int i = 1; i <= 15; ++i)
    UDLGrid->SetHeading(i, headings && i <= headings->numberOfLoadCombinationFactors()
                               ? headings->GetLoadCombinationFactors(i)->name()
                               : QString());
}

void TFrameVeskCompLoadEditor::FillUDLGrid() {
  const VeskCompMemberClass* mark = currentMember();
  UDLGrid->SetDataRowCount(2);
  for (int row = 0; row < 2; ++row) {
    UDLGrid->SetReadOnlyCell(row, 0, row == 0 ? QStringLiteral("UDL list 1 (UDL1)(kPa)")
                                              : QStringLiteral("UDL list 2 (UDL2)(kPa)"));
    const VeskCompMemberUDLoadClass* list = mark ? mark->GetMemberUDLoad(row + 2) : nullptr;
    for (int c = 1; c <= 15; ++c) {
      const UDLoadCaseClass* entry = list ? list->GetUDLoadCase(c) : nullptr;
      if (entry)
        UDLGrid->SetTextCell(row, c, entry->magnitude());
      else
        UDLGrid->ClearCell(row, c);
      UDLGrid->SetCellAlignment(row, c, Qt::AlignCenter);
    }
  }
  SizeUDLColumns();
}

// Fifteen equal columns; the titles take what is left.
void TFrameVeskCompLoadEditor::SizeUDLColumns() {
  const int client = UDLGrid->viewport()->width();
  const int width = std::max(20, (client - 120) / 15);
  for (int c = 1; c <= 15; ++c) UDLGrid->setColumnWidth(c, width);
  UDLGrid->setColumnWidth(0, std::max(120, client - 15 * width));
}

void TFrameVeskCompLoadEditor::resizeEvent(QResizeEvent* event) {
  TFrameVeskBaseEmptyEditor::resizeEvent(event);
  SizeUDLColumns();
}

void TFrameVeskCompLoadEditor::showEvent(QShowEvent* event) {
  TFrameVeskBaseEmptyEditor::showEvent(event);
  SizeUDLColumns();
}

TVeskCellVerdict TFrameVeskCompLoadEditor::UDLCellChanged(const TVeskCellEdit& edit) {
  if (p_Refreshing) return TVeskCellVerdict::Accept();
  QString stored;
  if (!AcceptUDLoadCellText(edit.Text, stored)) return TVeskCellVerdict::Refuse(UDLoadCellMessage());
  const bool changed = SetMemberUDLoadCell(veskModel(), veskSystemData(), edit.Row + 1, edit.Column, edit.Text);
  // Shows the stored text ("WIND" for "wind").
  UDLGrid->SetTextCell(edit.Row, edit.Column, stored);
  UDLGrid->SetCellAlignment(edit.Row, edit.Column, Qt::AlignCenter);
  if (changed) RaiseCalculate();
  return TVeskCellVerdict::Accept();
}
