// The input editor frame as its module window uses it: the mark menu in
// its order, actions enabled by the marks, renaming through the name dialog,
// the order menu and the floating mark list kept up to date.
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include "EditorTestSupport.h"
#include "ModalCloser.h"
#include "VeskCommonDataCollection.h"
#include "VeskCompSystemData.h"
#include "VeskDescriptionEditor.h"
#include "VeskFloatingMarkViewer.h"
#include "VeskInputEditor.h"
#include "VeskRename.h"
#include "VeskWindowState.h"
#include "WidgetTestApp.h"

using namespace editor_test;

namespace {

class TestInputEditorFrame : public TFrameVeskInputEditor {
 public:
  // The selection follows the current mark, so actions that need both to be the same mark are open
  // in these tests.
  VeskMemberClass* selectedMember() const override { return currentMember(); }
  // Counts the calls instead of filling a list; the description popup test reads the count to tell
  // OK from Cancel.
  void UpdateDescriptionList() override { ++descriptionUpdates; }
  int descriptionUpdates = 0;
};

class InputEditorFrame : public EditorFixture {
 protected:
  void SetUp() override {
    WidgetTestApp();
    EditorFixture::SetUp();
    settings->setApplicationName(QStringLiteral("VESKcomp"));
    // B2 goes in before B1 so that the order added differs from the alphabetical one; the order
    // menu test depends on it. B2 is also the current mark that the rename and alternative tests
    // start from.
    auto* b2 = module->Add(QStringLiteral("B2"));
    module->Add(QStringLiteral("B1"));
    module->setCurrentMember(b2);
    frame.InitialiseData(nullptr, job.get(), settings.get());
    frame.setModuleModel(module.get());
    frame.setModuleSettings(settings->compSystemData());
    // Comes last, so that the enabled states are worked out from the job, module and settings just
    // handed over.
    frame.UpdateActions();
  }
  QStringList MenuTexts(QMenu* menu) {
    QStringList texts;
    // Separators become "-", so a comparison checks the grouping of the items as well as their
    // order.
    for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
  }
  // The application first: the frame is a widget made with the fixture.
  QApplication* app = WidgetTestApp();
  TestInputEditorFrame frame;
};

TEST_F(InputEditorFrame, TheMarkMenuListsItsItemsInOrderAndMissingFormsStayDisabled) {
  // The doubled ampersands are Qt's way of writing a literal one in an action's text, and text()
  // returns them undone.
  EXPECT_EQ(MenuTexts(frame.ppmMarkList),
            (QStringList{"Add a new mark...", "Add a new alternative", "Copy current mark...", "-",
                         "Delete/erase marks...", "Delete current mark", "Erase current mark", "-",
                         "Recover/erase deleted marks...", "Refresh current member alternatives",
                         "Rename current mark...", "-", "Make primary member", "-", "Mark order",
                         "Mark printing && schedule options", "Marks printing && schedule options", "-",
                         "Full expand mark list", "Full collapse mark list", "-", "Mark status legend...",
                         "Mark bitmap", "-", "Lock"}));
  // The options items are hidden until a module shows them; their forms
  // are not part of this build.
  for (const char* name : {"ActionMemberViewOptions", "ActionMembersViewOptions"}) {
    EXPECT_FALSE(frame.Action(QLatin1String(name))->isVisible()) << name;
    EXPECT_FALSE(frame.Action(QLatin1String(name))->isEnabled()) << name;
  }
  EXPECT_FALSE(frame.Action(QStringLiteral("ActionAddNewMember"))->isEnabled());
  EXPECT_FALSE(frame.Action(QStringLiteral("ActionCopyCurrentMember"))->isEnabled());
  EXPECT_FALSE(frame.Action(QStringLiteral("ActionMarkStatusLegend"))->isEnabled());
  EXPECT_TRUE(frame.Action(QStringLiteral("ActionRenameCurrentMember"))->isEnabled());
  EXPECT_TRUE(frame.Action(QStringLiteral("ActionAddNewAlternative"))->isEnabled());
  EXPECT_FALSE(frame.Action(QStringLiteral("ActionMakePrimaryMember"))->isEnabled());
  // The alternative takes its source's name with a suffix, B2 to B2~S1, and becomes current. No
  // UpdateActions() call follows here, so the action itself has to refresh the states before "Make
  // primary member" is checked.
  frame.Action(QStringLiteral("ActionAddNewAlternativeSize"))->trigger();
  EXPECT_EQ(Current(), QStringLiteral("B2~S1"));
  EXPECT_TRUE(frame.Action(QStringLiteral("ActionMakePrimaryMember"))->isEnabled());
}

TEST_F(InputEditorFrame, RenamingAsksAgainUntilTheNameIsFreeAndTheFloatingListFollows) {
  TFormVeskFloatingMarkViewer viewer;
  viewer.InitialiseData(nullptr, job.get(), settings.get());
  viewer.show();
  // Registers the local viewer as the one the frame keeps up to date. It is taken out again at the
  // end of the test, before the viewer is destroyed.
  SetVeskFloatingMarkViewer(&viewer);
  int asked = 0;
  // A std::function and not auto, because the lambda hands itself to WhenModal() again and so has
  // to name its own variable.
  std::function<void(QWidget*)> answer = [&](QWidget* w) {
    auto* dialog = qobject_cast<TFormVeskRename*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Rename current mark"));
    dialog->ebName->clear();
    // The first answer, "b1", clashes with B1 although the case differs; the second, "b9", is free
    // and is stored as B9.
    QTest::keyClicks(dialog->ebName, ++asked == 1 ? QStringLiteral("b1") : QStringLiteral("b9"));
    // Armed before the click, since OK with a taken name brings the dialog up again and nothing
    // else would answer it.
    if (asked == 1) WhenModal(answer);
    dialog->btnOK->click();
  };
  WhenModal(answer);
  frame.Action(QStringLiteral("ActionRenameCurrentMember"))->trigger();
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(VeskHeadlessMessages().errors(), QStringList{QStringLiteral("The mark name 'B1' already exists.")});
  EXPECT_EQ(Current(), QStringLiteral("B9"));
  EXPECT_EQ(viewer.StringGrid->item(viewer.fixedRows(), 0)->text(), QStringLiteral("B9"));
  // Undo puts the name back in the model, and the frame is then told of it through DoOnUndoRedo().
  Undo();
  frame.DoOnUndoRedo();
  EXPECT_EQ(Current(), QStringLiteral("B2"));
  SetVeskFloatingMarkViewer(nullptr);
  viewer.close();
}

TEST_F(InputEditorFrame, OrderMenuAndLockCaption) {
  // The marks were added as B2, B1 and now read B1, B2. The entries exclude each other, so
  // checking entry 1 has to uncheck entry 0.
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

TEST_F(InputEditorFrame, DescriptionAndSchedulePopupsOpenTheirEditorsOrWaitForThem) {
  EXPECT_EQ(MenuTexts(frame.ppmDescription), QStringList{"Marks descriptions..."});
  EXPECT_EQ(MenuTexts(frame.ppmSchedule), (QStringList{"Mark schedules...", "Edit schedule list..."}));
  // The schedule editors are not there yet.
  EXPECT_FALSE(frame.Action(QStringLiteral("ActionEditMembersSchedules"))->isEnabled());
  EXPECT_FALSE(frame.Action(QStringLiteral("ActionEditScheduleList"))->isEnabled());
  QAction* descriptions = frame.Action(QStringLiteral("ActionEditMembersDescriptions"));
  // Without the module's common library there is nothing to edit.
  EXPECT_FALSE(descriptions->isEnabled());
  module->setCommonDataCollection(std::make_unique<VeskCommonDataCollectionClass>(nullptr));
  // Setting the collection does not refresh the actions by itself here; this call picks it up.
  frame.UpdateActions();
  ASSERT_TRUE(descriptions->isEnabled());
  // Cancel leaves the editor's lists alone, OK has them follow.
  for (const bool ok : {false, true}) {
    WhenDialogAppears<TFormVeskDescriptionEditor>([ok](TFormVeskDescriptionEditor* d) {
      if (ok)
        d->accept();
      else
        d->reject();
    });
    descriptions->trigger();
    // The count adds up over both passes, so Cancel has to come first: it leaves 0, and OK then
    // makes it 1.
    EXPECT_EQ(frame.descriptionUpdates, ok ? 1 : 0);
  }
}

TEST_F(InputEditorFrame, TheMarkTreeComesBackOpenAsLeftWithItsTopAndCurrentMark) {
  VeskMemberClass* b1 = module->GetMemberByMarkName(QStringLiteral("B1"));
  VeskMemberClass* alternative = module->Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
  // With B2 and B1 from SetUp() this makes 30 marks without a source, far more rows than fit in
  // the 120 pixels below, so the scroll position means something.
  for (int i = 3; i <= 30; ++i) module->Add(QStringLiteral("B%1").arg(i));
  QTreeWidget tree;
  tree.setHeaderHidden(true);
  tree.resize(150, 120);
  for (const auto& m : module->memberList()) {
    // Alternatives get no row of their own at the top level; the one in this test is hung under B1
    // below.
    if (m->sourceMember()) continue;
    auto* node = new QTreeWidgetItem(&tree, {m->markName()});
    if (m.get() == b1) new QTreeWidgetItem(node, {alternative->markName()});
  }
  tree.show();
  // The search has to be recursive because B1~S1 is a child node. A text that is not found gives a
  // null pointer.
  auto node = [&tree](const QString& text) { return tree.findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0); };
  auto topText = [&tree] {
    QTreeWidgetItem* top = tree.itemAt(QPoint(2, 2));
    return top ? top->text(0) : QString();
  };
  // Hides the fixture's app, the QApplication, for the rest of this test.
  VeskApplicationSettingsClass* app = settings->compSystemData()->applicationSettings();
  ASSERT_TRUE(app);

  // First show: every node as the settings say, the current alternative's
  // source on top.
  module->setCurrentMember(alternative);
  // Starts from the far end, so that B1 on top is the work of RestoreMarkTree() and not where the
  // tree happened to be.
  tree.scrollToBottom();
  for (const bool expand : {false, true}) {
    app->setFullExpandMarks(expand);
    frame.FirstShow = true;
    frame.RestoreMarkTree(&tree);
    // In the first pass the current item is a child of a closed node; making it current must not
    // open B1.
    EXPECT_EQ(node(QStringLiteral("B1"))->isExpanded(), expand);
    EXPECT_EQ(b1->expanded(), expand);
    EXPECT_EQ(topText(), QStringLiteral("B1"));
    EXPECT_EQ(tree.currentItem(), node(QStringLiteral("B1~S1")));
  }
  // Afterwards: each node as its mark was left, the model's top mark on top.
  frame.FirstShow = false;
  // The last pass left B1 open and the full expand setting on. A closed node below therefore shows
  // that the mark's own state now counts and not the setting.
  b1->setExpanded(false);
  module->setTopMarkName(QStringLiteral("B20"));
  // B2 lies far above B20, so making it the current item must not scroll the tree away from the
  // top mark.
  module->setCurrentMember(module->GetMemberByMarkName(QStringLiteral("B2")));
  frame.RestoreMarkTree(&tree);
  EXPECT_FALSE(node(QStringLiteral("B1"))->isExpanded());
  EXPECT_EQ(topText(), QStringLiteral("B20"));
  EXPECT_EQ(tree.currentItem(), node(QStringLiteral("B2")));
}
