// Plan edits recorded on an undo controller: the flags of the outlines of
// the levels below and above, the points alone and the whole plan, the
// current wall found again by name, the undo depth, and an edit that fails.
#include <gtest/gtest.h>

#include <stdexcept>

#include "BracingEditRecording.h"
#include "BracingPlanEditFixture.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskModel.h"

namespace {

using bracing_test::DrawnLine;

// A job whose plan holds two walls "North" and "South" on four points.
struct PlanJob {
  PlanJob() {
    bracing_test::RegisterBracingTestClasses();
    job.setModuleModel(jm_Bracing, std::make_unique<VeskBracingModelClass>(&job));
    plan = static_cast<VeskBracingModelClass*>(job.bracingModel());
    plan->LoadCommonCollections(plan, QString(), false, nullptr, nullptr);
    north = plan->CreateAndAddWallData(DrawnLine({0, 0, -4000}, {6000, 0, -4000}), nullptr);
    north->setName(QStringLiteral("North"));
    south = plan->CreateAndAddWallData(DrawnLine({0, 0, 0}, {6000, 0, 0}), nullptr);
    south->setName(QStringLiteral("South"));
    // As a job opened or drawn in the window is: its library fixed up.
    plan->FixUp();
  }
  // The plan as its snapshot holds it (its library is a file of its own).
  QByteArray Bytes() const {
    VeskMemoryStream s;
    VeskBracingEditObjectCommand::TakePlan(*plan, s);
    return QByteArray(s.BytesAt(0, s.size()), s.size());
  }
  VeskBracingEditObjectCommand* Edit(VeskUndoRedoEditTypeSet kind, const std::function<bool(VeskBracingModelClass&)>& e,
                                     int depth = 20) {
    return RecordBracingEdit(undo, &job, kind, depth, e);
  }
  VeskModelClass job{nullptr};
  VeskBracingModelClass* plan = nullptr;
  VeskBracingWallDataClass* north = nullptr;
  VeskBracingWallDataClass* south = nullptr;
  TController undo;
};

TEST(PlanEditCommands, TheOutlineOfTheLevelBelowIsOneFlagCommandUndoneAndRedone) {
  PlanJob f;
  ASSERT_FALSE(f.plan->showLevelBelow());
  const VeskBracingEditBooleanCommand* c = RecordBracingFlag(f.undo, &f.job, uret_BracingShowLevelBelow, 20, true);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->p_EditType, uret_BracingShowLevelBelow);
  EXPECT_EQ(f.undo.undoCount(), 1);
  EXPECT_TRUE(f.plan->showLevelBelow());
  EXPECT_FALSE(f.plan->showLevelAbove());
  f.undo.Undo(&f.job);
  EXPECT_FALSE(f.plan->showLevelBelow());
  f.undo.Redo(&f.job);
  EXPECT_TRUE(f.plan->showLevelBelow());
  // The level above is a flag of its own; ticking a box to what it shows records nothing.
  ASSERT_TRUE(RecordBracingFlag(f.undo, &f.job, uret_BracingShowLevelAbove, 20, true));
  EXPECT_FALSE(RecordBracingFlag(f.undo, &f.job, uret_BracingShowLevelAbove, 20, true));
  EXPECT_EQ(f.undo.undoCount(), 2);
  f.undo.Undo(&f.job);
  EXPECT_FALSE(f.plan->showLevelAbove());
  EXPECT_TRUE(f.plan->showLevelBelow());
}

TEST(PlanEditCommands, APointsEditUndoneGivesThePointsBackNumberedInTheirOldOrder) {
  PlanJob f;
  VeskDraftNodeClass* loose = f.plan->CreateAndAddNode({3000, 0, -2000});
  ASSERT_EQ(f.plan->numberOfNodes(), 5);
  ASSERT_TRUE(f.Edit(uret_BracingNodes, [&](VeskBracingModelClass& p) {
    p.RemoveNode(loose);
    p.GetNode(1)->setPoint({-500, 0, 0});
    return true;
  }));
  ASSERT_EQ(f.plan->numberOfNodes(), 4);
  f.undo.Undo(&f.job);
  ASSERT_EQ(f.plan->numberOfNodes(), 5);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(f.plan->GetNode(i)->number(), i);
  EXPECT_FLOAT_EQ(f.plan->GetNode(1)->point().X, 0) << "the north wall's I end, where it stood";
  EXPECT_FLOAT_EQ(f.plan->GetNode(5)->point().X, 3000);
  // The walls stand on the restored points.
  EXPECT_EQ(f.north->INode(), f.plan->GetNode(1));
  EXPECT_EQ(f.north->wallLength(), 6000);
  f.undo.Redo(&f.job);
  EXPECT_EQ(f.plan->numberOfNodes(), 4);
}

