/*
 * Judges which reports a job can print and whether the user's selection may go to the printer. Two
 * questions are kept apart: ReportTypeActiveForJob asks if the job holds data for a type, while
 * ReportItemRefusal asks if the marks, floors, bays or forms chosen for a selected item leave
 * anything to print. ValidateReportItemsText stops at the first refusal; SelectAllPrintableReports
 * unticks each refused item instead. Both work on the selection's item list, which is rebuilt with
 * UpdateReportItemList after ticks change. Refusals count the members' current print flags, which
 * UpdateCurrentPrintingProperties fills.
 */
#include "VeskPrintReportRules.h"

#include "BracingReportModel.h"
#include "PrintTreatmentSchedule.h"

#include "VeskCompModel.h"
#include "VeskModel.h"
#include "VeskReportSelection.h"
#include "ZuviVeduvFormReportDrawers.h"
#include "ViviDaviBayReport.h"
#include "ViviDaviMember.h"

namespace {

// A module the job does not have counts as one without members.
int MembersOf(const VeskCommonBaseModelClass* m) { return m ? m->numberOfMembers() : 0; }

// Wind marks with a bay; with `printed` only those the print flags choose,
// and of their bays only those chosen to print when `chosen` is set.
int MarksWithABay(const VeskCommonBaseModelClass* m, bool printed, bool chosen = false) {
  int n = 0;
  // Members are numbered from 1, and a null module ends the loop at once with 0. With A (bays,
  // flagged to print), B (no bays, flagged) and C (bays, not flagged), printed false counts A and
  // C, printed true only A.
  for (int i = 1; m && i <= m->numberOfMembers(); ++i)
    if (const auto* w = dynamic_cast<const ViviDaviMemberClass*>(m->GetMember(i));
        w && !(chosen ? WindBaysToPrint(*w) : WindBaysOf(*w)).empty() && (!printed || w->currPrintToComps()))
      ++n;
  return n;
}

bool IsCompCalculation(ReportTypeSet t) {
  return t == rt_CompCalculation || t == rt_CompCriticalCalculation || t == rt_CompAllCalculation;
}
bool IsFootCalculation(ReportTypeSet t) {
  return t == rt_FootCalculation || t == rt_FootCriticalCalculation || t == rt_FootAllCalculation;
}
// Rests on the order of the enum: a type added between these two values is treated as a bracing
// report.
bool IsBracingReport(ReportTypeSet t) { return t >= rt_BracingFloorLayout && t <= rt_BracingStudDetails; }

// Walks the tree depth first and sets the nodes below the one passed in, not that node itself.
// Group nodes come out inactive because their table row has no report of its own, yet their
// children are still visited.
void SetActive(VeskReportSelectItemClass& node, const VeskModelClass* model, const TReportDispatchTable& table) {
  for (int i = 1; i <= node.numberOfSelectItems(); ++i) {
    VeskReportSelectItemClass* c = node.GetSelectItem(i);
    c->setActiveItem(ReportTypeActiveForJob(c->reportType(), model, table));
    SetActive(*c, model, table);
  }
}

QString Reason(const QString& first, const QString& second = QString()) {
  return second.isEmpty() ? first : first + QStringLiteral("\r\n") + second;
}

}  // namespace

bool ReportTypeActiveForJob(ReportTypeSet type, const VeskModelClass* model, const TReportDispatchTable& table) {
  if (type == rt_None) return false;
  // Reaction variants print through their parent's row.
  if (type >= rt_CompReactionsF && type <= rt_CompReactionsUFC)
    return ReportTypeActiveForJob(rt_CompReactions, model, table);
  // The table is asked before the job: a type without a row, a group heading or a row without a
  // drawer is inactive whatever data the job has.
  const TReportDispatchRow* row = table.Find(type);
  if (!row || row->group || !row->drawer) return false;
  // These two need no job data, so they are answered before the null model test. An appendix
  // without forms is still active here and is refused later by ReportItemRefusal.
  if (type == rt_AppendixList || type == rt_ReportContents) return true;
  if (!model) return false;
  if (type == rt_WindCalculation) return MembersOf(model->windModel()) > 0;
  if (type == rt_WindBayReport) return MarksWithABay(model->windModel(), false) > 0;
  if (type == rt_LoadCalculation) return MembersOf(model->loadModel()) > 0;
  // Counts frame models rather than members, so a module with members but no frames leaves the
  // summary inactive. The cast of a null module gives null and ends in false too.
  if (type == rt_CompFrameSummary) {
    const auto* comp = dynamic_cast<const VeskCompModelClass*>(model->compModel());
    return comp && comp->numberOfFrameModels() > 0;
  }
  if (type == rt_CompSchedule || IsCompCalculation(type) || type == rt_CompReactions)
    return MembersOf(model->compModel()) > 0;
  // One range test covers the footing schedule and its three calculations, so their enum values
  // must stay together.
  if (type >= rt_FootSchedule && type <= rt_FootAllCalculation) return MembersOf(model->footModel()) > 0;
  if (IsBracingReport(type)) return BracingReportPrintChoices(model).hasData;
  if (type == rt_DidudiCalculation) return MembersOf(model->didudiModel()) > 0;
  if (type == rt_ConnectCalculation) return MembersOf(model->connectModel()) > 0;
  if (type == rt_RevisionsSchedule) return model->numberOfRevisions() > 0;
  if (type == rt_TimberTreatmentSchedule) return NumberOfTreatments(model, 0) > 0;
  if (type == rt_SteelTreatmentSchedule) return NumberOfTreatments(model, 1) > 0;
  if (type == rt_STDStandard) return JobHasStandardForms(*model);
  if (type == rt_STDExtra) return JobHasExtraForms(*model);
  // A type with a drawer but no rule above stays inactive, so a new report type needs its own line
  // here.
  return false;
}

