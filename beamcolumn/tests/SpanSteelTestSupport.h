#pragma once
// A steel size with the library values of the published tables, for the
// tests of span steel and of members on steel.
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"

namespace beamcolumn_test {

// Library values of a 310UB40.4 as the steel tables give them (catalogue
// units: 10^6 mm^4, 10^3 mm^3, 10^3 mm^4, 10^9 mm^6).
inline void FillSpanSteelUB(SteelMaterialSizeClass& s) {
  s.setDepth(304);
  s.setWidth(165);
  s.setFlange_thk(10.2);
  s.setWeb_thk(6.1);
  s.setMass(40.4);
  s.setCsa(5210);
  s.setIxx(86.4);
  s.setZxx(568);
  s.setSxx(633);
  s.setRxx(129);
  s.setIyy(7.65);
  s.setZyy(92.7);
  s.setSyy(143);
  s.setRyy(38.3);
  s.setJxy(157);
  s.setIw(165);
  SteelMaterialGradeClass* g = s.GetGrade(1);
  g->setGradeValues(300);
  g->setGradeValuesWeb(320);
  g->setKf(0.949);
  g->setZex(633);
  g->setZey(139);
  g->setCompactX(QStringLiteral("C"));
  g->setCompactY(QStringLiteral("C"));
}

}  // namespace beamcolumn_test
