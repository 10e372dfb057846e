// The member's and the model's side of the library protocol (each kind of
// library data reaches the one part it names), the size texts, the single
// links taken from frame nodes, the undo of the link entries and the
// results view.
#include <map>

#include "../../../materials/tests/MaterialsTestSupport.h"

#include "CleatSteelData.h"
#include "ColumnHaunchSteelData.h"
#include "ConnectionModelTestSupport.h"
#include "MaterialDataSet.h"
#include "StiffenerData.h"
#include "VeskCompMemberReads.h"
#include "VeskInputCheck.h"
#include "VeskPaintBox.h"
#include "VeskStream.h"
#include "VeskSystemData.h"
#include "WeldDataSet.h"
#include "ZoziRuvururModel.h"

using namespace connection_test;

namespace {

// Returns a data set without a parent, owned by the caller through the unique_ptr. The arguments
// run in the order of the message texts used below: "Universal Beams, 310UB40.4, 300" is material,
// size, grade, and the size goes into the material code name.
std::unique_ptr<MaterialDataSetClass> SteelSet(const char* material, const char* size, const char* grade) {
  auto set = std::make_unique<MaterialDataSetClass>(nullptr);
  set->setMaterialType(smt_Steel);
  set->setMaterialName(QLatin1String(material));
  set->setMaterialCodeName(QLatin1String(size));
  set->setGradeName(QLatin1String(grade));
  return set;
}

// A frame member of the beam/column model: its supports and their nodes.
class NodeMember : public IVeskCompReadMember {
 public:
  // Takes one node name per support, in support order. A name may stand in the list twice, which
  // is how a member with two supports on one node is described.
  NodeMember(QString mark, QList<QString> nodes) : mark_(std::move(mark)), nodes_(std::move(nodes)) {}
  QString markName() const override { return mark_; }
  QString description() const override { return QStringLiteral("Portal ") + mark_; }
  bool isHeld() const override { return false; }
  // A fixed number the links are expected to carry over: the node test reads 7 back from each link
  // it checks.
  int stateIndex() const override { return 7; }
  // Spans lie between neighbouring supports, so three nodes give two spans and two nodes give one.
  int numberOfSpans() const override { return int(nodes_.size()) - 1; }
  VeskCompReadSpanSteel spanSteel(int) const override { return {}; }
  QList<int> endSupports(int) const override { return {}; }
  int numberOfSupports() const override { return int(nodes_.size()); }
  // Supports count from 1 and the list from 0, hence i - 1. QList::value returns an empty name for
  // an index outside the list, so a wrong support number does not assert here.
  VeskCompReadSupport support(int i) const override { return {1, nodes_.value(i - 1)}; }
  // Reaction and support numbers are the same in this member, so the reaction number expected of a
  // link can be read straight off the position of its node in the list.
  int GetReactionIndex(int n) const override { return n; }
  int numberOfHeadings() const override { return 0; }
  VeskCompReadHeading heading(int) const override { return {}; }
  int criticalCombination(VeskCompReadAxis) const override { return 0; }
  // Reports no reaction and leaves both output values as the caller set them.
  bool reaction(VeskCompReadAxis, int, int, double&, double&) const override { return false; }

 private:
  QString mark_;
  QList<QString> nodes_;
};

class NodeModel : public IVeskCompReadModel {
 public:
  // The mark is put in upper case before the look-up, so the keys of the map have to be in upper
  // case to be found. An unknown mark gives null. Each hit builds a new member from the map as it
  // stands at that moment, so a test may change the map between two updates.
  std::unique_ptr<IVeskCompReadMember> MemberByMark(const QString& mark) const override {
    auto it = members.find(mark.toUpper());
    return it == members.end() ? nullptr : std::make_unique<NodeMember>(it->first, it->second);
  }
  int numberOfFrameModels() const override { return 1; }
  QString frameModelName(int) const override { return QStringLiteral("Frame"); }
  // Frame models count from 1 and there is just one; another index gives an empty list, as it does
  // for the member marks.
  QList<VeskCompReadNode> frameModelNodes(int i) const override { return i == 1 ? nodes : QList<VeskCompReadNode>{}; }
  QStringList frameModelSteelMembers(int i) const override { return i == 1 ? marks : QStringList{}; }
  std::map<QString, QList<QString>> members;
  // Each entry is a node name and whether it is selected. The order here matters: the links are
  // expected node by node in this order, not in the order of the marks.
  QList<VeskCompReadNode> nodes;
  QStringList marks;
};

}  // namespace

