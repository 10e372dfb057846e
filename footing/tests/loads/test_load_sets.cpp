/*
 * Checks the set of loads that belongs to a footing: its member loads, additional loads, duration
 * factors, combination results and the reactions offered from a frame. Each test starts with one
 * empty set on a fresh footing and fills it through the set's own create methods. Positions depend
 * on the footing's type and result sizes, and lateral resultants on its type, so the tests set
 * these on the footing before they read a value from a load. Members, loads and factors are
 * numbered from 1, while the arrays of an old record count from 0.
 */
#include "DodeDizuLoadCollection.h"
#include "FootingTestSupport.h"
#include "TFootingRecord.h"
#include "VeskCompCommonLCFactorsCollection.h"

namespace {

using footing_test::AttributesOf;

class FootingLoadSetTest : public footing_test::FootingTest {
 protected:
  // Must stay declared before set, whose initializer uses m.footing; members are initialized in
  // the order of their declaration.
  footing_test::ModelWithFooting m;
  DodeDizuLoadCollectionClass* set = m.footing->CreateAndAddLoadCollection();
  // Sets no use flag, so a load made here takes no part of the reaction until the test chooses
  // one.
  DodeDizuMemberLoadClass* MemberLoad(const QString& mark, int reaction) {
    DodeDizuMemberLoadClass* load = set->CreateAndAddMemberLoad();
    load->setMarkName(mark);
    load->setReactionNumber(reaction);
    return load;
  }
};

TEST_F(FootingLoadSetTest, TheReferenceTextNamesEachPartUsedOfEachReaction) {
  EXPECT_EQ(set->magnitude(), QString());
  MemberLoad(QStringLiteral("B9"), 1);  // uses nothing: adds nothing
  EXPECT_EQ(set->magnitude(), QString());
  DodeDizuMemberLoadClass* b1 = MemberLoad(QStringLiteral("B1"), 2);
  b1->setUseGravityForce(true);
  b1->setUseLateralMoment(true);
  MemberLoad(QStringLiteral("C3"), 1)->setUseAxialForce(true);
  // Each used part gives a letter, ">", the reaction number and the mark. B1 uses gravity force
  // (R) and lateral moment (M) and so appears twice; C3 uses the axial force (A); B9 uses nothing
  // and is left out.
  EXPECT_EQ(set->magnitude(), QStringLiteral("R>2B1, M>2B1, A>1C3"));
}

TEST_F(FootingLoadSetTest, DuplicateReactionsMergeIntoTheFirstWithEveryPartUsed) {
  MemberLoad(QStringLiteral("B1"), 1)->setUseGravityForce(true);
  MemberLoad(QStringLiteral("B1"), 1)->setUseLateralForce(true);
  MemberLoad(QStringLiteral("b1"), 1)->setUseGravityMoment(true);  // another mark: the test is exact
  MemberLoad(QStringLiteral("B1"), 2);
  // The key is mark and reaction number together. Of (B1, 1), (B1, 1), (b1, 1) and (B1, 2) only
  // the first two are equal, so four loads become three and the order of the others is kept.
  set->CompacMemberLoadsList();
  ASSERT_EQ(set->numberOfMemberLoads(), 3);
  const DodeDizuMemberLoadClass& first = *set->GetMemberLoad(1);
  EXPECT_EQ(first.markName(), QStringLiteral("B1"));
  EXPECT_TRUE(first.useGravityForce());
  EXPECT_TRUE(first.useLateralForce());
  EXPECT_FALSE(first.useGravityMoment());
  EXPECT_EQ(set->GetMemberLoad(2)->markName(), QStringLiteral("b1"));
  EXPECT_EQ(set->GetMemberLoad(3)->reactionNumber(), 2);
  // The load that was fourth is now number 3: numbers close up after a merge.
  EXPECT_EQ(set->GetMemberLoad(3)->number(), 3);
}

TEST_F(FootingLoadSetTest, AnOffsetIsMeasuredFromTheEdgeOrCentreItsAlignmentNames) {
  m.footing->setFootingType(est_Rectangle);
  // The half sizes used below, 600 and 400, come from this result, so it is filled before any
  // actual offset is read.
  DodeDizuCombinationDataClass* r = footing_test::SizedResult(*m.footing);
  r->resultData.RectangleWidth = 1200;
  r->resultData.Bredth = 800;
  DodeDizuLoadClass* load = set->CreateAndAddAdditionalLoad();
  load->setHOffset(100);
  load->setVOffset(100);
  // Width 1200: left -600 + 100, right 600 - 100; breadth 800: top 400 - 100.
  const std::pair<HAlignementTypeSet, double> across[] = {{ha_Left, -500}, {ha_Center, 100}, {ha_Right, 500}};
  for (const auto& [alignment, expected] : across) {
    load->setHAlignement(alignment);
    EXPECT_EQ(load->actualHOffset(), expected) << int(alignment);
  }
  // Upwards is positive. From an edge a positive offset points inwards, so the bottom gives -400 +
  // 100 = -300; from the centre it is taken as it is.
  const std::pair<VAlignementTypeSet, double> along[] = {{va_Top, 300}, {va_Center, 100}, {va_Bottom, -300}};
  for (const auto& [alignment, expected] : along) {
    load->setVAlignement(alignment);
    EXPECT_EQ(load->actualVOffset(), expected) << int(alignment);
  }
}

// Width 1200, breadth 800, every offset 100. Moved by (100, 50) on the plan
// each load goes 100 to the right and 50 up whatever its reference: x from
// -500, 100, 500 to -400, 200, 600 (the right one's offset 100 - 100 = 0);
// y from -300 (bottom), 100, 300 (top) to -250, 150, 350. Moved back by
// (-100, -50) every offset is 100 again.
TEST_F(FootingLoadSetTest, MovingAListMovesEveryLoadByTheSameVectorWhateverItsReference) {
  m.footing->setFootingType(est_Rectangle);
  DodeDizuCombinationDataClass* r = footing_test::SizedResult(*m.footing);
  r->resultData.RectangleWidth = 1200;
  r->resultData.Bredth = 800;
  const struct {
    HAlignementTypeSet h;
    VAlignementTypeSet v;
    double x, y, xMoved, yMoved;
  } cases[] = {{ha_Left, va_Bottom, -500, -300, -400, -250},
               {ha_Center, va_Center, 100, 100, 200, 150},
               {ha_Right, va_Top, 500, 300, 600, 350}};
  // Both passes use the same set. The member loads of the first pass stay in it, but the second
  // moves only the additional loads and checks its own three.
  for (bool member : {true, false}) {
    SCOPED_TRACE(member ? "member loads" : "additional loads");
    QList<DodeDizuLoadClass*> loads;
    for (const auto& c : cases) {
      // The two branches create different classes, so one is cast to the common base to give the
      // conditional expression a single type.
      DodeDizuLoadClass* load = member ? static_cast<DodeDizuLoadClass*>(MemberLoad(QStringLiteral("B1"), 1))
                                       : set->CreateAndAddAdditionalLoad();
      load->setHAlignement(c.h);
      load->setVAlignement(c.v);
      load->setHOffset(100);
      load->setVOffset(100);
      loads << load;
    }
    const auto move = [&](double across, double along) {
      if (member)
        set->TranslateMemberLoads(across, along);
      else
        set->TranslateAdditionalLoads(across, along);
    };
    move(100, 50);
    // The stored offsets change in opposite directions: the left load's goes from 100 to 200 (-600
    // + 200 = -400), the top one's from 100 to 50 (400 - 50 = 350).
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(loads[i]->actualHOffset(), cases[i].xMoved) << i;
      EXPECT_DOUBLE_EQ(loads[i]->actualVOffset(), cases[i].yMoved) << i;
    }
    EXPECT_DOUBLE_EQ(loads[2]->HOffset(), 0);
    move(-100, -50);
    for (int i = 0; i < 3; ++i) {
      EXPECT_DOUBLE_EQ(loads[i]->actualHOffset(), cases[i].x) << i;
      EXPECT_DOUBLE_EQ(loads[i]->actualVOffset(), cases[i].y) << i;
      // The offsets are checked besides the positions, since a move that changed a load's
      // reference could restore the position with another offset.
      EXPECT_DOUBLE_EQ(loads[i]->HOffset(), 100) << i;
      EXPECT_DOUBLE_EQ(loads[i]->VOffset(), 100) << i;
    }
  }
}

