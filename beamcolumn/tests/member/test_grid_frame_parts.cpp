// Grid elements, click results, member nodes and the parts of imported
// frame models.
#include "MemberPartsTestSupport.h"
#include "VeskClickResult.h"
#include "VeskCompFrameLoadCombination.h"
#include "VeskCompFrameMemberSpan.h"
#include "VeskCompFrameNode.h"
#include "VeskCompFrameSection.h"
#include "VeskCompMemberGridElement.h"
#include "VeskCompNode.h"
#include "VeskCompSystemData.h"
#include "VeskCoordinateSystem.h"
#include "VeskFont.h"
#include "../../../graphics/tests/SilentOpenGL.h"

using namespace beamcolumn_test;
using namespace member_parts_test;

namespace grid_frame_parts_test {

// Counts what its children mark.
class MarkedParent : public VeskObjectClass {
 public:
  // It has no parent of its own, so the counts hold just what its children report to it.
  MarkedParent() : VeskObjectClass(nullptr) {}
  // Neither override calls the base class, so a mark ends here as a count and is not passed on.
  void SetModified() override { ++modified; }
  void SetToCalculate() override { ++calculate; }
  int modified = 0, calculate = 0;
};

// The parent's two counters tell the setters apart: a new distance asks for a calculation, while a
// new description only marks the model as modified.
TEST(GridElement, OnlyRealDistanceChangesAskForACalculation) {
  RegisterAll();
  MarkedParent member;
  VeskCompMemberGridElementClass g(&member);
  EXPECT_TRUE(Attributes(g).isEmpty());
  // A change of 1e-7 from the starting distance lies within the setter's tolerance, so it raises
  // neither counter.
  g.setDistance(1e-7);
  EXPECT_EQ(member.calculate, 0);
  EXPECT_EQ(member.modified, 0);
  g.setDistance(1);
  EXPECT_EQ(member.calculate, 1);
  g.setDescription(QStringLiteral("Joist J2"));
  EXPECT_EQ(member.calculate, 1);  // a description changes no result
  // The 2 covers the distance and the description together, since the 1e-7 step added nothing. The
  // alignment is set after this check so that it cannot disturb the count.
  EXPECT_EQ(member.modified, 2);
  g.setHAlignement(ha_Left);
  auto back = ReadBack<VeskCompMemberGridElementClass>(g);
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->distance(), 1);
  EXPECT_EQ(back->description(), QStringLiteral("Joist J2"));
  EXPECT_EQ(back->HAlignement(), ha_Left);
}

TEST(ClickResult, LeftAndTopEdgesHitRightAndBottomMiss) {
  // The rectangle (10, 20) .. (30, 40): X1 10, Y1 20, X2 30, Y2 40.
  auto r = VeskCompClickResultClass::CreateClickResult(nullptr, QRect(QPoint(10, 20), QSize(20, 20)), 4, at_Axial);
  // QRect::right() would give 29 here, because Qt counts the last pixel inside. X2 is 10 + 20 =
  // 30, the first column outside, which is why a click at 30 misses.
  EXPECT_EQ(r->X2(), 30);
  EXPECT_EQ(r->Y2(), 40);
  // It starts at 0, unlike the 4 given to the result, so the later check passes only if Clicked
  // has written it.
  std::int32_t combination = 0;
  ActionTypeSet type{};
  EXPECT_TRUE(r->Clicked(10, 20, combination, type));
  // Each miss has one coordinate on an edge and the other well inside, so the right and bottom
  // edges are tested apart from each other.
  EXPECT_FALSE(r->Clicked(30, 25, combination, type));
  EXPECT_FALSE(r->Clicked(15, 40, combination, type));
  EXPECT_EQ(combination, 4);  // handed back on a miss too
  auto z = ZoziRuvururClickResultClass::CreateClickResult(nullptr, QRect(0, 0, 5, 5), 2, crt_BoltShear);
  ConnectResultTypeSet kind = crt_None;
  // y = 0 is on the top edge and would hit, so the miss comes from x = 0 + 5 alone. Before the
  // call kind is crt_None and combination still 4, so both values checked next were written by
  // this miss.
  EXPECT_FALSE(z->Clicked(5, 0, combination, kind));
  EXPECT_EQ(kind, crt_BoltShear);
  EXPECT_EQ(combination, 2);
}

TEST(CompNode, DistanceFromTheMembersFirstNode) {
  RegisterAll();
  feature_test::FeatureMemberStandIn member;
  member.AddNode(100);
  VeskCompNodeClass node(&member);
  node.setPoint(TPoint3D{1600.4f, 0, 0});
  // 1600.4 - 100 = 1500.4, and the distance comes back as the whole number 1500.
  EXPECT_DOUBLE_EQ(node.distance(), 1500);
  // Without a member there is no first node to measure from, and the distance is 0 instead of a
  // failure.
  VeskCompNodeClass loose(nullptr);
  EXPECT_DOUBLE_EQ(loose.distance(), 0);
}

