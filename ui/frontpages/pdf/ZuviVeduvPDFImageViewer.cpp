/*
 * Builds a window that shows a PDF file beside its page thumbnails and lets the user pick one
 * page. The constructor only creates and wires the controls; InitialiseControls, which needs
 * fileName and PDFPreview set beforehand, loads the file and takes a private copy of the item's
 * preview. Toolbar, spin box, thumbnails and search hits then lead to ChoosePage, which records
 * the page in that copy and brings the controls into line. p_Guard keeps the controls' own change
 * signals from starting a second round. ActionOKExecute writes the copy back to the item.
 */
#include "ZuviVeduvPDFImageViewer.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "VeskMessages.h"
#include "VeskPDFPageView.h"
#include "VeskPDFSearchEditor.h"
#include "ZuviVeduvPreviews.h"

namespace {
// Thumbnails are rendered small once, when the file opens.
constexpr double kThumbnailDpi = 18.0;
// A thumbnail of a huge page keeps to this many pixels.
constexpr double kThumbnailPixels = 1024.0 * 1024.0;
const QColor kMarkColour(0xFF, 0xFF, 0x00);
}  // namespace

TFormZuviVeduvPDFImageViewer::TFormZuviVeduvPDFImageViewer(QWidget* parent) : TFormVeskBaseEditor(parent) {
  setWindowTitle(QStringLiteral("Custom Preview"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  auto* layout = new QVBoxLayout(PanelMain);
  toolBar = new QToolBar(PanelMain);
  actFirst = toolBar->addAction(QStringLiteral("|<"));
  actPrevious = toolBar->addAction(QStringLiteral("<"));
  sePage = new QSpinBox(toolBar);
  sePage->setToolTip(QStringLiteral("Current page number"));
  // Without keyboard tracking the box reports a typed number only once it is finished, so typing
  // 12 does not visit page 1 on the way.
  sePage->setKeyboardTracking(false);
  toolBar->addWidget(sePage);
  actNext = toolBar->addAction(QStringLiteral(">"));
  actLast = toolBar->addAction(QStringLiteral(">|"));
  toolBar->addSeparator();
  actPrint = toolBar->addAction(QStringLiteral("Print"));
  actSearch = toolBar->addAction(QStringLiteral("Search"));
  actZoomIn = toolBar->addAction(QStringLiteral("+"));
  actZoomOut = toolBar->addAction(QStringLiteral("-"));
  actActualSize = toolBar->addAction(QStringLiteral("1:1"));
  actFitPage = toolBar->addAction(QStringLiteral("Fit page"));
  actFitWidth = toolBar->addAction(QStringLiteral("Fit width"));
  layout->addWidget(toolBar);

  auto* splitter = new QSplitter(PanelMain);
  lstThumbnails = new QListWidget(splitter);
  lstThumbnails->setViewMode(QListView::IconMode);
  lstThumbnails->setFlow(QListView::TopToBottom);
  lstThumbnails->setWrapping(false);
  lstThumbnails->setIconSize(QSize(120, 160));
  lstThumbnails->setMovement(QListView::Static);
  // The mark is the window's, not the list's selection: a drag selects nothing.
  lstThumbnails->setSelectionMode(QAbstractItemView::NoSelection);
  lstThumbnails->setMaximumWidth(180);
  viewer = new TVeskPDFPageView(splitter);
  searchPanel = new TFrameVeskPDFSearchEditor(splitter);
  searchPanel->PDFViewer = viewer;
  searchPanel->hide();
  splitter->addWidget(lstThumbnails);
  splitter->addWidget(viewer);
  splitter->addWidget(searchPanel);
  // Index 1 is the page view: it takes the extra width when the window grows.
  splitter->setStretchFactor(1, 1);
  layout->addWidget(splitter, 1);
  auto* status = new QLabel(PanelMain);
  status->setObjectName(QStringLiteral("lblStatus"));
  layout->addWidget(status);

  connect(actFirst, &QAction::triggered, this, [this] { ChoosePage(1); });
  connect(actPrevious, &QAction::triggered, this, [this] { ChoosePage(viewer->currentPage() - 1); });
  connect(actNext, &QAction::triggered, this, [this] { ChoosePage(viewer->currentPage() + 1); });
  connect(actLast, &QAction::triggered, this, [this] { ChoosePage(p_Document.pageCount()); });
  // ChoosePage sets this box itself, which emits valueChanged again; the guard stops that echo.
  connect(sePage, &QSpinBox::valueChanged, this, [this](int page) {
    if (!p_Guard) ChoosePage(page);
  });
  // The view going to a page by itself (a search hit) chooses it.
  connect(viewer, &TVeskPDFPageView::pageChanged, this, [this](int page) {
    if (!p_Guard) ChoosePage(page);
  });
  connect(lstThumbnails, &QListWidget::clicked, this,
          [this](const QModelIndex& index) { ThumbnailClicked(index.row()); });
  connect(actSearch, &QAction::triggered, this, [this, splitter] {
    searchPanel->setVisible(!searchPanel->isVisible());
    // Sizes are dealt out anew each time the panel opens. A splitter 1200 wide gives 150 to the
    // thumbnails, 650 to the page and 400 to the search.
    if (searchPanel->isVisible()) splitter->setSizes({150, splitter->width() * 2 / 3 - 150, splitter->width() / 3});
  });
  connect(actZoomIn, &QAction::triggered, viewer, &TVeskPDFPageView::ZoomIn);
  connect(actZoomOut, &QAction::triggered, viewer, &TVeskPDFPageView::ZoomOut);
  connect(actActualSize, &QAction::triggered, viewer, &TVeskPDFPageView::ActualSize);
  connect(actFitPage, &QAction::triggered, viewer, &TVeskPDFPageView::FitPage);
  connect(actFitWidth, &QAction::triggered, viewer, &TVeskPDFPageView::FitWidth);
  connect(actPrint, &QAction::triggered, this, [this] { PrintPDFDocument(this, p_Document, fileName); });
}

// The viewer is a child widget, deleted by the base class only after p_Document, a member, is
// gone. Detaching it here keeps it from holding a pointer to a destroyed document.
TFormZuviVeduvPDFImageViewer::~TFormZuviVeduvPDFImageViewer() { viewer->setDocument(nullptr); }

// Falls back to page 1 until InitialiseControls has made the copy.
int TFormZuviVeduvPDFImageViewer::localPageNumber() const { return p_Local ? p_Local->pageNumber() : 1; }

void TFormZuviVeduvPDFImageViewer::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  // Filling the controls below emits their change signals; the guard keeps these from counting as
  // a choice by the user.
  p_Guard = true;
  p_Local = std::make_unique<ZuviVeduvPDFPreviewClass>(nullptr);
  if (PDFPreview) PDFPreview->PastePropertiesTo(p_Local.get(), true);
  lstThumbnails->clear();
  // A failed load is reported but does not end the set-up: the page count decides what is filled
  // in, and with none the thumbnail list stays empty and the spin box stands at 1.
  if (!p_Document.LoadFromFile(fileName))
    ShowErrorMessage(QStringLiteral("Can not read File: %1").arg(fileName));
  viewer->setDocument(&p_Document);
  const int count = p_Document.pageCount();
  for (int p = 0; p < count; ++p) {
    // RenderPage counts pages from 0, while the labels, the spin box and the preview count from 1.
    const QImage thumbnail = p_Document.RenderPage(p, kThumbnailDpi, kThumbnailPixels);
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(thumbnail)),
                                     QString::number(p + 1), lstThumbnails);
    item->setTextAlignment(Qt::AlignHCenter);
  }
  sePage->setRange(1, qMax(1, count));
  // The stored page may not exist in this file: page 9 of a 5-page file opens at 5, and page 0 at
  // 1.
  const int page = count > 0 ? qBound(1, localPageNumber(), count) : 1;
  sePage->setValue(page);
  viewer->GoToPage(page);
  MarkThumbnail(page);
  if (auto* status = findChild<QLabel*>(QStringLiteral("lblStatus"))) status->setText(fileName);
  UpdateEnabling();
  p_Guard = false;
}

