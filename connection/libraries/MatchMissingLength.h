#pragma once
// A missing bolt length (its size as a decimal text) and the length chosen
// for it.
#include "MatchMissing.h"

class MatchMissingLengthClass : public MatchMissingClass {
  VESK_CLASS(MatchMissingLengthClass)
 public:
  using MatchMissingClass::MatchMissingClass;
};

using MatchMissingLengthListClass = VeskOwningList<MatchMissingLengthClass>;
