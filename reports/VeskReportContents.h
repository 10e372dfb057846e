#pragma once
// The contents page of a job report: a centred title, then for every report
// of the selection that produced pages its module heading, report heading
// and one line per printed object with a dotted leader and its page. Reads
// the report summary the dispatcher filled (in the counting pass when the
// contents come first).
struct TReportRun;

// Starts on the page the dispatcher started; the contents always begin on
// an odd page.
void PrintReportContents(TReportRun& run);
