// A design case's span, notch and cope records made from a member, and the
// check points at notches and copes taking their records.
#include <gtest/gtest.h>

#include "AxisCheckPoints.h"
#include "CaseTestSupport.h"
#include "MemberCopeTaperData.h"
#include "FaciaData.h"
#include "FaciaFactor.h"
#include "VeskCompCope.h"

namespace {

using namespace case_test;

class MemberCaseRecordsTest : public CaseTest {};

TEST_F(MemberCaseRecordsTest, SpanRecordsFromTheSpansTimber) {
  Build({0, 3000, 7000});
  ASSERT_TRUE(UpdateAnalysisSpanData(*member, nullptr, lat_XAxis));
  for (int j = 1; j <= 2; ++j) {
    const SpanMaterialDataClass* r = X().GetSpanMaterialData(j);
    EXPECT_EQ(r->basicData.MaterialType, smt_Timber);
    EXPECT_DOUBLE_EQ(r->basicData.YMod, kCaseE);
    EXPECT_NEAR(r->basicData.Ixx, kCaseIxx, 1e-3);
    EXPECT_TRUE(r->basicData.Complex);  // sawn, not round
  }
  EXPECT_DOUBLE_EQ(X().GetSpanMaterialData(2)->basicData.SpanLength, 4000);
}

TEST_F(MemberCaseRecordsTest, SpanWithoutMaterialHaltsWithTheMark) {
  Build({0, 4000}, mst_Pin, false);
  member->materialData()->setSpanMaterialType(smt_Steel);  // no size chosen
  EXPECT_FALSE(UpdateAnalysisSpanData(*member, nullptr, lat_XAxis));
  SetMemberCopeTaperData(*member, lat_XAxis, nullptr);
  EXPECT_TRUE(Halted());
  EXPECT_TRUE(AllMessages().contains(QStringLiteral("Failed to set member Cope/Taper data for mark B7")))
      << AllMessages().toStdString();
  EXPECT_EQ(X().numberOfNotchData(), 0);
}

TEST_F(MemberCaseRecordsTest, NotchRecordsAndTheirCheckPoints) {
  Build({0, 4000});
  // Centred on the member's start: records at 0 - 100 = -100 and every
  // 200 / 4 = 50 to 100; the points at 0, 50 and 100 lie on the member.
  AddNotch(nt_Rectangle, 30, 200, "0", 4);
  SetMemberCopeTaperData(*member, lat_XAxis, nullptr);
  ASSERT_FALSE(Halted()) << AllMessages().toStdString();
  ASSERT_EQ(X().numberOfNotchData(), 5);
  const double at[] = {-100, -50, 0, 50, 100};
  for (int i = 1; i <= 5; ++i) {
    const CalcNotchDataSaveDataType& d = X().GetNotchData(i)->notchData;
    EXPECT_DOUBLE_EQ(d.Location, at[i - 1]);
    EXPECT_DOUBLE_EQ(d.Depth, 30);
    // (240 - 30) x 45 = 9450 mm2; square, 30 deep in 240: 0.1 x 240 = 24
    // is not above 30, so 9 / 240^0.45 = 9 / 11.7786 = 0.764095.
    EXPECT_DOUBLE_EQ(d.Area, 9450);
    EXPECT_NEAR(d.g40, 0.764095, 1e-6);
  }
  BuildCalculationCheckPoints(*member, lat_XAxis, nullptr, false, false);
  for (double d : {0.0, 50.0, 100.0}) {
    const VeskCompBasicCheckPointClass* p = X().CheckPointOnDistanceInd(false, d);
    ASSERT_NE(p, nullptr) << d;
    EXPECT_TRUE(p->pointData.HasNotch) << d;
    ASSERT_GT(p->numberOfCombinationData(), 0);
    const CalcNotchDataClass* copy = p->GetCombinationData(1)->notchData();
    ASSERT_NE(copy, nullptr);
    EXPECT_DOUBLE_EQ(copy->notchData.Location, d);
    EXPECT_NEAR(copy->notchData.g40, 0.764095, 1e-6);
  }
  const VeskCompBasicCheckPointClass* outside = X().CheckPointOnDistanceInd(false, 1000);
  ASSERT_NE(outside, nullptr);
  EXPECT_FALSE(outside->pointData.HasNotch);
  EXPECT_EQ(outside->GetCombinationData(1)->notchData(), nullptr);
  // Points under the notch share one state, cut 30 deep; the others
  // another with the whole section.
  const VeskCompBasicCheckPointClass* under = X().CheckPointOnDistanceInd(false, 50);
  EXPECT_EQ(under->spanMaterialData, X().CheckPointOnDistanceInd(false, 100)->spanMaterialData);
  EXPECT_NE(under->spanMaterialData, outside->spanMaterialData);
  EXPECT_NEAR(outside->spanMaterialData->basicData.Ixx, kCaseIxx, 1e-3);
  EXPECT_LT(under->spanMaterialData->basicData.Ixx, outside->spanMaterialData->basicData.Ixx);
}

TEST_F(MemberCaseRecordsTest, CopeRecordsAndTheirCheckPoints) {
  Build({0, 4000});
  VeskCompCopeClass* cope = member->GetMemberSpan(1)->copeLeft();
  ASSERT_NE(cope, nullptr);
  cope->setApply(true);
  cope->setStartDepth(160);
  cope->setEndDepth(240);
  cope->setUserLength(400);
  cope->setSegments(4);
  SetMemberCopeTaperData(*member, lat_XAxis, nullptr);
  ASSERT_FALSE(Halted()) << AllMessages().toStdString();
  ASSERT_EQ(X().numberOfCopeData(), 5);
  for (int i = 1; i <= 5; ++i) {
    const CalcCopeDataSaveDataType& d = X().GetCopeData(i)->copeData;
    EXPECT_DOUBLE_EQ(d.Location, 100.0 * (i - 1));
    EXPECT_EQ(d.LeftCope, i > 1);
    EXPECT_DOUBLE_EQ(d.Area, d.Depth * 45);
  }
  BuildCalculationCheckPoints(*member, lat_XAxis, nullptr, false, false);
  const VeskCompBasicCheckPointClass* p = X().CheckPointOnDistanceInd(false, 100);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->pointData.HasCope);
  ASSERT_NE(p->GetCombinationData(1)->copeData(), nullptr);
  EXPECT_DOUBLE_EQ(p->GetCombinationData(1)->copeData()->copeData.Location, 100);
}

}  // namespace

