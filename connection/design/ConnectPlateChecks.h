#pragma once
// The flexure and shear yield of a rectangular end plate, and the rafter cap
// plate in tension with the welds or bolts joining it to column and rafter.
#include "ConnectResultTypes.h"

class ZoziRuvururCalculationRecordClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;

void CheckConnectEndPlateFlexure(const ZoziRuvururJointClass* joint, ZoziRuvururCalculationRecordClass* record,
                                 ConnectResultTypeSet resultType);
void CheckConnectEndPlateShear(const ZoziRuvururJointClass* joint, ZoziRuvururCalculationRecordClass* record,
                               ConnectResultTypeSet resultType);
void CheckConnectCapPlateTension(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                 ZoziRuvururCalculationRecordClass* record, ConnectResultTypeSet resultType);
