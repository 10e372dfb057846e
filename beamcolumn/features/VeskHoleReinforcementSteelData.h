#pragma once
// The steel of a hole reinforcement's plates or sleeve: a steel choice that
// takes its library from the job model and its defaults from the settings'
// hole-reinforcement material.
#include "VeskCommonSteelData.h"

class VeskHoleReinforcementSteelDataClass : public VeskCommonSteelDataClass {
  VESK_CLASS(VeskHoleReinforcementSteelDataClass)
 public:
  using VeskCommonSteelDataClass::VeskCommonSteelDataClass;

  // The library's first flat (MSF) material; none without one.
  SteelMaterialClass* GetDefaultMaterial() const override;
  // The job model's steel library; outside a job model the one up the parents.
  IVeskSteelMaterialLibrary* GetSteelLibrary() const override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
};
