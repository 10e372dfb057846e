// The element base of member features: its place read from a member node,
// sizes, re-attachment after loading, 2D outline drawing and 3D extrusion.
#include "FeatureTestSupport.h"
#include "VeskCompMemberElement.h"
#include "VeskPaintBox.h"

using namespace beamcolumn_test;

namespace member_element_test {

// An element whose outline is the given points, of the given face type.
class OutlineElement : public VeskCompMemberElementClass {
 public:
  // In the initialisers the name inside the brackets is the parameter and the one outside is the
  // member, so the moved list ends up in the member.
  OutlineElement(VeskObjectClass* parent, QList<TPointF> outline, FaceTypeSet type)
      : VeskCompMemberElementClass(parent), outline(std::move(outline)), type(type) {}
  // The base class runs first and the outline is added as one further face. Its points lie at Z 0;
  // the 3D tests get their thickness from the element's length.
  bool UpdateDrawingPoints() override {
    VeskCompMemberElementClass::UpdateDrawingPoints();
    VeskFaceClass* f = CreateAndAddFace();
    f->setFaceType(type);
    for (const TPointF& p : outline) f->CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
    return true;
  }
  QList<TPointF> outline;
  FaceTypeSet type;
};

// The test framework builds a fresh fixture for each test, so the member starts without the nodes
// of earlier tests and node indices can be written as fixed numbers.
class MemberElementTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterAll(); }
  feature_test::FeatureMemberStandIn member;
};

TEST_F(MemberElementTest, ANewElementHasNoPlaceNoSizesAndWritesNothing) {
  VeskCompMemberElementClass e(&member);
  EXPECT_EQ(e.distance(), -1000);
  EXPECT_EQ(e.baseDistance(), 0);
  EXPECT_EQ(e.depth(), -1);
  EXPECT_EQ(e.width(), -1);
  EXPECT_EQ(e.length(), -1);
  EXPECT_EQ(e.sign(), 1);
  // The default length of 35 sits in the record while length() still reports -1, so it does not
  // pass for a size that was set.
  EXPECT_EQ(double(e.elementData.DefaultLength), 35);
  EXPECT_TRUE(Attributes(e).isEmpty());
}

TEST_F(MemberElementTest, TheDistanceIsTheNodesWholeMillimetresFromTheStart) {
  member.AddNode(0);
  const struct {
    double x;
    double distance;
  } cases[] = {{0, 0}, {12.5, 12}, {13.5, 14}, {2500.5, 2500}, {4000, 4000}};
  // Halves go to the even neighbour: 12.5 gives 12 but 13.5 gives 14, where rounding up would turn
  // 12.5 into 13. baseDistance() keeps the fraction.
  for (const auto& c : cases) {
    VeskNodeClass* n = member.AddNode(c.x);
    VeskCompMemberElementClass e(&member);
    e.setNode(n);
    EXPECT_EQ(e.distance(), c.distance) << c.x;
    EXPECT_EQ(e.baseDistance(), c.x);
  }
  // Outside a member a node gives 0.
  VeskNodeClass loose(nullptr);
  VeskCompMemberElementClass alone(nullptr);
  alone.setNode(&loose);
  EXPECT_EQ(alone.distance(), 0);
}

TEST_F(MemberElementTest, FixUpAttachesByNodeIndexOnlyWithinTheNodeList) {
  member.AddNode(0);
  VeskNodeClass* second = member.AddNode(300);
  VeskCompMemberElementClass e(&member);
  // Node indices count from 1, so 2 means the second of the two nodes. FixUp turns the index into
  // a pointer and enters the element in the node's references.
  e.elementData.NodeIndex = 2;
  e.FixUp();
  EXPECT_EQ(e.node(), second);
  EXPECT_EQ(e.distance(), 300);
  EXPECT_TRUE(second->HasAsReference(&e));

  e.ClearNodeReferences();
  EXPECT_FALSE(second->HasAsReference(&e));
  EXPECT_EQ(e.node(), second) << "the link stays";

  // 3 lies one past the two nodes, 0 and -1 lie before the first. The first pass must drop the
  // link left from above; the other two must not make a new one.
  for (int index : {3, 0, -1}) {
    e.elementData.NodeIndex = index;
    e.FixUp();
    EXPECT_EQ(e.node(), nullptr) << index;
    EXPECT_EQ(e.distance(), -1000);
    EXPECT_EQ(e.baseDistance(), 0);
  }
}

