#pragma once
// The section block of a concrete span at the head of its calculation: the
// cross-section picture, the size, and the section constants of the size in
// two columns (for all members side by side where they add up), then the
// crossing members when the member carries them.
#include "CalcDetailText.h"

// point: the span shown is the point's; without one, span 1.
void WriteConcreteSectionProperties(TReportCursor& rc, const VeskCompMemberClass& member,
                                    VeskSystemDataClass& settings, const VeskCompCheckPointClass* point);
