// A first cleat joint on a fresh database: the first start of a new HOME
// wrote the steel library with its angles and the bolt library; a bolted
// cleat of its 90x90x8EA joins a 310UB40.4 to the flange of a 310UC96.8 and
// is designed in the connection window, nothing typed into a library.
#include <gtest/gtest.h>

#include <cmath>

#include "BoltBottomData.h"
#include "BoltTopData.h"
#include "CleatSteelData.h"
#include "ColumnSteelData.h"
#include "FreshDatabaseTestSupport.h"
#include "ConnectWindowTestSupport.h"
#include "HandCheckedCleat.h"
#include "RafterSteelData.h"
#include "SteelMaterial.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"
#include "StiffenerData.h"
#include "VeskConnectionRegistration.h"
#include "VeskInputCheck.h"
#include "VeskJobModules.h"
#include "VeskMaterialCollection.h"
#include "VeskMessages.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskSystemData.h"
#include "ZoziRuvururCalculationData.h"
#include "ZoziRuvururCalculationRecord.h"
#include "ZoziRuvururInputEditor.h"
#include "ZoziRuvururMain.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururModel.h"

namespace {

// The connection window's fixture on the first start's database: the
// default libraries it writes again are the ones the start-up wrote.
class FreshDatabaseCleatTest : public fresh_database_test::OnFreshDatabase<connect_window_test::ConnectWindowFixture> {};

// The cleat of the connection's own hand-checked joint, now of the library's
// 90x90x8EA (t 7.8, grade 300: fy 320, fu 440): 190 long on the flange, one
// column-side M20 40 from the top, two rafter-side M20 at 70 and 50 from
// the column face, V 150 kN.
// Column side: the one bolt takes 150 on phi Vf 92.63 = 1.619; bearing on
// the cleat towards its top end (AS 4100 Cl 9.3.2.4): ae = 40 - 11 + 10 = 39,
// 0.9 x 39 x 7.8 x 440 = 120.46 kN: 1.245.
// Rafter side, eccentric by e = 50: 75 kN down and 150 x 50 x 35 / (2 x 35^2)
// = 107.14 kN across: 130.78 kN on 92.63 = 1.412; on the cleat
// ae = min(190 - 110 - 11, 70 - 22) + 10 = 58: 0.9 x 58 x 7.8 x 440 = 179.15 kN: 0.730,
// on the rafter's 6.1 mm web 0.9 x 3.2 x 20 x 6.1 x 440 = 154.6 kN: 0.846.
// The bolts in shear fail it: the joint is at 1.619.
TEST_F(FreshDatabaseCleatTest, ABoltedCleatOfTheLibrarysAngleIsDesignedInTheWindow) {
  VeskSteelMaterialCollectionClass* steel = road->model()->materialLibraries()->steelCollection();
  ASSERT_TRUE(steel);
  SteelMaterialClass* angles = steel->GetMaterialByName(QStringLiteral("Equal Angles"));
  ASSERT_TRUE(angles) << "the first start wrote no angles";
  const SteelMaterialSizeClass* ea = angles->GetSizeByName(QStringLiteral("90x90x8EA"));
  ASSERT_TRUE(ea);
  EXPECT_EQ(ea->flange_thk(), 7.8);
  ASSERT_TRUE(ea->GetGradeByName(QStringLiteral("300")));
  EXPECT_EQ(ea->GetGradeByName(QStringLiteral("300"))->tensileStrength(), 440);

  ZoziRuvururMemberClass* c1 = Add(QStringLiteral("C1"));  // on a 310UC96.8 of the library
  ZoziRuvururJointClass* j = c1->CreateAndAddConnectJoint();
  j->setName(c1->GetNextConnectJointName(QStringLiteral("Connection joint")));
  j->setJointType(jt_Flange);
  j->setConnectionType(ct_Cleat);
  j->UpdateDefaultMaterialData(Settings());
  j->setAddGravityMoment(120);
  j->setAddGravityForce(150);
  j->FixUp();
  j->rafterSteelData()->setMaterialMSGName(LibrarySection("Universal Beams", "310UB40.4"));
  CleatSteelDataClass* cleat = j->cleatSteelData();
  cleat->setMaterialMSGName(LibrarySection("Equal Angles", "90x90x8EA"));
  ASSERT_EQ(cleat->materialMSGName(), QStringLiteral("Equal Angles, 90x90x8EA, 300"));
  ASSERT_TRUE(cleat->cleatAsAngle());
  connection_test::LayOutHandCheckedCleat(j, 190, 2, 40);
  c1->setCurrentConnectJoint(j);

  TFrameZoziRuvururInputEditor& e = Editor();
  e.ShowCurrentMember(0);
  VeskHeadlessMessages().clear();
  e.CalculateMember();
  ASSERT_EQ(j->calculationData()->numberOfData(), 1) << VeskHeadlessMessages().errors().join(QStringLiteral(" | ")).toStdString();
  const auto& r = j->calculationData()->GetData(1)->recordData;
  EXPECT_NEAR(r.CleatColumnBoltShear, 150 / 92.63, 0.002);
  EXPECT_NEAR(r.CleatColumnBoltBearing, 150e3 / (0.9 * 39 * 7.8 * 440), 0.002);
  EXPECT_NEAR(r.BoltShear, std::hypot(75, 107.14) / 92.63, 0.002);
  // The rafter's 6.1 mm web governs its bearing: 130.78 on 154.6 = 0.846.
  EXPECT_NEAR(r.BoltBearing, std::hypot(75, 107.14) * 1e3 / (0.9 * 3.2 * 20 * 6.1 * 440), 0.002);
  EXPECT_NEAR(j->calculationData()->maximumStressRatio(), 150 / 92.63, 0.002);
  for (double v : {r.CleatColumnBoltShear, r.CleatColumnBoltBearing, r.BoltShear, r.BoltBearing})
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_FALSE(InputErrorCodes.Contains(icc_CalculationHalted));
  SaveReviewShot(&Window(), "connect_fresh_database_cleat");
}

}  // namespace
