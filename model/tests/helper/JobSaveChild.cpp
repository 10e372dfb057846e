// Test helper: builds a job of realistic size and saves it over and over,
// each round a new generation, the way the suite saves a job (job file,
// client library, job model, modified module models). Prints each
// generation once it is saved whole. The kill test stops it at random moments.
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
#include "VeskSystemData.h"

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

  VeskSystemDataClass settings(nullptr);
  VeskJobClass job(nullptr);
  job.setName(jobName);
  job.setBrief(QString(500, QLatin1Char('b')));
  job.setBrief2(QString(500, QLatin1Char('c')));
  for (int i = 0; i < 300; ++i) {
    VeskClientDataClass* c = job.clientCollection()->CreateAndAddClientData(i % ClientDataTypeCount);
    c->setName(QStringLiteral("Client %1").arg(i));
    c->setAddress(QStringLiteral("%1 Long Street Name Road").arg(i));
    c->setSuburb(QStringLiteral("Somewhere"));
    c->setEmailAddress(QStringLiteral("someone%1@example.com").arg(i));
    c->setCompanyName(QStringLiteral("Company number %1 Pty Ltd").arg(i));
  }
  auto model = CreateModel(nullptr, &settings, nullptr, jobName, jobFolder, dataBase);
  for (int i = 0; i < 40; ++i) model->CreateAndAddRevision()->setDescription(QString(200, QLatin1Char('r')));

  const QString base = JobFilePath(jobFolder, jobName);
  for (long generation = first;; ++generation) {
    const QString mark = QStringLiteral("G%1").arg(generation);
    job.setRefNo(mark);
    job.clientCollection()->GetClientData(cdt_Client, 1)->setName(mark);
    model->setName(mark);
    for (const VeskJobModuleInfo& info : JobModuleTable()) model->moduleModel(info.module)->setName(mark);
    job.SaveToFile(base, nullptr);
    job.SaveCommonCollections(dataBase, nullptr);
    model->SaveToFile(base, nullptr);
    model->SaveToFileAll(base, nullptr);
    std::printf("%ld\n", generation);
    std::fflush(stdout);
  }
}
