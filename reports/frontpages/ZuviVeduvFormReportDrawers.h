#pragma once
// The "Forms" rows of the whole-job print: "Standard forms" prints the
// front-page library's pages marked to print with the calculations (the
// job's front pages among them), "Extra forms" each module's own forms so
// marked, every form as the next pages of the main document. A library form
// marked "Print as assigned" prints, on the hard-copy printer, on its own
// printer instead, and one marked "Print to new PDF" prints, on the PDF
// printer, into a PDF file of its own; both after the main document.
#include "VeskReportTypes.h"

class TReportDispatchTable;
class VeskModelClass;
class ZuviVeduvPageCollectionClass;
struct TReportRun;

void RegisterFrontReportDrawers(TReportDispatchTable& table);
// The collection's pages marked to print, in order, less the library's
// forms routed away; each starts on a front page when both sides are
// printed.
void PrintFormPages(TReportRun& run, const ZuviVeduvPageCollectionClass& pages, ReportTypeSet reportType);
// Whether the job has forms for the rows: front pages its front model
// includes ("Standard forms"), forms of a module's own ("Extra forms").
bool JobHasStandardForms(const VeskModelClass& model);
bool JobHasExtraForms(const VeskModelClass& model);
