// Supports, bearings, web stiffeners, fasteners and rigid data: what they
// write, their labels and size texts, the width text, defaults and
// validation messages.
#include <cmath>

#include "../../../graphics/tests/SilentOpenGL.h"
#include "CalcMemberRigidData.h"
#include "MemberPartsTestSupport.h"
#include "VeskCompFastener.h"
#include "VeskCompMemberBearing.h"
#include "VeskCompMemberWebStiffner.h"
#include "VeskCompSupportMaterial.h"
#include "TBeamDetails.h"
#include "VeskMaterialSystemData.h"

using namespace beamcolumn_test;
using namespace member_parts_test;

namespace supports_bearings_test {

// Gives every test a member with nodes at 0, 3000 and 6000 mm. The last two are kept as n1 and n2;
// the first is reached through GetNode(1), as nodes count from 1.
class MemberPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAll();
    // The message list is shared between tests, so it is emptied here to keep LastMessage from
    // finding one left by an earlier test.
    VeskHeadlessMessages().clear();
    member.AddNode(0);
    n1 = member.AddNode(3000);
    n2 = member.AddNode(6000);
  }
  // Declared before the member that is given its address, so it is built first and destroyed last.
  PlanJobClass job;
  PartsMemberStandIn member{&job};
  VeskNodeClass* n1 = nullptr;
  VeskNodeClass* n2 = nullptr;
};

// ---- supports ----

TEST_F(MemberPartsTest, NewSupportWritesOnlyItsMaterialAndReadsTheOlderTypeName) {
  VeskCompMemberXSupportClass support(nullptr);
  EXPECT_TRUE(Attributes(support).isEmpty());
  // The material is written as a child element even when nothing in the support differs from a new
  // one.
  EXPECT_EQ(ChildElements(ToXML(support)), QStringList{QStringLiteral("VeskCompSupportMaterialClass")});

  // Older files name the frame model's type "SupportTypeDraw".
  support.RestoreAttribute(QStringLiteral("SupportTypeDraw"), QStringLiteral("mst_Fixed"));
  // The older name fills the frame model's type only. The entered type keeps its mst_Pin, as the
  // last check shows.
  EXPECT_EQ(support.supportData.ActualSupportType, mst_Fixed);
  auto back = ReadBack<VeskCompMemberXSupportClass>(support);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->supportData.ActualSupportType, mst_Fixed);
  EXPECT_EQ(back->supportType(), mst_Pin);
}

TEST_F(MemberPartsTest, FrameMemberDrawsTheFrameModelsType) {
  auto* s = member.AddSupport<VeskCompMemberXSupportClass>(n1, mst_Fixed);
  // The two types are made to differ, entered Fixed against frame Pin, so each check below tells
  // which of them is in use.
  s->setActualSupportType(mst_Pin);
  s->setWidth(20);
  s->setDepth(30);
  // An ordinary member draws what was entered: the fixed outline and its
  // hatched base.
  s->UpdateDrawingPoints();
  // The Pin set above is hidden, not lost: the same getter returns it below once the member is a
  // frame member.
  EXPECT_EQ(s->actualSupportType(), mst_Fixed);
  EXPECT_EQ(s->faceList().count(), 2);

  member.type = mt_CompFrame;
  // The faces are built by this call, so it is repeated after the member's type changes.
  s->UpdateDrawingPoints();
  EXPECT_EQ(s->actualSupportType(), mst_Pin);
  EXPECT_EQ(s->faceList().count(), 1);  // the arrow of a pin
  EXPECT_FALSE(s->isActualFree());
  EXPECT_FALSE(s->isFree());
}

TEST_F(MemberPartsTest, LabelsCountFromTheFirstHoldingSupportOrNameThePlanNode) {
  auto* first = member.AddSupport<VeskCompMemberXSupportClass>(member.GetNode(1), mst_Free);
  auto* second = member.AddSupport<VeskCompMemberXSupportClass>(n1);
  auto* third = member.AddSupport<VeskCompMemberXSupportClass>(n2);
  // A free support holds nothing, so it has no label and uses up no number: the second support is
  // R1, not R2.
  EXPECT_EQ(first->showString(), QString());
  EXPECT_EQ(second->showString(), QStringLiteral("R1"));
  EXPECT_EQ(third->showString(), QStringLiteral("R2"));

  // The plan map holds the address of this local node, which must stay alive while labels are
  // asked for.
  VeskNodeClass planNode(nullptr);
  planNode.setNumber(7);
  job.plan.insert(QStringLiteral("A3"), &planNode);
  // Whatever its type, a support on a plan node is named by it.
  first->setGridNode(QStringLiteral(" A3 "));
  EXPECT_EQ(first->showString(), QStringLiteral("N:7"));
  third->setGridNode(QStringLiteral("nowhere"));
  // A grid name the plan does not know leaves the label empty; it does not fall back to the R2
  // shown before.
  EXPECT_EQ(third->showString(), QString());

  VeskCompMemberXSupportClass loose(nullptr);
  EXPECT_EQ(loose.showString(), QString());
}

