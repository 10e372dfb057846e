#include "ConcreteMaterialSquareHollowSectionSize.h"

#include <algorithm>
#include <memory>

#include "ConcreteShapeOutline.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ConcreteMaterialSquareHollowSectionSizeClass, ConcreteMaterialRectangularHollowSectionSizeClass)

TColor ConcreteMaterialSquareHollowSectionSizeClass::Get3DColor(const TVeskDrawSettings& settings) const {
  return settings.Materials.SHSConcreteColor;
}
