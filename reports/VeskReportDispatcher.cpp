#include "VeskReportDispatcher.h"

#include <QFont>
#include <QImage>
#include <exception>
#include <utility>

#include "VeskCompSystemData.h"
#include "VeskFont.h"
#include "VeskJob.h"
#include "VeskMessageDialogs.h"
#include "VeskPageBorder.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "VeskReportContents.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskSystemData.h"

namespace {

bool IsReactionItem(ReportTypeSet type) { return type >= rt_CompReactionsF && type <= rt_CompReactionsUFC; }

// The row that prints a selected item: a reaction report ticked without
// its summary prints on its own through the summary's row; with the
// summary ticked it prints there (rt_None here).
ReportTypeSet PrintingRow(const VeskReportSelectClass& select, ReportTypeSet type) {
  if (!IsReactionItem(type)) return type;
  return select.ReportItemSelected(rt_CompReactions) ? rt_None : rt_CompReactions;
}

// The contents from a page of their own; they count their pages and carry
// their page numbers as every page of the report does.
void PrintContentsPage(TReportRun& run) {
  StartReportPage(run, rt_ReportContents, false);
  PrintReportContents(run);
}

// The pages the contents printed first take: laid out at the end of the
// counting pass, from the first page of the numbering, over what was
// counted. The counters are left for the printing pass to reset.
int CountContentsPages(TReportRun& run) {
  VeskSystemDataClass& settings = *run.settings;
  settings.systemData.CurrentReportType = rt_ReportContents;
  settings.ResetPrintingCounters();
  // As the first page of the document: the page is already there.
  const bool first = std::exchange(settings.systemData.PrintingFirstPage, true);
  PrintContentsPage(run);
  settings.systemData.PrintingFirstPage = first;
  return settings.totalPageCount();
}

void PrintContentsItem(TReportRun& run, VeskReportSelectItemClass&) {
  if (run.settings->systemData.PrintSummaryFirst) return;  // printed before the first report
  PrintContentsPage(run);
}

void PrintAppendixForms(TReportRun& run, VeskReportSelectItemClass& item) {
  const VeskReportSTDSelectionCollectionClass* selections = item.STDSelection();
  for (int i = 1; selections && i <= selections->numberOfReportSTDSelections(); ++i) {
    const VeskReportSTDSelectionClass* s = selections->GetReportSTDSelection(i);
    if (!s || !s->printToReport()) continue;
    if (run.progress) run.progress->WriteStatusLabel(QStringLiteral("Form : ") + s->STDFormName(), 2);
    PrintStandardForm(run, rt_AppendixList, true, *s);
    if (run.progress) run.progress->IncreaseProgress();
  }
}

// Everything a run changes in the settings and canvases, given back however
// the run ends.
class RunState {
 public:
  RunState(VeskSystemDataClass& settings, TVeskCanvas& measureCanvas)
      : p_Settings(settings),
        p_Measure(measureCanvas),
        p_MeasureResolution(measureCanvas.pixelsPerInch()) {
    if (VeskCompSystemDataClass* comp = settings.compSystemData()) {
      p_DrawCompactedLoads = comp->compData.DrawCompactedLoads;
      comp->compData.DrawCompactedLoads = true;
    }
  }
  ~RunState() { Restore(); }
  int measureResolution() const { return p_MeasureResolution; }
  void Restore() {
    if (p_Restored) return;
    p_Restored = true;
    auto& sd = p_Settings.systemData;
    if (VeskCompSystemDataClass* comp = p_Settings.compSystemData())
      comp->compData.DrawCompactedLoads = p_DrawCompactedLoads;
    p_Measure.setPixelsPerInch(p_MeasureResolution);
    sd.PixelsPerInch = 1.0;
    sd.PrintToPrinter = false;
    sd.ShowPageReference = false;
  }

