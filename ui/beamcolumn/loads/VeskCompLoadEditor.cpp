/*
 * Edits the loads of the current member and switches between three bodies: the load grids with the
 * UD load lists, the buttons for defined load data, and the panel of load combinations of a frame
 * mark. RefreshControls reads the member and the frame model into the controls, with p_Refreshing
 * set so that the change handlers stay quiet. A user's change goes the other way: the handler
 * records an undo command, writes the model and calls RaiseCalculate, which passes the request to
 * the owner. The lateral grid and the frame panel are made when first needed, so code that touches
 * them has to allow for null.
 */
#include "VeskCompLoadEditor.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QListWidget>
#include <QSplitter>
#include <QTabBar>
#include <QVBoxLayout>

#include "CompEditCommandTarget.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompDeflectionProfilesEditor.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompEditBooleanCommand.h"
#include "VeskCompEditIntegerCommand.h"
#include "VeskCompEditObjectCommand.h"
#include "VeskCompFrameLoad.h"
#include "CompCombinationDialogs.h"
#include "VeskCompFrameLoadCombination.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMFEditBooleanCommand.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompMemberUDLoad.h"
#include "VeskCompSystemData.h"
#include "VeskCompWindDataEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskSystemData.h"

namespace {

// Blocks the button's signals while a model value is shown, so that showing it is not taken for a
// user's choice.
void SetQuietly(QAbstractButton* button, bool on) {
  const QSignalBlocker block(button);
  button->setChecked(on);
}

constexpr int kUdlRowHeight = 22;

// The load lists' grid: its heading and both rows, above the scroll bar
// when it has one.
int UdlListsGridHeight(const TVeskCellGrid& grid, bool scrolls) {
  // The rows and the allowance come to 2 * 22 + 4 = 48 px on top of the heading. The vertical
  // scroll bar is switched off, so a height below this would hide the second list with no way to
  // reach it.
  return grid.horizontalHeader()->sizeHint().height() + 2 * kUdlRowHeight + 4 +
         (scrolls ? grid.horizontalScrollBar()->sizeHint().height() : 0);
}

}  // namespace

