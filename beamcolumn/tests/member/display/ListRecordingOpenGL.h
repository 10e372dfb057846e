#pragma once
// A 3D view that records the display lists called: every drawn object calls
// its own list once per build, so the count says what was built.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "../../../../graphics/tests/SilentOpenGL.h"
#include "VeskSelectableObject.h"

class ListRecordingOpenGL : public SilentOpenGL {
 public:
  void CallList(std::uint32_t list) override { called.push_back(list); }
  int Calls(const VeskSelectableObjectClass* o) const {
    return int(std::count(called.begin(), called.end(), o->displayListName()));
  }
  std::vector<std::uint32_t> called;
};
