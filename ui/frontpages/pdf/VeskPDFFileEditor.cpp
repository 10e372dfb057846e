#include "VeskPDFFileEditor.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "VeskMessages.h"
#include "VeskPDFPageRules.h"
#include "VeskPDFPageView.h"
#include "VeskPDFSearchEditor.h"
#include "VeskSystemData.h"

namespace {
const QString kFilter = QStringLiteral("All files (*);;Adobe PDF Files (*.pdf)");
const QString kPdfFilter = QStringLiteral("Adobe PDF Files (*.pdf)");

VeskPDFFileDialog& FileDialog() {
  static VeskPDFFileDialog dialog;
  return dialog;
}

}  // namespace

VeskPDFFileDialog SetVeskPDFFileDialog(VeskPDFFileDialog dialog) {
  VeskPDFFileDialog before = std::move(FileDialog());
  FileDialog() = std::move(dialog);
  return before;
}

TFrameVeskPDFFileEditor::TFrameVeskPDFFileEditor(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  toolBar = new QToolBar(this);
  const auto add = [this](const QString& text, const QString& hint, void (TFrameVeskPDFFileEditor::*slot)()) {
    QAction* a = toolBar->addAction(text);
    a->setToolTip(hint);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  actNew = add(QStringLiteral("New"), QStringLiteral("Create a new PDF document"), &TFrameVeskPDFFileEditor::New);
  actOpen = add(QStringLiteral("Open"), QStringLiteral("Open an existing PDF document"), &TFrameVeskPDFFileEditor::Open);
  actSave = add(QStringLiteral("Save"), QStringLiteral("Save the current PDF"), &TFrameVeskPDFFileEditor::Save);
  actSaveAs = add(QStringLiteral("Save as"), QStringLiteral("Save the current PDF to a selected directory"),
                  &TFrameVeskPDFFileEditor::SaveAs);
  actPrint = add(QStringLiteral("Print"), QStringLiteral("Print"), &TFrameVeskPDFFileEditor::Print);
  actSearch = add(QStringLiteral("Search"), QStringLiteral("Search"), &TFrameVeskPDFFileEditor::ToggleSearch);
  toolBar->addSeparator();
  actZoomIn = toolBar->addAction(QStringLiteral("+"));
  actZoomIn->setToolTip(QStringLiteral("Zoom in"));
  actZoomOut = toolBar->addAction(QStringLiteral("-"));
  actZoomOut->setToolTip(QStringLiteral("Zoom out"));
  actActualSize = toolBar->addAction(QStringLiteral("1:1"));
  actActualSize->setToolTip(QStringLiteral("Actual size"));
  actFitWidth = toolBar->addAction(QStringLiteral("Fit width"));
  actFitPage = toolBar->addAction(QStringLiteral("Fit page"));
  toolBar->addSeparator();
  actFirst = toolBar->addAction(QStringLiteral("|<"));
  actFirst->setToolTip(QStringLiteral("Select the TOP page in the document"));
  actPrevious = toolBar->addAction(QStringLiteral("<"));
  actPrevious->setToolTip(QStringLiteral("Select previous page in document"));
  sePage = new QSpinBox(toolBar);
  sePage->setToolTip(QStringLiteral("Current page number"));
  sePage->setRange(1, 1);
  sePage->setKeyboardTracking(false);
  toolBar->addWidget(sePage);
  actNext = toolBar->addAction(QStringLiteral(">"));
  actNext->setToolTip(QStringLiteral("Select next page in document"));
  actLast = toolBar->addAction(QStringLiteral(">|"));
  actLast->setToolTip(QStringLiteral("Show last page in document"));
  layout->addWidget(toolBar);

  p_Splitter = new QSplitter(this);
  viewer = new TVeskPDFPageView(p_Splitter);
  searchPanel = new TFrameVeskPDFSearchEditor(p_Splitter);
  searchPanel->PDFViewer = viewer;
  searchPanel->hide();
  p_Splitter->addWidget(viewer);
  p_Splitter->addWidget(searchPanel);
  p_Splitter->setStretchFactor(0, 3);
  p_Splitter->setStretchFactor(1, 1);
  layout->addWidget(p_Splitter, 1);

  // The page commands in three groups that stand in one, two or three rows
  // as the frame's width allows: two frames side by side fit a 1280-pixel
  // screen.
  p_BottomBox = new QWidget(this);
  p_BottomBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  p_PageRow = new QWidget(p_BottomBox);
  auto* pageRow = new QHBoxLayout(p_PageRow);
  pageRow->setContentsMargins(0, 0, 0, 0);
  btnAppend = new QPushButton(QStringLiteral("Append"), p_PageRow);
  btnAppend->setToolTip(QStringLiteral("Append an empty page to bottom of document"));
  btnInsert = new QPushButton(QStringLiteral("Insert"), p_PageRow);
  btnInsert->setToolTip(QStringLiteral("Insert empty page at the current location"));
  btnDelete = new QPushButton(QStringLiteral("Delete"), p_PageRow);
  btnDelete->setToolTip(QStringLiteral("Delete selected page"));
  for (QWidget* w : std::initializer_list<QWidget*>{btnAppend, btnInsert, btnDelete}) pageRow->addWidget(w);
  p_RangeRow = new QWidget(p_BottomBox);
  auto* rangeRow = new QHBoxLayout(p_RangeRow);
  rangeRow->setContentsMargins(0, 0, 0, 0);
  rbCurrentPage = new QRadioButton(QStringLiteral("Current page"), p_RangeRow);
  rbPageRange = new QRadioButton(QStringLiteral("Page range"), p_RangeRow);
  rbCurrentPage->setChecked(true);
  edPageRange = new QLineEdit(p_RangeRow);
  edPageRange->setPlaceholderText(QStringLiteral("Ex: 2-6,4,8"));
  edPageRange->setMinimumWidth(80);
  for (QWidget* w : std::initializer_list<QWidget*>{rbCurrentPage, rbPageRange, edPageRange}) rangeRow->addWidget(w);
  p_MoveRow = new QWidget(p_BottomBox);
  auto* moveRow = new QHBoxLayout(p_MoveRow);
  moveRow->setContentsMargins(0, 0, 0, 0);
  btnMoveTop = new QPushButton(QStringLiteral("Top"), p_MoveRow);
  btnMoveTop->setToolTip(QStringLiteral("Move current page to top of document"));
  btnMoveUp = new QPushButton(QStringLiteral("Up"), p_MoveRow);
  btnMoveUp->setToolTip(QStringLiteral("Moved UP by page count"));
  btnMoveDown = new QPushButton(QStringLiteral("Down"), p_MoveRow);
  btnMoveDown->setToolTip(QStringLiteral("Move Down by page count"));
  btnMoveBottom = new QPushButton(QStringLiteral("Bottom"), p_MoveRow);
  btnMoveBottom->setToolTip(QStringLiteral("Move current page to Bottom of document"));
  edIncrement = new QLineEdit(QStringLiteral("1"), p_MoveRow);
  edIncrement->setToolTip(QStringLiteral("Page move increment"));
  edIncrement->setMaximumWidth(50);
  for (QWidget* w : std::initializer_list<QWidget*>{btnMoveTop, btnMoveUp, btnMoveDown, btnMoveBottom, edIncrement})
    moveRow->addWidget(w);
  p_Bottom = new QGridLayout(p_BottomBox);
  p_Bottom->setContentsMargins(0, 0, 0, 0);
  p_BottomBox->setMinimumWidth(
      std::max({p_PageRow->minimumSizeHint().width(), p_RangeRow->minimumSizeHint().width(),
                p_MoveRow->minimumSizeHint().width()}));
  layout->addWidget(p_BottomBox);
  PlaceBottomRows();
  lblStatus = new QLabel(this);
  layout->addWidget(lblStatus);

  connect(actZoomIn, &QAction::triggered, viewer, &TVeskPDFPageView::ZoomIn);
  connect(actZoomOut, &QAction::triggered, viewer, &TVeskPDFPageView::ZoomOut);
  connect(actActualSize, &QAction::triggered, viewer, &TVeskPDFPageView::ActualSize);
  connect(actFitWidth, &QAction::triggered, viewer, &TVeskPDFPageView::FitWidth);
  connect(actFitPage, &QAction::triggered, viewer, &TVeskPDFPageView::FitPage);
  connect(actFirst, &QAction::triggered, this, [this] { GoToPage(1); });
  connect(actPrevious, &QAction::triggered, this, [this] { GoToPage(viewer->currentPage() - 1); });
  connect(actNext, &QAction::triggered, this, [this] { GoToPage(viewer->currentPage() + 1); });
  connect(actLast, &QAction::triggered, this, [this] { GoToPage(pageCount()); });
  connect(sePage, &QSpinBox::valueChanged, this, [this](int page) {
    if (!MuteChangeEvents) GoToPage(page);
  });
  // A page the view goes to by itself (a search hit) becomes the current page.
  connect(viewer, &TVeskPDFPageView::pageChanged, this, [this](int page) {
    if (p_PageGuard) return;
    pageNumber = page;
    MuteChangeEvents = true;
    sePage->setValue(page);
    MuteChangeEvents = false;
    UpdateEnabling();
  });
  connect(btnAppend, &QPushButton::clicked, this, &TFrameVeskPDFFileEditor::AppendBlankPage);
  connect(btnInsert, &QPushButton::clicked, this, &TFrameVeskPDFFileEditor::InsertBlankPage);
  connect(btnDelete, &QPushButton::clicked, this, &TFrameVeskPDFFileEditor::DeletePages);
  connect(btnMoveTop, &QPushButton::clicked, this, &TFrameVeskPDFFileEditor::MoveToTop);
  connect(btnMoveUp, &QPushButton::clicked, this, &TFrameVeskPDFFileEditor::MoveUp);
  connect(btnMoveDown, &QPushButton::clicked, this, &TFrameVeskPDFFileEditor::MoveDown);
  connect(btnMoveBottom, &QPushButton::clicked, this, &TFrameVeskPDFFileEditor::MoveToBottom);
  connect(edIncrement, &QLineEdit::editingFinished, this, &TFrameVeskPDFFileEditor::ApplyIncrement);
  UpdateEnabling();
}

TFrameVeskPDFFileEditor::~TFrameVeskPDFFileEditor() {
  // The view must not draw a document that goes before it.
  viewer->setDocument(nullptr);
}

void TFrameVeskPDFFileEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  if (!fileName.isEmpty() && QFileInfo::exists(fileName) && p_Copy.isLoaded() == false) LoadWorkingCopy();
  UpdateEnabling();
  MuteChangeEvents = false;
}