TEST_F(MemberElementTest, WritingNoNodeClearsTheIndexAtOnceAndTheLinkAtFixUp) {
  member.AddNode(0);
  VeskNodeClass* n = member.AddNode(100);
  VeskCompMemberElementClass e(&member);
  e.setNode(n);
  EXPECT_EQ(e.nodeIndex(), 2);
  EXPECT_EQ(Attributes(e).value(QStringLiteral("NodeIndex")), QStringLiteral("2"));
  // Until FixUp runs, nodeIndex() and node() disagree: the index is already 0 while the pointer
  // still names the old node.
  e.setNode(nullptr);
  EXPECT_EQ(e.nodeIndex(), 0);
  EXPECT_FALSE(Attributes(e).contains(QStringLiteral("NodeIndex")));
  EXPECT_EQ(e.node(), n);
  e.FixUp();
  EXPECT_EQ(e.node(), nullptr);
}

TEST_F(MemberElementTest, SizesChangeOnlyBeyondTheToleranceAndRotationAsksNoCalculation) {
  VeskCompMemberElementClass e(&member);
  e.setCalculated(true);
  // The step of 1e-7 from the starting -1 lies within the tolerance, and the sign is already 1, so
  // neither call may count as a change.
  e.setDepth(-1 + 1e-7);
  e.setSign(1);
  EXPECT_FALSE(e.modified());
  EXPECT_TRUE(e.calculated());
  e.setRotationAngle(30);
  EXPECT_TRUE(e.modified());
  EXPECT_TRUE(e.calculated()) << "a turned symbol changes no result";
  e.setWidth(45);
  EXPECT_FALSE(e.calculated());
  // setWidth has just cleared the flag. Without setting it again, the check after setSign would
  // pass even if the sign had no effect.
  e.setCalculated(true);
  e.setSign(-1);
  EXPECT_FALSE(e.calculated());

  const auto a = Attributes(e);
  EXPECT_EQ(a.value(QStringLiteral("RotationAngle")), QStringLiteral("30"));
  EXPECT_EQ(a.value(QStringLiteral("Sign")), QStringLiteral("-1"));
  EXPECT_FALSE(a.contains(QStringLiteral("Width"))) << "the subclasses write their sizes";
}

TEST_F(MemberElementTest, FilesAndSnapshotsKeepTheRecord) {
  member.AddNode(0);
  VeskCompMemberElementClass e(&member);
  e.setNode(member.AddNode(50));
  e.setRotationAngle(-12.5);
  e.setSign(-1);
  e.setDrawOnAxis(true);
  auto back = ReadBack<VeskCompMemberElementClass>(e);
  EXPECT_EQ(back->nodeIndex(), 2);
  EXPECT_EQ(back->rotationAngle(), -12.5);
  EXPECT_EQ(back->sign(), -1);
  EXPECT_FALSE(back->drawOnAxis()) << "snapshots only";
  auto copy = SnapshotCopy<VeskCompMemberElementClass>(e, &member);
  EXPECT_TRUE(copy->drawOnAxis());
  EXPECT_EQ(copy->nodeIndex(), 2);
  // The sizes are read whoever writes them.
  auto sized = FromXML<VeskCompMemberElementClass>(
      QStringLiteral("<VeskCompMemberElementClass depth=\"90\" WIDTH=\"45\" Length=\"35\"/>"));
  // The three attributes are spelt in different cases, so these checks also show that names are
  // matched without regard to case.
  EXPECT_EQ(sized->depth(), 90);
  EXPECT_EQ(sized->width(), 45);
  EXPECT_EQ(sized->length(), 35);
}

