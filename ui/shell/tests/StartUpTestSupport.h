#pragma once
// A scripted start-up: the dialogs answer from queues, the job road records
// what it was asked, and every folder lies in a temporary directory.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <deque>
#include <functional>

#include "VeskClientData.h"
#include "VeskGraphicsRegistration.h"
#include "VeskJobRoad.h"
#include "VeskMessages.h"
#include "VeskObject.h"
#include "VeskSavingInProgress.h"
#include "VeskSettingsRegistration.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "WidgetTestApp.h"
#include "ZuriRuvozStartUp.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[' << l.join(QStringLiteral(" | ")).toStdString() << ']';
}

inline void RegisterShellTestClasses() {
  RegisterCoreClasses();
  RegisterSettingsClasses();
  RegisterGraphicsClasses();
}

struct ScriptedView : IZuriRuvozStartUpView {
  std::function<bool(VeskSystemDataCollectionClass&)> editUsers = [](VeskSystemDataCollectionClass&) { return false; };
  std::function<bool(VeskSystemDataCollectionClass&)> selectUser = [](VeskSystemDataCollectionClass&) { return true; };
  std::deque<QString> folders;    // answers of the folder dialog
  std::deque<int> menu;           // answers of the start-up menu (exhausted: Exit)
  std::deque<int> recent;         // answers of the recent-job dialog
  int editCalls = 0, selectCalls = 0, introCalls = 0, menuCalls = 0, folderCalls = 0;

  bool EditUserList(VeskSystemDataCollectionClass& c) override {
    ++editCalls;
    return editUsers(c);
  }
  bool SelectUser(VeskSystemDataCollectionClass& c) override {
    ++selectCalls;
    return selectUser(c);
  }
  void ShowIntroduction(VeskSystemDataClass&) override { ++introCalls; }
  QString ChooseDataBaseFolder(const QString&) override {
    ++folderCalls;
    if (folders.empty()) return QString();
    QString f = folders.front();
    folders.pop_front();
    return f;
  }
  int StartUpMenu(VeskSystemDataClass&) override {
    ++menuCalls;
    if (menu.empty()) return suc_Exit;
    const int r = menu.front();
    menu.pop_front();
    return r;
  }
  int SelectRecentJob(VeskSystemDataClass&) override {
    if (recent.empty()) return 0;
    const int r = recent.front();
    recent.pop_front();
    return r;
  }
};

struct RecordingJobRoad : VeskNoJobRoad {
  QStringList calls;
  bool readOnly = false;
  bool opens = true;
  bool CreateNewJob(QWidget*) override { return record(QStringLiteral("new")); }
  bool OpenLastJob(QWidget*, bool) override { return record(QStringLiteral("last")); }
  bool OpenJobWithDialog(QWidget*) override { return record(QStringLiteral("open")); }
  bool OpenRecentJob(QWidget*, int i) override { return record(QStringLiteral("recent ") + QString::number(i)); }
  bool AnyJobFileReadOnly(const QString&, const QString&) const override { return readOnly; }
  bool record(const QString& c) {
    calls << c;
    return opens;
  }
};

// A collection with the given users; the first is current.
inline std::unique_ptr<VeskSystemDataCollectionClass> CollectionWithUsers(const QStringList& names) {
  auto c = std::make_unique<VeskSystemDataCollectionClass>(nullptr);
  for (const QString& n : names) c->CreateAndAddUserData()->setName(n);
  c->FixUp();
  c->UpdateSystemDataList(CompanyNamesOf(*c));
  return c;
}

// A settings file in Folder with the given users, none of whom is shown the
// introduction: a suite started on it goes straight to its start-up menu.
inline void SaveSettingsWithUsers(const QString& folder, const QStringList& names) {
  auto c = CollectionWithUsers(names);
  for (int i = 1; i <= c->numberOfSystemData(); ++i) c->GetSystemData(i)->systemData.ShowIntroductionScreen = false;
  QDir().mkpath(folder);
  c->SaveCollection(folder, nullptr);
}

struct StartUpFixture : ::testing::Test {
  QTemporaryDir root;
  VeskSuitePaths paths;
  ScriptedView view;
  RecordingJobRoad jobs;
  std::unique_ptr<ZuriRuvozStartUpClass> startUp;

  void SetUp() override {
    RegisterShellTestClasses();
    VeskHeadlessMessages().clear();
    ASSERT_TRUE(root.isValid());
    paths = VeskSuitePaths::Below(root.path());
    startUp = std::make_unique<ZuriRuvozStartUpClass>(paths, view, jobs);
  }
  void TearDown() override { VeskHeadlessMessages().clear(); }

  // The loader hands over this collection.
  void LoadWith(std::function<std::unique_ptr<VeskSystemDataCollectionClass>()> make) {
    startUp->loader = [make](const QString&) { return make(); };
  }
  QStringList messages() const {
    QStringList all;
    for (const VeskMessageRecord& r : VeskHeadlessMessages().records()) all << r.Text;
    return all;
  }
};

// One user's settings, saved into the config folder of a temporary folder,
// with an existing database folder and no dimming window: the options
// dialogs' tests.
struct OptionsSettingsFixture : ::testing::Test {
  QTemporaryDir dir;
  std::unique_ptr<VeskSystemDataCollectionClass> collection;
  QString dataBase;
  void SetUp() override {
    WidgetTestApp();
    RegisterShellTestClasses();
    VeskHeadlessMessages().clear();
    SetVeskSystemPath(dir.filePath(QStringLiteral("config")) + u'/');
    collection = CollectionWithUsers({QStringLiteral("User_1")});
    settings()->systemData.ShowDimmerForm = false;
    dataBase = dir.filePath(QStringLiteral("database"));
    QDir().mkpath(dataBase);
    settings()->setDataBaseSystemPath(dataBase + u'/');
    settings()->systemData.DBSystemPathChanged = false;
  }
  void TearDown() override { SetVeskSystemPath(QString()); }
  VeskSystemDataClass* settings() { return collection->currentSystemData(); }
  QString settingsFile() const {
    return dir.filePath(QStringLiteral("config/") + QString::fromUtf16(SystemDataFileName));
  }
};
