#include "VeskModulePrinting.h"

#include <QApplication>
#include <QFileDialog>

#include "DodeDizuModel.h"
#include "VeskCommonBaseModel.h"
#include "VeskCompModel.h"
#include "VeskJob.h"
#include "VeskJobRoad.h"
#include "VeskMainProxy.h"
#include "VeskMessages.h"
#include "VeskReportDispatcher.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskProgressWindow.h"
#include "VeskPaintBox.h"
#include "VeskPageFrame.h"
#include "VeskPrinters.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"
#include "ZoziRuvururModelLoad.h"

namespace {
VeskPdfFileDialog& PdfFileDialog() {
  static VeskPdfFileDialog dialog;
  return dialog;
}
}  // namespace

VeskPdfFileDialog SetVeskPdfFileDialog(VeskPdfFileDialog dialog) {
  VeskPdfFileDialog before = std::move(PdfFileDialog());
  PdfFileDialog() = std::move(dialog);
  return before;
}

QString ChooseReportPdfFile(QObject* owner, const QString& caption, const QString& proposedPath) {
  auto* window = qobject_cast<QWidget*>(owner);
  if (const VeskPdfFileDialog& replaced = PdfFileDialog()) return replaced(window, caption, proposedPath);
  return QFileDialog::getSaveFileName(window, caption, proposedPath, QStringLiteral("PDF files (*.pdf)"));
}

QString ProposedReportPdfPath(const VeskSystemDataClass& settings, const QString& name) {
  return JobFolderPdfPath(settings, ProposedPdfFileName(name));
}

bool PrintModuleReport(const VeskModulePrintRun& run, bool toPrinter,
                       const std::function<void(TVeskCanvas& measure)>& procedure) {
  if (!run.settings) return false;
  VeskSystemDataClass& settings = *run.settings;
  TPrinter& printer = run.printer ? *run.printer : Printer();
  if (!SelectReportPrinter(run.owner, toPrinter, settings, printer)) return false;
  // The suite's own PDF file needs no print queue, only a file name.
  const bool ownFile =
      !toPrinter && VeskSameText(settings.selectedPDFPrinterName(), QString::fromLatin1(PDFFileDeviceName));
  if (ownFile) {
    const QString file = ChooseReportPdfFile(run.owner, QStringLiteral("Save Main report to PDF file."),
                                             ProposedReportPdfPath(settings, run.jobName));
    if (file.isEmpty()) return false;
    printer.SetPDFFileName(file);
  } else {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool reachable = PrinterIsAvailable(printer);
    QApplication::restoreOverrideCursor();
    if (!reachable) {
      ShowInformationMessage(QStringLiteral("Cannot find printer \"%1\"").arg(GetCurrentPrinterName(printer)));
      return false;
    }
  }

  auto& sd = settings.systemData;
  // The procedure's drawers count their first page: a print starts at its
  // first page number.
  settings.ResetPrintingCounters();
  sd.PrintingFirstPage = true;
  sd.PrintToPrinter = true;
  sd.PrintPortrait = true;
  sd.PrintToDummyCanvas = false;
  TVeskCanvas measure;
  const int screen = measure.pixelsPerInch();
  sd.PixelsPerInch = screen > 0 ? double(printer.PixelsPerInchY()) / screen : 1.0;
  struct RestorePrinting {
    VeskSystemDataSaveDataType& sd;
    TPrinter& printer;
    bool ownFile;
    ~RestorePrinting() {
      sd.PixelsPerInch = 1.0;
      sd.PrintToPrinter = false;
      // A job left open by a failed procedure writes nothing.
      if (printer.Printing()) printer.Abort();
      if (ownFile) printer.SetPDFFileName(QString());
      // Widgets repainted while the settings were the printer's (the file
      // dialog's area, under the progress window) drew in its pens; a
      // window's update alone leaves its children's pixels as they were.
      for (QWidget* w : QApplication::allWidgets())
        if (w->isVisible()) w->update();
    }
  } restore{sd, printer, ownFile};
  procedure(measure);
  return true;
}

