#pragma once
#include "MatchMissingMaterial.h"

// A missing support material name; read and written with the library file.
class MatchMissingSupportMaterialClass : public MatchMissingMaterialClass {
  VESK_CLASS(MatchMissingSupportMaterialClass)
 public:
  using MatchMissingMaterialClass::MatchMissingMaterialClass;
};
