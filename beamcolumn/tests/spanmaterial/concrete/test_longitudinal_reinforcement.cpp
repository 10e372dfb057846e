// The longitudinal reinforcement of a concrete span: bar groups with their
// faces and bars, kept through XML and snapshots, the flat list of bars,
// the extent of a group along the member and the hooks by which library
// replacement and repair reach every bar.
#include <QRegularExpression>

#include "BeamColumnTestSupport.h"
#include "MemberSpanConcreteData.h"
#include "VeskCompMemberInterfaces.h"
#include "VeskCompReinforcement.h"
#include "VeskPaintBox.h"
#include "VeskSystemData.h"

using namespace beamcolumn_test;

namespace longitudinal_reinforcement_test {

// The member and span a concrete span's data lies in.
class ReinforcedMember : public VeskObjectClass, public IVeskCompMember {
 public:
  using VeskObjectClass::VeskObjectClass;
  // The span's data asks its member for these answers. The tests here change just two of them,
  // allSpans and length's choice between span and member; the others are fixed, neutral values so
  // that they cannot sway an extent or a bar length.
  DesignMethodTypeSet markDesignMethod() const override { return DesignMethodTypeSet{}; }
  int structuralApplication() const override { return 0; }
  bool hasCantilever() const override { return false; }
  bool hasNotchWallStud() const override { return false; }
  double notchEModifier() const override { return 1; }
  QString markName() const override { return QStringLiteral("B1"); }
  double memberRotation() const override { return 0; }
  bool applyMaterialToAllSpans() const override { return allSpans; }
  double GetWebbedBeamBlockingSpacing(const QString&) const override { return 0; }
  double memberLength() const override { return length; }
  bool allSpans = false;
  double length = 9000;
};

// The ends are public fields, so a test can move them although SetUp has already hung the concrete
// data below this span. They are positions along the member, not lengths: the section analysis
// case runs from 1000 to 4000.
class ReinforcedSpan : public VeskObjectClass, public IVeskCompMemberSpan {
 public:
  using VeskObjectClass::VeskObjectClass;
  void FixUpCrossingData() override {}
  double GetWebbedBeamBlockingSpacing(const QString&) const override { return 0; }
  // Derived from the two ends, so length and position cannot disagree: ends at 1000 and 4000 give
  // 3000, and 0 with 3000.4 gives the fraction that the bar length case rounds.
  double spanLength() const override { return jOn - iOn; }
  double IOnLength() const override { return iOn; }
  double JOnLength() const override { return jOn; }
  double iOn = 0, jOn = 6000;
};

// The order the flat list follows within a group. The values also serve as numbers in
// BuildTwoGroups, where bsgt_User counts as 4, so reordering the enumeration would move the bars
// whose coordinates the section analysis case expects.
constexpr BarSubgroupTypeSet kFaces[] = {bsgt_Bottom, bsgt_Left, bsgt_Top, bsgt_Right, bsgt_User};

// One line per group, face and bar: what a copy must keep.
QStringList Describe(const VeskCompReinforcementClass& r) {
  QStringList out;
  for (const auto& g : r.barGroupList()) {
    const LongitudinalBarGroupSaveDataType& d = g->groupData;
    // Read from the saved data itself rather than through the group's getters, so that a getter
    // which derives its answer cannot hide a field lost in a copy. Chained arg calls fill the
    // lowest marker still open, so the values must stay in the order of the markers.
    out << QStringLiteral("group %1 shape %2 pos %3 loc %4 start %5 ref %6,%7 bl %8,%9 tr %10,%11 d %12 w %13 "
                          "s %14 l %15 so %16 eo %17")
               .arg(g->name())
               .arg(int(d.ShapeType))
               .arg(int(d.GroupPositionType))
               .arg(int(d.GroupLocationType))
               .arg(int(d.StartPositionType))
               .arg(d.ReferencePoint.X)
               .arg(d.ReferencePoint.Y)
               .arg(d.CoverPointBL.X)
               .arg(d.CoverPointBL.Y)
               .arg(d.CoverPointTR.X)
               .arg(d.CoverPointTR.Y)
               .arg(d.Depth)
               .arg(d.Width)
               .arg(d.Start)
               .arg(d.Length)
               .arg(d.StartOffset)
               .arg(d.EndOffset);
    // Both ends are cast to their common base to fit one list. The class name in the line tells
    // left from right, so two ends swapped by a copy show up as a difference.
    for (const BarGroupEndConditionsClass* e :
         {static_cast<BarGroupEndConditionsClass*>(g->leftEndConditions()),
          static_cast<BarGroupEndConditionsClass*>(g->rightEndConditions())})
      out << QStringLiteral(" end %1 %2 %3 %4 %5")
                 .arg(e->ClassInfo().className)
                 .arg(int(e->endConditionType()))
                 .arg(e->bendLength())
                 .arg(e->bendRadius())
                 .arg(e->bendAngle());
    // Every face is described whatever the group's shape, since a line group keeps the settings of
    // faces it does not use. GetSubgroup is dereferenced unchecked, so each group must hold all
    // five faces.
    for (BarSubgroupTypeSet face : kFaces) {
      const VeskCompReinforcementDataClass* f = g->GetSubgroup(face);
      out << QStringLiteral(" face %1 count %2 dist %3 angle %4 %5/%6/%7")
                 .arg(f->ClassInfo().className)
                 .arg(f->barCount())
                 .arg(f->barDistance())
                 .arg(f->angle())
                 .arg(f->reinforcementMaterialData.MaterialName.ToString())
                 .arg(f->reinforcementMaterialData.MaterialSizeName.ToString())
                 .arg(f->reinforcementMaterialData.MaterialGradeName.ToString());
      // A bar whose size is not linked prints a dash, so a copy that has its names but not its
      // links differs from the source. Copies therefore get their FixUp before they are compared.
      for (const auto& b : f->barList())
        out << QStringLiteral("  bar %1 %2 #%3 at %4,%5 size %6 bend %7")
                   .arg(b->ClassInfo().className)
                   .arg(b->name())
                   .arg(b->number())
                   .arg(b->referencePoint().X)
                   .arg(b->referencePoint().Y)
                   .arg(b->materialSize() ? b->materialSize()->name() : QStringLiteral("-"))
                   .arg(b->bendAngle());
    }
  }
  return out;
}

// The fixture's objects hang in a chain from job to member to span to concrete data, each built
// with the one before as its parent. Groups and bars are reached through the concrete data,
// library materials through the job.
class LongitudinalReinforcementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    bars = job.AddSteel(QStringLiteral("Bars"), RB, QStringLiteral("N16"), QStringLiteral("500"));
    bars->GetSize(1)->setDepth(16);
    // The second size gives the tests something to tell apart from N16. A new size already has a
    // first grade, which only needs the name that GiveMaterial will ask for.
    SteelMaterialSizeClass* n20 = bars->CreateAndAddSize();
    n20->setName(QStringLiteral("N20"));
    n20->setDepth(20);
    n20->GetGrade(1)->setName(QStringLiteral("500"));
    member = std::make_unique<ReinforcedMember>(&job);
    span = std::make_unique<ReinforcedSpan>(member.get());
    concrete = std::make_unique<MemberSpanConcreteDataClass>(span.get());
  }
  VeskCompReinforcementClass& reinforcement() { return *concrete->reinforcement(); }

  // Names come first and FixUp last, because FixUp is what turns the three names into links to the
  // library. A size the library lacks, such as N99, leaves the link empty, and the repair case
  // builds its lacking bars that way. Works on a bar and on a face's own material alike.
  static void GiveMaterial(VeskReinforcementMaterialClass& m, const QString& size = QStringLiteral("N16")) {
    m.reinforcementMaterialData.MaterialName.Assign(QStringLiteral("Bars"));
    m.reinforcementMaterialData.MaterialSizeName.Assign(size);
    m.reinforcementMaterialData.MaterialGradeName.Assign(QStringLiteral("500"));
    m.FixUp();
  }
  // Adds to one face only and does not call UpdateBarList itself; a caller that reads the flat
  // list afterwards has to see to that, as BuildTwoGroups does once at its end.
  static LongitudinalBarClass* AddBar(LongitudinalBarGroupClass* g, BarSubgroupTypeSet face, int x, int y,
                                      const QString& size = QStringLiteral("N16")) {
    VeskCompReinforcementDataClass* data = g->GetSubgroup(face);
    LongitudinalBarClass* bar = data->CreateAndAddLongitudinalBar();
    // The name is asked for from the face, not from the group, so numbering starts again on each
    // face: every face of the rectangle gets its own Bar_1, and the second bottom bar of the line
    // becomes Bar_2.
    bar->setName(data->GetNextLongitudinalBarName(QStringLiteral("Bar")));
    bar->setReferencePoint({x, y});
    GiveMaterial(*bar, size);
    return bar;
  }
  // A rectangle group with one bar on each face and a line group with two
  // bottom bars and a user bar; the flat list made.
  void BuildTwoGroups() {
    // No shape is set here because a new group is a rectangle already.
    rectangle = reinforcement().CreateAndAddBarGroup();
    rectangle->setName(QStringLiteral("Main"));
    // The face's value spreads the bars so that no two share a position: the user bar, with value
    // 4, lies at 40 + 10 x 4 = 80 and 40 + 20 x 4 = 120.
    for (BarSubgroupTypeSet face : kFaces) AddBar(rectangle, face, 40 + 10 * face, 40 + 20 * face);
    line = reinforcement().CreateAndAddBarGroup();
    line->setName(QStringLiteral("Line"));
    // The shape has to be set before the bars are added, since a change of shape clears the bars
    // on the four generated faces.
    line->setShapeType(bgt_Line);
    AddBar(line, bsgt_Bottom, 50, 300);
    AddBar(line, bsgt_Bottom, 150, 300, QStringLiteral("N20"));
    AddBar(line, bsgt_User, 100, 200);
    // Five bars of the rectangle and three of the line make the 8 that the later counts start
    // from.
    reinforcement().UpdateBarList();
  }
  // Goes through the flat list and reads each bar's group, class and name, so a stale pointer left
  // in the list is really followed and not just counted.
  QStringList FlatNames() {
    QStringList names;
    for (LongitudinalBarClass* bar : reinforcement().barList())
      names << bar->group()->name() + "/" + bar->ClassInfo().className + "/" + bar->name();
    return names;
  }

  // Members are destroyed in reverse order of declaration, so the concrete data goes first, then
  // span, member and job. Keep this order: each object holds the one above it as its parent.
  TestCompJobClass job;
  SteelMaterialClass* bars = nullptr;
  std::unique_ptr<ReinforcedMember> member;
  std::unique_ptr<ReinforcedSpan> span;
  std::unique_ptr<MemberSpanConcreteDataClass> concrete;
  // Borrowed pointers to groups that the reinforcement owns. They are null until BuildTwoGroups
  // has run and must not be used once RemoveBarGroup has been called on them.
  LongitudinalBarGroupClass* rectangle = nullptr;
  LongitudinalBarGroupClass* line = nullptr;
};

