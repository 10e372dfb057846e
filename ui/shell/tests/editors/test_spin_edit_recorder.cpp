// The spin-edit recorder on a whole-number and a real spin edit: arrow
// clicks write at once with no command, leaving records one command whose
// undo value is the value held on entering, and a spin edit left as it was
// entered records nothing.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <vector>

#include "VeskSpinEditRecorder.h"
#include "WidgetTestApp.h"

namespace {

struct Recorded {
  double undo, value;
};

// One stored value behind the spin edit, as a mark's property.
class SpinEditRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { WidgetTestApp(); }
  TVeskSpinEditRecorder Recorder() {
    return TVeskSpinEditRecorder({[this](QAbstractSpinBox*) { return stored; },
                                  [this](QAbstractSpinBox*, double v) {
                                    stored = v;
                                    ++writes;
                                  },
                                  [this](QAbstractSpinBox*, double undo, double v) {
                                    stored = v;
                                    commands.push_back({undo, v});
                                  }});
  }
  double stored = 600;
  int writes = 0;
  std::vector<Recorded> commands;
};

TEST_F(SpinEditRecorderTest, ArrowClicksWriteAtOnceAndLeavingRecordsOneCommand) {
  QSpinBox spin;
  spin.setRange(0, 10000);
  spin.setSingleStep(50);
  spin.setValue(600);
  TVeskSpinEditRecorder recorder = Recorder();
  QObject::connect(&spin, &QSpinBox::valueChanged, [&] { recorder.Click(&spin); });
  recorder.Enter(&spin);
  for (int i = 0; i < 3; ++i) spin.stepUp();
  EXPECT_DOUBLE_EQ(stored, 750) << "600 + 3 x 50, written at once";
  EXPECT_EQ(writes, 3);
  EXPECT_TRUE(commands.empty()) << "no command for the arrows";

  EXPECT_TRUE(recorder.Leave(&spin));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_DOUBLE_EQ(commands[0].undo, 600) << "the value on entering";
  EXPECT_DOUBLE_EQ(commands[0].value, 750);
  // Left again with no change between: nothing more.
  EXPECT_FALSE(recorder.Leave(&spin));
  EXPECT_EQ(commands.size(), 1u);

  // Up and back down to the value on entering: no change to record.
  recorder.Enter(&spin);
  spin.stepUp();
  spin.stepDown();
  EXPECT_FALSE(recorder.Leave(&spin));
  EXPECT_EQ(commands.size(), 1u);
  EXPECT_DOUBLE_EQ(stored, 750);
}

// 612.5 read from a file shows as 612 (or 613): passing through the entry
// must not store what it shows, while a typed value is the user's.
TEST_F(SpinEditRecorderTest, AStoredValueTheSpinCannotShowIsNoChange) {
  stored = 612.5;
  QSpinBox spin;
  spin.setRange(0, 10000);
  spin.setValue(613);
  TVeskSpinEditRecorder recorder = Recorder();
  recorder.Enter(&spin);
  EXPECT_FALSE(recorder.Leave(&spin));
  EXPECT_DOUBLE_EQ(stored, 612.5);
  recorder.Enter(&spin);
  spin.setValue(650);
  EXPECT_TRUE(recorder.Leave(&spin));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_DOUBLE_EQ(commands[0].undo, 612.5);
  EXPECT_DOUBLE_EQ(commands[0].value, 650);
}

TEST_F(SpinEditRecorderTest, ARealSpinRecordsAChangeAbove1e6Only) {
  stored = 1.5;
  QDoubleSpinBox spin;
  spin.setDecimals(8);
  spin.setRange(-100, 100);
  spin.setValue(1.5);
  TVeskSpinEditRecorder recorder = Recorder();
  recorder.Enter(&spin);
  spin.setValue(1.5000005);
  EXPECT_FALSE(recorder.Leave(&spin)) << "within 1e-6";
  recorder.Enter(&spin);
  spin.setValue(1.25);
  EXPECT_TRUE(recorder.Leave(&spin));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_DOUBLE_EQ(commands[0].undo, 1.5);
  EXPECT_DOUBLE_EQ(commands[0].value, 1.25);
  EXPECT_DOUBLE_EQ(recorder.entered(), 1.25) << "remembered for the next leaving";
}

// A spin edit never entered has no value on entering to undo to.
TEST_F(SpinEditRecorderTest, LeavingASpinNotEnteredRecordsNothing) {
  QSpinBox first, second;
  first.setRange(0, 10000);
  second.setRange(0, 10000);
  TVeskSpinEditRecorder recorder = Recorder();
  second.setValue(300);
  EXPECT_FALSE(recorder.Leave(&second));
  recorder.Enter(&first);
  second.setValue(400);
  EXPECT_FALSE(recorder.Leave(&second));
  EXPECT_FALSE(recorder.Leave(nullptr));
  EXPECT_TRUE(commands.empty());
}

}  // namespace
