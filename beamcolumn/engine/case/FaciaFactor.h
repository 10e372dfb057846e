#pragma once
// How much of a rafter overhang's load its facia carries to the next
// rafters: the overhang's stiffness against the facia's over the rafter
// spacing gives the load-sharing factor G45 of the overhang.
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskFormulaVariables.h"

class VeskCompMemberClass;

// f = 0.2 log10(e / b) + 0.69, between 0.3 and 1, with e = EI / L^3 of
// the overhang and b = EI / s^3 of the facia. A facia without stiffness
// shares nothing (1); so does a ratio that is not positive.
double FaciaShareFactor(double overhangStiffness, double faciaStiffness);

// The factor of span k's facia for an overhang of length L: the notch
// record of that overhang gets it as g45 and the copy's G45 becomes the
// smaller of the two. Nothing happens without an overhang, facia
// stiffness or member spacing.
void ApplyFaciaFactor(VeskCompMemberClass& member, LoadAxisTypeSet axis, int span, double overhangLength,
                      VariablesArray& values);
