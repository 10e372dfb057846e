// The floor-dynamics step through a member's design steps: a 4000 mm joist
// of E I 10¹² N mm² at 450 mm centres, its crossing members typed as a
// modulus, depth and width.
#include <gtest/gtest.h>

#include "../axis/AxisTestSupport.h"
#include "CompMemberDesign.h"
#include "CrossingData.h"
#include "MemberSpanTimberData.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompNaturalFrequencyFactors.h"

namespace {

using namespace axis_test;

struct FloorCrossing {
  double modulus;
  int depth, width, spacing;
};

class FloorDynamicsDesignTest : public AxisTest {
 protected:
  void SetUp() override { ClearInputErrors(); }

  // Static point-load and natural-frequency checks on, the combinations
  // 1 .. n applied, then the X axis designed.
  std::unique_ptr<AxisMemberFixture> DesignFloor(int combinations, const FloorCrossing& x) {
    auto f = std::make_unique<AxisMemberFixture>(&job, std::vector<double>{0, 4000},
                                                 std::vector<MemberSupportTypeSet>{mst_Pin, mst_Pin}, smt_Timber);
    VeskCompMemberClass& m = *f->member;
    m.materialData()->timberData()->setMaterial(job.AddTimber(QStringLiteral("Floor"), SST));
    m.compData.DesignXVariables[3] = 450;  // SPC
    m.naturalFrequencyFactors()->setCheckStaticPointLoad(true);
    m.naturalFrequencyFactors()->setCheckNaturalFrequency(true);
    CrossingDataClass* crossing = m.GetMemberSpan(1)->crossingData();
    crossing->setUseModulas(true);
    crossing->setModulas(x.modulus);
    crossing->setDepth(x.depth);
    crossing->setWidth(x.width);
    crossing->setSpacing(x.spacing);
    f->AddCase({"U", "1", "0"});
    for (int c = 1; c <= combinations; ++c) f->SetFactor(c, 1, 1.0);
    f->data()->UpdateCombinationDataList(f->data()->LCCollection()->numberOfLoadCombinations());
    DesignCompMemberAxis(m, nullptr, lat_XAxis, nullptr, {});
    return f;
  }
  static const CriticalValuesSaveDataType& Critical(const AxisMemberFixture& f, int c, ActionTypeSet type) {
    return f.data()->GetCombinationData(c)->GetCriticalValues(type)->criticalData;
  }
};

TEST_F(FloorDynamicsDesignTest, StaticResponseOfTheSecondCombination) {
  // Crossing E I = 1000 x 100³ x 120 / 12 = 10¹⁰ N mm² at 1200 mm:
  // n = trunc(4000 / 1200) - 1 = 2; Kb = 10¹² / 4000³ = 15.625 N/mm;
  // Kc = 10¹⁰ / 450³ = 109.74 N/mm; Kd = 0.88 - 0.34 log10(2 x 109.74 /
  // 15.625 + 0.44) = 0.48527; the span acts alone (k 48), kAmp 1, modifier 1:
  // δ = 4000³ x 0.48527 / (48 x 10¹²) x 1000 = 0.64703 mm; allowed 2.0 mm
  // (span at most 10000): ratio 0.32351.
  auto f = DesignFloor(2, {1000, 100, 120, 1200});
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_NEAR(Critical(*f, 2, at_StaticDeflection).CheckRatio, 0.3235140005, 1e-8);
  EXPECT_EQ(Critical(*f, 2, at_StaticDeflection).LocIndex, 1);
  // Combination 1, the dead load, is never checked.
  EXPECT_EQ(Critical(*f, 1, at_StaticDeflection).CheckRatio, 0);
  EXPECT_FALSE(f->data()->notFullyChecked.contains(QStringLiteral("Floor dynamics checks not run")));
}

TEST_F(FloorDynamicsDesignTest, NaturalFrequencyAndDynamicRatio) {
  // Kx = 10¹² / 450 = 2.222 x 10⁹; Ky = 3000 x 19³ / 12 = 1.715 x 10⁶;
  // m = 98 x 0.3 = 29.4; L 4 m, B 3 m, r = 4/3:
  // f1 = (π/2) √(Kx / (m L⁴) / 1000) √(1 + Ky (r⁴ + 2r²) / Kx) = 27.0609 Hz.
  // Below 40 Hz: R = Ky/Kx = 7.7168 x 10⁻⁴, y = 40 / f1 = 1.47815,
  // N40 = ((y² + R - 1) / R - 1)^¼ x 3/4 = 4.69494,
  // Vmax = (0.6 N40 + 0.4) x 4000 / (29.4 x 3 x 4 + 200) = 23.2776,
  // ratio = log10(Vmax) / (1.2 + f1 x 2.0 x 1.2 / 100) = 0.73910.
  auto f = DesignFloor(2, {3000, 19, 100, 1200});
  ASSERT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_NEAR(Critical(*f, 2, at_Dynamic).DesignValue, 27.06091023, 1e-6);
  EXPECT_NEAR(Critical(*f, 2, at_Dynamic).CheckRatio, 0.7391004803, 1e-8);
  EXPECT_EQ(Critical(*f, 2, at_Dynamic).LocIndex, 1);
}

TEST_F(FloorDynamicsDesignTest, OneCombinationGivesNoDynamicsResult) {
  auto f = DesignFloor(1, {1000, 100, 120, 1200});
  for (int c = 1; c <= f->data()->numberOfCombinationData(); ++c)
    for (ActionTypeSet type : {at_StaticDeflection, at_Dynamic}) {
      EXPECT_EQ(Critical(*f, c, type).CheckRatio, 0) << c;
      EXPECT_EQ(Critical(*f, c, type).DesignValue, 0) << c;
    }
}

}  // namespace