void TFrameVeskPDFFileEditor::ShowFrame() {
  viewer->Reload();
  if (onFileNameChange) onFileNameChange(this);
}

bool TFrameVeskPDFFileEditor::LoadWorkingCopy() {
  QString error;
  p_Document.Close();
  if (!p_Copy.Load(fileName, error)) {
    ShowErrorMessage(error);
    // The copy held before stays shown.
    if (p_Copy.isLoaded()) p_Document.LoadFromFile(p_Copy.workingFileName());
    viewer->setDocument(&p_Document);
    return false;
  }
  pageNumber = 1;
  RefreshPageCount();
  if (const QString refusal = PDFShownPagesRefusal(fileName, p_Copy.pageCount(), p_Document.pageCount(),
                                                   p_Document.Complaints());
      !refusal.isEmpty())
    ShowErrorMessage(refusal);
  ShowCurrentPage();
  lblStatus->setText(fileName);
  return true;
}

void TFrameVeskPDFFileEditor::RefreshPageCount() {
  p_Document.Close();
  if (p_Copy.isLoaded()) p_Document.LoadFromFile(p_Copy.workingFileName());
  viewer->setDocument(&p_Document);
  pageNumber = pageCount() > 0 ? qBound(1, pageNumber, pageCount()) : 1;
}

