// Loads that take their value from other members' reactions, moments and
// axial loads, per combination heading.
#include <gtest/gtest.h>

#include <QHash>

#include "ReferenceLoadTexts.h"

namespace reference_load_texts_test {

class ReferenceLoadTextsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 2B1: support 1 is reaction 1, support 2 has none; headings DL and
    // BC2, both applied and passed on.
    ReferencedMember beam;
    beam.headingNames = {"DL", "BC2"};
    beam.appliedHeadings = {{"DL", true, 4.0}, {"BC2", true, 9.5}};
    beam.reactionIndexBySupport = {1, 0};
    std::array<double, kLoadCombinationCount> reaction{}, moment{};
    reaction[0] = 12.0;
    reaction[1] = 18.4;
    moment[1] = -3.0;
    beam.reactions = {reaction};
    beam.moments = {moment};
    members.insert(QStringLiteral("2B1"), beam);
    multipliers.fill(1.0);
  }
  ReferenceComposition Compose(const char* magnitude, double sign = 1) const {
    const auto lookup = [this](const QString& mark) -> const ReferencedMember* {
      const auto it = members.constFind(mark.toUpper());
      return it == members.cend() ? nullptr : &it.value();
    };
    return ComposeReferenceTexts(QString::fromLatin1(magnitude), lookup, sign, multipliers);
  }
  QHash<QString, ReferencedMember> members;
  std::array<double, kLoadCombinationCount> multipliers{};
};

TEST_F(ReferenceLoadTextsTest, AMemberNotYetCalculatedGivesZero) {
  // R>12B1 is support 1 of 2B1 (one digit only).
  const ReferenceComposition c = Compose("R>12B1*1.5");
  EXPECT_TRUE(c.any);
  EXPECT_EQ(c.names[0], QStringLiteral("DL"));
  EXPECT_EQ(c.texts[0], QStringLiteral("0.0000*1.00"));
  EXPECT_TRUE(c.texts[1].isEmpty());
  EXPECT_EQ(c.remaining, QStringLiteral("*1.5"));
}

TEST_F(ReferenceLoadTextsTest, CalculatedValuesPerCombination) {
  members[QStringLiteral("2B1")].calculated = true;
  multipliers[1] = 0.5;
  struct Case {
    const char* magnitude;
    double sign;
    const char* first;
    const char* second;
  } const cases[] = {
      // Combination 2 adds what it has over combination 1:
      // (18.40 - 12.00) x 0.5.
      {"r>12b1", 1, "12.0000*1.00", "(18.4000-(12.0000))*0.50"},
      {"2*R>12B1", 1, "2*12.0000*1.00", "2*(18.4000-(12.0000))*0.50"},
      // No moment in combination 1: combination 2 holds all of it.
      {"M>12B1", 1, "0.0000*1.00", "-3.0000*0.50"},
      // Axial loads: -(elastic axial load) x sign, from each heading.
      {"A>2B1", -1, "4.0000*1.00", "(9.5000-(4.0000))*0.50"},
      {"R>12B1+R>12B1", 1, "12.0000*1.00+12.0000*1.00", "(18.4000-(12.0000))*0.50+(18.4000-(12.0000))*0.50"},
  };
  for (const Case& c : cases) {
    const ReferenceComposition r = Compose(c.magnitude, c.sign);
    EXPECT_EQ(r.texts[0], QString::fromLatin1(c.first)) << c.magnitude;
    EXPECT_EQ(r.names[1], QStringLiteral("BC2")) << c.magnitude;
    EXPECT_EQ(r.texts[1], QString::fromLatin1(c.second)) << c.magnitude;
  }
}

TEST_F(ReferenceLoadTextsTest, InvalidReferencesEndTheReading) {
  // No member B9, no reaction at support 2: nothing is taken.
  for (const char* magnitude : {"R>1B9", "R>22B1*2"}) {
    const ReferenceComposition c = Compose(magnitude);
    EXPECT_FALSE(c.any) << magnitude;
    EXPECT_TRUE(c.texts[0].isEmpty()) << magnitude;
    EXPECT_TRUE(c.remaining.isEmpty()) << magnitude;
  }
  // After a valid one, the text behind the invalid one still attaches.
  const ReferenceComposition c = Compose("R>12B1+R>1B9*2 'comment R>1B1");
  EXPECT_TRUE(c.any);
  EXPECT_EQ(c.texts[0], QStringLiteral("0.0000*1.00"));
  EXPECT_EQ(c.remaining, QStringLiteral("*2 "));
  // A heading not passed on to other members is left out.
  members[QStringLiteral("2B1")].calculated = true;
  members[QStringLiteral("2B1")].appliedHeadings[1].applyToOther = false;
  EXPECT_TRUE(Compose("R>12B1").texts[1].isEmpty());
}

}  // namespace reference_load_texts_test
