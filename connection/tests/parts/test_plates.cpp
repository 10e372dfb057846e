// End plates, doubler plates and stiffeners of a joint; the reactions of a
// linked support.
#include "ColumnEndPlateData.h"
#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "JointPartsTestSupport.h"
#include "RafterEndPlateData.h"
#include "ReactioData.h"
#include "StiffenerData.h"
#include "ZoziRuvururSystemData.h"

using namespace connection_test;

// Sets values on end plates, doubler plates, stiffeners and reactions, then compares what comes
// back from attributes, files, snapshots and pastes. Files and snapshots are separate paths:
// ReadBack loses a derived field that SnapshotCopy keeps. The parts hang from the fixture's joint,
// and its type and weld flag steer some of their answers, so a test sets the joint before it asks
// the part. Where weld names or default materials are brought in by a paste or an update, FixUp
// runs before the result is checked.
class PlatesTest : public JointPartsTest {};

TEST_F(PlatesTest, EveryAttributeIsWrittenAtItsDefault) {
  ColumnEndPlateDataClass plate(&joint);
  // The two lists are matched by index, so a new attribute needs an entry at the same place in
  // both. The comparison of names also fixes the order: moving an attribute fails the test even if
  // its value is right.
  const QStringList names = {QStringLiteral("Width"),           QStringLiteral("Depth"),
                             QStringLiteral("Diameter"),        QStringLiteral("TopExtension"),
                             QStringLiteral("BottomExtension"), QStringLiteral("Thickness"),
                             QStringLiteral("YieldStress"),     QStringLiteral("PlateShape"),
                             QStringLiteral("WeldToColumn"),    QStringLiteral("WeldSideToColumn"),
                             QStringLiteral("WeldEndToColumn"), QStringLiteral("TensileStrength")};
  // Flags are written as 0 and -1, not 0 and 1: WeldToColumn starts at 0 and WeldSideToColumn at
  // -1. The plate shape is written as the name of its enum value, not as a number.
  const QStringList values = {QStringLiteral("150"), QStringLiteral("0"),   QStringLiteral("300"),
                              QStringLiteral("0"),   QStringLiteral("0"),   QStringLiteral("16"),
                              QStringLiteral("250"), QStringLiteral("pst_Rectangle"), QStringLiteral("0"),
                              QStringLiteral("-1"),  QStringLiteral("-1"),  QStringLiteral("410")};
  EXPECT_EQ(AttributeNames(plate), names);
  for (int i = 0; i < names.size(); ++i) EXPECT_EQ(AttributeValue(plate, names[i]), values[i]) << names[i].toStdString();

  DoublerPlateTopDataClass doubler(&joint);
  EXPECT_EQ(AttributeNames(doubler), QStringList({QStringLiteral("Thickness"), QStringLiteral("PlateLength"),
                                                  QStringLiteral("YieldStress"), QStringLiteral("ToApply")}));
  StiffenerDataClass stiffener(&joint);
  EXPECT_EQ(AttributeNames(stiffener),
            QStringList({QStringLiteral("PlateDepth"), QStringLiteral("PlateThickness"),
                         QStringLiteral("PlateYieldStress"), QStringLiteral("KeepTopHorizontal"),
                         QStringLiteral("KeepBottomHorizontal"), QStringLiteral("ApplyTopWeb"),
                         QStringLiteral("ApplyDiagonalWeb"), QStringLiteral("ApplyBottomWeb")}));
}

