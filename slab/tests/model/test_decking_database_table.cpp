// A maker's decking table in the database folder, read in a fresh process
// that opens a job as the job road opens it: its values design the job's
// slabs instead of the program's; a damaged one is refused naming its line
// and the program's tables design them.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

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

// In the child: the job of the folder opened through the job table's row,
// its slabs S1 (200 mm) and S2 (150 mm) designed; exits 0 when phi Muo of
// each is the one expected and the messages are as expected, else prints
// what differs and exits 1.
[[noreturn]] void OpenTheJobAndDesign(const QString& db, const QString& job, double s1, double s2, const QString& error) {
  RegisterSlabTestClasses();
  VeskHeadlessMessages().clear();
  std::unique_ptr<VeskCommonBaseModelClass> model =
      JobModuleInfo(jm_Didudi).loader(nullptr, db, job, nullptr, nullptr, QStringLiteral("Job"));
  int failures = 0;
  auto check = [&](bool ok, const QString& what) {
    if (!ok) {
      std::fprintf(stderr, "failed: %s\n", qPrintable(what));
      ++failures;
    }
  };
  auto* slabs = dynamic_cast<ZudoVevezoModelClass*>(model.get());
  check(slabs && slabs->numberOfMembers() == 2, QStringLiteral("the job's two slabs"));
  if (!slabs || slabs->numberOfMembers() != 2) std::exit(1);
  const double expected[] = {s1, s2};
  for (int i = 1; i <= 2; ++i) {
    ZudoVevezoMemberClass* m = slabs->GetMember(i);
    m->Calculate(true, true, false, nullptr, nullptr);
    const double got = m->calculated() ? m->calculationData()->GetData(1)->recordData.MomPos : NAN;
    check(std::fabs(got - expected[i - 1]) < 1e-9,
          QStringLiteral("%1: phi Muo %2, not %3").arg(m->markName()).arg(got).arg(expected[i - 1]));
  }
  const QStringList errors = VeskHeadlessMessages().errors();
  check(error.isEmpty() ? errors.isEmpty() : errors == QStringList{error},
        QStringLiteral("messages: ") + errors.join(QStringLiteral(" | ")));
  std::exit(failures == 0 ? 0 : 1);
}

class DeckingDatabaseTableDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the child is a fresh process
    RegisterSlabTestClasses();
    ASSERT_TRUE(dir.isValid());
    db = dir.path() + QStringLiteral("/db/");
    job = dir.path() + QStringLiteral("/job/");
    QDir().mkpath(db);
    QDir().mkpath(job);
    ZudoVevezoModelClass model(nullptr);
    model.CreateDefaultSchedules(nullptr);
    for (int thickness : {200, 150}) {
      ZudoVevezoMemberClass* m = model.CreateAndAddSlabMember();
      m->setMarkName(QStringLiteral("S%1").arg(thickness == 200 ? 1 : 2));
      m->setThickness(thickness);
    }
    model.SaveToFile(job + QStringLiteral("Job"), nullptr);
  }
  QTemporaryDir dir;
  QString db, job;
};

TEST_F(DeckingDatabaseTableDeathTest, TheDatabaseFoldersTableDesignsTheJobsSlabs) {
  // Without a table in the folder: the program's 92.8, and at 150 mm the
  // straight line of its rows, 26.9 + 65.9 x 60 / 110 = 62.845.
  EXPECT_EXIT(OpenTheJobAndDesign(db, job, 92.8, 26.9 + 65.9 * 60 / 110, QString()), ::testing::ExitedWithCode(0), "");
  ASSERT_TRUE(WriteFileBytes(db + DeckingTableFileName(), MakersTable()));
  EXPECT_EXIT(OpenTheJobAndDesign(db, job, 88.0, 60.0, QString()), ::testing::ExitedWithCode(0), "");
}

TEST_F(DeckingDatabaseTableDeathTest, ADamagedTableIsRefusedByItsLineAndTheProgramsDesigns) {
  QByteArray damaged = MakersTable();
  damaged.replace("cracking moment,0.75,200,19.7,21.7,", "cracking moment,0.75,200,19.7,-21.7,");
  const int line = int(damaged.left(damaged.indexOf("cracking moment,0.75,200,")).count('\n')) + 1;
  ASSERT_TRUE(WriteFileBytes(db + DeckingTableFileName(), damaged));
  const QString error = QStringLiteral("Line %1 of the data file \"%2\": the value for fc25 must be greater than 0. The "
                                       "decking tables of the program are used instead.")
                            .arg(line)
                            .arg(db + DeckingTableFileName());
  EXPECT_EXIT(OpenTheJobAndDesign(db, job, 92.8, 26.9 + 65.9 * 60 / 110, error), ::testing::ExitedWithCode(0), "");
}

}  // namespace
