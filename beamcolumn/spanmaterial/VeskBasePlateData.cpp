#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskBasePlateSteelData.h"
#include "VeskBasePlateTimberData.h"
#include "VeskCompMaterialLookup.h"
#include "VeskMaterialLibraries.h"
#include "VeskMaterialSystemData.h"
#include "VeskSystemData.h"

VESK_CLASS_IMPL(VeskBasePlateTimberDataClass, VeskCommonTimberDataClass)
VESK_CLASS_IMPL(VeskBasePlateSteelDataClass, VeskCommonSteelDataClass)

namespace base_plate_data {

const VeskBasePlateDefaultMaterialClass* BasePlateDefaults(const VeskSystemDataClass* settings) {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  return m ? m->basePlateMaterial() : nullptr;
}

}  // namespace base_plate_data

IVeskTimberMaterialLibrary* VeskBasePlateTimberDataClass::GetTimberLibrary() const {
  if (IVeskMaterialLibraries* job = FindModelMaterialCollection(this)) return TimberLibraryOf(job);
  return VeskCommonTimberDataClass::GetTimberLibrary();
}

TimberMaterialClass* VeskBasePlateTimberDataClass::GetDefaultMaterial() const {
  IVeskTimberMaterialLibrary* library = GetTimberLibrary();
  for (int i = 1; library && i <= library->numberOfMaterials(); ++i)
    if (TimberMaterialClass* m = library->GetMaterial(i); m && m->typeOfTimber() == SST) return m;
  return nullptr;
}

void VeskBasePlateTimberDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                           DefaultMaterialDataRecord& names) const {
  names = DefaultMaterialDataRecord{};
  const VeskBasePlateDefaultMaterialClass* defaults = base_plate_data::BasePlateDefaults(settings);
  const VeskDefaultTimberMaterialClass* timber = defaults ? defaults->timber() : nullptr;
  if (!timber) return;
  names.MaterialName.Assign(timber->materialName());
  names.CodeName.Assign(timber->materialCodeName());
  names.GradeName.Assign(timber->materialGradeName());
  names.DepthName.Assign(timber->materialDepthName());
  names.WidthName.Assign(timber->materialWidthName());
}

IVeskSteelMaterialLibrary* VeskBasePlateSteelDataClass::GetSteelLibrary() const {
  if (IVeskMaterialLibraries* job = FindModelMaterialCollection(this)) return SteelLibraryOf(job);
  return VeskCommonSteelDataClass::GetSteelLibrary();
}

SteelMaterialClass* VeskBasePlateSteelDataClass::GetDefaultMaterial() const {
  IVeskSteelMaterialLibrary* library = GetSteelLibrary();
  for (int i = 1; library && i <= library->numberOfMaterials(); ++i)
    if (SteelMaterialClass* m = library->GetMaterial(i); m && m->typeOfSteel() == MSF) return m;
  return nullptr;
}

void VeskBasePlateSteelDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                          DefaultMaterialDataRecord& names) const {
  names = DefaultMaterialDataRecord{};
  const VeskBasePlateDefaultMaterialClass* defaults = base_plate_data::BasePlateDefaults(settings);
  const VeskDefaultSteelMaterialClass* steel = defaults ? defaults->steel() : nullptr;
  if (!steel) return;
  names.MaterialName.Assign(steel->materialName());
  names.CodeName.Assign(steel->materialSizeName());
  names.GradeName.Assign(steel->materialGradeName());
}