TEST_F(LongitudinalReinforcementTest, ANewGroupWritesNoAttributesAndItsSevenChildrenInOrder) {
  LongitudinalBarGroupClass* group = reinforcement().CreateAndAddBarGroup();
  EXPECT_EQ(group->number(), 1);
  EXPECT_TRUE(Attributes(*group).isEmpty()) << Attributes(*group).keys().join(',').toStdString();
  const QString xml = ToXML(*group);
  QStringList children;
  // A line break, exactly two spaces and an opening tag match direct children only: deeper
  // elements are indented further, and a closing tag has a slash where the pattern wants a word
  // character.
  const QRegularExpression element(QStringLiteral("\\n  <(\\w+)"));
  for (auto it = element.globalMatch(xml); it.hasNext();) children << it.next().captured(1);
  EXPECT_EQ(children, QStringList({"VeskCompBottomReinforcementDataClass", "VeskCompLeftReinforcementDataClass",
                                   "VeskCompTopReinforcementDataClass", "VeskCompRightReinforcementDataClass",
                                   "VeskCompUserReinforcementDataClass", "BarGroupLeftEndConditionsClass",
                                   "BarGroupRightEndConditionsClass"}))
      << xml.toStdString();

  // The text holds no attributes for the group, so whatever is read back comes from the defaults
  // of a fresh object. This guards the pairing: a default changed for writing but not for reading
  // would alter old files silently.
  auto read = FromXML<LongitudinalBarGroupClass>(xml);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->shapeType(), bgt_Rectangle);
  EXPECT_EQ(read->length(), 200);
  EXPECT_EQ(read->startPositionType(), bspt_BottomLeft);
  EXPECT_EQ(read->leftEndConditions()->endConditionType(), bgect_Straight);

  // Reals within 1e-6 of their default are not written.
  group->setLength(200.0000005);
  // Assigned directly as well, so that the stored value surely differs from 200 by 5e-7, whatever
  // the setter does with so small a change. The attribute must still be left out.
  group->groupData.Length = 200.0000005;
  EXPECT_FALSE(Attributes(*group).contains(QStringLiteral("Length")));
  group->setLength(250);
  group->setReferencePoint({30, -5});
  group->setGroupLocationType(glt_Offset);
  // One value of each kind: a real without trailing zeros, a point as two numbers with a space
  // between, and an enumeration by its name rather than its number.
  const auto attributes = Attributes(*group);
  EXPECT_EQ(attributes.value(QStringLiteral("Length")), QStringLiteral("250"));
  EXPECT_EQ(attributes.value(QStringLiteral("ReferencePoint")), QStringLiteral("30 -5"));
  EXPECT_EQ(attributes.value(QStringLiteral("GroupLocationType")), QStringLiteral("glt_Offset"));
}

