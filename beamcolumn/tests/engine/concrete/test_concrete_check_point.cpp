// The concrete checks at a check point: the bending record and the
// deflection of a combination.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../../BeamColumnTestSupport.h"
#include "ConcreteCheckPoint.h"
#include "ConcreteDesignValues.h"
#include "ConcreteEngineTestSupport.h"
#include "CriticalValues.h"
#include "VeskCompCheckPoint.h"
#include "VeskCompResultTypes.h"

using namespace concrete_engine_test;

namespace {

// Every test starts from a fresh check point with no member behind it, so the results come from
// the actions and limits the test itself sets. Unfactored actions go in by load case through
// SetInternalAction, a check runs for one combination, and GetIntAct reads the stored result back
// at that combination's number. Both numbers count from 1.
class ConcreteCheckPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before each test, so this registration is repeated within one process and has to
    // bear that.
    beamcolumn_test::RegisterAll();
    point = VeskCompCheckPointClass::CreateCheckPoint(nullptr);
    point->UpdateCombinationDataList(3, nullptr);
    point->UpdateLoadCaseDataList(2);
  }
  // Unfactored deflections of load cases 1 (dead) and 2 (live), mm.
  void Deflections(double dead, double live) {
    // Calling this again replaces the values on the same point, which the not-a-number test and
    // the loop over degenerate rows depend on.
    InternalActionsClass* d = point->SetInternalAction(at_Deflect);
    d->GetLoadCaseData(1)->setApplied(dead);
    d->GetLoadCaseData(2)->setApplied(live);
  }
  // The record belongs to the point and a later check rewrites it in place, so a test may hold
  // this pointer across several checks of the same combination.
  InternalActionsCombinationDataClass* DeflectionOf(int c) const {
    return point->GetIntAct(at_Deflect)->GetCombinationData(c);
  }
  std::unique_ptr<VeskCompCheckPointClass> point;
};

}  // namespace

TEST_F(ConcreteCheckPointTest, CombinationActionSumsFactoredLoadCases) {
  InternalActionsClass* m = point->SetInternalAction(at_Moment);
  m->GetLoadCaseData(1)->setApplied(100);
  m->GetLoadCaseData(2)->setApplied(50);
  // 1.2 x 100 + 1.5 x 50 = 195 kNm
  EXPECT_DOUBLE_EQ(ConcreteCombinationAction(*point, at_Moment, {1.2, 1.5}), 195);
  // A load case beyond the end of the factor list adds nothing: 1.2 x 100 = 120, and the 50 is
  // left out.
  EXPECT_DOUBLE_EQ(ConcreteCombinationAction(*point, at_Moment, {1.2}), 120);
  // Shear was never set on this point, and that reads as 0, not as a failure.
  EXPECT_DOUBLE_EQ(ConcreteCombinationAction(*point, at_Shear, {1.2, 1.5}), 0);
}

TEST_F(ConcreteCheckPointTest, SectionCheckFillsTheAs3600RecordAndTheMomentRatio) {
  const ConcreteBendingCapacity c =
      CalculateConcreteBendingCapacity(Rectangle(300, 600), BarRow(4, 20, 300, 60), 32, ConcreteGamma(32), true);
  // M* = 270.0 kNm against phi Mu = 252.08 kNm: 1.071
  EXPECT_NEAR(CheckConcreteSection(*point, 2, 270.0, c), 1.071, 0.0005);
  // The ratio is stored on the combination as well as returned. Combination 1 must stay at 0, or
  // one combination's check would leak into another's.
  EXPECT_NEAR(point->GetIntAct(at_Moment)->GetCombinationData(2)->checkRatio(), 1.071, 0.0005);
  EXPECT_DOUBLE_EQ(point->GetIntAct(at_Moment)->GetCombinationData(1)->checkRatio(), 0);
  const ConcreteProperties3600SaveDataType& r = point->GetCombinationData(2)->concreteData3600()->concreteData;
  EXPECT_NEAR(r.d, 540, 1e-6);
  EXPECT_NEAR(r.Ast, 1256.6, 0.05);
  EXPECT_NEAR(r.ku, 0.174, 0.001);
  EXPECT_NEAR(r.Mu, 315.10, 0.01);
  EXPECT_DOUBLE_EQ(r.Phi, 0.8);
  // A ratio above 1 is a plain strength failure and adds no explanation. Only the non-ductile
  // section below is expected to record a reason.
  EXPECT_EQ(point->GetCombinationData(2)->numberOfResultInfo(), 0);
}

