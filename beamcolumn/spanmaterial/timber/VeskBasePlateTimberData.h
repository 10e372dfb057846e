#pragma once
// The timber of a column's base plate: a timber choice that takes its library
// from the job model and its defaults from the settings' base-plate material.
#include "VeskCommonTimberData.h"

class VeskBasePlateTimberDataClass : public VeskCommonTimberDataClass {
  VESK_CLASS(VeskBasePlateTimberDataClass)
 public:
  using VeskCommonTimberDataClass::VeskCommonTimberDataClass;

  // The job model's timber library; outside a job model the one up the parents.
  IVeskTimberMaterialLibrary* GetTimberLibrary() const override;
  // The library's first sawn (SST) material; none without one.
  TimberMaterialClass* GetDefaultMaterial() const override;
  void GetDefaultMaterialNames(const VeskSystemDataClass* settings, DefaultMaterialDataRecord& names) const override;
};
