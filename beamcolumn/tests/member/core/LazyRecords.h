/*
 * Walks a model's members and calls accessor after accessor for its effect alone, dropping what
 * each returns. A member's own factors and crossing data come first, then the combinations,
 * summaries and loads of its axes, and last the copes, haunches and crossing data of its spans.
 */
#pragma once
// Every record of a job's marks that is made when first asked for, made:
// a job saves the same before and after.
#include "CrossingData.h"
#include "VeskCompCalculationData.h"
#include "VeskCompCommonLCFactorsCollection.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompMember.h"
#include "VeskCompMemberLoad.h"
#include "VeskCompMemberLoadCollection.h"
#include "VeskCompMemberSingleLoadCollection.h"
#include "VeskCompMemberSpan.h"
#include "VeskCompModel.h"

namespace lazy_records {

inline void MakeEveryRecord(const VeskCompModelClass& comp) {
  for (int i = 1; i <= comp.numberOfMembers(); ++i) {
    auto* m = dynamic_cast<VeskCompMemberClass*>(comp.GetMember(i));
    // An entry that is null or of another type is passed over.
    if (!m) continue;
    m->LCFactorsCollection();
    m->crossingData();
    for (VeskCompLoadCaseCollectionClass* c : {m->LCCollectionX(), m->LCCollectionY()})
      if (c) c->GetLoadCombination(1);
    for (VeskCompCalculationDataClass* d : {m->calculationDataX(), m->calculationDataY()})
      if (d) d->editSummary();
    // The cast gives the list one element type, so the single loads share this loop; a null
    // collection ends it before its count is read.
    for (VeskCompMemberLoadCollectionClass* loads : {m->memberLoadsX(), m->memberLoadsY(),
                                                     static_cast<VeskCompMemberLoadCollectionClass*>(m->memberSingleLoadsX())})
      for (int l = 1; loads && l <= loads->numberOfMemberLoads(); ++l) loads->GetMemberLoad(l)->GetCombinationMultipliers(1);
    // The X spans are taken first, then the Y spans.
    for (bool x : {true, false})
      for (int s = 1; s <= m->GetNumberOfMemberXYSpans(x); ++s) {
        VeskCompMemberSpanClass* span = m->GetMemberXYSpan(x, s);
        span->copeLeft();
        span->copeRight();
        span->haunchLeft();
        span->haunchRight();
        span->crossingData();
      }
  }
}

}  // namespace lazy_records
