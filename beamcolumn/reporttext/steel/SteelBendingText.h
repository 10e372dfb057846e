#pragma once
// The bending working of a steel span: AS 4100 Section 5 (effective
// modulus, section capacity, segment and member capacity), AS/NZS 4600 for
// the cold-formed kinds, and the AS 1250 permissible-stress form.
#include "CalcDetailText.h"

// Each returns true when the dispatcher is to close the block with a blank line.
bool WriteSteelBendingText(TReportCursor& rc, const CalcTextContext& ctx);
bool WriteSteelBendingAS1250Text(TReportCursor& rc, const CalcTextContext& ctx, double M);
