// The beam/column repair form: its tree of tabs, the tab it opens on, its
// icons, the OK question, replace mode, and Cancel putting back the
// members and the libraries' tables of chosen replacements.
#include <QApplication>
#include <QComboBox>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QHelpEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

#include "UpdateMaterialDataTestSupport.h"
#include "VeskCompUpdateMaterialDataEditor.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskLibraryLaunchers.h"
#include "LongitudinalBarGroup.h"
#include "VeskBasePlateTimberData.h"
#include "VeskCompAxialSupportMaterialData.h"
#include "VeskCompReinforcement.h"
#include "VeskCompReinforcementData.h"
#include "VeskCompSupport.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskRecentFiles.h"
#include "VeskInputEditorCore.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"

namespace {

using namespace update_material_test;

// Drives the repair form's tabs and buttons without a user and checks the tab in front, the icons,
// the questions asked and the undo entries left behind. Tests that need faulty data put it in the
// job first, then call Form(), which builds and shows the form on that job. Leaf() and Group()
// turn sheet names into the indices the form works with. Answers to questions are queued before
// the button is clicked. The message list and undo controller are shared beyond one test, so they
// are cleared at both ends.
class CompUpdateMissingDataFormTest : public UpdateMaterialDataTest {
 protected:
  void SetUp() override {
    UpdateMaterialDataTest::SetUp();
    WidgetTestApp();
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
  }
  void TearDown() override {
    // The form goes first, while the job and settings it was given still exist, and before the
    // messages are cleared, so whatever its closing reports is cleared too.
    form.reset();
    VeskHeadlessMessages().clear();
    VeskModuleUndoController().Clear();
  }
  TFormVeskCompUpdateMissingData& Form(bool replace) {
    form = std::make_unique<TFormVeskCompUpdateMissingData>();
    // The mode is set before InitialiseData, so the form already knows it when it reads the job.
    // Data must be made missing before this call for the opening tab to reflect it. A second call
    // destroys the earlier form, and references to that one are then dead.
    form->setReplaceMode(replace);
    form->InitialiseData(nullptr, job.get(), &settings);
    form->show();
    QApplication::processEvents();
    return *form;
  }
  static int Leaf(const char* sheet) {
    // The result is a position in the leaves table, the same index that activeLeaf() and
    // leafSheet() use. An unknown name gives -1, so it cannot be mistaken for a real leaf.
    const auto& leaves = CompMissingDataLeaves();
    for (size_t i = 0; i < leaves.size(); ++i)
      if (QLatin1String(leaves[i].sheet) == QLatin1String(sheet)) return int(i);
    return -1;
  }
  static int Group(const char* sheet) {
    // Groups are numbered in a table of their own, so a group index must not be passed where a
    // leaf index is expected.
    const auto& groups = CompMissingDataGroups();
    for (size_t i = 0; i < groups.size(); ++i)
      if (QLatin1String(groups[i].sheet) == QLatin1String(sheet)) return int(i);
    return -1;
  }
  // The sheets whose icon is 3 (missing); every other must show 1.
  void ExpectMissingIconsOnly(std::initializer_list<const char*> missing) {
    auto isMissing = [&](const char* sheet) {
      // Wrapped in QLatin1String to compare the characters; two const char pointers would be
      // compared by address.
      for (const char* m : missing)
        if (QLatin1String(m) == QLatin1String(sheet)) return true;
      return false;
    };
    // Both tables are checked in full, so a caller lists the missing leaf and every group above
    // it. For the right side of the member reinforcement that is three names: the leaf, its side
    // family and Member. A misspelt name matches no sheet, and the real sheet then fails because
    // it is expected to show 1.
    for (size_t i = 0; i < CompMissingDataLeaves().size(); ++i) {
      const char* sheet = CompMissingDataLeaves()[i].sheet;
      EXPECT_EQ(form->imageIndexOf(form->leafSheet(int(i))), isMissing(sheet) ? 3 : 1) << sheet;
    }
    for (size_t g = 0; g < CompMissingDataGroups().size(); ++g) {
      const char* sheet = CompMissingDataGroups()[g].sheet;
      EXPECT_EQ(form->imageIndexOf(form->groupSheet(int(g))), isMissing(sheet) ? 3 : 1) << sheet;
    }
  }
  // Repairs the span material frame's first item with MGP Pine (all items
  // with the same missing names).
  void RepairSpansWithMgpPine() {
    VeskCompUpdateMaterialDataPresenter& p = form->spanMaterialFrame()->presenter();
    Choose(p, P::lvMaterial, "MGP Pine");
    // A failed ASSERT leaves only this helper, not the test that called it, so callers check
    // hasMissingData() or the icons themselves.
    ASSERT_TRUE(p.canUpdate());
    p.Update();
    // The repair goes straight to the presenter and not through the frame's button, so the icons
    // are refreshed by hand here.
    form->RefreshTabIcons();
  }
  std::unique_ptr<TFormVeskCompUpdateMissingData> form;
};

TEST_F(CompUpdateMissingDataFormTest, TheTreeHoldsEveryKindOfDataFromTheStart) {
  // 14 under Member, 18 under Span, 2 under Support, 2 under Load properties.
  int count[4] = {0, 0, 0, 0};
  const auto& groups = CompMissingDataGroups();
  for (const auto& leaf : CompMissingDataLeaves()) {
    // Climbs from the leaf's own group to the top of the tree, where parent is negative. A leaf of
    // the member side family goes from that family to Member and is counted there. The count array
    // has four places, so the top-level groups must be the first four entries of the groups table.
    int g = leaf.group;
    while (groups[size_t(g)].parent >= 0) g = groups[size_t(g)].parent;
    ++count[g];
  }
  // The four counts below add up to this: 14 + 18 + 2 + 2 = 36, so no leaf falls outside the four
  // top tabs.
  EXPECT_EQ(CompMissingDataLeaves().size(), 36u);
  EXPECT_EQ(count[0], 14);
  EXPECT_EQ(count[1], 18);
  EXPECT_EQ(count[2], 2);
  EXPECT_EQ(count[3], 2);
  TFormVeskCompUpdateMissingData& f = Form(false);
  EXPECT_EQ(f.pcMain->count(), 4);
  EXPECT_EQ(f.pcMain->tabText(1), QStringLiteral("Span"));
  // Every tab row scrolls when its tabs do not fit.
  EXPECT_TRUE(f.pcMain->usesScrollButtons());
  // Of the 18 leaves under Span, 8 are direct pages, and the other 10 are reached through the two
  // side families.
  EXPECT_EQ(f.groupPages(Group("tsMemberSpanData"))->count(), 10);  // 8 leaves and two side families
  EXPECT_TRUE(f.groupPages(Group("tsMemberSpanData"))->usesScrollButtons());
  // Nothing missing: the update form opens on Member / Material, all icons 1.
  EXPECT_EQ(f.activeLeaf(), Leaf("tsMemberMaterialData"));
  ExpectMissingIconsOnly({});
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Update Comp missing properties"));
  // Library editors not registered stay present and disabled; the program
  // registers some of them, other tests of this run may have.
  const struct {
    QPushButton* button;
    bool enabled;
  } buttons[] = {{f.btnTimber, HasLibraryEditor(VeskLibraryEditorSet::TimberMaterialProperties)},
                 {f.btnSteel, HasLibraryEditor(VeskLibraryEditorSet::SteelMaterialProperties)},
                 {f.btnConcrete, HasLibraryEditor(VeskLibraryEditorSet::ConcreteMaterialProperties)},
                 {f.btnImportMaterials, HasLibraryEditor(VeskLibraryEditorSet::ImportMaterials)},
                 {f.btnLoadHeadings, true},
                 {f.btnImportLoadHeadings, true}};
  // Visibility is asked relative to the form, so a button that was hidden is told apart from one
  // that is merely disabled.
  for (const auto& b : buttons) {
    EXPECT_TRUE(b.button->isVisibleTo(&f)) << b.button->text().toStdString();
    EXPECT_EQ(b.button->isEnabled(), b.enabled) << b.button->text().toStdString();
  }
}

// The mouse over a tab whose caption is short shows the data it repairs in
// full, in the words of the OK question.
TEST_F(CompUpdateMissingDataFormTest, TheMouseOverALeafTabShowsTheDataItRepairs) {
  TFormVeskCompUpdateMissingData& f = Form(false);
  f.show();
  QApplication::processEvents();
  const struct {
    const char* sheet;
    const char* hint;
  } rows[] = {{"tsMemberSpanCopeOne", "Span cope left data"},
              {"tsSpanRBTop", "Span reinforcement top bar data"},
              {"tsMemberFaciaData", "Member facia data"},
              {"tsLoadLCHeadings", "Load LC headings properties"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.sheet);
    const int leaf = Leaf(row.sheet);
    // A leaf's page sits in the tab widget of its own group, so its tab number there differs from
    // its index in the leaves table and has to be looked up.
    QTabWidget* pages = f.groupPages(CompMissingDataLeaves()[size_t(leaf)].group);
    const int tab = pages->indexOf(f.leafSheet(leaf));
    // indexOf gives -1 when the page is not in that widget.
    ASSERT_GE(tab, 0);
    EXPECT_EQ(pages->tabToolTip(tab), QLatin1String(row.hint));
  }
  // Every leaf has its hint.
  for (const VeskCompMissingDataLeaf& leaf : CompMissingDataLeaves())
    EXPECT_FALSE(LeafHint(leaf).isEmpty()) << leaf.sheet;
  // Over the tab, the bar asks for the tip the user sees.
  QTabWidget* member = f.groupPages(Group("tsMemberData"));
  QTabBar* bar = member->tabBar();
  const int facia = member->indexOf(f.leafSheet(Leaf("tsMemberFaciaData")));
  // tabRect is in the bar's own coordinates, while the help event needs the screen position as
  // well, hence mapToGlobal.
  const QPoint at = bar->tabRect(facia).center();
  QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
  // sendEvent delivers before it returns, so the tip can be read on the next line without waiting
  // for the hover delay.
  QApplication::sendEvent(bar, &help);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Member facia data"));
  SaveReviewShot(&f, "missingdata_form_tab_hint");
  // The tip belongs to the whole application and would otherwise stay up for the next test.
  QToolTip::hideText();
}

TEST_F(CompUpdateMissingDataFormTest, SpanMaterialMissingOnlyOpensSpanMaterialWithItsIconsAlone) {
  TwoRadiataMembers();
  TFormVeskCompUpdateMissingData& f = Form(false);
  EXPECT_EQ(f.activeLeaf(), Leaf("tsMemberSpanMaterialData"));
  EXPECT_EQ(f.pcMain->currentWidget(), f.groupSheet(Group("tsMemberSpanData")));
  // Member, Support and Load properties keep icon 1, as do the other leaves under Span.
  ExpectMissingIconsOnly({"tsMemberSpanData", "tsMemberSpanMaterialData"});
  // Going to Member and back finds the missing leaf again.
  f.pcMain->setCurrentIndex(0);
  // Nothing is missing under Member, so its Material tab is shown.
  EXPECT_EQ(f.activeLeaf(), Leaf("tsMemberMaterialData"));
  f.pcMain->setCurrentIndex(1);
  EXPECT_EQ(f.activeLeaf(), Leaf("tsMemberSpanMaterialData"));
  // Repaired: both icons go to 1.
  RepairSpansWithMgpPine();
  ExpectMissingIconsOnly({});
}

TEST_F(CompUpdateMissingDataFormTest, MemberMaterialMissingOpensMemberMaterial) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("S1"), 1, false);
  NameSteel(m->materialData(), "Universal Beams", "310UB40.4", "300");
  // Guards the set-up: the test means something only while the fixture's library lacks the named
  // size.
  ASSERT_TRUE(comp->hasMissingMemberMaterialData());
  TFormVeskCompUpdateMissingData& f = Form(false);
  EXPECT_EQ(f.activeLeaf(), Leaf("tsMemberMaterialData"));
  ExpectMissingIconsOnly({"tsMemberData", "tsMemberMaterialData"});
}

