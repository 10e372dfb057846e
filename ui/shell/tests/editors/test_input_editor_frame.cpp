// The input editor frame as its module window uses it: the mark menu in
// its order, actions enabled by the marks, renaming through the name dialog,
// the order menu and the floating mark list kept up to date.
#include <QLineEdit>
#include <QTest>

#include "EditorTestSupport.h"
#include "ModalCloser.h"
#include "VeskCompSystemData.h"
#include "VeskFloatingMarkViewer.h"
#include "VeskInputEditor.h"
#include "VeskRename.h"
#include "WidgetTestApp.h"

using namespace editor_test;

namespace {

class TestInputEditorFrame : public TFrameVeskInputEditor {
 public:
  VeskMemberClass* selectedMember() const override { return currentMember(); }
};

class InputEditorFrame : public EditorFixture {
 protected:
  void SetUp() override {
    WidgetTestApp();
    EditorFixture::SetUp();
    settings->setApplicationName(QStringLiteral("VESKcomp"));
    auto* b2 = module->Add(QStringLiteral("B2"));
    module->Add(QStringLiteral("B1"));
    module->setCurrentMember(b2);
    frame.InitialiseData(nullptr, job.get(), settings.get());
    frame.setModuleModel(module.get());
    frame.setModuleSettings(settings->compSystemData());
    frame.UpdateActions();
  }
  QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
  }
  TestInputEditorFrame frame;
};

TEST_F(InputEditorFrame, TheMarkMenuListsItsItemsInOrderAndMissingFormsStayDisabled) {
  EXPECT_EQ(MenuTexts(frame.ppmMarkList),
            (QStringList{"Add a new mark...", "Add a new alternative", "Copy current mark...", "-",
                         "Delete/erase marks...", "Delete current mark", "Erase current mark", "-",
                         "Recover/erase deleted marks...", "Refresh current member alternatives",
                         "Rename current mark...", "-", "Make primary member", "-", "Mark order", "-",
                         "Full expand mark list", "Full collapse mark list", "-", "Mark status legend...",
                         "Mark bitmap", "-", "Lock"}));
  EXPECT_FALSE(frame.Action(QStringLiteral("ActionAddNewMember"))->isEnabled());
  EXPECT_FALSE(frame.Action(QStringLiteral("ActionCopyCurrentMember"))->isEnabled());
  EXPECT_FALSE(frame.Action(QStringLiteral("ActionMarkStatusLegend"))->isEnabled());
  EXPECT_TRUE(frame.Action(QStringLiteral("ActionRenameCurrentMember"))->isEnabled());
  EXPECT_TRUE(frame.Action(QStringLiteral("ActionAddNewAlternative"))->isEnabled());
  EXPECT_FALSE(frame.Action(QStringLiteral("ActionMakePrimaryMember"))->isEnabled());
  frame.Action(QStringLiteral("ActionAddNewAlternativeSize"))->trigger();
  EXPECT_EQ(Current(), QStringLiteral("B2~S1"));
  EXPECT_TRUE(frame.Action(QStringLiteral("ActionMakePrimaryMember"))->isEnabled());
}

TEST_F(InputEditorFrame, RenamingAsksAgainUntilTheNameIsFreeAndTheFloatingListFollows) {
  TFormVeskFloatingMarkViewer viewer;
  viewer.InitialiseData(nullptr, job.get(), settings.get());
  viewer.show();
  SetVeskFloatingMarkViewer(&viewer);
  int asked = 0;
  std::function<void(QWidget*)> answer = [&](QWidget* w) {
    auto* dialog = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Rename current mark"));
    dialog->ebName->clear();
    QTest::keyClicks(dialog->ebName, ++asked == 1 ? QStringLiteral("b1") : QStringLiteral("b9"));
    if (asked == 1) WhenModal(answer);
    dialog->btnOK->click();
  };
  WhenModal(answer);
  frame.Action(QStringLiteral("ActionRenameCurrentMember"))->trigger();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QStringLiteral("The mark name 'B1' already exists.")});
  EXPECT_EQ(Current(), QStringLiteral("B9"));
  EXPECT_EQ(viewer.StringGrid->item(viewer.fixedRows(), 0)->text(), QStringLiteral("B9"));
  Undo();
  frame.DoOnUndoRedo();
  EXPECT_EQ(Current(), QStringLiteral("B2"));
  SetVeskFloatingMarkViewer(nullptr);
  viewer.close();
}

TEST_F(InputEditorFrame, OrderMenuAndLockCaption) {
  frame.mnuMarkOrder->actions().at(1)->trigger();  // alphabetically
  EXPECT_EQ(settings->compSystemData()->applicationSettings()->displayInOrder(), 1);
  EXPECT_EQ(Marks(*module), QStringLiteral("B1,B2"));
  EXPECT_TRUE(frame.mnuMarkOrder->actions().at(1)->isChecked());
  EXPECT_FALSE(frame.mnuMarkOrder->actions().at(0)->isChecked());
  QAction* lock = frame.Action(QStringLiteral("ActionLockCurrentMemberProperties"));
  lock->trigger();
  EXPECT_TRUE(Mark(QStringLiteral("B2"))->locked());
  EXPECT_EQ(lock->text(), QStringLiteral("Unlock current mark"));
}

}  // namespace
