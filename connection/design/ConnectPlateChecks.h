#pragma once
// The flexure and shear yield of a rectangular end plate, and the rafter cap
// plate in tension with the welds or bolts joining it to column and rafter.
#include "ConnectResultTypes.h"

class ZoziRuvururCalculationRecordClass;
class ZoziRuvururJointClass;
class ZoziRuvururMemberClass;

// The joint's end plate: the column's on a simple joint, else the rafter's;
// with columnPlate, the column end plate an apex or mitred knee joint bolts
// to the rafter's (its ratios go to the record's column end plate fields).
void CheckConnectEndPlateFlexure(const ZoziRuvururJointClass* joint, ZoziRuvururCalculationRecordClass* record,
                                 ConnectResultTypeSet resultType, bool columnPlate = false);
void CheckConnectEndPlateShear(const ZoziRuvururJointClass* joint, ZoziRuvururCalculationRecordClass* record,
                               ConnectResultTypeSet resultType, bool columnPlate = false);
void CheckConnectCapPlateTension(const ZoziRuvururMemberClass* member, const ZoziRuvururJointClass* joint,
                                 ZoziRuvururCalculationRecordClass* record, ConnectResultTypeSet resultType);
