#include "VeskTimberFactorRules.h"

#include <algorithm>
#include <cmath>

namespace {

struct TimberFactorSlotRow {
  std::array<int, 8> limitState, workingStress;
};

// By StressTypeSet value.
constexpr TimberFactorSlotRow kTimberFactorSlotRows[] = {
    {{1, 4, 6, 9, 12}, {1, 2, 4, 5, 6, 9, 11, 12}},        // st_Bend
    {{1, 4, 5, 6, 11}, {1, 2, 4, 5, 6, 11}},               // st_Tens
    {{1, 4, 6}, {1, 2, 4, 5, 6}},                          // st_Shear
    {{1, 4, 5, 6, 112, 212}, {1, 2, 4, 5, 6, 112, 212}},   // st_Comp
    {{1, 4, 6, 7}, {1, 2, 4, 5, 6, 7}},                    // st_CompPerp
    {{1, 4, 5, 6}, {1, 2, 4, 5, 6, 12}},                   // st_JntShr
    {{}, {}},                                              // st_Deflect
    {{}, {}},                                              // st_Static
    {{}, {}},                                              // st_Dynamic
    {{1, 6}, {}},                                          // st_Cpar
    {{1, 4, 6, 9, 112}, {}},                               // st_Notch
    {{101, 16, 17}, {101, 16, 17}},                        // st_BoltJnt
    {{101, 13, 14, 16, 17}, {101}},                        // st_NailJnt
    {{101, 13, 14, 16, 17}, {101}},                        // st_ScrewJnt
    {{1, 11}, {1, 11}},                                    // st_TensPerp
    {{101, 13, 14, 16, 17}, {101}},                        // st_NailPlate
};

// Linear interpolation in a table of increasing x, held constant outside.
template <std::size_t N>
double TimberTableInterpolate(const double (&xs)[N], const double (&ys)[N], double x) {
  if (x <= xs[0]) return ys[0];
  for (std::size_t i = 1; i < N; ++i) {
    if (x <= xs[i]) {
      const double span = xs[i] - xs[i - 1];
      if (span < 1e-12) return ys[i - 1];
      return ys[i - 1] + (ys[i] - ys[i - 1]) * (x - xs[i - 1]) / span;
    }
  }
  return ys[N - 1];
}

// Seasoned at 15 per cent or less, unseasoned at 25 or more; partly seasoned
// timber in between takes the constants linearly between the two rows.
double TimberSeasonedBlend(double seasoned, double unseasoned, int moisture) {
  if (moisture <= 15) return seasoned;
  if (moisture >= 25) return unseasoned;
  return seasoned + (moisture - 15) / 10.0 * (unseasoned - seasoned);
}

struct TimberNamedRho {
  const char* name;
  double bendS, bendU, compS, compU;
};

constexpr TimberNamedRho kTimberNamedRhos[] = {
    {"F2", 0.6, 0.7, 0.67, 0.82},    {"F3", 0.7, 0.8, 0.77, 0.92},     {"F4", 0.8, 0.9, 0.87, 1.02},
    {"F5", 0.82, 0.91, 0.91, 1.07},  {"F7", 0.86, 0.96, 0.92, 1.08},   {"F8", 0.89, 0.99, 1.0, 1.16},
    {"F11", 0.98, 1.07, 1.02, 1.18}, {"F14", 0.98, 1.08, 1.05, 1.21},  {"F17", 0.98, 1.08, 1.08, 1.25},
    {"F22", 1.05, 1.15, 1.12, 1.28}, {"F27", 1.08, 1.17, 1.14, 1.31},  {"F34", 1.12, 1.21, 1.17, 1.34},
    {"MGP10", 0.75, 0.75, 0.96, 0.96}, {"MGP12", 0.85, 0.85, 0.98, 0.98}, {"MGP15", 0.91, 0.91, 0.99, 0.99},
    {"A17", 0.95, 0.95, 1.1, 1.1},
};

}  // namespace

std::array<int, 8> TimberFactorSlots(StressTypeSet kind, bool limitState) {
  const auto& row = kTimberFactorSlotRows[static_cast<int>(kind)];
  return limitState ? row.limitState : row.workingStress;
}

