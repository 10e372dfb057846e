// Test helper: saves one job over and over, each round a new generation, the
// way the suite saves a job (job file, job model, client library, the module
// models). The kill test stops it at random moments.
//
//   model_job_save_child <job folder> <database folder> <job name> <first generation>
#include <QCoreApplication>
#include <QString>
#include <cstdio>

#include "VeskClientCollection.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskModel.h"
#include "VeskModelRegistration.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s <job folder> <database folder> <job name> <first generation>\n", argv[0]);
    return 2;
  }
  QCoreApplication app(argc, argv);
  RegisterModelClasses();
  const QString jobFolder = QString::fromLocal8Bit(argv[1]);
  const QString dataBase = QString::fromLocal8Bit(argv[2]);
  const QString jobName = QString::fromLocal8Bit(argv[3]);
  const long first = QString::fromLocal8Bit(argv[4]).toLong();

  auto job = LoadJobFile(dataBase, jobFolder, jobName, nullptr, nullptr);
  auto model = LoadJobModel(false, dataBase, QString(), nullptr, job.get(), nullptr, jobName, jobFolder);
  const QString base = JobFilePath(jobFolder, jobName);
  for (long generation = first;; ++generation) {
    const QString mark = QStringLiteral("G%1").arg(generation);
    job->setRefNo(mark);
    job->clientCollection()->GetClientData(cdt_Client, 1)->setName(mark);
    model->setName(mark);
    for (const VeskJobModuleInfo& info : JobModuleTable()) model->moduleModel(info.module)->setName(mark);
    job->SaveToFile(base, nullptr);
    job->SaveCommonCollections(dataBase, nullptr);
    model->SaveToFile(base, nullptr);
    model->SaveToFileAll(base, nullptr);
    std::printf("%ld\n", generation);
    std::fflush(stdout);
  }
}
