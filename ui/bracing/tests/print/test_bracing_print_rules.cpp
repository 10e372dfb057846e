// The results panel's texts of a floor built as the bracing window builds it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BracingFloorFixture.h"
#include "VeskBracingModel.h"
#include "VeskBracingNode.h"
#include "VeskBracingPrintRules.h"

namespace {

struct BracingPrintRules : ::testing::Test {
  bracing_test::FloorFixture f;
  // The floor's check points, in the model's point order.
  std::vector<std::pair<int, VeskBracingNodeClass*>> Points() {
    std::vector<std::pair<int, VeskBracingNodeClass*>> points;
    for (int n = 1; n <= f.model.numberOfNodes(); ++n)
      if (auto* p = dynamic_cast<VeskBracingNodeClass*>(f.model.GetNode(n)); p && f.floor->IsWallPointOnFloor(*p))
        points.emplace_back(n, p);
    return points;
  }
};

TEST_F(BracingPrintRules, DirectionsReadSufficientInBlackOrMoreRequiredInRed) {
  struct Case {
    double force, bracing;
    bool northSouth;
    const char *first, *third;
    bool red;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Specified = |force| + applied: |-2.5| + 10.0 = 12.50 kN. 3.04 kN to one
  // decimal is 3.0; 0.05 rounds away from zero to 0.1 (not to even 0.0).
  const Case cases[] = {
      {-2.5, 10.0, true, "Bracing sufficient to resist Wind Force", "Applied = 10.00 kN, Specified = 12.50 kN", false},
      {0.0, 4.0, false, "Bracing sufficient to resist Wind Force", "Applied = 4.00 kN, Specified = 4.00 kN", false},
      {3.04, 9.0, false, "3.0 kN more Bracing required", "", true},
      {0.25, 1.0, true, "0.3 kN more Bracing required", "", true},
      // Within the check's tolerance the floor passes, and so does the line.
      {5e-7, 6.0, true, "Bracing sufficient to resist Wind Force", "Applied = 6.00 kN, Specified = 6.00 kN", false},
      {2e-6, 6.0, true, "0.0 kN more Bracing required", "", true},
      {nan, 9.0, true, "Bracing not checked", "", true},
      {-1.0, std::numeric_limits<double>::infinity(), false, "Bracing not checked", "", true},
  };
  for (const Case& c : cases) {
    const BracingDirectionResult r = BracingDirectionResultOf(c.force, c.bracing, c.northSouth);
    EXPECT_EQ(r.first, QString::fromUtf8(c.first)) << c.force;
    EXPECT_EQ(r.third, QString::fromUtf8(c.third)) << c.force;
    EXPECT_EQ(r.red, c.red) << c.force;
    EXPECT_EQ(r.second, c.northSouth ? QStringLiteral("in the North-South (Vertical) direction")
                                     : QStringLiteral("in the East-West (Horizontal) direction"));
  }
  EXPECT_EQ(BracingResultNumber(0.05, 1), QStringLiteral("0.1"));
  EXPECT_EQ(BracingResultNumber(-0.04, 1), QStringLiteral("0.0"));
}

TEST_F(BracingPrintRules, EachCheckPointOfTheFloorReadsOkOrItsRequiredMoment) {
  const auto points = Points();
  ASSERT_GE(points.size(), 3u);
  for (const auto& [n, p] : points) p->setCalculatedOk(true);
  points[2].second->setCalculatedOk(false);
  // A failed point keeps a negative reserve: its shortfall is printed.
  points[2].second->setMomentRequired(-4.2);
  f.floor->setForceRequiredNS(-2.5);
  f.floor->setForceRequiredEW(3.04);
  const BracingFloorResults r = BracingFloorResultsOf(&f.model, f.floor);
  EXPECT_EQ(r.caption, QStringLiteral(" Moments for floor - (Ground) "));
  ASSERT_EQ(r.lines.size(), qsizetype(points.size()));
  const QString n3 = QString::number(points[2].first);
  EXPECT_EQ(r.lines[2], QStringLiteral("Moment about point ") + n3 + QStringLiteral(" failed. (4.2 kN.m required)"));
  // Braced against the twist (a positive reserve) yet short of racking
  // capacity: the force it lacks, never the reserve as a requirement.
  points[1].second->setCalculatedOk(false);
  points[1].second->setMomentRequired(6.0);
  points[1].second->setForceRequired(1.26);
  EXPECT_EQ(BracingFloorResultsOf(&f.model, f.floor).lines[1],
            QStringLiteral("Moment about point ") + QString::number(points[1].first) +
                QStringLiteral(" failed. (1.3 kN more Bracing required)"));
  EXPECT_EQ(r.lines[0], QStringLiteral("Moment about point ") + QString::number(points[0].first) +
                            QStringLiteral(" is OK"));
  EXPECT_TRUE(r.labelsVisible);
  EXPECT_FALSE(r.northSouth.red);
  EXPECT_EQ(r.northSouth.first, QStringLiteral("Bracing sufficient to resist Wind Force"));
  EXPECT_TRUE(r.eastWest.red);
  EXPECT_EQ(r.eastWest.first, QStringLiteral("3.0 kN more Bracing required"));
  EXPECT_TRUE(r.eastWest.third.isEmpty());
}

TEST_F(BracingPrintRules, AFloorWithoutCheckPointsHidesTheLabelsAndShowsOneEmptyLine) {
  // A second floor 3000 mm up has no walls and so no points of its own.
  VeskBracingFloorDataClass* upper = f.model.CreateAndAddFloorData();
  upper->setName(QStringLiteral("Upper"));
  upper->setFloorLevel(3000);
  BracingFloorResults r = BracingFloorResultsOf(&f.model, upper);
  EXPECT_EQ(r.lines, QStringList{QString()});
  EXPECT_FALSE(r.labelsVisible);
  r = BracingFloorResultsOf(&f.model, nullptr);
  EXPECT_EQ(r.caption, QStringLiteral(" Moments for floor "));
  EXPECT_EQ(r.lines, QStringList{QString()});
}

TEST(BracingModuleName, IsTheApplicationNameWithoutItsFirstFourCharactersInUpperCase) {
  EXPECT_EQ(BracingModuleNamePart(QStringLiteral("VESKbracing")), QStringLiteral("BRACING"));
  EXPECT_EQ(BracingModuleNamePart(QStringLiteral("VES")), QString());
}

}  // namespace
