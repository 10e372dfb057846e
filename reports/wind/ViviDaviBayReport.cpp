/*
 * Chooses which bays of a mark get a wind bay page and hands them on to be drawn. Both print
 * entries give PrintWindMarkPages a drawer and a filter: that routine calculates a mark and starts
 * its first page, and the drawer here puts one bay on a page and starts the further pages itself.
 * The bay lists come from joining the mark's two collections and dropping the bays whose print
 * flag is off.
 */
#include "ViviDaviBayReport.h"

#include "VeskDrawText.h"
#include "VeskReportPage.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayCollectionH.h"
#include "ViviDaviBayCollectionV.h"
#include "ViviDaviMember.h"
#include "ViviDaviModel.h"
#include "ViviDaviReportPages.h"

namespace {

// The bays a page each, the first on the page the mark's run started; a
// mark without results prints its one "NOT designed" page.
void PrintBayPages(TReportRun& run, TVeskCanvas& canvas, TVeskCanvas& measure, ViviDaviMemberClass& m,
                   const TVeskRect& firstArea, const std::vector<ViviDaviBayClass*>& bays,
                   const ViviDaviSelectRec* select) {
  TVeskRect area = firstArea;
  for (std::size_t i = 0; i < bays.size(); ++i) {
    if (i > 0) {
      if (!m.calculated()) return;
      StartNextReportPage(run);
      // Fills area with the new page's frame, which the bay below is laid out in, so it has to
      // come before the drawing.
      DrawReportPageBorder(run, area);
      if (&measure != &canvas) CopyCanvasSettings(canvas, measure);
    }
    TVeskRect reached;
    PrintWindBayPage(canvas, measure, *run.settings, m, area, select ? *select : WindBayReportSelection(m, bays[i]),
                     bays[i], reached);
  }
}

}  // namespace

void PrintWindBayReport(TReportRun& run, ViviDaviModelClass& model, ViviDaviMemberClass* mark,
                        const ViviDaviSelectRec& select, ViviDaviBayClass* bay, bool printAll) {
  // PrintWindMarkPages takes a null mark as "every mark", so a call for one mark without a mark
  // has to end here.
  if (!printAll && !mark) return;
  PrintWindMarkPages(run, model, printAll ? nullptr : mark,
                     [&](TVeskCanvas& canvas, TVeskCanvas& measure, ViviDaviMemberClass& m, const TVeskRect& area) {
                       if (&m == mark)
                         PrintBayPages(run, canvas, measure, m, area, {bay}, &select);
                       else
                         PrintBayPages(run, canvas, measure, m, area, WindBaysToPrint(m), nullptr);
                     },
                     rt_WindCalculation,
                     [mark](ViviDaviMemberClass& m) { return &m == mark || !WindBaysToPrint(m).empty(); });
}

std::vector<ViviDaviBayClass*> WindBaysOf(const ViviDaviMemberClass& mark) {
  std::vector<ViviDaviBayClass*> bays;
  const ViviDaviBayCollectionClass* collections[] = {mark.bayCollectionV(), mark.bayCollectionH()};
  // Either collection may be absent and a slot may hold no bay; both are passed over. Bays count
  // from 1.
  for (const ViviDaviBayCollectionClass* collection : collections)
    for (int i = 1; collection && i <= collection->numberOfWindBays(); ++i)
      if (ViviDaviBayClass* bay = collection->GetWindBay(i)) bays.push_back(bay);
  return bays;
}

std::vector<ViviDaviBayClass*> WindBaysToPrint(const ViviDaviMemberClass& mark) {
  std::vector<ViviDaviBayClass*> bays = WindBaysOf(mark);
  std::erase_if(bays, [](const ViviDaviBayClass* bay) { return !bay->printToReport(); });
  return bays;
}

ViviDaviSelectRec WindBayReportSelection(const ViviDaviMemberClass& mark, const ViviDaviBayClass* bay) {
  ViviDaviSelectRec s;
  s.ForceType = wft_LSStrength;
  s.ShowRackingForce = true;
  const ViviDaviBayCollectionClass* vertical = mark.bayCollectionV();
  // Bays are matched by address, not by name, so a bay of the same name in the horizontal
  // collection is not taken for a vertical one.
  for (int i = 1; vertical && bay && i <= vertical->numberOfWindBays(); ++i)
    if (vertical->GetWindBay(i) == bay) s.IsVerticalBay = true;
  s.WallType = s.IsVerticalBay ? wt_A : wt_B;
  return s;
}

void PrintWindBayReports(TReportRun& run, ViviDaviModelClass& model, ViviDaviMemberClass* only) {
  // PrintWindMarkPages does not ask the filter about a lone mark, so without this test a mark with
  // no chosen bay would still start a page.
  if (only && WindBaysToPrint(*only).empty()) return;
  PrintWindMarkPages(
      run, model, only,
      [&run](TVeskCanvas& canvas, TVeskCanvas& measure, ViviDaviMemberClass& m, const TVeskRect& area) {
        PrintBayPages(run, canvas, measure, m, area, WindBaysToPrint(m), nullptr);
      },
      rt_WindBayReport, [](ViviDaviMemberClass& m) { return !WindBaysToPrint(m).empty(); });
}
