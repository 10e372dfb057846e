/*
 * Finds the material libraries of the job an object belongs to, and timber or steel materials in
 * them by name. Each step passes null on, so callers can chain the functions and test just the
 * last result.
 */
#include "VeskCompMaterialLookup.h"

#include "SteelMaterial.h"
#include "TimberMaterial.h"
#include "VeskJobModelServices.h"
#include "VeskMaterialLibraries.h"

IVeskMaterialLibraries* FindModelMaterialCollection(const VeskObjectClass* object) {
  IVeskJobModelServices* job = FindJobModel(object);
  // The cast yields null when the collection does not offer the library interface, the same result
  // as for an object with no job.
  return job ? dynamic_cast<IVeskMaterialLibraries*>(job->materialCollection()) : nullptr;
}

IVeskTimberMaterialLibrary* TimberLibraryOf(const IVeskMaterialLibraries* libraries) {
  return libraries ? libraries->GetTimberMaterialLibrary() : nullptr;
}

IVeskSteelMaterialLibrary* SteelLibraryOf(const IVeskMaterialLibraries* libraries) {
  return libraries ? libraries->GetSteelMaterialLibrary() : nullptr;
}

TimberMaterialClass* FindTimberMaterialByName(const IVeskMaterialLibraries* libraries, const QString& name) {
  IVeskTimberMaterialLibrary* library = TimberLibraryOf(libraries);
  return library && !name.isEmpty() ? library->GetMaterialByName(name) : nullptr;
}

SteelMaterialClass* FindSteelMaterialByName(const IVeskMaterialLibraries* libraries, const QString& name) {
  IVeskSteelMaterialLibrary* library = SteelLibraryOf(libraries);
  return library && !name.isEmpty() ? library->GetMaterialByName(name) : nullptr;
}
