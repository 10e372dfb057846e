/*
 * Shows the design results of the current mark as a drawn picture, with an optional grid of its
 * related marks and buttons for axis, continuity, printing and detail viewers. The mark is looked
 * up through CurrentMember on each action, and RefreshControls decides from its state what is
 * visible and enabled before DrawResultsBitmap paints it. User actions change the mark or the
 * shared settings first, then notify the owner by signal where others are affected, then redraw.
 * p_IgnoreNotifyEvent holds back the axis and continuity handlers while the controls are being
 * filled.
 */
#include "VeskCompMemberResultsViewer.h"

#include <QSignalBlocker>

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>

#include "CriticalFactors.h"
#include "DesignSummary.h"
#include "VeskCompEditBooleanCommand.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberActionKeyViewer.h"
#include "VeskCompModel.h"
#include "VeskCompResultInfoViewer.h"
#include "VeskCompResultsViewer.h"
#include "VeskCompStressDiagramsViewer.h"
#include "VeskCompSystemData.h"
#include "VeskInputEditorCore.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "VeskPaintBoxView.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"
#include "VeskWindowState.h"

namespace {
// Column 0 of the marks grid carries the mark's address under this role, and MembersGridSelect
// reads it from there.
constexpr int kResultsMarkRole = Qt::UserRole;
// A check the engine could not make carries a ratio above this.
constexpr double kFailedCheckRatio = 900;
}  // namespace

// Formats a capacity ratio against its limit, as a plain ratio or a percentage. NaN, infinity and
// ratios above 900 give "fail", while exactly 900 is still formatted. A stress limit of 0, a
// negative one or NaN is replaced by 1, so a ratio of 0.85 is then judged against 1.
QString CompRatioText(double ratio, bool percentage, double allowableStress) {
  if (!std::isfinite(ratio) || ratio > kFailedCheckRatio) return QStringLiteral("fail");
  // A member without its own limit is held to 1.
  const double limit = std::isfinite(allowableStress) && allowableStress > 0 ? allowableStress : 1.0;
  if (!percentage) return CheckRatioText(nullptr, ratio, limit);
  return CheckPercentText(ratio, limit) + QStringLiteral(" %");
}

// Describes the first critical factor, counted from 1. The text is empty when the mark has no
// factors or the first is of another type.
QString CompCriticalFactorText(const VeskCompMemberClass& mark, const VeskSystemDataClass& settings) {
  if (mark.numberOfCriticalStressFactors() < 1) return QString();
  const auto* factor = dynamic_cast<const CriticalFactorsClass*>(mark.GetCriticalStressFactor(1));
  if (!factor) return QString();
  const CriticalFactorsSaveDataType& f = factor->factorsData;
  // A deflection is a length rather than a ratio, so it skips the limit and percentage handling
  // and gets the distance rounding.
  if (f.ActionType == at_Deflect) return settings.distanceRound()->GetString(f.Deflection) + QStringLiteral(" (mm)");
  // Without comp settings the plain ratio is used.
  const bool percentage = settings.compSystemData() && settings.compSystemData()->compData.ShowPercentageCapacity;
  return CompRatioText(f.CheckRatio, percentage, mark.allowableStress());
}

// Builds the axis selector and hands its two buttons back through x and y. The callback is tied to
// clicked, which setChecked does not emit, so callers can set the buttons from code without
// triggering it. Each connection keeps its own copy of the callback and ends with the group.
QGroupBox* CreateCompAxisSelect(const QString& caption, QWidget* parent, QRadioButton*& x, QRadioButton*& y,
                                std::function<void(LoadAxisTypeSet)> click) {
  auto* group = new QGroupBox(caption, parent);
  auto* axes = new QHBoxLayout(group);
  x = new QRadioButton(QStringLiteral("X Axis"), group);
  y = new QRadioButton(QStringLiteral("Y Axis"), group);
  axes->addWidget(x);
  axes->addWidget(y);
  QObject::connect(x, &QRadioButton::clicked, group, [click] { click(lat_XAxis); });
  QObject::connect(y, &QRadioButton::clicked, group, [click] { click(lat_YAxis); });
  return group;
}

