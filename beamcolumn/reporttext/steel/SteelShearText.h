#pragma once
// The shear working of a steel span (AS 4100 Cl 5.11, AS/NZS 4600 Cl 3.3.4
// for the cold-formed kinds, AS 1250 in permissible stress) and the web
// bearing check at a support or concentrated load (AS 4100 Cl 5.13, 5.14;
// AS/NZS 4600 Cl 3.3.6, 3.3.7).
#include "CalcDetailText.h"

// Each returns true when the dispatcher is to close the block with a blank line.
bool WriteSteelShearText(TReportCursor& rc, const CalcTextContext& ctx);
bool WriteSteelShearAS1250Text(TReportCursor& rc, const CalcTextContext& ctx);
void WriteSteelWebBearingText(TReportCursor& rc, const CalcTextContext& ctx);
// The web under a rigid point load where a bearing is applied (the web
// buckle check's own point); false when the point has none.
bool WriteSteelPointLoadBearingText(TReportCursor& rc, const CalcTextContext& ctx);