// The number picks one support of each alternative, counted from 1, the flag extends the update to
// all of them, and the set names the properties to hand over.
TEST_F(MemberPartsTest, AlternativesTakeTypeOnlyAtTheCurrentSupportNumber) {
  auto* source = member.AddSupport<VeskCompMemberXSupportClass>(n1, mst_Fixed);
  PartsMemberStandIn alternative(&job);
  auto* a1 = alternative.AddSupport<VeskCompMemberXSupportClass>(alternative.AddNode(0));
  auto* a2 = alternative.AddSupport<VeskCompMemberXSupportClass>(alternative.AddNode(3000));
  // Number 2 without the flag reaches a2 only, so a1 keeps its mst_Pin.
  source->UpdateAlternativeMaterialData({{a1, a2}}, 2, false, {psupt_Type});
  EXPECT_EQ(a1->supportType(), mst_Pin);
  EXPECT_EQ(a2->supportType(), mst_Fixed);
  // With the flag set, a1 takes the type although the number is still 2. The list may contain the
  // source itself.
  source->UpdateAlternativeMaterialData({{a1, a2, source}}, 2, true, {psupt_Type});
  EXPECT_EQ(a1->supportType(), mst_Fixed);
  source->material()->setMaterialType(smt_Concrete);
  // Only the material is named in the set, and only number 1 is reached, so a2 stays timber.
  source->UpdateAlternativeMaterialData({{a1, a2}}, 1, false, {psupt_Material});
  EXPECT_EQ(a1->material()->materialType(), smt_Concrete);
  EXPECT_EQ(a2->material()->materialType(), smt_Timber);
}

TEST_F(MemberPartsTest, PasteCopiesTheSupportAndItsMaterial) {
  auto* source = member.AddSupport<VeskCompMemberXSupportClass>(n1, mst_Spring);
  source->setLateralFixed(true);
  source->setGridNode(QStringLiteral("B2"));
  source->setCADFileName(QStringLiteral("post.dxf"));
  source->material()->setMaterialType(smt_Steel);
  // The target belongs to the member but was not added to it and has no node yet.
  VeskCompMemberXSupportClass target(&member);
  source->PastePropertiesTo(&target, true);
  EXPECT_EQ(target.supportType(), mst_Spring);
  EXPECT_TRUE(target.lateralFixed());
  EXPECT_EQ(target.gridNode(), QStringLiteral("B2"));
  EXPECT_EQ(target.CADFileName(), QStringLiteral("post.dxf"));
  EXPECT_EQ(target.material()->materialType(), smt_Steel);
  // Paste carries over which node the support stands on, and FixUp finds that node in the member,
  // so the node is checked only after this call.
  target.FixUp();
  EXPECT_EQ(target.node(), n1);
  EXPECT_EQ(Attributes(target).value(QStringLiteral("CADFileName")), QStringLiteral("post.dxf"));
}

// ---- bearings and rigid data ----

TEST_F(MemberPartsTest, NewRigidDataWritesItsThreePartsOnly) {
  VeskCompMemberRigidDataClass* r = member.AddRigidData(n1);
  r->setNode(nullptr);  // nothing of the element's own to write
  EXPECT_TRUE(Attributes(*r).isEmpty());
  EXPECT_EQ(ChildElements(ToXML(*r)),
            (QStringList{QStringLiteral("VeskCompMemberBearingUpClass"), QStringLiteral("VeskCompMemberBearingDownClass"),
                         QStringLiteral("VeskCompMemberWebStiffnerClass")}));
  // A bearing writes its length even when new, but its fastener group only once something in it
  // differs from a new group.
  const auto bearing = Attributes(*r->bearingUp());
  EXPECT_TRUE(bearing.contains(QStringLiteral("Length")));
  EXPECT_FALSE(ToXML(*r->bearingUp()).contains(QStringLiteral("VeskCompFastenerClass")));
}

TEST_F(MemberPartsTest, FastenerWithOnlyTheWasherOnReadsBackWithTheWasher) {
  VeskCompMemberBearingUpClass bearing(nullptr);
  bearing.fastener()->setToApplyWasher(true);
  const QString xml = ToXML(bearing);
  // The element itself carries the message: its presence means washers on, and so the attribute is
  // left out. Leaving out the whole element would lose the washer on reading.
  ASSERT_TRUE(xml.contains(QStringLiteral("VeskCompFastenerClass")));
  EXPECT_FALSE(xml.contains(QStringLiteral("ToApplyWasher")));
  auto back = FromXML<VeskCompMemberBearingUpClass>(xml);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->fastener()->toApplyWasher());

  // Washers off on a changed group are said so and stay off.
  bearing.fastener()->setToApplyWasher(false);
  // The changed row count makes sure the group is written at all. In that element washers off must
  // be stated, since a missing attribute reads as on.
  bearing.fastener()->setNumberOfRow(3);
  auto off = ReadBack<VeskCompMemberBearingUpClass>(bearing);
  ASSERT_TRUE(off);
  EXPECT_FALSE(off->fastener()->toApplyWasher());
  EXPECT_EQ(off->fastener()->numberOfRow(), 3);
  // A snapshot keeps the record as it is.
  auto copy = SnapshotCopy<VeskCompMemberBearingUpClass>(bearing, nullptr);
  EXPECT_FALSE(copy->fastener()->toApplyWasher());
}

