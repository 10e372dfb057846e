// Merging items in a straight line and splitting them: a wall's panels and
// openings keep their place on the plan through both.
#include <gtest/gtest.h>

#include "BracingPlanEditFixture.h"
#include "BracingTestSupport.h"
#include "VeskBracingModel.h"
#include "VeskMessages.h"

using namespace bracing_test;

namespace {

struct MergeSplitTest : ::testing::Test {
  void SetUp() override { VeskHeadlessMessages().clear(); }
  VeskBracingWallDataClass* Wall(float x1, float x2) {
    auto* wall = plan.model.CreateAndAddWallData(DrawnLine(PlanPoint(x1, 0), PlanPoint(x2, 0), true), nullptr);
    EXPECT_TRUE(wall);
    return wall;
  }
  template <class Element>
  static Element* Place(Element* element, int position, int length, const char* name) {
    element->setPositionX(position);
    element->setLength(length);
    element->setName(QLatin1String(name));
    return element;
  }
  void SelectOnly(std::initializer_list<VeskBracingWallDataClass*> walls) {
    plan.model.SetSelectedState(false);
    for (auto* w : walls) w->setSelected(true);
  }
  PlanFixture plan;
};

}  // namespace

// Positions run from each wall's J end. A-B (3000) holds an opening at 500
// from B; on A-C (5000) that is 500 + (5000 - 3000) = 2500 from C.
// B-C drawn C->B holds an opening 300..900 from B, which is
// 2000 - 300 - 600 = 1100 from C (the piece is read from its far end).
TEST_F(MergeSplitTest, MergedWallKeepsEveryPieceElementAtItsPlace) {
  struct Case {
    bool secondReversed;
    int position, length, expected;
  };
  for (const Case c : {Case{false, 500, 600, 2500}, Case{true, 300, 600, 1100}}) {
    PlanFixture p;
    auto* ab = p.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0), true), nullptr);
    auto* bc = c.secondReversed
                   ? p.model.CreateAndAddWallData(DrawnLine(PlanPoint(5000, 0), PlanPoint(3000, 0), true), nullptr)
                   : p.model.CreateAndAddWallData(DrawnLine(PlanPoint(3000, 0), PlanPoint(5000, 0), true), nullptr);
    ASSERT_TRUE(ab && bc);
    VeskBracingWallOpeningClass* source = c.secondReversed ? bc->CreateAndAddWallOpening() : ab->CreateAndAddWallOpening();
    Place(source, c.position, c.length, "Window W1");
    p.model.SetSelectedState(false);
    ab->setSelected(true);
    bc->setSelected(true);
    ASSERT_TRUE(p.model.MergeWallData(nullptr, true));
    ASSERT_TRUE(p.model.MergeWallData(nullptr, false));
    ASSERT_EQ(p.model.numberOfWallData(), 1);
    const VeskBracingWallDataClass* merged = p.model.GetWallData(1);
    EXPECT_EQ(merged->wallLength(), 5000);
    EXPECT_FLOAT_EQ(merged->INode()->point().X, 0.f);
    ASSERT_EQ(merged->numberOfWallOpenings(), 1);
    EXPECT_EQ(merged->GetWallOpening(1)->positionX(), c.expected) << c.secondReversed;
    EXPECT_EQ(merged->GetWallOpening(1)->name(), QStringLiteral("Window W1"));
    EXPECT_EQ(p.model.numberOfNodes(), 2);  // B went with the pieces
  }
}

// The farthest nodes are (0, 0) and (6000, 0); the middle node lies 2.9 or
// 3.0 mm off that line; less than 3 mm merges.
TEST_F(MergeSplitTest, StraightWithinLessThanThreeMillimetres) {
  struct Case {
    float off;
    bool straight;
  };
  for (const Case c : {Case{2.9f, true}, Case{3.0f, false}}) {
    PlanFixture p;
    VeskHeadlessMessages().clear();
    p.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, c.off), true));
    p.model.CreateAndAddConstructionSpan(DrawnLine(PlanPoint(3000, c.off), PlanPoint(6000, 0), true));
    p.model.SetSelectedState(true);
    EXPECT_EQ(p.model.MergeConstructionSpans(true), c.straight) << c.off;
    EXPECT_EQ(RecordedMessages().size(), c.straight ? 0 : 1) << c.off;
    if (!c.straight) {
      EXPECT_TRUE(RecordedMessages().first().startsWith(
          QStringLiteral("Selected construction lines are not able to be made a straight line.")));
      EXPECT_TRUE(RecordedMessages().first().contains(QString(QChar(12)) + QChar(13)));
      EXPECT_FALSE(p.model.MergeConstructionSpans(false));
      EXPECT_EQ(p.model.numberOfConstructionSpans(), 2);
      continue;
    }
    const int counter = p.model.bracingModelData.ConstructionSpanCounter;
    EXPECT_TRUE(p.model.MergeConstructionSpans(false));
    ASSERT_EQ(p.model.numberOfConstructionSpans(), 1);
    EXPECT_EQ(p.model.GetConstructionSpan(1)->name(), QStringLiteral("Construction line ") + QString::number(counter + 1));
    EXPECT_EQ(p.model.numberOfNodes(), 2);
  }
}

