#pragma once
// The composite slab's calculation report: per slab mark the input
// criteria, the checks of the positive moment region, of the negative
// region over internal supports and of the deflections, the
// recommendations and the slab sketch; and the same checks on one canvas
// for the module's results view.
#include "VeskGeometryTypes.h"
#include "VeskReportDispatcher.h"

class TVeskCanvas;
class VeskSystemDataClass;
class ZudoVevezoMemberClass;
class ZudoVevezoModelClass;

// Whether a mark prints: chosen for this print of the job, or (from the
// module) for the calculations.
bool DidudiMemberPrints(const ZudoVevezoMemberClass& member, const VeskSystemDataClass& settings);

// Prints every printed mark of the model, or the one mark, each from a new
// page (the run's first page is the one the caller opened). A mark is
// calculated first; one that cannot be designed prints its entries and the
// not-designed line with the reason.
void PrintDidudiCalculation(TReportRun& run, ZudoVevezoModelClass& model, ZudoVevezoMemberClass* only);

// The mark's results from the canvas origin, without pages; Area gets the
// text rectangle after drawing (its right the width, its bottom the height).
// The reason a mark is not designed is broken into lines of at most
// wrapWidth (0: one line).
void DrawDidudiMemberSummary(TVeskCanvas& canvas, ZudoVevezoMemberClass& member, const VeskSystemDataClass& settings,
                             TVeskRect& area, int wrapWidth = 0);

void RegisterDidudiReportDrawers(TReportDispatchTable& table = ReportDispatchTable());
