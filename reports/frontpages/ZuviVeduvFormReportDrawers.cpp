#include "ZuviVeduvFormReportDrawers.h"

#include <QFileInfo>
#include <algorithm>

#include "VeskCommonModel.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskPageBorder.h"
#include "VeskPrinterSettings.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskTextUtils.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvFormPage.h"
#include "ZuviVeduvFormPageSource.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPagePrinter.h"

namespace {

// The modules whose own forms the "Extra forms" row prints, in the order
// of their rows in the report selection.
constexpr VeskJobModuleSet kExtraFormModules[] = {jm_Wind, jm_Load, jm_Comp, jm_Foot, jm_Bracing, jm_Didudi};

ZuviVeduvPageCollectionClass* LibraryOf(const TReportRun& run) {
  auto* front = run.model ? dynamic_cast<ZuviVeduvModelClass*>(run.model->frontModel()) : nullptr;
  return front ? front->commonDataCollection() : nullptr;
}

// A standard form that prints on its own printer (hard copy) or into a PDF
// file of its own (PDF printer) instead of in the main document.
bool RoutedAway(const TReportRun& run, const ZuviVeduvPageClass& page) {
  return run.toHardCopy ? page.printAsAssigned() : page.printToNewPDF();
}

QList<ZuviVeduvPageClass*> RoutedForms(const TReportRun& run) {
  QList<ZuviVeduvPageClass*> routed;
  if (const ZuviVeduvPageCollectionClass* library = LibraryOf(run))
    for (int i = 1; i <= library->numberOfPages(); ++i)
      if (ZuviVeduvPageClass* page = library->GetPage(i); page && page->currPrintToComps() && RoutedAway(run, *page))
        routed.append(page);
  return routed;
}

bool LibraryFormsInDocument(const TReportRun& run, const VeskReportSelectItemClass&) {
  const ZuviVeduvPageCollectionClass* library = LibraryOf(run);
  for (int i = 1; library && i <= library->numberOfPages(); ++i)
    if (const ZuviVeduvPageClass* page = library->GetPage(i); page && page->currPrintToComps() && !RoutedAway(run, *page))
      return true;
  return false;
}

void PrintLibraryForms(TReportRun& run, VeskReportSelectItemClass&) {
  if (ZuviVeduvPageCollectionClass* library = LibraryOf(run)) PrintFormPages(run, *library, rt_STDStandard);
}

// Told to the user, printing goes on with the next form; the run is then
// not complete.
// A run that closes with what it left out names the form there, once;
// else the user is told at once.
void PassFormOver(TReportRun& run, const ZuviVeduvPageClass& page, const QString& reason) {
  run.allPrinted = false;
  if (!run.leftOut) {
    ShowMessageNoDimmer(QStringLiteral("Standard form \"%1\"\r\n").arg(page.name()) + reason);
    return;
  }
  const QString line = QStringLiteral("Standard form \"%1\": %2").arg(page.name(), reason.simplified());
  if (!run.leftOut->contains(line)) run.leftOut->append(line);
}

// A form printed apart from the main document, named where it went.
void FormPrinted(TReportRun& run, const ZuviVeduvPageClass& page, const QString& to) {
  if (run.printed) run.printed->append(QStringLiteral("Standard form \"%1\" to %2").arg(page.name(), to));
}

ZuviVeduvFormPage* FormOf(TReportRun& run, ZuviVeduvFormPageSource& own, ZuviVeduvPageClass* page) {
  auto* source = dynamic_cast<ZuviVeduvFormPageSource*>(run.forms);
  return (source ? source : &own)->Wrap(page);
}

// Each form on the printer its page names, as a job of its own, numbered
// on from the main document on an odd page.
void PrintFormsToAssignedPrinters(TReportRun& run, const QList<ZuviVeduvPageClass*>& forms) {
  TPrinter& printer = *run.printer;
  VeskSystemDataClass& settings = *run.settings;
  const auto* collection = settings.GetParent<VeskSystemDataCollectionClass>();
  ZuviVeduvFormPageSource own(run.model, run.settings, run.printer);
  // The form goes to its printer's queue, never into the run's PDF file;
  // the run's printer is current again afterwards.
  struct Keep {
    TPrinter& printer;
    QString pdfFile = printer.PDFFileName();
    int index = printer.PrinterIndex();
    ~Keep() {
      printer.SetPDFFileName(pdfFile);
      try {
        printer.SetPrinterIndex(index);
      } catch (const EPrinter&) {
      }
    }
  } keep{printer};
  printer.SetPDFFileName(QString());
  for (ZuviVeduvPageClass* page : forms) {
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("Form : ") + page->name(), 2);
    const ZuviVeduvPageDataClass& data = *page->pageData();
    // A name no printer has ("Default Printer") selects the default.
    printer.SetPrinterIndex(printer.IndexOfPrinter(data.pageData.PrinterName.ToString()));
    const QString current = GetCurrentPrinterName(printer);
    const QString shown = current.isEmpty() ? data.pageData.PrinterName.ToString() : current;
    const VeskPrinterClass* entry = collection ? collection->GetPrinterByName(current) : nullptr;
    const QString paperName = data.pageData.PaperSize.ToString();
    if (!entry) {
      PassFormOver(run, *page, QStringLiteral("Cannot find printer \"%1\".").arg(shown));
    } else if (!entry->isConnected()) {
      PassFormOver(run, *page, QStringLiteral("Printer \"%1\" not connected.").arg(shown));
    } else if (!entry->GetPaperSizeByName(paperName)) {
      PassFormOver(run, *page, QStringLiteral("Selected paper size \"%1\" is not valid.").arg(paperName));
    } else if (ZuviVeduvFormPage* form = FormOf(run, own, page)) {
      settings.UpdateCurrentPageNumber();
      if (settings.systemData.CurrentPageNumber % 2 == 0) settings.UpdateCurrentPageNumber();
      form->Prepare(settings, run.job);
      try {
        ZuviVeduvPagePrinter(*page).Print(printer);
        FormPrinted(run, *page, QStringLiteral("printer \"%1\"").arg(shown));
      } catch (const EPrinter& e) {
        PassFormOver(run, *page, e.message());
      }
      form->ClearImages();
    }
    if (run.progress) run.progress->IncreaseProgress();
  }
}

