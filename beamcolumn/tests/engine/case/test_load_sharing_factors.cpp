// The load-sharing factors of an axis's entries worked out from the
// member: where the load sits, the span's timber and its crossing members.
#include <gtest/gtest.h>

#include "CaseTestSupport.h"
#include "CrossingData.h"
#include "LoadReduction.h"
#include "LoadSharingFactors.h"
#include "MemberCopeTaperData.h"
#include "VeskCompCalcLoadCaseCollection.h"

namespace {

using namespace case_test;

// One span of 4000 with crossing members 45 x 90 at 450 (E 10000 MPa) and
// the member at spacing 600 in the middle of the floor:
//   EIc = 10000 x 90^3 x 45 / 12 = 2.73375e10 N mm2, kc = EIc / 600^3 = 126.5625
//   km = 14000 x 51.84e6 / 4000^3 = 11.34, n = trunc(4000 / 450) - 1 = 7
//   g = 0.2 log10(11.34 / (7 x 126.5625)) + 0.95 = 0.2 x (-1.892790) + 0.95 = 0.571442
class LoadSharingFactorsTest : public CaseTest {
 protected:
  // Must run before Entry or any direct write to member, because Build replaces the member and
  // everything set on the old one is lost.
  void Member(bool notchable) {
    Build({0, 4000});
    if (!notchable) {
      // With the flag off the span uses its own material, and Build has filled in only the
      // member's, so the span is given the same sawn F17 here. The stiffness is thus equal in both
      // variants and the expected factors hold for either.
      member->compData.ApplyMaterialToAllSpans = false;
      UseTimber(member->GetMemberSpan(1)->materialData());
    }
    CrossingDataClass* crossing = member->GetMemberSpan(1)->crossingData();
    crossing->setUseModulas(true);
    crossing->setModulas(10000);
    crossing->setDepth(90);
    crossing->setWidth(45);
    crossing->setSpacing(450);
    crossing->setLocationType(clt_MiddleBeam);
    // The 600 enters the expected numbers twice: cubed in kc, and as the width of the loaded area
    // in the partial-area test. Changing it moves both sets of results.
    member->compData.DesignXVariables[SPC] = 600;
    member->compData.DesignXVariables[SPN] = 4000;
    // A marker that none of the worked factors equals, so a test can tell whether the member's own
    // G42 was overwritten or left alone.
    member->compData.DesignXVariables[G42] = 0.77;
  }
  // Adds a load case and a reduction entry pointing at it. The location text holds one position
  // for a point load and start and end for a partial one, as in "1000 3000".
  LoadReductionDataClass* Entry(ReductionTypeSet type, const char* loadType, const char* magnitude,
                                const char* location) {
    VeskCompCalcLoadCaseClass* c = X().calcLCCollection()->CreateAndAddLoadCase1();
    c->setLoadType(QString::fromLatin1(loadType));
    c->setMag(QString::fromLatin1(magnitude));
    c->setMagnitude(QString::fromLatin1(magnitude));
    c->setLocation(QString::fromLatin1(location));
    c->calcData.ToApply = true;
    c->calcData.LocationAlong = true;
    LoadReductionDataClass* entry = X().loadReduction()->CreateAndAddLoadReductData();
    entry->setDataType(type);
    entry->loadCase = c;
    return entry;
  }
  LoadReductionDataClass* PointEntry(const char* location) { return Entry(rt_G42, "P", "10*G42", location); }
};

TEST_F(LoadSharingFactorsTest, PointLoadAtMidSpanAndNearTheEnd) {
  Member(true);
  LoadReductionDataClass* mid = PointEntry("2000");
  LoadReductionDataClass* end = PointEntry("400");
  ASSERT_TRUE(UpdateAnalysisSpanData(*member, nullptr, lat_XAxis));
  VariablesArray values = member->compData.DesignXVariables;
  UpdateLoadSharingFactors(*member, lat_XAxis, values);
  ASSERT_FALSE(Halted()) << AllMessages().toStdString();
  // 2000 is not below 0.25 x 4000 = 1000, so the grid factor stands without the end taper.
  EXPECT_NEAR(mid->reductionData.G, 0.571442, 1e-6);
  // a = 400 < 0.25 L: 1 - (400 / 4000) x 4 x (1 - 0.571442) = 0.828577.
  EXPECT_NEAR(end->reductionData.G, 0.828577, 1e-6);
  // Both entries share this one slot, so the order in which they were added matters. The later
  // value is also the larger, which shows that the smaller one is not kept.
  EXPECT_NEAR(values[G42], 0.828577, 1e-6);  // the last entry's
}

TEST_F(LoadSharingFactorsTest, OnlyANotchableMemberKeepsTheFactors) {
  for (bool notchable : {true, false}) {
    SCOPED_TRACE(notchable);
    Member(notchable);
    LoadReductionDataClass* entry = PointEntry("2000");
    // No direct call to UpdateLoadSharingFactors here: the entry gets its factor through this call
    // in both passes, and only the write to the member's variables depends on notchable.
    SetMemberCopeTaperData(*member, lat_XAxis, nullptr);
    ASSERT_FALSE(Halted()) << AllMessages().toStdString();
    EXPECT_NEAR(entry->reductionData.G, 0.571442, 1e-6);
    EXPECT_NEAR(member->compData.DesignXVariables[G42], notchable ? 0.571442 : 0.77, 1e-6);
  }
}

TEST_F(LoadSharingFactorsTest, PartialAreaWithItsLiveLoad) {
  Member(true);
  member->compData.UsePll = true;
  member->compData.DesignXVariables[FLL] = 1.5;
  LoadReductionDataClass* entry = Entry(rt_G43, "U", "1.5*G43", "1000 3000");
  ASSERT_TRUE(UpdateAnalysisSpanData(*member, nullptr, lat_XAxis));
  VariablesArray values = member->compData.DesignXVariables;
  UpdateLoadSharingFactors(*member, lat_XAxis, values);
  ASSERT_FALSE(Halted()) << AllMessages().toStdString();
  // Loaded area (3000 - 1000) x 600 = 1.2 m2, between 1 and 3:
  // pll = 4 - |(4 - 1.5) / 2 x (1.2 - 1)| = 3.75 kPa.
  EXPECT_NEAR(entry->reductionData.PLL, 3.75, 1e-12);
  EXPECT_NEAR(values[PLL], 3.75, 1e-12);
  // The G43 grid: 0.15 log10(0.0128) + 0.75 = 0.466082, centred on the
  // span (2000 = L / 2) so no end taper.
  EXPECT_NEAR(entry->reductionData.G, 0.466082, 1e-6);
  EXPECT_NEAR(values[G43], 0.466082, 1e-6);
}

TEST_F(LoadSharingFactorsTest, OverhangFactorNeedsTwoGridElements) {
  Member(true);
  LoadReductionDataClass* entry = Entry(rt_G45, "P", "2*G45", "2000");
  // Starts away from 1, so the 1.0 below must have been written by the call.
  entry->reductionData.G = 0.4;
  VariablesArray values = member->compData.DesignXVariables;
  UpdateLoadSharingFactors(*member, lat_XAxis, values);
  EXPECT_DOUBLE_EQ(entry->reductionData.G, 1.0);
  EXPECT_FALSE(Halted());
}

TEST_F(LoadSharingFactorsTest, SteelSpanSharesNothing) {
  Member(true);
  LoadReductionDataClass* entry = PointEntry("2000");
  member->materialData()->setSpanMaterialType(smt_Steel);
  // The span record is set by hand along with the member's material, since this test does not call
  // UpdateAnalysisSpanData to refresh it.
  X().GetSpanMaterialData(1)->basicData.MaterialType = smt_Steel;
  entry->reductionData.G = 0.3;
  VariablesArray values = member->compData.DesignXVariables;
  UpdateLoadSharingFactors(*member, lat_XAxis, values);
  EXPECT_DOUBLE_EQ(entry->reductionData.G, 1.0);
}

}  // namespace
