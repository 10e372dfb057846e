/*
 * Shows the calculation page of one beam or column mark as a picture, for one axis and one load
 * combination at a time, and sends the same report to the printer or to PDF. The state is p_Axis,
 * p_Critical, p_Current and p_Point: the controls change these and then call DrawPage, which runs
 * the report code on an image fitted to the window width. A null p_Point means the critical
 * calculation; otherwise it refers to a check point owned by the calculation data, so it is looked
 * up again by distance when the axis or the design changes. The member and the settings must be
 * set before InitialiseControls, which returns early without them.
 */
#include "VeskCompResultsViewer.h"

#include "VeskCompMemberDrawingRules.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "CompCalculationPages.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompInputEditor.h"
#include "VeskCompMember.h"
#include "VeskCompMemberResultsViewer.h"
#include "VeskCompModel.h"
#include "VeskMessageDialogs.h"
#include "VeskCompResultsDiagramsViewer.h"
#include "VeskCompStressDiagramsViewer.h"
#include "VeskCompSystemData.h"
#include "VeskJob.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportPage.h"
#include "VeskScaleSettingsFrame.h"
#include "VeskSystemData.h"
#include "VeskSystemPrintDataEditor.h"
#include "VeskSavingInProgress.h"
#include "VeskWindowPlacement.h"

namespace {
const QColor kResultsSilver(192, 192, 192);

// Gives 0 both when the axis has no calculation data and when its data names no critical
// combination. The callers read 0 as "nothing to report": printing is refused and the controls
// that need results are disabled.
int CriticalOf(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  const VeskCompCalculationDataClass* data = CompAxisData(member, axis);
  return data ? data->criticalComb() : 0;
}
}  // namespace

