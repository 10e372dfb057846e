// The member's look-ups, from tables of cases.
#include "MemberCoreTestSupport.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberRestraint.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompNaturalFrequencyFactors.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCase.h"

using namespace member_core_test;

// The X list holds two spans and the Y list one, so the count alone tells which list answered.
TEST_F(MemberCoreTest, TheYListsServeOnlyTheYAxisWithoutApplySameSpan) {
  auto m = BuildB2(&job);
  m->CreateAndAddMemberSpan(false, At(0), At(7000));
  struct Case {
    LoadAxisTypeSet axis;
    bool same;
    int spans;
  } cases[] = {{lat_XAxis, true, 2}, {lat_YAxis, true, 2}, {lat_XAxis, false, 2}, {lat_YAxis, false, 1}};
  for (const Case& c : cases) {
    m->setCurrentAxis(c.axis);
    m->compData.ApplySameSpan = c.same;
    EXPECT_EQ(m->numberOfMemberSpans(), c.spans) << c.axis << c.same;
    // An expected count of 2 means the X list, so the comparison picks the list from the case
    // itself.
    EXPECT_EQ(m->GetMemberSpan(1), m->GetMemberXYSpan(c.spans == 2, 1));
    EXPECT_EQ(m->GetMemberXYSpan(true, 2)->IOnLength(), 3000);
  }
  // The last case left the Y list current with its single span, yet the maximum is still 2: it is
  // taken over both lists.
  EXPECT_EQ(m->maxNumberOfMemberSpans(), 2);
}

TEST_F(MemberCoreTest, NodesCoincideWhenTheirDistanceRoundsToZero) {
  VeskCompMemberClass m(&job);
  VeskNodeClass* a = m.CreateAndAddNode(At(1000));
  struct Case {
    double offset;
    bool coincide;
  } cases[] = {{0.4, true}, {0.6, false}, {0.5, true} /* half to even: 0 */};
  for (const Case& c : cases) {
    VeskCompMemberClass other(&job);
    // The second node belongs to another member. The comparison is static and looks only at the
    // two nodes, so ownership plays no part.
    VeskNodeClass* b = other.CreateAndAddNode(At(1000 + c.offset));
    EXPECT_EQ(VeskCompMemberClass::NodesCoincide(a, b), c.coincide) << c.offset;
  }
  // The search by point follows the same rounding: 0.4 mm away rounds to 0 and matches, 0.6 mm
  // rounds to 1 and does not.
  EXPECT_EQ(m.FindNode(At(1000.4), 1), a);
  EXPECT_EQ(m.FindNode(At(1000.6), 1), nullptr);
}

