/*
 * Turns weld, bolt and ply properties into design capacities, and pairs of bolt actions into
 * utilisation ratios; the functions keep no state, and the slip ratio builds on the tabulated
 * installation tension.
 */
#include "ConnectCapacities.h"

#include <cmath>

#include "BoltData.h"
#include "ConnectDesignGuard.h"
#include "VeskWeld.h"

double WeldCapacityFactor(const VeskWeldClass* weld) { return weld && weld->category() == wct_SP ? 0.8 : 0.6; }

// Dividing by root 2 turns leg size into throat: 0.8, 490 MPa and 6 mm give about 998 N/mm.
double FilletWeldCapacityPerMm(double phi, double fuw, double size) {
  return phi * 0.6 * fuw * size / std::sqrt(2.0);
}

double BoltShearCapacity(const BoltDataClass* bolts) { return bolts ? bolts->Vf() : 0.0; }

double BoltTensionCapacity(const BoltDataClass* bolts) { return bolts ? bolts->Ntf() : 0.0; }

// End tear-out governs once ae is below 3.2 df, 64 mm for a 20 mm bolt.
double PlyBearingCapacity(double df, double tp, double fup, double ae) {
  return 0.9 * std::min(3.2 * df * tp * fup, ae * tp * fup);
}

double PlateShearYieldCapacity(double fy, double width, double thickness) { return 0.9 * 0.6 * fy * width * thickness; }

double CombinedShearTensionRatio(double shear, double phiVf, double tension, double phiNtf) {
  const double v = ConnectDivide(shear, phiVf, "bolt shear capacity");
  const double n = ConnectDivide(tension, phiNtf, "bolt tension capacity");
  return v * v + n * n;
}

double BoltInstallationTension(double df) {
  static const struct {
    double df, Nti;
  } table[] = {{16, 95e3}, {20, 145e3}, {24, 210e3}, {30, 335e3}, {36, 490e3}};
  for (const auto& row : table)
    if (std::fabs(df - row.df) < 1e-6) return row.Nti;
  // An unlisted diameter yields 0, which BoltSlipRatio must catch before dividing by it.
  return 0;
}

double BoltSlipRatio(double df, double holeOversize, double shear, double tension, int interfaces) {
  const double Nti = BoltInstallationTension(df);
  // -1 means no ratio could be worked out, so callers must test for it before comparing with 1.
  if (Nti <= 0) return -1;
  const double kh = holeOversize <= (df >= 27 ? 3.0 : 2.0) + 1e-6 ? 1.0 : 0.85;
  // In newtons, so shear and tension must be too: one interface, 20 mm bolt, kh 1 gives 35525 N.
  const double phiVsf = 0.7 * 0.35 * interfaces * Nti * kh;
  return ConnectDivide(std::fabs(shear), phiVsf, "bolt slip capacity") + std::fabs(tension) / (0.7 * Nti);
}