TEST_F(MergeSplitTest, MergeWhoseResultExistsIsRefusedAndChangesNothing) {
  // A-C already runs end to end under A-B and B-C.
  plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(6000, 0), true));
  plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0), true));
  plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(3000, 0), PlanPoint(6000, 0), true));
  plan.model.SetSelectedState(true);
  EXPECT_TRUE(plan.model.MergeDraftSpans(true));
  EXPECT_FALSE(plan.model.MergeDraftSpans(false));
  EXPECT_EQ(plan.model.numberOfDraftSpans(), 3);
  EXPECT_EQ(RecordedMessages().size(), 1);
  // Walls: A-C exists; merging A-B with B-C is refused too.
  PlanFixture p;
  auto* ac = p.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 1000), PlanPoint(6000, 1000), true), nullptr);
  auto* ab = p.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 1000), PlanPoint(3000, 1000), true), nullptr);
  auto* bc = p.model.CreateAndAddWallData(DrawnLine(PlanPoint(3000, 1000), PlanPoint(6000, 1000), true), nullptr);
  ASSERT_TRUE(ac && ab && bc);
  p.model.SetSelectedState(false);
  ab->setSelected(true);
  bc->setSelected(true);
  EXPECT_FALSE(p.model.MergeWallData(nullptr, false));
  EXPECT_EQ(p.model.numberOfWallData(), 3);
  // One item, or two on the same ends, is nothing to merge.
  PlanFixture single;
  single.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0), true));
  single.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0), true));
  single.model.SetSelectedState(true);
  EXPECT_TRUE(single.model.MergeDraftSpans(false));
  EXPECT_EQ(single.model.numberOfDraftSpans(), 2);
}

// A 5000 wall from x 0 (I) to 5000 (J), split 2000 from J (at x 3000)
// keeping the I piece: the J piece runs 3000 -> 5000 and its elements keep
// their positions from J; the I piece (0 -> 3000) now ends at x 3000, so a
// panel at 2500 from the old J end is at 2500 - 2000 = 500.
TEST_F(MergeSplitTest, SplitWallGivesEachElementToThePieceThatHoldsIt) {
  auto* wall = Wall(0, 5000);
  Place(wall->CreateAndAddWallOpening(), 500, 900, "Window W1");
  Place(wall->CreateAndAddWallBracing(), 2500, 1200, "Bracing 1");
  SelectPointDataType request;
  request.StartPoint = PlanPoint(3000, 0);
  request.FromINode = true;
  ASSERT_TRUE(plan.model.SplitWallData(request, 1, nullptr));
  ASSERT_EQ(plan.model.numberOfWallData(), 2);
  VeskBracingWallDataClass* iPiece = plan.model.GetWallData(1);
  VeskBracingWallDataClass* jPiece = plan.model.GetWallData(2);
  EXPECT_EQ(iPiece, wall);
  EXPECT_EQ(iPiece->wallLength(), 3000);
  EXPECT_EQ(jPiece->wallLength(), 2000);
  EXPECT_FLOAT_EQ(jPiece->JNode()->point().X, 5000.f);
  ASSERT_EQ(jPiece->numberOfWallOpenings(), 1);
  EXPECT_EQ(jPiece->GetWallOpening(1)->positionX(), 500);
  EXPECT_EQ(jPiece->GetWallOpening(1)->name(), QStringLiteral("Window W1"));
  EXPECT_EQ(jPiece->numberOfWallBracings(), 0);
  ASSERT_EQ(iPiece->numberOfWallBracings(), 1);
  EXPECT_EQ(iPiece->GetWallBracing(1)->positionX(), 500);
  EXPECT_EQ(iPiece->numberOfWallOpenings(), 0);
  // The old J node is the J piece's; the wall left it.
  EXPECT_FALSE(jPiece->JNode()->HasAsReference(iPiece));
  EXPECT_EQ(plan.model.numberOfSelectedWallData(), 0);
}

// Kept at J (FromINode clear) the new piece runs from the break to I, the
// other way: its J end is the old I end at x 0. A panel 3500..4300 from the
// old J end (x 5000) lies at x 1500..700, so 700..1500 from the piece's J end.
TEST_F(MergeSplitTest, SplitPieceDrawnTheOtherWayReadsFromItsOwnJEnd) {
  auto* wall = Wall(0, 5000);
  // From J (x 5000): 3500..4300 is x 1500..700.
  Place(wall->CreateAndAddWallBracing(), 3500, 800, "Bracing 1");
  SelectPointDataType request;
  request.StartPoint = PlanPoint(2000, 0);  // 3000 from J
  request.FromINode = false;
  ASSERT_TRUE(plan.model.SplitWallData(request, 1, nullptr));
  ASSERT_EQ(plan.model.numberOfWallData(), 2);
  VeskBracingWallDataClass* piece = plan.model.GetWallData(2);
  EXPECT_FLOAT_EQ(piece->INode()->point().X, 2000.f);
  EXPECT_FLOAT_EQ(piece->JNode()->point().X, 0.f);
  ASSERT_EQ(piece->numberOfWallBracings(), 1);
  // On the piece from x 0 (its J end): 700..1500, so position 700.
  EXPECT_EQ(piece->GetWallBracing(1)->positionX(), 700);
}

