#pragma once
// The bracing report's view of a job's bracing model: floors with their
// racking results, drawing planes, walls with their panels and studs, and
// the label tables, with the model's own plan drawings as the pictures.
#include "BracingReportView.h"

#include <QList>

#include "VeskReportTypes.h"

struct TReportRun;
class VeskBracingModelClass;
class VeskModelClass;
class VeskObjectClass;
class VeskSystemDataClass;

// A floor whose racking check is not current is calculated first, unless
// only plane layouts are drawn (calculateFloors off); one that still is not
// reads "not checked" (its required forces are not finite).
BracingModelView BracingReportModelView(VeskBracingModelClass& model, VeskSystemDataClass& settings,
                                        bool calculateFloors = true);
// The view of the run's bracing model, kept until the next call; none
// without a bracing model or settings.
BracingModelView* BracingReportModelViews(TReportRun& run);

// What the print window asks of a job's bracing model: whether it has walls
// to report on, and what the current print choices leave to print.
struct BracingPrintChoices {
  bool hasData = false;
  int floorsToLayOut = 0;
  int floorsWithDetails = 0;
  // Of the floors chosen for details, those with a wall that has studs.
  int floorsWithStuds = 0;
  int planesToLayOut = 0;
};
BracingPrintChoices BracingReportPrintChoices(const VeskModelClass* model);

// The objects a bracing report kind lists for the print run's choice: the
// floors with walls whose stored choice prints the kind (the floor layout,
// the wall details), or the drawing planes that print their layout.
QList<VeskObjectClass*> BracingReportObjects(const VeskModelClass* model, ReportTypeSet kind);
// Whether the print run prints the object for the kind, and setting it.
bool BracingObjectPrints(const VeskObjectClass* object, ReportTypeSet kind);
void SetBracingObjectPrints(VeskObjectClass* object, ReportTypeSet kind, bool on);