TEST_F(MemberElementTest, AThreePointOutlineExtrudesToTwoCapsAndTwoSides) {
  OutlineElement e(&member, {{0, 0}, {10, 0}, {10, 20}}, fct_For23D);
  e.setLength(100);
  e.RecalculateDrawingData();
  // Three points make two edges, because the outline is not closed from the last point back to the
  // first; with the two caps that gives 4 faces. The front cap starts at the last point given,
  // (10, 20), and the back cap at (0, 0), moved by 100 mm to X = -0.1.
  ASSERT_EQ(e.allFacesList().count(), 4);
  const VeskFaceClass* front = e.allFacesList().GetItem(1);
  const VeskFaceClass* back = e.allFacesList().GetItem(2);
  // Metres; the outline's own order reversed first, the back cap reversed
  // again at the end, 0.1 m behind.
  EXPECT_FLOAT_EQ(front->GetFacePoint(1)->X(), 0.010f);
  EXPECT_FLOAT_EQ(front->GetFacePoint(1)->Y(), 0.020f);
  EXPECT_FLOAT_EQ(back->GetFacePoint(1)->X(), -0.1f);
  EXPECT_FLOAT_EQ(back->GetFacePoint(1)->Y(), 0.0f);
  for (int i = 3; i <= 4; ++i) EXPECT_EQ(e.allFacesList().GetItem(i)->numberOfFacePoints(), 4);

  // A repeated point is an edge of no length: no side face for it.
  OutlineElement repeated(&member, {{0, 0}, {10, 0}, {10, 0}}, fct_For3D);
  // One of the two edges has no length here, which leaves two caps and one side, 3 faces.
  repeated.setLength(100);
  repeated.RecalculateDrawingData();
  EXPECT_EQ(repeated.allFacesList().count(), 3);
  // Outlines for 2D only give no 3D faces; a line strip one copy.
  OutlineElement flat(&member, {{0, 0}, {10, 0}, {10, 20}}, fct_For2D);
  flat.RecalculateDrawingData();
  EXPECT_EQ(flat.allFacesList().count(), 0);
  OutlineElement strip(&member, {{0, 0}, {10, 0}}, fct_LineStrip);
  strip.RecalculateDrawingData();
  EXPECT_EQ(strip.allFacesList().count(), 1);
}

TEST_F(MemberElementTest, TheBoundingVolumeTakesTheOutlineAtTheNode) {
  member.AddNode(0);
  OutlineElement e(&member, {{-5, -10}, {5, -10}, {5, 0}, {-5, 0}}, fct_For2D);
  e.setLength(40);
  // This copy is taken before the element has a node. The expected Back below is the smaller of
  // this earlier value and -0.02, so the volume may keep an extent it already had.
  TVeskVolumeF before = e.boundingVolume();
  e.setNode(member.AddNode(1000, 300));
  const TVeskVolumeF v = e.boundingVolume();
  // The node at (1000, 300) shifts the outline: (1000 + 5) / 1000 = 1.005 to the right and (300 +
  // 0) / 1000 = 0.3 at the top. Front is half the length of 40, in metres.
  EXPECT_FLOAT_EQ(v.Right, 1.005f);
  EXPECT_FLOAT_EQ(v.Top, 0.3f);
  EXPECT_FLOAT_EQ(v.Front, 0.02f);
  EXPECT_FLOAT_EQ(v.Back, std::fmin(before.Back, -0.02f));
}

TEST_F(MemberElementTest, PrintingInBlackFillsBlackAndPDFPagesGetOutlinesOnly) {
  member.AddNode(0);
  const QList<TPointF> square{{-20, -20}, {-20, 20}, {20, 20}, {20, -20}, {-20, -20}};
  struct Case {
    bool print, color, pdf;
    bool filledDark;
  } cases[] = {{true, false, false, true}, {true, false, true, false}, {false, false, false, true}};
  for (const Case& c : cases) {
    OutlineElement e(&member, square, fct_For2D);
    e.setNode(member.AddNode(100, 100));
    // 200 pixels cover 200 units, one pixel to a millimetre. The square round the node at (100,
    // 100) therefore has its left edge at 80, where the outline is looked for, and its fill is
    // sampled at the centre.
    materials_test::ImagePaintBox pb(200, 200, TVeskRectF{0, 200, 200, 0});
    TVeskDrawSettings s;
    s.PrintToPrinter = c.print;
    s.PrintColor = c.color;
    s.PrintToPDF = c.pdf;
    e.DrawTo(pb.box, s, nullptr, nullptr);
    EXPECT_EQ(pb.Dark(100, 100, 0), c.filledDark) << c.print << c.pdf;
    EXPECT_TRUE(pb.InkNear(80, 100, 1) != qRgb(255, 255, 255)) << "the outline is always drawn";
  }
}

}  // namespace member_element_test
