// Framing spans made into beam/column members: lengths, names, pitch rows,
// end types, reversal, the checks of a selection, the designed state and
// the supports where spans rest on lower spans.
#include <gtest/gtest.h>

#include "CompFramingPlan.h"
#include "FramingMemberFixture.h"
#include "FramingRun.h"
#include "TimberData.h"
#include "VeskBracingWallData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskDraftSpanMaterialData.h"
#include "VeskJobModules.h"

using namespace framing_test;

TEST(PlanMemberBuild, TwoSpansInLineGiveTwoLengthsNamesAndSupportsAfterTheNodes) {
  MemberPlan p;
  VeskDraftSpanClass* a = p.Span(0, 3000);
  VeskDraftSpanClass* b = p.Span(3000, 7000);
  VeskCompMemberClass* m = p.Build({a, b});
  ASSERT_TRUE(m);
  // 3000 - 0 and 7000 - 3000, whole mm at pitch 0 (cos 0 = 1).
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("3000 4000"));
  EXPECT_EQ(m->spanList(), a->name() + QLatin1Char(' ') + b->name());
  EXPECT_DOUBLE_EQ(m->pitch(), 0);
  EXPECT_FALSE(m->isColumn());
  ASSERT_EQ(m->GetNumberOfMemberXYSupports(true), 3);
  EXPECT_EQ(MemberPlan::Support(*m, 1)->gridNode(), a->INode()->name());
  EXPECT_EQ(MemberPlan::Support(*m, 2)->gridNode(), a->JNode()->name());
  EXPECT_EQ(MemberPlan::Support(*m, 3)->gridNode(), b->JNode()->name());
  EXPECT_EQ(MemberPlan::Support(*m, 1)->supportType(), mst_Pin);
  EXPECT_EQ(MemberPlan::Support(*m, 3)->supportType(), mst_Pin);
  EXPECT_EQ(p.plan->numberOfSelectedSpans(), 0) << "the builder empties the selected lists";
}

TEST(PlanMemberBuild, ARunDrawnBackwardsIsReversedToPitchZero) {
  MemberPlan p;
  // Drawn from 7000 back to 0: the pitch of the first pair is 180.
  VeskDraftSpanClass* first = p.Span(7000, 3000);
  VeskDraftSpanClass* second = p.Span(3000, 0);
  EXPECT_DOUBLE_EQ(VeskBracingModelClass::CalculatePitch(first->INode(), first->JNode()), 180);
  VeskCompMemberClass* m = p.Build({first, second});
  // Back to front: the member reads from x = 0: 3000, then 4000.
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("3000 4000"));
  EXPECT_EQ(m->spanList(), second->name() + QLatin1Char(' ') + first->name());
  EXPECT_DOUBLE_EQ(m->pitch(), 0);
  EXPECT_FALSE(m->isColumn());
  EXPECT_EQ(MemberPlan::Support(*m, 1)->gridNode(), second->JNode()->name());
  EXPECT_EQ(MemberPlan::Support(*m, 3)->gridNode(), first->INode()->name());
}

TEST(PlanMemberBuild, PitchRowsCoverEveryAngleOnce) {
  struct Row {
    double p, pitch;
    bool column, reversed;
  };
  // 135 lies in the row 135 <= p <= 225 (a rise drawn backwards), not in
  // none; every row edge belongs to exactly one row.
  const Row rows[] = {{0, 0, false, false},      {45, 45, false, false},    {46, -44, true, true},
                      {90, 0, true, true},       {134.5, 44.5, true, true}, {135, -45, false, true},
                      {180, 0, false, true},     {225, 45, false, true},    {226, -44, true, false},
                      {270, 0, true, false},     {315, -45, false, false},  {359, -1, false, false}};
  for (const Row& r : rows) {
    const framing_run::MemberPitch d = framing_run::ClassifyPitch(r.p);
    EXPECT_NEAR(d.pitch, r.pitch, 1e-9) << r.p;
    EXPECT_EQ(d.column, r.column) << r.p;
    EXPECT_EQ(d.reversed, r.reversed) << r.p;
  }
}

