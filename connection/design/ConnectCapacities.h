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

// Nti, the least tension of a bolt at its installation (Table 15.2.5.1), N:
// M16 95, M20 145, M24 210, M30 335, M36 490 kN; 0 for a size it lacks.
double BoltInstallationTension(double df);
// A friction-type bolt's slip (Cl 9.3.3.1, 9.3.3.2): V*/phiVsf + N*/phiNti
// with phiVsf = 0.7 x 0.35 x nei x Nti x kh, phiNti = 0.7 Nti; kh 1 for a
// standard hole (oversize up to 2 mm, 3 mm from M27), 0.85 for a larger one.
// Forces a bolt (N). Below 0 when Nti is not known.
double BoltSlipRatio(double df, double holeOversize, double shear, double tension, int interfaces);
