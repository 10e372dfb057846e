/*
 * Turns a spreadsheet into a PDF, renders that PDF into page images, and shows them as thumbnails
 * and as one large page. LoadFile opens the workbook and builds p_LocalPreview. From then on each
 * control that affects the export changes that copy, calls Refresh to export and render again, and
 * then ShowPage. Zoom and autofit only rescale the image already rendered, through ShowMainPage.
 * Print and PDF jobs take a private copy of the exported file into a worker thread and report back
 * through a queued finished signal. p_Loaded guards nearly every entry point, because the working
 * copy and the temporary directory exist only after a successful open.
 */
#include "ZuviVeduvExcelImageViewer.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include "VeskFileUtils.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskPDFDocument.h"
#include "ZuviVeduvOfficeStartProgress.h"
#include "ZuviVeduvPreviews.h"
#include "ZuviVeduvSpreadsheetEngine.h"

namespace {
// Pages are rendered once at this resolution, and zoom 1.0 shows them pixel for pixel. A larger
// zoom enlarges that image instead of rendering it again.
constexpr double kScreenDpi = 96;
// The position in this list is the mode number stored in p_Autofit and compared in ShowMainPage: 0
// none, 1 width, 2 height, 3 page. Reordering the texts without changing those comparisons would
// mix up the modes.
const QStringList kAutofits = {QStringLiteral("No Autofit"), QStringLiteral("Fit to Width"),
                               QStringLiteral("Fit to Height"), QStringLiteral("Fit to Page")};
}  // namespace

