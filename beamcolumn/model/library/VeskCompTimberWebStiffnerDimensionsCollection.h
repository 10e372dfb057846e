#pragma once
// The depths and widths offered for timber web stiffeners.
#include "VeskDimensionsCollection.h"

class VeskCompTimberWebStiffnerDimensionsCollectionClass : public VeskDimensionsCollectionClass {
  VESK_CLASS(VeskCompTimberWebStiffnerDimensionsCollectionClass)
 public:
  explicit VeskCompTimberWebStiffnerDimensionsCollectionClass(VeskObjectClass* parent);
  void SetDefaults() override;
};
