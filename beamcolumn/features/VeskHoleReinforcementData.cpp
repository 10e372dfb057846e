/*
 * Gives the timber and steel choices of a hole reinforcement their library, first material and
 * default names. Each GetDefaultMaterial asks its own class's library getter, so the first
 * material comes from the job model's library when there is one and otherwise from the base
 * class's search. The default names take another path: they come from the settings and not from a
 * library.
 */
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

// Null when there are no settings or they hold no material data; both GetDefaultMaterialNames pass
// the result on unchecked.
const VeskHoleReinforceDefaultMaterialClass* HoleReinforcementDefaults(const VeskSystemDataClass* settings) {
  const VeskMaterialSystemDataClass* m = settings ? settings->materialSystemData() : nullptr;
  return m ? m->holeReinforceMaterial() : nullptr;
}

}  // namespace hole_reinforcement_data

TimberMaterialClass* VeskHoleReinforcementTimberDataClass::GetDefaultMaterial() const {
  IVeskTimberMaterialLibrary* library = GetTimberLibrary();
  // The order of the kinds is the order of preference. The library is searched for one kind before
  // the next is tried, so a GLB material wins over an LVL one listed ahead of it.
  for (TimberType kind : {GLB, LVL, PWB, SST})
    if (TimberMaterialClass* m = FirstTimberMaterialOfKind(library, kind)) return m;
  return nullptr;
}

IVeskTimberMaterialLibrary* VeskHoleReinforcementTimberDataClass::GetTimberLibrary() const {
  if (IVeskMaterialLibraries* job = FindModelMaterialCollection(this)) return TimberLibraryOf(job);
  return VeskCommonTimberDataClass::GetTimberLibrary();
}

void VeskHoleReinforcementTimberDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                                   DefaultMaterialDataRecord& names) const {
  DefaultTimberNamesOf(hole_reinforcement_data::HoleReinforcementDefaults(settings), names);
}

SteelMaterialClass* VeskHoleReinforcementSteelDataClass::GetDefaultMaterial() const {
  return FirstSteelMaterialOfKind(GetSteelLibrary(), MSF);
}

IVeskSteelMaterialLibrary* VeskHoleReinforcementSteelDataClass::GetSteelLibrary() const {
  if (IVeskMaterialLibraries* job = FindModelMaterialCollection(this)) return SteelLibraryOf(job);
  return VeskCommonSteelDataClass::GetSteelLibrary();
}

void VeskHoleReinforcementSteelDataClass::GetDefaultMaterialNames(const VeskSystemDataClass* settings,
                                                                  DefaultMaterialDataRecord& names) const {
  DefaultSteelNamesOf(hole_reinforcement_data::HoleReinforcementDefaults(settings), names);
}
