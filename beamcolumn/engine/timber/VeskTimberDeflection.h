#pragma once
// Long-term deflection of a timber member at one point for one load
// combination: each load case's deflection with its combination and creep
// factors (j2), less a circular pre-camber, against a span-ratio limit and
// an absolute limit.
#include <vector>

struct TimberDeflectionLoadCase {
  double applied = 0;    // mm, the case's deflection at the point
  double shearDef = 0;   // mm
  double factor = 0;     // combination factor
  double creep = 1;      // creep factor j2 (or 1)
};

struct TimberDeflectionInput {
  std::vector<TimberDeflectionLoadCase> cases;
  double j6 = 1, j9 = 1;  // j9 for round timber only
  bool roundTimber = false;
  double ksysD = 1;        // deflection system factor of the combination
  double span = 0;         // mm
  double absoluteLimit = 0;  // mm, with the long-span factor already in it
  double ratioLimit = 0;     // span / deflection, e.g. 300
  bool preCamber = false;
  double camberRadius = 0, distance = 0, memberLength = 0;  // m, mm, mm
};

struct TimberDeflectionResult {
  std::vector<double> caseValues;  // each case's factored deflection, mm
  double deflection = 0;           // mm
  double preCamberDef = 0;         // mm
  double spanRatio = 0;            // span / deflection
  double checkRatio = 0;           // ratio limit / span ratio
  double deflectionRatio = 0;      // deflection / absolute limit
};

// The absolute limit of a span: the largest deflection, scaled by
// span / spanLimit for a span longer than spanLimit (once).
double TimberAbsoluteDeflectionLimit(double maxDeflection, double span, double spanLimit);

TimberDeflectionResult CheckTimberDeflection(const TimberDeflectionInput& in);
