/*
 * Prints one bracing drawing as a single job: it settles which floor or drawing plane the job
 * starts from, checks that item's printer where that matters, then runs the module's print job
 * with a callback that prepares the device mode and draws. The order inside the callback matters:
 * printer, device mode, paper, then the document, since each step works on what the one before has
 * set. The settings object is shared state throughout, written both before the job and inside it.
 */
#include "VeskBracingPrinting.h"

#include <QWidget>

#include <exception>

#include "BracingReportDrawers.h"
#include "BracingReportModel.h"
#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingPrintRules.h"
#include "VeskDrawingPlane.h"
#include "VeskMessages.h"
#include "VeskModulePrinting.h"
#include "VeskPaintBox.h"
#include "VeskPrinters.h"
#include "VeskReportDispatcher.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskClassRegistry.h"

namespace {

// The two layouts take paper and orientation from the item; the other drawings stay on A4
// portrait.
bool IsLayout(BracingCadLayout d) { return d == BracingCadLayout::FloorLayout || d == BracingCadLayout::PlaneLayout; }

// The item's paper and orientation on the device mode.
void ApplySetup(const TVeskPlanePrintSetup& setup, TDevMode& mode) {
  // Only 2 means landscape; any other value prints portrait.
  mode.orientation = setup.Orientation == 2 ? TDevMode::Landscape : TDevMode::Portrait;
  // Without dimensions of its own the item keeps the paper already on the mode, which the caller
  // has set to A4.
  if (setup.PaperDimensionsSet) {
    mode.paperSize = TDevMode::PaperUser;
    mode.paperWidth = std::int16_t(setup.PaperWidth);
    mode.paperLength = std::int16_t(setup.PaperLength);
    mode.fields |= TDevMode::FieldPaperLength | TDevMode::FieldPaperWidth;
  }
}

}  // namespace

void DrawBracingDrawing(TReportRun& run, BracingModelView& view, BracingCadLayout drawing, int item, bool printAll,
                        VeskCADDataClass* CADData) {
  switch (drawing) {
    case BracingCadLayout::FloorLayout:
      PrintBracingFloorPlan(run, view, item, printAll, CADData);
      break;
    case BracingCadLayout::PlaneLayout:
      PrintBracingPlaneLayout(run, view, item, printAll, CADData);
      break;
    case BracingCadLayout::WallPanelDetails:
      PrintWallPanelDetails(run, view, item, printAll, CADData);
      break;
    case BracingCadLayout::WallStudDetails:
      PrintWallStudDetails(run, view, item, printAll, CADData);
      break;
  }
}