TEST(PlanMemberBuild, VerticalSpanIsAColumnAnd135DegreesABeamOfMinus45) {
  MemberPlan p;
  VeskCompMemberClass* column = p.Build({p.Span({0, 0, 0}, {0, 3000, 0})});
  EXPECT_TRUE(column->isColumn());
  EXPECT_DOUBLE_EQ(column->pitch(), 0);
  // A column's length is its height: 3000 at member pitch 0.
  EXPECT_EQ(column->BM_lengthXAxis(), QStringLiteral("3000"));

  // Up 1000 while going 1000 towards smaller X: atan2(1000, -1000) = 135.
  VeskDraftSpanClass* rafter = p.Span({5000, 0, 0}, {4000, 1000, 0});
  EXPECT_DOUBLE_EQ(VeskBracingModelClass::CalculatePitch(rafter->INode(), rafter->JNode()), 135);
  VeskCompMemberClass* beam = p.Build({rafter});
  EXPECT_DOUBLE_EQ(beam->pitch(), -45);
  EXPECT_FALSE(beam->isColumn());
  // Horizontal length: 1414.2 x cos 45 = 1000.
  EXPECT_EQ(beam->BM_lengthXAxis(), QStringLiteral("1000"));
}

TEST(PlanMemberBuild, AFreeEndFixesTheOtherEndOfASingleSpan) {
  MemberPlan p;
  VeskDraftSpanClass* s = p.Span(0, 3000);
  static_cast<VeskDraftNodeClass*>(s->INode())->setSupportType(mst_Free);
  VeskCompMemberClass* m = p.Build({s});
  ASSERT_EQ(m->GetNumberOfMemberXYSupports(true), 2);
  EXPECT_EQ(MemberPlan::Support(*m, 1)->supportType(), mst_Free);
  EXPECT_EQ(MemberPlan::Support(*m, 2)->supportType(), mst_Fixed);
  // The member's own text marks both ends.
  EXPECT_TRUE(m->BM_lengthXAxis().startsWith(QLatin1Char('-'))) << m->BM_lengthXAxis().toStdString();
  EXPECT_TRUE(m->BM_lengthXAxis().contains(QLatin1Char('r'))) << m->BM_lengthXAxis().toStdString();
}

TEST(PlanMemberBuild, EndTypesFollowTheRunsEndsWhateverTheSpansDirections) {
  MemberPlan p;
  // a -> b and c -> b: the second span is drawn against the run.
  VeskDraftSpanClass* ab = p.Span(0, 3000);
  VeskDraftSpanClass* cb = p.Span(7000, 3000);
  auto* a = static_cast<VeskDraftNodeClass*>(ab->INode());
  auto* c = static_cast<VeskDraftNodeClass*>(cb->INode());
  a->setSupportType(mst_Fixed);
  c->setSupportType(mst_Free);
  VeskCompMemberClass* m = p.Build({ab, cb});
  ASSERT_EQ(m->GetNumberOfMemberXYSupports(true), 3);
  EXPECT_EQ(MemberPlan::Support(*m, 1)->gridNode(), a->name());
  EXPECT_EQ(MemberPlan::Support(*m, 1)->supportType(), mst_Fixed);
  EXPECT_EQ(MemberPlan::Support(*m, 3)->gridNode(), c->name());
  EXPECT_EQ(MemberPlan::Support(*m, 3)->supportType(), mst_Free);
  EXPECT_EQ(m->spanList(), ab->name() + QLatin1Char(' ') + cb->name());
}

TEST(PlanMemberReverse, IntermediateSupportsSurviveTwoReversals) {
  MemberPlan p;
  VeskDraftSpanClass* s = p.Span(0, 4000);
  s->CreateAndAddSupport({1000, 0, 0});
  s->CreateAndAddSupport({2500, 0, 0});
  VeskCompMemberClass* m = p.Build({s});
  // Pieces from I: 1000, 2500 - 1000, 4000 - 2500.
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("1000 1500 1500"));
  ASSERT_EQ(m->GetNumberOfMemberXYSupports(true), 4);
  EXPECT_EQ(MemberPlan::Support(*m, 4)->gridNode(), s->JNode()->name());

  p.plan->ReverseSpanOrder(*m);
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("1500 1500 1000"));
  EXPECT_TRUE(m->reverseSpanOrder());
  ASSERT_EQ(m->GetNumberOfMemberXYSupports(true), 4);
  EXPECT_EQ(MemberPlan::Support(*m, 1)->gridNode(), s->JNode()->name());
  EXPECT_EQ(MemberPlan::Support(*m, 4)->gridNode(), s->INode()->name());

  p.plan->ReverseSpanOrder(*m);
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("1000 1500 1500"));
  EXPECT_FALSE(m->reverseSpanOrder());
  EXPECT_EQ(MemberPlan::Support(*m, 1)->gridNode(), s->INode()->name());
}

