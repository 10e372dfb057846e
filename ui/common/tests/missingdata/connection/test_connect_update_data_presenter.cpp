// The connection repair frames without widgets, on a job of the job road
// over the default libraries: the items each tab takes, the counts and
// captions, the library lists and their preselection, the replace ticks,
// the same-data list, and each Update fixing what it names.
#include <functional>

#include "ConnectRepairTestSupport.h"
#include "CleatSteelData.h"
#include "MatchMissingSteelMaterial.h"
#include "MatchMissingWeld.h"
#include "SteelMaterialGrade.h"
#include "SteelMaterialSize.h"

namespace {

using namespace connect_repair_test;

// Drives the presenter straight on the job's model. A test creates marks and joints, breaks chosen
// part records by name, and only then builds a presenter for one descriptor, because the helper
// refreshes it once as it is built. Choices go in by level from 0 down, since a lower list is
// filled from the choice above it, and Update writes them into the parts. Results are read both
// from the presenter's texts and from the parts themselves. The flag given to the helper selects
// between repairing missing items and replacing sound ones.
class ConnectUpdateDataPresenterTest : public ConnectRepairFixture {
 protected:
  static QStringList Captions(const CP& p) { return p.itemCaptions(); }
};

TEST_F(ConnectUpdateDataPresenterTest, NothingMissingLeavesTheBoltFrameEmptyAndDisabled) {
  // The job does hold a joint, so the zero counts below show that a sound joint is left out, not
  // that the job is empty.
  Defaults(Joint(Member("C1")));
  ASSERT_FALSE(connect->HasMissingJointData(jet_JointTopBolt));
  auto p = Presenter(ConnectJointBoltUpdateDescriptor(jet_JointTopBolt), false);
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty mark joints in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("No mark joints"));
  EXPECT_EQ(p->sameCountText(), QStringLiteral("0 mark joints to be updated"));
  // The three levels are bolt group, bolt and bolt length. With no current joint there is no name
  // to show and nothing to offer at any of them.
  for (int l = 0; l < 3; ++l) {
    EXPECT_TRUE(p->edit(l).text.isEmpty()) << l;
    EXPECT_TRUE(p->list(l).names.isEmpty()) << l;
    EXPECT_FALSE(p->list(l).enabled) << l;
  }
  EXPECT_FALSE(p->applyToAllEnabled());
  EXPECT_FALSE(p->canUpdate());
}