TEST_F(ConnectionModelTest, MissingSteelIsMappedOnlyInThePartOfTheKindAsked) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_Cleat, pt_Top);
  // Names as a file holds them: sizes the library lacks.
  j->rafterSteelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), QStringLiteral("999UB1"),
                                           QStringLiteral("300"));
  j->cleatSteelData()->SetNamesFromRecord(QStringLiteral("Equal Angles"), QStringLiteral("99x99x9EA"),
                                          QStringLiteral("300"));
  // Both sections are missing at once from here on, so an update that reached the wrong part, or
  // both parts, would show in the checks below.
  j->FixUp();
  ASSERT_TRUE(j->rafterSteelData()->hasMissingData());
  ASSERT_TRUE(j->cleatSteelData()->hasMissingData());
  MaterialDataSetClass current(nullptr);
  j->rafterSteelData()->UpdateCurrentDataSet(current);
  // Set after the copy from the rafter part, so the type is steel whatever the copy left there.
  current.setMaterialType(smt_Steel);
  // A reference to the rafter part's own data, not a copy. The update for jet_Rafter changes that
  // part, so this must not be read after it.
  const MaterialDataSetClass& missing = *j->rafterSteelData()->missingData();
  const auto chosen = SteelSet("Universal Beams", "310UB40.4", "300");

  // The names passed are the rafter's while the kind asked is the cleat. The rafter must stay
  // missing although its names match, because the kind decides which part is looked at; the same
  // call with jet_Rafter then fills it.
  member.UpdateMissingJointMaterialData(current, missing, *chosen, jet_Cleat);
  EXPECT_TRUE(j->rafterSteelData()->hasMissingData());
  member.UpdateMissingJointMaterialData(current, missing, *chosen, jet_Rafter);
  EXPECT_FALSE(j->rafterSteelData()->hasMissingData());
  EXPECT_EQ(j->GetRafterSizeString(), QStringLiteral("310UB40.4"));
  EXPECT_TRUE(j->cleatSteelData()->hasMissingData());
  EXPECT_TRUE(member.HasMissingJointData(jet_Cleat));

  // A bulk replacement takes the part of the kind asked that uses the
  // replaced section, nothing else.
  ReplaceMaterialDataRecord whole;
  // With all three flags set the whole name is exchanged, so a replaced 310UB40.4 becomes a
  // 310UC118 of the other material name and not a mix of the two.
  whole.ReplaceMaterial = whole.ReplaceCode = whole.ReplaceGrade = true;
  const auto ub = SteelSet("Universal Beams", "310UB40.4", "300");
  const auto uc = SteelSet("Universal Columns", "310UC118", "300");
  const auto shs = SteelSet("Square Hollow Sections", "150x150x6SHS", "300");
  // The haunch gets the very section the rafter has by now. Only the kind can then tell the two
  // apart: the haunch turns into 310UC118 and the rafter keeps 310UB40.4.
  j->columnHaunchSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  member.ReplaceJointMaterialData(*ub, *uc, whole, jet_ColumnHaunch);
  EXPECT_EQ(j->GetColumnHaunchSizeString(), QStringLiteral("310UC118"));
  EXPECT_EQ(j->GetRafterSizeString(), QStringLiteral("310UB40.4"));
  // This call takes no kind and is checked on the member's own column. The column is a 310UC118,
  // so asking for the UB leaves it alone, and only the next call, which asks for the UC, changes
  // it to 150x150x6SHS.
  member.ReplaceMaterialData(*ub, *shs, whole);
  EXPECT_EQ(member.GetColumnSizeString(), QStringLiteral("310UC118"));  // the column was never a UB
  member.ReplaceMaterialData(*uc, *shs, whole);
  EXPECT_EQ(member.GetColumnSizeString(), QStringLiteral("150x150x6SHS"));
}

