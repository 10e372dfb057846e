#pragma once
// The explanatory lines of the steel limit-state checks at a point, written
// only when the member's detail request names the point (within 1e-6 of
// its original distance), the combination and the request's action type.
#include "SteelData.h"          // LoadAxisTypeSet
#include "VeskCommonTypes.h"  // ActionTypeSet

class VeskCompMemberClass;
class VeskCompCheckPointClass;
struct SteelDesignActions;

// Whether the member's detail request names this point and combination for
// the action type.
bool SteelNotesAsked(const VeskCompMemberClass& member, const VeskCompCheckPointClass& point, int combination,
                     ActionTypeSet request);

// The bending, shear, axial and combined lines, from the capacities the
// point's records hold after the limit-state capacity stage.
void AddSteelLimitStateNotes(const VeskCompMemberClass& member, int combination, VeskCompCheckPointClass& point,
                             const SteelDesignActions& actions);

// The heading lines of the bearing checks beside a rigid point: the
// support's crushing (at_SupportCrushing) or the web's bearing
// (at_SupportBearing).
void AddSteelBearingNotes(const VeskCompMemberClass& member, int combination, VeskCompCheckPointClass& point,
                          ActionTypeSet request);
