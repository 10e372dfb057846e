// The connection repair form as a user drives it, on a job of the job road:
// the tab it opens on, its icons, the OK question, replace mode, the bolt
// library button, the tabs in rows, Cancel putting the connection members and the match
// tables back, and OK recorded as one command.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "ConnectRepairTestSupport.h"
#include "MatchMissingSteelMaterial.h"
#include "StiffenerData.h"
#include "VeskCommonModel.h"
#include "VeskCommonDataModule.h"
#include "VeskConnectUpdateDataEditor.h"
#include "VeskInputEditorCore.h"
#include "VeskLibraryLaunchers.h"
#include "VeskMissingDataTabRows.h"
#include "VeskUpdateMissingDataForm.h"
#include "WidgetTestApp.h"
#include "ZoziRuvururUpdateMissingDataForm.h"

namespace {

using namespace connect_repair_test;

// Tests damage a job's connection data with MissBolts, MissWeld or MissSteel, open the form with
// Form(replace), pick replacements in a tab's frame and close with OK or Cancel. The damage goes
// in before Form is called, followed by AsOpened where the state at opening matters later.
// Questions are answered from a headless message queue, so an answer is queued before the click
// that asks for it. Restoring is judged by comparing serialised bytes of the members and match
// tables, taken before and after, and by the undo count. The tab count here bounds the loops over
// the form's pages.
constexpr int kTabs = 18;

// A library editor that does its edit and closes with OK.
class EditingLibraryDialog : public QDialog {
 public:
  explicit EditingLibraryDialog(std::function<void()> edit) : p_Edit(std::move(edit)) {}
  // Runs the edit on the caller's stack with no modal loop, so the click that launches the editor
  // returns with the library already changed. Nothing is shown and result() is not set; a caller
  // has to go by the returned value.
  int exec() override {
    p_Edit();
    return QDialog::Accepted;
  }

 private:
  // Called without a check, so it must not be empty: an empty std::function throws when called.
  std::function<void()> p_Edit;
};

// The job, its first column c1, that column's joint and the form pointer are inherited. Tests call
// Form before ExpectIcons, which reads through that pointer.
class ConnectUpdateMissingDataFormTest : public ConnectRepairFormFixture {
 protected:
  // Pending layout and paint events are handled first, so the picture shows the widget as it
  // stands after the last step.
  static void Shot(QWidget* w, const char* name) {
    QApplication::processEvents();
    SaveReviewShot(w, name);
  }
  // Looks at all the tabs and not just those named, so a mark too many fails as well as one too
  // few. ExpectIcons({weld}) wants image 3 on that tab and image 1 on the other 17; an empty list
  // wants image 1 throughout.
  void ExpectIcons(std::initializer_list<int> missing) {
    for (int t = 0; t < kTabs; ++t) {
      const bool m = std::find(missing.begin(), missing.end(), t) != missing.end();
      EXPECT_EQ(form->imageIndexOf(t), m ? 3 : 1) << ConnectMissingDataTabs()[size_t(t)].caption;
      // The index is the form's own record; this checks that the tab widget really carries a
      // picture.
      EXPECT_FALSE(form->pcMain->tabIcon(t).isNull());
    }
  }
};

TEST_F(ConnectUpdateMissingDataFormTest, NothingMissingShowsImageOneStaysOnJointRafterAndClosesAtOnce) {
  TFormZoziRuvururUpdateMissingData& f = Form(false);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Update Connect missing properties"));
  // An assertion and not an expectation, because the loops below index the tabs and the captions
  // by this count.
  ASSERT_EQ(f.pcMain->count(), kTabs);
  const QStringList captions{"Member column",         "Joint column haunch",   "Joint rafter",
                             "Joint rafter haunch",   "Joint cleat",           "Joint bolt top",
                             "Joint bolt bottom",     "Column flange weld",    "Column web weld",
                             "Rafter flange weld",    "Rafter web weld",       "Cleat column weld",
                             "Cleat rafter weld",     "Stiffener weld",        "Column cap plate weld",
                             "Rafter cap plate weld", "Column cap plate bolt", "Rafter cap plate bolt"};
  for (int t = 0; t < kTabs; ++t) EXPECT_EQ(f.pcMain->tabText(t), captions[t]);
  ExpectIcons({});
  // With nothing missing the form opens on the third tab, not on the first.
  EXPECT_EQ(f.pcMain->currentIndex(), Tab("tsJointRafterData"));
  TFrameVeskConnectUpdateDataEditor* bolts = f.frame(Tab("tsJointBoltTopData"));
  EXPECT_EQ(bolts->labelNumMarks->text(), QStringLiteral("0 faulty mark joints in current job"));
  EXPECT_EQ(bolts->labelCurrentMark->text(), QStringLiteral("No mark joints"));
  EXPECT_EQ(bolts->labelNumMarksToUpdate->text(), QStringLiteral("0 mark joints to be updated"));
  EXPECT_FALSE(bolts->btnUpdate->isEnabled());
  for (int l = 0; l < 3; ++l) EXPECT_FALSE(bolts->lists[l]->isEnabled());
  for (QPushButton* b : {f.btnSteelProperties, f.btnBoltProperties, f.btnImportMaterials, f.btnImportBolts})
    EXPECT_TRUE(b->isVisible());
  // Just the fixed start of the text is compared.
  EXPECT_TRUE(f.StatusReference->text().startsWith(QStringLiteral("Reference : ")));
  Shot(&f, "connect_nothing_missing");
  f.btnOK->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  // An empty record proves that OK closed the form without asking anything.
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty());
}