TFormVeskCompResultsViewer::TFormVeskCompResultsViewer(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompResultsViewer"));
  setWindowTitle(QStringLiteral("View results"));
  setWindowState(Qt::WindowMaximized);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  connect(btnClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  btnPrint = new QPushButton(QStringLiteral("&Print"), this);
  btnPrint->setObjectName(QStringLiteral("btnPrint"));
  connect(btnPrint, &QPushButton::clicked, this, [this] { ppmPrint->popup(QCursor::pos()); });
  gbAxisSelect = CreateCompAxisSelect(QStringLiteral(" &Axis "), this, rbXAxis, rbYAxis,
                                      [this](LoadAxisTypeSet axis) { AxisClick(axis); });
  FrameScaleSettings = new TFrameScaleSettings(this);
  // A new scale changes only how the page is drawn, so a redraw is enough and the member is not
  // designed again.
  FrameScaleSettings->onChange = [this](TFrameScaleSettings*) { DrawPage(); };
  // Its viewer beside this one is not in this build.
  btnDynamicLoads = new QPushButton(QStringLiteral("&Dynamic loads"), this);
  btnDynamicLoads->setObjectName(QStringLiteral("btnDynamicLoads"));
  connect(btnDynamicLoads, &QPushButton::clicked, this, [this] {
    if (p_Member && CompViewerDialogs().criticalResults)
      CompViewerDialogs().criticalResults(this, *p_Member, [this] { Recalculate(); });
  });
  btnViewCritical = new QPushButton(QStringLiteral("&View critical calculations"), this);
  btnViewCritical->setObjectName(QStringLiteral("btnViewCritical"));
  connect(btnViewCritical, &QPushButton::clicked, this, [this] { ViewCriticalCalculations(); });
  auto* at = new QLabel(QStringLiteral("View calc at"), this);
  cbCheckPoints = new QComboBox(this);
  cbCheckPoints->setObjectName(QStringLiteral("cbCheckPoints"));
  cbCheckPoints->setToolTip(QStringLiteral("Select a position"));
  cbCheckPoints->setMinimumContentsLength(9);
  // The activated signal comes only from a choice by the user. FillCheckPoints and ChoosePointAt
  // can therefore set the index in code without starting a redraw for each change.
  connect(cbCheckPoints, qOverload<int>(&QComboBox::activated), this, [this](int index) { CheckPointChosen(index); });
  // Fifteen buttons in two rows: the odd ones above, each even one below
  // the one before it.
  auto* grid = new QGridLayout;
  grid->setSpacing(2);
  for (int i = 0; i < kCombinationButtons; ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("BC%1Button").arg(i + 1));
    b->hide();
    // Buttons are counted from 1 in CombinationClick and from 0 in the arrays, hence i + 1. As an
    // example of the layout, i = 5 is BC6Button and goes to row 1, column 2, below BC5Button.
    connect(b, &QPushButton::clicked, this, [this, i] { CombinationClick(i + 1); });
    grid->addWidget(b, i % 2, i / 2);
    combinationButtons[size_t(i)] = b;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{btnClose, btnPrint, gbAxisSelect, FrameScaleSettings,
                                                     btnDynamicLoads, btnViewCritical, at, cbCheckPoints})
    top->addWidget(w);
  top->addLayout(grid);
  top->addStretch(1);
  layout->addLayout(top);
  pbResults = AddCompViewerPage(*this, *layout, sbMain);
  sbMain->setStyleSheet(QStringLiteral("QScrollArea { background: %1; }").arg(kResultsSilver.name()));

  ppmPrint = new QMenu(this);
  QMenu* all = ppmPrint->addMenu(QStringLiteral("All load combinations"));
  MenuItemAllToPrinter = all->addAction(QStringLiteral("To printer"));
  MenuItemAllToPDF = all->addAction(QStringLiteral("To PDF"));
  QMenu* current = ppmPrint->addMenu(QStringLiteral("Current load combination"));
  MenuItemCurrentToPrinter = current->addAction(QStringLiteral("To printer"));
  MenuItemCurrentToPDF = current->addAction(QStringLiteral("To PDF"));
  ppmPrint->addSeparator();
  MenuItemPrintOptions = ppmPrint->addAction(QStringLiteral("Print options"));
  connect(MenuItemAllToPrinter, &QAction::triggered, this, [this] { PrintCombinations(true, true); });
  connect(MenuItemAllToPDF, &QAction::triggered, this, [this] { PrintCombinations(true, false); });
  connect(MenuItemCurrentToPrinter, &QAction::triggered, this, [this] { PrintCombinations(false, true); });
  connect(MenuItemCurrentToPDF, &QAction::triggered, this, [this] { PrintCombinations(false, false); });
  connect(MenuItemPrintOptions, &QAction::triggered, this, [this] {
    TFormVeskSystemPrintDataEditor editor(this);
    editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
    editor.exec();
  });
  p_ResizeTimer = new QTimer(this);
  // Single shot, and started again by each resize event: while the window is being dragged the 10
  // ms keep starting over, and the page is drawn once the size has been still that long.
  p_ResizeTimer->setSingleShot(true);
  p_ResizeTimer->setInterval(10);
  connect(p_ResizeTimer, &QTimer::timeout, this, [this] { DrawPage(); });
}

// The callback handed to the critical results viewer captures this window and would call
// Recalculate on it, so that viewer is released before this one goes. The release hook may be
// unset and is tested first.
TFormVeskCompResultsViewer::~TFormVeskCompResultsViewer() {
  if (CompViewerDialogs().releaseCriticalResults) CompViewerDialogs().releaseCriticalResults();
}

void TFormVeskCompResultsViewer::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskBaseEmptyEditor::setVeskSystemData(settings);
  // The frame below receives only the bare pointer, so this member has to hold the scale settings
  // for as long as the frame uses them. Null settings leave both without any.
  p_ScaleSettings = settings ? CompViewerScaleSettingsOf(*settings) : nullptr;
  FrameScaleSettings->setVeskSystemData(p_ScaleSettings.get());
}

