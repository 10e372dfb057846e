#pragma once
// A job on the job road over the default libraries, of marks of one span,
// saved and opened again as a user saves and opens it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "BeamColumnTestSupport.h"
#include "DefaultMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskInputCheck.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace job_road_member {

// A job folder and a database folder holding the default library files.
class JobRoadFolders : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { beamcolumn_test::RegisterAll(); }
  void SetUp() override {
    ASSERT_TRUE(jobDir.isValid());
    ASSERT_TRUE(dbDir.isValid());
    folder = jobDir.path() + QLatin1Char('/');
    db = dbDir.path() + QLatin1Char('/');
    CreateDefaultLibraryFiles(db);
    settings.setDataBaseSystemPath(db);
  }
  void TearDown() override { ClearInputErrors(); }

  QTemporaryDir jobDir, dbDir;
  QString folder, db;
  VeskSystemDataClass settings{nullptr};
  std::unique_ptr<VeskModelClass> job;
};

class JobRoadMemberTest : public JobRoadFolders {
 protected:

  // A job of the code with marks B1..Bn.
  VeskCompModelClass& NewJob(MaterialCodeTypeSet code, int marks) {
    job = CreateModel(nullptr, &settings, nullptr, QStringLiteral("Job"), folder, db);
    job->modelSystemData()->setMaterialCodeType(code);
    auto& comp = *dynamic_cast<VeskCompModelClass*>(job->compModel());
    for (int i = 1; i <= marks; ++i) {
      VeskCompMemberClass* m = comp.CreateAndAddCompMember(false);
      m->setMarkName(QStringLiteral("B%1").arg(i));
      m->compData.BM_lengthXAxis = QStringLiteral("4200");
      m->RecalculateSpans(lat_XAxis);
    }
    return comp;
  }
  static VeskCompMemberClass& Mark(const VeskCompModelClass& comp, int i) {
    return *dynamic_cast<VeskCompMemberClass*>(comp.GetMember(i));
  }
  // The beam/column model file of the saved job, as text.
  QString Saved() {
    // Written whether or not anything marked it modified.
    job->compModel()->SaveToFile(folder + QStringLiteral("Job"), nullptr);
    QFile f(folder + QStringLiteral("Job.3NBM"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
  }
  // The job file too: it holds the job's material code.
  VeskCompModelClass& Reopen() {
    job->SaveToFile(folder + QStringLiteral("Job"), nullptr);
    job->SaveToFileAll(folder + QStringLiteral("Job"), nullptr);
    job.reset();
    job = LoadJobModel(false, db, QString(), &settings, nullptr, nullptr, QStringLiteral("Job"), folder);
    return *dynamic_cast<VeskCompModelClass*>(job->compModel());
  }
};

}  // namespace job_road_member