TEST_F(ConcreteCheckPointTest, ANonDuctileSectionFailsWithItsReason) {
  const ConcreteBendingCapacity c =
      CalculateConcreteBendingCapacity(Rectangle(300, 600), BarRow(8, 32, 300, 60), 32, ConcreteGamma(32), true);
  // The moment is a mere 10 kNm, so 999 can come from the ductility limit alone (ku 0.629 against
  // 0.4) and not from the size of the load.
  EXPECT_DOUBLE_EQ(CheckConcreteSection(*point, 1, 10.0, c), 999);
  CheckPointCombinationDataClass* data = point->GetCombinationData(1);
  // Asserted, not expected, because the next lines read entry 1 and would have nothing to read
  // without it.
  ASSERT_EQ(data->numberOfResultInfo(), 1);
  EXPECT_EQ(data->GetResultInfo(1)->resultType(), at_Moment);
  EXPECT_TRUE(data->GetResultInfo(1)->description().contains(QStringLiteral("compression bars")));
}

TEST_F(ConcreteCheckPointTest, DeflectionOfACombinationAgainstItsLimits) {
  Deflections(4, 6);
  CriticalValuesClass critical(nullptr);
  ConcreteDeflectionInputs in;
  // Factors follow load case order: dead first, then live.
  in.factors = {1.0, 0.7};
  in.length = 6000;
  // delta = 4 x 1.0 + 6 x 0.7 = 8.2 mm; span ratio 6000 / 8.2 = 731.7;
  // 20 mm is less than 6000 / 250 = 24 mm and governs: check ratio and
  // deflection ratio 8.2 / 20 = 0.41.
  CheckCombinationDeflection(*point, 2, 20, 250, in, &critical);
  InternalActionsCombinationDataClass* d = DeflectionOf(2);
  EXPECT_NEAR(d->combData.Deflection, 8.2, 1e-12);
  // The stored result has the opposite sign to combData.Deflection, which holds the size. The load
  // case share further down keeps its positive sign, 6 x 0.7 = 4.2.
  EXPECT_NEAR(d->resultValue(), -8.2, 1e-12);
  EXPECT_NEAR(d->combData.DeflectionRatio, 0.41, 1e-12);
  EXPECT_NEAR(d->checkRatio(), 8.2 / 20, 1e-12);
  EXPECT_NEAR(critical.criticalData.MaxDeflection, 8.2, 1e-12);
  EXPECT_NEAR(critical.criticalData.MaxCheckRatio, d->checkRatio(), 1e-12);
  EXPECT_NEAR(critical.criticalData.MaxSpanDeflectionRatio, 6000 / 8.2, 1e-9);
  InternalActionsLoadCaseCombinationDataClass* share = point->GetIntAct(at_Deflect)->GetLoadCaseData(2)->GetCombinationData(2);
  EXPECT_NEAR(share->resultValue(), 4.2, 1e-12);
  EXPECT_TRUE(share->resultString().endsWith(QStringLiteral(" x 0.70")));
  // A 30 mm limit: 6000 / 250 = 24 mm governs, 250 / 731.7 = 8.2 / 24 = 0.3417.
  CheckCombinationDeflection(*point, 2, 30, 250, in, nullptr);
  // The two ratios part here. The check ratio takes the governing limit, 8.2 / 24 = 0.342, while
  // DeflectionRatio stays with the millimetre limit, 8.2 / 30 = 0.273. With the 20 mm limit both
  // were 0.41.
  EXPECT_NEAR(d->checkRatio(), 250 / (6000 / 8.2), 1e-12);
  EXPECT_NEAR(d->combData.DeflectionRatio, 8.2 / 30, 1e-12);
}

