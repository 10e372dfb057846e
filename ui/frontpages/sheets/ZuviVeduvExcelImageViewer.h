#pragma once
// "Custom Preview": a spreadsheet file as its printed pages, where the user
// chooses the sheet and page a front page shows. The pages come from the
// same export as the front page's picture. Every control edits a copy of
// the settings; only OK writes it into the page item's settings. Print and
// PDF export run on threads of their own over a copy of the shown pages.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QThread>
#include <QToolButton>

#include <memory>

#include "VeskBaseEditor.h"

class QPrinter;
class QTemporaryDir;
class ZuviVeduvExcelPreviewClass;
class ZuviVeduvOfficeStartProgress;
class ZuviVeduvSpreadsheetEngine;

class TFormZuviVeduvExcelImageViewer : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvExcelImageViewer(QWidget* parent = nullptr);
  ~TFormZuviVeduvExcelImageViewer() override;

  // Set before InitialiseData; the settings are not owned and may be none.
  QString fileName;
  ZuviVeduvExcelPreviewClass* excelPreview = nullptr;

  void InitialiseControls() override;
  void LoadFile(const QString& name);
  // The working copy, none until a file opened.
  ZuviVeduvExcelPreviewClass* localPreview() const { return p_LocalPreview.get(); }
  bool fileLoaded() const { return p_Loaded; }
  int pageCount() const { return static_cast<int>(p_Pages.size()); }
  // The page the main view shows, from 1.
  int shownPage() const { return p_ShownPage; }
  const QImage& pageImage(int page) const;
  double zoom() const { return p_Zoom; }
  // The shown pages as exported.
  const QString& pagesFile() const { return p_PagesPdf; }

  void SheetClicked(int row);
  void ThumbnailClicked(int row);
  void ShowPage(int page);  // scrolling the main view: the settings keep their page
  void ToggleGrid();
  void ToggleHeadings();
  void SetZoom(double zoom);

  // The print and the PDF export of the shown pages; false when nothing is
  // shown. A job of the same kind that still runs is waited for first.
  bool StartPrint(QPrinter* printer, int firstPage, int count);
  bool StartPdfExport(const QString& target);
  // Closing waits for both jobs.
  void WaitForJobs();
  int disabledCount() const { return DisabledCount; }
  // One counted disabling or enabling of the grid-lines and headings actions.
  void EnableSheetActions(bool enable);

  QCheckBox *chkShowAllSheets = nullptr, *chkHideHeaders = nullptr, *chkHideFooters = nullptr;
  QWidget* pnlSheets = nullptr;
  QListWidget* lbSheets = nullptr;
  QListWidget* lvThumbs = nullptr;
  QScrollArea* scrollMain = nullptr;
  QLabel* lblPage = nullptr;
  QLabel* lblStatus = nullptr;
  QAction *ActionShowGrid = nullptr, *ActionShowHeadings = nullptr, *ActionPrint = nullptr, *ActionPdf = nullptr;
  QAction *ActionZoomIn = nullptr, *ActionZoomOut = nullptr, *ActionZoomRestore = nullptr;
  QToolButton* btnAutofit = nullptr;

 protected:
  void ActionOKExecute() override;
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The thumbnail of the chosen page is the current one.
  void MarkChosenThumbnail();
  void CheckClicked(QCheckBox* box);
  void ToggleSheetOption(bool headings);
  void Refresh();
  void ShowMainPage();
  void SetControlsEnabled(bool enabled);
  void FillSheets();
  void ApplyAutofit(int mode);
  QString JobCopy(const QString& name) const;

  std::unique_ptr<ZuviVeduvSpreadsheetEngine> p_Engine;
  // The office's start shown on the status line.
  std::unique_ptr<ZuviVeduvOfficeStartProgress> p_StartProgress;
  std::unique_ptr<QTemporaryDir> p_Work;
  std::unique_ptr<ZuviVeduvExcelPreviewClass> p_LocalPreview;
  std::unique_ptr<QThread> PrintingThread, PdfThread;
  QList<QImage> p_Pages;
  QString p_PagesPdf;
  bool p_Loaded = false;
  int p_ShownPage = 1;
  int DisabledCount = 0;
  int p_Autofit = 0;
  double p_Zoom = 1.0;
  int p_Jobs = 0;
};
