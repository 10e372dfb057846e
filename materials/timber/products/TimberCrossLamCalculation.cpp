/*
 * Works out the stiffness, capacities, axial load and vibration figures of a panel built from
 * longways and cross layers, listed from the top face down. The gamma step runs for each panel
 * that has layers; the chosen out-of-plane method then settles EIx, and the K method also replaces
 * the bending capacities. Radius of gyration, axial load and vibration come afterwards because
 * they need that final EIx. Results build up in local copies and reach the caller's records at the
 * end.
 */
#include "TimberCrossLamCalculation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kCrossLamPi = std::numbers::pi;

// Centre of each layer measured from the top face.
std::vector<double> LayerCentres(const std::vector<CrossLamLayerValues>& layers) {
  // Layers of 40, 20 and 40 give centres at 20, 50 and 80.
  std::vector<double> z;
  double top = 0;
  for (const CrossLamLayerValues& l : layers) {
    z.push_back(top + l.Thickness / 2);
    top += l.Thickness;
  }
  return z;
}

// k1 and k2 come from cubed depth ratios and serve out-of-plane bending; k3 and k4 come from plain
// ratios and serve in-plane bending. The first of each pair applies when the outer layer is
// longways, the second when it is crossways.
struct Composition {
  double k1 = 0, k2 = 0, k3 = 0, k4 = 0;
};

// Composition factors of the full section: the cross layers count with
// E/30. Odd positions from the faces inwards alternate in sign.
Composition CompositionFactors(const std::vector<CrossLamLayerValues>& layers, double d) {
  // Three layers of 30 give d = 90 and one pass with a = 30: cb = (29/30)/27 = 0.036, so k1 =
  // 0.964 and k2 = 0.036 + 0.033 = 0.069. Below three layers the loop does not run, leaving k1 and
  // k3 at 1, k2 and k4 at 0.
  const int n = int(layers.size());
  double cb = 0, ca = 0, r = 0;
  for (int i = 1; i <= n - 2; i += 2) {
    const double e = layers[size_t(i - 1)].E;
    r = e > 0 ? (e / 30) / e : 1.0 / 30;
    double removed = 0;
    // Strips (i + 1) / 2 layers from both faces, so a is the depth of the core left. With five
    // layers, i = 3 leaves just the middle one.
    for (int j = 1; j <= (i + 1) / 2; ++j) removed += layers[size_t(j - 1)].Thickness + layers[size_t(n - j)].Thickness;
    const double a = d - removed;
    if (d > 0) {
      const double sign = (i % 4 == 1) ? 1.0 : -1.0;
      cb += sign * (1 - r) * a * a * a / (d * d * d);
      ca += sign * (1 - r) * a / d;
    }
  }
  Composition c;
  c.k1 = 1 - cb;
  c.k2 = 1 - c.k1 + r;
  c.k3 = 1 - ca;
  c.k4 = 1 - c.k3 + r;
  return c;
}

}  // namespace

