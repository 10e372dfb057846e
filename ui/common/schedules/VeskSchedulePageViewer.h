#pragma once
// What every schedule viewer shares, whatever it shows: the page as a
// picture in a scroll box, the column header bar above it, the top panel
// the viewer fills, measuring and CAD canvases, the stored window place,
// the border setting given back on close, and the CAD formats with the
// overwrite question of a CAD file.
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

#include "VeskBaseEmptyEditor.h"
#include "VeskCADData.h"
#include "VeskPaintBox.h"

class VeskApplicationSettingsClass;

class TFormVeskSchedulePageViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  // The header bar's captions, the first section the table's left margin.
  TFormVeskSchedulePageViewer(QWidget* parent, const QStringList& headerCaptions);
  ~TFormVeskSchedulePageViewer() override;

  void InitialiseControls() override;
  virtual void RefreshView() {}
  // A header section dragged to a new width (never while the viewer sets
  // the widths itself).
  virtual void hdMainSized(int /*section*/, int /*newWidth*/) {}
  virtual VeskApplicationSettingsClass* GetScheduleWindowSettings() { return nullptr; }
  // "Print options...": on OK the selected printers are checked again and
  // the view refreshed.
  void MenuItemPrintOptionsClick();

  // The save dialog of a "No" to the overwrite question: the chosen path,
  // empty when cancelled. Tests answer it.
  std::function<QString(const QString& filter, const QString& defaultExtension, const QString& folder,
                        const QString& proposed)>
      saveFileDialog;

  // The seven CAD formats, tags 1 to 7 in the order of CADExportTypeSet;
  // those the CAD writer cannot write are listed disabled.
  static void AddCADFormatActions(QMenu* menu, const std::function<void(CADExportTypeSet)>& save);
  static QString CADFormatFilter();
  enum class TCADTarget { Save, Skip, Stop };
  // Settles where a CAD file goes when path exists: Yes keeps it, No asks
  // for another through saveFileDialog (again while that exists), Cancel
  // stops. With many files Ignore skips this one and Yes to all sets
  // yesToAll.
  TCADTarget AskCADTarget(QString& path, const QString& folder, const QString& fileName, const QString& extension,
                          bool many, bool& yesToAll);
  // The "Save CAD to" folder with its separator, or empty after telling
  // the user it does not exist.
  QString CADFolderOf(const QString& typed);

  QImage PageBitmap;
  // Measuring and CAD output for the drawing hooks.
  QImage DummyImage;
  TVeskCanvas DummyCanvas;
  TVeskCanvas CADCanvas;
  QWidget* PanelTop = nullptr;
  QVBoxLayout* PanelTopLayout = nullptr;
  QHeaderView* hdMain = nullptr;
  QScrollArea* sbMain = nullptr;
  QLabel* pbScheduleViewer = nullptr;

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The page as a picture in the paint box.
  void RepaintPage();
  // Opens the right-click editing of a module; the point is on the page.
  virtual void PageRightClicked(const QPoint& /*point*/) {}
  // Whether the point of the page holds something a right click edits.
  virtual bool PageItemAt(const QPoint& /*point*/) const { return false; }
  int ScrollBarWidth() const;
  // Text takes the share of the page it takes on paper: from the valid
  // hard-copy printer, else 152 dpi.
  int PagePixelsPerInch() const;
  void SetSectionSilently(int section, int width);
  // The page picture at the size wanted, what is drawn kept.
  void FitPageBitmap(const QSize& wanted);
  // After a refresh: a size change moves the scroll bars, so the view is
  // refreshed once more on the new width; then the page is shown.
  void FinishRefresh(const QSize& before);
  // The settings' border for schedules, the user's own border setting
  // remembered once and given back on close.
  void TakeShowBorder();
  bool p_RefreshLock = true;

 private:
  void RestoreWindowPlace();
  void StoreWindowPlace();

  bool p_SavedShowBorder = true;
  bool p_ShowBorderTaken = false;
  bool p_SizingHeader = false;
  int p_RefreshDepth = 0;
};
