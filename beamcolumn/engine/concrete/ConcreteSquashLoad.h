#pragma once
// The squash load of a concrete column (AS 3600-2018 Cl 10.6.2.2): phi Nuo
// = phi (alpha1 f'c Ac + As fsy) bounds every axial capacity of the section,
// whatever its slenderness or moment. The column's strength checks are not
// all made, but a design axial compression above this bound fails it.
#include <QString>
#include <vector>

#include "ConcreteSectionAnalysis.h"

// Members in compression without bending (Table 2.2.2).
inline constexpr double kConcreteCompressionPhi = 0.6;

struct ConcreteSquashLoad {
  bool made = false;  // a section with an area to carry load
  double fc = 0;      // MPa
  double alpha1 = 0;
  double Ag = 0;      // mm², the gross section
  double As = 0;      // mm², the bars
  double Ac = 0;      // mm², Ag - As
  double fsy = 0;     // MPa, the bars' yield stress (area weighted)
  double Nuo = 0;     // kN
  double phiNuo = 0;  // kN
};

// 1.0 - 0.003 f'c within 0.72 .. 0.85.
double ConcreteSquashAlpha1(double fc);
ConcreteSquashLoad CalculateConcreteSquashLoad(const std::vector<ConcreteSectionPolygon>& section,
                                               const std::vector<ConcreteSectionBar>& bars, double fc);
// N* in compression over phi Nuo; 0 without a bound.
double ConcreteSquashRatio(double compression, const ConcreteSquashLoad& squash);
// The page's working of the bound, closing with its printed numbers.
QStringList ConcreteSquashLoadLines(double compression, const ConcreteSquashLoad& squash);