TEST_F(CompUpdateMissingDataFormTest, OnlyTheRightSideOfTheMemberGroupsOpensThatSide) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("C1"), 1, false);
  NameConcrete(m->materialData(), "Precast", "600x300", "N32");
  LongitudinalBarGroupClass* group = m->materialData()->concreteData()->reinforcement()->CreateAndAddBarGroup();
  VeskCompReinforcementDataClass* right = group->GetSubgroup(bsgt_Right);
  // Only the bar material of the right subgroup gets a name the library does not have.
  right->reinforcementMaterialData.MaterialName.Assign(QStringLiteral("Gone bars"));
  right->FixUp();
  ASSERT_TRUE(comp->GetHasMissingMemberReinforcementGroupData(bsgt_Right));
  // The concrete names must be found in the library. Were the member material missing as well, the
  // form would have a second leaf to choose from and the side would not be tested alone.
  ASSERT_FALSE(comp->hasMissingMemberMaterialData());
  TFormVeskCompUpdateMissingData& f = Form(false);
  EXPECT_EQ(f.activeLeaf(), Leaf("tsMemberRGRight"));
  // The leaf is two tab rows down, so the row in between must have the side family in front as
  // well.
  EXPECT_EQ(f.groupPages(Group("tsMemberData"))->currentWidget(), f.groupSheet(Group("tsMemberReinforcementGroup")));
  ExpectMissingIconsOnly({"tsMemberData", "tsMemberReinforcementGroup", "tsMemberRGRight"});
  // Coming back to the side family finds Right again.
  f.groupPages(Group("tsMemberData"))->setCurrentIndex(0);
  f.groupPages(Group("tsMemberData"))->setCurrentWidget(f.groupSheet(Group("tsMemberReinforcementGroup")));
  EXPECT_EQ(f.activeLeaf(), Leaf("tsMemberRGRight"));
  // The OK question names the side.
  VeskHeadlessMessages().queueResult(mrNo);
  f.btnOK->click();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral(
                "Some of the member reinforcement right group data are missing. Are you sure you wish to continue?")});
}

