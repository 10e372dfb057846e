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

// Each returns true when the dispatcher is to close the block with a blank line.
bool WriteTimberAxialText(TReportCursor& rc, const CalcTextContext& ctx, double N, int factorColumnEnd);
bool WriteTimberShearText(TReportCursor& rc, const CalcTextContext& ctx, double designK, double total,
                          int factorColumnEnd);
bool WriteTimberBendingText(TReportCursor& rc, const CalcTextContext& ctx, double designK, double M);
