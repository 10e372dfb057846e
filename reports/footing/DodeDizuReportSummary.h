#pragma once
// The footing design summary: the mark, a table with a column per load
// combination (actions, bearing pressures, ratios), the warnings, the
// stress-ratio limit, the size adopted and the founding soil; and the
// calculation summary report, two marks to a page.
#include "VeskGeometryTypes.h"

class DodeDizuMemberClass;
class DodeDizuModelClass;
class TVeskCanvas;
class VeskSystemDataClass;
struct TReportRun;

// One mark's summary from the frame's top left; the frame's right and
// bottom widen to what the summary reached. Paper adds the drawing.
void DrawFootDesignSummary(TVeskCanvas& canvas, DodeDizuMemberClass& member, TVeskRect& frame,
                           const VeskSystemDataClass& settings, bool paper);

// A ratio cell: empty for 0, "fail" from 998 on, else the rounded ratio.
QString FootSummaryRatioText(const VeskSystemDataClass& settings, double ratio);

// Every printed mark of the model, or the one mark; odd summaries open a
// page in its upper half, even ones take the lower half.
void PrintFootCalculationSummary(TReportRun& run, DodeDizuModelClass& model, DodeDizuMemberClass* only);