void UpdateActiveReportItems(VeskReportSelectClass& select, const VeskModelClass* model,
                             const TReportDispatchTable& table) {
  SetActive(select, model, table);
}

namespace {

// Why the selected item cannot print, empty when it can.
QString ReportItemRefusal(VeskReportSelectClass& select, const VeskReportSelectItemClass& item,
                          const VeskModelClass* model) {
  // Looks through the item list as last rebuilt, not through the ticks of the tree.
  auto selected = [&](ReportTypeSet t) {
    for (int i = 1; i <= select.numberOfReportItems(); ++i)
      if (select.GetReportItem(i)->reportType() == t) return true;
    return false;
  };
  auto current = [](const VeskCommonBaseModelClass* m) { return m ? m->NumberOfMembersCurrentPrintToComps() : 0; };
  const QString noMarks = Reason(QStringLiteral("No marks have been selected for the computations."),
                                 QStringLiteral("Please select required members marks to print the computations."));
  const ReportTypeSet t = item.reportType();
  if (t == rt_WindCalculation || t == rt_DidudiCalculation || t == rt_ConnectCalculation) {
    const VeskCommonBaseModelClass* m = !model                     ? nullptr
                                        : t == rt_WindCalculation  ? model->windModel()
                                        : t == rt_DidudiCalculation ? model->didudiModel()
                                                                    : model->connectModel();
    if (current(m) <= 0) return noMarks;
  } else if (t == rt_WindBayReport) {
    // The three tests run from general to particular, so each message can take the earlier ones as
    // passed: marks chosen, then marks with a bay, then bays ticked to print.
    const VeskCommonBaseModelClass* m = model ? model->windModel() : nullptr;
    if (current(m) <= 0) return noMarks;
    if (MarksWithABay(m, true) <= 0)
      return Reason(QStringLiteral("None of the marks selected for the computations has a wind bay."),
                    QStringLiteral("Please set the bays in the wind module, or select marks with bays."));
    if (MarksWithABay(m, true, true) <= 0)
      return Reason(QStringLiteral("No wind bays of the marks selected for the computations are ticked to print."),
                    QStringLiteral("Please tick the bays to print under their marks."));
  } else if (t == rt_CompSchedule || t == rt_FootSchedule) {
    // Schedules have a print flag of their own: a mark chosen for the computations alone does not
    // count here.
    const VeskCommonBaseModelClass* m = !model ? nullptr : t == rt_CompSchedule ? model->compModel() : model->footModel();
    if (!m || m->NumberOfMembersCurrentPrintToSched() <= 0)
      return Reason(QStringLiteral("No marks have been selected for the schedule."),
                    QStringLiteral("Please select required member marks to print on the schedule."));
  } else if (IsCompCalculation(t) || IsFootCalculation(t)) {
    const bool comp = IsCompCalculation(t);
    if (current(model ? (comp ? model->compModel() : model->footModel()) : nullptr) <= 0) return noMarks;
    // The three calculations of one module exclude each other. With the normal and the critical
    // one both selected, each is refused because of the other; a component and a footing
    // calculation may print together, as the group is built from one module.
    const ReportTypeSet group[] = {comp ? rt_CompCalculation : rt_FootCalculation,
                                   comp ? rt_CompCriticalCalculation : rt_FootCriticalCalculation,
                                   comp ? rt_CompAllCalculation : rt_FootAllCalculation};
    for (ReportTypeSet other : group)
      if (other != t && selected(other))
        return QStringLiteral("Only one of the optional reports from the \"Selected\" group can be printed.");
  } else if (t == rt_CompReactions) {
    // The ticks of the child items decide, since the reaction variants print through this parent
    // item.
    bool any = false;
    for (int i = 1; i <= item.numberOfSelectItems(); ++i) any = any || item.GetSelectItem(i)->printToReport();
    if (!any)
      return Reason(QStringLiteral("No reaction reports have been selected for the summary."),
                    QStringLiteral("Please select the reaction reports to print."));
  } else if (IsBracingReport(t)) {
    const BracingPrintChoices c = BracingReportPrintChoices(model);
    if (t == rt_BracingFloorLayout && c.floorsToLayOut <= 0)
      return Reason(QStringLiteral("No floors have been selected for the layout printing."),
                    QStringLiteral("Please select all floors to print the layout."));
    if (t == rt_BracingPlaneLayout && c.planesToLayOut <= 0)
      return Reason(QStringLiteral("No planes have been selected for the layout printing."),
                    QStringLiteral("Please select all planes to print the layout."));
    // Stud details have to pass this test and the one below, so with no floor chosen the user is
    // told about the floors first.
    if ((t == rt_BracingDetails || t == rt_BracingStudDetails) && c.floorsWithDetails <= 0)
      return Reason(QStringLiteral("No floors have been selected for the wall panel details printing."),
                    QStringLiteral("Please select required floors to print wall panel details."));
    // Only floors with studs have stud details to print.
    if (t == rt_BracingStudDetails && c.floorsWithStuds <= 0)
      return Reason(QStringLiteral("None of the floors selected for the wall panel details has walls with studs."),
                    QStringLiteral("Please set the studs of the walls in the bracing module, or select floors "
                                   "with studs."));
  } else if (t == rt_AppendixList) {
    const VeskReportSTDSelectionCollectionClass* forms = item.STDSelection();
    if (!forms || forms->numberOfReportSTDSelections() == 0)
      return Reason(QStringLiteral("No forms have been selected for the appendix."),
                    QStringLiteral("Please select forms to print in the appendix."));
  }
  // A type without a rule above is not refused; whether the job has its data is left to the active
  // flag.
  return QString();
}

}  // namespace

