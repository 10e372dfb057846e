#include "CompReportDrawers.h"

#include "CompCalculationPages.h"
#include "CompCalculationSummary.h"
#include "CompCheckVerdict.h"
#include "CompReactionReport.h"
#include "CompReportCalculation.h"
#include "VeskCompCalculationData.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskModel.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskReportSummaryItem.h"
#include "VeskSystemData.h"

namespace {

// The job model's beam/column model, or the one that holds the mark a
// module window prints.
VeskCompModelClass* CompModelOf(const TReportRun& run) {
  if (run.model) return dynamic_cast<VeskCompModelClass*>(run.model->compModel());
  for (VeskObjectClass* p = run.member ? run.member->parent() : nullptr; p; p = p->parent())
    if (auto* comp = dynamic_cast<VeskCompModelClass*>(p)) return comp;
  return nullptr;
}

// The axis pages of one member: with critical, the critical combination
// only, else every applied combination. A member that cannot be calculated
// gets a page of its own that says so.
void PrintMemberCalculations(TReportRun& run, VeskCompModelClass& model, VeskCompMemberClass& member, bool critical,
                             ReportTypeSet type) {
  const CompReportCalculation calculation = CalculateMemberForReport(run, model, member);
  if (!calculation.calculated) {
    StartReportPage(run, type, true);
    VeskReportSummaryItemClass* entry = run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, &member) : nullptr;
    MarkEntryNotCalculated(entry);
    PrintCompNotCalculatedPage(run, member, calculation.reason);
    if (entry) entry->UpdatePageCount(run.settings);
    return;
  }
  // The check-point results the pages read, freed again once printed.
  const VeskCompDetailResultsHold hold(member, run.settings);
  // One contents entry for the member, from its first axis's page to the
  // end of its last (a second entry for a column's other axis had no title).
  VeskReportSummaryItemClass* entry = nullptr;
  for (LoadAxisTypeSet axis : {lat_XAxis, lat_YAxis}) {
    if (!member.GetHasResults(axis)) continue;
    const VeskCompCalculationDataClass* data = axis == lat_YAxis ? member.calculationDataY() : member.calculationDataX();
    const int crit = data ? data->criticalComb() : 0;
    if (crit <= 0) continue;
    const int last = data->LCCollection() ? data->LCCollection()->numberOfLoadCombinations() : crit;
    StartReportPage(run, type, true);
    if (!entry && run.summary) entry = run.summary->CreateAndAddSummaryItem(run.settings, &member);
    if (!critical) {
      PrintCompMemberReport(run, member, axis, crit, 1, std::max(crit, last));
      continue;
    }
    // The critical combination first, then each other combination whose
    // check the critical page names: every named ratio is worked.
    std::vector<int> pages{crit};
    for (int c : CompNamedCombinations(member, axis))
      if (c != crit) pages.push_back(c);
    PrintCompMemberReport(run, member, axis, crit, pages);
  }
  MarkEntryVerdict(entry, MemberVerdict(member, member.calculated()));
  if (entry) entry->UpdatePageCount(run.settings);
}

void CalculationDrawer(TReportRun& run, VeskReportSelectItemClass& item, bool critical) {
  VeskCompModelClass* model = CompModelOf(run);
  if (!model) return;
  if (auto* only = dynamic_cast<VeskCompMemberClass*>(run.member)) {
    PrintMemberCalculations(run, *model, *only, critical, item.reportType());
    return;
  }
  for (int i = 1; i <= model->numberOfMembers(); ++i) {
    auto* member = dynamic_cast<VeskCompMemberClass*>(model->GetMember(i));
    if (member && CompMemberPrints(*member, *run.settings))
      PrintMemberCalculations(run, *model, *member, critical, item.reportType());
  }
}

bool IsReactionReport(ReportTypeSet t) { return t >= rt_CompReactionsF && t <= rt_CompReactionsUFC; }

// The summary's reports chosen in its options, or one report ticked on its
// own.
void ReactionsDrawer(TReportRun& run, VeskReportSelectItemClass& item) {
  VeskCompModelClass* model = CompModelOf(run);
  if (!model) return;
  QList<VeskReportSelectItemClass*> reports;
  if (IsReactionReport(item.reportType()))
    reports.append(&item);
  else
    for (int k = 1; k <= item.numberOfSelectItems(); ++k)
      if (VeskReportSelectItemClass* child = item.GetSelectItem(k); child && child->printToReport())
        reports.append(child);
  for (VeskReportSelectItemClass* child : reports) {
    const ReportTypeSet t = child->reportType();
    CompReactionReportKind kind;
    kind.unfactored = t == rt_CompReactionsUF || t == rt_CompReactionsUFC;
    kind.combined = t == rt_CompReactionsFC || t == rt_CompReactionsUFC;
    // A table wider than portrait prints landscape.
    const bool landscape = !CompReactionReportFits(run, *model, kind);
    StartReportPageInLayout(run, t, landscape);
    VeskReportSummaryItemClass* entry =
        run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, child->name(), QString()) : nullptr;
    TVeskRect area = run.PageRect();
    PrintCompReactionReport(run, *model, kind, area);
    if (entry) entry->UpdatePageCount(run.settings);
    if (run.devMode) run.devMode->orientation = TDevMode::Portrait;
  }
}

}  // namespace

bool CompMemberPrints(const VeskCompMemberClass& member, const VeskSystemDataClass& settings) {
  if (settings.systemData.PrintingJobSummary ? !member.currPrintToComps() : !member.printToComps()) return false;
  const MemberTypeSet t = member.memberType();
  return t != mt_CompFrame && t < mt_CompAnc;
}

void RegisterCompReportDrawers(TReportDispatchTable& table) {
  table.SetDrawer(rt_CompCalculation, [](TReportRun& run, VeskReportSelectItemClass&) {
    if (VeskCompModelClass* model = CompModelOf(run))
      PrintCompCalculationSummary(run, *model, dynamic_cast<VeskCompMemberClass*>(run.member));
  });
  table.SetDrawer(rt_CompCriticalCalculation,
                  [](TReportRun& run, VeskReportSelectItemClass& item) { CalculationDrawer(run, item, true); });
  table.SetDrawer(rt_CompAllCalculation,
                  [](TReportRun& run, VeskReportSelectItemClass& item) { CalculationDrawer(run, item, false); });
  table.SetDrawer(rt_CompReactions, ReactionsDrawer);
}