// Puts the viewer in its opening state for the member. The order matters: the axis comes first,
// then the combinations read from it, and only then the buttons and the locations list, which are
// filled from p_Axis and p_Current.
void TFormVeskCompResultsViewer::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  VeskSystemDataClass* s = veskSystemData();
  if (!p_Member || !s) return;
  s->systemData.ShowCritical = true;
  // Kept to at least 1, as a step of 0 would leave the scroll bar's arrows without effect.
  sbMain->verticalScrollBar()->setSingleStep(std::max(1, int(s->systemData.ScrollIncrementSpeed)));
  p_Member->setCurrentAxis(CompViewedAxis(*p_Member));
  p_Axis = p_Member->currentAxis();
  // Raised to at least 1, so the opening page goes through the report even when no combination is
  // critical. UpdateEnabling asks CriticalOf again instead of reading this value, so printing is
  // still disabled in that case.
  p_Critical = std::max(1, CriticalOf(*p_Member, p_Axis));
  p_Current = p_Critical;
  // The choice of axis is offered only when the other axis has applied combinations of its own to
  // show.
  gbAxisSelect->setVisible(!CompAppliedCombinations(*p_Member, OtherAxis(p_Axis)).isEmpty());
  {
    // Signals are held back while the buttons are set to match p_Axis. A handler reacting to the
    // change would otherwise run AxisClick, which replaces the raised p_Critical and draws the
    // page before the controls are filled.
    const QSignalBlocker bx(rbXAxis), by(rbYAxis);
    rbXAxis->setChecked(p_Axis == lat_XAxis);
    rbYAxis->setChecked(p_Axis == lat_YAxis);
  }
  p_Point = nullptr;
  FillCombinationButtons();
  FillCheckPoints();
  const bool fit = s->compSystemData() && s->compSystemData()->compData.DeflectionDiagramToFit;
  // 79: the span, load and arrow scales and the report's picture size;
  // 1103 adds the deflection ratio.
  FrameScaleSettings->setListedScales(fit ? ListedScaleTypes(79) : ListedScaleTypes(1103));
  FrameScaleSettings->setControlScale(sct_PictureSizeRep);
  UpdateEnabling();
}

// Gives the applied combinations of the axis to the buttons in order and hides the rest.
// p_ButtonCombination keeps the combination number behind each button, with 0 for an unused one;
// CombinationClick depends on that. With two applied combinations, the first two buttons show and
// the other thirteen entries stay 0. Combinations beyond the fifteenth get no button.
void TFormVeskCompResultsViewer::FillCombinationButtons() {
  p_ButtonCombination.fill(0);
  for (QPushButton* b : combinationButtons) {
    b->hide();
    QFont f = b->font();
    f.setBold(false);
    b->setFont(f);
  }
  if (!p_Member) return;
  const QList<int> applied = CompAppliedCombinations(*p_Member, p_Axis);
  for (int k = 0; k < applied.size() && k < kCombinationButtons; ++k) {
    QPushButton* b = combinationButtons[size_t(k)];
    p_ButtonCombination[size_t(k)] = applied[k];
    b->setText(p_Member->GetCombinedHeading(applied[k], p_Axis));
    QFont f = b->font();
    f.setBold(applied[k] == p_Current);
    b->setFont(f);
    b->show();
  }
}

// Lists the check points of the current axis, each item carrying the pointer to its point. Check
// points count from 1 and list items from 0, so point 1 is item 0. p_Point is not touched here:
// callers whose points have changed must reset it and then call ChoosePointAt, which searches
// these items.
void TFormVeskCompResultsViewer::FillCheckPoints() {
  cbCheckPoints->clear();
  const VeskCompCalculationDataClass* data = p_Member ? CompAxisData(*p_Member, p_Axis) : nullptr;
  if (!data) return;
  QList<double> distances;
  for (int i = 1; i <= data->numberOfCheckPoints(); ++i) distances << data->GetCheckPoint(i)->distance();
  const QStringList texts = CompCheckPointLocationTexts(distances);
  for (int i = 1; i <= int(texts.size()); ++i)
    cbCheckPoints->addItem(texts[i - 1], QVariant::fromValue(static_cast<void*>(data->GetCheckPoint(i))));
  // Adding the first item to an empty combo box selects it, so the selection is cleared to agree
  // with no position being chosen.
  cbCheckPoints->setCurrentIndex(-1);
}

