/*
 * Finds the member or joint above a part by the interface an ancestor implements, so parts need no
 * concrete owner types.
 */
#include "VeskJointPartInterfaces.h"

#include "VeskInterfaceCast.h"

IVeskConnectionMemberParts* FindConnectionMember(const VeskObjectClass* part) {
  return VeskFindAncestorImplementing<IVeskConnectionMemberParts>(part);
}

IVeskConnectionJointParts* FindConnectionJoint(const VeskObjectClass* part) {
  return VeskFindAncestorImplementing<IVeskConnectionJointParts>(part);
}
