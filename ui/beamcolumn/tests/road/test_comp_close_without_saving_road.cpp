// "Close without saving" on the job road, in the program's next start: the
// example job (its beams calculated on the example libraries read from disk)
// saved by one process is opened by a new one, whose beam/column window,
// run through the launcher, deletes a mark and undoes it, deletes one again
// and is closed with the reminder answered No; run again on the model read
// back, it deletes a mark, undoes it and is closed without saving again.
// Each time the model comes back byte for byte and the job's file is never
// written.
#include <QFile>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "NewProcessTestSupport.h"
#include "VeskKeepModifiedFlags.h"
#include "VeskModuleLauncher.h"

namespace {

using namespace comp_window_test;

class CompCloseWithoutSavingRoadTest : public CompWindowFixture {
 protected:
  // The beam/column model's text as its file would hold it; looking saves
  // nothing.
  QByteArray Text() const {
    const VeskKeepModifiedFlags keep;
    VeskCommonBaseModelClass* comp = road->model() ? road->model()->compModel() : nullptr;
    return comp ? comp->SaveToBytes() : QByteArray();
  }
  QStringList Marks() const {
    QStringList marks;
    if (VeskCommonBaseModelClass* comp = road->model() ? road->model()->compModel() : nullptr)
      for (const auto& m : comp->memberList()) marks << m->markName();
    return marks;
  }
  // One run of the window as the launcher runs it: edit, then (once the
  // window stands alone and its marks are calculated) what the user does.
  void RunWindow(const std::function<void(TFormVeskCompMain&)>& within) {
    bool ran = false;
    module_test::WhenModuleWindowIdle<TFormVeskCompMain>(
        [] { return true; },
        [&](TFormVeskCompMain& w) {
          ran = true;
          EXPECT_TRUE(module_test::WaitShownAndCalculated(w));
          within(w);
          if (w.isVisible()) {
            // Nothing left to ask about: closes at once.
            w.close();
          }
        });
    RunModule(*launcher, QStringLiteral("VESKcomp"));
    EXPECT_TRUE(ran) << "the window never stood alone";
  }
};

// The second start: opens the job the first saved and reports what each
// road gave back.
TEST_F(CompCloseWithoutSavingRoadTest, DISABLED_TheJobOpenedInANewProcess) {
  const QString folder = new_process_test::ChildFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "run by TheModelComesBackByteForByteInTheNextStart";
  RegisterVeskCompWindow();
  // No headings library to name combinations from: the heading gate lets
  // the marks be deleted (the gate is not what this test is about).
  RegisterCompDialog(VeskCompDialogSet::LoadHeadings, {});
  // The real calculation, as in the start before.
  SetCompMemberEngine(previousEngine);
  road->FreeJob();
  Settings()->setDataBaseSystemPath(folder + QStringLiteral("/Libraries/"));
  Settings()->systemData.ConfirmToDelete = false;
  Settings()->systemData.SaveDeletedMarks = false;
  Settings()->systemData.NumberOfUndoRedoCopies = 20;
  ASSERT_TRUE(road->OpenJob(folder + QStringLiteral("/jobs/"), QStringLiteral("Job")))
      << Messages().join(u'|').toStdString();
  launcher->veskJob = road->job();
  launcher->setVeskModel(road->model());
  const QString file = folder + QStringLiteral("/jobs/Job.3NBM");
  const QByteArray saved = road_test::RoadReadBytes(file);
  const QByteArray opened = Text();
  const QStringList marks = Marks();
  QStringList lines;
  auto line = [&](const QString& what, bool holds) {
    lines << what + QStringLiteral(": ") + (holds ? QStringLiteral("yes") : QStringLiteral("no"));
  };

  // Deleted and undone; deleted again and closed without saving.
  RunWindow([&](TFormVeskCompMain& w) {
    line(QStringLiteral("first run: the close snapshot is the saved file"), w.snapshot().isSavedFile());
    const QByteArray shown = Text();
    DeleteCurrentMark(w);
    line(QStringLiteral("first run: a mark deleted"), Marks().size() == marks.size() - 1);
    w.ActionUnDo->trigger();
    line(QStringLiteral("first run: undo gives the model back byte for byte"), Text() == shown);
    DeleteCurrentMark(w);
    VeskHeadlessMessages().queueResult(mrNo);
    w.close();
    line(QStringLiteral("first run: the window closed"), !w.isVisible());
  });
  line(QStringLiteral("no: the model back byte for byte"), Text() == opened);
  line(QStringLiteral("no: the marks back"), Marks() == marks);
  line(QStringLiteral("no: the file untouched"), road_test::RoadReadBytes(file) == saved);
  line(QStringLiteral("no: nothing to save"), !road->HasChangesToSave());

  // Run again on the model read back: deleted, undone, closed without
  // saving what the calculation on showing gave the marks.
  RunWindow([&](TFormVeskCompMain& w) {
    const QByteArray shown = Text();
    DeleteCurrentMark(w);
    line(QStringLiteral("second run: a mark deleted"), Marks().size() == marks.size() - 1);
    w.ActionUnDo->trigger();
    line(QStringLiteral("second run: undo gives the model back byte for byte"), Text() == shown);
    VeskHeadlessMessages().queueResult(mrNo);
    w.close();
  });
  line(QStringLiteral("second run: the model back byte for byte"), Text() == opened);
  line(QStringLiteral("second run: the marks back"), Marks() == marks);
  line(QStringLiteral("second run: the file untouched"), road_test::RoadReadBytes(file) == saved);
  line(QStringLiteral("second run: nothing to save"), !road->HasChangesToSave());
  RegisterModuleWindow(QStringLiteral("VESKcomp"), nullptr);
  for (int d = 0; d < VeskCompDialogCount; ++d) RegisterCompDialog(VeskCompDialogSet(d), {});
  ASSERT_TRUE(new_process_test::WriteLines(folder + QStringLiteral("/close.txt"), lines));
}

TEST_F(CompCloseWithoutSavingRoadTest, TheModelComesBackByteForByteInTheNextStart) {
  WorkAsAUserOnTheExampleLibraries();
  comp_example::AddExampleBeams(*model, Settings());
  ClearInputErrors();
  model->CalculateAllMembers(true, true, false, Settings(), nullptr);
  model->SetModified();
  ASSERT_TRUE(road->SaveJob()) << Messages().join(u'|').toStdString();
  road->CloseJob(QStringLiteral("Alpha"));
  QFile::remove(root.path() + QStringLiteral("/close.txt"));
  const new_process_test::ChildRun child = new_process_test::RunCaseInNewProcess(
      QStringLiteral("CompCloseWithoutSavingRoadTest.DISABLED_TheJobOpenedInANewProcess"), root.path());
  ASSERT_EQ(child.exitCode, 0) << child.output.toStdString();
  const QStringList lines = new_process_test::ReadLines(root.path() + QStringLiteral("/close.txt"));
  SCOPED_TRACE(child.output.toStdString());
  ASSERT_EQ(lines.size(), 14);
  for (const QString& l : lines) EXPECT_TRUE(l.endsWith(QStringLiteral(": yes"))) << l.toStdString();
}

}  // namespace
