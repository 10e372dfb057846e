#pragma once
// The timber of a hole reinforcement's plates: a timber choice that takes
// its library from the job model and its defaults from the settings'
// hole-reinforcement material.
#include "VeskCommonTimberData.h"

class VeskHoleReinforcementTimberDataClass : public VeskCommonTimberDataClass {
  VESK_CLASS(VeskHoleReinforcementTimberDataClass)
 public:
  using VeskCommonTimberDataClass::VeskCommonTimberDataClass;

  // The library's first glulam, else LVL, else plywood-webbed, else sawn
  // material; none without any of them.
  TimberMaterialClass* GetDefaultMaterial() const override;
  // The job model's timber library; outside a job model the one up the parents.
  IVeskTimberMaterialLibrary* GetTimberLibrary() const override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
};