// The count runs 3, 2, 0: the first Update repairs joint 1 alone with choices made by hand, the
// second repairs joints 2 and 3 with the choices the library remembered.
TEST_F(ConnectUpdateDataPresenterTest, ThreeFaultyJointsUpdateOneAtATimeThenTheRestWithTheRememberedChoice) {
  ZoziRuvururMemberClass* c1 = Member("C1");
  std::vector<ZoziRuvururJointClass*> joints;
  // The helper numbers each new joint from its member, so these become Connection joint 1 to 3,
  // which the captions below rely on.
  for (int i = 0; i < 3; ++i) {
    joints.push_back(Joint(c1));
    Defaults(joints.back());
    // The same three missing names on each joint are what makes them count as the same data; a
    // joint with another name would need its own repair.
    MissBolts(joints.back()->boltTopData(), "Imported 8.8/S", "M20X", "65");
  }
  const LibraryBolt lib = FirstBolt();
  ASSERT_TRUE(lib.length);
  // The length list shows sizes as text, so the length is looked up by its number and not by a
  // name.
  const QString length = QString::number(lib.length->size());
  auto p = Presenter(ConnectJointBoltUpdateDescriptor(jet_JointTopBolt), false);
  EXPECT_EQ(p->countText(), QStringLiteral("3 faulty mark joints in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("C1 - (Connection joint 1)"));
  EXPECT_EQ(p->itemCaptions().first(), QStringLiteral("C1 - (Connection joint 1)"));
  // Three before any call to SetApplyToAll: a new presenter starts with apply to all on.
  EXPECT_EQ(p->sameCountText(), QStringLiteral("3 mark joints to be updated"));
  const char* missingCaptions[] = {"Missing bolt group name", "Missing bolt name", "Missing bolt length name"};
  const char* missingNames[] = {"Imported 8.8/S", "M20X", "65"};
  for (int l = 0; l < 3; ++l) {
    EXPECT_TRUE(p->edit(l).missing) << l;
    EXPECT_EQ(p->edit(l).caption, QLatin1String(missingCaptions[l]));
    EXPECT_EQ(p->edit(l).text, QLatin1String(missingNames[l]));
  }
  // The group list is sorted; the bolts wait for a group.
  EXPECT_TRUE(p->list(0).enabled);
  // A sorted copy is compared instead of a fixed list, so the check holds for whatever groups the
  // default library has. Case is ignored, as a plain compare would put capitals ahead of all small
  // letters.
  QStringList sorted = p->list(0).names;
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
  EXPECT_EQ(p->list(0).names, sorted);

  // Apply to all off: this joint alone.
  p->SetApplyToAll(false);
  EXPECT_EQ(p->sameCaptions(), QStringList{QStringLiteral("C1 - (Connection joint 1)")});
  EXPECT_EQ(p->sameCountText(), QStringLiteral("1 mark joint to be updated"));
  // The order matters: the bolt list needs the group chosen first, and the length list needs the
  // bolt.
  Choose(*p, 0, lib.group->name());
  Choose(*p, 1, lib.bolt->name());
  Choose(*p, 2, length);
  // A failed assertion inside Choose returns from that helper only and the test runs on, so this
  // check keeps Update from running on an incomplete choice.
  ASSERT_TRUE(p->canUpdate());
  p->Update();
  BoltDataClass* fixed = joints[0]->boltTopData();
  // These compare pointers: the part must be bound to the library's own objects, not just carry
  // the same names.
  EXPECT_EQ(fixed->boltGroup(), lib.group);
  EXPECT_EQ(fixed->bolt(), lib.bolt);
  EXPECT_EQ(fixed->boltLength(), lib.length);
  EXPECT_FALSE(fixed->hasMissingData());
  for (int i : {1, 2}) EXPECT_TRUE(joints[size_t(i)]->boltTopData()->hasMissingData()) << "only the joint shown";
  EXPECT_EQ(p->countText(), QStringLiteral("2 faulty mark joints in current job"));

  // The choice stands in the library's table, and the next joint with the
  // same missing names is offered it again: group, then bolt and length
  // remembered under it.
  MatchMissingBoltGroupClass* entry = bolts()->FindMatchMissingBoltGroup(QStringLiteral("imported 8.8/s"), false);
  // The lookup used small letters although the joints name "Imported 8.8/S", so finding the entry
  // also shows that case is ignored.
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->replName(), lib.group->name());
  ASSERT_TRUE(entry->FindMatchMissingBolt(QStringLiteral("M20X"), false));
  EXPECT_EQ(entry->FindMatchMissingBolt(QStringLiteral("M20X"), false)->replName(), lib.bolt->name());
  // The length is asked of the group's entry, not of the bolt's, so it is remembered for the
  // missing group as a whole.
  EXPECT_EQ(entry->FindMatchMissingLength(QStringLiteral("65"), false)->replName(), length);
  EXPECT_EQ(p->currentCaption(), QStringLiteral("C1 - (Connection joint 2)"));
  // Nothing has been chosen for joint 2; these texts come from the remembered entries alone.
  EXPECT_EQ(p->list(0).text(), lib.group->name());
  EXPECT_EQ(p->list(1).text(), lib.bolt->name());
  EXPECT_EQ(p->list(2).text(), length);

  p->SetApplyToAll(true);
  EXPECT_EQ(p->sameCountText(), QStringLiteral("2 mark joints to be updated"));
  // Still no call to Choose since the first Update: the preselected group, bolt and length must be
  // enough to allow the next one.
  ASSERT_TRUE(p->canUpdate());
  p->Update();
  // Joint 1 is checked again too, since the second Update must not disturb what the first one set.
  for (ZoziRuvururJointClass* j : joints) EXPECT_EQ(j->boltTopData()->bolt(), lib.bolt);
  EXPECT_FALSE(connect->HasMissingJointData(jet_JointTopBolt));
  EXPECT_EQ(p->countText(), QStringLiteral("0 faulty mark joints in current job"));
}

// Each kind of library item a mark can miss, repaired in its own tab: the
// part takes exactly the item chosen and names nothing missing after.
TEST_F(ConnectUpdateDataPresenterTest, EachMatchFixesWhatItNames) {
  // One row is one repair: miss breaks a single part, choose drives the lists, result reads back
  // the name the part ends up with, and stillMissing is asked before and after. The functions take
  // both the member and the joint, so column tabs and joint tabs can share one loop, each using
  // the one it needs.
  struct Case {
    const char* what;
    const VeskConnectUpdateDescriptor& d;
    std::function<void(ZoziRuvururMemberClass*, ZoziRuvururJointClass*)> miss;
    QStringList choose;  // by level; a blank entry takes the list's first
    std::function<QString(ZoziRuvururMemberClass*, ZoziRuvururJointClass*)> result;
    std::function<bool(ZoziRuvururMemberClass*, ZoziRuvururJointClass*)> stillMissing;
  };
  const Case cases[] = {
      {"a bolt group", ConnectJointBoltUpdateDescriptor(jet_JointBottomBolt),
       [](auto*, auto* j) { MissBolts(j->boltBottomData(), "Galvanised 8.8/S", "M24", "90"); },
       {QStringLiteral("8.8/TF"), QStringLiteral("M24"), QStringLiteral("90")},
       [](auto*, auto* j) { return j->boltBottomData()->boltGBLName(); },
       [](auto*, auto* j) { return j->boltBottomData()->hasMissingData(); }},
      {"a bolt of a group the library has", ConnectJointBoltUpdateDescriptor(jet_JointTopBolt),
       [](auto*, auto* j) { MissBolts(j->boltTopData(), "8.8/S", "M21", "60"); },
       {QStringLiteral("8.8/S"), QStringLiteral("M20"), QStringLiteral("60")},
       [](auto*, auto* j) { return j->boltTopData()->boltGBLName(); },
       [](auto*, auto* j) { return j->boltTopData()->hasMissingData(); }},
      {"a weld", ConnectJointWeldUpdateDescriptor(jet_RafterFlangeWeld),
       [](auto*, auto* j) { MissWeld(j->rafterSteelData()->flangeWeldData(), "E70XX SP"); },
       {QStringLiteral("E48XX SP")},
       [](auto*, auto* j) { return j->rafterSteelData()->flangeWeldData()->weldName(); },
       [](auto*, auto* j) { return j->rafterSteelData()->flangeWeldData()->hasMissingData(); }},
      {"a column weld", ConnectMemberWeldUpdateDescriptor(jet_ColumnWebWeld),
       [](auto* m, auto*) { MissWeld(m->columnSteelData()->webWeldData(), "E70XX GP"); },
       {QStringLiteral("W50X GP")},
       [](auto* m, auto*) { return m->columnSteelData()->webWeldData()->weldName(); },
       [](auto* m, auto*) { return m->columnSteelData()->webWeldData()->hasMissingData(); }},
      {"a rafter section", ConnectJointMaterialUpdateDescriptor(jet_Rafter),
       [](auto*, auto* j) { MissSteel(j->rafterSteelData(), "Universal Beams", "999UB1", "300"); },
       {QStringLiteral("Universal Beams"), QStringLiteral("310UB40.4"), QString()},
       [](auto*, auto* j) { return j->GetRafterSizeString(); },
       [](auto*, auto* j) { return j->rafterSteelData()->hasMissingData(); }},
      {"a column section family", ConnectMemberMaterialUpdateDescriptor(),
       [](auto* m, auto*) { MissSteel(m->columnSteelData(), "Imported Columns", "310UC96.8", "300"); },
       {QStringLiteral("Universal Columns"), QStringLiteral("310UC118"), QString()},
       [](auto* m, auto*) { return m->GetColumnSizeString(); },
       [](auto* m, auto*) { return m->columnSteelData()->hasMissingData(); }},
  };
  // Matched to the cases by position, so a new case needs its result at the same place. Steel
  // results are the size alone, without family or grade.
  const QString expected[] = {QStringLiteral("8.8/TF, M24, 90"), QStringLiteral("8.8/S, M20, 60"),
                              QStringLiteral("E48XX SP"),        QStringLiteral("W50X GP"),
                              QStringLiteral("310UB40.4"),       QStringLiteral("310UC118")};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // n is raised here, before it is used as an index: the first case makes mark M1 and later
    // reads expected[0].
    ZoziRuvururMemberClass* m = Member(QStringLiteral("M%1").arg(++n).toLatin1().constData());
    ZoziRuvururJointClass* j = Joint(m);
    Defaults(j);
    c.miss(m, j);
    // Guards against a name that the library happens to have, with which the repair would pass
    // without doing anything.
    ASSERT_TRUE(c.stillMissing(m, j));
    auto p = Presenter(c.d, false);
    // Marks of earlier cases stay in the job, so a single item means that only the mark just
    // broken is listed.
    ASSERT_EQ(p->itemCaptions().size(), 1);
    for (int l = 0; l < int(c.choose.size()); ++l) {
      if (c.choose[l].isEmpty()) {
        // The blanks are the third level of the two steel cases, the grade. The result does not
        // show it, so the first entry will do, but there must be one.
        ASSERT_FALSE(p->list(l).names.isEmpty()) << l;
        p->Choose(l, 0);
      } else {
        Choose(*p, l, c.choose[l]);
      }
    }
    ASSERT_TRUE(p->canUpdate());
    p->Update();
    EXPECT_FALSE(c.stillMissing(m, j));
    EXPECT_EQ(c.result(m, j), expected[n - 1]);
    // Joint tabs and the column tab word the rest of this text differently, so only the leading
    // count is compared.
    EXPECT_EQ(p->countText().left(2), QStringLiteral("0 "));
  }
}

