#pragma once
// The depths and widths offered for steel web stiffeners.
#include "VeskDimensionsCollection.h"

class VeskCompSteelWebStiffnerDimensionsCollectionClass : public VeskDimensionsCollectionClass {
  VESK_CLASS(VeskCompSteelWebStiffnerDimensionsCollectionClass)
 public:
  explicit VeskCompSteelWebStiffnerDimensionsCollectionClass(VeskObjectClass* parent);
  void SetDefaults() override;
};