// ---- frame models ----

TEST(FrameParts, LoadNamesAndCombinationHeaders) {
  RegisterAll();
  FrameModelStandIn model;
  VeskCompFrameLoadCombinationClass combination(&model);
  combination.setName(QStringLiteral("C1"));
  VeskCompFrameLoadClass* g = combination.CreateAndAddFrameLoad();
  g->setName(QStringLiteral("G (dead)"));
  // The name is split at the bracket and the blank before it stays with the base name, so text
  // compared with it needs that blank too.
  EXPECT_EQ(g->baseName(), QStringLiteral("G "));
  EXPECT_EQ(g->commentName(), QStringLiteral("(dead)"));
  VeskCompFrameLoadClass* q = combination.CreateAndAddFrameLoad();
  q->setName(QStringLiteral("Q"));
  // A name without a bracket is not split at all: both parts are empty, and the base name does not
  // fall back to "Q".
  EXPECT_EQ(q->baseName(), QString());
  EXPECT_EQ(q->commentName(), QString());

  // Actions never count.
  for (VeskCompFrameLoadClass* l : {g, q}) {
    // Both loads are set to apply once and stay so, which leaves the load type and the model's two
    // switches to decide what the header lists.
    l->setApply(true);
    l->setLoadType(flt_Action);
  }
  EXPECT_EQ(combination.combinationHeader(), QStringLiteral("C1: No loads selected"));
  g->setLoadType(flt_Load);
  q->setLoadType(flt_Load);
  EXPECT_EQ(combination.combinationHeader(), QStringLiteral("C1 consists of G (dead), Q"));
  // With member loads switched off in the model, flt_Load entries drop out although they are still
  // set to apply.
  model.memberLoads = false;
  EXPECT_EQ(combination.combinationHeader(), QStringLiteral("C1: No loads selected"));
  // G stays an flt_Load and is still shut out by the member load switch, so the header names Q
  // alone, now let in as a result by the additional loads.
  q->setLoadType(flt_Result);
  model.additionalLoads = true;
  EXPECT_EQ(combination.combinationHeader(), QStringLiteral("C1 consists of Q"));
  EXPECT_TRUE(combination.hasNonlinearLoad());
  // A combination with no frame model reports no loads selected, even with an applied load in it.
  VeskCompFrameLoadCombinationClass loose(nullptr);
  loose.setName(QStringLiteral("C2"));
  loose.CreateAndAddFrameLoad()->setApply(true);
  EXPECT_EQ(loose.combinationHeader(), QStringLiteral("C2: No loads selected"));

  auto back = ReadBack<VeskCompFrameLoadCombinationClass>(combination);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->numberOfFrameLoads(), 2);
  // The type is read back as flt_Result, the last one set. The lookup is case-sensitive and
  // returns null for "q" on the next line.
  EXPECT_EQ(back->GetFrameLoadByName(QStringLiteral("Q"))->loadType(), flt_Result);
  EXPECT_EQ(back->GetFrameLoadByName(QStringLiteral("q")), nullptr);
}

TEST(FrameParts, SameLoadComparesItsItemsWithoutBlanks) {
  RegisterAll();
  VeskCompFrameNodeClass node(nullptr);
  VeskCompFrameMemberSpanLoadClass* l = node.CreateAndAddLoad();
  l->setName(QStringLiteral("G"));
  l->setLoadString(QStringLiteral("1 2 3.5 0 0 -10 0"));
  // The first two items and the blanks do not count for a member load.
  EXPECT_TRUE(node.HasSameLoad(QStringLiteral("G"), QStringLiteral("9 9  3.5 0  0 -10 0"), flt_Load));
  // Only the sixth item differs, -11 against -10, and one such item is enough to make the loads
  // unequal.
  EXPECT_FALSE(node.HasSameLoad(QStringLiteral("G"), QStringLiteral("1 2 3.5 0 0 -11 0"), flt_Load));
  // The items match in full here; the lower case name alone makes the answer false.
  EXPECT_FALSE(node.HasSameLoad(QStringLiteral("g"), QStringLiteral("1 2 3.5 0 0 -10 0"), flt_Load));
  // Actions compare from the second item.
  EXPECT_FALSE(node.HasSameLoad(QStringLiteral("G"), QStringLiteral("9 9 3.5 0 0 -10 0"), flt_Action));
  // No type was ever set on the load, so a new one counts as flt_Load. The lookup returns the
  // node's own load, not a copy, and name and type must both match.
  EXPECT_EQ(node.GetLoadByNameAndType(QStringLiteral("G"), flt_Load), l);
  EXPECT_EQ(node.GetLoadByNameAndType(QStringLiteral("G"), flt_Action), nullptr);
}

