#pragma once
// What the bracing window shows of a floor's racking check and the names it
// prints and writes under, free of any window so that tests read them.
#include <QString>
#include <QStringList>

class VeskBracingFloorDataClass;
class VeskBracingModelClass;
class VeskDrawingPlaneClass;
class VeskSystemDataClass;

// The three labels of one direction; red when more bracing is required or
// the direction was not checked.
struct BracingDirectionResult {
  QString first, second, third;
  bool red = false;
};

struct BracingFloorResults {
  QString caption;
  // One line per check point on the floor; one empty line when none.
  QStringList lines;
  bool labelsVisible = false;
  BracingDirectionResult northSouth, eastWest;
  // The floor's tie-downs (empty without panels), red while one is not
  // checked or not adequate.
  QString tieDowns;
  bool tieDownsRed = false;
};

// The number with "." and the given decimals, halves away from zero.
QString BracingResultNumber(double value, int decimals);
// forceRequired is the racking force less the capacity (kN), bracing the
// applied force; a value that is not finite reads "not checked".
BracingDirectionResult BracingDirectionResultOf(double forceRequired, double bracingRequired, bool northSouth);
// The results panel's texts of the floor of the model (either none: the
// caption and one empty line).
BracingFloorResults BracingFloorResultsOf(const VeskBracingModelClass* model, const VeskBracingFloorDataClass* floor);

// The module's part of a CAD file name: the running application's name
// without its first four characters, upper case ("VESKbracing": "BRACING").
QString BracingModuleNamePart(const QString& applicationName);

// The page a layout previews on: its paper on its printer among the
// settings' printers ("Default Printer", any case, is the current printer),
// turned for landscape; A4 without that paper. The bitmap is the page at
// the screen's pixels per inch.
struct BracingPreviewPage {
  double widthMM = 210, heightMM = 297;
  int widthPixels = 0, heightPixels = 0;
};
BracingPreviewPage BracingPreviewPageOf(const VeskSystemDataClass& settings, const QString& printerName,
                                        const QString& currentPrinterName, const QString& paperSize, bool landscape,
                                        int screenPixelsPerInch);

// The 0-based place of the floor (else the plane) in the model's list; -1
// when it is not there.
int BracingItemIndex(const VeskBracingModelClass& model, const VeskBracingFloorDataClass* floor,
                     const VeskDrawingPlaneClass* plane);
