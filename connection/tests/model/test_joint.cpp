// The joint: which parts its types call for, what it writes and reads back,
// and its calculation from a clean input-check state.
#include "CleatSteelData.h"
#include "ConnectionModelTestSupport.h"
#include "RafterCapPlateData.h"
#include "WeldData.h"

using namespace connection_test;

namespace {

// The predicates the table names, one letter each.
QString Needs(const ZoziRuvururJointClass& j) {
  // The letters are added in the order of the flags below, so each expected text in the table must
  // use that same order: C R E T B L D P S W w H h. A row with the right letters in another order
  // would fail.
  QString s;
  const struct {
    char letter;
    bool on;
  } flags[] = {{'C', j.needColumnEndPlate()}, {'R', j.needRafter()},       {'E', j.needRafterEndPlate()},
               {'T', j.needTopBolts()},       {'B', j.needBottomBolts()},  {'L', j.needCleat()},
               {'D', j.needDoublerPlate()},   {'P', j.needCapPlate()},     {'S', j.needStiffener()},
               {'W', j.needWeldedColumn()},   {'w', j.needWeldedRafter()}, {'H', j.canApplyColumnHaunch()},
               {'h', j.canApplyRafterHaunch()}};
  for (const auto& f : flags)
    if (f.on) s += QLatin1Char(f.letter);
  return s;
}

// What the table's test does to the end plates: circle gives the column's plate a round shape,
// welded sets the weld-to-column flag on both the column's and the rafter's plate, and plain does
// neither.
enum Variant { plain, circle, welded };

}  // namespace

// C column end plate, R rafter, E rafter end plate, T/B top/bottom bolts,
// L cleat, D doubler plates, P cap plate, S stiffener, W/w welded column/
// rafter, H/h column/rafter haunch possible. Written from the joint-type
// table; the position never changes the answer.
TEST_F(ConnectionModelTest, NeedPredicatesFollowTheJointTypeTable) {
  // Names have three parts: group, section and grade. The two hollow sections match entries that
  // SetUp adds to the job's library.
  const char* uc = "Universal Columns, 310UC118, 300";
  const char* shs = "Square Hollow Sections, 150x150x6SHS, 300";
  const char* chs = "Circular Hollow Sections, 168.3x7.1CHS, 300";
  // Rows are best read in pairs. For end plates, circle drops B, while welded drops T and B and,
  // at a flange or web, D as well. A flange joint needs a column end plate on the square hollow
  // section but not on the universal or circular one, and the circular one also loses the
  // stiffener.
  const struct {
    JointTypeSet type;
    ConnectionTypeSet connection;
    const char* column;
    Variant variant;
    const char* needs;
  } cases[] = {
      {jt_Simple, ct_EndPlate, uc, plain, "CTBW"},
      {jt_Simple, ct_EndPlate, uc, circle, "CTW"},
      {jt_Simple, ct_EndPlate, uc, welded, "CW"},
      {jt_Simple, ct_EndPlate, shs, plain, "CTBW"},
      {jt_Simple, ct_Cleat, uc, plain, "L"},
      {jt_Simple, ct_Welded, uc, plain, "W"},
      {jt_ApexSquare, ct_EndPlate, uc, plain, "CRETBWwHh"},
      {jt_ApexSquare, ct_EndPlate, uc, circle, "CRETWwHh"},
      {jt_ApexSquare, ct_EndPlate, uc, welded, "CREWwHh"},
      {jt_ApexSquare, ct_Cleat, uc, plain, "RLH"},
      {jt_ApexSquare, ct_Welded, uc, plain, "RWwHh"},
      {jt_ApexEqual, ct_EndPlate, uc, plain, "CRETBWwHh"},
      {jt_ApexEqual, ct_EndPlate, shs, welded, "CREWwHh"},
      {jt_ApexEqual, ct_Cleat, uc, plain, "RLH"},
      {jt_ApexEqual, ct_Welded, uc, plain, "RWwHh"},
      {jt_Flange, ct_EndPlate, uc, plain, "RETBDPSwh"},
      {jt_Flange, ct_EndPlate, shs, plain, "CRETBDPSwh"},
      {jt_Flange, ct_EndPlate, uc, circle, "RETDPSwh"},
      {jt_Flange, ct_EndPlate, uc, welded, "REPSwh"},
      {jt_Flange, ct_EndPlate, chs, plain, "RETBDPwh"},
      {jt_Flange, ct_Cleat, uc, plain, "RLPS"},
      {jt_Flange, ct_Welded, uc, plain, "RPSwh"},
      {jt_Web, ct_EndPlate, uc, plain, "RETBDwh"},
      {jt_Web, ct_EndPlate, shs, plain, "CRETBDSwh"},
      {jt_Web, ct_EndPlate, uc, circle, "RETDwh"},
      {jt_Web, ct_EndPlate, shs, welded, "CRESwh"},
      {jt_Web, ct_Cleat, uc, plain, "RL"},
      {jt_Web, ct_Welded, shs, plain, "RSwh"},
  };
  for (const auto& c : cases)
    for (PositionTypeSet position : {pt_Top, pt_Bottom}) {
      // The column belongs to the member, not to the joint, and all rows share one member, so it
      // is set anew for each joint.
      SetColumn(c.column);
      ZoziRuvururJointClass* j = AddJoint(c.type, c.connection, position);
      // The cap plate's own flag is on in every row. A missing P therefore comes from the joint
      // type, and only the flange rows have one.
      j->rafterCapPlateData()->setToApply(true);
      // Shape and weld flags are set explicitly in both directions, so no row depends on the
      // defaults of a new plate.
      j->columnEndPlateData()->setPlateShape(c.variant == circle ? pst_Circle : pst_Rectangle);
      j->columnEndPlateData()->setWeldToColumn(c.variant == welded);
      j->rafterEndPlateData()->setWeldToColumn(c.variant == welded);
      EXPECT_EQ(Needs(*j), QLatin1String(c.needs))
          << int(c.type) << " " << int(c.connection) << " " << c.column << " variant " << int(c.variant)
          << " position " << int(position);
      // Each of the 28 rows makes two joints; removing them at once keeps a single joint on the
      // member. The pointer must not be used after this.
      member.RemoveConnectJoint(j);
    }
}

