#include <gtest/gtest.h>

#include <QLineEdit>

#include <cstdint>

#include "VeskEditControls.h"
#include "VeskMessages.h"
#include "VeskNumberEntry.h"
#include "WidgetTestApp.h"

namespace {

struct ReadCase {
  const char* text;
  bool reads;
  double value;
};

// One reading of every text, whatever field it is typed into.
TEST(NumberEntryTest, ATextReadsOneWayOrNotAtAll) {
  const ReadCase cases[] = {
      {"1500", true, 1500},      {" -2.5 ", true, -2.5},   {"1e3", true, 1000},     {"+7", true, 7},
      {"2,5", true, 2.5},        {"0,75", true, 0.75},     {"1,2345", true, 1.2345}, {"-12,50", true, -12.5},
      // A comma followed by three digits groups thousands as well: refused.
      {"5,000", false, 0},       {"1,500", false, 0},      {"0,500", false, 0},
      // Only a grouping comma, or more than one: refused too.
      {"1,500.5", false, 0},     {"1,234,567", false, 0},  {"1.5,2", false, 0},
      // Qt reads these as numbers; none is finite.
      {"nan", false, 0},         {"inf", false, 0},        {"-inf", false, 0},      {"1e308", true, 1e308},
      {"1e309", false, 0},       {"abc", false, 0},        {"", false, 0},          {"  ", false, 0},
      {"12abc", false, 0},       {"1 500", false, 0},
  };
  for (const ReadCase& c : cases) {
    double value = -99;
    EXPECT_EQ(ReadVeskNumber(QString::fromLatin1(c.text), value), c.reads) << c.text;
    if (c.reads) EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    else EXPECT_EQ(value, -99) << c.text << ": a refused text leaves the value";
  }
}

TEST(NumberEntryTest, WholeNumbersFitThirtyTwoBits) {
  struct Whole {
    const char* text;
    bool reads;
    std::int32_t value;
  };
  const Whole cases[] = {{"12", true, 12},           {"12.0", true, 12},          {"1e3", true, 1000},
                         {"-5", true, -5},           {"12.5", false, 0},          {"2147483647", true, 2147483647},
                         {"2147483648", false, 0},   {"-2147483648", true, INT32_MIN}, {"99999999999", false, 0},
                         {"nan", false, 0},          {"5,000", false, 0}};
  for (const Whole& c : cases) {
    std::int32_t value = -99;
    EXPECT_EQ(ReadVeskWholeNumber(QString::fromLatin1(c.text), value), c.reads) << c.text;
    if (c.reads) EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(NumberEntryTest, TheRangeMessageShowsItsLimitsInShortestForm) {
  EXPECT_EQ(VeskRangeMessage(QStringLiteral("Length"), 0, 200000),
            QStringLiteral("The value for Length must be between 0 and 200000."));
  EXPECT_EQ(VeskRangeMessage(QStringLiteral("Modulas"), 0, 1000000),
            QStringLiteral("The value for Modulas must be between 0 and 1000000."));
  EXPECT_EQ(VeskRangeMessage(QStringLiteral("Maximum stress ratio"), 0.01, 2),
            QStringLiteral("The value for Maximum stress ratio must be between 0.01 and 2."));
  EXPECT_EQ(VeskLimitText(-0.0), QStringLiteral("0"));
  EXPECT_EQ(VeskLimitText(-60), QStringLiteral("-60"));
}

TEST(NumberEntryTest, LeavingAFieldComparesWithTheStoredValueFirst) {
  const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Batten depth"), 10, 200);
  double value = -1;
  using Exit = TVeskNumberRule::Exit;
  // Within 1e-6 of the stored value: no change, even where the stored value
  // lies outside today's range.
  EXPECT_EQ(rule.Leave(QStringLiteral("50.0000005"), 50, value), Exit::Unchanged);
  EXPECT_EQ(rule.Leave(QStringLiteral("5"), 5, value), Exit::Unchanged);
  EXPECT_EQ(value, -1);
  EXPECT_EQ(rule.Leave(QStringLiteral("50.01"), 50, value), Exit::Accepted);
  EXPECT_DOUBLE_EQ(value, 50.01);
  EXPECT_EQ(rule.Leave(QStringLiteral("200"), 50, value), Exit::Accepted);
  EXPECT_EQ(rule.Leave(QStringLiteral("10"), 50, value), Exit::Accepted);
  for (const char* bad : {"9.99", "200.5", "nan", "inf", "abc", "", "5,000"})
    EXPECT_EQ(rule.Leave(QString::fromLatin1(bad), 50, value), Exit::Refused) << bad;

  const TVeskNumberRule spacing = TVeskNumberRule::Between(QStringLiteral("Spacing"), 0, 99999, true);
  EXPECT_TRUE(spacing.Accepts(QStringLiteral("600")));
  EXPECT_FALSE(spacing.Accepts(QStringLiteral("600.5")));
  EXPECT_FALSE(spacing.Accepts(QStringLiteral("100000")));
}

class NumberEntryEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WidgetTestApp();
    InstallVeskMessageService(&messages);
  }
  void TearDown() override { InstallVeskMessageService(nullptr); }
  VeskHeadlessMessageService messages;
};

// A refused entry is told once, gets the stored text back and leaves the
// error colours; a silent teller (OK or Cancel being pressed) tells nothing.
TEST_F(NumberEntryEditTest, ARefusedEntryIsToldOnceAndTheStoredTextComesBack) {
  QLineEdit edit;
  const TVeskNumberRule rule = TVeskNumberRule::Between(QStringLiteral("Length"), 0, 200000);
  edit.setText(QStringLiteral("1e308"));
  ColourNumberEntry(&edit, rule, nullptr);
  EXPECT_TRUE(edit.property(VeskErrorStateProperty).toBool());

  double value = -1;
  TVeskEntryTeller teller;
  EXPECT_EQ(LeaveNumberEntry(&edit, rule, 4200, QStringLiteral("4200"), teller, value),
            TVeskNumberRule::Exit::Refused);
  EXPECT_EQ(edit.text(), QStringLiteral("4200"));
  EXPECT_FALSE(edit.property(VeskErrorStateProperty).toBool());
  EXPECT_EQ(messages.records().size(), 1);
  EXPECT_EQ(messages.records().value(0).Text, QStringLiteral("The value for Length must be between 0 and 200000."));
  EXPECT_EQ(value, -1);

  messages.clear();
  teller.silent = true;
  edit.setText(QStringLiteral("nan"));
  EXPECT_EQ(LeaveNumberEntry(&edit, rule, 4200, QStringLiteral("4200"), teller, value),
            TVeskNumberRule::Exit::Refused);
  EXPECT_EQ(edit.text(), QStringLiteral("4200"));
  EXPECT_EQ(messages.count(), 0);

  edit.setText(QStringLiteral("3000"));
  ColourNumberEntry(&edit, rule, nullptr);
  EXPECT_FALSE(edit.property(VeskErrorStateProperty).toBool());
  EXPECT_EQ(LeaveNumberEntry(&edit, rule, 4200, QStringLiteral("4200"), teller, value),
            TVeskNumberRule::Exit::Accepted);
  EXPECT_DOUBLE_EQ(value, 3000);
  EXPECT_EQ(edit.text(), QStringLiteral("3000"));
}

}  // namespace
