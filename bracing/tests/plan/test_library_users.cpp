// The plan's walls and voids against a bracing library read back from a
// snapshot, and against an item that leaves the library.
#include <gtest/gtest.h>

#include "BracingFloorFixture.h"
#include "BracingLibraryUsers.h"
#include "VeskBracingWallBracing.h"
#include "VeskStream.h"
#include "VoidDataSet.h"
#include "WallDataSet.h"

using namespace bracing_test;
using namespace bracing_library_users;

namespace {

// The floor's four walls on two definitions: "Brick" on west, east and
// south, "Stud" on north.
struct DefinedFloor : FloorFixture {
  // The base fixture is built before this body runs, so its four walls already exist here. The
  // split is what later counts rest on: removing "Brick" must report 3 walls and removing "Stud"
  // 1.
  DefinedFloor() {
    brick = library()->CreateAndAddWallDefinition();
    brick->setName(QStringLiteral("Brick"));
    brick->setOutThickness(110);
    stud = library()->CreateAndAddWallDefinition();
    stud->setName(QStringLiteral("Stud"));
    for (VeskBracingWallDataClass* w : {west, east, south}) w->setWallDefinition(brick);
    north->setWallDefinition(stud);
  }
  VeskBracingCommonDataCollectionClass* library() { return model.bracingLibrary(); }
  // One search serves definitions, voids and fastener groups, because the count and the getter
  // come in as member pointers. It compares addresses and never reads through the item, so a link
  // to an object that was replaced gives false even when the new object has the same name.
  template <class T, class Count, class Get>
  static bool Holds(const VeskBracingCommonDataCollectionClass* lib, const T* item, Count count, Get get) {
    // Library items are numbered from 1, so the count is itself the last valid index; an empty
    // list gives false.
    for (int i = 1; i <= (lib->*count)(); ++i)
      if ((lib->*get)(i) == item) return true;
    return false;
  }
  // Every link of every wall and void is to an object the library holds.
  void ExpectLinksIntoLibrary() {
    const VeskBracingCommonDataCollectionClass* lib = library();
    for (int i = 1; i <= model.numberOfWallData(); ++i) {
      const VeskBracingWallDataClass* w = model.GetWallData(i);
      // An unlinked wall passes, since a null link is a proper state after a removal. Tests that
      // expect a link must therefore check for it themselves.
      if (w->wallDefinition())
        EXPECT_TRUE(Holds(lib, w->wallDefinition(), &VeskBracingCommonDataCollectionClass::numberOfWallDefinitions,
                          &VeskBracingCommonDataCollectionClass::GetWallDefinition));
      for (int j = 1; j <= w->numberOfWallBracings(); ++j) {
        const VeskBracingWallBracingClass* p = w->GetWallBracing(j);
        // Voids are sought among the library's wall bracings alone; one from another list would
        // fail here.
        if (p->commonVoid())
          EXPECT_TRUE(Holds(lib, static_cast<const VeskBracingCommonWallBracingClass*>(p->commonVoid()),
                            &VeskBracingCommonDataCollectionClass::numberOfWallBracings,
                            &VeskBracingCommonDataCollectionClass::GetWallBracing));
        // Only the group is looked up. The fastener chosen within it is not covered by this check.
        if (p->fastenerGroup())
          EXPECT_TRUE(Holds(lib, p->fastenerGroup(), &VeskBracingCommonDataCollectionClass::numberOfFastenerGroups,
                            &VeskBracingCommonDataCollectionClass::GetFastenerGroup));
      }
    }
  }
  // These pointers are not refreshed. Once the definition is removed or the library is read back,
  // fetch it again by name instead of using them.
  VeskBracingWallDefinitionClass* brick = nullptr;
  VeskBracingWallDefinitionClass* stud = nullptr;
};

}  // namespace

TEST(BracingLibraryUsers, ALibraryReadBackBindsEveryWallAndVoidAgainByTheNamesTaken) {
  DefinedFloor f;
  // Taken before the edits below, so north is recorded under "Stud", the name the snapshot also
  // holds. Taken after the rename it would be "Timber stud", which the library read back does not
  // have.
  const PlanLinkedNames names = TakeLinkedNames(f.model);
  ASSERT_EQ(names.walls.size(), 4u);
  ASSERT_EQ(names.voids.size(), 4u);
  VeskMemoryStream snapshot;
  f.library()->SaveIt(snapshot);
  // The edits a cancelled editor made: "Stud" renamed, "Brick" deleted.
  f.stud->setName(QStringLiteral("Timber stud"));
  EXPECT_EQ(RemoveWallDefinition(f.model, f.brick), 3);

  f.library()->RestoreItUndoRedo(snapshot);
  // Must follow the restore directly: until it runs, the walls' links still date from before the
  // library was read back.
  RebindToLibrary(f.model, &names);
  VeskBracingWallDefinitionClass* brick = f.library()->GetWallDefinitionByName(QStringLiteral("Brick"));
  VeskBracingWallDefinitionClass* stud = f.library()->GetWallDefinitionByName(QStringLiteral("Stud"));
  // Without this stop, a failed lookup would give null and compare equal to a wall left unlinked,
  // hiding the failure.
  ASSERT_TRUE(brick && stud);
  for (VeskBracingWallDataClass* w : {f.west, f.east, f.south}) {
    EXPECT_EQ(w->wallDefinition(), brick);
    EXPECT_TRUE(w->missingData()->wallDefinitionName().isEmpty());  // found again: nothing missing
  }
  EXPECT_EQ(f.north->wallDefinition(), stud);
  EXPECT_EQ(f.west->GetWallBracing(1)->commonVoid(), f.library()->GetWallBracingByName(QStringLiteral("Sheet")));
  EXPECT_EQ(f.south->GetWallBracing(1)->fastener(), f.library()->GetFastenerGroup(1)->GetFastener(1));
  EXPECT_FALSE(f.model.hasMissingData());
  f.ExpectLinksIntoLibrary();
}