TEST_F(LongitudinalReinforcementTest, GroupsFacesAndBarsSurviveXMLAndSnapshots) {
  BuildTwoGroups();
  rectangle->setGroupPositionType(gpt_CoverPoints);
  rectangle->setCoverPointBL({40, 45});
  rectangle->setCoverPointTR({35, 30});
  rectangle->setGroupLocationType(glt_Offset);
  rectangle->setStartOffset(100);
  rectangle->setEndOffset(50);
  rectangle->setDepth(320.5);
  rectangle->setWidth(220);
  rectangle->leftEndConditions()->setEndConditionType(bgect_Hook);
  rectangle->leftEndConditions()->setBendLength(120);
  rectangle->leftEndConditions()->setBendRadius(48);
  rectangle->leftEndConditions()->setBendAngle(30);
  GiveMaterial(*rectangle->bottomReinforcementData(), QStringLiteral("N20"));
  rectangle->bottomReinforcementData()->setBarCount(4);
  // A line keeps the settings of the faces it does not use.
  line->leftReinforcementData()->setBarCount(5);
  line->topReinforcementData()->setAngle(30);
  // Clears the two generated bottom bars of the line, so 8 bars become 6. The bar added next makes
  // 7, and it has to come after this call or it would be cleared too.
  line->setStartPositionType(bspt_TopRight);
  AddBar(line, bsgt_Bottom, 60, 310);
  line->bottomReinforcementData()->GetBar(1)->setBendAngle(40.5);
  concrete->setMinimumCover(30);
  // Gives the source the numbers a loader would give, because Describe prints them and the copy
  // from XML is renumbered below.
  reinforcement().RenumberComponents();
  const QStringList expected = Describe(reinforcement());
  // Bar lines begin with two spaces, face and end lines with one, so the filter counts bars alone.
  // The count keeps the comparison below from passing on two empty lists.
  EXPECT_EQ(expected.filter(QStringLiteral("  bar")).size(), 7);

  auto fromXML = ReadBack<MemberSpanConcreteDataClass>(*concrete);
  ASSERT_TRUE(fromXML);
  // The parent is set before FixUp, which needs the way up through the span to find the library
  // that the bars' names refer to.
  fromXML->setParent(span.get());
  fromXML->FixUp();
  fromXML->RenumberComponents();  // numbers are not in the file; the loader renumbers
  EXPECT_EQ(Describe(*fromXML->reinforcement()), expected);
  EXPECT_EQ(fromXML->reinforcement()->numberOfBars(), 7) << "the fix-up makes the flat list";
  EXPECT_TRUE(fromXML->reinforcement()->GetBar(1)->isSet()) << "bars link their names";
  EXPECT_EQ(fromXML->minimumCover(), 30);

  // The snapshot is given its parent at once and is not renumbered, yet must match the same text:
  // unlike the file, it carries the numbers with it.
  auto snapshot = SnapshotCopy<MemberSpanConcreteDataClass>(*concrete, span.get());
  ASSERT_TRUE(snapshot);
  snapshot->FixUp();
  EXPECT_EQ(Describe(*snapshot->reinforcement()), expected);
  EXPECT_EQ(snapshot->reinforcement()->numberOfBars(), 7);
}

