// The loads part of a first beam's road on the example job: B4 made by the
// new-mark form, its self weight deleted, a dead and a live UDL typed on the
// loads tab; each step one Undo of the window, and the member load editor's
// Cancel leaving B4 and both undo stacks as they were.
#include <QTimer>

#include "CompLoadGridRules.h"
#include "CompLoadsTestSupport.h"
#include "CompMarkFormsTestSupport.h"
#include "VeskCompLoadEditor.h"
#include "VeskCompMemberLoadEditor.h"
#include "VeskCompMemberSingleLoadCollection.h"

namespace {

using namespace comp_mark_forms_test;

class CompLoadsB4RoadTest : public CompMarkFormsFixture {
 protected:
  // The mark is looked up by name on each call, so the bytes can be taken after an Undo without
  // relying on a pointer from before it. This covers the X loads alone, which is all that the
  // typing test changes.
  QByteArray XLoadBytes() {
    VeskMemoryStream stream;
    Mark(QStringLiteral("B4"))->memberLoadsX()->SaveIt(stream);
    Mark(QStringLiteral("B4"))->memberSingleLoadsX()->SaveIt(stream);
    return stream.data();
  }
  // Saves the whole mark and not just its loads, so that a Cancel which left some other setting
  // changed would show up too.
  QByteArray MarkBytes() {
    VeskMemoryStream stream;
    Mark(QStringLiteral("B4"))->SaveIt(stream);
    return stream.data();
  }
  VeskCompDialogRegistration loadsDialog{VeskCompDialogSet::MemberLoads, RunCompMemberLoadEditor};
};

TEST_F(CompLoadsB4RoadTest, B4TakesItsDeadAndLiveUDLoadsStepByStepAndGivesThemBackByUndo) {
  Settings()->systemData.ConfirmToDelete = false;
  TFrameVeskCompComplexInputEditor* editor = OpenWindow();
  ASSERT_TRUE(editor);
  VeskCompMemberClass* b4 = MakeB4(editor);
  ASSERT_TRUE(b4);
  ASSERT_EQ(XLoads(*b4), QStringList{"SW 'self weight"});
  const QByteArray w27a = XLoadBytes();
  // Making B4 has already put commands on the stack, so the steps are counted from here.
  const int commands = VeskModuleUndoController().undoCount();
  TFrameVeskCompLoadGridEditor& x = *editor->loadEditor->FrameXGrid;
  comp_loads_test::TypeDeadAndLiveUDLoads(*editor);
  // The pointer is fetched again after the edits and before it is read.
  b4 = Mark(QStringLiteral("B4"));
  EXPECT_EQ(XLoads(*b4), (QStringList{"1", "1.5"}));
  EXPECT_EQ(b4->memberLoadsX()->GetMemberLoad(2)->loadCase(), QStringLiteral("2"));
  ASSERT_EQ(VeskModuleUndoController().undoCount(), commands + 5);
  SaveReviewShot(window.get(), "comp_b4_loads");

  for (int i = 0; i < 5; ++i) UndoRedo(true);
  EXPECT_EQ(XLoadBytes(), w27a) << "five Undos give the new mark's loads back";
  EXPECT_EQ(XLoads(*Mark(QStringLiteral("B4"))), QStringList{"SW 'self weight"});
  // The grid has to follow the Undo as well. Equal bytes in the mark would not show a cell still
  // holding the old text.
  EXPECT_EQ(x.StringGrid->CellText(0, lgc_Magnitude), QStringLiteral("SW 'self weight"));
}

TEST_F(CompLoadsB4RoadTest, CancelOfTheMemberLoadEditorLeavesB4AndBothStacksAsTheyWere) {
  TFrameVeskCompComplexInputEditor* editor = OpenWindow();
  ASSERT_TRUE(editor);
  ASSERT_TRUE(MakeB4(editor));
  // An edit undone: the redo stack holds it.
  editor->loadEditor->FrameXGrid->AddUDLoad(1);
  UndoRedo(true);
  ASSERT_EQ(VeskModuleUndoController().redoCount(), 1);
  const QByteArray before = MarkBytes();
  const int undo = VeskModuleUndoController().undoCount();
  const int redo = VeskModuleUndoController().redoCount();
  // Equal counts alone could hide a command that was removed and replaced by another, so the top
  // command itself is compared too.
  const TCommand* top = VeskModuleUndoController().UndoTop();
  // The dialog is modal and RunCompMemberLoadEditor does not return until it closes. The work is
  // therefore queued beforehand and runs from the dialog's own event loop.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TFormVeskCompMemberLoadEditor*>(QApplication::activeModalWidget());
    if (!d) return;
    TFrameVeskCompLoadGridEditor& x = *d->FrameLoadEditor->FrameXGrid;
    x.AddUDLoad(1);
    x.AddUnitLoad(QStringLiteral("P"), 2);
    // The frame's CopyLoad takes no row and works on the selected one, so the first load must be
    // selected before it is moved.
    x.StringGrid->SelectCell(0, lgc_Magnitude);
    x.CopyLoad(CompLoadCopy::MoveToOther);
    d->FrameLoadEditor->chbAnalyseLoadsOnly->click();
    SaveReviewShot(d, "comp_b4_member_load_editor");
    d->btnCancel->click();
  });
  EXPECT_FALSE(RunCompMemberLoadEditor(*editor, Mark(QStringLiteral("B4"))));
  EXPECT_EQ(MarkBytes(), before);
  EXPECT_EQ(VeskModuleUndoController().undoCount(), undo);
  EXPECT_EQ(VeskModuleUndoController().redoCount(), redo);
  EXPECT_EQ(VeskModuleUndoController().UndoTop(), top);
}

}  // namespace
