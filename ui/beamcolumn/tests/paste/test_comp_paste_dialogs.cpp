// The paste dialogs choose groups of the copy-from mark's properties: the
// model's rules enable the boxes, the exclusive pairs block each other and
// the chosen groups reach the paste and the calculation road.
#include <QCheckBox>

#include "CompCopyPasteActions.h"
#include "CompPasteCommands.h"
#include "CompWindowTestSupport.h"
#include "ModalCloser.h"
#include "VeskCompMaterialData.h"
#include "VeskCompPasteMemberPropertiesEditor.h"
#include "VeskCompPasteMemberSpanPropertiesEditor.h"
#include "VeskCompPasteMemberSupportPropertiesEditor.h"

namespace {

using namespace comp_window_test;

// Checks which property groups the paste dialogs let the user choose and what a paste then
// changes. The model's current mark is the target and its copy-from mark the source; the tests set
// them before a dialog opens, because the boxes are enabled from them. Some tests drive a dialog
// directly and read the bit mask that OK leaves behind, 0 when nothing was chosen. Others run the
// paste command itself, with a handler registered beforehand to click through the modal dialog,
// and then look at the target mark and the engine's calculation count.
class CompPasteTest : public CompWindowFixture {
 protected:
  template <class Dialog>
  std::unique_ptr<Dialog> Open(bool group) {
    // The group flag goes in before InitialiseData, so the dialog already knows its mode when it
    // takes its data and decides on title and boxes.
    auto d = std::make_unique<Dialog>();
    d->setGroup(group);
    d->InitialiseData(road->job(), road->model(), Settings());
    return d;
  }
  static void Click(QCheckBox* box) { box->click(); }
};

TEST_F(CompPasteTest, WithoutACopySourceEveryBoxIsDisabledAndOKChoosesNothing) {
  Add(QStringLiteral("B1"));
  model->setCopyFromMember(nullptr);
  auto member = Open<TFormVeskCompPasteMemberPropertiesEditor>(false);
  auto span = Open<TFormVeskCompPasteMemberSpanPropertiesEditor>(false);
  auto support = Open<TFormVeskCompPasteMemberSupportPropertiesEditor>(false);
  for (TFormVeskCompPasteEditorBase* d :
       std::initializer_list<TFormVeskCompPasteEditorBase*>{member.get(), span.get(), support.get()}) {
    // Box(k) returns null past the last box, which ends the loop; the walk needs the boxes
    // numbered from 0 without a gap.
    for (int k = 0; d->Box(k); ++k) EXPECT_FALSE(d->Box(k)->isEnabled()) << k;
    // "Select all" has to pass over disabled boxes, otherwise it would tick groups that have no
    // source to come from.
    d->btnSelectAll->click();
    for (int k = 0; d->Box(k); ++k) EXPECT_FALSE(d->Box(k)->isChecked()) << k;
  }
  member->btnOK->click();
  span->btnOK->click();
  support->btnOK->click();
  EXPECT_EQ(member->pasteMember, 0u);
  EXPECT_EQ(span->pasteSpan, 0u);
  EXPECT_EQ(support->pasteSupport, 0u);
  EXPECT_EQ(member->windowTitle(), QStringLiteral("Paste to member properties editor"));
  EXPECT_EQ(Open<TFormVeskCompPasteMemberSpanPropertiesEditor>(true)->windowTitle(),
            QStringLiteral("Paste to member group span properties editor"));
}

TEST_F(CompPasteTest, ReplacingLoadsWinsOverAddingUntilUnselectAll) {
  VeskCompMemberClass* from = Add(QStringLiteral("B1"));
  // B2 is made the current mark below, so that source and target differ and both load boxes can be
  // enabled.
  Add(QStringLiteral("B2"));
  model->setCurrentMember(Mark(QStringLiteral("B2")));
  model->setCopyFromMember(from);
  auto d = Open<TFormVeskCompPasteMemberPropertiesEditor>(false);
  QCheckBox* add = d->Box(pmpt_AddLoad);
  QCheckBox* replace = d->Box(pmpt_ReplaceLoad);
  ASSERT_TRUE(add->isEnabled());
  ASSERT_TRUE(replace->isEnabled());
  // "Select all" reaches both boxes of the exclusive pair; only one may end up ticked, and it is
  // the replacing one.
  d->btnSelectAll->click();
  EXPECT_TRUE(replace->isChecked());
  EXPECT_FALSE(add->isChecked());
  EXPECT_FALSE(add->isEnabled());
  // Unticking the winner does not free the other: the pair was recorded
  // with it blocked.
  Click(replace);
  EXPECT_FALSE(replace->isChecked());
  EXPECT_FALSE(add->isEnabled());
  // "Unselect all" clears the ticks and also the recorded blocking, which the single click above
  // did not.
  d->btnUnselectAll->click();
  EXPECT_TRUE(add->isEnabled());
  EXPECT_TRUE(replace->isEnabled());
  // A click on one box of a pair blocks the other and frees it again.
  Click(add);
  EXPECT_FALSE(replace->isEnabled());
  Click(add);
  EXPECT_TRUE(replace->isEnabled());
  // The third click leaves "add" ticked alone. The exact comparison with one bit also shows that
  // nothing from the earlier "Select all" stays in the mask.
  Click(add);
  d->btnOK->click();
  EXPECT_EQ(d->pasteMember, PasteBit(pmpt_AddLoad));
}

TEST_F(CompPasteTest, InGroupModeMaterialIsNeverEnabled) {
  VeskCompMemberClass* from = Add(QStringLiteral("B1"));
  VeskCompMemberClass* to = Add(QStringLiteral("B2"));
  // An alternative of geometry under B2 makes B2 the head of a family, the case group mode is for.
  Add(QStringLiteral("B2/1"), mt_CompAltGeo, to);
  model->setCurrentMember(to);
  model->setCopyFromMember(from);
  // The single-mark dialog on the same two marks is the control: its material box is enabled, so
  // the disabled one below is due to group mode alone.
  auto single = Open<TFormVeskCompPasteMemberPropertiesEditor>(false);
  EXPECT_TRUE(single->Box(pmpt_Material)->isEnabled());
  auto group = Open<TFormVeskCompPasteMemberPropertiesEditor>(true);
  EXPECT_EQ(group->windowTitle(), QStringLiteral("Paste to member group properties editor"));
  EXPECT_FALSE(group->Box(pmpt_Material)->isEnabled());
  group->btnSelectAll->click();
  EXPECT_FALSE(group->Box(pmpt_Material)->isEnabled());
  EXPECT_FALSE(group->Box(pmpt_Material)->isChecked());
}

TEST_F(CompPasteTest, PastingOnlyMaterialsChangesOnlyTheMaterialsAndRecalculates) {
  VeskCompMemberClass* from = Add(QStringLiteral("B1"));
  VeskCompMemberClass* to = Add(QStringLiteral("B2"));
  from->materialData()->setSpanMaterialType(smt_Steel);
  // The source gets a length of its own. B2 is never given one here, so its 4000 further down
  // shows that the spans did not come along with the material.
  from->compData.BM_lengthXAxis = QStringLiteral("6000");
  from->RecalculateSpans(lat_XAxis);
  to->materialData()->setSpanMaterialType(smt_Timber);
  model->setCurrentMember(to);
  model->setCopyFromMember(from);
  // The window is made before the count is read, so calculations done while it opens cannot pass
  // for the one the paste must cause.
  Editor();
  const int before = engine.calculations.value(QStringLiteral("B2"));
  // Registered before the command runs: the paste returns only after its dialog has closed, so
  // nothing after that call could click in it.
  WhenDialogAppears<TFormVeskCompPasteMemberPropertiesEditor>([](TFormVeskCompPasteMemberPropertiesEditor* d) {
    d->Box(pmpt_Material)->click();
    d->btnOK->click();
  });
  EXPECT_TRUE(PasteCompMemberProperties(Editor(), false));
  EXPECT_EQ(to->materialData()->spanMaterialType(), smt_Steel);
  EXPECT_EQ(to->BM_lengthXAxis(), QStringLiteral("4000"));
  EXPECT_EQ(to->markName(), QStringLiteral("B2"));
  EXPECT_GT(engine.calculations.value(QStringLiteral("B2")), before);
  // Cancel pastes nothing.
  from->materialData()->setSpanMaterialType(smt_Concrete);
  WhenDialogAppears<TFormVeskCompPasteMemberPropertiesEditor>(
      [](TFormVeskCompPasteMemberPropertiesEditor* d) { d->btnCancel->click(); });
  EXPECT_FALSE(PasteCompMemberProperties(Editor(), false));
  EXPECT_EQ(to->materialData()->spanMaterialType(), smt_Steel);
}

}  // namespace

