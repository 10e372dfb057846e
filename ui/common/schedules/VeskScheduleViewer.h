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

#include "VeskGeometryTypes.h"
#include "VeskSchedulePageViewer.h"
#include "VeskScheduleTableLayouter.h"

class TFormVeskMemberViewOptionsEditor;
class TFormVeskScheduleViewOptionsEditor;
class VeskApplicationSettingsClass;
class VeskCommonBaseModelClass;
class VeskMemberClass;
class VeskMemberScheduleClass;
class VeskScheduleFontClass;
class VeskSystemCommonDataClass;

class TFormVeskScheduleViewer : public TFormVeskSchedulePageViewer {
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
  void RefreshView() override;
  // Neither flag: page CurrentPage of the current schedule on PageBitmap,
  // the page area into PageRect. toCAD: the given schedule into the CAD
  // data. The rectangle comes in as the start and goes out as drawn.
  virtual void DrawSchedulePage(bool toPrinter, bool toCAD, VeskCADDataClass* CADData,
                                VeskMemberScheduleClass* schedule, TVeskRect& rect);
  virtual QString GetCADLayerPrefix() const { return {}; }
  VeskApplicationSettingsClass* GetScheduleWindowSettings() override { return nullptr; }

  // ---- actions ----
  void hdMainSized(int section, int newWidth) override;
  void btnResetClick();
  void btnNextPageClick();
  void btnPreviousPageClick();
  void btnNextScheduleClick();
  void btnPreviousScheduleClick();
  void btnViewClick();
  void ActionOptionsExecute();
  void btnEditScheduleListClick();
  // Saves the marked schedules (all) or the current one in the format.
  void SaveSchedulesAsCAD(CADExportTypeSet format, bool allSchedules);

  VeskCommonBaseModelClass* moduleModel() const { return p_Module; }
  VeskMemberScheduleClass* currentSchedule = nullptr;
  int CurrentPage = 1;
  virtual int pageCount() const { return p_PageCount; }
  int numberOfSchedules() const { return p_ScheduleCount; }
  static TFormVeskScheduleViewOptionsEditor* viewOptionsEditor();

  TVeskRect PageRect;
  int TableLeft = 0;
  int TotalHeight = 0;
  int TotalWidth = 0;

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
  QMenu* PrintMenu = nullptr;
  QMenu* SaveAsCADMenu = nullptr;
  QAction* ActionPrintAllToPDF = nullptr;
  QAction* ActionPrintCurrentToPDF = nullptr;

 protected:
  void done(int result) override;
  // The base page build: navigation and header after DrawSchedulePage.
  void RefreshScheduleView();
  // "Edit member notes..." and "Edit member schedule options..." of a
  // clicked mark: it becomes the module model's current mark, the editor is
  // shown and OK rebuilds the page.
  void EditMarkNotes(VeskMemberClass* mark);
  // A section picture's file chosen for it: one that exists becomes its
  // folder (with a trailing separator) and name, anything else clears
  // both, so no old picture stays; the page is rebuilt.
  void SetChosenSectionFile(const QString& chosen,
                            const std::function<void(const QString& path, const QString& name)>& set);
  void EditMarkScheduleOptions(VeskMemberClass* mark, TFormVeskMemberViewOptionsEditor& editor);
  // DrawSchedulePage through a module's schedule procedure, in its
  // schedule font (none: the settings' font).
  using TSchedulePrint = std::function<TMemberScheduleResult(const TMemberScheduleCall& call, TVeskRect& cursor)>;
  void DrawMemberSchedulePage(bool toPrinter, bool toCAD, VeskCADDataClass* CADData,
                              VeskMemberScheduleClass* schedule, TVeskRect& rect, const VeskScheduleFontClass* font,
                              const TSchedulePrint& print);

 private:
  void CountSchedules();
  void ShowScheduleName();
  // Another schedule from its first page; the open options window follows.
  void ShowSchedule(VeskMemberScheduleClass* schedule);
  void SetHeaderWidths();
  void UpdateActions();
  bool SaveOneSchedule(VeskMemberScheduleClass* schedule, CADExportTypeSet format, const QString& path);

  VeskCommonBaseModelClass* p_Module = nullptr;
  int p_ScheduleCount = 0;
  int p_PageCount = 0;
};

// A module's viewer opened modally by run: with forJobSummary the marks
// ticked for the job's report are shown (PrintingJobSummary set while it is
// open), and without any it says so and opens nothing. run's result.
int RunScheduleViewerForMarks(const VeskCommonBaseModelClass* module, VeskSystemDataClass* settings,
                              bool forJobSummary, const std::function<int()>& run);

// Whether a schedule's CAD file name may become part of a path in the
// chosen folder: a valid file name, no "/" and none of "." and "..". The
// message names the schedule as the file-name check does.
bool CheckScheduleCADFileName(const QString& name, const QString& what, QString& message);
