#pragma once
// A frame that opens one PDF file, shows it page by page and edits its
// pages: blank pages, deletions, moves and pages of another file. It works
// on a copy of its own; the file changes only on Save or Save as, and a
// save that fails leaves it as it was.
#include <QString>

#include <functional>

#include "VeskBaseEmptyEditor.h"
#include "VeskPDFDocument.h"
#include "VeskPDFWorkingCopy.h"

class QAction;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QToolBar;
class TFrameVeskPDFSearchEditor;
class TVeskPDFPageView;

// The open and save dialogs of the PDF editors: the chosen file, empty when
// cancelled. A test replaces it; the function in force before is returned
// (none puts the platform's dialogs back).
using VeskPDFFileDialog =
    std::function<QString(QWidget* owner, bool save, const QString& caption, const QString& folder)>;
VeskPDFFileDialog SetVeskPDFFileDialog(VeskPDFFileDialog dialog);

class TFrameVeskPDFFileEditor : public TFrameVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFrameVeskPDFFileEditor(QWidget* parent = nullptr);
  ~TFrameVeskPDFFileEditor() override;

  // The file being edited (empty: none); setting it does not load it, the
  // next RefreshData does.
  QString fileName;
  // The file the other frame of the window holds: never opened or
  // overwritten here.
  QString openedFileName;
  int pageNumber = 1;
  int pageCount() const { return p_Copy.pageCount(); }
  int moveIncrement() const { return p_Increment; }
  // The copy the frame works on (for its window and tests).
  const TVeskPDFWorkingCopy& workingCopy() const { return p_Copy; }
  std::function<void(TFrameVeskPDFFileEditor*)> onFileNameChange;

  void RefreshControls() override;
  void ShowFrame() override;

  // The commands, as the toolbar and buttons run them.
  void New();
  void Open();
  void Save();
  void SaveAs();
  void Print();
  void ToggleSearch();
  void GoToPage(int page);
  void AppendBlankPage();
  void InsertBlankPage();
  void DeletePages();
  void MoveToTop();
  void MoveUp();
  void MoveDown();
  void MoveToBottom();
  // Takes the increment box's text; a refusal is told and the increment
  // stays.
  bool ApplyIncrement();

  // Pages of another file after the last page, or after page afterPage;
  // nothing without a loaded document.
  bool AppendPages(const QString& file, const QList<int>& pages);
  bool InsertPages(const QString& file, const QList<int>& pages, int afterPage);

  // Controls, for the window and tests.
  QToolBar* toolBar = nullptr;
  QAction *actNew = nullptr, *actOpen = nullptr, *actSave = nullptr, *actSaveAs = nullptr, *actPrint = nullptr,
          *actSearch = nullptr, *actZoomIn = nullptr, *actZoomOut = nullptr, *actActualSize = nullptr,
          *actFitWidth = nullptr, *actFitPage = nullptr, *actFirst = nullptr, *actPrevious = nullptr,
          *actNext = nullptr, *actLast = nullptr;
  QSpinBox* sePage = nullptr;
  TVeskPDFPageView* viewer = nullptr;
  TFrameVeskPDFSearchEditor* searchPanel = nullptr;
  QPushButton *btnAppend = nullptr, *btnInsert = nullptr, *btnDelete = nullptr, *btnMoveTop = nullptr,
              *btnMoveUp = nullptr, *btnMoveDown = nullptr, *btnMoveBottom = nullptr;
  QRadioButton* rbCurrentPage = nullptr;
  QRadioButton* rbPageRange = nullptr;
  QLineEdit* edPageRange = nullptr;
  QLineEdit* edIncrement = nullptr;
  QLabel* lblStatus = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool LoadWorkingCopy();
  void RefreshPageCount();
  void ShowCurrentPage();
  void UpdateEnabling();
  void Move(int to);
  QString ChooseFile(bool save, const QString& caption) const;
  QString StartFolder() const;
  void Remember(const QString& file);
  void Changed();
  // One, two or three rows of page commands for a width in pixels.
  int BottomRowsFor(int width) const;
  void PlaceBottomRows();

  TVeskPDFWorkingCopy p_Copy;
  TVeskPDFDocument p_Document;
  int p_Increment = 1;
  QSplitter* p_Splitter = nullptr;
  QGridLayout* p_Bottom = nullptr;
  QWidget* p_BottomBox = nullptr;
  QWidget* p_PageRow = nullptr;
  QWidget* p_RangeRow = nullptr;
  QWidget* p_MoveRow = nullptr;
  int p_BottomRows = 1;
  bool p_PageGuard = false;  // the frame itself moves the view
};
