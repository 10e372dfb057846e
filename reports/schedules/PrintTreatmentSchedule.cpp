/*
 * Builds a job schedule table from the treatments in one of the job's material libraries and
 * prints it with the treatment settings' widths. The material type picks both the title and the
 * library. Two report rows, timber and steel, share one drawer body that differs by the values it
 * captures.
 */
#include "PrintTreatmentSchedule.h"

#include "VeskMaterialLibraries.h"
#include "VeskModel.h"
#include "VeskReportDispatcher.h"
#include "VeskSystemCommonData.h"
#include "VeskSystemData.h"
#include "VeskTreatment.h"
#include "VeskViewData.h"

QString TreatmentScheduleTitle(int materialType) {
  switch (materialType) {
    case 1: return QStringLiteral("STEEL TREATMENT");
    case 2: return QStringLiteral("CONCRETE TREATMENT");
    // Any other number is titled as timber too, while TreatmentLibraryOf gives no library for it:
    // 5 prints the timber title over no rows.
    default: return QStringLiteral("TIMBER TREATMENT");
  }
}

IVeskTreatmentLibrary* TreatmentLibraryOf(const VeskModelClass* model, int materialType) {
  // The range is checked before the number is cast to the enumeration.
  if (!model || materialType < 0 || materialType > 2) return nullptr;
  // The cast gives null both for a missing collection and for one that does not offer the library
  // interface; callers must expect null.
  const auto* libraries = dynamic_cast<const IVeskMaterialLibraries*>(model->materialCollection());
  return libraries ? libraries->GetTreatmentLibrary(SpanMaterialTypeSet(materialType)) : nullptr;
}

int NumberOfTreatments(const VeskModelClass* model, int materialType) {
  const IVeskTreatmentLibrary* library = TreatmentLibraryOf(model, materialType);
  return library ? library->numberOfTreatments() : 0;
}

TJobScheduleResult PrintTreatmentSchedule(const TJobScheduleCall& call, TVeskRect& cursor, int materialType) {
  const VeskTreatmentSystemDataClass* schedule = call.settings ? call.settings->treatmentSystemData() : nullptr;
  if (!schedule || !schedule->scheduleViewData()) return {};
  const VeskViewDataClass& view = *schedule->scheduleViewData();
  TJobScheduleTable table;
  table.title = TreatmentScheduleTitle(materialType);
  table.fractions = {view.firstColWidth()};
  table.totalWidth = view.totalWidth();
  // Library indexes start at 1. Without a library the table keeps its title and has no rows.
  if (const IVeskTreatmentLibrary* library = TreatmentLibraryOf(call.model, materialType))
    for (int i = 1; i <= library->numberOfTreatments(); ++i)
      if (const VeskTreatmentClass* t = library->GetTreatment(i))
        table.rows.push_back({t->name(), {t->GetDecodedDescription()}});
  table.progressLabel = QStringLiteral("treatment : ");
  table.tooWideQuestion = QStringLiteral(
      "Treatment is too wide to fit on the page.\r\nAutomatically reduce width of the Treatment to fit (Yes)\r\n"
      "or print in LandScape Mode (No)");
  return PrintJobScheduleTable(call, *schedule, table, cursor);
}

void RegisterTreatmentScheduleDrawers(TReportDispatchTable& table) {
  struct Row {
    ReportTypeSet type;
    int material;
    const char* status;
    const char* title;
  };
  for (const Row& r : {Row{rt_TimberTreatmentSchedule, 0, "Timber Treatments Schedule", "Timber treatment/s"},
                       Row{rt_SteelTreatmentSchedule, 1, "Steel Treatments Schedule", "Steel treatment/s"}}) {
    // These are copied because the drawer is kept by the table and runs after this loop, when r
    // and the row list it refers to are gone. Capturing r by reference would leave it dangling.
    const ReportTypeSet type = r.type;
    const int material = r.material;
    const QString status = QString::fromLatin1(r.status), title = QString::fromLatin1(r.title);
    table.SetDrawer(type, [type, material, status, title](TReportRun& run, VeskReportSelectItemClass&) {
      PrintJobScheduleReport(run, {type, status, title, NumberOfTreatments(run.model, material)},
                             [material](const TJobScheduleCall& call, TVeskRect& cursor) {
                               return PrintTreatmentSchedule(call, cursor, material);
                             });
    });
  }
}