TFormZuviVeduvExcelImageViewer::TFormZuviVeduvExcelImageViewer(QWidget* parent)
    : TFormVeskBaseEditor(parent), p_Engine(std::make_unique<ZuviVeduvSpreadsheetEngine>()) {
  setWindowTitle(QStringLiteral("Custom Preview"));
  setMinimumSize(1200, 740);
  auto* layout = new QVBoxLayout(PanelMain);
  auto* bar = new QToolBar(QStringLiteral("Edit functions"));
  ActionShowGrid = bar->addAction(QStringLiteral("Show Gridlines"));
  ActionShowGrid->setCheckable(true);
  ActionShowHeadings = bar->addAction(QStringLiteral("Show headings"));
  ActionShowHeadings->setCheckable(true);
  btnAutofit = new QToolButton;
  btnAutofit->setPopupMode(QToolButton::InstantPopup);
  auto* autofit = new QMenu(btnAutofit);
  for (int i = 0; i < kAutofits.size(); ++i)
    autofit->addAction(kAutofits[i], this, [this, i] { ApplyAutofit(i); });
  btnAutofit->setMenu(autofit);
  btnAutofit->setText(kAutofits.first());
  bar->addWidget(btnAutofit);
  ActionPrint = bar->addAction(QStringLiteral("Print"));
  ActionPdf = bar->addAction(QStringLiteral("Print to PDF"));
  bar->addSeparator();
  ActionZoomIn = bar->addAction(QStringLiteral("Zoom in"));
  ActionZoomOut = bar->addAction(QStringLiteral("Zoom out"));
  ActionZoomRestore = bar->addAction(QStringLiteral("Restore zoom"));
  layout->addWidget(bar);

  auto* body = new QHBoxLayout;
  auto* left = new QWidget;
  left->setMinimumWidth(200);
  left->setMaximumWidth(300);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(0, 0, 0, 0);
  chkShowAllSheets = new QCheckBox(QStringLiteral("Show all sheets"));
  chkHideHeaders = new QCheckBox(QStringLiteral("Hide headers"));
  chkHideFooters = new QCheckBox(QStringLiteral("Hide footers"));
  column->addWidget(chkShowAllSheets);
  column->addWidget(chkHideHeaders);
  column->addWidget(chkHideFooters);
  pnlSheets = new QWidget;
  auto* sheets = new QVBoxLayout(pnlSheets);
  sheets->setContentsMargins(0, 0, 0, 0);
  sheets->addWidget(new QLabel(QStringLiteral("  Sheets")));
  lbSheets = new QListWidget;
  sheets->addWidget(lbSheets);
  column->addWidget(pnlSheets);
  column->addWidget(new QLabel(QStringLiteral("  Thumbs")));
  lvThumbs = new QListWidget;
  lvThumbs->setViewMode(QListView::IconMode);
  lvThumbs->setFlow(QListView::TopToBottom);
  lvThumbs->setIconSize(QSize(110, 150));
  lvThumbs->setMovement(QListView::Static);
  column->addWidget(lvThumbs, 1);
  body->addWidget(left);
  scrollMain = new QScrollArea;
  lblPage = new QLabel;
  lblPage->setAlignment(Qt::AlignCenter);
  scrollMain->setWidget(lblPage);
  // ShowMainPage sizes the label itself, so the scroll area must not stretch it to the viewport.
  scrollMain->setWidgetResizable(false);
  scrollMain->setAlignment(Qt::AlignCenter);
  body->addWidget(scrollMain, 1);
  layout->addLayout(body, 1);
  lblStatus = new QLabel;
  layout->addWidget(lblStatus);
  p_StartProgress = std::make_unique<ZuviVeduvOfficeStartProgress>(lblStatus);
  p_Engine->setStartProgress(p_StartProgress.get());

  connect(lbSheets, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { SheetClicked(lbSheets->row(item)); });
  connect(lvThumbs, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ThumbnailClicked(lvThumbs->row(item)); });
  // clicked comes only from the user, not from setChecked, so setting the boxes in code does not
  // start an export.
  for (QCheckBox* box : {chkShowAllSheets, chkHideHeaders, chkHideFooters})
    connect(box, &QCheckBox::clicked, this, [this, box] { CheckClicked(box); });
  // triggered is likewise not emitted by setChecked, which lets ToggleSheetOption and FillSheets
  // set the check marks without calling themselves again.
  connect(ActionShowGrid, &QAction::triggered, this, [this] { ToggleGrid(); });
  connect(ActionShowHeadings, &QAction::triggered, this, [this] { ToggleHeadings(); });
  connect(ActionZoomIn, &QAction::triggered, this, [this] { SetZoom(p_Zoom + 0.1); });
  connect(ActionZoomOut, &QAction::triggered, this, [this] { SetZoom(p_Zoom - 0.1); });
  connect(ActionZoomRestore, &QAction::triggered, this, [this] { SetZoom(1.0); });
  connect(ActionPrint, &QAction::triggered, this, [this] {
    if (!p_Loaded || p_Pages.isEmpty()) return;
    // The printer stays owned here until the dialog is accepted, so cancelling deletes it.
    // StartPrint takes it over through release().
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), this);
    dialog.setMinMax(1, pageCount());
    dialog.setFromTo(1, pageCount());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) return;
    const bool range = printer->printRange() == QPrinter::PageRange;
    // The dialog gives a first and a last page, StartPrint wants a first page and a count: pages 2
    // to 5 become 2 and 4. A count of -1 means up to the last page.
    StartPrint(printer.release(), range ? printer->fromPage() : 1, range ? printer->toPage() - printer->fromPage() + 1 : -1);
  });
  connect(ActionPdf, &QAction::triggered, this, [this] {
    const QString target = QFileDialog::getSaveFileName(this, QString(), QString(), QStringLiteral("PdfFiles (*.pdf)"));
    if (target.isEmpty()) return;
    StartPdfExport(target.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? target : target + QStringLiteral(".pdf"));
  });
}

// A QThread must not be destroyed while it runs, so both jobs end before the members go.
TFormZuviVeduvExcelImageViewer::~TFormZuviVeduvExcelImageViewer() { WaitForJobs(); }

void TFormZuviVeduvExcelImageViewer::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  LoadFile(fileName);
}