TEST(FrameParts, NodeWritesOnlyWhatDiffersAndCopiesItsLoads) {
  RegisterAll();
  VeskCompFrameNodeClass node(nullptr);
  // Both values are set before the attributes are taken, so their absence below shows that the
  // file leaves them out even when they are set.
  node.setRefCount(3);
  node.setRestraintList(QStringLiteral("FFFRRR"));
  const auto attributes = Attributes(node);
  for (const char* name : {"SupportTypeX", "SupportTypeY", "HasSupport", "IsDesigned", "RefCount", "RestraintList"})
    EXPECT_FALSE(attributes.contains(QString::fromLatin1(name))) << name;
  // Only X is changed. Y is not written and comes back as mst_Spring, the value a new node starts
  // with.
  node.setSupportTypeX(mst_Pin);
  node.setHasSupport(true);
  node.CreateAndAddLoad()->setLoadString(QStringLiteral("1 2 3"));
  auto back = ReadBack<VeskCompFrameNodeClass>(node);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->supportTypeX(), mst_Pin);
  EXPECT_EQ(back->supportTypeY(), mst_Spring);
  EXPECT_TRUE(back->hasSupport());
  ASSERT_EQ(back->numberOfFrameLoads(), 1);
  EXPECT_EQ(back->GetFrameLoad(1)->loadString(), QStringLiteral("1 2 3"));

  VeskCompFrameNodeClass target(nullptr);
  // The target starts with two loads of its own. Pasting replaces them with the source's one,
  // where adding would give three.
  target.CreateAndAddLoad();
  target.CreateAndAddLoad();
  node.PastePropertiesTo(&target, true);
  EXPECT_EQ(target.numberOfFrameLoads(), 1);
  // Paste and snapshot carry the reference count and the restraint list, which the file does not.
  EXPECT_EQ(target.refCount(), 3);
  auto copy = SnapshotCopy<VeskCompFrameNodeClass>(node, nullptr);
  EXPECT_EQ(copy->numberOfFrameLoads(), 1);
  EXPECT_EQ(copy->restraintList(), QStringLiteral("FFFRRR"));
}

TEST(FrameParts, MemberSpanAxesAndPitch) {
  RegisterAll();
  FrameModelStandIn model;
  // Nodes are numbered from 1 in the order they are added, so Case{1, 3} runs from (0, 0, 0) to
  // (4000, 3000, 0).
  model.AddNode(0, 0, 0);
  model.AddNode(0, 3000, 0);
  model.AddNode(4000, 3000, 0);
  struct Case {
    int i, j;
    TPoint3D normal;
    double pitch;
    double lineLength;
    double lineRise;  // the solid line's angle about z, degrees
  };
  // Vertical: (0, 3000, 0) x (-1, 0, 0) = (0, 0, 3000), normal (0, 0, 1).
  // Level: (4000, 0, 0) x (0, 1, 0) = (0, 0, 4000), normal (0, 0, 1).
  // Sloping 3-4-5: (4000, 3000, 0) x (0, 1, 0) = (0, 0, 4000).
  // The solid line runs the span's length from node i, risen by atan(dy / h):
  // 90 upright, 0 level, atan(3000 / 4000) = 36.87 on the slope.
  for (const Case& c : {Case{1, 2, {0, 0, 1}, 90, 3000, 90}, Case{2, 3, {0, 0, 1}, 0, 4000, 0},
                        Case{1, 3, {0, 0, 1}, 36.869897645844, 5000, 36.869897645844}}) {
    VeskCompFrameMemberSpanClass span(&model);
    span.commonSpanData.INodeIndex = c.i;
    span.commonSpanData.JNodeIndex = c.j;
    // The indexes are plain numbers until FixUp finds their nodes and builds the axes, so they
    // must be set before it.
    span.FixUp();
    // The upright span is parallel to the y axis, and a cross product with (0, 1, 0) would be
    // zero; that is why its case uses (-1, 0, 0).
    const TPoint3D n = span.coordinateSystem()->normal();
    EXPECT_NEAR(n.X, c.normal.X, 1e-6);
    EXPECT_NEAR(n.Y, c.normal.Y, 1e-6);
    EXPECT_NEAR(n.Z, c.normal.Z, 1e-6);
    EXPECT_NEAR(span.CalculatePitch(), c.pitch, 1e-9);
    span.UpdateDrawingPoints();
    EXPECT_EQ(span.solidLine()->length(), c.lineLength);
    EXPECT_NEAR(span.solidLine()->angles().X, 0, 1e-4);
    EXPECT_NEAR(span.solidLine()->angles().Y, 0, 1e-4);  // in the x-y plane: no turn in plan
    EXPECT_NEAR(span.solidLine()->angles().Z, c.lineRise, 1e-4);
    // The model's nodes outlive each span of this loop, so the span lets go of them before it is
    // destroyed.
    span.ClearNodeReferences();
  }
  // An index beyond the nodes leaves that end open, and no axes are built.
  VeskCompFrameMemberSpanClass open(&model);
  open.commonSpanData.INodeIndex = 1;
  open.commonSpanData.JNodeIndex = 9;
  open.FixUp();
  EXPECT_EQ(open.JNode(), nullptr);
  // An open span gives the same 0 as a level one, so a pitch of 0 does not prove that both nodes
  // were found.
  EXPECT_DOUBLE_EQ(open.CalculatePitch(), 0);
  open.ClearNodeReferences();
}