TEST_F(ConnectionModelTest, PartsCountOnlyWhenTheirOwnFlagsAreSet) {
  // A flange joint with a cleat uses both a cap plate and a cleat, so one joint serves for both
  // halves of this test.
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_Cleat, pt_Top);
  j->rafterCapPlateData()->setToApply(false);
  EXPECT_FALSE(j->needCapPlate());
  j->rafterCapPlateData()->setToApply(true);
  // The two sides of the cap plate are fixed separately: welded to the column and bolted to the
  // rafter. That is why the plate as a whole needs both bolts and welds.
  j->rafterCapPlateData()->columnData()->setWeldTo(true);
  j->rafterCapPlateData()->rafterData()->setWeldTo(false);
  EXPECT_TRUE(j->needCapPlateColWeld());
  EXPECT_FALSE(j->needCapPlateColBolt());
  EXPECT_TRUE(j->needCapPlateRafBolt());
  EXPECT_TRUE(j->needCapPlateBolt() && j->needCapPlateWeld());
  EXPECT_TRUE(j->needCapPlateOnTop());  // rafter distance 0
  // Only the column side is welded so far, so the rafter side still needs its bolts.
  j->cleatSteelData()->setWeldToColumn(true);
  EXPECT_TRUE(j->needCleatWeld());
  EXPECT_FALSE(j->needCleatColBolt());
  EXPECT_TRUE(j->needCleatRafBolt());
  // Now both sides are welded and no bolts are left at all.
  j->cleatSteelData()->setWeldToRafter(true);
  EXPECT_FALSE(j->needCleatBolt());
}

TEST_F(ConnectionModelTest, RafterWeldFlagsFollowTheSavedWeldsAcrossAReload) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  // Only the web's flag is turned off; the flange's flag must keep its value here and after the
  // reload.
  j->setToApplyRafterWebWeld(false);
  EXPECT_FALSE(j->needWeldedRafWeb());
  EXPECT_TRUE(j->needWeldedRafFlange());
  // A new object is filled from the XML, so the flags checked below can only come from the saved
  // text or from defaults.
  auto read = ReadBack<ZoziRuvururJointClass>(*j);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->toApplyRafterWebWeld());
  EXPECT_TRUE(read->toApplyRafterFlangeWeld());
}