// Eighteen tabs in rows over the fixed width: every caption whole and in
// sight without scrolling, no two tabs overlapping; a click on a tab shows
// its page, icons or not.
TEST_F(ConnectUpdateMissingDataFormTest, TheTabsStandInRowsAllInSightAndAClickShowsThePage) {
  // One missing bolt gives update mode a tab with a different icon, while replace mode has no
  // icons, so the rows are measured both ways.
  MissBolts(joint->boltTopData(), "Imported 8.8/S", "M20X", "65");
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replace mode" : "update mode");
    TFormZoziRuvururUpdateMissingData& f = Form(replace);
    TVeskMissingDataTabRows* rows = f.tabRows();
    ASSERT_TRUE(rows);
    EXPECT_FALSE(f.pcMain->tabBar()->isVisible()) << "the one-row bar is not shown";
    EXPECT_GT(rows->rowCount(), 1);
    const QFontMetrics fm(rows->font());
    for (int t = 0; t < kTabs; ++t) {
      const QRect r = rows->tabRect(t);
      EXPECT_TRUE(rows->rect().contains(r)) << t;
      // The caption's width in the rows' own font is the least a tab may have; anything narrower
      // would cut the text.
      EXPECT_GE(r.width(), fm.horizontalAdvance(f.pcMain->tabText(t))) << f.pcMain->tabText(t).toStdString();
      // Starting at t + 1 compares each pair once. Tabs that merely stand side by side pass, since
      // adjacent integer rectangles do not intersect.
      for (int o = t + 1; o < kTabs; ++o) EXPECT_FALSE(r.intersects(rows->tabRect(o))) << t << " " << o;
    }
    // The order 17, 0, 5 makes each click a real change of page. Update mode opens on 5 and
    // replace mode on 0, so a round that began there would pass even if the click did nothing.
    for (int t : {kTabs - 1, 0, Tab("tsJointBoltTopData")}) {
      QTest::mouseClick(rows, Qt::LeftButton, {}, rows->tabRect(t).center());
      EXPECT_EQ(f.pcMain->currentIndex(), t);
    }
    Shot(&f, replace ? "connect_tab_rows_replace" : "connect_tab_rows_update");
  }
}

