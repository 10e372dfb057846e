// A maker's decking table in the database folder a first start writes,
// read in a new process that opens a job as the job road opens it: its
// values design the job's slabs instead of the program's; a damaged one is
// refused naming its line and the program's tables design them.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "../../../model/tests/NewProcess.h"
#include "DefaultMaterialData.h"
#include "SlabTestSupport.h"
#include "VeskJobModules.h"
#include "VeskMessages.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

namespace {

// The program's own table with one published value changed and one
// computed value given: the maker's phi Muo at 200 mm, 0.75 mm tray, f'c 25
// of 88.0 instead of 92.8, and 60.0 given at 150 mm.
QByteArray MakersTable() {
  QByteArray table = ReadFileBytes(QStringLiteral(":/slab/data/decking_sections.csv"));
  table.replace("positive moment capacity,0.75,200,90.6,92.8,", "positive moment capacity,0.75,200,90.6,88.0,");
  table.replace("positive moment capacity,0.75,150,computed,computed,", "positive moment capacity,0.75,150,computed,60.0,");
  return table;
}

// A job of slabs S1 (200 mm) and S2 (150 mm) with the database folder
// beside it; in the new process the job is opened through the job table's
// row and each slab designed, telling phi Muo of each and the errors shown.
class DeckingDatabaseTable : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSlabTestClasses();
    if (new_process::InNewProcess().isEmpty()) {
      ASSERT_TRUE(dir.isValid());
      folder = dir.path();
    } else {
      folder = new_process::InNewProcess();
    }
    db = folder + QStringLiteral("/db/");
    job = folder + QStringLiteral("/job/");
  }
  void WriteJob() {
    QDir().mkpath(db);
    QDir().mkpath(job);
    // The libraries of a first start; the decking table is the maker's to add.
    ASSERT_FALSE(CreateDefaultLibraryFiles(db).isEmpty());
    ZudoVevezoModelClass model(nullptr);
    model.CreateDefaultSchedules(nullptr);
    for (int thickness : {200, 150}) {
      ZudoVevezoMemberClass* m = model.CreateAndAddSlabMember();
      m->setMarkName(QStringLiteral("S%1").arg(thickness == 200 ? 1 : 2));
      m->setThickness(thickness);
    }
    model.SaveToFile(job + QStringLiteral("Job"), nullptr);
  }
  void OpenTheJobAndDesign() {
    VeskHeadlessMessages().clear();
    std::unique_ptr<VeskCommonBaseModelClass> model =
        JobModuleInfo(jm_Didudi).loader(nullptr, db, job, nullptr, nullptr, QStringLiteral("Job"));
    auto* slabs = dynamic_cast<ZudoVevezoModelClass*>(model.get());
    ASSERT_TRUE(slabs);
    for (int i = 1; i <= slabs->numberOfMembers(); ++i) {
      ZudoVevezoMemberClass* m = slabs->GetMember(i);
      m->Calculate(true, true, false, nullptr, nullptr);
      new_process::Tell(m->markName(), m->calculated() ? QString::number(m->calculationData()->GetData(1)->recordData.MomPos)
                                                       : QStringLiteral("not designed"));
    }
    new_process::Tell(QStringLiteral("errors"), VeskHeadlessMessages().errors().join(QStringLiteral(" | ")));
  }
  QTemporaryDir dir;
  QString folder, db, job;
};

TEST_F(DeckingDatabaseTable, TheDatabaseFoldersTableDesignsTheJobsSlabs) {
  if (!new_process::InNewProcess().isEmpty()) return OpenTheJobAndDesign();
  WriteJob();
  // Without a table in the folder: the program's 92.8, and at 150 mm the
  // straight line of its rows, 26.9 + 65.9 x 60 / 110 = 62.845.
  QMap<QString, QString> told = new_process::RunInNewProcess(folder);
  EXPECT_EQ(told.value(QStringLiteral("S1")).toDouble(), 92.8);
  EXPECT_NEAR(told.value(QStringLiteral("S2")).toDouble(), 26.9 + 65.9 * 60 / 110, 1e-4);
  EXPECT_EQ(told.value(QStringLiteral("errors")), QString());
  ASSERT_TRUE(WriteFileBytes(db + DeckingTableFileName(), MakersTable()));
  told = new_process::RunInNewProcess(folder);
  EXPECT_EQ(told.value(QStringLiteral("S1")).toDouble(), 88.0);
  EXPECT_EQ(told.value(QStringLiteral("S2")).toDouble(), 60.0);
  EXPECT_EQ(told.value(QStringLiteral("errors")), QString()) << told.value(QStringLiteral("errors")).toStdString();
}

