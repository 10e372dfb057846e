#pragma once
// Builds a job of realistic size and saves it over and over, each round a
// new generation, the way the suite saves a job (job file, client library,
// job model, modified module models). After each whole save it writes the
// generation to announceFd (when not -1). Never returns: the kill test runs
// it in a forked child and stops it at random moments.
#include <QString>
#include <cstdio>
#include <unistd.h>

#include "VeskClientCollection.h"
#include "VeskJob.h"
#include "VeskJobFiles.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

[[noreturn]] inline void RunJobSaveChild(const QString& jobFolder, const QString& dataBase, const QString& jobName,
                                         long first, int announceFd) {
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
    if (announceFd != -1 && ::write(announceFd, &generation, sizeof generation) < 0) ::_exit(4);
  }
}
