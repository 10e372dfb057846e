#pragma once
// Bending about both axes of a steel span: AS 4100 Cl 8.3.4 (section) and
// 8.4.5 (member) in limit state, AS 1250 eqn. 8.3.3 in permissible stress.
#include "CalcDetailText.h"

class VeskCompBasicCheckPointClass;

// other: the point of the other axis; otherCombination: its combination
// that goes with this one. True when the block is to be closed.
bool WriteSteelBiaxialText(TReportCursor& rc, const CalcTextContext& ctx, const VeskCompBasicCheckPointClass* other,
                           int otherCombination);
bool WriteSteelBiaxialAS1250Text(TReportCursor& rc, const CalcTextContext& ctx);
