#pragma once
// The concrete checks at one check point and load combination: bending
// strength from the section analysis, and the deflection of the elastic
// analysis. They work on the result containers the engine fills; the
// caller hands in the combination factors of each load case.
#include <memory>
#include <vector>

#include "ConcreteBendingCapacity.h"
#include "VeskCommonTypes.h"

class VeskCompBasicCheckPointClass;
class VeskCompCheckPointClass;
class CriticalValuesClass;
class VeskRoundingClass;
class VeskCompLoadCaseCollectionClass;
class QString;
struct ConcreteServiceStiffness;

inline constexpr const char* kConcreteStandardText = "AS3600";

// The factor of each load case in a combination for a design text.
std::vector<double> CombinationCaseFactors(const VeskCompLoadCaseCollectionClass& lc, int combination,
                                           const QString& designType);

// While one lives the load cases and their factors stand still (a design
// pass and its summary): CombinationCaseFactors reads each combination's
// factors for a design text once, not again at every check point.
class CaseFactorScope {
 public:
  CaseFactorScope();
  ~CaseFactorScope();
  CaseFactorScope(const CaseFactorScope&) = delete;
  CaseFactorScope& operator=(const CaseFactorScope&) = delete;
  struct Factors;
  Factors& factors() { return *p_Factors; }

 private:
  std::unique_ptr<Factors> p_Factors;
  CaseFactorScope* p_Outer;
};

// Sum over the load cases of factor × unfactored action; factors[0] is load
// case 1. A point without the action gives 0.
double ConcreteCombinationAction(const VeskCompBasicCheckPointClass& point, ActionTypeSet type,
                                 const std::vector<double>& factors);

// Writes the bending ratio into the point's moment record for the
// combination and the section values into its AS 3600 record; a section
// that is not ductile or has no tension bars gets 999 and a line saying
// why. Returns the ratio.
double CheckConcreteSection(VeskCompCheckPointClass& point, int combination, double designMoment,
                            const ConcreteBendingCapacity& capacity);

struct ConcreteDeflectionInputs {
  std::vector<double> factors;      // this combination's, per load case
  std::vector<double> deadFactors;  // combination 1's, taken off under the live-load rule
  bool liveLoadDeflectionOnly = false;
  bool liveOnly = false;  // combination 2 or later and not dead load only
  double length = 0;      // span (or design) length the span ratio is taken over, mm
  const VeskRoundingClass* distanceRound = nullptr;
  // A cracked concrete member's stiffness in service (AS 3600 Cl 8.5.3):
  // this combination's and combination 1's, which the live-load rule takes
  // off. Without stiffnessRequired the elastic deflection stands (steel);
  // with it and no stiffness the check is not made.
  bool stiffnessRequired = false;
  const ConcreteServiceStiffness* stiffness = nullptr;
  const ConcreteServiceStiffness* deadStiffness = nullptr;
};

// The deflection record of the point for the combination: the deflection,
// its ratio to the limit (0 with a zero limit), the check ratio, and the
// combination's critical values when given. Each case's share keeps its
// elastic deflection times its factor; the deflection checked takes the
// cracked stiffness given, and the creep of its sustained share unless the
// live-load rule makes it the short-term part alone: that combination's
// deflection less combination 1's. False when the deflection is not a
// number or the stiffness it needs was not worked out: no check was made,
// and the caller lists it.
bool CheckCombinationDeflection(VeskCompBasicCheckPointClass& point, int combination, double deflectionLimit,
                                double ratioLimit, const ConcreteDeflectionInputs& inputs,
                                CriticalValuesClass* critical);
