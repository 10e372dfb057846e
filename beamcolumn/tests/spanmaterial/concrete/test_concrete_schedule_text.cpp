// Schedule texts of a concrete element and its automatic size steps.
#include <gtest/gtest.h>

#include "ConcreteScheduleText.h"

namespace {

TEST(ConcreteScheduleTextTest, SizeTextOfTheRecord) {
  const struct {
    ConcreteType type;
    const char* size;
    const char* expected;
  } cases[] = {
      {ct_CHS, "300 5", "300 x 5 thick CHS"},  // 150 > 5: a tube
      {ct_CHS, "40 20", "40 dia ROD"},         // 20 is not below half of 40
      {ct_CHS, "CHS 300", ""},                 // not two numbers: unchanged
      {ct_RHS, "400x200", "400x200"},
  };
  for (const auto& c : cases) {
    SpanScheduleDataRecord r;
    const QString size = c.size, grade = " N32 ";
    ConcreteUpdateScheduleDataRecord(r, " Precast ", c.type, &size, &grade);
    EXPECT_EQ(r.Size, QString(c.expected)) << c.size;
    EXPECT_EQ(r.SpanMaterialType, smt_Concrete);
    EXPECT_EQ(r.Material, QString("Precast"));
    EXPECT_EQ(r.Grade, QString("N32"));
    EXPECT_EQ(r.SectDepth, size);
  }
  SpanScheduleDataRecord unlinked;
  ConcreteUpdateScheduleDataRecord(unlinked, "Precast", ct_CHS, nullptr, nullptr);
  EXPECT_TRUE(unlinked.Size.isEmpty());
  EXPECT_TRUE(unlinked.SectDepth.isEmpty());
}

TEST(ConcreteScheduleTextTest, SizeStringThroughTheDisplayFormat) {
  SpanScheduleDataRecord r;
  r.Material = "Precast";
  r.Grade = "N32";
  r.SectDepth = "400x200";
  const struct {
    const char* format;
    int numOf;
    const char* expected;
  } cases[] = {
      {"", 1, "400x200 N32 Precast"},
      {"<SIZE> <SIZE> <GRADE>", 1, "400x200 <SIZE> N32"},  // first occurrence only
      {"<MATERIAL_NAME> <SIZE>", 3, "3/Precast 400x200"},
  };
  for (const auto& c : cases) {
    r.NumOf = c.numOf;
    EXPECT_EQ(ConcreteSizeString(r, c.format), QString(c.expected)) << c.format;
  }
  EXPECT_EQ(ConcreteSizeOnlyString(r), QString("3/400x200"));
  r.NumOf = 1;
  EXPECT_EQ(ConcreteSizeOnlyString(r), QString("400x200"));
}

TEST(ConcreteScheduleTextTest, AutomaticSizeSteps) {
  // List order: 400x200, 300x200 (invalid), 300x150, 500x250, 450x200.
  const std::vector<ConcreteAutoSizeCandidate> sizes = {
      {400, 200, true}, {300, 200, false}, {300, 150, true}, {500, 250, true}, {450, 200, true}};
  ConcreteAutoSizeLimits any;
  EXPECT_EQ(ConcreteFirstAutoSize(sizes, any), 2) << "shallowest valid";
  ConcreteAutoSizeLimits wide;
  wide.allDepth = true;
  wide.allWidth = false;
  wide.minWidth = 200;
  wide.maxWidth = 200;
  EXPECT_EQ(ConcreteFirstAutoSize(sizes, wide), 0);
  ConcreteAutoSizeLimits deep;
  deep.allDepth = false;
  deep.allWidth = true;
  deep.minDepth = 460;
  EXPECT_EQ(ConcreteFirstAutoSize(sizes, deep), 3);
  deep.minDepth = 600;
  EXPECT_EQ(ConcreteFirstAutoSize(sizes, deep), -1);
  EXPECT_EQ(ConcreteFirstAutoSize({}, any), -1);

  EXPECT_EQ(ConcreteNextAutoSize(sizes, 0, any), 2) << "skips the invalid size";
  EXPECT_EQ(ConcreteNextAutoSize(sizes, 4, any), -1) << "no further size";
  // 500x250 exceeds the width limit: stop there although 450x200 would fit.
  EXPECT_EQ(ConcreteNextAutoSize(sizes, 2, wide), -1);
  EXPECT_EQ(ConcreteNextAutoSize(sizes, 3, wide), 4);
}

}  // namespace