TEST(PlanMemberReverse, EndTypesTravelWithTheirNodes) {
  MemberPlan p;
  VeskDraftSpanClass* s = p.Span(0, 3000);
  static_cast<VeskDraftNodeClass*>(s->INode())->setSupportType(mst_Free);
  VeskCompMemberClass* m = p.Build({s});
  p.plan->ReverseSpanOrder(*m);
  EXPECT_EQ(MemberPlan::Support(*m, 1)->supportType(), mst_Fixed);
  EXPECT_EQ(MemberPlan::Support(*m, 2)->supportType(), mst_Free);
  EXPECT_EQ(MemberPlan::Support(*m, 2)->gridNode(), s->INode()->name());
}

TEST(PlanMemberRefresh, DraftMembersFollowTheirSpansAlternativeGeometriesDoNot) {
  MemberPlan p;
  VeskDraftSpanClass* a = p.Span(0, 3000);
  VeskDraftSpanClass* b = p.Span(3000, 7000);
  VeskCompMemberClass* m = p.Build({a, b});
  VeskCompMemberClass* alt = p.Member(mt_CompDraftAltGeo);
  p.Select({a, b});
  p.plan->UpdateCompMember(*alt, true);
  // The far end moves 1000 on: 7000 -> 8000.
  b->JNode()->setPoint({8000, 0, 0});
  p.Select({a});
  p.plan->RefreshCompMembers();
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("3000 5000"));
  EXPECT_TRUE(a->selected()) << "the user's selection comes back";
  EXPECT_FALSE(b->selected());
  EXPECT_EQ(alt->BM_lengthXAxis(), QStringLiteral("3000 4000"));
}

TEST(PlanMemberChecks, SelectionRulesInOrderWithTheirMessages) {
  MemberPlan p;
  // Ten spans in a row: rule 1, told even without the message flag.
  std::vector<VeskDraftSpanClass*> row;
  for (int i = 0; i < 10; ++i) {
    row.push_back(p.Span(1000.f * i, 1000.f * (i + 1)));
    row.back()->setDescription(QStringLiteral("Joist"));
  }
  p.plan->SetSelectedState(false);
  for (VeskDraftSpanClass* s : row) s->setSelected(true);
  p.plan->UpdateSelectedItems();
  EXPECT_FALSE(p.plan->ValidateSelectonForComp(false));
  EXPECT_EQ(MemberPlan::Messages(), QStringLiteral("Number of selected spans cannot be greater than 9."));

  // Nine pass.
  VeskHeadlessMessages().clear();
  row.back()->setSelected(false);
  p.plan->UpdateSelectedItems();
  EXPECT_TRUE(p.plan->ValidateSelectonForComp(true));
  EXPECT_EQ(MemberPlan::Messages(), QString());

  // A T: three ends with a single span (rule 2).
  MemberPlan t;
  VeskDraftSpanClass* left = t.Span(0, 3000);
  VeskDraftSpanClass* right = t.Span(3000, 6000);
  VeskDraftSpanClass* stem = t.Span({3000, 0, 0}, {3000, 0, 2000});
  t.Select({left, right, stem});
  EXPECT_FALSE(t.plan->ValidateSelectonForComp(false));
  EXPECT_EQ(MemberPlan::Messages(), QString()) << "rule 2 is told only when asked";
  EXPECT_FALSE(t.plan->ValidateSelectonForComp(true));
  EXPECT_EQ(MemberPlan::Messages(), QStringLiteral("Some of the selected spans are not linked."));

  // Linked but bent 10 mm at the middle node: rule 3.
  MemberPlan bent;
  VeskDraftSpanClass* b1 = bent.Span({0, 0, 0}, {3000, 0, 10});
  VeskDraftSpanClass* b2 = bent.Span({3000, 0, 10}, {6000, 0, 0});
  bent.Select({b1, b2});
  EXPECT_FALSE(bent.plan->ValidateSelectonForComp(true));
  EXPECT_EQ(MemberPlan::Messages(), QStringLiteral("Selected spans are not making straight line."));

  // Descriptions differing only in case pass rule 4; a spacing does not.
  MemberPlan d;
  VeskDraftSpanClass* d1 = d.Span(0, 3000);
  VeskDraftSpanClass* d2 = d.Span(3000, 6000);
  d1->setDescription(QStringLiteral("Bearer"));
  d2->setDescription(QStringLiteral("BEARER"));
  d.Select({d1, d2});
  EXPECT_TRUE(d.plan->ValidateSelectonForComp(true));
  d2->setSpacing(600);
  EXPECT_FALSE(d.plan->ValidateSelectonForComp(true));
  EXPECT_EQ(MemberPlan::Messages(), QStringLiteral("Some of the selected spans have different properties "
                                                   "(Description, Span Rotation or Spacing)."));
}

