#include "ZuriRuvozStartUp.h"

#include "VeskJob.h"
#include "VeskJobModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "VeskDefaultDatabase.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskJobRoad.h"
#include "VeskMessageDialogs.h"
#include "VeskPrinters.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskTextUtils.h"

namespace {
QString WithSeparator(QString folder) {
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}
const QString kApp = QString::fromLatin1(ZuriRuvozApplicationName);
}  // namespace

// ---------------------------------------------------------------------------

VeskSuitePaths VeskSuitePaths::Standard() {
  VeskSuitePaths p;
  p.SystemPath = WithSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) + kApp + u'/';
  p.DefaultDataBasePath =
      WithSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) + kApp + QStringLiteral("/database/");
  // The user's own cache folder: a shared temporary folder would let
  // another account read or replace the job files being saved.
  p.CrashJobDir = WithSeparator(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)) + kApp +
                  QStringLiteral("/VeskCrashJobData/");
  p.ProgramPath = WithSeparator(QCoreApplication::applicationDirPath());
  return p;
}

VeskSuitePaths VeskSuitePaths::Below(const QString& root) {
  const QString r = WithSeparator(root);
  VeskSuitePaths p;
  p.SystemPath = r + QStringLiteral("config/");
  p.DefaultDataBasePath = r + QStringLiteral("data/database/");
  p.CrashJobDir = r + QStringLiteral("cache/VeskCrashJobData/");
  p.ProgramPath = r + QStringLiteral("program/");
  return p;
}

QStringList DataBaseSubFolders() {
  QStringList result;
  for (const char* models : {"VeskCompDefaultModels", "DodeDizuDefaultModels", "VeskLoadDefaultModels",
                             "ViviDaviDefaultModels", "ZoziRuvururDefaultModels", "ZudoVevezoDefaultModels"}) {
    result << QString::fromLatin1(models) + QStringLiteral("/Australia") << QString::fromLatin1(models) + QStringLiteral("/NewZealand");
  }
  return result;
}

bool CreateDataBaseFolder(const QString& folder) {
  QDir dir;
  if (!dir.mkpath(folder)) return false;
  for (const QString& sub : DataBaseSubFolders())
    if (!dir.mkpath(QDir(folder).filePath(sub))) return false;
  return true;
}

// ---------------------------------------------------------------------------

QString ModuleNameForStartFile(const QString& fileName) { return ModuleApplicationOfExtension(fileName); }

VeskRecentFileCaption RecentFileCaption(int n, const QString& folder, const QString& name,
                                        const QString& lastDataPath) {
  const QString prefix = u'&' + QString::number(n) + u' ';
  VeskRecentFileCaption r;
  r.Hint = prefix + folder + name + VeskJobClass::Extension();
  if (VeskSameText(folder, lastDataPath)) {
    r.Caption = prefix + name + VeskJobClass::Extension();
    return r;
  }
  r.Caption = r.Hint;
  if (r.Caption.size() > 35) {
    QString trimmed = folder;
    while (trimmed.endsWith(u'/') || trimmed.endsWith(u'\\')) trimmed.chop(1);
    const qsizetype cut = std::max(trimmed.lastIndexOf(u'/'), trimmed.lastIndexOf(u'\\'));
    const QChar separator = folder.isEmpty() ? QChar(u'/') : folder.back();
    const QString last = separator + trimmed.mid(cut + 1) + separator;
    if (folder != folder.left(2) + last) r.Caption = prefix + folder.left(3) + QStringLiteral("...") + last + name + VeskJobClass::Extension();
  }
  return r;
}

VeskTimerPlan TimerPlanFor(const VeskSystemDataClass* settings, const QString& applicationName) {
  VeskTimerPlan plan;
  if (!settings) return plan;
  const auto& d = settings->systemData;
  plan.RecoverySavingMs = d.RecoverySavingInterval * 60000;
  plan.RemindSavingMs = d.RemindSavingInterval * 60000;
  plan.BreakMs = d.BreakInterval * 60000;
  plan.RecoverySavingRuns = d.AutomaticSaveRecovery;
  plan.RemindSavingRuns = d.AutomaticSaveRemind;
  if (applicationName != kApp && d.MeasureDesignTime) {
    plan.DesignTimeRuns = true;
    plan.DesignTimeToolbarShown = d.ShowDesignTime;
  }
  return plan;
}

