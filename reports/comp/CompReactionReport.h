#pragma once
// The member reaction report of the beam/column module: one table of every
// member's support reactions per combination, factored or elastic, combined
// or as each case's difference from combination 1.
#include "VeskGeometryTypes.h"

struct TReportRun;
class VeskCompModelClass;

struct CompReactionReportKind {
  bool unfactored = false;  // elastic reactions, no "Method" column
  bool combined = true;     // totals; else differences from combination 1
};

// Draws the report from the area's top left (a printer run starts its own
// page frame). The area goes out as the table's extent; fits, when given,
// tells whether the table is narrower than the page.
void PrintCompReactionReport(TReportRun& run, const VeskCompModelClass& model, CompReactionReportKind kind,
                             TVeskRect& area, bool* fits = nullptr);
// Whether the table fits the width of the run's page, measured only.
bool CompReactionReportFits(TReportRun& run, const VeskCompModelClass& model, CompReactionReportKind kind);
