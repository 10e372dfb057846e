#pragma once
// Combinations 1 to 4 of a mark's X axis named C1..C4 after applied
// headings of those names; the listed ones applied.
#include <algorithm>
#include <initializer_list>

#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompLoadCombinationFactors.h"
#include "VeskCompMember.h"

namespace comp_drawing_test {

inline void ApplyCombinations(VeskCompMemberClass* m, std::initializer_list<int> applied) {
  VeskCompLoadCaseCollectionClass* cases = m->LCCollectionX();
  for (int i = 1; i <= 4 && i <= cases->numberOfLoadCombinations(); ++i) {
    const QString name = QStringLiteral("C%1").arg(i);
    if (!m->appliedLCFactorsCollection()->GetLoadCombinationFactorsByName(name))
      m->appliedLCFactorsCollection()->CreateAndAddLoadCombinationFactors()->setName(name);
    cases->GetLoadCombination(i)->setName(name);
    cases->GetLoadCombination(i)->setAppliedAxis(std::find(applied.begin(), applied.end(), i) != applied.end());
  }
}

}  // namespace comp_drawing_test