// Builds the option row and the two bodies for ordinary marks. The frame panel is left to
// FramePanel and the lateral grid to FrameYGrid; the lateral tab holds just an empty layout until
// then.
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
  chbFrameContinuous = new QCheckBox(QStringLiteral("Continuous beam"), this);
  chbFrameContinuous->setToolTip(QStringLiteral("Unselect to ignore continuity at supports"));
  chbUseLinear = new QCheckBox(QStringLiteral("Use linear actions"), this);
  chbUseNonlinear = new QCheckBox(QStringLiteral("Use nonlinear actions"), this);
  for (QCheckBox* box : {chbFrameContinuous, chbUseLinear, chbUseNonlinear}) options->addWidget(box);
  // The axis buttons and the design buttons sit in group boxes of their own: radio buttons exclude
  // one another within one parent, so the two choices stay independent.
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
  btnWindParameters = new QPushButton(QStringLiteral("Set wind parameters"), pnlGrids);
  btnWindParameters->setObjectName(QStringLiteral("btnWindParameters"));
  btnWindParameters->setAutoDefault(false);
  auto* udlHeader = new QHBoxLayout;
  udlHeader->addWidget(lbUDL, 1);
  udlHeader->addWidget(btnWindParameters);
  grids->addLayout(udlHeader);
  UDLGrid = new TVeskCellGrid(pnlGrids);
  UDLGrid->setObjectName(QStringLiteral("UDLGrid"));
  UDLGrid->setToolTip(QStringLiteral("User defined loads - applicable to current member only"));
  UDLGrid->SetNumbered(false);
  // Column 0 holds the title of the list and columns 1 to 15 the load combinations, so a column
  // number is also the number of its combination.
  UDLGrid->SetColumns(16);
  UDLGrid->SetColumnWidthPx(0, 120);
  // An edit in the grid and a variable placed from the context menu both pass through
  // UDLCellChanged, so both follow the same text rule.
  UDLGrid->SetCellCheck([this](const TVeskCellEdit& edit) { return UDLCellChanged(edit); });
  UDLGrid->verticalHeader()->setDefaultSectionSize(kUdlRowHeight);
  UDLGrid->setFixedHeight(UdlListsGridHeight(*UDLGrid, false));
  UDLGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grids->addWidget(UDLGrid);
  pcLoads = new QTabWidget(pnlGrids);
  pcLoads->setObjectName(QStringLiteral("pcLoads"));
  FrameXGrid = new TFrameVeskCompLoadGridEditor(pcLoads);
  FrameXGrid->setLoadAxis(lat_XAxis);
  pcLoads->addTab(FrameXGrid, QStringLiteral("Gravity/Vertical Loads"));
  auto* lateral = new QWidget(pcLoads);
  new QVBoxLayout(lateral);
  lateral->layout()->setContentsMargins(0, 0, 0, 0);
  pcLoads->addTab(lateral, QStringLiteral("Lateral/Horizontal Loads"));
  grids->addWidget(pcLoads, 1);
  layout->addWidget(pnlGrids, 1);

  // Shown by the mark they serve: until then no size is asked of them.
  pnlDLD->hide();
  setMinimumHeight(335);

  // The boxes and radio buttons are wired to clicked, which Qt emits for a user's action and not
  // for setChecked.
  connect(chbUseDLD, &QCheckBox::clicked, this, [this] { ToggleDLD(); });
  for (QCheckBox* box : {chbAnalyseLoadsOnly, chbTransferAxial, chbContinuousBeam})
    connect(box, &QCheckBox::clicked, this, [this, box] { FlagChanged(box); });
  connect(chbFrameContinuous, &QCheckBox::clicked, this, [this] { FlagChanged(chbFrameContinuous); });
  for (QCheckBox* box : {chbUseLinear, chbUseNonlinear})
    connect(box, &QCheckBox::clicked, this, [this, box] { FrameActionsChanged(box); });
  connect(rbLimitState, &QRadioButton::clicked, this, [this] { DesignChanged(true); });
  connect(rbWorkingStress, &QRadioButton::clicked, this, [this] { DesignChanged(false); });
  connect(rbXAxis, &QRadioButton::clicked, this, [this] { AxisChosen(lat_XAxis); });
  connect(rbYAxis, &QRadioButton::clicked, this, [this] { AxisChosen(lat_YAxis); });
  connect(btnLoadCombinationData, &QPushButton::clicked, this, [this] { OpenLoadCombinationEditor(); });
  // This calls onCalculate directly and not through RaiseCalculate, so the view group is not
  // updated here.
  connect(btnDeflectionProfiles, &QPushButton::clicked, this, [this] {
    RunCompAlternativeDeflectionEditor(this, veskJob(), veskModel(), veskSystemData());
    if (onCalculate) onCalculate();
  });
  // With an input editor the wind dialog runs on it; otherwise the windDataOver callback serves,
  // and then the recalculation is raised here. ShowPanels enables the button when one of the two
  // is there and the mark has wind data.
  connect(btnWindParameters, &QPushButton::clicked, this, [this] {
    VeskCompMemberClass* mark = currentMember();
    if (inputEditor) {
      RunCompWindDataEditor(*inputEditor, mark);
    } else if (mark && windDataOver) {
      windDataOver(*mark);
      RaiseCalculate();
    }
  });
  connect(btnGravityLoads, &QPushButton::clicked, this, [this] { OpenCombinedLoads(lat_XAxis, false); });
  connect(btnLateralLoads, &QPushButton::clicked, this, [this] { OpenCombinedLoads(lat_YAxis, false); });
  // The tab bar reports the click before it changes the page, so going back to page 0 at once
  // would be undone by that change. The queued call runs later, from the event loop.
  connect(pcLoads->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
    if (!MayShowLoadPage(index))
      QMetaObject::invokeMethod(pcLoads, [this] { pcLoads->setCurrentIndex(0); }, Qt::QueuedConnection);
  });
  ActionPlaceRLL = new QAction(QStringLiteral("Place roof live load variable"), this);
  ActionPlaceRLL->setToolTip(QStringLiteral("Calculates the roof live load based on the current span and spacing."));
  ActionPlaceWind = new QAction(QStringLiteral("Place Wind Variable"), this);
  // The actions place the same texts a user could type, "RLL" and "WIND", into the current cell.
  connect(ActionPlaceRLL, &QAction::triggered, this, [this] { PlaceUDLVariable(QStringLiteral("RLL")); });
  connect(ActionPlaceWind, &QAction::triggered, this, [this] { PlaceUDLVariable(QStringLiteral("WIND")); });
  UDLGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
  UDLGrid->addAction(ActionPlaceRLL);
  UDLGrid->addAction(ActionPlaceWind);
  // Opening the lateral page for the first time is what creates its grid, through FrameYGrid.
  connect(pcLoads, &QTabWidget::currentChanged, this, [this, lateral](int index) {
    if (pcLoads->widget(index) == lateral) FrameYGrid()->ShowFrame();
    if (pcLoads->widget(index) == FrameXGrid) FrameXGrid->ShowFrame();
  });
  WireGrid(FrameXGrid);
}