// The grid and headings actions are left out here, because EnableSheetActions counts their
// disabling separately.
void TFormZuviVeduvExcelImageViewer::SetControlsEnabled(bool enabled) {
  for (QWidget* w : {static_cast<QWidget*>(chkShowAllSheets), static_cast<QWidget*>(chkHideHeaders),
                     static_cast<QWidget*>(chkHideFooters), static_cast<QWidget*>(lbSheets),
                     static_cast<QWidget*>(lvThumbs), static_cast<QWidget*>(btnAutofit), static_cast<QWidget*>(btnOK)})
    w->setEnabled(enabled);
  for (QAction* a : {ActionPrint, ActionPdf, ActionZoomIn, ActionZoomOut, ActionZoomRestore}) a->setEnabled(enabled);
}

// All state of the previous file is dropped before the open, so a failure leaves no old pages or
// settings behind. On success the order matters: the working copy and p_PagesPdf must be ready
// before Refresh, and p_Loaded must be true before EnableSheetActions and Refresh, which both test
// it.
void TFormZuviVeduvExcelImageViewer::LoadFile(const QString& name) {
  lbSheets->clear();
  lvThumbs->clear();
  p_Pages.clear();
  p_Loaded = false;
  p_LocalPreview.reset();
  if (!p_Engine->Open(name, true)) {
    // Nothing but Cancel acts on a file that did not open.
    EnableSheetActions(false);
    SetControlsEnabled(false);
    setWindowTitle(QStringLiteral("Custom Preview"));
    lblPage->clear();
    lblStatus->setText(name);
    ShowMessageDialog(this, nullptr, QStringLiteral("Error opening file: ") + p_Engine->errorReason());
    return;
  }
  const QStringList names = p_Engine->SheetNames();
  p_LocalPreview = std::make_unique<ZuviVeduvExcelPreviewClass>(nullptr);
  // Without settings from the caller the copy keeps its defaults, and the window still works as a
  // plain viewer.
  if (excelPreview) excelPreview->PastePropertiesTo(p_LocalPreview.get(), true);
  // An empty name, or one that is no sheet of this workbook, is the first
  // sheet.
  const bool known = std::any_of(names.begin(), names.end(),
                                 [this](const QString& n) { return n == p_LocalPreview->sheetName(); });
  if (!known && !names.isEmpty()) p_LocalPreview->setSheetName(names.first());
  // Only the lower bound can be corrected here, since the number of pages is unknown until
  // Refresh. A stored page 9 in a workbook of 3 pages stays 9 in the settings, while ShowPage
  // displays page 3 and no thumbnail is marked.
  if (p_LocalPreview->pageNumber() <= 0) p_LocalPreview->setPageNumber(1);
  p_Work = std::make_unique<QTemporaryDir>();
  p_PagesPdf = p_Work->filePath(QStringLiteral("pages.pdf"));
  p_Loaded = true;
  SetControlsEnabled(true);
  lbSheets->addItems(names);
  FillSheets();
  EnableSheetActions(true);
  lblStatus->setText(name);
  for (auto [box, on] : {std::pair{chkShowAllSheets, p_LocalPreview->showAllSheets()},
                         std::pair{chkHideHeaders, p_LocalPreview->hideHeaders()},
                         std::pair{chkHideFooters, p_LocalPreview->hideFooters()}}) {
    QSignalBlocker block(box);
    box->setChecked(on);
  }
  // With all sheets shown there is no single sheet to choose, so the list is hidden.
  pnlSheets->setVisible(!p_LocalPreview->showAllSheets());
  Refresh();
  ShowPage(p_LocalPreview->pageNumber());
}

// Brings the sheet list and the two check marks in line with the working copy. A name that is not
// in the list leaves no current item.
void TFormZuviVeduvExcelImageViewer::FillSheets() {
  QSignalBlocker block(lbSheets);
  const auto found = lbSheets->findItems(p_LocalPreview->sheetName(), Qt::MatchExactly);
  lbSheets->setCurrentItem(found.isEmpty() ? nullptr : found.first());
  ActionShowGrid->setChecked(p_LocalPreview->showGrid());
  ActionShowHeadings->setChecked(p_LocalPreview->showHeadings());
}

