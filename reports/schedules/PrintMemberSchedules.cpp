/*
 * Walks the model's schedules and hands each one with a mark to print to the caller's print
 * function. MemberScheduleCallOf fills a call from the run, and the loop adds the too-wide
 * question and the page starter. Print drives the paging by calling that starter, which also makes
 * the contents entry.
 */
#include "PrintMemberSchedules.h"

#include "VeskCommonBaseModel.h"
#include "VeskFont.h"
#include "VeskMemberSchedule.h"
#include "VeskPageBorder.h"
#include "VeskPaintBox.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"

TMemberScheduleCall MemberScheduleCallOf(TReportRun& run, VeskMemberScheduleClass* schedule) {
  TMemberScheduleCall call;
  call.printer = run.printer;
  call.canvas = run.canvas;
  call.measureCanvas = run.measureCanvas;
  call.model = run.model;
  call.schedule = schedule;
  call.job = run.job;
  call.settings = run.settings;
  call.forms = run.forms;
  call.page = 0;
  call.recordClickAreas = true;
  call.progress = run.progress;
  // Holds a reference to run and asks for the rectangle when it is called, so the call must not
  // outlive the run.
  call.pageRect = [&run] { return run.PageRect(); };
  return call;
}

void PrintMemberSchedules(
    TReportRun& run, VeskCommonBaseModelClass& model, ReportTypeSet type, const VeskScheduleFontClass* font,
    const std::function<void(const TMemberScheduleCall& call, VeskMemberScheduleClass& schedule)>& print) {
  if (!run.canvas || !run.measureCanvas || !run.settings || !print) return;
  if (font) {
    QFont f = run.canvas->font();
    font->PasteDataTo(f);
    run.canvas->setFont(f);
    run.measureCanvas->setFont(f);
  }
  if (run.progress) run.progress->setMaxValue(model.NumberOfMembersPrintToSched());
  for (int i = 2; i <= model.numberOfMemberSchedules(); ++i) {
    VeskMemberScheduleClass* schedule = model.GetMemberSchedule(i);
    if (!schedule || !model.IsThereMemberInScheduleToPrint(schedule)) continue;
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("Schedule : ") + schedule->name(), 2);
    // The contents entry starts on the schedule's first page.
    VeskReportSummaryItemClass* entry = nullptr;
    TMemberScheduleCall call = MemberScheduleCallOf(run, schedule);
    call.askTooWide = ReportTooWideQuestion(run.counting(), quintptr(schedule));
    // Captures this pass's entry by reference, so print must not keep the call for later. Since
    // entry stays set after the first page, a schedule of three pages makes one contents entry.
    call.startPrinterPage = [&run, &entry, schedule, type](bool landscape) {
      StartReportPageInLayout(run, type, landscape);
      if (!entry && run.summary) entry = run.summary->CreateAndAddSummaryItem(run.settings, schedule->name(), QString());
    };
    PrintStandardForms(run, type, true, schedule->STDSelection());
    print(call, *schedule);
    // Comes before the closing standard forms; entry is still null when no page was started or the
    // run has no summary.
    if (entry) entry->UpdatePageCount(run.settings);
    PrintStandardForms(run, type, false, schedule->STDSelection());
  }
}
