// The bending capacity of a curved glued-laminated member, and the radius
// its arc needs.
#include <cmath>
#include <numbers>

#include "BeamColumnTestSupport.h"
#include "CompSpanTestSupport.h"
#include "CurvedBeamData.h"
#include "GradeProperties.h"
#include "SpanMaterialData.h"
#include "TimberData.h"
#include "TimberGrade.h"
#include "VeskInputCheck.h"

using namespace beamcolumn_test;

namespace curved_capacity_test {

class CapacityMember : public CompMemberStandInClass {
 public:
  using CompMemberStandInClass::CompMemberStandInClass;
  int numberOfMemberSpans() const override { return 1; }
  IVeskCompMemberSpan* GetMemberSpan(int i) const override {
    return i == 1 ? const_cast<CompSpanStandInClass*>(&span) : nullptr;
  }
  CompSpanStandInClass span{this};
};

// A curved member of 135 × 600 glulam, Fb 20 MPa, Ftp 0.5 MPa, under a
// timber span with a grade, on a first span of 6000.
class CurvedCapacityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    member.span.end = 6000;
    TimberMaterialClass* m = job.AddTimber(QStringLiteral("Glulam"), GLB);
    TimberGradeClass* grade = m->GetGrade(1);
    ASSERT_TRUE(grade);
    grade->workingStress()->setFtp(0.5);
    timber.setMaterial(m);
    timber.setMaterialGrade(grade);
    curve.setCurvedBeamType(cbt_Curved);
    curve.setRadius(10000);
    curve.setNumberOfSegments(2);
    section.basicData.Depth = 600;
    section.basicData.CSA = 135 * 600;
    section.basicData.Zxx = 135.0 * 600 * 600 / 6;
  }
  TestCompJobClass job;
  CapacityMember member{&job};
  TimberDataClass timber{&member};
  CurvedBeamDataClass curve{&timber};
  SpanMaterialDataClass section{nullptr};
};

// R = 10 000, L = 6000, n = 2, D = 600, A = 81 000, Z = 8.1e6:
//   θ = 2 asin(6000 / 20 000) = 0.609 385 rad; Rc = 10 300
//   φ = θ·180 / (π·2) = 17.458° (row 20); ρ = 600 / 10 000 = 0.06
//   V = 81 000·10 300·0.609 385 = 5.084e8; kv = 24 / V^0.2 = 0.435 48
//   R/D = 16.67 ≤ 240: kc = 16.67/1000 + 0.76 = 0.776 67
//   t = T1(20, 0.05) = 0.485; r = T2(20, 0.10) = 13
//   M1 = 0.485·0.776 67·20·8.1e6 = 61.02 kN·m
//   M2 = 2/3·81 000·10 300·0.435 48·0.5 = 121.11 kN·m
//   M3 = 0.435 48·13·0.5·8.1e6 = 22.93 kN·m, the least
TEST_F(CurvedCapacityTest, TheCapacityIsTheLeastOfBendingAndRadialTension) {
  EXPECT_DOUBLE_EQ(curve.TensionPerpendicularStrength(), 0.5);
  EXPECT_NEAR(curve.GetMomentCapacity(section, 20), 22.928, 1e-3);
  // One segment, or another shape: no limit from the shape.
  curve.setNumberOfSegments(1);
  EXPECT_EQ(curve.GetMomentCapacity(section, 20), 0);
  curve.setNumberOfSegments(2);
  curve.setCurvedBeamType(cbt_Pitched);
  EXPECT_EQ(curve.GetMomentCapacity(section, 20), 0);
}

