#pragma once
// The design capacities every joint check shares (AS 4100), so that the end
// plate, cap plate and cleat checks all pass the same numbers. Forces in N,
// lengths in mm, stresses in MPa.
class BoltDataClass;
class VeskWeldClass;

// phi of a weld (Table 3.4): 0.8 for SP, 0.6 for GP or no weld type.
double WeldCapacityFactor(const VeskWeldClass* weld);
// phi vw of a fillet weld per mm of run (Cl 9.7.3.10):
// phi x 0.6 x fuw x tt, with the throat tt = s / sqrt 2.
double FilletWeldCapacityPerMm(double phi, double fuw, double size);
// phi Vf and phi Ntf of one bolt (Cl 9.3.2.1, 9.3.2.2); 0 without a bolt.
double BoltShearCapacity(const BoltDataClass* bolts);
double BoltTensionCapacity(const BoltDataClass* bolts);
// phi Vb of one ply (Cl 9.3.2.4): 0.9 x min(3.2 df tp fup, ae tp fup).
double PlyBearingCapacity(double df, double tp, double fup, double ae);
// phi Vv of a plate in shear yield (Cl 5.11.4): 0.9 x 0.6 x fy x w x t.
double PlateShearYieldCapacity(double fy, double width, double thickness);
// Bolts in shear and tension (Cl 9.3.2.3): (V*/phiVf)^2 + (N*/phiNtf)^2.
double CombinedShearTensionRatio(double shear, double phiVf, double tension, double phiNtf);
