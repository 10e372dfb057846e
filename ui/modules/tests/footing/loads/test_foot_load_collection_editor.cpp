// The footing load group editor driven as a user does: groups added,
// copied, named, ticked and deleted, the load editor opened on the new
// group, the loads taken from the beam reactions, Cancel and OK.
#include <QTabWidget>

#include "DodeDizuLoadCollectionEditor.h"
#include "DodeDizuLoadEccentricityEditor.h"
#include "DodeDizuLoadEditor.h"
#include "EventWaits.h"
#include "FootLoadsTestSupport.h"

namespace foot_loads_test {
namespace {

// The editor works on the fixture's own job model and settings, so a test can change the footing
// directly, drive the dialog, and read the result back through F1() and Group().
class FootLoadCollectionEditorTest : public FootLoadsTest {
 protected:
  void TearDown() override {
    // The editor goes before the base class puts the earlier message service back, so anything it
    // reports while closing still reaches the headless one.
    editor.reset();
    FootLoadsTest::TearDown();
  }
  // The reference stays valid until the next Open or TearDown, since both replace or destroy the
  // editor behind it.
  TFormDodeDizuLoadCollectionEditor& Open() {
    editor = std::make_unique<TFormDodeDizuLoadCollectionEditor>();
    editor->InitialiseData(nullptr, job.model.get(), &settings());
    editor->show();
    EXPECT_TRUE(WaitExposed(editor.get()));
    return *editor;
  }
  // The load editor the next action opens: what it finds, then OK or Cancel.
  void WhenLoadEditorOpens(std::function<void(TFormDodeDizuLoadEditor&)> edit, bool ok) {
    // Has to be called before the click that opens the dialog, because that click does not return
    // until the dialog is closed. Both arguments are captured by value, as the callback runs after
    // this function has returned.
    WhenDialogAppears<TFormDodeDizuLoadEditor>([edit, ok](TFormDodeDizuLoadEditor* e) {
      edit(*e);
      (ok ? e->btnOK : e->btnCancel)->click();
    });
  }
  // Numbered from 1. The group is fetched through the mark each time, so the result is right even
  // after Cancel has rebuilt the mark's groups.
  DodeDizuLoadCollectionClass* Group(int i) const { return F1()->GetLoadCollection(i); }
  std::unique_ptr<TFormDodeDizuLoadCollectionEditor> editor;
};

TEST_F(FootLoadCollectionEditorTest, AddNamesTheGroupAndOpensTheLoadEditorWithOneMemberLoad) {
  // The fixture's own group is removed, so the editor opens on an empty list, with the placeholder
  // row and nothing to copy or to add a load to.
  F1()->RemoveLoadCollection(Group(1));
  TFormDodeDizuLoadCollectionEditor& e = Open();
  EXPECT_EQ(e.windowTitle(), QStringLiteral("Load group editor"));
  EXPECT_EQ(e.lblLoadGroups->text(), QStringLiteral("Load groups"));
  EXPECT_TRUE(e.sgLoadGroups->IsPlaceholderRow(0));
  EXPECT_FALSE(e.btnCopy->isEnabled());
  EXPECT_FALSE(e.btnAddLoad->isEnabled());
  // Counts the runs of the callback. Without it, a load editor that never opened would skip the
  // expectations inside the callback unnoticed.
  int opened = 0;
  WhenLoadEditorOpens(
      [&](TFormDodeDizuLoadEditor& load) {
        ++opened;
        EXPECT_EQ(load.editorType, let_Member);
        EXPECT_TRUE(load.addOnShow);
        EXPECT_EQ(F1()->currentLoadCollection(), Group(1));
        ASSERT_EQ(Group(1)->numberOfMemberLoads(), 1);
        EXPECT_EQ(Group(1)->GetMemberLoad(1)->markName(), QStringLiteral("B1"));
        // Ticks the gravity force, which a newly added load starts without.
        Click(load.sgMemberLoads, 0, TFormDodeDizuLoadEditor::mc_Fx);
        SaveReviewShot(&load, "foot_load_group_add_load");
      },
      true);
  e.btnAdd->click();
  EXPECT_EQ(opened, 1);
  ASSERT_EQ(F1()->numberOfLoadCollections(), 1);
  // The name is numbered from the groups now present: the earlier group was removed, so the new
  // one is 1 again.
  EXPECT_EQ(Group(1)->name(), QStringLiteral("Load group 1"));
  EXPECT_TRUE(Group(1)->toApply());
  EXPECT_EQ(e.sgLoadGroups->CellText(0, TFormDodeDizuLoadCollectionEditor::gc_Name), QStringLiteral("Load group 1"));
  EXPECT_TRUE(e.sgLoadGroups->CellChecked(0, TFormDodeDizuLoadCollectionEditor::gc_Apply));
  EXPECT_EQ(e.sgMemberLoads->CellText(0, 1), QStringLiteral("B1"));
  EXPECT_EQ(e.sgMemberLoads->CellText(0, 2), QStringLiteral("Reaction 1"));
  // Read back from the beam: R = wL/2 = 5 x 4 / 2 = 10 kN, combination 1
  // at 1.0 G (working stress) and duration factor 1.0.
  ASSERT_GE(Group(1)->numberOfCombinationData(), 1);
  EXPECT_TRUE(Group(1)->GetMemberLoad(1)->memberLoadData.CompCalculated);
  EXPECT_NEAR(Group(1)->GetCombinationData(1)->combinationData.TotalGForce, 10.0, 1e-6);
  // The load editor's OK leaves no step of its own: the group editor keeps one.
  EXPECT_FALSE(VeskModuleUndoController().CanUndo());
  SaveReviewShot(&e, "foot_load_group_editor");
  // The undo step appears with this OK and not before, which is why CanUndo is checked on both
  // sides of the click.
  e.btnOK->click();
  EXPECT_TRUE(VeskModuleUndoController().CanUndo());
}

TEST_F(FootLoadCollectionEditorTest, CopyTakesLoadsTickAndFactorsAndSelectsTheFirstRow) {
  DodeDizuLoadCollectionClass* first = Group(1);
  DodeDizuMemberLoadClass* load = first->CreateAndAddMemberLoad();
  load->setMarkName(QStringLiteral("B1"));
  load->setUseGravityForce(true);
  load->setHOffset(300);
  first->CreateAndAddAdditionalLoad()->setName(QStringLiteral("Tank"));
  first->GetAdditionalLoad(1)->setForce(12.5);
  // A new group starts with its tick on, so turning it off here shows that the copy takes the
  // source's value and not the default.
  first->setToApply(false);
  F1()->UpdateReactionData(job.comp);
  ASSERT_GE(first->numberOfDurationFactors(), 1);
  // The factors can be reached only once the reactions have been updated from the beam, hence the
  // count check before index 1 is used. The value 0.8 differs from the usual 1.0, so a copy with
  // fresh factors would be noticed.
  first->GetDurationFactor(1)->setMultiplier(0.8);
  TFormDodeDizuLoadCollectionEditor& e = Open();
  e.PageControl->setCurrentWidget(e.tsAdditionalLoads);
  EXPECT_EQ(e.sgAdditionalLoads->CellText(0, 1), QStringLiteral("Tank"));
  EXPECT_EQ(e.sgAdditionalLoads->CellText(0, 2), QStringLiteral("12.50"));
  e.btnCopy->click();
  ASSERT_EQ(F1()->numberOfLoadCollections(), 2);
  DodeDizuLoadCollectionClass* copy = Group(2);
  // The name is the one thing not taken over: the copy gets the next number, 2.
  EXPECT_EQ(copy->name(), QStringLiteral("Load group 2"));
  EXPECT_FALSE(copy->toApply());
  ASSERT_EQ(copy->numberOfMemberLoads(), 1);
  EXPECT_DOUBLE_EQ(copy->GetMemberLoad(1)->HOffset(), 300);
  EXPECT_TRUE(copy->GetMemberLoad(1)->useGravityForce());
  EXPECT_DOUBLE_EQ(copy->GetAdditionalLoad(1)->force(), 12.5);
  EXPECT_DOUBLE_EQ(copy->GetDurationFactor(1)->multiplier(), 0.8);
  EXPECT_EQ(e.sgLoadGroups->currentRow(), 0) << "the first row, not the copy";
  EXPECT_EQ(e.sgLoadGroups->DataRowCount(), 2);
}

TEST_F(FootLoadCollectionEditorTest, GroupNamesAreCheckedWithoutRegardToCase) {
  Group(1)->setName(QStringLiteral("Load group 1"));
  F1()->CreateAndAddLoadCollection()->setName(QStringLiteral("Wind"));
  TFormDodeDizuLoadCollectionEditor& e = Open();
  const QString clash = QStringLiteral("The load collection name 'wind' already exists.\r\n"
                                       "Enter a new load collection name before continuing.");
  // What is typed, the name the group must hold afterwards, and the message expected; an empty
  // message means that the entry is accepted. The two refused entries come first, because both
  // expect the starting name to be still there.
  struct Case {
    const char* typed;
    const char* stored;
    QString message;
  } cases[] = {{" ", "Load group 1", QStringLiteral("No load collection name has been entered")},
               {"wind", "Load group 1", clash},
               {" Dead and live ", "Dead and live", QString()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    messages.clear();
    // Type ends by cancelling any editor that a refusal has reopened, so each case starts with the
    // grid out of edit mode.
    Type(e.sgLoadGroups, 0, TFormDodeDizuLoadCollectionEditor::gc_Name, QLatin1String(c.typed));
    // A lone blank counts as no name, "wind" clashes with the second group's "Wind", and " Dead
    // and live " is stored without its outer blanks.
    EXPECT_EQ(Group(1)->name(), QLatin1String(c.stored));
    EXPECT_EQ(e.sgLoadGroups->CellText(0, TFormDodeDizuLoadCollectionEditor::gc_Name), QLatin1String(c.stored));
    if (c.message.isEmpty()) {
      EXPECT_EQ(messages.count(), 0);
    } else {
      ASSERT_EQ(messages.count(), 1);
      EXPECT_EQ(messages.records().first().Text, c.message);
    }
  }
  Click(e.sgLoadGroups, 1, TFormDodeDizuLoadCollectionEditor::gc_Apply);
  EXPECT_FALSE(Group(2)->toApply());

  // While the refused name is being put right, no group is added; Escape
  // keeps the stored name and frees the buttons again.
  e.sgLoadGroups->SelectCell(0, TFormDodeDizuLoadCollectionEditor::gc_Name);
  // The keys are sent one by one here because Type would cancel the reopened editor, which is the
  // very thing to be examined.
  e.sgLoadGroups->setFocus();
  QTest::keyClick(e.sgLoadGroups, Qt::Key_F2);
  auto* edit = qobject_cast<QLineEdit*>(e.sgLoadGroups->indexWidget(At(e.sgLoadGroups, 0, 2)));
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, QStringLiteral("WIND"));
  QTest::keyClick(edit, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_FALSE(e.btnAdd->isEnabled());
  EXPECT_FALSE(e.btnCopy->isEnabled());
  // The cell's widget is asked for again, since the refusal closed the first editor and the old
  // pointer must not be used.
  edit = qobject_cast<QLineEdit*>(e.sgLoadGroups->indexWidget(At(e.sgLoadGroups, 0, 2)));
  ASSERT_NE(edit, nullptr) << "the editor reopens on the refused name";
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_TRUE(WaitQuiet(&e));
  EXPECT_EQ(Group(1)->name(), QStringLiteral("Dead and live"));
  EXPECT_TRUE(e.btnAdd->isEnabled());
  EXPECT_TRUE(e.btnCopy->isEnabled());
}

TEST_F(FootLoadCollectionEditorTest, DeleteAsksAndOnlyYesDeletes) {
  F1()->CreateAndAddLoadCollection()->setName(QStringLiteral("Wind"));
  TFormDodeDizuLoadCollectionEditor& e = Open();
  e.sgLoadGroups->SelectCell(1, TFormDodeDizuLoadCollectionEditor::gc_Name);
  // The answer has to be queued before the click, as the prompt is answered while the click is
  // still being handled.
  messages.queueAnswer(false);
  e.btnDelete->click();
  ASSERT_EQ(messages.count(), 1);
  EXPECT_EQ(messages.records().first().Text,
            QStringLiteral("Are you sure you wish to delete the selected load collection?\n\n"
                           "(See Set>System>Preferences>General to remove this prompt)"));
  EXPECT_EQ(F1()->numberOfLoadCollections(), 2);
  messages.queueAnswer(true);
  // The row is not selected again. The refused delete must have left the second row current, or
  // "Wind" would not be the group that goes.
  e.btnDelete->click();
  ASSERT_EQ(F1()->numberOfLoadCollections(), 1);
  EXPECT_EQ(Group(1)->name(), QStringLiteral("Load group 1"));
  // With the preference off no answer is queued, and the group must go without one.
  settings().systemData.ConfirmToDelete = false;
  e.sgLoadGroups->SelectCell(0, TFormDodeDizuLoadCollectionEditor::gc_Name);
  e.btnDelete->click();
  EXPECT_EQ(F1()->numberOfLoadCollections(), 0);
  EXPECT_TRUE(e.sgLoadGroups->IsPlaceholderRow(0));
  EXPECT_EQ(e.sgLoadGroups->CellKind(0, TFormDodeDizuLoadCollectionEditor::gc_Apply), VeskCellKind::ck_ReadOnly);
  EXPECT_FALSE(e.btnDelete->isEnabled());
  EXPECT_FALSE(e.btnAddLoad->isEnabled());
}

TEST_F(FootLoadCollectionEditorTest, CancelPutsTheMarkBackAlsoWhatTheLoadEditorConfirmed) {
  // The first group gets one member load, so opening the load editor on it later has no reason to
  // add another.
  DodeDizuMemberLoadClass* load = Group(1)->CreateAndAddMemberLoad();
  load->setMarkName(QStringLiteral("B1"));
  const QString text = Text();
  TFormDodeDizuLoadCollectionEditor& e = Open();
  for (int i = 0; i < 2; ++i) {
    // The callback serves one opening, so it is set again for each Add. Each load editor is
    // confirmed with OK, which gives the outer Cancel two nested confirmations to take back; the
    // groups go from 1 to 3.
    WhenLoadEditorOpens([](TFormDodeDizuLoadEditor& l) { l.btnAddAdditional->click(); }, true);
    e.btnAdd->click();
  }
  ASSERT_EQ(F1()->numberOfLoadCollections(), 3);
  // The load editor on the first group, confirmed: a double click on its
  // loads opens it as "Add load" does.
  e.sgLoadGroups->SelectCell(0, TFormDodeDizuLoadCollectionEditor::gc_Name);
  WhenLoadEditorOpens(
      [](TFormDodeDizuLoadEditor& l) {
        EXPECT_EQ(l.editorType, let_Member);
        l.PageControl->setCurrentWidget(l.tsAdditionalLoads);
        l.btnAddAdditional->click();
      },
      true);
  Click(e.sgMemberLoads, 0, 1);
  QTest::mouseDClick(e.sgMemberLoads->viewport(), Qt::LeftButton, {},
                     e.sgMemberLoads->visualRect(At(e.sgMemberLoads, 0, 1)).center());
  ASSERT_EQ(Group(1)->numberOfAdditionalLoads(), 1);
  ASSERT_EQ(Group(1)->numberOfMemberLoads(), 1) << "the group had one: none added";
  // On the other tab: the additional loads, one added on show.
  e.PageControl->setCurrentWidget(e.tsAdditionalLoads);
  e.sgLoadGroups->SelectCell(1, TFormDodeDizuLoadCollectionEditor::gc_Name);
  WhenLoadEditorOpens([](TFormDodeDizuLoadEditor& l) { EXPECT_EQ(l.PageControl->currentWidget(), l.tsAdditionalLoads); },
                      true);
  e.btnAddLoad->click();
  // Makes sure that the mark really differs by now; otherwise the comparison after Cancel would
  // prove nothing.
  ASSERT_NE(Text(), text);
  e.btnCancel->click();
  EXPECT_EQ(Text(), text);
  EXPECT_EQ(F1()->numberOfLoadCollections(), 1);
  // Both sides are read after Cancel, so this holds whether or not the group object was replaced.
  EXPECT_EQ(F1()->currentLoadCollection(), Group(1));
  EXPECT_FALSE(VeskModuleUndoController().CanUndo());
}

TEST_F(FootLoadCollectionEditorTest, TheEccentricityEditorOpensOnTheSelectedGroup) {
  F1()->CreateAndAddLoadCollection()->setName(QStringLiteral("Wind"));
  DodeDizuAdditionalLoadClass* tank = Group(2)->CreateAndAddAdditionalLoad();
  tank->setName(QStringLiteral("Tank"));
  const QString text = Text();
  TFormDodeDizuLoadCollectionEditor& e = Open();
  e.sgLoadGroups->SelectCell(1, TFormDodeDizuLoadCollectionEditor::gc_Name);
  e.PageControl->setCurrentWidget(e.tsAdditionalLoads);
  ASSERT_TRUE(e.btnEccentricity->isEnabled());
  bool opened = false;
  WhenDialogAppears<TFormDodeDizuLoadEccentricityEditor>([&](TFormDodeDizuLoadEccentricityEditor* d) {
    opened = true;
    EXPECT_EQ(d->editorType, let_Additional);
    // The dialog must get the group of the selected row, the second, and not the first one, which
    // the fixture made current.
    EXPECT_EQ(d->loadSet(), Group(2));
    d->btnCancel->click();
  });
  e.btnEccentricity->click();
  EXPECT_TRUE(opened);
  EXPECT_EQ(e.sgLoadGroups->currentRow(), 0);
  e.btnCancel->click();
  // Neither the eccentricity dialog's Cancel nor the change of the current group on the way may
  // leave a trace in the saved text.
  EXPECT_EQ(Text(), text);
}

TEST_F(FootLoadCollectionEditorTest, EccentricityNeedsALoadAndReturnsToTheFirstRow) {
  F1()->CreateAndAddLoadCollection()->setName(QStringLiteral("Wind"));
  TFormDodeDizuLoadCollectionEditor& e = Open();
  int runs = 0;
  // Starts at the other type, so the check for let_Additional below cannot pass by accident.
  LoadEditorTypeSet asked = let_Member;
  // Takes the place of the real dialog through the editor's hook. The selected group must already
  // be current when the hook runs, as the hook receives only the load type.
  e.runEccentricityEditor = [&](TFormDodeDizuLoadCollectionEditor&, LoadEditorTypeSet type) {
    ++runs;
    asked = type;
    EXPECT_EQ(F1()->currentLoadCollection(), Group(2));
    return int(QDialog::Accepted);
  };
  e.sgLoadGroups->SelectCell(1, TFormDodeDizuLoadCollectionEditor::gc_Name);
  EXPECT_FALSE(e.btnEccentricity->isEnabled()) << "a group with no loads";
  Group(2)->CreateAndAddAdditionalLoad()->setName(QStringLiteral("Tank"));
  // The load was added straight to the model, which the open editor does not notice, so the
  // buttons have to be refreshed by hand.
  e.UpdateActions();
  ASSERT_TRUE(e.btnEccentricity->isEnabled());
  e.PageControl->setCurrentWidget(e.tsAdditionalLoads);
  e.btnEccentricity->click();
  EXPECT_EQ(runs, 1);
  // The type follows the tab in front, which was switched to the additional loads just before the
  // click.
  EXPECT_EQ(asked, let_Additional);
  EXPECT_EQ(e.sgLoadGroups->currentRow(), 0);
}

}  // namespace
}  // namespace foot_loads_test