TimberMoistureFactors TimberFactorK4(const TimberMoistureInput& in) {
  TimberMoistureFactors out;
  const double emc = in.emc;
  // Glued-laminated and LVL timber lose strength only above EMC 15; the
  // linear forms would give more than 1 below it (AS 1720.1 Cl 2.4.2.3).
  if (in.code == mct_NewZealand) {
    if (in.glulamOrLVL) {
      out.k4 = std::min(1.0, std::max(0.6, 1 - 0.4 * (emc - 15) / 10));
      out.j6 = std::min(1.0, std::max(0.86, 1 - 0.14 * (emc - 15) / 10));
      out.k4TensShear = std::min(1.0, std::max(0.8, 1 - 0.2 * (emc - 15) / 10));
    } else if (in.limitState && in.emc > 15) {
      out.k4 = std::max(0.7, 1 - 0.3 * (emc - 15) / 10);
    }
    return out;
  }
  if (in.moisture > 15) {
    // Unseasoned timber that dries in service (Table 2.5).
    if (in.remainsGreen) return out;
    // AS 1720.1 Table 2.5 by least dimension, linear in between.
    static constexpr double kLeast[] = {38, 50, 75, 100};
    static constexpr double kK4[] = {1.15, 1.10, 1.05, 1.00};
    out.k4 = TimberTableInterpolate(kLeast, kK4, in.leastDimension);
    return out;
  }
  if (in.glulamOrLVL) {
    out.k4 = std::min(1.0, std::max(0.7, 1.45 - 0.03 * emc));
    out.j6 = std::min(1.0, std::max(0.8, 1.3 - 0.02 * emc));
    out.k4TensShear = std::min(1.0, std::max(0.8, 1.3 - 0.02 * emc));
  } else if (in.limitState && in.emc > 15) {
    out.k4 = std::max(0.7, 1 - 0.3 * (emc - 15) / 10);
  }
  return out;
}

double TimberFactorK5(MaterialCodeTypeSet code, bool limitState, int moisture, int emc) {
  // Working stress: from 1 at EMC 15 linearly down to 25/39 (1/1.56) at EMC 25.
  constexpr double kFloor = 25.0 / 39.0;
  if (code != mct_Australia || limitState || moisture > 15 || emc <= 15) return 1.0;
  // Wetter than EMC 25 stays at the unseasoned value: returning to 1 there
  // would give back the full seasoned stress to the wettest timber.
  return std::max(kFloor, 1 - (emc - 15) / 10.0 * (1 - kFloor));
}

double TimberFactorK6(MaterialCodeTypeSet code, bool applyTemperature) {
  return applyTemperature && code == mct_Australia ? 0.9 : 1.0;
}

double TimberSharingFactorG(int elements) {
  // AS 1720.1 Table 2.7: g31 and g32 by the number of elements, 10 or more 1.33.
  static constexpr double kG[] = {1.0, 1.14, 1.2, 1.24, 1.26, 1.28, 1.3, 1.31, 1.32, 1.33};
  return kG[std::clamp(elements, 1, 10) - 1];
}

double TimberFactorK8(int laminations) { return TimberSharingFactorG(laminations); }

double TimberFactorK9(bool glulamOrLVL, bool cantilever, int n1, int n2, double spacing, double span) {
  if (glulamOrLVL || cantilever) return 1.0;
  n1 = std::max(n1, 1);
  n2 = std::max(n2, 1);
  double s = n2 == 1 ? 0.0 : spacing;
  if (2 * s > span) s = std::floor(span / 2);
  const double g31 = TimberSharingFactorG(n1);
  const double g32 = TimberSharingFactorG(n2);
  // Cl 2.4.5.3: k9 = g31 + (g32 - g31)(1 - 2s/L), at least g31.
  const double share = span > 1e-6 ? 1 - 2 * s / span : 0.0;
  return std::max(g31, g31 + share * (g32 - g31));
}

QStringList TimberNoSystemNote(bool glulamOrLVL, bool cantilever, int gridElements) {
  // The member's grid lines are the members of its system: with fewer than
  // two, N2 = N1 and k9 = g31 whatever the spacing.
  if (glulamOrLVL || cantilever || gridElements >= 2) return {};
  return {QStringLiteral("No load-sharing system given: k9 = g31 (AS 1720.1 Cl 2.4.5.3)."),
          QStringLiteral("Its members: \"Set grid\" (two or more); their spacing: SPC.")};
}

