// The bracing document: its lists, names, sorting, and its snapshot.
#include <gtest/gtest.h>

#include "BracingWallFixture.h"
#include "BracingPlanEditFixture.h"
#include "VeskBracingFastener.h"
#include "VeskDraftBlocking.h"
#include "VeskDraftSpan.h"

using namespace bracing_test;

// Builds small bracing models in memory and checks their lists, sorting, saved form and links to
// the library. Each test registers the classes first, and a test that needs library entries calls
// LoadCommonCollections with an empty folder name to get an empty library to fill. Walls hold
// pointers to nodes and fasteners while in use, and indexes or names in their data record when
// stored: FixUp goes from the record to node pointers, StoreSaveData goes back. Several tests
// check both sides of that exchange.
TEST(BracingModel, AnEmptyModelHoldsNothing) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  EXPECT_EQ(model.GetModelName(), QStringLiteral("Bracing"));
  EXPECT_EQ(model.numberOfNodes(), 0);
  EXPECT_EQ(model.numberOfWallData(), 0);
  EXPECT_EQ(model.numberOfDraftLines(), 0);
  EXPECT_EQ(model.numberOfDrawingPlanes(), 0);
  // List indexes start at 1 and the getters return null outside the range, so 1 on an empty list
  // and 0 on any list are both harmless to ask for.
  EXPECT_EQ(model.GetNode(1), nullptr);
  EXPECT_EQ(model.GetWallData(0), nullptr);
  EXPECT_FALSE(model.hasDataSet());
  EXPECT_EQ(model.currentDrawingPlane(), nullptr);
  ASSERT_TRUE(model.bracingModelSystemData());
  EXPECT_TRUE(model.bracingModelSystemData()->studDefaultDataCollection());
  // The plane prefixes end in a blank: two before the number.
  EXPECT_EQ(model.GetNextDrawingPlaneName(dpt_FloorPlane), QStringLiteral("Floor plane  1"));
  VeskDrawingPlaneClass* plane = model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  // The first plane added becomes the current one without a separate call.
  EXPECT_EQ(model.currentDrawingPlane(), plane);
  EXPECT_EQ(model.GetNextDrawingPlaneName(dpt_FloorPlane), QStringLiteral("Floor plane  2"));
  // Each kind of plane is numbered by itself: the floor plane just added does not move the XZ
  // number on.
  EXPECT_EQ(model.GetNextDrawingPlaneName(dpt_XZPlane), QStringLiteral("XZ plane  1"));
  // Without a database folder the library is empty, not read.
  model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
  ASSERT_TRUE(model.bracingLibrary());
  EXPECT_EQ(model.bracingLibrary()->numberOfWallBracings(), 0);
}

TEST(BracingModel, WallsSortByDescriptionInNaturalOrderAndByTheirNodes) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  // This wall takes nodes 1 and 2, the next one nodes 3 and 4; the sort by start node below
  // depends on that order.
  VeskBracingWallDataClass* ten = AddModelWall(model, 0, 0, 3000, 0);
  VeskBracingWallDataClass* two = AddModelWall(model, 0, 1000, 3000, 1000);
  // Compared letter by letter, "Wall 10" would come before "Wall 2". Natural order compares the
  // numbers 10 and 2, so the second wall must move to the front.
  ten->setDescription(QStringLiteral("Wall 10"));
  two->setDescription(QStringLiteral("Wall 2"));
  EXPECT_EQ(ten->name(), QStringLiteral("Wall_1"));
  EXPECT_EQ(model.GetNode(4)->name(), QStringLiteral("N:4"));
  // Adding the walls has already marked the model as modified; clearing the flag lets the check
  // below show that sorting sets it.
  model.ReSetModified();
  EXPECT_TRUE(model.SortModelItems(32));
  EXPECT_EQ(model.GetWallData(1), two);
  // Sorting also renumbers the items, so number() agrees with the new position.
  EXPECT_EQ(two->number(), 1);
  EXPECT_TRUE(model.modified());
  EXPECT_TRUE(model.SortModelItems(33));
  EXPECT_EQ(model.GetWallData(1), ten);
  // By start node, descending: the wall starting at node 3 first.
  EXPECT_TRUE(model.SortModelItems(35));
  EXPECT_EQ(model.GetWallData(1), two);
  // The lookup ignores case. The name was given when the wall was made and does not follow its
  // position: this wall is now first and still Wall_2.
  EXPECT_EQ(model.GetWallDataByName(QStringLiteral("wall_2")), two);
}

