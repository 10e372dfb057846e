// The results of an analysed axis for a load combination: reactions,
// axial forces, deflections, load ratios, deflection limits and the
// critical values.
#include <gtest/gtest.h>

#include "AxisTestSupport.h"
#include "FrameAroundMember.h"
#include "BeamAxisRules.h"
#include "VeskCompFrameModel.h"
#include "VeskCompLoadCase.h"
#include "VeskCompMemberSpan.h"

namespace {

using namespace axis_test;

class AxisCombinationActionsTest : public axis_test::AxisTest {};

// One span 6000 with a dead case (1 kN/m) and a live case (3 kN/m).
struct TwoCaseBeam {
  explicit TwoCaseBeam(VeskObjectClass* job, SpanMaterialTypeSet kind = smt_Steel, double dead = 1, double live = 3)
      : f(job, {0, 6000}, {mst_Pin, mst_Pin}, kind) {
    const QByteArray d = QByteArray::number(dead), l = QByteArray::number(live);
    f.AddCase({"U", d.constData(), "0"});
    f.AddCase({"U", l.constData(), "0"});
  }
  AxisMemberFixture f;
};

TEST_F(AxisCombinationActionsTest, CombinationReactionsTakeTheCasesInTheCombination) {
  TwoCaseBeam b(&job);
  b.f.SetFactor(1, 1, 1.2);
  b.f.SetFactor(1, 2, 0);
  b.f.SetFactor(2, 1, 1.2);
  b.f.SetFactor(2, 2, 1.5);
  b.f.Analyse();
  const VeskCompMemberClass& m = *b.f.member;
  // Reactions wL/2: dead 3 kN, live 9 kN.
  EXPECT_NEAR(GetCombinationLateralReaction(m, lat_XAxis, 1, 1, false), 3, 1e-9);
  EXPECT_NEAR(GetCombinationLateralReaction(m, lat_XAxis, 1, 1, true), 3.6, 1e-9);          // 1.2 x 3
  EXPECT_NEAR(GetCombinationLateralReaction(m, lat_XAxis, 2, 2, true), 3.6 + 13.5, 1e-9);   // + 1.5 x 9
  // A combination none of whose cases take part: 0 either way.
  EXPECT_EQ(GetCombinationLateralReaction(m, lat_XAxis, 3, 1, false), 0);
  EXPECT_EQ(GetCombinationLateralReaction(m, lat_XAxis, 3, 1, true), 0);
  // No such reaction.
  EXPECT_EQ(GetCombinationLateralReaction(m, lat_XAxis, 1, 9, true), 0);
}

TEST_F(AxisCombinationActionsTest, SmallSupportValuesThresholds) {
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  f.AddCase({"U", "0", "0"});
  f.SetFactor(1, 1, 1);
  f.Analyse();
  CalcReactionClass* r = f.data()->GetReaction(1);
  r->GetLCData(1)->setLateralReaction(0.015);
  // 0.015 kN of lateral reaction stays; of axial force it is below 0.02.
  EXPECT_NEAR(GetCombinationLateralReaction(*f.member, lat_XAxis, 1, 1, true), 0.015, 1e-12);
  for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i)
    if (f.data()->GetCheckPoint(i)->distance() == 0)
      f.data()->GetCheckPoint(i)->SetInternalAction(at_Axial)->GetLoadCaseData(1)->setApplied(0.015);
  EXPECT_EQ(GetSupportAxialForce(*f.member, lat_XAxis, 1, 1), 0);
  for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i)
    if (f.data()->GetCheckPoint(i)->distance() == 0)
      f.data()->GetCheckPoint(i)->SetInternalAction(at_Axial)->GetLoadCaseData(1)->setApplied(5);
  EXPECT_NEAR(GetSupportAxialForce(*f.member, lat_XAxis, 1, 1), 5, 1e-12);
  // Not laterally fixed: no horizontal reaction whatever the axial force.
  EXPECT_EQ(GetSupportAxialHorizontalReaction(*f.member, lat_XAxis, 1, 1), 0);
  f.member->GetMemberXYSupport(true, 1)->setLateralFixed(true);
  EXPECT_NEAR(GetSupportAxialHorizontalReaction(*f.member, lat_XAxis, 1, 1), 5, 1e-12);  // cos 0 x 5
}

