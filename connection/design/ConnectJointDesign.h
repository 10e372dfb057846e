#pragma once
// Designs one joint of a member, case by case, into the joint's calculation
// records: the design actions of each reaction, the checks the joint's
// types call for, the critical case designed again and the member's status.
// A check that cannot be made stops the calculation with code 66 and holds
// the member: nothing is ever passed unchecked.
#include "ConnectResultTypes.h"

class ZoziRuvururCalculationRecordClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;
class ZoziRuvururSystemDataClass;

void DesignConnectJoint(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                        const ZoziRuvururSystemDataClass* settings, bool showErrors, ConnectResultTypeSet resultType);
void DesignConnectJointCase(ZoziRuvururMemberClass* member, ZoziRuvururJointClass* joint,
                            ConnectResultTypeSet resultType);
// Fails the member when the joint's largest ratio exceeds its allowable
// stress; never passes it (the member's calculation does that once).
void CheckConnectJointStressRatio(ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint);
