/*
 * Draws one page with a load diagram and the non-zero axial, shear, moment and deflection diagrams
 * of the applied load combinations, for the member's current axis. DrawDiagrams counts the
 * diagrams needed, gets the cells from LayOutCompStressPage, finds one common result scale, paints
 * into ScreenBitMap and records the cells in p_Drawn, where a double click looks up the diagram to
 * enlarge. The axis is kept in the member and not in the viewer, so a change there has to be
 * followed by a new print menu and a redraw. Settings changed for the screen are released in
 * done().
 */
#include "VeskCompStressDiagramsViewer.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "CompCalculationPages.h"
#include "MemberDiagrams.h"
#include "VeskColor.h"
#include "VeskCompCalculationData.h"
#include "VeskCompInputEditor.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberResultsViewer.h"
#include "VeskCompResultsDiagramsViewer.h"
#include "VeskCompSystemData.h"
#include "VeskCompModel.h"
#include "VeskMessageDialogs.h"
#include "VeskFont.h"
#include "VeskJob.h"
#include "VeskModel.h"
#include "VeskReportPage.h"
#include "VeskScaleSettingsFrame.h"
#include "VeskSettingsScales.h"
#include "VeskSystemData.h"
#include "VeskSystemPrintDataEditor.h"

// ---- the member's axes ----

VeskCompCalculationDataClass* CompAxisData(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  // Anything other than the Y axis gives the X data. The result can be null, and callers test it.
  return axis == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
}

// Gives the numbers of the combinations applied on the axis, in ascending order. With five
// combinations of which 2 and 4 are applied, the list is 2, 4; a place in this list is also the
// place on the page. It is empty without calculation data or load cases.
QList<int> CompAppliedCombinations(const VeskCompMemberClass& member, LoadAxisTypeSet axis) {
  QList<int> applied;
  const VeskCompCalculationDataClass* data = CompAxisData(member, axis);
  const VeskCompLoadCaseCollectionClass* cases = data ? data->LCCollection() : nullptr;
  if (!cases) return applied;
  // Numbers count from 1, and the last one is capped at the largest index a combination set can
  // hold.
  const int last = std::min(cases->numberOfLoadCombinations(), kMaxCombinationSetIndex);
  for (int j = 1; j <= last; ++j)
    if (cases->GetLoadCombination(j)->appliedAxis()) applied.append(j);
  return applied;
}

// Keeps the current axis if it has check points, otherwise takes the other one. The other axis is
// not tested, so it is returned even when neither has results.
LoadAxisTypeSet CompViewedAxis(const VeskCompMemberClass& member) {
  const LoadAxisTypeSet axis = member.currentAxis();
  const VeskCompCalculationDataClass* data = CompAxisData(member, axis);
  return data && data->numberOfCheckPoints() > 0 ? axis : OtherAxis(axis);
}

VeskCompViewerDialogs& CompViewerDialogs() {
  // One shared set for the program, created on first use, which avoids depending on the order of
  // static initialisation. Entries may be unset, so callers test them before calling.
  static VeskCompViewerDialogs dialogs;
  return dialogs;
}

bool CompDynamicLoadsApply(const VeskCompMemberClass& member) {
  // This load structure rules dynamic loads out before the member type or the stud group is looked
  // at.
  if (member.useVeskDLDLoadStructure()) return false;
  return member.memberType() == mt_CompFrameAltGeo || member.designGroupOfStuds();
}

// ---- the page's layout ----

QRect CompStressPageLayout::LoadCell(int index) const {
  // For a column the combinations are stacked downwards and the load cell, two cells wide, lies to
  // the right of the results. For a beam they stand side by side with the load cell, two cells
  // high, on top.
  if (column) return QRect(cellsAlong * cellWidth, index * cellHeight, 2 * cellWidth, cellHeight);
  return QRect(index * cellWidth, 0, cellWidth, 2 * cellHeight);
}

QRect CompStressPageLayout::FirstResultCell(int index) const {
  // The first result touches the load cell: directly left of it for a column, directly below it
  // for a beam. Further results move away from it by resultStep.
  if (column) return QRect((cellsAlong - 1) * cellWidth, index * cellHeight, cellWidth, cellHeight);
  return QRect(index * cellWidth, 2 * cellHeight, cellWidth, cellHeight);
}