TEST(PlanMemberChecks, OverlapsAreNamedByTheSpansNumbers) {
  MemberPlan p;
  VeskDraftSpanClass* a = p.Span(0, 3000);
  p.Span(5000, 6000);
  // Drawn whole over the first: they share 2000 to 3000 on one line.
  VeskDraftSpanClass* c = p.plan->CreateAndAddDraftSpan(DrawnLine({2000, 0, 0}, {4000, 0, 0}, true));
  ASSERT_TRUE(c);
  p.Select({a, c});
  QString message = QStringLiteral("unchanged");
  EXPECT_TRUE(p.plan->SelectedDraftSpansOvelap(message));
  EXPECT_EQ(message, QStringLiteral("Span number %1 and Span number %2 are overlaping.").arg(a->number()).arg(c->number()));
  EXPECT_FALSE(p.plan->ValidateSelectonForComp(true)) << "no single run";
  p.Select({a});
  message = QStringLiteral("unchanged");
  EXPECT_FALSE(p.plan->SelectedDraftSpansOvelap(message));
  EXPECT_EQ(message, QStringLiteral("unchanged"));
}

TEST(PlanMemberState, ASpanPassesOnlyWhileEveryMemberDesigningItPasses) {
  MemberPlan p;
  VeskDraftSpanClass* a = p.Span(0, 3000);
  VeskDraftSpanClass* b = p.Span(3000, 6000);
  VeskDraftSpanClass* free = p.Span(8000, 9000);
  VeskCompMemberClass* passing = p.Build({a, b});
  VeskCompMemberClass* failing = p.Member(mt_CompDraftAltGeo);
  p.Select({a});
  p.plan->UpdateCompMember(*failing, true);
  passing->setCalculationStatus(cst_CalculationPass);
  failing->setCalculationStatus(cst_CalculationFailed);
  p.plan->UpdateDraftSpansProperties();
  EXPECT_TRUE(a->isDesigned());
  EXPECT_FALSE(a->calculatedOk()) << "listed by a failing member too";
  EXPECT_TRUE(b->isDesigned());
  EXPECT_TRUE(b->calculatedOk());
  EXPECT_FALSE(free->isDesigned());
  EXPECT_TRUE(static_cast<VeskDraftNodeClass*>(a->INode())->isDesigned());
  EXPECT_FALSE(static_cast<VeskDraftNodeClass*>(free->INode())->isDesigned());
  p.Select({b});
  EXPECT_TRUE(p.plan->SelectedDraftSpansUsedByComp());
  p.Select({free});
  EXPECT_FALSE(p.plan->SelectedDraftSpansUsedByComp());

  // The job does it once every model has loaded; the beam/column module
  // finds the plan through the job.
  a->setIsDesigned(false);
  const VeskModuleAfterLoading after = JobModuleInfo(jm_Bracing).afterLoading;
  ASSERT_TRUE(after);
  after(&p.job, nullptr);
  EXPECT_TRUE(a->isDesigned());
  EXPECT_EQ(CompFramingPlanOf(&p.job), static_cast<IVeskCompFramingPlan*>(p.plan));
}

