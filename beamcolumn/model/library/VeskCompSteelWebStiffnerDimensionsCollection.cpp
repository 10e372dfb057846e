#include "VeskCompSteelWebStiffnerDimensionsCollection.h"

#include "Dimension.h"
#include "WebStiffnerDimensionDefaults.h"

VESK_CLASS_IMPL(VeskCompSteelWebStiffnerDimensionsCollectionClass, VeskDimensionsCollectionClass)

VeskCompSteelWebStiffnerDimensionsCollectionClass::VeskCompSteelWebStiffnerDimensionsCollectionClass(
    VeskObjectClass* parent)
    : VeskDimensionsCollectionClass(parent) {}

void VeskCompSteelWebStiffnerDimensionsCollectionClass::SetDefaults() {
  FillWebStiffnerDimensions(*this, {50, 65, 75, 90, 100, 110, 130, 150, 180, 200, 250, 300},
                            {8, 10, 12, 16, 20, 25, 32, 40, 50});
}
