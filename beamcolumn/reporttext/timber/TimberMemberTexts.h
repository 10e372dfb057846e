#pragma once
// The working of the axial, shear and bending checks of sawn, glued-
// laminated, LVL and round timber (AS 1720.1 Sections 3 and 8): limit-state
// design prints forces, moments and characteristic strengths, permissible
// stress design stresses and basic working stresses. The values are the
// engine's; the writers form only the products and quotients they print.
#include "CalcDetailText.h"

// The design value of an action: the action itself in limit-state design,
// else its stress (MPa) on the section; 0 on a section without area or modulus.
double ReportAxialStress(bool limitState, double axial, double area);
double ReportShearStress(bool limitState, double shear, double area, double roundDiameter);
double ReportBendingStress(bool limitState, double moment, double modulus);

// The beam S1 equation lines of a continuously restrained compression or
// tension edge or of discrete restraints (AS 1720.1 Cl 3.2.3.2).
struct BeamRestraintInput {
  bool continuous = false, tensionFace = false;
  double spanLength = 0, Lcomp = 0, LTens = 0;
};
// True when the compression-edge restraints fall on the tension-edge spacing
// (Eqn. 3.2(8)); Eqn. 3.2(7) otherwise.
bool UsesEquallySpacedTorsionalRestraints(const BeamRestraintInput& in);

// Each returns true when the dispatcher is to close the block with a blank line.
bool WriteTimberAxialText(TReportCursor& rc, const CalcTextContext& ctx, double N, int factorColumnEnd);
bool WriteTimberShearText(TReportCursor& rc, const CalcTextContext& ctx, double designK, double total,
                          int factorColumnEnd);
bool WriteTimberBendingText(TReportCursor& rc, const CalcTextContext& ctx, double designK, double M);
