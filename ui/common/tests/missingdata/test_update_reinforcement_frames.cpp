// The reinforcement repair frames: four descriptors (member or span, bar
// group side or bar) times five sides, on concrete members and spans.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include "LongitudinalBarGroup.h"
#include "VeskCompUpdateMaterialDataEditor.h"
#include "VeskCompUpdateMissingDataForm.h"
#include "VeskInputEditorCore.h"
#include "VeskMessages.h"
#include "WidgetTestApp.h"
#include "VeskCompReinforcement.h"
#include "VeskCompReinforcementBar.h"
#include "VeskCompReinforcementData.h"
#include "PartFramesTestSupport.h"

namespace {

using namespace update_material_test;

// Checks the reinforcement frames mostly through their presenters, without widgets: a test builds
// concrete members or spans with a bar group, renames a side or a bar, opens the descriptor for
// that side and drives it with Choose, SetReplaceTick and Update. Results are read from the
// presenter's texts and from the bars themselves. One test runs the whole form to cover nested
// tabs and icons. The bars added to the library in SetUp decide which names count as missing.
class ReinforcementFramesTest : public PartFramesTest {
 protected:
  void SetUp() override {
    PartFramesTest::SetUp();
    // "Reo Bars" (RB): N12 and N16 of grade D500N, N20 with no grade set.
    SteelMaterialClass* rb = libs()->steelCollection()->CreateAndAddMaterial();
    rb->setName(QStringLiteral("Reo Bars"));
    // The type is what gets this material into the reinforcement lists, which offer round bar and
    // leave out the library's other steels.
    rb->setTypeOfSteel(RB);
    for (const char* n : {"N12", "N16", "N20"}) {
      SteelMaterialSizeClass* size = rb->CreateAndAddSize();
      size->setName(QString::fromLatin1(n));
      // N20 keeps an unnamed grade, giving the tests a size that can be chosen but not completed:
      // its grade list is empty and Update stays off.
      if (QLatin1String(n) == QLatin1String("N20")) continue;
      size->GetGrade(1)->setName(QStringLiteral("D500N"));
      size->GetGrade(1)->setGradeValues(500);
    }
  }
  // Serves both a side of a group and a single bar. All three names are stored before FixUp
  // matches them against the library. It can be called again on the same part, as tests do to turn
  // a complete side into a faulty one with "Gone Bars".
  static void NameBars(VeskReinforcementMaterialClass* r, const char* material, const char* size, const char* grade) {
    r->reinforcementMaterialData.MaterialName.Assign(QString::fromLatin1(material));
    r->reinforcementMaterialData.MaterialSizeName.Assign(QString::fromLatin1(size));
    r->reinforcementMaterialData.MaterialGradeName.Assign(QString::fromLatin1(grade));
    r->FixUp();
  }
  // A concrete member of one material (or a concrete span) with one bar
  // group "G1"; every side named as given.
  LongitudinalBarGroupClass* Group(VeskCompMaterialDataClass* d) {
    NameConcrete(d, "Precast", "600x300", "N32");
    LongitudinalBarGroupClass* g = d->concreteData()->reinforcement()->CreateAndAddBarGroup();
    g->setName(QStringLiteral("G1"));
    // Sides run from 0 to 4 as the enum's values. All start complete, so a faulty side in a test
    // is one it renamed itself.
    for (int side = 0; side < 5; ++side) NameBars(g->GetSubgroup(BarSubgroupTypeSet(side)), "Reo Bars", "N12", "D500N");
    return g;
  }
};

TEST_F(ReinforcementFramesTest, WithoutConcreteEveryFrameIsEmptyWithItsPluralTexts) {
  VeskCompMemberClass* m = AddMember(QStringLiteral("S1"), 1, false);
  CompleteSteel(m->materialData());
  struct Row {
    bool spans, bars;
    const char *count, *noItem;
  };
  // The bars flag picks the noun of the count and the spans flag the caption of an empty frame.
  // Four rows times five sides makes 20 frames, none with anything to list since the member is
  // steel.
  const Row rows[] = {{false, false, "0 faulty Reinforcement groups in current job", "No mark"},
                      {false, true, "0 faulty Reinforcement bars in current job", "No mark"},
                      {true, false, "0 faulty Reinforcement groups in current job", "No mark spans"},
                      {true, true, "0 faulty Reinforcement bars in current job", "No mark spans"}};
  for (const Row& r : rows)
    for (int side = 0; side < 5; ++side) {
      SCOPED_TRACE(testing::Message() << r.spans << r.bars << side);
      auto p = Presenter(ReinforcementUpdateDescriptor(r.spans, r.bars, BarSubgroupTypeSet(side)), false);
      EXPECT_EQ(p->countText(), QLatin1String(r.count));
      EXPECT_EQ(p->currentCaption(), QLatin1String(r.noItem));
      EXPECT_FALSE(p->list(P::lvMaterial).enabled);
      EXPECT_FALSE(p->canUpdate());
    }
}

TEST_F(ReinforcementFramesTest, OneMissingSideIsListedAloneAndNeedsItsGrade) {
  VeskCompMemberClass* c1 = AddMember(QStringLiteral("C1"), 1, false);
  LongitudinalBarGroupClass* g = Group(c1->materialData());
  // Two sides of one group are broken so the bottom frame can be seen to leave the left one alone,
  // both in its list and in its Update.
  NameBars(g->GetSubgroup(bsgt_Bottom), "Gone Bars", "N12", "D500N");
  NameBars(g->GetSubgroup(bsgt_Left), "Gone Bars", "N12", "D500N");
  VeskCompMemberClass* c2 = AddMember(QStringLiteral("C2"), 2, true);  // a material per span
  Group(c2->GetMemberSpan(2)->materialData());
  NameBars(c2->GetMemberSpan(2)->materialData()->concreteData()->reinforcement()->GetBarGroup(1)->GetSubgroup(
               bsgt_Bottom),
           "Gone Bars", "N12", "D500N");
  // C1 has two faulty sides and C2 a faulty bottom in span 2, yet the count is 1: this descriptor
  // takes the bottom side of members with one material. C2 turns up in the span frame below
  // instead.
  auto p = Presenter(ReinforcementUpdateDescriptor(false, false, bsgt_Bottom), false);
  EXPECT_EQ(p->itemCaptions(), QStringList{QStringLiteral("C1 - (G1)")});
  EXPECT_EQ(p->countText(), QStringLiteral("1 faulty Reinforcement group in current job"));
  EXPECT_EQ(p->sameCountText(), QStringLiteral("1 Reinforcement group to be updated"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("C1"));
  auto span = Presenter(ReinforcementUpdateDescriptor(true, false, bsgt_Bottom), false);
  EXPECT_EQ(span->itemCaptions(), QStringList{QStringLiteral("C2 - (sp 2 - G1)")});
  EXPECT_EQ(span->currentCaption(), QStringLiteral("C2 - (span 2)"));
  EXPECT_EQ(span->applyToAllCaption(), QStringLiteral("Apply to all spans with same missing data"));
  // Round bar only, whatever else the library holds.
  EXPECT_EQ(p->list(P::lvMaterial).names, QStringList{QStringLiteral("Reo Bars")});
  EXPECT_FALSE(p->kindsVisible());
  Choose(*p, P::lvMaterial, "Reo Bars");
  Choose(*p, P::lvCode, "N20");
  EXPECT_TRUE(p->list(P::lvGrade).names.isEmpty());
  EXPECT_FALSE(p->canUpdate()) << "material and size without a grade";
  // D500N is the grade the side already asks for and N16 has it, so it is filled in without a
  // choice.
  Choose(*p, P::lvCode, "N16");
  EXPECT_EQ(p->list(P::lvGrade).text(), QStringLiteral("D500N"));
  ASSERT_TRUE(p->canUpdate());
  p->Update();
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty Reinforcement groups in current job"));
  EXPECT_EQ(g->GetSubgroup(bsgt_Bottom)->materialSize()->name(), QStringLiteral("N16"));
  // The other sides of the same group keep their names.
  EXPECT_TRUE(g->GetSubgroup(bsgt_Left)->hasMissingData());
  EXPECT_EQ(Presenter(ReinforcementUpdateDescriptor(false, false, bsgt_Left), false)->countText(),
            QStringLiteral("1 faulty Reinforcement group in current job"));
  // The remembered choice waits for the left side.
  auto left = Presenter(ReinforcementUpdateDescriptor(false, false, bsgt_Left), false);
  EXPECT_EQ(left->list(P::lvMaterial).text(), QStringLiteral("Reo Bars"));
  // The left side lacked the same names as the bottom. Its own N12 exists in Reo Bars, so finding
  // N16 here shows that the choice made for the bottom was remembered and wins over the stored
  // size.
  EXPECT_EQ(left->list(P::lvCode).text(), QStringLiteral("N16"));
}

TEST_F(ReinforcementFramesTest, ReplaceModeTicksAndTheSameNamesInOtherCase) {
  VeskCompMemberClass* c1 = AddMember(QStringLiteral("C1"), 1, false);
  LongitudinalBarGroupClass* g = Group(c1->materialData());
  VeskCompReinforcementDataClass* bottom = g->GetSubgroup(bsgt_Bottom);
  LongitudinalBarClass* bar = bottom->CreateAndAddLongitudinalBar();
  bar->setName(QStringLiteral("b1"));
  // Names are matched to the library without regard to case, so the bar is complete and can be
  // listed in replace mode.
  NameBars(bar, "reo bars", "n12", "d500n");
  ASSERT_FALSE(bar->hasMissingData());
  auto p = Presenter(ReinforcementUpdateDescriptor(false, true, bsgt_Bottom), true);
  EXPECT_EQ(p->itemCaptions(), QStringList{QStringLiteral("C1 - (b1)")});
  EXPECT_EQ(p->countText(), QStringLiteral("1 Reinforcement bar in current job"));
  EXPECT_FALSE(p->tick(P::lvDepth).visible);
  // A new size takes a grade with it, so ticking the size ticks the grade and locks it. Unticking
  // the size further down clears both and unlocks the grade.
  p->SetReplaceTick(P::lvCode, true);
  EXPECT_TRUE(p->tick(P::lvGrade).checked);
  EXPECT_FALSE(p->tick(P::lvGrade).enabled);
  // The bar holds n12 and the choice is N12: with case ignored nothing would change, so Update
  // stays off.
  Choose(*p, P::lvCode, "N12");
  EXPECT_FALSE(p->canUpdate()) << "the same size in other letter case";
  p->SetReplaceTick(P::lvCode, false);
  EXPECT_FALSE(p->tick(P::lvCode).checked);
  EXPECT_FALSE(p->tick(P::lvGrade).checked);
  EXPECT_TRUE(p->tick(P::lvGrade).enabled);
  p->SetReplaceTick(P::lvCode, true);
  Choose(*p, P::lvCode, "N16");
  Choose(*p, P::lvGrade, "D500N");
  ASSERT_TRUE(p->canUpdate());
  p->Update();
  EXPECT_EQ(bar->materialSize()->name(), QStringLiteral("N16"));
  // Choices are remembered for missing names. Nothing was missing here, so replacing leaves no
  // entry that could be offered in later repairs.
  EXPECT_EQ(MatchEntries(), 0);
}

// Replace mode on the spans: one Update swaps the side's bars in every
// concrete span with the same names, and leaves a member of one material
// with the same bars alone.
TEST_F(ReinforcementFramesTest, ReplaceOnSpansSwapsTheSideInEveryConcreteSpanWithTheSameBars) {
  VeskCompMemberClass* c1 = AddMember(QStringLiteral("C1"), 2, true);
  std::vector<VeskCompReinforcementDataClass*> spans;
  for (int k = 1; k <= 2; ++k) spans.push_back(Group(c1->GetMemberSpan(k)->materialData())->GetSubgroup(bsgt_Top));
  VeskCompMemberClass* c2 = AddMember(QStringLiteral("C2"), 1, false);
  VeskCompReinforcementDataClass* member = Group(c2->materialData())->GetSubgroup(bsgt_Top);
  auto p = Presenter(ReinforcementUpdateDescriptor(true, false, bsgt_Top), true);
  ASSERT_EQ(p->itemCaptions(), (QStringList{"C1 - (sp 1 - G1)", "C1 - (sp 2 - G1)"}));
  EXPECT_EQ(p->sameCountText(), QStringLiteral("2 Reinforcement groups to be updated"));
  p->SetReplaceTick(P::lvCode, true);
  Choose(*p, P::lvCode, "N16");
  ASSERT_TRUE(p->canUpdate());
  // Set just before Update, so the false read at the end comes from the update marking the
  // member's results as out of date.
  c1->setCalculated(true);
  p->Update();
  for (VeskCompReinforcementDataClass* side : spans) EXPECT_EQ(side->materialSize()->name(), QStringLiteral("N16"));
  EXPECT_EQ(member->materialSize()->name(), QStringLiteral("N12")) << "not a span frame's item";
  EXPECT_FALSE(c1->calculated());
}

TEST_F(ReinforcementFramesTest, AJobMissingOnlyARightMemberBarOpensOnThatLeafAndClearsItsIcons) {
  // This fixture's own SetUp just fills the library, so a test with real widgets asks for the
  // application and an empty undo history itself, before it makes the form.
  WidgetTestApp();
  VeskModuleUndoController().Clear();
  VeskCompMemberClass* c1 = AddMember(QStringLiteral("C1"), 1, false);
  LongitudinalBarGroupClass* g = Group(c1->materialData());
  LongitudinalBarClass* bar = g->GetSubgroup(bsgt_Right)->CreateAndAddLongitudinalBar();
  bar->setName(QStringLiteral("R1"));
  // The library has N12, N16 and N20 but no N24, so the size is the one name missing; material and
  // grade are found.
  NameBars(bar, "Reo Bars", "N24", "D500N");
  auto form = std::make_unique<TFormVeskCompUpdateMissingData>();
  form->InitialiseData(nullptr, job.get(), &settings);
  form->show();
  QApplication::processEvents();
  const int leaf = TFormVeskCompUpdateMissingData::leafIndex("tsMemberRBRight");
  const auto& groups = CompMissingDataGroups();
  auto group = [&](const char* sheet) {
    for (size_t i = 0; i < groups.size(); ++i)
      if (QLatin1String(groups[i].sheet) == QLatin1String(sheet)) return int(i);
    return -1;
  };
  const int member = group("tsMemberData"), bars = group("tsMemberReinforcementBar");
  EXPECT_EQ(form->activeLeaf(), leaf);
  // The tabs are nested: the bars group is a page inside the member group and holds the leaf.
  // Opening on the leaf has to switch both levels, and a fault lights the icon at all three.
  EXPECT_EQ(form->pcMain->currentWidget(), form->groupSheet(member));
  EXPECT_EQ(form->groupPages(member)->currentWidget(), form->groupSheet(bars));
  for (QWidget* sheet : {form->leafSheet(leaf), form->groupSheet(bars), form->groupSheet(member)})
    EXPECT_EQ(form->imageIndexOf(sheet), 3) << sheet->objectName().toStdString();
  TFrameVeskCompUpdateMaterialDataEditor* f = form->leafFrame(leaf);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->presenter().itemCaptions(), QStringList{QStringLiteral("C1 - (R1)")});
  const int n16 = f->cbSteelSizes->findText(QStringLiteral("N16"));
  ASSERT_GE(n16, 0);
  // Setting the index in code does not raise activated, which Qt sends for a user's choice, so it
  // is sent by hand.
  f->cbSteelSizes->setCurrentIndex(n16);
  emit f->cbSteelSizes->activated(n16);
  EXPECT_EQ(f->cbSteelGrade->currentText(), QStringLiteral("D500N"));
  SaveReviewShot(form.get(), "missingdata_form_member_bar_right");
  ASSERT_TRUE(f->btnUpdate->isEnabled());
  f->btnUpdate->click();
  QApplication::processEvents();
  for (QWidget* sheet : {form->leafSheet(leaf), form->groupSheet(bars), form->groupSheet(member)})
    EXPECT_EQ(form->imageIndexOf(sheet), 1) << sheet->objectName().toStdString();
  EXPECT_EQ(bar->materialSize()->name(), QStringLiteral("N16"));
  // The form is dropped before undo is cleared, so nothing it leaves there on closing reaches the
  // next test.
  form.reset();
  VeskModuleUndoController().Clear();
}

}  // namespace