TEST_F(LongitudinalReinforcementTest, TheReinforcementIsTheSpanDatasFirstChildAndPastingReplacesTheTargetsGroups) {
  BuildTwoGroups();
  const QString xml = ToXML(*concrete);
  EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<MemberSpanConcreteDataClass[^>]*>\\s*<VeskCompReinforcementClass"))))
      << xml.toStdString();

  // The target starts with a group, a bar and a spacing of its own. If the paste added to its
  // groups instead of replacing them, the flat list would hold 9 bars and not 8.
  auto target = std::make_unique<MemberSpanConcreteDataClass>(span.get());
  target->setMinimumSpacing(40);
  LongitudinalBarGroupClass* old = target->reinforcement()->CreateAndAddBarGroup();
  old->setName(QStringLiteral("Old"));
  AddBar(old, bsgt_User, 1, 1);
  target->reinforcement()->UpdateBarList();
  concrete->PastePropertiesTo(target.get(), true);
  target->FixUp();  // a paste copies names; the caller links them
  EXPECT_EQ(Describe(*target->reinforcement()), Describe(reinforcement()));
  EXPECT_EQ(target->reinforcement()->numberOfBars(), 8);
  EXPECT_EQ(target->minimumSpacing(), 40) << "cover and spacing stay the target's";
}

TEST_F(LongitudinalReinforcementTest, NextNamesSkipTakenOnesWithoutRegardToCase) {
  auto& r = reinforcement();
  LongitudinalBarGroupClass* a = r.CreateAndAddBarGroup();
  // Lower case on purpose: were the comparison exact, this name would not count as taken and the
  // next name would be Group_1 instead of Group_3.
  a->setName(QStringLiteral("group_1"));
  r.CreateAndAddBarGroup()->setName(QStringLiteral("Group_2"));
  EXPECT_EQ(r.GetNextBarGroupName(QStringLiteral("Group")), QStringLiteral("Group_3"));
  EXPECT_TRUE(r.BarGroupNameAlreadyExists(QStringLiteral("GROUP_1"), nullptr));
  EXPECT_FALSE(r.BarGroupNameAlreadyExists(QStringLiteral("GROUP_1"), a)) << "the group itself is skipped";

  VeskCompReinforcementDataClass* top = a->topReinforcementData();
  for (const char* n : {"top bar _1", "Top Bar _3"}) top->CreateAndAddLongitudinalBar()->setName(QString::fromLatin1(n));
  // The lowest free number is taken, not the highest plus one: 1 and 3 are used, so the answer is
  // 2.
  EXPECT_EQ(top->GetNextLongitudinalBarName(QStringLiteral("Top Bar ")), QStringLiteral("Top Bar _2"));
  // Numbers follow the order of adding and start at 1, independent of the number in the name: the
  // second bar is named with a 3. Asking for bar 0 gives null.
  EXPECT_EQ(top->GetBar(2)->number(), 2);
  EXPECT_EQ(top->GetBar(0), nullptr);
}

