#pragma once
// The job's "REVISION LIST": one row per revision of the job model (name,
// description, date, the user's initials), in row rt_RevisionsSchedule of
// the report and in its viewer.
#include "VeskJobScheduleTable.h"

class TReportDispatchTable;

// The four columns' fractions come from the revision settings' view data,
// the captions from their four schedule headers.
TJobScheduleResult PrintRevisionSchedule(const TJobScheduleCall& call, TVeskRect& cursor);

// The table's rows: name, decoded description, date as dd/MM/yyyy and
// initials.
std::vector<TJobScheduleRow> RevisionScheduleRows(const VeskModelClass& model);

void RegisterRevisionScheduleDrawer(TReportDispatchTable& table);
