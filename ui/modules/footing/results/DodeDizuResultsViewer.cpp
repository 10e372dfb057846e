/*
 * Draws the calculation page of one load combination of the current footing into a bitmap, shows
 * it in a scroll area, and prints one or all of the pages. CurrNum is the combination on screen,
 * ShowCriticial tells whether it is shown as the critical one, and a CritCaseNumber of 0 means
 * there are no results to draw. Whatever changes the design or the choice updates these three
 * before RefreshButtons and DrawPage read them. Load sets are picked in a separate small window,
 * whose callback runs CalculateAndRefresh here. Screen and print share the flags in the user's
 * settings, so each puts the ones it borrows back.
 */
#include "DodeDizuResultsViewer.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <exception>

#include "DodeDizuCalculationData.h"
#include "DodeDizuCombinationData.h"
#include "DodeDizuCriticalFactors.h"
#include "DodeDizuMember.h"
#include "DodeDizuMemberCriticalResultsViewer.h"
#include "DodeDizuModel.h"
#include "DodeDizuReportPages.h"
#include "ReportTextPrimitives.h"
#include "VeskDrawText.h"
#include "VeskJob.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskModulePrinting.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskScaleSettingsFrame.h"
#include "VeskSettingsScales.h"
#include "VeskSystemData.h"
#include "VeskSystemPrintDataEditor.h"
#include "VeskTextUtils.h"

namespace {
const QColor kSilver(0xC0, 0xC0, 0xC0);
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// The span, load and arrow scales and the report's picture size.
constexpr ListedScaleTypes kFootResultScales = 79;

// The drawing sizes the scale frame changes, in the user's settings. The
// footing pages have no deflection diagram.
class FootResultScales : public VeskSettingsScales {
 public:
  // A thin layer over the user's settings. The deflection scale reads as a fixed 10 and writes to
  // it are dropped, so the scale frame cannot alter a value that these pages do not draw.
  explicit FootResultScales(VeskSystemDataClass& settings) : VeskSettingsScales(&settings) {}
  std::int32_t deflectionDiagramScale() const override { return 10; }
  void setDeflectionDiagramScale(std::int32_t) override {}
};

// The printer page's height at that width; A4 when no page is known.
int PageHeightAt(int width) {
  TPrinter& printer = Printer();
  const int w = printer.PageWidth();
  const int h = printer.PageHeight();
  // Integer arithmetic rounds down: at a width of 1000 the A4 ratio gives 297000 / 210 = 1414.
  if (w <= 0 || h <= 0) return width * 297 / 210;
  // Multiplies in 64 bits before dividing, so the pixel counts of a high-resolution printer cannot
  // overflow. A page of 4960 by 7016 shown 1000 wide comes out 1414 high.
  return static_cast<int>(static_cast<long long>(h) * width / w);
}

void SetBold(QPushButton* b, bool bold) {
  QFont f = b->font();
  f.setBold(bold);
  b->setFont(f);
}
}  // namespace

