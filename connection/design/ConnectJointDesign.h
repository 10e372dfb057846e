#pragma once
// Designs one joint of a member, case by case, into the joint's calculation
// records. Until the design checks are installed nothing can be checked: the
// joint records the halt code and the member is held, never passed.
#include "ConnectResultTypes.h"

class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
class ZoziRuvururSystemDataClass;

void DesignConnectJoint(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                        const ZoziRuvururSystemDataClass* settings, bool showErrors, ConnectResultTypeSet resultType);