// R = 5000 and L = 2·5000·sin 50° = 7660.44: segments of φ = 50°, beyond the
// last row (45°), which serves: ρ = 0.12, t = T1(45, 0.10) = 0.14,
// r = T2(45, 0.15) = 2.8; kv = 0.402 98, kc = 0.768 33
//   M1 = 0.14·0.768 33·20·8.1e6 = 17.43; M2 = 57.67; M3 = 0.402 98·2.8·0.5·8.1e6 = 4.570 kN·m
TEST_F(CurvedCapacityTest, SegmentsBeyondTheTablesTakeTheirLastRow) {
  curve.setRadius(5000);
  member.span.end = 2 * 5000 * std::sin(50 * std::numbers::pi / 180);
  const double M = curve.GetMomentCapacity(section, 20);
  EXPECT_TRUE(std::isfinite(M));
  EXPECT_NEAR(M, 4.5698, 1e-3);
  // A depth of half the radius or more takes the last column.
  section.basicData.Depth = 3000;
  EXPECT_TRUE(std::isfinite(curve.GetMomentCapacity(section, 20)));
  EXPECT_GT(curve.GetMomentCapacity(section, 20), 0);
}

// The arc over the first span of 6000 needs a radius of at least 3000.
TEST_F(CurvedCapacityTest, ARadiusShorterThanHalfTheSpanIsRefused) {
  for (const double R : {2999.0, 0.0}) {
    SCOPED_TRACE(R);
    curve.setRadius(R);
    EXPECT_FALSE(curve.ValidateAllData(nullptr, nullptr, false));
    EXPECT_TRUE(InputValidationCodes.Contains(12));
    EXPECT_EQ(curve.GetRangeMessage(),
              QStringLiteral("The value for Radius must be greater than 0 and at least half the span (3000)."));
    EXPECT_EQ(curve.GetMomentCapacity(section, 20), 0) << "never NaN";
  }
  curve.setRadius(3000);
  EXPECT_TRUE(curve.ValidateAllData(nullptr, nullptr, false));
  EXPECT_FALSE(InputValidationCodes.Contains(12));
  EXPECT_TRUE(std::isfinite(curve.GetMomentCapacity(section, 20)));
}

// Values between table columns and small members, both taken on the safe side.
//   R = 10 000, L = 6000, n = 20, D = 1400, Ftp 5 (bending governs):
//     θ = 0.609 385; φ = 1.746° (row 2.5); ρ = 0.14, between 0.10 (0.92) and
//     0.15 (0.90) where t falls: t = 0.90; R/D = 7.143, kc = 0.767 14;
//     Z = 135·1400²/6 = 44.1e6; M1 = 0.90·0.767 14·20·44.1e6 = 608.96 kN·m
//     (0.92 would give 622.49); M3 = 0.364 81·25.8·5·44.1e6 = 2075.4
//   R = 1000, L = 600, n = 2, D = 60, Ftp 0.5 (radial tension governs):
//     θ = 0.609 385, Rc = 1030, A = 8100, V = 8100·1030·0.609 385 = 5.084e6;
//     24 / V^0.2 = 1.0939, held at 1; r = T2(20, 0.10) = 13, Z = 81 000:
//     M3 = 1·13·0.5·81 000 = 0.5265 kN·m (1.0939 would give 0.5759);
//     M1 = 0.485·0.776 67·20·81 000 = 0.6102
TEST_F(CurvedCapacityTest, BetweenColumnsAndForSmallMembersTheSaferValueHolds) {
  struct Case {
    const char* name;
    double span, radius, depth;
    int segments;
    double ftp, capacity;
  };
  const Case cases[] = {
      {"t falls between columns", 6000, 10000, 1400, 20, 5, 608.958},
      {"size factor held at 1", 600, 1000, 60, 2, 0.5, 0.5265},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    member.span.end = c.span;
    curve.setRadius(c.radius);
    curve.setNumberOfSegments(c.segments);
    timber.materialGrade()->workingStress()->setFtp(c.ftp);
    section.basicData.Depth = c.depth;
    section.basicData.CSA = 135 * c.depth;
    section.basicData.Zxx = 135 * c.depth * c.depth / 6;
    EXPECT_NEAR(curve.GetMomentCapacity(section, 20), c.capacity, 1e-3);
  }
}

}  // namespace curved_capacity_test
