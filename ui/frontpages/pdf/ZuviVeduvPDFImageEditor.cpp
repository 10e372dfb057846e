/*
 * Puts two PDF editor frames side by side and copies pages from the right one, source, into the
 * left one, destination. Each frame reports a new file name through a callback; the form then
 * tells the other frame which file is taken and decides whether copying is possible. A copy first
 * works out the page list from the right file as saved, then hands the file name and the list to
 * the left frame. InitialiseControls gives the form's own file to the left frame only.
 */
#include "ZuviVeduvPDFImageEditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "VeskMessages.h"
#include "VeskPDFFileEditor.h"

TFormZuviVeduvPDFImageEditor::TFormZuviVeduvPDFImageEditor(QWidget* parent) : TFormVeskBaseEmptyEditor(parent) {
  setWindowTitle(QStringLiteral("PDF file editor"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  SizeWithAspect = true;
  auto* layout = new QHBoxLayout(this);
  destination = new TFrameVeskPDFFileEditor(this);
  source = new TFrameVeskPDFFileEditor(this);

  auto* middle = new QWidget(this);
  auto* middleLayout = new QVBoxLayout(middle);
  middleLayout->addStretch();
  auto* group = new QGroupBox(QStringLiteral("Copy pages"), middle);
  auto* groupLayout = new QVBoxLayout(group);
  rbAll = new QRadioButton(QStringLiteral("All"), group);
  rbCurrentPage = new QRadioButton(QStringLiteral("Current page"), group);
  rbPageRange = new QRadioButton(QStringLiteral("Page range"), group);
  // One choice is checked from the start, in line with copyRange, which falls back to All.
  rbAll->setChecked(true);
  edPageRange = new QLineEdit(group);
  edPageRange->setPlaceholderText(QStringLiteral("Ex: 2-6,4,8"));
  btnAppend = new QPushButton(QStringLiteral("<< Append"), group);
  btnAppend->setToolTip(QStringLiteral("Append the pages of the right document to the left one"));
  btnInsert = new QPushButton(QStringLiteral("< Insert"), group);
  btnInsert->setToolTip(QStringLiteral("Insert the pages of the right document before the left one's current page"));
  for (QWidget* w : std::initializer_list<QWidget*>{rbAll, rbCurrentPage, rbPageRange, edPageRange, btnAppend, btnInsert})
    groupLayout->addWidget(w);
  middleLayout->addWidget(group);
  btnExit = new QPushButton(QStringLiteral("Exit"), middle);
  btnExit->setToolTip(QStringLiteral("Close the editor"));
  middleLayout->addWidget(btnExit);
  middleLayout->addStretch();
  middle->setFixedWidth(150);

  layout->addWidget(destination, 1);
  layout->addWidget(middle);
  layout->addWidget(source, 1);

  connect(btnAppend, &QPushButton::clicked, this, &TFormZuviVeduvPDFImageEditor::AppendPages);
  connect(btnInsert, &QPushButton::clicked, this, &TFormZuviVeduvPDFImageEditor::InsertPages);
  connect(btnExit, &QPushButton::clicked, this, &QDialog::accept);
  for (TFrameVeskPDFFileEditor* frame : {destination, source})
    frame->onFileNameChange = [this](TFrameVeskPDFFileEditor* f) { UpdateOnFileNameChange(f); };
  // No name has changed yet, but this first call sets the state of the copy buttons.
  UpdateOnFileNameChange(destination);
}

TFormZuviVeduvPDFImageEditor::~TFormZuviVeduvPDFImageEditor() {
  // The frames are children, deleted by the base class after this body has run. Clearing the
  // callbacks keeps a frame from calling into a form that is already partly destroyed.
  for (TFrameVeskPDFFileEditor* frame : {destination, source}) frame->onFileNameChange = nullptr;
}

void TFormZuviVeduvPDFImageEditor::InitialiseControls() {
  TFormVeskBaseEmptyEditor::InitialiseControls();
  // Both frames get their settings and data before the left one is given a file and refreshed.
  for (TFrameVeskPDFFileEditor* frame : {destination, source}) {
    frame->helpKeyword = helpKeyword;
    frame->ignoreValidate = ignoreValidate;
    frame->InitialiseData(veskJob(), veskModel(), veskSystemData());
  }
  destination->fileName = fileName;
  destination->RefreshData();
  // Called directly so that the right frame learns the name and the buttons are updated whether or
  // not the refresh reported a change.
  UpdateOnFileNameChange(destination);
}

void TFormZuviVeduvPDFImageEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEmptyEditor::showEvent(event);
  // A window can be shown again after being hidden; the frames are told only the first time.
  if (p_Shown) return;
  p_Shown = true;
  destination->ShowFrame();
  source->ShowFrame();
}

void TFormZuviVeduvPDFImageEditor::UpdateOnFileNameChange(TFrameVeskPDFFileEditor* frame) {
  p_CanCopy = PDFPagesCanBeCopied(destination->fileName, source->fileName);
  // The frame that changed is the argument, so the name goes to the opposite one, which can then
  // refuse to open the same file.
  if (frame == source)
    destination->openedFileName = source->fileName;
  else
    source->openedFileName = destination->fileName;
  btnAppend->setEnabled(p_CanCopy);
  btnInsert->setEnabled(p_CanCopy);
}

PDFCopyRange TFormZuviVeduvPDFImageEditor::copyRange() const {
  if (rbCurrentPage->isChecked()) return PDFCopyRange::CurrentPage;
  if (rbPageRange->isChecked()) return PDFCopyRange::PageRange;
  return PDFCopyRange::All;
}

bool TFormZuviVeduvPDFImageEditor::PagesToCopy(QList<int>& pages) const {
  QString message;
  // The right file's pages as saved: its unsaved edits are not copied.
  TVeskPDFWorkingCopy saved;
  if (!saved.Load(source->fileName, message)) {
    ShowErrorMessage(message);
    return false;
  }
  // Unsaved edits can put the frame beyond the saved pages: on page 7 with 5 pages saved, the
  // current page counts as 5.
  const int current = qBound(1, source->pageNumber, saved.pageCount());
  if (!PDFCopyPages(copyRange(), saved.pageCount(), current, edPageRange->text(), pages, message)) {
    ShowErrorMessage(message);
    return false;
  }
  return true;
}

void TFormZuviVeduvPDFImageEditor::AppendPages() {
  QList<int> pages;
  // p_CanCopy is checked here as well as on the button, so a direct call obeys the same rule.
  // PagesToCopy has already shown its message when it returns false.
  if (p_CanCopy && PagesToCopy(pages)) destination->AppendPages(source->fileName, pages);
}

void TFormZuviVeduvPDFImageEditor::InsertPages() {
  QList<int> pages;
  // Inserting before the current page means inserting after the one preceding it: page 4 gives 3,
  // and page 1 gives 0, the start. With no current page, qMax turns -1 into 0.
  if (p_CanCopy && PagesToCopy(pages))
    destination->InsertPages(source->fileName, pages, qMax(0, destination->pageNumber - 1));
}
