// The slab editor's results view (the current slab's design summary),
// calculating every slab and printing the module report.
#include <QFileDialog>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "DidudiReportDrawers.h"
#include "VeskJob.h"
#include "ZudoVevezoCadExport.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "VeskPaintBoxView.h"
#include "VeskPrinters.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"
#include "ZudoVevezoInputEditor.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoModel.h"

// Gives 1, not 0, when there is no model or settings: CallPrintingProcedure takes 0 as the sign to
// stop.
int TFrameZudoVevezoInputEditor::CalculateAllMarks() {
  if (!slabModel() || !settings()) return 1;
  return CalculateAllMarksWithProgress();
}

bool TFrameZudoVevezoInputEditor::DrawResultsBitmap() {
  ZudoVevezoMemberClass* mark = currentSlab();
  VeskSystemDataClass* s = settings();
  if (!mark || !s) {
    ShowBlankResults();
    return false;
  }
  // The flag sits in the shared settings object, so it is set for the screen before each drawing
  // of the summary.
  s->systemData.PrintToPrinter = false;
  // Why a slab is not designed is broken to the width of the pane within
  // the window (a window narrower than the editor hides the rest), room kept
  // for a scroll bar the picture may bring.
  const QWidget* viewport = sbMain->viewport();
  // The viewport is moved into window coordinates and cut to the window's own rectangle. If
  // nothing of it lies inside, the full viewport width is used instead.
  const QRect inWindow = QRect(viewport->mapTo(window(), QPoint(0, 0)), viewport->size()) & window()->rect();
  const int paneWidth = inWindow.isEmpty() ? viewport->width() : inWindow.width();
  // A pane of 600 with a scroll bar of 17 wraps at 600 - 17 - 20 = 563; a pane of 180 would give
  // 143 and is raised to 200.
  const int wrap = std::max(200, paneWidth - sbMain->verticalScrollBar()->sizeHint().width() - 20);
  ShowFittedResults(
      [&](TVeskCanvas& canvas, TVeskRect& extent) { DrawDidudiMemberSummary(canvas, *mark, *s, extent, wrap); });
  return true;
}

void TFrameZudoVevezoInputEditor::CallPrintingProcedure(bool printAll, TVeskCanvas& measure) {
  ZudoVevezoModelClass* model = slabModel();
  ZudoVevezoMemberClass* mark = currentSlab();
  VeskSystemDataClass* s = settings();
  if (!model || !s || (!printAll && !mark)) return;
  // Calculation comes before any printer work, so a stopped run begins no document.
  if (printAll && !CalculateAllMarks()) return;
  TReportRun run;
  if (!PrepareReportRun(run, measure)) return;
  TPrinter& printer = *run.printer;
  // A null member stands for every slab, here and in the call that prints.
  run.member = printAll ? nullptr : mark;
  printer.BeginDocDC(run.devMode);
  run.canvas = &printer.Canvas();
  PrintDidudiCalculation(run, *model, printAll ? nullptr : mark);
  printer.EndDoc();
  // Redrawing also puts PrintToPrinter back to false.
  DrawResultsBitmap();
}

TDidudiCadResult TFrameZudoVevezoInputEditor::SaveReportToCAD(bool saveAll, CADExportTypeSet format) {
  VeskSystemDataClass* s = settings();
  TDidudiCadExport job;
  job.model = slabModel();
  job.current = currentSlab();
  job.settings = s;
  job.owner = this;
  job.helpKeyword = helpKeyword;
  job.saveAll = saveAll;
  job.format = format;
  job.folder = DidudiCadFolder(s ? s->lastDataPath() : QString());
  // The sketch is measured at the printer's resolution, as it prints.
  TPrinter& printer = Printer();
  // A printer that reports no resolution is measured as 300 pixels per inch.
  const int ppi = printer.PixelsPerInchY() > 0 ? printer.PixelsPerInchY() : 300;
  QImage measure = MeasuringImage(ppi, ppi);
  QPainter painter(&measure);
  TVeskCanvas canvas;
  canvas.setFont(font());
  canvas.Attach(&painter);
  job.canvas = &canvas;
  // A4, 210 by 297 mm, in pixels. Multiplying before the integer division keeps the precision: at
  // 300 ppi the width is 630000 / 254 = 2480 and the height 891000 / 254 = 3507, both rounded
  // down.
  job.pageWidth = ppi * 210 * 10 / 254;
  job.pageHeight = ppi * 297 * 10 / 254;
  // A chooser set from outside replaces the dialog. Otherwise the dialog opens on the proposed
  // file, or on the folder when none is proposed, and cancelling gives an empty string.
  job.chooseFile = chooseCadFile ? chooseCadFile : [this](const QString& folder, const QString& proposed) {
    QStringList filters;
    for (const QString& f : DidudiCadFilters()) filters << f.section(u'|', 0, 0);
    return QFileDialog::getSaveFileName(this, QString(), proposed.isEmpty() ? folder : proposed, filters.join(";;"),
                                        nullptr)
        .trimmed();
  };
  // Declared after the image, painter and canvas, so it is destroyed first: the canvas lets go of
  // the painter while that still exists, also when the export throws.
  struct Detach {
    TVeskCanvas& c;
    ~Detach() { c.Detach(); }
  } detach{canvas};
  return SaveDidudiSectionsToCAD(job);
}