 private:
  VeskSystemDataClass& p_Settings;
  TVeskCanvas& p_Measure;
  int p_MeasureResolution;
  bool p_DrawCompactedLoads = true;
  bool p_Restored = false;
};

void PrintBlankReportPages(TReportRun& run, const VeskReportSelectItemClass& item, bool before) {
  if (!run.settings->systemData.PrintBlankPages) return;
  const int count = before ? item.blankPagesBefore() : item.blankPagesAfter();
  for (int i = 0; i < count; ++i) {
    StartReportPage(run, rt_None, true);
    TVeskRect area;
    DrawReportPageBorder(run, area);
  }
}

}  // namespace

void CopySystemFont(const VeskSystemDataClass& settings, TVeskCanvas& canvas) {
  if (!settings.systemFont()) return;
  QFont font = canvas.font();
  settings.systemFont()->PasteDataTo(font);
  canvas.setFont(font);
}

TReportDispatchTable::TReportDispatchTable() {
  const auto P = TReportSortSetting::PrintInOrder;
  const auto S = TReportSortSetting::ScheduleInOrder;
  const auto N = TReportSortSetting::None;
  auto group = [this](ReportTypeSet t) { p_Rows.append({t, true, N, QStringLiteral("heading"), {}, {}, {}}); };
  auto row = [this](ReportTypeSet t, TReportSortSetting sort, const char* objects) {
    p_Rows.append({t, false, sort, QString::fromLatin1(objects), {}, {}, {}});
  };
  group(rt_Wind);
  row(rt_WindCalculation, P, "wind members to print");
  row(rt_WindBayReport, P, "wind members with a bay to print");
  group(rt_Load);
  row(rt_LoadCalculation, P, "the load module");
  group(rt_Comp);
  row(rt_CompSchedule, S, "member schedules from the second on");
  row(rt_CompFrameSummary, P, "imported frame models");
  row(rt_CompCalculation, P, "the beam/column module");
  row(rt_CompCriticalCalculation, P, "members with a critical combination");
  row(rt_CompAllCalculation, P, "members with a critical combination");
  row(rt_CompReactions, P, "the four reaction reports");
  // Printed by the reaction reports' row only.
  for (ReportTypeSet t : {rt_CompReactionsF, rt_CompReactionsUF, rt_CompReactionsFC, rt_CompReactionsUFC})
    row(t, N, "with the reaction reports");
  group(rt_Bracing);
  row(rt_BracingFloorLayout, P, "floors to lay out");
  row(rt_BracingDetails, P, "floors with details");
  row(rt_BracingPlaneLayout, P, "drawing planes to lay out");
  row(rt_BracingStudDetails, P, "floors with details");
  for (ReportTypeSet t : {rt_Brick, rt_BrickCalculation, rt_Earth, rt_EarthCalculation}) group(t);
  group(rt_Didudi);
  row(rt_DidudiCalculation, P, "the composite slab module");
  group(rt_Foot);
  row(rt_FootSchedule, S, "footing schedules from the second on");
  row(rt_FootCalculation, P, "the footing module");
  row(rt_FootCriticalCalculation, P, "footings to print");
  row(rt_FootAllCalculation, P, "footings to print");
  group(rt_Connect);
  row(rt_ConnectCalculation, P, "the connection module");
  group(rt_STD);
  row(rt_STDStandard, N, "the front-page library");
  row(rt_STDExtra, N, "each module's extra forms");
  group(rt_Report);
  row(rt_ReportContents, N, "the contents");
  group(rt_Appendix);
  row(rt_AppendixList, N, "the item's standard forms");
  row(rt_RevisionsSchedule, N, "the job's revisions");
  row(rt_TimberTreatmentSchedule, N, "timber treatments");
  row(rt_SteelTreatmentSchedule, N, "steel treatments");
  SetDrawer(rt_ReportContents, PrintContentsItem);
  SetDrawer(rt_AppendixList, PrintAppendixForms);
}

const TReportDispatchRow* TReportDispatchTable::Find(ReportTypeSet type) const {
  for (const TReportDispatchRow& r : p_Rows)
    if (r.type == type) return &r;
  return nullptr;
}

