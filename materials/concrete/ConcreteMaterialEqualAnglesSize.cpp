/*
 * Gives equal angles their own colour from the draw settings; their width and outline material are
 * set in the header.
 */
#include "ConcreteMaterialEqualAnglesSize.h"

#include <algorithm>
#include <memory>

#include "ConcreteShapeOutline.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(ConcreteMaterialEqualAnglesSizeClass, ConcreteMaterialUnEqualAnglesSizeClass)

TColor ConcreteMaterialEqualAnglesSizeClass::Get3DColor(const TVeskDrawSettings& settings) const {
  return settings.Materials.EAConcreteColor;
}
