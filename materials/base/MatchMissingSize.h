#pragma once
#include "MatchMissing.h"

// a missing size name (for timber a manufactured code) and its replacement.
class MatchMissingSizeClass : public MatchMissingClass {
  VESK_CLASS(MatchMissingSizeClass)
 public:
  using MatchMissingClass::MatchMissingClass;
};

using MatchMissingSizeListClass = VeskOwningList<MatchMissingSizeClass>;