TEST_F(DeckingDatabaseTable, ADamagedTableIsRefusedByItsLineAndTheProgramsDesigns) {
  if (!new_process::InNewProcess().isEmpty()) return OpenTheJobAndDesign();
  WriteJob();
  QByteArray damaged = MakersTable();
  damaged.replace("cracking moment,0.75,200,19.7,21.7,", "cracking moment,0.75,200,19.7,-21.7,");
  const int line = int(damaged.left(damaged.indexOf("cracking moment,0.75,200,")).count('\n')) + 1;
  ASSERT_TRUE(WriteFileBytes(db + DeckingTableFileName(), damaged));
  const QMap<QString, QString> told = new_process::RunInNewProcess(folder);
  EXPECT_EQ(told.value(QStringLiteral("S1")).toDouble(), 92.8);
  EXPECT_NEAR(told.value(QStringLiteral("S2")).toDouble(), 26.9 + 65.9 * 60 / 110, 1e-4);
  EXPECT_EQ(told.value(QStringLiteral("errors")),
            QStringLiteral("Line %1 of the data file \"%2\": the value for fc25 must be greater than 0. The decking tables "
                           "of the program are used instead.")
                .arg(line)
                .arg(db + DeckingTableFileName()));
}

// A value typed wrong reads as a number but lies beyond the section's
// mechanics: the table is refused naming the file, its line and the
// column, and no slab is designed on it; the program's tables give the
// 150 mm slab 26.9 + 65.9 x 60 / 110 = 62.845 kNm/m. The mechanics at
// 200 mm, 0.75 mm tray, f'c 25: As = 1678 x 0.75 = 1258.5 mm2/m, T = 550 As
// = 692.2 kN/m, a = T / (0.85 x 25 x 1000) = 32.57 mm, d = 185 mm: phi Muo =
// 0.8 x 692.2 x (185 - 16.29) / 1000 = 93.42 kNm/m; Mcr = 21.72 kNm/m.
// - 928 for 92.8: 928 / 93.42 = 9.9333, 893.33 % above; taken, the 150 mm
//   slab would have stood on 386 kNm/m;
// - 98.0 for 92.8: 98.0 / 93.42 = 1.0490, 4.90 % above (within the 5 % once
//   taken); taken, the 150 mm slab would have stood on 26.9 + 71.1 x 60 /
//   110 = 65.68 kNm/m;
// - 17.6 for the cracking moment 21.7: 17.6 / 21.717 = 0.8104, 18.96 %
//   below (within the 20 % once taken), which eases the 1.2 Mcr minimum.
TEST_F(DeckingDatabaseTable, AValueBeyondTheSectionsMechanicsIsRefusedByItsLineAndColumn) {
  if (!new_process::InNewProcess().isEmpty()) return OpenTheJobAndDesign();
  WriteJob();
  const struct {
    const char* from;
    const char* to;
    const char* says;
  } cases[] = {
      {"positive moment capacity,0.75,200,90.6,92.8,", "positive moment capacity,0.75,200,90.6,928,",
       "the value 928 for fc25 of the positive moment capacity table (0.75 mm tray) at depth 200 is 893.33 % above "
       "the 93.42 the decking's mechanics give; a value of this table must lie no more than 0.33 % above and 20 % "
       "below them."},
      {"positive moment capacity,0.75,200,90.6,92.8,", "positive moment capacity,0.75,200,90.6,98.0,",
       "the value 98.0 for fc25 of the positive moment capacity table (0.75 mm tray) at depth 200 is 4.90 % above "
       "the 93.42 the decking's mechanics give; a value of this table must lie no more than 0.33 % above and 20 % "
       "below them."},
      {"cracking moment,0.75,200,19.7,21.7,", "cracking moment,0.75,200,19.7,17.6,",
       "the value 17.6 for fc25 of the cracking moment table (0.75 mm tray) at depth 200 is 18.96 % below the 21.72 "
       "the decking's mechanics give; a value of this table must lie no more than 0.33 % above and 1.08 % below "
       "them."},
  };
  const QByteArray shipped = ReadFileBytes(QStringLiteral(":/slab/data/decking_sections.csv"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    QByteArray typo = shipped;
    ASSERT_TRUE(typo.contains(c.from));
    typo.replace(c.from, c.to);
    const int line = int(typo.left(typo.indexOf(c.to)).count('\n')) + 1;
    ASSERT_TRUE(WriteFileBytes(db + DeckingTableFileName(), typo));
    const QMap<QString, QString> told = new_process::RunInNewProcess(folder);
    EXPECT_EQ(told.value(QStringLiteral("S1")).toDouble(), 92.8);
    EXPECT_NEAR(told.value(QStringLiteral("S2")).toDouble(), 26.9 + 65.9 * 60 / 110, 1e-4);
    EXPECT_EQ(told.value(QStringLiteral("errors")).toStdString(),
              QStringLiteral("Line %1 of the data file \"%2\": %3 The decking tables of the program are used instead.")
                  .arg(line)
                  .arg(db + DeckingTableFileName(), QLatin1String(c.says))
                  .toStdString());
  }
}

}  // namespace