TEST_F(ConnectionModelTest, JointAttributesFollowTheWrittenAndOmittedRules) {
  ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Top);
  QStringList names = AttributeNames(*j);
  // These are written even though the joint has nothing but its name and types set. The second
  // list holds attributes that stay out while they are at their defaults.
  for (const char* written : {"JointType", "ConnectionType", "PositionType", "ToApplyColFlangeWeld",
                              "ToApplyColWebWeld", "AddGravityMoment", "AddGravityForce", "AddLateralMoment",
                              "AddLateralForce", "AddAxialForce", "ApplyAddLoads"})
    EXPECT_TRUE(names.contains(QLatin1String(written))) << written;
  for (const char* omitted : {"SuppMaterialType", "Embedment", "ConcreteFc", "TimberThicknes", "SteelThicknes",
                              "ToApplyRafterFlangeWeld", "CriticalCase", "UseSingleDoublerPlate", "ValidToDraw"})
    EXPECT_FALSE(names.contains(QLatin1String(omitted))) << omitted;
  EXPECT_EQ(AttributeValue(*j, QStringLiteral("JointType")), QStringLiteral("jt_Simple"));
  // The tiny difference from the default falls within the tolerance and is not written, whereas
  // 451 below is.
  j->setEmbedment(450.0000005);
  EXPECT_FALSE(AttributeNames(*j).contains(QStringLiteral("Embedment")));
  j->setEmbedment(451);
  EXPECT_EQ(AttributeValue(*j, QStringLiteral("Embedment")).toDouble(), 451.0);
  j->setSuppMaterialType(spmt_Concrete25);
  EXPECT_EQ(AttributeValue(*j, QStringLiteral("SuppMaterialType")), QStringLiteral("spmt_Concrete25"));
  // With concrete as the supporting material, the support's thickness is the embedment.
  EXPECT_DOUBLE_EQ(j->supportThicknes(), 451.0);
}

TEST_F(ConnectionModelTest, AnUnknownTypeNameKeepsTheSafeDefault) {
  ZoziRuvururJointClass* j = AddJoint(jt_Web, ct_Cleat, pt_Bottom);
  j->RestoreAttribute(QStringLiteral("jointtype"), QStringLiteral("jt_Sideways"));
  // Enumerator names are matched without regard to case, so this one takes effect. The unknown
  // name above leaves the joint at the type it had, jt_Web.
  j->RestoreAttribute(QStringLiteral("ConnectionType"), QStringLiteral("ct_welded"));
  EXPECT_EQ(j->jointType(), jt_Web);
  EXPECT_EQ(j->connectionType(), ct_Welded);
}

TEST_F(ConnectionModelTest, AJointCalculationIsNotStoppedByAnEarlierCode) {
  ZoziRuvururJointClass* j = AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  InputErrorCodes.Include(12);  // left over from an earlier run
  // The calculation clears the input codes before its own checks, so code 12 disappears even
  // though nothing here removes it.
  j->Calculate(false, &settings);
  EXPECT_FALSE(InputErrorCodes.Contains(12));
  // No design checks are installed: the joint is halted, never passed.
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
  EXPECT_FALSE(j->calculated());
}

TEST_F(ConnectionModelTest, MissingLibraryNamesCountOnlyForPartsTheJointUses) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  // A section the library lacks, named as a file names it.
  j->rafterSteelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), QStringLiteral("999UB1"),
                                           QStringLiteral("300"));
  // Setting the names alone does not look them up; the missing section is established by this
  // call.
  j->FixUp();
  // Asserted first, because the false answers further down would prove nothing if the section were
  // not missing.
  ASSERT_TRUE(j->rafterSteelData()->hasMissingData());
  EXPECT_TRUE(j->HasMissingData(jet_Rafter));
  EXPECT_TRUE(member.HasMissingJointData(jet_Rafter));
  EXPECT_FALSE(j->HasMissingData(jet_Cleat));  // no cleat on an end-plate joint
  // A rafter taken from a beam/column member: the own names do not count.
  JointSteelDataFromCompClass* entry = member.CreateAndAddDataFromComp();
  // From here the joint takes its rafter material from the link entry, and the unknown section in
  // its own data stops counting.
  entry->FindRafterSteelDataForJoint(j)->setApplyMaterial(true);
  EXPECT_TRUE(j->useCompForRafter());
  EXPECT_FALSE(j->HasMissingData(jet_Rafter));
  // A simple joint has no rafter at all.
  member.RemoveDataFromComp(entry);
  // With the link entry gone the joint's own missing name would count again, so the false below is
  // due to the joint type alone.
  j->setJointType(jt_Simple);
  EXPECT_FALSE(j->HasMissingData(jet_Rafter));
}

