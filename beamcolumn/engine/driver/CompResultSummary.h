#pragma once
// The result summary of one design case: per axis the table of results per
// load combination, chart maxima, deflection-limit and failure flags, the
// critical combination, the member maxima with their sources and the
// calculation status; before it, the per-load-case breakdown of the actions
// at every check point and the reactions in global directions.
#include <functional>

class VeskCompMemberClass;
class VeskCompCalculationDataClass;
class VeskSystemDataClass;

// The deflection limits of a span (1-based) for a combination.
struct SpanDeflectionLimits {
  double CantMax = 0;  // mm, cantilever
  double Ratio = 0;    // span / deflection must not fall below
  double Maximum = 0;  // mm
  bool hasLimits = false;
};
using SpanDeflectionLimitsFor = std::function<SpanDeflectionLimits(int combination, int span)>;

void UpdateCompResultSummary(VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                             const SpanDeflectionLimitsFor& limits);
void UpdateCheckPointResultStrings(VeskCompMemberClass& member, const VeskSystemDataClass* settings, bool drawing);
void UpdateGlobalReactions(VeskCompMemberClass& member);
// Each applied heading keeps the largest factored axial load (strength
// factors: actual; working-stress factors: elastic) its combination gives
// at a check point off the supports; the values only grow in size.
void UpdateHeadingAxialLoads(VeskCompMemberClass& member);
void UpdateCombinationSummary(VeskCompMemberClass& member, VeskCompCalculationDataClass& data, int combination);

// What a member that analyses its loads only lists as not checked.
inline constexpr const char* kLoadsOnlyNotChecked = "Design checks not run (loads analysed only)";
// ... and a member no combination of either axis loads: nothing of it was
// checked, as its design summary says.
inline constexpr const char* kNoLoadsNotChecked = "Design checks not run (no loads applied)";
// ... and one whose loads all vanish with its self weight: its checks were
// run on its own weight alone, which is no design of what it is to carry.
inline constexpr const char* kSelfWeightOnlyNotChecked = "No load applied: the member carries its self weight only";

// A member is fully checked when its last summary left no check of either
// axis out (the member's checksNotMade).
bool MemberFullyChecked(const VeskCompMemberClass& member);