TFrameVeskCompLoadEditor::FrameLoadsPanel& TFrameVeskCompLoadEditor::FramePanel() {
  // pnlFrame marks the panel as made: the first call builds it and later calls return it as it is.
  // The references below are aliases into p_Frame, so assigning them fills the members.
  if (p_Frame.pnlFrame) return p_Frame;
  QWidget*& pnlFrame = p_Frame.pnlFrame;
  QListWidget*& lbFrameLoads = p_Frame.lbFrameLoads;
  QList<QRadioButton*>& rbCombinations = p_Frame.rbCombinations;
  QPushButton*& btnCombinationData = p_Frame.btnCombinationData;
  QPushButton*& btnClearAll = p_Frame.btnClearAll;
  QPushButton*& btnCombinedLoads = p_Frame.btnCombinedLoads;
  auto* layout = static_cast<QVBoxLayout*>(this->layout());
  pnlFrame = new QWidget(this);
  auto* frame = new QHBoxLayout(pnlFrame);
  frame->setContentsMargins(0, 0, 0, 0);
  auto* split = new QSplitter(Qt::Horizontal, pnlFrame);
  auto* left = new QWidget(split);
  left->setMinimumWidth(150);
  left->setMaximumWidth(300);
  auto* leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->addWidget(new QLabel(QStringLiteral("Load list"), left));
  lbFrameLoads = new QListWidget(left);
  lbFrameLoads->setObjectName(QStringLiteral("lbFrameLoads"));
  leftLayout->addWidget(lbFrameLoads, 1);
  auto* centre = new QWidget(split);
  auto* centreLayout = new QVBoxLayout(centre);
  centreLayout->setContentsMargins(4, 0, 0, 0);
  centreLayout->setSpacing(0);
  // Button n sits at index n - 1 of the list and shows combination n. The lambda takes n by value,
  // since the loop variable is gone when the button is clicked.
  for (int n = 1; n <= 15; ++n) {
    auto* rb = new QRadioButton(centre);
    rbCombinations << rb;
    centreLayout->addWidget(rb);
    connect(rb, &QRadioButton::clicked, this, [this, n] { ShowCombination(n); });
  }
  auto* frameButtons = new QHBoxLayout;
  btnCombinationData = new QPushButton(QStringLiteral("Combination data"), centre);
  btnClearAll = new QPushButton(QStringLiteral("Clear All combinations"), centre);
  btnCombinedLoads = new QPushButton(QStringLiteral("Combined loads"), centre);
  for (QPushButton* b : {btnCombinationData, btnClearAll, btnCombinedLoads}) {
    b->setAutoDefault(false);
    frameButtons->addWidget(b);
  }
  frameButtons->addStretch();
  centreLayout->addLayout(frameButtons);
  centreLayout->addStretch();
  split->addWidget(left);
  split->addWidget(centre);
  split->setStretchFactor(1, 1);
  frame->addWidget(split);
  layout->addWidget(pnlFrame, 1);
  pnlFrame->hide();
  // itemChanged also fires when code sets a check state. Without the test, filling the list would
  // record an undo command for loads the user did not touch.
  connect(lbFrameLoads, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!p_Refreshing) SetFrameLoadApplied(p_Frame.lbFrameLoads->row(item), item->checkState() == Qt::Checked);
  });
  connect(btnClearAll, &QPushButton::clicked, this, [this] { ClearAllCombinations(); });
  // After OK the frame member takes over the factors set on the current member, and only then are
  // the captions read again.
  connect(btnCombinationData, &QPushButton::clicked, this, [this] {
    VeskCompMemberClass* mark = currentMember();
    if (RunCompDialog(VeskCompDialogSet::LoadCombinationFactors, inputEditor, combinationFactorsOver, mark)) {
      if (VeskCompMemberClass* fm = frameMember()) fm->UpdateFrameModelLoadCombinationFactors(mark);
      CaptionCombinations();
    }
    RaiseCalculate();
  });
  connect(btnCombinedLoads, &QPushButton::clicked, this, [this] { OpenCombinedLoads(p_LoadAxis, true); });
  // The panel can be made from within RefreshControls, where the flag is already set. Putting the
  // former value back, instead of false, keeps the rest of that refresh quiet.
  const bool refreshing = p_Refreshing;
  p_Refreshing = true;
  RefreshFramePanel();
  p_Refreshing = refreshing;
  return p_Frame;
}

void TFrameVeskCompLoadEditor::RefreshFramePanel() {
  if (!p_Frame.pnlFrame) return;
  // Combination 0 means that none is shown; the radio buttons then stay as they are. Combination 3
  // checks the button at index 2.
  if (const int n = shownCombination()) SetQuietly(p_Frame.rbCombinations[n - 1], true);
  FillFrameLoads();
  CaptionCombinations();
  EnableFramePanelButtons();
}

void TFrameVeskCompLoadEditor::EnableFramePanelButtons() {
  if (!p_Frame.pnlFrame) return;
  const VeskCompMemberClass* mark = currentMember();
  p_Frame.btnCombinedLoads->setEnabled(mark != nullptr);
  p_Frame.btnCombinationData->setEnabled(
      mark && CanRunCompDialog(VeskCompDialogSet::LoadCombinationFactors, inputEditor, combinationFactorsOver));
}

// Both grids report through the same callbacks. The lambdas read the owner's callbacks when they
// run, so the owner may set them after this call; what a grid reports during a refresh is dropped.
void TFrameVeskCompLoadEditor::WireGrid(TFrameVeskCompLoadGridEditor* grid) {
  grid->onCalculate = [this] { RaiseCalculate(); };
  grid->onMagnitudeChange = [this] {
    if (!p_Refreshing && onMagnitudeChange) onMagnitudeChange();
  };
  grid->onRefreshMember = [this] {
    if (!p_Refreshing && onRefreshMember) onRefreshMember();
  };
  // A load moved to the other axis: that grid shows it, once it is made.
  grid->onCopyLoad = [this, grid] {
    if (grid != FrameXGrid)
      FrameXGrid->RefreshControls();
    else if (p_FrameYGrid)
      p_FrameYGrid->RefreshControls();
  };
  // Headings and UD load lists belong to the member, not to one grid, so a change made in either
  // grid is shown in the list above them.
  grid->onCombinationChange = [this] { SetUDLoadsGridHeaders(); };
  grid->onUDLChange = [this] { FillUDLGrid(); };
}

// Made on demand: most marks are opened on their gravity loads only.
TFrameVeskCompLoadGridEditor* TFrameVeskCompLoadEditor::FrameYGrid() {
  if (p_FrameYGrid) return p_FrameYGrid;
  QWidget* page = pcLoads->widget(1);
  // Stored in the member before the grid is wired and filled, so a call that comes back here finds
  // it instead of making a second one.
  p_FrameYGrid = new TFrameVeskCompLoadGridEditor(page);
  p_FrameYGrid->setLoadAxis(lat_YAxis);
  page->layout()->addWidget(p_FrameYGrid);
  WireGrid(p_FrameYGrid);
  // The grid missed InitialiseData of this frame, so it is given the same dialog hooks and data
  // now. The hooks go first, as they do there. Without settings the fill is left to the next
  // InitialiseData.
  p_FrameYGrid->inputEditor = inputEditor;
  p_FrameYGrid->combinationFactorsOver = combinationFactorsOver;
  if (veskSystemData()) p_FrameYGrid->InitialiseData(veskJob(), veskModel(), veskSystemData());
  // Qt keeps a child hidden when it is added to a parent that is already visible, so it has to be
  // shown explicitly.
  if (page->isVisible()) p_FrameYGrid->show();
  return p_FrameYGrid;
}

