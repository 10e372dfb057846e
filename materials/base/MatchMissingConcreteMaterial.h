#pragma once
#include "MatchMissingSteelMaterial.h"

// A missing concrete material name with its missing sizes and grades.
class MatchMissingConcreteMaterialClass : public MatchMissingSteelMaterialClass {
  VESK_CLASS(MatchMissingConcreteMaterialClass)
 public:
  using MatchMissingSteelMaterialClass::MatchMissingSteelMaterialClass;
};