TEST_F(MemberPartsTest, DefaultBearingLengthBySpanMaterialAndSetting) {
  VeskSystemDataClass settings(nullptr);
  auto& m = settings.materialSystemData()->materialData;
  struct Case {
    SpanMaterialTypeSet material;
    double setting;
    double length;
  };
  // A setting of 0 or less falls back to 35 (timber), 50 (steel) or 100
  // (concrete) mm.
  for (const Case& c : {Case{smt_Timber, 0, 35}, Case{smt_Timber, 60, 60}, Case{smt_Steel, 0, 50},
                        Case{smt_Steel, 75, 75}, Case{smt_Concrete, -1, 100}}) {
    // All three settings get the same value, so in the cases of 0 or less the length can come only
    // from the span material's own fallback.
    m.TimberBearingLength = m.SteelBearingLength = m.ConcreteBearingLength = c.setting;
    member.spanMaterial = c.material;
    VeskCompMemberRigidDataClass* r = member.AddRigidData(n1);
    // A length of 0 stands for not set, and UpdateDefaultData fills it in.
    r->bearingDown()->setLength(0);
    r->UpdateDefaultData(true, &settings);
    EXPECT_DOUBLE_EQ(r->bearingDown()->length(), c.length) << int(c.material) << " " << c.setting;
    EXPECT_EQ(r->spanMaterialType(), c.material);
  }
}

TEST_F(MemberPartsTest, WithoutSettingsThePartsTakeTheSettingsDefaults) {
  // The material settings' own defaults: bearings 35, 50 and 100 mm; a
  // stiffener's length is the setting's stiffener width, its width the
  // setting's stiffener depth (timber 100 and 10, steel 8 and 50).
  const VeskMaterialSystemDataClass defaults(nullptr);
  const auto& d = defaults.materialData;
  struct Case {
    SpanMaterialTypeSet material;
    double bearing, stiffenerLength, stiffenerWidth;
  } cases[] = {{smt_Timber, d.TimberBearingLength, d.TimberWebStiffnerWidth, d.TimberWebStiffnerDepth},
               {smt_Steel, d.SteelBearingLength, d.SteelWebStiffnerWidth, d.SteelWebStiffnerDepth}};
  for (const Case& c : cases) {
    member.spanMaterial = c.material;
    VeskCompMemberRigidDataClass* r = member.AddRigidData(n1);
    r->bearingDown()->setLength(0);
    // A null settings pointer is allowed: the values then come from the defaults of the material
    // settings class, the same ones held in d.
    r->UpdateDefaultData(true, nullptr);
    EXPECT_DOUBLE_EQ(r->bearingDown()->length(), c.bearing) << int(c.material);
    EXPECT_DOUBLE_EQ(r->webStiffner()->length(), c.stiffenerLength) << int(c.material);
    EXPECT_DOUBLE_EQ(r->webStiffner()->width(), c.stiffenerWidth) << int(c.material);
  }
  // The loop compares defaults with defaults and would follow any change to them; these two lines
  // pin actual numbers.
  EXPECT_DOUBLE_EQ(d.TimberWebStiffnerWidth, 100);
  EXPECT_DOUBLE_EQ(d.SteelWebStiffnerWidth, 8);
}

TEST_F(MemberPartsTest, WidthTextGivesMemberWidthNumberOrFailure) {
  VeskCompMemberRigidDataClass* x = member.AddRigidData(n1);
  auto y = VeskCompMemberRigidDataClass::CreateMemberRigidData(VeskCompMemberYRigidDataClass::StaticClassInfo(),
                                                               &member);
  // This one is created directly and not through the member's helper, so the test sets its node
  // and fixes it up itself.
  y->setNode(n2);
  y->FixUp();
  // No width text has been entered yet, so the width comes from the member: 45 about X and 200
  // about Y.
  EXPECT_DOUBLE_EQ(x->bearingUp()->width(), 45);   // the member's width
  EXPECT_DOUBLE_EQ(y->bearingUp()->width(), 200);  // its depth about Y
  x->bearingUp()->setWidthString(QStringLiteral("90"));
  EXPECT_DOUBLE_EQ(x->bearingUp()->width(), 90);
  EXPECT_TRUE(x->bearingUp()->Validate(nullptr, nullptr, true, QString()));
  x->bearingUp()->setWidthString(QStringLiteral("abc"));
  // Text that is no number reads as a width of 0, which lies below the lower limit of 1 and so
  // fails the validation that follows.
  EXPECT_DOUBLE_EQ(x->bearingUp()->width(), 0);
  // The prefix handed in does not appear in the message of a bearing validated by itself.
  EXPECT_FALSE(x->bearingUp()->Validate(nullptr, nullptr, true, QStringLiteral("ignored - ")));
  EXPECT_EQ(materials_test::LastMessage(), QStringLiteral("The Bearing width must be between 1 and 5000 mm."));
}

TEST_F(MemberPartsTest, WidthWriterStoresWholeMillimetresAndRefusesLongerWidths) {
  VeskCompMemberBearingDownClass b(nullptr);
  struct Case {
    double value;
    const char* text;
  };
  // Cutting the text to four characters would make 100.25 "100.", 2.375
  // "2.37" and 12000 "1200": whole millimetres are stored instead, and a
  // width needing five digits (beyond the valid 5000) is refused.
  for (const Case& c : {Case{100.25, "100"}, Case{2.375, "2"}, Case{4999.5, "5000"}, Case{12000, "5000"},
                        Case{-3, "-3"}}) {
    // One bearing serves all cases, so their order matters: 4999.5 is rounded to "5000", and the
    // refused 12000 leaves that text standing. The writer does not apply the valid range, as -3 is
    // stored.
    b.setWidth(c.value);
    EXPECT_EQ(b.widthString(), QString::fromLatin1(c.text)) << c.value;
  }
}

