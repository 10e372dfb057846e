#pragma once
// A member whose combination 2 of the X axis is applied under the heading
// "dl+" and a chosen name, for the heading checks and captions.
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"

namespace heading_test {

// A blank name leaves the combination without heading.
inline void SetSecondHeading(VeskCompMemberClass& m, const QString& name) {
  VeskCompAppliedLCFactorsCollectionClass* applied = m.appliedLCFactorsCollection();
  while (applied->numberOfLoadCombinationFactors() < 3) applied->CreateAndAddLoadCombinationFactors();
  applied->GetLoadCombinationFactors(1)->setName(QStringLiteral("dl"));
  applied->GetLoadCombinationFactors(3)->setName(name);
  applied->GetLoadCombinationFactors(3)->setNumber(3);
  // The member's combinations carry the applied flag; the heading is found
  // by the combination's name in the calculation's copy.
  for (VeskCompLoadCaseCollectionClass* cases : {m.LCCollectionX(), m.calculationDataX()->LCCollection()}) {
    cases->GetLoadCombination(2)->setAppliedAxis(true);
    cases->GetLoadCombination(2)->setName(name.isEmpty() ? QStringLiteral("none") : name);
  }
}

}  // namespace heading_test
