#pragma once
// The small rules of a member axis that work on plain values: deflection
// limits of a span, the roof live load on an area, the load ratio of the
// timber duration factor and the combined deflection of load cases.
#include <optional>
#include <vector>

struct DeflectionLimitValues {
  double Maximum = 0;            // mm
  double Ratio = 0;              // the limit is span / Ratio
  double CantileverMaximum = 0;  // mm
};

// The limits of a span for a load combination. own: the limits of the
// combination its deflection number names (none: the combination has no
// limits). first: the first combination's limits when they are added (the
// member checks more than the live load, and the combination is not the
// first). Spans longer than deflectionSpanLimit get their maximum in
// proportion. Without limits the defaults 10 mm and span/300 apply, except
// in limit-state strength design. Answers whether the combination has
// limits.
bool CombinationDeflectionLimits(double spanLength, double deflectionSpanLimit,
                                 const std::optional<DeflectionLimitValues>& own,
                                 const std::optional<DeflectionLimitValues>& first, bool strengthDesign,
                                 DeflectionLimitValues& out);

// A deflection's check ratio against its combination's one limit, the lesser
// of the limit in mm and span / ratio; a limit of 0 (or not a number) is not
// set. 0 when neither is set or the deflection is not a number.
double DeflectionCheckRatio(double deflection, double limit, double span, double ratio);

// A final deflection's span ratio (span / deflection; 0 at 0.01 mm or less)
// and its check ratio, however large. A deflection that is not a number
// makes no check: made is false and both ratios 0; the caller lists it and
// reads it as a failing check without a result, never a pass.
struct SpanDeflectionCheck {
  double spanRatio = 0;
  double checkRatio = 0;
  bool made = true;
};
SpanDeflectionCheck CheckSpanDeflection(double deflection, double limit, double span, double ratio);
inline constexpr const char* kDeflectionNotWorkedOut = "Deflection not checked where it is not a number";

// Roof live load in kPa on the plan area of a (mm) by b (mm) when b > 100
// and a > 0, else on the area b (m²): 0.12 + 1.8 / A, at least 0.25.
double RoofLiveLoad(double a, double b);

// The share of a combined action that is not long-term (loads with a creep
// factor above 1), 0.25 to 1.
double CombinationLoadRatio(double total, double longTerm, bool atReaction);

struct LoadCaseDeflectionTerm {
  bool Applied = false;
  double Factor = 0;
  double CreepFactor = 1;
  double Deflection = 0;  // mm
};
// The combined deflection: every applied load case with a factor, times its
// creep factor.
double CombinationDeflection(const std::vector<LoadCaseDeflectionTerm>& cases);
