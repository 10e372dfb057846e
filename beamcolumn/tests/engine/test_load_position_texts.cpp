// Load position texts: expansion of locations into positions, filtering
// with magnitudes, range checks, brace lists and user factor texts.
#include "../member/MemberPartsTestSupport.h"
#include "LoadPositionTexts.h"

using namespace beamcolumn_test;
using namespace member_parts_test;

namespace load_position_texts_test {

class LoadPositionTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    member.length = 6000;
    member.AddSpan(0, 2500);
    member.AddSpan(2500, 6000);
  }
  PartsMemberStandIn member;
};

TEST_F(LoadPositionTextsTest, ExpandsSpansFractionsAndMillimetres) {
  struct Case {
    const char* text;
    const char* positions;
  };
  // "2" is the J end of span 2 (6000); "1.5" the middle of span 1 (0 +
  // 2500 x 0.5 = 1250); "0.25" a quarter of the member (1500); "-500" last
  // counts back from the end (5500); "7" names no span of two and is not
  // millimetres; repeats add no increments.
  for (const Case& c : {Case{"1500 3@600", "1500 600 600 600"}, Case{"2", "6000"}, Case{"1.5", "1250"},
                        Case{"0.25", "1500"}, Case{"-500", "5500"}, Case{"7000", "7000"}, Case{"7", "0"},
                        Case{"", "0"}, Case{"abc", "0"}}) {
    EXPECT_EQ(ExpandLoadPositions(member, QString::fromLatin1(c.text)), QString::fromLatin1(c.positions)) << c.text;
  }
}

TEST_F(LoadPositionTextsTest, FilterKeepsPositionsOnTheLimitWithTheirMagnitudes) {
  QString magnitudes = QStringLiteral("3 4"), positions = QStringLiteral("500 1500 2500");
  EXPECT_TRUE(FilterLoadPositions(member, magnitudes, positions, 2000, true));
  EXPECT_EQ(positions, QStringLiteral("500 1500"));
  EXPECT_EQ(magnitudes, QStringLiteral("3 4"));
  magnitudes = QStringLiteral("3 4");
  positions = QStringLiteral(" 500 1500 2500 ");
  EXPECT_TRUE(FilterLoadPositions(member, magnitudes, positions, 2000, false));
  EXPECT_EQ(positions, QStringLiteral("500 1500 2500"));
  magnitudes = QStringLiteral(" 7 ");
  positions = QStringLiteral("7000");
  EXPECT_FALSE(FilterLoadPositions(member, magnitudes, positions, 6000, true));
  EXPECT_EQ(magnitudes, QStringLiteral("7"));
}

TEST_F(LoadPositionTextsTest, ClipCutsSegmentsAtTheMemberEnds) {
  struct Case {
    const char* magnitudes;
    const char* positions;
    bool result;
    const char* clippedMagnitudes;
    const char* clippedPositions;
  } const cases[] = {
      // On the 6000 mm member: unchanged, only trimmed.
      {" 2 5 ", " 500 1500 ", true, "2 5", "500 1500"},
      // Wholly off it: false, unchanged.
      {"2 5", "6000 7200", false, "2 5", "6000 7200"},
      {"2 5", "-900 0", false, "2 5", "-900 0"},
      // -300 (2) to 7200 (5): at 0, 2 + 300 x 3/7500 = 2.12; at 6000,
      // 2 + 6300 x 3/7500 = 4.52.
      {"2 5", "-300 7200", true, "(2+300*((5-2)/(7500))) (2+6300*((5-2)/(7500)))", "0 6000"},
      // Two segments, the second running past the end; one magnitude serves
      // for the rest.
      {"4", "0 2000 5000 6500", true, "4 4 4 (4+1000*((4-4)/(1500)))", "0 2000 5000 6000"},
  };
  for (const Case& c : cases) {
    QString magnitudes = QString::fromLatin1(c.magnitudes), positions = QString::fromLatin1(c.positions);
    EXPECT_EQ(ClipLoadPositions(member, magnitudes, positions, true), c.result) << c.positions;
    EXPECT_EQ(magnitudes, QString::fromLatin1(c.clippedMagnitudes)) << c.positions;
    EXPECT_EQ(positions, QString::fromLatin1(c.clippedPositions)) << c.positions;
  }
  // The worked example on a member of 1000 mm: -300 (2) to 1200 (5).
  member.length = 1000;
  QString magnitudes = QStringLiteral("2 5"), positions = QStringLiteral("-300 1200");
  EXPECT_TRUE(ClipLoadPositions(member, magnitudes, positions, true));
  EXPECT_EQ(magnitudes, QStringLiteral("(2+300*((5-2)/(1500))) (2+1300*((5-2)/(1500)))"));
  EXPECT_EQ(positions, QStringLiteral("0 1000"));
}

TEST_F(LoadPositionTextsTest, RangeBracesAndFactors) {
  bool all = false;
  EXPECT_TRUE(CheckLoadPositionsRange(member, QStringLiteral("5400 6600"), all));
  EXPECT_FALSE(all);
  EXPECT_TRUE(CheckLoadPositionsRange(member, QStringLiteral("0 6000"), all));
  EXPECT_TRUE(all);
  EXPECT_FALSE(CheckLoadPositionsRange(member, QStringLiteral("6000 7200"), all));
  EXPECT_EQ(SplitBracedList(QStringLiteral("{a} {b}")), (QStringList{"a", "b"}));
  EXPECT_EQ(SplitBracedList(QStringLiteral("plain text")), QStringList{"plain text"});
  EXPECT_TRUE(SplitBracedList(QStringLiteral("{ }")).isEmpty());
  EXPECT_TRUE(IsUserFactorString(QStringLiteral("1.2 su")));
  EXPECT_FALSE(IsUserFactorString(QStringLiteral("1.2")));
}

}  // namespace load_position_texts_test