TEST_F(AxisCombinationActionsTest, CombinedDeflectionSumsEveryAppliedCase) {
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  for (int i = 0; i < 3; ++i) f.AddCase({"U", "0", "0"});
  for (int i = 1; i <= 3; ++i) f.SetFactor(1, i, 1);
  f.Analyse();
  f.data()->LCCollection()->GetLoadCase(2)->setToApply(false);
  VeskCompCheckPointClass* p = f.data()->GetCheckPoint(2);
  const double shear[] = {1, 2, 4};
  for (int i = 1; i <= 3; ++i)
    p->SetInternalAction(at_Deflect)->GetLoadCaseData(i)->GetCombinationData(1)->setShearDef(shear[i - 1]);
  // Cases 1 and 3 apply: 1 + 4 = 5 mm (case 2's 2 mm is not in it).
  EXPECT_DOUBLE_EQ(GetCombinationDeflection(*f.member, *f.data(), *p, 1), 5);
}

TEST_F(AxisCombinationActionsTest, LoadRatioOfLongAndShortTermLoads) {
  struct Row {
    double dead, live, ratio;
  };
  // The dead case creeps (factor 2): its share is long-term. 10/30 -> 30/40
  // = 0.75 (AS 1720.1 Appendix E2, not 1); 30/10 -> 10/40 = 0.25; 20/20 ->
  // 0.5.
  const Row rows[] = {{1, 3, 0.75}, {3, 1, 0.25}, {2, 2, 0.5}};
  for (const Row& row : rows) {
    TwoCaseBeam b(&job, smt_Timber, row.dead, row.live);
    b.f.SetFactor(1, 1, 1);
    b.f.SetFactor(1, 2, 1);
    VeskCompLoadCaseCollectionClass* lcs = b.f.data()->LCCollection();
    lcs->GetLoadCase(1)->UpdateSpanData(1)->setCreep(2);
    lcs->GetLoadCase(2)->UpdateSpanData(1)->setCreep(1);
    b.f.Analyse();
    VeskCompCheckPointClass* mid = nullptr;
    for (int i = 1; i <= b.f.data()->numberOfCheckPoints(); ++i)
      if (b.f.data()->GetCheckPoint(i)->distance() == 3000) mid = b.f.data()->GetCheckPoint(i);
    ASSERT_NE(mid, nullptr);
    UpdateCombinationLoadRatio(*b.f.member, at_Moment, *b.f.data(), *mid, 1);
    EXPECT_NEAR(mid->GetCombinationData(1)->GetLoadRatio(at_Moment), row.ratio, 1e-12) << row.dead << "/" << row.live;
    // The deflection counts the dead load twice over: (2 x dead + live) x 5L⁴/384EI per kN/m.
    const double perKn = 5 * std::pow(6000.0, 4) / (384 * kAxisEI);
    EXPECT_NEAR(GetCombinationAction(*b.f.member, at_Deflect, *b.f.data(), *mid, 1), (2 * row.dead + row.live) * perKn,
                1e-9);
  }
}

