/*
 * Frames report pages with a border form or the own frame, checks that form's margins before a
 * run, and prints standard forms as pages of the running job. FindBorderPage is the one lookup, so
 * the check and the drawing settle on a form by the same rule. A form goes through Prepare, then
 * measuring or drawing, then ClearImages. StartFormPage moves the counters before a form is
 * prepared, as its variables are filled for the page being printed. A counting run takes the same
 * path but neither turns printer pages nor prints sheets.
 */
#include "VeskPageBorder.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "VeskDrawText.h"
#include "VeskFormPages.h"
#include "VeskMessageDialogs.h"
#include "VeskPageFrame.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportPage.h"
#include "VeskReportSelection.h"
#include "VeskReportSummary.h"
#include "VeskSystemData.h"

namespace {

// A form passes only below this difference: for paper 297 mm high one of 293 mm fits, one of 292
// mm does not.
constexpr double kBorderFormTolerance = 5.0;  // mm of paper height and width

// No source, no library and no match all come back as null, which the callers treat as one case.
IVeskFormPage* FindBorderPage(IVeskFormPageSource* forms, const VeskSystemDataClass& settings) {
  IVeskFormPageCollection* library = forms ? forms->FrontLibrary() : nullptr;
  if (!library) return nullptr;
  const auto& sd = settings.systemData;
  return library->GetPageBySize(sd.PrinterPageHeight, sd.PrinterPageWidth, sd.PrintPortrait, kBorderFormTolerance);
}

// Keeps the canvas's font, pen and brush for the caller.
class CanvasLook {
 public:
  explicit CanvasLook(TVeskCanvas& canvas)
      : p_Canvas(canvas), p_Font(canvas.font()), p_Pen(canvas.pen()), p_Brush(canvas.brush()) {}
  // Restoring in the destructor covers the early return for the own frame as well as the normal
  // end.
  ~CanvasLook() {
    p_Canvas.setFont(p_Font);
    p_Canvas.setPen(p_Pen);
    p_Canvas.setBrush(p_Brush);
  }

 private:
  TVeskCanvas& p_Canvas;
  QFont p_Font;
  TVeskPen p_Pen;
  TVeskBrush p_Brush;
};

}  // namespace

void DrawPageBorder(TPrinter* printer, TVeskCanvas& canvas, const TVeskRect& pageRect, TVeskRect& drawingArea,
                    VeskSystemDataClass& settings, const VeskJobClass* job, IVeskFormPageSource* forms) {
  CanvasLook kept(canvas);
  QFont arial = canvas.font();
  arial.setFamily(QStringLiteral("Arial"));
  canvas.setFont(arial);
  const auto& sd = settings.systemData;
  IVeskFormPage* page = sd.PrintSTDFormAsBorder ? FindBorderPage(forms, settings) : nullptr;
  if (!page) {
    DrawOwnPageBorder(printer, canvas, pageRect, drawingArea, settings, job);
    return;
  }
  page->Prepare(settings, job);
  const QRectF area = page->workingArea(sd.UseSTDFormWorkingArea);
  if (sd.PrintToPrinter) {
    // A printer may differ in resolution across and down, so each axis converts with its own;
    // without a printer the canvas's single value serves both.
    const int ppiX = printer ? printer->PixelsPerInchX() : canvas.pixelsPerInch();
    const int ppiY = printer ? printer->PixelsPerInchY() : canvas.pixelsPerInch();
    const TVeskRect printable = GetPrintablePageRect(printer, pageRect, settings, canvas.pixelsPerInch());
    if (sd.ShowBorder) {
      // The form's area is shifted to the printable corner: 5 mm in a form on a page printable
      // from 10 mm gives 15 mm, 177 pixels at 300 per inch. Only the top edge moves a further
      // millimetre down.
      const QRectF moved = area.translated(printable.Left, printable.Top);
      drawingArea.Create(MillimetresToPixels(moved.left(), ppiX), MillimetresToPixels(moved.top() + 1, ppiY),
                         MillimetresToPixels(moved.right(), ppiX), MillimetresToPixels(moved.bottom(), ppiY));
      // A dummy canvas still gets its drawing area, but no form is drawn on it.
      if (!sd.PrintToDummyCanvas) page->PrintToCanvas(canvas, pageRect);
    } else {
      drawingArea.Create(MillimetresToPixels(printable.Left, ppiX), MillimetresToPixels(printable.Top, ppiY),
                         MillimetresToPixels(printable.Right, ppiX), MillimetresToPixels(printable.Bottom, ppiY));
    }
  } else if (sd.ShowBorder) {
    // On screen the form is scaled to fill the page rectangle.
    const double ppi = canvas.pixelsPerInch();
    // Both values are divisors below, so an empty area falls back to 1.
    const double right = area.right() > 0 ? area.right() : 1.0;
    const double bottom = area.bottom() + 1 > 0 ? area.bottom() + 1 : 1.0;
    // The scale makes the area's far edges meet those of the page rectangle: 960 pixels at 96 per
    // inch are 254 mm, an area ending at 200 mm gets scale 1.27, and its right edge lands on pixel
    // 960.
    const double scaleX = (pageRect.Right * 25.4 / ppi) / right;
    const double scaleY = (pageRect.Bottom * 25.4 / ppi) / bottom;
    auto at = [ppi](double scale, double mm) { return int(std::lround(ppi * scale * mm / 25.4)); };
    drawingArea.Create(at(scaleX, area.left()), at(scaleY, area.top() + 1), at(scaleX, area.right()),
                       at(scaleY, area.bottom() + 1));
    // The form is drawn one millimetre larger each way than the area scaled.
    const double fitX = (pageRect.Right * 25.4 / ppi) / (right + 1);
    const double fitY = (pageRect.Bottom * 25.4 / ppi) / (bottom + 1);
    // Has to precede PrintToCanvas, since the resolution holds for the next drawing.
    page->SetScreenDpi(ppi * fitX, ppi * fitY);
    if (!sd.PrintToDummyCanvas) page->PrintToCanvas(canvas, pageRect);
  } else {
    drawingArea.Create(0, 2, pageRect.Right, pageRect.Bottom);
  }
  page->ClearImages();
}