TEST(PlanMemberSupports, LowerSpansCrossingAnUpperSpanSupportItOnce) {
  MemberPlan p;
  VeskDraftSpanClass* joist = p.Span(0, 6000);
  // Two bearers across it at x = 2000 and 4000.
  for (const float x : {2000.f, 4000.f}) {
    VeskDraftSpanClass* bearer = p.Span({x, 0, 1000}, {x, 0, -1000});
    bearer->setLocationType(va_Bottom);
  }
  p.plan->UpdateDraftSpanSupports();
  ASSERT_EQ(joist->numberOfSupports(), 2);
  VeskDraftSupportClass* first = joist->GetSupport(1);
  p.plan->UpdateDraftSpanSupports();
  ASSERT_EQ(joist->numberOfSupports(), 2) << "a second run adds none";
  EXPECT_EQ(joist->GetSupport(1), first);
  EXPECT_EQ(joist->ISpanStringForPitch(0), QStringLiteral("2000 2000 2000"));
}

TEST(PlanMemberSupports, SupportWallsUnderTheMiddleOnlyAddSupports) {
  MemberPlan p;
  // A joist 0 to 4000 on support walls under both ends and the middle.
  for (const float x : {0.f, 2000.f, 4000.f}) {
    VeskBracingWallDataClass* wall = p.plan->CreateAndAddWallData(DrawnLine({x, 0, 1000}, {x, 0, -1000}), nullptr);
    ASSERT_TRUE(wall);
    wall->setIsSupportWall(true);
  }
  VeskDraftSpanClass* joist = p.Span(0, 4000);
  p.plan->UpdateDraftSpanSupports();
  // The end walls are the member's end supports: no piece of no length.
  ASSERT_EQ(joist->numberOfSupports(), 1);
  EXPECT_EQ(joist->ISpanStringForPitch(0), QStringLiteral("2000 2000"));
  VeskCompMemberClass* m = p.Build({joist});
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("2000 2000"));
  EXPECT_EQ(m->GetNumberOfMemberXYSupports(true), 3);
}

TEST(PlanMemberBuild, OneMemberPerSpanOrPerStraightRunConsumesTheSelection) {
  MemberPlan p;
  VeskDraftSpanClass* a = p.Span(0, 3000);
  VeskDraftSpanClass* b = p.Span(3000, 7000);
  VeskDraftSpanClass* apart = p.Span({0, 0, 5000}, {2000, 0, 5000});
  p.Select({a, b, apart});
  VeskCompMemberClass* run = p.Member();
  p.plan->UpdateContinuousCompMember(*run);
  EXPECT_EQ(run->BM_lengthXAxis(), QStringLiteral("3000 4000"));
  EXPECT_FALSE(a->selected());
  EXPECT_TRUE(apart->selected());
  VeskCompMemberClass* single = p.Member();
  p.plan->UpdateSingleSpanCompMember(*single);
  EXPECT_EQ(single->BM_lengthXAxis(), QStringLiteral("2000"));
  EXPECT_EQ(p.plan->numberOfSelectedSpans(), 0);
  EXPECT_FALSE(apart->selected());
}

TEST(PlanMemberBuild, EachSpansMaterialGoesToTheMemberSpansItMakes) {
  MemberPlan p;
  // Two members side by side against one: not the same material.
  auto single = VeskDraftSpanMaterialDataClass::CreateSpanMaterialData(nullptr);
  auto twin = VeskDraftSpanMaterialDataClass::CreateSpanMaterialData(nullptr);
  twin->timberData()->setNumberOf(2);
  ASSERT_FALSE(single->HasSameMaterial(twin.get()));
  VeskDraftSpanClass* a = p.Span(0, 4000);
  a->CreateAndAddSupport({2000, 0, 0});
  VeskDraftSpanClass* b = p.Span(4000, 7000);
  a->setMaterialData(single.get());
  b->setMaterialData(twin.get());
  a->setDescription(QStringLiteral("Bearer"));
  b->setDescription(QStringLiteral("Bearer"));
  // Selected in the other order: the pairing follows the names, not places.
  p.plan->SetSelectedState(false);
  b->setSelected(true);
  a->setSelected(true);
  p.plan->UpdateSelectedItems();
  VeskCompMemberClass* m = p.Member();
  p.plan->UpdateCompMember(*m, true);
  // a makes member spans 1 and 2 (2000 + 2000), b span 3 (3000).
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("2000 2000 3000"));
  ASSERT_EQ(m->GetNumberOfMemberXYSpans(true), 3);
  EXPECT_FALSE(m->applyMaterialToAllSpans());
  const int expected[] = {1, 1, 2};
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(m->GetMemberXYSpan(true, i)->materialData()->timberData()->numberOf(), expected[i - 1]) << i;
  EXPECT_TRUE(m->hasMaterialDataSet());
  EXPECT_EQ(m->description(), QStringLiteral("Bearer"));
}

