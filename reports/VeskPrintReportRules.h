#pragma once
// What the print window decides without a window: which reports this job
// can print, whether the selection may be printed, and the order of the
// modules' members while it is open.
#include <QString>

#include "VeskReportDispatcher.h"

class VeskModelClass;
class VeskReportSelectClass;
class VeskSystemDataClass;

// Whether the job has what a report type prints; a type whose row has no
// drawer (its subsystem is not there yet) is never active.
bool ReportTypeActiveForJob(ReportTypeSet type, const VeskModelClass* model,
                            const TReportDispatchTable& table = ReportDispatchTable());
// Sets the active flag of every node of the selection tree.
void UpdateActiveReportItems(VeskReportSelectClass& select, const VeskModelClass* model,
                             const TReportDispatchTable& table = ReportDispatchTable());
// "Select all" of the print window: every report the job can print
// together. Of a module's "Selected" group only one report prints: the one
// the user had ticked, else the critical calculations; a report with
// nothing to print (no marks chosen for it, an appendix list without forms)
// stays unticked.
void SelectAllPrintableReports(VeskReportSelectClass& select, const VeskModelClass* model);
// The message that stops printing the selected items (application name,
// " - ", item name, then the reason), empty when printing may go on.
QString ValidateReportItemsText(VeskReportSelectClass& select, const VeskModelClass* model);
// Each module model copies its members' stored print choices into their
// current flags.
void UpdateCurrentPrintingProperties(VeskModelClass& model);