ZuriRuvozStartUpMenuState StartUpMenuStateFor(const VeskSystemDataClass* settings) {
  ZuriRuvozStartUpMenuState s;
  if (!settings) return s;
  s.Enabled[suc_OpenRecentJob] = settings->numberOfLastFiles() > 0;
  const QString name = settings->lastFileName();
  const bool lastJob = !name.isEmpty() && QFileInfo::exists(settings->lastDataPath() + name + VeskJobClass::Extension());
  s.Enabled[suc_OpenLastJob] = lastJob;
  if (lastJob) {
    s.LastJobCaption = QStringLiteral("Open last job (") + name + VeskJobClass::Extension() + QLatin1Char(')');
    s.SelectionIndex = suc_OpenLastJob;
  }
  return s;
}

bool StartUpMenuCanClose(int selectionIndex) { return selectionIndex != suc_None; }

QStringList CompanyNamesOf(const VeskSystemDataCollectionClass& collection) {
  QStringList names;
  for (int i = 1; i <= collection.numberOfSystemData(); ++i) {
    const QString name = collection.GetSystemData(i)->companyName();
    if (!names.contains(name, Qt::CaseInsensitive)) names << name;
  }
  return names;
}

void SelectCurrentUserSettings(VeskSystemDataCollectionClass& collection) {
  VeskSystemDataClass* current = collection.currentSystemData();
  VeskUserDataClass* user = collection.currentUser();
  if (!current || !user) return;
  if (VeskSystemDataClass* own = collection.FindSystemDataByCompanyNameAndUser(current->companyName(), user))
    collection.setCurrentSystemData(own);
  // Every machine has the suite's own PDF file: a user who never chose a
  // PDF printer prints to it rather than being sent to the print options.
  VeskSystemDataClass* chosen = collection.currentSystemData();
  if (chosen && chosen->selectedPDFPrinterName().trimmed().isEmpty())
    chosen->setSelectedPDFPrinterName(QString::fromLatin1(PDFFileDeviceName));
}

// ---------------------------------------------------------------------------

ZuriRuvozStartUpClass::ZuriRuvozStartUpClass(VeskSuitePaths paths, IZuriRuvozStartUpView& view,
                                             IVeskJobRoad& jobs)
    : loader([](const QString& folder) { return LoadSystemDataCollection(folder, nullptr); }),
      p_Paths(std::move(paths)),
      p_View(view),
      p_Jobs(jobs) {}

ZuriRuvozStartUpClass::~ZuriRuvozStartUpClass() = default;

VeskSystemDataClass* ZuriRuvozStartUpClass::currentSettings() const {
  return p_Collection ? p_Collection->currentSystemData() : nullptr;
}

void ZuriRuvozStartUpClass::setCollection(std::unique_ptr<VeskSystemDataCollectionClass> collection) {
  p_Collection = std::move(collection);
}

namespace {
// Settings records made before a database folder was stored would fall
// back to the program folder, which may not be writable.
void ApplyDefaultDataBasePath(VeskSystemDataCollectionClass& collection, const QString& folder) {
  for (int i = 1; i <= collection.numberOfSystemData(); ++i) {
    VeskSystemDataClass* s = collection.GetSystemData(i);
    if (s->dataBaseSystemPath1().isEmpty()) {
      s->setDataBaseSystemPath(folder);
      s->systemData.DBSystemPathChanged = false;
    }
  }
}
}  // namespace

bool ZuriRuvozStartUpClass::LoadSettings() {
  StartUp = false;
  CloseDown = false;
  QDir().mkpath(p_Paths.SystemPath);
  try {
    p_Collection = loader(p_Paths.SystemPath);
  } catch (const EWrongVersionNumberException&) {
    // The loader has said why; a newer program's settings are left alone.
    p_Collection.reset();
    CloseDown = true;
    return false;
  } catch (const std::exception&) {
    p_Collection.reset();
  }
  if (!p_Collection || !p_Collection->currentSystemData()) {
    p_Collection.reset();
    ShowMessageNoDimmer(QStringLiteral("Program failed to start (on show)."));
    CloseDown = true;
    return false;
  }
  ApplyDefaultDataBasePath(*p_Collection, p_Paths.DefaultDataBasePath);
  return true;
}