// A span just drawn has no material yet: each builder still names the
// member after it, as the plan names the span; the refresh of a member
// keeps the description the user gave it since.
TEST(PlanMemberBuild, EveryBuilderNamesTheMemberAfterItsSpanWithOrWithoutAMaterial) {
  auto material = VeskDraftSpanMaterialDataClass::CreateSpanMaterialData(nullptr);
  enum Builder { Whole, Single, Continuous };
  for (Builder builder : {Whole, Single, Continuous})
    for (bool withMaterial : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "builder " << int(builder) << ", material " << withMaterial);
      MemberPlan p;
      VeskDraftSpanClass* lintel = p.Span(0, 2400);
      // A material brings its own description: the user's comes after.
      if (withMaterial) lintel->setMaterialData(material.get());
      lintel->setDescription(QStringLiteral("Lintel L1"));
      VeskCompMemberClass* m = p.Member();
      m->setDescription(QStringLiteral("typed in the new-mark form"));
      p.Select({lintel});
      if (builder == Whole) p.plan->UpdateCompMember(*m, true);
      if (builder == Single) p.plan->UpdateSingleSpanCompMember(*m);
      if (builder == Continuous) p.plan->UpdateContinuousCompMember(*m);
      EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("2400"));
      EXPECT_EQ(m->description(), QStringLiteral("Lintel L1"));
      m->setDescription(QStringLiteral("Lintel over the entry"));
      p.Select({lintel});
      p.plan->UpdateCompMember(*m, false);
      EXPECT_EQ(m->description(), QStringLiteral("Lintel over the entry")) << "the refresh leaves it";
    }
}

TEST(PlanMemberSelection, ByNameByDescriptionAndByGroup) {
  MemberPlan p;
  VeskDraftSpanClass* a = p.Span(0, 3000);
  VeskDraftSpanClass* b = p.Span(3000, 6000);
  VeskDraftSpanClass* c = p.Span({0, 0, 2000}, {3000, 0, 2000});
  a->setDescription(QStringLiteral("Joist"));
  b->setDescription(QStringLiteral("JOIST"));
  c->setDescription(QStringLiteral("Bearer"));
  // A member's span list, letters in any case.
  p.plan->SelectCurrentMemberSpans(a->name().toUpper() + QLatin1Char(' ') + c->name());
  EXPECT_TRUE(a->selected());
  EXPECT_FALSE(b->selected());
  EXPECT_TRUE(c->selected());

  // One description per kind, in plan order, whatever the case.
  VeskObjectListClass descriptions;
  p.plan->UpdateUniqueDraftSpanList(descriptions, nullptr);
  ASSERT_EQ(descriptions.count(), 2);
  EXPECT_EQ(descriptions.GetItem(1)->name(), QStringLiteral("Joist"));
  EXPECT_EQ(descriptions.GetItem(2)->name(), QStringLiteral("Bearer"));
  // Ticked "Joist": both joists, but not a designed one.
  descriptions.GetItem(1)->setSelected(true);
  b->setIsDesigned(true);
  p.plan->SelectDraftSpansFromList(descriptions, nullptr);
  EXPECT_TRUE(a->selected());
  EXPECT_FALSE(b->selected());
  EXPECT_FALSE(c->selected());
  EXPECT_EQ(p.plan->numberOfSelectedSpans(), 1);

  // The first selected group's spans, designed or not.
  VeskBracingSpanGroupClass* group = p.plan->CreateAndAddSpanGroup();
  b->setSpanGroup(group);
  c->setSpanGroup(group);
  p.plan->SelectDraftSpansFromSelectedSpanGroup();
  EXPECT_TRUE(a->selected()) << "no group selected: nothing changes";
  group->setSelected(true);
  p.plan->SelectDraftSpansFromSelectedSpanGroup();
  EXPECT_FALSE(a->selected());
  EXPECT_TRUE(b->selected());
  EXPECT_TRUE(c->selected());
}