TEST_F(FootingLoadSetTest, DurationFactorsFollowTheHeadingsAndKeepTheirMultipliers) {
  VeskCompLCFactorsCollectionClass headings(nullptr);
  headings.SetDefaultsLC();
  ASSERT_EQ(headings.numberOfLoadCombinationFactors(), 15);
  ASSERT_EQ(headings.GetLoadCombinationFactors(1)->name(), QStringLiteral("DL"));
  set->UpdateDurationFactors(&headings);
  ASSERT_EQ(set->numberOfDurationFactors(), 15);  // "DL" once, then headings 2 to 15
  for (int i = 1; i <= 15; ++i) {
    EXPECT_EQ(set->GetDurationFactor(i)->name(), headings.GetLoadCombinationFactors(i)->name()) << i;
    EXPECT_EQ(set->GetDurationFactor(i)->multiplier(), 1.0) << i;
  }
  // A multiplier other than 1.0 makes it visible whether the second update keeps the existing
  // factors or builds new ones.
  set->GetDurationFactor(2)->setMultiplier(1.25);
  // Taken before the renaming, so the old name can still be looked up afterwards.
  const QString oldLast = headings.GetLoadCombinationFactors(15)->name();
  headings.GetLoadCombinationFactors(15)->setName(QStringLiteral("Renamed"));
  set->UpdateDurationFactors(&headings);
  ASSERT_EQ(set->numberOfDurationFactors(), 15);
  EXPECT_EQ(set->GetDurationFactor(1)->name(), QStringLiteral("DL"));
  EXPECT_EQ(set->GetDurationFactor(2)->multiplier(), 1.25);
  // Factors are matched to headings by name: the one whose heading is gone is dropped, and the
  // lookup answers null for it.
  EXPECT_EQ(set->GetDurationFactorByName(oldLast), nullptr);
  EXPECT_EQ(set->GetDurationFactor(15)->name(), QStringLiteral("Renamed"));
  // A renamed heading counts as a new one and starts with the multiplier 1.0.
  EXPECT_EQ(set->GetDurationFactor(15)->multiplier(), 1.0);
}

