#pragma once
// Builds the load cases and combinations of one member axis from its
// member loads: the cases each load makes (MemberLoadCases.h) with their
// texts filtered to the member, the heading factors of every case, the
// combinations that apply, and the check that every dimension variable a
// load names is defined.
#include <QList>

#include "MemberLoadCases.h"
#include "VeskFormulaVariables.h"

class VeskCompLoadCaseClass;
class VeskCompLoadCombinationDataClass;
class VeskCompLoadCaseCollectionClass;
class VeskCompLoadCombinationFactorsClass;
class VeskCompCommonLCFactorsCollectionClass;
class IVeskCompMemberLoadPositions;
struct ReferenceLoadContext;

struct AxisLoadCaseTarget {
  VeskCompLoadCaseCollectionClass* collection = nullptr;
  // The member's headings, index 0 heading 1, and those applied to it.
  QList<VeskCompLoadCombinationFactorsClass*> headings;
  QList<VeskCompLoadCombinationFactorsClass*> appliedHeadings;
  // With both, a combination that applies copies its member heading into
  // the applied ones (which then stand for appliedHeadings).
  const VeskCompCommonLCFactorsCollectionClass* headingCollection = nullptr;
  VeskCompCommonLCFactorsCollectionClass* appliedCollection = nullptr;
  bool limitState = false;
  bool xAxis = true;
  // Positions off the member are dropped from the texts; none keeps them.
  const IVeskCompMemberLoadPositions* positions = nullptr;
  int numberOfSpans = 1;
  // The dimension variables the member defines, and its spacing (mm).
  QList<Variables> definedVariables;
  int spacing = 0;
};

// Load case n, appended (with a factor in every combination) while the
// collection holds fewer.
VeskCompLoadCaseClass* GetOrAddLoadCase(const AxisLoadCaseTarget& target, int n);
// Heading's dead or live factor for load case number caseNumber in the
// combination of index combination: the strength kind sets the
// limit-state strength and working-stress factors, the other kind the
// serviceability factor only (a serviceability case adds nothing to a
// working-stress combination).
void SetLoadCaseCombinationFactor(const AxisLoadCaseTarget& target, bool strength, int combination,
                                  int caseNumber, int heading, bool dead);
// The same with the heading and combination found.
void SetHeadingCaseFactor(const AxisLoadCaseTarget& target, bool strength, VeskCompLoadCombinationDataClass* c,
                          int caseNumber, const VeskCompLoadCombinationFactorsClass* h, bool dead);
// The headings applied to the member, in order.
QList<VeskCompLoadCombinationFactorsClass*> AppliedHeadingsOf(const AxisLoadCaseTarget& target);
// Member heading index joins the applied headings unless one of its name
// is there.
void ApplyMemberHeading(const AxisLoadCaseTarget& target, int index);
// The factor the design method reads (limit-state strength, else working
// stress) of the case in the combination.
double DesignCaseFactor(const AxisLoadCaseTarget& target, int combination, int caseNumber);
// The heading's K1 values and first deflection limits into the
// combination, with its deflection number.
void ApplyHeadingToCombination(VeskCompLoadCombinationDataClass& c, const VeskCompLoadCombinationFactorsClass& h,
                               bool limitState, int deflectionNumber);
// K1 values, deflection number and first deflection limits of combination
// index from the heading of that index.
void SetCombinationHeadingData(const AxisLoadCaseTarget& target, int index);
// Fills load case caseNumber from one built case of a member load.
void StoreMemberLoadCase(const AxisLoadCaseTarget& target, int caseNumber, const MemberLoadInput& load,
                         const BuiltMemberLoadCase& built);
// The axis's cases: the loads' own, then, with references, those of loads
// that refer to other members' results. False when there is no load, a
// load's magnitude is empty, a named dimension variable is undefined or a
// referenced heading is missing (code 66), or no case applies.
bool BuildAxisLoadCases(const AxisLoadCaseTarget& target, const QList<MemberLoadInput>& loads,
                        const MemberLoadCaseContext& context, const ReferenceLoadContext* references = nullptr);
// A reference load names a combination heading of the referenced member
// that this member lacks: codes 66 and 18 and a message box saying which.
void ReportMissingReferenceHeading(const QString& heading, const QString& referencedMark, const QString& mark);
