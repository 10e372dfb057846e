// Undo snapshots of the plan, the model's validation and the CAD import
// buffer.
#include <gtest/gtest.h>

#include "BracingFloorFixture.h"
#include "BracingPlanEditFixture.h"
#include "VeskBracingImportData.h"
#include "VeskBracingWallBracing.h"
#include "VeskExceptions.h"
#include "VeskStream.h"

using namespace bracing_test;

// The snapshot holds the nodes, while the wall and the span stay in the model as they are.
// Restoring therefore has two jobs: bring the coordinates back and tie the existing items to the
// restored nodes. The test checks both, and the references the nodes keep as well.
TEST(BracingSnapshots, ANodeSnapshotRestoresRenumberedAndFixedUp) {
  PlanFixture f;
  f.model.CreateAndAddWallData(DrawnLine({0, 0, 0}, {3000, 0, 0}), nullptr);
  f.model.CreateAndAddDraftSpan(DrawnLine({0, 0, -1000}, {3000, 0, -1000}));
  // Two lines with no end in common make four nodes, which fixes the numbers used below: 1 and 2
  // are the wall's ends, 3 and 4 the span's.
  ASSERT_EQ(f.model.numberOfNodes(), 4);
  VeskMemoryStream before;
  f.model.SaveItUndoRedoNodes(before);
  // The edit: a node moves.
  f.model.GetNode(2)->setPoint({3500, 0, 0});
  f.model.RestoreItUndoRedoNodes(before);
  ASSERT_EQ(f.model.numberOfNodes(), 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(f.model.GetNode(i)->number(), i);
  EXPECT_FLOAT_EQ(f.model.GetNode(2)->point().X, 3000);
  // Fixed up: the wall and the span end on the restored nodes again.
  const VeskBracingWallDataClass* wall = f.model.GetWallData(1);
  // The node is fetched from the model again after the restore, so a wall still holding a node
  // that has left the list would fail here.
  EXPECT_EQ(wall->JNode(), f.model.GetNode(2));
  // The length agrees with the restored end at X 3000, not with the 3500 of the edit.
  EXPECT_EQ(wall->wallLength(), 3000);
  EXPECT_EQ(f.model.GetDraftSpan(1)->INode(), f.model.GetNode(3));
  // The link runs both ways: the wall points at its node, and the node must list the wall among
  // its references.
  EXPECT_TRUE(f.model.GetNode(2)->HasAsReference(wall));
}

// Restores two snapshots of one wall in turn, older first, as an undo followed by a redo would.
// The wall's data starts at a different place in the two streams, so a position remembered from
// the latest save would read the older one wrongly.
TEST(BracingSnapshots, TheOlderOfTwoWallSnapshotsRestoresItsOwnWall) {
  PlanFixture f;
  VeskBracingWallDataClass* wall = f.model.CreateAndAddWallData(DrawnLine({0, 0, 0}, {3000, 0, 0}), nullptr);
  // Neither the save nor the restore is told which wall it is for; both work on the model's
  // current wall, so it has to be set first.
  f.model.setCurrentWallData(wall);
  wall->setDescription(QStringLiteral("before"));
  VeskMemoryStream older;
  f.model.SaveItUndoRedoWall(older);
  // The later snapshot holds more nodes and spans: its wall begins further on.
  f.model.CreateAndAddDraftSpan(DrawnLine({0, 0, -1000}, {3000, 0, -1000}));
  wall->setDescription(QStringLiteral("after"));
  VeskMemoryStream newer;
  f.model.SaveItUndoRedoWall(newer);
  // Guards the premise: if both streams were equally long, the wall might begin at the same place
  // in both and the restore below would prove nothing.
  ASSERT_GT(newer.size(), older.size());

  f.model.RestoreItUndoRedoWall(older);
  EXPECT_EQ(f.model.currentWallData(), wall);  // the same object, restored in place
  EXPECT_EQ(wall->description(), QStringLiteral("before"));
  // A single wall's snapshot carries the plan's spans too. The span drawn after the older save
  // disappears here and comes back with the newer one.
  EXPECT_EQ(f.model.numberOfDraftSpans(), 0);
  EXPECT_EQ(wall->wallLength(), 3000);
  f.model.RestoreItUndoRedoWall(newer);
  EXPECT_EQ(wall->description(), QStringLiteral("after"));
  EXPECT_EQ(f.model.numberOfDraftSpans(), 1);
}

// After the snapshot one wall gets another description and the other a second panel, so the
// restore has to overwrite a value and also drop a child that was added later.
TEST(BracingSnapshots, TheWallsSnapshotPutsEveryWallBackInPlaceWithItsPanels) {
  PlanFixture f;
  VeskBracingWallDataClass* a = f.model.CreateAndAddWallData(DrawnLine({0, 0, 0}, {3000, 0, 0}), nullptr);
  // This wall starts where the first one ends, so both share node 2. That is why the reference of
  // b is looked for on that node after the restore.
  VeskBracingWallDataClass* b = f.model.CreateAndAddWallData(DrawnLine({3000, 0, 0}, {3000, 0, -4000}), nullptr);
  b->CreateAndAddWallBracing();
  for (VeskBracingWallDataClass* w : {a, b}) w->FixUp();
  a->setDescription(QStringLiteral("north"));
  VeskMemoryStream taken;
  f.model.SaveItUndoRedoWalls(taken);
  a->setDescription(QStringLiteral("south"));
  b->CreateAndAddWallBracing();
  f.model.RestoreItUndoRedoWalls(taken);
  ASSERT_EQ(f.model.numberOfWallData(), 2);
  // The same objects: whatever points at a wall still does.
  EXPECT_EQ(f.model.GetWallData(1), a);
  EXPECT_EQ(f.model.GetWallData(2), b);
  EXPECT_TRUE(f.model.GetNode(2)->HasAsReference(b));
  EXPECT_EQ(a->description(), QStringLiteral("north"));
  EXPECT_EQ(b->numberOfWallBracings(), 1);
  VeskMemoryStream again;
  f.model.SaveItUndoRedoWalls(again);
  // Saving again straight after the restore must give the same bytes. This covers whatever the
  // snapshot writes, not just the two values compared above.
  EXPECT_EQ(again.data(), taken.data());
}

TEST(BracingSnapshots, AWallsSnapshotOfOtherWallsRaisesAndChangesNothing) {
  PlanFixture f;
  VeskBracingWallDataClass* a = f.model.CreateAndAddWallData(DrawnLine({0, 0, 0}, {3000, 0, 0}), nullptr);
  a->setDescription(QStringLiteral("north"));
  VeskMemoryStream one;
  f.model.SaveItUndoRedoWalls(one);
  a->setDescription(QStringLiteral("south"));
  f.model.CreateAndAddWallData(DrawnLine({0, 0, -4000}, {3000, 0, -4000}), nullptr);
  // The stream knows one wall and the plan now has two, so it no longer fits and the restore
  // raises instead of filling the walls it could match.
  EXPECT_THROW(f.model.RestoreItUndoRedoWalls(one), EReadError);
  // Cut short: a damaged snapshot is refused before any wall is read.
  VeskMemoryStream two;
  f.model.SaveItUndoRedoWalls(two);
  a->setDescription(QStringLiteral("east"));
  // Only the last 8 bytes are missing, so the beginning still reads well. The description was
  // saved as south and has to stay east, which shows that the stream is checked before the first
  // wall is written to.
  VeskMemoryStream cut(two.data().left(two.size() - 8));
  EXPECT_THROW(f.model.RestoreItUndoRedoWalls(cut), EReadError);
  EXPECT_EQ(a->description(), QStringLiteral("east"));
  EXPECT_EQ(f.model.numberOfWallData(), 2);
}

TEST(BracingSnapshots, ValidationListsTheHeaderAndOnlyTheFirstWallThatFails) {
  FloorFixture f;
  // The second and the third wall lack their panels' tie-downs.
  for (VeskBracingWallDataClass* wall : {f.east, f.south}) {
    wall->GetWallBracing(1)->setFastenerGroup(nullptr);
    wall->GetWallBracing(1)->setFastener(nullptr);
  }
  QStringList errors;
  EXPECT_FALSE(f.model.Validate(&errors, true, nullptr));
  // The third wall has the same defect and is not named, so listing ends at the first wall that
  // fails. The blanks at the end of both texts are part of the comparison.
  EXPECT_EQ(errors, (QStringList{"Input Data NOT valid: ",
                                 "Wall number 2 - Bracing number 1 has no tiedown fastener assigned "}));
  errors.clear();
  // With false as the second argument the same failure adds one entry to the list instead of two.
  EXPECT_FALSE(f.model.Validate(&errors, false, nullptr));
  EXPECT_EQ(errors.size(), 1);
  // Giving both panels their fastener group and fastener back clears the result, so the missing
  // tie-downs were the sole cause of the failures above.
  for (VeskBracingWallDataClass* wall : {f.east, f.south}) {
    wall->GetWallBracing(1)->setFastenerGroup(f.group);
    wall->GetWallBracing(1)->setFastener(f.j4);
  }
  errors.clear();
  EXPECT_TRUE(f.model.Validate(&errors, true, nullptr));
  EXPECT_TRUE(errors.isEmpty());
}

// The first two lines meet at 1000 0, so their four ends make three nodes. Blanks around a line do
// no harm, and a line with five numbers or a plain word is passed over without an error.
TEST(BracingImportBuffer, LinesOfFourWholeNumbersBecomeSpansSharingTheirEnds) {
  PlanFixture f;
  f.model.UpdateImportData({QStringLiteral("0 0 1000 0"), QStringLiteral("  1000 0 1000 500 "),
                            QStringLiteral("1 2 3 4 5"), QStringLiteral("title")});
  VeskBracingImportDataClass* buffer = f.model.importData();
  EXPECT_EQ(buffer->numberOfSpans(), 2);
  EXPECT_EQ(buffer->numberOfNodes(), 3);
  EXPECT_EQ(buffer->GetSpan(1)->JNode(), buffer->GetSpan(2)->INode());

  // A bad number is refused with its line, and the buffer stays as it was.
  try {
    f.model.UpdateImportData({QStringLiteral("0 0 500 0"), QStringLiteral("0 0 12.5 300")});
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("Line 2"))) << e.message().toStdString();
    EXPECT_TRUE(e.message().contains(QStringLiteral("12.5")));
  }
  EXPECT_EQ(buffer->numberOfSpans(), 2);
  EXPECT_EQ(buffer->numberOfNodes(), 3);
}