// Splits the page into equal cells, k for results plus two for the loads. A beam in 1200 by 800
// with three result kinds and two combinations gets cells 400 by 160 and a page of 800 by 800; a
// column gets cells 240 by 400 and a page of 1200 by 800.
CompStressPageLayout LayOutCompStressPage(const QSize& available, int applied, int mostKinds, bool column,
                                          double pictureScale) {
  CompStressPageLayout layout;
  layout.column = column;
  // With no combination applied the page still has room for one, so its size does not fall to
  // zero.
  const int n = std::max(1, applied);
  int height = available.height();
  int width = available.width();
  // Room for the scroll bar of a page wider than the window.
  if (n > 3) height -= 15;
  // A scale that is zero, negative or not a number counts as 1. It stretches just the direction in
  // which the diagrams' values are drawn: at 1.5 a beam page 800 high is laid out as 1200, and its
  // width is unchanged.
  const double s = std::isfinite(pictureScale) && pictureScale > 0 ? pictureScale : 1.0;
  if (column)
    width = int(std::lround(width * s));
  else
    height = int(std::lround(height * s));
  // Without results three cells are still reserved, which keeps the load diagram at a usual size
  // instead of filling the window.
  layout.cellsAlong = mostKinds > 0 ? mostKinds : 3;
  const int k = layout.cellsAlong;
  if (column) {
    // The lower limit of 1 keeps the cells from vanishing in a very small window.
    layout.cellHeight = std::max(1, height / 2);
    layout.cellWidth = std::max(1, width / (k + 2));
    layout.resultStep = QPoint(-layout.cellWidth, 0);
    layout.page = QSize((k + 2) * layout.cellWidth, n * layout.cellHeight);
  } else {
    layout.cellHeight = std::max(1, height / (k + 2));
    layout.cellWidth = std::max(1, width / 3);
    layout.resultStep = QPoint(0, layout.cellHeight);
    layout.page = QSize(n * layout.cellWidth, (k + 2) * layout.cellHeight);
  }
  return layout;
}

namespace {

QFont SmallerSystemFont(const VeskSystemDataClass& settings, const QFont& fallback) {
  QFont f = fallback;
  if (const VeskFontClass* font = settings.systemFont()) font->PasteDataTo(f);
  // One point smaller than the system font. Qt reports -1 for a font sized in pixels and does not
  // accept sizes of zero or below, so such fonts and those of one point or less are left
  // unchanged.
  if (f.pointSizeF() > 1) f.setPointSizeF(f.pointSizeF() - 1);
  return f;
}

}  // namespace

std::unique_ptr<IVeskScaleSettings> CompViewerScaleSettingsOf(VeskSystemDataClass& settings) {
  return std::make_unique<VeskSettingsScales>(&settings, 10);
}

// Creates the scroll area, handed back through the area parameter, and the label inside it that
// shows the page. The scroll area owns the label after setWidget.
QLabel* AddCompViewerPage(QWidget& viewer, QVBoxLayout& layout, QScrollArea*& area) {
  area = new QScrollArea(&viewer);
  area->setObjectName(QStringLiteral("sbMain"));
  area->setFocusPolicy(Qt::StrongFocus);
  auto* page = new QLabel;
  page->setObjectName(QStringLiteral("pbResults"));
  page->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The viewer filters the events of both widgets: mouse clicks arrive at the label, page keys at
  // the scroll area.
  page->installEventFilter(&viewer);
  area->setWidget(page);
  // The label keeps the size of its picture, and the area scrolls instead of stretching it to the
  // window.
  area->setWidgetResizable(false);
  area->installEventFilter(&viewer);
  layout.addWidget(area, 1);
  return page;
}

// Puts back the shared settings that a viewer changes while it is open, so that later drawing does
// not inherit them. Null settings are accepted.
void ReleaseCompViewerSettings(VeskSystemDataClass* settings) {
  if (!settings) return;
  settings->systemData.PixelsPerInch = 1.0;
  settings->systemData.UseMinimumScale = false;
}

