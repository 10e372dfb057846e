#pragma once
// What the member schedules of every module share in a report run: the
// call that prints a schedule's every page on the run's printer, and the
// run over the model's schedules from the second on that have a mark to
// print ("ALL SCHEDULES" is never printed by itself), each between its
// standard forms, with its contents entry on its first page and the
// too-wide answer of the counting pass kept for the printing pass.
#include <QFont>
#include <functional>

#include "VeskReportTypes.h"
#include "VeskScheduleTableLayouter.h"

class VeskCommonBaseModelClass;
struct TReportRun;

TMemberScheduleCall MemberScheduleCallOf(TReportRun& run, VeskMemberScheduleClass* schedule);

// Both canvases of the run take the schedule font (none: as they are); the
// progress counts the marks to print; print draws one schedule.
void PrintMemberSchedules(TReportRun& run, VeskCommonBaseModelClass& model, ReportTypeSet type,
                          const VeskScheduleFontClass* font,
                          const std::function<void(const TMemberScheduleCall& call, VeskMemberScheduleClass& schedule)>& print);
