// Lateral restraints laid out from the span rules and at point loads, the
// restrained segment around a check point, and rigid points under loads.
#include <vector>

#include "CalcPointLoad.h"
#include "FreeNumberedName.h"
#include "MemberCoreTestSupport.h"
#include "SpanRestraintData.h"
#include "VeskCompCalcLoadCase.h"
#include "VeskCompCalcLoadCaseCollection.h"
#include "VeskCompCalculationData.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberRestraint.h"
#include "VeskMessages.h"

using namespace member_core_test;

namespace {
TopRestraintDataClass* TopRule(VeskCompMemberClass& m, int span) {
  return m.GetMemberXYSpan(true, span)->spanXRestraintData()->topData();
}

std::vector<double> Positions(const VeskCompMemberClass& m, int index) {
  std::vector<double> p;
  for (int i = 1; i <= m.GetNumberOfRestraints(index); ++i) p.push_back(m.GetRestraint(i, index)->distance());
  return p;
}

// Span 1's top rule with a batten of 0.3 mm, laid out.
void LayOneRule(VeskCompMemberClass& m, bool discrete, const char* spacing, double internal) {
  m.restraintData()->setBattenWidth(0.3);
  TopRestraintDataClass* rule = TopRule(m, 1);
  rule->setDiscreteLocations(discrete);
  rule->setLocationType(mrlt_DefinedSpacing);
  rule->setSpacing(QString::fromLatin1(spacing));
  rule->setInternalSpacing(internal);
  m.RecalculateRestraintsList(1);
}

VeskCompCalcLoadCaseClass* AddPointLoadCase(VeskCompMemberClass& m, const char* type, int input, double at) {
  VeskCompCalcLoadCaseClass* lc = m.calculationDataX()->calcLCCollection()->CreateAndAddLoadCase1();
  lc->setLoadType(QString::fromLatin1(type));
  lc->calcData.ToApply = true;
  lc->calcData.InputIndex = input;
  CalcPointLoadClass* p = lc->CreateAndAddPointLoad();
  p->pointData.PtL = 5;
  p->pointData.Ptloc = at;
  return lc;
}
}  // namespace

TEST_F(MemberCoreTest, DefinedSpacingIsEvenedOutBetweenItsEnds) {
  auto m = MemberFromSpanText(&job, QString::fromLatin1("3700"));
  TopRule(*m, 1)->setDiscreteLocations(true);
  TopRule(*m, 1)->setLocationType(mrlt_DefinedSpacing);
  TopRule(*m, 1)->setInternalSpacing(600);
  m->RecalculateRestraintsList(1);
  // 3700 div 600 = 6 remainder 100, so n = 7 steps of round(3700 / 7) =
  // round(528.57) = 529; the last runs to the end.
  EXPECT_EQ(Positions(*m, 1), (std::vector<double>{0, 529, 1058, 1587, 2116, 2645, 3174, 3700}));
  for (int i = 1; i <= m->GetNumberOfRestraints(1); ++i) {
    VeskCompMemberRestraintClass* r = m->GetRestraint(i, 1);
    EXPECT_EQ(r->topType(), mrt_Lateral);
    EXPECT_EQ(r->bottomType(), mrt_Unrestrained);
    EXPECT_TRUE(r->sourceType().contains(mrst_UserDefinedTop));
    EXPECT_EQ(r->number(), i);
    EXPECT_FALSE(r->selected());
  }
  // A second layout finds its restraints in place.
  m->RecalculateRestraintsList(1);
  EXPECT_EQ(m->GetNumberOfRestraints(1), 8);
}

// A batten narrower than 1 mm once stalled "FULL" and made the evened-out
// step round to 0 (a division by zero): every step is at least 1 mm.
TEST_F(MemberCoreTest, LayoutStepsAreAtLeastOneMillimetre) {
  struct Case {
    const char* name;
    bool discrete;
    const char* spacing;
    double internal;
  } cases[] = {{"FULL", false, "FULL", 0}, {"spacing 0.4", true, "SPN", 0.4}};
  for (const Case& c : cases) {
    auto m = MemberFromSpanText(&job, QString::fromLatin1("40"));
    LayOneRule(*m, c.discrete, c.spacing, c.internal);
    const std::vector<double> p = Positions(*m, 1);
    ASSERT_EQ(p.size(), 41u) << c.name;  // 0, 1, ..., 40
    for (size_t i = 1; i < p.size(); ++i) EXPECT_EQ(p[i] - p[i - 1], 1) << c.name;
  }
}