TFormDodeDizuResultsViewer::TFormDodeDizuResultsViewer(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FormDodeDizuResultsViewer"));
  setWindowTitle(QStringLiteral("View results"));
  setMinimumSize(1000, 800);
  setSizeGripEnabled(true);
  setWindowState(Qt::WindowMaximized);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  PanelTop = new QWidget(this);
  PanelTop->setObjectName(QStringLiteral("PanelTop"));
  PanelTop->setFixedHeight(kTopBarHeight);
  auto* top = new QHBoxLayout(PanelTop);
  top->setContentsMargins(4, 2, 4, 2);
  btnClose = new QPushButton(QStringLiteral("&Close"), PanelTop);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  btnPrint = new QPushButton(QStringLiteral("&Print"), PanelTop);
  btnPrint->setObjectName(QStringLiteral("btnPrint"));
  // Push buttons in a dialog are auto-default unless told otherwise, and one with the focus would
  // then take the Enter key from Close. The other buttons of the bar switch it off for the same
  // reason.
  btnPrint->setAutoDefault(false);
  connect(btnPrint, &QPushButton::clicked, this,
          [this] { ppmPrint->popup(btnPrint->mapToGlobal(QPoint(btnPrint->width(), btnPrint->height()))); });

  // Fifteen combination buttons in two rows: odd numbers above, each even
  // one below the one before it.
  sbButtons = new QScrollArea(PanelTop);
  sbButtons->setObjectName(QStringLiteral("sbButtons"));
  sbButtons->setFrameShape(QFrame::NoFrame);
  auto* buttons = new QWidget;
  for (int i = 0; i < kCombinationButtons; ++i) {
    auto* b = new QPushButton(buttons);
    b->setObjectName(QStringLiteral("BC%1Button").arg(i + 1));
    b->setAutoDefault(false);
    // Column i / 2 and row i % 2: index 0 sits at (4, 4), index 1 below it at (4, 29), index 2 at
    // (79, 4). The buttons stay hidden until RefreshButtons has a combination for them.
    b->setGeometry(4 + kButtonWidth * (i / 2), 4 + kButtonHeight * (i % 2), kButtonWidth, kButtonHeight);
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, i] { BCButtonClick(i + 1); });
    combinationButtons[size_t(i)] = b;
  }
  // Rounds the column count up so that an odd last button has a column of its own: 15 buttons need
  // 8 columns, 8 + 75 * 8 = 608 wide and 4 + 2 * 25 = 54 high.
  buttons->resize(8 + kButtonWidth * ((kCombinationButtons + 1) / 2), 4 + 2 * kButtonHeight);
  sbButtons->setWidget(buttons);
  sbButtons->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sbButtons->setMinimumWidth(200);

  btnSetCritLoc = new QPushButton(QStringLiteral("View critical"), PanelTop);
  btnSetCritLoc->setObjectName(QStringLiteral("btnSetCritLoc"));
  btnSetCritLoc->setAutoDefault(false);
  connect(btnSetCritLoc, &QPushButton::clicked, this, [this] { btnSetCritLocClick(); });
  ActionSelectDynamicLoads = new QAction(QStringLiteral("Load groups"), this);
  ActionSelectDynamicLoads->setObjectName(QStringLiteral("ActionSelectDynamicLoads"));
  connect(ActionSelectDynamicLoads, &QAction::triggered, this, [this] { ActionSelectDynamicLoadsExecute(); });
  btnCriticalLoads = new QPushButton(ActionSelectDynamicLoads->text(), PanelTop);
  btnCriticalLoads->setObjectName(QStringLiteral("btnCriticalLoads"));
  btnCriticalLoads->setAutoDefault(false);
  // The click goes through the action, so a disabled action blocks it too; the connection below
  // copies the action's enabled state to the button.
  connect(btnCriticalLoads, &QPushButton::clicked, ActionSelectDynamicLoads, &QAction::trigger);
  connect(ActionSelectDynamicLoads, &QAction::changed, btnCriticalLoads,
          [this] { btnCriticalLoads->setEnabled(ActionSelectDynamicLoads->isEnabled()); });
  FrameScaleSettings = new TFrameScaleSettings(PanelTop);
  FrameScaleSettings->setObjectName(QStringLiteral("FrameScaleSettings"));

  top->addWidget(btnClose);
  top->addWidget(btnPrint);
  top->addWidget(sbButtons, 1);
  top->addWidget(btnSetCritLoc);
  top->addWidget(btnCriticalLoads);
  top->addWidget(FrameScaleSettings);
  layout->addWidget(PanelTop);

  sbMain = new QScrollArea(this);
  sbMain->setObjectName(QStringLiteral("sbMain"));
  sbMain->setFocusPolicy(Qt::StrongFocus);
  // The holder keeps the size DrawPage gives it. If the area resized it to the viewport, a page
  // longer than the window could not be scrolled.
  sbMain->setWidgetResizable(false);
  sbMain->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette silver = sbMain->palette();
  silver.setColor(QPalette::Window, kSilver);
  sbMain->setPalette(silver);
  sbMain->viewport()->setPalette(silver);
  sbMain->viewport()->setAutoFillBackground(true);
  auto* holder = new QWidget;
  holder->setPalette(silver);
  holder->setAutoFillBackground(true);
  pbResults = new QLabel(holder);
  pbResults->setObjectName(QStringLiteral("pbResults"));
  pbResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pbResults->move(2, 2);
  // The filter sits on the page, the scroll area and its viewport because the wheel arrives at the
  // widget under the pointer, while keys arrive at the one with the focus.
  pbResults->installEventFilter(this);
  sbMain->setWidget(holder);
  sbMain->installEventFilter(this);
  sbMain->viewport()->installEventFilter(this);
  layout->addWidget(sbMain, 1);

  ppmPrint = new QMenu(this);
  ppmPrint->setObjectName(QStringLiteral("ppmPrint"));
  // Adds one submenu with a printer and a PDF entry and stores both actions in the members passed
  // by reference. The handlers copy all and critical, since they run long after this local helper
  // has gone.
  auto entry = [this](const QString& caption, QAction*& toPrinter, QAction*& toPdf, const char* printerName,
                      const char* pdfName, bool all, bool critical) {
    QMenu* sub = ppmPrint->addMenu(caption);
    toPrinter = sub->addAction(QStringLiteral("To printer"));
    toPrinter->setObjectName(QString::fromLatin1(printerName));
    toPdf = sub->addAction(QStringLiteral("To PDF"));
    toPdf->setObjectName(QString::fromLatin1(pdfName));
    connect(toPrinter, &QAction::triggered, this, [this, all, critical] { PrintResults(true, all, critical); });
    connect(toPdf, &QAction::triggered, this, [this, all, critical] { PrintResults(false, all, critical); });
  };
  entry(QStringLiteral("Current load combination"), ActionPrintCurrentCombinationToPrinter,
        ActionPrintCurrentCombinationToPDF, "ActionPrintCurrentCombinationToPrinter",
        "ActionPrintCurrentCombinationToPDF", false, false);
  entry(QStringLiteral("Critical load combination"), ActionPrintCriticalCombinationToPrinter,
        ActionPrintCriticalCombinationToPDF, "ActionPrintCriticalCombinationToPrinter",
        "ActionPrintCriticalCombinationToPDF", false, true);
  entry(QStringLiteral("All load combinations"), ActionPrintAllCombinationsToPrinter, ActionPrintAllCombinationsToPDF,
        "ActionPrintAllCombinationsToPrinter", "ActionPrintAllCombinationsToPDF", true, false);
  ppmPrint->addSeparator();
  MenuItemPrintOptions = ppmPrint->addAction(QStringLiteral("Print options"));
  MenuItemPrintOptions->setObjectName(QStringLiteral("MenuItemPrintOptions"));
  connect(MenuItemPrintOptions, &QAction::triggered, this, [this] {
    TFormVeskSystemPrintDataEditor editor(this);
    editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
    ShowDimmer();
    editor.exec();
    ReleaseDimmer();
    // The PDF entries depend on the printing settings, which may differ once the editor has
    // closed.
    UpdateEnabling();
  });
  connect(ppmPrint, &QMenu::aboutToShow, this, [this] { UpdateEnabling(); });

  // Redraws 10 ms after it is started: once at opening, then after each resize.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setSingleShot(true);
  Timer1->setInterval(10);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  // Fires once the event loop is running, so the first full drawing uses the size the window
  // really got and not the one it had during construction.
  Timer1->start();
}