TEST_F(ConnectionModelTest, WeldAndBoltReplacementsReachTheColumnOrTheJointsByKind) {
  ZoziRuvururJointClass* a = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  ZoziRuvururJointClass* b = AddJoint(jt_Flange, ct_EndPlate, pt_Bottom);
  // The column's flange weld and both stiffener welds start under one name, so a replacement that
  // ignored the kind would change all three at the first call.
  member.columnSteelData()->flangeWeldData()->setWeldName(QStringLiteral("W40X GP"));
  for (ZoziRuvururJointClass* j : {a, b}) {
    j->stiffenerData()->weldData()->setWeldName(QStringLiteral("W40X GP"));
    ChooseM20(j->boltTopData());
    ChooseM20(j->boltBottomData());
  }
  WeldDataSetClass used(nullptr), replacement(nullptr);
  used.setWeldName(QStringLiteral("W40X GP"));
  replacement.setWeldName(QStringLiteral("W50X GP"));

  member.ReplaceWeldData(&used, &replacement, true, jet_ColumnFlangeWeld);
  EXPECT_EQ(member.columnSteelData()->flangeWeldData()->weldName(), QStringLiteral("W50X GP"));
  EXPECT_EQ(a->stiffenerData()->weldData()->weldName(), QStringLiteral("W40X GP"));
  // One call on the member reaches the stiffener welds of both joints, since the kind names a part
  // that each joint has for itself.
  member.ReplaceWeldData(&used, &replacement, true, jet_StiffenerWeld);
  for (ZoziRuvururJointClass* j : {a, b})
    EXPECT_EQ(j->stiffenerData()->weldData()->weldName(), QStringLiteral("W50X GP"));

  // The set searched for has a group and a bolt but no length, and it still matches the joints'
  // bolts of length 60. The top bolts then take all three names of the replacement, "8.8/TF, M24,
  // 90", while the bottom bolts keep theirs.
  BoltDataSetClass m20(nullptr), m24(nullptr);
  m20.setBoltGroupName(QStringLiteral("8.8/S"));
  m20.setBoltName(QStringLiteral("M20"));
  m24.setBoltGroupName(QStringLiteral("8.8/TF"));
  m24.setBoltName(QStringLiteral("M24"));
  m24.setBoltLengthName(QStringLiteral("90"));
  ReplaceBoltDataRecord whole;
  whole.ReplaceGroup = whole.ReplaceBolt = whole.ReplaceLength = true;
  member.ReplaceJointBoltData(&m20, &m24, whole, jet_JointTopBolt);
  for (ZoziRuvururJointClass* j : {a, b}) {
    EXPECT_EQ(j->boltTopData()->boltGBLName(), QStringLiteral("8.8/TF, M24, 90"));
    EXPECT_EQ(j->boltBottomData()->boltGBLName(), QStringLiteral("8.8/S, M20, 60"));
  }
  // The bottom bolts were left as M20 above, so they still match. The second check passes the same
  // bolt set with a kind that has no bolts and must get false.
  EXPECT_TRUE(a->HasSameDataForReplacement(&m20, jet_JointBottomBolt, whole));
  EXPECT_FALSE(a->HasSameDataForReplacement(&m20, jet_Rafter, whole));  // not a bolt kind

  // The missing-data form groups joints that lack the same names.
  for (ZoziRuvururJointClass* j : {a, b}) {
    // Group and bolt names are restored one by one, and the fix-up comes last so that it sees
    // both. Since the two joints get the same unknown names, they lack the same thing.
    j->boltBottomData()->RestoreAttribute(QStringLiteral("BoltGroupName"), QStringLiteral("10.9/S"));
    j->boltBottomData()->RestoreAttribute(QStringLiteral("BoltName"), QStringLiteral("M22"));
    j->boltBottomData()->FixUp();
  }
  ASSERT_TRUE(a->HasMissingData(jet_JointBottomBolt));
  // Equal names are not enough, they have to be missing as well: the top bolts of both joints are
  // alike but found in the library, so they are not grouped.
  EXPECT_TRUE(a->HasSameMissingBoltData(b, jet_JointBottomBolt));
  EXPECT_FALSE(a->HasSameMissingBoltData(b, jet_JointTopBolt));  // those are found
  EXPECT_FALSE(a->HasSameMissingBoltData(b, jet_StiffenerWeld));
}

