#pragma once
// The mechanics of a slab on the Didudi II decking, per metre width: the
// sheet as the tension reinforcement of the concrete above it (AS 3600:
// modular ratio from Ec, gross and cracked transformed sections, cracking
// moment, rectangular stress block). They give the decking tables' values
// at the depths the maker does not publish, held to the published rows by
// the tables (DeckingSectionTables.h). Every formula and fitted constant is
// written in the data README.
#include "DeckingSectionTables.h"  // DeckingTableKind

// Fitted to the maker's published rows 90, 200 and 540 mm (all 102 values
// within 1.1 %).
inline constexpr double kDeckingSheetCentroid = 15;        // mm above the soffit
inline constexpr double kDeckingSheetInertia = 0.65e6;     // sheet's own I, mm4/m per mm of base-metal thickness
inline constexpr double kDeckingRibVoidArea = 4200;        // concrete missing in the ribs, mm2/m
inline constexpr double kDeckingRibVoidCentroid = 25;      // mm above the soffit
inline constexpr double kDeckingShearArmOffset = 17.5;     // lb = lever arm - this, mm
inline constexpr double kDeckingGrossInertiaFc = 25;       // MPa: the f'c of the one gross column
inline constexpr double kDeckingOtherTrayThickness = 1.0;  // mm: the tray of the "other" set
// Of the decking manual's own.
inline constexpr double kDeckingSheetAreaPerMm = 1678;     // As per mm of base-metal thickness, mm2/m
inline constexpr double kDeckingSheetYield = 550;          // MPa
inline constexpr double kDeckingConcreteDensity = 2400;    // kg/m3 of the maker's tables

// A value a decking table gives stands within these fractions of the value
// the mechanics give at its depth, tray and f'c. Above is unsafe for every
// table (a capacity or a stiffness too high): no value may stand further
// above than the maker's published rows do, 0.33 % (the cracking moment of
// the 1.0 mm tray at 200 mm, f'c 25: 22.7 for 22.626); the program's own
// computed rows never stand above. Below is unsafe for the cracking moment
// too (the 1.2 Mcr minimum strength is then easier to pass): no further
// below than the published rows, 1.08 % (4.8 for 4.852 at 90 mm, 1.0 mm
// tray, f'c 20). For the other tables a low value is on the safe side; the
// program's own rows between the published depths stand down to 0.89 times
// (the lesser of the straight line and the mechanics), so a maker's may go
// down to 0.8. A value further off is a value typed wrong (928, 98.0 or 9.28
// for 92.8) or a table of another decking, and is refused.
inline constexpr double kDeckingTableAbove = 0.0033;
inline constexpr double kDeckingTableBelow = 0.20;
inline constexpr double kDeckingCrackingBelow = 0.0108;
// The fraction a value of the table may stand below the mechanics.
inline constexpr double DeckingTableBelow(DeckingTableKind kind) {
  return kind == dtk_CrackingMoment ? kDeckingCrackingBelow : kDeckingTableBelow;
}

// The base-metal thickness (mm) a table set is for: 0.75, then 1.0.
double DeckingSetTray(int set);

// The transformed sections of one slab: thickness D (mm), tray base-metal
// thickness t (mm), concrete f'c (MPa); lengths in mm, second moments in
// 10^6 mm4/m, moments in kNm/m.
struct DeckingSection {
  double n = 0;         // Es / Ec
  double centroid = 0;  // of the gross transformed section, above the soffit
  double Ig = 0;
  double kd = 0;  // neutral-axis depth of the cracked section
  double Icr = 0;
  double Mcr = 0;   // 0.6 sqrt(f'c) Ig / centroid
  double lb = 0;    // d - kd / 3 - kDeckingShearArmOffset
  double ku = 0;    // of the stress block before the 0.4 limit
  double phiMuo = 0;  // 0.8 Muo, the compression held to ku = 0.4
};
DeckingSection DeckingSectionOf(double thickness, double tray, double fc);

// The value a table of the kind holds by the mechanics: the gross second
// moment at kDeckingGrossInertiaFc whatever fc is given.
double DeckingMechanicsValue(DeckingTableKind kind, double thickness, double tray, double fc);
