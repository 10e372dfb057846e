// Bars against the concrete outline, its holes and each other; a group's
// extent along the member and its size.
#include <gtest/gtest.h>

#include "LongitudinalBarChecks.h"
#include "VeskFace.h"

#include <memory>

namespace bar_checks_test {

// A closed face through the corners.
std::unique_ptr<VeskFaceClass> ClosedFace(std::initializer_list<TPoint> corners) {
  auto face = std::make_unique<VeskFaceClass>(nullptr);
  for (const TPoint& p : corners) face->CreateAndAddFacePoint(TPoint3D{float(p.X), float(p.Y), 0});
  face->CreateAndAddFacePoint(TPoint3D{float(corners.begin()->X), float(corners.begin()->Y), 0});
  return face;
}

BarCheckBar Bar(const char* name, std::int32_t x, std::int32_t y, double diameter) {
  return BarCheckBar{QString::fromLatin1(name), TPoint{x, y}, diameter};
}

TEST(LongitudinalBarChecksTest, PairsOverlapOrComeTooClose) {
  // 16 mm bars: centres 16 apart touch (overlap); 17 apart leave a clear gap of 1,
  // below a spacing of 25; 41 apart leave exactly 25.
  const struct {
    std::int32_t apart;
    BarClash expected;
  } cases[] = {{0, BarClash::Overlapping}, {16, BarClash::Overlapping}, {17, BarClash::TooClose},
               {40, BarClash::TooClose},   {41, BarClash::None},        {500, BarClash::None}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.apart);
    EXPECT_EQ(BarPairClash(Bar("a", 100, 100, 16), Bar("b", 100 + c.apart, 100, 16), 25), c.expected);
  }
}

TEST(LongitudinalBarChecksTest, BarsOfAFaceInsideTheConcreteWithCoverAndSpacing) {
  // Section 300 x 500 with a 100 x 100 hole at (100, 200); cover 20, spacing 25.
  const auto outline = ClosedFace({{0, 0}, {300, 0}, {300, 500}, {0, 500}});
  const auto hole = ClosedFace({{100, 200}, {200, 200}, {200, 300}, {100, 300}});
  const QList<BarCheckOutline> faces{{outline.get(), false}, {hole.get(), true}};
  const struct {
    const char* name;
    QList<BarCheckBar> bars;
    const char* error;
  } cases[] = {
      {"sound", {Bar("B_1", 30, 30, 20), Bar("B_2", 270, 30, 20)}, ""},
      // 20 mm bar 29 from the bottom edge: 10 + 20 > 29; at 30 it passes.
      {"cover", {Bar("B_1", 150, 29, 20)}, "Bar \"B_1\" is too close to the edge of concrete."},
      {"outside", {Bar("B_1", 150, 30, 20), Bar("B_2", 350, 30, 20)}, "Bar \"B_2\" is placed outside concrete."},
      {"in the hole", {Bar("B_1", 150, 250, 20)}, "Bar \"B_1\" is placed outside concrete."},
      // Near the hole's edge: 25 from it, 10 + 20 > 25.
      {"near the hole", {Bar("B_1", 150, 175, 20)}, "Bar \"B_1\" is too close to the edge of concrete."},
      {"overlapping",
       {Bar("B_1", 50, 50, 16), Bar("B_2", 100, 50, 16), Bar("B_3", 116, 50, 16)},
       "\" Bar \"B_2\" and Bar \"B_3\" are overlapping each other."},
      {"too close",
       {Bar("B_1", 50, 50, 16), Bar("B_2", 67, 50, 16)},
       "\" Bar \"B_1\" and Bar \"B_2\" are too close to each other."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BarPositionError(c.bars, faces, 20, 25), QString::fromLatin1(c.error));
  }
  // Outside comes before cover: the first bar is only near the edge, the second outside.
  EXPECT_EQ(BarPositionError({Bar("B_1", 150, 5, 20), Bar("B_2", -10, 30, 20)}, faces, 20, 25),
            "Bar \"B_2\" is placed outside concrete.");
  // Without a section only the spacing is checked.
  EXPECT_EQ(BarPositionError({Bar("B_1", 9000, 9000, 20)}, {}, 20, 25), QString());
}

TEST(LongitudinalBarChecksTest, UserBarsAndOtherGroupsNameBothBars) {
  const QList<BarCheckBar> generated{Bar("Bottom Bar _1", 50, 50, 16), Bar("Bottom Bar _2", 150, 50, 16)};
  EXPECT_EQ(UserBarClashError("G_1", generated, {Bar("U_1", 150, 60, 16)}, 25),
            "Bar group \"G_1\" - Bar \"Bottom Bar _2\" and Bar \"U_1\" are overlapping each other.");
  EXPECT_EQ(UserBarClashError("G_1", generated, {Bar("U_1", 50, 80, 16)}, 25),
            "Bar group \"G_1\" - Bar \"Bottom Bar _1\" and Bar \"U_1\" are too close to each other.");
  EXPECT_EQ(UserBarClashError("G_1", generated, {Bar("U_1", 100, 200, 16)}, 25), QString());

  const QList<BarCheckBar> other{Bar("Line Bar _1", 150, 50, 16)};
  EXPECT_EQ(GroupBarClashError("G_1", generated, "G_2", other, 25),
            "Bar \"Bottom Bar _2\" (G_1) and Bar \"Line Bar _1\" (G_2) are overlapping each other.");
  EXPECT_EQ(GroupBarClashError("G_1", generated, "G_2", {Bar("Line Bar _1", 70, 50, 16)}, 25),
            "Bar \"Bottom Bar _1\" (G_1) and Bar \"Line Bar _1\" (G_2) are too close to each other.");
  EXPECT_EQ(GroupBarClashError("G_1", generated, "G_2", {}, 25), QString());
}

TEST(LongitudinalBarChecksTest, GroupExtentAndSize) {
  EXPECT_EQ(BarGroupExtentError("G_1", 0, 200, 0, 6000, 6000), QString());
  EXPECT_EQ(BarGroupExtentError("G_1", -1, 200, 0, 6000, 6000),
            "G_1 - The value for Bar Group Start must be between 0 and 6000.");
  EXPECT_EQ(BarGroupExtentError("G_1", 6000.5, 200, 0, 6000, 6000),
            "G_1 - The value for Bar Group Start must be between 0 and 6000.");
  // A span of 150 with the default length of 200.
  EXPECT_EQ(BarGroupExtentError("G_1", 0, 200, 0, 150, 150),
            "G_1 - The value for Bar Group Length must be less than 150.");
  // Outside a member both limits are 0.
  EXPECT_EQ(BarGroupExtentError("G_1", 0, 0, 0, 0, 0), QString());

  EXPECT_EQ(BarGroupSizeError(false, false, 0, 300), "The value for Depth must be greater than 0.");
  EXPECT_EQ(BarGroupSizeError(false, false, 500, -1), "The value for Width must be greater than 0.");
  EXPECT_EQ(BarGroupSizeError(true, false, 0, 0), "The value for Diameter must be greater than 0.");
  EXPECT_EQ(BarGroupSizeError(true, false, 300, 0), QString());
  EXPECT_EQ(BarGroupSizeError(false, true, 0, 0), QString());
}

}  // namespace bar_checks_test
