#pragma once
// Biaxial bending of a steel span once both axes are designed: each X check
// point of the span takes the Y moment of the combination with the same
// label at its own distance and gets the at_BiAxial ratio, as does the Y
// point at that distance. Limit state: AS 4100 Cl 8.3.4 and 8.4.5.1 (the
// cold-formed kinds AS/NZS 4600 Cl 3.5.1); working stress: AS 1250's sum
// of the stress ratios.
#include <optional>

#include "SteelActionCapacity.h"

class VeskCompCheckPointClass;
class VeskCompMemberClass;

void CheckSteelBiaxialBending(VeskCompMemberClass& member, int span);
void DesignSteelWorkingStressBiAxial(VeskCompMemberClass& member, int span);

// The hot-rolled limit-state check of X point px under X combination f with
// the design moment My about y at the point, as the design makes it;
// nothing for a cold-formed kind or a point without its records.
std::optional<SteelBiaxialInput> SteelHotRolledBiaxialInput(const VeskCompMemberClass& member,
                                                           const VeskCompCheckPointClass& px, int f, double My);

// AS/NZS 4600 Cl 3.5.1 about both axes: n + mx + my up to n = 0.15, else the
// larger of n + mx/alpha_nx + my/alpha_ny and ns + mx + my (n = N*/phi Nc,
// ns = N*/phi Ns, m the moment ratios, alpha_n = 1 - N*/Ne); 999 when an
// alpha_n is not positive.
double SteelColdFormedBiaxialRatio(double n, double ns, double mx, double my, double alphaNx, double alphaNy);
