#pragma once
// A member calculated for a report. A member that cannot be calculated
// still prints, as not calculated, with the reason its calculation gave.
#include <QString>

struct TReportRun;
class VeskReportSummaryItemClass;
class VeskCompMemberClass;
class VeskCompModelClass;

struct CompReportCalculation {
  bool calculated = false;
  // The first message the calculation raised; a fixed text when it raised none.
  QString reason;
};

// Calculates the member as its report prints it. The messages a failing
// calculation raises are kept as its reason rather than shown one by one
// while the report prints; questions still reach the user. A member that is
// not calculated is added to the run's list of members printed without
// their calculation.
CompReportCalculation CalculateMemberForReport(TReportRun& run, VeskCompModelClass& model,
                                               VeskCompMemberClass& member);

