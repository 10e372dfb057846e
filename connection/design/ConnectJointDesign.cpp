#include "ConnectJointDesign.h"

#include "VeskInputCheck.h"
#include "ZoziRuvururMember.h"

void DesignConnectJoint(ZoziRuvururMemberClass* member, ZoziRuvururJointClass*, const ZoziRuvururSystemDataClass*,
                        bool, ConnectResultTypeSet) {
  RegisterInputError(icc_CalculationHalted, QString());
  if (member) member->setCalculationStatus(cst_CalculationHeld);
}