TEST_F(ConnectUpdateMissingDataFormTest, SeveralKindsMissingOpenOnTheFirstAndOkNamesItUntilRepaired) {
  MissBolts(joint->boltTopData(), "Imported 8.8/S", "M20X", "65");
  // The weld's tab stands after the bolt's, so the bolt is the first kind missing and decides both
  // the opening tab and the first question.
  MissWeld(joint->rafterSteelData()->flangeWeldData(), "E70XX SP");
  TFormZoziRuvururUpdateMissingData& f = Form(false);
  const int bolt = Tab("tsJointBoltTopData");
  const int weld = Tab("tsJointRafterEndPlateFlangeWeld");
  EXPECT_EQ(f.pcMain->currentIndex(), bolt);
  ExpectIcons({bolt, weld});
  TFrameVeskConnectUpdateDataEditor* frame = f.frame(bolt);
  EXPECT_EQ(frame->labelNumMarks->text(), QStringLiteral("1 faulty mark joint in current job"));
  EXPECT_EQ(frame->edits[0]->text(), QStringLiteral("Imported 8.8/S"));
  EXPECT_EQ(frame->LabelOf(frame->edits[0])->text(), QStringLiteral("Missing bolt group name"));
  Shot(&f, "connect_bolts_missing");

  // Moves away from the faulty tab, so that the jump back to it after No can be seen.
  f.pcMain->setCurrentIndex(0);
  VeskHeadlessMessages().queueResult(mrNo);
  f.btnOK->click();
  // Two kinds are missing but one question is asked, and it names the first of them.
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral("Some of the member bolt top data are missing. Are you sure you wish to continue?")});
  EXPECT_NE(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.pcMain->currentIndex(), bolt) << "the kind missing is put in front";

  Pick(*frame, 0, QStringLiteral("8.8/S"));
  Pick(*frame, 1, QStringLiteral("M20"));
  Pick(*frame, 2, QStringLiteral("65"));
  ASSERT_TRUE(frame->btnUpdate->isEnabled());
  frame->btnUpdate->click();
  // The three picks are joined into one library name: group, size and length.
  EXPECT_EQ(joint->boltTopData()->boltGBLName(), QStringLiteral("8.8/S, M20, 65"));
  ExpectIcons({weld});
  // Drops the first question from the record; otherwise the next comparison would see two.
  VeskHeadlessMessages().clear();
  VeskHeadlessMessages().queueResult(mrYes);
  f.btnOK->click();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral(
                "Some of the joint rafter end plate flange weld data are missing. Are you sure you wish to continue?")});
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_TRUE(connect->hasMissingData()) << "Yes closes with the rest still missing";
}

TEST_F(ConnectUpdateMissingDataFormTest, ReplaceModeHasItsCaptionNoIconsAndOpensOnMemberColumn) {
  TFormZoziRuvururUpdateMissingData& f = Form(true);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Replace joint properties"));
  EXPECT_EQ(f.pcMain->currentIndex(), 0);
  for (int t = 0; t < kTabs; ++t) {
    // An index of -1 stands for no image, unlike the 1 and 3 of update mode.
    EXPECT_EQ(f.imageIndexOf(t), -1);
    EXPECT_TRUE(f.pcMain->tabIcon(t).isNull());
  }
  TFrameVeskConnectUpdateDataEditor* column = f.frame(0);
  EXPECT_EQ(column->labelNumMarks->text(), QStringLiteral("1 mark in current job"));
  EXPECT_TRUE(column->ticks[0]->isVisible());
  EXPECT_FALSE(column->lists[0]->isEnabled());
  // The first tick opens its own list and takes the second property along: that tick becomes
  // checked and locked, so a new group cannot be chosen without a new size.
  column->ticks[0]->click();
  EXPECT_TRUE(column->lists[0]->isEnabled());
  EXPECT_TRUE(column->ticks[1]->isChecked());
  EXPECT_FALSE(column->ticks[1]->isEnabled());
  Pick(*column, 1, QStringLiteral("310UC118"));
  // Setting the index from code does not make a QComboBox emit activated, which belongs to a
  // user's choice, so the signal is sent by hand for the frame to react.
  column->lists[2]->setCurrentIndex(0);
  emit column->lists[2]->activated(0);
  ASSERT_TRUE(column->btnUpdate->isEnabled());
  Shot(&f, "connect_replace_mode");
  column->btnUpdate->click();
  EXPECT_EQ(c1->GetColumnSizeString(), QStringLiteral("310UC118"));
  // The replacement chosen is remembered in the steel library under the
  // section it replaced.
  MatchMissingSteelMaterialClass* material = steel()->FindMatchMissingMaterial(QStringLiteral("Universal Columns"), false);
  // The group kept its name, so its entry leads to itself; the size entry below it leads from
  // 310UC96.8 to 310UC118.
  ASSERT_TRUE(material);
  EXPECT_EQ(material->replName(), QStringLiteral("Universal Columns"));
  const MatchMissingClass* size = material->FindMatchMissingSize(QStringLiteral("310UC96.8"), false);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->replName(), QStringLiteral("310UC118"));
}