// The governing load's height: the timber stability reads it towards the
// compressed edge (a hogging moment turns top and bottom over), AS 4100
// Table 5.6.3(2) reads the flange the load acts on. A 10 kN/m load on the
// top of two spans of 4000: sagging at 1500, hogging beside the inner
// support. A 5 kN load on the top of a 2000 cantilever's tip: the cases
// record a cantilever's top as its bottom, read back as entered.
TEST_F(AxisCombinationActionsTest, TheGoverningLoadHeightAsEachCheckReadsIt) {
  struct Row {
    const char* name;
    std::vector<double> nodes;
    std::vector<MemberSupportTypeSet> supports;
    CaseText load;
    double at;
    LoadHeightTypeSet stability, entered;
  } const rows[] = {
      {"sagging", {0, 4000, 8000}, {mst_Pin, mst_Pin, mst_Pin}, {"U", "10", "0"}, 1500, lht_Top, lht_Top},
      {"hogging", {0, 4000, 8000}, {mst_Pin, mst_Pin, mst_Pin}, {"U", "10", "0"}, 3999.999, lht_Bottom, lht_Top},
      {"cantilever", {0, 2000}, {mst_Fixed, mst_Free}, {"P", "5", "2000"}, 1000, lht_Top, lht_Top},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    AxisMemberFixture f(&job, r.nodes, r.supports);
    f.AddCase(r.load)->calcData.LoadHeightType = lht_Top;
    f.SetFactor(1, 1, 1.0);
    f.Analyse();
    ASSERT_TRUE(InputErrorCodes.IsEmpty());
    const VeskCompBasicCheckPointClass* p = f.data()->CheckPointOnDistanceInd(false, r.at);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(CombinationLoadHeight(*f.member, *f.data(), *p, 1, false), r.stability);
    EXPECT_EQ(CombinationLoadHeight(*f.member, *f.data(), *p, 1, true), r.entered);
  }
  // A combination without a case gives none.
  AxisMemberFixture f(&job, {0, 4000}, {mst_Pin, mst_Pin});
  f.AddCase({"U", "10", "0"});
  f.Analyse();
  EXPECT_FALSE(CombinationLoadHeight(*f.member, *f.data(), *f.data()->GetCheckPoint(2), 1, true));
}