namespace {

using namespace comp_window_test;

// Runs the same paste from the screen's own commands: select B1 as the source, move to B2, paste.
// ShowCurrentMember follows each change of the current mark, and the texts and enabled states are
// read after it.
TEST_F(CompPasteTest, TheScreensCopyCommandsNameTheirMarksAndPasteThroughTheDialog) {
  VeskCompMemberClass* from = Add(QStringLiteral("B1"));
  VeskCompMemberClass* to = Add(QStringLiteral("B2"));
  from->materialData()->setSpanMaterialType(smt_Steel);
  model->setCurrentMember(from);
  Editor().ShowCurrentMember(0);
  VeskCompCopyPasteActions& commands = *Editor().copyPaste;
  EXPECT_EQ(commands.ActionSelectMark->text(), QStringLiteral("Select mark 'B1' to copy from"));
  // With no source chosen the command is disabled and its text ends after "mark " with no quoted
  // name.
  EXPECT_FALSE(commands.ActionPasteMark->isEnabled());
  EXPECT_EQ(commands.ActionPasteMark->text(), QStringLiteral("Paste properties from mark "));
  commands.ActionSelectMark->trigger();
  EXPECT_EQ(model->copyFromMember(), from);
  // Onto itself nothing can be pasted.
  EXPECT_FALSE(commands.ActionPasteMark->isEnabled());
  // Source and current mark now differ, which is what enables the paste command.
  model->setCurrentMember(to);
  Editor().ShowCurrentMember(0);
  ASSERT_TRUE(commands.ActionPasteMark->isEnabled());
  EXPECT_EQ(commands.ActionPasteMark->text(), QStringLiteral("Paste properties from mark 'B1'"));
  WhenDialogAppears<TFormVeskCompPasteMemberPropertiesEditor>([](TFormVeskCompPasteMemberPropertiesEditor* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Paste to member properties editor"));
    d->Box(pmpt_Material)->click();
    d->btnOK->click();
  });
  commands.ActionPasteMark->trigger();
  EXPECT_EQ(to->materialData()->spanMaterialType(), smt_Steel);
}

}  // namespace
