/*
 * Hands the class infos of both libraries to VeskObjectClass::RegisterClass, one call for each
 * class, steel first.
 */
#include "VeskMaterialLibraryRegistration.h"

#include "VeskConcreteMaterialCollection.h"
#include "VeskSteelMaterialCollection.h"

void RegisterSteelConcreteLibraryClasses() {
  VeskObjectClass::RegisterClass(VeskSteelMaterialCollectionClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(VeskConcreteMaterialCollectionClass::StaticClassInfo());
}