TFrameVeskCompMemberResultsViewer::TFrameVeskCompMemberResultsViewer(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompMemberResultsViewer"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  PanelGrids = new QWidget(this);
  PanelGrids->setMinimumWidth(100);
  auto* grids = new QVBoxLayout(PanelGrids);
  grids->setContentsMargins(0, 0, 0, 0);
  StringGridMembers = new QTableWidget(0, 3, PanelGrids);
  StringGridMembers->setObjectName(QStringLiteral("StringGridMembers"));
  StringGridMembers->setHorizontalHeaderLabels({QString(), QStringLiteral("Member"), QStringLiteral("(f/F)")});
  StringGridMembers->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGridMembers->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGridMembers->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGridMembers->verticalHeader()->hide();
  StringGridMembers->verticalHeader()->setDefaultSectionSize(18);
  StringGridMembers->setColumnWidth(0, 20);
  // This fires for selections made by code as well as by the user, which is why FillMembersGrid
  // blocks the table's signals while it works.
  connect(StringGridMembers, &QTableWidget::itemSelectionChanged, this, [this] { MembersGridSelect(); });
  ppmMembers = new QMenu(this);
  ppmMembers->setObjectName(QStringLiteral("ppmMembers"));
  // Makes two entries, main list order first. The choice is kept in p_CriticalFactorsOrder even
  // when there is no grid to refill, and applies the next time one is filled.
  for (const bool critical : {false, true}) {
    QAction* order = ppmMembers->addAction(critical ? QStringLiteral("View marks in critical factors order")
                                                    : QStringLiteral("View marks as in main list"));
    connect(order, &QAction::triggered, this, [this, critical] {
      p_CriticalFactorsOrder = critical;
      if (VeskCompMemberClass* mark = CurrentMember(); mark && mark->calculated() && mark->hasAlternative())
        FillMembersGrid(*mark);
    });
  }
  StringGridMembers->setContextMenuPolicy(Qt::CustomContextMenu);
  // The position arrives in viewport coordinates, below the header, so it is mapped from the
  // viewport and not from the table.
  connect(StringGridMembers, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { ppmMembers->popup(StringGridMembers->viewport()->mapToGlobal(p)); });
  grids->addWidget(StringGridMembers);
  layout->addWidget(PanelGrids);

  auto* right = new QVBoxLayout;
  layout->addLayout(right, 1);
  PanelButtons = new QWidget(this);
  auto* buttons = new QHBoxLayout(PanelButtons);
  buttons->setContentsMargins(0, 0, 0, 0);
  gbAxisSelect = CreateCompAxisSelect(QStringLiteral(" View results about "), PanelButtons, rbXAxis, rbYAxis,
                                      [this](LoadAxisTypeSet axis) { AxisClick(int(axis)); });
  buttons->addWidget(gbAxisSelect);
  btnPrintCurrent = new QPushButton(QStringLiteral("Print current"), PanelButtons);
  btnPrintCurrent->setObjectName(QStringLiteral("btnPrintCurrent"));
  btnPrintCurrent->setToolTip(QStringLiteral("The current members results will print"));
  ppmMainResults = new QMenu(this);
  QAction* toPrinter = ppmMainResults->addAction(QStringLiteral("To Printer"));
  QAction* toPdf = ppmMainResults->addAction(QStringLiteral("To PDF"));
  toPdf->setObjectName(QStringLiteral("ActionPrintToPDF"));
  connect(toPrinter, &QAction::triggered, this, [this] { PrintCurrentMember(true); });
  connect(toPdf, &QAction::triggered, this, [this] { PrintCurrentMember(false); });
  // With a menu set, pressing the button opens the choice of printer or PDF instead of printing
  // directly.
  btnPrintCurrent->setMenu(ppmMainResults);
  buttons->addWidget(btnPrintCurrent);
  // The calculation-page viewer is not part of this build: its button
  // stays disabled.
  btnViewStressDiagram = new QPushButton(QStringLiteral("View stress diagrams"), PanelButtons);
  btnViewStressDiagram->setObjectName(QStringLiteral("btnViewStressDiagram"));
  btnViewDetailedCalcs = new QPushButton(QStringLiteral("View detailed calcs"), PanelButtons);
  btnViewDetailedCalcs->setObjectName(QStringLiteral("btnViewDetailedCalcs"));
  buttons->addWidget(btnViewStressDiagram);
  buttons->addWidget(btnViewDetailedCalcs);
  auto* checks = new QVBoxLayout;
  chbContinuesBeam = new QCheckBox(QStringLiteral("Continuous beam"), PanelButtons);
  chbContinuesBeam->setToolTip(QStringLiteral("Unselect to ignore continuity at supports"));
  chbViewAllf_F = new QCheckBox(QStringLiteral("View all f/F"), PanelButtons);
  checks->addWidget(chbContinuesBeam);
  checks->addWidget(chbViewAllf_F);
  buttons->addLayout(checks);
  connect(chbContinuesBeam, &QCheckBox::clicked, this, [this] { ContinuesBeamClick(); });
  connect(chbViewAllf_F, &QCheckBox::clicked, this, [this] {
    // The choice is stored in the system settings and not on the mark, so it stays in force when
    // another mark is selected.
    if (veskSystemData()) veskSystemData()->compSystemData()->compData.ViewAllF_fRatios = chbViewAllf_F->isChecked();
    DrawResultsBitmap();
  });
  LoadAboutOtherAxisLabel = new QLabel(PanelButtons);
  QFont bold = LoadAboutOtherAxisLabel->font();
  bold.setBold(true);
  LoadAboutOtherAxisLabel->setFont(bold);
  LoadAboutOtherAxisLabel->setStyleSheet(QStringLiteral("color: maroon"));
  buttons->addWidget(LoadAboutOtherAxisLabel);
  buttons->addStretch(1);
  right->addWidget(PanelButtons);
  sbMain = new QScrollArea(this);
  pbResults = new QLabel;
  pbResults->setObjectName(QStringLiteral("pbResults"));
  pbResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  sbMain->setWidget(pbResults);
  // The label keeps its own size so that a large picture scrolls. DrawResultsBitmap therefore has
  // to resize it after each drawing.
  sbMain->setWidgetResizable(false);
  sbMain->setBackgroundRole(QPalette::Base);
  right->addWidget(sbMain, 1);
  // Both start disabled, and RefreshControls enables them once it finds a calculated mark.
  btnViewStressDiagram->setEnabled(false);
  btnViewDetailedCalcs->setEnabled(false);
  connect(btnViewStressDiagram, &QPushButton::clicked, this, [this] { ViewStressDiagrams(); });
  connect(btnViewDetailedCalcs, &QPushButton::clicked, this, [this] { ViewDetailedCalcs(); });
  // The label covers just the picture, so the viewport is watched too, for clicks on the empty
  // area around it.
  pbResults->installEventFilter(this);
  sbMain->viewport()->installEventFilter(this);
}

