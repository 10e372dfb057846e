#pragma once
// One axis's spans, notches, copes and facia turned into the calculation's
// records with their strength factors, before the check points are built.
#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskSystemDataClass;

// Fills the engine's record of every span of the axis from its material;
// false when a span has no material or no stiffness.
bool UpdateAnalysisSpanData(VeskCompMemberClass& member, const VeskSystemDataClass* settings, LoadAxisTypeSet axis);
// The span records, load-sharing factors, notch, cope and facia records of
// the axis; a span it cannot set up halts the calculation.
void SetMemberCopeTaperData(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* settings);