// Rebuilds p_Pages and the thumbnails from the working copy. The main view is not touched, so
// callers follow with ShowPage; otherwise it would keep displaying the old image.
void TFormZuviVeduvExcelImageViewer::Refresh() {
  p_Pages.clear();
  lvThumbs->clear();
  if (!p_Loaded) return;
  // The old export goes first, so a failed one cannot leave earlier pages to be taken for the new
  // ones.
  QFile::remove(p_PagesPdf);
  if (p_Engine->ExportPdf(fileName.isEmpty() ? p_Engine->fileName() : fileName, p_PagesPdf, *p_LocalPreview)) {
    TVeskPDFDocument document;
    if (document.LoadFromFile(p_PagesPdf))
      for (int i = 0; i < document.pageCount(); ++i) p_Pages << document.RenderPage(i, kScreenDpi);
  } else {
    // The page list stays empty after a failed export, which also makes StartPrint and
    // StartPdfExport return false.
    lblStatus->setText(p_Engine->errorMessage());
  }
  for (int i = 0; i < p_Pages.size(); ++i) {
    // The whole page fits into the icon size: 816 by 1056 pixels becomes 110 by 142 within 110 by
    // 150.
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(p_Pages[i].scaled(lvThumbs->iconSize(), Qt::KeepAspectRatio,
                                                                                 Qt::SmoothTransformation))),
                                     QString::number(i + 1));
    lvThumbs->addItem(item);
  }
  MarkChosenThumbnail();
}

void TFormZuviVeduvExcelImageViewer::MarkChosenThumbnail() {
  // The page the item shows, not the one scrolled to.
  const int row = p_LocalPreview ? p_LocalPreview->pageNumber() - 1 : -1;
  // Row -1 clears the current item, for instance when the chosen page lies beyond the exported
  // ones. Setting the row in code emits no itemClicked, so this does not lead back to
  // ThumbnailClicked.
  lvThumbs->setCurrentRow(row >= 0 && row < lvThumbs->count() ? row : -1);
}

// Pages count from 1. The static empty image gives a page out of range something lasting to refer
// to. A reference to a real page holds only until Refresh clears p_Pages.
const QImage& TFormZuviVeduvExcelImageViewer::pageImage(int page) const {
  static const QImage none;
  return page >= 1 && page <= p_Pages.size() ? p_Pages[page - 1] : none;
}

void TFormZuviVeduvExcelImageViewer::ShowPage(int page) {
  // std::clamp needs an upper bound not below the lower one, hence the inner max. With no pages
  // the shown page is 1, and its null image clears the view.
  p_ShownPage = std::clamp(page, 1, std::max(1, pageCount()));
  ShowMainPage();
}

