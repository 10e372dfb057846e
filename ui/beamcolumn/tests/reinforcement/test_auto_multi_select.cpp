// The multi-material searches: one candidate per library material (its
// first passing size), sorted by the chosen key; "Calculate" alone leaves
// the mark as it was; the add dialog's alternatives, their limit of nine and
// their one undo step.
#include "AutoSizeSearchTestSupport.h"
#include "FormVeskCompAddMultiAlternativeSizeEditor.h"
#include "FormVeskCompAutoMultiSelectEditor.h"
#include "SpanSteelTestSupport.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskUndoRedo.h"

#include <QMenu>

using namespace auto_size_test;
using comp_window_test::TestCompEditor;

namespace {

// Drives the two multi-material dialogs: one puts a single chosen candidate into the mark, the
// other turns several into alternative marks. The fixture adds library materials, a pass rule
// replaces real design checks, and "Calculate" fills the candidate list from the ticked materials.
// Candidates are then chosen and OK or Cancel pressed, after which the mark, the undo stack and
// the messages are compared with what was recorded before the dialog opened.
class AutoMultiSelectTest : public AutoSizeFixture {
 protected:
  // A steel material whose sizes are 310UB40.4 but for their depth; each
  // costs `cost` per metre.
  SteelMaterialClass* AddSteel(const QString& name, std::initializer_list<double> depths, double cost) {
    auto* libraries = dynamic_cast<VeskMaterialCollectionClass*>(road->model()->materialCollection());
    SteelMaterialClass* m = libraries->steelCollection()->CreateAndAddMaterial();
    m->setName(name);
    m->setTypeOfSteel(UB);
    for (double d : depths) {
      SteelMaterialSizeClass* s = m->CreateAndAddSize();
      // The helper fills the whole record first; name, depth and cost are overwritten afterwards,
      // and it must also have made grade 1, which is renamed below.
      beamcolumn_test::FillSpanSteelUB(*s);
      // The name joins depth and material, as in "310 Beams A", so sizes of different materials
      // cannot share a name.
      s->setName(QStringLiteral("%1 %2").arg(d).arg(name));
      s->setDepth(d);
      s->setApplyUserCost(true);
      s->setUserCost(cost);
      s->GetGrade(1)->setName(QStringLiteral("300"));
    }
    return m;
  }
  void ChooseSteel(SteelMaterialClass* m) {
    b1->materialData()->setSpanMaterialType(smt_Steel);
    // The mark starts on the material's first size, 250 deep for "Beams A", which the pass rule of
    // the tests rejects; FixUp then works from the names.
    b1->materialData()->steelData()->SetNamesFromRecord(m->name(), m->GetSize(1)->name(), QStringLiteral("300"));
    b1->materialData()->steelData()->FixUp();
  }
  template <class Form>
  std::unique_ptr<Form> Open() {
    auto form = std::make_unique<Form>();
    form->InitialiseData(road->job(), road->model(), Settings());
    form->show();
    QApplication::processEvents();
    return form;
  }
  static void TickAll(TFormVeskCompCommonAutoMultiSelectEditor& form) { form.btnSelectAllMaterials->click(); }
  static QStringList Shown() { return VeskHeadlessMessages().texts(VeskMessageKind::mk_Dialog); }
  static double SteelDepth(const VeskCompMemberClass& m) {
    const auto* s = m.materialData()->steelData();
    // Without steel data or a size the depth is 0, which fails a rule of 300 or more instead of
    // crashing the callback.
    return s && s->materialSize() ? s->materialSize()->depth() : 0;
  }
};

}  // namespace

