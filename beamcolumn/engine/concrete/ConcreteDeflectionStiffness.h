#pragma once
// The cracked stiffness in service of a concrete member's axis (AS 3600 Cl
// 8.5.3): each span's effective second moment of area from its cracking
// moment and its service moments under a combination, at mid-span and at
// the supports it is continuous over, and the long-term multiplier kcs. The
// elastic analysis deflects the gross section; a case's deflection is
// multiplied by the analysis's I over the least Ief of the spans (the
// stiffest span taken no stiffer than the most cracked), which is exact for
// a single span and errs on the safe side for several.
#include "VeskCompCalculationData.h"
#include "SteelData.h"  // LoadAxisTypeSet

class VeskCompMemberClass;

// Worked from the service moments of the combination (the member's
// deflection factors). Not made, naming why, for a span whose section is not
// a rectangle or that cracks without bars in tension.
ConcreteServiceStiffness WorkConcreteServiceStiffness(const VeskCompMemberClass& member, LoadAxisTypeSet axis,
                                                      const VeskCompCalculationDataClass& data, int combination);

// What one case's elastic deflection is multiplied by in a combination:
// the cracked stiffness's scale, and for a long-term combination 1 + kcs on
// the case's sustained share (the part combination 1, the dead load, gives
// it, at most the whole).
double ConcreteCaseDeflectionFactor(const ConcreteServiceStiffness& stiffness, double factor, double deadFactor,
                                    bool longTerm);

inline constexpr const char* kConcreteStiffnessNotWorkedOut =
    "Deflection of the cracked concrete section not worked out";