TEST_F(CompUpdateMissingDataFormTest, OnlyBasePlateDataMissingOpensSupportBasePlateAndAsksOnOk) {
  VeskCompMemberClass* c = AddMember(QStringLiteral("C1"), 1, true);
  c->compData.IsColumn = true;
  // The span gets a section the library has, so the base plate is left as the one fault in the
  // job.
  NameSteel(c->GetMemberSpan(1)->materialData(), "Universal Beams", "310UB46.2", "300");
  ASSERT_TRUE(c->axialMemberSupport());
  VeskCompAxialSupportMaterialDataClass* plate = c->axialMemberSupport()->basePlate();
  ASSERT_TRUE(plate);
  plate->setMaterialType(smt_Timber);
  plate->timber()->timberData.MaterialName.Assign(QStringLiteral("Gone timber"));
  plate->timber()->FixUp();
  ASSERT_TRUE(comp->hasMissingMemberSupportBasePlateData());
  ASSERT_FALSE(comp->hasMissingMemberSupportMaterialData());
  TFormVeskCompUpdateMissingData& f = Form(false);
  EXPECT_EQ(f.activeLeaf(), Leaf("tsAxialSupportBasePlate"));
  ExpectMissingIconsOnly({"tsMemberSupportData", "tsAxialSupportBasePlate"});
  // Moves away from the faulty tab first, so that finding Base plate in front after No shows the
  // OK handler went there and not that the form had never left.
  f.pcMain->setCurrentIndex(0);
  VeskHeadlessMessages().queueResult(mrNo);
  f.btnOK->click();
  EXPECT_EQ(VeskHeadlessMessages().dialogs(),
            QStringList{QStringLiteral(
                "Some of the support base plate material data are missing. Are you sure you wish to continue?")});
  // No keeps the form there, with Support / Base plate in front; Yes closes with OK.
  EXPECT_NE(f.result(), QDialog::Accepted);
  EXPECT_EQ(f.activeLeaf(), Leaf("tsAxialSupportBasePlate"));
  VeskHeadlessMessages().queueResult(mrYes);
  f.btnOK->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(CompUpdateMissingDataFormTest, OkAsksWhileDataIsMissingAndNoKeepsTheFormOpen) {
  TwoRadiataMembers();
  TFormVeskCompUpdateMissingData& f = Form(false);
  f.pcMain->setCurrentIndex(2);  // Support: nothing missing there
  VeskHeadlessMessages().queueResult(mrNo);
  f.btnOK->click();
  ASSERT_EQ(VeskHeadlessMessages().dialogs().size(), 1);
  EXPECT_EQ(VeskHeadlessMessages().dialogs().at(0),
            QStringLiteral("Some of the span material data are missing. Are you sure you wish to continue?"));
  EXPECT_TRUE(f.isVisible());
  EXPECT_NE(f.result(), QDialog::Accepted);
  // The kind still missing is put in front.
  EXPECT_EQ(f.activeLeaf(), Leaf("tsMemberSpanMaterialData"));
  // The earlier answer was used up by the first question, and the second click asks again because
  // nothing has been repaired.
  VeskHeadlessMessages().queueResult(mrYes);
  f.btnOK->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_TRUE(comp->hasMissingData()) << "Yes closes although data is still missing";
}

TEST_F(CompUpdateMissingDataFormTest, OkAfterTheRepairAsksNothingAndPushesOneCommandOfTheRepairedMarks) {
  TwoRadiataMembers();
  AddMember(QStringLiteral("B3"), 1, true);  // complete: not in the command
  // These names are in the library, so B3 has nothing to repair and must stay out of the command's
  // marks.
  NameTimber(Member(3)->GetMemberSpan(1)->materialData(), "MGP Pine", "MGP10", "90", "35");
  job->setCurrentModel(comp);
  TFormVeskCompUpdateMissingData& f = Form(false);
  RepairSpansWithMgpPine();
  EXPECT_FALSE(comp->hasMissingData());
  f.btnOK->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty());
  // Two marks were repaired, but they make one undo entry, so a single Undo must bring both back.
  ASSERT_EQ(VeskModuleUndoController().undoCount(), 1);
  // The cast gives null for a command of another type, and the ASSERT after it stops the test
  // before changedMarks() is read.
  auto* command = dynamic_cast<const VeskCommonEditObjectCommand*>(VeskModuleUndoController().UndoItem(0));
  ASSERT_TRUE(command);
  EXPECT_EQ(command->changedMarks(), (QStringList{QStringLiteral("B1"), QStringLiteral("B2")}));
  // Undo takes the repair back as one step; Redo repeats it.
  VeskModuleUndoController().Undo(job.get());
  EXPECT_TRUE(comp->hasMissingMemberSpanMaterialData());
  VeskModuleUndoController().Redo(job.get());
  EXPECT_FALSE(comp->hasMissingMemberSpanMaterialData());
}

