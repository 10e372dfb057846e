#pragma once
// The wall bracing module's report pages: the bracing plan of a floor with
// its racking forces and capacities, the layout of a drawing plane, and the
// wall panel and wall stud details of a floor. Given CAD data, each writes
// the drawing of one floor or plane into it instead of printing.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "BracingReportView.h"
#include "VeskReportDispatcher.h"

class TPrinter;
class VeskCADDataClass;
class VeskSystemDataClass;

// One line of the forces box; red lines are failures, red in every print.
struct BracingForceLine {
  QString text;
  bool red = false;
};
// The box's lines: the racking forces and capacities, the largest spacing
// of the bracing walls each way (AS 1684.2 Cl 8.3.6), the tie-downs, and
// the floor's verdict by the one rule: a spacing beyond any wind class's
// fails, one within it is not checked for the floor's own class.
QList<BracingForceLine> BracingForcesLines(const BracingFloorView& floor);
// "To fit", "1 : 500" .. "1 : 20"; an index outside the list is "To fit".
QString BracingScaleText(int ratioType);
// N of a scale 1 : N, 0 for "To fit".
int BracingScaleDenominator(int ratioType);
// Canvas pixels per world millimetre: the world fitted into the rectangle,
// or at scale 1 : N on a canvas of ppi pixels per inch.
double BracingPlanScale(int ratioType, const QRectF& world, const TVeskRect& rect, int ppi);
// A name made fit for a CAD layer, block or file: letters, digits, "_" and
// "-" only, every other character (blanks too) "_".
QString BracingCADName(const QString& name);
// The font resolution of a CAD paint box extent pixels high: the printer's
// vertical resolution scaled from its page height to the extent when a
// printer is valid, else the extent over an A4 page's height in inches.
int BracingCADPixelsPerInch(const VeskSystemDataClass& settings, TPrinter* printer, double extent);
// The lines of a wall panel: its brace type, its size and rating, and its
// tie-down at each end (AS 1684.2): "ADOPT" only where the fastener's
// capacity in the wall's joint group is known and holds the demand, with
// the ratio; "NOT ADEQUATE" where it does not; "not checked" and what to
// enter where it is not known. The warning is set (the tie-down lines
// print bold red) for all but an adopted one.
QStringList BracingPanelLines(const BracingWallBracingView& bracing, int secondNode, bool& warning);

// A wall block of the given height starting at top (canvas pixels, the
// parting line before it included) goes on a new page when it would end
// below the limit and the page already holds a block; on an empty page it
// starts and breaks inside itself.
bool BracingBlockGoesOnNewPage(int top, int height, int parting, int limit, bool pageHasBlock);

// Prints the floors (all of the model with printAll, else the one) marked
// for their plan, each on a page of its own; the first on the run's page.
void PrintBracingFloorPlan(TReportRun& run, BracingModelView& model, int floor, bool printAll,
                           VeskCADDataClass* CADData = nullptr);
void PrintBracingPlaneLayout(TReportRun& run, BracingModelView& model, int plane, bool printAll,
                             VeskCADDataClass* CADData = nullptr);
void PrintWallPanelDetails(TReportRun& run, BracingModelView& model, int floor, bool printAll,
                           VeskCADDataClass* CADData = nullptr);
void PrintWallStudDetails(TReportRun& run, BracingModelView& model, int floor, bool printAll,
                          VeskCADDataClass* CADData = nullptr);

// The bracing model of a run's job model as the report prints it.
using TBracingReportSource = std::function<BracingModelView*(TReportRun& run)>;
void RegisterBracingReportDrawers(TReportDispatchTable& table, TBracingReportSource source);
