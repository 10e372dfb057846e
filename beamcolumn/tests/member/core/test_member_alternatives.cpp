// What a mark shares with its alternatives in a module model: simple
// properties by code, supports and loads by group, the frame member's status
// and the family's critical member.
#include "CriticalFactors.h"
#include "FaciaData.h"
#include "MemberChecksTestSupport.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberRigidData.h"
#include "VeskSystemData.h"

using namespace member_checks_test;

namespace {

// Families of marks in one module model. A family is formed by the member type and the source
// member set in Add; each test then edits one member, calls one of the update methods and looks at
// which relatives changed.
class MemberAlternativesTest : public MemberChecksTest {
 protected:
  void SetUp() override {
    // The base goes first: it fills the job's library with the timber, lamination and support
    // grade that ValidB1 needs when Add builds a member.
    MemberChecksTest::SetUp();
    model = std::make_unique<ChecksModelClass>(&job);
  }
  // Every member starts as the same B1, with one 4,200 span and two X loads, so a later difference
  // between relatives comes from an edit or from an update. ValidB1 also names its member "B1",
  // which the mark given here replaces. The model owns the member; the pointer returned is good
  // only while that model lives.
  VeskCompMemberClass* Add(const QString& mark, MemberTypeSet type, VeskCompMemberClass* source = nullptr) {
    VeskCompMemberClass* m = model->Add(ValidB1(model.get()));
    m->setMarkName(mark);
    m->setMemberType(type);
    if (source) m->setSourceMember(source);
    return m;
  }
  // Adds one critical factor with the given ratio. The tests call it at most once a member, so the
  // ratio is also that member's first, the one the family is compared by.
  static void GiveRatio(VeskCompMemberClass& m, double ratio) {
    auto f = std::make_unique<CriticalFactorsClass>(&m);
    f->factorsData.CheckRatio = ratio;
    m.AddCriticalStressFactor(std::move(f));
  }
  // Declared in the derived fixture, so it is destroyed before the base's job, which is its
  // parent.
  std::unique_ptr<ChecksModelClass> model;
};

}  // namespace

// Two edits on the primary reach the size alternative, while the geometry alternative keeps the
// 4200 and the zero spacing it was built with. The codes say which properties are passed on: 3 and
// 5 between them carry the span text and the spacing, and 6 carries the pitch.
TEST_F(MemberAlternativesTest, ASpanTextReachesSizeAlternativesOnly) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"), mt_Comp);
  VeskCompMemberClass* size = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
  VeskCompMemberClass* geometry = Add(QStringLiteral("B1~G1"), mt_CompAltGeo, b1);
  // The fields are written into compData and not through the member's setters, so it is the update
  // calls below that carry them across.
  b1->compData.BM_lengthXAxis.Assign(QStringLiteral("5000"));
  b1->compData.Spacing = 600;
  b1->UpdateAlternativeProperties(3);
  b1->UpdateAlternativeProperties(5);
  EXPECT_EQ(size->BM_lengthXAxis(), QStringLiteral("5000"));
  EXPECT_EQ(size->spacing(), 600);
  EXPECT_EQ(geometry->BM_lengthXAxis(), QStringLiteral("4200"));
  EXPECT_EQ(geometry->spacing(), 0);
  // An alternative passes its edit on to its primary the same way.
  size->compData.Pitch = 22.5;
  size->UpdateAlternativeProperties(6);
  EXPECT_DOUBLE_EQ(b1->pitch(), 22.5);
  EXPECT_DOUBLE_EQ(geometry->pitch(), 0);
}

// The same edit as in the test above but with no size alternative in the family: the geometry
// alternative must not be taken as the receiver in its place, neither for the span text (code 3)
// nor for the description (code 1).
TEST_F(MemberAlternativesTest, WithOnlyGeometryAlternativesNoSpanTextIsShared) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"), mt_Comp);
  VeskCompMemberClass* geometry = Add(QStringLiteral("B1~G1"), mt_CompAltGeo, b1);
  b1->compData.BM_lengthXAxis.Assign(QStringLiteral("5000"));
  b1->UpdateAlternativeProperties(3);
  b1->setDescription(QStringLiteral("Lintel"));
  b1->UpdateAlternativeProperties(1);
  EXPECT_EQ(geometry->BM_lengthXAxis(), QStringLiteral("4200"));
  EXPECT_NE(geometry->description(), QStringLiteral("Lintel"));
}