// All three joints get the same missing rafter and haunch sections, so what a tab lists depends
// only on the haunch and member flags set afterwards. The rafter tab takes both joints of C1, the
// haunch tabs only its second, and the column tab only C1 itself.
TEST_F(ConnectUpdateDataPresenterTest, TabsSkipWhatTheyDoNotRepairAndOfferTheirKindsOfSteel) {
  // The default library holds the angles and the flats.
  ASSERT_TRUE(steel()->GetMaterialByName(QStringLiteral("Equal Angles")));
  ASSERT_TRUE(steel()->GetMaterialByName(QStringLiteral("Unequal Angles")));
  ASSERT_TRUE(steel()->GetMaterialByName(QStringLiteral("Flats")));
  ZoziRuvururMemberClass* own = Member("C1");
  ZoziRuvururMemberClass* linked = Member("C2");
  // Joints are numbered within their member: plain and haunched are joints 1 and 2 of C1, while
  // fromComp is joint 1 of C2.
  ZoziRuvururJointClass* plain = Joint(own);
  ZoziRuvururJointClass* haunched = Joint(own);
  ZoziRuvururJointClass* fromComp = Joint(linked);
  for (ZoziRuvururJointClass* j : {plain, haunched, fromComp}) {
    Defaults(j);
    MissSteel(j->rafterSteelData(), "Universal Beams", "999UB1", "300");
    MissSteel(j->rafterHaunchSteelData(), "Universal Beams", "999UB1", "300");
    MissSteel(j->columnHaunchSteelData(), "Universal Beams", "999UB1", "300");
  }
  // The flags are set both ways on every joint, so the result does not rest on what the default
  // parts apply.
  haunched->rafterHaunchSteelData()->setApplyHaunch(true);
  haunched->columnHaunchSteelData()->setApplyHaunch(true);
  plain->rafterHaunchSteelData()->setApplyHaunch(false);
  plain->columnHaunchSteelData()->setApplyHaunch(false);
  fromComp->rafterHaunchSteelData()->setApplyHaunch(false);
  fromComp->columnHaunchSteelData()->setApplyHaunch(false);
  // C2's column and its joint's rafter come from a beam/column member.
  MissSteel(own->columnSteelData(), "Universal Columns", "999UC1", "300");
  MissSteel(linked->columnSteelData(), "Universal Columns", "999UC1", "300");
  JointSteelDataFromCompClass* entry = linked->CreateAndAddDataFromComp();
  entry->columnSteelData()->setApplyMaterial(true);
  entry->FindRafterSteelDataForJoint(fromComp)->setApplyMaterial(true);
  // Checked before the tabs are built: if either were false, C2 would be listed for its missing
  // sections and the caption checks below would fail for a reason that is hard to see.
  ASSERT_TRUE(linked->useCompForColumn());
  ASSERT_TRUE(fromComp->useCompForRafter());

  auto rafter = Presenter(ConnectJointMaterialUpdateDescriptor(jet_Rafter), false);
  EXPECT_EQ(Captions(*rafter), (QStringList{QStringLiteral("C1 - (Connection joint 1)"),
                                            QStringLiteral("C1 - (Connection joint 2)")}));
  for (JointElementTypeSet kind : {jet_RafterHaunch, jet_ColumnHaunch}) {
    auto haunch = Presenter(ConnectJointMaterialUpdateDescriptor(kind), false);
    // Joint 2 is the haunched one. The others name the same missing section but do not apply a
    // haunch, so there is nothing to repair.
    EXPECT_EQ(Captions(*haunch), QStringList{QStringLiteral("C1 - (Connection joint 2)")}) << int(kind);
  }
  auto column = Presenter(ConnectMemberMaterialUpdateDescriptor(), false);
  // The column of C2 names the same missing size, but it is taken from the other member and is
  // left out.
  EXPECT_EQ(Captions(*column), QStringList{QStringLiteral("C1")});
  EXPECT_EQ(column->countText(), QStringLiteral("1 faulty mark in current job"));

  // The cleat offers angles and flats only; every other steel tab no angle.
  auto typesOf = [](const CP& p) {
    // Each list keeps its library objects beside the names. The cast holds for level 0 of a steel
    // tab only, where the objects are materials.
    QList<SteelType> types;
    for (VeskObjectClass* o : p.list(0).objects) types << static_cast<SteelMaterialClass*>(o)->typeOfSteel();
    return types;
  };
  // The cleat is broken only now, as a repair tab with no faulty joint has empty lists and would
  // show nothing of what it offers.
  MissSteel(plain->cleatSteelData(), "Equal Angles", "99x99x9EA", "300");
  auto cleat = Presenter(ConnectJointMaterialUpdateDescriptor(jet_Cleat), false);
  ASSERT_FALSE(cleat->list(0).names.isEmpty());
  for (SteelType t : typesOf(*cleat)) EXPECT_TRUE(t == EA || t == UA || t == MSF) << int(t);
  // The exact list fixes the order as well as the content: the families come sorted by name.
  EXPECT_EQ(cleat->list(0).names, (QStringList{QStringLiteral("Equal Angles"), QStringLiteral("Flats"),
                                                QStringLiteral("Unequal Angles")}));
  for (const CP* p : {rafter.get(), column.get()}) {
    ASSERT_FALSE(p->list(0).names.isEmpty());
    for (SteelType t : typesOf(*p)) EXPECT_FALSE(t == EA || t == UA) << int(t);
    // Without this, a list holding no beams at all would still pass the check for angles. Flats
    // are offered here as well as on the cleat tab.
    EXPECT_TRUE(typesOf(*p).contains(UB));
    EXPECT_TRUE(p->list(0).names.contains(QStringLiteral("Flats")));
  }
}