// A combination takes the most severe height of the cases it applies: a
// top-flange case governs however small its share of the moment (G 10 kN/m
// at the shear centre, Q on the top), unless the combination leaves it out
// (factor 0) or it has no moment at the point (a Q of 0 kN/m).
TEST_F(AxisCombinationActionsTest, TheMostSevereHeightOfTheAppliedCasesGoverns) {
  const struct {
    const char* name;
    const char* live;
    double liveFactor;
    LoadHeightTypeSet height;
  } rows[] = {
      {"1.2G + 1.5Q", "9", 1.5, lht_Top},
      {"a small Q", "0.5", 1.5, lht_Top},
      {"1.2G alone", "9", 0, lht_Center},
      {"Q without moment", "0", 1.5, lht_Center},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    AxisMemberFixture f(&job, {0, 4000}, {mst_Pin, mst_Pin});
    f.AddCase({"U", "10", "0"})->calcData.LoadHeightType = lht_Center;
    f.AddCase({"U", r.live, "0"})->calcData.LoadHeightType = lht_Top;
    f.SetFactor(1, 1, 1.2);
    f.SetFactor(1, 2, r.liveFactor);
    f.Analyse();
    const VeskCompBasicCheckPointClass* p = f.data()->CheckPointOnDistanceInd(false, 2000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(CombinationLoadHeight(*f.member, *f.data(), *p, 1, true), r.height);
    EXPECT_EQ(CombinationLoadHeight(*f.member, *f.data(), *p, 1, false), r.height);
  }
}

// A frame member's cases creep by their duration data, as a typed member's
// do: the dead case from the frame is permanent (j2 2), the live one short
// term (1), whatever the frame's creep factor, which is the frame's node
// movements' own. Combination 1 of G 3 and Q 1 kN/m on 6 m: (2 x 3 + 1) x
// 16.875 = 118.125 mm, and r = 1/4 = 0.25 (not 1, all short term).
TEST_F(AxisCombinationActionsTest, AFrameMemberCreepsByItsCasesDurationData) {
  for (const double frameCreep : {1.0, 1.8}) {
    SCOPED_TRACE(frameCreep);
    TwoCaseBeam b(&job, smt_Timber, 3, 1);
    b.f.SetFactor(1, 1, 1);
    b.f.SetFactor(1, 2, 1);
    VeskCompMemberClass& m = *b.f.member;
    m.setMemberType(mt_CompFrame);
    VeskCompLoadCaseCollectionClass* lcs = b.f.data()->LCCollection();
    lcs->GetLoadCase(1)->UpdateSpanData(1)->setCreep(2);
    lcs->GetLoadCase(2)->UpdateSpanData(1)->setCreep(1);
    VeskCompFrameModelClass frame(nullptr);
    frame.setFrameCreepFactor(frameCreep);
    m.setFrameModel(&frame);
    b.f.Analyse();
    VeskCompCheckPointClass* mid = nullptr;
    for (int i = 1; i <= b.f.data()->numberOfCheckPoints(); ++i)
      if (b.f.data()->GetCheckPoint(i)->distance() == 3000) mid = b.f.data()->GetCheckPoint(i);
    ASSERT_NE(mid, nullptr);
    // 5 w L⁴ / 384 E I per kN/m: 5 x 6000⁴ / 3.84e14 = 16.875 mm.
    const double perKn = 5 * std::pow(6000.0, 4) / (384 * kAxisEI);
    EXPECT_DOUBLE_EQ(GetLoadCaseCreepFactor(m, *lcs, *mid, 1, 1), 2);
    EXPECT_DOUBLE_EQ(GetLoadCaseCreepFactor(m, *lcs, *mid, 1, 2), 1);
    EXPECT_DOUBLE_EQ(GetAxialCreepFactor(m, *lcs, *mid, 1, 1, false), 2);
    EXPECT_NEAR(GetCombinationAction(m, at_Deflect, *b.f.data(), *mid, 1), 7 * perKn, 1e-9);
    UpdateCombinationLoadRatio(m, at_Moment, *b.f.data(), *mid, 1);
    EXPECT_NEAR(mid->GetCombinationData(1)->GetLoadRatio(at_Moment), 0.25, 1e-9);
    m.setFrameModel(nullptr);
  }
}

TEST_F(AxisCombinationActionsTest, DeflectionLimitsOfACombination) {
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  f.member->compData.DeflectionSpanLimit = 4000;
  VeskCompLoadCaseCollectionClass* lcs = f.data()->LCCollection();
  VeskCompLoadCombinationDataClass* c1 = lcs->GetLoadCombination(1);
  VeskCompLoadCombinationDataClass* c2 = lcs->GetLoadCombination(2);
  c1->combinationData.LSServiceDeflectionNumber = 1;
  c2->combinationData.LSServiceDeflectionNumber = 2;
  c1->deflectionLim1()->setMaximum(15);
  c1->deflectionLim1()->setRatio(360);
  DeflectionLimitValues limits;
  // 15 mm on a 6000 span past the 4000 limit: 15 x 6000 / 4000 = 22.5 mm.
  ASSERT_TRUE(GetDeflectionLimits(*f.member, *lcs, 1, 6000, QStringLiteral("LS2"), limits));
  EXPECT_NEAR(limits.Maximum, 22.5, 1e-12);
  // Combination 2 (20 mm, 250) adds combination 1's (10 mm, 360): 30 mm and
  // 1 / ((1/250)³ + (1/360)³)^(1/3) = 227.05.
  c1->deflectionLim1()->setMaximum(10);
  c2->deflectionLim1()->setMaximum(20);
  c2->deflectionLim1()->setRatio(250);
  ASSERT_TRUE(GetDeflectionLimits(*f.member, *lcs, 2, 3000, QStringLiteral("LS2"), limits));
  EXPECT_NEAR(limits.Maximum, 30, 1e-12);
  EXPECT_NEAR(limits.Ratio, 1 / std::cbrt(std::pow(1 / 250.0, 3) + std::pow(1 / 360.0, 3)), 1e-9);
  EXPECT_NEAR(limits.Ratio, 227.05, 0.005);
  f.member->compData.LiveLoadDeflectionOnly = true;
  ASSERT_TRUE(GetDeflectionLimits(*f.member, *lcs, 2, 3000, QStringLiteral("LS2"), limits));
  EXPECT_NEAR(limits.Maximum, 20, 1e-12);
  // No deflection number: none, with the defaults except in strength design.
  c2->combinationData.LSServiceDeflectionNumber = 0;
  EXPECT_FALSE(GetDeflectionLimits(*f.member, *lcs, 2, 3000, QStringLiteral("LS2"), limits));
  EXPECT_EQ(limits.Maximum, 10);
  EXPECT_EQ(limits.Ratio, 300);
  EXPECT_FALSE(GetDeflectionLimits(*f.member, *lcs, 2, 3000, QStringLiteral("LS1"), limits));
  EXPECT_EQ(limits.Maximum, 0);
}

TEST(AxisFrameDeflection, ChordAndCantileverForms) {
  // Span 0-4000 whose ends move 1 and 3 mm: the chord at 1000 is 1.5 mm.
  FrameDeflectionPoint p;
  p.x = 1000;
  p.spanLength = 4000;
  p.hs = 1;
  p.he = 3;
  p.value = 2;
  EXPECT_DOUBLE_EQ(FrameCombinationDeflection(p), 3.5);  // 1.5 + 2
  EXPECT_DOUBLE_EQ(FrameLoadCaseDeflection(p), -0.5);    // 1.5 - 2
  // A first cantilever with 6 mm at the first point: 1.5 + 2 - 6 + 1000 x 6 / 4000.
  p.firstCantilever = true;
  p.d1 = 6;
  EXPECT_DOUBLE_EQ(FrameCombinationDeflection(p), -1);
  // The load case form is the same with the case's values reversed.
  EXPECT_DOUBLE_EQ(FrameLoadCaseDeflection(p), 1.5 - 2 + 6 - 1.5);
  // A last cantilever: 1.5 + 2 + 6 - 1.5 with dn = 6.
  p.firstCantilever = false;
  p.lastCantilever = true;
  p.dn = 6;
  EXPECT_DOUBLE_EQ(FrameCombinationDeflection(p), 8);
  // A span of no length moves with its start.
  p.spanLength = 0;
  p.lastCantilever = false;
  EXPECT_DOUBLE_EQ(FrameCombinationDeflection(p), 3);
}

// Two spans about x, one about y over the whole length: the X point the
// reports show at 6000 mm lies in the second span, the Y point there in
// the first. The other axis's point is found by its place, as the design
// pairs the two axes' points, so a biaxial or combined block has it.
TEST_F(AxisCombinationActionsTest, TheOtherAxisPointIsFoundByItsPlaceWhateverItsSpan) {
  AxisMemberFixture f(&job, {0, 4000, 8000}, {mst_Pin, mst_Pin, mst_Pin});
  f.member->compData.ApplySameSpan = false;
  f.member->CreateAndAddMemberSpan(false, OnAxis(0), OnAxis(8000));
  for (double x : {0.0, 8000.0}) f.member->CreateAndAddMemberSupport(false, OnAxis(x))->setSupportType(mst_Pin);
  f.member->calculationDataY()->CreateAndAddCommonSpanData(smt_Steel);
  f.AddCase({"P", "1", "6000"});
  f.SetFactor(1, 1, 1);
  ClearInputErrors();
  BuildCalculationCheckPoints(*f.member, lat_XAxis, nullptr, false, true);
  f.data()->UpdateCombinationDataList(1);
  f.member->memberData.AllowableStress = 1;
  VeskCompCheckPointClass* x = nullptr;
  for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i)
    if (f.data()->GetCheckPoint(i)->distance() == 6000) x = f.data()->GetCheckPoint(i);
  ASSERT_NE(x, nullptr);
  ASSERT_EQ(x->spanIndex(), 2);
  const VeskCompBasicCheckPointClass* y = f.member->calculationDataY()->CheckPointOnDistanceInd(false, 6000);
  ASSERT_NE(y, nullptr);
  ASSERT_EQ(y->spanIndex(), 1);
  x->SetInternalAction(at_Moment)->GetCombinationData(1)->setCheckRatio(0.7);
  double values[kActionTypeCount] = {};
  values[at_Moment] = 4.5;
  UpdateCheckPointCriticalValues(*f.member, *f.data(), *x, 1, values);
  VeskCompBasicCheckPointClass* other = nullptr;
  EXPECT_EQ(FindCriticalCheckPointPair(*f.member, false, 1, other), x);
  EXPECT_EQ(other, y);
  other = nullptr;
  EXPECT_EQ(FindCriticalCheckPoint(*f.member, false, at_Moment, other, 1), x);
  EXPECT_EQ(other, y);
}

