// The simplified screen's loads step with the member load editor plugged
// in: the step enables and opens "Member Load Editor" on the mark's axis.
#include <QApplication>
#include <QTimer>

#include "CompExampleBeams.h"
#include "CompWindowTestSupport.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompSimplifiedInputEditor.h"

namespace {

using namespace comp_window_test;

class CompSimplifiedLoadsStepTest : public CompWindowFixture {};

TEST_F(CompSimplifiedLoadsStepTest, TheLoadsStepOpensTheMemberLoadEditor) {
  comp_example::AddExampleBeams(*model);
  // The launcher is plugged in for the life of this object, so it is declared ahead of the screen
  // and outlives it.
  const VeskCompDialogRegistration plugged(VeskCompDialogSet::MemberLoads, RunCompMemberLoadEditor);
  TFrameVeskCompSimplifiedInputEditor screen;
  screen.InitialiseData(road->job(), road->model(), Settings());
  screen.setModuleModel(model);
  screen.resize(1100, 750);
  screen.ShowFrame();
  screen.ShowCurrentMember(0);
  screen.UpdateStepActions();
  ASSERT_TRUE(screen.ActionSetMemberLoads->isEnabled());
  QString title;
  // No grid can hold -1 loads, so a dialog that never opened cannot match the mark's count at the
  // end.
  int shownLoads = -1;
  // Queued before the trigger, because the trigger does not return while the modal dialog is open.
  // The dialog's own event loop runs this, and the reject ends that loop. If another widget or
  // none is active, the title stays empty and the check on it fails.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TFormVeskCompMemberLoadEditor*>(QApplication::activeModalWidget());
    if (!dialog) return;
    title = dialog->windowTitle();
    shownLoads = dialog->FrameLoadEditor->FrameXGrid->rules.numberOfLoads();
    dialog->reject();
  });
  screen.ActionSetMemberLoads->trigger();
  EXPECT_EQ(title, QStringLiteral("Member Load Editor"));
  auto* mark = dynamic_cast<VeskCompMemberClass*>(model->currentMember());
  ASSERT_TRUE(mark);
  EXPECT_EQ(shownLoads, mark->memberLoadsX()->numberOfMemberLoads());
}

}  // namespace