TEST_F(ConnectUpdateMissingDataFormTest, CancelAfterUpdatesPutsBackTheMembersAndTheMatchTables) {
  ZoziRuvururMemberClass* c2 = Member("C2");
  ZoziRuvururJointClass* other = Joint(c2);
  Defaults(other);
  // Both joints lack the same bolt, and the single update on the bolt tab further down has to
  // repair the two of them.
  for (ZoziRuvururJointClass* j : {joint, other}) MissBolts(j->boltBottomData(), "Imported 8.8/S", "M24X", "90");
  MissSteel(c2->columnSteelData(), "Universal Columns", "999UC1", "300");
  MissWeld(c1->columnSteelData()->flangeWeldData(), "E70XX GP");
  // The flag is cleared after the damage, so that the check on modified() after Cancel speaks of
  // the form alone.
  connect->ReSetModified();
  AsOpened();
  // Both snapshots are taken with the damage in place: Cancel must bring back the faulty names,
  // not a repaired job.
  const QByteArray members = MembersBytes();
  const QByteArray tables = MatchTablesBytes();
  const int commands = VeskModuleUndoController().undoCount();

  TFormZoziRuvururUpdateMissingData& f = Form(false);
  EXPECT_EQ(f.pcMain->currentIndex(), 0);
  TFrameVeskConnectUpdateDataEditor* bolts = f.frame(Tab("tsJointBoltBottomData"));
  Pick(*bolts, 0, QStringLiteral("8.8/TB"));
  Pick(*bolts, 1, QStringLiteral("M24"));
  Pick(*bolts, 2, QStringLiteral("90"));
  bolts->btnUpdate->click();
  TFrameVeskConnectUpdateDataEditor* column = f.frame(0);
  Pick(*column, 0, QStringLiteral("Universal Columns"));
  Pick(*column, 1, QStringLiteral("310UC118"));
  column->lists[2]->setCurrentIndex(0);
  emit column->lists[2]->activated(0);
  column->btnUpdate->click();
  TFrameVeskConnectUpdateDataEditor* weld = f.frame(Tab("tsJointColumnEndPlateFlangeWeld"));
  Pick(*weld, 0, QStringLiteral("W50X GP"));
  weld->btnUpdate->click();
  // These three assertions make sure the updates really changed the members and the tables.
  // Without them the comparisons after Cancel could pass with nothing to restore.
  ASSERT_FALSE(connect->hasMissingData());
  ASSERT_NE(MembersBytes(), members);
  ASSERT_NE(MatchTablesBytes(), tables);

  f.btnCancel->click();
  EXPECT_NE(f.result(), QDialog::Accepted);
  EXPECT_EQ(MembersBytes(), members);
  EXPECT_EQ(MatchTablesBytes(), tables);
  EXPECT_TRUE(connect->hasMissingData());
  EXPECT_FALSE(connect->modified()) << "nothing is left to save";
  // The same pointer is expected, so code that holds a member across Cancel still points to a live
  // one.
  EXPECT_EQ(connect->GetMember(1), c1) << "restored in place";
  EXPECT_EQ(VeskModuleUndoController().undoCount(), commands);
}

