#pragma once
// "Member schedule": the member schedules of the current module model page
// by page as they will print. The base navigates, keeps the column widths,
// opens the option windows and saves schedules as CAD; a module viewer
// draws and prints through the hooks.
#include <QAction>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

#include <functional>

#include "VeskBaseEmptyEditor.h"
#include "VeskCADData.h"
#include "VeskGeometryTypes.h"
#include "VeskPaintBox.h"

class TFormVeskScheduleViewOptionsEditor;
class VeskApplicationSettingsClass;
class VeskCommonBaseModelClass;
class VeskMemberScheduleClass;
class VeskSystemCommonDataClass;

class TFormVeskScheduleViewer : public TFormVeskBaseEmptyEditor {
  Q_OBJECT
 public:
  explicit TFormVeskScheduleViewer(QWidget* parent = nullptr);
  ~TFormVeskScheduleViewer() override;

  void setVeskModel(IVeskJobModel* model) override;
  void InitialiseControls() override;

  // ---- module hooks ----
  virtual TFormVeskScheduleViewOptionsEditor* CreateViewOptionsEditor();
  virtual VeskSystemCommonDataClass* GetModuleSettings();
  virtual void PrintSchedules(bool toPrinter, bool allSchedules);
  virtual void RefreshView();
  // Neither flag: page CurrentPage of the current schedule on PageBitmap,
  // the page area into PageRect. toCAD: the given schedule into the CAD
  // data. The rectangle comes in as the start and goes out as drawn.
  virtual void DrawSchedulePage(bool toPrinter, bool toCAD, VeskCADDataClass* CADData,
                                VeskMemberScheduleClass* schedule, TVeskRect& rect);
  virtual QString GetCADLayerPrefix() const { return {}; }
  virtual VeskApplicationSettingsClass* GetScheduleWindowSettings() { return nullptr; }

  // ---- actions ----
  void hdMainSized(int section, int newWidth);
  void btnResetClick();
  void btnNextPageClick();
  void btnPreviousPageClick();
  void btnNextScheduleClick();
  void btnPreviousScheduleClick();
  void btnViewClick();
  void ActionOptionsExecute();
  void btnEditScheduleListClick();
  void MenuItemPrintOptionsClick();
  // Saves the marked schedules (all) or the current one in the format.
  void SaveSchedulesAsCAD(CADExportTypeSet format, bool allSchedules);

  // The save dialog of a "No" to the overwrite question: the chosen path,
  // empty when cancelled. Tests answer it.
  std::function<QString(const QString& filter, const QString& defaultExtension, const QString& folder,
                        const QString& proposed)>
      saveFileDialog;

  VeskCommonBaseModelClass* moduleModel() const { return p_Module; }
  VeskMemberScheduleClass* currentSchedule = nullptr;
  int CurrentPage = 1;
  virtual int pageCount() const { return p_PageCount; }
  int numberOfSchedules() const { return p_ScheduleCount; }
  static TFormVeskScheduleViewOptionsEditor* viewOptionsEditor();

  QImage PageBitmap;
  TVeskRect PageRect;
  int TableLeft = 0;
  int TotalHeight = 0;
  int TotalWidth = 0;
  // Measuring and CAD output for the drawing hooks.
  QImage DummyImage;
  TVeskCanvas DummyCanvas;
  TVeskCanvas CADCanvas;

  QPushButton* btnClose = nullptr;
  QPushButton* btnPrint = nullptr;
  QPushButton* btnReset = nullptr;
  QPushButton* btnOptions = nullptr;
  QPushButton* btnView = nullptr;
  QPushButton* btnHelp = nullptr;
  QLineEdit* edScheduleName = nullptr;
  QLineEdit* edSaveCADTo = nullptr;
  QPushButton* btnEditScheduleList = nullptr;
  QPushButton* btnSaveAsCAD = nullptr;
  QPushButton* btnPreviousSchedule = nullptr;
  QPushButton* btnNextSchedule = nullptr;
  QPushButton* btnPreviousPage = nullptr;
  QPushButton* btnNextPage = nullptr;
  QLabel* lblLegend = nullptr;
  QHeaderView* hdMain = nullptr;
  QScrollArea* sbMain = nullptr;
  QLabel* pbScheduleViewer = nullptr;
  QWidget* PanelTop = nullptr;
  QMenu* PrintMenu = nullptr;
  QMenu* SaveAsCADMenu = nullptr;
  QAction* ActionPrintAllToPDF = nullptr;
  QAction* ActionPrintCurrentToPDF = nullptr;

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
  // The base page build: navigation and header after DrawSchedulePage.
  void RefreshScheduleView();
  int ScrollBarWidth() const;
  // Text takes the share of the page it takes on paper: from the valid
  // hard-copy printer, else 152 dpi.
  int PagePixelsPerInch() const;
  bool p_RefreshLock = true;

 private:
  void CountSchedules();
  void ShowScheduleName();
  // Another schedule from its first page; the open options window follows.
  void ShowSchedule(VeskMemberScheduleClass* schedule);
  void SetHeaderWidths();
  void SetSectionSilently(int section, int width);
  void RestoreWindowPlace();
  void StoreWindowPlace();
  void UpdateActions();
  bool SaveOneSchedule(VeskMemberScheduleClass* schedule, CADExportTypeSet format, const QString& path);

  VeskCommonBaseModelClass* p_Module = nullptr;
  int p_ScheduleCount = 0;
  int p_PageCount = 0;
  bool p_SavedShowBorder = true;
  bool p_ShowBorderTaken = false;
  bool p_SizingHeader = false;
  int p_RefreshDepth = 0;
};

// Whether a schedule's CAD file name may become part of a path in the
// chosen folder: a valid file name, no "/" and none of "." and "..". The
// message names the schedule as the file-name check does.
bool CheckScheduleCADFileName(const QString& name, const QString& what, QString& message);