TFormVeskCompStressDiagramsViewer::TFormVeskCompStressDiagramsViewer(QWidget* parent)
    : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormVeskCompStressDiagramsViewer"));
  setWindowTitle(QStringLiteral("Load and stress diagrams"));
  setMinimumSize(1200, 740);
  setWindowState(Qt::WindowMaximized);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  PanelTop = new QWidget(this);
  auto* top = new QHBoxLayout(PanelTop);
  btnClose = new QPushButton(QStringLiteral("Close"), PanelTop);
  connect(btnClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  btnPrint = new QPushButton(QStringLiteral("Print"), PanelTop);
  btnPrint->setObjectName(QStringLiteral("btnPrint"));
  connect(btnPrint, &QPushButton::clicked, this, [this] { ppmMain->popup(QCursor::pos()); });
  gbAxisSelect = CreateCompAxisSelect(QStringLiteral(" &Axes "), PanelTop, rbXAxis, rbYAxis,
                                      [this](LoadAxisTypeSet axis) { AxisClick(axis); });
  auto* hint = new QLabel(QStringLiteral("Double click onto a stress or load diagram to enlarge the selected diagram."),
                          PanelTop);
  btnCriticalLoads = new QPushButton(QStringLiteral("Dynamic loads"), PanelTop);
  btnCriticalLoads->setObjectName(QStringLiteral("btnCriticalLoads"));
  // Passes a callback with which the dynamic loads window can have the member designed again and
  // this page redrawn. The button does nothing while no such window is registered.
  connect(btnCriticalLoads, &QPushButton::clicked, this, [this] {
    if (p_Member && CompViewerDialogs().criticalResults)
      CompViewerDialogs().criticalResults(this, *p_Member, [this] { CalculateAndRefresh(); });
  });
  FrameScaleSettings = new TFrameScaleSettings(PanelTop);
  FrameScaleSettings->onChange = [this](TFrameScaleSettings*) {
    // DrawDiagrams just enlarges the bitmap, so it is dropped here to let the page shrink at a
    // smaller scale.
    ScreenBitMap = QImage();
    DrawDiagrams();
  };
  for (QWidget* w : {static_cast<QWidget*>(btnClose), static_cast<QWidget*>(btnPrint),
                     static_cast<QWidget*>(gbAxisSelect), static_cast<QWidget*>(hint),
                     static_cast<QWidget*>(btnCriticalLoads), static_cast<QWidget*>(FrameScaleSettings)})
    top->addWidget(w);
  top->addStretch(1);
  layout->addWidget(PanelTop);
  pbResults = AddCompViewerPage(*this, *layout, sbMain);
  ppmMain = new QMenu(this);
  Timer1 = new QTimer(this);
  // Dragging the window's edge sends many resize events. Each restarts this short single-shot
  // timer, so the page is redrawn once they pause and not for each of them.
  Timer1->setSingleShot(true);
  Timer1->setInterval(10);
  connect(Timer1, &QTimer::timeout, this, [this] {
    ScreenBitMap = QImage();
    DrawDiagrams();
  });
}

TFormVeskCompStressDiagramsViewer::~TFormVeskCompStressDiagramsViewer() {
  // The callback given to the dynamic loads window refers to this viewer, so that window is
  // released before the viewer is gone.
  if (CompViewerDialogs().releaseCriticalResults) CompViewerDialogs().releaseCriticalResults();
}

// The viewer owns the scale settings while the scale frame holds a plain pointer to them, so the
// frame has to be given the new object, or null, whenever they are replaced.
void TFormVeskCompStressDiagramsViewer::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskBaseEmptyEditor::setVeskSystemData(settings);
  p_ScaleSettings = settings ? CompViewerScaleSettingsOf(*settings) : nullptr;
  FrameScaleSettings->setVeskSystemData(p_ScaleSettings.get());
}