TEST_F(ConnectionModelTest, TheModelRunsTheLibraryOperationsOverEveryMember) {
  ZoziRuvururModelClass model(&job);
  auto* first = static_cast<ZoziRuvururMemberClass*>(model.CreateAndAddMember(false));
  auto* second = static_cast<ZoziRuvururMemberClass*>(model.CreateAndAddMember(false));
  // One member with a known column and one with an unknown one: the model must answer that data is
  // missing although only the second member lacks it.
  first->columnSteelData()->SetNamesFromRecord(QStringLiteral("Universal Columns"), QStringLiteral("310UC118"),
                                               QStringLiteral("300"));
  second->columnSteelData()->SetNamesFromRecord(QStringLiteral("Universal Columns"), QStringLiteral("999UC1"),
                                                QStringLiteral("300"));
  ZoziRuvururJointClass* j = second->CreateAndAddConnectJoint();
  j->setJointType(jt_Flange);
  model.FixUpMaterialData(nullptr);
  EXPECT_TRUE(model.hasMissingMaterialData());
  EXPECT_TRUE(model.hasMissingData());
  MaterialDataSetClass current(nullptr);
  second->columnSteelData()->UpdateCurrentDataSet(current);
  current.setMaterialType(smt_Steel);
  // The model is given only names, not the member they came from, and has to find the second
  // member by them. That nothing is missing afterwards covers both columns.
  model.UpdateMissingMemberMaterialData(current, *second->columnSteelData()->missingData(),
                                        *SteelSet("Universal Columns", "310UC118", "300"));
  EXPECT_FALSE(model.hasMissingMaterialData());
  EXPECT_EQ(second->GetColumnSizeString(), QStringLiteral("310UC118"));

  // The columns are all found by now, so what is missing next can only come from the joint's
  // rafter.
  j->rafterSteelData()->SetNamesFromRecord(QStringLiteral("Universal Beams"), QStringLiteral("999UB1"),
                                           QStringLiteral("300"));
  model.FixUpMaterialData(nullptr);
  model.FixUpMissingMaterialData(mds_TimberData);  // not steel: nothing
  // Looking the names up again does not help either, as the library still has no 999UB1; the
  // rafter has to remain missing after both calls.
  model.FixUpMissingData();
  EXPECT_TRUE(model.HasMissingJointData(jet_Rafter));

  // Switched off in both members first, so that finding it on afterwards proves the model's call
  // reached each of them.
  first->setValidateEntries(false);
  second->setValidateEntries(false);
  model.SetMembersToValidateMaterial();
  EXPECT_TRUE(first->validateEntries());
  EXPECT_TRUE(second->validateEntries());
}