TFrameVeskCompLoadEditor::~TFrameVeskCompLoadEditor() = default;

VeskCompMemberClass* TFrameVeskCompLoadEditor::currentMember() const {
  VeskCompModelClass* model = comp_edit_command::CompModelOf(veskModel());
  // Null when the model is not a beam/column model, when nothing is current, or when the current
  // member is of another type. Handlers test for it before they change anything.
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

void TFrameVeskCompLoadEditor::InitialiseDataOnly(VeskObjectClass* job, IVeskJobModel* model,
                                                  VeskSystemDataClass* settings) {
  FrameXGrid->InitialiseDataOnly(job, model, settings);
  // The lateral grid exists only once it has been asked for; until then there is nothing to pass
  // on, and FrameYGrid gives it the data when it makes it.
  if (p_FrameYGrid) p_FrameYGrid->InitialiseDataOnly(job, model, settings);
  TFrameVeskBaseEmptyEditor::InitialiseDataOnly(job, model, settings);
}

void TFrameVeskCompLoadEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                              VeskSystemDataClass* settings) {
  // The grids are filled once, by this frame's refresh below.
  for (TFrameVeskCompLoadGridEditor* grid : {FrameXGrid, p_FrameYGrid}) {
    // The second entry is null while the lateral grid has not been made.
    if (!grid) continue;
    grid->inputEditor = inputEditor;
    grid->combinationFactorsOver = combinationFactorsOver;
    grid->InitialiseDataForOwnerRefresh(job, model, settings);
  }
  TFrameVeskBaseEmptyEditor::InitialiseData(job, model, settings);
}

void TFrameVeskCompLoadEditor::ShowFrame() {
  FrameXGrid->ShowFrame();
  if (p_FrameYGrid) p_FrameYGrid->ShowFrame();
}

// Sets the frame's axis and its button without writing to the member or telling the owner;
// AxisChosen does both for a click.
void TFrameVeskCompLoadEditor::setLoadAxis(LoadAxisTypeSet axis) {
  p_LoadAxis = axis;
  SetQuietly(axis == lat_XAxis ? rbXAxis : rbYAxis, true);
}

void TFrameVeskCompLoadEditor::RefreshControls() {
  // Held until the end of the refresh, so that filling controls and grids neither records commands
  // nor asks for a calculation.
  p_Refreshing = true;
  TFrameVeskBaseEmptyEditor::RefreshControls();
  const VeskCompSystemDataClass* comp = veskSystemData() ? veskSystemData()->compSystemData() : nullptr;
  // Without settings the UD load lists are shown. Hiding them also lowers the minimum height, from
  // 335 to 258.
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
    // The lateral page is hidden, not removed, so page index 1 keeps its meaning for FrameYGrid
    // and MayShowLoadPage.
    pcLoads->setTabVisible(1, mark->canApplyLateralLoad());
    SetQuietly(chbUseDLD, mark->useVeskDLDLoadStructure());
    SetQuietly(chbAnalyseLoadsOnly, mark->analyseLoadsOnly());
    SetQuietly(chbTransferAxial, mark->transferAxial());
    SetQuietly(chbContinuousBeam, mark->continuousBeam());
    // Qt does not let the checked button of an exclusive pair be unchecked directly. Going from
    // limit state to working stress, the first call has no effect and the second one moves the
    // mark.
    SetQuietly(rbLimitState, mark->markDesignMethod() == dmt_LimitState);
    SetQuietly(rbWorkingStress, mark->markDesignMethod() == dmt_PermissibleStress);
    setLoadAxis(mark->currentAxis());
    // Continuity needs at least two spans, so the box is greyed for a member with one.
    chbContinuousBeam->setEnabled(mark->numberOfMemberSpans() > 1);
    SetQuietly(chbFrameContinuous, mark->continuousBeam());
    chbFrameContinuous->setEnabled(mark->numberOfMemberSpans() > 1);
  }
  VeskCompFrameModelClass* fm = frameModel();
  // Both boxes can be on at once. They come from the frame model and are unchecked when there is
  // none.
  SetQuietly(chbUseLinear, fm && fm->useMemberLoads());
  SetQuietly(chbUseNonlinear, fm && fm->useAdditionalLoads());
  // The first combination decides whether nonlinear actions can be chosen. The count is tested
  // first, as combination 1 need not exist.
  chbUseNonlinear->setEnabled(fm && fm->numberOfLoadCombinations() >= 1 &&
                              fm->GetLoadCombination(1)->hasNonlinearLoad());
  // Set before the two calls below: they fill the load list and check the radio button from
  // p_Shown, also when ShowPanels makes the panel for the first time.
  p_Shown = fm ? fm->currentLoadCombination() : nullptr;
  RefreshFramePanel();
  ShowPanels();
  UpdateViewGroups();
  SetUDLoadsGridHeaders();
  FillUDLGrid();
  // The grids are refreshed while p_Refreshing is still set, so their callbacks do not reach the
  // owner.
  FrameXGrid->RefreshControls();
  if (p_FrameYGrid) p_FrameYGrid->RefreshControls();
  p_Refreshing = false;
  MuteChangeEvents = false;
}