TEST_F(PlatesTest, FilesAndSnapshotsKeepThePlatesAndTheirWelds) {
  RafterEndPlateDataClass plate(&joint);
  plate.setThickness(20);
  plate.setTensileStrength(430);
  plate.setPlateShape(pst_Circle);
  plate.weldData()->setWeldName(QStringLiteral("E48XX SP"));
  plate.weldData()->setSize(8);
  plate.plateData.TopEndEdgeDistance = 35;  // derived: snapshots only
  auto read = ReadBack<RafterEndPlateDataClass>(plate);
  // Stops the test here on a failed read, because the lines below dereference the pointer.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->thickness(), 20);
  EXPECT_EQ(read->tensileStrength(), 430);
  EXPECT_EQ(read->plateShape(), pst_Circle);
  EXPECT_EQ(read->weldData()->storedWeldName(), QStringLiteral("E48XX SP"));
  EXPECT_EQ(read->weldData()->size(), 8);
  // The 35 set above never reaches the file, so the plate read back holds 0, while the snapshot
  // below still holds 35.
  EXPECT_EQ(read->plateData.TopEndEdgeDistance, 0);
  // The weld must belong to the plate that was read, not to the one that was written.
  EXPECT_EQ(read->weldData()->parent(), read.get());
  auto copy = SnapshotCopy<RafterEndPlateDataClass>(plate, &joint);
  EXPECT_EQ(copy->plateData.TopEndEdgeDistance, 35);
  EXPECT_EQ(copy->weldData()->weldName(), QStringLiteral("E48XX SP"));

  StiffenerDataClass stiffener(&joint);
  stiffener.setApplyDiagonalWeb(false);
  stiffener.weldData()->setSize(6);
  auto stiffenerRead = ReadBack<StiffenerDataClass>(stiffener);
  ASSERT_TRUE(stiffenerRead);
  EXPECT_FALSE(stiffenerRead->applyDiagonalWeb());
  EXPECT_EQ(stiffenerRead->weldData()->size(), 6);

  DoublerPlateBottomDataClass doubler(&joint);
  doubler.setToApply(false);
  doubler.setThickness(10);
  auto doublerCopy = SnapshotCopy<DoublerPlateBottomDataClass>(doubler, &joint);
  EXPECT_FALSE(doublerCopy->toApply());
  EXPECT_EQ(doublerCopy->thickness(), 10);
}

TEST_F(PlatesTest, AnApexColumnEndPlateFollowsTheRafterEndPlatesWeld) {
  ColumnEndPlateDataClass column(&joint);
  RafterEndPlateDataClass rafter(&joint);
  // Stays true for the whole loop, so a changed answer can come only from the joint type. The
  // column's own flag is left at its default of 0, which means that a true result is taken from
  // the rafter's weld.
  joint.rafterWelded = true;
  const std::pair<JointTypeSet, bool> cases[] = {
      {jt_Simple, false}, {jt_ApexSquare, true}, {jt_ApexEqual, true}, {jt_Flange, false}, {jt_Web, false}};
  for (const auto& [type, welded] : cases) {
    joint.type = type;
    EXPECT_EQ(column.needWeldToColumn(), welded) << int(type);
    // The rafter end plate answers false for each of the joint types, even where the column plate
    // has to be welded.
    EXPECT_FALSE(rafter.needWeldToColumn());
  }
  // Without a joint to ask, the plate falls back on its own WeldToColumn flag.
  ColumnEndPlateDataClass loose(nullptr);
  loose.setWeldToColumn(true);
  EXPECT_TRUE(loose.needWeldToColumn());
}

TEST_F(PlatesTest, RafterEndPlateBoundingVolume) {
  RafterEndPlateDataClass plate(&joint);
  // Width and thickness are centred on the origin, so halving and the change from mm to m make one
  // division by 2000: a width of 200 gives 0.1 to each side. Depth is not centred: the plate
  // reaches 50 above zero and 400 + 30 = 430 below it.
  plate.setWidth(200);
  plate.setThickness(20);
  plate.setDepth(400);
  plate.setTopExtension(50);
  plate.setBottomExtension(30);
  // X +-20/2000, Y from -(400 + 30)/1000 to 50/1000, Z +-200/2000 (m).
  const TVeskVolumeF v = plate.boundingVolume();
  // The volume holds single-precision values, and a number such as 0.43 has no exact binary form,
  // so the comparison allows for rounding.
  EXPECT_FLOAT_EQ(v.Left, -0.01f);
  EXPECT_FLOAT_EQ(v.Right, 0.01f);
  EXPECT_FLOAT_EQ(v.Bottom, -0.43f);
  EXPECT_FLOAT_EQ(v.Top, 0.05f);
  EXPECT_FLOAT_EQ(v.Back, -0.1f);
  EXPECT_FLOAT_EQ(v.Front, 0.1f);
}

TEST_F(PlatesTest, PastingAnEndPlateCopiesItsWeldAndLeavesTheEdgeDistances) {
  ColumnEndPlateDataClass source(&joint), target(&joint);
  source.setWidth(220);
  source.setWeldToColumn(true);
  source.weldData()->setWeldName(QStringLiteral("W50X SP"));
  source.weldData()->setSize(10);
  source.weldData()->setToApply(false);
  source.plateData.TopSideEdgeDistance = 40;
  // Differs from both the source's 40 and zero, so a distance that was copied or reset would show
  // up as a changed 55.
  target.plateData.TopSideEdgeDistance = 55;
  source.PastePropertiesTo(&target, true);
  target.FixUp();
  EXPECT_EQ(target.width(), 220);
  EXPECT_TRUE(target.weldToColumn());
  EXPECT_EQ(target.weldData()->weldName(), QStringLiteral("W50X SP"));
  EXPECT_EQ(target.weldData()->size(), 10);
  EXPECT_FALSE(target.weldData()->toApply());
  EXPECT_EQ(target.plateData.TopSideEdgeDistance, 55);
}

