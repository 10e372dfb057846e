#pragma once
// The wind bay report: one page a wind mark with its heading, "Wind bay : "
// and the bay's name, and the bay's elevation with its pressures and
// racking force. The wind window fills the selection (wall, force type,
// what is shown) and prints the current bay or every printed mark.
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
