#pragma once
// The beam/column module's report drawers in the dispatcher's rows: the
// calculation summary, the critical and all calculation pages and the
// reaction reports.
#include "VeskReportDispatcher.h"

struct TReportRun;
class VeskCompMemberClass;
class VeskSystemDataClass;

// Whether a member prints in the module's calculation reports: chosen for
// this print (or, from the module, for the calculations) and of a designed
// kind.
bool CompMemberPrints(const VeskCompMemberClass& member, const VeskSystemDataClass& settings);

void RegisterCompReportDrawers(TReportDispatchTable& table = ReportDispatchTable());
