/*
 * Draws one floor or plane layout into a bitmap the size of its paper at screen resolution and
 * shows it in a scroll area. The caller picks the item with setPrintItem and then calls
 * InitialiseData, which renders at once; later resizes render again through a short timer. Render
 * borrows the shared system settings, switching them to preview mode for the drawing. Some flags
 * are put back when Render ends, the minimum scale only when the dialog closes.
 */
#include "VeskBracingPrintPreview.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "BracingReportDrawers.h"
#include "BracingReportModel.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingPrintRules.h"
#include "VeskBracingPrinting.h"
#include "VeskDrawingPlane.h"
#include "VeskMessages.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"

// The page keeps the pointer and copies nothing, so the image must outlive it or be replaced here.
// A null page stops the painting but leaves the widget at its last size.
void TBracingPreviewPage::setPage(const QImage* page) {
  p_Page = page;
  if (p_Page) setFixedSize(p_Page->size());
  update();
}

void TBracingPreviewPage::paintEvent(QPaintEvent*) {
  if (!p_Page) return;
  QPainter painter(this);
  painter.drawImage(0, 0, *p_Page);
}

void TBracingPreviewPage::mousePressEvent(QMouseEvent* event) {
  cursorPoint = event->position().toPoint();
  // QScrollArea puts its widget inside a viewport, so the scroll area is the grandparent. Giving
  // it the focus lets the keyboard scroll after a click on the page.
  if (auto* box = qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
    box->setFocus();
  QWidget::mousePressEvent(event);
}

TFormVeskBracingPrintPreview::TFormVeskBracingPrintPreview(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormVeskBracingPrintPreview"));
  setWindowTitle(QStringLiteral("Floor data preview"));
  setSizeGripEnabled(true);
  setWindowState(windowState() | Qt::WindowMaximized);
  auto* v = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  btnClose = new QPushButton(QStringLiteral("&Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  btnPrint = new QPushButton(QStringLiteral("&Print"), this);
  btnPrint->setObjectName(QStringLiteral("btnPrint"));
  btnPrint->hide();
  top->addWidget(btnClose);
  top->addWidget(btnPrint);
  top->addStretch(1);
  v->addLayout(top);
  sbMain = new QScrollArea(this);
  sbMain->setObjectName(QStringLiteral("sbMain"));
  sbMain->setFocusPolicy(Qt::StrongFocus);
  pbResults = new TBracingPreviewPage(sbMain);
  pbResults->setObjectName(QStringLiteral("pbResults"));
  pbResults->move(2, 2);
  sbMain->setWidget(pbResults);
  v->addWidget(sbMain, 1);
  Timer1 = new QTimer(this);
  // Each start() restarts the 10 ms wait, so a burst of resize events ends in one render after the
  // last of them.
  Timer1->setSingleShot(true);
  Timer1->setInterval(10);
  connect(Timer1, &QTimer::timeout, this, [this] {
    // The page widget points to this member, not to its pixels, so emptying it leaves the pointer
    // valid until Render fills it again.
    ScreenBitMap = QImage();
    Render();
  });
}

TFormVeskBracingPrintPreview::~TFormVeskBracingPrintPreview() = default;

void TFormVeskBracingPrintPreview::setPrintItem(VeskBracingFloorDataClass* floor, VeskDrawingPlaneClass* plane) {
  p_Floor = floor;
  // The floor wins when both are given, so at most one of the two pointers is set and Render can
  // choose by p_Floor alone.
  p_Plane = floor ? nullptr : plane;
}

void TFormVeskBracingPrintPreview::InitialiseData(VeskBracingModelClass* model, VeskModelClass* jobModel,
                                                  VeskSystemDataClass* settings) {
  p_Model = model;
  p_JobModel = jobModel;
  p_Settings = settings;
  // Render does nothing without an item, so setPrintItem has to come first.
  Render();
}

void TFormVeskBracingPrintPreview::Render() {
  if (!p_Model || !p_Settings || (!p_Floor && !p_Plane)) return;
  VeskSystemDataClass& s = *p_Settings;
  auto& sd = s.systemData;
  const int index = BracingItemIndex(*p_Model, p_Floor, p_Plane);
  // An item that is not in the model is left undrawn, before any setting or the cursor is changed.
  if (index < 0) return;
  // Override cursors stack, so this call needs exactly one restore; Restore's destructor makes it
  // on every way out.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The screen's flags come back however the drawing ends.
  struct Restore {
    VeskSystemDataSaveDataType& sd;
    // UseMinimumScale and PixelsPerInch are not put back here, as they hold while the dialog is
    // open; done() resets them.
    ~Restore() {
      sd.PrintToPrinter = false;
      sd.PrintingPreview = false;
      QApplication::restoreOverrideCursor();
    }
  } restore{sd};
  sd.PixelsPerInch = 1.0;
  // The preview draws at the drawings' minimum scales while it is shown.
  sd.UseMinimumScale = true;
  sd.PrintToPrinter = true;
  // The drawer counts its first page itself: counted here as well, the
  // preview's only page read "Page : 2".
  s.ResetPrintingCounters();
  sd.PrintingFirstPage = true;
  sd.ShowBorder = true;
  sd.PrintPortrait = true;
  sd.PrintingPreview = true;
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  // Without a screen the page is rendered at 96 pixels per inch.
  const int ppi = screen ? int(std::lround(screen->logicalDotsPerInch())) : 96;
  const QString printerName = p_Floor ? p_Floor->printerName() : p_Plane->printerName();
  const QString paper = p_Floor ? p_Floor->paperSize() : p_Plane->paperSize();
  const bool landscape = p_Floor ? p_Floor->printLandscape() : p_Plane->printLandscape();
  const BracingPreviewPage page =
      BracingPreviewPageOf(s, printerName, GetCurrentPrinterName(Printer()), paper, landscape, ppi);
  ScreenBitMap = QImage(page.widthPixels, page.heightPixels, QImage::Format_ARGB32);
  // QImage keeps its resolution in dots per metre: 96 per inch / 0.0254 gives 3780.
  ScreenBitMap.setDotsPerMeterX(int(std::lround(ppi / 0.0254)));
  ScreenBitMap.setDotsPerMeterY(int(std::lround(ppi / 0.0254)));
  ScreenBitMap.fill(Qt::white);
  // Text is measured on this one-pixel image. It carries the same resolution as the page, so that
  // measured sizes match what is drawn.
  QImage dummyImage(1, 1, QImage::Format_ARGB32);
  dummyImage.setDotsPerMeterX(ScreenBitMap.dotsPerMeterX());
  dummyImage.setDotsPerMeterY(ScreenBitMap.dotsPerMeterY());
  TVeskCanvas canvas, dummy;
  canvas.SetDevice(&ScreenBitMap);
  dummy.SetDevice(&dummyImage);
  CopySystemFont(s, dummy);
  BracingModelView view = BracingReportModelView(*p_Model, s, p_Floor != nullptr);
  TReportRun run;
  run.canvas = &canvas;
  run.measureCanvas = &dummy;
  run.settings = &s;
  run.model = p_JobModel;
  try {
    DrawBracingDrawing(run, view, p_Floor ? BracingCadLayout::FloorLayout : BracingCadLayout::PlaneLayout, index, false);
  } catch (const std::exception& e) {
    // The page shows as far as the drawer came, and the user is told.
    ShowErrorMessage(QString::fromUtf8(e.what()));
  }
  // Both canvases let go of their images before the page widget starts to use the bitmap.
  canvas.Release();
  dummy.Release();
  // The pointer is the same each time, but the call is still needed: it fits the widget to the new
  // page size and asks for a repaint.
  pbResults->setPage(&ScreenBitMap);
}

void TFormVeskBracingPrintPreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Set again on each show, because done() cleared it when the dialog was last closed.
  if (p_Settings) p_Settings->systemData.UseMinimumScale = true;
  // Until the first show, resize events start no timer; from here on each one does.
  SetScreen = false;
}

void TFormVeskBracingPrintPreview::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (!SetScreen) Timer1->start();
}

void TFormVeskBracingPrintPreview::done(int result) {
  if (p_Settings) {
    p_Settings->systemData.PixelsPerInch = 1.0;
    p_Settings->systemData.UseMinimumScale = false;
  }
  // A render still waiting would turn the minimum scale back on after the dialog had closed.
  Timer1->stop();
  QDialog::done(result);
}

void TFormVeskBracingPrintPreview::keyPressEvent(QKeyEvent* event) {
  QScrollBar* bar = sbMain->verticalScrollBar();
  if (event->key() == Qt::Key_PageDown) {
    // The scroll bar limits the value to its range, so no check is needed at either end of the
    // page.
    bar->setValue(bar->value() + bar->pageStep());
    return;
  }
  if (event->key() == Qt::Key_PageUp) {
    bar->setValue(bar->value() - bar->pageStep());
    return;
  }
  QDialog::keyPressEvent(event);
}
