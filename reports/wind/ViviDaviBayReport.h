#pragma once
// The wind bay report: one page a wind mark with its heading, "Wind bay : "
// and the bay's name, and the bay's elevation with its pressures and
// racking force. The wind window fills the selection (wall, force type,
// what is shown) and prints the current bay or every printed mark; the
// suite's report prints every printed mark that has a bay.
#include "ViviDaviSelectRec.h"

struct TReportRun;
class ViviDaviBayClass;
class ViviDaviMemberClass;
class ViviDaviModelClass;

// With printAll every mark whose print flag is set, else mark alone. The
// bay is mark's; every other mark prints its own current bay, as a bay of
// one building does not stand in another.
void PrintWindBayReport(TReportRun& run, ViviDaviModelClass& model, ViviDaviMemberClass* mark,
                        const ViviDaviSelectRec& select, ViviDaviBayClass* bay, bool printAll);

// The bay a mark's report shows without the window: its current bay, else
// the first of its vertical bays, else the first horizontal one; none
// without bays.
ViviDaviBayClass* WindBayToPrint(const ViviDaviMemberClass& mark);
// The selection the suite's report prints a bay with: the wind window's
// opening one (limit state strength, no internal pressures or alternatives)
// with the racking force shown, the wind across the bay's frame: on wall A
// for a vertical bay (end view), on wall B for a horizontal one (side view).
ViviDaviSelectRec WindBayReportSelection(const ViviDaviMemberClass& mark, const ViviDaviBayClass* bay);

// The suite's report ("Wind bay report"): every printed mark that has a bay,
// or the one mark, a page each.
void PrintWindBayReports(TReportRun& run, ViviDaviModelClass& model, ViviDaviMemberClass* only);
