/*
 * Factors and sums the load cases' deflections, divides by the system factor and takes off the
 * pre-camber before any ratio is formed, so both limits are checked against the same net
 * deflection.
 */
#include "VeskTimberDeflection.h"

#include <cmath>

#include "VeskTimberFactorRules.h"

double TimberAbsoluteDeflectionLimit(double maxDeflection, double span, double spanLimit) {
  // A 20 mm limit with a 6000 mm span and a 4000 mm span limit gives 30 mm; a zero span limit
  // leaves it at 20 mm.
  return spanLimit > 1e-6 && span > spanLimit ? maxDeflection * span / spanLimit : maxDeflection;
}

TimberDeflectionResult CheckTimberDeflection(const TimberDeflectionInput& in) {
  TimberDeflectionResult out;
  if (std::fabs(in.absoluteLimit) <= 1e-6 || std::fabs(in.ratioLimit) <= 1e-6) return out;
  const double j6 = std::fabs(in.j6) > 1e-12 ? in.j6 : 1.0;
  double delta = 0;
  for (const auto& c : in.cases) {
    double d = 0;
    if (c.factor != 0) {
      d = (c.shearDef + c.applied / j6) * c.factor * c.creep;
      if (in.roundTimber) d *= in.j9;
      // A case under 0.01 mm counts as zero but still gets its entry, keeping caseValues in step
      // with in.cases.
      if (std::fabs(d) < 0.01) d = 0;
    }
    out.caseValues.push_back(d);
    delta += d;
  }
  if (std::fabs(in.ksysD) > 1e-12) delta /= in.ksysD;
  if (std::fabs(delta) > 1e-6 && in.preCamber && std::fabs(in.camberRadius) > 1e-6) {
    out.preCamberDef = TimberPreCamberAt(in.camberRadius, in.distance, in.memberLength);
    delta -= out.preCamberDef;
  }
  out.deflection = delta;
  // At 0.01 mm or less, spanRatio and checkRatio both stay 0.
  if (std::fabs(delta) > 0.01) out.spanRatio = std::fabs(in.span / delta);
  if (out.spanRatio > 1e-6) out.checkRatio = in.ratioLimit / out.spanRatio;
  // The long-span factor is already in the absolute limit: it enters once.
  out.deflectionRatio = delta / in.absoluteLimit;
  return out;
}
