#pragma once
// Which run of a test is the current one. A test repeated in the same
// process (--gtest_repeat) keeps its TestInfo, so a watch left by its first
// run that tells runs apart by TestInfo would act in the second, on the
// first run's locals. Each test start takes a new number (cmake/ZuriTestMain.cpp).
namespace zuri_test {
unsigned long CurrentTestRun();

// How long a test waits for an event before it fails (EventWaits.h), well
// inside CTest's 300 s for a shard; a test running longer is named
// (ZuriTestMain.cpp).
constexpr int kTestEventLimitMs = 120000;
}  // namespace zuri_test