// A double click on the picture or around it opens the action key and is consumed. A single press
// takes the focus for scrolling and is still passed on.
bool TFrameVeskCompMemberResultsViewer::eventFilter(QObject* watched, QEvent* event) {
  const bool onPicture = watched == pbResults;
  if (onPicture || watched == sbMain->viewport()) {
    if (event->type() == QEvent::MouseButtonDblClick) {
      ViewActionKey();
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
      sbMain->setFocus();
      // The position is relative to the label, which is as large as the bitmap, so it equals the
      // picture coordinates whatever the scroll position. Presses on the bare viewport have no
      // such match and are not looked up.
      if (onPicture) ViewResultInfo(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
  }
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

void TFrameVeskCompMemberResultsViewer::ViewActionKey() {
  VeskCompMemberClass* mark = CurrentMember();
  if (!mark || !mark->calculated()) return;
  TFormVeskCompMemberActionKeyViewer viewer(window());
  viewer.InitialiseData(veskJob(), veskModel(), veskSystemData());
  viewer.exec();
}

// Asks the mark whether a result lies under the point, and if so shows how it came about. The two
// values initialised here are outputs of ResultClicked and are used just when it returns true;
// false means there was nothing to show.
bool TFrameVeskCompMemberResultsViewer::ViewResultInfo(const QPoint& point) {
  VeskCompMemberClass* mark = CurrentMember();
  ActionTypeSet resultType = at_Axial;
  std::int32_t combination = 0;
  if (!mark || !mark->ResultClicked(point.x(), point.y(), resultType, combination)) return false;
  // The details are worked out before the viewer opens, for the same type and combination that the
  // viewer is given.
  mark->CalculateResultInfo(veskSystemData(), resultType, combination, nullptr);
  TFormVeskCompResultInfoViewer viewer(window());
  viewer.veskCompMember = mark;
  viewer.loadCombination = combination;
  viewer.resultType = resultType;
  viewer.exec();
  return true;
}

void TFrameVeskCompMemberResultsViewer::ViewStressDiagrams() {
  VeskCompMemberClass* mark = CurrentMember();
  if (!mark || !mark->calculated()) return;
  // A named object, so that it lasts through the dialog and the redraw to the end of the method.
  // Being declared before the viewer, it also outlives it.
  const VeskCompDetailResultsHold hold(*mark, veskSystemData());
  TFormVeskCompStressDiagramsViewer viewer(window());
  viewer.setVeskCompMember(mark);
  viewer.InitialiseData(veskJob(), veskModel(), veskSystemData());
  viewer.exec();
  emit onRefreshDrawing(this);
  DrawResultsBitmap();
}

// Opens the calculation viewer on the mark itself, which may come back with another axis or load
// combination. Marks that just analyse loads are turned away here as well as by the disabled
// button.
void TFrameVeskCompMemberResultsViewer::ViewDetailedCalcs() {
  VeskCompMemberClass* mark = CurrentMember();
  if (!mark || !mark->calculated() || mark->analyseLoadsOnly()) return;
  const VeskCompDetailResultsHold hold(*mark, veskSystemData());
  // Taken before the dialog runs, to tell afterwards whether the user moved to another axis or
  // combination.
  const LoadAxisTypeSet axis = mark->currentAxis();
  const int combination = mark->compData.currentLCIndex;
  TFormVeskCompResultsViewer viewer(window());
  viewer.setVeskCompMember(mark);
  viewer.InitialiseData(veskJob(), veskModel(), veskSystemData());
  ShowDimmer();
  const bool ok = viewer.exec() == QDialog::Accepted;
  ReleaseDimmer();
  // A cancelled dialog or an unchanged choice needs no redraw. The dimmer is released above this
  // return, so it does not stay on.
  if (!ok || (mark->currentAxis() == axis && mark->compData.currentLCIndex == combination)) return;
  const QSignalBlocker bx(rbXAxis), by(rbYAxis);
  rbXAxis->setChecked(mark->currentAxis() == lat_XAxis);
  rbYAxis->setChecked(mark->currentAxis() == lat_YAxis);
  emit onAxisChange(this);
  emit onRefreshDrawing(this);
  SetOtherAxisLabel(*mark);
  DrawResultsBitmap();
}

TFrameVeskCompMemberResultsViewer::~TFrameVeskCompMemberResultsViewer() = default;

// Walks from the job to its comp model to the current mark and gives null as soon as one step is
// absent or of another type. Callers fetch it anew each time instead of keeping it, and must test
// for null.
VeskCompMemberClass* TFrameVeskCompMemberResultsViewer::CurrentMember() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* model = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

void TFrameVeskCompMemberResultsViewer::ShowFrame() { TFrameVeskBaseEmptyEditor::ShowFrame(); }

// Names the axis that is not being viewed, so it has to be called again after each change of axis.
void TFrameVeskCompMemberResultsViewer::SetOtherAxisLabel(const VeskCompMemberClass& mark) {
  LoadAboutOtherAxisLabel->setText(mark.currentAxis() == lat_XAxis
                                       ? QStringLiteral("Loads are also applied about the Y-Axis")
                                       : QStringLiteral("Loads are also applied about the X-Axis"));
}

void TFrameVeskCompMemberResultsViewer::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // Must be cleared on both ways out of this method. If it stayed set, later clicks on the axis
  // buttons and the continuity box would be ignored.
  p_IgnoreNotifyEvent = true;
  VeskCompMemberClass* mark = CurrentMember();
  setEnabled(mark != nullptr);
  // With no mark the kind is -1. Frame and anchor-type kinds tested below show no results here, so
  // the panels are hidden and nothing is drawn.
  const int kind = mark ? int(mark->memberType()) : -1;
  const bool shown = mark && kind != mt_CompFrame && kind != mt_CompAnc;
  PanelGrids->setVisible(false);
  PanelButtons->setVisible(shown);
  sbMain->setVisible(shown);
  if (!shown) {
    p_IgnoreNotifyEvent = false;
    return;
  }
  const bool calculated = mark->calculated();
  chbViewAllf_F->setEnabled(calculated);
  // Printing also needs the owner to have supplied the printCurrent callback.
  btnPrintCurrent->setEnabled(calculated && printCurrent != nullptr);
  btnViewStressDiagram->setEnabled(calculated);
  // A mark that only analyses its loads has no calculation to show.
  btnViewDetailedCalcs->setEnabled(calculated && !mark->analyseLoadsOnly());
  const bool grid = calculated && mark->hasAlternative();
  PanelGrids->setVisible(grid);
  if (grid) FillMembersGrid(*mark);
  bool selector = false;
  if (mark->canApplyLateralLoad()) {
    // Both axes are offered when there are results or loads about both. Otherwise the mark is
    // moved to the axis that has results: one with X results alone that stands on Y is switched to
    // X. A mark with no results keeps its axis. This comes before the buttons, label and drawing,
    // which read the current axis.
    selector = mark->hasBothResults() || mark->hasBothLoads();
    if (!selector) {
      if (mark->hasXResults() && mark->currentAxis() == lat_YAxis) mark->setCurrentAxis(lat_XAxis);
      if (mark->hasYResults() && mark->currentAxis() == lat_XAxis) mark->setCurrentAxis(lat_YAxis);
    }
  }
  gbAxisSelect->setVisible(selector);
  LoadAboutOtherAxisLabel->setVisible(selector);
  const bool x = mark->currentAxis() == lat_XAxis;
  rbXAxis->setChecked(x);
  rbYAxis->setChecked(!x);
  auto axisColour = [&](QRadioButton* b, const VeskCompCalculationDataClass* data) {
    // Green only for an axis that passed every check; one with checks left
    // out is not fully checked.
    b->setStyleSheet(!data || !data->calculatedOk()     ? QStringLiteral("color: red")
                     : !data->notFullyChecked.isEmpty() ? QStringLiteral("color: purple")
                                                        : QStringLiteral("color: green"));
  };
  axisColour(rbXAxis, mark->calculationDataX());
  axisColour(rbYAxis, mark->calculationDataY());
  SetOtherAxisLabel(*mark);
  chbContinuesBeam->setChecked(mark->continuousBeam());
  // Continuity at supports has a meaning from two spans upward, so a single span disables the box.
  chbContinuesBeam->setEnabled(mark->GetNumberOfMemberXYSpans(mark->usesXLists()) > 1);
  if (veskSystemData()) chbViewAllf_F->setChecked(veskSystemData()->compSystemData()->compData.ViewAllF_fRatios);
  DrawResultsBitmap();
  p_IgnoreNotifyEvent = false;
}

// Paints the design summary of the current axis into an image and shows it. Without a mark or
// settings a small blank image in the background colour replaces the old picture, so no outdated
// results stay on view.
void TFrameVeskCompMemberResultsViewer::DrawResultsBitmap() {
  VeskCompMemberClass* mark = CurrentMember();
  VeskSystemDataClass* settings = veskSystemData();
  const QColor background = palette().color(QPalette::Base);
  if (!mark || !settings) {
    ScreenBitMap = QImage(10, 10, QImage::Format_RGB32);
    ScreenBitMap.fill(background);
    pbResults->setPixmap(QPixmap::fromImage(ScreenBitMap));
    return;
  }
  // The settings are shared and passed on to the drawing code, so the flag is set for the screen
  // before each drawing.
  settings->systemData.PrintToPrinter = false;
  // The routine paints into whatever image it is handed and reports the space it used through
  // extent, leaving the choice of bitmap size to FittedResultsBitmap.
  auto draw = [&](QImage& image, TVeskRect& extent) {
    QPainter painter(&image);
    TVeskCanvas canvas;
    canvas.setFont(font());
    canvas.Attach(&painter);
    TReportCursor rc(canvas);
    TVeskRect area;
    area.Create(8, 8, 4000, 8000);
    rc.rect = area;
    DrawCompDesignSummary(rc, area, int(mark->currentAxis()), *settings, *mark, extent);
    // The painter is local to this call, so the canvas lets go of it before it ends.
    canvas.Detach();
  };
  ScreenBitMap = FittedResultsBitmap(draw, background);
  pbResults->setPixmap(QPixmap::fromImage(ScreenBitMap));
  // Without this the label would keep its former size in the scroll area, and a larger picture
  // would be cut off.
  pbResults->resize(ScreenBitMap.size());
}

// The mark gets the new axis before the signal goes out, so listeners that read it see the new
// one.
void TFrameVeskCompMemberResultsViewer::AxisClick(int axis) {
  VeskCompMemberClass* mark = CurrentMember();
  if (!mark || p_IgnoreNotifyEvent) return;
  mark->setCurrentAxis(LoadAxisTypeSet(axis));
  emit onAxisChange(this);
  SetOtherAxisLabel(*mark);
  DrawResultsBitmap();
}

// Changes continuity as an undoable step. The command is handed to the undo controller first and
// filled in afterwards through the returned pointer.
void TFrameVeskCompMemberResultsViewer::ContinuesBeamClick() {
  VeskCompMemberClass* mark = CurrentMember();
  if (!mark || p_IgnoreNotifyEvent) return;
  const int limit = UndoRedoCopiesOf(veskSystemData());
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCompEditBooleanCommand>(veskModel(), uret_ContinuesBeam), limit);
  // The undo value must be read before the change. The redo value is read back from the mark after
  // it, so it holds what the mark took and not merely what the box shows.
  command->SetUndoValue(mark->continuousBeam());
  mark->setContinuousBeam(chbContinuesBeam->isChecked());
  command->SetRedoValue(mark->continuousBeam());
  emit onUpdateSelection(this);
  DrawResultsBitmap();
}

// Lists a primary mark together with the marks derived from it. For a primary A with alternatives
// B and C, the same three rows appear whichever of them is current, provided all are calculated.
void TFrameVeskCompMemberResultsViewer::FillMembersGrid(VeskCompMemberClass& mark) {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* model = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  VeskSystemDataClass* settings = veskSystemData();
  if (!model || !settings) return;
  const int kind = mark.memberType();
  // The three kinds tested here are their own primary. For other kinds it is the mark they come
  // from.
  VeskMemberClass* primary =
      kind == mt_Comp || kind == mt_CompFrame || kind == mt_CompDraft ? &mark : mark.sourceMember();
  // This reorders the model's own list, not a copy, so the display order from the application
  // settings is put back after the loop.
  if (p_CriticalFactorsOrder) model->SortMemberList(5);
  // Inserting and selecting rows would otherwise reach MembersGridSelect, which would change the
  // current member and notify the owner in the middle of filling.
  const QSignalBlocker block(StringGridMembers);
  StringGridMembers->setRowCount(0);
  int currentRow = 0;
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
    // Skips marks of another family, frames, and marks without results, so row numbers do not
    // follow the model's index.
    if (!m || (m != primary && m->sourceMember() != primary) || m->memberType() == mt_CompFrame || !m->calculated())
      continue;
    const int row = StringGridMembers->rowCount();
    StringGridMembers->insertRow(row);
    // The star points out the critical member as reported by the mark being shown.
    auto* marker = new QTableWidgetItem(m == mark.criticalMember() ? QStringLiteral("*") : QString());
    marker->setData(kResultsMarkRole, QVariant::fromValue<void*>(m));
    StringGridMembers->setItem(row, 0, marker);
    StringGridMembers->setItem(row, 1, new QTableWidgetItem(m->markName()));
    StringGridMembers->setItem(row, 2, new QTableWidgetItem(CompCriticalFactorText(*m, *settings)));
    if (m == &mark) currentRow = row;
  }
  if (p_CriticalFactorsOrder && settings->compSystemData()->applicationSettings())
    model->SortMemberList(settings->compSystemData()->applicationSettings()->displayInOrder());
  // A lone blank row keeps the grid from looking empty. It has no items, so selecting it leads
  // nowhere in MembersGridSelect.
  if (StringGridMembers->rowCount() == 0) StringGridMembers->setRowCount(1);
  StringGridMembers->selectRow(currentRow);
}

// Makes the selected mark current in the model and then tells the owner. The address is taken from
// column 0 of the row, whichever cell was picked.
void TFrameVeskCompMemberResultsViewer::MembersGridSelect() {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  VeskCommonBaseModelClass* model = job ? job->compModel() : nullptr;
  const QList<QTableWidgetItem*> selected = StringGridMembers->selectedItems();
  if (!model || selected.isEmpty()) return;
  const QTableWidgetItem* marker = StringGridMembers->item(selected.first()->row(), 0);
  auto* m = marker ? static_cast<VeskMemberClass*>(marker->data(kResultsMarkRole).value<void*>()) : nullptr;
  if (!m) return;
  model->setCurrentMember(m);
  emit onUpdateSelection(this);
}

// The two signals bracket the print callback, so the owner can prepare and restore around it. When
// a condition is not met neither is sent, so a start is not left without its end.
void TFrameVeskCompMemberResultsViewer::PrintCurrentMember(bool toPrinter) {
  VeskCompMemberClass* mark = CurrentMember();
  if (!mark || !mark->calculated() || !printCurrent) return;
  emit onStartPrinting(this);
  printCurrent(toPrinter);
  emit onEndPrinting(this);
}
