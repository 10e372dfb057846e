#pragma once
// The check block of one check point and combination of a plywood webbed
// box beam span (PWB): shear and bending each with the factor list beside
// them, deflection, the supports, the hole check with its Vierendeel
// verdict and the floor checks. Drawn once, on the page.
#include "ManufacturedIBeamText.h"

void WritePlywoodBoxBeamChecks(TReportCursor& rc, const VeskCompMemberClass& member, VeskSystemDataClass& settings,
                               LoadAxisTypeSet axis, const VeskCompCheckPointClass& point,
                               const VeskCompBasicCheckPointClass& basicPoint, int combination,
                               const ManufacturedKindFlags& kinds);
