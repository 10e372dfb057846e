#pragma once
// The beam/column calculation summary: per printed member one block per axis
// with its diagrams beside or below it, two members to a page where they
// fit (a top and a lower half). A member with results on both axes starts a
// page; a column, a block too wide for diagrams beside it, or standard forms
// around a member send the next member to a new page.
class VeskCompMemberClass;
class VeskCompModelClass;
struct TReportRun;

// Every member of the model that prints (only none), or only that member.
void PrintCompCalculationSummary(TReportRun& run, VeskCompModelClass& model, VeskCompMemberClass* only);
