#pragma once
// Which run of a test is the current one. A test repeated in the same
// process (--gtest_repeat) keeps its TestInfo, so a watch left by its first
// run that tells runs apart by TestInfo would act in the second, on the
// first run's locals. Each test start takes a new number (cmake/ZuriTestMain.cpp).
namespace zuri_test {
unsigned long CurrentTestRun();
}  // namespace zuri_test
