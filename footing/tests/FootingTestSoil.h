#pragma once
// A soil the footing tests make for themselves (also used by the footing
// report tests).
#include "DodeDizuSoil.h"
#include "DodeDizuSoilStrataData.h"

namespace footing_test {

// A soil of its own in the list: one bearing row from the surface down.
inline DodeDizuSoilClass* TestSoil(DodeDizuSoilStrataDataClass& soils, double q, double gamma, double phi,
                                   double c = 0) {
  DodeDizuSoilClass* soil = soils.CreateAndAddFootSoil();
  soil->setName(QStringLiteral("Test soil"));
  soil->setSoilMass(gamma);
  soil->setFrictionAngle(phi);
  soil->setSoilCohesion(c);
  while (soil->numberOfBearingPressures() > 0) soil->RemoveFootBearingPressure(soil->GetBearingPressure(1));
  DodeDizuBearingPressureClass* row = soil->CreateAndAddBearingPressure();
  row->setFoundingDepth(0);
  row->setBearingPressure(q);
  return soil;
}

}  // namespace footing_test
