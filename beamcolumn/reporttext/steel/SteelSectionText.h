#pragma once
// The section block of a steel span: the section drawn, its size as a
// heading and its properties in two columns, the pieces of a built-up
// section, and the crossing members where the member has them.
#include "CalcDetailText.h"

// point: the span shown is the point's; without one, span 1 of the axis.
void WriteSteelSectionProperties(TReportCursor& rc, const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                 const VeskCompCheckPointClass* point, VeskSystemDataClass& settings);