// Only the group is unknown to the library; M20 and 60 exist under 8.8/S, so the missing length
// has an entry to match once a group and bolt are chosen.
TEST_F(ConnectUpdateDataPresenterTest, LengthsAreListedAsWholeMillimetres) {
  ZoziRuvururJointClass* j = Joint(Member("C1"));
  Defaults(j);
  MissBolts(j->boltTopData(), "Imported", "M20", "60");
  auto p = Presenter(ConnectJointBoltUpdateDescriptor(jet_JointTopBolt), false);
  Choose(*p, 0, QStringLiteral("8.8/S"));
  Choose(*p, 1, QStringLiteral("M20"));
  const CP::List& lengths = p->list(2);
  ASSERT_FALSE(lengths.names.isEmpty());
  EXPECT_TRUE(lengths.names.contains(QStringLiteral("60")));
  // Names and objects run in step by index, and each name is the bare size: a length of 60 reads
  // "60", with no unit.
  for (int i = 0; i < lengths.names.size(); ++i)
    EXPECT_EQ(lengths.names[i], QString::number(static_cast<VeskBoltLengthClass*>(lengths.objects[size_t(i)])->size()));
  // The missing length's own name is taken by the nearest entry.
  EXPECT_EQ(lengths.text(), QStringLiteral("60"));
}