TEST_F(MergeSplitTest, SplitWallIsRefusedThroughAnElementOrBelowTheMinimumLength) {
  {
    auto* wall = Wall(0, 5000);
    Place(wall->CreateAndAddWallBracing(), 1500, 1000, "Bracing 7");  // 1500..2500 from J, across 2000
    SelectPointDataType request;
    request.StartPoint = PlanPoint(3000, 0);
    request.FromINode = true;
    EXPECT_FALSE(plan.model.SplitWallData(request, 1, nullptr));
    EXPECT_EQ(plan.model.numberOfWallData(), 1);
    EXPECT_EQ(wall->wallLength(), 5000);
    EXPECT_EQ(wall->GetWallBracing(1)->positionX(), 1500);
    ASSERT_EQ(RecordedMessages().size(), 1);
    EXPECT_TRUE(RecordedMessages().first().contains(QStringLiteral("Bracing 7")));
  }
  // 200 from I against a minimum of 300: refused, the wall whole, nothing selected.
  MinimumLengthSettings s(300);
  PlanFixture p;
  auto* wall = p.model.CreateAndAddWallData(DrawnLine(PlanPoint(0, 0), PlanPoint(1000, 0), true), &s.settings);
  ASSERT_TRUE(wall);
  wall->setSelected(true);
  SelectPointDataType request;
  request.StartPoint = PlanPoint(200, 0);
  EXPECT_FALSE(p.model.SplitWallData(request, 1, &s.settings));
  EXPECT_EQ(p.model.numberOfWallData(), 1);
  EXPECT_EQ(wall->wallLength(), 1000);
  EXPECT_FALSE(wall->selected());
}

TEST_F(MergeSplitTest, SplitSpanAtOnePointOrAtTheSelectedNodes) {
  // One point, kept at J: the span runs P -> J, the new one P -> old I.
  auto* span = plan.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(3000, 0), true));
  span->setDescription(QStringLiteral("Joist"));
  SelectPointDataType at;
  at.StartPoint = PlanPoint(1000, 0);
  ASSERT_TRUE(plan.model.SplitDraftSpan(at, 1));
  ASSERT_EQ(plan.model.numberOfDraftSpans(), 2);
  EXPECT_FLOAT_EQ(span->INode()->point().X, 1000.f);
  EXPECT_FLOAT_EQ(span->JNode()->point().X, 3000.f);
  VeskDraftSpanClass* piece = plan.model.GetDraftSpan(2);
  EXPECT_FLOAT_EQ(piece->INode()->point().X, 1000.f);
  EXPECT_FLOAT_EQ(piece->JNode()->point().X, 0.f);
  EXPECT_EQ(piece->description(), QStringLiteral("Joist"));
  EXPECT_NE(piece->name(), span->name());
  EXPECT_EQ(plan.model.numberOfNodes(), 3);

  // Two selected nodes on it, one of its own ends and one off it: three
  // pieces, each running the span's way; the end and the stray node are
  // passed over.
  PlanFixture p;
  auto* long_ = p.model.CreateAndAddDraftSpan(DrawnLine(PlanPoint(0, 0), PlanPoint(6000, 0), true));
  VeskDraftNodeClass* n1 = p.model.CreateAndAddNode(PlanPoint(4000, 0));
  VeskDraftNodeClass* n2 = p.model.CreateAndAddNode(PlanPoint(2000, 0));
  VeskDraftNodeClass* off = p.model.CreateAndAddNode(PlanPoint(3000, 500));
  p.model.SetSelectedState(false);
  for (auto* n : {n1, n2, off, static_cast<VeskDraftNodeClass*>(long_->INode())}) n->setSelected(true);
  SelectPointDataType nodes;
  nodes.SelectPoints = true;
  nodes.FromINode = true;
  ASSERT_TRUE(p.model.SplitDraftSpan(nodes, 1));
  ASSERT_EQ(p.model.numberOfDraftSpans(), 3);
  const float expected[3][2] = {{0, 2000}, {2000, 4000}, {4000, 6000}};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_FLOAT_EQ(p.model.GetDraftSpan(i)->INode()->point().X, expected[i - 1][0]) << i;
    EXPECT_FLOAT_EQ(p.model.GetDraftSpan(i)->JNode()->point().X, expected[i - 1][1]) << i;
  }
  EXPECT_EQ(p.model.numberOfSelectedNodes(), 0);
  EXPECT_EQ(off->numberOfReferences(), 0);
}