void TFrameVeskCompLoadEditor::ShowPanels() {
  const VeskCompMemberClass* mark = currentMember();
  const MemberTypeSet type = mark ? mark->memberType() : mt_None;
  // The bodies exclude one another. A frame mark gets the frame panel, an mt_CompAnc mark none of
  // the three, and the remaining marks get the DLD buttons or the grids according to their own
  // setting. With no mark at all the grids are shown.
  const bool frameMark = type == mt_CompFrame || type == mt_CompFrameAltGeo;
  const bool ordinary = mark && !frameMark && type != mt_CompAnc;
  const bool dld = ordinary && mark->useVeskDLDLoadStructure();
  pnlDLD->setVisible(dld);
  pnlGrids->setVisible(!dld && (ordinary || !mark));
  // A frame mark without a frame model shows no panel. The panel is made here when first needed,
  // and one that exists is hidden again for other marks.
  const bool framePanel = frameMark && frameModel();
  if (framePanel) FramePanel();
  if (p_Frame.pnlFrame) p_Frame.pnlFrame->setVisible(framePanel);
  for (QWidget* w : std::initializer_list<QWidget*>{chbAnalyseLoadsOnly, chbUseDLD, chbContinuousBeam, chbTransferAxial})
    w->setVisible(!frameMark);
  for (QWidget* w : std::initializer_list<QWidget*>{chbFrameContinuous, chbUseLinear, chbUseNonlinear})
    w->setVisible(frameMark);
  // Also needed when the panel was made earlier, as its buttons depend on the current mark.
  EnableFramePanelButtons();
  const VeskCompSystemDataClass* comp = veskSystemData() ? veskSystemData()->compSystemData() : nullptr;
  btnDeflectionProfiles->setVisible(showVovevAveva && comp && comp->compData.UseHalfLayEqn);
  btnGravityLoads->setEnabled(dld);
  btnLateralLoads->setEnabled(dld);
  const VeskCompModelClass* library = comp_edit_command::CompModelOf(veskModel());
  btnDeflectionProfiles->setEnabled(mark && library && library->compCommonDataCollection());
  btnLoadCombinationData->setEnabled(
      mark && CanRunCompDialog(VeskCompDialogSet::LoadCombinationFactors, inputEditor, combinationFactorsOver));
  btnWindParameters->setEnabled(mark && (inputEditor || windDataOver) && mark->windData());
}

void TFrameVeskCompLoadEditor::UpdateViewGroups() {
  const VeskCompMemberClass* mark = currentMember();
  // The choice of axis is offered when lateral loads are allowed and one of three things holds:
  // results about both axes, loads about both axes, or spans that differ between them. With loads
  // about X alone, no results about Y and the same spans, the group is hidden.
  const bool both = mark && mark->canApplyLateralLoad() &&
                    (mark->hasBothResults() || mark->hasBothLoads() || !mark->applySameSpan());
  gbViewResults->setVisible(both);
}

void TFrameVeskCompLoadEditor::OpenCombinedLoads(LoadAxisTypeSet axis, bool viewMode) {
  if (!currentMember()) return;
  // onRefreshMember is called when the editor returns false; the calculation is raised in both
  // cases.
  if (!RunCompLoadCombinationEditor(this, veskJob(), veskModel(), veskSystemData(), axis, viewMode, showVovevAveva) &&
      onRefreshMember)
    onRefreshMember();
  RaiseCalculate();
}

void TFrameVeskCompLoadEditor::RaiseCalculate() {
  // During a refresh, or without a member, nothing is raised, so handlers can call this without
  // testing either.
  if (p_Refreshing || !currentMember()) return;
  if (onCalculate) onCalculate();
  // Comes after the calculation, because results about both axes are one of the reasons to show
  // the view group.
  UpdateViewGroups();
}

void TFrameVeskCompLoadEditor::ToggleDLD() {
  VeskCompMemberClass* mark = currentMember();
  if (!mark) return;
  // By now the click has already flipped the box. If the user does not agree, it is set back from
  // the member, which has not been changed.
  if (MessageDialogDimmed(this, nullptr,
                          QStringLiteral("Changing the load entry option will delete all of the current loads. Do you "
                                         "wish to proceed?"),
                          VeskMsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) {
    SetQuietly(chbUseDLD, mark->useVeskDLDLoadStructure());
    return;
  }
  // The command is put on the undo list first and then given its values: the old one before the
  // setter runs, the new one after it. Reading the new value back from the member records what the
  // member really holds.
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompEditBooleanCommand>(veskModel(), uret_UseVeskDLDLoadStructure),
      UndoRedoCopiesOf(veskSystemData()));
  command->SetUndoValue(mark->useVeskDLDLoadStructure());
  // The new value is the opposite of the member's, not the state of the box; the box is then set
  // from the member, so the two agree.
  mark->setUseVeskDLDLoadStructure(!mark->useVeskDLDLoadStructure());
  command->SetRedoValue(mark->useVeskDLDLoadStructure());
  SetQuietly(chbUseDLD, mark->useVeskDLDLoadStructure());
  RaiseCalculate();
  // The setting decides between the DLD buttons and the grids, so the body is chosen again.
  ShowPanels();
}