// The slots run group, bolt, length. Ticking the length gives off, off, on; ticking the group
// turns all three on and locks the lower two; unticking it returns to off, off, on, not to all
// off.
TEST_F(ConnectUpdateDataPresenterTest, ReplaceModeTicksTakeTheLowerSlotsAlongAndGiveTheirFlagsBack) {
  ZoziRuvururMemberClass* m = Member("C1");
  Defaults(Joint(m));
  auto p = Presenter(ConnectJointBoltUpdateDescriptor(jet_JointTopBolt), true);
  // Replace mode takes sound joints as well, so the joint counts although it misses nothing, and
  // the word faulty is dropped.
  EXPECT_EQ(p->countText(), QStringLiteral("1 mark joint in current job"));
  for (int l = 0; l < 3; ++l) {
    EXPECT_FALSE(p->list(l).enabled) << "nothing to replace before a tick";
    EXPECT_TRUE(p->tick(l).visible);
    EXPECT_FALSE(p->edit(l).missing);
  }
  EXPECT_EQ(p->edit(0).caption, QStringLiteral("Bolt group name"));
  EXPECT_FALSE(p->canUpdate());

  // The lowest slot has nothing beneath it, so its tick opens its own list and leaves the group
  // list closed.
  p->SetReplaceTick(2, true);
  EXPECT_TRUE(p->list(2).enabled);
  EXPECT_FALSE(p->list(0).enabled);
  p->SetReplaceTick(0, true);
  for (int l = 0; l < 3; ++l) {
    EXPECT_TRUE(p->tick(l).checked) << l;
    // Only the group's tick can still be changed; the bolt and length must follow a change of
    // group and cannot be unticked on their own.
    EXPECT_EQ(p->tick(l).enabled, l == 0) << l;
    EXPECT_TRUE(p->list(l).enabled) << l;
  }
  p->SetReplaceTick(0, false);
  EXPECT_FALSE(p->replaceFlags().slot[0]);
  EXPECT_FALSE(p->replaceFlags().slot[1]);
  EXPECT_TRUE(p->replaceFlags().slot[2]) << "the length tick held before the group's";
  EXPECT_TRUE(p->tick(1).enabled);
  EXPECT_TRUE(p->tick(2).enabled);
  EXPECT_TRUE(p->tick(2).checked);
}

