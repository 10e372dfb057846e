/*
 * Starts the pages of a report run and words what the run printed, could not design or left out. A
 * page starter settles the device mode where the page needs one, breaks the page on the printer
 * and moves the settings' counters; a counting run makes no page break. The starters share
 * PrintingFirstPage: the first call after it is set clears it without a page break, since the
 * job's beginning already opened that page. Drawers report refused marks, which end up both in the
 * summary entries and in the closing text.
 */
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

// With a blank data path the file name comes back unchanged, so it stays relative. An absolute
// fileName also comes back as it is, because QDir::filePath ignores the folder then.
QString JobFolderPdfPath(const VeskSystemDataClass& settings, const QString& fileName) {
  const QString folder = settings.lastDataPath();
  return folder.trimmed().isEmpty() ? fileName : QDir(folder).filePath(fileName);
}

bool TReportRun::counting() const { return settings && settings->systemData.UpdateSummary; }

// The printer's page wins over the canvas even while counting: the canvas then sits on a tiny
// measuring image, and its size would give other page breaks than the printing pass.
TVeskRect TReportRun::PageRect() const {
  TVeskRect r;
  if (printer)
    r.Create(0, 0, printer->PageWidth(), printer->PageHeight());
  else if (const QPaintDevice* d = canvas ? canvas->device() : nullptr)
    r.Create(0, 0, d->width(), d->height());
  return r;
}

// Orientation goes back to portrait on every call, so a landscape page does not leak into the next
// report. The run must have settings once it has a device mode.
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
    // When the printer entry or the named paper is not found, paper stays null and the form falls
    // back to the default size below.
    if (entry) paper = entry->GetPaperSizeByName(run.settings->paperSize());
    if (!sd.PrintPortrait) mode.orientation = TDevMode::Landscape;
  }
  // A device mode that does not carry a paper size keeps its own paper; only the orientation was
  // changed, and PrinterPageWidth and PrinterPageHeight keep their earlier values.
  if (!(mode.fields & TDevMode::FieldPaperSize)) return;
  mode.paperSize = TDevMode::PaperUser;
  mode.fields |= TDevMode::FieldPaperWidth | TDevMode::FieldPaperLength;
  // Device mode sizes are in tenths of a millimetre: the default 2100 by 2970 is A4 and gives 210
  // by 297 in the settings.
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
    // The mode has to be settled before NewPageDC, which receives it for the new page.
    SetPageForReportType(run, reportType);
    if (run.printer && !run.counting()) run.printer->NewPageDC(run.devMode);
  }
  if (count) run.settings->UpdatePrintingCounters();
}

void StartReportPageInLayout(TReportRun& run, ReportTypeSet reportType, bool landscape) {
  auto& sd = run.settings->systemData;
  SetPageForReportType(run, reportType);
  // Must follow SetPageForReportType, which resets the orientation. Passing false does not force
  // portrait: a form set to landscape there stays so.
  if (landscape && run.devMode) run.devMode->orientation = TDevMode::Landscape;
  if (sd.PrintingFirstPage) {
    sd.PrintingFirstPage = false;
    // The first page is already open in the mode the job began with, so it is laid out again
    // instead of breaking to a new one.
    if (run.printer && run.devMode && !run.counting() && run.printer->Printing())
      run.printer->LayOutFirstPage(*run.devMode);
  } else if (run.printer && !run.counting()) {
    run.printer->NewPageDC(run.devMode);
  }
  run.settings->UpdatePrintingCounters();
}

// Leaves the device mode alone, so a further page keeps the paper and orientation of the page
// before it.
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
  // The one word of a mark its design refused, as its page says it.
  static const QString kNotDesigned = QStringLiteral("not designed");
  // The ending is checked so that marking the same entry again does not repeat the words.
  if (!entry || entry->description().endsWith(kNotDesigned)) return;
  // The contents put "- " before a description of its own.
  const QString description = entry->description().trimmed();
  // "B1" becomes "B1 - not designed"; an empty description becomes just "not designed".
  entry->setDescription(description.isEmpty() ? kNotDesigned : description + QStringLiteral(" - ") + kNotDesigned);
}