TEST_F(MemberPartsTest, SizeAndDrawingTexts) {
  VeskCompMemberRigidDataClass* r = member.AddRigidData(n1);
  VeskCompMemberBearingClass* b = r->bearingUp();
  b->setToApply(true);
  b->setBearingType(bst_Fastener);
  VeskCompFastenerClass* f = b->fastener();
  struct Case {
    CompFastenerTypeSet type;
    int rows, columns;
    double diameter, length;
    bool bothSides;
    const char* size;
  };
  for (const Case& c : {Case{cft_Bolt, 2, 2, 12, 100, true, "4M12 Bolts"},
                        Case{cft_Nail, 1, 1, 3.15, 50, false, "1x3.15Ø Nail x50 Emb."},
                        Case{cft_Screw, 1, 1, 14.1, 50, false, "1x14g10tpi Screw"},
                        Case{cft_ScrewG, 2, 1, 10, 50, false, "2x10g Screws"},
                        Case{cft_NailPlate, 3, 1, 3, 50, true, "3 nails Pryda Claw Plate both sides"},
                        Case{cft_CoachScrew, 1, 2, 10, 50, false, "2x10Ø Coach Screws"}}) {
    // The type goes first because setting it also sets a shank diameter of its own, which would
    // overwrite the one from the case.
    f->setFastenerType(c.type);
    f->setNumberOfRow(c.rows);
    f->setNumberOfColumn(c.columns);
    f->setShankDiameter(c.diameter);
    f->setShankLength(c.length);
    f->setPlatesBothSides(c.bothSides);
    // The number of fasteners is rows times columns: 2 x 2 gives "4M12 Bolts" and 1 x 2 gives two
    // coach screws. The name takes its plural from that number.
    EXPECT_EQ(b->sizeStr(), QString::fromUtf8(c.size));
  }
  // The loop ended on coach screws, so every value the drawing text uses is set anew, again with
  // the type first. Unlike the size text, the drawing text of a bolt includes its length.
  f->setFastenerType(cft_Bolt);
  f->setShankDiameter(12);
  f->setShankLength(100);
  f->setNumberOfRow(2);
  f->setNumberOfColumn(2);
  EXPECT_EQ(b->drawingStr(), QStringLiteral("Bolt 4xM12x100"));
  // In user defined rigid data a fastener bearing has no size text built from its group, though
  // the group is still there.
  r->setRigidDataType(mrd_UserDefined);
  EXPECT_EQ(b->sizeStr(), QStringLiteral("Undefined Web connect"));

  b->setBearingType(bst_Rectangle);
  b->setLength(100);
  b->setWidthString(QStringLiteral("90"));
  EXPECT_EQ(b->sizeStr(), QStringLiteral("100 x 90w"));
  EXPECT_EQ(b->drawingStr(), QStringLiteral("SBL = 100 mm"));
  // A circle uses the width text as its diameter, and the length of 100 is kept but not shown.
  b->setBearingType(bst_Circle);
  b->setWidthString(QStringLiteral("8.5"));
  EXPECT_EQ(b->sizeStr(), QStringLiteral("8.5Ø"));
  // With the bearing not applied, the drawing text names the web fixing in its place.
  b->setToApply(false);
  EXPECT_EQ(b->drawingStr(), QStringLiteral("Web fix"));

  // Over a support the support's material follows.
  r->setRigidDataType(mrd_Support);
  b->setBearingType(bst_Rectangle);
  // The circle left "8.5" in the width text, so 90 is entered again. The length is still the 100
  // set before.
  b->setWidthString(QStringLiteral("90"));
  // The support stands on the same node as the rigid data, which is how the bearing comes to its
  // material.
  auto* s = member.AddSupport<VeskCompMemberXSupportClass>(n1);
  s->material()->setMaterialType(smt_Steel);
  EXPECT_EQ(b->sizeStr(), QStringLiteral("100 x 90w (Steel)"));
}