void TFrameVeskPDFFileEditor::ShowCurrentPage() {
  MuteChangeEvents = true;
  sePage->setRange(1, qMax(1, pageCount()));
  sePage->setValue(pageNumber);
  MuteChangeEvents = false;
  p_PageGuard = true;
  viewer->GoToPage(pageNumber);
  p_PageGuard = false;
  UpdateEnabling();
}

void TFrameVeskPDFFileEditor::GoToPage(int page) {
  if (pageCount() < 1) return;
  pageNumber = qBound(1, page, pageCount());
  ShowCurrentPage();
}

void TFrameVeskPDFFileEditor::UpdateEnabling() {
  const PDFFrameEnabling e = PDFFrameEnablingOf({!fileName.isEmpty(), pageCount(), pageNumber, p_Increment});
  actSave->setEnabled(e.save);
  actSaveAs->setEnabled(e.saveAs);
  actPrint->setEnabled(e.print);
  actFirst->setEnabled(e.first);
  actPrevious->setEnabled(e.previous);
  actNext->setEnabled(e.next);
  actLast->setEnabled(e.last);
  sePage->setEnabled(e.pageBox);
  btnAppend->setEnabled(e.append);
  btnInsert->setEnabled(e.insert);
  btnDelete->setEnabled(e.remove);
  btnMoveTop->setEnabled(e.moveTop);
  btnMoveUp->setEnabled(e.moveUp);
  btnMoveDown->setEnabled(e.moveDown);
  btnMoveBottom->setEnabled(e.moveBottom);
}

