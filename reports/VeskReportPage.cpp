#include "VeskReportPage.h"

#include <QDir>

#include "VeskFileUtils.h"
#include "VeskPageBorder.h"
#include "VeskPaintBox.h"
#include "VeskPrinterSettings.h"
#include "VeskPrinters.h"
#include "VeskReportSummaryItem.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"

QString ProposedPdfFileName(const QString& name) {
  // Separators and other forbidden characters become "_"; a name cannot
  // climb out of the folder the user picks.
  QString base = MakeValidFileName(name.simplified());
  if (base.isEmpty()) base = QStringLiteral("Report");
  return base + QStringLiteral(".pdf");
}

QString JobFolderPdfPath(const VeskSystemDataClass& settings, const QString& fileName) {
  const QString folder = settings.lastDataPath();
  return folder.trimmed().isEmpty() ? fileName : QDir(folder).filePath(fileName);
}

bool TReportRun::counting() const { return settings && settings->systemData.UpdateSummary; }

TVeskRect TReportRun::PageRect() const {
  TVeskRect r;
  if (printer)
    r.Create(0, 0, printer->PageWidth(), printer->PageHeight());
  else if (const QPaintDevice* d = canvas ? canvas->device() : nullptr)
    r.Create(0, 0, d->width(), d->height());
  return r;
}

void SetPageForReportType(TReportRun& run, ReportTypeSet reportType) {
  if (!run.devMode) return;
  TDevMode& mode = *run.devMode;
  auto& sd = run.settings->systemData;
  mode.fields |= TDevMode::FieldOrientation;
  mode.orientation = TDevMode::Portrait;
  const VeskPaperSizeClass* paper = nullptr;
  if (reportType == rt_STDStandard || reportType == rt_STDExtra) {
    // A form prints on the paper it names, of the printer entry of the
    // current printer.
    const auto* collection = run.settings->GetParent<VeskSystemDataCollectionClass>();
    const VeskPrinterClass* entry =
        collection && run.printer ? collection->GetPrinterByName(GetCurrentPrinterName(*run.printer)) : nullptr;
    if (entry) paper = entry->GetPaperSizeByName(run.settings->paperSize());
    if (!sd.PrintPortrait) mode.orientation = TDevMode::Landscape;
  }
  if (!(mode.fields & TDevMode::FieldPaperSize)) return;
  mode.paperSize = TDevMode::PaperUser;
  mode.fields |= TDevMode::FieldPaperWidth | TDevMode::FieldPaperLength;
  mode.paperWidth = std::int16_t(paper && paper->pageWidth() > 0 ? paper->pageWidth() : 2100);
  mode.paperLength = std::int16_t(paper && paper->pageHeight() > 0 ? paper->pageHeight() : 2970);
  sd.PrinterPageWidth = mode.paperWidth / 10;
  sd.PrinterPageHeight = mode.paperLength / 10;
}

void StartReportPage(TReportRun& run, ReportTypeSet reportType, bool count) {
  auto& sd = run.settings->systemData;
  if (sd.PrintingFirstPage) {
    // The job began with this page's device mode.
    sd.PrintingFirstPage = false;
  } else {
    SetPageForReportType(run, reportType);
    if (run.printer && !run.counting()) run.printer->NewPageDC(run.devMode);
  }
  if (count) run.settings->UpdatePrintingCounters();
}

void StartReportPageInLayout(TReportRun& run, ReportTypeSet reportType, bool landscape) {
  auto& sd = run.settings->systemData;
  SetPageForReportType(run, reportType);
  if (landscape && run.devMode) run.devMode->orientation = TDevMode::Landscape;
  if (sd.PrintingFirstPage) {
    sd.PrintingFirstPage = false;
    if (run.printer && run.devMode && !run.counting() && run.printer->Printing())
      run.printer->LayOutFirstPage(*run.devMode);
  } else if (run.printer && !run.counting()) {
    run.printer->NewPageDC(run.devMode);
  }
  run.settings->UpdatePrintingCounters();
}

void StartNextReportPage(TReportRun& run) {
  auto& sd = run.settings->systemData;
  if (sd.PrintingFirstPage) {
    sd.PrintingFirstPage = false;
    return;
  }
  run.settings->UpdatePrintingCounters();
  if (run.printer && !run.counting()) run.printer->NewPageDC(run.devMode);
}

void DrawReportPageBorder(TReportRun& run, TVeskRect& drawingArea) {
  DrawPageBorder(run.printer, *run.canvas, run.PageRect(), drawingArea, *run.settings, run.job, run.forms);
}

void MarkEntryNotCalculated(VeskReportSummaryItemClass* entry) {
  static const QString kNotCalculated = QStringLiteral("not calculated");
  if (!entry || entry->description().endsWith(kNotCalculated)) return;
  // The contents put "- " before a description of its own.
  const QString description = entry->description().trimmed();
  entry->setDescription(description.isEmpty() ? kNotCalculated : description + QStringLiteral(" - ") + kNotCalculated);
}

void MarkEntryVerdict(VeskReportSummaryItemClass* entry, VeskVerdict verdict) {
  static const QString kNotFullyChecked = QStringLiteral("not fully checked");
  if (!entry || verdict != VeskVerdict::NotFullyChecked || entry->description().endsWith(kNotFullyChecked)) return;
  const QString description = entry->description().trimmed();
  entry->setDescription(description.isEmpty() ? kNotFullyChecked : description + QStringLiteral(" - ") + kNotFullyChecked);
}

void ReportMarkNotCalculated(TReportRun& run, VeskReportSummaryItemClass* entry, const QString& mark,
                             const QString& reason) {
  MarkEntryNotCalculated(entry);
  if (!run.notCalculated) return;
  const QString line = mark + QStringLiteral(": ") + reason;
  if (!run.notCalculated->contains(line)) run.notCalculated->append(line);
}