// Compares the two sort orders. By depth it is B 300, A 310, C 360, thus $180, $300, $240; by
// price $180, $240, $300. The two orders differ, so a sort button without effect would be noticed.
TEST_F(AutoMultiSelectTest, OneCandidatePerMaterialSortedByDepthOrPriceAndCalculateAloneChangesNothing) {
  // Passing from 300 deep: "Beams A" 310, "Beams B" 300, "Beams C" 360.
  // Their cost on the 6.000 m mark: 50, 30 and 40 $/m x 6.000 m = $300.00,
  // $180.00 and $240.00.
  SteelMaterialClass* a = AddSteel(QStringLiteral("Beams A"), {250, 310, 360}, 50);
  AddSteel(QStringLiteral("Beams B"), {200, 300, 410}, 30);
  AddSteel(QStringLiteral("Beams C"), {150, 360}, 40);
  ChooseSteel(a);
  Apply(ast_Steel, {asit_SteelSize});
  passes = [](const VeskCompMemberClass& m) { return SteelDepth(m) >= 300; };
  // Taken before the dialog exists, so that everything it does up to Cancel falls between the two
  // snapshots.
  const QByteArray before = MarkBytes();
  auto form = Open<TFormVeskCompAutoMultiSelectEditor>();
  EXPECT_EQ(form->windowTitle(), "Auto multi select editor");
  EXPECT_EQ(form->lblMaterials->text(), "Steel");
  EXPECT_TRUE(form->pcSettings->isTabVisible(3));
  EXPECT_FALSE(form->pcSettings->isTabVisible(0));
  ASSERT_EQ(form->clbMaterials->count(), 3);
  // Calculate waits for at least one ticked material; TickAll below provides it.
  EXPECT_FALSE(form->btnCalculate->isEnabled()) << "no material ticked";
  TickAll(*form);
  form->btnCalculate->click();
  ASSERT_EQ(form->numberOfCandidates(), 3);
  EXPECT_TRUE(form->candidateText(1).endsWith(" $180.00")) << form->candidateText(1).toStdString();
  EXPECT_TRUE(form->candidateText(2).endsWith(" $300.00")) << form->candidateText(2).toStdString();
  EXPECT_TRUE(form->candidateText(3).endsWith(" $240.00")) << form->candidateText(3).toStdString();
  // Grid rows count from 0 and candidates from 1, so row 0 shows candidate 1.
  EXPECT_EQ(form->CandidateGrid->CellText(0, 1), form->candidateText(1)) << "by depth: 300, 310, 360";
  form->rbSort[4]->click();
  SaveReviewShot(form.get(), "comp_auto_multi_select_editor");
  EXPECT_TRUE(form->candidateText(1).endsWith(" $180.00"));
  EXPECT_TRUE(form->candidateText(2).endsWith(" $240.00"));
  EXPECT_TRUE(form->candidateText(3).endsWith(" $300.00"));
  EXPECT_FALSE(form->btnOK->isEnabled()) << "no candidate chosen";
  // Calculate then Cancel: the mark byte for byte.
  form->btnCancel->click();
  EXPECT_EQ(MarkBytes(), before);
  // A tries 250 and 310, B 200 and 300, C 150 and 360. Only the count is used, because the
  // recorded texts are made from the mark's timber data, not its steel.
  EXPECT_EQ(tried.size(), 2 + 2 + 2) << "each material up to its first pass";
}

TEST_F(AutoMultiSelectTest, OKPutsTheChosenCandidateIntoTheMarkAsOneStep) {
  SteelMaterialClass* a = AddSteel(QStringLiteral("Beams A"), {250, 310, 360}, 50);
  AddSteel(QStringLiteral("Beams B"), {200, 300, 410}, 30);
  ChooseSteel(a);
  Apply(ast_Steel, {asit_SteelSize});
  passes = [](const VeskCompMemberClass& m) { return SteelDepth(m) >= 300; };
  const QByteArray before = MarkBytes();
  // Counted before the dialog opens, so that steps added by the calculation would show as well as
  // the one from OK.
  const int undos = VeskModuleUndoController().undoCount();
  auto form = Open<TFormVeskCompAutoMultiSelectEditor>();
  TickAll(*form);
  form->btnCalculate->click();
  ASSERT_EQ(form->numberOfCandidates(), 2);
  // The calculation has tried other sizes on the mark by now, but until OK it must stand on its
  // first size again.
  EXPECT_EQ(SteelDepth(*b1), 250) << "still the mark's own size";
  // Choose counts from 0, unlike candidateText, so 1 is the second candidate.
  form->Choose(1);  // by depth: 300 of B, 310 of A
  ASSERT_TRUE(form->btnOK->isEnabled());
  form->btnOK->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(SteelDepth(*b1), 310);
  EXPECT_EQ(b1->materialData()->steelData()->material()->name(), "Beams A");
  ASSERT_EQ(VeskModuleUndoController().undoCount(), undos + 1);
  // The mark is looked up by name for the comparison, which therefore does not lean on the b1
  // pointer after the undo.
  VeskModuleUndoController().Undo(road->model());
  EXPECT_EQ(MarkBytes(), before);
}

namespace {

// Starts from a primary mark that already has six size alternatives, B1~S1 to B1~S6. That leaves
// room for three under the limit of nine while five candidates are on offer.
class AddAlternativesTest : public AutoMultiSelectTest {
 protected:
  void SetUp() override {
    AutoMultiSelectTest::SetUp();
    // Five timber materials; the fake passes every size: one candidate each.
    for (const char* name : {"Pine 2", "Pine 3", "Pine 4", "Pine 5", "Pine 6"})
      AddTimber(QString::fromLatin1(name), {90, 140}, {45});
    // Depth is the only step that takes part, so the width stays at the single 45 and the first
    // depth tried, 90, becomes the candidate.
    Apply(ast_Timber, {asit_TimberDepth});
    for (int i = 1; i <= 6; ++i) Add(QStringLiteral("B1~S%1").arg(i), mt_CompAltSize, b1);
    // Run after the last alternative is added, so that the indexes cover all six.
    model->UpdateAlternativeIndexes(b1);
  }
  QStringList Marks() const {
    QStringList marks;
    for (int i = 1; i <= model->numberOfMembers(); ++i) marks << model->GetMember(i)->markName();
    // Sorted, so that two lists compare by the marks they hold and not by the model's order.
    marks.sort();
    return marks;
  }
  // The add dialog on the current mark with five candidates ticked.
  std::unique_ptr<TFormVeskCompAddMultiAlternativeSizeEditor> AddFive() {
    auto form = Open<TFormVeskCompAddMultiAlternativeSizeEditor>();
    // The mark's own "MGP10 pine" is left out; the five pines remain, one candidate each.
    for (int i = 0; i < form->clbMaterials->count(); ++i)
      form->clbMaterials->item(i)->setCheckState(form->clbMaterials->item(i)->text() == "MGP10 pine" ? Qt::Unchecked
                                                                                                    : Qt::Checked);
    form->btnCalculate->click();
    EXPECT_EQ(form->numberOfCandidates(), 5);
    form->btnSelectAllCandidates->click();
    return form;
  }
};

}  // namespace

