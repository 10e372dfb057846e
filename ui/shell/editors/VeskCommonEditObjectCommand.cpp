/*
 * Undoes and redoes edits to the marks of the current module. The state before an edit is taken by
 * SetUndoValue or TakeUndoValuesOf, the state after it by SetRedoValue; Reverse and Execute then
 * replay them. The edit type decides which store is used: the two streams, the list of names, or
 * p_Members with a pair of streams per mark. Marks are found again by name at replay, so the names
 * recorded before and after the edit must stay right. Both replays end by setting the current
 * mark.
 */
#include "VeskCommonEditObjectCommand.h"

#include <algorithm>

#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"

VeskCommonBaseModelClass* CurrentModuleModel(IVeskJobModel* model) {
  // Null when there is no model, no current module, or a current module of another type.
  return model ? dynamic_cast<VeskCommonBaseModelClass*>(model->currentModel()) : nullptr;
}

namespace {

// The member of either list with that mark.
VeskMemberClass* AnyMemberByMark(VeskCommonBaseModelClass* module, const QString& mark) {
  VeskMemberClass* member = module->GetMemberByMarkName(mark);
  // The live list wins when both lists hold the mark.
  return member ? member : module->GetDeletedMemberByMarkName(mark);
}

void RestoreMemberInPlace(VeskCommonBaseModelClass* module, const QString& mark, VeskMemoryStream& stream) {
  VeskMemberClass* member = module->GetMemberByMarkName(mark);
  // An empty stream means that nothing was saved, so the mark is left as it is.
  if (!member || stream.size() == 0) return;
  module->DoBeforeUndoRedo();
  member->RestoreItUndoRedo(stream);
  module->DoAfterRestoreItUndoRedo();
  member->SetToRedraw();
}

void SaveCurrentMember(VeskCommonBaseModelClass* module, VeskMemoryStream& stream) {
  VeskMemberClass* member = module->currentMember();
  // Leaves the stream empty, which the replay takes as nothing to restore.
  if (!member) return;
  module->DoBeforeUndoRedo();
  member->SaveIt(stream);
}

QStringList MarksWithStatus(const VeskCommonBaseModelClass* module, MemberStatusTypeSet status) {
  QStringList marks;
  for (const auto* list : {&module->memberList(), &module->deletedMemberList()})
    for (const auto& m : *list)
      if (m->statusType() == status) marks << m->markName();
  return marks;
}

void RenumberFamilyOf(VeskCommonBaseModelClass* module, VeskMemberClass* member) {
  // Null is allowed because an erased mark may have no source member.
  if (member) module->UpdateAlternativeIndexes(member);
}

// The module's member at that address, if it still holds one there; the
// address is compared, never read.
VeskMemberClass* LiveMember(VeskCommonBaseModelClass* module, const VeskMemberClass* taken) {
  if (!taken) return nullptr;
  for (const auto& m : module->memberList())
    if (m.get() == taken) return m.get();
  return nullptr;
}

}  // namespace

VeskCommonEditObjectCommand::VeskCommonEditObjectCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : VeskEditObjectCommand(model, editType) {}

void VeskCommonEditObjectCommand::SetUndoValue(IVeskJobModel* model) {
  VeskCommonBaseModelClass* module = CurrentModuleModel(model);
  if (!module) return;
  p_UndoStream = VeskMemoryStream();
  switch (p_EditType) {
    case uret_VeskMember:
      SaveCurrentMember(module, p_UndoStream);
      break;
    case uret_EraseMember:
    case uret_EraseMemberIncAlt:
      module->SaveItUndoRedoEraseMember(p_UndoStream, p_EditType == uret_EraseMemberIncAlt);
      break;
    case uret_EraseMembers:
      module->SaveItUndoRedoAddEraseMembers(p_UndoStream);
      // The names are taken while the marks still carry the erase status; Execute removes them by
      // this list.
      p_List = MarksWithStatus(module, mst_Erase);
      break;
    case uret_DeleteMember:
      // A deletion needs names, not a stream: p_MarkNameR is the name while the mark is live,
      // p_MarkName the one it has in the deleted list.
      if (module->currentMember()) p_MarkNameR = module->currentMember()->markNameR();
      break;
    case uret_VeskCommonDataCollection:
      if (!module->commonDataCollection()) return;
      module->commonDataCollection()->SaveIt(p_UndoStream);
      break;
    default:
      break;
  }
  // Also set for kinds that save nothing here. A missing module or common library returns earlier
  // and leaves the flag unchanged.
  p_UndoTaken = true;
}

void VeskCommonEditObjectCommand::TakeUndoValueOf(VeskMemberClass* member) { TakeUndoValuesOf({member}); }

