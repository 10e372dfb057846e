/*
 * Saves one piece of the bracing model into p_UndoStream and reads it back on Reverse. The editor
 * type picks a row of kBracingKinds, and SetUndoValue and Reverse both follow that row, so it
 * settles how a kind is saved, restored and fixed up. p_Taken links the two: Reverse does no
 * bracing work unless SetUndoValue got as far as saving. The object to save or restore is looked
 * up afresh in each.
 */
#include "VeskBracingEditorsCommand.h"

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingModel.h"
#include "VeskModel.h"
#include "VeskPipe.h"

namespace {

using bracing_library_users::PlanLinkedNames;

// The one object a kind snapshots in place: the library, an item of it, a
// label collection or the current item of the plan (none when not there).
using ObjectOf = VeskObjectClass* (*)(VeskBracingModelClass&);
// A list of the plan, taken and read back by the model.
using SaveList = void (VeskBracingModelClass::*)(VeskMemoryStream&);
using RestoreList = void (VeskBracingModelClass::*)(VeskMemoryStream&);
using SaveLibraryList = void (VeskBracingCommonDataCollectionClass::*)(VeskMemoryStream&);

// What follows the restore. Items of the library read back are new
// objects: the plan's spans, groups and floorings take theirs again by
// name, as after loading.
enum class After { Nothing, RenumberAndFixUp };

// A row fills one of three routes: object alone, saveList with restoreList, or saveLibraryList
// with restoreLibraryList. Object is tested first, then the plan list, and the library list is
// taken as what is left, so a row with no route would call through a null member pointer. Both
// halves of a pair must be set together, as saving tests one and restoring the other.
struct BracingKind {
  int kind;
  ObjectOf object;            // in place
  SaveList saveList;          // or a list of the plan
  RestoreList restoreList;
  SaveLibraryList saveLibraryList;  // or a list of the library
  SaveLibraryList restoreLibraryList;
  After after;
};

VeskBracingCommonDataCollectionClass* Library(VeskBracingModelClass& m) { return m.bracingLibrary(); }
template <class T>
VeskObjectClass* CurrentDrawingItemAs(VeskBracingModelClass& m) {
  // Null when the current drawing item is not a T, so the command then takes no snapshot, and on
  // Reverse it leaves an item of another type alone.
  return dynamic_cast<T*>(m.currentDrawingItem());
}
VeskObjectClass* LibraryObject(VeskBracingModelClass& m) { return Library(m); }
VeskObjectClass* CurrentVoid(VeskBracingModelClass& m) { return Library(m) ? Library(m)->currentVoid() : nullptr; }
VeskObjectClass* CurrentWallDefinition(VeskBracingModelClass& m) {
  return Library(m) ? Library(m)->currentWallDefinition() : nullptr;
}
VeskObjectClass* CurrentSpanMaterial(VeskBracingModelClass& m) {
  return Library(m) ? Library(m)->currentSpanMaterialData() : nullptr;
}
VeskObjectClass* CurrentFlooringMaterial(VeskBracingModelClass& m) {
  return Library(m) ? Library(m)->currentFlooringMaterialData() : nullptr;
}

using M = VeskBracingModelClass;
using L = VeskBracingCommonDataCollectionClass;
constexpr After kNo = After::Nothing;
// Seven rows use this, all restoring the whole library or a list. Rows for a single current item
// use kNo, as do the lists of walls, nodes, draft spans and construction spans.
constexpr After kFix = After::RenumberAndFixUp;

// clang-format off
const BracingKind kBracingKinds[] = {
    {urest_BracingCommonDataCollection, &LibraryObject, nullptr, nullptr, nullptr, nullptr, kFix},
    {urest_BracingVoid, &CurrentVoid, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_BracingLabelSelectionData, [](M& m) -> VeskObjectClass* { return m.labelSelection(); }, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_BracingBracingLabelCollection, [](M& m) -> VeskObjectClass* { return m.bracingLabels(); }, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_BracingOpeningLabelCollection, [](M& m) -> VeskObjectClass* { return m.openingLabels(); }, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_BracingWallData, nullptr, &M::SaveItUndoRedoWall, &M::RestoreItUndoRedoWall, nullptr, nullptr, kNo},
    {urest_BracingWallDefinition, &CurrentWallDefinition, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_BracingFloors, nullptr, &M::SaveItUndoRedoFloors, &M::RestoreItUndoRedoFloors, nullptr, nullptr, kFix},
    {urest_BracingFloor, [](M& m) -> VeskObjectClass* { return m.currentFloorData(); }, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_BracingFloorings, nullptr, &M::SaveItUndoRedoFloorings, &M::RestoreItUndoRedoFloorings, nullptr, nullptr, kFix},
    {urest_BracingFlooring, [](M& m) -> VeskObjectClass* { return m.currentFlooring(); }, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_DrawingPlanes, nullptr, &M::SaveItUndoRedoDrawingPlanes, &M::RestoreItUndoRedoDrawingPlanes, nullptr, nullptr, kFix},
    {urest_DraftNotes, &CurrentDrawingItemAs<VeskDraftNotesClass>, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_BracingNodes, nullptr, &M::SaveItUndoRedoNodes, &M::RestoreItUndoRedoNodes, nullptr, nullptr, kNo},
    {urest_DraftSpanMaterialDataList, nullptr, nullptr, nullptr, &L::SaveItUndoRedoSpanMaterialData, &L::RestoreItUndoRedoSpanMaterialData, kFix},
    {urest_BracingSpanGroups, nullptr, &M::SaveItUndoRedoSpanGroups, &M::RestoreItUndoRedoSpanGroups, nullptr, nullptr, kFix},
    {urest_BracingSpanGroup, [](M& m) -> VeskObjectClass* { return m.currentSpanGroup(); }, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_DraftSpanMaterialData, &CurrentSpanMaterial, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_DraftFlooringMaterialDataList, nullptr, nullptr, nullptr, &L::SaveItUndoRedoFlooringMaterialData, &L::RestoreItUndoRedoFlooringMaterialData, kFix},
    {urest_DraftFlooringMaterialData, &CurrentFlooringMaterial, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_DraftSpans, nullptr, &M::SaveItUndoRedoSpans, &M::RestoreItUndoRedoSpans, nullptr, nullptr, kNo},
    {urest_DraftSpan, [](M& m) -> VeskObjectClass* { return m.currentDraftSpan(); }, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_DraftNode, [](M& m) -> VeskObjectClass* { return m.currentDraftNode(); }, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_DraftDimension, &CurrentDrawingItemAs<VeskDraftDimensionClass>, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_ConstructionSpans, nullptr, &M::SaveItUndoRedoConstructionSpans, &M::RestoreItUndoRedoConstructionSpans, nullptr, nullptr, kNo},
    {urest_DraftBlocking, &CurrentDrawingItemAs<VeskDraftBlockingClass>, nullptr, nullptr, nullptr, nullptr, kNo},
    {urest_DraftPipe, &CurrentDrawingItemAs<VeskPipeClass>, nullptr, nullptr, nullptr, nullptr, kNo},
};
// clang-format on
static_assert(std::size(kBracingKinds) == 27);

// The result points into the static table and stays valid for the whole run; null means the kind
// is not handled by this command.
const BracingKind* FindBracingKind(int kind) {
  for (const BracingKind& k : kBracingKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace

VeskBracingEditorsCommand::VeskBracingEditorsCommand(VeskObjectClass* jobModel, int editorsType)
    : VeskEditorsCommand(jobModel, editorsType) {}

// A null job model, an object of another class and a job without a bracing model all give null,
// since dynamic_cast passes null through.
VeskBracingModelClass* VeskBracingEditorsCommand::BracingModelOf(VeskObjectClass* jobModel) {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  return job ? dynamic_cast<VeskBracingModelClass*>(job->bracingModel()) : nullptr;
}

bool VeskBracingEditorsCommand::IsBracingKind(int editorsType) { return FindBracingKind(editorsType) != nullptr; }

void VeskBracingEditorsCommand::SetUndoValue(VeskObjectClass* jobModel) {
  // Cleared first, so that a repeated call which stops early leaves no earlier snapshot for
  // Reverse to put back.
  p_UndoStream = VeskMemoryStream();
  p_LinkedNames = {};
  p_Taken = false;
  VeskBracingModelClass* model = BracingModelOf(jobModel);
  const BracingKind* kind = FindBracingKind(p_EditorsType);
  if (!model || !kind) return;
  if (kind->object) {
    VeskObjectClass* object = kind->object(*model);
    if (!object) return;
    // Links go into the snapshot as the names and numbers they are now.
    model->DoBeforeUndoRedo();
    // Only the whole-library kind fills the names, after the links have been stored; for other
    // kinds they stay empty from the reset above.
    if (p_EditorsType == urest_BracingCommonDataCollection)
      p_LinkedNames = bracing_library_users::TakeLinkedNames(*model);
    object->SaveIt(p_UndoStream);
  } else if (kind->saveList) {
    (model->*kind->saveList)(p_UndoStream);  // the model stores its links first
  } else {
    // What is left is a list of the library. Its save is called on the library and not on the
    // model, so the model is told here to store its links first.
    VeskBracingCommonDataCollectionClass* library = model->bracingLibrary();
    if (!library) return;
    model->DoBeforeUndoRedo();
    (library->*kind->saveLibraryList)(p_UndoStream);
  }
  // Set last: each early return above leaves it false.
  p_Taken = true;
}

void VeskBracingEditorsCommand::Reverse(IVeskJobModel* model) {
  VeskEditorsCommand::Reverse(model);
  // The interface is cast across to VeskObjectClass at run time; a null or unrelated model gives
  // null and stops at the check below, after the base class's Reverse has already run.
  VeskBracingModelClass* bracing = BracingModelOf(dynamic_cast<VeskObjectClass*>(model));
  const BracingKind* kind = FindBracingKind(p_EditorsType);
  if (!p_Taken || !bracing || !kind) return;
  // The stream was last used for writing, so it is rewound before reading. That also lets the same
  // snapshot be put back more than once.
  p_UndoStream.Seek(0);
  if (kind->object) {
    // What is current now takes the snapshot: the dialogs keep their item
    // current until they close.
    VeskObjectClass* object = kind->object(*bracing);
    // With nothing current the stream stays unread, and the fix-up at the end is skipped too.
    if (!object) return;
    object->RestoreItUndoRedo(p_UndoStream);
    // The whole library is bound again by the names kept with the snapshot. A void or wall
    // definition is restored in place, so its users are marked as changed instead.
    if (p_EditorsType == urest_BracingCommonDataCollection)
      bracing_library_users::RebindToLibrary(*bracing, &p_LinkedNames);
    else if (p_EditorsType == urest_BracingVoid || p_EditorsType == urest_BracingWallDefinition)
      bracing_library_users::MarkUsersChanged(*bracing, object);
    // A label list read back is new labels: the panels or openings bear
    // them again, whichever snapshot of the dialog is put back first.
    else if (p_EditorsType == urest_BracingBracingLabelCollection)
      bracing->UpdateWallBracingLabels();
    else if (p_EditorsType == urest_BracingOpeningLabelCollection)
      bracing->UpdateWallOpeningLabels();
  } else if (kind->restoreList) {
    (bracing->*kind->restoreList)(p_UndoStream);
  } else if (VeskBracingCommonDataCollectionClass* library = bracing->bracingLibrary()) {
    (library->*kind->restoreLibraryList)(p_UndoStream);
  }
  // Runs after the data is read back and, for the whole library, after the links are bound. For
  // example, urest_BracingFloors arrives here through restoreList and is fixed up, while
  // urest_BracingVoid has kNo and is finished.
  if (kind->after == After::RenumberAndFixUp) bracing->DoAfterRestoreItUndoRedo();
}
