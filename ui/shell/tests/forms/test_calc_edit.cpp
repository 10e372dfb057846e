#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>

#include "VeskCalcEdit.h"
#include "WidgetTestApp.h"

namespace {

struct CalcCase {
  const char* text;
  bool reads;
  double value;
};

// Numbers and expressions evaluate; errors, non-finite and out-of-range
// results are refused and leave the value.
TEST(CalcEditTest, ATextEvaluatesOrLeavesTheValue) {
  const CalcCase cases[] = {
      {"1500", true, 1500},          {"1200+300", true, 1500},  {" 3600/4 ", true, 900},
      {"-250*2", true, -500},        {"2,5", true, 2.5},        {"1e9", true, 1e9},
      {"-1e9", true, -1e9},          {"2+", false, 0},          {"nan", false, 0},
      {"inf", false, 0},             {"-inf", false, 0},        {"1e308", false, 0},
      {"1e9+1", false, 0},           {"1/0", false, 0},         {"", false, 0},
      {"abc", false, 0},             {"5,000", false, 0},       {"1,5+1", false, 0},
  };
  for (const CalcCase& c : cases) {
    double value = -99;
    EXPECT_EQ(EvaluateVeskCalcText(QString::fromLatin1(c.text), value), c.reads) << c.text;
    if (c.reads) EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    else EXPECT_EQ(value, -99) << c.text;
  }
}

// A length box shows whole millimetres silently; a typed error keeps the
// stored value and is flagged until the next good text.
TEST(CalcEditTest, TheBoxKeepsItsValueOnAnError) {
  WidgetTestApp();
  TVeskCalcEdit box;
  QSignalSpy changed(&box, &QLineEdit::textChanged);
  box.SetValueSilently(70710.678);
  EXPECT_EQ(box.text(), QStringLiteral("70711"));
  box.SetValueSilently(-0.4);
  EXPECT_EQ(box.text(), QStringLiteral("0"));
  EXPECT_EQ(changed.count(), 0);

  box.SetValueSilently(1200);
  for (const char* bad : {"2+", "nan", "inf", "1e308"}) {
    box.setText(QString::fromLatin1(bad));
    EXPECT_FALSE(box.Evaluate()) << bad;
    EXPECT_TRUE(box.calcError()) << bad;
    EXPECT_DOUBLE_EQ(box.value(), 1200) << bad;
  }
  box.setText(QStringLiteral("1200+300"));
  EXPECT_TRUE(box.Evaluate());
  EXPECT_FALSE(box.calcError());
  EXPECT_DOUBLE_EQ(box.value(), 1500);

  box.setDecimals(2);
  box.SetValueSilently(12.346);
  EXPECT_EQ(box.text(), QStringLiteral("12.35"));
  // Not finite: neither stored nor shown.
  box.SetValueSilently(std::nan(""));
  EXPECT_DOUBLE_EQ(box.value(), 12.346);
}

}  // namespace
