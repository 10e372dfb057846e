#pragma once
// A missing bolt name of a missing bolt group and the bolt chosen for it.
#include "MatchMissing.h"

class MatchMissingBoltClass : public MatchMissingClass {
  VESK_CLASS(MatchMissingBoltClass)
 public:
  using MatchMissingClass::MatchMissingClass;
};

using MatchMissingBoltListClass = VeskOwningList<MatchMissingBoltClass>;
