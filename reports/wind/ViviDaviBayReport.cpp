#include "ViviDaviBayReport.h"

#include "VeskReportPage.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviReportPages.h"

void PrintWindBayReport(TReportRun& run, ViviDaviModelClass& model, ViviDaviMemberClass* mark,
                        const ViviDaviSelectRec& select, ViviDaviBayClass* bay, bool printAll) {
  if (!printAll && !mark) return;
  PrintWindMarkPages(run, model, printAll ? nullptr : mark,
                     [&](TVeskCanvas& canvas, TVeskCanvas& measure, ViviDaviMemberClass& m, const TVeskRect& area) {
                       ViviDaviBayClass* shown = &m == mark ? bay : m.currentWindBay();
                       TVeskRect reached;
                       PrintWindBayPage(canvas, measure, *run.settings, m, area, select, shown, reached);
                     });
}
