#pragma once
// The decisions of the suite's start-up and shut-down, kept apart from the
// suite window so that they run without a screen: where the files live,
// loading the settings, the users, the database folder, the start-up menu
// loop, the module named by the command-line file, the timers and the
// recent-file captions. The window supplies the dialogs through
// IZuriRuvozStartUpView and the job files through IVeskJobRoad.
#include "VeskProgramVersion.h"
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class IVeskJobRoad;
class VeskSystemDataClass;
class VeskSystemDataCollectionClass;

inline constexpr const char* ZuriRuvozApplicationName = "ZURIruvoz";

// ---------------------------------------------------------------------------
// Where the suite keeps its files. The program folder may be read-only once
// installed, so the settings and window layout go to the user's config
// folder and the default database to the user's data folder.
// Writes the settings file into SystemPath (made when missing); false after
// telling the user why it could not be written.
bool SaveSettingsCollection(VeskSystemDataCollectionClass& collection, const QString& systemPath);

struct VeskSuitePaths {
  QString SystemPath;          // settings file and toolbar layout, with separator
  QString DefaultDataBasePath; // the default database folder, with separator
  QString CrashJobDir;         // the working folder of saves, with separator
  QString ProgramPath;         // folder of the executable, with separator (help file)

  // From the desktop's standard locations.
  static VeskSuitePaths Standard();
  // All below one folder (tests and benchmarks).
  static VeskSuitePaths Below(const QString& root);
};

// The sub-folders of a database folder.
QStringList DataBaseSubFolders();
// Creates the folder and its sub-folders; false when one cannot be made.
bool CreateDataBaseFolder(const QString& folder);

// ---------------------------------------------------------------------------
// The file named on the command line starts its module at once when its
// extension is exactly (case counts) one of the module files'. Empty when not.
QString ModuleNameForStartFile(const QString& fileName);

// The caption and hint of the recent-file menu item n.
struct VeskRecentFileCaption {
  QString Caption;
  QString Hint;
};
VeskRecentFileCaption RecentFileCaption(int n, const QString& folder, const QString& name,
                                        const QString& lastDataPath);

// ---------------------------------------------------------------------------
// Timers of the main windows.
struct VeskTimerPlan {
  int RecoverySavingMs = 0;
  int RemindSavingMs = 0;
  int BreakMs = 0;
  bool RecoverySavingRuns = false;
  bool RemindSavingRuns = false;
  bool DesignTimeRuns = false;  // the design-time clock and the break timer
  bool DesignTimeToolbarShown = false;
};
VeskTimerPlan TimerPlanFor(const VeskSystemDataClass* settings, const QString& applicationName);

// The start timer ticks every 100 ms and does its work once, on its second tick.
class VeskStartTimerCounter {
 public:
  void Reset() { p_Count = 0; }
  // True on the tick that does the work.
  bool Tick() { return ++p_Count == 2; }
  int count() const { return p_Count; }

 private:
  int p_Count = 0;
};

// ---------------------------------------------------------------------------
// The start-up menu's choices.
enum ZuriRuvozStartUpChoice : int {
  suc_None = 0,
  suc_NewJob = 1,
  suc_OpenLastJob = 2,
  suc_OpenJob = 3,
  suc_OpenRecentJob = 4,
  suc_NoJob = 5,
  suc_Exit = 6,
};

struct ZuriRuvozStartUpMenuState {
  bool Enabled[7] = {false, true, false, true, false, true, true};
  QString LastJobCaption = QStringLiteral("Open last job");
  int SelectionIndex = suc_None;
};
// Enabled choices and the preselection, from the settings' recent files.
ZuriRuvozStartUpMenuState StartUpMenuStateFor(const VeskSystemDataClass* settings);
// Whether the menu may close with this selection.
bool StartUpMenuCanClose(int selectionIndex);

// ---------------------------------------------------------------------------
// The dialogs the start-up shows, supplied by the suite window.
class IZuriRuvozStartUpView {
 public:
  virtual ~IZuriRuvozStartUpView() = default;
  // Each true for OK.
  virtual bool EditUserList(VeskSystemDataCollectionClass& collection) = 0;
  virtual bool SelectUser(VeskSystemDataCollectionClass& collection) = 0;
  virtual void ShowIntroduction(VeskSystemDataClass& settings) = 0;
  // The folder chosen, empty on Cancel.
  virtual QString ChooseDataBaseFolder(const QString& startFolder) = 0;
  // The menu's selection on OK, -1 on Cancel.
  virtual int StartUpMenu(VeskSystemDataClass& settings) = 0;
  // The recent file chosen (1-based), 0 on Cancel.
  virtual int SelectRecentJob(VeskSystemDataClass& settings) = 0;
  // Rebuilds the recent-file menu.
  virtual void RefreshRecentFiles() {}
};

using VeskSettingsLoader = std::function<std::unique_ptr<VeskSystemDataCollectionClass>(const QString& folder)>;

// The start-up sequence of the suite window's first paint, the menu loop and
// the data handling of shut-down.
class ZuriRuvozStartUpClass {
 public:
  ZuriRuvozStartUpClass(VeskSuitePaths paths, IZuriRuvozStartUpView& view, IVeskJobRoad& jobs);
  ~ZuriRuvozStartUpClass();

  // The settings loader (LoadSystemDataCollection unless replaced).
  VeskSettingsLoader loader;

  // ---- the steps, in the order Run calls them ----
  // False when the suite must close (CloseDown is then set).
  bool LoadSettings();
  void SetStartFile(const QString& argument);
  void CheckUsers();
  void ShowIntroduction();
  void CheckDataBaseFolder();
  void PreselectStartFile();
  void StartUpMenuLoop();
  // Settles the state after the steps: saves the settings unless closing.
  void Finish();

  // Runs everything above; false when the suite must close.
  bool Run(const QString& startArgument);

  // Shut-down's data steps: settings saved, working folder deleted, the
  // job closed. The window asks the save reminder first.
  void ShutDown();

  // ---- state ----
  bool StartUp = true;
  bool Initialize = true;
  bool CloseDown = false;
  bool AppDoClose = false;
  bool OpenNoJob = false;
  bool ToContinue = false;
  // The module to launch once the window runs, from the start file.
  QString ModuleToLaunch;
  QString StartFile;
  QString dataBaseSystemPath;

  VeskSystemDataCollectionClass* collection() const { return p_Collection.get(); }
  VeskSystemDataClass* currentSettings() const;
  // Hands a collection in (tests, or a window that loaded it itself).
  void setCollection(std::unique_ptr<VeskSystemDataCollectionClass> collection);
  const VeskSuitePaths& paths() const { return p_Paths; }
  // Saves the settings to the settings file; false (with a message) when
  // the file cannot be written.
  bool SaveSettings();

 private:
  void ActOnChoice(int choice);
  VeskSuitePaths p_Paths;
  IZuriRuvozStartUpView& p_View;
  IVeskJobRoad& p_Jobs;
  std::unique_ptr<VeskSystemDataCollectionClass> p_Collection;
};

// The company names the settings records hold, each once.
QStringList CompanyNamesOf(const VeskSystemDataCollectionClass& collection);
// Brings the settings records into line with the users and makes the
// current user's record current; a record without a PDF printer chosen
// takes the suite's own PDF file.
void SelectCurrentUserSettings(VeskSystemDataCollectionClass& collection);