TEST_F(FootingLoadSetTest, LateralResultantsCountOnCircularFootingsOnly) {
  DodeDizuMemberLoadCombinationDataClass* c = set->CreateAndAddCombinationData();
  c->combinationData.LateralForceX = 3;
  c->combinationData.LateralForceY = 4;
  c->combinationData.LateralMomentX = 6;
  c->combinationData.LateralMomentY = 8;
  // Holds for the type the fixture's footing starts with; the type is not changed until after
  // these two checks.
  EXPECT_EQ(c->lateralForce(), 5);  // sqrt(3^2 + 4^2)
  EXPECT_EQ(c->lateralMoment(), 10);
  m.footing->setFootingType(est_Square);
  // The stored components are still 3 and 4. The resultant is worked out on each call from the
  // footing's present type, so changing the type is enough to make it 0.
  EXPECT_EQ(c->lateralForce(), 0);
  // Built without an owner, it has no footing to ask for a type and must answer 0 all the same.
  DodeDizuMemberLoadCombinationDataClass loose(nullptr);
  loose.combinationData.LateralForceX = 3;
  EXPECT_EQ(loose.lateralForce(), 0);
}

TEST_F(FootingLoadSetTest, OnlyGravityFlaggedAddedLoadsCountAsGravity) {
  DodeDizuAdditionalLoadClass* a = set->CreateAndAddAdditionalLoad();
  a->setForce(10);
  // The force of 10 does not carry the gravity flag, so it adds nothing.
  EXPECT_EQ(set->totalAdditionalGravityForce(), 0);
  EXPECT_FALSE(set->hasAdditionalGravityForce());
  a->setForce(5);
  a->setUseGravityForce(true);
  DodeDizuAdditionalLoadClass* b = set->CreateAndAddAdditionalLoad();
  b->setForce(-5);
  b->setUseGravityForce(true);
  EXPECT_EQ(set->totalAdditionalGravityForce(), 0);
  // The answer depends on the total and not on the presence of flagged loads: 5 - 5 = 0 counts as
  // none.
  EXPECT_FALSE(set->hasAdditionalGravityForce());
  b->setForce(2);
  EXPECT_EQ(set->totalAdditionalGravityForce(), 7);
  EXPECT_TRUE(set->hasAdditionalGravityForce());
  b->setForce(std::numeric_limits<double>::quiet_NaN());  // never stored
  // The setter ignores a value that is no number and keeps the 2 set before, so the total cannot
  // be spoilt by it.
  EXPECT_EQ(b->force(), 2);
}

