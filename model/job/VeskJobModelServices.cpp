#include "VeskJobModelServices.h"

#include "VeskObject.h"

IVeskJobModelServices* FindJobModel(const VeskObjectClass* object) {
  for (VeskObjectClass* p = object ? object->parent() : nullptr; p; p = p->parent())
    if (auto* job = dynamic_cast<IVeskJobModelServices*>(p)) return job;
  return nullptr;
}
