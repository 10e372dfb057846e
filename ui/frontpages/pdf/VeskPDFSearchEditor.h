#pragma once
// The search panel of the PDF file editor and the PDF page viewer: a word
// or phrase searched through the whole document of a page view, the hits
// listed, and a click on a hit showing its page with the region marked.
#include <QList>

#include "VeskBaseEmptyEditor.h"
#include "VeskPDFDocument.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class TVeskPDFPageView;

class TFrameVeskPDFSearchEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskPDFSearchEditor(QWidget* parent = nullptr);

  // The view whose document is searched.
  TVeskPDFPageView* PDFViewer = nullptr;

  void Search();
  void NewSearch();
  // Shows the hit of a row of the list on its page.
  void ShowResult(int row);
  const QList<TVeskPDFDocument::Hit>& results() const { return p_Results; }

  QLineEdit* edSearch = nullptr;
  QCheckBox* chbCaseSensitive = nullptr;
  QCheckBox* chbWholeWords = nullptr;
  QPushButton* btnSearch = nullptr;
  QLineEdit* edFinished = nullptr;
  QLineEdit* edTotal = nullptr;
  QListWidget* lstResults = nullptr;
  QPushButton* btnNewSearch = nullptr;
  QWidget* pnlQuery = nullptr;
  QWidget* pnlResults = nullptr;

 private:
  QList<TVeskPDFDocument::Hit> p_Results;
};