TEST_F(FootingLoadSetTest, TheFileHoldsPlacesFlagsAndForcesButNoActions) {
  // Values at their defaults are not written, so a new set has no attributes.
  EXPECT_TRUE(AttributesOf(*set).isEmpty());
  set->setToApply(false);
  EXPECT_EQ(AttributesOf(*set), QStringList{QStringLiteral("ToApply=0")});
  DodeDizuMemberLoadClass* load = MemberLoad(QStringLiteral("B1"), 2);
  load->setDescription(QStringLiteral("Beam <1>"));
  load->setHAlignement(ha_Left);
  load->setVOffset(-50);
  load->setUseLateralForce(true);
  load->setUseGravityMoment(true);
  load->loadData.GravityForce = 12;
  // True is written as -1, and "<" and ">" become ^3^ and ^4^. The gravity force of 12 set just
  // before is missing from the list because actions are not stored, and so are the offset and
  // alignment left untouched.
  EXPECT_EQ(AttributesOf(*load),
            (QStringList{QStringLiteral("Description=Beam ^3^1^4^"), QStringLiteral("VOffset=-50"),
                         QStringLiteral("HAlignement=ha_Left"), QStringLiteral("UseGravityMoment=-1"),
                         QStringLiteral("UseLateralForce=-1"), QStringLiteral("MarkName=B1"),
                         QStringLiteral("ReactionNumber=2")}));
}

TEST_F(FootingLoadSetTest, AnOldEntryOfReactionZeroIsTheAxialForceOfReactionOne) {
  TFootingRecord record;
  record.MarkToDesign[0] = {QStringLiteral("C1"), 0};
  record.MarkToDesign[1] = {QStringLiteral("B2"), 3};
  // The numbers are the offsets across and along, the references across and along, and the
  // reaction. The lower-case mark must still match "C1".
  record.EccentricityRecord[0] = {QStringLiteral("c1"), 150, 60, 0, 0, 0};
  // Has the mark of the first entry but reaction 1, the number the axial load ends up with. The
  // search must use the old number 0, or 999 would be taken as the offset.
  record.EccentricityRecord[1] = {QStringLiteral("C1"), 999, 999, 2, 2, 1};  // another reaction
  record.EccentricityRecord[2] = {QStringLiteral("B2"), 10, 20, 2, 2, 3};
  DodeDizuMemberLoadClass* axial = set->CreateAndAddMemberLoad();
  // The first argument counts entries from 1, so 1 reads MarkToDesign[0].
  axial->SetPropertiesFromRecord(1, record);
  EXPECT_EQ(axial->reactionNumber(), 1);
  EXPECT_TRUE(axial->useAxialForce());
  EXPECT_FALSE(axial->useGravityForce());
  EXPECT_EQ(axial->HOffset(), 150);
  EXPECT_EQ(axial->HAlignement(), ha_Left);
  EXPECT_EQ(axial->VAlignement(), va_Bottom);  // the old files count 0 from the bottom
  DodeDizuMemberLoadClass* reaction = set->CreateAndAddMemberLoad();
  reaction->SetPropertiesFromRecord(2, record);
  EXPECT_TRUE(reaction->useGravityForce());
  // Reference 2 is the right edge across and the top along, the opposite ends from the zeros of
  // the first entry.
  EXPECT_EQ(reaction->HAlignement(), ha_Right);
  EXPECT_EQ(reaction->VAlignement(), va_Top);
  EXPECT_EQ(reaction->VOffset(), 20);
}

TEST_F(FootingLoadSetTest, ACopiedSetIsItsOwnWithTheSameLoads) {
  MemberLoad(QStringLiteral("B1"), 2)->CreateAndAddCombinationData()->combinationData.GravityForce = 40;
  set->CreateAndAddAdditionalLoad()->setForce(10);
  set->CreateAndAddDurationFactor()->setMultiplier(1.25);
  DodeDizuLoadCollectionClass* other = m.footing->CreateAndAddLoadCollection();
  // Two loads are put in the target first, so that pasting must replace its contents: one
  // additional load is expected afterwards, not three.
  other->CreateAndAddAdditionalLoad();
  other->CreateAndAddAdditionalLoad();
  set->PastePropertiesTo(other, true);
  ASSERT_EQ(other->numberOfAdditionalLoads(), 1);
  EXPECT_EQ(other->GetAdditionalLoad(1)->force(), 10);
  // The results below a member load are copied along with it.
  EXPECT_EQ(other->GetMemberLoad(1)->GetCombinationData(1)->combinationData.GravityForce, 40);
  EXPECT_EQ(other->GetDurationFactor(1)->multiplier(), 1.25);
  // Different pointers show that the target has loads of its own, so a later change in one set
  // leaves the other alone.
  EXPECT_NE(other->GetMemberLoad(1), set->GetMemberLoad(1));
}

}  // namespace

