// Test helper: loads the last job of a job folder through the job road and
// saves it over and over, each round a new generation, the way the suite
// saves (job file and job model through the working folder). Prints each
// generation once the save returned. The kill test stops it at random moments.
//
//   ui_shell_job_road_child <job folder> <database folder> <working folder> <first generation>
#include <QCoreApplication>
#include <cstdio>

#include "VeskJob.h"
#include "VeskJobRoad.h"
#include "VeskModel.h"
#include "VeskModelRegistration.h"
#include "VeskSystemData.h"

namespace {
struct SilentRoadView : IVeskJobRoadView {
  QString ChooseJobFileToOpen(const QString&) override { return {}; }
  QString ChooseJobFileToSave(const QString&, const QString&) override { return {}; }
  bool RunJobDetailsEditor(VeskJobClass&, bool) override { return false; }
};
}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <job folder> <database folder> <working folder> <first generation>\n", argv[0]);
    return 2;
  }
  QCoreApplication app(argc, argv);
  RegisterModelClasses();
  VeskSystemDataClass settings(nullptr);
  settings.setCompanyName(QStringLiteral("Alpha"));
  settings.setDataBaseSystemPath(QString::fromLocal8Bit(argv[2]));
  settings.SetLastFileData(QString::fromLocal8Bit(argv[1]), QStringLiteral("Job"));
  SilentRoadView view;
  VeskJobRoadClass road(view, [&settings] { return &settings; }, QString::fromLocal8Bit(argv[3]));
  // Only the saving is under test: the job is loaded without the opening's
  // lock, recovery question and backups.
  road.Initialize = false;
  try {
    road.LoadJobAndModel(false, false);
  } catch (...) {
    return 3;
  }
  for (long generation = QString::fromLocal8Bit(argv[4]).toLong();; ++generation) {
    const QString mark = QStringLiteral("G%1").arg(generation);
    road.job()->setRefNo(mark);
    road.model()->setName(mark);
    road.model()->SetModified();
    if (!road.WriteJobToWorkingFolder() || !road.SaveJob()) return 4;
    std::printf("%ld\n", generation);
    std::fflush(stdout);
  }
}
