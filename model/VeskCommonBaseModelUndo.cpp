// Undo snapshots of a module model's member lists, schedules and the
// schedule and revision choices of its members.
#include <QSet>

#include "VeskCommonBaseModel.h"
#include "VeskCommonDataCollection.h"
#include "VeskCommonModelCollection.h"
#include "VeskMemberRevisionUndoRedo.h"
#include "VeskMemberScheduleUndoRedo.h"

// Numbers are assigned and stored while the list is in input order, so the last sorting is put
// back only after StoreAllSaveData. The save methods that write members after this call therefore
// write them in the last sorting, not in input order.
void VeskCommonBaseModelClass::DoBeforeUndoRedo() {
  SortByInputIndex();
  RenumberComponents();
  StoreAllSaveData();
  SortMemberList(lastSortingIndex());
}

// Each member's own hook runs first, then the numbers are assigned in input order, and FixUp runs
// before the last sorting is put back. Restores that change choices or schedules end here;
// restores that read members back end in FinishMembersRestore, which also stores the members' data
// again.
void VeskCommonBaseModelClass::DoAfterRestoreItUndoRedo() {
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->DoAfterRestoreItUndoRedo();
  SortByInputIndex();
  RenumberComponents();
  FixUp();
  SortMemberList(lastSortingIndex());
}

// A snapshot is a run of records, each led by its class identifier, and the identifier 0 ends it.
// Reading starts at the beginning, wherever writing left the stream. Each object is handed over to
// take; one that take does not move on is destroyed with its parameter.
void VeskCommonBaseModelClass::ReadStream(VeskMemoryStream& stream,
                                          const std::function<void(std::unique_ptr<VeskObjectClass>)>& take) {
  stream.Seek(0);
  for (std::int32_t id = stream.ReadInt32(); id != 0; id = stream.ReadInt32()) {
    const VeskClassInfo* info = GetClassReferenceByID(id);
    // Without a class there is nothing to read the record with, so reading stops; objects already
    // handed to take stay where it put them.
    if (!info) throw EReadError(QStringLiteral("Unknown class identifier %1 in snapshot").arg(id));
    take(CreateFromStream(*info, stream, this));
  }
}

// Shared ending of the restores that read whole members. Storing has to follow the renumbering so
// that the members' records carry their new numbers, and the members of both lists have stored
// theirs before the first hook runs.
void VeskCommonBaseModelClass::FinishMembersRestore() {
  SortByInputIndex();
  RenumberComponents();
  // The model's own record keeps the numbers stored before the edit.
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->StoreSaveData();
  if (p_CommonDataCollection) p_CommonDataCollection->StoreSaveData();
  if (p_CommonModelCollection) p_CommonModelCollection->StoreSaveData();
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->DoAfterRestoreItUndoRedo();
  FixUp();
}

void VeskCommonBaseModelClass::SaveItUndoRedoMembers(VeskMemoryStream& stream) {
  DoBeforeUndoRedo();
  // Members of a model are alike in size: the first one tells how much room
  // the list needs, which spares copying the growing snapshot again and again.
  bool first = true;
  for (const auto& m : p_MemberList) {
    const qsizetype start = stream.position();
    m->SaveIt(stream);
    // With ten members and a first record of 200 bytes this asks for 200 * 9 + 4 = 1804 bytes: the
    // nine records to come and the closing zero. With one member it asks for the 4 bytes alone.
    if (first) stream.Reserve((stream.position() - start) * (p_MemberList.count() - 1) + 4);
    first = false;
  }
  stream.WriteInt32(0);
}

void VeskCommonBaseModelClass::RestoreItUndoRedoMembers(VeskMemoryStream& stream) {
  // Deleted members that pointed into the list being replaced let go first.
  QSet<const VeskMemberClass*> replaced;
  for (const auto& m : p_MemberList) replaced.insert(m.get());
  for (const auto& d : p_DeletedMemberList) {
    if (replaced.contains(d->sourceMember())) d->ForgetMember(d->sourceMember());
    if (replaced.contains(d->criticalMember())) d->setCriticalMember(nullptr);
  }
  // Clear destroys the members these four pointers may refer to, so they are reset before it.
  p_CurrentMember = p_LastMember = p_PreviousMember = p_CopyFromMember = nullptr;
  p_MemberList.Clear();
  ReadStream(stream, [this](std::unique_ptr<VeskObjectClass> o) { RestoreObject(std::move(o)); });
  for (const auto& m : p_MemberList) m->SetToCalculate();
  FinishMembersRestore();
}

void VeskCommonBaseModelClass::SaveItUndoRedoAddEraseMembers(VeskMemoryStream& stream) {
  DoBeforeUndoRedo();
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list)
      if (m->statusType() == mst_Add || m->statusType() == mst_Erase) m->SaveIt(stream);
  stream.WriteInt32(0);
}

void VeskCommonBaseModelClass::SaveItUndoRedoEraseMember(VeskMemoryStream& stream, bool withAlternatives) {
  DoBeforeUndoRedo();
  // Without a current member the snapshot is just the closing zero, and reading it back adds
  // nothing. Alternatives are written after the member they have as their source.
  if (p_CurrentMember) {
    p_CurrentMember->SaveIt(stream);
    if (withAlternatives)
      for (const auto& m : p_MemberList)
        if (m.get() != p_CurrentMember && m->isAlternative() && m->sourceMember() == p_CurrentMember) m->SaveIt(stream);
  }
  stream.WriteInt32(0);
}

