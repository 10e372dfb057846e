#pragma once
// One check block of a concrete span for a check point, combination and
// check kind: the action summary, then the AS 3600 bending working, the
// deflection check, or a line saying the span route does not make that
// check. The report drawer calls it twice per kind, measuring and then
// drawing; both passes give the same lines.
#include "CalcDetailText.h"

// The line of a kind the concrete route leaves out; empty for a kind it
// checks or that does not apply to a span.
QString ConcreteNotCheckedText(ActionTypeSet kind);

void WriteConcreteChecks(TReportCursor& rc, const VeskCompMemberClass& member, int combination, ActionTypeSet kind,
                         const VeskCompBasicCheckPointClass& basicPoint, const VeskCompCheckPointClass& point,
                         LoadAxisTypeSet axis, VeskSystemDataClass& settings);
// The measuring pass at the page cursor; it leaves the settings as it found them.
void MeasureConcreteChecks(TReportCursor& measuring, const TReportCursor& page, const VeskCompMemberClass& member,
                           int combination, ActionTypeSet kind, const VeskCompBasicCheckPointClass& basicPoint,
                           const VeskCompCheckPointClass& point, LoadAxisTypeSet axis, VeskSystemDataClass& settings);