TEST_F(LongitudinalReinforcementTest, TheFlatListFollowsGroupAndFaceOrderAndNeverHoldsAFreedBar) {
  BuildTwoGroups();
  EXPECT_EQ(FlatNames(), QStringList({"Main/BottomLongitudinalBarClass/Bar_1", "Main/LeftLongitudinalBarClass/Bar_1",
                                      "Main/TopLongitudinalBarClass/Bar_1", "Main/RightLongitudinalBarClass/Bar_1",
                                      "Main/UserLongitudinalBarClass/Bar_1", "Line/BottomLongitudinalBarClass/Bar_1",
                                      "Line/BottomLongitudinalBarClass/Bar_2", "Line/UserLongitudinalBarClass/Bar_1"}));

  // Each removal rebuilds the list at once; reading a freed bar would be
  // caught by the address sanitizer.
  line->bottomReinforcementData()->RemoveLongitudinalBar(line->bottomReinforcementData()->GetBar(1));
  EXPECT_EQ(FlatNames().size(), 7);
  // A circle drops the rectangle's four generated bars and leaves its user bar: 7 - 4 = 3. Bar_2
  // of the line also shows that a removal does not rename the bars that stay.
  rectangle->setShapeType(bgt_Circle);
  EXPECT_EQ(FlatNames(), QStringList({"Main/UserLongitudinalBarClass/Bar_1", "Line/BottomLongitudinalBarClass/Bar_2",
                                      "Line/UserLongitudinalBarClass/Bar_1"}));
  // Made current first, so that its removal has to move the current group and cannot leave a
  // pointer to a freed one.
  reinforcement().setCurrentBarGroup(line);
  reinforcement().RemoveBarGroup(line);
  EXPECT_EQ(FlatNames(), QStringList({"Main/UserLongitudinalBarClass/Bar_1"}));
  EXPECT_EQ(reinforcement().currentBarGroup(), rectangle) << "a removed current group falls back to the first";
  // The object's class decides which face it replaces, and the group takes ownership. It is built
  // without a parent, so the group has to set itself as parent, and the old face's bar must leave
  // the flat list.
  rectangle->RestoreObject(std::make_unique<VeskCompUserReinforcementDataClass>(nullptr));
  EXPECT_EQ(reinforcement().numberOfBars(), 0) << "a face read in place of another drops its bars";
  EXPECT_EQ(rectangle->userReinforcementData()->parent(), rectangle);
  reinforcement().RemoveBarGroup(rectangle);
  EXPECT_EQ(reinforcement().currentBarGroup(), nullptr);
}

TEST_F(LongitudinalReinforcementTest, ANewShapeOrStartCornerClearsOnlyTheGeneratedBars) {
  BuildTwoGroups();
  rectangle->setShapeType(bgt_Rectangle);
  rectangle->setStartPositionType(bspt_BottomLeft);
  EXPECT_EQ(reinforcement().numberOfBars(), 8) << "the present values keep the bars";
  rectangle->ReSetModified();
  // A corner other than the present one clears the line's two bottom bars but not its user bar,
  // which was placed by hand and does not depend on where generation starts.
  line->setStartPositionType(bspt_TopLeft);
  EXPECT_EQ(line->bottomReinforcementData()->numberOfBars(), 0);
  EXPECT_EQ(line->userReinforcementData()->numberOfBars(), 1);
  EXPECT_TRUE(reinforcement().modified());
  rectangle->setShapeType(bgt_Line);
  for (BarSubgroupTypeSet face : {bsgt_Bottom, bsgt_Left, bsgt_Top, bsgt_Right})
    EXPECT_EQ(rectangle->GetSubgroup(face)->numberOfBars(), 0) << face;
  EXPECT_EQ(rectangle->userReinforcementData()->numberOfBars(), 1);
  // One user bar from each group is left of the 8: two went with the line's start corner and four
  // with the rectangle's shape.
  EXPECT_EQ(reinforcement().numberOfBars(), 2);
}

TEST_F(LongitudinalReinforcementTest, ExtentAlongTheMember) {
  LongitudinalBarGroupClass* g = reinforcement().CreateAndAddBarGroup();
  const struct {
    BarGroupLocationTypeSet type;
    bool allSpans;
    double start, length;
  } cases[] = {
      // span 6000 long, member 9000; offsets 100 and 50, Start 500, Length 200
      {glt_FitFull, false, 0, 6000},
      {glt_FitFull, true, 0, 9000},
      {glt_Offset, false, 100, 5850},  // 6000 - 100 - 50
      {glt_Offset, true, 100, 8850},   // 9000 - 100 - 50
      {glt_StartLength, false, 500, 200},
  };
  // All settings are made once, before the loop. Each location type picks those it uses: a full
  // fit ignores offsets and start, the offset type subtracts both offsets, and start with length
  // takes 500 and the default 200 as they stand.
  g->setStartOffset(100);
  g->setEndOffset(50);
  g->setStart(500);
  for (const auto& c : cases) {
    member->allSpans = c.allSpans;
    g->setGroupLocationType(c.type);
    EXPECT_EQ(g->actualStart(), c.start) << int(c.type) << c.allSpans;
    EXPECT_EQ(g->actualLength(), c.length) << int(c.type) << c.allSpans;
    // The limit follows the choice between span and member alone, not the location type.
    EXPECT_EQ(g->startMax(), c.allSpans ? 9000 : 6000);
  }
  // Built without a parent, so there is no span or member to ask. The lengths must come out as 0
  // and the lookup must not follow a null parent.
  LongitudinalBarGroupClass loose(nullptr);
  EXPECT_EQ(loose.actualLength(), 0) << "no member, no full length";
  EXPECT_EQ(loose.lengthMax(), 0);
}