void TFrameVeskCompLoadEditor::FlagChanged(QCheckBox* box) {
  VeskCompMemberClass* mark = currentMember();
  if (!mark || p_Refreshing) return;
  // Read before box is redirected below. After a click on chbFrameContinuous, reading
  // chbContinuousBeam instead would give the state of a box the user did not touch.
  const bool checked = box->isChecked();
  // Both panels' "Continuous beam" boxes set the same flag.
  if (box == chbFrameContinuous) box = chbContinuousBeam;
  // Choices that are not one of the first two boxes fall to the continuous beam flag. The same
  // three-way choice is made for the kind, the getter and the setter, so a new flag has to be
  // added to each.
  const VeskUndoRedoEditTypeSet kind = box == chbAnalyseLoadsOnly ? uret_AnalyseLoadsOnly
                                       : box == chbTransferAxial  ? uret_TransferAxial
                                                                  : uret_ContinuesBeam;
  const auto get = [&] {
    return box == chbAnalyseLoadsOnly ? mark->analyseLoadsOnly()
           : box == chbTransferAxial  ? mark->transferAxial()
                                      : mark->continuousBeam();
  };
  auto* command = VeskModuleUndoController().DoCommand(std::make_unique<VeskCompEditBooleanCommand>(veskModel(), kind),
                                                       UndoRedoCopiesOf(veskSystemData()));
  // The old value is read before the setter below and the new one after it; both reads go through
  // get, so they use the same flag as the command's kind.
  command->SetUndoValue(get());
  if (box == chbAnalyseLoadsOnly)
    mark->setAnalyseLoadsOnly(checked);
  else if (box == chbTransferAxial)
    mark->setTransferAxial(checked);
  else
    mark->setContinuousBeam(checked);
  command->SetRedoValue(get());
  if (box == chbTransferAxial) UpdateViewGroups();
  RaiseCalculate();
}

void TFrameVeskCompLoadEditor::DesignChanged(bool limitState) {
  VeskCompMemberClass* mark = currentMember();
  if (!mark || p_Refreshing) return;
  const DesignMethodTypeSet method = limitState ? dmt_LimitState : dmt_PermissibleStress;
  // Clicking the button that is already chosen also emits clicked; without this test it would
  // record an undo step that changes nothing.
  if (mark->markDesignMethod() == method) return;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompEditIntegerCommand>(veskModel(), uret_MarkDesignMethod), UndoRedoCopiesOf(veskSystemData()));
  command->SetUndoValue(qint32(mark->markDesignMethod()));
  mark->setMarkDesignMethod(method);
  command->SetRedoValue(qint32(mark->markDesignMethod()));
  RaiseCalculate();
}

void TFrameVeskCompLoadEditor::AxisChosen(LoadAxisTypeSet axis) {
  VeskCompMemberClass* mark = currentMember();
  if (!mark || p_Refreshing) return;
  // The axis is a choice of view: it is kept on the member, but no undo command is recorded and no
  // calculation is raised.
  p_LoadAxis = axis;
  mark->setCurrentAxis(axis);
  if (onAxisChange) onAxisChange();
}

// ---- the UD load list grid ----

void TFrameVeskCompLoadEditor::SetUDLoadsGridHeaders() {
  const VeskCompMemberClass* mark = currentMember();
  const VeskCompLCFactorsCollectionClass* headings = mark ? mark->LCFactorsCollection() : nullptr;
  // Heading i goes to column i. Columns past the last combination get an empty heading, so that
  // none is left over from the member shown before.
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
    // Grid rows 0 and 1 read the member's UD loads 2 and 3, while their titles count from UDL1.
    const VeskCompMemberUDLoadClass* list = mark ? mark->GetMemberUDLoad(row + 2) : nullptr;
    for (int c = 1; c <= 15; ++c) {
      const UDLoadCaseClass* entry = list ? list->GetUDLoadCase(c) : nullptr;
      // A cell without a load case is cleared, so that a value of the member shown before does not
      // stay.
      if (entry)
        UDLGrid->SetTextCell(row, c, entry->magnitude());
      else
        UDLGrid->ClearCell(row, c);
      UDLGrid->SetCellAlignment(row, c, Qt::AlignCenter);
    }
  }
  SizeUDLColumns();
}

// Fifteen equal columns, each wide enough for its combination's heading and
// values; the titles take what is left, never less than their own width
// (with the units): the grid scrolls instead of cutting a text.
void TFrameVeskCompLoadEditor::SizeUDLColumns() {
  const int client = UDLGrid->viewport()->width();
  // With 1000 px the columns get (1000 - 120) / 15 = 58 px and the title the remaining 130. With
  // 300 px the division gives 12, so 20 is used; the columns take 300, the title 120, and 420 px
  // in 300 brings the scroll bar and the taller grid.
  const int width = std::max(20, (client - 120) / 15);
  int columns = 0;
  for (int c = 1; c <= 15; ++c) {
    UDLGrid->setColumnWidth(c, width);
    UDLGrid->FitColumnWidthPx(c, {UDLGrid->CellText(0, c), UDLGrid->CellText(1, c)});
    // Read back from the grid, because FitColumnWidthPx may have widened the column for its text.
    columns += UDLGrid->columnWidth(c);
  }
  UDLGrid->setColumnWidth(0, std::max(120, client - columns));
  UDLGrid->FitColumnWidthPx(0, {UDLGrid->CellText(0, 0), UDLGrid->CellText(1, 0)});
  // Both rows stay in sight above the scroll bar a narrow screen shows.
  UDLGrid->setFixedHeight(UdlListsGridHeight(*UDLGrid, UDLGrid->columnWidth(0) + columns > client));
}

