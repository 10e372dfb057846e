#pragma once
// The check block of one check point and combination of a cross-laminated
// panel span (MCL): the modifiers, axial, shear and bending against the
// panel capacities the engine worked out, deflection, punching under a
// point load, the supports and the floor checks. Drawn once, on the page.
#include "ManufacturedIBeamText.h"

void WriteCrossLaminatedPanelChecks(TReportCursor& rc, const VeskCompMemberClass& member, VeskSystemDataClass& settings,
                                    LoadAxisTypeSet axis, const VeskCompCheckPointClass& point,
                                    const VeskCompBasicCheckPointClass& basicPoint, int combination,
                                    const ManufacturedKindFlags& kinds);