TEST_F(PlatesTest, StiffenersApplyAnyAndTheirWeld) {
  StiffenerDataClass stiffener(&joint);
  // The last column is true as soon as one of the three webs is applied: {false, true, false}
  // gives true, and only the row with all three false gives false.
  const struct {
    bool top, diagonal, bottom, any;
  } cases[] = {{true, true, true, true}, {false, false, false, false}, {false, true, false, true}, {false, false, true, true}};
  for (const auto& c : cases) {
    stiffener.setApplyTopWeb(c.top);
    stiffener.setApplyDiagonalWeb(c.diagonal);
    stiffener.setApplyBottomWeb(c.bottom);
    EXPECT_EQ(stiffener.applyAny(), c.any);
  }
  // The last case leaves the bottom web applied, so the stiffener is in use when it is validated.
  // It fails until the defaults have been filled in from the settings and FixUp has run.
  EXPECT_FALSE(stiffener.Validate(nullptr, nullptr, QString(), false));
  ZoziRuvururSystemDataClass settings(nullptr);
  stiffener.UpdateDefaultMaterialData(&settings);
  stiffener.FixUp();
  EXPECT_TRUE(stiffener.Validate(nullptr, nullptr, QString(), false));
}

TEST_F(PlatesTest, ReactionsPasteAndTravelInSnapshots) {
  ReactioDataClass reaction(&joint);
  reaction.setName(QStringLiteral("1.2G+1.5Q"));
  // The fractions used here (.5 and .25) are exact in binary, so the loads can be compared with
  // EXPECT_EQ after the paste and the snapshot.
  reaction.setAxial(12.5);
  reaction.setShearX(-3.25);
  reaction.setShearY(4);
  reaction.setMomentX(30.5);
  reaction.setMomentY(-1.5);
  ReactioDataClass target(&joint);
  reaction.PastePropertiesTo(&target, true);
  auto copy = SnapshotCopy<ReactioDataClass>(reaction, &joint);
  // The pasted reaction and the snapshot copy must agree on the same six values; the raw pointers
  // only borrow the objects.
  for (const ReactioDataClass* r : {&target, copy.get()}) {
    EXPECT_EQ(r->name(), QStringLiteral("1.2G+1.5Q"));
    EXPECT_EQ(r->axial(), 12.5);
    EXPECT_EQ(r->shearX(), -3.25);
    EXPECT_EQ(r->shearY(), 4);
    EXPECT_EQ(r->momentX(), 30.5);
    EXPECT_EQ(r->momentY(), -1.5);
  }
  ReactioDataClass unnamed(&joint);
  // With the flag cleared the loads are pasted but the name is not: the target keeps its empty
  // name and still receives the axial load of 12.5.
  reaction.PastePropertiesTo(&unnamed, false);
  EXPECT_EQ(unnamed.name(), QString());
  EXPECT_EQ(unnamed.axial(), 12.5);
  ReactioDataListClass list;
  list.Add(std::make_unique<ReactioDataClass>(&joint));
  // The list counts from 1: index 0 gives null and the first item added is at 1.
  EXPECT_EQ(list.GetItem(0), nullptr);
  EXPECT_NE(list.GetItem(1), nullptr);
}

// The setters write the packed record's fields by value: the same value
// leaves the plate unmodified, a new one of each kind (whole number, choice,
// flag) is stored and marks it modified.
TEST_F(PlatesTest, ASetterStoresANewValueAndMarksThePlateModified) {
  RafterEndPlateDataClass plate(&joint);
  // Clears whatever construction left in the flag, so that only the setters below can set it.
  plate.ReSetModified();
  plate.setWidth(plate.width());
  plate.setPlateShape(plate.plateShape());
  plate.setWeldToColumn(plate.weldToColumn());
  EXPECT_FALSE(plate.modified());
  plate.setWidth(210);
  EXPECT_EQ(plate.width(), 210);
  EXPECT_TRUE(plate.modified());
  // Without this reset the flag left by setWidth would satisfy the next check, whatever
  // setPlateShape did.
  plate.ReSetModified();
  plate.setPlateShape(pst_Circle);
  EXPECT_EQ(plate.plateShape(), pst_Circle);
  EXPECT_TRUE(plate.modified());
  plate.ReSetModified();
  // Negating the current value makes it a new one whatever the default is.
  plate.setWeldToColumn(!plate.weldToColumn());
  EXPECT_TRUE(plate.modified());
}