bool PrintBracingDrawing(const BracingPrintRequest& request) {
  VeskBracingModelClass* m = request.model;
  VeskSystemDataClass* s = request.settings;
  if (!m || !s) return false;
  TPrinter& printer = request.printer ? *request.printer : Printer();
  const bool plane = request.drawing == BracingCadLayout::PlaneLayout;
  // Exactly one of these is set once the check below has passed, so later code reads a null floor
  // as a plane job. Wall panel and stud details use the current floor even with printAll; only the
  // layouts look for the first item marked to print.
  VeskBracingFloorDataClass* floor = nullptr;
  VeskDrawingPlaneClass* drawingPlane = nullptr;
  if (plane)
    drawingPlane = request.printAll ? m->FindFirstPlanePrintToLayout(s) : m->currentDrawingPlane();
  else if (request.drawing == BracingCadLayout::FloorLayout && request.printAll)
    floor = m->FindFirstFloorPrintToLayout(s);
  else
    floor = m->currentFloorData();
  if (!floor && !drawingPlane) return false;
  // The current layout to the hard-copy printer goes to the item's own
  // printer (else the default one), which must be there and, for a floor,
  // take A4.
  const QString itemPrinter = floor ? floor->printerName() : drawingPlane->printerName();
  // A PDF or a print of all marked items skips the check, and so never switches to the item's
  // printer either.
  const bool checkItemPrinter = IsLayout(request.drawing) && request.toPrinter && !request.printAll;
  const bool ownPrinter =
      checkItemPrinter && !VeskSameText(itemPrinter, VeskDefaultPrinterName) && !itemPrinter.trimmed().isEmpty();
  if (checkItemPrinter) {
    // A name not installed is refused, not tried on the default printer.
    const auto answers = [&printer, a4 = floor != nullptr](const QString& name) {
      // Floors need a printer that takes A4, planes one that passes the plan check.
      return a4 ? IsPrinterValidForA4(name, printer) : IsPlanPrinterValid(name, printer);
    };
    const auto installed = [&](const QString& name) { return printer.IndexOfPrinter(name) >= 0 && answers(name); };
    // Stored before the validation below, which takes it as an argument. The default name skips
    // the installed-by-name test.
    s->systemData.DefaultPrinterValid = answers(VeskDefaultPrinterName);
    QString refused;
    const bool valid =
        floor ? floor->ValidatePrinterConnectionOnly(installed, s->systemData.DefaultPrinterValid, refused)
              : drawingPlane->ValidatePrinterConnectionOnly(installed, s->systemData.DefaultPrinterValid, refused);
    if (!valid) {
      ShowInformationMessage(refused);
      return false;
    }
  }
  const int index = BracingItemIndex(*m, floor, drawingPlane);

  VeskModulePrintRun print;
  print.owner = request.owner;
  print.settings = s;
  print.printer = &printer;
  print.jobName = request.jobName;
  // Two flags are needed because the callback can return early without throwing: the job may then
  // report success though no document was ended.
  bool printed = false;
  bool selected = false;
  try {
    selected = PrintModuleReport(print, request.toPrinter, [&](TVeskCanvas& measure) {
    // Must come before GetDevMode, so that the mode fetched belongs to the item's printer.
    if (ownPrinter) printer.SetPrinterIndex(printer.IndexOfPrinter(itemPrinter));
    TDevMode* devMode = nullptr;
    if (!printer.GetDevMode(devMode)) {
      ShowInformationMessage(QStringLiteral("Cannot set printer \"%1\"").arg(GetCurrentPrinterName(printer)));
      return;
    }
    // A4 portrait is the base for every drawing; ApplySetup further down overrides it for layouts
    // only.
    SetDevModeA4Portrait(devMode, s->systemData.PrintDuplex, printer);
    // False for layouts at first; a plane then replaces it with the orientation its setup works
    // out.
    s->systemData.PrintPortrait = !IsLayout(request.drawing);
    if (IsLayout(request.drawing)) {
      TVeskPlanePrintSetup setup;
      setup.HasPaperSizeField = (devMode->fields & TDevMode::FieldPaperSize) != 0;
      if (floor) {
        floor->SetPrinterPaperProperties(*s, GetCurrentPrinterName(printer), setup);
      } else {
        // The printer list is the settings' parent. When the parent is of another type, the plane
        // gets a null printer.
        const auto* printers = dynamic_cast<const VeskSystemDataCollectionClass*>(s->parent());
        const QString name =
            drawingPlane->usesDefaultPrinter() ? GetCurrentPrinterName(printer) : drawingPlane->printerName();
        drawingPlane->SetPrinterPaperProperties(printers ? printers->GetPrinterByName(name) : nullptr, setup);
        s->systemData.PrintPortrait = setup.PrintPortrait;
      }
      ApplySetup(setup, *devMode);
    }
    measure.setPixelsPerInch(printer.PixelsPerInchY());
    CopySystemFont(*s, measure);
    // A plane layout prints no floor results: the framing plan calculates none.
    BracingModelView view = BracingReportModelView(*m, *s, !plane);
    TReportRun run;
    run.printer = &printer;
    run.measureCanvas = &measure;
    run.devMode = devMode;
    run.settings = s;
    run.model = request.jobModel;
    s->systemData.CurrentReportType = rt_Bracing;
    // The mode has to be complete by here, as the document opens with it; the canvas is fetched
    // only after that.
    printer.BeginDocDC(devMode);
    run.canvas = &printer.Canvas();
    s->ResetPrintingCounters();
    if (request.draw)
      request.draw(run);
    else
      DrawBracingDrawing(run, view, request.drawing, index, request.printAll);
    printer.EndDoc();
    // Reached only when drawing and EndDoc did not throw.
    printed = true;
    });
  } catch (const std::exception& e) {
    // The print job has put the settings back; the drawing is not printed.
    ShowErrorMessage(QString::fromUtf8(e.what()));
    return false;
  }
  return selected && printed;
}