// Where a form's own PDF file goes without a file dialog: its name in the
// job's folder, else the main report's, made unique among the run's files;
// empty when neither is known.
QString FormPdfFile(const TReportRun& run, const QString& fileName, const QStringList& taken) {
  QString path = JobFolderPdfPath(*run.settings, fileName);
  if (QFileInfo(path).isRelative()) {
    const QString report = run.printer->PDFFileName();
    if (report.isEmpty()) return QString();
    path = QFileInfo(report).absolutePath() + u'/' + fileName;
  }
  const QFileInfo wanted(path);
  const QString stem = wanted.absolutePath() + u'/' + wanted.completeBaseName();
  QString candidate = wanted.absoluteFilePath();
  for (int n = 2; taken.contains(candidate); ++n) candidate = stem + QStringLiteral(" (%1).pdf").arg(n);
  return candidate;
}

// Each form into a PDF file of its own, numbered as a document of its own:
// with the suite's PDF file named by the user (proposed from the form's
// name), on a PDF print queue as a job of its own.
void PrintFormsToNewPdfs(TReportRun& run, const QList<ZuviVeduvPageClass*>& forms) {
  TPrinter& printer = *run.printer;
  VeskSystemDataClass& settings = *run.settings;
  const bool ownFile = !printer.PDFFileName().isEmpty() ||
                       VeskSameText(settings.selectedPDFPrinterName(), QString::fromLatin1(PDFFileDeviceName));
  ZuviVeduvFormPageSource own(run.model, run.settings, run.printer);
  struct Keep {
    TPrinter& printer;
    QString pdfFile = printer.PDFFileName();
    ~Keep() { printer.SetPDFFileName(pdfFile); }
  } keep{printer};
  QStringList taken;
  if (!keep.pdfFile.isEmpty()) taken << QFileInfo(keep.pdfFile).absoluteFilePath();
  TDevMode fileMode;
  for (ZuviVeduvPageClass* page : forms) {
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("Form : ") + page->name(), 2);
    ZuviVeduvFormPage* form = FormOf(run, own, page);
    if (!form) continue;
    if (ownFile) {
      // The form's name is read from the job: it names one file, no folder.
      const QString proposed = ProposedPdfFileName(page->name());
      QString file;
      if (run.chooseFile) {
        file = run.chooseFile(QStringLiteral("Save STD form (%1) to new PDF file.").arg(page->name()), proposed);
        if (file.isEmpty()) {  // the user passed it over
          if (run.leftOut) run.leftOut->append(QStringLiteral("Standard form \"%1\": no PDF file was chosen.").arg(page->name()));
          continue;
        }
      } else if (file = FormPdfFile(run, proposed, taken); file.isEmpty()) {
        PassFormOver(run, *page, QStringLiteral("No folder is known for its PDF file."));
        continue;
      }
      taken << QFileInfo(file).absoluteFilePath();
      printer.SetPDFFileName(file);
    }
    settings.ResetPrintingCounters();
    settings.UpdatePrintingCounters();
    TDevMode* mode = run.devMode ? run.devMode : &fileMode;
    form->SetPrinterPaperProperties(*mode);
    form->Prepare(settings, run.job);
    try {
      printer.BeginDocDC(mode);
      const int sheets = std::max(1, form->sheetCount(&printer));
      for (int sheet = 0; sheet < sheets; ++sheet) {
        if (sheet > 0) {
          settings.UpdatePrintingCounters();
          printer.NewPageDC(mode);
          form->Prepare(settings, run.job);
        }
        form->PrintSheetToPrinter(printer, mode, sheet);
      }
      printer.EndDoc();
      FormPrinted(run, *page, ownFile ? QStringLiteral("\"%1\"").arg(printer.PDFFileName())
                                      : QStringLiteral("printer \"%1\"").arg(GetCurrentPrinterName(printer)));
    } catch (const EPrinter& e) {
      if (printer.Printing()) printer.Abort();
      PassFormOver(run, *page, e.message());
    }
    form->ClearImages();
    if (run.progress) run.progress->IncreaseProgress();
  }
}

