#pragma once
// A node of a beam/column member.
#include "VeskNode.h"

class VeskCompNodeClass : public VeskNodeClass {
  VESK_CLASS(VeskCompNodeClass)
 public:
  explicit VeskCompNodeClass(VeskObjectClass* parent);
  // From the member's first node, whole mm; 0 outside a member.
  double distance() const;
};
