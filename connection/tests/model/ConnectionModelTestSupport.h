#pragma once
// A connection member of the real classes under a job with a steel library
// of the tests' own and the default bolt and weld libraries.
#include "../steel/SteelTestSupport.h"
#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "RafterEndPlateData.h"
#include "RafterSteelData.h"
#include "VeskBolt.h"
#include "VeskBoltGroup.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururSystemData.h"

namespace connection_test {

class ConnectionModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterConnectionClasses();
    VeskHeadlessMessages().clear();
    InputErrorCodes.Clear();
    InputValidationCodes.Clear();
    // 310UB40.4: d 304, b 165, tf 10.2 (tw taken as tf by the library helper).
    job.Add(UB, "Universal Beams", "310UB40.4", 304, 165, 10.2);
    job.Add(SHS, "Square Hollow Sections", "150x150x6SHS", 150, 150, 6);
    job.Add(CH, "Parallel Flange Channels", "250PFC", 250, 90, 8);
    job.Add(CHS, "Circular Hollow Sections", "168.3x7.1CHS", 168.3, 168.3, 7.1);
    member.columnSteelData()->setMaterialMSGName(QStringLiteral("Universal Columns, 310UC118, 300"));
  }
  void TearDown() override {
    VeskHeadlessMessages().clear();
    InputErrorCodes.Clear();
  }
  void SetColumn(const char* msgName) { member.columnSteelData()->setMaterialMSGName(QLatin1String(msgName)); }
  // Chooses an M20 8.8/S bolt of the default library.
  static void ChooseM20(BoltDataClass* bolts) { bolts->setBoltGBLName(QStringLiteral("8.8/S, M20, 60")); }
  ZoziRuvururJointClass* AddJoint(JointTypeSet type, ConnectionTypeSet connection, PositionTypeSet position) {
    ZoziRuvururJointClass* j = member.CreateAndAddConnectJoint();
    j->setName(member.GetNextConnectJointName(QStringLiteral("Connection joint")));
    j->setJointType(type);
    j->setConnectionType(connection);
    j->setPositionType(position);
    return j;
  }
  TestSteelJobClass job;
  ZoziRuvururMemberClass member{&job};
  ZoziRuvururSystemDataClass settings{nullptr};
};

}  // namespace connection_test
