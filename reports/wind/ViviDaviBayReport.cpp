#include "ViviDaviBayReport.h"

#include "VeskReportPage.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayCollectionV.h"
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

ViviDaviBayClass* WindBayToPrint(const ViviDaviMemberClass& mark) {
  if (ViviDaviBayClass* current = mark.currentWindBay()) return current;
  const ViviDaviBayCollectionClass* collections[] = {mark.bayCollectionV(), mark.bayCollectionH()};
  for (const ViviDaviBayCollectionClass* bays : collections)
    if (bays && bays->numberOfWindBays() > 0) return bays->GetWindBay(1);
  return nullptr;
}

ViviDaviSelectRec WindBayReportSelection(const ViviDaviMemberClass& mark, const ViviDaviBayClass* bay) {
  ViviDaviSelectRec s;
  s.ForceType = wft_LSStrength;
  s.ShowRackingForce = true;
  const ViviDaviBayCollectionClass* vertical = mark.bayCollectionV();
  for (int i = 1; vertical && bay && i <= vertical->numberOfWindBays(); ++i)
    if (vertical->GetWindBay(i) == bay) s.IsVerticalBay = true;
  s.WallType = s.IsVerticalBay ? wt_A : wt_B;
  return s;
}

void PrintWindBayReports(TReportRun& run, ViviDaviModelClass& model, ViviDaviMemberClass* only) {
  if (only && !WindBayToPrint(*only)) return;
  PrintWindMarkPages(
      run, model, only,
      [&run](TVeskCanvas& canvas, TVeskCanvas& measure, ViviDaviMemberClass& m, const TVeskRect& area) {
        ViviDaviBayClass* bay = WindBayToPrint(m);
        TVeskRect reached;
        PrintWindBayPage(canvas, measure, *run.settings, m, area, WindBayReportSelection(m, bay), bay, reached);
      },
      rt_WindBayReport, [](ViviDaviMemberClass& m) { return WindBayToPrint(m) != nullptr; });
}
