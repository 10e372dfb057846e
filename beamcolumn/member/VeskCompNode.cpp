/*
 * Measures a node's straight-line distance from the member's first node, rounded to a whole
 * number, or 0 when no member or first node is found.
 */
#include "VeskCompNode.h"

#include <cmath>

#include "VeskCompMemberInterfaces.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(VeskCompNodeClass, VeskNodeClass)

VeskCompNodeClass::VeskCompNodeClass(VeskObjectClass* parent) : VeskNodeClass(parent) {}

double VeskCompNodeClass::distance() const {
  const IVeskCompMemberGeometry* member = FindCompAncestor<IVeskCompMemberGeometry>(this);
  const VeskNodeClass* first = member ? member->INode() : nullptr;
  // Under the default rounding mode halves go to the even number, so 2.5 gives 2.
  return first ? std::nearbyint(Distance3D(point(), first->point())) : 0;
}