TimberRoundFactors TimberRoundFactorsK20J9(double avgDiameter, bool radiataPine) {
  static constexpr double kD[] = {75, 100, 125, 150, 175, 200, 225, 250};
  static constexpr double kOther[] = {0.8, 0.9, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  static constexpr double kRadiata[] = {0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0, 1.0};
  const double v = TimberTableInterpolate(kD, radiataPine ? kRadiata : kOther, avgDiameter);
  return {v, v};
}

TimberShavingFactors TimberRoundFactorsK21(bool poleShaved, bool radiataPine) {
  if (!poleShaved) return {};
  return radiataPine ? TimberShavingFactors{0.9, 1.0, 0.75, 0.75} : TimberShavingFactors{0.95, 1.0, 0.85, 0.85};
}

double TimberBearingFactorK7(MaterialCodeTypeSet code, double length) {
  static constexpr double kLAu[] = {12, 25, 50, 75, 125, 150};
  static constexpr double kKAu[] = {1.75, 1.4, 1.2, 1.15, 1.05, 1.0};
  static constexpr double kLNz[] = {10, 25, 50, 75, 100, 150};
  static constexpr double kKNz[] = {1.9, 1.6, 1.3, 1.15, 1.06, 1.0};
  if (!std::isfinite(length) || length >= 150) return 1.0;
  return code == mct_NewZealand ? TimberTableInterpolate(kLNz, kKNz, length)
                                : TimberTableInterpolate(kLAu, kKAu, length);
}

double TimberStabilityFactorK12(double rho, double slenderness) {
  if (std::fabs(rho) <= 1e-6) return 1.0;
  const double x = rho * slenderness;
  if (!std::isfinite(x)) return 0.0;  // the product then halts the member
  if (x <= 10) return 1.0;
  if (x <= 20) return 1.5 - 0.05 * x;
  return 200 / (x * x);
}

double TimberStabilityFactorK12NZ(bool remainsGreen, double slenderness) {
  struct Row {
    double c0, c1, c2, c3, a, b;
  };
  static constexpr Row kGreen{0.45, 0.1237, -0.0082, 0.00013333333333333334, 251.4, -1.933};
  static constexpr Row kOther{0.21, 0.175, -0.0116, 0.0002, 235.5, -1.937};
  const Row& r = remainsGreen ? kGreen : kOther;
  const double x = slenderness;
  if (!std::isfinite(x)) return 0.0;
  if (x <= 10) return 1.0;
  if (x <= 25) return r.c0 + r.c1 * x + r.c2 * x * x + r.c3 * x * x * x;
  return r.a * std::pow(x, r.b);
}

double TimberMaterialConstantRho(bool limitState, bool bending, int moisture, double e, double f, double loadRatio) {
  struct Coefficients {
    double c, e1, e2;
  };
  // [limit state][bending][seasoned]
  static constexpr Coefficients kRho[2][2][2] = {
      {{{13.82, -0.3669, -0.146}, {17.72, -0.4083, -0.074}},   // working stress: compression u, s
       {{18.63, -0.4353, -0.11}, {24.72, -0.4798, -0.061}}},   // working stress: bending u, s
      {{{9.29, -0.367, -0.146}, {11.39, -0.408, -0.074}},      // limit state: compression u, s
       {{11.63, -0.435, -0.11}, {14.71, -0.48, -0.061}}},      // limit state: bending u, s
  };
  if (f <= 0) f = 1;
  // r = 0 (permanent action alone) would make r^e2 infinite; Appendix E
  // tabulates rho from r = 0.25 upwards, so smaller ratios take 0.25.
  const double r = std::max(loadRatio, 0.25);
  const double ratio = std::max(e, 0.0) / f;
  auto value = [&](const Coefficients& k) {
    return ratio > 0 ? k.c * std::pow(ratio, k.e1) * std::pow(r, k.e2) : 0.0;
  };
  const auto& row = kRho[limitState ? 1 : 0][bending ? 1 : 0];
  return TimberSeasonedBlend(value(row[1]), value(row[0]), moisture);
}

std::optional<double> TimberNamedGradeRho(const QString& grade, bool bending, int moisture) {
  const QString name = grade.trimmed();
  for (const auto& row : kTimberNamedRhos) {
    if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) != 0) continue;
    return bending ? TimberSeasonedBlend(row.bendS, row.bendU, moisture)
                   : TimberSeasonedBlend(row.compS, row.compU, moisture);
  }
  return std::nullopt;
}

double TimberMomentRatioFactorG(double beta, bool supportTorsion) {
  static constexpr double kBeta[] = {-1, -0.5, 0, 0.5, 1};
  static constexpr double kFree[] = {8.0, 7.3, 5.5, 4.1, 3.1};
  static constexpr double kTorsion[] = {14.0, 14.0, 11.1, 8.2, 6.3};
  if (!std::isfinite(beta)) beta = 1;
  if (std::fabs(beta) > 1) beta = 1 / beta;
  return TimberTableInterpolate(kBeta, supportTorsion ? kTorsion : kFree, beta);
}

double TimberSlendernessFromCriticalMoment(double eIxx, double designDepth, double mcr) {
  const double denominator = designDepth / 2 * mcr;
  if (std::fabs(denominator) < 1e-12) return 0.0;
  const double s = std::sqrt(std::fabs(1.1 * eIxx / denominator));
  return std::isfinite(s) ? s : 0.0;
}

double TimberPreCamberAt(double radius, double distance, double length) {
  const double r = radius * radius;
  const double h = std::fabs(length / 1000) / 2;
  const double g = r > h * h ? std::sqrt(r - h * h) : 0.0;
  const double e = std::pow(std::fabs(distance / 1000) - h, 2);
  const double f = r > e ? std::sqrt(r - e) : 0.0;
  return (f - g) * 1000;
}