void CalculateCrossLamPanel(const std::vector<CrossLamLayerValues>& layers, CrossLamPNMethodTypeSet pnMethod,
                            CrossLamPAMethodTypeSet paMethod, double width, double length,
                            ManufacturedPropertiesRecord& limitState, TimberCrossLamResultsSaveDataType& results,
                            CrossLamCalculationDetail* detail) {
  // Fields that no step below sets keep the values the caller passed in.
  ManufacturedPropertiesRecord P = limitState;
  TimberCrossLamResultsSaveDataType R = results;
  const double L = length > 0 ? length : 6000;
  const double w = width > 0 ? width : 1000;
  const int n = int(layers.size());
  double d = 0;
  for (const CrossLamLayerValues& l : layers) d += l.Thickness;
  const std::vector<double> z = LayerCentres(layers);

  double selfWeight = 0, thkX = 0, thkY = 0;
  for (const CrossLamLayerValues& l : layers) {
    selfWeight += l.Density * l.Thickness * w / 1e6;
    (l.Longways ? thkX : thkY) += l.Thickness;
  }

  CrossLamCalculationDetail info;
  double EIx = 0, sumA = 0, Em = 0, Vy = 0;
  // Without layers EIx, sumA and Em stay 0, which the later steps turn into R_x = 1, no axial load
  // and vibration values of 999.
  if (n > 0) {
    // Gamma step: the longways layers are mechanically jointed through the
    // cross layers between them. Lever arms and the centroid are both
    // measured from the top face, so unsymmetric lay-ups come out right.
    const double E0 = layers[0].E;
    double S = 0, sumEA = 0;
    for (int i = 0; i < n; ++i) {
      const CrossLamLayerValues& l = layers[size_t(i)];
      if (!l.Longways || E0 == 0) continue;
      // The area is scaled to the top layer's E, so a layer with half that E counts for half its
      // area in the centroid.
      const double Aw = l.Thickness * w * l.E / E0;
      sumA += Aw;
      S += Aw * z[size_t(i)];
      sumEA += l.E * Aw;
    }
    double zBar = 0;
    if (std::fabs(sumA) > 1e-6) {
      zBar = S / sumA;
      Em = sumEA / sumA;
    }
    info.ZBar = zBar;

    double EI = 0, tau = 0, tauR = 0, Vd = 0;
    int top = -1, bottom = -1;
    double gammaTop = 0, aTop = 0, gammaBottom = 0, aBottom = 0;
    for (int i = 0; i < n; ++i) {
      const CrossLamLayerValues& l = layers[size_t(i)];
      if (!l.Longways) continue;
      // This loop works on a strip 1000 wide; the factor w / 1000 brings the stiffness to the
      // panel's width afterwards.
      const double A = E0 != 0 ? 1000 * l.Thickness * l.E / E0 : 0;
      // Positive above the centroid, negative below; the sign decides which neighbour acts as the
      // joint. A layer centred on the centroid keeps gamma 1.
      const double a = zBar - z[size_t(i)];
      double gamma = 1;
      if (a != 0) {
        const int c = a > 0 ? i + 1 : i - 1;  // the neighbour towards the centroid
        if (c >= 0 && c < n) {
          // With E = 10000, A = 40000, a 20 thick joint, Gr = 50 and L = 6000, the added term is
          // 0.044 and gamma is 0.96. A longer span brings gamma closer to 1.
          const double Grc = layers[size_t(c)].Gr;
          // A joint without rolling shear stiffness carries nothing.
          gamma = Grc > 0 ? 1 / (1 + kCrossLamPi * kCrossLamPi * l.E * A * layers[size_t(c)].Thickness / (L * L * Grc * 1000)) : 0;
        }
      }
      EI += l.E * (1000 * std::pow(l.Thickness, 3) / 12 + gamma * A * a * a);
      // Later layers overwrite earlier ones, so the value left is that of the longways layer
      // nearest the centroid from above.
      if (a >= 0) {
        tau = l.Fs;
        tauR = l.Fs / 30;
      }
      Vd += 2.0 / 3.0 * A * l.Fsj / 1000;
      // One entry per longways layer, so positions in these lists do not match positions in
      // layers.
      info.LeverArms.push_back(a);
      info.Gammas.push_back(gamma);
      // top is set once and bottom on each pass, so they end as the outermost longways layers, or
      // as the same layer when there is just one.
      if (top < 0) {
        top = i;
        gammaTop = gamma;
        aTop = a;
      }
      bottom = i;
      gammaBottom = gamma;
      aBottom = a;
    }
    P.DirectShear = Vd;
    R.EI_Gamma_method = EI * w / 1000;
    if (top >= 0) {
      const CrossLamLayerValues& lt = layers[size_t(top)];
      const CrossLamLayerValues& lb = layers[size_t(bottom)];
      const double divTop = gammaTop * aTop + lt.Thickness / 2;
      const double divBottom = std::fabs(aBottom) * gammaBottom + lb.Thickness / 2;
      P.MomentMaxPos = std::fabs(divTop) <= 1e-6 || lt.E == 0 ? 0 : lt.Fb * (EI / lt.E) / 1e6 / divTop;
      P.MomentMaxNeg = std::fabs(divBottom) <= 1e-6 || lb.E == 0 ? 0 : lb.Fb * (EI / lb.E) / 1e6 / divBottom;
      P.MomentMax = std::min(P.MomentMaxPos, P.MomentMaxNeg) * w / 1000;
      P.F_B = std::min(lt.Fb, lb.Fb);
      const double s = tauR == 0 ? tau : std::min(tau, tauR);
      P.ShearMax = s * EI * 1000 / 1e12 * w / 1000;
    }
    Vy = sumA * tau / 1000;

    const Composition comp = CompositionFactors(layers, d);
    info.k1 = comp.k1;
    info.k2 = comp.k2;
    info.k3 = comp.k3;
    info.k4 = comp.k4;
    // Gamma, Timoshenko and shear analogy leave the bending capacities of the gamma step in place;
    // they differ only in the stiffness used.
    switch (pnMethod) {
      case clpnmt_Gamma:
      case clpnmt_Timoshenko:
        EIx = R.EI_Gamma_method;
        break;
      case clpnmt_K: {
        const double k = layers[0].Longways ? comp.k1 : comp.k2;
        R.EI_K_Method = layers[0].E * k * w * d * d * d / 12;
        P.MomentMaxPos = k * layers[0].Fb * w * d * d / 6e6;
        P.MomentMaxNeg = k * layers[size_t(n - 1)].Fb * w * d * d / 6e6;
        P.F_B = std::min(layers[0].Fb, layers[size_t(n - 1)].Fb);
        P.MomentMax = std::min(P.MomentMaxPos, P.MomentMaxNeg);
        EIx = R.EI_K_Method;
        break;
      }
      case clpnmt_SAM: {
        // Shear analogy: the cross layers count with E/30.
        double EIA = 0, weight = 0, moment = 0;
        for (int i = 0; i < n; ++i) {
          const CrossLamLayerValues& l = layers[size_t(i)];
          const double e = l.Longways ? l.E : l.E / 30;
          EIA += 1000 * e * std::pow(l.Thickness, 3) / 12;
          weight += 1000 * e * l.Thickness;
          moment += 1000 * e * l.Thickness * z[size_t(i)];
        }
        const double zs = weight != 0 ? moment / weight : 0;
        double EIB = 0;
        // A second pass is needed because the lever arms depend on zs, which is complete only
        // after the first.
        for (int i = 0; i < n; ++i) {
          const CrossLamLayerValues& l = layers[size_t(i)];
          const double e = l.Longways ? l.E : l.E / 30;
          const double a = zs - z[size_t(i)];
          EIB += 1000 * e * l.Thickness * a * a;
        }
        info.ShearAnalogyZBar = zs;
        R.EI_SMA_method = (EIA + EIB) * w / 1000;
        EIx = R.EI_SMA_method;
        sumA = weight;
        break;
      }
    }
    R.EI_x = EIx;

    // In plane: simple step, then the K-factor step when asked. Fb of the
    // outer layer, whose direction picks k3 or k4.
    double EIy = 0, My = 0;
    if (w != 0)
      for (const CrossLamLayerValues& l : layers)
        if (l.Longways) {
          EIy += l.E * l.Thickness * w * w * w / 12;
          My += 0.9 * l.Fb * (l.Thickness * w * w * w / 12) / (w / 2);
        }
    // Replaces the moment alone; EI_y remains the sum over the longways layers.
    if (paMethod == clpamt_K) My = 0.9 * layers[0].Fb * (w * w * d / 6) * (layers[0].Longways ? comp.k3 : comp.k4);
    R.EI_y = EIy;
    P.Moment_yy = My / 1e6;

    // Shear stiffness.
    const double a = d - (layers[0].Thickness + layers[size_t(n - 1)].Thickness) / 2;
    double D = 0;
    bool stiff = true;
    for (int i = 0; i < n; ++i) {
      const CrossLamLayerValues& l = layers[size_t(i)];
      const double c = (i == 0 || i == n - 1) ? 2 : 1;
      const double g = l.Longways ? l.G : l.Gr;
      // One layer without shear stiffness makes GA_x 0, and through it the axial load N, instead
      // of dropping out of the sum.
      if (g <= 0) stiff = false;
      else D += l.Thickness / (c * g * 1000);
    }
    R.GA_x = stiff && D > 0 ? a * a / D * w / 1000 : 0;
    R.ETopLam = layers[0].E;
  }

  // Axial.
  const double I = Em > 0 ? EIx / Em : 0;
  R.R_x = sumA > 0 ? std::sqrt(I / sumA) : 1;
  const double E1 = n > 0 ? layers[0].E : 0;
  const double Ncr = 0.67 * E1 * kCrossLamPi * kCrossLamPi * I / (L * L);
  // Shear flexibility lowers the buckling load: Ncr = 1.0e6 with GA_x = 7.7e6 gives about 0.87e6.
  const double N = R.GA_x > 0 ? Ncr / (1 + 1.2 * Ncr / R.GA_x) : 0;

  // Vibration.
  R.NaturalFreq = selfWeight > 0 && EIx > 0 ? kCrossLamPi / (2 * std::pow(L / 1000, 2)) * std::sqrt(EIx / 1e6 / selfWeight) : 0;
  if (EIx > 0 && R.NaturalFreq > 0) {
    // Midspan deflection under 1 kN on a simple span; the same figures give about 7.7 mm.
    R.Def_1kN = L * L * L / (48 * EIx / 1000);
    R.Dynamic_f_F = 13 / (R.NaturalFreq / std::pow(R.Def_1kN, 0.7));
    R.Static_f_F = R.Def_1kN / 2;
  } else {
    R.Def_1kN = R.Dynamic_f_F = R.Static_f_F = 999;
  }

  P.EndReactMax = P.InterReactMaxNoStiff = P.InterReactMaxStiff = 1000;
  // Copied only now, so that these fields carry the K method's moments when it was chosen.
  R.MaxAllowMom_pos_x = P.MomentMaxPos;
  R.MaxAllowMom_Neg_x = P.MomentMaxNeg;
  R.MaxAllowShear_x = P.DirectShear;
  R.MaxAllowmoment_y = P.Moment_yy;
  R.MaxAllowShear_y = Vy;
  R.MaxAllowShear_Perp = P.DirectShear;
  R.MaxAxial_x = N / 1000;
  R.DesignWidth = width;
  R.SelfWeight = selfWeight;
  R.DesignThickness = d;
  R.DesignLength = L;
  R.EffectiveThkX = thkX;
  R.EffectiveThkY = thkY;
  limitState = P;
  results = R;
  // detail is optional and may be null.
  if (detail) *detail = info;
}
