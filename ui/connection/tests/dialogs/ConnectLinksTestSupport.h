#pragma once
// The connection member C1 of the test job with a flange knee joint at the
// top (current) and a simple base joint, the default steel library loaded
// and the beam/column classes registered, for the joint steel data taken
// from beam/column members and from frame models.
#include "../parts/ConnectPartEditsTestSupport.h"
#include "ConnectCompMembersSupport.h"
#include "VeskSystemData.h"

namespace connection_test {

class ConnectLinksTest : public ConnectPartEditsTest {
 protected:
  void SetUp() override {
    RegisterCompForConnectTests();
    ConnectPartEditsTest::SetUp();
    ASSERT_NE(job->compModel(), nullptr);
    LoadDefaultSteel();
    knee = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
    base = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
    c1->setCurrentConnectJoint(knee);
  }
  VeskSystemDataClass settings{nullptr};
  ZoziRuvururJointClass* knee = nullptr;
  ZoziRuvururJointClass* base = nullptr;
  TController dialogUndo, windowUndo;
};

}  // namespace connection_test