// Can be called several times before the edit is finished. Null members and members without a
// model are passed over.
void VeskCommonEditObjectCommand::TakeUndoValuesOf(const QList<VeskMemberClass*>& members) {
  bool linksStored = false;
  for (VeskMemberClass* member : members) {
    VeskCommonBaseModelClass* module = member ? member->model() : nullptr;
    if (!module) continue;
    const QString mark = member->markName();
    const bool taken = std::any_of(p_Members.cbegin(), p_Members.cend(),
                                   [&](const MemberSnapshot& s) { return s.mark == mark; });
    // The first snapshot of a mark is kept. If B1 is taken, changed and taken again, undo still
    // returns to the state before the first change.
    if (taken) continue;
    // Once for all: storing the links sorts the model's list again.
    if (!linksStored) module->DoBeforeUndoRedo();
    linksStored = true;
    // The name after the edit starts equal to the name before it; SetRedoValue corrects it if the
    // mark was renamed. The address serves to find a renamed mark until then.
    MemberSnapshot snapshot{mark, mark, VeskMemoryStream(), VeskMemoryStream(), member};
    member->SaveIt(snapshot.undo);
    p_Members.append(std::move(snapshot));
    p_UndoTaken = true;
  }
}

// Gives the names from before the edit. Until SetRedoValue has run these are the marks taken;
// afterwards they are the ones that really changed.
QStringList VeskCommonEditObjectCommand::changedMarks() const {
  QStringList marks;
  for (const MemberSnapshot& taken : p_Members) marks << taken.mark;
  return marks;
}

void VeskCommonEditObjectCommand::RestoreMembers(VeskCommonBaseModelClass* module, bool redo) {
  module->DoBeforeUndoRedo();
  // All found before any is read back: a mark read back takes its other
  // name, which another mark of the command may have had.
  QList<VeskMemberClass*> found;
  // Redo searches by the old name, undo by the new one. If B1 became B2 and B2 became B3, redoing
  // the first at once would leave two marks called B2 when the second is looked up. A mark not
  // found is kept as null, so the indexes still match p_Members.
  for (const MemberSnapshot& taken : p_Members) found << module->GetMemberByMarkName(redo ? taken.mark : taken.after);
  for (qsizetype i = 0; i < p_Members.size(); ++i) {
    VeskMemberClass* member = found[i];
    VeskMemoryStream& stream = redo ? p_Members[i].redo : p_Members[i].undo;
    if (!member || stream.size() == 0) continue;
    // The same stream is read at every repeat of undo or redo, so it is rewound first.
    stream.Seek(0);
    // The mark comes back as it was taken, results with it: options of
    // printing leave nothing to calculate again.
    member->RestoreItAsTaken(stream);
    member->SetToRedraw();
  }
  module->DoAfterRestoreItUndoRedo();
}

void VeskCommonEditObjectCommand::SetRedoValue(IVeskJobModel* model) {
  VeskCommonBaseModelClass* module = CurrentModuleModel(model);
  if (!module) return;
  VeskMemberClass* current = module->currentMember();
  p_RedoStream = VeskMemoryStream();
  switch (p_EditType) {
    case uret_VeskMembers: {
      module->DoBeforeUndoRedo();
      QList<MemberSnapshot> changed;
      for (MemberSnapshot& taken : p_Members) {
        // By its name; under another only while it is the mark taken.
        VeskMemberClass* member = module->GetMemberByMarkName(taken.mark);
        if (!member) member = LiveMember(module, taken.taken);
        // The address is dropped once used, because the member may be gone by the time of a later
        // replay.
        taken.taken = nullptr;
        if (!member) continue;
        taken.after = member->markName();
        taken.redo = VeskMemoryStream();
        member->SaveIt(taken.redo);
        // A mark whose saved bytes are equal before and after is dropped. With B1, B2 and B3 taken
        // and only B2 edited, p_Members ends with B2 alone.
        if (taken.redo.data() != taken.undo.data()) changed.append(std::move(taken));
      }
      p_Members = std::move(changed);
      p_NewMarkName = current ? current->markName() : QString();
      return;
    }
    case uret_VeskMember:
      SaveCurrentMember(module, p_RedoStream);
      return;
    case uret_AddMember:
      // With no current mark the redo stream stays empty, and Execute then restores nothing.
      if (!current) return;
      p_MemberType = current->memberType();
      p_NewMarkName = current->markName();
      SaveCurrentMember(module, p_RedoStream);
      // Execute reads this stream with RestoreItUndoRedoEraseMember, the reader that also takes
      // the erase snapshots, so the member's data is followed by this integer.
      p_RedoStream.WriteInt32(0);
      return;
    case uret_AddMembers:
      module->SaveItUndoRedoAddEraseMembers(p_RedoStream);
      p_List = MarksWithStatus(module, mst_Add);
      break;
    case uret_DeleteMember:
      module->DoBeforeUndoRedo();
      break;
    case uret_VeskCommonDataCollection:
      // Only a dialog's own controller holds this kind, and it never redoes.
      return;
    default:
      break;
  }
  // The mark that is current after the edit; Execute selects it again. Empty when there is none.
  p_NewMarkName = current ? current->markName() : QString();
}