QString TFrameVeskPDFFileEditor::StartFolder() const {
  if (!fileName.isEmpty() && QFileInfo::exists(fileName)) return QFileInfo(fileName).absolutePath();
  return veskSystemData() ? veskSystemData()->lastPDFFilePath() : QString();
}

QString TFrameVeskPDFFileEditor::ChooseFile(bool save, const QString& caption) const {
  const QString folder = StartFolder();
  if (FileDialog()) return FileDialog()(const_cast<TFrameVeskPDFFileEditor*>(this), save, caption, folder);
  QString filter = kPdfFilter;
  auto* owner = const_cast<TFrameVeskPDFFileEditor*>(this);
  QString name = save ? QFileDialog::getSaveFileName(owner, caption, folder, kFilter, &filter)
                      : QFileDialog::getOpenFileName(owner, caption, folder, kFilter, &filter);
  if (save && !name.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".pdf");
  return name;
}

void TFrameVeskPDFFileEditor::Remember(const QString& file) {
  fileName = file;
  if (veskSystemData()) veskSystemData()->setLastPDFFilePath(QFileInfo(file).absolutePath());
}

void TFrameVeskPDFFileEditor::Changed() {
  if (onFileNameChange) onFileNameChange(this);
}

void TFrameVeskPDFFileEditor::New() {
  const QString name = ChooseFile(true, QStringLiteral("Create a new PDF document"));
  if (name.isEmpty()) return;
  if (SamePDFFile(name, openedFileName)) {
    ShowErrorMessage(PDFOverwriteRefusal());
    return;
  }
  QString error;
  if (!p_Copy.CreateNew(error)) {
    ShowErrorMessage(error);
    return;
  }
  Remember(name);
  pageNumber = 1;
  RefreshPageCount();
  ShowCurrentPage();
  lblStatus->setText(fileName);
  Changed();
}

