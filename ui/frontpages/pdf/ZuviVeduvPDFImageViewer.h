#pragma once
// "Custom Preview": a PDF file with page thumbnails, in which the user
// chooses the page a PDF item of a front page shows. The choice reaches the
// item only through OK.
#include <QString>

#include <memory>

#include "VeskBaseEditor.h"
#include "VeskPDFDocument.h"

class QAction;
class QListWidget;
class QSpinBox;
class QToolBar;
class TFrameVeskPDFSearchEditor;
class TVeskPDFPageView;
class ZuviVeduvPDFPreviewClass;

class TFormZuviVeduvPDFImageViewer : public TFormVeskBaseEditor {
  Q_OBJECT
 public:
  explicit TFormZuviVeduvPDFImageViewer(QWidget* parent = nullptr);
  ~TFormZuviVeduvPDFImageViewer() override;

  QString fileName;
  // The item's preview, or none: the viewer then only browses the file.
  ZuviVeduvPDFPreviewClass* PDFPreview = nullptr;

  void InitialiseControls() override;
  // The page chosen so far (the window's own copy).
  int localPageNumber() const;
  // A page chosen by any of the controls.
  void ChoosePage(int page);
  // The thumbnail clicked (pressed and released on one page).
  void ThumbnailClicked(int row);
  // The thumbnail marked as the current page (-1: none).
  int markedThumbnail() const { return p_Marked; }

  QToolBar* toolBar = nullptr;
  QAction *actFirst = nullptr, *actPrevious = nullptr, *actNext = nullptr, *actLast = nullptr, *actPrint = nullptr,
          *actSearch = nullptr, *actZoomIn = nullptr, *actZoomOut = nullptr, *actActualSize = nullptr,
          *actFitPage = nullptr, *actFitWidth = nullptr;
  QSpinBox* sePage = nullptr;
  QListWidget* lstThumbnails = nullptr;
  TVeskPDFPageView* viewer = nullptr;
  TFrameVeskPDFSearchEditor* searchPanel = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void MarkThumbnail(int page);
  void UpdateEnabling();

  std::unique_ptr<ZuviVeduvPDFPreviewClass> p_Local;
  TVeskPDFDocument p_Document;
  int p_Marked = -1;
  bool p_Guard = true;
};