TEST(PlanMemberReverse, ASpanDrawnBackwardsReadsItsPiecesFromTheMembersStart) {
  MemberPlan p;
  // Drawn from 4000 back to 0 (pitch 180): the member runs from x = 0.
  VeskDraftSpanClass* s = p.Span(4000, 0);
  s->CreateAndAddSupport({1000, 0, 0});
  s->CreateAndAddSupport({2500, 0, 0});
  VeskCompMemberClass* single = p.Member();
  p.Select({s});
  p.plan->UpdateSingleSpanCompMember(*single);
  // From x = 0: 1000, 2500 - 1000, 4000 - 2500; the first support is the
  // node at x = 0 (J).
  EXPECT_EQ(single->BM_lengthXAxis(), QStringLiteral("1000 1500 1500"));
  EXPECT_EQ(MemberPlan::Support(*single, 1)->gridNode(), s->JNode()->name());
  EXPECT_EQ(MemberPlan::Support(*single, 4)->gridNode(), s->INode()->name());

  // A member the user turned round stays turned when its spans refresh it.
  VeskCompMemberClass* m = p.Build({s});
  p.plan->ReverseSpanOrder(*m);
  EXPECT_EQ(m->BM_lengthXAxis(), QStringLiteral("1500 1500 1000"));
  p.plan->RefreshCompMembers();
  EXPECT_EQ(m->BM_lengthXAxis().trimmed(), QStringLiteral("1500 1500 1000"));
}

TEST(PlanMemberBuild, ASpanOfNoLengthLeavesTheSelectionWithoutAMember) {
  MemberPlan p;
  // 0.4 mm rounds to 0: no member, but the span is used up, so a run of
  // one member per span ends.
  VeskDraftSpanClass* tiny = p.Span(0, 0.4f);
  ASSERT_TRUE(tiny);
  VeskCompMemberClass* m = p.Member();
  const QString before = m->BM_lengthXAxis();
  p.Select({tiny});
  p.plan->UpdateSingleSpanCompMember(*m);
  EXPECT_EQ(m->BM_lengthXAxis(), before);
  EXPECT_EQ(m->spanList(), QString());
  EXPECT_FALSE(tiny->selected());
  EXPECT_EQ(p.plan->numberOfSelectedSpans(), 0);
}

TEST(FramingPlanPicks, OnlyASpansOwnDrawingNamePicksItNeverANodesNorItsNumber) {
  // Items name their 3D drawings by their display names, unique among all
  // drawn objects: a node's name picks no span, and neither does a span's
  // number (which another item's display name may equal).
  framing_test::MemberPlan f;
  VeskDraftSpanClass* a = f.Span(0, 3000);
  VeskDraftSpanClass* b = f.Span(3000, 6000);
  EXPECT_EQ(f.plan->DraftSpanOfPick(int(a->displayListName())), 1);
  EXPECT_EQ(f.plan->DraftSpanOfPick(int(b->displayListName())), 2);
  for (int i = 1; i <= f.plan->numberOfNodes(); ++i) {
    const std::uint32_t nodeName = f.plan->GetNode(i)->displayListName();
    EXPECT_EQ(f.plan->DraftSpanOfPick(int(nodeName)), 0) << nodeName;
  }
  // Numbers 1 and 2 are the spans' numbers, not their drawings' names.
  ASSERT_EQ(a->number(), 1);
  EXPECT_NE(a->displayListName(), 1u);
  EXPECT_EQ(f.plan->DraftSpanOfPick(1), 0);
  EXPECT_EQ(f.plan->DraftSpanOfPick(0), 0);
  EXPECT_EQ(f.plan->DraftSpanOfPick(-5), 0);
}