TEST_F(LongitudinalReinforcementTest, GroupsOverlapAlongTheMemberWhenTheyShareAnyPoint) {
  LongitudinalBarGroupClass* a = reinforcement().CreateAndAddBarGroup();
  LongitudinalBarGroupClass* b = reinforcement().CreateAndAddBarGroup();
  a->setGroupLocationType(glt_StartLength);
  b->setGroupLocationType(glt_StartLength);
  const struct {
    double aStart, aLength, bStart, bLength;
    bool overlap;
  } cases[] = {
      {0, 3000, 3000, 3000, true},   // touching end to start
      {0, 2999, 3000, 3000, false},  // a gap of 1 mm
      {1000, 500, 1000, 500, true},  // the same extent
      {0, 6000, 2000, 100, true},    // b inside a
      {2000, 100, 0, 6000, true},    // a inside b
      {0, 1000, 1000.000001, 500, true},
  };
  // Each case is asked both ways round, since the answer must not depend on which group asks. The
  // last one leaves a gap of a millionth, which counts as touching.
  for (const auto& c : cases) {
    a->setStart(c.aStart);
    a->setLength(c.aLength);
    b->setStart(c.bStart);
    b->setLength(c.bLength);
    EXPECT_EQ(a->GroupOverlappingAlongX(b), c.overlap) << c.aStart << " " << c.aLength << " / " << c.bStart;
    EXPECT_EQ(b->GroupOverlappingAlongX(a), c.overlap);
  }
  // The last case left the group starting at 0, so this asks for a point just before it: a single
  // distance has the same tolerance as two extents.
  EXPECT_TRUE(a->IsDistanceOnGroup(a->start() - 1e-6));
}

TEST_F(LongitudinalReinforcementTest, ABarRunsOverItsGroupsRoundedLengthPlusItsFacesOffsets) {
  span->jOn = 3000.4;
  LongitudinalBarGroupClass* g = reinforcement().CreateAndAddBarGroup();
  LongitudinalBarClass* bar = AddBar(g, bsgt_Bottom, 40, 40);
  // Offsets of a face lengthen its bars beyond the group, whereas those of a group with glt_Offset
  // shorten it. The group's length is rounded before they are added, so the result is 3300 and not
  // 3300.4.
  g->bottomReinforcementData()->setStartOffset(100);
  g->bottomReinforcementData()->setEndOffset(200);
  EXPECT_EQ(bar->barLength(), 3300);  // round(3000.4) + 100 + 200
  // A unit length above 0 takes the place of the computed length. Setting 0 through the group
  // switches it off again on every bar, also on one that was set directly.
  bar->setBarUnitLength(500);
  EXPECT_EQ(bar->barLength(), 500);
  g->SetBarsUnitLength(0);
  EXPECT_EQ(bar->barLength(), 3300);
}

TEST_F(LongitudinalReinforcementTest, ReplacementAndRepairReachTheBarsOfOneFaceInEveryGroup) {
  BuildTwoGroups();
  SteelMaterialClass* other = job.AddSteel(QStringLiteral("Other bars"), RB, QStringLiteral("N16"), QStringLiteral("500"));
  MaterialDataSetClass set(nullptr), newSet(nullptr);
  // The set to look for is taken from an existing bar, so it matches the names and links of the
  // library material as the bars hold them.
  rectangle->bottomReinforcementData()->GetBar(1)->UpdateCurrentDataSet(set);
  newSet.setMaterialType(smt_Steel);
  newSet.setMaterialName(other->name());
  ReplaceMaterialDataRecord record;
  record.SpanMaterialType = smt_Steel;
  // Only the material is asked to change. The line's second bar was N20, a size the new material
  // does not have, so it ends up as N16.
  record.ReplaceMaterial = true;
  reinforcement().ReplaceReinforcementBarData(set, newSet, bsgt_Bottom, record);
  EXPECT_EQ(rectangle->bottomReinforcementData()->GetBar(1)->material(), other);
  EXPECT_EQ(line->bottomReinforcementData()->GetBar(2)->material(), other);
  EXPECT_EQ(line->bottomReinforcementData()->GetBar(2)->materialSize()->name(), QStringLiteral("N16"))
      << "the new material's closest size";
  EXPECT_EQ(rectangle->topReinforcementData()->GetBar(1)->material(), bars) << "another face stays";
  EXPECT_EQ(line->userReinforcementData()->GetBar(1)->material(), bars);

  // Repair: bars whose size the library lacked take the size chosen for it.
  LongitudinalBarClass* lacking = AddBar(line, bsgt_User, 10, 10, QStringLiteral("N99"));
  // Lacks the same size as the user bar, so only the face passed to the repair can tell the two
  // apart.
  LongitudinalBarClass* lackingTop = AddBar(rectangle, bsgt_Top, 10, 10, QStringLiteral("N99"));
  EXPECT_TRUE(reinforcement().GetHasMissingBarData(bsgt_User));
  EXPECT_FALSE(reinforcement().GetHasMissingBarData(bsgt_Bottom));
  EXPECT_TRUE(line->hasMissingBarsData());
  MaterialDataSetClass current(nullptr), missing(nullptr), chosen(nullptr);
  lacking->UpdateCurrentDataSet(current);
  missing.setData = lacking->missingData()->setData;
  chosen.setMaterialType(smt_Steel);
  // For a steel set the code name stands for the size: N20 given here is the size the repaired bar
  // ends up with.
  chosen.setMaterialCodeName(QStringLiteral("N20"));
  chosen.setGradeName(QStringLiteral("500"));  // the grade went missing with the size
  reinforcement().UpdateMissingReinforcementBarData(current, missing, bsgt_User, chosen);
  EXPECT_EQ(lacking->materialSize()->name(), QStringLiteral("N20"));
  EXPECT_FALSE(reinforcement().GetHasMissingBarData(bsgt_User));
  EXPECT_EQ(lackingTop->materialSize(), nullptr) << "the top face was not asked";
  // The top face is now asked for and does hold a lacking bar, so the concrete type is the one
  // thing that keeps it from being repaired.
  current.setMaterialType(smt_Concrete);
  reinforcement().UpdateMissingReinforcementBarData(current, missing, bsgt_Top, chosen);
  EXPECT_EQ(lackingTop->materialSize(), nullptr) << "only a steel set repairs bars";
}