// Has to follow any change of p_Axis, since the critical combination is looked up for that axis.
// The dynamic loads button needs a mark they apply to as well as a viewer hooked up to open.
void TFormVeskCompResultsViewer::UpdateEnabling() {
  const bool critical = p_Member && CriticalOf(*p_Member, p_Axis) != 0;
  for (QAction* a : {MenuItemAllToPrinter, MenuItemAllToPDF, MenuItemCurrentToPrinter, MenuItemCurrentToPDF})
    a->setEnabled(critical);
  cbCheckPoints->setEnabled(critical);
  btnViewCritical->setEnabled(critical);
  btnDynamicLoads->setEnabled(p_Member && CompDynamicLoadsApply(*p_Member) && CompViewerDialogs().criticalResults);
}

void TFormVeskCompResultsViewer::AxisClick(LoadAxisTypeSet axis) {
  if (!p_Member) return;
  // The two axes have separate check points, so the position is carried over as a distance and
  // read before p_Point is cleared. -1 stands for no position, which ChoosePointAt ignores.
  const double kept = p_Point ? p_Point->distance() : -1;
  p_Axis = axis;
  p_Member->setCurrentAxis(axis);
  // 0 stays 0 here: an axis without a critical combination shows it.
  p_Critical = CriticalOf(*p_Member, axis);
  p_Current = p_Critical;
  FillCombinationButtons();
  FillCheckPoints();
  p_Point = nullptr;
  ChoosePointAt(kept);
  UpdateEnabling();
  DrawPage();
}

void TFormVeskCompResultsViewer::CombinationClick(int button) {
  // Button numbers outside 1 to 15 are refused before the array is indexed, and so is a button
  // with no combination behind it.
  if (button < 1 || button > kCombinationButtons || p_ButtonCombination[size_t(button - 1)] == 0) return;
  p_Current = p_ButtonCombination[size_t(button - 1)];
  // The choice is stored in the member's own data too, so it is not known to this window alone.
  if (p_Member) p_Member->compData.currentLCIndex = p_Current;
  for (int k = 0; k < kCombinationButtons; ++k) {
    QFont f = combinationButtons[size_t(k)]->font();
    f.setBold(k == button - 1);
    combinationButtons[size_t(k)]->setFont(f);
  }
  DrawPage();
}

void TFormVeskCompResultsViewer::CheckPointChosen(int index) {
  p_Point = index >= 0 ? static_cast<const VeskCompCheckPointClass*>(cbCheckPoints->itemData(index).value<void*>())
                       : nullptr;
  DrawPage();
}

// Goes back to the critical calculation by clearing the chosen position. Clearing the list's index
// in code does not raise activated, so the redraw is asked for here.
void TFormVeskCompResultsViewer::ViewCriticalCalculations() {
  p_Point = nullptr;
  cbCheckPoints->setCurrentIndex(-1);
  DrawPage();
}

// After the critical results viewer picked a case: the chosen position
// is kept where the new check points have it.
void TFormVeskCompResultsViewer::Recalculate() {
  VeskSystemDataClass* s = veskSystemData();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* model = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  if (!p_Member || !s || !model) return;
  // Read before the design runs, because designing may replace the check points and p_Point could
  // then no longer be followed.
  const double kept = p_Point ? p_Point->distance() : -1;
  // As Design designs it: entries it refuses leave the mark not designed
  // and are told as the window tells them.
  if (const QString refusal = model->DesignMember(this, *p_Member, s, false); !refusal.isEmpty()) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    ShowMessageDialog(this, &dimmer, refusal);
  }
  FillCheckPoints();
  p_Point = nullptr;
  ChoosePointAt(kept);
  DrawPage();
}