void VeskCommonBaseModelClass::SaveItUndoRedoCompMFMembers(VeskMemoryStream& stream) {
  DoBeforeUndoRedo();
  // The frame is found from either end: the current member is the frame itself, or an alternative
  // geometry whose source is the frame. If alternative B of frame A is current, A is written
  // first, then B and its siblings. For other member types frame stays null and no member is
  // written.
  VeskMemberClass* frame = nullptr;
  if (p_CurrentMember && p_CurrentMember->memberType() == mt_CompFrame)
    frame = p_CurrentMember;
  else if (p_CurrentMember && p_CurrentMember->memberType() == mt_CompFrameAltGeo)
    frame = p_CurrentMember->sourceMember();
  if (frame) {
    frame->SaveIt(stream);
    for (const auto& m : p_MemberList)
      if (m.get() != frame && m->memberType() == mt_CompFrameAltGeo && m->sourceMember() == frame) m->SaveIt(stream);
  }
  stream.WriteInt32(0);
}

void VeskCommonBaseModelClass::RestoreAddedMembers(VeskMemoryStream& stream) {
  // Present members are marked so that only the members read back are
  // marked for calculation; their own selection comes back afterwards.
  QSet<const VeskMemberClass*> wasSelected;
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) {
      if (m->selected()) wasSelected.insert(m.get());
      m->setSelected(true);
    }
  // This set has to be filled before reading, because the lists then grow. It tells the last loop
  // which members were there before, so that the selection of the members read back is left alone.
  QSet<const VeskMemberClass*> present;
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) present.insert(m.get());
  ReadStream(stream, [this](std::unique_ptr<VeskObjectClass> o) { RestoreObject(std::move(o)); });
  for (const auto& m : p_MemberList)
    if (!m->selected()) m->SetToCalculate();
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list)
      if (present.contains(m.get())) m->setSelected(wasSelected.contains(m.get()));
  FinishMembersRestore();
}

void VeskCommonBaseModelClass::SaveItUndoRedoMemberRevision(VeskMemoryStream& stream) {
  DoBeforeUndoRedo();
  // The mark name is the key that leads a record back to its member on restore, so a record whose
  // mark is no longer found changes nothing. Deleted members get no record.
  for (const auto& m : p_MemberList) {
    VeskMemberRevisionUndoRedoClass record(this);
    record.setMarkName(m->markName());
    record.setRevisionName(m->memberData.RevisionName.ToString());
    record.SaveIt(stream);
  }
  stream.WriteInt32(0);
}

void VeskCommonBaseModelClass::RestoreItUndoRedoMemberRevision(VeskMemoryStream& stream) {
  // Stored numbers follow the present lists before the fix-up re-links.
  DoBeforeUndoRedo();
  ReadStream(stream, [this](std::unique_ptr<VeskObjectClass> o) {
    auto* record = dynamic_cast<VeskMemberRevisionUndoRedoClass*>(o.get());
    if (!record) return;
    if (VeskMemberClass* m = GetMemberByMarkName(record->markName())) m->setRevisionName(record->revisionName());
  });
  DoAfterRestoreItUndoRedo();
}

void VeskCommonBaseModelClass::SaveItUndoRedoMemberSchedule(VeskMemoryStream& stream) {
  DoBeforeUndoRedo();
  for (const auto& m : p_MemberList) {
    VeskMemberScheduleUndoRedoClass record(this);
    record.setMarkName(m->markName());
    record.undoData.PrintToSched = m->printToSched();
    record.undoData.MemberScheduleIndex = m->memberScheduleIndex();
    record.SaveIt(stream);
  }
  stream.WriteInt32(0);
}

void VeskCommonBaseModelClass::RestoreItUndoRedoMemberSchedule(VeskMemoryStream& stream) {
  DoBeforeUndoRedo();
  ReadStream(stream, [this](std::unique_ptr<VeskObjectClass> o) {
    auto* record = dynamic_cast<VeskMemberScheduleUndoRedoClass*>(o.get());
    if (!record) return;
    if (VeskMemberClass* m = GetMemberByMarkName(record->markName())) {
      m->setPrintToSched(record->undoData.PrintToSched);
      m->SetMemberScheduleIndex(record->undoData.MemberScheduleIndex);
    }
  });
  DoAfterRestoreItUndoRedo();
}

void VeskCommonBaseModelClass::SaveItUndoRedoSchedules(VeskMemoryStream& stream) {
  DoBeforeUndoRedo();
  for (const auto& s : p_ScheduleList) s->SaveIt(stream);
  stream.WriteInt32(0);
}

void VeskCommonBaseModelClass::RestoreItUndoRedoSchedules(VeskMemoryStream& stream) {
  // The present state is stored while the members still hold their schedules. They must then let
  // go of them before the list is cleared, since clearing destroys the schedules; the closing
  // FixUp works with the ones read back.
  DoBeforeUndoRedo();
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->ForgetSchedule();
  p_ScheduleList.Clear();
  ReadStream(stream, [this](std::unique_ptr<VeskObjectClass> o) {
    // An object of another class is not passed on and is destroyed here, so this restore adds
    // nothing but schedules.
    if (o && o->IsA(VeskMemberScheduleClass::StaticClassInfo())) RestoreObject(std::move(o));
  });
  DoAfterRestoreItUndoRedo();
}