void CheckSelectedPrinters(VeskSystemDataClass& settings, TPrinter& printer) {
  auto& sd = settings.systemData;
  // Without any hard-copy printer there is none to choose: said once, and
  // the PDF file still prints.
  const bool anyPrinter = !printer.Printers().isEmpty();
  sd.SelectedPrinterValid = anyPrinter && IsPrinterValidForA4(settings.selectedPrinterName(), printer);
  const QString pdf = settings.selectedPDFPrinterName();
  // A PDF queue must be installed: an unknown name is not the default printer.
  sd.SelectedPDFPrinterValid = VeskSameText(pdf, QString::fromLatin1(PDFFileDeviceName)) ||
                               (printer.IndexOfPrinter(pdf) >= 0 && IsPrinterValidForA4(pdf, printer));
  if (!anyPrinter)
    ShowInformationMessage(QStringLiteral("No hard copy printer is installed on this computer.\r\nReports can be "
                                          "printed to the PDF file."));
  else if (!sd.SelectedPrinterValid)
    ShowInformationMessage(QStringLiteral("Selected hard copy printer is not found or does not support A4 paper size as "
                                          "required by ZURIruvoz.\r\nPlease select another hard copy printer."));
  if (!sd.SelectedPDFPrinterValid)
    ShowInformationMessage(
        QStringLiteral("Selected PDF printer is not found.\r\nPlease select PDF printer from Print options page."));
}

namespace {
VeskPrintReportsDialogRunner& PrintReportsDialog() {
  static VeskPrintReportsDialogRunner runner;
  return runner;
}
}  // namespace

void SetVeskPrintReportsDialog(VeskPrintReportsDialogRunner runner) { PrintReportsDialog() = std::move(runner); }

bool HasVeskPrintReportsDialog() { return bool(PrintReportsDialog()); }

namespace {
VeskJobScheduleViewerRunner& JobScheduleViewer() {
  static VeskJobScheduleViewerRunner runner;
  return runner;
}
}  // namespace

void SetVeskJobScheduleViewer(VeskJobScheduleViewerRunner runner) { JobScheduleViewer() = std::move(runner); }

bool HasVeskJobScheduleViewer() { return bool(JobScheduleViewer()); }

bool RunVeskJobScheduleViewer(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model,
                              VeskSystemDataClass* settings, int kind) {
  if (!JobScheduleViewer()) return false;
  JobScheduleViewer()(owner, job, model, settings, kind);
  return true;
}

namespace {
VeskMissingDataRepair& MissingDataRepair() {
  static VeskMissingDataRepair repair;
  return repair;
}
}  // namespace

void SetVeskMissingDataRepair(VeskMissingDataRepair repair) { MissingDataRepair() = std::move(repair); }

bool RunVeskMissingDataRepair(QWidget* owner, VeskJobRoadClass& road) {
  const VeskMissingDataRepair& repair = MissingDataRepair();
  return repair.run && repair.run(owner, road);
}

bool HasVeskMissingDataRepair() { return bool(MissingDataRepair().run); }

