#pragma once
// A front page of the library or of a module's own forms as report printing
// sees it: prepared with the job's front model and page variables, drawn as
// a border form under report pages or printed as a standard form.
#include "VeskFormPages.h"

class ZuviVeduvFormPageSource;
class ZuviVeduvPageClass;

class ZuviVeduvFormPage : public IVeskFormPage {
 public:
  ZuviVeduvFormPage(ZuviVeduvPageClass& page, ZuviVeduvFormPageSource& source) : p_Page(page), p_Source(source) {}
  ZuviVeduvPageClass& page() const { return p_Page; }

  QString pageName() const override;
  bool printAsNewPage() const override;
  int pageMarginLeft() const override;
  int pageMarginRight() const override;
  int pageMarginTop() const override;
  int pageMarginBottom() const override;
  QRectF workingArea(bool formWorkingArea) const override;
  void Prepare(VeskSystemDataClass& settings, const VeskJobClass* job) override;
  void PrintToCanvas(TVeskCanvas& canvas, const TVeskRect& pageRect) override;
  void SetScreenDpi(double x, double y) override;
  void PrintToPrinter(TPrinter& printer, TDevMode* devMode) override;
  int sheetCount(TPrinter* printer) override;
  void PrintSheetToPrinter(TPrinter& printer, TDevMode* devMode, int sheet) override;
  void SetPrinterPaperProperties(TDevMode& devMode) const override;
  void ClearImages() override;
  QStringList picturesNotDrawn() const override { return p_NotDrawn; }
  bool useAsBorder() const override;
  bool pagePortrait() const override;
  QString paperSize() const override;
  int pageHeight() const override;
  int pageWidth() const override;
  bool applyAsBorder() const override;
  void setApplyAsBorder(bool value) override;

 private:
  ZuviVeduvPageClass& p_Page;
  ZuviVeduvFormPageSource& p_Source;
  // A preview's resolution for the next drawing; the page keeps its own.
  double p_PreviewDpiX = 0, p_PreviewDpiY = 0;
  // As the last preparing left them.
  QStringList p_NotDrawn;
};
