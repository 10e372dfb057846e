// Makes the home of a later start for the start-up benchmark
// (bench/startup_bench.sh): in the XDG folders of the environment, the
// settings of one user ("Jane", shown no introduction, no update check)
// with the default database made as the first start makes it, and a job
// made and saved by the job road as a user's last job. A suite started on
// it opens its start-up menu ("Select option") with "Open last job" chosen:
// the first screen the user acts on.
#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

#include "BracingRegistration.h"
#include "VeskBeamColumnRegistration.h"
#include "VeskConnectionRegistration.h"
#include "VeskDefaultDatabase.h"
#include "VeskJob.h"
#include "VeskJobRoad.h"
#include "VeskMaterialsRegistration.h"
#include "VeskModelRegistration.h"
#include "VeskObject.h"
#include "VeskReportsRegistration.h"
#include "VeskSettingsRegistration.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "ZuriRuvozStartUp.h"
#include "ZuviVeduvRegistration.h"

namespace {
struct HomeRoadView : IVeskJobRoadView {
  QString ChooseJobFileToOpen(const QString&) override { return QString(); }
  QString ChooseJobFileToSave(const QString&, const QString&) override { return QString(); }
  bool RunJobDetailsEditor(VeskJobClass& job, bool) override {
    job.setName(QStringLiteral("House extension"));
    return true;
  }
};
}  // namespace

int main(int argc, char* argv[]) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  RegisterCoreClasses();
  RegisterSettingsClasses();
  RegisterMaterialsClasses();
  RegisterModelClasses();
  RegisterFrontPagesClasses();
  RegisterBeamColumnClasses();
  RegisterBracingClasses();
  RegisterConnectionClasses();
  RegisterReportsClasses();
  QApplication app(argc, argv);
  const VeskSuitePaths paths = VeskSuitePaths::Standard();
  const QString jobs =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Jobs/");
  QDir().mkpath(paths.SystemPath);
  QDir().mkpath(paths.DefaultDataBasePath);
  QDir().mkpath(jobs);
  for (const QString& error : CreateDefaultDatabaseFiles(paths.DefaultDataBasePath).errors)
    std::fprintf(stderr, "%s\n", qPrintable(error));

  VeskSystemDataCollectionClass collection(nullptr);
  collection.CreateAndAddUserData()->setName(QStringLiteral("Jane"));
  collection.FixUp();
  collection.UpdateSystemDataList(CompanyNamesOf(collection));
  collection.setCurrentUser(collection.GetUser(1));
  SelectCurrentUserSettings(collection);
  VeskSystemDataClass* settings = collection.currentSystemData();
  if (!settings) return 1;
  settings->systemData.ShowIntroductionScreen = false;
  settings->systemData.DoAutomaticUpdate = false;
  settings->setDataBaseSystemPath(paths.DefaultDataBasePath);
  settings->SetLastFileData(jobs, QStringLiteral("Extension"));
  {
    HomeRoadView view;
    VeskJobRoadClass road(view, [settings] { return settings; }, paths.CrashJobDir);
    road.Initialize = false;
    if (!road.CreateNewJob(nullptr) || !road.SaveJob()) {
      std::fprintf(stderr, "the job road made no job\n");
      return 1;
    }
    road.CloseJob(settings->companyName());
  }
  collection.SaveCollection(paths.SystemPath, nullptr);
  return 0;
}