// This tolerance is far tighter than the one for nodes: 0.5 mm off, which rounds to zero there,
// finds nothing here.
TEST_F(MemberCoreTest, SupportsAndRigidDataAreFoundWithinAMillionthOfAMillimetre) {
  auto m = BuildB2(&job);
  struct Case {
    double d;
    bool found;
  } cases[] = {{3000 + 5e-7, true}, {3000 - 5e-7, true}, {3000 + 2e-6, false}, {3000.5, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(m->FindMemberSupportOnDistance(c.d) != nullptr, c.found) << c.d;
    // Identity is checked only where a support is expected, since a miss returns null and has no
    // support to compare.
    if (c.found) EXPECT_EQ(m->FindMemberSupportOnDistance(c.d), m->GetMemberSupport(2));
  }
  m->CreateAndAddMemberRigidData(true, At(1500));
  EXPECT_NE(m->FindMemberRigidDataOnDistance(true, 1500 + 5e-7), nullptr);
  EXPECT_EQ(m->FindMemberRigidDataOnDistance(true, 1500 + 2e-6), nullptr);
}

TEST_F(MemberCoreTest, NewNamesTakeTheSmallestFreeNumber) {
  auto m = BuildB2(&job);  // "Span 1", "Span 2"
  m->CreateAndAddMemberSpan(true, At(7000), At(9000));
  // The renaming leaves Span 1, Span 3 and Span 4. The gap at 2 is filled first, so the next name
  // is Span 2 and not Span 5.
  m->GetMemberSpan(2)->setName(QStringLiteral("Span 3"));
  m->GetMemberSpan(3)->setName(QStringLiteral("Span 4"));
  EXPECT_EQ(m->GetNextMemberSpanName(true, QStringLiteral("Span")), QStringLiteral("Span 2"));
  // The three supports use up 1 to 3 without a gap, so the next number is 4.
  EXPECT_EQ(m->GetNextMemberSupportName(true, QStringLiteral("Support")), QStringLiteral("Support 4"));
  EXPECT_EQ(m->GetMemberSpanByName(QStringLiteral("span 3")), m->GetMemberSpan(2));
  VeskCompMemberRestraintClass* r = m->CreateAndAddRestraint(At(1000), 1);
  // The prefix passed in ends in a blank and another is put before the number, hence the two
  // blanks in the name.
  EXPECT_EQ(r->name(), QStringLiteral("Restraint  1"));
  EXPECT_EQ(m->GetNextRestraintName(QStringLiteral("Restraint "), 1), QStringLiteral("Restraint  2"));
}

TEST_F(MemberCoreTest, ReactionIndexesSkipAFreeFirstSupport) {
  VeskCompMemberClass m(&job);
  m.CreateAndAddMemberSpan(true, At(0), At(9000));
  for (double x : {0.0, 3000.0, 6000.0, 9000.0}) m.CreateAndAddMemberSupport(true, At(x));
  // Supports 2, 3 and 4 remain held. Reactions and moments are numbered over those three, while
  // axial actions still count the free one.
  m.GetMemberSupport(1)->setSupportType(mst_Free);
  struct Case {
    ReactionActionType type;
    int n, index;
  } cases[] = {{rat_Reaction, 1, 2}, {rat_Axial, 1, 1}, {rat_Reaction, 4, 0}, {rat_Moment, 3, 4}};
  // Reaction 1 therefore lands on support 2 and moment 3 on support 4, while axial 1 stays on
  // support 1. A fourth reaction does not exist and gives 0.
  for (const Case& c : cases) EXPECT_EQ(m.GetReactionIndex(c.type, c.n), c.index) << c.type << " " << c.n;
  // The n-th support that is not free, and how many lie up to an index.
  EXPECT_EQ(m.GetSupportIndex(1), 2);
  EXPECT_EQ(m.GetSupportIndex(4), 0);
  // Of supports 1 to 3 two are held, so the number is 2. An index past the last support, such as
  // 9, counts all three held ones.
  EXPECT_EQ(m.GetSupportNumber(3), 2);
  EXPECT_EQ(m.GetSupportNumber(9), 3);
}

TEST_F(MemberCoreTest, DesignCasesLoopOverTheSingleLoads) {
  auto m = BuildB1(&job);
  // Without any single load the loop still runs once, from 1 to 1.
  EXPECT_EQ(m->GetloopStart(), 1);
  EXPECT_EQ(m->GetloopEnd(), 1);
  EXPECT_TRUE(m->GetfindCritical());
  // Only the middle load applies, yet the loop below still ends at 3: its end counts the loads in
  // the list, applied or not.
  for (int i = 0; i < 3; ++i) m->memberSingleLoadsX()->CreateAndAddMemberLoad()->setToApply(i == 1);
  EXPECT_EQ(m->GetloopStart(), 1);
  EXPECT_EQ(m->GetloopEnd(), 3);
  // Once a critical case is being calculated the loop shrinks to that one case, 2 to 2, and there
  // is no search for a critical one.
  m->compData.CalculateCriticalCase = true;
  m->compData.CurrentCriticalCase = 2;
  EXPECT_EQ(m->GetloopStart(), 2);
  EXPECT_EQ(m->GetloopEnd(), 2);
  EXPECT_FALSE(m->GetfindCritical());
  m->compData.CalculateCriticalCase = false;
  m->setMemberType(mt_CompFrame);
  EXPECT_TRUE(m->GetfindCritical());  // a single load applies
}

TEST_F(MemberCoreTest, SpacingTextsAndTheLoadArea) {
  auto m = BuildB1(&job);
  m->compData.DesignXVariables[SPN] = 4200;
  // Blanks around the word are ignored. Full gives 0, while none gives -1, so the two cannot be
  // confused with each other or with a real spacing.
  EXPECT_EQ(m->GetRestraintDistance(QStringLiteral("  full ")), 0);
  EXPECT_EQ(m->GetRestraintDistance(QStringLiteral("600")), 600);
  EXPECT_EQ(m->GetWebbedBeamBlockingSpacing(QStringLiteral(" none")), -1);

  // AS 1720.1 structural application: category 2 above 25 m2.
  struct Area {
    const char* equation;
    int category;
  } areas[] = {{"30", 2}, {"25", 1}, {"", 1}, {"5*6", 2}, {"+)", 1}};
  // The area is evaluated as an expression, so 5*6 counts as 30 and gives category 2. Exactly 25
  // stays in category 1, as do an empty text and one that cannot be evaluated.
  for (const Area& a : areas) {
    m->setLoadAreaEquation(QString::fromLatin1(a.equation));
    EXPECT_EQ(m->structuralApplication(), a.category) << a.equation;
  }
}

TEST_F(MemberCoreTest, BlockingPositionsEndEvenForASpacingOfNothing) {
  auto m = BuildB1(&job);  // 4,200 long
  m->compData.DesignXVariables[SPN] = 4200;
  struct Case {
    const char* spacing;
    const char* positions;
  } cases[] = {
      {"0", "0 4200"},
      // 0, 1200, 2400, 3600 (4200 - 1200 - 1 = 2999 > 2400), then the end.
      {"1200", "0 1200 2400 3600 4200"},
      // 2099 < 2100: one step, 2100, then the end.
      {"2100", "0 2100 4200"},
      {"none", ""},
  };
  // A spacing of 0 yields just the two ends, since stepping by nothing would never reach the far
  // one. The word none yields no positions at all, not even the ends.
  for (const Case& c : cases)
    EXPECT_EQ(m->GetWebbedBeamBlockingPositions(QString::fromLatin1(c.spacing)), QString::fromLatin1(c.positions))
        << c.spacing;
}

// A support of 0 asks about a reference to any support of the named member; another number must
// equal the one in the reference. So M>2B7 matches support 2 but not support 1.
TEST_F(MemberCoreTest, DependenceFollowsReactionAxialAndMomentReferences) {
  struct Case {
    const char* magnitude;
    int support;
    bool depends;
  } cases[] = {
      {"R>1B7", 0, true}, {"A>B7", 0, true}, {"M>2b7", 0, true}, {"M>2B7", 2, true}, {"M>2B7", 1, false},
      {"R>1B8", 0, false}, {"2*R>1B7+1", 0, true}, {"1.5", 0, false},
  };
  for (const Case& c : cases) {
    // A fresh member for each case keeps an earlier load from answering for a later one.
    auto m = BuildB1(&job);
    VeskCompMemberLoadClass* load = m->memberLoadsY()->CreateAndAddMemberLoad();
    load->setMagnitude(QString::fromLatin1(c.magnitude));
    EXPECT_EQ(m->DependsOnMember(QStringLiteral("B7"), c.support), c.depends) << c.magnitude << " " << c.support;
    // The reference is still in the text, but a load that does not apply creates no dependence.
    load->setToApply(false);
    EXPECT_FALSE(m->DependsOnMember(QStringLiteral("B7"), c.support)) << c.magnitude;
  }
}

TEST_F(MemberCoreTest, DesignLengthIsBetweenTheNearestHeldSupports) {
  auto m = BuildB2(&job);  // supports at 0, 3000, 7000
  // The distance 1,000 lies between the supports at 0 and 3,000, and 5,000 lies between 3,000 and
  // 7,000, which gives 3,000 and 4,000.
  EXPECT_DOUBLE_EQ(m->DesignLengthOnDistance(true, 1000), 3000);
  EXPECT_DOUBLE_EQ(m->DesignLengthOnDistance(true, 5000), 4000);
  // A support exactly at the distance bounds neither side.
  EXPECT_DOUBLE_EQ(m->DesignLengthOnDistance(true, 3000), 7000);
  // With no held support left on either side the length falls back to the member's full 7,000.
  // This comes last because it changes the supports the earlier checks rely on.
  for (int i = 1; i <= 3; ++i) m->GetMemberSupport(i)->setSupportType(mst_Free);
  EXPECT_DOUBLE_EQ(m->DesignLengthOnDistance(true, 1000), 7000);
}

TEST_F(MemberCoreTest, MemberLengthRunsBetweenTheEndNodesOfTheXSpans) {
  auto m = BuildB2(&job);
  EXPECT_DOUBLE_EQ(m->memberLength(), 7000);
  EXPECT_EQ(m->INode()->X(), 0);
  EXPECT_EQ(m->JNode()->X(), 7000);
  // A column runs from its top down.
  VeskCompMemberClass column(&job);
  column.compData.IsColumn = true;
  column.CreateAndAddMemberSpan(true, At(0, 0), At(0, 2700));
  EXPECT_EQ(column.INode()->Y(), 2700);
  EXPECT_EQ(column.JNode()->Y(), 0);
  EXPECT_DOUBLE_EQ(column.memberLength(), 2700);
}

TEST_F(MemberCoreTest, PartsAreFoundByNodeTypeSourceAndSelection) {
  auto m = BuildB2(&job);
  VeskCompMemberRigidDataClass* r = m->CreateAndAddMemberRigidData(true, At(1500));
  // The type is set so that the search by type further down can succeed with a set containing it
  // and fail with a set of supports only.
  r->rigidData.RigidDataType = mrd_PointLoad;
  EXPECT_EQ(m->FindMemberRigidData(r->node()), r);
  EXPECT_EQ(m->FindMemberRigidDataForAxis(false, r->node()), nullptr) << "no Y rigid data";
  // Searching by point uses the rounded node distance, so 1500.4 finds the data and 1500.6 does
  // not.
  EXPECT_EQ(m->FindRigidDataAtPoint(true, At(1500.4)), r);
  EXPECT_EQ(m->FindRigidDataAtPoint(true, At(1500.6)), nullptr);
  EXPECT_EQ(m->FindMemberRigidDataOnDistanceByType({mrd_Support, mrd_PointLoad}, 1500), r);
  EXPECT_EQ(m->FindMemberRigidDataOnDistanceByType({mrd_Support}, 1500), nullptr);
  // Supports by their distance along the base.
  EXPECT_EQ(m->GetSupportOnBaseDistance(true, 3000), m->GetMemberXYSupport(true, 2));
  EXPECT_EQ(m->GetSupportOnBaseDistance(true, 3000 + 2e-6), nullptr);

  VeskCompMemberHoleClass* user = m->CreateAndAddMemberHole(At(1000));
  VeskCompMemberHoleClass* fastener = m->CreateAndAddMemberHole(At(2000));
  for (VeskCompMemberHoleClass* h : {user, fastener}) {
    h->setHoleType(ht_AlongZ);
    h->setShapeType(est_Circle);
    h->setDepth(40);
  }
  user->setPositionX(1000);
  fastener->setPositionX(2000);
  fastener->setSourceType(hst_Fastener);
  fastener->setSelected(true);
  // Source and selection must both match: the selected fastener is not returned when an unselected
  // one is asked for.
  EXPECT_EQ(m->FindHole(hst_Fastener, true), fastener);
  EXPECT_EQ(m->FindHole(hst_Fastener, false), nullptr);
  EXPECT_EQ(m->FindHole(hst_User, false), user);
  // The reach is half the circle's depth of 40, with the edge included, so 1,020 still hits the
  // hole and 1,021 misses it.
  EXPECT_EQ(m->FindHoleOnDistance(1020), user);  // 1000 ± 20
  EXPECT_EQ(m->FindHoleOnDistance(1021), nullptr);
}

TEST_F(MemberCoreTest, RestraintsAreFoundByPlaceOrTakenAgainWhenFree) {
  auto m = BuildB2(&job);
  // Lists 1 (top) and 5 (bottom) are the one X list.
  VeskCompMemberRestraintClass* r = m->CreateAndAddRestraint(At(1000), 1);
  // The restraint was added through list 1 and is found through list 5. The place is matched by
  // the rounded distance, so 0.4 mm off still counts.
  EXPECT_EQ(m->FindRestraint(5, At(1000.4), 1), r);
  EXPECT_EQ(m->FindRestraint(1, At(1000.6), 1), nullptr);
  // A top list may take a restraint free underneath, a bottom list one
  // free on top; a selected one never.
  struct Case {
    int index;
    MemberRestraintTypeSet top, bottom;
    bool selected, reusable;
  } cases[] = {
      {1, mrt_Lateral, mrt_Unrestrained, false, true},
      {1, mrt_Lateral, mrt_Lateral, false, false},
      {1, mrt_Lateral, mrt_Unrestrained, true, false},
      {5, mrt_Unrestrained, mrt_Lateral, false, true},
      {5, mrt_Lateral, mrt_Unrestrained, false, false},
  };
  for (const Case& c : cases) {
    // Each case sets both types and the selection anew, so the one restraint carries nothing over
    // from the case before.
    r->setTopType(c.top);
    r->setBottomType(c.bottom);
    r->setSelected(c.selected);
    EXPECT_EQ(m->FindReusableRestraint(c.index), c.reusable ? r : nullptr) << c.index << c.top << c.bottom;
  }
}

TEST_F(MemberCoreTest, InsertionFallsMidwayToTheItemBefore) {
  auto m = BuildB2(&job);
  VeskCompMemberRestraintClass* before = m->CreateAndAddRestraint(At(200), 1);
  VeskCompMemberRestraintClass* after = m->CreateAndAddRestraint(At(300), 1);
  VeskCompMemberRestraintClass* close = m->CreateAndAddRestraint(At(300.8), 1);
  // (200 + 300) / 2 = 250; 0.8 mm after its predecessor: no room.
  EXPECT_EQ(m->GetRestraintInsertDistanceIn(after, 1), 250);
  // The gap of 0.8 mm leaves no position between the two, which is reported as -1, the same answer
  // as for a restraint not in the list.
  EXPECT_EQ(m->GetRestraintInsertDistanceIn(close, 1), -1);
  // The first restraint has no predecessor and is measured from the start of the member: (0 + 200)
  // / 2 = 100.
  EXPECT_EQ(m->GetRestraintInsertDistanceIn(before, 1), 100);
  EXPECT_EQ(m->GetRestraintInsertDistanceIn(before, 2), -1) << "not in that list";
  // One laid before the start is no predecessor.
  before->setSign(-1);
  EXPECT_EQ(m->GetRestraintInsertDistanceIn(after, 1), 150);
  // Supports 0, 3,000, 7,000: midway 1,500 and 5,000.
  EXPECT_EQ(m->GetSupportInsertDistanceIn(true, m->GetMemberXYSupport(true, 2)), 1500);
  EXPECT_EQ(m->GetSupportInsertDistanceIn(true, m->GetMemberXYSupport(true, 3)), 5000);
  // The first support stands at 0 with no room before it, so there is no insertion point.
  EXPECT_EQ(m->GetSupportInsertDistanceIn(true, m->GetMemberXYSupport(true, 1)), -1);
  VeskCompMemberRigidDataClass* r = m->CreateAndAddMemberRigidData(true, At(1001));
  EXPECT_EQ(m->GetRigidDataInsertDistanceIn(true, r), 500);  // 1001 / 2 = 500.5, halves to even
}

TEST_F(MemberCoreTest, FramingPlanSpanNamesPickSpansByPlace) {
  auto m = BuildB2(&job);
  // The double blank does not count as an empty name, so s7 is second in the list and stands for
  // span 2.
  m->compData.SpanList.Assign(QStringLiteral("S4  s7 S9"));
  EXPECT_EQ(m->GetMemberSpanByNameFromList(QStringLiteral("S7")), m->GetMemberSpan(2));
  EXPECT_EQ(m->GetMemberSpanByNameFromList(QStringLiteral("S9")), nullptr) << "third of two spans";
  EXPECT_EQ(m->GetMemberSpanByNameFromList(QStringLiteral("S5")), nullptr);
  // Only through the member's own frame model; the place is not bounded.
  VeskObjectClass frame(nullptr);
  // The member is not yet tied to this frame model, so the index is 0, meaning not found.
  EXPECT_EQ(m->IndexOfMemberSpanByNameAndFrameModel(QStringLiteral("S9"), &frame), 0);
  m->setMemberType(mt_CompFrame);
  m->setFrameModel(&frame);
  // The index is the place in the name list alone. It is 3 although the member has two spans, so a
  // caller must check it before using it to fetch a span.
  EXPECT_EQ(m->IndexOfMemberSpanByNameAndFrameModel(QStringLiteral("S9"), &frame), 3);
  EXPECT_EQ(m->GetMemberSpanByNameAndFrameModel(QStringLiteral("s4"), &frame), m->GetMemberSpan(1));
  EXPECT_EQ(m->GetMemberSpanByNameAndFrameModel(QStringLiteral("S4"), nullptr), nullptr);
  // The frame is declared after the member and so is destroyed before it; clearing the pointer
  // keeps the member from holding a dead object while it is torn down.
  m->setFrameModel(nullptr);
}

TEST_F(MemberCoreTest, GridElementsCountBySideAndPointsFollowThePitch) {
  auto m = BuildB2(&job);
  for (HAlignementTypeSet a : {ha_Left, ha_Left, ha_Right, ha_Center})
    m->CreateAndAddGridElement()->setHAlignement(a);
  // The centred element counts on neither side, so the two sides add up to 3 of the 4 elements.
  EXPECT_EQ(m->numberOfGridElementsL(), 2);
  EXPECT_EQ(m->numberOfGridElementsR(), 1);
  EXPECT_EQ(m->GetRestraintXYData(true), m->restraintXData());
  EXPECT_EQ(m->GetRestraintXYData(false), m->restraintYData());
  EXPECT_EQ(m->GetAddMemberLoadsX(), nullptr);
  // 1,000 along a 30° beam: (866.03, 500); a column at 80°: (984.81, -173.65).
  m->compData.Pitch = 30;
  EXPECT_NEAR(m->GetDoublePointOnDistance(1000).x(), 866.025, 1e-3);
  EXPECT_NEAR(m->GetDoublePointOnDistance(1000).y(), 500.0, 1e-9);
  m->compData.IsColumn = true;
  m->compData.Pitch = 80;
  // The expected point corresponds to a direction of pitch less 90 degrees: 80 - 90 = -10, so x is
  // 1000 cos 10° and y is -1000 sin 10°.
  EXPECT_NEAR(m->GetDoublePointOnDistance(1000).x(), 984.808, 1e-3);
  EXPECT_NEAR(m->GetDoublePointOnDistance(1000).y(), -173.648, 1e-3);
}

TEST_F(MemberCoreTest, TheLoadInputUnderAMemberReadsThatMember) {
  // The load cases and floor dynamics ask their member: a load angle typed
  // as the pitch takes the member's 15 degrees, and a column has no floor
  // vibration check. Before the member answered, both read a member-less 0.
  auto m = BuildB2(&job);
  m->setPitch(15);
  VeskCompLoadCaseClass* lc = m->LCCollectionX()->CreateAndAddLoadCase11();
  lc->setLoadAngleStr(QStringLiteral("PCH"));
  EXPECT_DOUBLE_EQ(lc->loadAngle(), 15);
  // The pitch symbol also works inside an expression: 90 - 15 = 75.
  lc->setLoadAngleStr(QStringLiteral("90-PCH"));
  EXPECT_DOUBLE_EQ(lc->loadAngle(), 75);
  VeskCompNaturalFrequencyFactorsClass* dynamics = m->naturalFrequencyFactors();
  dynamics->frequencyData.CheckNaturalFrequency = true;
  EXPECT_TRUE(dynamics->checkNaturalFrequency());
  // The request for the check stays switched on in the data; the member being a column overrides
  // it when the question is asked.
  m->setIsColumn(true);
  EXPECT_FALSE(dynamics->checkNaturalFrequency()) << "no floor vibration check on a column";
  // Steel spans hold no moisture.
  EXPECT_EQ(m->spanMoistures(), (QList<int>{0, 0}));
}