// The bolt protocol on all four bolt kinds of a joint, the cap plates'
// included: a group deleted in the library is recorded missing by every
// kind that used it, and a group made again under that name is found, by
// the look-up of the missing names or by the relink of the stored ones.
TEST_F(ConnectionModelTest, EveryBoltKindRecordsAGoneGroupMissingAndFindsItMadeAgain) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  constexpr JointElementTypeSet kinds[] = {jet_JointTopBolt, jet_JointBottomBolt, jet_ColumnCapPlateBolt,
                                           jet_RafterCapPlateBolt};
  // Builds group, bolt and length so that they can be found as "Site 8.8/S, M20, 60". The job's
  // collection owns the group; the pointer returned is only for comparing. Each call makes a new
  // object under the same names.
  const auto makeGroup = [this] {
    VeskBoltGroupClass* group = job.bolts->CreateAndAddBoltGroup();
    group->setName(QStringLiteral("Site 8.8/S"));
    VeskBoltClass* bolt = group->CreateAndAddBolt();
    bolt->setName(QStringLiteral("M20"));
    bolt->CreateAndAddLength()->setSize(60);
    return group;
  };
  VeskBoltGroupClass* group = makeGroup();
  for (JointElementTypeSet kind : kinds) j->BoltDataOf(kind)->setBoltGBLName(QStringLiteral("Site 8.8/S, M20, 60"));

  // Two ways back to a group made again, each run through the same loop. The second pass starts
  // with all four kinds linked to the group made at the end of the first.
  const struct {
    const char* route;
    void (ZoziRuvururMemberClass::*find)();
  } routes[] = {{"missing names looked up", &ZoziRuvururMemberClass::FixUpMissingData},
                {"stored names relinked", &ZoziRuvururMemberClass::FixUpBoltData}};
  for (const auto& r : routes) {
    SCOPED_TRACE(r.route);
    // The names have to be stored while the group still exists. Its removal frees it, and the
    // fix-up after that has only the stored names to go by.
    member.StoreSaveBoltData();
    // From here until makeGroup runs again, group points to freed memory and must not be used. The
    // fix-up has to set the bolt data's own links to null for the same reason.
    job.bolts->RemoveBoltGroup(group);  // freed, as the bolt editor's delete does
    member.FixUpBoltData();
    for (JointElementTypeSet kind : kinds) {
      const BoltDataClass* data = j->BoltDataOf(kind);
      EXPECT_EQ(data->boltGroup(), nullptr) << int(kind);
      EXPECT_EQ(data->missingBoltData()->boltGroupName(), QStringLiteral("Site 8.8/S")) << int(kind);
      EXPECT_TRUE(data->hasMissingData()) << int(kind);
    }
    // The new group has the old names but is another object. Comparing the pointers below
    // therefore shows a real link to the new group, which the name text alone would not.
    group = makeGroup();
    (member.*r.find)();
    for (JointElementTypeSet kind : kinds) {
      EXPECT_FALSE(j->BoltDataOf(kind)->hasMissingData()) << int(kind);
      EXPECT_EQ(j->BoltDataOf(kind)->boltGroup(), group) << int(kind);
      EXPECT_EQ(j->BoltDataOf(kind)->boltGBLName(), QStringLiteral("Site 8.8/S, M20, 60")) << int(kind);
    }
  }
}

TEST_F(ConnectionModelTest, DefaultMaterialFillsOnlyWhatIsNotChosen) {
  VeskSystemDataClass system(nullptr);
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  // Makes sure the joint starts without a rafter section; otherwise the check after the update
  // would pass without the defaults having done anything.
  ASSERT_TRUE(j->rafterSteelData()->materialName().isEmpty());
  EXPECT_EQ(j->GetRafterSizeString(), QStringLiteral("No section selected"));
  j->UpdateDefaultMaterialData(&system);
  EXPECT_FALSE(j->rafterSteelData()->materialName().isEmpty());
  EXPECT_FALSE(j->boltTopData()->boltGBLName().isEmpty());
  EXPECT_FALSE(j->boltBottomData()->boltGBLName().isEmpty());
  // The same update at the member's level, where the column already has a section from the fixture
  // and must come through unchanged.
  member.UpdateDefaultMaterialData(&system);
  EXPECT_EQ(member.GetColumnSizeString(), QStringLiteral("310UC118"));  // chosen before: kept
}

