#pragma once
// A user's job for the beam/column benchmarks (CompTypicalMark.h): the
// default libraries read from disk, and its typical marks.
#include "../beamcolumn/tests/support/CompTypicalMark.h"
#include "VeskInputCheck.h"

namespace comp_bench {

using comp_typical_mark::AddTypicalMark;
using comp_typical_mark::MarkPart;

class CompBenchJob : public comp_typical_mark::TypicalMarkJob {
 public:
  // n typical marks B1 .. Bn more.
  void AddMarks(int n, MarkPart upTo = MarkPart::All) {
    const int first = comp->numberOfMembers() + 1;
    for (int i = first; i < first + n; ++i) AddTypicalMark(*job, *comp, i, upTo);
  }
  // "Calculate all" of the model, as the module window runs it.
  bool CalculateAll() {
    ClearInputErrors();
    return comp->CalculateAllMembers(true, true, false, &settings, nullptr);
  }
};

}  // namespace comp_bench
