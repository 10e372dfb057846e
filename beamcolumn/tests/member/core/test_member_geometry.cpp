// The member's derived geometry and predicates.
#include "MemberCoreTestSupport.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompMemberRestraint.h"

using namespace member_core_test;

TEST_F(MemberCoreTest, EndNodesAndLengthWhateverTheSpanOrder) {
  VeskCompMemberClass m(&job);
  m.CreateAndAddMemberSpan(true, At(5000), At(2500));
  m.CreateAndAddMemberSpan(true, At(2500), At(0));
  EXPECT_EQ(m.INode()->X(), 0);
  EXPECT_EQ(m.JNode()->X(), 5000);
  // A point may miss either end by a small tolerance: 5e-7 outside still counts as on the member,
  // 2e-6 does not.
  EXPECT_TRUE(m.IsDistanceOnMember(-5e-7));
  EXPECT_FALSE(m.IsDistanceOnMember(-2e-6));
  EXPECT_TRUE(m.IsDistanceOnMember(5000 + 5e-7));
  EXPECT_FALSE(m.IsDistanceOnMember(5000 + 2e-6));
  EXPECT_EQ(m.JOnLength(), 5000);
  EXPECT_EQ(m.midNode().X, 2500);
  // Halves go to the even neighbour: 2000.5 gives 2000, 2001.5 gives 2002.
  for (auto [end, length] : {std::pair{2000.5, 2000.0}, {2001.5, 2002.0}}) {
    VeskCompMemberClass h(&job);
    h.CreateAndAddMemberSpan(true, At(0), At(end));
    EXPECT_EQ(h.memberLength(), length) << end;
  }
}

