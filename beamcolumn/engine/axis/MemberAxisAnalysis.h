#pragma once
// The analysis of one member axis: every applied calculation load case is
// cut into load units, each unit is carried by the continuous beam the axis
// is (ContinuousBeamAnalysis.h), and its shear, moment and deflection at
// every check point, its axial force along the member and its support
// reactions are added to the case's records. Roof live loads that depend on
// the area a member carries are worked out first.
#include <QList>

#include <vector>

#include "AxisMember.h"
#include "ContinuousBeamAnalysis.h"
#include "VeskFormulaVariables.h"

class VeskProgressClass;
class VeskSystemDataClass;

// The continuous beam of the axis: span lengths, E x I x pieces of each
// span's record, the bird's-mouth factor of timber spans and the supports.
// With continuity off the spans carry their loads as simple beams and
// cantilevers alone.
BeamAxisData MemberBeamAxis(const VeskCompMemberClass& member, LoadAxisTypeSet axis, bool continuity = true);

// Calculation load case caseIndex (1-based) into the calculation points, or
// the drawing points with the flag (which then touch no reaction). Input
// the beam cannot analyse records code 66 with the reason.
void AnalyseLoadCase(LoadAxisTypeSet axis, const VeskSystemDataClass* systemData, VeskCompMemberClass& member,
                     VariablesArray& designValues, int caseIndex, int numberOfCases, bool drawing);
// Every applied case of the axis, stopping once code 66 is recorded.
void AnalyseMemberAxis(VeskCompMemberClass& member, LoadAxisTypeSet axis, const VeskSystemDataClass* systemData,
                       bool drawing, VeskProgressClass* progress);
// The shear (kN) and moment (kNm) of every applied case at the positions,
// from the beam and load units the analysis takes, before any check point
// is made: [case - 1][position], empty for a case not applied. The cases'
// load units are prepared as the analysis prepares them.
struct AxisCaseActions {
  std::vector<std::vector<double>> shear, moment;
};
AxisCaseActions AnalyseCasesAt(VeskCompMemberClass& member, LoadAxisTypeSet axis,
                               const QList<LoadCheckPosition>& positions);
// The roof live load of cases naming RLL or RLS from the area the member
// carries, into the design values and the axis's results.
void ApplyRoofLiveLoadByArea(LoadAxisTypeSet axis, VeskCompMemberClass& member, VariablesArray& designValues);
