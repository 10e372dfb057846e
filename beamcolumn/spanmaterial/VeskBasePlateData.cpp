/*
 * Gives base plates their timber and steel data sources: the material library to search, the
 * default material in it and the default names from the settings. Both classes work alike, with
 * GetDefaultMaterial searching whatever library their own lookup returns.
 */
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

// Null settings, or settings without material system data, give null, which is passed on as it is
// to the functions that fill the names.
const VeskBasePlateDefaultMaterialClass* BasePlateDefaults(const VeskSystemDataClass* settings) {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  return m ? m->basePlateMaterial() : nullptr;
}

}  // namespace base_plate_data

IVeskTimberMaterialLibrary* VeskBasePlateTimberDataClass::GetTimberLibrary() const {
  // The model's own collection comes first. Once one is found its answer is final, even when it
  // holds no timber library; the base is asked only when there is no collection.
  if (IVeskMaterialLibraries* job = FindModelMaterialCollection(this)) return TimberLibraryOf(job);
  return VeskCommonTimberDataClass::GetTimberLibrary();
}

TimberMaterialClass* VeskBasePlateTimberDataClass::GetDefaultMaterial() const {
  return FirstTimberMaterialOfKind(GetTimberLibrary(), SST);
}

void VeskBasePlateTimberDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                           DefaultMaterialDataRecord& names) const {
  DefaultTimberNamesOf(base_plate_data::BasePlateDefaults(settings), names);
}

IVeskSteelMaterialLibrary* VeskBasePlateSteelDataClass::GetSteelLibrary() const {
  // The same order as for timber: model collection first, base lookup only without one.
  if (IVeskMaterialLibraries* job = FindModelMaterialCollection(this)) return SteelLibraryOf(job);
  return VeskCommonSteelDataClass::GetSteelLibrary();
}

SteelMaterialClass* VeskBasePlateSteelDataClass::GetDefaultMaterial() const {
  return FirstSteelMaterialOfKind(GetSteelLibrary(), MSF);
}

void VeskBasePlateSteelDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                          DefaultMaterialDataRecord& names) const {
  DefaultSteelNamesOf(base_plate_data::BasePlateDefaults(settings), names);
}