TEST_F(ConnectionModelTest, DesignCasesRunOverTheLinkEntriesUntilTheCriticalOneIsKnown) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  EXPECT_EQ(j->loopStart(), 1);
  EXPECT_EQ(j->loopEnd(), 1);  // no link entries: one case
  EXPECT_FALSE(j->findCriticalCase());
  // The entries are created in the order a, b, c, and only the last two are made to apply.
  // Position in the list and position among the applying ones thus differ.
  JointSteelDataFromCompClass* a = member.CreateAndAddDataFromComp();
  JointSteelDataFromCompClass* b = member.CreateAndAddDataFromComp();
  JointSteelDataFromCompClass* c = member.CreateAndAddDataFromComp();
  a->FindRafterSteelDataForJoint(j)->setToApply(false);
  b->FindRafterSteelDataForJoint(j)->setToApply(true);
  c->FindRafterSteelDataForJoint(j)->setToApply(true);
  EXPECT_TRUE(j->findCriticalCase());
  EXPECT_EQ(j->loopStart(), 1);
  // The loop runs to 3, although only two of the three entries apply.
  EXPECT_EQ(j->loopEnd(), 3);
  // Case numbers count only the entries that apply: 1 is b and 2 is c, which is the third in the
  // list.
  j->setCurrentCriticalCase(2);
  EXPECT_EQ(j->criticalDataFromComp(), c);  // the second of those that apply
  // Once the critical case is marked as known, the search ends and the loop shrinks to that one
  // case, from 2 to 2.
  j->setCalculateCriticalCase(true);
  EXPECT_FALSE(j->findCriticalCase());
  EXPECT_EQ(j->loopStart(), 2);
  EXPECT_EQ(j->loopEnd(), 2);
  // Called on the member, yet it resets the flag in its joint, so the next calculation goes
  // through the cases again.
  member.SetToCalculate();  // any change searches again
  EXPECT_FALSE(j->calculateCriticalCase());
}

// A joint's properties copy onto another (a library model's conversion, a
// paste) value by value out of its packed record: the reals placed after a
// flag sit off their natural alignment, and no reference is bound to them.
TEST_F(ConnectionModelTest, AJointsPropertiesCopyOutOfItsPackedRecord) {
  ZoziRuvururJointClass* from = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  // The target starts with other types than the source, so equal types after the paste must have
  // been copied.
  ZoziRuvururJointClass* to = AddJoint(jt_Simple, ct_Welded, pt_Bottom);
  // All six reals are different, and one is negative, so a value that landed in the wrong field
  // would be noticed.
  from->setAddGravityMoment(120);
  from->setAddAxialForce(-35);
  from->setEmbedment(500);
  from->setConcreteFc(32);
  from->setTimberThicknes(45);
  from->setSteelThicknes(16);
  from->PastePropertiesTo(to, false);
  EXPECT_EQ(to->jointType(), jt_Flange);
  EXPECT_EQ(to->connectionType(), ct_EndPlate);
  EXPECT_EQ(to->addGravityMoment(), 120);
  EXPECT_EQ(to->addAxialForce(), -35);
  EXPECT_EQ(to->embedment(), 500);
  EXPECT_EQ(to->concreteFc(), 32);
  EXPECT_EQ(to->timberThicknes(), 45);
  EXPECT_EQ(to->steelThicknes(), 16);
  // An unchanged value marks nothing.
  to->ReSetModified();
  // 500 is what the paste has just left in the target.
  to->setEmbedment(500);
  EXPECT_FALSE(to->modified());
}
