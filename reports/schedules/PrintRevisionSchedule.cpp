/*
 * Turns the job model's revisions into the rows of a job schedule table and passes them on with
 * the title, column fractions and width from the revision settings. The registered drawer supplies
 * the report's row count and hands PrintRevisionSchedule over as the routine that draws.
 */
#include "PrintRevisionSchedule.h"

#include "VeskModel.h"
#include "VeskReportDispatcher.h"
#include "VeskRevision.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "VeskViewData.h"

std::vector<TJobScheduleRow> RevisionScheduleRows(const VeskModelClass& model) {
  std::vector<TJobScheduleRow> rows;
  for (int i = 1; i <= model.numberOfRevisions(); ++i) {
    const VeskRevisionClass* r = model.GetRevision(i);
    // An index without a revision is skipped, so there can be fewer rows than numberOfRevisions.
    if (!r) continue;
    // A revision never dated has no date to print.
    const QString date = r->creationDate() > 0 ? DateToText(r->creationDate()) : QString();
    rows.push_back({r->name(), {r->GetDecodedDescription(), date, r->userInitials()}});
  }
  return rows;
}

TJobScheduleResult PrintRevisionSchedule(const TJobScheduleCall& call, TVeskRect& cursor) {
  const VeskRevisionSystemDataClass* schedule = call.settings ? call.settings->revisionSystemData() : nullptr;
  // Without settings, revision data or view data the result is empty and the cursor stays as it
  // came in.
  if (!schedule || !schedule->scheduleViewData()) return {};
  const VeskViewDataClass& view = *schedule->scheduleViewData();
  TJobScheduleTable table;
  table.title = QStringLiteral("REVISION LIST");
  table.fractions = {view.firstColWidth(), view.secondColWidth(), view.thirdColWidth()};
  table.totalWidth = view.totalWidth();
  // A missing model leaves the rows empty, yet the table still goes to PrintJobScheduleTable with
  // its title and widths.
  if (call.model) table.rows = RevisionScheduleRows(*call.model);
  table.progressLabel = QStringLiteral("revision : ");
  table.tooWideQuestion = QStringLiteral(
      "Revision is too wide to fit on the page.\r\nAutomatically reduce width of the Revisionto fit (Yes)\r\n"
      "or print in LandScape Mode (No)");
  return PrintJobScheduleTable(call, *schedule, table, cursor);
}

void RegisterRevisionScheduleDrawer(TReportDispatchTable& table) {
  table.SetDrawer(rt_RevisionsSchedule, [](TReportRun& run, VeskReportSelectItemClass&) {
    const int rows = run.model ? run.model->numberOfRevisions() : 0;
    PrintJobScheduleReport(
        run, {rt_RevisionsSchedule, QStringLiteral("Revision Schedule"), QStringLiteral("Job revisions"), rows},
        PrintRevisionSchedule);
  });
}
