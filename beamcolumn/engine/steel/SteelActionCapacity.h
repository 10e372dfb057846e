#pragma once
// Shear, axial, combined and biaxial capacities of a steel span to AS
// 4100:1998 (Cl 5.11, 5.12, 6, 7, 8) and the cold-formed compression and
// tension of AS/NZS 4600:2005 (Cl 3.4, 3.2), on the engine's span record.
// Forces kN, moments kNm, lengths mm, stresses MPa.
#include <QString>

#include "SteelData.h"

class SpanMaterialDataClass;

// The ratio of a check without capacity.
inline constexpr double kSteelNoCapacity = 999.0;
// |action| / capacity: 999 for an action without capacity, 0 without action.
double SteelActionRatio(double action, double capacity);

struct SteelShearCapacity {
  double d_t_t_ratio = 0;  // web slenderness (dp/tw) sqrt(fyw/250)
  double Aw = 0;           // shear area, mm^2
  double Vw = 0, Vb = 0, Ov = 1;  // yield, buckling capacity and alpha_v
  double fvmOverFva = 0;   // peak over average web shear stress (tees and angles)
  double Vv = 0;           // nominal shear capacity, kN
};

// Nominal shear capacity about the axis. effWebDepth is the depth left at
// the check point after web holes (the full depth without any). Webs yield at
// their own fyw. Tubes take the areas of Cl 5.11.4: an RHS or SHS its two
// webs' 2(d - 2t)t, a CHS 0.36 fy Ae.
// The yield stress of the shear area (Cl 5.11.4): the web's, the flanges'
// where they are the webs (an I or channel section about y).
double SteelShearYield(const SpanMaterialDataClass& m, LoadAxisTypeSet axis);
SteelShearCapacity CalculateSteelShearCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis,
                                               double effWebDepth);

// Cl 5.12.3 shear with bending: Vvm = Vv (M* <= 0.75 phi Ms), else
// Vv (2.2 - 1.6 M*/(phi Ms)), 0 when that is not positive.
double SteelShearBendingCapacity(double Vv, double Mstar, double phiMs);

struct SteelShearBendingCheck {
  double momentRatio = 0;  // M*/(phi Ms), on the section capacity
  double Vvm = 0;          // the shear capacity with the moment, kN
  double factor = 1;       // Vvm/Vv
  double shearRatio = 0;   // V*/(phi Vvm)
  double ratio = 0;        // the check's ratio
};
// Shear with bending on the section capacity Ms, never the member's Mb.
// AS 4100 Cl 5.12.3: V* <= phi Vvm, and the ratio is V*/(phi Vvm); the
// clause holds up to M* = phi Ms, past it the section has failed in
// bending and the ratio is the larger of both. AS/NZS 4600 Cl 3.3.5(a) for
// the cold-formed kinds (webs without transverse stiffeners): (M*/phi
// Ms)^2 + (V*/phi Vv)^2. Mstar is one member's moment, Ms one member's
// capacity; Vstar and Vv are of all of them.
SteelShearBendingCheck CheckSteelShearBending(bool coldFormed, double Vstar, double Mstar, double phiV, double Vv,
                                              double phiM, double Ms);

struct SteelCompressionCapacity {
  double lamn = 0, alphaA = 0, lam = 0, eta = 0, xi = 0, alphaC = 1;
  double Nc = 0;  // kN
};

// Cl 6.3.3: member capacity alpha_c Ns for effective length Le and radius r;
// Le <= 0 gives Ns.
SteelCompressionCapacity CalculateCompressionCapacity4100(double Le, double fy, double r, double alphaB, double Ns,
                                                          double kf);
// Section capacity Ns = kf An fy of all the pieces (kf of SteelFormFactor;
// 0 when it is not known), kN; the cold-formed kinds Ae fy (AS/NZS 4600).
double SteelSquashLoad(const SpanMaterialDataClass& m);
// Tables 6.3.3(1) (kf 1) and 6.3.3(2) (kf < 1): alpha_b of the kind; tubes
// by how they were formed (rst_SR hot-formed or stress-relieved).
double SteelAlphaB(SteelType kind, double kf, ResidualStressTypeSet residual = rst_CF);
// AS/NZS 4600 Cl 3.4.1 flexural buckling of one member (slenderness Le/r of
// that member), times the number of members side by side, kN.
double CalculateCompressionCapacity4600(const SpanMaterialDataClass& m, double Le, double r);
// Tension capacity, kN: AS 4100 Cl 7.2 and AS/NZS 4600 Cl 3.2, the lesser of
// gross yield and net-section fracture at the grade's tensile strength.
double SteelTensionCapacity(const SpanMaterialDataClass& m);

// Cl 8.3.2 / 8.3.3: section capacity reduced by axial force (N* magnitude,
// compression or tension). The 1.18 (x) and 1.19 (y) forms hold only for
// compact doubly symmetric I-sections and RHS/SHS with kf = 1, never above Ms.
double SteelReducedSectionCapacity(const SpanMaterialDataClass& m, LoadAxisTypeSet axis, double Ms, double Nstar,
                                   bool compression, double phiN, bool compact);
// Cl 8.4.4.1 (compression): Mox = Mbx (1 - N*/(phi Ncy)); Cl 8.4.4.2
// (tension): min(Mrx, Mbx (1 + N*/(phi Nt))).
double SteelOutOfPlaneCapacity(double Mb, double Mr, double Nstar, bool compression, double phiNcyOrNt);
// Combined ratio: the larger of the section's |M*|/(phi Mr) and the member's
// |M*|/(phi Mo); 999 without capacity.
double SteelCombinedRatio(double Mstar, double phiM, double Mr, double Mo);

struct SteelBiaxialInput {
  double Nstar = 0;  // signed, negative in compression
  double Mx = 0, My = 0;
  double phi = 0.9;
  double Ns = 0, Nt = 0;      // section capacities of compression and tension
  double Msx = 0, Msy = 0;    // section moment capacities
  double Mrx = 0, Mry = 0;    // reduced by axial force
  double Mcx = 0, Miy = 0;    // member: min(Mix, Mox) about x, Miy about y
};
struct SteelBiaxialRatio {
  double section = 0, member = 0;
  double ratio() const { return section > member ? section : member; }
};
// Cl 8.3.4 and 8.4.5.1 on the magnitudes of the moments: the section ratio
// is the linear sum, never below the 1.4-power form on Mrx and Mry; the
// member ratio (|Mx*|/phi Mcx)^1.4 + (|My*|/phi Miy)^1.4. 999 for a term
// without capacity.
SteelBiaxialRatio SteelBiaxialBendingRatio(const SteelBiaxialInput& in);