// Selects the first listed point within 1e-6 of the distance, so where two points share a distance
// the earlier one is taken. Without a match p_Point stays as the caller left it; the callers clear
// it first, and the page then shows the critical calculation.
void TFormVeskCompResultsViewer::ChoosePointAt(double distance) {
  if (distance < 0) return;
  for (int i = 0; i < cbCheckPoints->count(); ++i) {
    auto* point = static_cast<const VeskCompCheckPointClass*>(cbCheckPoints->itemData(i).value<void*>());
    if (point && std::fabs(point->distance() - distance) <= 1e-6) {
      p_Point = point;
      cbCheckPoints->setCurrentIndex(i);
      return;
    }
  }
}

// Finds the point of the other axis at the same distance as p_Point, so that the report can be
// given both. The result is null when no position is chosen, the other axis has no data, or none
// of its points lies within 1e-6.
const VeskCompCheckPointClass* TFormVeskCompResultsViewer::OtherAxisPoint() const {
  const VeskCompCalculationDataClass* other = p_Member && p_Point ? CompAxisData(*p_Member, OtherAxis(p_Axis)) : nullptr;
  if (!other) return nullptr;
  for (int i = 1; i <= other->numberOfCheckPoints(); ++i)
    if (std::fabs(other->GetCheckPoint(i)->distance() - p_Point->distance()) <= 1e-6) return other->GetCheckPoint(i);
  return nullptr;
}

// Builds the whole page again from the current state and shows it. With p_Critical at 0 it only
// writes that the mark is not yet analysed about the axis.
void TFormVeskCompResultsViewer::DrawPage() {
  VeskSystemDataClass* s = veskSystemData();
  if (!p_Member || !s) return;
  auto& sd = s->systemData;
  sd.PixelsPerInch = 1;
  const int width = std::max(210, sbMain->viewport()->width() - 4);
  // Keeps the A4 proportion of 210 by 297 in whole pixels: a width of 840 gives 840 * 297 / 210 =
  // 1188. Multiplying before dividing avoids losing the fraction too early.
  const int height = width * 297 / 210;
  const int lineHeight = fontMetrics().height();
  // Two text lines taller than the sheet and never shorter than the visible area, so that silver
  // fills whatever the white sheet does not cover.
  QImage page(width, std::max(height + 2 * lineHeight, sbMain->viewport()->height()), QImage::Format_RGB32);
  page.fill(kResultsSilver);
  if (p_Critical != 0) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QImage measureImage = MeasuringImage(logicalDpiX(), logicalDpiY());
    {
      // The inner block ends both canvases before the sheet is painted onto the page, and before
      // the two images they were pointed at go out of scope.
      TVeskCanvas canvas;
      canvas.SetDevice(&sheet);
      TVeskCanvas measure;
      measure.SetDevice(&measureImage);
      TReportRun run;
      run.canvas = &canvas;
      run.measureCanvas = &measure;
      run.settings = s;
      run.job = dynamic_cast<const VeskJobClass*>(veskJob());
      run.model = dynamic_cast<VeskModelClass*>(veskModel());
      run.member = p_Member;
      // These flags belong to the shared settings, not to this window, so they are kept here and
      // put back after the report. While it runs, printer output is off and critical results are
      // asked for only when no position is chosen.
      const bool critical = sd.ShowCritical;
      const bool toPrinter = sd.PrintToPrinter;
      sd.PrintToPrinter = false;
      sd.ShowCritical = p_Point == nullptr;
      // p_Current is passed as both the first and the last combination, which limits the screen to
      // one.
      PrintCompMemberReport(run, *p_Member, p_Axis, p_Critical, p_Current, p_Current, p_Point, OtherAxisPoint());
      sd.ShowCritical = critical;
      sd.PrintToPrinter = toPrinter;
    }
    QPainter(&page).drawImage(0, 0, sheet);
    QApplication::restoreOverrideCursor();
  } else {
    QPainter painter(&page);
    QFont f = font();
    f.setPointSize(12);
    f.setBold(true);
    f.setUnderline(true);
    painter.setFont(f);
    painter.drawText(QPoint(lineHeight, 2 * lineHeight),
                     (p_Member->isColumn() ? QStringLiteral("Column not yet analysed ")
                                           : QStringLiteral("Beam not yet analysed ")) +
                         (rbXAxis->isChecked() ? QStringLiteral("about the X-X axis")
                                               : QStringLiteral("about the Y-Y axis")));
  }
  ScreenBitMap = page;
  pbResults->setPixmap(QPixmap::fromImage(page));
  // The label takes the picture's full size, so the scroll area can reach all of it.
  pbResults->resize(page.size());
}

