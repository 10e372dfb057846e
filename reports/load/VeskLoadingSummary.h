#pragma once
// The load module's loading summary: one text block per load mark showing
// how its dead loads add up and which live loads apply. The same block
// prints in the "LOADING SUMMARY" report (two columns a page, marks grouped
// by location) and draws the module's results picture, where each block is
// a hot rectangle a click selects its mark by.
#include <QList>

#include "VeskDrawRoutines.h"
#include "VeskGeometryTypes.h"
#include "VeskReportDispatcher.h"

class TVeskCanvas;
class VeskLoadMemberClass;
class VeskLoadModelClass;
class VeskSystemDataClass;

// Draws the mark's block at the cursor and leaves the cursor below it (its
// Left as it was, Right the widest extent). With record set the block's
// rectangle goes into the list under the running number; the number rises
// by one in any case.
void DrawLoadMemberSummary(TVeskCanvas& canvas, TVeskRect& cursor, const VeskLoadMemberClass& member,
                           const VeskSystemDataClass& settings, int& runningNumber, TSelectRectList& hotRects,
                           bool record);
// Every mark of the model from the extent's Left and Top, grouped by
// location (roof, wall, lintel, floor, special) and in model order within a
// group, each a hot rectangle numbered from 1; Extent ends as the final
// cursor.
void DrawLoadResultsPicture(TVeskCanvas& canvas, const VeskLoadModelClass& model, const VeskSystemDataClass& settings,
                            TSelectRectList& hotRects, TVeskRect& extent);
// The marks in the order the picture and the report take them: hot
// rectangle n is the n-th.
QList<VeskLoadMemberClass*> LoadMarksInSummaryOrder(const VeskLoadModelClass& model);
// The report: every mark from a page of its own, in two columns.
void PrintLoadingSummary(TReportRun& run, const VeskLoadModelClass& model);

void RegisterLoadReportDrawers(TReportDispatchTable& table = ReportDispatchTable());
