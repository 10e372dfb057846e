#pragma once
// A test that starts and ends with no input-check codes and no messages,
// for the engine routines that halt a member through code 66.
#include <gtest/gtest.h>

#include "VeskInputCheck.h"
#include "VeskMessages.h"

namespace engine_halt_test {

class EngineHaltTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearInputErrors();
    VeskHeadlessMessages().clear();
  }
  void TearDown() override { ClearInputErrors(); }
  static bool Halted() { return InputErrorCodes.Contains(icc_CalculationHalted); }
  // Every message shown since the start, one after another.
  static QString AllMessages() {
    QString all;
    for (const auto& r : VeskHeadlessMessages().records()) all += r.Text + ' ';
    return all;
  }
};

}  // namespace engine_halt_test