void TFormVeskCompStressDiagramsViewer::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  VeskSystemDataClass* s = veskSystemData();
  if (!p_Member || !s) return;
  // Stays set while the viewer is open and is cleared in done().
  s->systemData.UseMinimumScale = true;
  // Holds back redraws on resizing until showEvent has drawn the page for the first time.
  SetScreen = true;
  const QColor background = TColorToQColor(s->systemData.BackgroundColour);
  sbMain->setStyleSheet(QStringLiteral("QScrollArea { background: %1; }").arg(background.name()));
  // The member itself is switched to an axis with results, before the buttons and the print menu
  // are filled from its current axis.
  p_Member->setCurrentAxis(CompViewedAxis(*p_Member));
  SetAxisButtons();
  // When deflection diagrams are drawn to fit, their ratio has no effect to adjust, so just the
  // picture size is listed.
  const bool fit = s->compSystemData() && s->compSystemData()->compData.DeflectionDiagramToFit;
  FrameScaleSettings->setListedScales(fit ? ScaleBit(sct_PictureSizeScr)
                                          : ListedScaleTypes(ScaleBit(sct_PictureSizeScr) | ScaleBit(sct_DeflectionRatio)));
  FrameScaleSettings->setControlScale(sct_PictureSizeScr);
  BuildPrintMenu();
  UpdateDynamicLoads();
}

void TFormVeskCompStressDiagramsViewer::SetAxisButtons() {
  if (!p_Member) return;
  const LoadAxisTypeSet axis = p_Member->currentAxis();
  // The choice of axis is hidden unless the other axis has applied combinations to switch to.
  gbAxisSelect->setVisible(!CompAppliedCombinations(*p_Member, OtherAxis(axis)).isEmpty());
  // Checking the buttons here reflects the member's state and must not come back as a user's
  // click, which would rebuild the menu and redraw.
  const QSignalBlocker bx(rbXAxis), by(rbYAxis);
  rbXAxis->setChecked(axis == lat_XAxis);
  rbYAxis->setChecked(axis == lat_YAxis);
}

void TFormVeskCompStressDiagramsViewer::UpdateDynamicLoads() {
  // Needs a member to which dynamic loads apply and a registered window to show them.
  btnCriticalLoads->setEnabled(p_Member && CompDynamicLoadsApply(*p_Member) && CompViewerDialogs().criticalResults);
}

void TFormVeskCompStressDiagramsViewer::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  // The first drawing waits until here because the page is laid out from the window's size.
  // Resizing starts to trigger redraws after it.
  DrawDiagrams();
  SetScreen = false;
}

void TFormVeskCompStressDiagramsViewer::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEmptyEditor::resizeEvent(event);
  if (!SetScreen && isVisible()) Timer1->start();
}

// Accepting and rejecting a dialog both end here, so the shared settings are released on either
// way out.
void TFormVeskCompStressDiagramsViewer::done(int result) {
  ReleaseCompViewerSettings(veskSystemData());
  TFormVeskBaseEmptyEditor::done(result);
}