QString PrintOutcomeText(const TReportPrintOutcome& outcome) {
  // Zero pages alone does not mean nothing was printed: forms printed as jobs of their own appear
  // only in printedItems.
  if (!outcome.printed || (outcome.pages <= 0 && outcome.printedItems.isEmpty() && outcome.notDesigned.isEmpty())) {
    QString text = QStringLiteral("Nothing was printed.");
    if (!outcome.leftOut.isEmpty())
      text += QStringLiteral("\r\nLeft out:\r\n") + outcome.leftOut.join(QStringLiteral("\r\n"));
    return text;
  }
  QString text = QStringLiteral("The report is printed");
  if (outcome.pages > 0)
    text += QStringLiteral(": %1 %2").arg(outcome.pages).arg(outcome.pages == 1 ? u"page" : u"pages");
  if (outcome.pages > 0 && !outcome.to.isEmpty()) text += QStringLiteral(" to \"%1\"").arg(outcome.to);
  text += u'.';
  const auto part = [&text](const QStringList& lines, const QString& caption) {
    if (!lines.isEmpty()) text += QStringLiteral("\r\n") + caption + QStringLiteral(":\r\n") + lines.join(QStringLiteral("\r\n"));
  };
  part(outcome.printedItems, QStringLiteral("Printed"));
  part(outcome.notDesigned, QStringLiteral("These marks could not be designed and are printed as not designed"));
  part(outcome.notDrawn, QStringLiteral("These pictures of its pages could not be drawn and are printed as empty boxes"));
  part(outcome.leftOut, QStringLiteral("Left out"));
  return text;
}

// Three pages with two refused marks and one item left out read "The report is printed: 3 pages; 2
// marks printed as not designed; 1 left out."
QString PrintOutcomeSummary(const TReportPrintOutcome& outcome) {
  // The closing box's first line, with the count of each list after it.
  QString line = PrintOutcomeText(outcome).section(QStringLiteral("\r\n"), 0, 0);
  const auto count = [](qsizetype n, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
  };
  QStringList counts;
  if (!outcome.notDesigned.isEmpty())
    counts << count(outcome.notDesigned.size(), "mark printed as not designed", "marks printed as not designed");
  if (!outcome.notDrawn.isEmpty())
    counts << count(outcome.notDrawn.size(), "picture printed as an empty box", "pictures printed as empty boxes");
  if (!outcome.leftOut.isEmpty()) counts << count(outcome.leftOut.size(), "left out", "left out");
  if (counts.isEmpty()) return line;
  if (line.endsWith(u'.')) line.chop(1);
  return line + QStringLiteral("; ") + counts.join(QStringLiteral("; ")) + u'.';
}

// The character after the mark is checked too, so mark "C1" with reason "C10: too slender" still
// gives "C1: C10: too slender". Simplifying first keeps a reason with line breaks on one line.
QString NotDesignedLine(const QString& mark, const QString& reason) {
  const QString why = reason.simplified();
  // A reason that names the mark already ("C1 (Axial support base plate) -
  // ...", "C1: ...") names it once.
  if (!mark.isEmpty() && why.startsWith(mark) &&
      (why.size() == mark.size() || QStringLiteral(" :-").contains(why.at(mark.size()))))
    return why;
  return mark + QStringLiteral(": ") + why;
}

void MarkEntryVerdict(VeskReportSummaryItemClass* entry, VeskVerdict verdict) {
  static const QString kNotFullyChecked = QStringLiteral("not fully checked");
  // Other verdicts leave the entry untouched.
  if (!entry || verdict != VeskVerdict::NotFullyChecked || entry->description().endsWith(kNotFullyChecked)) return;
  const QString description = entry->description().trimmed();
  entry->setDescription(description.isEmpty() ? kNotFullyChecked : description + QStringLiteral(" - ") + kNotFullyChecked);
}

// The entry is marked even when the run keeps no list. A line is listed once however often the
// same mark fails for the same reason, and any line in the list makes the printing pass of
// PrintSelectedReports return false.
void ReportMarkNotCalculated(TReportRun& run, VeskReportSummaryItemClass* entry, const QString& mark,
                             const QString& reason) {
  MarkEntryNotCalculated(entry);
  if (!run.notCalculated) return;
  const QString line = NotDesignedLine(mark, reason);
  if (!run.notCalculated->contains(line)) run.notCalculated->append(line);
}
