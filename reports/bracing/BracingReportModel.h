#pragma once
// The bracing report's view of a job's bracing model: floors with their
// racking results, drawing planes, walls with their panels and studs, and
// the label tables, with the model's own plan drawings as the pictures.
#include "BracingReportView.h"

struct TReportRun;
class VeskBracingModelClass;
class VeskSystemDataClass;

// A floor whose racking check is not current is calculated first, unless
// only plane layouts are drawn (calculateFloors off); one that still is not
// reads "not checked" (its required forces are not finite).
BracingModelView BracingReportModelView(VeskBracingModelClass& model, VeskSystemDataClass& settings,
                                        bool calculateFloors = true);
// The view of the run's bracing model, kept until the next call; none
// without a bracing model or settings.
BracingModelView* BracingReportModelViews(TReportRun& run);
