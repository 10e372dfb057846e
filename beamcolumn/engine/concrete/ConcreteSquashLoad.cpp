/*
 * Works out the squash load of a section from its gross area and bars, the ratio of a compression
 * to it, and the printed working. The ratio and the lines both read the struct that
 * CalculateConcreteSquashLoad fills, so that comes first.
 */
#include "ConcreteSquashLoad.h"

#include <algorithm>
#include <QStringList>

// 32 MPa gives 0.904, held to 0.85; 65 gives 0.805; 100 gives 0.7, raised to 0.72.
double ConcreteSquashAlpha1(double fc) { return std::clamp(1.0 - 0.003 * fc, 0.72, 0.85); }

ConcreteSquashLoad CalculateConcreteSquashLoad(const std::vector<ConcreteSectionPolygon>& section,
                                               const std::vector<ConcreteSectionBar>& bars, double fc) {
  ConcreteSquashLoad s;
  s.fc = fc;
  s.alpha1 = ConcreteSquashAlpha1(fc);
  s.Ag = ConcreteSectionAnalysis(section, bars, fc, 0.85).sectionArea();
  double yield = 0;
  for (const ConcreteSectionBar& b : bars) {
    s.As += b.area;
    yield += b.area * b.fsy;
  }
  // Only for the printed working; Nuo uses the summed yield force, so bars of mixed strength are
  // counted exactly.
  s.fsy = s.As > 0 ? yield / s.As : 0;
  s.Ac = std::max(s.Ag - s.As, 0.0);
  // N to kN. With Ag 90000, As 1800, fc 32 and fsy 500: (0.85 x 32 x 88200 + 900000) / 1000 = 3299
  // kN, and phiNuo is 1979 kN.
  s.Nuo = (s.alpha1 * fc * s.Ac + yield) / 1000;
  s.phiNuo = kConcreteCompressionPhi * s.Nuo;
  // Guards the division in ConcreteSquashRatio, which gives 0 when this is false.
  s.made = fc > 0 && s.Ac > 0 && s.phiNuo > 1e-9;
  return s;
}

double ConcreteSquashRatio(double compression, const ConcreteSquashLoad& squash) {
  return squash.made && compression > 0 ? compression / squash.phiNuo : 0;
}

// The closing line states a failure, so call this only for a ratio above 1.
QStringList ConcreteSquashLoadLines(double compression, const ConcreteSquashLoad& s) {
  const auto n = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
  return {QStringLiteral("Squash load bound (AS 3600-2018 Cl 10.6.2.2):"),
          QStringLiteral("N* = ") + n(compression, 1) + QStringLiteral(" kN compression"),
          QStringLiteral("\u03B1\u00C81\u00C8 = 1.0 - 0.003 x ") + n(s.fc, 0) + QStringLiteral(" (0.72 .. 0.85) = ") +
              n(s.alpha1, 3),
          QStringLiteral("A\u00C8c\u00C8 = A\u00C8g\u00C8 - A\u00C8s\u00C8 = ") + n(s.Ag, 0) + QStringLiteral(" - ") +
              n(s.As, 0) + QStringLiteral(" = ") + n(s.Ac, 0) + QStringLiteral(" mm^2^"),
          QStringLiteral("\u03C6N\u00C8uo\u00C8 = ") + n(kConcreteCompressionPhi, 1) + QStringLiteral(" x (") +
              n(s.alpha1, 3) + QStringLiteral(" x ") + n(s.fc, 0) + QStringLiteral(" x ") + n(s.Ac, 0) +
              QStringLiteral(" + ") + n(s.fsy, 0) + QStringLiteral(" x ") + n(s.As, 0) + QStringLiteral(") = ") +
              n(s.phiNuo, 1) + QStringLiteral(" kN"),
          QStringLiteral("N*/\u03C6N\u00C8uo\u00C8 = ") + n(compression, 1) + QStringLiteral("/") + n(s.phiNuo, 1) +
              QStringLiteral(" = ") + n(ConcreteSquashRatio(compression, s), 2) +
              QStringLiteral(": the column fails in compression whatever the checks not made")};
}
