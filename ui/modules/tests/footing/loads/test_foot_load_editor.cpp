// The footing load editor driven as a user does: the two grids and their
// entries, add, copy and delete, the reactions under the mouse, the picks
// from frame nodes and the member viewer, Cancel and OK.
#include <QGroupBox>
#include <QTabWidget>

#include "DodeDizuDurationFactorsEditor.h"
#include "DodeDizuFootingCalculation.h"
#include "DodeDizuLoadEditor.h"
#include "DodeDizuMemberLoadsFromFrameEditor.h"
#include "DodeDizuLoadReactions.h"
#include "EventWaits.h"
#include "FootLoadsTestSupport.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskMarkStateHint.h"
#include "VeskRounding.h"
#include "VeskSystemData.h"

namespace foot_loads_test {
namespace {

// The helpers put loads straight into the footing's current group. A test uses them before Open to
// give the dialog something to show, and compares Text() or Bytes() to see whether the mark has
// changed.
class FootLoadEditorTest : public FootLoadsTest {
 protected:
  void TearDown() override {
    editor.reset();
    // The viewer's registration outlives a single test, and one test registers a callback that
    // refers to its own local variables. Clearing it here keeps that callback from being called
    // after those variables are gone.
    RegisterFootCompMemberViewer({});
    FootLoadsTest::TearDown();
  }
  // The type and the add-on-show flag have to be set before the editor is initialised and shown,
  // as they decide the tab in front and whether a load is added. A second call destroys the
  // previous editor, and references to it end there.
  TFormDodeDizuLoadEditor& Open(LoadEditorTypeSet type = let_Member, bool addOnShow = false) {
    editor = std::make_unique<TFormDodeDizuLoadEditor>();
    editor->editorType = type;
    editor->addOnShow = addOnShow;
    editor->InitialiseData(nullptr, job.model.get(), &settings());
    editor->show();
    EXPECT_TRUE(WaitExposed(editor.get()));
    return *editor;
  }
  // Bypasses the dialog's mark list, so a load can also name a mark that does not exist, such as
  // "B9".
  DodeDizuMemberLoadClass* AddMemberLoad(const char* mark, int reaction) {
    DodeDizuMemberLoadClass* load = group()->CreateAndAddMemberLoad();
    load->setMarkName(QLatin1String(mark));
    load->setReactionNumber(reaction);
    return load;
  }
  // Sets the name and the value but no action flag, so the load counts as no gravity force until
  // that is ticked.
  DodeDizuAdditionalLoadClass* AddAdditional(const char* name, double force) {
    DodeDizuAdditionalLoadClass* load = group()->CreateAndAddAdditionalLoad();
    load->setName(QLatin1String(name));
    load->setForce(force);
    return load;
  }
  std::unique_ptr<TFormDodeDizuLoadEditor> editor;
};

TEST_F(FootLoadEditorTest, OpensOnTheTabAskedForAndAddsOneLoadWhenAsked) {
  // The numbers of member and additional loads expected after opening. Exactly one of them is 1,
  // so a load added to the wrong list would show.
  struct Case {
    LoadEditorTypeSet type;
    int members, additional;
    const char* shot;
  } cases[] = {{let_Member, 1, 0, "foot_load_editor_member"}, {let_Additional, 0, 1, "foot_load_editor_additional"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    TFormDodeDizuLoadEditor& e = Open(c.type, true);
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Load editor"));
    EXPECT_EQ(e.PageControl->currentWidget(), c.type == let_Member ? e.tsMemberLoads : e.tsAdditionalLoads);
    ASSERT_EQ(group()->numberOfMemberLoads(), c.members);
    ASSERT_EQ(group()->numberOfAdditionalLoads(), c.additional);
    if (c.members) {
      const DodeDizuMemberLoadClass* load = group()->GetMemberLoad(1);
      // The model's first beam/column mark, its first reaction, nothing ticked.
      EXPECT_EQ(load->markName(), QStringLiteral("B1"));
      EXPECT_EQ(load->description(), QStringLiteral("Beam B1"));
      EXPECT_EQ(load->reactionNumber(), 1);
      EXPECT_TRUE(load->memberLoadData.CompCalculated);
      EXPECT_FALSE(load->useGravityForce() || load->useAxialForce());
      EXPECT_EQ(e.sgMemberLoads->CellText(0, TFormDodeDizuLoadEditor::mc_Mark), QStringLiteral("B1"));
      EXPECT_EQ(e.sgMemberLoads->CellText(0, TFormDodeDizuLoadEditor::mc_Description), QStringLiteral("Beam B1"));
      EXPECT_EQ(e.sgMemberLoads->CellText(0, TFormDodeDizuLoadEditor::mc_Reaction), QStringLiteral("1"));
    } else {
      EXPECT_EQ(group()->GetAdditionalLoad(1)->name(), QStringLiteral("Additional load 1"));
      EXPECT_EQ(e.sgAdditionalLoads->CellText(0, TFormDodeDizuLoadEditor::ac_Force), QStringLiteral("0.00"));
    }
    SaveReviewShot(&e, c.shot);
    e.btnCancel->click();
    ASSERT_EQ(group(), F1()->GetLoadCollection(1)) << "the opener's group is found again";
    // Cancel also takes back the load that was added on show, which leaves the group empty for the
    // next case.
    EXPECT_EQ(group()->numberOfMemberLoads() + group()->numberOfAdditionalLoads(), 0);
  }
  // Headings as the user reads them.
  TFormDodeDizuLoadEditor& e = Open();
  const QStringList member = {"Reaction mark", "Mark description", "Reaction num", "Fx", "Mx", "Fy", "My", "Fa"};
  // Column 0 carries none of the listed headings, so the heading at list position c - 1 belongs to
  // column c.
  for (int c = 1; c <= member.size(); ++c)
    EXPECT_EQ(e.sgMemberLoads->horizontalHeaderItem(c)->text(), member.at(c - 1));
  const QStringList additional = {"Load name", "Load description", "Load value", "Fx", "Mx", "Fy", "My"};
  for (int c = 1; c <= additional.size(); ++c)
    EXPECT_EQ(e.sgAdditionalLoads->horizontalHeaderItem(c)->text(), additional.at(c - 1));
  EXPECT_EQ(e.btnAddMember->text(), QStringLiteral("&Add"));
  EXPECT_EQ(e.btnCopyMember->text(), QStringLiteral("Co&py"));
  EXPECT_EQ(e.btnDeleteAdditional->text(), QStringLiteral("&Delete"));
  // Nothing to copy or delete on the empty row; no frame model, no viewer.
  EXPECT_TRUE(e.sgMemberLoads->IsPlaceholderRow(0));
  EXPECT_TRUE(e.btnAddMember->isEnabled());
  EXPECT_FALSE(e.btnCopyMember->isEnabled());
  EXPECT_FALSE(e.btnDeleteMember->isEnabled());
  EXPECT_FALSE(e.btnAddMF->isEnabled());
  EXPECT_FALSE(e.btnMember->isEnabled());
  EXPECT_FALSE(e.btnDurationFactors->isEnabled());
}

TEST_F(FootLoadEditorTest, WithoutABeamColumnModelOnlyAdditionalLoadsAreAdded) {
  job.model->setModuleModel(jm_Comp, nullptr);
  // The job's own pointer is reset together with the module, so that nothing later reaches for the
  // model just removed.
  job.comp = nullptr;
  DodeDizuMemberLoadClass* stale = AddMemberLoad("B1", 1);
  TFormDodeDizuLoadEditor& e = Open(let_Member, true);
  EXPECT_TRUE(e.markList().isEmpty());
  // The editor was asked to add a load on show, but there is no mark to take it from. The one load
  // counted is the one put in beforehand.
  EXPECT_EQ(group()->numberOfMemberLoads(), 1);
  EXPECT_FALSE(e.btnAddMember->isEnabled());
  EXPECT_FALSE(e.btnAddMF->isEnabled());
  e.sgMemberLoads->SelectCell(0, TFormDodeDizuLoadEditor::mc_Description);
  // The load keeps its mark; its reactions cannot be shown.
  EXPECT_FALSE(e.btnMember->isEnabled());
  EXPECT_TRUE(e.btnDeleteMember->isEnabled());
  e.ShowReactionsAt(0, TFormDodeDizuLoadEditor::mc_Fa);
  EXPECT_EQ(e.lblReactionHeader->text(), QStringLiteral("Selected COMP mark is not calculated"));
  EXPECT_EQ(stale->markName(), QStringLiteral("B1"));
  EXPECT_TRUE(e.btnAddAdditional->isEnabled());
}

TEST_F(FootLoadEditorTest, HeldMarksAreNotOfferedYetTheFirstMarkDefaultMayBeOne) {
  job.Beam(2)->setCalculationStatus(cst_CalculationHeld);
  TFormDodeDizuLoadEditor& e = Open();
  ASSERT_EQ(e.markList().size(), 1);
  EXPECT_EQ(e.markList().first()->markName(), QStringLiteral("B1"));
  e.btnCancel->click();

  job.Beam(1)->setCalculationStatus(cst_CalculationHeld);
  job.Beam(2)->setCalculationStatus(cst_CalculationPass);
  TFormDodeDizuLoadEditor& held = Open(let_Member, true);
  ASSERT_EQ(held.markList().size(), 1);
  EXPECT_EQ(held.markList().first()->markName(), QStringLiteral("B2"));
  ASSERT_EQ(group()->numberOfMemberLoads(), 1);
  // The default takes the model's first mark, not the first one offered. So the new load names the
  // held B1 although the list holds B2 alone, and it is flagged as not calculated.
  EXPECT_EQ(group()->GetMemberLoad(1)->markName(), QStringLiteral("B1"));
  EXPECT_FALSE(group()->GetMemberLoad(1)->memberLoadData.CompCalculated);
}

// A member load shows its mark's status as every mark list does: passed,
// locked, held and not fully checked each by its own icon and hint.
TEST_F(FootLoadEditorTest, AMemberLoadShowsItsMarksStatusAsTheMarkListsDo) {
  const struct {
    CalculationStatusTypeSet status;
    bool locked;
    VeskMarkStateKind kind;
  } cases[] = {{cst_CalculationPass, false, VeskMarkStateKind::CalculatedOk},
               {cst_CalculationPass, true, VeskMarkStateKind::CalculatedOk},
               {cst_CalculationHeld, false, VeskMarkStateKind::Held},
               {cst_CalculationNotFullyChecked, false, VeskMarkStateKind::NotFullyChecked}};
  AddMemberLoad("B1", 1);
  for (const auto& c : cases) {
    // Gives each case its own number in a failure message: the status times ten, plus 1 when the
    // mark is locked.
    SCOPED_TRACE(int(c.status) * 10 + c.locked);
    VeskCompMemberClass* b1 = job.Beam(1);
    b1->setCalculationStatus(c.status);
    b1->setLocked(c.locked);
    const int index = b1->GetStateIndex(nullptr, true);
    const TVeskMarkState state = DecodeMarkStateIndex(index);
    // The beam's state is checked first, so the icon and hint below are compared with those of the
    // status meant by the case.
    ASSERT_EQ(state.kind, c.kind);
    ASSERT_EQ(state.locked, c.locked);
    TFormDodeDizuLoadEditor& e = Open();
    const QTableWidgetItem* cell = e.sgMemberLoads->item(0, TFormDodeDizuLoadEditor::mc_Mark);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->icon().isNull());
    // QIcon has no comparison operator. Equal cache keys mean that the cell shows the very icon
    // the mark lists use for this state.
    EXPECT_EQ(cell->icon().cacheKey(), MarkStateIcon(index).cacheKey());
    EXPECT_EQ(cell->toolTip(), QStringLiteral("B1") + MarkStateHintText(*b1, nullptr, true));
    e.btnCancel->click();
  }
}

TEST_F(FootLoadEditorTest, AMarkOffersOneReactionASupportThatIsNotFree) {
  VeskCompMemberClass* b2 = job.Beam(2);
  // Two spans of 4 m give three supports, and all of them count while none is free.
  ASSERT_EQ(b2->numberOfMemberSupports(), 3);
  EXPECT_EQ(FootReactionNumbers(b2), (QStringList{"1", "2", "3"}));
  // Free, pinned and fixed: two reactions.
  b2->GetMemberSupport(1)->setSupportType(mst_Free);
  b2->GetMemberSupport(3)->setSupportType(mst_Fixed);
  // Reactions are numbered over the supports that are not free: with support 1 free, support 2 is
  // reaction 1 and support 3 is reaction 2.
  EXPECT_EQ(FootReactionNumbers(b2), (QStringList{"1", "2"}));
  // Set again after the support changes, because the list opened below has to offer B2, and a held
  // mark is left out of it.
  b2->setCalculationStatus(cst_CalculationPass);
  EXPECT_TRUE(FootReactionNumbers(nullptr).isEmpty());

  // Picking the mark and its reaction in the grid.
  AddMemberLoad("B1", 1);
  TFormDodeDizuLoadEditor& e = Open();
  ASSERT_EQ(e.markList().size(), 2);
  // Items count from 0 in the order of the mark list, so item 1 is B2.
  Pick(e.sgMemberLoads, 0, TFormDodeDizuLoadEditor::mc_Mark, 1);
  DodeDizuMemberLoadClass* load = group()->GetMemberLoad(1);
  EXPECT_EQ(load->markName(), QStringLiteral("B2"));
  EXPECT_EQ(load->description(), QStringLiteral("Beam B2"));
  EXPECT_EQ(e.sgMemberLoads->CellText(0, TFormDodeDizuLoadEditor::mc_Description), QStringLiteral("Beam B2"));
  // Item 1 of the drop-down is the second reaction, so the stored number is 2, not 1.
  Pick(e.sgMemberLoads, 0, TFormDodeDizuLoadEditor::mc_Reaction, 1);
  EXPECT_EQ(load->reactionNumber(), 2);
  EXPECT_EQ(e.sgMemberLoads->CellText(0, TFormDodeDizuLoadEditor::mc_Reaction), QStringLiteral("2"));
}

TEST_F(FootLoadEditorTest, MemberLoadFlagsAreFreeButAnAdditionalLoadIsAGravityForceOrNothing) {
  AddMemberLoad("B1", 1);
  DodeDizuAdditionalLoadClass* extra = AddAdditional("Tank", 12);
  // From stored data: a lateral flag the grid cannot set.
  extra->setUseLateralForce(true);
  TFormDodeDizuLoadEditor& e = Open();
  using E = TFormDodeDizuLoadEditor;
  // Three of the five actions are ticked and two are left alone, so a column wired to the wrong
  // flag shows up as one flag too many or one missing.
  for (int c : {E::mc_Fx, E::mc_My, E::mc_Fa}) Click(e.sgMemberLoads, 0, c);
  const DodeDizuMemberLoadClass* load = group()->GetMemberLoad(1);
  EXPECT_TRUE(load->useGravityForce());
  EXPECT_FALSE(load->useGravityMoment());
  EXPECT_FALSE(load->useLateralForce());
  EXPECT_TRUE(load->useLateralMoment());
  EXPECT_TRUE(load->useAxialForce());

  e.PageControl->setCurrentWidget(e.tsAdditionalLoads);
  EXPECT_FALSE(e.sgAdditionalLoads->IsCellEditable(0, E::ac_Fy));
  EXPECT_TRUE(e.sgAdditionalLoads->CellChecked(0, E::ac_Fy));
  Click(e.sgAdditionalLoads, 0, E::ac_Fy);  // shown disabled: nothing
  EXPECT_TRUE(extra->useLateralForce());
  // Ticking the gravity force also clears the stored lateral flag, which the grid gives no other
  // way to remove.
  Click(e.sgAdditionalLoads, 0, E::ac_Fx);
  EXPECT_TRUE(extra->useGravityForce());
  EXPECT_FALSE(extra->useLateralForce());
  EXPECT_FALSE(e.sgAdditionalLoads->CellChecked(0, E::ac_Fy));
  Click(e.sgAdditionalLoads, 0, E::ac_Fx);
  EXPECT_FALSE(extra->useGravityForce());
  // With the flag off the gravity force reads 0, although the load was created with a value of 12.
  EXPECT_DOUBLE_EQ(extra->gravityForce(), 0);
}

TEST_F(FootLoadEditorTest, AdditionalLoadEntriesGoThroughTheNumberReader) {
  DodeDizuAdditionalLoadClass* tank = AddAdditional("Tank", 12);
  // The second load is there for the name cases below, where "plant" has to clash with it.
  AddAdditional("Plant", 3);
  TFormDodeDizuLoadEditor& e = Open(let_Additional);
  using E = TFormDodeDizuLoadEditor;
  // The refused entries come first, as they all expect the starting 12 to be untouched; the two
  // accepted ones follow. A comma serves as the decimal sign in "12,5", yet "5,000" is refused
  // rather than read as 5 or 5000, and "1e999" is beyond the range of a double.
  struct Case {
    const char* typed;
    bool taken;
    double force;
  } forces[] = {{"abc", false, 12}, {"nan", false, 12}, {"inf", false, 12}, {"1e999", false, 12},
                {"5,000", false, 12}, {"", false, 12},  {"12,5", true, 12.5}, {"-4.25", true, -4.25}};
  for (const Case& c : forces) {
    SCOPED_TRACE(c.typed);
    messages.clear();
    // Taken anew for each case, so a refused entry is compared with the mark as it was just before
    // the typing.
    const QByteArray before = Bytes();
    Type(e.sgAdditionalLoads, 0, E::ac_Force, QLatin1String(c.typed));
    EXPECT_DOUBLE_EQ(tank->force(), c.force);
    if (c.taken) {
      EXPECT_EQ(e.sgAdditionalLoads->CellText(0, E::ac_Force), QString::asprintf("%.2f", c.force));
      EXPECT_TRUE(messages.dialogs().isEmpty() && messages.errors().isEmpty());
    } else {
      EXPECT_EQ(Bytes(), before) << "a refused entry changes nothing";
      // After a refusal the cell must show the stored value again and not the text that was typed.
      EXPECT_EQ(e.sgAdditionalLoads->CellText(0, E::ac_Force), QStringLiteral("12.00"));
      EXPECT_EQ(messages.count(), 1);
    }
  }
  // Names: none, another's in other letters, blanks round it.
  struct Name {
    const char* typed;
    const char* stored;
    const char* message;
  } names[] = {{"  ", "Tank", "No Load Name has been entered"},
               {"plant", "Tank", "The Load Name 'plant' already exists in the list."},
               {" Water tank ", "Water tank", nullptr}};
  for (const Name& n : names) {
    SCOPED_TRACE(n.typed);
    messages.clear();
    Type(e.sgAdditionalLoads, 0, E::ac_Name, QLatin1String(n.typed));
    EXPECT_EQ(tank->name(), QLatin1String(n.stored));
    EXPECT_EQ(e.sgAdditionalLoads->CellText(0, E::ac_Name), QLatin1String(n.stored));
    if (n.message) {
      ASSERT_EQ(messages.count(), 1);
      EXPECT_EQ(messages.records().first().Text, QLatin1String(n.message));
    } else {
      EXPECT_EQ(messages.count(), 0);
    }
  }
  Type(e.sgAdditionalLoads, 0, E::ac_Description, QStringLiteral("On the roof"));
  EXPECT_EQ(tank->description(), QStringLiteral("On the roof"));
}

TEST_F(FootLoadEditorTest, AddCopyAndDeleteWithTheQuestion) {
  TFormDodeDizuLoadEditor& e = Open(let_Additional);
  e.btnAddAdditional->click();
  e.btnAddAdditional->click();
  ASSERT_EQ(group()->numberOfAdditionalLoads(), 2);
  EXPECT_EQ(group()->GetAdditionalLoad(2)->name(), QStringLiteral("Additional load 2"));
  // The load just added becomes the current row.
  EXPECT_EQ(e.sgAdditionalLoads->currentRow(), 1);
  // Gives the first load a value that the second does not have, so the copy's 7.5 shows which row
  // was copied.
  Type(e.sgAdditionalLoads, 0, TFormDodeDizuLoadEditor::ac_Force, QStringLiteral("7.5"));
  e.sgAdditionalLoads->SelectCell(0, TFormDodeDizuLoadEditor::ac_Name);
  e.btnCopyAdditional->click();
  ASSERT_EQ(group()->numberOfAdditionalLoads(), 3);
  // The copy takes the load and the next free name.
  EXPECT_EQ(group()->GetAdditionalLoad(3)->name(), QStringLiteral("Additional load 3"));
  EXPECT_DOUBLE_EQ(group()->GetAdditionalLoad(3)->force(), 7.5);

  e.PageControl->setCurrentWidget(e.tsMemberLoads);
  e.btnAddMember->click();
  e.sgMemberLoads->SelectCell(0, TFormDodeDizuLoadEditor::mc_Mark);
  // With B2 chosen and the axial force ticked, the load differs from a newly added one, which
  // would be B1 with nothing ticked. The copy below can then not be mistaken for a plain add.
  Pick(e.sgMemberLoads, 0, TFormDodeDizuLoadEditor::mc_Mark, 1);
  Click(e.sgMemberLoads, 0, TFormDodeDizuLoadEditor::mc_Fa);
  e.btnCopyMember->click();
  ASSERT_EQ(group()->numberOfMemberLoads(), 2);
  EXPECT_EQ(group()->GetMemberLoad(2)->markName(), QStringLiteral("B2"));
  EXPECT_TRUE(group()->GetMemberLoad(2)->useAxialForce());

  // The count is a function and not a number, since it is read again after each click.
  struct Case {
    const char* what;
    QPushButton* button;
    TVeskCellGrid* grid;
    const char* subject;
    std::function<int()> count;
  } cases[] = {{"member", e.btnDeleteMember, e.sgMemberLoads, "the selected member load?",
                [this] { return group()->numberOfMemberLoads(); }},
               {"additional", e.btnDeleteAdditional, e.sgAdditionalLoads, "the selected additional load?",
                [this] { return group()->numberOfAdditionalLoads(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The grid's parent is its tab page, so this brings the right tab to the front before its row
    // is selected and its button clicked.
    e.PageControl->setCurrentWidget(c.grid->parentWidget());
    c.grid->SelectCell(0, 1);
    const int before = c.count();
    // Cleared before the first click, so exactly one prompt is counted. The second click asks
    // again, but its prompt is not counted.
    messages.clear();
    messages.queueAnswer(false);
    c.button->click();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.records().first().Text,
              QStringLiteral("Are you sure you wish to delete ") + QLatin1String(c.subject) +
                  QStringLiteral("\n\n(See Set>System>Preferences>General to remove this prompt)"));
    EXPECT_EQ(c.count(), before) << "No keeps the load";
    messages.queueAnswer(true);
    c.button->click();
    EXPECT_EQ(c.count(), before - 1);
    EXPECT_EQ(c.grid->DataRowCount(), before - 1);
  }
  // Without the question: gone at once, the last row left empty.
  settings().systemData.ConfirmToDelete = false;
  messages.clear();
  e.PageControl->setCurrentWidget(e.tsMemberLoads);
  e.sgMemberLoads->SelectCell(0, 1);
  e.btnDeleteMember->click();
  EXPECT_EQ(messages.count(), 0);
  // One load was added and copied, which made two. The case above deleted one and this click the
  // other, so the grid falls back to its placeholder row.
  EXPECT_EQ(group()->numberOfMemberLoads(), 0);
  EXPECT_TRUE(e.sgMemberLoads->IsPlaceholderRow(0));
  EXPECT_FALSE(e.btnDeleteMember->isEnabled());
}

TEST_F(FootLoadEditorTest, CancelPutsTheMarkBackByteForByteAndOkLeavesOneStep) {
  AddMemberLoad("B1", 1)->setUseGravityForce(true);
  AddAdditional("Tank", 12);
  // The actions read back from the beams, as the footing window has them.
  foot->UpdateReactionData(job.comp);
  const QString text = Text();
  TFormDodeDizuLoadEditor& e = Open();
  e.btnAddMember->click();
  // Row 1 is the load just added; the one put in before opening is row 0.
  Click(e.sgMemberLoads, 1, TFormDodeDizuLoadEditor::mc_Mx);
  e.PageControl->setCurrentWidget(e.tsAdditionalLoads);
  Type(e.sgAdditionalLoads, 0, TFormDodeDizuLoadEditor::ac_Force, QStringLiteral("20"));
  e.sgAdditionalLoads->SelectCell(0, 1);
  // Turned off because no answer is queued for the delete that follows.
  settings().systemData.ConfirmToDelete = false;
  e.btnDeleteAdditional->click();
  // An added load, a new value and a deleted load have changed the mark by now, so the comparison
  // after Cancel means something.
  ASSERT_NE(Text(), text);
  e.btnCancel->click();
  EXPECT_EQ(Text(), text);
  EXPECT_FALSE(VeskModuleUndoController().CanUndo()) << "Cancel leaves no step";

  TFormDodeDizuLoadEditor& ok = Open(let_Additional);
  ok.btnAddAdditional->click();
  // Taken before OK is clicked: the edits are already in the mark, and OK must add nothing to them
  // but the undo step.
  const QByteArray after = Bytes();
  ok.btnOK->click();
  EXPECT_EQ(ok.result(), QDialog::Accepted);
  EXPECT_EQ(Bytes(), after);
  ASSERT_EQ(group()->numberOfAdditionalLoads(), 2);
  // One step on the window's stack takes the dialog's work back.
  ASSERT_TRUE(VeskModuleUndoController().CanUndo());
  VeskModuleUndoController().Undo(job.model.get());
  // Undo goes back to the state before the dialog opened, not merely before its last edit: the
  // additional loads return from 2 to 1.
  EXPECT_EQ(Text(), text);
  EXPECT_FALSE(VeskModuleUndoController().CanUndo());
}

TEST_F(FootLoadEditorTest, TheMouseOverAnActionShowsItsReactionInEachCombination) {
  DodeDizuMemberLoadClass* load = AddMemberLoad("B1", 1);
  AddMemberLoad("B9", 1);  // no such mark
  TFormDodeDizuLoadEditor& e = Open();
  VeskCompMemberClass* b1 = job.Beam(1);
  const VeskRoundingClass* round = settings().forceRound();
  ASSERT_TRUE(round);
  // R = wL/2 = 5 x 4 / 2 = 10 kN, working stress, combination 1 (1.0 G).
  const TFootReactionText hand = FootReactionText(*b1, *load, flc_Fx, 1, false, round);
  // The text is the combination's heading, an equals sign and the value as the settings round it,
  // with a blank at either end.
  EXPECT_EQ(hand.text, QStringLiteral(" ") + b1->GetCombinedHeading(1, lat_XAxis) + QStringLiteral(" = ") +
                           round->GetString(10.0) + QStringLiteral(" kN "));
  EXPECT_TRUE(hand.applied);

  const QPoint fx = e.sgMemberLoads->visualRect(At(e.sgMemberLoads, 0, TFormDodeDizuLoadEditor::mc_Fx)).center();
  // Two moves: a pointer an earlier test left at fx moves no more.
  QTest::mouseMove(e.sgMemberLoads->viewport(), fx + QPoint(1, 0));
  QTest::mouseMove(e.sgMemberLoads->viewport(), fx);
  QCoreApplication::processEvents();
  EXPECT_TRUE(e.lblReactionHeader->isVisible());
  EXPECT_EQ(e.lblReactionHeader->text(), QStringLiteral("Reactions at Selected Location"));
  // The labels count from 0 and the combinations from 1, so label 0 shows combination 1.
  EXPECT_EQ(e.lblReactions[0]->text(), hand.text);
  SaveReviewShot(&e, "foot_load_editor_reactions");
  // A combination the beam does not have stays empty.
  const int combinations = b1->calculationDataX()->LCCollection()->numberOfLoadCombinations();
  // Label 14 belongs to combination 15, so it must be empty only when the beam has fewer than 15
  // combinations.
  if (combinations < 15) EXPECT_TRUE(e.lblReactions[14]->text().isEmpty());

  // Row 1 is the load that names "B9". The header then carries the reason and the value labels are
  // emptied.
  e.ShowReactionsAt(1, TFormDodeDizuLoadEditor::mc_Fx);
  EXPECT_EQ(e.lblReactionHeader->text(), QStringLiteral("Selected COMP mark is not calculated"));
  EXPECT_TRUE(e.lblReactions[0]->text().isEmpty());
  // Off the action columns: nothing and no header.
  e.ShowReactionsAt(0, TFormDodeDizuLoadEditor::mc_Fx);
  e.ShowReactionsAt(0, TFormDodeDizuLoadEditor::mc_Description);
  EXPECT_FALSE(e.lblReactionHeader->isVisible());
  EXPECT_TRUE(e.lblReactions[0]->text().isEmpty());
  // Leaving the grid clears the values and keeps the header as it was.
  e.ShowReactionsAt(0, TFormDodeDizuLoadEditor::mc_Fx);
  ASSERT_FALSE(e.lblReactions[0]->text().isEmpty());
  QEvent leave(QEvent::Leave);
  // The event is sent straight to the viewport and handled before the call returns, so no real
  // pointer has to leave the grid.
  QCoreApplication::sendEvent(e.sgMemberLoads->viewport(), &leave);
  EXPECT_TRUE(e.lblReactions[0]->text().isEmpty());
  EXPECT_TRUE(e.lblReactionHeader->isVisible());
}

TEST_F(FootLoadEditorTest, LimitStateShowsTheFactoredReaction) {
  DodeDizuMemberLoadClass* load = AddMemberLoad("B1", 1);
  VeskCompMemberClass* b1 = job.Beam(1);
  // The factors are looked up by combination number, so the expected value follows whatever dead
  // load factor the beam applies and no fixed number is written here.
  const VeskCompLoadCombinationFactorsClass* heading =
      b1->appliedLCFactorsCollection()->GetLoadCombinationFactorsByCombinationNumber(1);
  ASSERT_TRUE(heading && heading->lSStrength());
  // Combination 1 is dead load only: R* = factor x wL/2 = factor x 10 kN.
  const double expected = heading->lSStrength()->deadLoad() * 10.0;
  // The flag after the combination number is true here for limit state; the working stress test
  // passes false and gets the plain 10 kN.
  const TFootReactionText t = FootReactionText(*b1, *load, flc_Fx, 1, true, settings().forceRound());
  EXPECT_TRUE(t.text.endsWith(QStringLiteral(" = ") + settings().forceRound()->GetString(expected) +
                              QStringLiteral(" kN ")))
      << t.text.toStdString() << " factor " << heading->lSStrength()->deadLoad();
}

TEST_F(FootLoadEditorTest, ALockedMarkEditsNothing) {
  AddMemberLoad("B1", 1);
  AddAdditional("Tank", 12);
  // Locked before the editor opens. The editor is also asked to add a load on show, and the count
  // below shows that a lock prevents that too.
  F1()->memberData.Locked = true;
  TFormDodeDizuLoadEditor& e = Open(let_Member, true);
  EXPECT_EQ(group()->numberOfMemberLoads(), 1);
  // A row is selected in both grids, so an empty selection cannot be what disables the copy and
  // delete buttons.
  e.sgMemberLoads->SelectCell(0, 1);
  e.sgAdditionalLoads->SelectCell(0, 1);
  for (QPushButton* b : {e.btnAddMember, e.btnCopyMember, e.btnDeleteMember, e.btnAddAdditional, e.btnCopyAdditional,
                         e.btnDeleteAdditional, e.btnDurationFactors})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_FALSE(e.sgMemberLoads->isEnabled());
  EXPECT_FALSE(e.sgAdditionalLoads->isEnabled());
}

TEST_F(FootLoadEditorTest, AnAxialForceWithoutItsAppliedHeadingReadsNothingInGrey) {
  DodeDizuMemberLoadClass* load = AddMemberLoad("B1", 1);
  VeskCompMemberClass* b1 = job.Beam(1);
  ASSERT_TRUE(b1->LCFactorsCollection() && b1->LCFactorsCollection()->numberOfLoadCombinationFactors() >= 1);
  // The applied heading of that name gone.
  b1->LCFactorsCollection()->GetLoadCombinationFactors(1)->setName(QStringLiteral("No such heading"));
  const TFootReactionText t = FootReactionText(*b1, *load, flc_Fa, 1, true, settings().forceRound());
  // Only the end of the text is compared, as the heading in front of it is not the point here:
  // without its matching heading the axial force reads as zero.
  EXPECT_TRUE(t.text.endsWith(QStringLiteral(" = ") + settings().forceRound()->GetString(0.0) + QStringLiteral(" kN ")))
      << t.text.toStdString();
  EXPECT_FALSE(t.applied);
}

TEST_F(FootLoadEditorTest, AddMFTurnsTheTickedNodePicksIntoNewMemberLoadsOnce) {
  AddMemberLoad("B1", 1);
  // "Add" from the frame is offered only when the beam model has a frame, so one is created before
  // the editor opens.
  job.comp->CreateAndAddFrameModel(fmt_MultiFrame);
  TFormDodeDizuLoadEditor& e = Open();
  int runs = 0;
  // Stands in for the node dialog: it fills the group's list of node loads as a user would and
  // reports OK. Turning the ticked entries into member loads is left to the editor.
  e.runMemberLoadsFromFrame = [&](TFormDodeDizuLoadEditor& owner) {
    ++runs;
    EXPECT_TRUE(owner.hasDimmer());
    DodeDizuLoadCollectionClass* g = group();
    EXPECT_EQ(g->numberOfMemberLoadsFromComp(), 0) << "the offered list starts empty";
    g->ClearMemberLoadsForNode();
    auto pick = [&](const char* mark, int reaction, bool tick) {
      DodeDizuMemberLoadForNodeClass* entry = g->CreateAndAddMemberLoadForNode();
      entry->setMarkName(QLatin1String(mark));
      entry->setDescription(QStringLiteral("Beam ") + QLatin1String(mark));
      entry->setReactionNumber(reaction);
      entry->setToApply(tick);
    };
    pick("b1", 1, true);   // already there in other letters
    pick("B2", 3, true);   // new
    pick("B2", 2, false);  // not ticked
    return int(QDialog::Accepted);
  };
  e.UpdateActions();
  ASSERT_TRUE(e.btnAddMF->isEnabled());
  e.btnAddMF->click();
  EXPECT_EQ(runs, 1);
  // Of the three picks, B1 reaction 1 is already in the group whatever its letters, and B2
  // reaction 2 is not ticked. Only B2 reaction 3 is added, which makes 1 + 1 = 2 loads.
  ASSERT_EQ(group()->numberOfMemberLoads(), 2);
  EXPECT_EQ(group()->GetMemberLoad(2)->markName(), QStringLiteral("B2"));
  EXPECT_EQ(group()->GetMemberLoad(2)->reactionNumber(), 3);
  EXPECT_EQ(e.sgMemberLoads->DataRowCount(), 2);
  // Again: nothing doubled.
  e.btnAddMF->click();
  EXPECT_EQ(group()->numberOfMemberLoads(), 2);
  // Cancelled: nothing made.
  e.runMemberLoadsFromFrame = [](TFormDodeDizuLoadEditor&) { return int(QDialog::Rejected); };
  // With the second load moved to reaction 1, the earlier pick of B2 reaction 3 would be new
  // again. If the editor handled its picks after a Cancel, a third load would appear.
  group()->GetMemberLoad(2)->setReactionNumber(1);
  e.btnAddMF->click();
  EXPECT_EQ(group()->numberOfMemberLoads(), 2);
}

// Two entries filled from the frame's nodes and one added and left blank:
// OK gives the group the two reactions only, and the footing's reactions
// stay valid, so its calculation (under a tank's 12 kN too) is not held.
TEST_F(FootLoadEditorTest, AnEntryLeftBlankAfterAddBecomesNoLoadAndHoldsNothing) {
  job.comp->CreateAndAddFrameModel(fmt_MultiFrame);
  // The tank's gravity force is ticked, so the calculation at the end has a load beside the two
  // reactions.
  AddAdditional("Tank", 12)->setUseGravityForce(true);
  TFormDodeDizuLoadEditor& e = Open();
  e.runMemberLoadsFromFrame = [&](TFormDodeDizuLoadEditor&) {
    DodeDizuLoadCollectionClass* g = group();
    g->ClearMemberLoadsForNode();
    for (const char* mark : {"B1", "B2"}) {
      DodeDizuMemberLoadForNodeClass* entry = g->CreateAndAddMemberLoadForNode();
      entry->setMarkName(QLatin1String(mark));
      entry->setReactionNumber(1);
    }
    g->CreateAndAddMemberLoadForNode();  // as "Add" leaves it: ticked, no mark, reaction 0
    return int(QDialog::Accepted);
  };
  e.UpdateActions();
  ASSERT_TRUE(e.btnAddMF->isEnabled());
  e.btnAddMF->click();
  // Three entries were made, all ticked, but the one without a mark and with reaction 0 names no
  // reaction and is passed over.
  ASSERT_EQ(group()->numberOfMemberLoads(), 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_FALSE(group()->GetMemberLoad(i)->markName().isEmpty()) << i;
    EXPECT_EQ(group()->GetMemberLoad(i)->reactionNumber(), 1) << i;
  }
  e.btnOK->click();
  // The reactions have to be read from the beams before they are validated, and the calculation
  // follows last, since it works with them.
  foot->UpdateReactionData(job.comp);
  EXPECT_TRUE(ValidateFootReactions(nullptr, *F1(), &settings(), false));
  F1()->Calculate(true, true, false, &settings(), nullptr);
  // Any status but held will do: the test is about the blank entry not stopping the calculation,
  // not about the footing passing its checks.
  EXPECT_NE(F1()->calculationStatus(), cst_CalculationHeld);
}

TEST_F(FootLoadEditorTest, TheMemberViewerChoosesTheReactionOrTheAxialForce) {
  DodeDizuMemberLoadClass* load = AddMemberLoad("B2", 1);
  VeskCompMemberClass* b2 = job.Beam(2);
  // The rows build on one another, as the load is not reset between them. Starting from reaction
  // 1, the first sets reaction 2 and the gravity force, the second is cancelled and keeps both,
  // and the third adds the axial force and leaves the reaction at 2.
  struct Case {
    const char* what;
    int pick;  // support index selected in the viewer, 0 the axial support
    int result;
    int reaction;
    bool gravity, axial;
  } cases[] = {{"second support", 2, QDialog::Accepted, 2, true, false},
               {"cancelled", 3, QDialog::Rejected, 2, true, false},
               {"axial", 0, QDialog::Accepted, 2, true, true}};
  // Starts at -1, a value the viewer never sets, so a viewer that did not run cannot pass for one
  // that found nothing selected.
  int selectedOnOpen = -1;
  // A viewer has to be registered for the button to be enabled at all. This one does nothing; each
  // case below puts its own in its place.
  RegisterFootCompMemberViewer(
      [](QWidget*, VeskObjectClass*, IVeskJobModel*, VeskSystemDataClass*, VeskCompMemberClass*) { return 0; });
  TFormDodeDizuLoadEditor& e = Open();
  Click(e.sgMemberLoads, 0, TFormDodeDizuLoadEditor::mc_Description);
  ASSERT_TRUE(e.btnMember->isEnabled());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RegisterFootCompMemberViewer([&](QWidget*, VeskObjectClass*, IVeskJobModel*, VeskSystemDataClass*,
                                     VeskCompMemberClass* member) {
      selectedOnOpen = 0;
      for (int i = 1; i <= member->numberOfMemberSupports(); ++i)
        if (member->GetMemberSupport(i)->selected()) selectedOnOpen = i;
      // The support selected on opening is cleared first, so that the case's pick is the only
      // selection the editor finds afterwards.
      member->SetSupportsSelected(false);
      if (c.pick)
        member->SetSupportSelected(true, c.pick);
      else
        member->SetAxialSupportSelected(true);
      return c.result;
    });
    // Kept before the viewer runs, because the load's reaction may have changed by the time the
    // selection on opening is checked.
    const int reactionBefore = load->reactionNumber();
    // A double click on the description runs it as the button does.
    if (c.pick == 2)
      QTest::mouseDClick(e.sgMemberLoads->viewport(), Qt::LeftButton, {},
                         e.sgMemberLoads->visualRect(At(e.sgMemberLoads, 0, TFormDodeDizuLoadEditor::mc_Description)).center());
    else
      e.btnMember->click();
    EXPECT_EQ(selectedOnOpen, b2->GetSupportIndex(reactionBefore)) << "the load's support is selected";
    EXPECT_EQ(load->reactionNumber(), c.reaction);
    EXPECT_EQ(load->useGravityForce(), c.gravity);
    EXPECT_EQ(load->useAxialForce(), c.axial);
    EXPECT_EQ(e.sgMemberLoads->CellText(0, TFormDodeDizuLoadEditor::mc_Reaction), QString::number(c.reaction));
    // The selection lives in the beam model and merely carries the choice to and from the viewer,
    // so it must be gone afterwards, also when the viewer was cancelled.
    for (int i = 1; i <= b2->numberOfMemberSupports(); ++i) EXPECT_FALSE(b2->GetMemberSupport(i)->selected());
  }
  // A load whose mark is gone: no viewer.
  load->setMarkName(QStringLiteral("B9"));
  e.UpdateActions();
  EXPECT_FALSE(e.btnMember->isEnabled());
}

TEST_F(FootLoadEditorTest, CancelAfterTheFrameAndDurationFactorsDialogsLeavesTheMarkAsItWas) {
  AddMemberLoad("B1", 1)->setUseGravityForce(true);
  job.comp->CreateAndAddFrameModel(fmt_MultiFrame)->setName(QStringLiteral("Frame 1"));
  // Brings the load's reaction data and duration factors up to date before the text is taken, so
  // that later differences come from the dialogs.
  foot->UpdateReactionData(job.comp);
  const QString text = Text();
  TFormDodeDizuLoadEditor& e = Open();
  ASSERT_TRUE(e.btnDurationFactors->isEnabled());
  ASSERT_TRUE(e.btnAddMF->isEnabled());
  // A node load added and never filled stays ticked, yet names no
  // reaction: OK makes no member load of it.
  WhenDialogAppears<TFormDodeDizuMemberLoadsFromFrameEditor>([](TFormDodeDizuMemberLoadsFromFrameEditor* d) {
    d->btnAdd->click();
    d->btnOK->click();
  });
  e.btnAddMF->click();
  // The node entry stays in the group's own list after OK, although no member load was made from
  // it.
  ASSERT_EQ(group()->numberOfMemberLoadsForNode(), 1);
  EXPECT_TRUE(group()->GetMemberLoadForNode(1)->toApply());
  ASSERT_EQ(group()->numberOfMemberLoads(), 1);
  EXPECT_EQ(group()->GetMemberLoad(1)->markName(), QStringLiteral("B1"));
  // A multiplier changed, then the factors dialog cancelled: the group back.
  double typed = 0;
  WhenDialogAppears<TFormDodeDizuDurationFactorsEditor>([&](TFormDodeDizuDurationFactorsEditor* d) {
    TVeskCellGrid* g = d->FrameGravityForce->sgFactors;
    Type(g, 0, 2, QStringLiteral("0.5"));
    // Read while the dialog is still open: the typed factor goes into the group at once, so Cancel
    // really has something to put back.
    typed = group()->GetDurationFactor(1)->multiplier();
    d->btnCancel->click();
  });
  e.btnDurationFactors->click();
  EXPECT_DOUBLE_EQ(typed, 0.5);
  // The group is looked up again after Cancel, and its multiplier is back from 0.5 to 1.0.
  EXPECT_DOUBLE_EQ(group()->GetDurationFactor(1)->multiplier(), 1.0);
  EXPECT_EQ(e.sgMemberLoads->DataRowCount(), 1);
  EXPECT_EQ(e.sgMemberLoads->CellText(0, TFormDodeDizuLoadEditor::mc_Mark), QStringLiteral("B1"));
  e.btnCancel->click();
  EXPECT_EQ(Text(), text);
}

TEST_F(FootLoadEditorTest, TheDurationFactorsCancelRefillsTheGrid) {
  AddMemberLoad("B1", 1);
  TFormDodeDizuLoadEditor& e = Open();
  // Without a function to run, the button must be disabled even though the group has a load.
  e.runDurationFactors = nullptr;
  e.UpdateActions();
  EXPECT_FALSE(e.btnDurationFactors->isEnabled()) << "no editor";
  int runs = 0;
  e.runDurationFactors = [&](TFormDodeDizuLoadEditor&) {
    ++runs;
    // As its Cancel leaves the group: new load objects.
    group()->GetMemberLoad(1)->setReactionNumber(7);
    return int(QDialog::Rejected);
  };
  e.UpdateActions();
  ASSERT_TRUE(e.btnDurationFactors->isEnabled());
  e.btnDurationFactors->click();
  EXPECT_EQ(runs, 1);
  // The dialog was rejected, yet the grid must show the 7 that the group now holds. A refill done
  // only after OK would leave the old reaction 1 in the cell.
  EXPECT_EQ(e.sgMemberLoads->CellText(0, TFormDodeDizuLoadEditor::mc_Reaction), QStringLiteral("7"));
}

}  // namespace
}  // namespace foot_loads_test
