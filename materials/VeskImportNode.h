#pragma once
// A node of a shape imported from a CAD drawing.
#include "VeskNode.h"

class VeskImportNodeClass : public VeskNodeClass {
  VESK_CLASS(VeskImportNodeClass)
 public:
  explicit VeskImportNodeClass(VeskObjectClass* parent);
  int GetClickListIndex() const override { return 29; }
};
