#pragma once
// The printing paths of one front page: the page alone as a print job of its
// own printer, the page on the current page of a running job, the page drawn
// under a report page (a border form), and the page's paper and orientation
// given to the printer or to a job's device mode. The page itself stays
// below the printer; these paths bring the two together.
#include <functional>

class TPrinter;
class TVeskCanvas;
class VeskSystemDataClass;
class ZuviVeduvPageClass;
class ZuviVeduvPageDataClass;
class ZuviVeduvDeviceContextClass;
struct TDevMode;
struct TVeskRect;

class ZuviVeduvPagePrinter {
 public:
  // What is drawn over the items, on the context in page points: the page's
  // border page or page border.
  using BorderDrawer = std::function<void(ZuviVeduvDeviceContextClass&)>;
  // A page: its items, then its border.
  explicit ZuviVeduvPagePrinter(ZuviVeduvPageClass& page);
  // A page data shown by an edit box, with the box's border drawing.
  ZuviVeduvPagePrinter(ZuviVeduvPageDataClass& data, BorderDrawer border) : p_Data(data), p_Border(std::move(border)) {}

  // One job of its own on the page's printer, every sheet of the page; the
  // printer chosen before is current again afterwards, also after a failure.
  void Print(TPrinter& printer);
  // The sheets the page prints on at the printer (none: as on screen): its
  // tables grown to their rows push the rest on to further sheets.
  int SheetCount(TPrinter* printer);
  // Draws a sheet of the page (from 0) on the current page of a job the
  // caller runs, after the caller turned the page with the page's paper.
  void PrintToPrinter(TPrinter& printer, TDevMode* devMode, int sheet = 0);
  // Draws the page into the printable rectangle of a report page: on the
  // printer when the settings print, else as a preview on the canvas.
  // The printer may be none (drawn at the canvas's resolution).
  void PrintToCanvas(TPrinter* printer, TVeskCanvas& canvas, const TVeskRect& totalRect,
                     const VeskSystemDataClass& settings);
  // Makes the page's printer current (the default printer for a name no
  // printer has) and gives it the page's paper and orientation.
  void SetPrinterAsSelected(TPrinter& printer);
  // Writes the page's orientation and paper into the job's device mode and
  // the printing settings; a paper the settings do not know prints on A4.
  void SetPrinterPaperProperties(TPrinter& printer, VeskSystemDataClass& settings, TDevMode& devMode);

 private:
  // The page drawn at the printer's resolution from the margin corner, the
  // margins taken from the printable area; the screen geometry comes back.
  void DrawOnPrinter(TPrinter& printer, int sheet);
  void Draw(ZuviVeduvDeviceContextClass& dc, int sheet);
  ZuviVeduvPageDataClass& p_Data;
  BorderDrawer p_Border;
};
