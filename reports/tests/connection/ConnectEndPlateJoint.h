#pragma once
// A joint the connection tests design by hand on the default libraries:
// a 310UB40.4 rafter on a 20 mm end plate 200 wide to the flange of the
// member's column, four M20 8.8/S bolts on top and two below, 8 mm flange
// and 6 mm web fillets, no stiffeners or doubler plates, under an added
// 120 kNm and 150 kN.
#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "StiffenerData.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"

namespace reports_test {

inline ZoziRuvururJointClass* AddEndPlateJoint(ZoziRuvururMemberClass& member) {
  ZoziRuvururJointClass* j = member.CreateAndAddConnectJoint();
  j->setName(member.GetNextConnectJointName(QStringLiteral("Connection joint")));
  j->setJointType(jt_Flange);
  j->setConnectionType(ct_EndPlate);
  j->setPositionType(pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  // The rafter's top 400 mm below the column's: the column runs on past the
  // top bolts.
  j->rafterSteelData()->setRafterDistance(400);
  j->setApplyAddLoads(true);
  j->setAddGravityMoment(120);
  j->setAddGravityForce(150);
  RafterEndPlateDataClass* p = j->rafterEndPlateData();
  p->setWidth(200);
  p->setThickness(20);
  p->setYieldStress(250);
  p->setTensileStrength(410);
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())})
    b->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  j->boltTopData()->setBoltCountType(bct_Four);
  j->boltBottomData()->setBoltCountType(bct_TwoOutside);
  j->stiffenerData()->setApplyTopWeb(false);
  j->stiffenerData()->setApplyBottomWeb(false);
  j->stiffenerData()->setApplyDiagonalWeb(false);
  j->doublerPlateTopData()->setToApply(false);
  j->doublerPlateBottomData()->setToApply(false);
  const auto weld = [](WeldDataClass* w, int size) {
    w->setWeldName(QStringLiteral("E48XX SP"));
    w->setSize(size);
  };
  weld(j->rafterSteelData()->flangeWeldData(), 8);
  weld(j->rafterSteelData()->webWeldData(), 6);
  j->CalculateGeometry(nullptr);
  return j;
}

}  // namespace reports_test