TEST_F(CompUpdateMissingDataFormTest, CancelPutsBackTheMembersAndTheMatchTablesByteForByte) {
  TwoRadiataMembers();
  // Opened from a window of another model (or from the suite, with none in
  // use): the beam/column members are still the ones put back.
  job->setCurrentModel(nullptr);
  // Both snapshots are taken before the form opens, since they are the state that Cancel has to
  // restore.
  const QByteArray members = CompMembersSnapshot(*comp);
  const QByteArray matches = LibraryMatchTablesSnapshot(*comp);
  TFormVeskCompUpdateMissingData& f = Form(false);
  RepairSpansWithMgpPine();
  ASSERT_FALSE(comp->hasMissingData());
  // Proves the repair did change the tables; without a change, finding them equal after Cancel
  // would show nothing.
  ASSERT_NE(LibraryMatchTablesSnapshot(*comp), matches) << "the choice was recorded in the timber library";
  f.btnCancel->click();
  EXPECT_EQ(CompMembersSnapshot(*comp), members);
  EXPECT_EQ(LibraryMatchTablesSnapshot(*comp), matches);
  EXPECT_TRUE(comp->hasMissingMemberSpanMaterialData());
  // A cancelled repair leaves no entry, so the user has no empty step to undo.
  EXPECT_EQ(VeskModuleUndoController().undoCount(), 0);
}