TEST_F(AxisCombinationActionsTest, CriticalValuesAndBearingRatio) {
  AxisMemberFixture f(&job, {0, 6000}, {mst_Pin, mst_Pin});
  f.AddCase({"U", "1", "0"});
  f.SetFactor(1, 1, 1);
  f.Analyse();
  f.data()->UpdateCombinationDataList(1);
  f.member->memberData.AllowableStress = 1;
  VeskCompCheckPointClass* mid = nullptr;
  for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i)
    if (f.data()->GetCheckPoint(i)->distance() == 3000) mid = f.data()->GetCheckPoint(i);
  ASSERT_NE(mid, nullptr);
  mid->SetInternalAction(at_Deflect)->GetCombinationData(1)->setCheckRatio(0.9);
  double values[kActionTypeCount] = {};
  UpdateCheckPointCriticalValues(*f.member, *f.data(), *mid, 1, values);
  const SingleCriticalValuesClass* max = f.data()->GetCombinationData(1)->maxCriticalValues();
  // 0.9 of deflection does not pass the allowable 1; a moment ratio does.
  EXPECT_EQ(max->criticalData.CheckRatio, 0);
  mid->SetInternalAction(at_Moment)->GetCombinationData(1)->setCheckRatio(0.7);
  values[at_Moment] = 4.5;
  UpdateCheckPointCriticalValues(*f.member, *f.data(), *mid, 1, values);
  EXPECT_EQ(max->criticalData.CheckRatio, 0.7);
  EXPECT_EQ(max->criticalData.DesignValue, 4.5);
  EXPECT_EQ(max->criticalData.Location, 3000);
  EXPECT_EQ(f.data()->GetCombinationData(1)->actionType(), at_Moment);
  // The point the reports show for the combination, and the other axis's
  // point there (the Y axis has none).
  VeskCompBasicCheckPointClass* other = mid;
  EXPECT_EQ(FindCriticalCheckPointPair(*f.member, false, 1, other), mid);
  EXPECT_EQ(other, nullptr);
  // Without the combination's results: the first point.
  EXPECT_EQ(FindCriticalCheckPointPair(*f.member, false, 7, other), f.data()->GetCheckPoint(1));
  EXPECT_EQ(FindCriticalCheckPoint(*f.member, false, at_Shear, other, 1), f.data()->GetCheckPoint(1));
  EXPECT_EQ(FindMostLoadedHole(*f.member, false, 1), nullptr);
  // At a support reaction nothing is recorded.
  VeskCompCheckPointClass* end = f.data()->GetCheckPoint(1);
  end->SetInternalAction(at_Shear)->GetCombinationData(1)->setCheckRatio(0.95);
  UpdateCheckPointCriticalValues(*f.member, *f.data(), *end, 1, values);
  EXPECT_EQ(max->criticalData.CheckRatio, 0.7);
  // A bearing there is recorded with its place: the pages find the support
  // it was worked at, not the first point.
  VeskCompCheckPointClass* last = f.data()->GetCheckPoint(f.data()->numberOfCheckPoints());
  UpdateCombinationBearingRatio(*f.data(), 1, at_SupportBearing, 0.8, *last, 40);
  EXPECT_EQ(f.data()->GetCombinationData(1)->bearingRatio(), 0.8);
  EXPECT_EQ(max->criticalData.CheckRatio, 0.8);
  EXPECT_EQ(max->criticalData.Location, last->distance());
  EXPECT_EQ(f.data()->GetCombinationData(1)->actionType(), at_SupportBearing);
  const CriticalValuesClass* bearing = f.data()->GetCombinationData(1)->GetCriticalValues(at_SupportBearing);
  ASSERT_NE(bearing, nullptr);
  EXPECT_EQ(bearing->criticalData.CheckRatio, 0.8);
  EXPECT_EQ(bearing->criticalData.DesignValue, 40);
  EXPECT_EQ(FindCriticalCheckPoint(*f.member, false, at_SupportBearing, other, 1), last);
  EXPECT_EQ(FindCriticalCheckPointPair(*f.member, false, 1, other), last);
  // A smaller ratio elsewhere moves neither.
  UpdateCombinationBearingRatio(*f.data(), 1, at_SupportBearing, 0.5, *end);
  EXPECT_EQ(FindCriticalCheckPoint(*f.member, false, at_SupportBearing, other, 1), last);
}

}  // namespace