TEST_F(MemberPartsTest, RigidDataMessages) {
  VeskCompMemberRigidDataClass* r = member.AddRigidData(n1);
  for (VeskCompMemberBearingClass* b : {r->bearingUp(), r->bearingDown()}) {
    b->setToApply(true);
    b->setBearingType(bst_Fastener);
  }
  EXPECT_TRUE(r->Validate(nullptr, nullptr, true, QString()));
  // Until now the upper and lower groups were alike and passed. One different spacing in the lower
  // group is enough to refuse the pair.
  r->bearingDown()->fastener()->setRowSpacing(60);
  EXPECT_FALSE(r->Validate(nullptr, nullptr, true, QString()));
  EXPECT_EQ(materials_test::LastMessage(), QStringLiteral("Rigid data 1 - Fastener data for Down and Up must be same."));

  // A bearing's own problem comes first, with its prefix.
  r->bearingUp()->fastener()->setShankDiameter(30);
  // The row spacings still differ here, so there are two problems at once, and the message shows
  // which check runs first.
  EXPECT_FALSE(r->Validate(nullptr, nullptr, true, QStringLiteral("B1 - ")));
  EXPECT_EQ(materials_test::LastMessage(),
            QStringLiteral("B1 - Rigid data 1 (up) - The value for Shank Diameter must be between 4 and 25."));

  VeskCompMemberRigidDataClass* other = member.AddRigidData(n1);
  // The first rigid data already sits on this node, and a second one on it is refused whatever its
  // own values are.
  other->setRigidDataType(mrd_UserDefined);
  EXPECT_FALSE(other->Validate(nullptr, nullptr, true, QString()));
  EXPECT_EQ(materials_test::LastMessage(), QStringLiteral("There is multiple data at location 3000 mm."));
  // The node lies at 7000 mm, past the member's end at 6000.
  VeskCompMemberRigidDataClass* beyond = member.AddRigidData(member.AddNode(7000));
  beyond->setRigidDataType(mrd_UserDefined);
  EXPECT_FALSE(beyond->Validate(nullptr, nullptr, false, QString()));
  // The rigid data is refused with either value of the third argument. The list is emptied in
  // between so that the message checked below can only come from the second call.
  VeskHeadlessMessages().clear();
  EXPECT_FALSE(beyond->Validate(nullptr, nullptr, true, QString()));
  EXPECT_EQ(materials_test::LastMessage(), QStringLiteral("The value for Distance must be less than 6000."));
}

TEST_F(MemberPartsTest, RigidDataKeepsItsPartsThroughFilesAndSnapshots) {
  VeskCompMemberRigidDataClass* r = member.AddRigidData(n1);
  r->setRigidDataType(mrd_PointLoad);
  r->bearingDown()->setToApply(true);
  r->bearingDown()->setHAlignement(ha_Left);
  r->webStiffner()->setToApply(true);
  auto back = FromXML<VeskCompMemberXRigidDataClass>(ToXML(*r));
  // The parts must exist before the checks that follow call into them.
  ASSERT_TRUE(back && back->bearingDown() && back->webStiffner());
  EXPECT_EQ(back->rigidDataType(), mrd_PointLoad);
  EXPECT_TRUE(back->bearingDown()->toApply());
  EXPECT_EQ(back->bearingDown()->HAlignement(), ha_Left);
  EXPECT_TRUE(back->webStiffner()->toApply());
  // The member is passed as parent so that the copy can find its node again, and the parts with
  // it.
  auto copy = SnapshotCopy<VeskCompMemberRigidDataClass>(*r, &member);
  EXPECT_TRUE(copy->bearingDown()->toApply());
  EXPECT_EQ(copy->bearingDown()->node(), n1);  // the parts follow the node

  auto result = CalcMemberRigidDataClass::CreateMemberRigidData(nullptr);
  // Combination data is numbered from 1 to 15. Number 16 gives null, and the flag set on 3 must
  // not show up on 4.
  result->GetCombData(3)->setUpApplied(true);
  auto kept = SnapshotCopy<CalcMemberRigidDataClass>(*result, nullptr);
  EXPECT_EQ(kept->numberOfCombData(), 15);
  EXPECT_TRUE(kept->GetCombData(3)->upApplied());
  EXPECT_FALSE(kept->GetCombData(4)->upApplied());
  EXPECT_EQ(kept->GetCombData(16), nullptr);
}

