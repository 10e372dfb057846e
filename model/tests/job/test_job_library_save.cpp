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
#include "VeskConcreteMaterialCollection.h"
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
  // The job "Job" of the first run's folder, opened as the suite opens it.
  std::unique_ptr<VeskModelClass> Reopen(const QString& folder, VeskJobClass& job) {
    job.setName(QStringLiteral("Job"));
    return LoadJobModel(false, folder + QStringLiteral("/database/"), QString(), settings.get(), &job, nullptr,
                        QStringLiteral("Job"), folder + QStringLiteral("/jobs/"));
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
    std::unique_ptr<VeskModelClass> reopened = Reopen(folder, job);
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

namespace {

// A New Zealand job on a first start's database opens with a steel library
// of its own: the joint standards' sections and flats of the Australian
// file, without the Australian N bars, and no timber or concrete grades
// (New Zealand's are the user's). Saved and opened the next day, it reads
// the same library and keeps the Australian job's untouched.
TEST_F(JobLibrarySave, ANewZealandJobOpensWithItsOwnSteelLibrary) {
  const auto findings = [](VeskModelClass& job) {
    VeskSteelMaterialCollectionClass* steel = job.materialLibraries()->steelCollection();
    SteelMaterialSizeClass* flat = Size(job, "Flats", "150x10FL");
    return QStringList{steel->fileName(), QString::number(steel->numberOfMaterials()),
                       QString::number(steel->numberOfSupportGrades()),
                       flat ? QString::number(flat->Zxx(), 'g', 12) : QStringLiteral("no flat"),
                       steel->GetMaterialByName(QStringLiteral("Reinforcing Bars")) ? QStringLiteral("bars")
                                                                                     : QStringLiteral("no bars"),
                       QString::number(job.materialLibraries()->timberCollection()->numberOfMaterials()),
                       QString::number(job.materialLibraries()->concreteCollection()->numberOfGrades())};
  };
  if (const QString folder = new_process::InNewProcess(); !folder.isEmpty()) {
    VeskJobClass job(nullptr);
    std::unique_ptr<VeskModelClass> reopened = Reopen(folder, job);
    ASSERT_TRUE(reopened);
    new_process::Tell(QStringLiteral("code"), QString::number(int(reopened->materialCodeType())));
    new_process::Tell(QStringLiteral("findings"), findings(*reopened).join(u'|'));
    return;
  }
  ASSERT_TRUE(CreateDefaultLibraryFiles(dataBase).contains(QStringLiteral("VeskSteelMaterialNZ.3dta")));
  const QByteArray australian = ReadBytes(dataBase + QStringLiteral("VeskSteelMaterial.3dta"));
  settings->systemData.MaterialCodeType = mct_NewZealand;
  std::unique_ptr<VeskModelClass> job =
      CreateModel(nullptr, settings.get(), nullptr, QStringLiteral("Job"), jobFolder, dataBase);
  ASSERT_TRUE(job && job->materialLibraries());
  // 150x10FL: Zx = 10 x 150^2 / 6 = 37.5e3 mm3.
  const QStringList expected{QStringLiteral("VeskSteelMaterialNZ.3dta"), QStringLiteral("11"), QStringLiteral("3"),
                             QStringLiteral("37.5"), QStringLiteral("no bars"), QStringLiteral("0"), QStringLiteral("0")};
  EXPECT_EQ(findings(*job), expected);
  job->SaveJobLibraries(nullptr);
  job->SaveToFile(jobFolder + QStringLiteral("Job"), nullptr);
  job->SaveToFileAll(jobFolder + QStringLiteral("Job"), nullptr);
  job.reset();
  const QMap<QString, QString> told = new_process::RunInNewProcess(root.path());
  EXPECT_EQ(told.value(QStringLiteral("code")), QString::number(int(mct_NewZealand)));
  EXPECT_EQ(told.value(QStringLiteral("findings")), expected.join(u'|'));
  EXPECT_TRUE(ReadBytes(dataBase + QStringLiteral("VeskSteelMaterial.3dta")) == australian);
}

}  // namespace