void CheckBorderFormMargins(QObject* owner, IVeskFormPageSource* forms, const VeskJobClass* job,
                            VeskSystemDataClass& settings) {
  auto& sd = settings.systemData;
  if (!sd.ShowBorder || !sd.PrintSTDFormAsBorder) return;
  VeskDimmerSettings dimmer{sd.ShowDimmerForm, sd.DimmerFormColor, sd.DimmerAlphaBlendValue};
  auto warn = [&](const QString& text) {
    // Once a warning was shown, later ones stay silent; nothing here resets the count, so a new
    // run must start with it at zero.
    if (sd.WarningCount != 0) return;
    ShowMessageDialog(owner, &dimmer, text);
    sd.WarningCount = 1;
  };
  IVeskFormPage* page = FindBorderPage(forms, settings);
  if (!page) {
    if (sd.PrintPortrait)
      warn(QStringLiteral("Cannot find Portrait border STD form for paper size %1 x %2 (mm).")
               .arg(sd.PrinterPageHeight)
               .arg(sd.PrinterPageWidth));
    else
      warn(QStringLiteral("Cannot find Landscape border STD form for paper size %1 x %2 (mm).")
               .arg(sd.PrinterPageWidth)
               .arg(sd.PrinterPageHeight));
    return;
  }
  page->Prepare(settings, job);
  // Sums are compared, not single margins: a form with 10 + 10 mm against system margins of 15 +
  // 10 mm warns, one with 5 + 20 mm passes, as equal is enough.
  const int formLR = page->pageMarginLeft() + page->pageMarginRight();
  const int formTB = page->pageMarginTop() + page->pageMarginBottom();
  const int systemLR = sd.LeftMargin + sd.RightMargin;
  const int systemTB = sd.TopMargin + sd.BottomMargin;
  if (sd.PrintPortrait) {
    if (formLR < systemLR)
      warn(QStringLiteral("(Portrait) - Sum of STD form left and right margins must not be less than sum of system "
                          "left and right printing margins."));
    if (formTB < systemTB)
      warn(QStringLiteral("(Portrait) - Sum of STD form top and bottom margins must not be less than sum of system "
                          "top and bottom printing margins."));
  } else {
    // On a landscape page the system margins turn with the paper: top and bottom lie at the sides,
    // just as the own frame places them.
    if (formLR < systemTB)
      warn(QStringLiteral("(Landscape) - Sum of STD form left and right margins must not be less than sum of "
                          "system top and bottom printing margins."));
    if (formTB < systemLR)
      warn(QStringLiteral("(Landscape) - Sum of STD form top and bottom margins must not be less than sum of "
                          "system left and right printing margins."));
  }
  page->ClearImages();
}

