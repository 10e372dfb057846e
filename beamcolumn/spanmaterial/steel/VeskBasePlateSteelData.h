#pragma once
// The steel of a column's base plate: a steel choice that takes its library
// from the job model and its defaults from the settings' base-plate material.
#include "VeskCommonSteelData.h"

class VeskBasePlateSteelDataClass : public VeskCommonSteelDataClass {
  VESK_CLASS(VeskBasePlateSteelDataClass)
 public:
  using VeskCommonSteelDataClass::VeskCommonSteelDataClass;

  // The job model's steel library; outside a job model the one up the parents.
  IVeskSteelMaterialLibrary* GetSteelLibrary() const override;
  // The library's first flat plate (MSF) material; none without one.
  SteelMaterialClass* GetDefaultMaterial() const override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
};