TFormDodeDizuResultsViewer::~TFormDodeDizuResultsViewer() = default;

void TFormDodeDizuResultsViewer::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskBaseEmptyEditor::setVeskSystemData(settings);
  // The frame receives a plain pointer to an adapter that this window owns, and the adapter in
  // turn points at the settings. All three have to stay alive while the frame is in use; null
  // settings give the frame null.
  p_ScaleSettings = settings ? std::make_unique<FootResultScales>(*settings) : nullptr;
  FrameScaleSettings->setVeskSystemData(p_ScaleSettings.get());
}

DodeDizuModelClass* TFormDodeDizuResultsViewer::footModel() const {
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  return job ? dynamic_cast<DodeDizuModelClass*>(job->footModel()) : nullptr;
}

DodeDizuMemberClass* TFormDodeDizuResultsViewer::currentMember() const {
  DodeDizuModelClass* foot = footModel();
  return foot ? dynamic_cast<DodeDizuMemberClass*>(foot->currentMember()) : nullptr;
}

int TFormDodeDizuResultsViewer::ShownCriticalCombination() const {
  const DodeDizuMemberClass* m = currentMember();
  // 0 stands for no results and makes DrawPageImage show the not-analysed line instead of a page.
  if (!m || !m->calculated()) return 0;
  // The results on hand are those of the load set shown, so its critical
  // combination is the one they are numbered by.
  const int set = m->currentCriticalCase() > 0 ? m->currentCriticalCase() : m->criticalCase();
  // Factors are found only by a calculation of every set.
  if (set < 1 || set > m->numberOfCriticalStressFactors()) return 0;
  const DodeDizuCriticalFactorsClass* f = m->GetCriticalStressFactor(set);
  if (!f) return 0;
  // Keeps the number within the combinations on hand: a stored 5 with 4 combinations gives 4. The
  // lower limit of 1 keeps an empty list from turning a found combination into 0.
  return std::min(f->criticalCombination(), std::max(1, m->calculationData()->numberOfCombinationData()));
}

