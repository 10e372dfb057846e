#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialLookup.h"
#include "VeskHoleReinforcementSteelData.h"
#include "VeskHoleReinforcementTimberData.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialSystemData.h"
#include "VeskSystemData.h"

VESK_CLASS_IMPL(VeskHoleReinforcementTimberDataClass, VeskCommonTimberDataClass)
VESK_CLASS_IMPL(VeskHoleReinforcementSteelDataClass, VeskCommonSteelDataClass)

namespace hole_reinforcement_data {

const VeskHoleReinforceDefaultMaterialClass* HoleReinforcementDefaults(const VeskSystemDataClass* settings) {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  return m ? m->holeReinforceMaterial() : nullptr;
}

}  // namespace hole_reinforcement_data

TimberMaterialClass* VeskHoleReinforcementTimberDataClass::GetDefaultMaterial() const {
  IVeskTimberMaterialLibrary* library = GetTimberLibrary();
  if (!library) return nullptr;
  for (TimberType kind : {GLB, LVL, PWB, SST})
    for (int i = 1; i <= library->numberOfMaterials(); ++i)
      if (TimberMaterialClass* m = library->GetMaterial(i); m && m->typeOfTimber() == kind) return m;
  return nullptr;
}

IVeskTimberMaterialLibrary* VeskHoleReinforcementTimberDataClass::GetTimberLibrary() const {
  if (IVeskMaterialLibraries* job = FindModelMaterialCollection(this)) return TimberLibraryOf(job);
  return VeskCommonTimberDataClass::GetTimberLibrary();
}

void VeskHoleReinforcementTimberDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                                   DefaultMaterialDataRecord& names) const {
  VeskCommonTimberDataClass::GetDefaultMaterialNames(settings, names);
  const VeskHoleReinforceDefaultMaterialClass* defaults = hole_reinforcement_data::HoleReinforcementDefaults(settings);
  const VeskDefaultTimberMaterialClass* timber = defaults ? defaults->timber() : nullptr;
  if (!timber) return;
  names.MaterialName.Assign(timber->materialName());
  names.GradeName.Assign(timber->materialGradeName());
  names.DepthName.Assign(timber->materialDepthName());
  names.WidthName.Assign(timber->materialWidthName());
  names.CodeName.Assign(timber->materialCodeName());
}

SteelMaterialClass* VeskHoleReinforcementSteelDataClass::GetDefaultMaterial() const {
  IVeskSteelMaterialLibrary* library = GetSteelLibrary();
  for (int i = 1; library && i <= library->numberOfMaterials(); ++i)
    if (SteelMaterialClass* m = library->GetMaterial(i); m && m->typeOfSteel() == MSF) return m;
  return nullptr;
}

IVeskSteelMaterialLibrary* VeskHoleReinforcementSteelDataClass::GetSteelLibrary() const {
  if (IVeskMaterialLibraries* job = FindModelMaterialCollection(this)) return SteelLibraryOf(job);
  return VeskCommonSteelDataClass::GetSteelLibrary();
}

void VeskHoleReinforcementSteelDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                                  DefaultMaterialDataRecord& names) const {
  VeskCommonSteelDataClass::GetDefaultMaterialNames(settings, names);
  const VeskHoleReinforceDefaultMaterialClass* defaults = hole_reinforcement_data::HoleReinforcementDefaults(settings);
  const VeskDefaultSteelMaterialClass* steel = defaults ? defaults->steel() : nullptr;
  if (!steel) return;
  names.MaterialName.Assign(steel->materialName());
  names.GradeName.Assign(steel->materialGradeName());
  names.CodeName.Assign(steel->materialSizeName());
}
