#pragma once
// The check block of one check point and combination of an I-joist or
// ZadUvova span (MIB, MIBCST, MTB): the modifiers, axial load on the
// compressive flange, shear with cantilever reinforcement and web holes,
// bending, deflection, the supports, the hole check and the floor checks.
// Drawn once, directly on the page.
#include <array>

#include "CalcDetailText.h"

using ManufacturedKindFlags = std::array<bool, at_AxialSupportCrushing + 1>;

void WriteManufacturedIBeamChecks(TReportCursor& rc, const VeskCompMemberClass& member, VeskSystemDataClass& settings,
                                  LoadAxisTypeSet axis, const VeskCompCheckPointClass& point,
                                  const VeskCompBasicCheckPointClass& basicPoint, int combination,
                                  const ManufacturedKindFlags& kinds);
