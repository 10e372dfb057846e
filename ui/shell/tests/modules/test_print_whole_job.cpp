// The suite's print command: the print window on the open job; what changed
// while it was open, or before, is never written by the print: it stays for
// the user's save.
#include <gtest/gtest.h>

#include "../JobRoadTestSupport.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "DodeDizuRegistration.h"
#include "DodeDizuSoilStrataData.h"
#include "VeskCommonBaseModel.h"
#include "VeskModulePrinting.h"

using namespace road_test;

namespace {

class PrintWholeJobTest : public JobRoadTest {
 protected:
  void SetUp() override {
    JobRoadTest::SetUp();
    CreateJob(QStringLiteral("Print test"));
    ASSERT_TRUE(road->HasJob());
    ASSERT_TRUE(road->SaveJob());
  }
  void TearDown() override {
    SetVeskPrintReportsDialog({});
    JobRoadTest::TearDown();
  }
  // The print window's stand-in: marks the job model changed (as the report
  // selection and print flags do) and ends with the given answer.
  void Window(bool ok) {
    SetVeskPrintReportsDialog([this, ok](QWidget*, VeskObjectClass*, VeskModelClass* model, VeskSystemDataClass*) {
      ++shown;
      shownWorking = QDir(work).entryList(QDir::Files);
      model->CreateAndAddRevision();
      model->SetModified();
      TReportPrintOutcome outcome;
      outcome.printed = ok;
      return outcome;
    });
  }
  int shown = 0;
  QStringList shownWorking;
};

}  // namespace

// The window's changes (a revision, the print flags) are no file written:
// after OK the job folder keeps its model file and the changes are still
// there for the user's save, which writes them.
TEST_F(PrintWholeJobTest, OkLeavesTheChangesForTheUsersSave) {
  Window(true);
  const QByteArray before = RoadReadBytes(Job(".3MOD"));
  ASSERT_FALSE(before.isEmpty());
  EXPECT_TRUE(PrintWholeJob(nullptr, *road).windowOpened);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(RoadReadBytes(Job(".3MOD")), before);
  EXPECT_TRUE(road->HasChangesToSave());
  EXPECT_EQ(road->model()->numberOfRevisions(), 1);
  ASSERT_TRUE(road->SaveJob());
  EXPECT_NE(RoadReadBytes(Job(".3MOD")), before);
  EXPECT_FALSE(road->HasChangesToSave());
}

TEST_F(PrintWholeJobTest, CancelWritesNothing) {
  Window(false);
  const QByteArray before = RoadReadBytes(Job(".3MOD"));
  EXPECT_TRUE(PrintWholeJob(nullptr, *road).windowOpened);
  EXPECT_EQ(RoadReadBytes(Job(".3MOD")), before);
  EXPECT_TRUE(road->IsModelModified());
}

// A job whose working folder cannot be made prints all the same: the print
// writes nowhere, and the job folder is left alone.
TEST_F(PrintWholeJobTest, AWorkingFolderThatCannotBeMadeLeavesThePrintAndTheJobFolderAlone) {
  Window(true);
  const QByteArray before = RoadReadBytes(Job(".3MOD"));
  ASSERT_TRUE(RoadWriteBytes(root.path() + QStringLiteral("/blocker"), "x"));
  work = root.path() + QStringLiteral("/blocker/work/");
  const QString jobs0 = jobs;
  MakeRoad();
  settings->SetLastFileData(jobs0, QStringLiteral("Job"));
  ASSERT_TRUE(road->OpenJob(jobs0, QStringLiteral("Job")));
  EXPECT_TRUE(PrintWholeJob(nullptr, *road).windowOpened);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(RoadReadBytes(Job(".3MOD")), before);
}

namespace {
// A module model whose members lack library data.
class MissingDataModel : public VeskCommonBaseModelClass {
 public:
  MissingDataModel() : VeskCommonBaseModelClass(nullptr) {}
  bool hasMissingData() const override { return true; }
};
}  // namespace

TEST_F(PrintWholeJobTest, AJobWithMissingLibraryDataIsRefusedNamingTheModule) {
  Window(true);
  road->model()->setModuleModel(jm_Comp, std::make_unique<MissingDataModel>());
  EXPECT_FALSE(PrintWholeJob(nullptr, *road).windowOpened);
  EXPECT_EQ(shown, 0);
  ASSERT_FALSE(Messages().isEmpty());
  EXPECT_TRUE(Messages().last().startsWith(QStringLiteral("VESKcomp")));
}