TEST(BracingModel, SpansAndConstructionLinesSortByTextAndByTheirNodes) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  // Drawn in this order: nodes 1-2, 3-4, 5-6 for the spans, 7-12 for the lines.
  const char* texts[] = {"J10", "J2", "B1"};
  for (int i = 0; i < 3; ++i)
    model.CreateAndAddDraftSpan(DrawnLine({1000.0f * i, 0, 0}, {1000.0f * i, 0, -3000}))
        ->setDescription(QLatin1String(texts[i]));
  for (int i = 0; i < 3; ++i)
    model.CreateAndAddConstructionSpan(DrawnLine({0, 0, -1000.0f * i}, {5000, 0, -1000.0f * i}))
        ->setName(QLatin1String(texts[i]));
  auto spans = [&] {
    QString order;
    for (int i = 1; i <= model.numberOfDraftSpans(); ++i) order += model.GetDraftSpan(i)->description() + u' ';
    return order.trimmed();
  };
  auto lines = [&] {
    QString order;
    for (int i = 1; i <= model.numberOfConstructionSpans(); ++i) order += model.GetConstructionSpan(i)->name() + u' ';
    return order.trimmed();
  };
  // The drawn order J10 J2 B1 is both the ascending node order and the descending text order,
  // which is why codes for different sort keys share an expected string.
  const struct {
    int code;
    bool spans;
    const char* order;
  } cases[] = {
      {42, true, "B1 J2 J10"},  {43, true, "J10 J2 B1"},  {44, true, "J10 J2 B1"},  {45, true, "B1 J2 J10"},
      {47, true, "B1 J2 J10"},  {46, true, "J10 J2 B1"},  {52, false, "B1 J2 J10"}, {53, false, "J10 J2 B1"},
      {54, false, "J10 J2 B1"}, {55, false, "B1 J2 J10"}, {57, false, "B1 J2 J10"}, {56, false, "J10 J2 B1"},
  };
  // The model is not rebuilt between cases, so each sort starts from the order the previous one
  // left. Codes 44, 47, 54 and 57 therefore find their list already in order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    model.ReSetModified();
    EXPECT_TRUE(model.SortModelItems(c.code));
    EXPECT_EQ(c.spans ? spans() : lines(), QLatin1String(c.order));
    // The flag is set even when no item had to move, as with code 44 after 43.
    EXPECT_TRUE(model.modified());
    // The two getters return different pointer types; the casts to the common base class give the
    // conditional one type.
    EXPECT_EQ((c.spans ? static_cast<VeskObjectClass*>(model.GetDraftSpan(1))
                       : static_cast<VeskObjectClass*>(model.GetConstructionSpan(1)))
                  ->number(),
              1);
  }
}

TEST(BracingModel, TheWholeDocumentRoundTripsAsASnapshot) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
  VeskBracingWallDataClass* a = AddModelWall(model, 0, 0, 3600, 0);
  // This wall starts where the first one ends, so the two share node 2. That gives three nodes
  // instead of four, and an intersection at the corner.
  AddModelWall(model, 3600, 0, 3600, -2400);
  a->setDescription(QStringLiteral("South"));
  a->CreateAndAddWallBracing()->setLength(2400);
  // The setting is switched off so that the copy can be seen to carry it over and not make the
  // intersection afresh.
  static_cast<VeskBracingNodeClass*>(model.GetNode(2))->GetIntersection(1)->setToApply(false);
  model.CreateAndAddDrawingPlane(dpt_FloorPlane);
  model.setCurrentDrawingPlane(model.GetDrawingPlane(1));
  std::unique_ptr<VeskObjectClass> copy = model.Duplicate(nullptr);
  auto* m = dynamic_cast<VeskBracingModelClass*>(copy.get());
  ASSERT_TRUE(m);
  ASSERT_EQ(m->numberOfWallData(), 2);
  ASSERT_EQ(m->numberOfNodes(), 3);
  EXPECT_EQ(m->numberOfDrawingPlanes(), 1);
  // The copy's pointers must lead to its own objects. One that still led into the source model
  // would dangle once that model is gone, so the checks here and below compare with items taken
  // from m.
  EXPECT_EQ(m->currentDrawingPlane(), m->GetDrawingPlane(1));
  VeskBracingWallDataClass* w = m->GetWallData(1);
  EXPECT_EQ(w->description(), QStringLiteral("South"));
  EXPECT_EQ(w->wallLength(), 3600);
  EXPECT_EQ(w->INode(), m->GetNode(1));
  EXPECT_EQ(w->numberOfWallBracings(), 1);
  auto* corner = dynamic_cast<VeskBracingNodeClass*>(m->GetNode(2));
  ASSERT_TRUE(corner);
  ASSERT_EQ(corner->numberOfIntersections(), 1);
  EXPECT_EQ(corner->GetIntersection(1)->firstWall(), w);
  EXPECT_EQ(corner->GetIntersection(1)->secondWall(), m->GetWallData(2));
  EXPECT_FALSE(corner->GetIntersection(1)->toApply());
  // Both walls meet at this node, so the copy has to count two references again.
  EXPECT_EQ(corner->numberOfReferences(), 2);
  EXPECT_TRUE(m->bracingModelSystemData());
  EXPECT_EQ(m->bracingModelData.WallDataCounter, 2);
}