namespace {

// A member taken from a frame whose span "S1" joins the member's two nodes;
// the frame's dead case moves them 2 and 4 mm down.
struct FrameTakenBeam {
  explicit FrameTakenBeam(VeskObjectClass* job)
      : f(job, {0, 6000}, {mst_Pin, mst_Pin}), around(job, AddCase(f), 6000, -2, -4) {
    f.SetFactor(1, 1, 1.0);
    f.Analyse();
    // Stored deflections: 1.5 mm for the combination, 0.5 mm for the case.
    for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i) {
      InternalActionsClass* a = f.data()->GetCheckPoint(i)->SetInternalAction(at_Deflect);
      if (a->numberOfCombinationData() == 0) a->CreateAndAddCombinationData();
      a->GetCombinationData(1)->setResultValue(1.5);
      a->GetLoadCaseData(1)->GetCombinationData(1)->setResultValue(0.5);
    }
  }
  static AxisMemberFixture& AddCase(AxisMemberFixture& f) {
    f.AddCase({"U", "1", "0"});
    return f;
  }
  void TakeFromFrame() { around.TakeFromFrame(); }
  int PointAt(double x) const {
    for (int i = 1; i <= f.data()->numberOfCheckPoints(); ++i)
      if (std::fabs(f.data()->GetCheckPoint(i)->distance() - x) < 1e-6) return i;
    return 0;
  }
  AxisMemberFixture f;
  FrameAroundMember around;
  VeskCompFrameModelClass& frame = around.frame;
};

}  // namespace

