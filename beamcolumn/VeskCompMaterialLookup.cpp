#include "VeskCompMaterialLookup.h"

#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskJobModelServices.h"
#include "VeskMaterialLibraries.h"
#include "VeskTextUtils.h"

IVeskMaterialLibraries* FindModelMaterialCollection(const VeskObjectClass* object) {
  IVeskJobModelServices* job = FindJobModel(object);
  return job ? dynamic_cast<IVeskMaterialLibraries*>(job->materialCollection()) : nullptr;
}

TimberMaterialClass* FindTimberMaterialByName(const IVeskMaterialLibraries* libraries, const QString& name) {
  if (!libraries || name.isEmpty()) return nullptr;
  for (int i = 1; i <= libraries->numberOfTimberMaterials(); ++i)
    if (TimberMaterialClass* m = libraries->GetTimberMaterial(i); m && VeskSameText(m->name(), name)) return m;
  return nullptr;
}

SteelMaterialClass* FindSteelMaterialByName(const IVeskMaterialLibraries* libraries, const QString& name) {
  if (!libraries || name.isEmpty()) return nullptr;
  for (int i = 1; i <= libraries->numberOfSteelMaterials(); ++i)
    if (SteelMaterialClass* m = libraries->GetSteelMaterial(i); m && VeskSameText(m->name(), name)) return m;
  return nullptr;
}