void TFrameVeskPDFFileEditor::Open() {
  const QString name = ChooseFile(false, QStringLiteral("Open an existing PDF document"));
  if (name.isEmpty()) return;
  if (SamePDFFile(name, openedFileName)) {
    ShowErrorMessage(PDFOpenedFileRefusal());
    return;
  }
  const QString before = fileName;
  fileName = name;
  if (!LoadWorkingCopy()) {
    fileName = before;
    UpdateEnabling();
    return;
  }
  Remember(name);
  Changed();
}

void TFrameVeskPDFFileEditor::Save() {
  if (fileName.isEmpty() || !p_Copy.isLoaded()) return;
  QString error;
  if (!p_Copy.SaveTo(fileName, error)) {
    ShowErrorMessage(error);
    return;
  }
  lblStatus->setText(fileName);
  Changed();
}

void TFrameVeskPDFFileEditor::SaveAs() {
  if (fileName.isEmpty() || !p_Copy.isLoaded()) return;
  const QString name = ChooseFile(true, QStringLiteral("Save the current PDF to a selected directory"));
  if (name.isEmpty()) return;
  if (SamePDFFile(name, openedFileName)) {
    ShowErrorMessage(PDFOpenedFileRefusal());
    return;
  }
  QString error;
  if (!p_Copy.SaveTo(name, error)) {
    ShowErrorMessage(error);
    return;
  }
  Remember(name);
  lblStatus->setText(fileName);
  Changed();
}

void TFrameVeskPDFFileEditor::Print() {
  if (pageCount() > 0) PrintPDFDocument(this, p_Document, fileName);
}

void TFrameVeskPDFFileEditor::ToggleSearch() {
  searchPanel->setVisible(!searchPanel->isVisible());
  if (searchPanel->isVisible()) p_Splitter->setSizes({p_Splitter->width() * 2 / 3, p_Splitter->width() / 3});
}

void TFrameVeskPDFFileEditor::AppendBlankPage() {
  if (pageCount() < 1) return;
  QString error;
  if (!p_Copy.InsertBlankPage(pageCount() + 1, error)) {
    ShowErrorMessage(error);
    return;
  }
  RefreshPageCount();
  pageNumber = pageCount();
  ShowCurrentPage();
}

void TFrameVeskPDFFileEditor::InsertBlankPage() {
  if (pageCount() < 1) return;
  QString error;
  if (!p_Copy.InsertBlankPage(pageNumber, error)) {
    ShowErrorMessage(error);
    return;
  }
  RefreshPageCount();
  ShowCurrentPage();
}

void TFrameVeskPDFFileEditor::DeletePages() {
  if (pageCount() < 1) return;
  QList<int> pages{viewer->currentPage()};
  QString error;
  if (rbPageRange->isChecked() && !ReadPDFPageRange(edPageRange->text(), pageCount(), pages, error)) {
    ShowErrorMessage(error);
    return;
  }
  if (!p_Copy.DeletePages(pages, error)) {
    ShowErrorMessage(error);
    return;
  }
  RefreshPageCount();
  pageNumber = 1;
  ShowCurrentPage();
}

void TFrameVeskPDFFileEditor::Move(int to) {
  if (to < 1 || to == pageNumber) return;
  QString error;
  if (!p_Copy.MovePage(pageNumber, to, error)) {
    ShowErrorMessage(error);
    return;
  }
  RefreshPageCount();
  pageNumber = to;
  ShowCurrentPage();
}

void TFrameVeskPDFFileEditor::MoveToTop() {
  if (PDFFrameEnablingOf({!fileName.isEmpty(), pageCount(), pageNumber, p_Increment}).moveTop) Move(1);
}

void TFrameVeskPDFFileEditor::MoveUp() { Move(PDFMoveUpTarget({!fileName.isEmpty(), pageCount(), pageNumber, p_Increment})); }