void TFormDodeDizuResultsViewer::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  VeskSystemDataClass* s = veskSystemData();
  ShowCriticial = true;
  // While this is set, resizeEvent does not start the redraw timer, so size changes during the
  // set-up cause no extra drawing.
  SetScreen = true;
  pbResults->move(2, 2);
  // The wheel handler moves by this step, so it is held to at least 1; a step of 0 would leave the
  // page standing still.
  if (s) sbMain->verticalScrollBar()->setSingleStep(std::max(1, int(s->systemData.ScrollIncrementSpeed)));
  CritCaseNumber = ShownCriticalCombination();
  // Has to be set before RefreshButtons, which prints the button of CurrNum in bold, and before
  // DrawPage, which draws that combination.
  CurrNum = CritCaseNumber;
  RefreshButtons();
  DrawPage();
  SetScreen = false;
  FrameScaleSettings->setListedScales(kFootResultScales);
  FrameScaleSettings->setControlScale(sct_PictureSizeRep);
  FrameScaleSettings->onChange = [this](TFrameScaleSettings*) { RefreshOnScaleChange(); };
  UpdateEnabling();
}

void TFormDodeDizuResultsViewer::UpdateEnabling() {
  VeskSystemDataClass* s = veskSystemData();
  const DodeDizuMemberClass* m = currentMember();
  const bool pdf = s && s->canPrintToPDFPrinter();
  for (QAction* a : {ActionPrintCurrentCombinationToPDF, ActionPrintCriticalCombinationToPDF,
                     ActionPrintAllCombinationsToPDF})
    a->setEnabled(pdf);
  ActionSelectDynamicLoads->setEnabled(m && m->designGroupOfStuds());
  btnCriticalLoads->setEnabled(ActionSelectDynamicLoads->isEnabled());
}

void TFormDodeDizuResultsViewer::RefreshButtons() {
  // Clears every button first, because the new member or design may have fewer combinations than
  // the last one and its leftover buttons would still be clickable.
  for (QPushButton* b : combinationButtons) {
    b->hide();
    SetBold(b, false);
  }
  const DodeDizuMemberClass* m = currentMember();
  if (!m) return;
  const DodeDizuCalculationDataClass* results = m->calculationData();
  const int shown = std::min(kCombinationButtons, results->numberOfCombinationData());
  for (int i = 1; i <= shown; ++i) {
    QPushButton* b = combinationButtons[size_t(i - 1)];
    b->setText(results->GetCombinationData(i)->combinationName());
    b->setToolTip(b->text());
    // The 1-based combination number; BCButtonClick reads it back as the new CurrNum.
    b->setProperty("tag", i);
    SetBold(b, i == CurrNum);
    b->show();
  }
}