TEST_F(ConnectionModelTest, SizeTextsFollowTheSectionInForceAndCleatKindsTheirUse) {
  ZoziRuvururJointClass* j = AddJoint(jt_Flange, ct_Cleat, pt_Top);
  j->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  JointSteelDataFromCompClass* entry = member.CreateAndAddDataFromComp();
  // The link now has a section of its own but is not applied, so the column's size text and
  // hasCompLink must not react yet. Setting the apply flag alone switches both.
  entry->columnSteelData()->setMaterialMSGName(QStringLiteral("Square Hollow Sections, 150x150x6SHS, 300"));
  EXPECT_EQ(member.GetColumnSizeString(), QStringLiteral("310UC118"));
  EXPECT_FALSE(member.hasCompLink());
  entry->columnSteelData()->setApplyMaterial(true);
  EXPECT_EQ(member.GetColumnSizeString(), QStringLiteral("150x150x6SHS"));
  EXPECT_TRUE(member.hasCompLink());
  // The column link is taken out again so that hasCompLink can only be true because of the rafter
  // link set next.
  entry->columnSteelData()->setApplyMaterial(false);
  entry->FindRafterSteelDataForJoint(j)->setApplyMaterial(true);  // a rafter link without a section
  EXPECT_TRUE(member.useCompForRafter());
  EXPECT_TRUE(member.hasCompLink());
  // The joint's own rafter is still 310UB40.4. An applied link counts even when it has no section,
  // so the text reports none and does not fall back to the joint's section.
  EXPECT_EQ(j->GetRafterSizeString(), QStringLiteral("No section selected"));

  // The bolted and the welded kinds together make up the cleat kinds: the two angles are bolted,
  // the flat is welded. The single-kind checks below must agree with these texts.
  EXPECT_EQ(ZoziRuvururJointClass::cleatSteelSetString(), QStringLiteral("Equal Angle, Unequal Angle, Mild Steel Flat"));
  EXPECT_EQ(ZoziRuvururJointClass::cleatBoltSteelSetString(), QStringLiteral("Equal Angle, Unequal Angle"));
  EXPECT_EQ(ZoziRuvururJointClass::cleatWeldSteelSetString(), QStringLiteral("Mild Steel Flat"));
  EXPECT_TRUE(ZoziRuvururJointClass::cleatBoltSteelKind(UA));
  EXPECT_FALSE(ZoziRuvururJointClass::cleatBoltSteelKind(MSF));  // a flat is welded, never bolted
  EXPECT_TRUE(ZoziRuvururJointClass::cleatWeldSteelKind(MSF));
  EXPECT_FALSE(ZoziRuvururJointClass::cleatSteelKind(UB));
}