// Needs run.canvas to be set. The border comes first because it yields the area; the text starts
// one W in and one H down from that area's corner.
void PrintTextPage(TReportRun& run, const QString& text) {
  TVeskRect area;
  DrawReportPageBorder(run, area);
  TVeskCanvas& canvas = *run.canvas;
  TVeskRect cursor;
  cursor.Create(area.Left + canvas.TextWidth(QStringLiteral("W")), area.Top + canvas.TextHeight(QStringLiteral("H")),
                area.Right, area.Top);
  TVeskTextColumns columns;
  columns.Reset();
  VeskDrawTextClass item(nullptr);
  item.SetData(text, QString());
  item.setTextAlign(taLeftJustify);
  DrawTextLine(canvas, columns, cursor, item, nullptr);
}

namespace {

// The form's page: it writes its paper into the job's device mode before the
// printer page turns.
void StartFormPage(TReportRun& run, IVeskFormPage* page) {
  auto& sd = run.settings->systemData;
  // Stands before the early return, so that the run's first page is counted too, although it gets
  // no page turn.
  run.settings->UpdatePrintingCounters();
  if (sd.PrintingFirstPage) {
    sd.PrintingFirstPage = false;
    return;
  }
  // The paper must be in the device mode before NewPageDC receives it. A null page, as for the
  // blank filler, leaves the mode as it was.
  if (page && run.devMode) page->SetPrinterPaperProperties(*run.devMode);
  if (run.printer && !run.counting()) run.printer->NewPageDC(run.devMode);
}

}  // namespace

void PrintStandardForm(TReportRun& run, ReportTypeSet reportType, bool before,
                       const VeskReportSTDSelectionClass& selection) {
  if (!selection.printToReport() || selection.reportType() != reportType || selection.printBefore() != before) return;
  if (!run.forms) return;
  IVeskFormPageCollection* pages =
      selection.extraForm() ? run.forms->ModuleForms(reportType) : run.forms->FrontLibrary();
  IVeskFormPage* page = pages ? pages->GetPageByName(selection.STDFormName()) : nullptr;
  if (!page) return;
  auto& sd = run.settings->systemData;
  // When both sides are printed, a form that must start on a front page gets a filler first if the
  // current number is odd: at 3, the blank page comes next and then the form.
  if (run.settings->printBothSideOfPage() && page->printAsNewPage() && sd.CurrentPageNumber % 2 != 0) {
    StartFormPage(run, nullptr);
    VeskReportSummaryItemClass* blank =
        run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, QStringLiteral("Blank page"),
                                                           QStringLiteral("Intentionally blank"))
                    : nullptr;
    PrintTextPage(run, QStringLiteral("Intentionally blank"));
    if (blank) blank->UpdatePageCount(run.settings);
  }
  PrintFormPage(run, *page);
}

void PrintFormPage(TReportRun& run, IVeskFormPage& page) {
  StartFormPage(run, &page);
  VeskReportSummaryItemClass* item =
      run.summary ? run.summary->CreateAndAddSummaryItem(run.settings, page.pageName(), QString()) : nullptr;
  // Follows StartFormPage, as the variables take the number of the page just started; sheetCount
  // then measures the prepared page.
  page.Prepare(*run.settings, run.job);
  // A form whose tables outgrow it goes on over further pages, each with
  // its own page number.
  const int sheets = std::max(1, page.sheetCount(run.printer));
  for (int sheet = 0; sheet < sheets; ++sheet) {
    // The first sheet was started and prepared above. With three sheets the counters move three
    // times in all, and each sheet is prepared for its own number.
    if (sheet > 0) {
      StartFormPage(run, &page);
      page.Prepare(*run.settings, run.job);
    }
    if (run.printer && !run.counting()) page.PrintSheetToPrinter(*run.printer, run.devMode, sheet);
  }
  if (item) item->UpdatePageCount(run.settings);
  page.ClearImages();
}

void PrintStandardForms(TReportRun& run, ReportTypeSet reportType, bool before,
                        const VeskReportSTDSelectionCollectionClass* selections) {
  if (!selections) return;
  // Positions run from 1 to the count inclusive; a null selection is skipped.
  for (int i = 1; i <= selections->numberOfReportSTDSelections(); ++i)
    if (const VeskReportSTDSelectionClass* s = selections->GetReportSTDSelection(i))
      PrintStandardForm(run, reportType, before, *s);
}