// The member's parent is the job itself, so there is no model to search for relatives. The two
// updates must simply return, and the choice of a critical member must still give an answer, the
// member itself.
TEST_F(MemberAlternativesTest, WithoutAModelNothingIsPassedOn) {
  auto alone = ValidB1(&job);
  alone->UpdateAlternativeProperties(3);
  alone->UpdateAlternativeSupportData();
  alone->UpdateCriticalMember();
  EXPECT_EQ(alone->criticalMember(), alone.get());
}

// Traced in the order the members were added: B1 has 0.5, S1 replaces it with 0.9, and S2 with an
// equal 0.9 does not replace S1. A comparison that accepted equal ratios would end on S2. B2 has
// the largest ratio of all, 5, and would win if the search were not kept to the family.
TEST_F(MemberAlternativesTest, TheLargestFirstRatioIsCriticalAndTiesKeepTheEarlier) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"), mt_Comp);
  VeskCompMemberClass* s1 = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
  VeskCompMemberClass* s2 = Add(QStringLiteral("B1~S2"), mt_CompAltSize, b1);
  VeskCompMemberClass* other = Add(QStringLiteral("B2"), mt_Comp);
  b1->UpdateCriticalMember();
  EXPECT_EQ(b1->criticalMember(), b1) << "no critical factors anywhere";
  GiveRatio(*b1, 0.5);
  GiveRatio(*s1, 0.9);
  GiveRatio(*s2, 0.9);
  GiveRatio(*other, 5);  // not of the family
  b1->UpdateCriticalMember();
  EXPECT_EQ(b1->criticalMember(), s1);
  // An alternative chooses nothing and reports its primary's choice.
  s2->UpdateCriticalMember();
  EXPECT_EQ(s2->criticalMember(), s1);
  EXPECT_EQ(b1->criticalMember(), s1);
}

// The frame's status is drawn from its two geometry alternatives. Pass with Failed leaves the
// frame as it was, Pass with Pass gives Pass, and Pass with NotFullyChecked gives NotFullyChecked.
TEST_F(MemberAlternativesTest, AFramePassesOnlyWhenBothGeometryAlternativesPass) {
  VeskCompMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
  VeskCompMemberClass* g1 = Add(QStringLiteral("F1~G1"), mt_CompFrameAltGeo, frame);
  VeskCompMemberClass* g2 = Add(QStringLiteral("F1~G2"), mt_CompFrameAltGeo, frame);
  // Held differs from the status of either alternative, so a status left alone can be told from
  // one copied.
  frame->setCalculationStatus(cst_CalculationHeld);
  g1->setCalculationStatus(cst_CalculationPass);
  g2->setCalculationStatus(cst_CalculationFailed);
  frame->UpdateCalculationStatus();
  EXPECT_EQ(frame->calculationStatus(), cst_CalculationHeld) << "keeps what it had";
  g2->setCalculationStatus(cst_CalculationPass);
  frame->UpdateCalculationStatus();
  EXPECT_EQ(frame->calculationStatus(), cst_CalculationPass);
  // An alternative with a check left out keeps the frame from a pass.
  g2->setCalculationStatus(cst_CalculationNotFullyChecked);
  // The reason must travel with the status, so that the frame can say which check was left out.
  g2->setChecksNotMade({QStringLiteral("Bearing checks not run")});
  frame->UpdateCalculationStatus();
  EXPECT_EQ(frame->calculationStatus(), cst_CalculationNotFullyChecked);
  EXPECT_EQ(frame->checksNotMade(), QStringList{QStringLiteral("Bearing checks not run")});
}