// A point's parts parked after a calculation save, copy and hang on the
// node as held ones; asked for, each is made again on the point's node and
// takes edits. A part an editor works on stays.
TEST_F(MemberPartsTest, ParkedRigidPartsSaveAndComeBackAsHeldOnes) {
  VeskCompMemberRigidDataClass* r = member.AddRigidData(n1);
  // This one is set up the same way and never parked, so its XML is the pattern for what the
  // parked one must write.
  VeskCompMemberRigidDataClass* held = member.AddRigidData(n2);
  for (VeskCompMemberRigidDataClass* p : {r, held}) {
    p->setRigidDataType(mrd_PointLoad);
    p->bearingDown()->setToApply(true);
    p->bearingDown()->setLength(90);
    p->webStiffner()->setToApply(true);
  }
  held->setNode(n1);  // both on one node: the same writing
  held->FixUp();
  // The node is taken off first, then the reference is added and the node set again, so that the
  // upper bearing is counted once among the node's references.
  r->bearingUp()->setNode(nullptr);  // as a node update hangs a part, in the node's references
  n1->AddReference(r->bearingUp());
  r->bearingUp()->setNode(n1);
  held->bearingUp()->setNode(n1);
  n1->AddReference(held->bearingUp());
  const QString xml = ToXML(*held);
  const QByteArray bytes = SnapshotBytes(*r);
  // Counted after both upper bearings are hung on the node and before parking, so the difference
  // of 1 below is r's upper bearing alone.
  const int references = n1->numberOfReferences();
  r->ParkParts();
  ASSERT_TRUE(r->hasParkedParts());
  // madeParts only looks at what is there, whereas asking for a part through its own getter makes
  // it again.
  EXPECT_EQ(r->madeParts(), (std::array<VeskCompMemberElementClass*, 3>{}));
  EXPECT_EQ(n1->numberOfReferences(), references - 1) << "a parked part holds no node";
  // Writing XML marks the parts saved: the snapshot goes first.
  EXPECT_EQ(SnapshotBytes(*r), bytes);
  EXPECT_EQ(ToXML(*r), xml);
  EXPECT_EQ(n1->numberOfReferences(), references - 1) << "writing makes none";

  // Renumbered nodes: the parked parts write the node's new number.
  const int number = n1->number();
  n1->setNumber(7);
  // The held parts need this call to take over the node's new number before writing; the parked
  // ones write it without such a call.
  held->UpdateSaveData();
  EXPECT_EQ(ToXML(*r), ToXML(*held));
  // The old number is put back before the node is used in the steps below.
  n1->setNumber(number);

  // Fixed up on another node, they follow the point.
  r->setNode(n2);
  r->FixUp();
  // This call makes the parked stiffener again, and the node is then found to be n2, not the n1 it
  // was parked on.
  ASSERT_TRUE(r->webStiffner());
  EXPECT_EQ(r->webStiffner()->node(), n2);
  r->setNode(n1);
  r->FixUp();
  ASSERT_TRUE(r->bearingDown() && r->bearingUp());
  EXPECT_EQ(r->bearingDown()->node(), n1);
  EXPECT_DOUBLE_EQ(r->bearingDown()->length(), 90);
  EXPECT_TRUE(r->webStiffner()->toApply());
  // All three parts have been asked for by now, so none is left parked. The node has its full
  // count of references back, and the upper bearing is the one listed.
  EXPECT_FALSE(r->hasParkedParts());
  EXPECT_EQ(n1->numberOfReferences(), references);
  EXPECT_TRUE(n1->HasAsReference(r->bearingUp()));
  r->bearingUp()->setLength(120);
  r->ParkParts();
  // Reading the length makes the bearing again from its parked state, which includes the edit made
  // after the first parking.
  EXPECT_DOUBLE_EQ(r->bearingUp()->length(), 120);

  // The check above brought the upper bearing back, so the parts are parked again to let the
  // snapshot start from parked ones.
  r->ParkParts();
  auto copy = SnapshotCopy<VeskCompMemberRigidDataClass>(*r, &member);
  ASSERT_TRUE(copy && copy->bearingDown());
  EXPECT_DOUBLE_EQ(copy->bearingDown()->length(), 90);
  EXPECT_DOUBLE_EQ(copy->bearingUp()->length(), 120);

  r->setCurrentBearing(r->bearingUp());
  // These calls make the other two parts, so that all three are there when parking is tried. The
  // one under edit then keeps the whole set from being parked.
  ASSERT_TRUE(r->bearingDown() && r->webStiffner());
  r->ParkParts();
  EXPECT_FALSE(r->hasParkedParts());
}

TEST_F(MemberPartsTest, EndStiffenersStayInsideTheEndCuts) {
  VeskCompMemberRigidDataClass* start = member.AddRigidData(member.GetNode(1));
  VeskCompMemberRigidDataClass* middle = member.AddRigidData(n1);
  VeskCompMemberRigidDataClass* end = member.AddRigidData(n2);
  for (VeskCompMemberRigidDataClass* r : {start, middle, end}) r->webStiffner()->setLength(100);
  member.cutStart = 20;
  member.cutEnd = 80;
  // Half of 100 is 50: 30 inside past a cut 20 out at the start; 50 is
  // within the 80 at the end; nothing moves in the middle.
  EXPECT_DOUBLE_EQ(start->webStiffner()->WebStiffnerEndShift(), 30);
  EXPECT_DOUBLE_EQ(middle->webStiffner()->WebStiffnerEndShift(), 0);
  // The 50 needed is less than the 80 cut off, and the result is 0, not a shift of 30 outward.
  EXPECT_DOUBLE_EQ(end->webStiffner()->WebStiffnerEndShift(), 0);
  member.cutEnd = 10;
  // The sign gives the direction along the member: minus moves the stiffener back from the end,
  // plus moves it in from the start.
  EXPECT_DOUBLE_EQ(end->webStiffner()->WebStiffnerEndShift(), -40);  // 10 - 50
}

TEST_F(MemberPartsTest, OlderJobsGiveBearingLengthsAndStiffeners) {
  TBeamDetails record;
  // The text holds two lengths, the first for end supports and the second for inner ones. The flag
  // passed below picks between them.
  record.Bearing = QStringLiteral("100 75");
  VeskCompMemberRigidDataClass* end = member.AddRigidData(n1);
  VeskCompMemberRigidDataClass* inner = member.AddRigidData(n2);
  end->SetPropertiesFromRecord(record, true);
  inner->SetPropertiesFromRecord(record, false);
  EXPECT_DOUBLE_EQ(end->bearingUp()->length(), 100);
  EXPECT_DOUBLE_EQ(end->bearingDown()->length(), 100);
  EXPECT_DOUBLE_EQ(inner->bearingDown()->length(), 75);
  // The record asks for no stiffeners, so the width is 0 and the stiffener counts as not set.
  EXPECT_DOUBLE_EQ(inner->webStiffner()->width(), 0);
  EXPECT_FALSE(inner->webStiffner()->isSet());

  record.Bearing = QStringLiteral("1.5");
  record.SteelRecord.AlwaysUseWebStiffners = true;
  record.SteelRecord.WebDepth = 300;
  record.SteelRecord.WebThick = 8;
  // The same rigid data is filled a second time, so the 35 checked below also shows that the 100
  // from the first record does not linger.
  end->SetPropertiesFromRecord(record, true);
  // A length that is no whole number leaves 0, and so the default.
  EXPECT_DOUBLE_EQ(end->bearingUp()->length(), 35);
  EXPECT_TRUE(end->webStiffner()->toApply());
  // The text is the record's web depth by its web thickness.
  EXPECT_EQ(end->webStiffner()->sizeStr(), QStringLiteral("300 x 8"));
}

