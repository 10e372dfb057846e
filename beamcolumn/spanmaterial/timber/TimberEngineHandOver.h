#pragma once
// The section of sawn, laminated or round span timber as the engine reads
// it for one load axis: net and effective sizes, the section values of that
// axis and the shear offset. The caller has set the record's NumberOf,
// lamination counts and spacing.
#include "SpanMaterialData.h"
#include "TimberSectionProperties.h"

// yAxis: bending about the minor axis, the section turned a quarter.
// choiceSpacing is the gap between the choice's members side by side.
void HandOverTimberSection(const TimberSectionInput& in, const TimberSectionProperties& section, bool yAxis,
                           double choiceSpacing, SpanMaterialDataClass& record);