namespace {
// A library editor that does its work when run: a closure, then Cancel.
class StandInLibraryEditor : public QDialog {
 public:
  explicit StandInLibraryEditor(std::function<void()> work) : p_Work(std::move(work)) {}
  // Replaces the modal loop, so nothing waits for a user: the work is done and the result returned
  // within the call. Rejected stands for Cancel even though the library has already been changed.
  int exec() override {
    p_Work();
    return QDialog::Rejected;
  }

 private:
  std::function<void()> p_Work;
};
}  // namespace

TEST_F(CompUpdateMissingDataFormTest, ALibraryEditorCancelledFromTheFormRelinksTheModelAndRefreshesTheFrames) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("S1"), 1, false);
  NameSteel(m->materialData(), "Universal Beams", "310UB40.4", "300");
  // The editor adds the size the job names and is then cancelled: its
  // bracket links the marks again by name.
  SteelMaterialClass* ub = libs()->steelCollection()->GetMaterialByName(QStringLiteral("Universal Beams"));
  // The program's own steel editor comes back when the test ends.
  struct Restore {
    VeskLibraryEditorFactory factory = LibraryEditorFactoryOf(VeskLibraryEditorSet::SteelMaterialProperties);
    ~Restore() { RegisterLibraryEditor(VeskLibraryEditorSet::SteelMaterialProperties, factory); }
  } restore;
  // The factory makes a new dialog at each call. It holds ub as a plain pointer into the job's
  // libraries, so it must not stay registered after the job is gone, which Restore sees to.
  RegisterLibraryEditor(VeskLibraryEditorSet::SteelMaterialProperties, [ub](QWidget*) {
    return std::unique_ptr<QDialog>(std::make_unique<StandInLibraryEditor>([ub] {
      SteelMaterialSizeClass* size = ub->CreateAndAddSize();
      size->setName(QStringLiteral("310UB40.4"));
      // The job names both a size and a grade, so the new size needs grade 300 too. Grades are
      // counted from 1.
      size->GetGrade(1)->setName(QStringLiteral("300"));
    }));
  });
  TFormVeskCompUpdateMissingData& f = Form(false);
  EXPECT_TRUE(f.btnSteel->isEnabled());
  EXPECT_TRUE(f.MenuItemSteelProperties->isEnabled());
  // Each menu item follows its own editor: registering the material editor says nothing about the
  // support grades.
  EXPECT_EQ(f.MenuItemSteelSupportGrade->isEnabled(), HasLibraryEditor(VeskLibraryEditorSet::SteelSupportGrades));
  EXPECT_EQ(f.btnTimber->isEnabled(), HasLibraryEditor(VeskLibraryEditorSet::TimberMaterialProperties));
  // The caption uses the singular for one mark and the plural for none, as the check after the
  // edit shows.
  EXPECT_EQ(f.memberMaterialFrame()->labelNumMarks->text(), QStringLiteral("1 faulty mark in current job"));
  f.MenuItemSteelProperties->trigger();
  EXPECT_FALSE(comp->hasMissingData());
  // Follows the link to the size itself, so a name that merely reads right in the job would not be
  // enough.
  EXPECT_EQ(m->materialData()->steelData()->materialSize()->name(), QStringLiteral("310UB40.4"));
  EXPECT_EQ(f.memberMaterialFrame()->labelNumMarks->text(), QStringLiteral("0 faulty marks in current job"));
  ExpectMissingIconsOnly({});
}

