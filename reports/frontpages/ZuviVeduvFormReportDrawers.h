#pragma once
// The "Forms" rows of the whole-job print: "Standard forms" prints the
// front-page library's pages marked to print with the calculations (the
// job's front pages among them), "Extra forms" each module's own forms so
// marked, every form as the next pages of the main document.
#include "VeskReportTypes.h"

class TReportDispatchTable;
class ZuviVeduvPageCollectionClass;
struct TReportRun;

void RegisterFrontReportDrawers(TReportDispatchTable& table);
// The collection's pages marked to print, in order; each starts on a front
// page when both sides are printed.
void PrintFormPages(TReportRun& run, const ZuviVeduvPageCollectionClass& pages, ReportTypeSet reportType);
