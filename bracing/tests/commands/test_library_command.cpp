// A library dialog's OK recorded with the plan as one step: Undo and Redo
// give the library back in memory and in its file, byte for byte, with the
// plan; a library that did not change is not written; an edit that raises
// leaves library and plan as they were; a file that cannot be written is
// told and the library stays to be saved.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <stdexcept>

#include "BracingEditRecording.h"
#include "BracingPlanEditFixture.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskBracingWallData.h"
#include "VeskWallDefinition.h"
#include "VeskMessages.h"
#include "VeskModel.h"

namespace {

using bracing_test::DrawnLine;

QByteArray FileBytes(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A plan with one wall "North" of the library's definition "Brick", the
// library written to its file in the test's own folder.
struct LibraryJob {
  LibraryJob() {
    bracing_test::RegisterBracingTestClasses();
    job.setModuleModel(jm_Bracing, std::make_unique<VeskBracingModelClass>(&job));
    plan = static_cast<VeskBracingModelClass*>(job.bracingModel());
    plan->LoadCommonCollections(plan, QString(), false, nullptr, nullptr);
    brick = plan->bracingLibrary()->CreateAndAddWallDefinition();
    brick->setName(QStringLiteral("Brick"));
    north = plan->CreateAndAddWallData(DrawnLine({0, 0, -4000}, {6000, 0, -4000}), nullptr);
    north->setName(QStringLiteral("North"));
    north->setWallDefinition(brick);
    plan->FixUp();
    plan->bracingLibrary()->SetModified();
    plan->SaveCommonDataCollection(Folder(), nullptr);
    VeskHeadlessMessages().clear();
  }
  QString Folder() const { return dir.path() + u'/'; }
  QString File() const { return Folder() + plan->GetCommonDataFileName(); }
  QByteArray PlanBytes() const {
    plan->UpdateWallOutlines();  // as the window's redraw after an undo does
    VeskMemoryStream s;
    VeskBracingEditObjectCommand::TakePlan(*plan, s);
    return s.data();
  }
  QByteArray LibraryBytes() const {
    VeskMemoryStream s;
    plan->DoBeforeUndoRedo();
    plan->bracingLibrary()->SaveIt(s);
    return s.data();
  }
  VeskBracingLibraryCommand* Edit(const std::function<bool(VeskBracingModelClass&)>& e) {
    return RecordBracingLibraryEdit(undo, &job, 20, Folder(), e);
  }
  // What a library dialog's OK does: the definition renamed and the library
  // written, then its after-OK step on the plan.
  bool RenameAndDescribe(VeskBracingModelClass& p) {
    p.bracingLibrary()->GetWallDefinition(1)->setName(QStringLiteral("Brick veneer"));
    p.SaveCommonDataCollection(Folder(), nullptr);
    p.GetWallData(1)->setDescription(QStringLiteral("relabelled"));
    return true;
  }
  QTemporaryDir dir;
  VeskModelClass job{nullptr};
  VeskBracingModelClass* plan = nullptr;
  VeskBracingWallDefinitionClass* brick = nullptr;
  VeskBracingWallDataClass* north = nullptr;
  TController undo;
};

TEST(LibraryCommand, UndoAndRedoGiveLibraryFileAndPlanBackAsOneStep) {
  LibraryJob f;
  ASSERT_TRUE(f.dir.isValid());
  const QByteArray plan0 = f.PlanBytes(), library0 = f.LibraryBytes(), file0 = FileBytes(f.File());
  ASSERT_FALSE(file0.isEmpty());
  VeskBracingLibraryCommand* c = f.Edit([&](VeskBracingModelClass& p) { return f.RenameAndDescribe(p); });
  ASSERT_TRUE(c);
  EXPECT_TRUE(c->libraryChanged());
  ASSERT_EQ(f.undo.undoCount(), 1);
  const QByteArray plan1 = f.PlanBytes(), library1 = f.LibraryBytes(), file1 = FileBytes(f.File());
  ASSERT_NE(file1, file0);

  f.undo.Undo(&f.job);
  EXPECT_EQ(f.PlanBytes(), plan0);
  EXPECT_EQ(f.LibraryBytes(), library0);
  EXPECT_EQ(FileBytes(f.File()), file0) << "the file holds what memory holds";
  EXPECT_FALSE(f.plan->bracingLibrary()->modified());
  // The wall links the definition read back, under its old name.
  const VeskBracingWallDataClass* wall = f.plan->GetWallData(1);
  ASSERT_TRUE(wall->wallDefinition());
  EXPECT_EQ(wall->wallDefinition(), f.plan->bracingLibrary()->GetWallDefinition(1));
  EXPECT_EQ(wall->wallDefinition()->name(), QStringLiteral("Brick"));

  f.undo.Redo(&f.job);
  EXPECT_EQ(f.PlanBytes(), plan1);
  EXPECT_EQ(f.LibraryBytes(), library1);
  EXPECT_EQ(FileBytes(f.File()), file1);
  EXPECT_EQ(f.plan->GetWallData(1)->wallDefinition(), f.plan->bracingLibrary()->GetWallDefinition(1));
  EXPECT_TRUE(VeskHeadlessMessages().errors().isEmpty());
}

TEST(LibraryCommand, ALibraryThatDidNotChangeIsNeitherReadBackNorWritten) {
  LibraryJob f;
  const QByteArray plan0 = f.PlanBytes();
  ASSERT_TRUE(QFile::remove(f.File()));
  VeskBracingLibraryCommand* c = f.Edit([](VeskBracingModelClass& p) {
    p.GetWallData(1)->setDescription(QStringLiteral("edited"));
    return true;
  });
  ASSERT_TRUE(c);
  EXPECT_FALSE(c->libraryChanged());
  const VeskBracingWallDefinitionClass* kept = f.plan->bracingLibrary()->GetWallDefinition(1);
  f.undo.Undo(&f.job);
  EXPECT_EQ(f.PlanBytes(), plan0);
  EXPECT_EQ(f.plan->bracingLibrary()->GetWallDefinition(1), kept) << "the same objects";
  f.undo.Redo(&f.job);
  EXPECT_FALSE(QFileInfo::exists(f.File())) << "nothing written";
  // A dialog closed with Cancel records nothing.
  EXPECT_FALSE(f.Edit([](VeskBracingModelClass&) { return false; }));
  EXPECT_EQ(f.undo.undoCount(), 1);
}

TEST(LibraryCommand, AnEditThatRaisesLeavesLibraryAndPlanAndNoCommand) {
  LibraryJob f;
  const QByteArray plan0 = f.PlanBytes(), library0 = f.LibraryBytes();
  EXPECT_THROW(f.Edit([](VeskBracingModelClass& p) -> bool {
    p.bracingLibrary()->GetWallDefinition(1)->setName(QStringLiteral("Half"));
    p.GetWallData(1)->setDescription(QStringLiteral("half"));
    throw std::runtime_error("the dialog failed");
  }),
               std::runtime_error);
  EXPECT_EQ(f.undo.undoCount(), 0);
  EXPECT_EQ(f.LibraryBytes(), library0);
  EXPECT_EQ(f.PlanBytes(), plan0);
  EXPECT_EQ(f.plan->GetWallData(1)->wallDefinition(), f.plan->bracingLibrary()->GetWallDefinition(1));
}

TEST(LibraryCommand, AFileThatCannotBeWrittenIsToldAndTheLibraryStaysToBeSaved) {
  LibraryJob f;
  ASSERT_TRUE(f.Edit([&](VeskBracingModelClass& p) { return f.RenameAndDescribe(p); }));
  // The library file's place taken by a folder.
  ASSERT_TRUE(QFile::remove(f.File()));
  ASSERT_TRUE(QDir().mkdir(f.File()));
  f.undo.Undo(&f.job);
  EXPECT_EQ(f.plan->bracingLibrary()->GetWallDefinition(1)->name(), QStringLiteral("Brick"))
      << "memory is put back however the file fares";
  EXPECT_TRUE(f.plan->bracingLibrary()->modified());
  const QStringList told = VeskHeadlessMessages().errors();
  ASSERT_EQ(told.size(), 1);
  EXPECT_TRUE(told[0].startsWith(QStringLiteral("The bracing library could not be saved to \""))) << told[0].toStdString();
  EXPECT_TRUE(told[0].contains(f.plan->GetCommonDataFileName()));
}

}  // namespace
