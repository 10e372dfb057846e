// A mark's status index read back as its state, schedule and lock, and as
// the phrase of the mark lists' hint.
#include <gtest/gtest.h>

#include "VeskMarkStateHint.h"
#include "VeskMember.h"

namespace {

using Kind = VeskMarkStateKind;

// GetStateIndex: 1 + state (OK, failed, to calculate, held, refresh query),
// +5 on another schedule, +10 locked, +20 a pass not fully checked.
TEST(MarkStateHint, EveryIndexNamesItsStateWhateverTheScheduleAndLock) {
  const struct {
    int index;
    Kind kind;
    bool otherSchedule, locked;
    const char* hint;
  } cases[] = {
      {1, Kind::CalculatedOk, false, false, ", Calculated OK"},
      {6, Kind::CalculatedOk, true, false, ", Calculated OK"},
      {2, Kind::Failed, false, false, ", Failed criteria"},
      {7, Kind::Failed, true, false, ", Failed criteria"},
      {3, Kind::ToCalculate, false, false, ", Need to calculate"},
      {8, Kind::ToCalculate, true, false, ", Need to calculate"},
      {4, Kind::Held, false, false, ", Calculation held"},
      {9, Kind::Held, true, false, ", Calculation held"},
      {5, Kind::RefreshQuery, false, false, ""},
      {10, Kind::RefreshQuery, true, false, ""},
      {11, Kind::CalculatedOk, false, true, ", Calculated OK"},
      {16, Kind::CalculatedOk, true, true, ", Calculated OK"},
      {12, Kind::Failed, false, true, ", Failed criteria"},
      {17, Kind::Failed, true, true, ", Failed criteria"},
      {20, Kind::RefreshQuery, true, true, ""},
      {21, Kind::NotFullyChecked, false, false, ", Not fully checked"},
      {26, Kind::NotFullyChecked, true, false, ", Not fully checked"},
      {31, Kind::NotFullyChecked, false, true, ", Not fully checked"},
      {0, Kind::None, false, false, ""},
      {-1, Kind::None, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const TVeskMarkState state = DecodeMarkStateIndex(c.index);
    EXPECT_EQ(state.kind, c.kind);
    EXPECT_EQ(state.otherSchedule, c.otherSchedule);
    EXPECT_EQ(state.locked, c.locked);
    EXPECT_EQ(MarkStateHintText(c.index), QString::fromLatin1(c.hint));
  }
}

// Above 20 the mark's own account of the checks it could not make, as the
// beam/column list shows it; the other states ignore it.
TEST(MarkStateHint, APassNotFullyCheckedNamesTheChecksLeftOut) {
  const QString text = QStringLiteral("Not fully checked: Concrete shear not checked");
  EXPECT_EQ(MarkStateHintText(1 + kNotFullyCheckedStateOffset, text), QStringLiteral(", ") + text);
  EXPECT_EQ(MarkStateHintText(11 + kNotFullyCheckedStateOffset, text), QStringLiteral(", ") + text);
  EXPECT_EQ(MarkStateHintText(2, text), QStringLiteral(", Failed criteria"));
}

}  // namespace
