#pragma once
// The suite window: the application's main window. Its first paint runs
// the start-up (settings, users, database folder, start-up menu); closing
// it saves the settings and the layout and ends the program.
#include <QLabel>
#include <QPushButton>

#include <memory>

#include "VeskFileAssociations.h"
#include "VeskJobRoad.h"
#include "VeskMainProxy.h"
#include "ZuriRuvozStartUp.h"

class QMenu;

// Where the eleven buttons go for an alignment (0 top, 1 centre, 2 bottom,
// 3 left, 4 right, 5 custom) in an area of Width by Height: the buttons
// taking part in layout order with their sizes; Custom holds each one's
// stored place (or its current one).
QList<QPoint> ArrangeButtonPositions(int alignment, int width, int height, const QList<QSize>& sizes,
                                     const QList<QPoint>& custom);
// Why a suite button is greyed: its module is not built, or no job is open;
// empty for an enabled button.
QString SuiteButtonHint(bool built, bool jobOpen);
// Whether Folder (with or without separator) is one of the others, ignoring case.
bool IsSameFolder(const QString& folder, const QStringList& others);

class TFormZuriRuvozMain : public TFormVeskMainProxy, public IZuriRuvozStartUpView, public IVeskJobRoadView {
  Q_OBJECT
 public:
  // The paths and the job road are the program's; tests pass their own.
  TFormZuriRuvozMain(VeskSuitePaths paths, IVeskJobRoad& jobs, QWidget* parent = nullptr);
  // With the job road of the suite.
  explicit TFormZuriRuvozMain(VeskSuitePaths paths, QWidget* parent = nullptr);
  ~TFormZuriRuvozMain() override;

  // The suite's own job road (none when one was passed in).
  VeskJobRoadClass* veskJobRoad() const { return p_OwnRoad.get(); }
  // The file and folder dialogs; tests give their own. Open: a job file to
  // open; Save: a job file to save as (start folder, proposed name); Folder:
  // a folder (caption, start folder).
  std::function<QString(const QString& folder)> chooseFileToOpen;
  std::function<QString(const QString& folder, const QString& name)> chooseFileToSave;
  std::function<QString(const QString& caption, const QString& folder)> chooseFolder;

  // ---- IVeskJobRoadView ----
  QString ChooseJobFileToOpen(const QString& startFolder) override;
  QString ChooseJobFileToSave(const QString& startFolder, const QString& fileName) override;
  bool RunJobDetailsEditor(VeskJobClass& job, bool newJob) override;
  void QuerySaveJobChanges() override { QuerySaveChanges(); }
  void DoAfterJobOpened() override;
  void DoAfterNewJob() override;
  void DoAfterJobDetailsChanged() override;
  void CloseWindow() override;
  VeskProgressClass* StatusProgress() override { return GetStatusProgress(); }

  // ---- commands ----
  int currentAlignType = 0;
  void ArrangeButtons(int alignment);
  void StoreButtonPositions();
  void AlignButtons(int alignment);
  void ToggleViewOption(QAction* item, bool toggle);
  bool EditClientData(const QString& name, int kind);
  // The job model's options; a new material code brings its libraries.
  bool EditModelSystemOptions();
  // Records from another database folder's client library.
  bool ImportClients();
  // The spell checker's settings of the current user.
  bool EditSpellingSettings();
  QString SpellConfigFileName() const;
  QString SpellConfigUser() const;
  // Each user checks spelling with settings of their own: read at start-up
  // and on every switch of user.
  void ApplyUserSpellSettings(bool readInBackground = true);
  void SaveClientLibrary();
  void EditUsersList();
  void SwitchUser();
  void BackupDataBases();
  void BackupProject();
  void RestoreDataBases();
  void RestoreProject();
  void RestoreFromBackup(bool fromRescue);
  // "System options...": the suite's settings editor; a new database folder
  // opens the job again on its libraries.
  bool EditSystemOptions();
  // "Send current job email...": the job's files to the support address.
  bool SendCurrentJobEmail();
  // Registers this program for the job and module files; false when the
  // desktop files could not be written (the reason is shown).
  bool AssociateFileExtensions();
  VeskFileAssociationOptions associationOptions;
  void RunJobDetails();

  QMenu* menuRun = nullptr;
  QMenu* menuBackup = nullptr;
  QMenu* popupBackground = nullptr;
  QAction* ActionRunJobDetails = nullptr;
  QAction* ActionRunPrint = nullptr;
  QList<QAction*> moduleActions;
  QAction* ActionUsersListEditor = nullptr;
  QAction* ActionModelSystemOptions = nullptr;
  QAction* ActionSpellingSettings = nullptr;
  QMenu* ActionImport = nullptr;
  QAction* ActionImportClients = nullptr;
  QAction* ActionSwitchUser = nullptr;
  QAction* ActionSystemOptions = nullptr;
  QAction* ActionSendEmail = nullptr;
  QAction* ActionSendJobEmail = nullptr;
  QAction* ActionAbout = nullptr;
  QAction* ActionSaveAsTemplate = nullptr;
  QAction* ActionShowButtons = nullptr;
  QAction* ActionShowBackgroundImage = nullptr;
  QList<QAction*> alignActions;

  // The first command-line argument.
  QString startArgument;
  bool StartUp = true;
  ZuriRuvozStartUpClass& startUp() { return *p_StartUp; }
  // Called once the start-up has finished (the window runs or closes).
  std::function<void(bool running)> onStartUpFinished;

  // The eleven big buttons, in layout order (hidden while no module can run).
  QList<QPushButton*> Buttons;
  QLabel* background = nullptr;

  // ---- IZuriRuvozStartUpView ----
  bool EditUserList(VeskSystemDataCollectionClass& collection) override;
  bool SelectUser(VeskSystemDataCollectionClass& collection) override;
  void ShowIntroduction(VeskSystemDataClass& settings) override;
  QString ChooseDataBaseFolder(const QString& startFolder) override;
  int StartUpMenu(VeskSystemDataClass& settings) override;
  int SelectRecentJob(VeskSystemDataClass& settings) override;
  void RefreshRecentFiles() override;

  VeskApplicationSettingsClass* GetApplicationSettings() const override;
  void DoAfterModuleReturned() override;
  void SaveWindowPosition() override;
  // Brings the window to the front (a second start asks for it).
  void BringToFront();

 protected:
  // The first paint of any part of the window starts the start-up.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void CreateNewJob() override;
  void OpenJobWithDialog() override;
  void OpenRecentJob(int index) override;
  void SaveJob() override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Build(VeskSuitePaths paths, IVeskJobRoad& jobs);
  void BuildSuiteCommands();
  void RunStartUp();
  void LoadBackgroundImage();
  void EnableModules();
  bool jobOpen() const;
  bool DragButton(QPushButton* button, class QMouseEvent* event);
  std::unique_ptr<VeskJobRoadClass> p_OwnRoad;
  // Where this session's last project backup went.
  QString p_LastProjectBackup;
  // The files the job's modules read from outside the job.
  QStringList JobReadFiles() const;
  std::unique_ptr<ZuriRuvozStartUpClass> p_StartUp;
  QPoint p_DragStart;
};
