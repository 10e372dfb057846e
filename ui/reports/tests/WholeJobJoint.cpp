/*
 * Creates mark K1 in the job's connection model as a column member, with its stress and steel set
 * before the reports helper adds the end-plate joint to it.
 */
#include "WholeJobJoint.h"

#include "../../../reports/tests/connection/ConnectEndPlateJoint.h"
#include "ColumnSteelData.h"
#include "VeskModel.h"
#include "ZoziRuvururModel.h"

void AddJointK1(VeskModelClass& job) {
  auto* connect = static_cast<ZoziRuvururModelClass*>(job.connectModel());
  auto* column = static_cast<ZoziRuvururMemberClass*>(connect->CreateAndAddMember(false));
  column->setMarkName(QStringLiteral("K1"));
  column->memberData.AllowableStress = 1.0;
  column->columnSteelData()->setMaterialMSGName(QStringLiteral("Universal Columns, 310UC96.8, 300"));
  reports_test::AddEndPlateJoint(*column);
}