// Supports and loads go from the draft to its size alternative only. The geometry alternative
// keeps the pinned support and the load of 1.5 that it was built with.
TEST_F(MemberAlternativesTest, ADraftGeometryAlternativeNeverReceivesSupportsOrLoads) {
  VeskCompMemberClass* draft = Add(QStringLiteral("D1"), mt_CompDraft);
  VeskCompMemberClass* size = Add(QStringLiteral("D1~S1"), mt_CompDraftAltSize, draft);
  VeskCompMemberClass* geometry = Add(QStringLiteral("D1~G1"), mt_CompDraftAltGeo, draft);
  draft->GetMemberXYSupport(true, 1)->setSupportType(mst_Fixed);
  // Load 2 is the uniform load that BuildB1 adds after the default one.
  draft->memberLoadsX()->GetMemberLoad(2)->setMagnitude(QStringLiteral("2.5"));
  draft->UpdateAlternativeSupportData();
  draft->UpdateAlternativeLoadData();
  EXPECT_EQ(size->GetMemberXYSupport(true, 1)->supportType(), mst_Fixed);
  // Both members began with two loads, so two here means the list was replaced and not added to.
  // The assertion is a fatal one because the next line reads load 2.
  ASSERT_EQ(size->memberLoadsX()->numberOfMemberLoads(), 2);
  EXPECT_EQ(size->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("2.5"));
  EXPECT_EQ(geometry->GetMemberXYSupport(true, 1)->supportType(), mst_Pin);
  EXPECT_EQ(geometry->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("1.5"));
  // Geometry is shared only when the geometry group is asked for.
  draft->compData.Spacing = 450;
  // With false the geometry alternative is left out, and its spacing stays at 0.
  draft->UpdateAlternativeGeometryData(false);
  EXPECT_EQ(geometry->spacing(), 0);
  draft->UpdateAlternativeGeometryData(true);
  EXPECT_EQ(geometry->spacing(), 450);
  // The geometry alternative's spacing setter reports the change in turn, and
  // a family with size alternatives passes the spacing to its size group.
  EXPECT_EQ(size->spacing(), 450);
}

// The facia depth is passed on from whichever material is in force: the member's common timber
// first, then the timber of each span once the common material is switched off. B2 sits in the
// same model but has no source member, so it must not follow.
TEST_F(MemberAlternativesTest, TheFaciaReachesSizeAlternativesFromTheCommonTimber) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"), mt_Comp);
  VeskCompMemberClass* size = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
  VeskCompMemberClass* other = Add(QStringLiteral("B2"), mt_Comp);
  b1->materialData()->timberData()->faciaData()->setDepth(240);
  b1->UpdateAlternativeFaciaData();
  EXPECT_EQ(size->materialData()->timberData()->faciaData()->depth(), 240);
  EXPECT_NE(other->materialData()->timberData()->faciaData()->depth(), 240);
  // Span by span when each span has its own material.
  b1->compData.ApplyMaterialToAllSpans = false;
  size->compData.ApplyMaterialToAllSpans = false;
  // ValidB1 chooses timber for the common material only, so the span materials on both sides are
  // given theirs before a facia is set.
  ChooseTimber(*b1->GetMemberSpan(1)->materialData());
  ChooseTimber(*size->GetMemberSpan(1)->materialData());
  // 190 differs from the 240 shared before, so a copy taken from the common timber would not meet
  // the check below.
  b1->GetMemberSpan(1)->materialData()->timberData()->faciaData()->setDepth(190);
  b1->UpdateAlternativeFaciaData();
  EXPECT_EQ(size->GetMemberSpan(1)->materialData()->timberData()->faciaData()->depth(), 190);
}

// The flag picks the receivers: false passes the new 3.2 to the size alternative and leaves the
// geometry alternative at 1.5, and true then reaches the geometry alternative.
TEST_F(MemberAlternativesTest, LoadPropertiesFollowTheChosenGroup) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"), mt_Comp);
  VeskCompMemberClass* size = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
  VeskCompMemberClass* geometry = Add(QStringLiteral("B1~G1"), mt_CompAltGeo, b1);
  b1->memberLoadsX()->GetMemberLoad(2)->setMagnitude(QStringLiteral("3.2"));
  b1->UpdateAlternativeLoadProperties(false);
  EXPECT_EQ(size->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("3.2"));
  EXPECT_EQ(geometry->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("1.5"));
  b1->UpdateAlternativeLoadProperties(true);
  EXPECT_EQ(geometry->memberLoadsX()->GetMemberLoad(2)->magnitude(), QStringLiteral("3.2"));
  // The geometry alternative had two loads of its own; adding the sender's two to them would give
  // four.
  EXPECT_EQ(geometry->memberLoadsX()->numberOfMemberLoads(), 2) << "cleared first, never doubled";
}

TEST_F(MemberAlternativesTest, AFrameSharesContinuityScheduleAndDesignMethodOnly) {
  VeskCompMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
  VeskCompMemberClass* g1 = Add(QStringLiteral("F1~G1"), mt_CompFrameAltGeo, frame);
  frame->compData.MarkDesignMethod = dmt_PermissibleStress;
  frame->compData.ContinuesBeam = false;
  // The counterexample: codes 3 and 5 carry a spacing in an ordinary family, so the 0 expected at
  // the end shows that a frame holds it back.
  frame->compData.Spacing = 600;
  for (int code : {1, 3, 5}) frame->UpdateAlternativeProperties(code);
  EXPECT_EQ(g1->markDesignMethod(), dmt_PermissibleStress);
  EXPECT_FALSE(g1->compData.ContinuesBeam);
  EXPECT_EQ(g1->spacing(), 0);
}

