#pragma once
#include "MatchMissing.h"

// a missing width dimension name and its replacement.
class MatchMissingWidthClass : public MatchMissingClass {
  VESK_CLASS(MatchMissingWidthClass)
 public:
  using MatchMissingClass::MatchMissingClass;
};

using MatchMissingWidthListClass = VeskOwningList<MatchMissingWidthClass>;
