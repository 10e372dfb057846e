#pragma once
#include "MatchMissing.h"

// a missing depth dimension name and its replacement.
class MatchMissingDepthClass : public MatchMissingClass {
  VESK_CLASS(MatchMissingDepthClass)
 public:
  using MatchMissingClass::MatchMissingClass;
};

using MatchMissingDepthListClass = VeskOwningList<MatchMissingDepthClass>;