TEST_F(ConnectUpdateMissingDataFormTest, OkIsOneCommandOnTheWindowsStackAndItsUndoBringsTheNamesBack) {
  MissWeld(joint->stiffenerData()->weldData(), "E70XX SP");
  // The group exists in the library and just the size is unknown, so the picks for this bolt start
  // at list 1.
  MissBolts(joint->boltTopData(), "8.8/S", "M21", "60");
  AsOpened();
  const QByteArray members = MembersBytes();
  TController& undo = VeskModuleUndoController();
  const int commands = undo.undoCount();
  TFormZoziRuvururUpdateMissingData& f = Form(false);
  TFrameVeskConnectUpdateDataEditor* weld = f.frame(Tab("tsJointStiffenerWeld"));
  Pick(*weld, 0, QStringLiteral("E48XX SP"));
  weld->btnUpdate->click();
  TFrameVeskConnectUpdateDataEditor* bolt = f.frame(Tab("tsJointBoltTopData"));
  Pick(*bolt, 1, QStringLiteral("M20"));
  Pick(*bolt, 2, QStringLiteral("60"));
  bolt->btnUpdate->click();
  ASSERT_FALSE(connect->hasMissingData());
  f.btnOK->click();
  ASSERT_EQ(f.result(), QDialog::Accepted);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty());
  // Two updates on two tabs count as one command. An assertion, since the Undo below would
  // otherwise take back something else.
  ASSERT_EQ(undo.undoCount(), commands + 1);
  undo.Undo(job());
  EXPECT_EQ(MembersBytes(), members);
  // The member is restored in place, its joints made again.
  ASSERT_EQ(c1->numberOfConnectJoints(), 1);
  // Read through c1 and not through the fixture's joint pointer, because undo builds the joints
  // anew.
  EXPECT_TRUE(c1->GetConnectJoint(1)->stiffenerData()->weldData()->hasMissingData());
  undo.Redo(job());
  EXPECT_FALSE(connect->hasMissingData());
}

TEST_F(ConnectUpdateMissingDataFormTest, FromAnotherModuleCancelStillPutsBackTheConnectionMembers) {
  // The suite's print runs the form with another module in use.
  auto other = std::make_unique<VeskCommonModelClass>(job());
  // The current model is now not the connection model, so the form cannot rely on the current one
  // to find the members it saves and restores.
  job()->setCurrentModel(other.get());
  MissWeld(joint->rafterSteelData()->webWeldData(), "E70XX SP");
  AsOpened();
  const QByteArray members = MembersBytes();
  TFormZoziRuvururUpdateMissingData& f = Form(false);
  TFrameVeskConnectUpdateDataEditor* weld = f.frame(Tab("tsJointRafterEndPlateWebWeld"));
  Pick(*weld, 0, QStringLiteral("E48XX SP"));
  weld->btnUpdate->click();
  ASSERT_FALSE(connect->hasMissingData());
  f.btnCancel->click();
  EXPECT_EQ(MembersBytes(), members);
  EXPECT_TRUE(c1->GetConnectJoint(1)->rafterSteelData()->webWeldData()->hasMissingData());
  // The other model dies at the end of this scope, so the job is pointed away from it first.
  job()->setCurrentModel(connect);
}