// Records the moves and turns of the 3D view.
class MovesAndTurns : public SilentOpenGL {
 public:
  // QString::arg prints a double with up to six significant digits, so a computed 0.41 becomes
  // exactly "0.41" and can be searched for as text.
  void Translate(double x, double y, double z) override {
    calls << QStringLiteral("T %1 %2 %3").arg(x).arg(y).arg(z);
  }
  void Rotate(double angle, double x, double y, double z) override {
    calls << QStringLiteral("R %1 %2 %3 %4").arg(angle).arg(x).arg(y).arg(z);
  }
  void PushMatrix() override { calls << QStringLiteral("push"); }
  void PopMatrix() override { calls << QStringLiteral("pop"); }
  QStringList calls;
};

TEST_F(MemberPartsTest, PlateBearingsAreLaidOverAndUnderTheMemberIn3D) {
  VeskCompMemberRigidDataClass* r = member.AddRigidData(n1);
  r->bearingUp()->setToApply(true);
  r->bearingUp()->setDepth(10);
  r->bearingDown()->setToApply(true);
  r->bearingDown()->setBearingType(bst_Fastener);  // fasteners have no plate
  MovesAndTurns gl;
  r->BuildOpenGL(gl, TVeskDrawSettings{});
  // Top edge 200: up by (10 + 2 x 200) mm = 0.41 m, then turned flat; the
  // fastener group draws no plate.
  const qsizetype at = gl.calls.indexOf(QStringLiteral("T 0 0.41 0"));
  // indexOf gives -1 when the move is missing, and 0 would leave no entry before it, so this check
  // must stop the test before at - 1 is used.
  ASSERT_GE(at, 1);
  EXPECT_EQ(gl.calls[at - 1], QStringLiteral("push"));
  // value() returns an empty string when the index is past the end, so a missing turn fails the
  // comparison without reading outside the list.
  EXPECT_EQ(gl.calls.value(at + 1), QStringLiteral("R -90 1 0 0"));
  // Two plates would give two such turns. One means that only the upper bearing drew a plate.
  EXPECT_EQ(gl.calls.count(QStringLiteral("R -90 1 0 0")), 1);
}

// ---- fasteners ----

TEST(CompFastener, BearingAndModificationFactorsFollowTheirRules) {
  RegisterAll();
  VeskCompFastenerClass f(nullptr);
  struct Case {
    CompFastenerTypeSet type;
    double ratio, factor;
  };
  // Bolts: 3 below a ratio of 10, 1.8 above 22, else 4 - 0.1 x ratio
  // (ratio 15: 4 - 1.5 = 2.5). Screws: 2.7 below 6, 2 above 13, else
  // 3.3 - 0.1 x ratio (ratio 10: 3.3 - 1.0 = 2.3). Others 10.
  for (const Case& c : {Case{cft_Bolt, 5, 3}, Case{cft_Bolt, 10, 3}, Case{cft_Bolt, 15, 2.5}, Case{cft_Bolt, 22, 1.8},
                        Case{cft_Bolt, 25, 1.8}, Case{cft_Screw, 4, 2.7}, Case{cft_Screw, 10, 2.3},
                        Case{cft_Screw, 14, 2}, Case{cft_Nail, 15, 10}}) {
    f.setFastenerType(c.type);
    // The ratio is written straight into the record, so the factor is tested without working the
    // ratio out from sizes.
    f.fastenerData.DiaRatio = c.ratio;
    // The straight part meets both limits without a jump: 4 - 0.1 x 10 = 3 and 4 - 0.1 x 22 = 1.8.
    // The small tolerance allows for decimals such as 0.1 having no exact binary form.
    EXPECT_NEAR(f.bearingFactor(), c.factor, 1e-12) << int(c.type) << " " << c.ratio;
  }
  EXPECT_DOUBLE_EQ(f.modFactor(), 0.75);
  f.setToApplyWasher(true);
  EXPECT_DOUBLE_EQ(f.modFactor(), 1.0);
  // The washer is still on, and plates on both sides raise the factor from 1.0 to 1.33.
  f.setPlatesBothSides(true);
  EXPECT_DOUBLE_EQ(f.modFactor(), 1.33);
}

