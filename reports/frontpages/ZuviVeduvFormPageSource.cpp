/*
 * Finds the page collections of a job and hands out one adapter for each page or collection, made
 * at the first request and owned here. Report types are first mapped to a module, then to that
 * module's pages or the front library. Since adapters refer back to this source and to the model's
 * pages, they must not be used after either is gone.
 */
#include "ZuviVeduvFormPageSource.h"

#include "VeskCommonModel.h"
#include "VeskJob.h"
#include "VeskModel.h"
#include "ZuviVeduvFormPage.h"
#include "ZuviVeduvFormPageCollection.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPageCollection.h"

VeskJobModuleSet FormsModuleOfReportType(ReportTypeSet reportType) {
  switch (reportType) {
    case rt_WindCalculation:
    case rt_WindBayReport:
      return jm_Wind;
    case rt_LoadCalculation:
      return jm_Load;
    case rt_BrickCalculation:
    case rt_EarthCalculation:
    case rt_STDExtra:
    case rt_ReportContents:
    case rt_None:
      return jm_Comp;
    case rt_DidudiCalculation:
      return jm_Didudi;
    case rt_ConnectCalculation:
      return jm_Connect;
    default:
      break;
  }
  // These tests rely on the order of the enum: a report type inserted between two bounds takes
  // that range's module. What matches nothing here falls to the front library.
  if (reportType >= rt_CompSchedule && reportType <= rt_CompReactionsUFC) return jm_Comp;
  if (reportType >= rt_BracingFloorLayout && reportType <= rt_BracingStudDetails) return jm_Bracing;
  if (reportType >= rt_FootSchedule && reportType <= rt_FootAllCalculation) return jm_Foot;
  return jm_Front;
}

ZuviVeduvFormPageSource::ZuviVeduvFormPageSource(VeskModelClass* jobModel, VeskSystemDataClass* settings,
                                                 TPrinter* printer)
    : p_JobModel(jobModel), p_Settings(settings), p_Printer(printer) {}

// Defined here, where the adapter classes are complete; the header only declares them, and the
// unique_ptr maps need the full types to delete them.
ZuviVeduvFormPageSource::~ZuviVeduvFormPageSource() = default;

ZuviVeduvModelClass* ZuviVeduvFormPageSource::frontModel() const {
  return p_JobModel ? dynamic_cast<ZuviVeduvModelClass*>(p_JobModel->frontModel()) : nullptr;
}

IVeskFormPageCollection* ZuviVeduvFormPageSource::FrontLibrary() {
  ZuviVeduvModelClass* front = frontModel();
  return front ? Wrap(front->commonDataCollection()) : nullptr;
}

// A module without a model or a page collection gives null, not the front library; only jm_Front
// or a missing job model leads there.
IVeskFormPageCollection* ZuviVeduvFormPageSource::ModuleForms(ReportTypeSet reportType) {
  const VeskJobModuleSet module = FormsModuleOfReportType(reportType);
  if (module == jm_Front || !p_JobModel) return FrontLibrary();
  auto* model = dynamic_cast<VeskCommonModelClass*>(p_JobModel->moduleModel(module));
  return model ? Wrap(dynamic_cast<ZuviVeduvPageCollectionClass*>(model->pageCollection())) : nullptr;
}

void ZuviVeduvFormPageSource::NotePicturesNotDrawn(const QString& pageName, const QStringList& why) {
  // The page name is part of the compared line, so the same reason on two pages is kept twice, but
  // on one page prepared twice only once.
  for (const QString& w : why)
    if (const QString line = pageName + QStringLiteral(": ") + w; !p_NotDrawn.contains(line)) p_NotDrawn << line;
}

ZuviVeduvFormPage* ZuviVeduvFormPageSource::Wrap(ZuviVeduvPageClass* page) {
  if (!page) return nullptr;
  // Indexing the map adds an empty slot for a new page, filled just below; later calls return the
  // same adapter, with what its last Prepare left in it.
  std::unique_ptr<ZuviVeduvFormPage>& slot = p_Pages[page];
  if (!slot) slot = std::make_unique<ZuviVeduvFormPage>(*page, *this);
  return slot.get();
}

QList<ZuviVeduvFormPage*> ZuviVeduvFormPageSource::IncludedForms() {
  QList<ZuviVeduvFormPage*> forms;
  if (const ZuviVeduvModelClass* front = frontModel())
    for (int i = 1; i <= front->numberOfPages(); ++i)
      if (ZuviVeduvFormPage* form = Wrap(front->GetPage(i))) forms << form;
  return forms;
}

IVeskFormPageCollection* ZuviVeduvFormPageSource::Wrap(ZuviVeduvPageCollectionClass* pages) {
  if (!pages) return nullptr;
  std::unique_ptr<ZuviVeduvFormPageCollection>& slot = p_Collections[pages];
  if (!slot) slot = std::make_unique<ZuviVeduvFormPageCollection>(*pages, *this);
  return slot.get();
}

// The first call that finds a front model does the work, and later calls return at once, even with
// another job. Without a front model the flag stays false, so a later call tries again.
void ZuviVeduvFormPageSource::UpdateRootVariables(VeskSystemDataClass& settings, const VeskJobClass* job) {
  if (p_RootVariablesFilled) return;
  ZuviVeduvModelClass* front = frontModel();
  if (!front) return;
  front->UpdateRootVarData(&settings, const_cast<VeskJobClass*>(job));
  p_RootVariablesFilled = true;
}