// Lays out and paints the whole page anew from the member's current axis, then shows it. It needs
// a member and settings; otherwise the old page stays.
void TFormVeskCompStressDiagramsViewer::DrawDiagrams() {
  VeskSystemDataClass* s = veskSystemData();
  if (!p_Member || !s) return;
  VeskCompMemberClass& member = *p_Member;
  CompShortLoadLabels labels(s->compSystemData());
  s->systemData.PixelsPerInch = 1;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const TColor backgroundColour = s->systemData.BackgroundColour;
  TVeskPaintBox box;
  box.setDoubleBuffer(true);
  box.setColor(backgroundColour);
  const QFont small = SmallerSystemFont(*s, font());
  box.setFont(small);
  box.baseCanvas().setFont(small);

  const LoadAxisTypeSet axis = member.currentAxis();
  const VeskCompCalculationDataClass* data = CompAxisData(member, axis);
  // Kept in the viewer because PrintCombination passes it to the report; 1 stands in when the axis
  // has no critical combination.
  critCombNumber = data && data->criticalComb() > 0 ? data->criticalComb() : 1;
  const QList<int> applied = CompAppliedCombinations(member, axis);
  int most = 0;
  for (int j : applied) {
    ActionKindFlags flags{};
    // The combination with the most non-zero kinds sets the number of result cells for the whole
    // page, so the cells of the combinations line up.
    most = std::max(most, MarkNonZeroActionKinds(axis, member, flags, false, member.GetMatchingLCIndex(axis, j), j));
  }
  const QSize available(width() - 3, height() - PanelTop->height() - 2);
  const double scale = s->systemData.PrintToPrinter ? 1.0 : s->pictureSizeScr();
  const CompStressPageLayout layout = LayOutCompStressPage(available, int(applied.size()), most, member.isColumn(), scale);
  const bool column = member.isColumn();

  // One result scale for the whole page.
  box.SetBounds(0, 0, layout.cellWidth, layout.cellHeight);
  CompDiagramWorld world;
  // Starts inside out, so that the first real rectangle replaces all four sides. Top is the larger
  // value here: rectangles reaching from 50 down to -20 and from 30 down to -40 combine to 50 and
  // -40.
  world.results.Create(100000, -100000, -100000, 100000);
  for (int j : applied)
    for (ActionTypeSet type : {at_Axial, at_Shear, at_Moment, at_Deflect}) {
      if (GetMaxAbsInternalAction(axis, type, member, member.GetMatchingLCIndex(axis, j), j) == 0) continue;
      const QSet<int> one{j};
      double ratio = column ? member.GetHorizontalRatio(box, axis, one, s, type)
                            : member.GetVerticalRatio(box, axis, one, s, type);
      // An unusable ratio, such as one from dividing by a zero extent, would spoil the common
      // bounds, so 1 is used.
      if (!std::isfinite(ratio)) ratio = 1;
      TVeskRectF r;
      member.GetBoundingResultsRectByType(axis, one, r, s, ratio, type);
      world.results.Left = std::min(world.results.Left, r.Left);
      world.results.Top = std::max(world.results.Top, r.Top);
      world.results.Right = std::max(world.results.Right, r.Right);
      world.results.Bottom = std::min(world.results.Bottom, r.Bottom);
    }
  const CompDiagramWorld gathered = GatherCompDiagramWorld(small, box, axis, layout.LoadCell(0), *s, member);
  // Just the member's extent and the two drawing flags are taken over; the result bounds stay
  // those gathered above over the applied combinations.
  world.member = gathered.member;
  world.drawnBelow = gathered.drawnBelow;
  world.drawnBeside = gathered.drawnBeside;

  const QSize page(std::max(10, layout.page.width()), std::max(10, layout.page.height()));
  // The bitmap grows but does not shrink: 1200 by 800 followed by a page of 900 by 1000 gives 1200
  // by 1000. Callers that need a smaller page clear ScreenBitMap first.
  if (ScreenBitMap.width() < page.width() || ScreenBitMap.height() < page.height())
    ScreenBitMap = QImage(std::max(page.width(), ScreenBitMap.width()), std::max(page.height(), ScreenBitMap.height()),
                          QImage::Format_RGB32);
  ScreenBitMap.fill(TColorToQColor(backgroundColour));
  QPainter painter(&ScreenBitMap);
  painter.setFont(small);
  const CompDiagramPainter draw = CompMemberPainter(member, *s, axis);
  // The recorded cells must match the page being painted, or a double click would open a diagram
  // that is no longer there.
  p_Drawn.ClearDrawingSaveData();
  for (int index = 0; index < applied.size(); ++index) {
    const int j = applied[index];
    const int matching = member.GetMatchingLCIndex(axis, j);
    const QRect cell = layout.LoadCell(index);
    // The last value marks the load cell, which a double click opens as a member drawing and not
    // as a result diagram.
    p_Drawn.CreateAndAddDrawingSaveData({at_Moment, j, cell, true});
    box.SetBounds(cell.left(), cell.top(), std::max(1, cell.width()), std::max(1, cell.height()));
    SetLoadDiagramWorld(box, world, most > 0, column, false);
    box.Clear(true);
    PrintLoadDiagram(painter, box, cell, *s, axis, j, member, draw);
    if (most == 0) continue;
    QRect rect = layout.FirstResultCell(index);
    for (ActionTypeSet type : {at_Axial, at_Shear, at_Moment, at_Deflect}) {
      // A kind without values is skipped without moving on, so the following ones close up. If the
      // axial force is zero, shear takes the first result cell and any empty cells come last.
      if (GetMaxAbsInternalAction(axis, type, member, matching, j) == 0) continue;
      box.SetBounds(rect.left(), rect.top(), std::max(1, rect.width()), std::max(1, rect.height()));
      double ratio = column ? member.GetHorizontalRatio(box, axis, {j}, s, type)
                            : member.GetVerticalRatio(box, axis, {j}, s, type);
      if (!std::isfinite(ratio)) ratio = 1;
      SetResultDiagramWorld(box, world.results, column, false);
      // Recorded just when something was drawn, so an empty cell does not react to a double click.
      if (PrintResultDiagram(painter, box, rect, ratio, nullptr, *s, axis, type, j, matching, member, draw))
        p_Drawn.CreateAndAddDrawingSaveData({type, j, rect, false});
      if (type != at_Deflect) rect.translate(layout.resultStep);
    }
  }
  // Painting has to be finished before the image is copied to the label.
  painter.end();
  pbResults->setPixmap(QPixmap::fromImage(ScreenBitMap));
  pbResults->resize(ScreenBitMap.size());
  QApplication::restoreOverrideCursor();
}

