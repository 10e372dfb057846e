#pragma once
// The base of the suite window and of every module window: the settings,
// job and database folder every main window works with, the dimming and
// focus handling around dialogs, the File, Job, Set and Help menus with the
// recent files, the two status bars and template banners, the toolbar and
// window layout, and the timers.
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <memory>

#include "ZuriRuvozStartUp.h"

class IVeskJobModel;
class IVeskJobRoad;
class TFormDimmer;
class TVeskMenuItemHint;
class VeskApplicationSettingsClass;
class VeskObjectClass;
class VeskProgressClass;
class VeskSystemDataClass;
class VeskSystemDataCollectionClass;

// A style's stock picture (the tool bars' and the start-up menu's).
QIcon StockIcon(const QStyle* style, QStyle::StandardPixmap which);

// The text of the template banners; empty for a job that is neither a
// template nor open view-only.
QString TemplateBannerText(bool useAsTemplate, bool viewOnly);

class TFormVeskMainProxy : public QMainWindow {
  Q_OBJECT
 public:
  explicit TFormVeskMainProxy(QWidget* parent = nullptr);
  ~TFormVeskMainProxy() override;

  // ---- the data of every main window (not owned here) ----
  VeskSystemDataCollectionClass* veskSystemDataCollection = nullptr;
  VeskObjectClass* veskJob = nullptr;
  IVeskJobModel* veskModel() const { return p_Model; }
  void setVeskModel(IVeskJobModel* model);
  QString dataBaseSystemPath;
  IVeskJobRoad* jobRoad = nullptr;

  QString ApplicationName;
  QString ApplicationCaption;
  QString SystemPath;
  QString CrashJobDir;
  QString ProgramPath;

  bool FixedFormSize = false;
  bool CloseDown = false;
  bool InputEditorShown = false;
  bool SetFormDimensions = true;
  bool Initialize = true;
  bool InitialModel = false;
  bool ShowTemplateLabel = true;
  int TemplateLabelPos = 0;
  bool OpenNoJob = false;
  bool ToContinue = false;
  bool AppDoClose = false;
  // Set while a button is dragged in the custom layout: the launch request
  // its release makes is swallowed.
  bool ButtonDragged = false;
  int WantedWidth = 0, WantedHeight = 0;
  VeskStartTimerCounter startTimerCounter;

  // ---- virtual operations ----
  virtual void ApplyUserFontsAndColors(bool colours, bool fonts);
  virtual void SaveWindowPosition();
  virtual VeskApplicationSettingsClass* GetApplicationSettings() const { return nullptr; }
  virtual bool CanSaveModel() { return true; }
  virtual int QuerySaveChanges();
  virtual bool IsModelModified() const;
  virtual void DoOnModelChanged() {}
  virtual void SaveFormProperties() {}
  virtual void DoOnStart() {}
  virtual void DoOnSystemOptionsChanged() {}
  virtual void DoAfterSave() {}
  // After a module window started from here has closed and its data is back.
  virtual void DoAfterModuleReturned() {}
  virtual void ResetTimers();

  // ---- operations ----
  VeskSystemDataClass* GetCurrentSystemData() const;
  // Dims the screen behind a dialog; true when this call made the dimmer.
  bool ShowDimmer();
  void ReleaseDimmer();
  bool hasDimmer() const { return p_Dimmer != nullptr; }
  void SaveFocus();
  void RestoreFocus();
  VeskProgressClass* GetStatusProgress();
  void FreeStatusProgress();
  QString GetLastDataPath() const;
  QString GetJobFileName() const;
  QString GetRescueDirectory() const;
  QString GetLastBackupDirectory() const;
  // A window never placed yet is maximised when asked (a module window's
  // own default size shows next to nothing of it).
  void RestoreWindowPosition(bool maximiseUnplaced = false);
  void RefreshStatusBars();
  void BuildRecentFilesMenu();
  void RefreshRecentFilesMenu();
  // The toolbar and window layout file in the config folder.
  QString LayoutFileName() const;
  void SaveLayout();
  void RestoreLayout();
  void DoActivateMeasureDesignTime();
  // The banners run while the job is a template or open view-only: every
  // two seconds the text blinks and moves 50 pixels on.
  void RunTemplateTimer(bool run);
  void TemplateTimerTick();
  QString TemplateBannerText() const;
  void OnAppDoCloseProc();
  // Shows a dialog bracketed by the dimmer; its result.
  int RunDialog(class QDialog& dialog);

  // ---- components ----
  QScrollArea* sbMain = nullptr;
  QLabel* LabelProgress = nullptr;
  QToolBar* tbEditFunctions = nullptr;
  QToolBar* tbDesignTime = nullptr;
  QLabel* LabelDesignTime = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QStatusBar* StatusBar2 = nullptr;
  QLabel* StatusBar1Panels[2] = {};
  QLabel* StatusBar2Panels[2] = {};
  QStatusBar* sbTopTemplate = nullptr;
  QStatusBar* sbBottomTemplate = nullptr;
  // The banners the template timer repaints, top and bottom.
  QWidget* TemplateBanners[2] = {};
  QMenu* menuFile = nullptr;
  QMenu* menuJob = nullptr;
  QMenu* menuSet = nullptr;
  QMenu* menuHelp = nullptr;
  QAction* ActionCreateNewJob = nullptr;
  QAction* ActionOpenExistingJob = nullptr;
  QAction* ActionSave = nullptr;
  QAction* ActionSaveAs = nullptr;
  QAction* ActionExit = nullptr;
  QAction* ActionHelp = nullptr;
  QAction* ActionEditJobDetails = nullptr;
  QAction* ActionCompanyDetails = nullptr;
  QAction* exitSeparator = nullptr;
  QList<QAction*> recentFileActions;

  // Shows the hints of the items of the menu bar and of pop-up menus.
  TVeskMenuItemHint* MenuItemHint = nullptr;

  QTimer TimerOnStart, TimerHint, TimerResize, TimerMeasureDesignTime, TimerCheckBreakTime, TimerAutomaticSaveRec,
      TimerAutomaticSaveRem, TimerTemplate;
  double designTimeTotal = 0;

 protected:
  void UpdateActions();
  virtual void OpenRecentJob(int index);
  virtual void CreateNewJob();
  virtual void OpenJobWithDialog();
  virtual void SaveJob();
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  IVeskJobModel* p_Model = nullptr;
  std::unique_ptr<TFormDimmer> p_Dimmer;
  QPointer<QWidget> p_Focus;
  std::unique_ptr<VeskProgressClass> p_StatusProgress;
  bool p_MenuHintInstalled = false;
};