void TFormZuviVeduvExcelImageViewer::ShowMainPage() {
  const QImage& image = pageImage(p_ShownPage);
  if (image.isNull()) {
    lblPage->clear();
    return;
  }
  // The zoomed size applies only in mode 0; each fit mode below replaces it.
  QSize size = image.size() * p_Zoom;
  const QSize room = scrollMain->viewport()->size();
  // The huge second bound leaves width as the only limit: an 800 by 1000 page in a viewport 400
  // wide becomes 400 by 500. Mode 2 does the same for height, and mode 3 respects both.
  if (p_Autofit == 1) size = image.size().scaled(room.width(), 1 << 20, Qt::KeepAspectRatio);
  if (p_Autofit == 2) size = image.size().scaled(1 << 20, room.height(), Qt::KeepAspectRatio);
  if (p_Autofit == 3) size = image.size().scaled(room, Qt::KeepAspectRatio);
  lblPage->setPixmap(QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  lblPage->resize(size);
}

void TFormZuviVeduvExcelImageViewer::SheetClicked(int row) {
  if (!p_Loaded || row < 0 || row >= lbSheets->count()) return;
  p_LocalPreview->setSheetName(lbSheets->item(row)->text());
  // A page number belongs to the sheet it was chosen on, so another sheet starts at its first
  // page.
  p_LocalPreview->setPageNumber(1);
  FillSheets();
  Refresh();
  ShowPage(1);
}

// Unlike ShowPage alone, a click on a thumbnail also chooses the page. ShowPage runs first, so the
// settings receive the number after clamping.
void TFormZuviVeduvExcelImageViewer::ThumbnailClicked(int row) {
  if (!p_Loaded || row < 0) return;
  ShowPage(row + 1);
  p_LocalPreview->setPageNumber(std::max(1, p_ShownPage));
  MarkChosenThumbnail();
}

void TFormZuviVeduvExcelImageViewer::CheckClicked(QCheckBox* box) {
  if (!p_Loaded) return;
  if (box == chkShowAllSheets) {
    p_LocalPreview->setShowAllSheets(box->isChecked());
    // Showing one sheet or all of them changes which pages exist, so the choice returns to page 1.
    // Hiding headers or footers keeps the chosen page.
    p_LocalPreview->setPageNumber(1);
    pnlSheets->setVisible(!box->isChecked());
  } else if (box == chkHideHeaders) {
    p_LocalPreview->setHideHeaders(box->isChecked());
  } else {
    p_LocalPreview->setHideFooters(box->isChecked());
  }
  Refresh();
  ShowPage(p_LocalPreview->pageNumber());
}

void TFormZuviVeduvExcelImageViewer::ToggleGrid() { ToggleSheetOption(false); }

void TFormZuviVeduvExcelImageViewer::ToggleHeadings() { ToggleSheetOption(true); }

// The setting is what gets flipped, and the action's check mark then follows it. The two therefore
// agree whether the call came from the toolbar or directly from code.
void TFormZuviVeduvExcelImageViewer::ToggleSheetOption(bool headings) {
  if (!p_Loaded) return;
  ZuviVeduvExcelPreviewClass& p = *p_LocalPreview;
  if (headings)
    p.setShowHeadings(!p.showHeadings());
  else
    p.setShowGrid(!p.showGrid());
  (headings ? ActionShowHeadings : ActionShowGrid)->setChecked(headings ? p.showHeadings() : p.showGrid());
  Refresh();
  ShowPage(p.pageNumber());
}

void TFormZuviVeduvExcelImageViewer::SetZoom(double zoom) {
  // The lower limit keeps repeated zooming out from reaching a zero or negative size.
  p_Zoom = std::clamp(zoom, 0.1, 4.0);
  ShowMainPage();
}

void TFormZuviVeduvExcelImageViewer::ApplyAutofit(int mode) {
  p_Autofit = mode;
  btnAutofit->setText(kAutofits.value(mode));
  ShowMainPage();
}

void TFormZuviVeduvExcelImageViewer::EnableSheetActions(bool enable) {
  // Disablings nest. With a print and an export running the count is 2; the first to finish lowers
  // it to 1 and the actions stay off, the second lowers it to 0 and they come back. The floor at
  // zero covers the enabling in LoadFile when nothing was disabled before.
  DisabledCount = enable ? std::max(0, DisabledCount - 1) : DisabledCount + 1;
  const bool on = enable && DisabledCount == 0 && p_Loaded;
  ActionShowGrid->setEnabled(on);
  ActionShowHeadings->setEnabled(on);
}

QString TFormZuviVeduvExcelImageViewer::JobCopy(const QString& name) const {
  // Each job reads its own copy: a later change of the settings rewrites
  // the shown pages.
  const QString copy = p_Work->filePath(name + QString::number(QRandomGenerator::global()->generate(), 16) +
                                        QStringLiteral(".pdf"));
  // QFile::copy does not overwrite, so a name already taken fails like any other copy error. An
  // empty result tells the caller to start no job.
  return QFile::copy(p_PagesPdf, copy) ? copy : QString();
}

bool TFormZuviVeduvExcelImageViewer::StartPrint(QPrinter* printer, int firstPage, int count) {
  // Ownership is taken before the first check, so every early return deletes the printer.
  std::unique_ptr<QPrinter> owned(printer);
  if (!p_Loaded || p_Pages.isEmpty()) return false;
  const QString pdf = JobCopy(QStringLiteral("print"));
  if (pdf.isEmpty()) return false;
  // Replacing the pointer deletes the old QThread, which must have ended by then. The wait blocks
  // the window's thread.
  if (PrintingThread) PrintingThread->wait();
  // One disabling per started job, matched by the enabling in its finished handler. It comes after
  // the checks, so a refused job leaves the count alone.
  EnableSheetActions(false);
  ActionPrint->setEnabled(false);
  const int first = std::max(1, firstPage);
  // The thread works on captured values only and never on the window, whose pages may change while
  // it prints.
  PrintingThread.reset(QThread::create([pdf, first, count, printer = std::shared_ptr<QPrinter>(owned.release())] {
    TVeskPDFDocument document;
    if (!document.LoadFromFile(pdf)) return;
    // Starting at page 3 with a count of 2 ends at page 4, or earlier if the document is shorter.
    const int last = count < 0 ? document.pageCount() : std::min(document.pageCount(), first + count - 1);
    QPainter painter;
    if (!painter.begin(printer.get())) return;
    // A 1200 dpi printer still gets pages rendered at 300, which limits the memory each image
    // takes. The drawing below stretches them to the paper.
    const double dpi = std::min(300, printer->resolution());
    for (int page = first; page <= last; ++page) {
      // A new page is begun only between pages, so no blank sheet comes first or last.
      if (page > first) printer->newPage();
      const QImage image = document.RenderPage(page - 1, dpi);
      const QRect area = painter.viewport();
      painter.drawImage(QRect(QPoint(0, 0), image.size().scaled(area.size(), Qt::KeepAspectRatio)), image);
    }
    painter.end();
    QFile::remove(pdf);
  }));
  // The queued connection runs this on the window's thread, the only one that may touch widgets.
  connect(PrintingThread.get(), &QThread::finished, this, [this] {
    EnableSheetActions(true);
    ActionPrint->setEnabled(p_Loaded);
  }, Qt::QueuedConnection);
  PrintingThread->start();
  return true;
}

bool TFormZuviVeduvExcelImageViewer::StartPdfExport(const QString& target) {
  if (!p_Loaded || p_Pages.isEmpty()) return false;
  const QString pdf = JobCopy(QStringLiteral("export"));
  if (pdf.isEmpty()) return false;
  if (PdfThread) PdfThread->wait();
  EnableSheetActions(false);
  ActionPdf->setEnabled(false);
  // Why the file could not be written, told once the copy is done.
  auto failure = std::make_shared<QString>();
  PdfThread.reset(QThread::create([pdf, target, failure] {
    // Written beside the target and moved over it whole: a failed write
    // keeps the file there.
    *failure = CopyFileOver(pdf, target);
    QFile::remove(pdf);
  }));
  connect(PdfThread.get(), &QThread::finished, this, [this, target, failure] {
    EnableSheetActions(true);
    ActionPdf->setEnabled(p_Loaded);
    if (!failure->isEmpty())
      ShowErrorMessage(QStringLiteral("The PDF file \"%1\" could not be written: %2.").arg(target, *failure));
  }, Qt::QueuedConnection);
  PdfThread->start();
  return true;
}

void TFormZuviVeduvExcelImageViewer::WaitForJobs() {
  if (PrintingThread) PrintingThread->wait();
  if (PdfThread) PdfThread->wait();
}

void TFormZuviVeduvExcelImageViewer::ActionOKExecute() {
  // OK then leaves the window open and the caller's settings unchanged.
  if (!p_Loaded) return;  // nothing opened, nothing to keep
  // Each setter marks the item changed only when its value changes.
  if (excelPreview && p_LocalPreview) p_LocalPreview->PastePropertiesTo(excelPreview, false);
  TFormVeskBaseEditor::ActionOKExecute();
}

void TFormZuviVeduvExcelImageViewer::done(int result) {
  // Accepting and cancelling both wait, so no job outlasts the dialog's result.
  WaitForJobs();
  TFormVeskBaseEditor::done(result);
}

void TFormZuviVeduvExcelImageViewer::resizeEvent(QResizeEvent* event) {
  TFormVeskBaseEditor::resizeEvent(event);
  // A fitted size depends on the viewport, a zoomed one does not.
  if (p_Autofit != 0) ShowMainPage();
}