namespace {

using namespace case_test;

class FaciaFactorTest : public CaseTest {};

TEST_F(FaciaFactorTest, OverhangSharesWithItsFacia) {
  // Two spans with a 1000 overhang on the right, rafters at 600.
  Build({0, 3000, 4000}, mst_Pin, true, mst_Free);
  member->compData.Spacing = 600;
  FaciaDataClass* facia = member->materialData()->timberData()->faciaData();
  facia->setUseModulas(true);
  facia->setModulas(7900);
  facia->setDepth(190);
  facia->setWidth(35);
  ASSERT_TRUE(UpdateAnalysisSpanData(*member, nullptr, lat_XAxis));
  CalcNotchDataClass* seat = X().CreateAndAddNotchData();
  seat->notchData.OHLength = 1000;
  seat->notchData.g47 = 0.9;
  VariablesArray values{};
  values[G45] = 1;
  ApplyFaciaFactor(*member, lat_XAxis, 2, 1000, values);
  // e = EI / L^3 x g47 = 14000 x 51.84e6 / 1000^3 x 0.9 = 653.184;
  // b = 7900 x 190^3 x 35 / 12 / 600^3 = 1.580428e11 / 2.16e8 = 731.680;
  // f = 0.2 log10(653.184 / 731.680) + 0.69 = 0.2 x (-0.049284) + 0.69.
  EXPECT_NEAR(seat->notchData.g45, 0.680143, 1e-6);
  EXPECT_NEAR(values[G45], 0.680143, 1e-6);
  // The copy keeps a smaller G45; without spacing or overhang nothing moves.
  values[G45] = 0.5;
  ApplyFaciaFactor(*member, lat_XAxis, 2, 1000, values);
  EXPECT_DOUBLE_EQ(values[G45], 0.5);
  seat->notchData.g45 = 0;
  ApplyFaciaFactor(*member, lat_XAxis, 2, 0, values);
  member->compData.Spacing = 0;
  ApplyFaciaFactor(*member, lat_XAxis, 2, 1000, values);
  EXPECT_DOUBLE_EQ(seat->notchData.g45, 0);
  EXPECT_FALSE(Halted());
}

}  // namespace
