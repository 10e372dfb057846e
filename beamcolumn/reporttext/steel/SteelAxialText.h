#pragma once
// The axial working of a steel span: AS 4100 Cl 6.2.1, 6.3.3 and 7.2 in
// limit state (AS/NZS 4600 Cl 3.2 and 3.4 for the cold-formed kinds) and
// AS 1250 in permissible stress. N is the design axial force, tension
// positive.
#include "CalcDetailText.h"

// Each returns true when N is not zero (the block is closed by a blank line).
bool WriteSteelAxialText(TReportCursor& rc, const CalcTextContext& ctx, double N);
bool WriteSteelAxialAS1250Text(TReportCursor& rc, const CalcTextContext& ctx, double N);
