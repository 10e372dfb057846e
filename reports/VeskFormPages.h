#pragma once
// What report printing needs of the front-page library: its border forms
// and standard forms. The library itself comes later; until a job model
// offers one (IVeskFormPageSource found up the parents), pages get the own
// frame and form selections print nothing.
#include <QRectF>
#include <QString>
#include <QStringList>

#include "VeskReportTypes.h"

struct TDevMode;
class TPrinter;
class TVeskCanvas;
class VeskJobClass;
class VeskSystemDataClass;
struct TVeskRect;

// One page of a library as report printing uses it.
class IVeskFormPage {
 public:
  virtual ~IVeskFormPage() = default;
  virtual QString pageName() const = 0;
  // The form must start on a front page when printing both sides.
  virtual bool printAsNewPage() const = 0;
  // Whole millimetres.
  virtual int pageMarginLeft() const = 0;
  virtual int pageMarginRight() const = 0;
  virtual int pageMarginTop() const = 0;
  virtual int pageMarginBottom() const = 0;
  // The area drawn into, millimetres: the working area or the user's.
  virtual QRectF workingArea(bool formWorkingArea) const = 0;
  // Fills the page's variables for the page being printed (page number and
  // total) and fixes it up with its images.
  virtual void Prepare(VeskSystemDataClass& settings, const VeskJobClass* job) = 0;
  // Draws the page onto a canvas within the page rectangle (borders).
  virtual void PrintToCanvas(TVeskCanvas& canvas, const TVeskRect& pageRect) = 0;
  // The resolution the next drawing on screen takes, so that the form fills
  // the page rectangle of a preview.
  virtual void SetScreenDpi(double /*x*/, double /*y*/) {}
  // Prints the page as a page of the running job.
  virtual void PrintToPrinter(TPrinter& printer, TDevMode* devMode) = 0;
  // The sheets the prepared page takes at the printer (none: counted
  // without one): a table grown past its box pushes the rest on to further
  // sheets. Each prints as a page of the running job.
  virtual int sheetCount(TPrinter* /*printer*/) { return 1; }
  virtual void PrintSheetToPrinter(TPrinter& printer, TDevMode* devMode, int sheet) {
    if (sheet == 0) PrintToPrinter(printer, devMode);
  }
  // Writes the page's paper and orientation into the device mode.
  virtual void SetPrinterPaperProperties(TDevMode& devMode) const = 0;
  virtual void ClearImages() = 0;
  // Why pictures of the page gave none when it was last prepared (a drawing
  // or PDF page that cannot be drawn), each naming its file.
  virtual QStringList picturesNotDrawn() const { return {}; }
  // As a border form: whether the page may frame printed pages, its
  // orientation, paper and size (whole millimetres), and whether it does.
  // A page that says nothing is no border form.
  virtual bool useAsBorder() const { return false; }
  virtual bool pagePortrait() const { return true; }
  virtual QString paperSize() const { return QString(); }
  virtual int pageHeight() const { return 0; }
  virtual int pageWidth() const { return 0; }
  virtual bool applyAsBorder() const { return false; }
  virtual void setApplyAsBorder(bool /*value*/) {}
};

// An ordered set of pages: the front-page library or a module's own forms.
class IVeskFormPageCollection {
 public:
  virtual ~IVeskFormPageCollection() = default;
  // The first page applied as border whose paper differs from the size by
  // less than the tolerance (mm) in height and width, in that orientation.
  virtual IVeskFormPage* GetPageBySize(int height, int width, bool portrait, double tolerance) = 0;
  virtual IVeskFormPage* GetPageByName(const QString& name) = 0;
  // The pages in library order (1-based); a collection that lists none has
  // no border forms to choose from.
  virtual int numberOfFormPages() const { return 0; }
  virtual IVeskFormPage* GetFormPage(int /*i*/) const { return nullptr; }
};

// Whether the library holds a page usable as a border in that orientation.
bool HasBorderPage(const IVeskFormPageCollection* library, bool portrait);

// Where the pages of a job come from.
class IVeskFormPageSource {
 public:
  virtual ~IVeskFormPageSource() = default;
  // Each page prepared so far whose pictures gave none: "page: why".
  virtual QStringList PicturesNotDrawn() const { return {}; }
  // The front-page library; none without one.
  virtual IVeskFormPageCollection* FrontLibrary() = 0;
  // A module's own forms, chosen by report type; none without.
  virtual IVeskFormPageCollection* ModuleForms(ReportTypeSet reportType) = 0;
};
