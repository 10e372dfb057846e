/*
 * Runs a text search over the document of a page view and lists the hits, switching between a
 * query panel and a results panel that are never meant to show together. Search fills p_Results
 * and the list in the same order, so a list row is also the index of its hit. Choosing a row sends
 * the view to the hit's page and marks its region. The owner sets PDFViewer; without it a search
 * simply finds nothing.
 */
#include "VeskPDFSearchEditor.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "VeskPDFPageView.h"

namespace {
// The highlight of a chosen hit.
const QColor kHitColour(0x99, 0xC1, 0xDA);
}  // namespace

TFrameVeskPDFSearchEditor::TFrameVeskPDFSearchEditor(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  auto* layout = new QVBoxLayout(this);
  pnlQuery = new QWidget(this);
  auto* query = new QVBoxLayout(pnlQuery);
  query->addWidget(new QLabel(QStringLiteral("What word or phrase would you like to search for?"), pnlQuery));
  edSearch = new QLineEdit(pnlQuery);
  query->addWidget(edSearch);
  chbCaseSensitive = new QCheckBox(QStringLiteral("Case-Sensitive"), pnlQuery);
  chbWholeWords = new QCheckBox(QStringLiteral("Whole words only"), pnlQuery);
  query->addWidget(chbCaseSensitive);
  query->addWidget(chbWholeWords);
  btnSearch = new QPushButton(QStringLiteral("Search"), pnlQuery);
  query->addWidget(btnSearch, 0, Qt::AlignRight);
  query->addStretch();
  layout->addWidget(pnlQuery);

  pnlResults = new QWidget(this);
  auto* results = new QVBoxLayout(pnlResults);
  auto* form = new QFormLayout;
  edFinished = new QLineEdit(pnlResults);
  edTotal = new QLineEdit(pnlResults);
  edFinished->setReadOnly(true);
  edTotal->setReadOnly(true);
  form->addRow(QStringLiteral("Finished searching for:"), edFinished);
  form->addRow(QStringLiteral("Total instances found:"), edTotal);
  results->addLayout(form);
  lstResults = new QListWidget(pnlResults);
  results->addWidget(lstResults);
  btnNewSearch = new QPushButton(QStringLiteral("New Search"), pnlResults);
  results->addWidget(btnNewSearch, 0, Qt::AlignRight);
  layout->addWidget(pnlResults);
  pnlResults->hide();

  connect(btnSearch, &QPushButton::clicked, this, &TFrameVeskPDFSearchEditor::Search);
  connect(edSearch, &QLineEdit::returnPressed, this, &TFrameVeskPDFSearchEditor::Search);
  connect(btnNewSearch, &QPushButton::clicked, this, &TFrameVeskPDFSearchEditor::NewSearch);
  // This follows the current row, so moving through the list with the keys shows hits as a click
  // does.
  connect(lstResults, &QListWidget::currentRowChanged, this, &TFrameVeskPDFSearchEditor::ShowResult);
}

// Blank text or a view without a document still switches to the results panel, with a total of 0.
void TFrameVeskPDFSearchEditor::Search() {
  const QString text = edSearch->text().trimmed();
  p_Results.clear();
  lstResults->clear();
  if (PDFViewer && PDFViewer->isLoaded() && !text.isEmpty()) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    p_Results = PDFViewer->document()->Search(text, chbCaseSensitive->isChecked(), chbWholeWords->isChecked());
    // Hit pages are 0-based, so a hit on page 0 is listed as "Page 1". The text is filled in last,
    // so a "%1" typed by the user is not taken for a place marker.
    for (const TVeskPDFDocument::Hit& hit : p_Results)
      lstResults->addItem(QStringLiteral("Page %1: %2").arg(hit.Page + 1).arg(text));
    QApplication::restoreOverrideCursor();
  }
  edFinished->setText(text);
  edTotal->setText(QString::number(p_Results.size()));
  pnlQuery->hide();
  pnlResults->show();
}

void TFrameVeskPDFSearchEditor::NewSearch() {
  // The hits go before the list: a row signal raised while the list empties then finds no hit, and
  // ShowResult ignores it.
  p_Results.clear();
  lstResults->clear();
  if (PDFViewer) PDFViewer->SetHighlights({});
  pnlResults->hide();
  pnlQuery->show();
}

void TFrameVeskPDFSearchEditor::ShowResult(int row) {
  // Row -1 stands for no current row.
  if (!PDFViewer || !PDFViewer->isLoaded() || row < 0 || row >= p_Results.size()) return;
  const TVeskPDFDocument::Hit& hit = p_Results[row];
  PDFViewer->GoToPage(hit.Page + 1);
  // The new list replaces the earlier mark, so one hit is marked at a time.
  PDFViewer->SetHighlights({{hit.Page + 1, hit.Rect, kHitColour}});
}