// Returns false without printing when there is no member, no settings or no critical combination.
// Otherwise the outer call guards the run and the inner one calls back with the prepared report
// run, on which the page must be started before the member's report is written. Both menu targets
// share this path and differ only in toPrinter.
bool TFormVeskCompResultsViewer::PrintCombinations(bool all, bool toPrinter) {
  VeskSystemDataClass* s = veskSystemData();
  if (!p_Member || !s || p_Critical == 0) return false;
  VeskCompMemberClass& member = *p_Member;
  const LoadAxisTypeSet axis = p_Axis;
  const QList<int> applied = CompAppliedCombinations(member, axis);
  const int first = all ? 1 : p_Current;
  const int last = all ? std::max(1, int(applied.size())) : p_Current;
  auto* model = dynamic_cast<VeskModelClass*>(veskModel());
  // A report that raises is told and the viewer stays open on the screen's scale.
  return RunCompGuardedPrint(this, s, helpKeyword, [&] {
    return PrintCompMarkPages(this, *s, member.markName(), toPrinter, rt_CompAllCalculation, helpKeyword,
                              [&](TReportRun& run) {
                                run.job = dynamic_cast<const VeskJobClass*>(veskJob());
                                run.model = model;
                                s->systemData.ShowCritical = true;
                                StartReportPage(run, rt_CompAllCalculation, true);
                                PrintCompMemberReport(run, member, axis, p_Critical, first, last, p_Point,
                                                      OtherAxisPoint());
                              });
  });
}

namespace {
// Where the window was left: the window layout file, as the settings file
// keeps no rectangle for it.
constexpr char kResultsPlace[] = "VESKcomp/DetailedResults";
}  // namespace

void TFormVeskCompResultsViewer::setVisible(bool visible) {
  // Left unmaximised, it is not shown maximised first: the window would
  // take that state back from its platform after it was placed.
  if (visible && !p_Shown && VeskLeftUnmaximised(VeskWindowLayoutFile(VeskSystemPath()), QLatin1String(kResultsPlace)))
    setWindowState(Qt::WindowNoState);
  TFormVeskBaseEmptyEditor::setVisible(visible);
}

// The first page is drawn here because the visible width is known only once the window is laid
// out. p_Shown is set last, so resize events raised while the window is being placed do not start
// the timer; the DrawPage call covers them.
void TFormVeskCompResultsViewer::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  // As it was closed, maximised or not, on the openings after the first
  // (which opens maximised).
  if (!p_Shown)
    VeskRestoreWindowPlace(*this, VeskWindowLayoutFile(VeskSystemPath()), QLatin1String(kResultsPlace),
                           kVeskLeastOpeningSize);
  DrawPage();
  p_Shown = true;
}

void TFormVeskCompResultsViewer::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEmptyEditor::resizeEvent(event);
  if (p_Shown) p_ResizeTimer->start();
}

// The window's place is stored before the base class closes the dialog, while its size and state
// are still those the user left. The Close button comes through here as well.
void TFormVeskCompResultsViewer::done(int result) {
  VeskStoreWindowPlace(*this, VeskWindowLayoutFile(VeskSystemPath()), QLatin1String(kResultsPlace));
  ReleaseCompViewerSettings(veskSystemData());
  TFormVeskBaseEmptyEditor::done(result);
}

// A click on the picture moves the focus to the scroll area, so that the scrolling keys reach it.
// A key that PageScrollKey has used is reported as handled and goes no further; other events pass
// to the base class.
bool TFormVeskCompResultsViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pbResults && event->type() == QEvent::MouseButtonPress) sbMain->setFocus();
  if (watched == sbMain && PageScrollKey(sbMain, event)) return true;
  return TFormVeskBaseEmptyEditor::eventFilter(watched, event);
}
