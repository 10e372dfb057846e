#include "SteelMaterialEqualAnglesSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialEqualAnglesSizeClass, SteelMaterialUnEqualAnglesSizeClass)

TColor SteelMaterialEqualAnglesSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.EASteelColor; }