void TFrameVeskCompLoadEditor::resizeEvent(QResizeEvent* event) {
  TFrameVeskBaseEmptyEditor::resizeEvent(event);
  SizeUDLColumns();
}

void TFrameVeskCompLoadEditor::showEvent(QShowEvent* event) {
  TFrameVeskBaseEmptyEditor::showEvent(event);
  // A fill before the first show measures a viewport that has not been laid out yet, so the
  // columns are sized again when the frame appears.
  SizeUDLColumns();
}

bool TFrameVeskCompLoadEditor::OpenLoadCombinationEditor() {
  VeskCompMemberClass* mark = currentMember();
  const bool ok = RunCompDialog(VeskCompDialogSet::LoadCombinationFactors, inputEditor, combinationFactorsOver, mark);
  if (ok) {
    // Runs on OK alone; the headings are read again afterwards, since the dialog edits the
    // combinations they name.
    mark->UpdateAlternativeLoadCombinationData(false);
    SetUDLoadsGridHeaders();
  }
  RaiseCalculate();
  return ok;
}

void TFrameVeskCompLoadEditor::PlaceUDLVariable(const QString& variable) {
  const int row = UDLGrid->currentRow();
  const int column = UDLGrid->currentColumn();
  // Qt gives -1 when no cell is current, and column 0 holds the title, which takes no variable.
  // Rows 0 and 1 with columns 1 to 15 are the cells that hold loads.
  if (!currentMember() || row < 0 || row > 1 || column < 1 || column > 15) return;
  // The variable takes the path of a typed text, so it is checked, stored and followed by a
  // calculation in the same way.
  UDLCellChanged({row, column, VeskCellKind::ck_Text, variable, -1, false});
}

// Loads about Y stay off for studs designed for a range of reactions and
// for manufactured spans.
bool TFrameVeskCompLoadEditor::MayShowLoadPage(int index) {
  const VeskCompMemberClass* mark = currentMember();
  // Page 0 is open to every member, and with no member there is nothing to refuse.
  if (index != 1 || !mark) return true;
  QString refusal;
  if (mark->designGroupOfStuds())
    refusal = QStringLiteral(
        "When designing a stud for a range of different reactions loads can only be applied around the X Axis.");
  else if (mark->hasManufactured())
    refusal = QStringLiteral("When applying manufactured material loads can only be applied around the X Axis.");
  if (refusal.isEmpty()) return true;
  // One message is shown: for a member to which both conditions apply, it is the one about studs.
  // The caller then goes back to page 0.
  ShowMessageDialog(this, nullptr, refusal, helpKeyword);
  return false;
}

TVeskCellVerdict TFrameVeskCompLoadEditor::UDLCellChanged(const TVeskCellEdit& edit) {
  // Texts written by a refresh come from the member and are accepted without being stored again.
  if (p_Refreshing) return TVeskCellVerdict::Accept();
  QString stored;
  // A refused text returns before the store, so neither the member nor the undo list is touched.
  if (!AcceptUDLoadCellText(edit.Text, stored)) return TVeskCellVerdict::Refuse(UDLoadCellMessage());
  const bool changed = SetMemberUDLoadCell(veskModel(), veskSystemData(), edit.Row + 1, edit.Column, edit.Text);
  // Shows the stored text ("WIND" for "wind").
  UDLGrid->SetTextCell(edit.Row, edit.Column, stored);
  UDLGrid->SetCellAlignment(edit.Row, edit.Column, Qt::AlignCenter);
  // A text that leaves the stored value as it was does not start a calculation.
  if (changed) RaiseCalculate();
  return TVeskCellVerdict::Accept();
}

// ---- frame marks ----

VeskCompMemberClass* TFrameVeskCompLoadEditor::frameMember() const {
  // The frame member is found through the model and can differ from currentMember; the combination
  // data handler passes factors from one to the other.
  VeskCompModelClass* model = comp_edit_command::CompModelOf(veskModel());
  return model ? comp_edit_command::CurrentFrameMember(*model) : nullptr;
}

VeskCompFrameModelClass* TFrameVeskCompLoadEditor::frameModel() const {
  const VeskCompMemberClass* fm = frameMember();
  // Null without a frame member, or when its model is of another type. The handlers for frame
  // marks return early on it.
  return fm ? dynamic_cast<VeskCompFrameModelClass*>(fm->frameModel()) : nullptr;
}

// Finds the number of the shown combination by comparing pointers. The result is 0 when none is
// shown or when it is no longer in the frame model. The search stops at 15, because there are
// fifteen radio buttons to index with the result.
int TFrameVeskCompLoadEditor::shownCombination() const {
  const VeskCompFrameModelClass* fm = frameModel();
  if (!fm || !p_Shown) return 0;
  for (int n = 1; n <= std::min(15, fm->numberOfLoadCombinations()); ++n)
    if (fm->GetLoadCombination(n) == p_Shown) return n;
  return 0;
}

void TFrameVeskCompLoadEditor::ShowCombination(int number) {
  VeskCompFrameModelClass* fm = frameModel();
  if (!fm || number < 1 || number > fm->numberOfLoadCombinations()) return;
  // Changes what the list shows and nothing in the model; the model's current combination follows
  // when a load is ticked, in SetFrameLoadApplied.
  p_Shown = fm->GetLoadCombination(number);
  FillFrameLoads();
}

