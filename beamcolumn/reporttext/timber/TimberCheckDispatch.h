#pragma once
// One check block of a sawn or laminated timber member for a check point,
// combination and check kind: the action summary, the modification factors
// and beside them the working of the check. The report drawer calls it
// twice per kind, measuring and then drawing; both passes give the same lines.
#include <functional>

#include "CalcDetailText.h"

// The serviceability checks the page supplies (deflection from the action
// total, floor vibration); a missing one leaves its block without working.
struct TimberCheckServices {
  std::function<bool(TReportCursor&, double total)> deflection;
  std::function<bool(TReportCursor&)> vibration;
};

// scratch: a cursor on a canvas that never reaches the page (the axial
// summary of a biaxial check is measured there).
void WriteTimberChecks(TReportCursor& rc, TReportCursor& scratch, const VeskCompMemberClass& member, int combination,
                       ActionTypeSet kind, const VeskCompBasicCheckPointClass& basicPoint,
                       const VeskCompCheckPointClass& point, LoadAxisTypeSet axis, VeskSystemDataClass& settings,
                       const TimberCheckServices& services = {});
// A measuring cursor for the block about to be drawn at the page cursor:
// the same position and alignment columns.
void PrepareMeasuringCursor(TReportCursor& measuring, const TReportCursor& page);
// The measuring pass of a block at the page cursor; it leaves the settings
// as it found them, so the drawing pass writes the design-method line the
// measured block holds.
void MeasureTimberChecks(TReportCursor& measuring, const TReportCursor& page, TReportCursor& scratch,
                         const VeskCompMemberClass& member, int combination, ActionTypeSet kind,
                         const VeskCompBasicCheckPointClass& basicPoint, const VeskCompCheckPointClass& point,
                         LoadAxisTypeSet axis, VeskSystemDataClass& settings, const TimberCheckServices& services = {});