TEST_F(LongitudinalReinforcementTest, ABarLinksItsMissingNamesOnceTheLibraryHasThem) {
  LongitudinalBarGroupClass* g = reinforcement().CreateAndAddBarGroup();
  LongitudinalBarClass* bar = g->userReinforcementData()->CreateAndAddLongitudinalBar();
  bar->reinforcementMaterialData.MaterialName.Assign(QStringLiteral("Imported bars"));
  bar->reinforcementMaterialData.MaterialSizeName.Assign(QStringLiteral("N12"));
  bar->reinforcementMaterialData.MaterialGradeName.Assign(QStringLiteral("250"));
  bar->FixUp();
  ASSERT_TRUE(bar->hasMissingData());
  // A bar without links has nothing to compare, so it counts as different from a linked one.
  EXPECT_FALSE(bar->HasSameMaterial(*AddBar(g, bsgt_User, 0, 0)));
  job.AddSteel(QStringLiteral("Imported bars"), RB, QStringLiteral("N12"), QStringLiteral("250"));
  // Looks up the names the bar has kept, so the material must be in the job before this call.
  bar->FixUpMissingData();
  EXPECT_TRUE(bar->isSet());
  EXPECT_FALSE(bar->hasMissingData());
  EXPECT_EQ(bar->materialSize()->name(), QStringLiteral("N12"));
  LongitudinalBarClass* twin = g->userReinforcementData()->CreateAndAddLongitudinalBar();
  bar->PasteMaterialPropertiesTo(twin);
  twin->FixUp();
  EXPECT_TRUE(bar->HasSameMaterial(*twin));
}

TEST_F(LongitudinalReinforcementTest, FaceDataTakeTheSettingsDefaultBarsAndTheSpansLibrary) {
  VeskSystemDataClass settings(nullptr);
  VeskReinforceDefaultMaterialClass* defaults = settings.materialSystemData()->reinforceMaterial();
  ASSERT_TRUE(defaults);
  defaults->setMaterialName(QStringLiteral("Bars"));
  // N20 and not N16, the library's first size, so that a face which merely fell back to the first
  // entry would be noticed.
  defaults->setMaterialSizeName(QStringLiteral("N20"));
  defaults->setMaterialGradeName(QStringLiteral("500"));
  LongitudinalBarGroupClass* g = reinforcement().CreateAndAddBarGroup();
  g->UpdateDefaultMaterialData(&settings);
  // The settings supply names only; the links come from the job's library, reached through the
  // group's parents.
  g->FixUp();
  for (BarSubgroupTypeSet face : kFaces) {
    EXPECT_EQ(g->GetSubgroup(face)->materialSize() ? g->GetSubgroup(face)->materialSize()->name() : QString(),
              QStringLiteral("N20"))
        << face;
  }
}

TEST_F(LongitudinalReinforcementTest, TheSectionAnalysisTakesTheBarsOfTheFacesInUseThatRunOverThePosition) {
  bars->GetSize(1)->setCsa(201);
  bars->GetSize(1)->GetGrade(1)->setGradeValues(500);
  span->iOn = 1000;
  span->jOn = 4000;
  BuildTwoGroups();
  // Bars of a face a line does not use never count.
  AddBar(line, bsgt_Left, 10, 10);
  // A positive start offset moves the start outwards, so a negative one moves it in: 1000 + 500 =
  // 1500. At 1200 this bar is the one left out of 8.
  rectangle->bottomReinforcementData()->setStartOffset(-500);  // starts at 1500
  line->userReinforcementData()->setEndOffset(600);            // ends at 4600
  const struct {
    double position;
    std::size_t count;
  } cases[] = {{1200, 7}, {1500, 8}, {2000, 8}, {4000, 8}, {4500, 1}, {999, 0}};
  // Both ends of a bar count as on it: 1500 and 4000 give all 8. At 4500 only the line's user bar,
  // lengthened to 4600, is left, and 999 lies before every bar.
  for (const auto& c : cases) EXPECT_EQ(concrete->SectionBars(c.position).size(), c.count) << c.position;
  const ConcreteSectionBar first = concrete->SectionBars(2000).front();  // the rectangle's user bar
  EXPECT_EQ(first.at.x, 80);
  EXPECT_EQ(first.at.y, 120);
  EXPECT_EQ(first.area, 201);
  EXPECT_EQ(first.fsy, 500);
}

