#pragma once
// The footing schedules: one table per schedule of the footing model, a row
// per footing mark (its name, the section picture, revision and size of the
// mark and of each printed size option, the description with each one's
// note), then the standard notes with the concrete to order. One routine
// serves the printer, one page of a page image and CAD output.
#include <QString>

#include "VeskGeometryTypes.h"
#include "VeskScheduleTableLayouter.h"

class DodeDizuMemberClass;
class DodeDizuModelClass;
class TReportDispatchTable;
class VeskSystemDataClass;
struct TReportRun;

// recordClickAreas records pictRect and descRect of the printed footings;
// pageIndex is kept always.
using TFootScheduleCall = TMemberScheduleCall;

using TFootScheduleResult = TMemberScheduleResult;

// What the notes block says of the footings printed on one schedule.
struct TFootScheduleTotals {
  // m^3: numberOf x volume over the printed marks (size options are
  // alternatives, not built, and never counted).
  double volume = 0;
  // A printed mark without a result, or one that fails a check, leaves the
  // total unknown.
  bool complete = true;
  bool showVolume = false;  // a printed mark shows its volume
  bool showNGL = false;     // a printed mark shows its founding depth
};
TFootScheduleTotals FootScheduleTotals(const DodeDizuModelClass& model, const VeskMemberScheduleClass& schedule,
                                       VeskSystemDataClass* settings);

// The mark's or size option's size text as the schedule prints it (before
// its markup is decoded): an option ends in " ^(Option", a no-break space,
// its index and ")^".
QString FootScheduleSizeText(const DodeDizuMemberClass& footing, const VeskMemberScheduleClass* schedule);

// Lays out and draws one schedule from its first page. The cursor comes in
// with the area to start in and goes out with left and top as given, right
// the table width and bottom where the schedule ends.
TFootScheduleResult PrintFootSchedule(const TFootScheduleCall& call, TVeskRect& cursor);

// Every schedule from the second on that has a footing to print, on the
// run's printer; "ALL SCHEDULES" is never printed by itself. True.
bool PrintAllFootSchedules(TReportRun& run);

// The footings in the footing settings' schedule order (re-sorted only when
// the model was last sorted otherwise).
void SortFootingsForSchedules(DodeDizuModelClass& model, const VeskSystemDataClass& settings);

// The dispatcher's footing-schedule row: the footings sorted for the
// schedules, then every schedule printed.
void RegisterFootScheduleDrawer(TReportDispatchTable& table);
