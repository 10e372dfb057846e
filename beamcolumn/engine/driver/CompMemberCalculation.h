#pragma once
// The calculation of one member: its design cases one after another (one
// for an ordinary member, one per X single load for a design group of
// studs), each cleared, analysed, checked and summarised, the envelope of
// a stud group widened, and the stud group calculated once more on its
// critical case. Problems reach the caller as input-check codes; a halt
// leaves the member held and marked to calculate.
class CriticalFactorsClass;
class VeskCompMemberClass;
class VeskProgressClass;
class VeskSystemDataClass;

void CalculateCompMember(bool fullCalculation, VeskCompMemberClass& member, const VeskSystemDataClass* systemData,
                         VeskProgressClass* progress);

// Entry k (1-based) of the member's critical stress factors, made when
// missing; none for k below 1.
CriticalFactorsClass* CriticalStressFactor(VeskCompMemberClass& member, int k);
// Case k's factor from the critical combination of each axis that ran: a
// strength ratio, or a deflection ratio only when it fails.
void RecordCriticalStressFactor(VeskCompMemberClass& member, int k, bool runX, bool runY);
// The case with the largest positive factor (the lower on ties); 0 when
// none is above 0.
int ChooseCriticalCase(const VeskCompMemberClass& member);
