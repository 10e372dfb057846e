/*
 * Supplies the class implementation of an abstract steel size class based on
 * SteelMaterialSizeClass.
 */
#include "SteelMaterialCommonBeamSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_ABSTRACT_CLASS_IMPL(SteelMaterialCommonBeamSizeClass, SteelMaterialSizeClass)