// Handles clicks on the page and page keys in the scroll area. A double click is consumed, while
// the other events still go on to the base class.
bool TFormVeskCompStressDiagramsViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pbResults) {
    if (event->type() == QEvent::MouseButtonPress) {
      p_cursorPoint = static_cast<QMouseEvent*>(event)->position().toPoint();
      // The scroll area takes the focus, so that Page Up and Page Down work after a click on the
      // page.
      sbMain->setFocus();
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      p_cursorPoint = static_cast<QMouseEvent*>(event)->position().toPoint();
      pbResultsDblClick();
      return true;
    }
  } else if (watched == sbMain && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    QScrollBar* bar = sbMain->verticalScrollBar();
    if (key->key() == Qt::Key_PageUp) bar->setValue(bar->value() - bar->pageStep());
    if (key->key() == Qt::Key_PageDown) bar->setValue(bar->value() + bar->pageStep());
  }
  return TFormVeskBaseEmptyEditor::eventFilter(watched, event);
}

// Opens the diagram under the pointer enlarged. A load cell opens the member drawing and needs no
// redraw; a result cell opens the results viewer, and the page is redrawn if that was accepted.
void TFormVeskCompStressDiagramsViewer::pbResultsDblClick() {
  if (!p_Member) return;
  const DrawingSaveDataClass* found = p_Drawn.GetDrawingSaveDataAtLocation(p_cursorPoint.x(), p_cursorPoint.y());
  if (!found) return;
  // Copied, because a redraw while a dialog is open clears p_Drawn and would leave the pointer
  // dangling.
  const DrawingSaveDataClass entry = *found;
  if (CompViewerDialogs().releaseCriticalResults) CompViewerDialogs().releaseCriticalResults();
  if (entry.DrawMember) {
    if (CompViewerDialogs().memberDrawing)
      CompViewerDialogs().memberDrawing(this, *p_Member, p_Member->currentAxis(), entry);
    return;
  }
  const LoadAxisTypeSet axis = p_Member->currentAxis();
  p_Member->compData.currentLCIndex = entry.LCIndex;
  if (OpenResultsDiagrams(entry) != QDialog::Accepted) return;
  // The results viewer works on the same member and can leave it on another axis or combination.
  // Then the old bitmap, the axis buttons and the print menu no longer fit.
  if (axis != p_Member->currentAxis() || entry.LCIndex != p_Member->compData.currentLCIndex) {
    ScreenBitMap = QImage();
    SetAxisButtons();
    BuildPrintMenu();
  }
  DrawDiagrams();
}

int TFormVeskCompStressDiagramsViewer::OpenResultsDiagrams(const DrawingSaveDataClass& entry) {
  TFormVeskCompResultsDiagramsViewer viewer(this);
  viewer.setVeskCompMember(p_Member);
  // The viewer gets just the address of the entry, which stays valid because the dialog is closed
  // before this method returns.
  viewer.setDrawingSaveData(&entry);
  viewer.InitialiseData(veskJob(), veskModel(), veskSystemData());
  return viewer.exec();
}