void ZuriRuvozStartUpClass::SetStartFile(const QString& argument) {
  StartFile = argument.isEmpty() ? QString() : GetLongFileName(QFileInfo(argument).absoluteFilePath());
}

void ZuriRuvozStartUpClass::CheckUsers() {
  if (CloseDown || !p_Collection) return;
  VeskSystemDataCollectionClass& c = *p_Collection;
  bool edit = c.numberOfUsers() == 0;
  if (!edit && c.GetUser(1)->name().toUpper().startsWith(QStringLiteral("USER"))) {
    edit = MessageDialog(QStringLiteral("We recommend that your name && qualifications are entered so that output "
                                        "documents are able to be correctly identified.\r\nYou may enter more than "
                                        "one user, or the same user with multiple registration numbers."),
                         VeskMsgDlgType::mtConfirmation, mbYes | mbNo, QStringLiteral("CS_Edit_User_List")) == mrYes;
  }
  if (edit && p_View.EditUserList(c)) {
    c.UpdateSystemDataList(CompanyNamesOf(c));
    ApplyDefaultDataBasePath(c, p_Paths.DefaultDataBasePath);
  }
  if (c.numberOfUsers() == 0) {
    ShowMessageNoDimmer(
        QStringLiteral("            There is no user created.\r\nYou can not run ZURIruvoz without any user."));
    CloseDown = true;
    return;
  }
  if (c.numberOfUsers() >= 2 && !p_View.SelectUser(c)) {
    CloseDown = true;
    return;
  }
  if (!c.currentUser()) c.setCurrentUser(c.GetUser(1));
  SelectCurrentUserSettings(c);
  if (VeskSystemDataClass* s = currentSettings()) s->SetCurrentCompanyData();
}

void ZuriRuvozStartUpClass::ShowIntroduction() {
  if (CloseDown) return;
  VeskSystemDataClass* s = currentSettings();
  // It tells how to begin ("When running ZURIruvoz for the first time, you
  // will need to create a new job"): once the user has a job it is over.
  if (s && s->systemData.ShowIntroductionScreen && s->numberOfLastFiles() == 0) p_View.ShowIntroduction(*s);
}

void ZuriRuvozStartUpClass::CheckDataBaseFolder() {
  if (CloseDown) return;
  VeskSystemDataClass* s = currentSettings();
  if (!s) return;
  QString folder = s->dataBaseSystemPath();
  // The first start makes the default database.
  if (folder == p_Paths.DefaultDataBasePath && !QDir(folder).exists()) CreateDataBaseFolder(folder);
  while (!QDir(folder).exists()) {
    ShowMessageNoDimmer(QStringLiteral("DataBase directory \"") + folder + QStringLiteral("\" can not be found.\r\n") +
                        QStringLiteral("Please select another DataBase directory.\r\n") +
                        VeskVersionCaption());
    QString chosen = p_View.ChooseDataBaseFolder(QDir::homePath());
    if (chosen.isEmpty()) {
      // Cancel must not ask for ever: offer the default folder or leave.
      const QString fallback = p_Paths.DefaultDataBasePath;
      const int answer = MessageDialog(QStringLiteral("No DataBase directory was selected.\r\n"
                                                      "Do you wish to use the default DataBase directory \"") +
                                           fallback + QStringLiteral("\"?\r\nNo closes ZURIruvoz."),
                                       VeskMsgDlgType::mtConfirmation, mbYes | mbNo);
      if (answer != mrYes) {
        CloseDown = true;
        return;
      }
      if (!CreateDataBaseFolder(fallback)) {
        ShowMessageNoDimmer(QStringLiteral("DataBase directory \"") + fallback +
                            QStringLiteral("\" can not be created."));
        continue;
      }
      chosen = fallback;
    }
    chosen = WithSeparator(QDir::fromNativeSeparators(chosen));
    if (QDir(chosen).exists()) {
      folder = chosen;
      s->setDataBaseSystemPath(folder);
    }
  }
  dataBaseSystemPath = folder;
  // A database folder without material, bolt or weld libraries (the first
  // start's, or one the user made) gets the default ones, a new folder the
  // module libraries too; what is there stays.
  for (const QString& error : CreateDefaultDatabaseFiles(folder).errors) ShowMessageNoDimmer(error);
  s->ClearBackupDirFromFileData();
  p_View.RefreshRecentFiles();
}