TEST_F(CompUpdateMissingDataFormTest, ReplaceModeShowsNoIconsAndAsksNothing) {
  TwoRadiataMembers();
  TFormVeskCompUpdateMissingData& f = Form(true);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Replace material properties"));
  // The span material is missing here, yet replace mode opens on Member / Material; the update
  // form would open on Span / Material.
  EXPECT_EQ(f.activeLeaf(), Leaf("tsMemberMaterialData"));
  // An index of -1 means no icon at all, unlike the 1 that the update form shows for complete
  // data.
  for (size_t i = 0; i < CompMissingDataLeaves().size(); ++i) EXPECT_EQ(f.imageIndexOf(f.leafSheet(int(i))), -1);
  for (size_t g = 0; g < CompMissingDataGroups().size(); ++g) EXPECT_EQ(f.imageIndexOf(f.groupSheet(int(g))), -1);
  // Span shows its Material; a side family shows Bottom.
  f.pcMain->setCurrentIndex(1);
  EXPECT_EQ(f.activeLeaf(), Leaf("tsMemberSpanMaterialData"));
  f.groupPages(Group("tsMemberSpanData"))->setCurrentWidget(f.groupSheet(Group("tsSpanReinforcementBar")));
  EXPECT_EQ(f.activeLeaf(), Leaf("tsSpanRBBottom"));
  f.btnOK->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  // The span material is still missing at this point, so the silence comes from the mode and not
  // from a repair.
  EXPECT_TRUE(VeskHeadlessMessages().dialogs().isEmpty());
}

TEST_F(CompUpdateMissingDataFormTest, TheStatusBarShowsTheJobPathElidedInTheMiddleWhenTooWide) {
  TFormVeskCompUpdateMissingData& f = Form(false);
  // The 300 letters make the path far too wide for the status bar, so it has to be shortened.
  const QString folder = QStringLiteral("/home/designer/") + QString(300, QLatin1Char('d')) + QLatin1Char('/');
  VeskFileDataClass* last = settings.CreateAndAddFileData();
  last->setLastDataPath(folder);
  last->setLastFileName(QStringLiteral("Smith house"));
  // The settings must report the entry just added as the last path, since the status text is
  // expected to be built from it.
  ASSERT_EQ(settings.lastDataPath(), folder);
  // Called by hand because the path was set after the form had been opened.
  f.UpdateStatusBar();
  const QString shown = f.StatusPath->text();
  EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/"))) << shown.toStdString();
  // The file name was set without an extension, so the form adds it. The start and the end both
  // survive, and the ellipsis character (0x2026) stands for the cut between them.
  EXPECT_TRUE(shown.endsWith(QStringLiteral("Smith house.3VJB"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026)));
  // The tip holds the whole path, so what the bar leaves out can still be read.
  EXPECT_EQ(f.StatusPath->toolTip(), folder + QStringLiteral("Smith house.3VJB"));
}

}  // namespace
