#pragma once
// The drawing results of a member: the denser drawing check points rebuilt,
// solved and checked for deflection, then folded into the envelope of a
// design group of studs when the envelope is shown.
#include <functional>

#include "CompResultSummary.h"  // SpanDeflectionLimitsFor
#include "SteelData.h"          // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskSystemDataClass;

// Builds and solves the drawing check points of an axis that has
// calculation check points (the axis analysis does this).
using DrawingPointSolver = std::function<void(VeskCompMemberClass&, LoadAxisTypeSet)>;

void UpdateCompResultEnvelope(VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                              const DrawingPointSolver& solve, const SpanDeflectionLimitsFor& limits);
void DesignSpanDrawingDeflections(VeskCompMemberClass& member, const VeskSystemDataClass* settings,
                                  LoadAxisTypeSet axis, int span, const SpanDeflectionLimitsFor& limits);
// Special points back to their own distance, auxiliary points removed; the
// drawing list then widens the envelope when the member asks for it and the
// settings show it.
void TidyCheckPoints(VeskCompMemberClass& member, const VeskSystemDataClass* settings, bool drawing);
