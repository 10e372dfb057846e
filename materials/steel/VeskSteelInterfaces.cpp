#include "VeskSteelInterfaces.h"

#include "VeskObject.h"

IVeskSteelMaterial* FindSteelMaterial(const VeskObjectClass* object) {
  for (VeskObjectClass* p = object ? object->parent() : nullptr; p; p = p->parent())
    if (auto* material = dynamic_cast<IVeskSteelMaterial*>(p)) return material;
  return nullptr;
}

SteelType SteelTypeOf(const VeskObjectClass* object) {
  const IVeskSteelMaterial* material = FindSteelMaterial(object);
  return material ? material->typeOfSteel() : NotDef;
}
