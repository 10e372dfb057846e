#pragma once
// The load-sharing factors of an axis's loads that ask for them (G42 point
// loads, G43 partial areas, G45 rafter overhangs): each entry of the axis's
// load reduction gets its factor from where its load acts, the span's
// timber and the crossing members or facia beside it.
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskFormulaVariables.h"

class LoadReductionDataClass;
class VeskCompMemberClass;

// Every entry's G (and a G43 entry's PLL); the design values G42, G43, G45
// and PLL of the copy follow the entries in list order.
void UpdateLoadSharingFactors(VeskCompMemberClass& member, LoadAxisTypeSet axis, VariablesArray& values);

double CalculateG42(VeskCompMemberClass& member, LoadAxisTypeSet axis, const LoadReductionDataClass& entry,
                    VariablesArray& values);
double CalculateG43(VeskCompMemberClass& member, LoadAxisTypeSet axis, const LoadReductionDataClass& entry,
                    VariablesArray& values);
double CalculateG45(VeskCompMemberClass& member, LoadAxisTypeSet axis, const LoadReductionDataClass& entry,
                    VariablesArray& values);
