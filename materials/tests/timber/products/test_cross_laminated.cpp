#include <cmath>

#include "TimberCrossLamCalculation.h"
#include "MaterialsTestSupport.h"

using namespace materials_test;

namespace {

constexpr double Pi = 3.14159265358979323846;

CrossLamLayerValues Layer(double t, bool longways) {
  CrossLamLayerValues l;
  l.Thickness = t;
  l.E = 10000;
  l.G = 500;
  l.Gr = 50;
  l.Fb = 20;
  l.Fs = 4;
  l.Fsj = 3;
  l.Density = 500;
  l.Longways = longways;
  return l;
}

std::vector<CrossLamLayerValues> Symmetric() { return {Layer(35, true), Layer(35, false), Layer(35, true)}; }

struct PanelRun {
  ManufacturedPropertiesRecord P;
  TimberCrossLamResultsSaveDataType R;
  CrossLamCalculationDetail detail;
};

PanelRun Calculate(const std::vector<CrossLamLayerValues>& layers, CrossLamPNMethodTypeSet pn,
              CrossLamPAMethodTypeSet pa = clpamt_Simple, double width = 1000, double length = 6000) {
  PanelRun run;
  CalculateCrossLamPanel(layers, pn, pa, width, length, run.P, run.R, &run.detail);
  return run;
}

TEST(CrossLaminated, SymmetricPanelEdgeCases) {
  // 35/35/35, outer layers longways, E 10000, G 500, Gr 50, Fb 20, L 6000,
  // w 1000, d = 105.
  const PanelRun k = Calculate(Symmetric(), clpnmt_K);
  const PanelRun g = Calculate(Symmetric(), clpnmt_Gamma);
  // gamma = 1 / (1 + pi² 10000 x 35000 x 35 / (6000² x 50 x 1000)) = 0.93706
  const double gamma = 1 / (1 + Pi * Pi * 10000 * 35000 * 35 / (6000.0 * 6000 * 50 * 1000));
  // EI per metre = 2 x 10000 (1000 x 35³/12 + gamma x 35000 x 35²)
  const double EIg = 2 * 10000 * (1000 * 35.0 * 35 * 35 / 12 + gamma * 35000 * 35 * 35);
  struct Case {
    const char* what;
    double value, expected, tolerance;
  } cases[] = {
      // k1 = 1 - (29/30) 35³/105³, k2 = 1 - k1 + 1/30
      {"k1", k.detail.k1, 0.96420, 5e-5},
      {"k2", k.detail.k2, 0.06914, 5e-5},
      // k3 = 1 - (29/30) 35/105, k4 = 1 - k3 + 1/30
      {"k3", k.detail.k3, 0.67778, 5e-5},
      {"k4", k.detail.k4, 0.35556, 5e-5},
      // 10000 x k1 x 1000 x 105³ / 12
      {"EI by K", double(k.R.EI_K_Method), 9.3015e11, 0.0001e11},
      {"EI_x by K", double(k.R.EI_x), 9.3015e11, 0.0001e11},
      {"z bar", g.detail.ZBar, 52.5, 1e-9},
      {"a top", g.detail.LeverArms.at(0), 35, 1e-9},
      {"a bottom", g.detail.LeverArms.at(1), -35, 1e-9},
      {"gamma", g.detail.Gammas.at(0), 0.93706, 5e-6},
      {"gamma (formula)", g.detail.Gammas.at(1), gamma, 1e-12},
      {"EI by gamma", double(g.R.EI_Gamma_method), 8.7499e11, 0.0001e11},
      {"EI by gamma (formula)", double(g.R.EI_x), EIg, 1e-3},
      // 20 x (EI / 10000) / 10⁶ / (gamma x 35 + 17.5)
      {"M+", g.P.MomentMaxPos, 34.79, 0.005},
      {"M+ (formula)", double(g.R.MaxAllowMom_pos_x), 20 * (EIg / 10000) / 1e6 / (gamma * 35 + 17.5), 1e-9},
      // a = 105 - 35 = 70; D = 35/(2 x 500 x 1000) + 35/(50 x 1000) + 35/(2 x 500 x 1000) = 7.7e-4
      {"GA", double(g.R.GA_x), 6.3636e6, 0.0001e6},
      {"GA (formula)", double(g.R.GA_x), 70.0 * 70 / 7.7e-4, 1e-3},
      {"top E", double(g.R.ETopLam), 10000, 0},
      // 500 x 105 x 1000 / 10⁶
      {"self weight", double(g.R.SelfWeight), 52.5, 1e-9},
      {"thickness X", double(g.R.EffectiveThkX), 70, 0},
      {"thickness Y", double(g.R.EffectiveThkY), 35, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.what;
  EXPECT_NEAR(g.detail.Gammas.at(0), g.detail.Gammas.at(1), 1e-12);
}

TEST(CrossLaminated, UnsymmetricLayUpLeverArms) {
  // 40 L / 20 C / 30 L / 20 C / 20 L, all E 10000, w 1000. Centres from the
  // top: 20, 50, 75, 100, 120. Longways areas 40000, 30000, 20000:
  // z bar = (40000 x 20 + 30000 x 75 + 20000 x 120) / 90000 = 60.5556;
  // a = z bar - z: 40.5556, -14.4444, -59.4444, and
  // sum A a = 1622222 - 433333 - 1188889 = 0.
  const std::vector<CrossLamLayerValues> layers = {Layer(40, true), Layer(20, false), Layer(30, true),
                                                   Layer(20, false), Layer(20, true)};
  const PanelRun g = Calculate(layers, clpnmt_Gamma);
  const double zBar = 5450000.0 / 90000;
  EXPECT_NEAR(g.detail.ZBar, zBar, 1e-9);
  ASSERT_EQ(g.detail.LeverArms.size(), 3u);
  EXPECT_NEAR(g.detail.LeverArms[0], 40.5556, 5e-5);
  EXPECT_NEAR(g.detail.LeverArms[1], -14.4444, 5e-5);
  EXPECT_NEAR(g.detail.LeverArms[2], -59.4444, 5e-5);
  const double sum = 40000 * g.detail.LeverArms[0] + 30000 * g.detail.LeverArms[1] + 20000 * g.detail.LeverArms[2];
  EXPECT_NEAR(sum, 0, 1e-6);
  // Each gamma joins the layer to its neighbour towards the centroid (the
  // 20 mm cross layer in every case): 1 / (1 + pi² E A t_c / (L² Gr 1000)).
  const double areas[] = {40000, 30000, 20000};
  double EI = 0;
  const double t[] = {40, 30, 20};
  for (int i = 0; i < 3; ++i) {
    const double gamma = 1 / (1 + Pi * Pi * 10000 * areas[i] * 20 / (6000.0 * 6000 * 50 * 1000));
    EXPECT_NEAR(g.detail.Gammas[size_t(i)], gamma, 1e-12);
    EI += 10000 * (1000 * t[i] * t[i] * t[i] / 12 + gamma * areas[i] * std::pow(g.detail.LeverArms[size_t(i)], 2));
  }
  EXPECT_NEAR(double(g.R.EI_Gamma_method), EI, 1e-3);

  // Shear analogy, cross layers with E/30 = 333.3: weights E't 400000,
  // 6666.7, 300000, 6666.7, 200000 (sum 913333.3); sum E't z = 55.5e6, so
  // z bar = 60.7664. EI_A = 82.944e9; EI_B = 664.76e9 + 0.773e9 + 60.779e9
  // + 10.262e9 + 701.724e9 = 1438.30e9; EI = 1521.24e9.
  const PanelRun s = Calculate(layers, clpnmt_SAM);
  EXPECT_NEAR(s.detail.ShearAnalogyZBar, 60.7664, 5e-5);
  EXPECT_NEAR(double(s.R.EI_SMA_method), 1521.24e9, 0.01e9);
  EXPECT_DOUBLE_EQ(double(s.R.EI_x), double(s.R.EI_SMA_method));
}

TEST(CrossLaminated, DefaultsAndDegenerateLayUps) {
  // Width and length 0: calculated for 1000 x 6000, width stored as given.
  const PanelRun zero = Calculate(Symmetric(), clpnmt_Gamma, clpamt_Simple, 0, 0);
  const PanelRun full = Calculate(Symmetric(), clpnmt_Gamma);
  EXPECT_EQ(double(zero.R.DesignWidth), 0);
  EXPECT_EQ(double(zero.R.DesignLength), 6000);
  EXPECT_DOUBLE_EQ(double(zero.R.EI_x), double(full.R.EI_x));
  EXPECT_EQ(full.P.EndReactMax, 1000);

  // All cross layers by gamma: no stiffness, the moment capacities keep
  // what the record held, the deflection figures become 999.
  PanelRun cross;
  cross.P.MomentMaxPos = 12.5;
  cross.P.MomentMaxNeg = 11;
  CalculateCrossLamPanel({Layer(35, false), Layer(35, false), Layer(35, false)}, clpnmt_Gamma, clpamt_Simple, 1000,
                         6000, cross.P, cross.R);
  EXPECT_EQ(double(cross.R.EI_Gamma_method), 0);
  EXPECT_EQ(double(cross.R.EI_x), 0);
  EXPECT_EQ(cross.P.MomentMaxPos, 12.5);
  EXPECT_EQ(cross.P.MomentMaxNeg, 11);
  EXPECT_EQ(double(cross.R.Def_1kN), 999);
  EXPECT_EQ(double(cross.R.Dynamic_f_F), 999);
  EXPECT_EQ(double(cross.R.Static_f_F), 999);
  EXPECT_TRUE(std::isfinite(double(cross.R.MaxAxial_x)));

  // A cross layer without rolling shear stiffness joins nothing.
  auto noRolling = Symmetric();
  noRolling[1].Gr = 0;
  const PanelRun loose = Calculate(noRolling, clpnmt_Gamma);
  EXPECT_EQ(loose.detail.Gammas.at(0), 0);
  EXPECT_EQ(double(loose.R.GA_x), 0);
  EXPECT_TRUE(std::isfinite(double(loose.R.MaxAxial_x)));
}

TEST(CrossLaminated, InPlaneAndVibration) {
  // Simple: EI_y = 2 x 10000 x 35 x 1000³ / 12; M_y = 2 x 0.9 x 20 x
  // (35 x 1000³/12) / 500 = 210 kNm.
  const PanelRun simple = Calculate(Symmetric(), clpnmt_Gamma);
  EXPECT_NEAR(double(simple.R.EI_y), 2 * 10000 * 35 * 1e9 / 12, 1);
  EXPECT_NEAR(double(simple.R.MaxAllowmoment_y), 210, 1e-9);
  // K: 0.9 x 20 x (1000² x 105 / 6) x k3 / 10⁶ = 315 x 0.67778 = 213.50 kNm.
  const PanelRun k = Calculate(Symmetric(), clpnmt_Gamma, clpamt_K);
  EXPECT_NEAR(double(k.R.MaxAllowmoment_y), 315 * (1 - 29.0 / 90), 1e-9);
  EXPECT_DOUBLE_EQ(double(k.R.EI_y), double(simple.R.EI_y));
  // Vibration: f = pi / (2 x 6²) x sqrt(EI / 10⁶ / 52.5); the deflection
  // under 1 kN = 6000³ / (48 EI / 1000).
  const double EI = double(simple.R.EI_x);
  const double f = Pi / 72 * std::sqrt(EI / 1e6 / 52.5);
  EXPECT_NEAR(double(simple.R.NaturalFreq), f, 1e-9);
  EXPECT_NEAR(double(simple.R.Def_1kN), 2.16e11 / (48 * EI / 1000), 1e-12);
  EXPECT_NEAR(double(simple.R.Static_f_F), double(simple.R.Def_1kN) / 2, 1e-12);
}

}  // namespace