// A spacing of 1 mm over 40 m once laid 40,001 restraints, each named by a
// scan of the list for every number: the rule now lays at most
// kMaxRestraintsPerRule, and a finer spacing is refused naming the mark.
TEST_F(MemberCoreTest, ASpacingTooFineForItsSpanIsRefusedNamingTheMark) {
  struct Case {
    const char* name;
    bool discrete;
    const char* spacing;
    double internal;
    size_t laid;
  } cases[] = {{"spacing 1", false, "1", 0, 0},
               {"defined spacing 1", true, "", 1, 0},
               // 40000 / 41 = 975.6 steps: 977 restraints.
               {"spacing 41", false, "41", 0, 977}};
  for (const Case& c : cases) {
    VeskHeadlessMessages().clear();
    auto m = MemberFromSpanText(&job, QString::fromLatin1("40000"));
    m->setMarkName(QStringLiteral("R7"));
    LayOneRule(*m, c.discrete, c.spacing, c.internal);
    EXPECT_EQ(Positions(*m, 1).size(), c.laid) << c.name;
    const QStringList errors = VeskHeadlessMessages().errors();
    if (c.laid > 0) {
      EXPECT_TRUE(errors.isEmpty()) << c.name;
    } else {
      ASSERT_EQ(errors.size(), 1) << c.name;
      EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Mark R7:"))) << errors[0].toStdString();
      EXPECT_TRUE(errors[0].contains(QStringLiteral("at least 41 mm"))) << errors[0].toStdString();
    }
  }
}

namespace {
struct NamedPart {
  QString text;
  QString name() const { return text; }
};
}  // namespace

TEST(FreeNumberedName, TheSmallestNumberNoItemHoldsIgnoringCase) {
  struct Case {
    QStringList names;
    const char* next;
  } cases[] = {
      {{}, "R 1"},
      {{"R 1", "r 2", "R 4"}, "R 3"},
      // Only the digits a number is written with count as taken.
      {{"R 01", "R +1", "R 1x", "R1", "RR 1", "R 1 "}, "R 1"},
      {{"R 3", "R 2", "R 1"}, "R 4"},
      {{"R 99999999999"}, "R 1"},
  };
  for (const Case& c : cases) {
    std::vector<NamedPart> parts;
    for (const QString& n : c.names) parts.push_back({n});
    QList<const NamedPart*> list;
    for (const NamedPart& p : parts) list << &p;
    EXPECT_EQ(FreeNumberedNameIn(QStringLiteral("R"), list), QString::fromLatin1(c.next)) << c.names.join(u',').toStdString();
  }
}

TEST_F(MemberCoreTest, SpanRuleSpacingAndTheWholeMember) {
  auto m = MemberFromSpanText(&job, QString::fromLatin1("3000 2000"));
  TopRule(*m, 1)->setSpacing(QStringLiteral("1200"));
  m->RecalculateRestraintsList(1);
  // Span 1: 0, 1200, 2400 (600 left >= batten 50), 3000; span 2 "SPN": 3000, 5000.
  EXPECT_EQ(Positions(*m, 1), (std::vector<double>{0, 1200, 2400, 3000, 5000}));
  // Span 1's rule over the whole member.
  m->restraintXData()->setApplyToWholeTop(true);
  m->RecalculateRestraintsList(1);
  EXPECT_EQ(Positions(*m, 1), (std::vector<double>{0, 1200, 2400, 3600, 4800, 5000}));
  // "NONE" places nothing.
  TopRule(*m, 1)->setSpacing(QStringLiteral("NONE"));
  m->RecalculateRestraintsList(1);
  EXPECT_TRUE(Positions(*m, 1).empty());
}