TEST_F(ConnectUpdateMissingDataFormTest, AGroupMadeInTheBoltEditorUnderTheMissingNameResolvesTheJoints) {
  MissBolts(joint->boltTopData(), "Imported 8.8/S", "M20", "65");
  MissBolts(joint->boltBottomData(), "Imported 8.8/S", "M20", "65");
  // The registration outlives this test, so the factory found here is kept and put back straight
  // after the click.
  const VeskLibraryEditorFactory before = LibraryEditorFactoryOf(VeskLibraryEditorSet::BoltGroups);
  RegisterLibraryEditor(VeskLibraryEditorSet::BoltGroups, [this](QWidget*) -> std::unique_ptr<QDialog> {
    return std::make_unique<EditingLibraryDialog>([this] {
      // Builds the least that matches the missing name in full: group, size and length. A
      // different length would leave the joints unresolved.
      VeskBoltGroupClass* group = bolts()->CreateAndAddBoltGroup();
      group->setName(QStringLiteral("Imported 8.8/S"));
      VeskBoltClass* bolt = group->CreateAndAddBolt();
      bolt->setName(QStringLiteral("M20"));
      bolt->CreateAndAddLength()->setSize(65);
    });
  });
  TFormZoziRuvururUpdateMissingData& f = Form(false);
  const int top = Tab("tsJointBoltTopData");
  const int bottom = Tab("tsJointBoltBottomData");
  ExpectIcons({top, bottom});
  // Shows that the joint is listed before the edit, so the zero counts at the end mean something.
  ASSERT_EQ(f.frame(top)->lvAvaliableMarks->count(), 1);
  f.btnBoltProperties->click();
  RegisterLibraryEditor(VeskLibraryEditorSet::BoltGroups, before);
  EXPECT_FALSE(joint->boltTopData()->hasMissingData());
  // Resolved under its old name, with no pick and no Update click.
  EXPECT_EQ(joint->boltTopData()->boltGBLName(), QStringLiteral("Imported 8.8/S, M20, 65"));
  ExpectIcons({});
  // Every bolt frame lists the joints again: none is left to repair.
  for (const char* sheet : {"tsJointBoltTopData", "tsJointBoltBottomData", "tsJointColumnCapPlateBolt",
                            "tsJointRafterCapPlateBolt"}) {
    EXPECT_EQ(f.frame(Tab(sheet))->lvAvaliableMarks->count(), 0) << sheet;
    EXPECT_EQ(f.frame(Tab(sheet))->labelNumMarks->text(), QStringLiteral("0 faulty mark joints in current job"));
  }
}

TEST_F(ConnectUpdateMissingDataFormTest, TheSequenceRunsTheConnectionFormAndSkipsAJobWithoutConnections) {
  ASSERT_TRUE(HasMissingDataForm(jm_Connect));
  MissWeld(joint->rafterSteelData()->flangeWeldData(), "E70XX SP");
  Settings()->systemData.MissingDataType = 7;
  // Scheduled before the click because OK runs the connection form modally and does not return
  // until it closes; the timer fires inside that form's event loop and cancels it.
  QTimer::singleShot(0, [] {
    auto* shown = qobject_cast<TFormZoziRuvururUpdateMissingData*>(QApplication::activeModalWidget());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->windowTitle(), QStringLiteral("Update Connect missing properties"));
    shown->btnCancel->click();
  });
  TFormVeskUpdateMissingData dialog;
  dialog.InitialiseData(road->job(), job(), Settings());
  dialog.show();
  dialog.btnOK->click();
  // The module counts as shown although its form was cancelled.
  EXPECT_EQ(dialog.shownModules, QList<VeskJobModuleSet>{jm_Connect});
  EXPECT_TRUE(c1->GetConnectJoint(1)->rafterSteelData()->flangeWeldData()->hasMissingData());

  // A job without a connection model has no connection step.
  job()->setCurrentModel(nullptr);
  // The current model was cleared first, so the job does not keep pointing to a model it gives up
  // here; connect is then nulled for the same reason.
  job()->setModuleModel(jm_Connect, nullptr);
  connect = nullptr;
  TFormVeskUpdateMissingData again;
  again.InitialiseData(road->job(), job(), Settings());
  again.show();
  // No timer is set this time: no modal form may open, and nothing here would close one.
  again.btnOK->click();
  EXPECT_TRUE(again.shownModules.isEmpty());
}

}  // namespace
