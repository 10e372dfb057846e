#pragma once
#include "MatchMissing.h"

// a missing grade name and its replacement.
class MatchMissingGradeClass : public MatchMissingClass {
  VESK_CLASS(MatchMissingGradeClass)
 public:
  using MatchMissingClass::MatchMissingClass;
};

using MatchMissingGradeListClass = VeskOwningList<MatchMissingGradeClass>;