TEST_F(ConnectUpdateDataPresenterTest, ReplaceModeWeldNeedsAnotherWeldAndReplacesEveryJointUsingIt) {
  ZoziRuvururMemberClass* m = Member("C1");
  ZoziRuvururJointClass* a = Joint(m);
  ZoziRuvururJointClass* b = Joint(m);
  for (ZoziRuvururJointClass* j : {a, b}) {
    Defaults(j);
    // Set by name on both joints, so they share one weld whatever the settings' default is, and
    // one Update can reach both.
    j->rafterSteelData()->flangeWeldData()->setWeldName(QStringLiteral("E48XX SP"));
  }
  auto p = Presenter(ConnectJointWeldUpdateDescriptor(jet_RafterFlangeWeld), true);
  ASSERT_EQ(p->itemCaptions().size(), 2);
  EXPECT_EQ(p->edit(0).text, QStringLiteral("E48XX SP"));
  // The tick comes first, because in replace mode a list stays disabled until its slot is ticked.
  p->SetReplaceTick(0, true);
  EXPECT_EQ(p->list(0).text(), QStringLiteral("E48XX SP")) << "the current weld is preselected";
  EXPECT_FALSE(p->canUpdate()) << "the weld it has already";
  EXPECT_EQ(p->sameCountText(), QStringLiteral("2 mark joints to be updated"));
  Choose(*p, 0, QStringLiteral("W50X GP"));
  EXPECT_TRUE(p->canUpdate());
  p->Update();
  for (ZoziRuvururJointClass* j : {a, b})
    EXPECT_EQ(j->rafterSteelData()->flangeWeldData()->weldName(), QStringLiteral("W50X GP"));
  // The replacement chosen is remembered under the weld it replaced.
  const MatchMissingWeldClass* remembered = welds()->FindMatchMissingWeld(QStringLiteral("E48XX SP"), false);
  // Replacing writes to the same match table as repairing, here under a weld the library still
  // has.
  ASSERT_TRUE(remembered);
  EXPECT_EQ(remembered->replName(), QStringLiteral("W50X GP"));
}

// The items of this tab are members, so a mark without any joint is listed, its caption is the
// bare mark name and the texts count marks instead of mark joints.
TEST_F(ConnectUpdateDataPresenterTest, ReplaceModeMemberColumnCountsMarks) {
  Member("C1");
  auto p = Presenter(ConnectMemberMaterialUpdateDescriptor(), true);
  EXPECT_EQ(p->countText(), QStringLiteral("1 mark in current job"));
  EXPECT_EQ(p->currentCaption(), QStringLiteral("C1"));
  EXPECT_EQ(p->sameCountText(), QStringLiteral("1 mark to be updated"));
}

}  // namespace
