#pragma once
// The combined-action workings of a steel span: shear with bending (AS 4100
// Cl 5.12.3, AS/NZS 4600 Cl 3.3.5) and bending with axial force (AS 4100
// Cl 8.3, 8.4; AS/NZS 4600 Cl 3.5), in limit state and permissible stress.
#include "CalcDetailText.h"

class VeskCompBasicCheckPointClass;

// Each returns true when the dispatcher is to close the block with a blank line.
bool WriteSteelShearBendingText(TReportCursor& rc, const CalcTextContext& ctx);
// The AS 4100 Cl 5.12.3 working of the point and its verdict: M*/(phi Ms),
// the shear capacity with the moment, V*/(phi Vvm).
void WriteSteelShearBendingLines(TReportCursor& rc, const CalcTextContext& ctx);
bool WriteSteelShearBendingAS1250Text(TReportCursor& rc, const CalcTextContext& ctx);
// N: the design axial force, tension positive; other: the other axis's point.
bool WriteSteelCombinedText(TReportCursor& rc, const CalcTextContext& ctx, double N, const VeskCompBasicCheckPointClass* other);
bool WriteSteelCombinedAS1250Text(TReportCursor& rc, const CalcTextContext& ctx);
