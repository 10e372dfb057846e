/*
 * Lets report printing use a front page through the form page interface: the getters read the
 * page's data, and the drawing calls each make a short-lived page printer for the page. Prepare
 * comes before drawing, since it fills the page from the job and gets its pictures ready. The page
 * and the source are held by reference and must outlive this object. The source supplies the
 * settings, the printer and the front model.
 */
#include "ZuviVeduvFormPage.h"

#include <cmath>
#include <utility>

#include "VeskJob.h"
#include "VeskPrinters.h"
#include "ZuviVeduvFormPageSource.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPagePrinter.h"

namespace {
const ZuviVeduvPageDataClass& DataOf(const ZuviVeduvPageClass& page) { return *page.pageData(); }
}  // namespace

QString ZuviVeduvFormPage::pageName() const { return p_Page.name(); }
bool ZuviVeduvFormPage::printAsNewPage() const { return p_Page.printAsNewPage(); }
int ZuviVeduvFormPage::pageMarginLeft() const { return DataOf(p_Page).pageData.PageMarginLeft; }
int ZuviVeduvFormPage::pageMarginRight() const { return DataOf(p_Page).pageData.PageMarginRight; }
int ZuviVeduvFormPage::pageMarginTop() const { return DataOf(p_Page).pageData.PageMarginTop; }
int ZuviVeduvFormPage::pageMarginBottom() const { return DataOf(p_Page).pageData.PageMarginBottom; }

// Built from two corner points, because the four-number form of QRectF takes a width and height:
// Left 10 and Right 100 give a width of 90.
QRectF ZuviVeduvFormPage::workingArea(bool formWorkingArea) const {
  ZuviVeduvPageDataClass& data = *p_Page.pageData();
  const TRect r = formWorkingArea ? data.workingArea() : data.userWorkingArea();
  return QRectF(QPointF(r.Left, r.Top), QPointF(r.Right, r.Bottom));
}

void ZuviVeduvFormPage::Prepare(VeskSystemDataClass& settings, const VeskJobClass* job) {
  // The page and the front model read the job; neither changes it.
  auto* mutableJob = const_cast<VeskJobClass*>(job);
  p_Source.UpdateRootVariables(settings, job);
  // The front model may be null; the page is then prepared with a null root variable instead of
  // keeping an earlier one.
  ZuviVeduvModelClass* front = p_Source.frontModel();
  p_Page.UpdateData(&settings, mutableJob, front);
  p_Page.setRootVariable(front ? front->rootVariable() : nullptr);
  if (front) front->UpdateRootVarPrintData(&settings, mutableJob);
  p_Page.FixUp();
  p_Page.FixUpImages();
  // Taken after the picture step. This list is replaced on each Prepare, while the source adds
  // only lines it does not hold yet, so preparing again for a second sheet repeats nothing there.
  p_NotDrawn = p_Page.pageData()->PictureRefusals();
  p_Source.NotePicturesNotDrawn(pageName(), p_NotDrawn);
}

void ZuviVeduvFormPage::SetScreenDpi(double x, double y) {
  p_PreviewDpiX = x;
  p_PreviewDpiY = y;
}

void ZuviVeduvFormPage::PrintToCanvas(TVeskCanvas& canvas, const TVeskRect& pageRect) {
  // Taken and zeroed before the early return, so a preview resolution serves one call at most,
  // even when nothing is drawn.
  const double previewX = std::exchange(p_PreviewDpiX, 0.0), previewY = std::exchange(p_PreviewDpiY, 0.0);
  if (!p_Source.settings()) return;
  ZuviVeduvPageDataClass& data = *p_Page.pageData();
  const TPoint kept = data.screenDpi();
  // Both values must be finite and above zero: 96 by 0 is ignored and the page keeps its own
  // resolution.
  const bool preview = std::isfinite(previewX) && std::isfinite(previewY) && previewX > 0 && previewY > 0;
  if (preview) data.SetScreenDpi(previewX, previewY);
  // Puts the page's resolution back on every way out, an exception included; without a preview it
  // touches nothing.
  struct Restore {
    ZuviVeduvPageDataClass& data;
    TPoint dpi;
    bool active;
    ~Restore() {
      if (active) data.SetScreenDpi(dpi.X, dpi.Y);
    }
  } restore{data, kept, preview};
  ZuviVeduvPagePrinter(p_Page).PrintToCanvas(p_Source.printer(), canvas, pageRect, *p_Source.settings());
}

void ZuviVeduvFormPage::PrintToPrinter(TPrinter& printer, TDevMode* devMode) {
  ZuviVeduvPagePrinter(p_Page).PrintToPrinter(printer, devMode);
}

int ZuviVeduvFormPage::sheetCount(TPrinter* printer) { return ZuviVeduvPagePrinter(p_Page).SheetCount(printer); }

// The form drawers count sheets from 0, up to one less than sheetCount.
void ZuviVeduvFormPage::PrintSheetToPrinter(TPrinter& printer, TDevMode* devMode, int sheet) {
  ZuviVeduvPagePrinter(p_Page).PrintToPrinter(printer, devMode, sheet);
}

void ZuviVeduvFormPage::SetPrinterPaperProperties(TDevMode& devMode) const {
  // Without settings only the orientation is set; the other fields of devMode stay as the caller
  // gave them.
  if (!p_Source.settings()) {
    devMode.orientation = DataOf(p_Page).pageData.PagePortrait ? TDevMode::Portrait : TDevMode::Landscape;
    return;
  }
  ZuviVeduvPagePrinter(p_Page).SetPrinterPaperProperties(p_Source.printer() ? *p_Source.printer() : Printer(),
                                                         *p_Source.settings(), devMode);
}

void ZuviVeduvFormPage::ClearImages() { p_Page.ClearImages(); }
bool ZuviVeduvFormPage::useAsBorder() const { return DataOf(p_Page).pageData.UseAsBorder; }
bool ZuviVeduvFormPage::pagePortrait() const { return DataOf(p_Page).pageData.PagePortrait; }
QString ZuviVeduvFormPage::paperSize() const { return DataOf(p_Page).pageData.PaperSize.ToString(); }
int ZuviVeduvFormPage::pageHeight() const { return DataOf(p_Page).pageHeight(); }
int ZuviVeduvFormPage::pageWidth() const { return DataOf(p_Page).pageWidth(); }
bool ZuviVeduvFormPage::applyAsBorder() const { return DataOf(p_Page).pageData.ApplyAsBorder; }
void ZuviVeduvFormPage::setApplyAsBorder(bool value) { p_Page.pageData()->setApplyAsBorder(value); }