TEST(BracingLibraryUsers, NamesTheLibraryReadBackLacksAreRecordedMissing) {
  DefinedFloor f;
  VeskMemoryStream snapshot;
  f.library()->SaveIt(snapshot);
  // Made after the snapshot: the library read back has neither.
  VeskBracingWallDefinitionClass* block = f.library()->CreateAndAddWallDefinition();
  block->setName(QStringLiteral("Block"));
  f.north->setWallDefinition(block);
  VeskBracingCommonWallBracingClass* ply = f.library()->CreateAndAddWallBracing();
  ply->setName(QStringLiteral("Ply"));
  f.south->GetWallBracing(1)->setCommonVoid(ply);
  // Taken after the new links, so the names include "Block" and "Ply", which the earlier snapshot
  // cannot supply.
  const PlanLinkedNames names = TakeLinkedNames(f.model);

  f.library()->RestoreItUndoRedo(snapshot);
  RebindToLibrary(f.model, &names);
  EXPECT_EQ(f.north->wallDefinition(), nullptr);
  EXPECT_EQ(f.north->missingData()->wallDefinitionName(), QStringLiteral("Block"));
  EXPECT_EQ(f.south->GetWallBracing(1)->commonVoid(), nullptr);
  EXPECT_EQ(f.south->GetWallBracing(1)->missingData()->commonVoidName(), QStringLiteral("Ply"));
  EXPECT_TRUE(f.model.hasMissingWallDefinition());
  EXPECT_TRUE(f.model.hasMissingWallBracingData());
  // Null links are skipped, so this covers the links that were found again, such as "Brick" on the
  // other three walls.
  f.ExpectLinksIntoLibrary();
}

TEST(BracingLibraryUsers, RemovingAnItemLeavesItsUsersUnlinkedWithTheNameMissing) {
  DefinedFloor f;
  // Makes the sheet the current void, so that its removal below has a selection to clear.
  f.library()->setCurrentVoid(f.sheet);
  // Renamed in this session: the name the walls lose is the one shown now.
  f.brick->setName(QStringLiteral("Brick veneer"));
  EXPECT_EQ(RemoveWallDefinition(f.model, f.brick), 3);
  for (VeskBracingWallDataClass* w : {f.west, f.east, f.south}) {
    EXPECT_EQ(w->wallDefinition(), nullptr);
    EXPECT_EQ(w->missingData()->wallDefinitionName(), QStringLiteral("Brick veneer"));
    // The name is also written to the wall's own data record, not just to its missing data.
    EXPECT_EQ(w->wallData.WallDefinitionName.ToString(), QStringLiteral("Brick veneer"));
  }
  EXPECT_EQ(f.north->wallDefinition(), f.stud);
  EXPECT_EQ(f.library()->numberOfWallDefinitions(), 1);

  // West and east use the sheet, hence 2; south has the diagonal and must keep it.
  EXPECT_EQ(RemoveCommonVoid(f.model, f.sheet), 2);
  EXPECT_EQ(f.library()->currentVoid(), nullptr);  // never left pointing at the freed type
  for (VeskBracingWallDataClass* w : {f.west, f.east}) {
    EXPECT_EQ(w->GetWallBracing(1)->commonVoid(), nullptr);
    EXPECT_EQ(w->GetWallBracing(1)->missingData()->commonVoidName(), QStringLiteral("Sheet"));
  }
  EXPECT_EQ(f.south->GetWallBracing(1)->commonVoid(), f.diagonal);
  EXPECT_TRUE(f.model.hasMissingWallDefinition());
  EXPECT_TRUE(f.model.hasMissingWallBracingData());
  // An item no wall uses goes without a trace on the walls.
  EXPECT_EQ(RemoveWallDefinition(f.model, f.stud), 1);
  // A null item is accepted and counts as having no users.
  EXPECT_EQ(RemoveCommonVoid(f.model, nullptr), 0);
}