// A frame model whose module settings number its spans.
class NumberedFrameModel : public FrameModelStandIn {
 public:
  // It hands out the address of this object's own member, so a setting changed by the test is seen
  // at the next drawing.
  const VeskCompSystemDataClass* compSystemData() const override { return &settings; }
  VeskCompSystemDataClass settings{nullptr};
};

// The colours set just before each facing text.
class TextColourRecorder : public SilentOpenGL {
 public:
  void Color(double r, double g, double b) override { last = QColor::fromRgbF(float(r), float(g), float(b)); }
  // The colour is stored with the text at the moment of drawing, so a colour set afterwards counts
  // only for the next text.
  void DrawFacingText(const QString& text, const QFont&, double) override { texts.push_back({text, last}); }
  QColor last;
  std::vector<std::pair<QString, QColor>> texts;
};

TEST(FrameParts, ASpanNumberIsWrittenInTheFrameSpanFontColour) {
  RegisterAll();
  NumberedFrameModel model;
  model.AddNode(0, 0, 0);
  model.AddNode(4000, 0, 0);
  model.settings.compData.ShowFrameSpanNumbers = true;
  // Blue is 0x00, green 0x80 = 128 and red 0xFF = 255, which gives the QColor(255, 128, 0)
  // expected below.
  model.settings.frameSpanFont()->setColor(0x000080FF);  // 0x00BBGGRR: orange
  VeskCompFrameMemberSpanClass span(&model);
  span.setName(QStringLiteral("S7"));
  span.commonSpanData.INodeIndex = 1;
  span.commonSpanData.JNodeIndex = 2;
  span.FixUp();
  TextColourRecorder gl;
  span.BuildOpenGL(gl, TVeskDrawSettings{});
  ASSERT_EQ(gl.texts.size(), 1u);
  EXPECT_EQ(gl.texts[0].first, QStringLiteral("S7"));
  EXPECT_EQ(gl.texts[0].second, QColor(255, 128, 0));
  span.ClearNodeReferences();
}

TEST(FrameParts, MemberSpanAndSectionPersistence) {
  RegisterAll();
  VeskCompFrameMemberSpanClass span(nullptr);
  // The rotation is left out while it has its starting value, so its return as 90 below comes from
  // the file.
  EXPECT_FALSE(Attributes(span).contains(QStringLiteral("SectionRotation")));
  span.setSectionRotation(90);
  span.setSectionSize(QStringLiteral("310UB40.4"));
  span.setIsDesigned(true);
  span.CreateAndAddLoad()->setName(QStringLiteral("G"));
  auto back = ReadBack<VeskCompFrameMemberSpanClass>(span);
  ASSERT_TRUE(back);
  EXPECT_DOUBLE_EQ(back->sectionRotation(), 90);
  EXPECT_EQ(back->sectionSize(), QStringLiteral("310UB40.4"));
  EXPECT_TRUE(back->isDesigned());
  EXPECT_FALSE(back->calculatedOk());
  EXPECT_EQ(back->numberOfFrameLoads(), 1);
  auto copy = SnapshotCopy<VeskCompFrameMemberSpanClass>(span, nullptr);
  EXPECT_EQ(copy->numberOfFrameLoads(), 1);
  // The drawing line and the axes exist in a copy even when the span has no model and no nodes.
  EXPECT_TRUE(copy->solidLine() && copy->coordinateSystem());

  VeskCompFrameSectionClass section(nullptr);
  EXPECT_TRUE(Attributes(section).isEmpty());
  section.setSectionNumber(4);
  EXPECT_EQ(ReadBack<VeskCompFrameSectionClass>(section)->sectionNumber(), 4);
}

}  // namespace grid_frame_parts_test