// Rebuilds the item list before reading it, so the selection object is changed even when the
// answer is empty. Items are tested in list order and only the first reason is given, so a user
// with two problems sees the second on the next try.
QString ValidateReportItemsText(VeskReportSelectClass& select, const VeskModelClass* model) {
  select.UpdateReportItemList();
  if (select.numberOfReportItems() == 0)
    return QStringLiteral("No Items have been selected to print.\r\nPlease select a Item to Print before printing.");
  for (int i = 1; i <= select.numberOfReportItems(); ++i) {
    const VeskReportSelectItemClass* item = select.GetReportItem(i);
    const QString reason = ReportItemRefusal(select, *item, model);
    if (!reason.isEmpty())
      return item->applicationName() + QStringLiteral(" - ") + item->name() + QStringLiteral("\r\n") + reason;
  }
  return QString();
}

void SelectAllPrintableReports(VeskReportSelectClass& select, const VeskModelClass* model) {
  // Each group in tree order, then the report it keeps when none is ticked.
  const struct {
    ReportTypeSet reports[3];
    ReportTypeSet fallback;
  } groups[] = {{{rt_CompCalculation, rt_CompCriticalCalculation, rt_CompAllCalculation}, rt_CompCriticalCalculation},
                {{rt_FootCalculation, rt_FootCriticalCalculation, rt_FootAllCalculation}, rt_FootCriticalCalculation}};
  // The user's choice must be read before SelectAll ticks everything. The first ticked report in
  // tree order wins: with the critical and the full calculation both ticked, the critical one is
  // kept.
  ReportTypeSet kept[2];
  for (int g = 0; g < 2; ++g) {
    kept[g] = groups[g].fallback;
    for (const ReportTypeSet t : groups[g].reports)
      if (const VeskReportSelectItemClass* item = select.FindItemByType(t); item && item->selected()) {
        kept[g] = t;
        break;
      }
  }
  select.SelectAll(true);
  // Leaves one tick in each group before the list is rebuilt; otherwise the kept report would be
  // refused because of its neighbours.
  for (int g = 0; g < 2; ++g)
    for (const ReportTypeSet t : groups[g].reports)
      if (VeskReportSelectItemClass* item = select.FindItemByType(t)) item->setSelected(t == kept[g]);
  // What then has nothing to print (no marks chosen, an appendix without
  // forms) is left unticked.
  select.UpdateReportItemList();
  // Refused items are gathered first and unticked afterwards, so each one is judged against the
  // same selection.
  QList<VeskReportSelectItemClass*> refused;
  for (int i = 1; i <= select.numberOfReportItems(); ++i)
    if (!ReportItemRefusal(select, *select.GetReportItem(i), model).isEmpty()) refused.append(select.GetReportItem(i));
  for (VeskReportSelectItemClass* item : refused) item->setSelected(false);
  // The list still holds the refused items until it is rebuilt.
  select.UpdateReportItemList();
}

void UpdateCurrentPrintingProperties(VeskModelClass& model) {
  // Walks the module numbers from 0 and passes over modules the job does not have.
  for (int m = 0; m < JobModuleCount; ++m)
    if (VeskCommonBaseModelClass* module = model.moduleModel(VeskJobModuleSet(m)))
      module->UpdateCurrentPrintingProperties();
}
