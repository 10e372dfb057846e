#pragma once
// The design checks of one design case: per axis the loads at loaded check
// points, the checks of every span at every check point and applied load
// combination by the span's material, then the checks after the span loop.
// Routes whose checks are not built here leave the axis marked as not fully
// checked rather than passing it.
#include "CompResultSummary.h"  // SpanDeflectionLimitsFor
#include "SteelData.h"          // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskSystemDataClass;
class VeskProgressClass;

void DesignCompMember(VeskCompMemberClass& member, const VeskSystemDataClass* settings, bool& runX, bool& runY,
                      VeskProgressClass* progress, const SpanDeflectionLimitsFor& limits);
// True when no halt is recorded at its end.
bool DesignCompMemberAxis(VeskCompMemberClass& member, const VeskSystemDataClass* settings, LoadAxisTypeSet axis,
                          VeskProgressClass* progress, const SpanDeflectionLimitsFor& limits);
void DesignSpanCombinations(VeskCompMemberClass& member, const VeskSystemDataClass* settings, LoadAxisTypeSet axis,
                            int span, const SpanDeflectionLimitsFor& limits);
void UpdatePointLoadActions(VeskCompMemberClass& member, LoadAxisTypeSet axis);
// The bearings under the member's rigid points for every applied
// combination, on the check point beside each on the sides its bearing's
// alignment leaves.
void DesignRigidPointBearings(VeskCompMemberClass& member, const VeskSystemDataClass* settings, LoadAxisTypeSet axis);

// The diameter of a round pole at a distance: growing linearly from the
// smaller size at the member start to the larger at its end, and its
// section modulus pi d³ / 32.
double RoundTimberDiameter(double width, double depth, double memberLength, double distance);