void PrintRoutedLibraryForms(TReportRun& run, VeskReportSelectItemClass& item) {
  if (!run.printer || !run.settings) return;
  const QList<ZuviVeduvPageClass*> forms = RoutedForms(run);
  if (forms.isEmpty()) return;
  auto& sd = run.settings->systemData;
  struct Keep {
    bool& newPage;
    bool wasNewPage = newPage;
    ~Keep() { newPage = wasNewPage; }
  } keep{sd.PrintNewPage};
  sd.PrintNewPage = true;
  if (run.progress) {
    run.progress->Show();
    run.progress->ResetProgress();
    run.progress->WriteStatusLabel(
        QStringLiteral("Printing : ") + item.applicationName() + QStringLiteral(" - ") + item.name(), 1);
    run.progress->setMaxValue(int(forms.size()));
  }
  if (run.toHardCopy)
    PrintFormsToAssignedPrinters(run, forms);
  else
    PrintFormsToNewPdfs(run, forms);
}

const ZuviVeduvPageCollectionClass* ExtraFormsOf(const VeskModelClass& job, VeskJobModuleSet module) {
  auto* model = dynamic_cast<const VeskCommonModelClass*>(job.moduleModel(module));
  return model ? dynamic_cast<const ZuviVeduvPageCollectionClass*>(model->pageCollection()) : nullptr;
}

void PrintExtraForms(TReportRun& run, VeskReportSelectItemClass&) {
  if (!run.model) return;
  for (VeskJobModuleSet module : kExtraFormModules)
    if (const ZuviVeduvPageCollectionClass* pages = ExtraFormsOf(*run.model, module))
      PrintFormPages(run, *pages, rt_STDExtra);
}

}  // namespace

void PrintFormPages(TReportRun& run, const ZuviVeduvPageCollectionClass& pages, ReportTypeSet reportType) {
  if (!run.settings) return;
  auto& sd = run.settings->systemData;
  // A form in the report carries the report's page number in its border,
  // as every other page of it does.
  struct Keep {
    bool& newPage;
    bool wasNewPage = newPage;
    ~Keep() { newPage = wasNewPage; }
  } keep{sd.PrintNewPage};
  sd.PrintNewPage = true;
  ZuviVeduvFormPageSource own(run.model, run.settings, run.printer);
  auto* source = dynamic_cast<ZuviVeduvFormPageSource*>(run.forms);
  if (!source) source = &own;
  for (int i = 1; i <= pages.numberOfPages(); ++i) {
    ZuviVeduvPageClass* page = pages.GetPage(i);
    if (!page || !page->currPrintToComps()) continue;
    // A library form routed away prints after the main document.
    if (reportType == rt_STDStandard && RoutedAway(run, *page)) continue;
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

bool JobHasStandardForms(const VeskModelClass& model) {
  const auto* front = dynamic_cast<const ZuviVeduvModelClass*>(model.frontModel());
  return front && front->numberOfPages() > 0;
}

bool JobHasExtraForms(const VeskModelClass& model) {
  for (VeskJobModuleSet module : kExtraFormModules)
    if (const ZuviVeduvPageCollectionClass* pages = ExtraFormsOf(model, module); pages && pages->numberOfPages() > 0)
      return true;
  return false;
}

void RegisterFrontReportDrawers(TReportDispatchTable& table) {
  table.SetDrawer(rt_STDStandard, PrintLibraryForms);
  table.SetRoutedDrawer(rt_STDStandard, LibraryFormsInDocument, PrintRoutedLibraryForms);
  table.SetDrawer(rt_STDExtra, PrintExtraForms);
}
