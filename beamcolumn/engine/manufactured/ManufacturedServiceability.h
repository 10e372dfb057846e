#pragma once
// Deflection, shear deflection and support bearing of manufactured timber
// spans (I-joists, webbed beams, cross-laminated panels) for one load
// combination. Plain functions of the values the caller gathers.
#include <QString>
#include <vector>

// MNail / (NumberOf x M) + 1 of a reinforced cantilever, else 0; a moment
// capacity of 0 registers code 66 and gives 0.
double GetIBeamCantileverDeflectionFactor(bool reinforcedCantilever, double mNail, double numberOf,
                                          double momentCapacity);

struct ManufacturedDeflectionCase {
  double applied = 0;   // mm, the case's bending deflection at the point
  double shearDef = 0;  // mm
  double factor = 0;    // the case's factor in the combination
  double creep = 1;
  double combination1Value = 0;  // the case's value in combination 1
};

struct ManufacturedDeflectionInput {
  std::vector<ManufacturedDeflectionCase> cases;
  double modifyDef = 0;  // the reinforced cantilever's factor; 0 or 1 change nothing
  double ksysD = 1;
  double P = 0;  // absolute limit, mm
  double Q = 0;  // span-ratio limit (span / Q)
  double span = 0;
  bool liveOnly = false;  // LiveLoadDeflectionOnly, combination 2 on, not dead-load only
  double combination1Total = 0;  // the combination 1 deflection, mm
};

struct ManufacturedDeflectionResult {
  std::vector<double> caseValues;  // ResultValue of each case
  double total = 0;                // the combination's sum over KsysD, before combination 1 is taken off
  double deflection = 0;           // D, mm
  double deflectionRatio = 0;      // D / P
  double checkRatio = 0;           // Q / (span / D)
  double spanRatio = 0;            // span / D
  bool made = true;                // false: D is not a number and no check was made
};

// The stored case deflections are not changed: the cantilever factor
// divides a copy, once per case, whatever the number of combinations.
ManufacturedDeflectionResult DesignManufacturedDeflection(const ManufacturedDeflectionInput& in);
// The span ratio, check ratio and D / P of a final deflection D (a frame
// member's includes its frame's share); D of at most 0.01 mm gives no span
// ratio, and D that is not a number no check (made false, D and the span
// ratio 0, the check ratio a failing 999).
void SetManufacturedDeflectionRatios(ManufacturedDeflectionResult& r, double D, const ManufacturedDeflectionInput& in);

// Shear deflection along a group of spans between fixed supports (or a
// cantilever from its support), from the shear at each point and the shear
// stiffness GA (N). Points are in order of distance. A step joins two
// points where deflection is checked; between supports the result is
// measured from the chord through the first and last checked points.
struct ShearDeflectionPoint {
  double distance = 0;  // mm
  double shear = 0;     // kN
  double GA = -1;       // N, the point's own; below 0 the call's
  bool checked = true;  // deflection is checked here (off at a support)
  bool hasShear = true;
};
enum class ShearDeflectionGroup { Spans, LeftCantilever, RightCantilever };
std::vector<double> ManufacturedShearDeflections(const std::vector<ShearDeflectionPoint>& points, double GA,
                                                 ShearDeflectionGroup group);

// (flangeWidth + noofPly x thickply) / flangeWidth over a reinforced
// cantilever's support; 1 elsewhere.
double StiffenedFlangeFactor(double flangeWidth, double noofPly, double thickply);

struct ManufacturedBearingInput {
  double R = 0;  // kN, the factored reaction
  double K = 1;  // capacity factor
  double s = 1;  // StiffenedFlangeFactor at the support
  double chiShear = 1;
  double manShearMax = 0, manEndReactMax = 0;
  double manInterReactMaxNoStiff = 0, manInterReactMaxStiff = 0;
  double endBearLengthMin = 0, endBearLengthMax = 0, interBearLengthMin = 0;  // mm
  double reinforcementWebStiffness = 0;  // kN
  bool endSupport = false;
  bool webbedBeam = false;
  double currentBearingLength = 0;  // kept by a webbed beam when it cannot be worked out
};

struct ManufacturedBearingResult {
  bool webStiffener = false, failed = false;
  double bearingLength = 0;
  bool hasRatio = false;  // no ratio is recorded at an end support
  double ratio = 0;
};

ManufacturedBearingResult DesignManufacturedBearing(const ManufacturedBearingInput& in);
