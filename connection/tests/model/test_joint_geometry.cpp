// The geometry a joint derives: edge distances and plate depths rounded up
// to the settings' step, its place on the column and its reach along it.
#include <cmath>

#include "ConnectionModelTestSupport.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"

using namespace connection_test;

TEST(JointRoundUp, IsATrueCeilingOfTheStep) {
  const struct {
    double x;
    std::int32_t step;
    std::int32_t expected;
  } cases[] = {
      {130.2, 5, 135},  // a truncating round-up would give 130, inside the offset
      {130.0, 5, 130},  {130.0000000001, 5, 130}, {0.1, 5, 5}, {-7.0, 5, -5},
      {128.7, 1, 129},  {40.0, 0, 40},            {1e300, 5, 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(JointRoundUp(c.x, c.step), c.expected) << c.x << " / " << c.step;
  EXPECT_EQ(JointRoundUp(std::nan(""), 5), 2147483647);
}

TEST_F(ConnectionModelTest, RafterEndDistancesNeverFallBelowWhatTheyWereBuiltFrom) {
  // 310UB40.4 rafter (tf 10.2, d 304), bct_Four M20 top bolts, offset 40,
  // end-distance factor 2, step 5, no extension, no bottom bolts:
  //   TopEndEdgeDistance  = RU(20 x 2) = 40
  //   TopEndEdgeDistance2 = RU(10.2 + 40 + 40 + 40) = RU(130.2) = 135
  //   Depth               = RU(304 + 40 + 40 + 0 + 0) = RU(384) = 385
  // At 10 degrees: 10.2 / cos 10 = 10.357, RU(130.36) = 135;
  //   304 / cos 10 = 308.69, RU(388.69) = 390.
  settings.connectData.RoundingAccuracy = 5;
  settings.connectData.EndEdgeDistanceFactor = 2;
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  ChooseM20(j->boltTopData());
  ASSERT_NE(j->boltTopData()->bolt(), nullptr);
  j->boltTopData()->setBoltCountType(bct_Four);
  j->boltTopData()->setOffSet(40);
  j->boltBottomData()->setBoltCountType(bct_None);
  const struct {
    double angle;
    std::int32_t e1, e2, depth;
  } cases[] = {{0, 40, 135, 385}, {10, 40, 135, 390}};
  for (const auto& c : cases) {
    j->rafterSteelData()->setRafterAngle(c.angle);
    j->CalculateGeometry(&settings);
    const auto& e = j->rafterEndPlateData()->plateData;
    EXPECT_EQ(e.TopEndEdgeDistance, c.e1) << c.angle;
    EXPECT_EQ(e.TopEndEdgeDistance2, c.e2) << c.angle;
    EXPECT_GE(e.TopEndEdgeDistance2, 10.2 / std::cos(c.angle * M_PI / 180) + 40 + 40 + 40);
    EXPECT_EQ(e.TopSideEdgeDistance, 30);  // RU((150 - 90) / 2)
    EXPECT_EQ(e.Depth, c.depth) << c.angle;
  }
}

TEST_F(ConnectionModelTest, ColumnEndPlateOfASimpleJoint) {
  // 310UC118 (tf 18.7, d 315), bct_TwoOutside M20, f_e 1.5, offset 40:
  //   TopEndEdgeDistance = RU(30) = 30; TopEndEdgeDistance2 = RU(18.7 + 30 + 40 + 40) = 130.
  settings.connectData.RoundingAccuracy = 5;
  settings.connectData.EndEdgeDistanceFactor = 1.5;
  ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Top);
  ChooseM20(j->boltTopData());
  j->boltTopData()->setBoltCountType(bct_TwoOutside);
  j->boltTopData()->setOffSet(40);
  j->boltBottomData()->setBoltCountType(bct_TwoInside);
  j->CalculateGeometry(&settings);
  const auto& e = j->columnEndPlateData()->plateData;
  EXPECT_EQ(e.TopEndEdgeDistance, 30);
  EXPECT_EQ(e.TopEndEdgeDistance2, 130);
  // Inner bottom bolts: no outer row, so the extension alone (0).
  EXPECT_EQ(e.BottomEndEdgeDistance, 0);
  // RU(315 + 30 + 40 + 0 + 0) = 385
  EXPECT_EQ(e.Depth, 385);
  EXPECT_EQ(j->rafterEndPlateData()->depth(), 0);
}

TEST_F(ConnectionModelTest, ACircularSimplePlateKeepsItsStoredDistances) {
  ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  j->columnEndPlateData()->setPlateShape(pst_Circle);
  auto& e = j->columnEndPlateData()->plateData;
  e.TopEndEdgeDistance = 77;
  e.BottomSideEdgeDistance = 33;
  e.Depth = 410;
  j->CalculateGeometry(&settings);
  EXPECT_EQ(e.TopEndEdgeDistance, 77);
  EXPECT_EQ(e.BottomSideEdgeDistance, 33);
  EXPECT_EQ(e.Depth, 410);
}

TEST_F(ConnectionModelTest, JointsArePlacedOnTheColumn) {
  // 310UC118: d 315, tw 18.7 here; column 3000 long, square ends; end
  // plates 16 (column) and 20 (rafter) thick.
  member.columnSteelData()->setColumnLength(3000);
  ASSERT_EQ(member.columnSteelData()->leftBottomSide(), 0.0);
  ASSERT_EQ(member.columnSteelData()->rightTopSide(), 0.0);
  const double t = 36, half = 157.5;
  const struct {
    JointTypeSet type;
    ConnectionTypeSet connection;
    PositionTypeSet position;
    double x, y, z;
  } cases[] = {
      {jt_Simple, ct_EndPlate, pt_Top, half, 0, 0},
      {jt_Simple, ct_EndPlate, pt_Bottom, -half, -3000, 0},
      {jt_Simple, ct_Cleat, pt_Bottom, 0, 0, 0},
      {jt_Simple, ct_Welded, pt_Top, -half, 0, 0},
      // The welded base sits at the base, mirroring the end-plate base.
      {jt_Simple, ct_Welded, pt_Bottom, half, -3000, 0},
      {jt_ApexSquare, ct_EndPlate, pt_Top, -half, t, 0},
      {jt_ApexSquare, ct_EndPlate, pt_Bottom, half, -t - 3000, 0},
      // Rafter at 20 degrees: t sin 10 = 6.2513, t cos 10 = 35.4531.
      {jt_ApexEqual, ct_EndPlate, pt_Top, -half - 6.2513, 35.4531, 0},
      {jt_ApexEqual, ct_EndPlate, pt_Bottom, half + 6.2513, -3000 - 35.4531, 0},
      // Rafter 200 down; s = 20 (no column end plate on a UC).
      {jt_Flange, ct_EndPlate, pt_Bottom, half + 20, -200, 0},
      {jt_Flange, ct_EndPlate, pt_Top, -half - 20, -200, 0},
      // w = s + tw / 2 = 20 + 9.35
      {jt_Web, ct_EndPlate, pt_Top, 0, -200, 29.35},
      {jt_Web, ct_EndPlate, pt_Bottom, 0, -200, -29.35},
      {jt_Web, ct_Cleat, pt_Top, 0, -200, 9.35},
  };
  for (const auto& c : cases) {
    ZoziRuvururJointClass* j = AddJoint(c.type, c.connection, c.position);
    j->columnEndPlateData()->setThickness(16);
    j->rafterEndPlateData()->setThickness(20);
    j->rafterSteelData()->setRafterAngle(20);
    j->rafterSteelData()->setRafterDistance(200);
    const TPoint3D p = j->transPoint();
    EXPECT_NEAR(p.X, c.x, 1e-3) << int(c.type) << int(c.connection) << int(c.position);
    EXPECT_NEAR(p.Y, c.y, 1e-3) << int(c.type) << int(c.connection) << int(c.position);
    EXPECT_NEAR(p.Z, c.z, 1e-3) << int(c.type) << int(c.connection) << int(c.position);
    member.RemoveConnectJoint(j);
  }
}

TEST_F(ConnectionModelTest, FlangeJointsOverlapWhenThePlateOfTheUpperReachesTheLower) {
  ZoziRuvururJointClass* a = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  ZoziRuvururJointClass* b = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  for (ZoziRuvururJointClass* j : {a, b}) {
    j->boltTopData()->setBoltCountType(bct_None);
    j->rafterEndPlateData()->setDepth(385);
  }
  a->rafterSteelData()->setRafterDistance(0);
  // topEnd = distance - extension (no outer row); bottomEnd = topEnd + 385.
  const struct {
    double second;
    PositionTypeSet position;
    bool overlap;
  } cases[] = {{300, pt_Top, true}, {385, pt_Top, false}, {400, pt_Top, false}, {300, pt_Bottom, false}};
  for (const auto& c : cases) {
    b->rafterSteelData()->setRafterDistance(c.second);
    b->setPositionType(c.position);
    EXPECT_EQ(a->OverlappingWithJoint(b), c.overlap) << c.second;
    EXPECT_EQ(b->OverlappingWithJoint(a), c.overlap) << c.second;
    EXPECT_EQ(member.ValidateOverlapping(nullptr, nullptr, true, QString()), !c.overlap);
  }
  b->rafterSteelData()->setRafterDistance(300);
  b->setPositionType(pt_Top);
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(member.ValidateOverlapping(nullptr, nullptr, true, QString()));
  EXPECT_EQ(MessageTexts(),
            QStringList{QStringLiteral("Joint \"Connection joint 1\" is overlapping wih joint \"Connection joint 2\".")});
}

TEST_F(ConnectionModelTest, TwoDoublerPlatesThatMeetBecomeOne) {
  // 310UB40.4 rafter, bct_TwoOutside M20 top and bottom, offsets 40:
  // edge distances RU(20 x 2) = 40, depth RU(304 + 40 + 40 + 40 + 40) = 465.
  // e = 40 + length div 2 at each end: 200 gives 280 < 465, two plates;
  // 380 gives 460 < 465, two; 390 gives 470 > 465, one.
  settings.connectData.RoundingAccuracy = 5;
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  for (BoltDataClass* b : {static_cast<BoltDataClass*>(j->boltTopData()), static_cast<BoltDataClass*>(j->boltBottomData())}) {
    ChooseM20(b);
    b->setBoltCountType(bct_TwoOutside);
    b->setOffSet(40);
  }
  j->doublerPlateTopData()->setToApply(true);
  j->doublerPlateBottomData()->setToApply(true);
  const struct {
    std::int32_t length;
    bool single;
  } cases[] = {{200, false}, {380, false}, {390, true}};
  for (const auto& c : cases) {
    j->doublerPlateTopData()->setPlateLength(c.length);
    j->doublerPlateBottomData()->setPlateLength(c.length);
    j->CalculateGeometry(&settings);
    ASSERT_EQ(j->rafterEndPlateData()->plateData.TopEndEdgeDistance, 40);
    ASSERT_EQ(j->rafterEndPlateData()->depth(), 465);
    EXPECT_EQ(j->useSingleDoublerPlate(), c.single) << c.length;
  }
}

TEST_F(ConnectionModelTest, TheDrawingExtentFollowsTheJointType) {
  // 310UC118 column d 315; 310UB40.4 rafter d 304.
  ZoziRuvururJointClass* base = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  base->columnEndPlateData()->setPlateShape(pst_Circle);
  base->columnEndPlateData()->setDiameter(400);
  // Left -2 (315 + 315) = -1260, Right 315, Top 0, Bottom -2.5 x 400.
  TVeskRectF r = base->GetboundingRect();
  EXPECT_FLOAT_EQ(r.Left, -1260);
  EXPECT_FLOAT_EQ(r.Right, 315);
  EXPECT_FLOAT_EQ(r.Top, 0);
  EXPECT_FLOAT_EQ(r.Bottom, -1000);

  ZoziRuvururJointClass* flange = AddJoint(jt_Flange, ct_Cleat, pt_Top);
  r = flange->GetboundingRect();
  EXPECT_EQ(r.Right - r.Left, 0.0f);  // no rafter section chosen yet
  flange->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  flange->rafterCapPlateData()->setToApply(true);
  flange->rafterSteelData()->setRafterAngle(10);
  r = flange->GetboundingRect();
  // Left -315, Right 2 (315 + 304) = 1238, Bottom -2.5 x 315 (a cleat);
  // Top 0 + tan 10 x rafter side length + 2 x cap plate width.
  const double top = std::tan(10 * M_PI / 180) * flange->rafterCapPlateData()->rafterData()->plateLength() +
                     2.0 * flange->rafterCapPlateData()->width();
  EXPECT_FLOAT_EQ(r.Left, -315);
  EXPECT_FLOAT_EQ(r.Right, 1238);
  EXPECT_FLOAT_EQ(r.Bottom, -787.5);
  EXPECT_NEAR(r.Top, top, 1e-3);
}
