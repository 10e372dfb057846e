#pragma once
// How a timber beam's load-sharing factors were found (AS 1684 overhangs
// and cantilevers through a facia; AS 1720.1 Appendix E8 concentrated and
// partial area loads on a grid): one paragraph per load case the
// combination applies, from the factors the engine stored.
#include "CalcDetailText.h"

void WriteLoadDistribution(TReportCursor& rc, const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                           const VeskCompCheckPointClass& point, int combination);
