/*
 * Keeps walls and their panels and openings tied to library items by name while those items are
 * replaced or removed. For a replacement, TakeLinkedNames must run before it and RebindToLibrary
 * after it; names are matched by position, so both rely on the same walk through the model. The
 * two removal functions store the name in each user before the item goes, then mark those users
 * for calculation and redrawing.
 */
#include "BracingLibraryUsers.h"

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskBracingVoid.h"
#include "VeskBracingWallData.h"
#include "VeskWallDefinition.h"
#include "VoidDataSet.h"
#include "WallDataSet.h"

namespace bracing_library_users {

namespace {

// Panels come before openings, both numbered from 1. The position of a name in PlanLinkedNames
// depends on this order, so changing it affects taking and rebinding alike.
template <class Each>
void ForEachVoid(const VeskBracingWallDataClass& wall, Each each) {
  for (int i = 1; i <= wall.numberOfWallBracings(); ++i) each(*wall.GetWallBracing(i));
  for (int i = 1; i <= wall.numberOfWallOpenings(); ++i) each(*wall.GetWallOpening(i));
}

template <class Each>
void ForEachWall(const VeskBracingModelClass& model, Each each) {
  for (int i = 1; i <= model.numberOfWallData(); ++i) each(*model.GetWallData(i));
}

// A link read from the new library changes what the wall or void draws and
// carries: its results are not current any more.
void MarkChanged(VeskObjectClass& item) {
  item.SetToCalculate();
  item.SetToRedraw();
}

}  // namespace

PlanLinkedNames TakeLinkedNames(VeskBracingModelClass& model) {
  // The stored names follow the links first.
  model.DoBeforeUndoRedo();
  // The names are copied as text, so they outlast the library items. Voids of all walls share one
  // list: if the first wall has two voids, the second wall's first void is at index 2.
  PlanLinkedNames names;
  ForEachWall(model, [&](VeskBracingWallDataClass& wall) {
    names.walls.push_back({wall.wallData.WallDefinitionName.ToString(), wall.wallData.FastenerGroupName.ToString(),
                           wall.wallData.FastenerName.ToString()});
    ForEachVoid(wall, [&](VeskBracingVoidClass& v) {
      names.voids.push_back({v.commonVoidName(), v.fastenerGroupName(), v.fastenerName()});
    });
  });
  return names;
}

// Puts the taken names into the stored fields first, then lets the fix-up calls look for the
// links. With null names, each wall and void is bound by the names it already stores.
void RebindToLibrary(VeskBracingModelClass& model, const PlanLinkedNames* names) {
  if (VeskBracingCommonDataCollectionClass* library = model.bracingLibrary()) {
    // The editors' selections pointed into the lists that were replaced.
    library->setCurrentVoid(nullptr);
    library->setCurrentWallDefinition(nullptr);
  }
  size_t wallAt = 0, voidAt = 0;
  ForEachWall(model, [&](VeskBracingWallDataClass& wall) {
    // A wall beyond the end of the list keeps its own stored names.
    if (names && wallAt < names->walls.size()) {
      const LinkedNames& n = names->walls[wallAt];
      wall.wallData.WallDefinitionName.Assign(n.item);
      wall.wallData.FastenerGroupName.Assign(n.fastenerGroup);
      wall.wallData.FastenerName.Assign(n.fastener);
    }
    // Counted for every wall, with or without a taken name, so that index and model order stay in
    // step; voidAt does the same across walls.
    ++wallAt;
    ForEachVoid(wall, [&](VeskBracingVoidClass& v) {
      if (names && voidAt < names->voids.size()) {
        const LinkedNames& n = names->voids[voidAt];
        v.voidData.CommonVoidName.Assign(n.item);
        v.voidData.FastenerGroupName.Assign(n.fastenerGroup);
        v.voidData.FastenerName.Assign(n.fastener);
      }
      ++voidAt;
      v.FixUp();
      // The missing name is cleared only once a link was found; otherwise it is left as it stands
      // after FixUp.
      if (v.commonVoid()) v.missingData()->setCommonVoidName(QString());
      MarkChanged(v);
    });
    wall.FixUpWallDefinition();
    if (wall.wallDefinition()) wall.missingData()->setWallDefinitionName(QString());
    wall.FixUpFastener();
    MarkChanged(wall);
  });
}

void MarkUsersChanged(VeskBracingModelClass& model, const VeskObjectClass* item) {
  // Without this test a null item would equal the empty link of every unlinked wall and void, and
  // mark them all.
  if (!item) return;
  ForEachWall(model, [&](VeskBracingWallDataClass& wall) {
    if (wall.wallDefinition() == item) MarkChanged(wall);
    ForEachVoid(wall, [&](VeskBracingVoidClass& v) {
      if (v.commonVoid() == item) MarkChanged(v);
    });
  });
}

// Users are gathered before the removal, because afterwards their links no longer show who used
// the definition. Returns 0 without a library or definition, as well as when no wall used it.
int RemoveWallDefinition(VeskBracingModelClass& model, VeskBracingWallDefinitionClass* definition) {
  VeskBracingCommonDataCollectionClass* library = model.bracingLibrary();
  if (!library || !definition) return 0;
  const QString name = definition->name();
  std::vector<VeskBracingWallDataClass*> users;
  ForEachWall(model, [&](VeskBracingWallDataClass& wall) {
    if (wall.wallDefinition() != definition) return;
    // Kept as the wall's own name too: a later save writes what is missing.
    wall.wallData.WallDefinitionName.Assign(name);
    wall.missingData()->setWallDefinitionName(name);
    users.push_back(&wall);
  });
  // Cleared before the definition is freed, so that the library's selection does not point to a
  // dead object.
  if (library->currentWallDefinition() == definition) library->setCurrentWallDefinition(nullptr);
  // Freeing the definition clears the walls' links to it.
  library->RemoveWallDefinition(definition);
  // Done after the removal, so that the base rectangle is set with the link already gone.
  for (VeskBracingWallDataClass* wall : users) {
    wall->SetBaseRectangle();
    MarkChanged(*wall);
  }
  return int(users.size());
}

int RemoveCommonVoid(VeskBracingModelClass& model, VeskBracingCommonVoidClass* type) {
  VeskBracingCommonDataCollectionClass* library = model.bracingLibrary();
  if (!library || !type) return 0;
  const QString name = type->name();
  std::vector<VeskBracingVoidClass*> users;
  ForEachWall(model, [&](VeskBracingWallDataClass& wall) {
    ForEachVoid(wall, [&](VeskBracingVoidClass& v) {
      if (v.commonVoid() != type) return;
      v.voidData.CommonVoidName.Assign(name);
      v.missingData()->setCommonVoidName(name);
      users.push_back(&v);
    });
  });
  if (library->currentVoid() == type) library->setCurrentVoid(nullptr);
  // Panels and openings are removed through different library calls, so the actual class of the
  // type decides which one is used.
  if (auto* panel = dynamic_cast<VeskBracingCommonWallBracingClass*>(type))
    library->RemoveWallBracing(panel);
  else if (auto* opening = dynamic_cast<VeskBracingCommonWallOpeningClass*>(type))
    library->RemoveWallOpening(opening);
  // Marked only now, when the type has left the library.
  for (VeskBracingVoidClass* v : users) MarkChanged(*v);
  return int(users.size());
}

}  // namespace bracing_library_users