TEST_F(ConnectionModelTest, SingleLinksComeFromTheFirstSupportOnEachSelectedNode) {
  NodeModel comp;
  // B1 stands on N1 and N2, B2 on N2 twice (only its first support counts)
  // and N3; N3 is not selected.
  comp.members[QStringLiteral("B1")] = {QStringLiteral("N1"), QStringLiteral("n2")};
  comp.members[QStringLiteral("B2")] = {QStringLiteral("N2"), QStringLiteral("N2"), QStringLiteral("N3")};
  comp.marks = {QStringLiteral("B1"), QStringLiteral("B2")};
  // N2 comes first, so it yields B1 at support 2 and B2 at support 1; N3 is passed over; N1 yields
  // B1 at support 1. That makes the three links expected below, in this order. B1 names its node
  // "n2", so node names have to match without regard to case.
  comp.nodes = {{QStringLiteral("N2"), true}, {QStringLiteral("N3"), false}, {QStringLiteral("N1"), true}};
  // The update replaces the list and does not add to it: with this entry kept the count would be
  // 4, not 3.
  member.CreateAndAddSteelDataFromComp();  // an old one goes
  member.UpdateSteelDataFromCompNode(&comp, 1);
  ASSERT_EQ(member.numberOfSteelDataFromComp(), 3);
  const struct {
    const char* mark;
    // The span is the one that ends at the support, or span 1 for the first support: support 2
    // gives span 1, as does support 1.
    int reaction, span;
  } expected[] = {{"B1", 2, 1}, {"B2", 1, 1}, {"B1", 1, 1}};
  // Links count from 1 and the table from 0, hence expected[i - 1].
  for (int i = 1; i <= 3; ++i) {
    const SteelDataFromCompClass* link = member.GetSteelDataFromComp(i);
    EXPECT_EQ(link->markName(), QLatin1String(expected[i - 1].mark)) << i;
    EXPECT_EQ(link->reactionNumber(), expected[i - 1].reaction) << i;
    EXPECT_EQ(link->spanNumber(), expected[i - 1].span) << i;
    EXPECT_EQ(link->stateIndex(), 7);
  }
  EXPECT_EQ(member.GetSteelDataFromComp(1)->markDescription(), QStringLiteral("Portal B1"));
  // Support 3 of a member sits at the end of span 2.
  comp.members[QStringLiteral("B2")] = {QStringLiteral("N9"), QStringLiteral("N8"), QStringLiteral("N1")};
  // Only B2 is listed now, so B1 gives no link although it still stands on two selected nodes.
  // B2's first two nodes are not in the model, which leaves its third support on N1.
  comp.marks = {QStringLiteral("B2")};
  member.UpdateSteelDataFromCompNode(&comp, 1);
  ASSERT_EQ(member.numberOfSteelDataFromComp(), 1);
  EXPECT_EQ(member.GetSteelDataFromComp(1)->reactionNumber(), 3);
  EXPECT_EQ(member.GetSteelDataFromComp(1)->spanNumber(), 2);
  // Without a model there is nothing to link, and the links made before are dropped, not kept.
  member.UpdateSteelDataFromCompNode(nullptr, 1);
  EXPECT_EQ(member.numberOfSteelDataFromComp(), 0);
}

TEST_F(ConnectionModelTest, UndoOfTheLinkEntriesBringsThemBackLinkedToTheirJoints) {
  ZoziRuvururJointClass* a = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  ZoziRuvururJointClass* b = AddJoint(jt_Web, ct_EndPlate, pt_Top);
  // Made after both joints, so the entry has a rafter link for each of them to be looked up by
  // joint.
  JointSteelDataFromCompClass* first = member.CreateAndAddDataFromComp();
  first->columnSteelData()->setMarkName(QStringLiteral("C1"));
  first->FindRafterSteelDataForJoint(b)->setMarkName(QStringLiteral("R2"));
  member.CreateAndAddDataFromComp()->columnSteelData()->setMarkName(QStringLiteral("C2"));
  first->columnSteelData()->setMaterialMSGName(QStringLiteral("Square Hollow Sections, 150x150x6SHS, 300"));
  // Renamed after its links were made, and nothing saved since.
  b->setName(QStringLiteral("Knee"));
  VeskMemoryStream stream;
  member.SaveItUndoRedoDataFromComp(stream);
  // The first entry goes and the one left is renamed, so first must not be used from here on. A
  // restore that only added entries, or kept those present, would be seen in the count or in the
  // mark "X".
  member.RemoveDataFromComp(member.GetDataFromComp(1));
  member.GetDataFromComp(1)->columnSteelData()->setMarkName(QStringLiteral("X"));
  // Set so that the last check proves the restore itself takes the calculated state back.
  member.setCalculated(true);
  member.RestoreItUndoRedoDataFromComp(stream);
  ASSERT_EQ(member.numberOfDataFromComp(), 2);
  EXPECT_EQ(member.GetDataFromComp(1)->columnSteelData()->markName(), QStringLiteral("C1"));
  EXPECT_EQ(member.GetDataFromComp(2)->columnSteelData()->markName(), QStringLiteral("C2"));
  // The entries are numbered from 1 again in their saved order.
  EXPECT_EQ(member.GetDataFromComp(2)->number(), 2);
  // The links are looked up through the joint objects, which were not restored and of which b has
  // a new name. An assert, since the next line dereferences the result.
  ASSERT_TRUE(member.GetDataFromComp(1)->FindRafterSteelDataForJoint(b));
  EXPECT_EQ(member.GetDataFromComp(1)->FindRafterSteelDataForJoint(b)->markName(), QStringLiteral("R2"));
  EXPECT_TRUE(member.GetDataFromComp(1)->FindRafterSteelDataForJoint(a));
  EXPECT_EQ(member.GetDataFromComp(1)->columnSteelData()->materialSizeName(), QStringLiteral("150x150x6SHS"));
  EXPECT_FALSE(member.calculated());
}