TEST_F(MemberCoreTest, PurlinBridgingByTheTable) {
  struct Case {
    const char* name;
    const char* spans;
    int rows;
    std::vector<double> onSpan1;
  } cases[] = {
      // 0, 0.35 L, 0.65 L, L of 6000
      {"single span, two rows", "6000", 2, {0, 2100, 3900, 6000}},
      // first of three, STRAMIT: 0, 0.25 L, 0.45 L, 0.65 L, L
      {"first span, three rows", "6000 6000 6000", 3, {0, 1500, 2700, 3900, 6000}},
      {"four rows place nothing", "6000", 4, {}},
  };
  for (const Case& c : cases) {
    auto m = MemberFromSpanText(&job, QString::fromLatin1(c.spans));
    TopRestraintDataClass* rule = TopRule(*m, 1);
    rule->setDiscreteLocations(true);
    rule->setLocationType(mrlt_PurlinBridging);
    rule->purlinBridging()->setNumberOfBridging(c.rows);
    m->RecalculateRestraintsList(1);
    std::vector<double> onSpan1;
    for (double p : Positions(*m, 1))
      if (p <= 6000) onSpan1.push_back(p);
    EXPECT_EQ(onSpan1, c.onSpan1) << c.name;
  }
  // The lapped first span of other bridging: 0, 0.34 L, 0.6 L, L.
  auto m = MemberFromSpanText(&job, QString::fromLatin1("5000 5000"));
  TopRestraintDataClass* rule = TopRule(*m, 1);
  rule->setDiscreteLocations(true);
  rule->setLocationType(mrlt_PurlinBridging);
  rule->purlinBridging()->setNumberOfBridging(2);
  rule->purlinBridging()->setBridgingDetailsTo(QStringLiteral("LYSAGHT"));
  rule->purlinBridging()->setSpansAreLapped(true);
  m->RecalculateRestraintsList(1);
  EXPECT_EQ(Positions(*m, 1), (std::vector<double>{0, 1700, 3000, 5000, 10000}));
}

TEST_F(MemberCoreTest, PointLoadRestraintsComeAndGoWithTheLoads) {
  auto m = MemberFromSpanText(&job, QString::fromLatin1("4000"));
  m->restraintXData()->setApplyAtPointLoadTop(true);
  AddPointLoadCase(*m, "P", 1, 1500);
  m->RecalculateRestraintsList(1);
  EXPECT_EQ(Positions(*m, 1), (std::vector<double>{0, 1500, 4000}));
  EXPECT_TRUE(m->GetRestraint(2, 1)->sourceType().contains(mrst_PointLoadTop));
  m->calculationDataX()->calcLCCollection()->CreateLists();
  m->RecalculateRestraintsList(1);
  EXPECT_EQ(Positions(*m, 1), (std::vector<double>{0, 4000}));
}

TEST_F(MemberCoreTest, TheRestrainedSegmentAroundACheckPoint) {
  VeskCompMemberClass m(&job);
  m.CreateAndAddMemberSpan(true, At(0), At(5000));
  struct Placed {
    double at;
    MemberRestraintTypeSet top, bottom;
  } placed[] = {{1000, mrt_Lateral, mrt_Unrestrained}, {2500, mrt_Lateral, mrt_Unrestrained},
                {4000, mrt_Unrestrained, mrt_Lateral}};
  for (const Placed& p : placed) {
    VeskCompMemberRestraintClass* r = m.CreateAndAddRestraint(At(p.at), 1);
    r->setTopType(p.top);
    r->setBottomType(p.bottom);
  }
  struct Case {
    int face;
    double at, left, right;
  } cases[] = {
      {1, 2000, 1000, 2500},
      {1, 2500, 2500, 5000},  // at a restraint: the longer side, 2500 to the end
      {2, 2000, 0, 4000},
      {1, 500, 0, 1000},
  };
  for (const Case& c : cases) {
    double left = -1, right = -1;
    m.SetBatLocations(c.face, c.at, false, left, right);
    EXPECT_EQ(left, c.left) << c.face << " at " << c.at;
    EXPECT_EQ(right, c.right) << c.face << " at " << c.at;
  }
  EXPECT_FALSE(m.RestraintsOverlapping());
  EXPECT_TRUE(m.RestraintAlreadyExistsOnDistance(nullptr, 1, 2500));
  EXPECT_FALSE(m.RestraintAlreadyExistsOnDistance(m.GetRestraint(2, 1), 1, 2500));
  EXPECT_TRUE(m.RestraintNameAlreadyExists(m.GetRestraint(1, 1)->name().toUpper(), nullptr, 1));
}