TEST(PlanEditCommands, AWholePlanCommandSelectsTheCurrentWallAgainByNameOrNone) {
  PlanJob f;
  f.plan->setCurrentWallData(f.south);
  const VeskBracingEditObjectCommand* c =
      f.Edit(uret_BracingModel, [](VeskBracingModelClass& p) { return p.CreateAndAddWallData(DrawnLine({0, 0, 0}, {0, 0, -4000}), nullptr) != nullptr; });
  ASSERT_TRUE(c);
  EXPECT_EQ(c->p_MarkName, QStringLiteral("South"));
  ASSERT_EQ(f.plan->numberOfWallData(), 3);
  f.undo.Undo(&f.job);
  ASSERT_EQ(f.plan->numberOfWallData(), 2);
  ASSERT_TRUE(f.plan->currentWallData());
  EXPECT_EQ(f.plan->currentWallData()->name(), QStringLiteral("South"));
  EXPECT_EQ(f.plan->currentWallData(), f.plan->GetWallDataByName(QStringLiteral("South")))
      << "a wall of the restored plan, not the one the restore replaced";
  f.undo.Redo(&f.job);
  EXPECT_EQ(f.plan->numberOfWallData(), 3);
  EXPECT_EQ(f.plan->currentWallData()->name(), QStringLiteral("South"));

  // The current wall's name is gone from the plan the command restores.
  f.undo.Clear();
  f.plan->setCurrentWallData(f.plan->GetWallDataByName(QStringLiteral("North")));
  ASSERT_TRUE(f.Edit(uret_BracingModel, [](VeskBracingModelClass& p) {
    p.GetWallDataByName(QStringLiteral("North"))->setName(QStringLiteral("Renamed"));
    return true;
  }));
  f.plan->setCurrentWallData(f.plan->GetWallDataByName(QStringLiteral("Renamed")));
  f.undo.Undo(&f.job);
  EXPECT_EQ(f.plan->currentWallData()->name(), QStringLiteral("North"));
  f.undo.Redo(&f.job);
  EXPECT_EQ(f.plan->currentWallData(), nullptr) << "no wall of the redone plan is named North";
}

TEST(PlanEditCommands, TheUndoDepthKeepsTheNewestEditsOnly) {
  PlanJob f;
  for (int i = 1; i <= 4; ++i)
    ASSERT_TRUE(f.Edit(uret_BracingModel, [i](VeskBracingModelClass& p) {
      p.GetWallData(1)->setDescription(QString::number(i));
      return true;
    }, 3));
  EXPECT_EQ(f.undo.undoCount(), 3);
  for (int i = 0; i < 5; ++i) f.undo.Undo(&f.job);
  EXPECT_EQ(f.plan->GetWallData(1)->description(), QStringLiteral("1")) << "the first edit is no longer undoable";
}

TEST(PlanEditCommands, AnEditThatRaisesLeavesThePlanByteForByteAndNoCommand) {
  for (VeskUndoRedoEditTypeSet kind : {uret_BracingNodes, uret_BracingModel}) {
    SCOPED_TRACE(int(kind));
    PlanJob f;
    ASSERT_TRUE(f.Edit(uret_BracingModel, [](VeskBracingModelClass& p) {
      p.GetWallData(1)->setDescription(QStringLiteral("kept"));
      return true;
    }));
    f.undo.Undo(&f.job);  // one command waits to be redone
    f.plan->UpdateWallOutlines();  // as the window's redraw after the undo does
    const QByteArray before = f.Bytes();
    EXPECT_THROW(f.Edit(kind,
                        [](VeskBracingModelClass& p) -> bool {
                          p.GetNode(1)->setPoint({-500, 0, 0});
                          p.RemoveWallData(p.GetWallData(2));
                          throw std::runtime_error("failed half way");
                        }),
                 std::runtime_error);
    EXPECT_TRUE(f.Bytes() == before);
    EXPECT_EQ(f.undo.undoCount(), 0);
    EXPECT_EQ(f.undo.redoCount(), 1) << "the redo stack the failed push dropped is back";
    f.undo.Redo(&f.job);
    EXPECT_EQ(f.plan->GetWallData(1)->description(), QStringLiteral("kept"));
  }
}

TEST(PlanEditCommands, AnEditThatChangedNothingLeavesNoCommandAndTheRedoStack) {
  PlanJob f;
  ASSERT_TRUE(f.Edit(uret_BracingModel, [](VeskBracingModelClass& p) {
    p.GetWallData(1)->setDescription(QStringLiteral("kept"));
    return true;
  }));
  f.undo.Undo(&f.job);
  // A dialog cancelled: it put back what it changed itself.
  EXPECT_FALSE(f.Edit(uret_BracingModel, [](VeskBracingModelClass&) { return false; }));
  EXPECT_EQ(f.undo.undoCount(), 0);
  EXPECT_EQ(f.undo.redoCount(), 1);
}

TEST(PlanEditCommands, UndoOfAPlanEditNeverTakesBackTheLibrary) {
  PlanJob f;
  VeskBracingCommonDataCollectionClass* library = f.plan->bracingLibrary();
  ASSERT_TRUE(library);
  const int fasteners = library->numberOfFastenerGroups();
  const QString description = f.plan->GetWallData(1)->description();
  ASSERT_TRUE(f.Edit(uret_BracingModel, [](VeskBracingModelClass& p) {
    p.GetWallData(1)->setDescription(QStringLiteral("x"));
    return true;
  }));
  // A library dialog saves a new fastener group after the plan edit.
  library->CreateAndAddFastenerGroup()->setName(QStringLiteral("Saved"));
  f.undo.Undo(&f.job);
  EXPECT_EQ(f.plan->bracingLibrary(), library) << "the plan keeps its library object";
  EXPECT_EQ(library->numberOfFastenerGroups(), fasteners + 1);
  EXPECT_EQ(f.plan->GetWallData(1)->description(), description);
}

TEST(PlanEditCommands, WithoutAPlanNothingIsEditedNorRecorded) {
  bracing_test::RegisterBracingTestClasses();
  VeskModelClass job(nullptr);
  TController undo;
  bool ran = false;
  EXPECT_FALSE(RecordBracingEdit(undo, &job, uret_BracingModel, 20, [&](VeskBracingModelClass&) { return ran = true; }));
  EXPECT_FALSE(RecordBracingFlag(undo, &job, uret_BracingShowLevelBelow, 20, true));
  EXPECT_FALSE(ran);
  EXPECT_EQ(undo.undoCount(), 0);
}

}  // namespace
