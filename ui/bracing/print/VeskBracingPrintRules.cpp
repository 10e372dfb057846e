/*
 * Works out the texts of a floor's racking check and the page size and list position that printing
 * and preview need, with no window involved. BracingFloorResultsOf gathers the point lines, one
 * result per direction and the tie-down text, and its numbers go through BracingResultNumber so
 * that they round alike. The remaining functions stand alone and answer from their arguments.
 */
#include "VeskBracingPrintRules.h"

#include <cmath>

#include "VeskBracingFloorData.h"
#include "VeskBracingModel.h"
#include "VeskBracingNode.h"
#include "VeskDrawingPlane.h"
#include "VeskPrinterSettings.h"
#include "VeskSystemData.h"
#include "VeskSystemDataCollection.h"
#include "VeskClassRegistry.h"

// The value is scaled, rounded to a whole number and scaled back: 2.25 with one decimal becomes
// 22.5, then 23, then "2.3".
QString BracingResultNumber(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // std::round takes halves away from zero; a rounded zero has no sign.
  double rounded = std::round(value * scale) / scale;
  // Negative zero compares equal to zero, so this assignment drops its sign: -0.04 with one
  // decimal reads "0.0", not "-0.0".
  if (rounded == 0) rounded = 0;
  return QString::number(rounded, 'f', decimals);
}

BracingDirectionResult BracingDirectionResultOf(double forceRequired, double bracingRequired, bool northSouth) {
  BracingDirectionResult r;
  r.second = northSouth ? QStringLiteral("in the North-South (Vertical) direction")
                        : QStringLiteral("in the East-West (Horizontal) direction");
  // This test has to come first. Comparisons with NaN are false, and minus infinity would pass as
  // sufficient in the next branch.
  if (!std::isfinite(forceRequired) || !std::isfinite(bracingRequired)) {
    // A direction the calculation did not reach is never shown as sufficient.
    r.first = QStringLiteral("Bracing not checked");
    r.red = true;
  } else if (forceRequired <= kBracingForceTolerance) {
    r.first = QStringLiteral("Bracing sufficient to resist Wind Force");
    // A negative forceRequired is spare capacity, so adding its size to the applied force gives
    // the capacity: -3.5 with 12 applied reads "Applied = 12.00 kN, Specified = 15.50 kN". In the
    // other two branches the third label stays empty.
    r.third = QStringLiteral("Applied = ") + BracingResultNumber(bracingRequired, 2) + QStringLiteral(" kN, Specified = ") +
              BracingResultNumber(std::fabs(forceRequired) + bracingRequired, 2) + QStringLiteral(" kN");
  } else {
    r.first = BracingResultNumber(forceRequired, 1) + QStringLiteral(" kN more Bracing required");
    r.red = true;
  }
  return r;
}

BracingFloorResults BracingFloorResultsOf(const VeskBracingModelClass* model, const VeskBracingFloorDataClass* floor) {
  // A floor without its model is treated as no floor, so the code below needs to test floor alone.
  if (!model) floor = nullptr;
  BracingFloorResults r;
  r.caption = floor ? QStringLiteral(" Moments for floor - (") + floor->name() + QStringLiteral(") ")
                    : QStringLiteral(" Moments for floor ");
  if (floor) {
    for (int n = 1; n <= model->numberOfNodes(); ++n) {
      const auto* point = dynamic_cast<const VeskBracingNodeClass*>(model->GetNode(n));
      // Nodes of another class and points off this floor are skipped, but n still counts them. The
      // number shown is the node's place in the model, so a floor may list points 2 and 5.
      if (!point || !floor->IsWallPointOnFloor(*point)) continue;
      const QString number = QString::number(n);
      if (point->calculatedOk())
        r.lines << QStringLiteral("Moment about point ") + number + QStringLiteral(" is OK");
      // The point keeps its reserve (capacity less demand, negative when
      // short): the shortfall is told, and a point braced against the twist
      // but short of racking capacity tells the force it lacks.
      else if (std::isfinite(point->momentRequired()) && point->momentRequired() < 0)
        r.lines << QStringLiteral("Moment about point ") + number + QStringLiteral(" failed. (") +
                       BracingResultNumber(-point->momentRequired(), 1) + QStringLiteral(" kN.m required)");
      else if (std::isfinite(point->momentRequired()) && std::isfinite(point->forceRequired()))
        r.lines << QStringLiteral("Moment about point ") + number + QStringLiteral(" failed. (") +
                       BracingResultNumber(point->forceRequired(), 1) + QStringLiteral(" kN more Bracing required)");
      else
        r.lines << QStringLiteral("Moment about point ") + number + QStringLiteral(" not checked");
    }
  }
  // Taken before the empty placeholder line is added, as the list is never empty after that.
  r.labelsVisible = !r.lines.isEmpty();
  if (r.lines.isEmpty()) r.lines << QString();
  if (floor) {
    r.northSouth = BracingDirectionResultOf(floor->forceRequiredNS(), floor->bracingRequiredNS(), true);
    r.eastWest = BracingDirectionResultOf(floor->forceRequiredEW(), floor->bracingRequiredEW(), false);
    r.tieDowns = VeskBracingFloorDataClass::TieDownText(floor->tieDownTally(), false, r.tieDownsRed);
  }
  return r;
}

// A name of four characters or fewer gives an empty part.
QString BracingModuleNamePart(const QString& applicationName) { return applicationName.mid(4).toUpper(); }

BracingPreviewPage BracingPreviewPageOf(const VeskSystemDataClass& settings, const QString& printerName,
                                        const QString& currentPrinterName, const QString& paperSize, bool landscape,
                                        int screenPixelsPerInch) {
  const QString name = VeskSameText(printerName, VeskDefaultPrinterName) ? currentPrinterName : printerName;
  // The printers are reached through the settings' parent. If that is not a collection, or the
  // printer or paper is not found, the null pointers carry through to the A4 size below.
  const auto* printers = dynamic_cast<const VeskSystemDataCollectionClass*>(settings.parent());
  const VeskPrinterClass* printer = printers ? printers->GetPrinterByName(name) : nullptr;
  const VeskPaperSizeClass* paper = printer ? printer->GetPaperSizeByName(paperSize) : nullptr;
  BracingPreviewPage page;
  // Paper sizes are kept in tenths of a millimetre.
  const double width = paper ? paper->pageWidth() / 10.0 : 210, height = paper ? paper->pageHeight() / 10.0 : 297;
  // Landscape swaps the sides, so A4 becomes 297 wide and 210 high.
  page.widthMM = landscape ? height : width;
  page.heightMM = landscape ? width : height;
  const int ppi = screenPixelsPerInch > 0 ? screenPixelsPerInch : 96;
  // There are 25.4 mm to the inch: at 96 pixels per inch a 210 x 297 mm page becomes 794 x 1123
  // pixels.
  page.widthPixels = int(std::lround(ppi / 25.4 * page.widthMM));
  page.heightPixels = int(std::lround(ppi / 25.4 * page.heightMM));
  return page;
}

int BracingItemIndex(const VeskBracingModelClass& model, const VeskBracingFloorDataClass* floor,
                     const VeskDrawingPlaneClass* plane) {
  // A given floor settles the search: when it is not in the list the answer is -1, and the plane
  // is not looked for. Matching is by address, not by name.
  if (floor) {
    for (int i = 1; i <= model.numberOfFloorData(); ++i)
      if (model.GetFloorData(i) == floor) return i - 1;
    return -1;
  }
  for (int i = 1; i <= model.numberOfDrawingPlanes(); ++i)
    if (model.GetDrawingPlane(i) == plane) return i - 1;
  return -1;
}
