#pragma once
// How a steel member bears on its supports: the support bearing detail on a
// timber support (limit state), AS 1250 Cl 5.11.1 (permissible stress), the
// web bearing that follows, the fasteners of a fastened bearing, and the
// crushing of a timber support (limit state).
#include "CalcDetailText.h"

class VeskCompFastenerClass;

// Each returns true when the dispatcher is to close the block with a blank line.
bool WriteSteelSupportBearingText(TReportCursor& rc, const CalcTextContext& ctx);
bool WriteSteelSupportBearingAS1250Text(TReportCursor& rc, const CalcTextContext& ctx);
bool WriteSteelSupportCrushingText(TReportCursor& rc, const CalcTextContext& ctx);
// The fastener description and its capacity working, closed by the verdict
// of the fastener bearing.
void WriteSteelFastenerTexts(TReportCursor& rc, const CalcTextContext& ctx, const VeskCompFastenerClass& fastener);
