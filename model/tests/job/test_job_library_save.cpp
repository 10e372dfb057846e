// A library saved through the job writes only what changed: on a new
// database's libraries, one library edited and saved leaves every other
// library file byte for byte as it was, and the job reopened in a new
// process reads the edit and the angles' published toe radius.
#include <QDateTime>
#include <QMap>

#include "DefaultMaterialData.h"
#include "JobTestSupport.h"
#include "NewProcess.h"
#include "SteelMaterial.h"
#include "SteelMaterialSize.h"
#include "VeskJob.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"

using namespace job_test;

namespace {

class JobLibrarySave : public JobFolderTest {
 protected:
  // The bytes and write time of every file of the folder, by name.
  static QMap<QString, QPair<QByteArray, QDateTime>> Files(const QString& folder) {
    QMap<QString, QPair<QByteArray, QDateTime>> files;
    for (const QString& name : Names(folder))
      files.insert(name, {ReadBytes(folder + name), QFileInfo(folder + name).lastModified()});
    return files;
  }
  static SteelMaterialSizeClass* Size(VeskModelClass& job, const char* material, const char* size) {
    SteelMaterialClass* m = job.materialLibraries()->steelCollection()->GetMaterialByName(QLatin1String(material));
    return m ? m->GetSizeByName(QLatin1String(size)) : nullptr;
  }
};

// 90x90x8EA (AUS_angle_sections.csv): t 7.8, r1 8.0, r2 5.0 mm, where the
// angles' rule 2t/3 gives 5.2.
TEST_F(JobLibrarySave, OneLibraryEditedAndSavedLeavesEveryOtherFileAsItWas) {
  if (const QString folder = new_process::InNewProcess(); !folder.isEmpty()) {
    VeskJobClass job(nullptr);
    job.setName(QStringLiteral("Job"));
    std::unique_ptr<VeskModelClass> reopened =
        LoadJobModel(false, folder + QStringLiteral("/database/"), QString(), settings.get(), &job, nullptr,
                     QStringLiteral("Job"), folder + QStringLiteral("/jobs/"));
    ASSERT_TRUE(reopened);
    SteelMaterialSizeClass* ub = Size(*reopened, "Universal Beams", "310UB40.4");
    SteelMaterialSizeClass* ea = Size(*reopened, "Equal Angles", "90x90x8EA");
    ASSERT_TRUE(ub && ea);
    new_process::Tell(QStringLiteral("310UB40.4 preferred"), ub->preference() ? QStringLiteral("yes") : QStringLiteral("no"));
    new_process::Tell(QStringLiteral("90x90x8EA toe"), QString::number(ea->toeRadius()));
    new_process::Tell(QStringLiteral("90x90x8EA root"), QString::number(ea->rootRadius()));
    return;
  }
  ASSERT_FALSE(CreateDefaultLibraryFiles(dataBase).isEmpty());
  std::unique_ptr<VeskModelClass> job =
      CreateModel(nullptr, settings.get(), nullptr, QStringLiteral("Job"), jobFolder, dataBase);
  ASSERT_TRUE(job && job->materialLibraries());
  const auto before = Files(dataBase);
  ASSERT_TRUE(before.contains(QStringLiteral("VeskTimberMaterial.3dta")));
  ASSERT_TRUE(before.contains(QStringLiteral("VeskSteelMaterial.3dta")));
  SteelMaterialSizeClass* ea = Size(*job, "Equal Angles", "90x90x8EA");
  ASSERT_TRUE(ea);
  EXPECT_DOUBLE_EQ(ea->toeRadius(), 5.0);

  // The material lists sorted as the editors show them (timber among them,
  // untouched), one steel size no longer preferred, and the job's libraries
  // saved.
  for (int order : {0, 1}) job->materialLibraries()->SortMaterials(order);
  SteelMaterialSizeClass* ub = Size(*job, "Universal Beams", "310UB40.4");
  ASSERT_TRUE(ub && ub->preference());
  ub->setPreference(false);
  job->SaveJobLibraries(nullptr);
  const auto after = Files(dataBase);
  EXPECT_EQ(after.keys(), before.keys()) << "no library file comes or goes";
  for (auto it = before.cbegin(); it != before.cend(); ++it) {
    if (it.key() == QLatin1String("VeskSteelMaterial.3dta")) {
      EXPECT_NE(after.value(it.key()).first, it.value().first) << "the edited library is written";
      continue;
    }
    EXPECT_TRUE(after.value(it.key()).first == it.value().first) << qPrintable(it.key()) << " was rewritten";
    EXPECT_EQ(after.value(it.key()).second, it.value().second) << qPrintable(it.key()) << " was touched";
  }
  // A second save with nothing changed writes nothing.
  const auto saved = Files(dataBase);
  job->SaveJobLibraries(nullptr);
  EXPECT_EQ(Files(dataBase), saved);

  job->SaveToFile(jobFolder + QStringLiteral("Job"), nullptr);
  job->SaveToFileAll(jobFolder + QStringLiteral("Job"), nullptr);
  job.reset();
  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  EXPECT_EQ(told.value(QStringLiteral("310UB40.4 preferred")), QStringLiteral("no"));
  EXPECT_EQ(told.value(QStringLiteral("90x90x8EA toe")), QStringLiteral("5"));
  EXPECT_EQ(told.value(QStringLiteral("90x90x8EA root")), QStringLiteral("8"));
}

}  // namespace
