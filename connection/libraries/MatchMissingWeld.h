#pragma once
// A missing weld name and the weld type chosen for it.
#include "MatchMissing.h"

class MatchMissingWeldClass : public MatchMissingClass {
  VESK_CLASS(MatchMissingWeldClass)
 public:
  using MatchMissingClass::MatchMissingClass;
};

using MatchMissingWeldListClass = VeskOwningList<MatchMissingWeldClass>;
