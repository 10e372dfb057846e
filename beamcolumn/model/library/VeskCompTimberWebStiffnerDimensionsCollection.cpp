#include "VeskCompTimberWebStiffnerDimensionsCollection.h"

#include "Dimension.h"
#include "WebStiffnerDimensionDefaults.h"

VESK_CLASS_IMPL(VeskCompTimberWebStiffnerDimensionsCollectionClass, VeskDimensionsCollectionClass)

VeskCompTimberWebStiffnerDimensionsCollectionClass::VeskCompTimberWebStiffnerDimensionsCollectionClass(
    VeskObjectClass* parent)
    : VeskDimensionsCollectionClass(parent) {}

void VeskCompTimberWebStiffnerDimensionsCollectionClass::SetDefaults() {
  FillWebStiffnerDimensions(*this, {10, 20, 30}, {100, 200, 300, 400, 500});
}
