#include "VeskSteelInterfaces.h"

#include "VeskInterfaceCast.h"

IVeskSteelMaterial* FindSteelMaterial(const VeskObjectClass* object) {
  return VeskFindAncestorImplementing<IVeskSteelMaterial>(object);
}

SteelType SteelTypeOf(const VeskObjectClass* object) {
  const IVeskSteelMaterial* material = FindSteelMaterial(object);
  return material ? material->typeOfSteel() : NotDef;
}
