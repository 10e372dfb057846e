#pragma once
// The bearing and stiffener places under point loads, needed before a
// member is calculated: its loads made into calculation load cases on each
// axis it can carry, their point loads placed, and the member's point-load
// rigid data and restraints laid out from them.
#include <functional>

#include "AxisMember.h"

class VeskSystemDataClass;

// Both axes (Y only for a member that takes lateral loads, is no group of
// studs and has spans of its own on Y). Nothing once the calculation is halted or the member is
// calculated; without point loads the point-load rigid data go. The
// member's current axis is put back. prepareAxis readies an axis's span,
// notch and cope records (the design case's SetMemberCopeTaperData) once
// its design variables are up to date, before its loads are placed.
using PrepareAxisRecords = std::function<void(VeskCompMemberClass& member, LoadAxisTypeSet axis)>;
void CalculatePointLoadRigidData(VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                                 const PrepareAxisRecords& prepareAxis = {});
// One axis whose calculation input is built: its point loads placed, then
// the member's rigid data and restraints under them.
void CalculateAxisPointLoadRigidData(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                     const VeskSystemDataClass* settings);
