#include "WholeJobJoint.h"

#include <utility>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ColumnSteelData.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "StiffenerData.h"
#include "VeskModel.h"
#include "WeldData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

void AddJointK1(VeskModelClass& job) {
  auto* connect = static_cast<ZoziRuvururModelClass*>(job.connectModel());
  auto* column = static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false));
  column->setMarkName(QStringLiteral("K1"));
  column->memberData.AllowableStress = 1.0;
  column->columnSteelData()->setMaterialMSGName(QStringLiteral("Universal Columns, 310UC96.8, 300"));
  ZoziRuvururJointClass* j = column->CreateAndAddConnectJoint();
  j->setName(column->GetNextConnectJointName(QStringLiteral("Connection joint")));
  j->setJointType(jt_Flange);
  j->setConnectionType(ct_EndPlate);
  j->setPositionType(pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  j->setApplyAddLoads(true);
  j->setAddGravityMoment(120);
  j->setAddGravityForce(150);
  RafterEndPlateDataClass* plate = j->rafterEndPlateData();
  plate->setWidth(200);
  plate->setThickness(20);
  plate->setYieldStress(250);
  plate->setTensileStrength(410);
  for (BoltDataClass* bolt : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())})
    bolt->setBoltGBLName(QStringLiteral("8.8/S, M20, 60"));
  j->boltTopData()->setBoltCountType(bct_Four);
  j->boltBottomData()->setBoltCountType(bct_TwoOutside);
  j->stiffenerData()->setApplyTopWeb(false);
  j->stiffenerData()->setApplyBottomWeb(false);
  j->stiffenerData()->setApplyDiagonalWeb(false);
  j->doublerPlateTopData()->setToApply(false);
  j->doublerPlateBottomData()->setToApply(false);
  const std::pair<WeldDataClass*, int> welds[] = {{j->rafterSteelData()->flangeWeldData(), 8},
                                                 {j->rafterSteelData()->webWeldData(), 6}};
  for (auto [weld, size] : welds) {
    weld->setWeldName(QStringLiteral("E48XX SP"));
    weld->setSize(size);
  }
  j->CalculateGeometry(nullptr);
}
