/*
 * Climbs an object's parent links to the nearest job model interface.
 */
#include "VeskJobModelServices.h"

#include "VeskInterfaceCast.h"

IVeskJobModelServices* FindJobModel(const VeskObjectClass* object) {
  return VeskFindAncestorImplementing<IVeskJobModelServices>(object);
}
