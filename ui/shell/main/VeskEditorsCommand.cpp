/*
 * Keeps a snapshot of the part of the job an editor is about to change and reads it back when the
 * command is reversed. SetUndoValue picks what to save by the object's class and p_EditorsType;
 * Reverse makes the same choice again to read it, so a type handled on one side needs its match on
 * the other. Both sides share p_UndoStream, and the saved names and schedule list tell the restore
 * where the data belongs. A null p_Object means that there is no snapshot. Marks and materials are
 * found again by name, not by a kept pointer.
 */
#include "VeskEditorsCommand.h"

#include "VeskBoltCollection.h"
#include "VeskClientCollection.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskCommonModelCollection.h"
#include "VeskCommonModelSystemData.h"
#include "VeskCompMember.h"
#include "VeskConcreteMaterialCollection.h"
#include "VeskJob.h"
#include "VeskMaterialCollection.h"
#include "VeskModel.h"
#include "VeskSteelMaterialCollection.h"
#include "VeskTimberMaterialCollection.h"
#include "VeskWeldCollection.h"

namespace VeskEditorsCommandParts {

// What of a material library a kind snapshots.
enum class LibraryPart { Materials, Treatments, CurrentMaterial, CurrentMaterialTreatments };
enum class LibraryFamily { Timber, Steel, Concrete };

// One row of the table below: the library and the part of it that an editors type stands for.
struct LibraryKind {
  int kind;
  LibraryFamily family;
  LibraryPart part;
};

// For example urest_SteelMaterial leads to the steel library and its current material.
// urest_MaterialCollection has no row, because the save and the restore handle the whole
// collection before they look here.
constexpr LibraryKind kLibraryKinds[] = {
    {urest_MaterialCollectionTimberMaterials, LibraryFamily::Timber, LibraryPart::Materials},
    {urest_MaterialCollectionSteelMaterials, LibraryFamily::Steel, LibraryPart::Materials},
    {urest_MaterialCollectionConcreteMaterials, LibraryFamily::Concrete, LibraryPart::Materials},
    {urest_MaterialCollectionTimberTreatments, LibraryFamily::Timber, LibraryPart::Treatments},
    {urest_MaterialCollectionSteelTreatments, LibraryFamily::Steel, LibraryPart::Treatments},
    {urest_MaterialCollectionConcreteTreatments, LibraryFamily::Concrete, LibraryPart::Treatments},
    {urest_TimberMaterial, LibraryFamily::Timber, LibraryPart::CurrentMaterial},
    {urest_SteelMaterial, LibraryFamily::Steel, LibraryPart::CurrentMaterial},
    {urest_ConcreteMaterial, LibraryFamily::Concrete, LibraryPart::CurrentMaterial},
    {urest_TimberMaterialTreatments, LibraryFamily::Timber, LibraryPart::CurrentMaterialTreatments},
    {urest_SteelMaterialTreatments, LibraryFamily::Steel, LibraryPart::CurrentMaterialTreatments},
    {urest_ConcreteMaterialTreatments, LibraryFamily::Concrete, LibraryPart::CurrentMaterialTreatments},
};

// Null for a kind without a row, which callers take as nothing to save or restore. The pointer is
// into the constant table, so it stays valid.
const LibraryKind* FindLibraryKind(int kind) {
  for (const LibraryKind& k : kLibraryKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

// Act run on the holder's library of the family.
template <class Act>
auto WithFamilyLibrary(VeskMaterialCollectionClass* holder, LibraryFamily family, Act act) {
  // The three libraries are of different classes, so act is a generic lambda compiled once for
  // each. All three versions must return the same type, or the auto return type cannot be deduced.
  switch (family) {
    case LibraryFamily::Timber:
      return act(holder->timberCollection());
    case LibraryFamily::Steel:
      return act(holder->steelCollection());
    case LibraryFamily::Concrete:
      // Concrete leaves the switch for the last return, so that every path returns a value.
      break;
  }
  return act(holder->concreteCollection());
}

// The timber library has its current material as a data member, the others behind a call. This
// plain overload wins over the template for a timber pointer, so SaveLibraryPart can treat all
// families alike.
VeskMaterialClass* CurrentMaterialOf(VeskTimberMaterialCollectionClass* library) { return library->currentMaterial; }
template <class Library>
VeskMaterialClass* CurrentMaterialOf(Library* library) {
  return library->currentMaterial();
}

// Snapshot of one part of one library; the name of the material taken, or
// none when the part is not there (no library, no current material).
template <class Library>
bool SaveLibraryPart(Library* library, LibraryPart part, VeskMemoryStream& stream, QString& materialName) {
  // False travels back to SetUndoValue, which then leaves p_Object null, so that Reverse restores
  // nothing.
  if (!library) return false;
  switch (part) {
    case LibraryPart::Materials:
      library->SaveItUndoRedoMaterials(stream);
      return true;
    case LibraryPart::Treatments:
      library->SaveItUndoRedoTreatments(stream);
      return true;
    case LibraryPart::CurrentMaterial:
    case LibraryPart::CurrentMaterialTreatments: {
      VeskMaterialClass* material = CurrentMaterialOf(library);
      if (!material) return false;
      // The name is the key RestoreLibraryPart looks the material up by; the two whole-list parts
      // need none.
      materialName = material->name();
      if (part == LibraryPart::CurrentMaterial)
        material->SaveIt(stream);
      else
        material->SaveItUndoRedoTreatments(stream);
      return true;
    }
  }
  return false;
}

// The counterpart of SaveLibraryPart: part must be the one the stream was written with, and the
// stream must stand at its start, which Reverse sees to.
template <class Library>
void RestoreLibraryPart(Library* library, LibraryPart part, VeskMemoryStream& stream, const QString& materialName) {
  if (!library) return;
  switch (part) {
    case LibraryPart::Materials:
      library->RestoreItUndoRedoMaterials(stream);
      return;
    case LibraryPart::Treatments:
      library->RestoreItUndoRedoTreatments(stream);
      return;
    case LibraryPart::CurrentMaterial:
    case LibraryPart::CurrentMaterialTreatments: {
      // A material removed since the snapshot has nothing to take it back.
      VeskMaterialClass* material = library->GetMaterialByName(materialName);
      if (!material) return;
      if (part == LibraryPart::CurrentMaterial) {
        material->RestoreItUndoRedo(stream);
        library->FixUp();
      } else {
        material->RestoreItUndoRedoTreatments(stream);
      }
      return;
    }
  }
}

// The job whose libraries these are: the job model holds them.
VeskModelClass* JobOfLibraries(VeskObjectClass* libraries) {
  // Null also when the parent is not a job model, so callers test the result before they store or
  // relink links.
  return libraries ? dynamic_cast<VeskModelClass*>(libraries->parent()) : nullptr;
}

}  // namespace VeskEditorsCommandParts

using namespace VeskEditorsCommandParts;

// Returns true when the mark was read back, and false when keepUnchanged is set and saving the
// mark now gives the very bytes in taken. The caller runs the module's after-restore step only on
// true.
bool PutBackMarkSnapshot(VeskMemberClass& member, VeskMemoryStream& taken, bool keepUnchanged) {
  if (keepUnchanged) {
    VeskMemoryStream now;
    member.SaveIt(now);
    // Just as it was: the mark keeps the results it has.
    if (now.data() == taken.data()) return false;
  }
  // A beam/column mark's results are not in its snapshot: those it holds
  // go with the restore.
  const auto* comp = dynamic_cast<const VeskCompMemberClass*>(&member);
  // Must be asked before the restore, because afterwards the results are gone. Results about one
  // axis are enough.
  const bool heldResults = comp && (comp->GetHasResults(lat_XAxis) || comp->GetHasResults(lat_YAxis));
  // Reading starts at the first byte wherever the caller left the stream.
  taken.Seek(0);
  member.RestoreItAsTaken(taken);
  // Read back with its flag but without the results it had: calculated
  // again rather than shown calculated with nothing.
  if (heldResults && member.calculated()) member.SetToCalculate();
  return true;
}

// Takes no snapshot yet; SetUndoValue or AdoptUndoValue does that. It notes the name of the source
// frame: for a frame its own mark, for a geometry alternative the mark it derives from. With an
// alternative of frame F1 current, p_SourceMarkName becomes F1, and the restore of the frame
// members later removes F1 by that name.
VeskEditorsCommand::VeskEditorsCommand(VeskObjectClass* object, int editorsType) : p_EditorsType(editorsType) {
  auto* model = dynamic_cast<VeskModelClass*>(object);
  if (!model) return;
  TakeCurrentMark(model);
  auto* module = dynamic_cast<VeskCommonBaseModelClass*>(model->currentModel());
  VeskMemberClass* member = module ? module->currentMember() : nullptr;
  if (!member) return;
  if (member->memberType() == mt_CompFrame)
    p_SourceMarkName = member->markName();
  else if (member->memberType() == mt_CompFrameAltGeo && member->sourceMember())
    p_SourceMarkName = member->sourceMember()->markName();
}

// Only the base step: what this class adds is a state to go back to, not a new value to apply.
void VeskEditorsCommand::Execute(IVeskJobModel* model) { VeskCommand::Execute(model); }

// Clears the old snapshot first, so a null object or a failed save leaves p_Object null and
// nothing of an earlier snapshot can be restored.
void VeskEditorsCommand::SetUndoValue(VeskObjectClass* object) {
  p_Object = nullptr;
  p_UndoStream = VeskMemoryStream();
  p_SnapshotName.clear();
  if (!object) return;
  auto* model = dynamic_cast<VeskModelClass*>(object);
  bool taken = false;
  // Class and type must both match. A weld collection passed with urest_BoltCollection falls
  // through to SaveMaterialSnapshot, which refuses it because it is no material collection.
  if ((p_EditorsType == urest_ClientCollection && dynamic_cast<VeskClientCollectionClass*>(object)) ||
      (p_EditorsType == urest_VeskJob && dynamic_cast<VeskJobClass*>(object)) ||
      (p_EditorsType == urest_BoltCollection && dynamic_cast<VeskBoltCollectionClass*>(object)) ||
      (p_EditorsType == urest_WeldCollection && dynamic_cast<VeskWeldCollectionClass*>(object))) {
    object->SaveIt(p_UndoStream);
    taken = true;
  } else if (model && p_EditorsType == urest_ModelSystemData && model->modelSystemData()) {
    // The job model's own settings and revisions are snapshot whether or
    // not a module model is current: Cancel must always put them back.
    model->modelSystemData()->SaveIt(p_UndoStream);
    taken = true;
  } else if (model && p_EditorsType == urest_VeskRevision) {
    model->SaveItUndoRedoRevisions(p_UndoStream);
    taken = true;
  } else if (model) {
    // A urest_ModelSystemData request on a model without such data also ends here, and gets false
    // from the default case.
    taken = SaveModelSnapshot(object);
  } else {
    taken = SaveMaterialSnapshot(object);
    // The job's elements keep the names they link to as the library stands
    // now, which Cancel puts back.
    if (taken)
      if (VeskModelClass* job = JobOfLibraries(object)) job->StoreLibraryLinks();
  }
  // Set last, and only once the stream holds a snapshot.
  if (taken) p_Object = object;
}

// Takes over a snapshot written elsewhere. Nothing is checked: Reverse reads it by p_EditorsType
// and the class of object, so it must come from the matching save.
void VeskEditorsCommand::AdoptUndoValue(VeskObjectClass* object, const VeskMemoryStream& taken) {
  p_Object = object;
  p_UndoStream = taken;
  p_UndoStream.Seek(0);
  p_SnapshotName.clear();
}

// False when the object is no material collection, the type has no row in the table, or the part
// is not there. The name is filled only for the two kinds that concern the current material.
bool VeskEditorsCommand::SaveMaterialSnapshot(VeskObjectClass* object) {
  auto* holder = dynamic_cast<VeskMaterialCollectionClass*>(object);
  if (!holder) return false;
  if (p_EditorsType == urest_MaterialCollection) {
    holder->SaveIt(p_UndoStream);
    return true;
  }
  const LibraryKind* kind = FindLibraryKind(p_EditorsType);
  if (!kind) return false;
  return WithFamilyLibrary(holder, kind->family, [&](auto* library) {
    return SaveLibraryPart(library, kind->part, p_UndoStream, p_SnapshotName);
  });
}

// The object must be a job model: the cast is unchecked and relies on the test in SetUndoValue.
// All kinds here belong to the current module, so without one there is no snapshot.
bool VeskEditorsCommand::SaveModelSnapshot(VeskObjectClass* object) {
  auto* model = static_cast<VeskModelClass*>(object);
  auto* module = dynamic_cast<VeskCommonBaseModelClass*>(model->currentModel());
  if (!module) return false;
  switch (p_EditorsType) {
    case urest_CommonDataCollection:
      if (!module->commonDataCollection()) return false;
      module->commonDataCollection()->SaveIt(p_UndoStream);
      return true;
    case urest_VeskMember: {
      VeskMemberClass* member = module->currentMember();
      if (!member) return false;
      // Comes before the mark is written; the restore makes the same call before it reads the mark
      // back.
      module->DoBeforeUndoRedo();
      p_SnapshotName = member->markName();
      member->SaveIt(p_UndoStream);
      return true;
    }
    case urest_VeskMembers:
      module->SaveItUndoRedoMembers(p_UndoStream);
      return true;
    case urest_VeskCompMFMembers:
      module->SaveItUndoRedoCompMFMembers(p_UndoStream);
      return true;
    case urest_VeskModel:
      module->SaveIt(p_UndoStream);
      return true;
    case urest_VeskModelSchedules:
      module->SaveItUndoRedoSchedules(p_UndoStream);
      // Each member's schedule, in member order, goes back with them.
      p_List.clear();
      // Members count from 1 and the list from 0, so member i is at i - 1: schedule indexes 2, 0
      // and 1 are kept as "2", "0", "1". Without the clearing above, a second snapshot would be
      // appended to the first and never read.
      for (int i = 1; i <= module->numberOfMembers(); ++i)
        p_List << QString::number(module->GetMember(i)->memberScheduleIndex());
      return true;
    case urest_VeskMemberSchedules:
      module->SaveItUndoRedoMemberSchedule(p_UndoStream);
      return true;
    case urest_VeskMemberRevisions:
      module->SaveItUndoRedoMemberRevision(p_UndoStream);
      return true;
    case urest_CommonModelSystemData:
      if (!module->modelSystemData()) return false;
      module->modelSystemData()->SaveIt(p_UndoStream);
      return true;
    case urest_CommonModelCollection:
      if (!module->commonModelCollection()) return false;
      module->commonModelCollection()->SaveIt(p_UndoStream);
      return true;
    // A type with no case here takes no snapshot, so Reverse then does only its base step.
    default:
      return false;
  }
}

void VeskEditorsCommand::Reverse(IVeskJobModel* model) {
  VeskCommand::Reverse(model);
  if (!p_Object) return;
  // Saving left the stream at its end. Going back to the start also lets the same snapshot be read
  // more than once.
  p_UndoStream.Seek(0);
  // Null for the client, bolt, weld and material collections and for the job, which the later
  // branches handle.
  auto* jobModel = dynamic_cast<VeskModelClass*>(p_Object);
  if (jobModel && p_EditorsType == urest_ModelSystemData)
    jobModel->modelSystemData()->RestoreItUndoRedo(p_UndoStream);
  else if (jobModel && p_EditorsType == urest_VeskRevision)
    jobModel->RestoreItUndoRedoRevisions(p_UndoStream);
  else if (jobModel)
    RestoreModelSnapshot();
  else if (dynamic_cast<VeskMaterialCollectionClass*>(p_Object)) {
    // Comes before the relinking, which needs the library as read back to find the names in.
    RestoreMaterialSnapshot();
    // The library is new objects now: every link is taken again by name.
    if (VeskModelClass* job = JobOfLibraries(p_Object)) job->RelinkLibraryLinks();
  } else
    p_Object->RestoreItUndoRedo(p_UndoStream);
  // The bolt and weld libraries are read back in place, so the job model
  // keeps holding them; their groups then re-link their grades by name.
  if (auto* bolts = dynamic_cast<VeskBoltCollectionClass*>(p_Object))
    bolts->DoAfterRestoreItUndoRedo();
  else if (auto* welds = dynamic_cast<VeskWeldCollectionClass*>(p_Object))
    welds->DoAfterRestoreItUndoRedo();
}

// Mirrors SaveMaterialSnapshot case by case. The unchecked cast relies on the class test in
// Reverse.
void VeskEditorsCommand::RestoreMaterialSnapshot() {
  auto* holder = static_cast<VeskMaterialCollectionClass*>(p_Object);
  if (p_EditorsType == urest_MaterialCollection) {
    holder->RestoreItUndoRedo(p_UndoStream);
    return;
  }
  const LibraryKind* kind = FindLibraryKind(p_EditorsType);
  if (!kind) return;
  WithFamilyLibrary(holder, kind->family, [&](auto* library) {
    RestoreLibraryPart(library, kind->part, p_UndoStream, p_SnapshotName);
  });
}

// Mirrors SaveModelSnapshot, but asks for the current module again, since no pointer to it is
// kept.
void VeskEditorsCommand::RestoreModelSnapshot() {
  auto* model = static_cast<VeskModelClass*>(p_Object);
  auto* module = dynamic_cast<VeskCommonBaseModelClass*>(model->currentModel());
  // The module window that took the snapshot has closed: nothing to put back.
  if (!module) return;
  switch (p_EditorsType) {
    case urest_CommonDataCollection:
      if (module->commonDataCollection()) module->commonDataCollection()->RestoreItUndoRedo(p_UndoStream);
      break;
    case urest_VeskMember: {
      VeskMemberClass* member = module->GetMemberByMarkName(p_SnapshotName);
      // Leaves the switch rather than the method, so the current mark is still set below.
      if (!member) break;
      module->DoBeforeUndoRedo();
      // A mark kept as it was skips the module's after-restore step, but is redrawn all the same.
      if (PutBackMarkSnapshot(*member, p_UndoStream, p_KeepUnchangedMark)) module->DoAfterRestoreItUndoRedo();
      member->SetToRedraw();
      break;
    }
    case urest_VeskMembers:
      module->RestoreItUndoRedoMembers(p_UndoStream);
      break;
    case urest_VeskCompMFMembers:
      // The frame read back replaces the present one and its geometry
      // alternatives, which the snapshot holds as well.
      if (VeskMemberClass* frame = module->GetMemberByMarkName(p_SourceMarkName)) module->RemoveMember(frame, true);
      module->RestoreItUndoRedoCompMFMembers(p_UndoStream);
      break;
    case urest_VeskModel:
      module->RestoreItUndoRedo(p_UndoStream);
      break;
    case urest_VeskModelSchedules:
      module->RestoreItUndoRedoSchedules(p_UndoStream);
      // Stops at the shorter of the two: with three saved indexes and five members now, members 1
      // to 3 are set and 4 and 5 keep what they have.
      for (int i = 1; i <= module->numberOfMembers() && i <= p_List.count(); ++i)
        module->GetMember(i)->SetMemberScheduleIndex(p_List.at(i - 1).toInt());
      break;
    case urest_VeskMemberSchedules:
      module->RestoreItUndoRedoMemberSchedule(p_UndoStream);
      break;
    case urest_VeskMemberRevisions:
      module->RestoreItUndoRedoMemberRevision(p_UndoStream);
      break;
    case urest_CommonModelSystemData:
      if (module->modelSystemData()) module->modelSystemData()->RestoreItUndoRedo(p_UndoStream);
      break;
    case urest_CommonModelCollection:
      if (module->commonModelCollection()) module->commonModelCollection()->RestoreItUndoRedo(p_UndoStream);
      break;
    default:
      break;
  }
  // Comes last, because a restore can remove or replace members: the mark is looked up among those
  // that stand now.
  module->setCurrentMember(module->GetMemberByMarkName(p_MarkName));
}