// After the beam/column marks are calculated the footings re-read their
// reactions: a stale reaction of a mark the job no longer has is cleared
// before the footings are calculated and the print window opens.
TEST_F(PrintWholeJobTest, FootingsRereadTheirReactionsBeforeTheyAreCalculated) {
  RegisterFootingClasses();
  Window(true);
  auto foot = std::make_unique<DodeDizuModelClass>(nullptr);
  foot->soilStrataData()->CreateDefaultData();
  auto* footing = static_cast<DodeDizuMemberClass*>(foot->CreateAndAddMember(false));
  DodeDizuLoadCollectionClass* set = footing->CreateAndAddLoadCollection();
  DodeDizuMemberLoadClass* load = set->CreateAndAddMemberLoad();
  load->setMarkName(QStringLiteral("B1"));
  load->setReactionNumber(1);
  load->setUseGravityForce(true);
  load->memberLoadData.CompCalculated = true;
  set->CreateAndAddCombinationData();
  road->model()->setModuleModel(jm_Foot, std::move(foot));
  PrintWholeJob(nullptr, *road);
  EXPECT_FALSE(load->memberLoadData.CompCalculated);
  EXPECT_EQ(set->numberOfCombinationData(), 0);
}

namespace {
// A module model whose missing data a stand-in repair mends.
class RepairableModel : public VeskCommonBaseModelClass {
 public:
  RepairableModel() : VeskCommonBaseModelClass(nullptr) {}
  bool hasMissingData() const override { return missing; }
  bool missing = true;
};

// The repair sequence's stand-in for the beam/column form alone: it records
// the type it ran with, mends the model or not, and answers.
class PrintRepairTest : public PrintWholeJobTest {
 protected:
  void TearDown() override {
    SetVeskMissingDataRepair({});
    PrintWholeJobTest::TearDown();
  }
  void Repair(bool ok, bool mends) {
    VeskMissingDataRepair repair;
    repair.hasForm = [](int module) { return module == jm_Comp; };
    repair.run = [this, ok, mends](QWidget*, VeskJobRoadClass& r) {
      ++repairs;
      typeSeen = r.settings()->systemData.MissingDataType;
      if (mends) comp->missing = false;
      return ok;
    };
    SetVeskMissingDataRepair(repair);
    auto model = std::make_unique<RepairableModel>();
    comp = model.get();
    road->model()->setModuleModel(jm_Comp, std::move(model));
  }
  RepairableModel* comp = nullptr;
  int repairs = 0;
  int typeSeen = -1;
};
}  // namespace

TEST_F(PrintRepairTest, TheRepairIsOfferedWithAllThreeModulesAndItsOkGoesOnToPrint) {
  Window(true);
  Repair(true, true);
  EXPECT_TRUE(PrintWholeJob(nullptr, *road).windowOpened);
  EXPECT_EQ(repairs, 1);
  EXPECT_EQ(typeSeen, 7);
  EXPECT_EQ(shown, 1);
}

// The beam/column module open with its own kinds (framing plan and
// beam/column) has them back once the print run's form is done, whether
// it went on to print or was cancelled.
TEST_F(PrintRepairTest, TheRepairLeavesTheRunningModulesKindsAsTheyWere) {
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    Window(true);
    Repair(ok, true);
    road->settings()->systemData.MissingDataType = 3;
    EXPECT_EQ(PrintWholeJob(nullptr, *road).windowOpened, ok);
    EXPECT_EQ(typeSeen, 7);
    EXPECT_EQ(road->settings()->systemData.MissingDataType, 3);
  }
}

TEST_F(PrintRepairTest, CancelOfTheRepairEndsThePrintRun) {
  Window(true);
  Repair(false, true);
  const QByteArray before = RoadReadBytes(Job(".3MOD"));
  EXPECT_FALSE(PrintWholeJob(nullptr, *road).windowOpened);
  EXPECT_EQ(repairs, 1);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(RoadReadBytes(Job(".3MOD")), before);
}

TEST_F(PrintRepairTest, AModuleWithoutAFormIsStillRefused) {
  Window(true);
  Repair(true, true);
  road->model()->setModuleModel(jm_Bracing, std::make_unique<MissingDataModel>());
  EXPECT_FALSE(PrintWholeJob(nullptr, *road).windowOpened);
  EXPECT_EQ(shown, 0);
  ASSERT_FALSE(Messages().isEmpty());
  EXPECT_TRUE(Messages().last().startsWith(QStringLiteral("VESKbracing")));
}