void VeskCommonEditObjectCommand::Execute(IVeskJobModel* model) {
  VeskCommonBaseModelClass* module = CurrentModuleModel(model);
  if (!module) return;
  VeskMemberClass* current = nullptr;
  // Chooses the name to select at the end: the one current after the edit, or p_MarkName.
  bool byAfterMark = true;
  switch (p_EditType) {
    case uret_VeskMember:
      RestoreMemberInPlace(module, p_MarkName, p_RedoStream);
      byAfterMark = false;
      break;
    case uret_VeskMembers:
      RestoreMembers(module, true);
      // A mark renamed by the command is current under its new name.
      byAfterMark = !p_NewMarkName.isEmpty();
      break;
    case uret_AddMember:
      if (p_RedoStream.size() > 0) module->RestoreItUndoRedoEraseMember(p_RedoStream);
      break;
    case uret_AddMembers:
      if (p_RedoStream.size() > 0) module->RestoreItUndoRedoAddEraseMembers(p_RedoStream);
      break;
    case uret_EraseMember:
    case uret_EraseMemberIncAlt: {
      if (p_EditType == uret_EraseMemberIncAlt) module->DoBeforeUndoRedo();
      VeskMemberClass* member = module->GetMemberByMarkName(p_MarkName);
      if (!member) break;
      // Read before the removal, since the member may no longer exist after it; the source's
      // remaining alternatives are then renumbered.
      VeskMemberClass* source = member->sourceMember();
      module->RemoveMember(member, p_EditType == uret_EraseMemberIncAlt);
      RenumberFamilyOf(module, source);
      break;
    }
    case uret_EraseMembers:
      module->DoBeforeUndoRedo();
      for (const QString& mark : p_List)
        if (VeskMemberClass* member = AnyMemberByMark(module, mark)) module->RemoveMember(member, false);
      break;
    case uret_DeleteMember:
      if (VeskMemberClass* member = module->GetMemberByMarkName(p_MarkNameR)) {
        // The old name is kept because setMarkName overwrites it and the alternatives are renamed
        // from it. The mark takes its deleted name before it moves to the deleted list, where
        // Reverse looks for it under p_MarkName.
        const QString old = member->markName();
        member->setMarkName(p_MarkName);
        module->RenameAlternativeMembers(member, old);
        module->DeleteMember(member, true);
        module->DoBeforeUndoRedo();
      }
      break;
    case uret_SelectMember:
      break;
    default:
      // Nothing to redo for the common library: no redo snapshot is taken.
      byAfterMark = false;
      break;
  }
  current = module->GetMemberByMarkName(byAfterMark ? p_NewMarkName : p_MarkName);
  module->setCurrentMember(current);
}

void VeskCommonEditObjectCommand::Reverse(IVeskJobModel* model) {
  VeskCommonBaseModelClass* module = CurrentModuleModel(model);
  if (!module) return;
  VeskMemberClass* current = nullptr;
  bool byMark = true;
  switch (p_EditType) {
    case uret_VeskMember:
      RestoreMemberInPlace(module, p_MarkName, p_UndoStream);
      break;
    case uret_VeskMembers:
      RestoreMembers(module, false);
      break;
    case uret_AddMember:
      // The added mark is known by its name after the edit; p_MarkName is the one selected again
      // below.
      if (VeskMemberClass* added = module->GetMemberByMarkName(p_NewMarkName)) module->RemoveMember(added, false);
      break;
    case uret_AddMembers:
      for (const QString& mark : p_List)
        if (VeskMemberClass* member = AnyMemberByMark(module, mark)) module->RemoveMember(member, false);
      break;
    case uret_EraseMember:
    case uret_EraseMemberIncAlt:
      // Leaves the switch but not the method, so the current mark is still set.
      if (p_UndoStream.size() == 0) break;
      module->RestoreItUndoRedoEraseMember(p_UndoStream);
      // The erased mark is back in the list by now, so it can be found by name and its family
      // renumbered.
      RenumberFamilyOf(module, module->GetMemberByMarkName(p_MarkName));
      break;
    case uret_EraseMembers:
      if (p_UndoStream.size() > 0) module->RestoreItUndoRedoAddEraseMembers(p_UndoStream);
      break;
    case uret_DeleteMember:
      // The recovered mark is live under p_MarkNameR again, so a search for p_MarkName at the end
      // could miss it; it is selected directly instead. If it is not found, null is passed.
      byMark = false;
      if (VeskMemberClass* member = module->GetDeletedMemberByMarkName(p_MarkName)) {
        module->RecoverDeletedMember(member, true);
        member->setMarkName(p_MarkNameR);
        module->RenameAlternativeMembers(member, p_MarkName);
        module->DoBeforeUndoRedo();
        current = member;
      }
      break;
    case uret_VeskCommonDataCollection:
      // Without a saved library the present one is left untouched.
      if (p_UndoTaken && module->commonDataCollection() && p_UndoStream.size() > 0)
        module->commonDataCollection()->RestoreItUndoRedo(p_UndoStream);
      break;
    default:
      break;
  }
  if (byMark) current = module->GetMemberByMarkName(p_MarkName);
  module->setCurrentMember(current);
}