void TFrameVeskPDFFileEditor::MoveDown() {
  Move(PDFMoveDownTarget({!fileName.isEmpty(), pageCount(), pageNumber, p_Increment}));
}

void TFrameVeskPDFFileEditor::MoveToBottom() {
  if (PDFFrameEnablingOf({!fileName.isEmpty(), pageCount(), pageNumber, p_Increment}).moveBottom) Move(pageCount());
}

bool TFrameVeskPDFFileEditor::ApplyIncrement() {
  if (edIncrement->text() == QString::number(p_Increment)) return true;
  QString error;
  int increment = p_Increment;
  if (!ReadPDFMoveIncrement(edIncrement->text(), pageCount(), increment, error)) {
    if (!ignoreValidate) ShowErrorMessage(error);
    edIncrement->setText(QString::number(p_Increment));
    return false;
  }
  p_Increment = increment;
  UpdateEnabling();
  return true;
}

bool TFrameVeskPDFFileEditor::AppendPages(const QString& file, const QList<int>& pages) {
  if (!InsertPages(file, pages, pageCount())) return false;
  GoToPage(pageCount());
  return true;
}

bool TFrameVeskPDFFileEditor::InsertPages(const QString& file, const QList<int>& pages, int afterPage) {
  if (pageCount() < 1) return false;
  QString error;
  if (!p_Copy.InsertPagesFrom(file, pages, afterPage, error)) {
    ShowErrorMessage(error);
    return false;
  }
  RefreshPageCount();
  ShowCurrentPage();
  return true;
}

int TFrameVeskPDFFileEditor::BottomRowsFor(int width) const {
  const int gap = p_Bottom->horizontalSpacing() < 0 ? 6 : p_Bottom->horizontalSpacing();
  const int page = p_PageRow->minimumSizeHint().width(), range = p_RangeRow->minimumSizeHint().width(),
            move = p_MoveRow->minimumSizeHint().width();
  if (page + range + move + 2 * gap <= width) return 1;
  if (page + range + gap <= width) return 2;
  return 3;
}

void TFrameVeskPDFFileEditor::PlaceBottomRows() {
  for (QWidget* w : {p_PageRow, p_RangeRow, p_MoveRow}) p_Bottom->removeWidget(w);
  switch (p_BottomRows) {
    case 1:
      p_Bottom->addWidget(p_PageRow, 0, 0);
      p_Bottom->addWidget(p_RangeRow, 0, 1);
      p_Bottom->addWidget(p_MoveRow, 0, 2);
      break;
    case 2:
      p_Bottom->addWidget(p_PageRow, 0, 0);
      p_Bottom->addWidget(p_RangeRow, 0, 1);
      p_Bottom->addWidget(p_MoveRow, 1, 0, 1, 2, Qt::AlignLeft);
      break;
    default:
      p_Bottom->addWidget(p_PageRow, 0, 0, Qt::AlignLeft);
      p_Bottom->addWidget(p_RangeRow, 1, 0, Qt::AlignLeft);
      p_Bottom->addWidget(p_MoveRow, 2, 0, Qt::AlignLeft);
      break;
  }
  for (int c = 0; c < 3; ++c) p_Bottom->setColumnStretch(c, 0);
  p_Bottom->setColumnStretch(p_BottomRows == 1 ? 3 : p_BottomRows == 2 ? 2 : 1, 1);
  p_Bottom->invalidate();
  p_BottomBox->setFixedHeight(p_Bottom->sizeHint().height());
}

void TFrameVeskPDFFileEditor::resizeEvent(QResizeEvent* event) {
  TFrameVeskBaseEmptyEditor::resizeEvent(event);
  const int rows = BottomRowsFor(p_BottomBox->width() > 0 ? std::max(p_BottomBox->width(), 1) : event->size().width());
  if (rows != p_BottomRows) {
    p_BottomRows = rows;
    PlaceBottomRows();
  }
}
