// The circular base plate of a CHS column: the bolt patterns, the support's
// bearing stress, the plate that fails and the plates that cannot be checked.
#include <cmath>

#include "BoltTopData.h"
#include "ColumnEndPlateData.h"
#include "ColumnSteelData.h"
#include "ConnectBasePlateCheck.h"
#include "DesignTestSupport.h"

using namespace connection_test;

namespace {

// Tests get their joint from Base(), which depends on the CHS column that SetUp puts on the shared
// member.
class BasePlateTest : public JointDesignTest {
 protected:
  using R = ZoziRuvururCalculationRecordSaveDataType;
  void SetUp() override {
    // Must come first: AddSection looks its material up in the job's list and adds to it only a
    // missing size.
    JointDesignTest::SetUp();
    // 168.3 x 7.1 CHS: A 3600 mm2, Z 139 x 10^3 mm3.
    AddSection("Circular Hollow Sections", "168.3x7.1CHS", {168.3, 168.3, 7.1, 7.1, 0, 3600, 139}, 350, 350, 430);
    // Replaces the 310UC96.8 column chosen by the base SetUp.
    SetColumn("Circular Hollow Sections, 168.3x7.1CHS, 300");
  }
  // The six bolt centres lie at radius 300 / 2 = 150 mm on a plate of radius 200 mm, 50 mm inside
  // its edge.
  ZoziRuvururJointClass* Base() {
    ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
    ColumnEndPlateDataClass* p = j->columnEndPlateData();
    p->setPlateShape(pst_Circle);
    p->setDiameter(400);
    p->setThickness(25);
    ChooseM20(j->boltTopData());
    j->boltTopData()->setNumberOf(6);
    j->boltTopData()->setPitchCircleDiameter(300);
    j->setSuppMaterialType(spmt_Concrete25);
    // This weld belongs to the member's column, not to the joint.
    Weld(member.columnSteelData()->webWeldData(), 6);
    j->setAddGravityMoment(20);
    j->setAddAxialForce(50);
    return j;
  }
};

}  // namespace

TEST_F(BasePlateTest, TheHalfPitchPatternAveragesOverTheBoltsItSums) {
  ConnectBasePlateInput in;
  in.nb = 6;
  in.Dpc = 300;
  in.G = 1;
  // k = 0..3 at 30, 90, 150, 210 degrees: y = 60 + 150 |sin| = 135, 210, 135,
  // 135; sum 615 over four bolts: 153.75 (not 615 / 2); n = 615 / 210.
  const BoltPattern p = ConnectBasePlatePattern(in, 50, 10, 0, 3, 0.5);
  // The last argument shifts the angles by that part of the 60 degree pitch: 0.5 starts at 30
  // degrees, 0 puts k = 1 at 60.
  EXPECT_NEAR(p.a, 153.75, 1e-9);
  // The sum over the farthest bolt's distance: about 2.93, fewer than the four bolts summed.
  EXPECT_NEAR(p.n, 615.0 / 210, 1e-9);
  // k = 1, 2 at 60 and 120 degrees: 60 + 129.9 twice.
  EXPECT_NEAR(ConnectBasePlatePattern(in, 50, 10, 1, 2, 0).a, 60 + 150 * std::sin(M_PI / 3), 1e-9);
}

TEST_F(BasePlateTest, TheSupportBearsByItsMaterial) {
  // Timber strength groups fall by 3 MPa: 26, 23, 20, 17; concrete 0.85 f'c.
  const struct {
    SupportMaterialTypeSet material;
    double fb;
  } cases[] = {{spmt_TimberSD1, 26}, {spmt_TimberSD2, 23}, {spmt_timberSD3, 20}, {spmt_TimberSD4, 17},
               {spmt_Concrete25, 21.25}, {spmt_Concrete40, 34}, {spmt_None, 0}, {spmt_Steel, 0}};
  // No material and steel both read 0; the material's number names the failing case.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ConnectSupportBearingStress(c.material), c.fb) << int(c.material);
}

TEST_F(BasePlateTest, AThinPlateFailsAndEveryRatioIsFinite) {
  ZoziRuvururJointClass* j = Base();
  const R& r = Design(j, crt_EndPlateFlexure);
  EXPECT_TRUE(std::isfinite(r.BoltTension) && std::isfinite(r.EndPlateFlexure) && std::isfinite(r.FlangeWeld));
  EXPECT_TRUE(r.TopBoltInTension);
  // A ratio of 0 is finite too, so this shows that the check gave a value.
  EXPECT_GT(r.EndPlateFlexure, 0.0);
  EXPECT_TRUE(Lines(j, crt_EndPlateFlexure).first() == QStringLiteral("CHS Endplate Flexure Check"));
  // Copied by value, because r refers into the joint's record and the later designs run on that
  // same joint.
  const double thick = r.EndPlateFlexure;
  // The units the lines give.
  const QStringList plate = Lines(j, crt_EndPlateFlexure);
  EXPECT_TRUE(plate.filter(QStringLiteral("Moment in Base Plate ")).first().endsWith(QStringLiteral(" kN.m")));
  EXPECT_FALSE(plate.last().contains(QStringLiteral("MPa")));
  EXPECT_TRUE(plate.filter(QStringLiteral("C =")).first().endsWith(QStringLiteral(" mm")));
  Design(j, crt_BoltTension);
  EXPECT_TRUE(Lines(j, crt_BoltTension).filter(QStringLiteral("C =")).first().endsWith(QStringLiteral(" mm")));
  // The required thickness over a 5 mm plate: five times the ratio of 25 mm.
  j->columnEndPlateData()->setThickness(5);
  const R& thin = Design(j);
  // The loads, bolts and support are unchanged, so only the thickness divided by changes: 25 / 5 =
  // 5.
  EXPECT_NEAR(thin.EndPlateFlexure, 5 * thick, 1e-9);
  EXPECT_GT(thin.EndPlateFlexure, 1.0);
}

TEST_F(BasePlateTest, APlateThatCannotBeCheckedHoldsTheMember) {
  const struct {
    const char* name;
    void (*change)(ZoziRuvururJointClass*);
  } cases[] = {
      {"three bolts", [](ZoziRuvururJointClass* j) { j->boltTopData()->setNumberOf(3); }},
      {"no support material", [](ZoziRuvururJointClass* j) { j->setSuppMaterialType(spmt_None); }},
  };
  for (const auto& c : cases) {
    // Both are reset for each case; otherwise the first case's halt and held status would let the
    // second pass.
    InputErrorCodes.Clear();
    member.setCalculationStatus(cst_CalculationPass);
    ZoziRuvururJointClass* j = Base();
    c.change(j);
    // Called directly because Design() expects no error codes.
    DesignConnectJoint(&member, j, nullptr, false, crt_None);
    EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted)) << c.name;
    EXPECT_EQ(member.calculationStatus(), cst_CalculationHeld) << c.name;
    member.RemoveConnectJoint(j);
  }
}