TEST_F(MemberCoreTest, OneRigidPointCarriesEveryLoadKindAtItsPlace) {
  auto m = MemberFromSpanText(&job, QString::fromLatin1("4000"));
  m->setUpdateRigid(true);
  AddPointLoadCase(*m, "P", 3, 2000);
  AddPointLoadCase(*m, "M", 3, 2000);
  AddPointLoadCase(*m, "P", 4, 9000);  // off the member
  m->RecalculatePointLoadRigidData(lat_XAxis, nullptr);
  ASSERT_EQ(m->GetNumberOfMemberXYRigidData(true), 3);
  VeskCompMemberRigidDataClass* r = m->GetMemberXYRigidData(true, 2);
  EXPECT_EQ(r->distance(), 2000);
  EXPECT_EQ(r->rigidDataType(), mrd_PointLoad);
  EXPECT_EQ(r->inputIndex(), 3);
  EXPECT_TRUE(r->hasRigidLoadType(mrl_Point));
  EXPECT_TRUE(r->hasRigidLoadType(mrl_Moment));
  EXPECT_FALSE(r->hasRigidLoadType(mrl_Axial));
  // Without the loads only the support rigid points stay.
  m->calculationDataX()->calcLCCollection()->CreateLists();
  m->RecalculatePointLoadRigidData(lat_XAxis, nullptr);
  EXPECT_EQ(m->GetNumberOfMemberXYRigidData(true), 2);
}

// A leaning column's base length is its height: a load 2,000 along a
// column of 3,046 (3,000 / cos 10°) has 2,000 cos(-10°) = 1,970 of its
// 3,000 of base and keeps its rigid point.
TEST_F(MemberCoreTest, PointLoadsAlongALeaningColumnKeepTheirRigidPoints) {
  auto m = MemberFromSpanText(&job, QStringLiteral("3000"), 80, true);
  ASSERT_NEAR(m->memberLength(), 3046, 1);
  m->setUpdateRigid(true);
  AddPointLoadCase(*m, "P", 1, 2000);
  m->RecalculatePointLoadRigidData(lat_XAxis, nullptr);
  ASSERT_EQ(m->GetNumberOfMemberXYRigidData(true), 3);
  EXPECT_EQ(m->GetMemberXYRigidData(true, 2)->distance(), 2000);
}

TEST_F(MemberCoreTest, HoleDepthsAtADistance) {
  VeskCompMemberClass m(&job);
  m.CreateAndAddMemberSpan(true, At(0), At(3000));
  for (double x : {1000.0, 1040.0}) {
    VeskCompMemberHoleClass* h = m.CreateAndAddMemberHole(At(x));
    h->setPositionX(x);
    h->setShapeType(est_Rectangle);
    h->setDepth(20);
    h->setWidth(60);
  }
  // A hole not applied, a duct along the member and a hole down through
  // the section over the same place take none of the web.
  VeskCompMemberHoleClass* off = m.CreateAndAddMemberHole(At(1020));
  off->setPositionX(1020);
  off->setDepth(50);
  off->setToApply(false);
  for (HoleTypeSet type : {ht_AlongX, ht_AlongY}) {
    VeskCompMemberHoleClass* h = m.CreateAndAddMemberHole(At(1020));
    h->setHoleType(type);
    h->setPositionX(type == ht_AlongX ? 20 : 1020);
    h->setLocation(500);
    h->setLength(1000);
    h->setDepth(30);
  }
  // Extents 970-1030 and 1010-1070.
  EXPECT_EQ(m.TotalHoleDepthOnDistance(1020), 40);
  EXPECT_EQ(m.TotalHoleDepthOnDistance(970), 20);
  EXPECT_EQ(m.TotalHoleDepthOnDistance(1071), 0);
}