TEST_F(AxisCombinationActionsTest, AMemberTakenFromAFrameMovesWithItsFrameNodes) {
  FrameTakenBeam b(&job);
  const int mid = b.PointAt(3000);
  ASSERT_GT(mid, 0);
  const VeskCompMemberClass& m = *b.f.member;
  const double v = GetCombinationCheckPointDeflection(m, lat_XAxis, mid, 1);
  const double vCase = GetCheckPointDeflection(m, lat_XAxis, nullptr, mid, 1, 1);
  ASSERT_EQ(v, 1.5);
  ASSERT_EQ(vCase, 0.5);
  b.TakeFromFrame();
  // The chord at midspan between -2 and -4 mm is -3 mm: -3 + v for the
  // combination, -3 - v for the load case (creep factor 1).
  EXPECT_NEAR(GetCombinationCheckPointDeflection(m, lat_XAxis, mid, 1), -3 + v, 1e-9);
  EXPECT_NEAR(GetCheckPointDeflection(m, lat_XAxis, nullptr, mid, 1, 1), -3 - vCase, 1e-9);
  // The frame's creep factor multiplies the node movements of combination
  // 1: 2 x -3 + v; the member's own stored deflection has crept already.
  b.frame.setFrameCreepFactor(2);
  EXPECT_NEAR(GetCombinationCheckPointDeflection(m, lat_XAxis, mid, 1), 2 * -3 + v, 1e-9);
  EXPECT_NEAR(GetCheckPointDeflection(m, lat_XAxis, nullptr, mid, 1, 1), 2 * -3 - vCase, 1e-9);
  // Checked locally the frame's movement is left out.
  b.frame.setFrameCreepFactor(1);
  b.f.member->compData.CheckLocalDeflection = true;
  EXPECT_NEAR(GetCombinationCheckPointDeflection(m, lat_XAxis, mid, 1), v, 1e-9);
  // A span name the frame lacks keeps the member's own value.
  b.f.member->compData.CheckLocalDeflection = false;
  b.f.member->compData.SpanList.Assign(QStringLiteral("S9"));
  EXPECT_NEAR(GetCombinationCheckPointDeflection(m, lat_XAxis, mid, 1), v, 1e-9);
}