TEST_F(MemberCoreTest, PitchOfBeamsAndColumns) {
  // A column's current pitch is its pitch less 90: 80 gives -10, and the cosine is taken of that,
  // 0.985. Its support pitch is -90 in both rows, while the beams keep their own pitch and a
  // support pitch of 0.
  struct Case {
    bool column;
    double pitch, current, support, dcos;
  } cases[] = {
      {false, 30, 30, 0, 0.8660254},
      {true, 90, 0, -90, 1},  // cos 90 would be 0
      {true, 80, -10, -90, 0.9848078},  // a column's lean from upright
      {false, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    VeskCompMemberClass m(&job);
    m.compData.IsColumn = c.column;
    m.compData.Pitch = c.pitch;
    EXPECT_EQ(m.currentPitch(), c.current) << c.pitch;
    EXPECT_EQ(m.supportPitch(), c.support) << c.pitch;
    EXPECT_NEAR(m.DCosPitch(), c.dcos, 1e-7) << c.pitch;
  }
}

TEST_F(MemberCoreTest, GridOffsetsTakeTheNearestLineEachSide) {
  VeskCompMemberClass m(&job);
  VeskCompMemberGridElementClass* right = m.CreateAndAddGridElement();
  right->setHAlignement(ha_Right);
  right->setDistance(3000);
  double left = 0, rightOffset = 0;
  // Both offsets are output arguments. With no line on the left, the left offset is the distance
  // back to zero, here 1000.
  m.FindGridElementOffsets(left, rightOffset, 1000);
  EXPECT_EQ(rightOffset, 2000);  // 3000 - 1000
  EXPECT_EQ(left, 1000);
  // A left line at 600 sits at -600: 1000 - (-600) = 1600 is not nearer.
  VeskCompMemberGridElementClass* leftLine = m.CreateAndAddGridElement();
  leftLine->setHAlignement(ha_Left);
  leftLine->setDistance(600);
  // The outputs are reset so that values left by the first call cannot satisfy the checks of the
  // second.
  left = rightOffset = 0;
  m.FindGridElementOffsets(left, rightOffset, 1000);
  EXPECT_EQ(left, 1000);
  EXPECT_EQ(rightOffset, 2000);
  // One right and one left line exist, and asking for ha_Center still answers true. The greatest
  // distance for ha_Center is nevertheless 0.
  EXPECT_TRUE(m.HasGridElement(ha_Center));
  EXPECT_EQ(m.GetMaxGridElementDistance(ha_Right), 3000);
  EXPECT_EQ(m.GetMaxGridElementDistance(ha_Center), 0);
}

TEST_F(MemberCoreTest, TorsionHeldByTheNearestFullRestraintOrOneAtThePoint) {
  // From 1000 the neighbours are 300 away on the right and 200 on the left. In the first row the
  // nearer one is only lateral, yet the full one on the other side holds the torsion. Exactly at
  // 800 a lateral restraint is enough.
  struct Case {
    const char* name;
    MemberRestraintTypeSet right, left;  // at 1300 and 800
    double at;
    bool held;
  } cases[] = {
      {"full to the right", mrt_Full, mrt_Lateral, 1000, true},
      {"both lateral", mrt_Lateral, mrt_Lateral, 1000, false},
      {"lateral at the point", mrt_Lateral, mrt_Lateral, 800, true},
  };
  for (const Case& c : cases) {
    VeskCompMemberClass m(&job);
    m.CreateAndAddMemberSpan(true, At(0), At(3000));
    for (auto [x, type] : {std::pair{1300.0, c.right}, {800.0, c.left}}) {
      VeskCompMemberRestraintClass* r = m.CreateAndAddRestraint(At(x), 1);
      r->setTopType(type);
      r->setBottomType(type);
    }
    EXPECT_EQ(m.GetSupportTorsion(c.at), c.held) << c.name;
  }
  // Without restraints there is no neighbour on either side, and the answer is false.
  VeskCompMemberClass bare(&job);
  bare.CreateAndAddMemberSpan(true, At(0), At(3000));
  EXPECT_FALSE(bare.GetSupportTorsion(1000));
}

TEST_F(MemberCoreTest, AppliedDeflectionLimitFallsBackByHeading) {
  auto m = VeskCompMemberClass::CreateMember(&job);
  // A limit of 0 stands for none given. The fallback then depends on the place in the collection,
  // 12.5 for the first and 9 for the second, until a limit such as 15 is set.
  for (int i = 0; i < 2; ++i) m->appliedLCFactorsCollection()->CreateAndAddLoadCombinationFactors()->setDeflLimit(0);
  EXPECT_EQ(m->GetAppliedDeflectionLimit(1), 12.5);
  EXPECT_EQ(m->GetAppliedDeflectionLimit(2), 9);
  m->appliedLCFactorsCollection()->GetLoadCombinationFactors(2)->setDeflLimit(15);
  EXPECT_EQ(m->GetAppliedDeflectionLimit(2), 15);
}

TEST_F(MemberCoreTest, LoadSharingReferencesCountBeforeTheComment) {
  // The search stops at an apostrophe or a tilde, so "1.2 'G42" and "G42~G4" do not count. Case
  // does not matter: "2*g45" does.
  struct Case {
    const char* magnitude;
    bool counts;
  } cases[] = {{"1.2*G42", true}, {"1.2 'G42", false}, {"G42~G4", false}, {"2*g45 'shared", true}, {"1.5", false}};
  for (const Case& c : cases) {
    auto m = VeskCompMemberClass::CreateMember(&job);
    VeskCompMemberLoadClass* load = m->memberLoadsX()->CreateAndAddMemberLoad();
    load->setMagnitude(QString::fromLatin1(c.magnitude));
    EXPECT_EQ(m->hasGLoad(), c.counts) << c.magnitude;
    load->setToApply(false);
    EXPECT_FALSE(m->hasGLoad()) << c.magnitude;
  }
}

TEST_F(MemberCoreTest, MaterialPredicatesOverTheSpans) {
  auto m = MemberFromSpanText(&job, QStringLiteral("3000 4000"));
  // One material for all spans: everything the same.
  EXPECT_TRUE(m->hasTimber());
  EXPECT_FALSE(m->hasSteel());
  EXPECT_TRUE(m->hasSameMaterialType());
  EXPECT_TRUE(m->hasUniformMaterial());
  EXPECT_FALSE(m->canApplyBasePlate());
  // From here each span answers with its own material. Changing span 2 to steel leaves span 1
  // timber, which makes both predicates true at once.
  m->compData.ApplyMaterialToAllSpans = false;
  m->GetMemberXYSpan(true, 2)->materialData()->setSpanMaterialType(smt_Steel);
  EXPECT_TRUE(m->hasTimber());
  EXPECT_TRUE(m->hasSteel());
  EXPECT_FALSE(m->hasConcrete());
  EXPECT_FALSE(m->hasSameMaterialType());
  EXPECT_FALSE(m->hasUniformMaterial());
  m->compData.IsColumn = true;
  EXPECT_TRUE(m->canApplyBasePlate());  // the last span is steel
  auto single = MemberFromSpanText(&job, QStringLiteral("3000"));
  EXPECT_TRUE(single->hasSameMaterial());
  EXPECT_TRUE(single->canApplyPreCamber());
  // With no spans at all, no material is present, yet the types count as the same because no two
  // of them differ.
  VeskCompMemberClass none(&job);
  EXPECT_FALSE(none.hasTimber());
  EXPECT_TRUE(none.hasSameMaterialType());
}

TEST_F(MemberCoreTest, LoadAndResultPredicates) {
  auto m = VeskCompMemberClass::CreateMember(&job);
  EXPECT_FALSE(m->hasLoads());
  VeskCompMemberLoadClass* load = m->memberLoadsX()->CreateAndAddMemberLoad();
  // The load type is given in lower case and must still be recognised as a point load.
  load->setLoadType(QStringLiteral("p"));
  EXPECT_TRUE(m->hasLoads());
  EXPECT_TRUE(m->hasPointLoad());
  EXPECT_FALSE(m->hasAxialLoad());
  EXPECT_FALSE(m->hasBothLoads());
  load->setToApply(false);
  EXPECT_FALSE(m->hasPointLoad());
  EXPECT_FALSE(m->hasLoadsToApply());
  EXPECT_FALSE(m->GetHasResults(lat_XAxis));
  // Marking the first X combination as applied is what makes results exist for X.
  m->calculationDataX()->LCCollection()->GetLoadCombination(1)->setAppliedAxis(true);
  EXPECT_TRUE(m->GetHasResults(lat_XAxis));
  EXPECT_FALSE(m->GetHasResults(lat_ZAxis));
  // hasXResults also needs the calculated flag. Clearing it hides the results and setting it shows
  // them again, with no calculation run in between.
  m->setCalculated(false);
  EXPECT_FALSE(m->hasXResults());
  m->setCalculated(true);
  EXPECT_TRUE(m->hasXResults());
  EXPECT_FALSE(m->hasBothResults());
  EXPECT_FALSE(m->hasValidResult());
}
