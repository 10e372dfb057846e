#pragma once
// The grade-dependent design constants of a steel section (AS 4100:1998):
// the form factor kf (Cl 6.2) and the effective section moduli Zex, Zey with
// the compactness of each axis (Cl 5.2), from the section's dimensions, its
// gross properties, its residual stress class and a yield stress. The one
// calculation behind the default library and the size editor's
// recalculation; plain numbers, so it tests without a library.
#include "VeskCommonTypes.h"
#include "VeskMaterialTypes.h"

struct SteelDesignSection {
  SteelType kind = NotDef;  // UB, UC, CH, CHS, RB, RHS, SHS, EA, UA are handled
  ResidualStressTypeSet residual = rst_HR;
  double D = 0, B = 0;    // depth and width (a tube's diameter is D)
  double tf = 0, tw = 0;  // flange and web thickness; a hollow section's wall is tf, a CHS's tw
  // Gross properties in mm units: area, second moments, the smaller elastic
  // modulus of each axis and the plastic moduli (for an angle both axes
  // carry its minor principal axis).
  double area = 0, Ix = 0, Iy = 0, Zx = 0, Zy = 0, Sx = 0, Sy = 0;
};

struct SteelDesignConstants {
  bool valid = false;  // false: a kind without the calculation or a section lacking what it needs
  double kf = 0;
  double Zex = 0, Zey = 0;  // mm^3
  char compactX = 0, compactY = 0;  // 'C' compact, 'N' non-compact, 'S' slender
};

// The yield stress the section is designed with: the lower of flange and web
// (the web's 0 when a grade has none).
double SteelDesignYield(double fyFlange, double fyWeb);

SteelDesignConstants CalculateSteelDesignConstants(const SteelDesignSection& section, double fy);

// AS 4100 Table 5.2: the plasticity and yield slenderness limits (lambda_ep,
// lambda_ey) of a plate element by its edge support, 1 flat with one edge
// supported in uniform compression, 2 the same compressed most at its free
// edge, 3 flat with both edges supported in uniform compression, 4 the same
// in bending, 5 a circular hollow section; {0, 0} for another code.
struct SteelPlateLimits {
  double plasticity = 0, yield = 0;
};
SteelPlateLimits SteelPlateElementLimits(int edgeSupport, ResidualStressTypeSet residual);