TEST(CompFastener, TypeTakesItsDiameterAndEntriesAreChecked) {
  RegisterAll();
  VeskCompFastenerClass f(nullptr);
  f.setFastenerType(cft_Nail);
  f.setPlateType(cfpt_Plywood);
  EXPECT_DOUBLE_EQ(f.shankDiameter(), 3.15);
  // Changing the type replaces the nail's 3.15 with the bolt's 10 and also resets a plate type
  // that bolts cannot have.
  f.setFastenerType(cft_Bolt);
  EXPECT_DOUBLE_EQ(f.shankDiameter(), 10);
  EXPECT_EQ(f.plateType(), cfpt_MetalSide);  // no plywood gusset on bolts
  // A new bolt passes every check, so each message in the cases below comes from the one entry
  // that was changed.
  EXPECT_EQ(f.GetFastenerInputError(), QString());
  struct Case {
    // The lambdas capture nothing and so convert to this plain function pointer.
    void (*change)(VeskCompFastenerClass&);
    const char* message;
  };
  for (const Case& c :
       {Case{[](VeskCompFastenerClass& x) { x.setShankLength(201); },
             "The value for Shank Length must be between 5 and 200."},
        Case{[](VeskCompFastenerClass& x) { x.setNumberOfColumn(0); },
             "The value for Number Of Columns must be between 1 and 50."},
        Case{[](VeskCompFastenerClass& x) { x.setPlateThickness(0.3); },
             "The value for Plate thickness must be between 0.4 and 100."},
        Case{[](VeskCompFastenerClass& x) { x.setToApplyWasher(true); x.setWasherThickness(11); },
             "The value for Washer thickness must be between 1 and 10."},
        Case{[](VeskCompFastenerClass& x) { x.setEdgeOffset(8); },
             "The value for Edge Offset must be greater than 12."}}) {
    // Each case gets a new fastener, as only one message is returned and an earlier fault could
    // hide the one under test.
    VeskCompFastenerClass g(nullptr);
    g.setFastenerType(cft_Bolt);
    c.change(g);
    EXPECT_EQ(g.GetFastenerInputError(), QString::fromLatin1(c.message));
  }
}

// Every size a type offers passes; screws by gauge run to 18 (14.10 is
// gauge 14 at 10 threads per inch); the claw plate and None have no shank
// to check; a value that is not a finite number never passes.
TEST(CompFastener, EachTypesRangeCoversItsOfferedSizesAndNothingElse) {
  RegisterAll();
  struct Case {
    CompFastenerTypeSet type;
    // For screws by gauge the whole number is the gauge and the decimals are the threads per inch,
    // so 18.08 counts as gauge 18 and passes a limit of 18.
    double diameter;
    const char* message;  // empty: passes
  };
  for (const Case& c : {Case{cft_ScrewG, 18, ""}, Case{cft_ScrewG, 4, ""}, Case{cft_ScrewG, 14.10, ""},
                        Case{cft_ScrewG, 18.08, ""},
                        Case{cft_ScrewG, 3, "The value for Shank Diameter must be between 4 and 18."},
                        Case{cft_ScrewG, 19, "The value for Shank Diameter must be between 4 and 18."},
                        Case{cft_Screw, 7.27, ""}, Case{cft_Screw, 2.74, ""},
                        Case{cft_Screw, 2.7, "The value for Shank Diameter must be between 2.74 and 14.2."},
                        Case{cft_Nail, 5.6, ""}, Case{cft_Nail, 2.5, ""},
                        Case{cft_CoachScrew, 20, ""}, Case{cft_CoachScrew, 6, ""},
                        Case{cft_NailPlate, 20, ""}, Case{cft_NailPlate, 0, ""}, Case{cft_None, 0, ""},
                        Case{cft_Nail, std::nan(""), "The value for Shank Diameter must be between 2.5 and 5.6."},
                        Case{cft_ScrewG, HUGE_VAL, "The value for Shank Diameter must be between 4 and 18."},
                        Case{cft_Bolt, -HUGE_VAL, "The value for Shank Diameter must be between 4 and 25."}}) {
    VeskCompFastenerClass f(nullptr);
    f.setFastenerType(c.type);
    // The diameter is set after the type, which would otherwise put its own diameter in place of
    // the tested one.
    f.setShankDiameter(c.diameter);
    // Any comparison with NaN is false, so a check that asks only whether a value is below or
    // above the limits would let it pass. The test has to be that the value lies within them.
    EXPECT_EQ(f.GetFastenerInputError(), QString::fromLatin1(c.message)) << int(c.type) << " " << c.diameter;
  }
  // The kept shank of a bolt switched to the claw plate is not its size.
  VeskCompFastenerClass plate(nullptr);
  plate.setFastenerType(cft_Bolt);
  plate.setShankDiameter(20);
  plate.setEdgeOffset(15);
  // The limit rises with the shank: it was 12 for the 10 mm bolt above and is 20 for this 20 mm
  // one, so an offset of 15 is refused.
  EXPECT_EQ(plate.GetFastenerInputError(), QStringLiteral("The value for Edge Offset must be greater than 20."));
  plate.setFastenerType(cft_NailPlate);
  // The diameter of 20 and the offset of 15 are still stored, but neither is held against the claw
  // plate.
  EXPECT_EQ(plate.GetFastenerInputError(), QString());
  // NaN and infinity are tried on two more entries, each in a new fastener so that the single
  // message returned belongs to that entry.
  for (double bad : {std::nan(""), HUGE_VAL}) {
    VeskCompFastenerClass g(nullptr);
    g.setShankLength(bad);
    EXPECT_EQ(g.GetFastenerInputError(), QStringLiteral("The value for Shank Length must be between 5 and 200."));
    VeskCompFastenerClass h(nullptr);
    h.setPlateGrade(bad);
    EXPECT_EQ(h.GetFastenerInputError(), QStringLiteral("The value for Plate grade must be between 1 and 1000."));
  }
}

}  // namespace supports_bearings_test