// A deflection that is not a number makes no check: the caller is told,
// the check fails as one without a result (999, also in the maximum) and
// no deflection that is not a number is kept.
TEST_F(ConcreteCheckPointTest, ADeflectionThatIsNotANumberMakesNoCheck) {
  // One bad load case is enough: the live 6 mm is sound, but a sum that includes NaN is NaN.
  Deflections(std::numeric_limits<double>::quiet_NaN(), 6);
  CriticalValuesClass critical(nullptr);
  ConcreteDeflectionInputs in;
  in.factors = {1.0, 0.7};
  in.length = 6000;
  EXPECT_FALSE(CheckCombinationDeflection(*point, 2, 20, 250, in, &critical));
  InternalActionsCombinationDataClass* d = DeflectionOf(2);
  EXPECT_EQ(d->checkRatio(), kNoResultCheckRatio);
  // Zero stands in for the missing deflection. On its own it would look like a beam that does not
  // move, so the 999 check ratio has to carry the failure.
  EXPECT_EQ(d->combData.Deflection, 0);
  EXPECT_EQ(d->resultValue(), 0);
  EXPECT_TRUE(std::isfinite(d->combData.DeflectionRatio));
  // Comparisons with NaN are false, so a running maximum could pass over this combination; the
  // failure must reach the maximum as 999.
  EXPECT_EQ(critical.criticalData.MaxCheckRatio, kNoResultCheckRatio);
  EXPECT_TRUE(std::isfinite(critical.criticalData.MaxDeflection));
  // A number again checks as ever.
  Deflections(4, 6);
  EXPECT_TRUE(CheckCombinationDeflection(*point, 2, 20, 250, in, nullptr));
  EXPECT_NEAR(d->checkRatio(), 8.2 / 20, 1e-12);
}

TEST_F(ConcreteCheckPointTest, LiveLoadOnlyTakesTheDeadLoadCombinationOff) {
  Deflections(4, 6);
  ConcreteDeflectionInputs in;
  in.factors = {1.0, 0.7};
  // The dead load combination has its own factors, and its sum is what comes off the total.
  in.deadFactors = {1.0, 0};
  in.length = 6000;
  in.liveLoadDeflectionOnly = true;
  in.liveOnly = true;
  // 8.2 - 4 x 1.0 = 4.2 mm
  CheckCombinationDeflection(*point, 2, 20, 250, in, nullptr);
  EXPECT_NEAR(DeflectionOf(2)->combData.Deflection, 4.2, 1e-12);
  // The reduction reaches the load case shares too: dead becomes 4 x 1.0 - 4 x 1.0 = 0, so the
  // shares still add up to 4.2.
  EXPECT_NEAR(point->GetIntAct(at_Deflect)->GetLoadCaseData(1)->GetCombinationData(2)->resultValue(), 0, 1e-12);
}

TEST_F(ConcreteCheckPointTest, DegenerateLimitsAndTinyDeflectionsGiveZeroRatios) {
  struct Row {
    const char* what;
    double dead, limit, ratioLimit;
  };
  // The last two rows would give small but real ratios against the 20 mm limit, 4 / 20 = 0.2 and
  // 0.01 / 20 = 0.0005, yet the check ratio must be exactly 0.
  const Row rows[] = {
      {"zero deflection limit", 4, 0, 250},  // no 0 / 0: the ratio is 0
      {"zero ratio limit", 4, 20, 0},
      {"0.01 mm deflection", 0.01, 20, 250},  // too small for a span ratio
  };
  // All rows reuse one point and combination 1, so each check must overwrite what the row before
  // it left.
  for (const Row& r : rows) {
    Deflections(r.dead, 0);
    ConcreteDeflectionInputs in;
    in.factors = {1.0, 0};
    in.length = 6000;
    CheckCombinationDeflection(*point, 1, r.limit, r.ratioLimit, in, nullptr);
    InternalActionsCombinationDataClass* d = DeflectionOf(1);
    EXPECT_DOUBLE_EQ(d->checkRatio(), 0) << r.what;
    EXPECT_TRUE(std::isfinite(d->combData.DeflectionRatio)) << r.what;
    if (r.limit == 0) EXPECT_DOUBLE_EQ(d->combData.DeflectionRatio, 0) << r.what;
  }
}
