/*
 * Draws one front page by scaling a painter until one unit is a point, 1/72 inch, moving the
 * origin to the print corner, and drawing the items with the border over them. The page data holds
 * one geometry at a time and shares it with the screen, so drawing on a printer lends it the
 * printer's offset, resolution and margins for a scope. Print runs a whole job in a fixed order:
 * select the printer and paper, begin, count the sheets, draw them. The remaining paths serve a
 * job, canvas or device mode that the caller owns.
 */
#include "ZuviVeduvPagePrinter.h"

#include <algorithm>

#include "VeskClassRegistry.h"
#include "VeskPageFrame.h"
#include "VeskPaintBox.h"
#include "VeskPrinterSettings.h"
#include "VeskPrinters.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "ZuviVeduvDeviceContext.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageData.h"

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMillimetresPerInch = 25.4;
// A4 in tenths of a millimetre, for a paper the settings do not know.
constexpr int kA4Width = 2100, kA4Height = 2970;

// A device mode holds paper sizes in 16 bits.
std::int16_t Tenths16(int tenths) { return std::int16_t(std::clamp(tenths, 1, 32767)); }

std::int16_t Orientation(const ZuviVeduvPageDataClass& data) {
  return data.pageData.PagePortrait ? TDevMode::Portrait : TDevMode::Landscape;
}

// The page of a job: geometry from the printer, back to the screen after.
class PrinterGeometryScope {
 public:
  PrinterGeometryScope(ZuviVeduvPageDataClass& data, TPrinter& printer) : p_Data(data) {
    const QPoint offset = printer.PrintingOffset();
    p_Data.SetPrinterOffset(offset.x(), offset.y(), printer.PixelsPerInchX(), printer.PixelsPerInchY());
    p_Data.setPrintToScreen(false);
    p_Data.ResetMargines();
  }
  // Runs on an exception too, so a failed drawing does not leave the page in print geometry on
  // screen. It goes back to the screen and not to the state before, so scopes must not be nested:
  // the inner one would end the outer one's geometry.
  ~PrinterGeometryScope() {
    p_Data.setPrintToScreen(true);
    p_Data.ClearPrinterOffset();
  }
  PrinterGeometryScope(const PrinterGeometryScope&) = delete;
  PrinterGeometryScope& operator=(const PrinterGeometryScope&) = delete;

 private:
  ZuviVeduvPageDataClass& p_Data;
};

}  // namespace

// The border drawer keeps a reference to the page, and p_Data one to its data, so the page must
// have page data and outlive this object.
ZuviVeduvPagePrinter::ZuviVeduvPagePrinter(ZuviVeduvPageClass& page)
    : p_Data(*page.pageData()), p_Border([&page](ZuviVeduvDeviceContextClass& dc) { page.DrawPageBorder(dc); }) {}

void ZuviVeduvPagePrinter::Draw(ZuviVeduvDeviceContextClass& dc, int sheet) {
  p_Data.PrintTo(dc, sheet);
  if (p_Border) p_Border(dc);
}

int ZuviVeduvPagePrinter::SheetCount(TPrinter* printer) {
  if (!printer) return p_Data.PrintSheetCount();
  PrinterGeometryScope scope(p_Data, *printer);
  return p_Data.PrintSheetCount();
}

void ZuviVeduvPagePrinter::DrawOnPrinter(TPrinter& printer, int sheet) {
  ZuviVeduvPageDataClass& data = p_Data;
  QPainter* painter = printer.Canvas().painter();
  if (!painter) return;
  PrinterGeometryScope scope(data, printer);
  ZuviVeduvDeviceContextClass dc(*painter);
  // At 600 dots per inch the scale is 600 / 72 = 8.33 dots to a point. The margins are applied
  // after it and so count in points, not dots.
  dc.Scale(printer.PixelsPerInchX() / kPointsPerInch, printer.PixelsPerInchY() / kPointsPerInch);
  dc.Translate(data.pageMarginLeftDPI(), data.pageMarginTopDPI());
  Draw(dc, sheet);
}

void ZuviVeduvPagePrinter::Print(TPrinter& printer) {
  // Declared before the busy check, so that a refused job passes through the destructor as well;
  // began then is false and the job already running is left alone.
  struct Restore {
    TPrinter& printer;
    int index;
    bool began = false;
    ~Restore() {
      // A failure must not leave this page's job open; another's stays.
      if (began && printer.Printing()) printer.Abort();
      try {
        printer.SetPrinterIndex(index);
      } catch (const EPrinter&) {
        // Another job runs, or the list changed: the printer stays as it is.
      }
    }
  } restore{printer, printer.PrinterIndex()};
  if (printer.Printing()) throw EPrinter(QStringLiteral("Printing in progress"));
  SetPrinterAsSelected(printer);
  if (const auto* page = dynamic_cast<const ZuviVeduvPageClass*>(p_Data.parent())) printer.setTitle(page->name());
  printer.BeginDoc();
  restore.began = true;
  const int sheets = SheetCount(&printer);
  // BeginDoc has already opened the first page, so three sheets need two NewPage calls.
  for (int sheet = 0; sheet < sheets; ++sheet) {
    if (sheet > 0) printer.NewPage();
    DrawOnPrinter(printer, sheet);
  }
  printer.EndDoc();
}