namespace {
// The loads of the combination the list shows: members' loads while linear
// actions are used, analysis results while nonlinear ones are.
QList<VeskCompFrameLoadClass*> ListedLoads(const VeskCompFrameModelClass* fm,
                                           const VeskCompFrameLoadCombinationClass* shown) {
  // With both kinds of action in use both kinds of load are listed, with neither the list is
  // empty. The order is that of the combination, and the position in the result is the row in the
  // list widget.
  QList<VeskCompFrameLoadClass*> loads;
  if (!fm || !shown) return loads;
  for (int j = 1; j <= shown->numberOfFrameLoads(); ++j) {
    VeskCompFrameLoadClass* l = shown->GetFrameLoad(j);
    if ((l->loadType() == flt_Load && fm->useMemberLoads()) || (l->loadType() == flt_Result && fm->useAdditionalLoads()))
      loads << l;
  }
  return loads;
}
}  // namespace

void TFrameVeskCompLoadEditor::FillFrameLoads() {
  if (!p_Frame.pnlFrame) return;
  QListWidget* lbFrameLoads = p_Frame.lbFrameLoads;
  // Setting the check states below would otherwise reach SetFrameLoadApplied. The former value is
  // put back because this also runs inside RefreshControls, which needs the flag to stay set.
  const bool refreshing = p_Refreshing;
  p_Refreshing = true;
  lbFrameLoads->clear();
  for (const VeskCompFrameLoadClass* l : ListedLoads(frameModel(), p_Shown)) {
    auto* item = new QListWidgetItem(l->name(), lbFrameLoads);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(l->apply() ? Qt::Checked : Qt::Unchecked);
  }
  p_Refreshing = refreshing;
}

void TFrameVeskCompLoadEditor::CaptionCombinations() {
  if (!p_Frame.pnlFrame) return;
  const QList<QRadioButton*>& rbCombinations = p_Frame.rbCombinations;
  const VeskCompFrameModelClass* fm = frameModel();
  for (int n = 1; n <= 15; ++n) {
    // The count is tested before the lookup. With 4 combinations, buttons 1 to 4 get a heading and
    // buttons 5 to 15 are emptied and disabled.
    const VeskCompFrameLoadCombinationClass* c = fm && n <= fm->numberOfLoadCombinations() ? fm->GetLoadCombination(n) : nullptr;
    rbCombinations[n - 1]->setText(c ? c->combinationHeader() : QString());
    rbCombinations[n - 1]->setEnabled(c != nullptr);
  }
}

void TFrameVeskCompLoadEditor::SetFrameLoadApplied(int index, bool applied) {
  VeskCompFrameModelClass* fm = frameModel();
  // Built by the same function that filled the list, from the same model and combination, so a row
  // finds the load it shows. A filter added in one place alone would tick the wrong load.
  const QList<VeskCompFrameLoadClass*> loads = ListedLoads(fm, p_Shown);
  if (index < 0 || index >= loads.size()) return;
  VeskCompFrameLoadClass* load = loads[index];
  // The command gets the model and a kind, but no load. The model's current combination and
  // current load are therefore set to the ticked one before the command is made.
  fm->setCurrentLoadCombination(p_Shown);
  p_Shown->setCurrentFrameLoad(load);
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompMFEditBooleanCommand>(veskModel(), uret_FrameLoadApply), UndoRedoCopiesOf(veskSystemData()));
  command->SetUndoValue(load->apply());
  load->setApply(applied);
  command->SetRedoValue(load->apply());
  // The frame model is marked for an update of its loads before the calculation is asked for, so
  // that the calculation can take the change into account.
  if (VeskCompModelClass* model = comp_edit_command::CompModelOf(veskModel())) model->SetUpdateFrameLoads(fm);
  CaptionCombinations();
  RaiseCalculate();
}

void TFrameVeskCompLoadEditor::ClearAllCombinations() {
  VeskCompFrameModelClass* fm = frameModel();
  if (!fm) return;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompEditObjectCommand>(veskModel(), uret_FrameModelApply), UndoRedoCopiesOf(veskSystemData()));
  // Clearing can change many loads at once, so the command takes the whole model as its value,
  // before and after, instead of a single flag.
  command->SetUndoValue(veskModel());
  fm->ClearLoadCombinationSelections();
  command->SetRedoValue(veskModel());
  if (VeskCompModelClass* model = comp_edit_command::CompModelOf(veskModel())) model->SetUpdateFrameLoads(fm);
  // The list is filled again so that its ticks follow the cleared loads; the refill itself records
  // no commands.
  FillFrameLoads();
  CaptionCombinations();
  RaiseCalculate();
}

// No undo: the frame model's choice of actions.
void TFrameVeskCompLoadEditor::FrameActionsChanged(QCheckBox* box) {
  VeskCompFrameModelClass* fm = frameModel();
  if (!fm || p_Refreshing) return;
  if (box == chbUseLinear)
    fm->setUseMemberLoads(box->isChecked());
  else
    fm->setUseAdditionalLoads(box->isChecked());
  // The choice of actions decides which loads ListedLoads returns, so the list has to be filled
  // again before a row is ticked: SetFrameLoadApplied looks the row up under the new choice.
  FillFrameLoads();
  CaptionCombinations();
  if (VeskCompModelClass* model = comp_edit_command::CompModelOf(veskModel())) model->SetUpdateFrameLoads(fm);
  RaiseCalculate();
}