#include "VeskBeamColumnRegistration.h"
#include "VeskCompFrameModel.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSupport.h"
#include "VeskMaths.h"

namespace {

TEST_F(FootingLoadSetTest, ASelectedFrameNodeOffersTheReactionOfEachFrameMemberStandingOnIt) {
  RegisterBeamColumnClasses();
  VeskCompModelClass comp(nullptr);
  VeskCompFrameModelClass* frame = comp.CreateAndAddFrameModel(fmt_SpaceGass);
  VeskCompFrameModelClass* otherFrame = comp.CreateAndAddFrameModel(fmt_SpaceGass);
  // Both nodes lie at the same point, so a support can be told to stand on one or the other by its
  // node name, not by its place.
  for (const char* name : {"N1", "N2"}) frame->CreateAndAddNode({0, 0, 0})->setName(QLatin1String(name));
  frame->GetNode(2)->setSelected(true);
  // Members taken from a frame member belong to that member's frame.
  const auto frameMember = [&](VeskCompFrameModelClass* of) {
    VeskCompMemberClass* m = comp.CreateAndAddCompMember(false);
    m->setMemberType(mt_CompFrame);
    m->setFrameModel(of);
    return m;
  };
  VeskCompMemberClass* inFrame = frameMember(frame);
  VeskCompMemberClass* inOther = frameMember(otherFrame);
  // Support 1 always stands on N1, which is not selected; the last argument names the node under
  // support 2. Each call thus changes just what decides whether the member is offered.
  const auto member = [&](const char* mark, MemberTypeSet type, VeskCompMemberClass* from, const char* second) {
    VeskCompMemberClass* m = comp.CreateAndAddCompMember(false);
    m->setMarkName(QLatin1String(mark));
    m->setMemberType(type);
    m->setSourceMember(from);
    m->setFrameModel(from->frameModel());
    m->CreateAndAddMemberSpan(true, MakePoint3D(0, 0, 0), MakePoint3D(4200, 0, 0));
    m->CreateAndAddMemberSupport(true, MakePoint3D(0, 0, 0));
    m->CreateAndAddMemberSupport(true, MakePoint3D(4200, 0, 0));
    m->GetMemberSupport(1)->setGridNode(QStringLiteral("N1"));
    m->GetMemberSupport(2)->setGridNode(QLatin1String(second));
    return m;
  };
  // The only member that should be offered. Its node is written "n2", so node names must match
  // without regard to case.
  member("B1", mt_CompFrameAltGeo, inFrame, "n2")->setDescription(QStringLiteral("rafter"));
  member("B2", mt_CompFrameAltGeo, inFrame, "N1");   // not on the selected node
  member("B3", mt_CompFrame, inFrame, "N2");         // a frame member itself
  // Its node has the same name as the selected one, so the name is not enough: the frame must
  // match too.
  member("B4", mt_CompFrameAltGeo, inOther, "N2");   // another frame
  set->CreateAndAddMemberLoadFromComp();               // an old offer goes
  set->UpdateMemberLoadFromCompNode(&comp, frame);
  ASSERT_EQ(set->numberOfMemberLoadsFromComp(), 1);
  const DodeDizuMemberLoadFromCompClass& offer = *set->GetMemberLoadFromComp(1);
  EXPECT_EQ(offer.markName(), QStringLiteral("B1"));
  EXPECT_EQ(offer.description(), QStringLiteral("rafter"));
  // The reaction number is that of the support on the selected node, here the second.
  EXPECT_EQ(offer.reactionNumber(), 2);
  EXPECT_GE(offer.stateIndex(), 1);
  DodeDizuMemberLoadClass* taken = MemberLoad(QStringLiteral("b1"), 2);
  // This lookup ignores the case of the mark, "b1" for "B1", whereas CompacMemberLoadsList treats
  // the two as different.
  EXPECT_EQ(set->FindMemberLoadForNode(offer), taken);
}

}  // namespace
