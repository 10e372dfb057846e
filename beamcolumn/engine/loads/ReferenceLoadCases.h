#pragma once
// The cases of loads that take their value from other members' results
// (the second pass over an axis's loads): the combination-1 value as a dead
// case in every applied combination, and what each later combination adds
// over it as a live case of that combination's heading.
#include "AxisLoadCases.h"
#include "ReferenceLoadTexts.h"

// Cases from caseNumber on, which ends one past the last case made. False
// (codes 66 and 18 with a message) when a referenced member's heading has
// no heading of its name here; the pass stops there.
bool BuildReferenceLoadCases(const AxisLoadCaseTarget& target, const QList<MemberLoadInput>& loads,
                             const MemberLoadCaseContext& context, const ReferenceLoadContext& references,
                             int& caseNumber);