void ZuriRuvozStartUpClass::PreselectStartFile() {
  if (CloseDown || StartFile.isEmpty()) return;
  const QFileInfo file(StartFile);
  VeskSystemDataClass* s = currentSettings();
  if (s && file.exists()) s->SetLastFileData(WithSeparator(file.absolutePath()), file.completeBaseName());
}

void ZuriRuvozStartUpClass::StartUpMenuLoop() {
  if (!currentSettings()) return;
  while (!ToContinue && !CloseDown && !OpenNoJob) {
    ToContinue = false;
    OpenNoJob = false;
    int choice = suc_NoJob;
    const int result = p_View.StartUpMenu(*currentSettings());
    if (result >= 0) choice = result;
    ActOnChoice(choice);
  }
}

void ZuriRuvozStartUpClass::ActOnChoice(int choice) {
  VeskSystemDataClass* s = currentSettings();
  switch (choice) {
    case suc_None:
      ToContinue = true;
      break;
    case suc_NewJob:
      ToContinue = p_Jobs.CreateNewJob(nullptr);
      break;
    case suc_OpenLastJob:
      if (p_Jobs.AnyJobFileReadOnly(s->lastDataPath(), s->lastFileName())) {
        ShowMessageNoDimmer(
            QStringLiteral("It looks like some of Job files are marked READ ONLY.\r\nWe recommend that you change "
                           "all project file attributes read and write."));
      } else {
        ToContinue = true;
        p_Jobs.OpenLastJob(nullptr, true);
      }
      break;
    case suc_OpenJob:
      ToContinue = p_Jobs.OpenJobWithDialog(nullptr);
      break;
    case suc_OpenRecentJob: {
      ToContinue = false;
      const int n = p_View.SelectRecentJob(*s);
      if (n > 0) ToContinue = p_Jobs.OpenRecentJob(nullptr, n);
      break;
    }
    case suc_NoJob:
      OpenNoJob = true;
      p_View.RefreshRecentFiles();
      break;
    case suc_Exit:
      CloseDown = true;
      break;
    default:
      break;
  }
}

void ZuriRuvozStartUpClass::Finish() {
  Initialize = false;
  if (CloseDown) return;
  if (VeskSystemDataClass* s = currentSettings()) s->setApplicationName(kApp);
  SaveSettings();
  if (!StartFile.isEmpty() && QFileInfo::exists(StartFile)) ModuleToLaunch = ModuleNameForStartFile(StartFile);
}

bool ZuriRuvozStartUpClass::Run(const QString& startArgument) {
  if (!LoadSettings()) return false;
  SetStartFile(startArgument);
  CheckUsers();
  ShowIntroduction();
  CheckDataBaseFolder();
  PreselectStartFile();
  StartUpMenuLoop();
  Finish();
  return !CloseDown;
}

bool SaveSettingsCollection(VeskSystemDataCollectionClass& collection, const QString& systemPath) {
  // No settings folder (a window run without the suite's start-up): an
  // empty path would write the file into whatever folder the process runs in.
  if (systemPath.isEmpty()) return false;
  try {
    QDir().mkpath(systemPath);
    collection.SaveCollection(systemPath, nullptr);
    return true;
  } catch (const EVeskException& e) {
    ShowMessageNoDimmer(QStringLiteral("The settings could not be saved to \"") + systemPath +
                        QString::fromUtf16(SystemDataFileName) + QStringLiteral("\".\r\n") + e.message());
    return false;
  }
}

bool ZuriRuvozStartUpClass::SaveSettings() { return p_Collection && SaveSettingsCollection(*p_Collection, p_Paths.SystemPath); }

void ZuriRuvozStartUpClass::ShutDown() {
  CloseDown = true;
  SaveSettings();
  const VeskSystemDataClass* s = currentSettings();
  p_Jobs.CloseJob(s ? s->currentUserName() : QString());
  if (QDir(p_Paths.CrashJobDir).exists()) DeleteFolder(p_Paths.CrashJobDir, false);
}
