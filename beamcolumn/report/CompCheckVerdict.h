#pragma once
// What a member's printed verdict rests on: the checks it failed (each with
// its worst f/F and the combination that gave it) and the checks its
// calculation did not make. A failing member prints NOT ADEQUATE with its
// failed checks, never a size to adopt; a member not fully checked reads so
// as its headline and names the checks not made.
#include <QString>
#include <QStringList>
#include <vector>

#include "ReportTextPrimitives.h"
#include "SteelData.h"  // LoadAxisTypeSet
#include "VeskCommonTypes.h"  // ActionTypeSet
#include "VeskDesignVerdict.h"

class VeskCompMemberClass;
class VeskSystemDataClass;

struct CompCheckResult {
  LoadAxisTypeSet axis = lat_XAxis;
  ActionTypeSet type = at_Axial;
  double ratio = 0;     // the worst f/F (deflection: delta over its limit)
  int combination = 0;  // of the worst
};

// The checks of both axes whose f/F exceeds the member's stress-ratio
// limit, the worst first; one entry per axis and check kind. A failure flag
// without a ratio above the limit (a span/deflection ratio below its limit)
// gives its kind with the worst ratio found.
std::vector<CompCheckResult> GatherCompFailedChecks(const VeskCompMemberClass& member);
// The caution of a member not fully checked, naming each check not made,
// in red; nothing for a member fully checked or not calculated.
void DrawCompChecksNotMade(TReportCursor& rc, const VeskSystemDataClass& settings, const VeskCompMemberClass& member);
// Every check kind of one axis with its worst f/F, the worst first.
std::vector<CompCheckResult> GatherCompCheckResults(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
// The lines a critical combination's page opens its checks with: the
// governing check of the axis and every other check that fails, whatever
// combination it fails under, so that none is missing from the page.
void DrawCompGoverningChecks(TReportCursor& rc, const VeskSystemDataClass& settings, const VeskCompMemberClass& member,
                             LoadAxisTypeSet axis);
// The combinations of the checks those lines name, each once, in order: the
// pages that work them.
std::vector<int> CompNamedCombinations(const VeskCompMemberClass& member, LoadAxisTypeSet axis);
// "Moment f/F = 1.13 from DL" (" about Y-Y" for the Y axis).
QString CompCheckResultText(const VeskCompMemberClass& member, const CompCheckResult& check,
                            const VeskSystemDataClass& settings);
// The checks the calculation of either axis did not make, each once.
QStringList CompChecksNotMade(const VeskCompMemberClass& member);

// The member's verdict by the one rule: not designed unless calculated, not
// adequate unless it passes, not fully checked while a check was not made.
VeskVerdict CompMemberVerdict(const VeskCompMemberClass& member, bool passes);
// The verdict lines under a member's text: for a member not calculated the
// not-analysed line and the reason in red; for a failing one "NOT ADEQUATE"
// and its failed checks in red; for one not fully checked "NOT FULLY CHECKED
// : <size> for <mark>" in red; else "ADOPT : <size> for <mark>" in green;
// then, when checks were not made, the caution naming them in red.
void DrawCompVerdict(TReportCursor& rc, const VeskSystemDataClass& settings, const VeskCompMemberClass& member,
                     const QString& size, bool passes, const QString& notCalculatedReason);
