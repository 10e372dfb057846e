// Wall nodes and the intersections of the walls that meet at them.
#include <gtest/gtest.h>

#include "BracingWallFixture.h"
#include "VeskExceptions.h"

using namespace bracing_test;

TEST(WallIntersections, TwoWallsEndingAtANodeMeetOnceInEitherOrder) {
  RegisterBracingTestClasses();
  for (bool reversed : {false, true}) {
    VeskBracingModelClass model(nullptr);
    VeskBracingWallDataClass* a = AddModelWall(model, 0, 0, 3000, 0);
    // The second wall starts or ends at (3000, 0).
    VeskBracingWallDataClass* b =
        reversed ? AddModelWall(model, 3000, -2000, 3000, 0) : AddModelWall(model, 3000, 0, 3000, -2000);
    auto* corner = static_cast<VeskBracingNodeClass*>(model.GetNode(2));
    ASSERT_EQ(corner->numberOfIntersections(), 1) << reversed;
    VeskBracingIntersectionClass* x = corner->GetIntersection(1);
    EXPECT_EQ(x->firstWall(), a);
    EXPECT_EQ(x->secondWall(), b);
    EXPECT_FALSE(x->INodeOnLine() || x->JNodeOnLine());
    EXPECT_TRUE(x->firstInLocked() && x->firstOutLocked());
    EXPECT_FALSE(x->secondInLocked() || x->secondOutLocked());
    // Rebuilt again: the same intersection with the flags it has.
    x->setFirstOutLocked(false);
    corner->UpdateIntersectionList();
    ASSERT_EQ(corner->numberOfIntersections(), 1);
    EXPECT_EQ(corner->GetIntersection(1), x);
    EXPECT_FALSE(x->firstOutLocked());
    // The far end of the first wall meets nothing.
    EXPECT_EQ(static_cast<VeskBracingNodeClass*>(model.GetNode(1))->numberOfIntersections(), 0);
  }
}

TEST(WallIntersections, AWallEndingOnAnothersMiddleLocksTheSecondWall) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  VeskBracingWallDataClass* through = AddModelWall(model, 0, 0, 6000, 0);
  // Ends 0.5 mm off the line: within the 1 mm of a crossing.
  VeskBracingWallDataClass* tee = AddModelWall(model, 3000, 0.5f, 3000, 3000);
  auto* node = static_cast<VeskBracingNodeClass*>(tee->INode());
  ASSERT_EQ(node->numberOfIntersections(), 1);
  VeskBracingIntersectionClass* x = node->GetIntersection(1);
  EXPECT_EQ(x->firstWall(), tee);
  EXPECT_EQ(x->secondWall(), through);
  EXPECT_TRUE(x->INodeOnLine());
  EXPECT_FALSE(x->JNodeOnLine());
  EXPECT_TRUE(x->secondInLocked() && x->secondOutLocked());
  // Swapped ends: the node is now the tee's J end.
  tee->SwapEnds();
  ASSERT_EQ(node->numberOfIntersections(), 1);
  EXPECT_TRUE(node->GetIntersection(1)->JNodeOnLine());
  EXPECT_FALSE(node->GetIntersection(1)->INodeOnLine());
  // 2 mm off the line is no crossing.
  VeskBracingWallDataClass* apart = AddModelWall(model, 1000, 2, 1000, 3000);
  EXPECT_EQ(static_cast<VeskBracingNodeClass*>(apart->INode())->numberOfIntersections(), 0);
}

TEST(WallIntersections, NodesAndIntersectionsKeepTheirFileForms) {
  RegisterBracingTestClasses();
  VeskBracingNodeClass node(nullptr);
  // A pinned node writes no "SupportType"; "Failed" always.
  VeskXMLAttributes pinned = AttributesOf(node);
  EXPECT_TRUE(pinned.Value(QStringLiteral("SupportType")).isEmpty());
  EXPECT_EQ(pinned.Value(QStringLiteral("Failed")), QStringLiteral("0"));
  node.ReSetModified();
  node.setSupportType(mst_Pin);
  EXPECT_FALSE(node.modified());
  node.setSupportType(mst_Free);
  EXPECT_EQ(AttributesOf(node).Value(QStringLiteral("SupportType")), QStringLiteral("mst_Free"));
  // Older files: "X" and the plan "Y", which is minus Z.
  node.RestoreAttribute(QStringLiteral("X"), QStringLiteral("1000"));
  node.RestoreAttribute(QStringLiteral("y"), QStringLiteral("2000"));
  EXPECT_FLOAT_EQ(node.X(), 1000);
  EXPECT_FLOAT_EQ(node.Z(), -2000);
  // A new intersection writes only its wall numbers; a cleared flag "0".
  VeskBracingWallDataClass first(nullptr), second(nullptr);
  first.setNumber(1);
  second.setNumber(2);
  VeskBracingIntersectionClass x(nullptr);
  x.setFirstWall(&first);
  x.setSecondWall(&second);
  VeskXMLAttributes fresh = AttributesOf(x);
  EXPECT_EQ(fresh.count(), 2);
  x.setFirstOutLocked(false);
  EXPECT_EQ(AttributesOf(x).Value(QStringLiteral("FirstOutLocked")), QStringLiteral("0"));
  auto back = ThroughXML<VeskBracingIntersectionClass>(x);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->firstOutLocked());
  EXPECT_TRUE(back->firstInLocked());
  EXPECT_TRUE(back->toApply());

  VeskMemoryStream s;
  node.SaveIt(s);
  QByteArray bytes = s.data();
  auto* size = reinterpret_cast<std::int32_t*>(bytes.data() + bytes.size() - sizeof(VeskBracingNodeSaveDataType));
  *size -= 4;
  VeskMemoryStream damaged(bytes);
  try {
    VeskObjectClass::RestoreFromStream(damaged, nullptr, false);
    FAIL();
  } catch (const EDBBlobSize& e) {
    EXPECT_EQ(e.message(), "VeskBracingNodeClass");
  }
}

TEST(WallIntersections, AWallNumberPastTheModelsWallsLinksNothing) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  AddModelWall(model, 0, 0, 3000, 0);
  VeskBracingIntersectionClass x(&model);
  x.intersectionData.FirstWallNumber = 1;
  x.intersectionData.SecondWallNumber = 7;
  x.FixUp();
  EXPECT_EQ(x.firstWall(), model.GetWallData(1));
  EXPECT_EQ(x.secondWall(), nullptr);
}