QImage TFormDodeDizuResultsViewer::DrawPageImage(int width, int height, QRect& reached) {
  VeskSystemDataClass* s = veskSystemData();
  DodeDizuMemberClass* m = currentMember();
  QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
  // The bitmap at the screen's resolution, as the measuring canvas.
  image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
  image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
  image.fill(kSilver);
  QImage measureImage = MeasuringImage(logicalDpiX(), logicalDpiY());
  TVeskCanvas canvas;
  canvas.SetDevice(&image);
  TVeskCanvas measure;
  measure.SetDevice(&measureImage);
  if (s) {
    CopySystemFont(*s, canvas);
    CopySystemFont(*s, measure);
  }
  // The page width comes from the viewport and not from the width argument, so a second pass on a
  // larger bitmap lays the page out exactly as the first did.
  const int right = std::max(1, sbMain->viewport()->width() - 4);
  TVeskRect area;
  area.Create(0, 0, right, PageHeightAt(right));
  if (CritCaseNumber != 0 && m && s) {
    // The page itself, white on the silver box, as it prints.
    QPainter(&image).fillRect(QRect(0, 0, area.Right, area.Bottom), Qt::white);
    auto& sd = s->systemData;
    // The flag lives in the shared settings, so its value is kept and put back once the page is
    // drawn.
    const bool toPrinter = sd.PrintToPrinter;
    sd.PrintToPrinter = false;
    TVeskRect used;
    DrawFootCalculationPage(canvas, *s, *m, area, CurrNum, ShowCriticial, used);
    sd.PrintToPrinter = toPrinter;
    area.Right = std::max(area.Right, used.Right);
    // The page may end above or below the sheet's bottom edge. The largest of the three values is
    // taken, so the reported area covers the whole sheet and anything drawn past it.
    area.Bottom = std::max({area.Bottom, used.Bottom, used.Top});
  } else {
    QFont f = canvas.font();
    f.setPointSize(12);
    f.setBold(true);
    canvas.setFont(f);
    canvas.setBrush(TVeskBrush{canvas.brush().Color, bsClear});
    VeskDrawTextClass item(nullptr);
    item.setText(QStringLiteral("Member not yet analysed "));
    item.setUnderline(true);
    item.setTextAlign(taLeftJustify);
    TVeskTextColumns columns;
    TVeskRect line;
    line.Create(canvas.TextWidth(QStringLiteral("W")), canvas.TextHeight(QStringLiteral("H")), right,
                canvas.TextHeight(QStringLiteral("H")));
    DrawTextLine(canvas, columns, line, item, nullptr);
    area.Bottom = std::max(line.Top, line.Bottom);
    area.Right = std::max(area.Right, line.Right);
  }
  canvas.Release();
  // Built from two corner points, so right() and bottom() return area.Right and area.Bottom
  // unchanged. The width and height form would make them one less, and DrawPage sizes its bitmap
  // by them.
  reached = QRect(QPoint(area.Left, area.Top), QPoint(area.Right, area.Bottom));
  return image;
}

void TFormDodeDizuResultsViewer::DrawPage() {
  VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  s->systemData.PixelsPerInch = 1.0;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int line = fontMetrics().height();
  const int right = std::max(1, sbMain->viewport()->width() - 4);
  int width = right;
  // Room for the page and two text lines, or the viewport if that is taller. For a page 1000 wide
  // on A4 with 16-pixel lines this is 32 + 1414 = 1446.
  int height = std::max(sbMain->viewport()->height(), 2 * line + PageHeightAt(right));
  QRect reached;
  QImage image = DrawPageImage(width, height, reached);
  // A page that ran past the bitmap is drawn again on one that holds it all.
  const int needWidth = std::max(right, reached.right());
  const int needHeight = std::max(sbMain->viewport()->height(), 2 * line + reached.bottom());
  // Continuing that example, a page that ends at 1414 needs 1446 and is kept; one that runs on to
  // 1600 needs 1632 and is drawn a second time at that height.
  if (needWidth > width || needHeight > height) {
    width = std::max(width, needWidth);
    height = std::max(height, needHeight);
    image = DrawPageImage(width, height, reached);
  }
  ScreenBitMap = image;
  QApplication::restoreOverrideCursor();
  pbResults->setPixmap(QPixmap::fromImage(ScreenBitMap));
  pbResults->resize(ScreenBitMap.size());
  // The 4 extra pixels are the 2-pixel margin on each side of the label. As the page is 4 narrower
  // than the viewport, a page of normal width fits without a horizontal scroll bar.
  sbMain->widget()->resize(ScreenBitMap.width() + 4, ScreenBitMap.height() + 4);
}

