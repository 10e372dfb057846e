#pragma once
// The cleat of the hand-checked joints, its angle named by the caller: on
// the column flange, one side only and no web stiffeners; one column of
// 8.8/S M20 at 70, a column-side row 45 from the column face and the
// rafter-side rows 50 from it, the first bolts top from the cleat's top.
#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CleatSteelData.h"
#include "StiffenerData.h"
#include "ZoziRuvururJoint.h"

namespace connection_test {

inline void LayOutHandCheckedCleat(ZoziRuvururJointClass* j, double length, int rafterRows, int top) {
  CleatSteelDataClass* c = j->cleatSteelData();
  c->setCleatLength(length);
  c->setApplyRightSide(false);
  j->stiffenerData()->setApplyTopWeb(false);
  j->stiffenerData()->setApplyBottomWeb(false);
  j->stiffenerData()->setApplyDiagonalWeb(false);
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())}) {
    b->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
    b->setNumberOfColumn(1);
    b->setTopOffSet(top);
    b->setBoltSpacing(70);
  }
  j->boltTopData()->setNumberOfRow(1);
  j->boltTopData()->setSideOffSet(45);
  j->boltBottomData()->setNumberOfRow(rafterRows);
  j->boltBottomData()->setSideOffSet(50);
}

}  // namespace connection_test
