#pragma once
// The beam/column member schedules: one table per schedule, a block of rows
// per mark (its name, cross sections, revision, sizes per span and the
// description with results and notes), then the schedule's note. One
// routine serves the printer, one page of a page image and CAD output.
#include <QString>
#include <QStringList>
#include <functional>

#include "VeskGeometryTypes.h"
#include "VeskScheduleTableLayouter.h"

class IVeskFormPageSource;
class TPrinter;
class TVeskCanvas;
class VeskCADDataClass;
class VeskCompMemberClass;
class VeskJobClass;
class VeskMemberScheduleClass;
class VeskModelClass;
class VeskProgressWindow;
class VeskSystemDataClass;
class TReportDispatchTable;
struct TReportRun;

using TCompScheduleCall = TMemberScheduleCall;

struct TCompScheduleResult : TMemberScheduleResult {
  // Marks taller than an empty page, drawn cut.
  QStringList cutMarks;
};

// Lays out and draws one schedule from its first page. The cursor comes in
// with the area to start in and goes out with left and top as given, right
// the table width and bottom where the schedule ends.
TCompScheduleResult PrintCompSchedule(const TCompScheduleCall& call, TVeskRect& cursor);

// Whether a schedule's deflection line names, by its last word, one of the
// mark's first 15 combinations about the X axis.
bool DeflectionFromXCombination(const VeskCompMemberClass& mark, const QString& line);

// The call that prints every page of a schedule on the run's printer.
TCompScheduleCall CompScheduleCallOf(TReportRun& run, VeskMemberScheduleClass* schedule);

// Every schedule from the second on that has a mark to print, on the run's
// printer; "ALL SCHEDULES" is never printed by itself. True.
bool PrintCompSchedules(TReportRun& run);

// The dispatcher's member-schedule row.
void RegisterCompScheduleDrawer(TReportDispatchTable& table);