namespace {

// A frame model whose source file can be reported changed, counting how
// often it passes its headings on.
class RefreshFrameStandIn : public VeskObjectClass, public IVeskCompFrameModel {
 public:
  // The headings have no parent; their lists are made here, before a member can ask for the
  // collection.
  RefreshFrameStandIn() : VeskObjectClass(nullptr) { headings.CreateLists(); }
  bool useMemberLoads() const override { return true; }
  bool useAdditionalLoads() const override { return false; }
  bool GetCalculationRefreshQuery() override { return sourceChanged; }
  VeskCompLCFactorsCollectionClass* LCFactorsCollection() const override { return &headings; }
  void UpdateLoadCombinationFactors() override { ++updates; }
  bool sourceChanged = false;
  int updates = 0;
  mutable VeskCompLCFactorsCollectionClass headings{nullptr};
};

}  // namespace

// The timber bearing length of the settings is applied to the size alternative, not to the member
// that sends it and not to the geometry alternative.
TEST_F(MemberAlternativesTest, RigidDataDefaultsReachTheSizeGroupOnly) {
  VeskCompMemberClass* b1 = Add(QStringLiteral("B1"), mt_Comp);
  VeskCompMemberClass* size = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
  VeskCompMemberClass* geometry = Add(QStringLiteral("B1~G1"), mt_CompAltGeo, b1);
  VeskSystemDataClass settings(nullptr);
  settings.materialSystemData()->materialData.TimberBearingLength = 60;
  for (VeskCompMemberClass* m : {b1, size, geometry}) {
    // A member may come without rigid data on the X axis; one is then made at 0 so that there is a
    // bearing to compare.
    if (m->GetNumberOfMemberXYRigidData(true) == 0) m->CreateAndAddMemberRigidData(true, At(0));
    ASSERT_TRUE(m->GetMemberXYRigidData(true, 1)->bearingDown());
    m->GetMemberXYRigidData(true, 1)->bearingDown()->setLength(0);
  }
  const auto bearing = [](VeskCompMemberClass* m) { return m->GetMemberXYRigidData(true, 1)->bearingDown()->length(); };
  // The starting length is read back rather than taken to be the 0 just set. It must not be 60, or
  // a length left alone could not be told from one overwritten.
  const double before = bearing(b1);
  ASSERT_NE(before, 60);
  b1->UpdateAlternativeDefaultRigidData(true, &settings);
  // The receivers apply the timber setting of 60 mm; the sender and the
  // geometry alternative keep what they had.
  EXPECT_DOUBLE_EQ(bearing(size), 60);
  EXPECT_DOUBLE_EQ(bearing(b1), before);
  // B1's starting value serves here too, as all three members were built and reset in the same
  // way.
  EXPECT_DOUBLE_EQ(bearing(geometry), before);
  // A geometry alternative is no sender of the size group.
  settings.materialSystemData()->materialData.TimberBearingLength = 75;
  // The setting is now 75, so if the call did send, the size alternative would no longer show 60.
  geometry->UpdateAlternativeDefaultRigidData(true, &settings);
  EXPECT_DOUBLE_EQ(bearing(size), 60);
}

TEST_F(MemberAlternativesTest, RestraintPastesFollowTheChosenGroup) {
  using Share = void (VeskCompMemberClass::*)(bool);
  // Both paste methods have the same signature and must choose receivers alike, so one scenario
  // runs for each through a member pointer: false means the size group, true the geometry group.
  for (Share share : {&VeskCompMemberClass::UpdateAlternativeRestraintDefinitionPropertiesData,
                      &VeskCompMemberClass::UpdateAlternativeRestraintLocationPropertiesData}) {
    // A new model for each pass. The old one is destroyed with its members, so the pointers are
    // taken afresh below.
    model = std::make_unique<ChecksModelClass>(&job);
    VeskCompMemberClass* b1 = Add(QStringLiteral("B1"), mt_Comp);
    VeskCompMemberClass* size = Add(QStringLiteral("B1~S1"), mt_CompAltSize, b1);
    VeskCompMemberClass* geometry = Add(QStringLiteral("B1~G1"), mt_CompAltGeo, b1);
    // The flag's default is not assumed: the opposite of what B1 holds is sent, and the
    // alternatives, built alike, still hold the default.
    const bool flipped = !b1->compData.ApplyRestraintToAllSpans;
    b1->compData.ApplyRestraintToAllSpans = flipped;
    (b1->*share)(false);
    EXPECT_EQ(size->compData.ApplyRestraintToAllSpans, flipped);
    EXPECT_NE(geometry->compData.ApplyRestraintToAllSpans, flipped);
    (b1->*share)(true);
    EXPECT_EQ(geometry->compData.ApplyRestraintToAllSpans, flipped);
    // A size alternative is not of the geometry group: it passes nothing on.
    size->compData.ApplyRestraintToAllSpans = !flipped;
    (size->*share)(true);
    // The size alternative now holds the opposite value, so anything it passed on would show here.
    EXPECT_EQ(geometry->compData.ApplyRestraintToAllSpans, flipped);
  }
}