void TFormDodeDizuResultsViewer::BCButtonClick(int button) {
  if (button < 1 || button > kCombinationButtons) return;
  QPushButton* clicked = combinationButtons[size_t(button - 1)];
  // isHidden looks at the button's own state, so this turns away buttons without a combination
  // even when a caller passes their number directly.
  if (clicked->isHidden()) return;
  for (QPushButton* b : combinationButtons) SetBold(b, b == clicked);
  CurrNum = clicked->property("tag").toInt();
  // A combination chosen by hand is drawn as an ordinary one, even if it happens to be the
  // critical one. CritCaseNumber stays as it was, since the results have not changed.
  ShowCriticial = false;
  DrawPage();
}

void TFormDodeDizuResultsViewer::btnSetCritLocClick() {
  DodeDizuMemberClass* m = currentMember();
  VeskSystemDataClass* s = veskSystemData();
  // Recalculates just when another load set is on show; otherwise the results on hand already
  // belong to the governing set and the page merely returns to its critical combination.
  if (m && s && m->currentCriticalCase() != m->criticalCase()) {
    // The governing set, designed with its own (the largest) sizes.
    m->SetToCalculate();
    m->setCurrentCriticalCase(m->criticalCase());
    m->setCalculateCriticalCase(true);
    m->setUseMaximumDimensions(true);
    m->Calculate(true, false, true, s, nullptr);
    // Moves the highlighted row to the governing set. RefreshData blocks the grid's signals, so
    // this does not come back as a new pick.
    if (p_CriticalResultsViewer && p_CriticalResultsViewer->isVisible()) p_CriticalResultsViewer->RefreshData();
  }
  CritCaseNumber = ShownCriticalCombination();
  CurrNum = CritCaseNumber;
  ShowCriticial = true;
  RefreshButtons();
  UpdateEnabling();
  DrawPage();
}

void TFormDodeDizuResultsViewer::CalculateAndRefresh(QObject*) {
  DodeDizuMemberClass* m = currentMember();
  VeskSystemDataClass* s = veskSystemData();
  // The small window has already stored the picked set and the sizes to use in the member, so the
  // calculation needs no further input. The critical combination may differ from set to set, which
  // is why it is looked up again afterwards.
  if (m && s) m->Calculate(true, false, true, s, nullptr);
  CritCaseNumber = ShownCriticalCombination();
  CurrNum = CritCaseNumber;
  ShowCriticial = true;
  RefreshButtons();
  UpdateEnabling();
  DrawPage();
}

void TFormDodeDizuResultsViewer::ActionSelectDynamicLoadsExecute() {
  const DodeDizuMemberClass* m = currentMember();
  if (!m || !m->designGroupOfStuds()) return;
  // Created on first use as a child of this window, which deletes it; later calls reuse it and
  // done merely hides it.
  if (!p_CriticalResultsViewer) p_CriticalResultsViewer = new TFormDodeDizuMemberCriticalResultsViewer(this);
  TFormDodeDizuMemberCriticalResultsViewer* v = p_CriticalResultsViewer;
  // At the right edge of this window, left of its scroll bar, under the top bar.
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  v->move(origin.x() + width() - bar - v->frameGeometry().width() - 8, origin.y() + kTopBarHeight);
  // Handed over on each opening, before show, because showing the window fills its grid from these
  // pointers.
  v->p_VeskModel = veskModel();
  v->p_VeskSystemData = veskSystemData();
  v->p_OnCalculate = [this](QObject* sender) { CalculateAndRefresh(sender); };
  v->show();
  v->raise();
  // A window that is already open gets no new show event, so its grid is refilled here.
  v->RefreshData();
  p_SelectLoads = true;
}

void TFormDodeDizuResultsViewer::RefreshOnScaleChange() { DrawPage(); }

