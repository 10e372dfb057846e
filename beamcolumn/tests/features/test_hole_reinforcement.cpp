// Hole reinforcement: plate lengths, its file form, the two material
// choices and the plate objects drawn in 3D.
#include "FeatureTestSupport.h"
#include "SteelData.h"
#include "TimberData.h"
#include "VeskCompHoleReinforcement.h"
#include "VeskCompMemberHole.h"
#include "VeskHoleReinforcementSteelData.h"
#include "VeskHoleReinforcementTimberData.h"

using namespace beamcolumn_test;

namespace hole_reinforcement_test {

// One row of the length table. Every row shares the 200 by 100 hole, the extension of 20 and the
// 30 deep plate, so a row holds just what varies. An expected length of 0 means that the extent
// has no plate of that kind.
struct PlateCase {
  HoleReinforcementExtentTypeSet extent;
  bool penetration;
  double side, end;
};

// With penetration the extension adds nothing and the extent makes no difference: the last row
// asks for side plates alone and still gets end plates of 40. The closing check needs a clamp at
// zero, since 100 - 2 x 60 would give -20.
TEST(HoleReinforcementPlates, LengthsFollowTheExtentAroundOrInsideTheHole) {
  // A hole 200 wide and 100 deep, extension 20, plates 30 deep:
  // around it side plates 200 + 2 x (20 + 30) = 300 with end plates 100;
  // side plates alone 200 + 2 x 20 = 240; end plates alone 100 + 2 x 20 = 140;
  // inside it side plates 200 and end plates 100 - 2 x 30 = 40.
  for (const PlateCase& c : {PlateCase{hret_Both, false, 300, 100}, PlateCase{hret_Side, false, 240, 0},
                             PlateCase{hret_End, false, 0, 140}, PlateCase{hret_Both, true, 200, 40},
                             PlateCase{hret_Side, true, 200, 40}}) {
    // The hole's depth goes in before its width. Swapped, the first row would give side plates of
    // 100 + 2 x 50 = 200 instead of 300.
    const HolePlateLengths l = HoleReinforcementPlateLengths(c.extent, c.penetration, 20, 100, 200, 30);
    EXPECT_DOUBLE_EQ(l.side, c.side) << int(c.extent) << c.penetration;
    EXPECT_DOUBLE_EQ(l.end, c.end) << int(c.extent) << c.penetration;
  }
  // Plates thicker than half the hole leave no end plate inside it.
  EXPECT_EQ(HoleReinforcementPlateLengths(hret_Both, true, 0, 100, 200, 60).end, 0);
}

TEST(HoleReinforcementFile, OnlyAnAppliedReinforcementWritesItsSettingsAndBothChoicesAlwaysGo) {
  RegisterAll();
  VeskCompHoleReinforcementClass r(nullptr);
  EXPECT_FALSE(r.toApply());
  EXPECT_EQ(r.materialType(), smt_Steel);
  EXPECT_EQ(r.faceType(), hrft_Both);
  EXPECT_EQ(r.extentType(), hret_Both);
  EXPECT_EQ(r.connectionType(), hrct_Nailed);
  const QStringList own{QStringLiteral("ToApply"),    QStringLiteral("MaterialType"),   QStringLiteral("Penetration"),
                        QStringLiteral("FaceType"),   QStringLiteral("ExtentType"),     QStringLiteral("ConnectionType"),
                        QStringLiteral("Extension")};
  const auto written = [&] {
    QStringList names;
    for (const QString& n : materials_test::AttributeNames(r))
      if (own.contains(n)) names << n;
    return names;
  };
  EXPECT_TRUE(written().isEmpty());
  const QString xml = ToXML(r);
  // indexOf gives -1 for a missing element, so this order check alone would pass with no timber
  // element. Together with the check against 0 below it proves that both are in the file, timber
  // first.
  EXPECT_LT(xml.indexOf(QStringLiteral("VeskHoleReinforcementTimberDataClass")),
            xml.indexOf(QStringLiteral("VeskHoleReinforcementSteelDataClass")));
  EXPECT_GE(xml.indexOf(QStringLiteral("VeskHoleReinforcementTimberDataClass")), 0);

  // Settings of a reinforcement that is off are not kept in the file.
  r.setExtension(50);
  // r is still off, so the copy read back shows the starting values, 0 and nailed. r itself keeps
  // 50 and bolted in memory, and the last block of this test relies on that once it turns r on.
  r.setConnectionType(hrct_bolted);
  auto off = ReadBack<VeskCompHoleReinforcementClass>(r);
  EXPECT_EQ(off->extension(), 0);
  EXPECT_EQ(off->connectionType(), hrct_Nailed);

  VeskCompHoleReinforcementClass timber(nullptr);
  timber.setToApply(true);
  timber.setMaterialType(smt_Timber);
  timber.setFaceType(hrft_Front);
  const QStringList names = [&] {
    QStringList n;
    for (const QString& a : materials_test::AttributeNames(timber))
      if (own.contains(a)) n << a;
    return n;
  }();
  // The comparison covers order as well as content. Penetration, ExtentType, ConnectionType and
  // Extension keep their starting values here and must not appear. The brackets round the list
  // stop the preprocessor from splitting the macro's arguments at the commas inside the braces.
  EXPECT_EQ(names, (QStringList{QStringLiteral("ToApply"), QStringLiteral("MaterialType"), QStringLiteral("FaceType")}));

  r.setToApply(true);
  r.setPenetration(true);
  r.setExtentType(hret_Side);
  auto on = ReadBack<VeskCompHoleReinforcementClass>(r);
  EXPECT_TRUE(on->toApply());
  EXPECT_TRUE(on->penetration());
  EXPECT_EQ(on->extentType(), hret_Side);
  EXPECT_EQ(on->extension(), 50);
  EXPECT_EQ(on->connectionType(), hrct_bolted);
}

TEST(HoleReinforcementFile, SwitchingMaterialKeepsTheOtherChoiceAndADamagedSnapshotSaysWhose) {
  RegisterAll();
  VeskCompHoleReinforcementClass r(nullptr);
  r.setToApply(true);
  r.setMaterialType(smt_Timber);
  // The name goes straight into the record with no material object behind it, so what survives the
  // switches and the file below is the stored text, not a link.
  r.timber()->timberData.MaterialName.Assign(QStringLiteral("Glulam"));
  r.setMaterialType(smt_Steel);
  r.steel()->steelData.MaterialName.Assign(QStringLiteral("Plates"));
  r.setMaterialType(smt_Timber);
  EXPECT_EQ(r.timber()->materialName(), QStringLiteral("Glulam"));
  auto back = ReadBack<VeskCompHoleReinforcementClass>(r);
  EXPECT_EQ(back->materialType(), smt_Timber);
  EXPECT_EQ(back->timber()->materialName(), QStringLiteral("Glulam"));
  EXPECT_EQ(back->steel()->materialName(), QStringLiteral("Plates")) << "the steel choice is kept too";
  // The timber choice must hang from the object just read, not from r, which it was copied from.
  EXPECT_EQ(back->timber()->parent(), back.get());
  EXPECT_FALSE(back->hasMissingData()) << "names only, not yet linked";

  VeskCompHoleReinforcementClass target(nullptr);
  r.setExtension(12);
  r.PastePropertiesTo(&target, false);
  EXPECT_EQ(target.extension(), 12);
  EXPECT_EQ(target.timber()->materialName(), QStringLiteral("Glulam"));

  VeskCompHoleReinforcementClass into(nullptr);
  EXPECT_EQ(feature_test::DamagedRecordError(r, into, sizeof(VeskCompHoleReinforcementSaveDataType)),
            QStringLiteral("VeskCompHoleReinforcementClass"));
}

TEST(HoleReinforcementDrawing, PlateObjectsFollowTheMaterialAndARoundPenetrationGetsOnlyTheSleeve) {
  RegisterAll();
  TestCompJobClass job;
  SteelMaterialClass* flat = job.AddSteel(QStringLiteral("Plates"), MSF, QStringLiteral("30x8"), QStringLiteral("250"));
  flat->GetSize(1)->setDepth(30);
  flat->GetSize(1)->setWidth(8);
  auto hole = VeskCompMemberHoleClass::CreateMemberHole(&job);
  hole->setDepth(100);
  hole->setWidth(200);
  VeskCompHoleReinforcementClass& r = *hole->reinforcement();
  r.setToApply(true);
  r.setExtension(20);
  r.steel()->setMaterial(flat);
  r.steel()->setMaterialSize(flat->GetSize(1));
  // The setup above changes the hole, so the flags are cleared here; otherwise the check on
  // modified() below could not tell those changes from ones made by the recalculation.
  job.ReSetModified();
  hole->ReSetModified();
  r.RecalculateDrawingData();
  ASSERT_TRUE(r.steelSidePlate() && r.steelEndPlate());
  EXPECT_EQ(r.steelSidePlate()->userLength(), 300);
  EXPECT_TRUE(r.steelSidePlate()->useUserLength());
  EXPECT_EQ(r.steelEndPlate()->userLength(), 100);
  EXPECT_EQ(r.sleeve(), nullptr);
  EXPECT_FALSE(hole->modified()) << "drawing marks nothing modified";

  // A changed setting reaches the plate objects at the next RecalculateDrawingData, which must
  // also drop those no longer wanted, not just add new ones.
  r.setExtentType(hret_Side);
  r.RecalculateDrawingData();
  EXPECT_EQ(r.steelEndPlate(), nullptr);
  r.setMaterialType(smt_Timber);
  r.RecalculateDrawingData();
  EXPECT_EQ(r.steelSidePlate(), nullptr);
  EXPECT_NE(r.timberSidePlate(), nullptr);

  r.setMaterialType(smt_Steel);
  r.setPenetration(true);
  hole->setShapeType(est_Circle);
  r.RecalculateDrawingData();
  ASSERT_NE(r.sleeve(), nullptr);
  EXPECT_EQ(r.steelSidePlate(), nullptr);
  EXPECT_EQ(r.timberSidePlate(), nullptr);
  // The sleeve takes its depth, 100, from the hole's diameter, its width, 30, from the flat's
  // depth and its length, 8, from the flat's width.
  EXPECT_EQ(r.sleeve()->depth(), 100);
  EXPECT_EQ(r.sleeve()->width(), 30);
  EXPECT_EQ(r.sleeve()->length(), 8);
  // A ring of radius 50 round (50, 50) and its hole of radius 20.
  r.sleeve()->RecalculateDrawingData();
  ASSERT_EQ(r.sleeve()->faceList().count(), 1);
  const VeskFaceClass& ring = *r.sleeve()->faceList().GetItem(1);
  EXPECT_EQ(ring.faceType(), fct_For3D);
  EXPECT_NEAR(ring.GetFacePoint(1)->X(), 100, 1e-4);
  int inner = 0;
  // Face points count from 1, so the loop includes numberOfFacePoints(). A full circle in steps of
  // 10 degrees has 37 points with both ends, and the repeated end point makes 38; the slit and the
  // way back bring the total to 40.
  for (int i = 1; i <= ring.numberOfFacePoints(); ++i)
    if (ring.GetFacePoint(i)->isHole()) ++inner;
  // The slit, the inner circle every 10 degrees (its end point twice, as the
  // arc routine gives it) and the way back.
  EXPECT_EQ(inner, 1 + 38 + 1);
}

}  // namespace hole_reinforcement_test