void TReportDispatchTable::SetDrawer(ReportTypeSet type, TReportDrawer drawer) {
  for (TReportDispatchRow& r : p_Rows)
    if (r.type == type && !r.group && !IsReactionItem(type)) r.drawer = std::move(drawer);
}

void TReportDispatchTable::SetRoutedDrawer(ReportTypeSet type, TReportInDocument inDocument,
                                           TReportDrawer afterDocument) {
  for (TReportDispatchRow& r : p_Rows)
    if (r.type == type && !r.group && !IsReactionItem(type)) {
      r.inDocument = std::move(inDocument);
      r.afterDocument = std::move(afterDocument);
    }
}

bool TReportDispatchTable::IsActive(ReportTypeSet type) const {
  const TReportDispatchRow* r = Find(type);
  return r && (r->group || r->drawer);
}

TReportDispatchTable& ReportDispatchTable() {
  static TReportDispatchTable table;
  return table;
}

namespace {
bool OwnPdfFileSelected(const TReportRun& run, bool toHardCopy) {
  return !toHardCopy && run.settings &&
         VeskSameText(run.settings->selectedPDFPrinterName(), QString::fromLatin1(PDFFileDeviceName));
}

// Whether any selected item has pages for the main document; the item list
// is as the last UpdateReportItemList left it.
bool NeedsMainDocument(const TReportRun& run, const TReportDispatchTable& table) {
  const VeskReportSelectClass* select = run.settings->reportSelect();
  for (int i = 1; i <= select->numberOfReportItems(); ++i) {
    const VeskReportSelectItemClass* item = select->GetReportItem(i);
    const ReportTypeSet type = PrintingRow(*select, item->reportType());
    const TReportDispatchRow* row = table.Find(type);
    if (!row || !table.IsActive(type)) continue;
    if (row->group) {
      // A heading alone prints only its blank pages.
      if (run.settings->systemData.PrintBlankPages && (item->blankPagesBefore() > 0 || item->blankPagesAfter() > 0))
        return true;
      continue;
    }
    if (!row->inDocument || row->inDocument(run, *item)) return true;
  }
  return false;
}

// The suite's own PDF file is named before anything is asked of the
// printer: it needs no print queue. The name is asked once per run, and
// only when there is a main document; false when the user cancels.
bool NameOwnPdfFile(TReportRun& run, bool toHardCopy, const TReportDispatchTable& table) {
  if (run.mainPdfNamed || !run.chooseFile || !OwnPdfFileSelected(run, toHardCopy)) return true;
  run.toHardCopy = toHardCopy;
  run.settings->reportSelect()->UpdateReportItemList();
  if (!NeedsMainDocument(run, table)) return true;
  const QString file = run.chooseFile(QStringLiteral("Save Main report to PDF file."),
                                      ProposedPdfFileName(run.job ? run.job->name() : QString()));
  if (file.isEmpty()) return false;
  run.mainPdfNamed = true;
  (run.printer ? *run.printer : Printer()).SetPDFFileName(file);
  return true;
}
}  // namespace

