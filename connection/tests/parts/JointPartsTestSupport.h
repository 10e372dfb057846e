/*
 * Provides a simple job, member and joint whose answers to the joint parts come mostly straight
 * from public fields, so a test sets up a case by writing a field and the next query sees it. The
 * fixture holds all three by value and gives the member and the joint the address of the object
 * above. The joint enters itself in the member's list while the fixture is constructed, so it is
 * joint 1 before a test body runs. Messages and validation codes are shared between tests, and
 * SetUp empties both.
 */
#pragma once
// A job with the default bolt and weld libraries, a connection member and a
// joint of the tests' own: the joint parts under test hang below the joint
// and find the libraries, the joint and the member up their parents.
#include "ConnectionTestSupport.h"
#include "DefaultConnectionLibraries.h"
#include "VeskBoltCollection.h"
#include "VeskJobModelServices.h"
#include "VeskJointPartInterfaces.h"
#include "VeskWeldCollection.h"

namespace connection_test {

class TestConnectionJobClass : public VeskObjectClass, public IVeskJobModelServices {
 public:
  TestConnectionJobClass() : VeskObjectClass(nullptr) {}
  VeskRevisionClass* GetRevisionByName(const QString&) const override { return nullptr; }
  QString currentUserName() const override { return QStringLiteral("Tester"); }
  MaterialCodeTypeSet materialCodeType() const override { return mct_Australia; }
  double allowableStress() const override { return 1.0; }
  // There is no material library in this job. The parts get their sections as plain sizes from the
  // member and the joint.
  VeskObjectClass* materialCollection() const override { return nullptr; }
  // Hands out a bare pointer; the job keeps ownership, so it is valid only as long as the job.
  VeskObjectClass* boltCollection() const override { return bolts.get(); }
  VeskObjectClass* weldCollection() const override { return welds.get(); }
  // Built anew for each job, so each test has its own collection object.
  std::unique_ptr<VeskBoltCollectionClass> bolts = BuildDefaultBoltCollection();
  std::unique_ptr<VeskWeldCollectionClass> welds = BuildDefaultWeldCollection();
};

class TestConnectionMemberClass : public VeskObjectClass, public IVeskConnectionMemberParts {
 public:
  explicit TestConnectionMemberClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}
  ConnectionSectionSizes columnSection() const override { return column; }
  QString columnDescription() const override { return QStringLiteral("Column"); }
  int numberOfJoints() const override { return int(joints.size()); }
  const IVeskConnectionJointParts* joint(int i) const override {
    // Joints count from 1: joint(1) is joints[0], while 0 or a number past the end gives null.
    return i >= 1 && i <= int(joints.size()) ? joints[size_t(i - 1)] : nullptr;
  }
  VeskObjectClass* GetJointObject(int i) const override {
    // The list holds const pointers to the interface, so the const is cast away before the cross
    // cast to the object base. Out of range, the null from joint(i) passes through as null. The
    // objects listed must not themselves be const.
    return dynamic_cast<VeskObjectClass*>(const_cast<IVeskConnectionJointParts*>(joint(i)));
  }
  bool steelKindAllowed(SteelType kind) const override {
    // Only the kinds listed pass; UA, for one, gives false.
    for (SteelType k : {UB, UC, CH, CHS, RHS, SHS, IT, MSF, TFB})
      if (k == kind) return true;
    return false;
  }
  QString steelSetString() const override { return QStringLiteral("Universal Beam, Universal Column"); }
  // 310UC118: d 315, b 307, tf 18.7, tw 11.
  ConnectionSectionSizes column{true, UC, 315, 18.7, 11, 307};
  // The pointers are not owned; each joint listed has to stay alive as long as it may be asked
  // for.
  std::vector<const IVeskConnectionJointParts*> joints;
};

class TestJointClass : public VeskObjectClass, public IVeskConnectionJointParts {
 public:
  explicit TestJointClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}
  JointTypeSet jointType() const override { return type; }
  ConnectionTypeSet connectionType() const override { return connection; }
  PositionTypeSet positionType() const override { return position; }
  bool needBolts() const override { return bolts; }
  bool needCleat() const override { return connection == ct_Cleat; }
  // Cleat bolts need both a cleat connection and bolts. With the default ct_EndPlate the answer is
  // false even though bolts is true.
  bool needCleatColBolt() const override { return connection == ct_Cleat && bolts; }
  bool needCleatRafBolt() const override { return connection == ct_Cleat && bolts; }
  bool needCapPlateRafBolt() const override { return capPlateRafterBolts; }
  bool toApplyColFlangeWeld() const override { return columnFlangeWeld; }
  bool toApplyColWebWeld() const override { return columnWebWeld; }
  double supportThickness() const override { return support; }
  ConnectionSectionSizes rafterSection() const override { return rafter; }
  QString rafterDescription() const override { return QStringLiteral("Rafter"); }
  double rafterAngle() const override { return angle; }
  double rafterLength() const override { return length; }
  double cleatLegThickness() const override { return cleat; }
  // The need for a plate follows from its thickness, so the two cannot disagree: doublerTop = 0
  // means no top doubler, while the default stiffenerT = 10 means a stiffener is needed.
  bool needDoublerPlateTop() const override { return doublerTop > 0; }
  bool needStiffener() const override { return stiffenerT > 0; }
  bool needRafterEndPlate() const override { return rafterPlate > 0; }
  double columnEndPlateThickness() const override { return columnPlate; }
  double rafterEndPlateThickness() const override { return rafterPlate; }
  double doublerPlateThickness(bool top) const override { return top ? doublerTop : doublerBottom; }
  double stiffenerThickness() const override { return stiffenerT; }
  double capPlateThickness() const override { return capPlate; }
  bool rafterEndPlateWeldToColumn() const override { return rafterWelded; }

  JointTypeSet type = jt_Flange;
  ConnectionTypeSet connection = ct_EndPlate;
  PositionTypeSet position = pt_Top;
  bool bolts = true, capPlateRafterBolts = false, columnFlangeWeld = false, columnWebWeld = false;
  double support = 10, angle = 0, length = 3000, cleat = 10;
  bool rafterWelded = false;
  double columnPlate = 16, rafterPlate = 20, doublerTop = 0, doublerBottom = 0, stiffenerT = 10, capPlate = 16;
  // 360UB44.7: d 352, b 171, tf 9.7, tw 6.9.
  ConnectionSectionSizes rafter{true, UB, 352, 9.7, 6.9, 171};
};

// job -> member -> joint -> the parts.
class JointPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterConnectionClasses();
    VeskHeadlessMessages().clear();
    InputValidationCodes.Clear();
  }
  // Clears only the messages; validation codes left by a test are cleared by the next SetUp.
  void TearDown() override { VeskHeadlessMessages().clear(); }
  // The order of these members matters: they are constructed from the job down and destroyed from
  // the joint up, so a parent outlives what hangs below it.
  TestConnectionJobClass job;
  TestConnectionMemberClass member{&job};
  TestJointClass joint{&member};
  // The comma expression is there for its side effect: it adds the joint to the member's list and
  // then yields true. It must stay below member, whose list has to be constructed first.
  bool registered = (member.joints.push_back(&joint), true);
};

}  // namespace connection_test