void ZuviVeduvPagePrinter::PrintToPrinter(TPrinter& printer, TDevMode* /*devMode*/, int sheet) {
  DrawOnPrinter(printer, sheet);
}

void ZuviVeduvPagePrinter::PrintToCanvas(TPrinter* printer, TVeskCanvas& canvas, const TVeskRect& totalRect,
                                         const VeskSystemDataClass& settings) {
  ZuviVeduvPageDataClass& data = p_Data;
  QPainter* painter = canvas.painter();
  if (!painter) return;
  ZuviVeduvDeviceContextClass dc(*painter);
  if (settings.systemData.PrintToPrinter) {
    const TVeskRect printable = GetPrintablePageRect(printer, totalRect, settings, canvas.pixelsPerInch());
    const double dpiX = printer ? printer->PixelsPerInchX() : data.screenDpi().X;
    const double dpiY = printer ? printer->PixelsPerInchY() : data.screenDpi().Y;
    dc.Scale(dpiX / kPointsPerInch, dpiY / kPointsPerInch);
    // The printable rectangle is in millimetres: a left edge of 10 gives 10 * 72 / 25.4 = 28.35
    // points, which at 300 dots per inch is 118 dots.
    dc.Translate(printable.Left * kPointsPerInch / kMillimetresPerInch,
                 printable.Top * kPointsPerInch / kMillimetresPerInch);
  } else {
    dc.Scale(data.screenDpi().X / kPointsPerInch, data.screenDpi().Y / kPointsPerInch);
    dc.Translate(1, 1);
  }
  Draw(dc, 0);
}

void ZuviVeduvPagePrinter::SetPrinterAsSelected(TPrinter& printer) {
  ZuviVeduvPageDataClass& data = p_Data;
  // "Default Printer" names no installed printer: the index -1 is the default.
  printer.SetPrinterIndex(printer.IndexOfPrinter(data.pageData.PrinterName.ToString()));
  TDevMode* mode = nullptr;
  if (!printer.GetDevMode(mode) || !mode) return;
  if (mode->fields & TDevMode::FieldPaperSize) {
    mode->fields |= TDevMode::FieldPaperSize | TDevMode::FieldPaperWidth | TDevMode::FieldPaperLength;
    mode->paperSize = TDevMode::PaperUser;
    // These page sizes are tenths of a millimetre, held to 1 to 32767: 2100 passes unchanged, 0
    // becomes 1 and 40000 becomes 32767.
    mode->paperWidth = Tenths16(data.pageData.PrinterPageWidth);
    mode->paperLength = Tenths16(data.pageData.PrinterPageHeight);
    mode->orientation = Orientation(data);
  }
  printer.SetDevMode(*mode);
}

void ZuviVeduvPagePrinter::SetPrinterPaperProperties(TPrinter& printer, VeskSystemDataClass& settings,
                                                     TDevMode& devMode) {
  const ZuviVeduvPageDataClass& data = p_Data;
  devMode.orientation = Orientation(data);
  const QString pageName = data.pageData.PrinterName.ToString();
  const bool current =
      settings.systemData.PrintingJobSummary || VeskSameText(pageName, QStringLiteral("Default Printer"));
  const auto* collection = dynamic_cast<const VeskSystemDataCollectionClass*>(settings.parent());
  // Each lookup may come up empty: settings outside a collection, a printer without an entry or a
  // paper without a size end at A4.
  const VeskPrinterClass* entry =
      collection ? collection->GetPrinterByName(current ? GetCurrentPrinterName(printer) : pageName) : nullptr;
  const VeskPaperSizeClass* paper = entry ? entry->GetPaperSizeByName(data.pageData.PaperSize.ToString()) : nullptr;
  const int width = paper ? paper->pageWidth() : kA4Width;
  const int height = paper ? paper->pageHeight() : kA4Height;
  if (devMode.fields & TDevMode::FieldPaperSize) {
    devMode.fields |= TDevMode::FieldPaperWidth | TDevMode::FieldPaperLength;
    devMode.paperSize = TDevMode::PaperUser;
    devMode.paperWidth = Tenths16(width);
    devMode.paperLength = Tenths16(height);
  }
  // The settings take whole millimetres, the device mode tenths: 2970 becomes 297, and 2159 is cut
  // to 215. They are written even when the device mode has no paper size field.
  settings.systemData.PrinterPageHeight = height / 10;
  settings.systemData.PrinterPageWidth = width / 10;
  settings.systemData.PrintPortrait = data.pageData.PagePortrait;
}