// Bounds the page first, so Previous and Next can pass page - 1 or page + 1 unchecked. The copy is
// updated before UpdateEnabling runs, because that reads the page from it.
void TFormZuviVeduvPDFImageViewer::ChoosePage(int page) {
  const int count = p_Document.pageCount();
  if (count < 1 || !p_Local) return;
  page = qBound(1, page, count);
  p_Local->setPageNumber(page);
  p_Guard = true;
  sePage->setValue(page);
  viewer->GoToPage(page);
  MarkThumbnail(page);
  p_Guard = false;
  UpdateEnabling();
}

void TFormZuviVeduvPDFImageViewer::ThumbnailClicked(int row) {
  if (row >= 0 && row < lstThumbnails->count()) ChoosePage(row + 1);
}

// Repaints every item's background, so the former mark is cleared without remembering which item
// had it.
void TFormZuviVeduvPDFImageViewer::MarkThumbnail(int page) {
  p_Marked = page - 1;
  for (int i = 0; i < lstThumbnails->count(); ++i)
    lstThumbnails->item(i)->setBackground(i == p_Marked ? QBrush(kMarkColour) : QBrush());
  if (p_Marked >= 0 && p_Marked < lstThumbnails->count()) lstThumbnails->scrollToItem(lstThumbnails->item(p_Marked));
}

void TFormZuviVeduvPDFImageViewer::UpdateEnabling() {
  const int page = localPageNumber(), count = p_Document.pageCount();
  actFirst->setEnabled(count > 0 && page > 1);
  actPrevious->setEnabled(count > 0 && page > 1);
  // No separate test for an empty document is needed: page 1 is not below a count of 0.
  actNext->setEnabled(page < count);
  actLast->setEnabled(page < count);
  actPrint->setEnabled(count > 0);
}

// The copy goes to the item before the base class handles OK. Without an item there is nothing to
// write back.
void TFormZuviVeduvPDFImageViewer::ActionOKExecute() {
  if (PDFPreview && p_Local) p_Local->PastePropertiesTo(PDFPreview, true);
  TFormVeskBaseEditor::ActionOKExecute();
}
