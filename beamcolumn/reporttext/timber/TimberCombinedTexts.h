#pragma once
// The interaction checks of sawn and laminated timber: bending with axial
// force (AS 1720.1 Cl 3.5.1 and 3.5.2) and bending about both axes. The
// ratios are the engine's; the biaxial writer forms the sums it prints from
// the moment ratios of both axes.
#include "CalcDetailText.h"

bool WriteTimberCombinedText(TReportCursor& rc, const CalcTextContext& ctx);
// total: the larger of the biaxial and the axial action totals.
bool WriteTimberBiaxialText(TReportCursor& rc, const CalcTextContext& ctx, double total);
