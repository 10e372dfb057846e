/*
 * Supplies only the column colour; the geometry is the universal beam's, which picks up the column
 * face kinds through virtual calls.
 */
#include "SteelMaterialUniversalColumnSize.h"

#include <algorithm>
#include <cmath>

#include "SteelMaterialEqualAnglesSize.h"
#include "SteelShapeOutline.h"
#include "SteelWebStiffeners.h"
#include "VeskCADData.h"
#include "VeskMaths.h"

VESK_CLASS_IMPL(SteelMaterialUniversalColumnSizeClass, SteelMaterialUniversalBeamSizeClass)

TColor SteelMaterialUniversalColumnSizeClass::Get3DColor(const TVeskDrawSettings& settings) const { return settings.Materials.UCSteelColor; }