TEST(BracingModel, AWallWhoseNodeNumberDoesNotResolveMeasuresNothing) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  VeskBracingWallDataClass* wall = AddModelWall(model, 0, 0, 3000, 0);
  model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
  VeskBracingCommonWallBracingClass* strap = model.bracingLibrary()->CreateAndAddWallBracing();
  strap->SetDefaults(bvt_DiagonalDouble);
  strap->setName(QStringLiteral("Strap"));
  strap->setBracingCapacity(10);
  // The capacity of 10 is taken along the brace, so only its horizontal share counts, spread over
  // the panel's 1.2 m.
  strap->setAxialCapacity(true);
  VeskBracingWallBracingClass* panel = wall->CreateAndAddWallBracing();
  panel->setLength(1200);
  panel->setCommonVoid(strap);
  panel->setFullHeight(true);
  // On the whole wall: 1200 x 2400, cos 63.43 = 0.4472 x 10 / 1.2 = 3.727 kN/m.
  EXPECT_NEAR(panel->bracingCapacity(), 3.7268, 1e-4);
  // As a file with a wall naming node 9 of 2 reads back.
  wall->wallData.JNodeIndex = 9;
  // FixUp looks up the stored index among the model's nodes. There are 2, so index 9 finds none
  // and the end node becomes null instead of keeping the earlier pointer.
  model.FixUp();
  EXPECT_EQ(wall->JNode(), nullptr);
  // The length, the top height and the next panel position all need both end nodes; with one
  // missing they give 0.
  EXPECT_EQ(wall->wallLength(), 0);
  EXPECT_EQ(wall->TopHeightOnDistance(1500), 0);
  EXPECT_EQ(wall->GetNextWallBracingPositionX(), 0);
  // Without its wall the brace spans no height and the wall resists
  // nothing: 0, not the 8.33 kN/m of a horizontal diagonal.
  EXPECT_EQ(panel->bracingCapacity(), 0);
  EXPECT_EQ(wall->totalRating(), 0);
  wall->StoreSaveData();
  // Storing writes the index from the pointer, so a null node becomes 0 and the unusable 9 is not
  // saved again.
  EXPECT_EQ(wall->wallData.JNodeIndex, 0);
  // Processing a wall marks the nodes it has.
  wall->setProcess(true);
  // Only the start node is left, and marking it must not fail on the missing end node.
  EXPECT_TRUE(wall->INode()->process());
}

TEST(BracingModel, AFastenerIsInUseWhileAWallOrAPanelOfItNamesIt) {
  RegisterBracingTestClasses();
  VeskBracingModelClass model(nullptr);
  model.LoadCommonCollections(&model, QString(), false, nullptr, nullptr);
  VeskBracingWallDataClass* wall = AddModelWall(model, 0, 0, 3000, 0);
  VeskBracingFastenerGroupClass* group = model.bracingLibrary()->CreateAndAddFastenerGroup();
  group->setName(QStringLiteral("Rods"));
  VeskBracingFastenerClass* m12 = group->CreateAndAddFastener();
  m12->setName(QStringLiteral("M12"));
  VeskBracingFastenerClass* m16 = group->CreateAndAddFastener();
  m16->setName(QStringLiteral("M16"));
  // Being in the library is not use: a fastener counts only once a wall or a panel names it.
  EXPECT_FALSE(model.FastenerIsUsed(m12));
  // A group gives the wall its first fastener.
  wall->setFastenerGroup(group);
  EXPECT_EQ(wall->fastener(), m12);
  EXPECT_TRUE(model.FastenerIsUsed(m12));
  EXPECT_FALSE(model.FastenerIsUsed(m16));
  // Choosing another fastener of the same group frees the first one at once, as use is judged by
  // what the wall names now.
  wall->setFastener(m16);
  EXPECT_FALSE(model.FastenerIsUsed(m12));
  EXPECT_TRUE(model.FastenerIsUsed(m16));
  wall->StoreSaveData();
  // The stored record holds the names of the group and the fastener, not pointers or indexes.
  EXPECT_EQ(wall->wallData.FastenerGroupName.ToString(), QStringLiteral("Rods"));
  EXPECT_EQ(wall->wallData.FastenerName.ToString(), QStringLiteral("M16"));
  // No group: no fastener either; a panel's fastener still counts.
  wall->setFastenerGroup(nullptr);
  EXPECT_EQ(wall->fastener(), nullptr);
  EXPECT_FALSE(model.FastenerIsUsed(m16));
  // Storing again must empty both names; otherwise the record would keep Rods and M16 for a wall
  // that has neither.
  wall->StoreSaveData();
  EXPECT_TRUE(wall->wallData.FastenerGroupName.ToString().isEmpty());
  EXPECT_TRUE(wall->wallData.FastenerName.ToString().isEmpty());
  // A panel given a group takes its first fastener, as the wall did, so M12 is in use again
  // although the wall names nothing.
  wall->CreateAndAddWallBracing()->setFastenerGroup(group);
  EXPECT_TRUE(model.FastenerIsUsed(m12));
  EXPECT_FALSE(model.FastenerIsUsed(nullptr));
}