// The refresh query is raised only on the frame member itself, and only when its frame model
// reports a changed source.
TEST_F(MemberAlternativesTest, AFrameMemberAsksItsFrameModelForARefresh) {
  VeskCompMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
  VeskCompMemberClass* g1 = Add(QStringLiteral("F1~G1"), mt_CompFrameAltGeo, frame);
  RefreshFrameStandIn source;
  frame->setFrameModel(&source);
  frame->setCalculationStatus(cst_CalculationPass);
  frame->UpdateCalculationQueryStatus();
  EXPECT_EQ(frame->calculationStatus(), cst_CalculationPass) << "source unchanged";
  source.sourceChanged = true;
  frame->UpdateCalculationQueryStatus();
  EXPECT_EQ(frame->calculationStatus(), cst_CalculationRefreshQuery);
  // Its alternative reaches the same frame model but keeps its status.
  g1->setCalculationStatus(cst_CalculationPass);
  g1->UpdateCalculationQueryStatus();
  EXPECT_EQ(g1->calculationStatus(), cst_CalculationPass);
  // Its own status does not count against the family: with its
  // alternatives passing the mark lists show the refresh query (5, locked
  // 15); a failing alternative shows as failed.
  EXPECT_EQ(frame->GetStateIndex(nullptr, true), 5);
  EXPECT_EQ(frame->GetStateIndex(frame, false), 5);
  frame->setLocked(true);
  EXPECT_EQ(frame->GetStateIndex(frame, false), 15);
  frame->setLocked(false);
  g1->setCalculationStatus(cst_CalculationFailed);
  // The frame still has its refresh status, yet the failed alternative decides the index: 2, not
  // 5.
  EXPECT_EQ(frame->GetStateIndex(frame, false), 2);
  // Without a frame model nothing changes.
  frame->setFrameModel(nullptr);
  // The source still reports a change, but the frame no longer points to it. Pass is set again so
  // that a wrong refresh would show.
  frame->setCalculationStatus(cst_CalculationPass);
  frame->UpdateCalculationQueryStatus();
  EXPECT_EQ(frame->calculationStatus(), cst_CalculationPass);
}

TEST_F(MemberAlternativesTest, AnAlternativesHeadingsReachTheFrameModel) {
  VeskCompMemberClass* frame = Add(QStringLiteral("F1"), mt_CompFrame);
  VeskCompMemberClass* g1 = Add(QStringLiteral("F1~G1"), mt_CompFrameAltGeo, frame);
  RefreshFrameStandIn source;
  frame->setFrameModel(&source);
  // The test renames heading 2, so there must be more than one; the assertion stops it before a
  // missing heading is used.
  ASSERT_GT(g1->LCFactorsCollection()->numberOfLoadCombinationFactors(), 1);
  g1->LCFactorsCollection()->GetLoadCombinationFactors(2)->setName(QStringLiteral("Snow"));
  // Only the frame member passes factors into its frame model.
  g1->UpdateFrameModelLoadCombinationFactors(g1);
  EXPECT_EQ(source.updates, 0);
  // The headings are taken from the alternative given as the argument, but the call must be made
  // on the frame. The name "Snow" arrives and the count of updates goes from 0 to 1.
  frame->UpdateFrameModelLoadCombinationFactors(g1);
  EXPECT_EQ(source.updates, 1);
  ASSERT_EQ(source.headings.numberOfLoadCombinationFactors(),
            g1->LCFactorsCollection()->numberOfLoadCombinationFactors());
  EXPECT_EQ(source.headings.GetLoadCombinationFactors(2)->name(), QStringLiteral("Snow"));
  // With null there is nothing to copy and the frame model is not told to update, so the count
  // stays at 1.
  frame->UpdateFrameModelLoadCombinationFactors(nullptr);
  EXPECT_EQ(source.updates, 1);
}