TEST(BracingImportBuffer, EndsLessThanHalfAUnitApartShareANode) {
  VeskBracingImportDataClass buffer(nullptr);
  buffer.CreateAndAddSpan({0, 0, 0}, {1000, 0, 0});
  buffer.CreateAndAddSpan({1000.4f, 0, 0}, {1000, 500, 0});
  EXPECT_EQ(buffer.numberOfNodes(), 3);
  // 1000.4 lies 0.4 from the node at 1000 and took it over, leaving three nodes. 1000.6 lies 0.6
  // away and gets a node of its own, so this span adds both its ends: 3 + 2 = 5.
  buffer.CreateAndAddSpan({1000.6f, 0, 0}, {2000, 500, 0});
  EXPECT_EQ(buffer.numberOfNodes(), 5);
}

TEST(BracingImportBuffer, TheBufferMakesItemsOfItsKindOnThePlane) {
  PlanFixture f;
  f.model.UpdateImportData({QStringLiteral("0 0 1000 0"), QStringLiteral("1000 0 1000 500")});
  VeskCoordinateSystemClass plane(nullptr);
  // The element type set on the buffer decides what the import makes. An unsuitable type gives no
  // items and no error, and the buffer can be used again with another type.
  f.model.importData()->setElementType(det_Pipe);
  f.model.UpdateFloorFromImportData(plane, nullptr, nullptr);
  EXPECT_EQ(f.model.numberOfPipes(), 0);  // no kind the import makes
  f.model.importData()->setElementType(det_ConstructionSpan);
  f.model.UpdateFloorFromImportData(plane, nullptr, nullptr);
  EXPECT_EQ(f.model.numberOfConstructionSpans(), 2);
  // Kept in the model's snapshot, not in its file.
  EXPECT_FALSE(DocumentText(f.model.SaveToBytes()).contains(QStringLiteral("VeskBracingImport")));
  // The copy still has two spans and three nodes, so making construction lines from the buffer
  // does not empty it.
  auto copy = f.model.Duplicate(nullptr);
  auto* copied = dynamic_cast<VeskBracingModelClass*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->importData()->numberOfSpans(), 2);
  EXPECT_EQ(copied->importData()->numberOfNodes(), 3);
}
