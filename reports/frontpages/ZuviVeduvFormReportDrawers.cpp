#include "ZuviVeduvFormReportDrawers.h"

#include "VeskCommonModel.h"
#include "VeskModel.h"
#include "VeskPageBorder.h"
#include "VeskProgressWindow.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSummary.h"
#include "VeskSystemData.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvFormPage.h"
#include "ZuviVeduvFormPageSource.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"

namespace {

// The modules whose own forms the "Extra forms" row prints, in the order
// of their rows in the report selection.
constexpr VeskJobModuleSet kExtraFormModules[] = {jm_Wind, jm_Load, jm_Comp, jm_Foot, jm_Bracing, jm_Didudi};

void PrintLibraryForms(TReportRun& run, VeskReportSelectItemClass&) {
  if (!run.model) return;
  if (auto* front = dynamic_cast<ZuviVeduvModelClass*>(run.model->frontModel()); front && front->commonDataCollection())
    PrintFormPages(run, *front->commonDataCollection(), rt_STDStandard);
}

void PrintExtraForms(TReportRun& run, VeskReportSelectItemClass&) {
  if (!run.model) return;
  for (VeskJobModuleSet module : kExtraFormModules)
    if (auto* model = dynamic_cast<VeskCommonModelClass*>(run.model->moduleModel(module)))
      if (auto* pages = dynamic_cast<const ZuviVeduvPageCollectionClass*>(model->pageCollection()))
        PrintFormPages(run, *pages, rt_STDExtra);
}

}  // namespace

void PrintFormPages(TReportRun& run, const ZuviVeduvPageCollectionClass& pages, ReportTypeSet reportType) {
  if (!run.settings) return;
  auto& sd = run.settings->systemData;
  // Forms carry their own page numbering text: no page reference of the
  // report is drawn on them.
  struct Keep {
    bool& newPage;
    bool& reference;
    bool wasNewPage = newPage, wasReference = reference;
    ~Keep() {
      newPage = wasNewPage;
      reference = wasReference;
    }
  } keep{sd.PrintNewPage, sd.ShowPageReference};
  sd.PrintNewPage = true;
  sd.ShowPageReference = false;
  ZuviVeduvFormPageSource own(run.model, run.settings, run.printer);
  auto* source = dynamic_cast<ZuviVeduvFormPageSource*>(run.forms);
  if (!source) source = &own;
  for (int i = 1; i <= pages.numberOfPages(); ++i) {
    ZuviVeduvPageClass* page = pages.GetPage(i);
    if (!page || !page->currPrintToComps()) continue;
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("Form : ") + page->name(), 2);
    // Printed on both sides, a form starts on a front (odd) page.
    if (run.settings->printBothSideOfPage() && !sd.PrintingFirstPage && sd.CurrentPageNumber % 2 != 0) {
      StartReportPage(run, reportType, true);
      PrintTextPage(run, QStringLiteral("Intentionally blank"));
    }
    if (ZuviVeduvFormPage* form = source->Wrap(page)) PrintFormPage(run, *form);
    if (run.progress) run.progress->IncreaseProgress();
  }
}

void RegisterFrontReportDrawers(TReportDispatchTable& table) {
  table.SetDrawer(rt_STDStandard, PrintLibraryForms);
  table.SetDrawer(rt_STDExtra, PrintExtraForms);
}
