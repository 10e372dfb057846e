// What a floor and a drawing plane may hold: the floor's number ranges and
// messages, its name, level and CAD file name; a plane's name, and the
// rule that a floor level keeps a floor plane when one changes type or
// moves to another level.
#include <gtest/gtest.h>

#include "BracingPlanEditFixture.h"
#include "PlanJobFixture.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingFloorDataRules.h"
#include "VeskBracingModel.h"
#include "VeskDrawingPlane.h"
#include "VeskDrawingPlaneRules.h"

namespace {

namespace F = VeskBracingFloorDataRules;
namespace P = VeskDrawingPlaneRules;

struct FloorRangeCase {
  F::Field field;
  const char* text;
  bool accepted;
};

TEST(FloorDataRulesTest, NumbersInTheirRangesOnly) {
  const FloorRangeCase cases[] = {
      {F::Field::WallHeight, "5000", true},        {F::Field::WallHeight, "10", true},
      {F::Field::WallHeight, "5001", false},       {F::Field::WallHeight, "9", false},
      {F::Field::FloorDepth, "9", false},          {F::Field::FloorDepth, "1000", true},
      {F::Field::FloorLevel, "-10001", false},     {F::Field::FloorLevel, "-10000", true},
      {F::Field::FloorLevel, "100000", true},      {F::Field::FloorLevel, "2700.5", false},
      {F::Field::BracingRequiredEW, "0", true},    {F::Field::BracingRequiredNS, "4999.99", true},
      {F::Field::BracingRequiredNS, "5000.01", false},
  };
  for (const FloorRangeCase& c : cases) {
    double v = 0;
    EXPECT_EQ(F::Rule(c.field).Read(QLatin1String(c.text), v), c.accepted) << c.text;
  }
  EXPECT_EQ(F::Rule(F::Field::WallHeight).message, QStringLiteral("The value for Wall height must be between 10 and 5000."));
  EXPECT_EQ(F::Rule(F::Field::FloorDepth).message, QStringLiteral("The value for Floor depth must be between 10 and 1000."));
  EXPECT_EQ(F::Rule(F::Field::FloorLevel).message,
            QStringLiteral("The value for Floor level must be between -10000 and 100000."));
  // Not finite, too large or nothing: no number of any field.
  for (F::Field f : {F::Field::FloorLevel, F::Field::WallHeight, F::Field::FloorDepth, F::Field::BracingRequiredNS,
                     F::Field::BracingRequiredEW})
    for (const char* bad : {"nan", "inf", "-inf", "1e308", ""}) {
      double v = 0;
      EXPECT_FALSE(F::Rule(f).Read(QLatin1String(bad), v)) << bad;
    }
}

// "Ground" at 0 with its CAD file name "G", "Second" at 5400 without
// one, and a copy "Floor 1" on Ground's level.
struct TwoFloors : bracing_test::PlanJob {
  TwoFloors() {
    ground = plan->GetFloorData(1);
    ground->setCADFileName(QStringLiteral("G"));
    VeskBracingFloorDataClass* second = plan->CreateAndAddFloorData();
    second->setName(QStringLiteral("Second"));
    second->setFloorLevel(5400);
    copy = plan->CreateAndAddFloorData();
    copy->setName(QStringLiteral("Floor 1"));
  }
  VeskBracingFloorDataClass* ground = nullptr;
  VeskBracingFloorDataClass* copy = nullptr;
};

TEST(FloorDataRulesTest, NameLevelAndCADFileName) {
  TwoFloors p;
  EXPECT_EQ(F::CheckName(*p.plan, p.copy, QStringLiteral("  ")), QStringLiteral("No floor name has been entered"));
  EXPECT_EQ(F::CheckName(*p.plan, p.copy, QStringLiteral("ground")),
            QStringLiteral("The floor name 'ground' already exists in the list."));
  EXPECT_EQ(F::CheckName(*p.plan, p.ground, QStringLiteral(" Ground ")), QString()) << "its own name";
  EXPECT_EQ(F::CheckLevel(*p.plan, p.copy, 0), QStringLiteral("The Floor data on this Level already exists."));
  EXPECT_EQ(F::CheckLevel(*p.plan, p.copy, 2700), QString());

  bool focusCAD = true;
  // OK with the level unchanged.
  EXPECT_EQ(F::CheckOK(*p.plan, *p.copy, 0, QStringLiteral("F1"), focusCAD),
            QStringLiteral("The Floor data on this Level already exists."));
  EXPECT_FALSE(focusCAD);
  struct {
    const char* cad;
    QString message;
  } const cases[] = {
      {"", QStringLiteral("No CAD file name has been entered")},
      {"g", QStringLiteral("The CAD file name 'g' already exists.\r\nEnter a new CAD file name before continuing.")},
      // A floor without a CAD file name has its name for one.
      {"second", QStringLiteral("The CAD file name 'second' already exists.\r\nEnter a new CAD file name before "
                                "continuing.")},
      {"F1", QString()},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(F::CheckOK(*p.plan, *p.copy, 2700, QLatin1String(c.cad), focusCAD), c.message) << c.cad;
    EXPECT_EQ(focusCAD, !c.message.isEmpty()) << c.cad;
  }
  // A name that would leave its folder fails the file-name check.
  for (const char* bad : {"a/b", "..\\up", "x:y"}) {
    EXPECT_FALSE(F::CheckOK(*p.plan, *p.copy, 2700, QLatin1String(bad), focusCAD).isEmpty()) << bad;
    EXPECT_TRUE(focusCAD);
  }
}

TEST(DrawingPlaneRulesTest, EachFloorLevelKeepsAFloorPlane) {
  bracing_test::PlanJob p;
  VeskDrawingPlaneClass* only = p.plane;  // Ground's floor plane, Y = 0
  ASSERT_EQ(only->planType(), dpt_FloorPlane);
  only->setPlanType(dpt_XYPlane);
  EXPECT_EQ(P::CheckFloorPlaneKept(*p.plan, dpt_FloorPlane, 0, dpt_XYPlane, 0),
            QStringLiteral("You have changed plane type from 'Floor plane' to 'XY plane'.\r\nFor application to work "
                           "correctly we need at least one 'Floor plane' with Y = 0."));
  only->setPlanType(dpt_FloorPlane);
  // Moved to another level: the level it leaves needs one too.
  only->setOrigin(TPoint3D{0, 2700, 0});
  EXPECT_EQ(P::CheckFloorPlaneKept(*p.plan, dpt_FloorPlane, 0, dpt_FloorPlane, 2700),
            QStringLiteral("For application to work correctly we need at least one 'Floor plane' with Y = 0."));
  EXPECT_EQ(P::CheckFloorPlaneKept(*p.plan, dpt_FloorPlane, 2700, dpt_FloorPlane, 2700), QString()) << "unchanged";
  // A second floor plane at 0 keeps the level.
  VeskDrawingPlaneClass* second = p.plan->CreateAndAddDrawingPlane(dpt_FloorPlane);
  second->setOrigin(TPoint3D{0, 0, 0});
  EXPECT_EQ(P::CheckFloorPlaneKept(*p.plan, dpt_FloorPlane, 0, dpt_FloorPlane, 2700), QString());
  only->setPlanType(dpt_XYPlane);
  EXPECT_EQ(P::CheckFloorPlaneKept(*p.plan, dpt_FloorPlane, 0, dpt_XYPlane, 0), QString());
  // Other types move freely.
  EXPECT_EQ(P::CheckFloorPlaneKept(*p.plan, dpt_XYPlane, 0, dpt_XZPlane, 500), QString());

  second->setName(QStringLiteral("P1"));
  EXPECT_EQ(P::CheckName(*p.plan, only, QStringLiteral("P1")), QStringLiteral("The plane name 'P1' already exists in the list."));
  EXPECT_EQ(P::CheckName(*p.plan, only, QStringLiteral("p1")), QStringLiteral("The plane name 'p1' already exists in the list."));
  EXPECT_EQ(P::CheckName(*p.plan, second, QStringLiteral("P1")), QString());
  EXPECT_EQ(P::CheckName(*p.plan, only, QString()), QStringLiteral("No plane name has been entered"));
  EXPECT_EQ(P::TypeName(dpt_UserDefinedItem), QStringLiteral("User defined plane for item"));
}

}  // namespace