bool TFormDodeDizuResultsViewer::PrintResults(bool toPrinter, bool all, bool critical) {
  VeskSystemDataClass* s = veskSystemData();
  DodeDizuMemberClass* m = currentMember();
  if (!s || !m) return false;
  // At least 1, since clamp below requires its upper limit not to be under its lower one.
  const int count = std::max(1, m->calculationData()->numberOfCombinationData());
  // A CurrNum of 0, as when nothing has been calculated, becomes page 1, and a number past the end
  // becomes the last page.
  const int first = all ? 1 : std::clamp(CurrNum, 1, count);
  const int last = all ? count : first;
  const ReportTypeSet type = critical ? rt_FootCriticalCalculation : rt_FootAllCalculation;
  auto& sd = s->systemData;
  sd.ShowBorder = true;
  bool printed = false;
  try {
    printed = PrintModulePages(this, *s, m->markName(), toPrinter, type, helpKeyword, [&](TReportRun& run) {
      run.job = dynamic_cast<const VeskJobClass*>(veskJob());
      run.model = dynamic_cast<VeskModelClass*>(veskModel());
      run.member = m;
      FootReportRun pages(run);
      pages.Setup();
      // The drawings of the pages take the small fixed scales.
      sd.UseMinimumScale = true;
      for (int k = first; k <= last; ++k) {
        // Compared with first and not with 1: when combination 3 is printed alone, it still has to
        // open the report.
        if (k == first)
          StartReportPage(run, type, true);
        else
          StartNextReportPage(run);
        TVeskRect frame;
        DrawReportPageBorder(run, frame);
        // Each page starts from the full font and shrinks only as it needs.
        TReportCanvasState keep(*run.canvas);
        // Fits the font with the same combination and critical flag as the drawing below; with
        // other values the font would be fitted to a different page from the one printed.
        FitFootPageFont(*run.canvas, pages.measure(), *s, *m, frame, k, critical);
        TVeskRect reached;
        DrawFootCalculationPage(*run.canvas, *s, *m, frame, k, critical, reached);
      }
      sd.UseMinimumScale = false;
    });
  } catch (const std::exception& e) {
    // Back to the screen's scale however far the print came; the user is told.
    sd.PixelsPerInch = 1.0;
    sd.PrintToPrinter = false;
    ShowErrorMessage(QString::fromUtf8(e.what()));
    printed = false;
  }
  // Repeated here because an exception leaves the print callback before its own reset, and the
  // screen pages would then be drawn at the small scales.
  sd.UseMinimumScale = false;
  return printed;
}

void TFormDodeDizuResultsViewer::Timer1Timer() {
  Timer1->stop();
  ScreenBitMap = QImage();
  DrawPage();
}

void TFormDodeDizuResultsViewer::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEmptyEditor::resizeEvent(event);
  // Each start begins the 10 ms again, so dragging the window's edge leads to a redraw when the
  // movement pauses and not for every step.
  if (!SetScreen) Timer1->start();
}

void TFormDodeDizuResultsViewer::done(int result) {
  // A load set picked just before closing is calculated now, so the editor
  // gets back a designed footing.
  if (p_CriticalResultsViewer && p_CriticalResultsViewer->Timer2->isActive()) p_CriticalResultsViewer->Timer2Timer();
  // A redraw still waiting would otherwise run after closing and build the bitmap anew.
  Timer1->stop();
  TFormVeskBaseEmptyEditor::done(result);
  if (VeskSystemDataClass* s = veskSystemData()) {
    // The settings outlive this window, so the scale values used for the pages are put back to
    // their normal state for whatever draws next.
    s->systemData.PixelsPerInch = 1.0;
    s->systemData.UseMinimumScale = false;
  }
  ScreenBitMap = QImage();
  if (p_CriticalResultsViewer) p_CriticalResultsViewer->hide();
}

bool TFormDodeDizuResultsViewer::eventFilter(QObject* watched, QEvent* event) {
  // A click on the page gives the scroll area the focus, so that the scroll keys handled on the
  // next line reach it.
  if (watched == pbResults && event->type() == QEvent::MouseButtonPress) sbMain->setFocus();
  if (watched == sbMain && PageScrollKey(sbMain, event)) return true;
  // The wheel moves the page one line and is not passed on.
  if ((watched == sbMain->viewport() || watched == pbResults) && event->type() == QEvent::Wheel) {
    const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
    if (delta != 0) {
      QScrollBar* bar = sbMain->verticalScrollBar();
      // One step per wheel event, however large the turn: with a step of 20, a delta of -120 moves
      // down 20 and +240 moves up 20. The scroll bar itself keeps the value within its range.
      bar->setValue(bar->value() + (delta < 0 ? 1 : -1) * bar->singleStep());
    }
    // Also swallows events without vertical movement, so the scroll area's own wheel handling does
    // not act in addition.
    return true;
  }
  return TFormVeskBaseEmptyEditor::eventFilter(watched, event);
}