TEST_F(LongitudinalReinforcementTest, TheSectionDrawsTheCurrentGroupAndThoseOverlappingIt) {
  ASSERT_TRUE(materials_test::GuiApplication());
  // Section values of a 16 mm round bar, so the size passes its checks and draws.
  auto& n16 = bars->GetSize(1)->sizeData;
  n16.Mass = 1.58;
  n16.csa = 201;
  n16.Ixx = 3217;
  n16.Zxx = 402;
  n16.Sxx = 683;
  n16.Rxx = 4;
  n16.Jxy = 6434;
  LongitudinalBarGroupClass* first = reinforcement().CreateAndAddBarGroup();
  LongitudinalBarGroupClass* second = reinforcement().CreateAndAddBarGroup();
  LongitudinalBarGroupClass* elsewhere = reinforcement().CreateAndAddBarGroup();
  AddBar(first, bsgt_Bottom, 100, 100);
  AddBar(second, bsgt_Top, 50, 150);
  AddBar(second, bsgt_Top, 150, 150);
  AddBar(elsewhere, bsgt_User, 30, 30);
  // With the default full fit all three groups would cover the whole span and overlap, so each
  // gets an extent of its own; the length stays at the default 200.
  for (LongitudinalBarGroupClass* g : {first, second, elsewhere}) g->setGroupLocationType(glt_StartLength);
  second->setStart(100);  // runs over the first group's 0 to 200
  elsewhere->setStart(1000);
  reinforcement().setCurrentBarGroup(first);

  TVeskPaintBox box;
  box.setColor(clWhite);
  box.SetBounds(0, 0, 200, 200);
  box.setDoubleBuffer(true);
  // The world's top edge is 200 and its bottom 0, so y points upwards and one unit is one pixel.
  box.setWorldRect(TVeskRectF{0, 200, 200, 0});
  TVeskDrawSettings settings;
  reinforcement().DrawTo(box, settings, nullptr, nullptr);
  // Clicks carry 10000 x the group's number + the bar's number, each face
  // in its own list.
  const auto ids = [&](int list) {
    QList<int> out;
    if (ClickListClass* clicks = box.GetClickList(list))
      for (int i = 1; i <= clicks->count(); ++i) out << clicks->clickedID(i);
    return out;
  };
  EXPECT_EQ(ids(13), QList<int>({10001}));
  EXPECT_EQ(ids(11), QList<int>({20001, 20002}));
  EXPECT_TRUE(ids(15).isEmpty()) << "a group elsewhere along the member is left out";
  box.canvas().Release();
  const TPoint centre = box.WorldToCanvas(100, 100);
  EXPECT_NE(QColor(box.bitmap().pixel(centre.X, centre.Y)), QColor(Qt::white)) << "the bar is filled";

  // On a section drawing the bar lies where the section's own mapping puts
  // it: a 200 x 400 section at 0.45 in a 200 pixel square is offset by
  // dx = (200 - 200 x 0.45) / 2 = 55 and dy = (-200 + 400 x 0.45) / 2 + 200 = 190,
  // so the bar at (100, 100) is drawn round pixel (100, 145), radius 3.6.
  QImage image(200, 200, QImage::Format_RGB32);
  // A new image has undefined pixels, so it must be filled before anything that is not white can
  // count as ink.
  image.fill(Qt::white);
  TVeskCanvas canvas;
  canvas.SetDevice(&image);
  TVeskRect outRect;
  outRect.Create(0, 0, 200, 200);
  first->DrawCrossSection(canvas, outRect, nullptr, 0, 0.45, TVeskRectF{0, 400, 200, 0});
  canvas.Release();
  // The window of 6 pixels each way leaves room for the radius 16 x 0.45 / 2 = 3.6 and the
  // outline. Anything outside it is astray, which catches a bar drawn in a second, wrong place as
  // well.
  int inked = 0, astray = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (image.pixel(x, y) != QColor(Qt::white).rgb()) (std::abs(x - 100) <= 6 && std::abs(y - 145) <= 6 ? inked : astray)++;
  EXPECT_GT(inked, 0);
  EXPECT_EQ(astray, 0);

  // A preview at a unit length draws every group.
  reinforcement().SetBarsUnitLength(500);
  // Emptied first, so that the identifiers read next come from the second drawing alone.
  box.ClickListClear();
  reinforcement().DrawTo(box, settings, nullptr, nullptr);
  EXPECT_EQ(ids(15), QList<int>({30001}));
}

}  // namespace longitudinal_reinforcement_test
