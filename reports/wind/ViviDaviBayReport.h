#pragma once
// The wind bay report: a page a bay with the mark's heading, "Wind bay : "
// and the bay's name, and the bay's elevation with its pressures and
// racking force. The wind window fills the selection (wall, force type,
// what is shown) and prints its current bay; the suite's report prints the
// bays chosen in the print window (every bay until one is unticked), which
// are saved with the job, so a print never depends on what a screen shows.
#include <vector>

#include "ViviDaviSelectRec.h"

struct TReportRun;
class ViviDaviBayClass;
class ViviDaviMemberClass;
class ViviDaviModelClass;

// With printAll every mark whose print flag is set, else mark alone. Mark
// prints the bay given with the selection given; every other mark prints
// the bays chosen for it, as a bay of one building does not stand in
// another.
void PrintWindBayReport(TReportRun& run, ViviDaviModelClass& model, ViviDaviMemberClass* mark,
                        const ViviDaviSelectRec& select, ViviDaviBayClass* bay, bool printAll);

// Every bay of the mark, its vertical bays first, each collection in its
// order.
std::vector<ViviDaviBayClass*> WindBaysOf(const ViviDaviMemberClass& mark);
// Those of them whose print flag is set.
std::vector<ViviDaviBayClass*> WindBaysToPrint(const ViviDaviMemberClass& mark);
// The selection the suite's report prints a bay with: the wind window's
// opening one (limit state strength, no internal pressures or alternatives)
// with the racking force shown, the wind across the bay's frame: on wall A
// for a vertical bay (end view), on wall B for a horizontal one (side view).
ViviDaviSelectRec WindBayReportSelection(const ViviDaviMemberClass& mark, const ViviDaviBayClass* bay);

// The suite's report ("Wind bay report"): every printed mark with a bay
// chosen to print, or the one mark, a page a chosen bay.
void PrintWindBayReports(TReportRun& run, ViviDaviModelClass& model, ViviDaviMemberClass* only);