// Six alternatives plus five candidates would make eleven. The first three candidates become S7 to
// S9, the other two are dropped and the user is told once; the dialog still closes as accepted.
TEST_F(AddAlternativesTest, MakesAlternativesUpToNineThenTellsTheLimitAndUndoesThemAsOne) {
  const int undos = VeskModuleUndoController().undoCount();
  auto form = AddFive();
  EXPECT_EQ(form->windowTitle(), "Add multi alternative size editor");
  SaveReviewShot(form.get(), "comp_add_multi_alternative_size_editor");
  form->btnOK->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(Shown(), QStringList({"Only 9 alternative marks can be created."}));
  // Kept for the end of the test, where Redo must bring back exactly this set of marks.
  const QStringList nine = Marks();
  for (const char* mark : {"B1~S7", "B1~S8", "B1~S9"}) {
    EXPECT_TRUE(nine.contains(mark)) << mark;
    VeskCompMemberClass* m = Mark(QString::fromLatin1(mark));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->memberType(), mt_CompAltSize);
    EXPECT_EQ(m->sourceMember(), b1);
  }
  EXPECT_FALSE(nine.contains("B1~S10"));
  // Each takes its candidate: the first depth, 90, of its own material.
  EXPECT_EQ(Mark("B1~S7")->materialData()->timberData()->material()->name(), "Pine 2");
  EXPECT_EQ(SizeOf(*Mark("B1~S7")), "90x45");
  EXPECT_EQ(SizeOf(*b1), "290x45") << "the primary keeps its section";
  ASSERT_EQ(VeskModuleUndoController().undoCount(), undos + 1) << "one step for the three";
  VeskModuleUndoController().Undo(road->model());
  // The negated "or" demands that all three are gone; B1~S6 below shows that the undo stops at the
  // marks made here.
  EXPECT_FALSE(Mark("B1~S7") || Mark("B1~S8") || Mark("B1~S9"));
  EXPECT_TRUE(Mark("B1~S6"));
  VeskModuleUndoController().Redo(road->model());
  EXPECT_EQ(Marks(), nine);
}

TEST_F(AddAlternativesTest, FromAnAlternativeTheyComeFromItsPrimary) {
  // The dialog opens on an alternative, yet the new marks must hang on B1 and continue its
  // numbering with S7 instead of starting a second level under S2.
  model->setCurrentMember(Mark("B1~S2"));
  auto form = AddFive();
  form->btnOK->click();
  VeskCompMemberClass* made = Mark("B1~S7");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->sourceMember(), b1);
  EXPECT_FALSE(Mark("B1~S2~S1"));
}

TEST_F(AutoMultiSelectTest, TheMarkMenusSizeEntryOpensTheAddDialogForMarksWithoutGeometryAlternatives) {
  comp_window_test::TestDialog dialog(VeskCompDialogSet::MultiAlternativeSize, true);
  TestCompEditor& editor = Editor();
  editor.SelectMarkInList(b1);
  auto* multi = editor.findChild<QAction*>(QStringLiteral("ActionAddMultipleAlternativeSizes"));
  auto* sizes = editor.findChild<QMenu*>(QStringLiteral("mnuAlternativeSizes"));
  ASSERT_TRUE(multi && sizes);
  // The menu is never popped up here, so its signal is sent by hand; the entry's enabled state is
  // read only after it.
  emit sizes->aboutToShow();
  EXPECT_TRUE(multi->isEnabled()) << "a primary mark";
  multi->trigger();
  EXPECT_EQ(dialog.opened, 1);
  // A family with an alternative of geometry takes no sizes this way.
  Add(QStringLiteral("B1~G1"), mt_CompAltGeo, b1);
  editor.SelectMarkInList(b1);
  emit sizes->aboutToShow();
  EXPECT_FALSE(multi->isEnabled());
  // Triggering a disabled action does nothing, so the count of opened dialogs stays at one.
  multi->trigger();
  EXPECT_EQ(dialog.opened, 1);
}
