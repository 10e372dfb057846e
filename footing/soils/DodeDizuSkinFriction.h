#pragma once
// One row of a soil's skin-friction table: from its depth down to the next
// deeper row (the deepest to the footing's base) the soil grips the footing's
// sides with BearingPressure kPa.
#include "DodeDizuBearingPressure.h"

class DodeDizuSkinFrictionClass : public DodeDizuBearingPressureClass {
  VESK_CLASS(DodeDizuSkinFrictionClass)
 public:
  explicit DodeDizuSkinFrictionClass(VeskObjectClass* parent) : DodeDizuBearingPressureClass(parent, 10000) {}
};

class DodeDizuSkinFrictionListClass : public VeskOwningList<DodeDizuSkinFrictionClass> {};