TEST_F(ConnectionModelTest, ResultAreasAndTheResultInfoOfTheCurrentJoint) {
  // A QRect made from two points includes both corners: this one covers 10 to 19 each way, the
  // next 0 to 99.
  member.AddClickResult(QRect(QPoint(10, 10), QPoint(19, 19)), 2, crt_BoltShear);
  member.AddClickResult(QRect(QPoint(0, 0), QPoint(99, 99)), 5, crt_WebWeld);
  std::int32_t combination = 0;
  ConnectResultTypeSet type = crt_None;
  // The point (10, 19) lies in both areas and the area added first wins, so the values are 2 and
  // bolt shear, not 5 and web weld.
  EXPECT_TRUE(member.ResultClicked(10, 19, combination, type));
  EXPECT_EQ(combination, 2);
  EXPECT_EQ(type, crt_BoltShear);
  EXPECT_TRUE(member.ResultClicked(20, 10, combination, type));  // right edge of the first is outside
  EXPECT_EQ(type, crt_WebWeld);
  // The larger area ends at x = 99, so x = 100 is outside every area and the answer is false.
  EXPECT_FALSE(member.ResultClicked(100, 5, combination, type));

  VeskSystemDataClass system(nullptr);
  // A code put in by hand, so that the empty set after the call shows it was cleared and not
  // merely never filled.
  InputErrorCodes.Include(12);
  member.CalculateResultInfo(&system, crt_BoltShear);
  EXPECT_TRUE(InputErrorCodes.IsEmpty());  // no joint: cleared, nothing designed
  AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  member.CalculateResultInfo(&system, crt_BoltShear);
  // No design checks are installed: the result is halted, never passed.
  EXPECT_TRUE(InputErrorCodes.Contains(icc_CalculationHalted));
}

TEST_F(ConnectionModelTest, APaintBoxShowsTheCurrentJointWithItsMargins) {
  ZoziRuvururJointClass* a = AddJoint(jt_Flange, ct_EndPlate, pt_Top);
  a->rafterSteelData()->setMaterialMSGName(QStringLiteral("Universal Beams, 310UB40.4, 300"));
  AddJoint(jt_Simple, ct_EndPlate, pt_Bottom);
  // Made current after the second joint was added, so the extents below must come from this joint
  // and not from the last one added.
  member.setCurrentConnectJoint(a);
  // The test stops here if there is no GUI application, before a paint box is made.
  ASSERT_TRUE(materials_test::GuiApplication());
  TVeskPaintBox pb;
  member.SetPaintBox(pb, 1.5);
  // Flange joint, D_c 315, D_r 304: Left -315, Right 2 (315 + 304) = 1238.
  EXPECT_FLOAT_EQ(pb.worldRect().Left, -315.0f);
  EXPECT_FLOAT_EQ(pb.worldRect().Right, 1238.0f);
  // Margins 2 x 1.5 = 3 at the sides and bottom, 4 x 1.5 = 6 at the top.
  EXPECT_EQ(pb.margineSize().Left, 3);
  EXPECT_EQ(pb.margineSize().Right, 3);
  EXPECT_EQ(pb.margineSize().Bottom, 3);
  EXPECT_EQ(pb.margineSize().Top, 6);
}