void TFormVeskCompStressDiagramsViewer::AxisClick(LoadAxisTypeSet axis) {
  if (!p_Member) return;
  // The axis is set first, since the menu and the drawing both read it from the member. The bitmap
  // is dropped because the new axis may need a smaller page.
  p_Member->setCurrentAxis(axis);
  BuildPrintMenu();
  ScreenBitMap = QImage();
  DrawDiagrams();
}

// Called back from the dynamic loads window: designs the member again and redraws the page, also
// after a refusal, so that the screen shows the member's present state.
void TFormVeskCompStressDiagramsViewer::CalculateAndRefresh() {
  VeskSystemDataClass* s = veskSystemData();
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* model = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  if (!p_Member || !s || !model) return;
  // As Design designs it: entries it refuses leave the mark not designed
  // and are told as the window tells them.
  if (const QString refusal = model->DesignMember(this, *p_Member, s, false); !refusal.isEmpty()) {
    const VeskDimmerSettings dimmer = DimmerSettingsOf(s);
    ShowMessageDialog(this, &dimmer, refusal);
  }
  DrawDiagrams();
}

void TFormVeskCompStressDiagramsViewer::BuildPrintMenu() {
  // Filled anew on each call, since the applied combinations differ between the axes.
  ppmMain->clear();
  if (!p_Member) return;
  const LoadAxisTypeSet axis = p_Member->currentAxis();
  for (int j : CompAppliedCombinations(*p_Member, axis)) {
    const QString heading = p_Member->GetCombinedHeading(j, axis);
    // A combination without a heading would give an unnamed submenu, so it gets none.
    if (heading.isEmpty()) continue;
    QMenu* sub = ppmMain->addMenu(heading);
    QAction* printer = sub->addAction(QStringLiteral("To printer"));
    QAction* pdf = sub->addAction(QStringLiteral("To PDF"));
    printer->setData(j);
    pdf->setData(j);
    pdf->setObjectName(QStringLiteral("MenuItemPrintToPDF%1").arg(j));
    // The number is captured by value, so each item keeps its own combination after the loop has
    // ended.
    connect(printer, &QAction::triggered, this, [this, j] { PrintCombination(j, true); });
    connect(pdf, &QAction::triggered, this, [this, j] { PrintCombination(j, false); });
  }
  ppmMain->addSeparator();
  QAction* options = ppmMain->addAction(QStringLiteral("Print options"));
  connect(options, &QAction::triggered, this, [this] {
    TFormVeskSystemPrintDataEditor editor(this);
    editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
    editor.exec();
  });
}

// Prints the report of one combination for the current axis and tells whether it was printed. The
// critical combination comes from the last DrawDiagrams, so the page has to have been drawn for
// this axis.
bool TFormVeskCompStressDiagramsViewer::PrintCombination(int combination, bool toPrinter) {
  VeskSystemDataClass* s = veskSystemData();
  if (!p_Member || !s) return false;
  VeskCompMemberClass& member = *p_Member;
  const LoadAxisTypeSet axis = member.currentAxis();
  auto* model = dynamic_cast<VeskModelClass*>(veskModel());
  const bool printed = PrintCompMarkPages(
      this, *s, member.markName(), toPrinter, rt_CompAllCalculation, helpKeyword,
      [&](TReportRun& run) {
        run.job = dynamic_cast<const VeskJobClass*>(veskJob());
        run.model = model;
        s->systemData.ShowCritical = true;
        StartReportPage(run, rt_CompAllCalculation, true);
        // The same number is passed twice, which limits the report to this one combination.
        PrintCompMemberReport(run, member, axis, critCombNumber, combination, combination);
      });
  // The page keeps the screen's scale.
  s->systemData.PixelsPerInch = 1.0;
  // DrawDiagrams uses a picture scale of 1 while this flag is set, so it is cleared to bring back
  // the user's scale on screen.
  s->systemData.PrintToPrinter = false;
  return printed;
}