TReportPrintOutcome PrintWholeJob(QWidget* owner, VeskJobRoadClass& road) {
  VeskModelClass* model = road.model();
  VeskSystemDataClass* settings = road.settings();
  if (!model || !settings || !HasVeskPrintReportsDialog()) return {};
  const struct {
    VeskJobModuleSet module;
    const char* name;
  } missing[] = {{jm_Bracing, "VESKbracing"}, {jm_Comp, "VESKcomp"}, {jm_Connect, "ZOZIruvurur"}};
  const VeskMissingDataRepair& repair = MissingDataRepair();
  bool repairable = false;
  for (const auto& m : missing) {
    const VeskCommonBaseModelClass* module = model->moduleModel(m.module);
    repairable = repairable || (module && module->hasMissingData() && repair.hasForm && repair.run &&
                                repair.hasForm(m.module));
  }
  if (repairable) {
    // The form looks after all three kinds for this run only; a module
    // still open keeps its own kinds.
    const auto kept = settings->systemData.MissingDataType;
    settings->systemData.MissingDataType = 7;
    const bool repaired = repair.run(owner, road);
    settings->systemData.MissingDataType = kept;
    if (!repaired) {
      // Cancelled with nothing printed: said, never silent.
      ShowInformationMessage(QStringLiteral("The print was cancelled: the missing library data was not updated, "
                                            "and nothing was printed."));
      return {};
    }
  }
  // Missing data of a module without its repair form is still refused;
  // what the user left missing in a form fails its calculation below.
  for (const auto& m : missing) {
    const VeskCommonBaseModelClass* module = model->moduleModel(m.module);
    if (module && module->hasMissingData() && !(repair.hasForm && repair.hasForm(m.module))) {
      ShowInformationMessage(QStringLiteral("%1 has members with missing library data.\r\nRun %1 and update the "
                                            "missing data before printing.")
                                 .arg(QString::fromLatin1(m.name)));
      return {};
    }
  }
  // What the print designs and lists is no change to save; an edit made
  // before it, or while its window is open, stays one.
  const bool unsaved = road.HasChangesToSave();
  // Every module is calculated, each mark's entries checked first as Design
  // checks them; a mark that cannot be designed still leaves the rest of the
  // job to print: its report says so, and the print names every such mark
  // once it is done. Only a cancelled calculation ends the command.
  const VeskJobModuleSet order[] = {jm_Comp, jm_Connect, jm_Wind, jm_Foot, jm_Didudi, jm_Bracing};
  {
    std::unique_ptr<VeskProgressWindow> progress = CreateProgressWindow(owner);
    for (const VeskJobModuleSet m : order) {
      VeskCommonBaseModelClass* module = model->moduleModel(m);
      // A print leaves every module on the mark its window shows.
      const VeskCommonBaseModelClass::CurrentMemberHold hold(module);
      if (module && module->numberOfMembers() > 0)
        module->CalculateAllMembers(true, true, false, settings, progress.get());
      if (progress && progress->userAbort()) return {};
      // Footing loads and the joints' actions are the beam/column reactions
      // just calculated.
      if (m == jm_Comp) {
        if (auto* foot = dynamic_cast<DodeDizuModelClass*>(model->moduleModel(jm_Foot)))
          foot->UpdateReactionData(dynamic_cast<const VeskCompModelClass*>(module));
        TakeCompMemberData(*model);
      }
    }
  }
  if (!unsaved) road.TakeAsUnchanged();
  model->FixUpImages();
  TReportPrintOutcome outcome = PrintReportsDialog()(owner, road.job(), model, settings);
  outcome.windowOpened = true;
  model->ClearImages();
  // Printing writes no file: what is not saved yet stays for the user's
  // own save (or the question at Exit).
  if (!unsaved) road.TakeAsUnchangedIfNoChange();
  return outcome;
}

namespace {
// The job of the window the print is asked from: its name and reference go
// into every page's title block.
const VeskJobClass* JobOfOwner(const QWidget* owner) {
  for (const QWidget* w = owner; w; w = w->parentWidget())
    if (const auto* window = qobject_cast<const TFormVeskMainProxy*>(w))
      if (const auto* job = dynamic_cast<const VeskJobClass*>(window->veskJob)) return job;
  return nullptr;
}
}  // namespace

bool PrintModulePages(QWidget* owner, VeskSystemDataClass& settings, const QString& name, bool toPrinter,
                      ReportTypeSet report, const QString& helpKeyword, const std::function<void(TReportRun& run)>& draw) {
  VeskSystemDataClass* s = &settings;
  VeskModulePrintRun print;
  print.owner = owner;
  print.settings = s;
  print.jobName = name;
  bool printed = false;
  const bool selected = PrintModuleReport(print, toPrinter, [&](TVeskCanvas& measure) {
    TPrinter& printer = Printer();
    TDevMode* devMode = nullptr;
    if (!printer.GetDevMode(devMode)) {
      ShowMessageDialog(owner, nullptr,
                        QStringLiteral("Cannot set printer \"%1\"").arg(GetCurrentPrinterName(printer)), helpKeyword);
      return;
    }
    SetDevModeA4Portrait(devMode, s->systemData.PrintDuplex, printer);
    // The drawers measure at the page's resolution, as under the dispatcher:
    // measured at the screen's, the diagrams' texts came out a sixth of
    // their size on a 600 dpi page.
    measure.setPixelsPerInch(printer.PixelsPerInchY());
    CopySystemFont(*s, measure);
    TReportRun run;
    run.printer = &printer;
    run.measureCanvas = &measure;
    run.devMode = devMode;
    run.settings = s;
    run.job = JobOfOwner(owner);
    s->systemData.CurrentReportType = report;
    printer.BeginDocDC(devMode);
    run.canvas = &printer.Canvas();
    // The drawers count their first page themselves, as under the dispatcher.
    s->ResetPrintingCounters();
    draw(run);
    printer.EndDoc();
    printed = true;
  });
  return selected && printed;
}