// What the pages work the frame's share from: the chord between the nodes
// moving 2 and 4 mm down, -2 at 0, -3 at midspan, -4 at 6000, before the
// creep factor combination 1 takes it with; nothing before the member is
// taken from the frame or checked locally.
TEST_F(AxisCombinationActionsTest, AFrameMembersSupportMovementIsTheChordAndItsCreepFactor) {
  FrameTakenBeam b(&job);
  const VeskCompMemberClass& m = *b.f.member;
  EXPECT_FALSE(FrameSupportMovementAt(m, lat_XAxis, 1, 3000, 1));
  b.TakeFromFrame();
  b.frame.setFrameCreepFactor(2);
  for (auto [x, chord] : {std::pair{0.0, -2.0}, {3000.0, -3.0}, {6000.0, -4.0}}) {
    const std::optional<FrameSupportMovement> moved = FrameSupportMovementAt(m, lat_XAxis, 1, x, 1);
    ASSERT_TRUE(moved) << x;
    EXPECT_NEAR(moved->chord, chord, 1e-9) << x;
    EXPECT_DOUBLE_EQ(moved->creep, 2);
  }
  b.f.member->compData.CheckLocalDeflection = true;
  EXPECT_FALSE(FrameSupportMovementAt(m, lat_XAxis, 1, 3000, 1));
}

// The frame's creep factor moves a member only where its frame span's
// nodes move across it under combination 1: the beam's nodes going 2 and
// 4 mm down do; moving 3 mm along the beam alone they do not, nor checked
// locally, nor before the member is taken from the frame.
TEST_F(AxisCombinationActionsTest, AFrameCreepFactorMovesAMemberOnlyWhereItsNodesMoveAcrossIt) {
  FrameTakenBeam b(&job);
  const VeskCompMemberClass& m = *b.f.member;
  EXPECT_FALSE(FrameCreepMovesMember(m));
  b.TakeFromFrame();
  EXPECT_TRUE(FrameCreepMovesMember(m));
  b.f.member->compData.CheckLocalDeflection = true;
  EXPECT_FALSE(FrameCreepMovesMember(m));
  b.f.member->compData.CheckLocalDeflection = false;
  for (int i = 1; i <= b.frame.numberOfNodes(); ++i)
    b.frame.GetNode(i)->GetLoadByNameAndType(QStringLiteral("G"), flt_Result)->setLoadString(QStringLiteral("%1 3.0 0 0 0 0 0").arg(i));
  EXPECT_FALSE(FrameCreepMovesMember(m));
}

TEST(AxisFrameDeflection, MovementAcrossASpanInAndOutOfItsPlane) {
  using axis_combination_actions::FrameTransverseMovement;
  // A beam along X: its Y axis is global Y, its Z axis global Z.
  EXPECT_DOUBLE_EQ(FrameTransverseMovement({0, 0, 0}, {6000, 0, 0}, {0.5, -2, 3}, true), -2);
  EXPECT_DOUBLE_EQ(FrameTransverseMovement({0, 0, 0}, {6000, 0, 0}, {0.5, -2, 3}, false), 3);
  // A column: across it is global -X in the frame's plane.
  EXPECT_DOUBLE_EQ(FrameTransverseMovement({0, 0, 0}, {0, 3000, 0}, {4, 1, 0}, true), -4);
  // No length, no direction.
  EXPECT_DOUBLE_EQ(FrameTransverseMovement({1, 1, 1}, {1, 1, 1}, {4, 1, 0}, true), 0);
}
