#pragma once
// A module fixture whose database is the one the suite's first start makes
// in a new HOME (config, data and cache folders below it): the settings,
// the first user and the default libraries written by the start-up itself,
// and the job made on that database.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include "VeskJobRoad.h"
#include "VeskSystemDataCollection.h"
#include "ZuriRuvozStartUp.h"

namespace fresh_database_test {

// The first start's dialogs as a new user answers them: a user named
// "Designer" in the user list, then "Open with no job".
struct FirstStartView : IZuriRuvozStartUpView {
  bool EditUserList(VeskSystemDataCollectionClass& c) override {
    c.CreateAndAddUserData()->setName(QStringLiteral("Designer"));
    return true;
  }
  bool SelectUser(VeskSystemDataCollectionClass&) override { return true; }
  void ShowIntroduction(VeskSystemDataClass&) override {}
  QString ChooseDataBaseFolder(const QString&) override { return QString(); }
  int StartUpMenu(VeskSystemDataClass&) override { return suc_NoJob; }
  int SelectRecentJob(VeskSystemDataClass&) override { return 0; }
};

template <class Base>
class OnFreshDatabase : public Base {
 protected:
  void PrepareDataBase() override {
    const QString home = this->root.path() + QStringLiteral("/home");
    ASSERT_TRUE(QDir().mkpath(home));
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
      p_Saved.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toLocal8Bit());
    const VeskSuitePaths paths = VeskSuitePaths::Standard();
    ASSERT_TRUE(paths.DefaultDataBasePath.startsWith(home)) << paths.DefaultDataBasePath.toStdString();
    FirstStartView view;
    VeskNoJobRoad jobs;
    ZuriRuvozStartUpClass startUp(paths, view, jobs);
    ASSERT_TRUE(startUp.Run(QString()));
    ASSERT_EQ(startUp.dataBaseSystemPath, paths.DefaultDataBasePath);
    // The start-up itself wrote every default library.
    for (const char* library : {"VeskSteelMaterial.3dta", "VeskTimberMaterial.3dta", "VeskBolt.3dta", "VeskWeld.3dta",
                                "VeskBracingCommonData.3dta", "VeskLoadCommonData.3dta", "ZuviVeduvCommonData.3dta"})
      ASSERT_TRUE(QFileInfo::exists(paths.DefaultDataBasePath + QLatin1String(library))) << library;
    this->dataBase = startUp.dataBaseSystemPath;
    freshDataBase = this->dataBase;
  }
  void TearDown() override {
    Base::TearDown();
    for (const Saved& s : p_Saved) {
      if (s.set)
        qputenv(s.name, s.value);
      else
        qunsetenv(s.name);
    }
  }
  QString freshDataBase;

 private:
  struct Saved {
    const char* name;
    QByteArray value;
    bool set;
  };
  std::vector<Saved> p_Saved;
};

}  // namespace fresh_database_test
