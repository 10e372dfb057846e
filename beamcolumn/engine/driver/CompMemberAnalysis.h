#pragma once
// One design case made ready for its checks: the member's load cases and
// each axis's calculation input, the calculation load cases with the ones
// that carry the load-sharing factors marked, the case's span records,
// the check points, reactions and rigid points, and the continuous beam
// solved for every case to apply. Also the member-bound pieces the design
// and summary steps take as callables: deflection limits and the drawing
// solver.
#include <QList>
#include <QString>

#include "CompResultSummary.h"  // SpanDeflectionLimitsFor
#include "DrawingResults.h"     // DrawingPointSolver
#include "SteelData.h"          // LoadAxisTypeSet

class VeskCompMemberClass;
class VeskProgressClass;
class VeskSystemDataClass;

// The flags come back cleared for an axis with no applied combination.
void AnalyseCompMember(VeskCompMemberClass& member, const VeskSystemDataClass* settings, VeskProgressClass* progress,
                       bool& runX, bool& runY);

// The axis's calculation load cases from its calculation input, then the
// G42, G43 and G45 entries of its load reduction.
void PrepareCalcLoadCases(LoadAxisTypeSet axis, VeskCompMemberClass& member);

// The case (0-based) whose magnitude text carries the mark ("G42") first,
// -1 for none: a case not to apply, one holding the excluding "~" form, or
// one whose mark stands after the first apostrophe (the comment) is passed
// over.
struct LoadSharingCaseText {
  bool toApply = true;
  QString magnitude;
};
int LoadSharingCaseFor(const QList<LoadSharingCaseText>& cases, const QString& mark);

// The limits of a combination and span (1-based) of the member's current
// axis, read with the serviceability design text.
SpanDeflectionLimitsFor MemberDeflectionLimits(const VeskCompMemberClass& member);
// The drawing check points of an axis built and solved.
DrawingPointSolver MemberDrawingSolver(const VeskSystemDataClass* settings);