bool PrintSelectedReports(TVeskCanvas& measureCanvas, TReportRun run, bool toHardCopy,
                          const TReportDispatchTable& table) {
  VeskSystemDataClass& settings = *run.settings;
  auto& sd = settings.systemData;
  TPrinter& printer = run.printer ? *run.printer : Printer();
  run.printer = &printer;
  run.toHardCopy = toHardCopy;
  run.allPrinted = true;
  RunState state(settings, measureCanvas);
  std::unique_ptr<VeskProgressWindow> progress = CreateProgressWindow(nullptr);
  run.progress = progress.get();
  QStringList notCalculated, leftOut, printedItems;
  run.notCalculated = &notCalculated;
  run.leftOut = &leftOut;
  run.printed = &printedItems;
  // The pages each report printed, noted on the printing pass.
  const auto noteItem = [&](const VeskReportSelectItemClass& item, int before) {
    const int pages = settings.totalPageCount() - before;
    if (run.counting() || pages <= 0) return;
    printedItems << QStringLiteral("%1 - %2: %3 %4")
                        .arg(item.applicationName(), item.name())
                        .arg(pages)
                        .arg(pages == 1 ? u"page" : u"pages");
  };
  VeskDimmerSettings dimmer{sd.ShowDimmerForm, sd.DimmerFormColor, sd.DimmerAlphaBlendValue};

  if (!NameOwnPdfFile(run, toHardCopy, table)) return false;
  // The suite's PDF file answers with its own page, no print queue needed;
  // so do its forms of their own when there is no main document to name.
  TDevMode ownFileMode;
  TDevMode* devMode = nullptr;
  if (OwnPdfFileSelected(run, toHardCopy) && printer.PDFFileName().isEmpty()) {
    devMode = &ownFileMode;
  } else if (!printer.GetDevMode(devMode)) {
    ShowMessageNoDimmer(QStringLiteral("Cannot set printer \"%1\"").arg(GetCurrentPrinterName(printer)));
    return false;
  }
  run.devMode = devMode;
  SetDevModeA4Portrait(devMode, sd.PrintDuplex, printer);
  VeskReportSelectClass* select = settings.reportSelect();
  select->UpdateReportItemList();
  if (select->numberOfReportItems() == 0) return true;

  // The counting pass measures on a tiny image at the printer's resolution.
  const int printerResolution = printer.PixelsPerInchY();
  QImage countImage = MeasuringImage(printer.PixelsPerInchX(), printerResolution);
  TVeskCanvas countCanvas;
  countCanvas.SetDevice(&countImage);
  run.measureCanvas = &countCanvas;
  sd.PrintToPrinter = true;
  sd.ShowPageReference = true;
  sd.PrintingFirstPage = true;

  const bool mainDocument = NeedsMainDocument(run, table);
  int mainPages = 0;  // of the main document, once printed, and where
  QString mainTo;

  auto applyResolution = [&] {
    measureCanvas.setPixelsPerInch(printerResolution);
    CopySystemFont(settings, countCanvas);
    if (run.canvas) CopySystemFont(settings, *run.canvas);
    sd.PixelsPerInch = state.measureResolution() > 0 ? double(printerResolution) / state.measureResolution() : 1.0;
  };

  try {
    if (mainDocument) {
      SetPageForReportType(run, rt_None);
      if (run.counting()) {
        run.canvas = &countCanvas;
      } else {
        printer.BeginDocDC(devMode);
        run.canvas = &printer.Canvas();
      }
      applyResolution();
      settings.ResetPrintingCounters();
      if (progress) {
        progress->setCanAbort(false);
        progress->Show();
      }
      const bool contentsFirst = sd.PrintSummaryFirst && settings.hasToPrintReportContents();
      if (run.counting()) {
        if (run.summary) {
          run.summary->ClearData();
          run.summary->setLeadingPages(0);
        }
      } else if (contentsFirst) {
        // The pages after the contents number on from them.
        PrintContentsPage(run);
        if (const int pages = settings.totalPageCount(); pages > 0)
          printedItems << QStringLiteral("Contents: %1 %2").arg(pages).arg(pages == 1 ? u"page" : u"pages");
      } else if (run.summary) {
        run.summary->setLeadingPages(0);
      }
      // Reaction reports ticked on their own share one contents group.
      bool reactionEntries = false;
      for (int i = 1; i <= select->numberOfReportItems(); ++i) {
        VeskReportSelectItemClass* item = select->GetReportItem(i);
        devMode->orientation = TDevMode::Portrait;
        sd.PrintToPrinter = true;
        sd.ShowCritical = true;
        sd.PrintToDummyCanvas = false;
        if (progress) {
          progress->ResetProgress();
          progress->WriteStatusLabel(
              QStringLiteral("Printing : ") + item->applicationName() + QStringLiteral(" - ") + item->name(), 1);
        }
        const ReportTypeSet type = PrintingRow(*select, item->reportType());
        // Types without a row are never active.
        if (!table.IsActive(type)) continue;
        applyResolution();
        sd.CurrentReportType = type;
        if (run.summary) {
          run.summary->SetCurrentSummaryGroup(type);
          if (!IsReactionItem(item->reportType()) || !reactionEntries) run.summary->ClearCurrentSummaryGroupData();
          reactionEntries = reactionEntries || IsReactionItem(item->reportType());
        }
        const int before = settings.totalPageCount();
        PrintBlankReportPages(run, *item, true);
        if (const TReportDispatchRow* row = table.Find(type); row && row->drawer) row->drawer(run, *item);
        CopySystemFont(settings, *run.canvas);
        CopySystemFont(settings, countCanvas);
        PrintBlankReportPages(run, *item, false);
        noteItem(*item, before);
      }
      if (run.counting() && contentsFirst && run.summary) run.summary->setLeadingPages(CountContentsPages(run));
      if (!run.counting()) {
        printer.EndDoc();
        mainPages = settings.totalPageCount();
        mainTo = OwnPdfFileSelected(run, toHardCopy) || !printer.PDFFileName().isEmpty()
                     ? printer.PDFFileName()
                     : GetCurrentPrinterName(printer);
      }
    }
    if (!run.counting()) {
      sd.ShowPageReference = false;
      for (int i = 1; i <= select->numberOfReportItems(); ++i) {
        VeskReportSelectItemClass* item = select->GetReportItem(i);
        const TReportDispatchRow* row = table.Find(item->reportType());
        if (!row || !row->afterDocument || !table.IsActive(item->reportType())) continue;
        row->afterDocument(run, *item);
      }
    }
  } catch (const std::exception& e) {
    if (printer.Printing()) printer.Abort();
    state.Restore();
    if (progress) progress->Close();
    const auto* ve = dynamic_cast<const EVeskException*>(&e);
    ShowMessageDialog(nullptr, &dimmer, ve ? ve->message() : QString::fromLocal8Bit(e.what()));
    return false;
  }
  sd.ShowPageReference = false;
  if (run.counting()) return run.allPrinted;
  // A page's picture that could not be drawn printed as its placeholder.
  const QStringList notDrawn = run.forms ? run.forms->PicturesNotDrawn() : QStringList();
  TReportPrintOutcome outcome;
  outcome.printed = true;
  // The main document's pages and where they went; forms of their own
  // files or printers are among the items printed.
  outcome.pages = mainPages;
  outcome.to = mainTo;
  outcome.printedItems = printedItems;
  outcome.notDesigned = notCalculated;
  outcome.notDrawn = notDrawn;
  outcome.leftOut = leftOut;
  outcome.complete = run.allPrinted && notCalculated.isEmpty() && notDrawn.isEmpty() && leftOut.isEmpty();
  if (run.outcome) *run.outcome = outcome;
  // What printed in place of a design or a picture, or was left out, is
  // told at once, with what did print.
  if (!notCalculated.isEmpty() || !notDrawn.isEmpty() || !leftOut.isEmpty()) {
    ShowMessageDialog(nullptr, &dimmer, PrintOutcomeText(outcome));
    return false;
  }
  return run.allPrinted;
}

bool PrintReportPasses(TVeskCanvas& measureCanvas, TReportRun run, bool toHardCopy,
                       const TReportDispatchTable& table) {
  // Named once, before the counting pass, so both passes lay their pages
  // out on the file's own page.
  if (!NameOwnPdfFile(run, toHardCopy, table)) return false;
  auto& sd = run.settings->systemData;
  run.settings->reportSelect()->UpdateReportItemList();
  if (sd.PrintSummaryFirst && run.settings->hasToPrintReportContents()) {
    sd.UpdateSummary = true;
    const bool counted = PrintSelectedReports(measureCanvas, run, toHardCopy, table);
    sd.UpdateSummary = false;
    if (!counted) return false;
  }
  return PrintSelectedReports(measureCanvas, run, toHardCopy, table);
}
