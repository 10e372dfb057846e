/*
 * Owns the weld types and the recorded answers for missing weld names, and carries both through
 * snapshots and the library file. Both forms write the welds first, then the answers, then
 * whatever the base class adds; on reading, RestoreObject offers each child to the weld list, then
 * to the answer list, then to the base class. New welds have the collection as parent, new answers
 * have none. Component numbers follow list order, while sort numbers are given when a weld is
 * created.
 */
#include "VeskWeldCollection.h"

#include "ConnectionLibraryLists.h"
#include "ConnectionLibraryLoad.h"
#include "VeskProgress.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(MatchMissingWeldClass, MatchMissingClass)
VESK_CLASS_IMPL(VeskWeldCollectionClass, VeskBaseModelClass)

VeskWeldCollectionClass::VeskWeldCollectionClass(VeskObjectClass* parent) : VeskBaseModelClass(parent) {}

VeskWeldClass* VeskWeldCollectionClass::CreateAndAddWeld() {
  VeskWeldClass* weld = p_Welds.Add(std::make_unique<VeskWeldClass>(this));
  // The count already includes the new weld, so the third one gets sort number 3.
  weld->setSortNumber(p_Welds.count());
  return weld;
}

void VeskWeldCollectionClass::RemoveWeld(VeskWeldClass* weld) {
  // A weld this list does not hold leaves the library unmodified.
  if (p_Welds.Remove(weld)) SetModified();
}

VeskWeldClass* VeskWeldCollectionClass::GetWeld(int i) const { return connection_lists::ItemAt(p_Welds, i); }

VeskWeldClass* VeskWeldCollectionClass::GetWeldByName(const QString& name) const {
  return connection_lists::ItemByName(p_Welds, name);
}

bool VeskWeldCollectionClass::WeldNameAlreadyExists(const QString& name, const VeskWeldClass* except) const {
  return connection_lists::NameTaken(p_Welds, name, except);
}

void VeskWeldCollectionClass::SortWelds(int sortIndex) { connection_lists::SortList(p_Welds, sortIndex); }

void VeskWeldCollectionClass::ResetImportFlag() {
  // Reset means selected: every weld ends up marked for import.
  for (const auto& w : p_Welds) w->setToImport(true);
}

int VeskWeldCollectionClass::numberOfWeldsToImport() const {
  int n = 0;
  for (const auto& w : p_Welds) n += w->toImport() ? 1 : 0;
  return n;
}

MatchMissingWeldClass* VeskWeldCollectionClass::FindMatchMissingWeld(const QString& name, bool createNew) {
  // The callback makes a new entry through CreateAndAddMatchMissingWeld, so it too has no parent
  // and has its original name set.
  return FindMatchMissingIn(p_MatchMissing, name, createNew,
                            [this](const QString& n) { return CreateAndAddMatchMissingWeld(n); });
}

MatchMissingWeldClass* VeskWeldCollectionClass::CreateAndAddMatchMissingWeld(const QString& name) {
  // No parent: recording an answer does not mark the library modified.
  auto* entry = p_MatchMissing.Add(std::make_unique<MatchMissingWeldClass>(nullptr));
  entry->setOrigName(name);
  return entry;
}

MatchMissingWeldClass* VeskWeldCollectionClass::GetMatchMissingWeld(int i) const {
  return connection_lists::ItemAt(p_MatchMissing, i);
}

void VeskWeldCollectionClass::DoAfterRestoreItUndoRedo() {
  // Renumbering comes first, so FixUp sees numbers 1 to n in list order.
  RenumberComponents();
  FixUp();
}

void VeskWeldCollectionClass::SaveCollection(const QString& folder, VeskProgressClass* progress) {
  // The two strings are simply joined, so folder must already end with a separator.
  SaveToFile(folder + FileName(), progress);
}

void VeskWeldCollectionClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  // Unlike ClearAllLists, this also drops the answers.
  p_Welds.Clear();
  p_MatchMissing.Clear();
}

void VeskWeldCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& w : p_Welds) w->SaveIt(stream);
  for (const auto& m : p_MatchMissing) m->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

void VeskWeldCollectionClass::SaveIt(VeskMemoryStream& stream) {
  VeskBaseModelClass::SaveIt(stream);
  WriteSaveRecord(stream, collectionData);
}

void VeskWeldCollectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskBaseModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, collectionData, "VeskWeldCollectionClass");
}

void VeskWeldCollectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("SortingIndex"), lastSortingIndex());
  // A saved file carries the newest version number, whatever version it was read from.
  attributes.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
}

void VeskWeldCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Progress counts the welds alone; the answers written after them do not move it.
  StartProgress(progress, QStringLiteral("Saving weld data"), 0, p_Welds.count());
  int position = 0;
  for (const auto& w : p_Welds) {
    w->SaveToXML(writer);
    SetProgressPosition(progress, ++position);
  }
  for (const auto& m : p_MatchMissing) m->SaveToXML(writer);
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}

void VeskWeldCollectionClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"SortingIndex"))
    collectionData.LastSortingIndex = XMLTextToInteger(value);
  else
    VeskBaseModelClass::RestoreAttribute(name, value);
}

void VeskWeldCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (connection_lists::TakeChild(p_Welds, child, this)) return;
  // Null parent, as in CreateAndAddMatchMissingWeld.
  if (connection_lists::TakeChild(p_MatchMissing, child, nullptr)) return;
  VeskBaseModelClass::RestoreObject(std::move(child));
}

void VeskWeldCollectionClass::RenumberComponents() {
  int n = 0;
  for (const auto& w : p_Welds) w->setNumber(++n);
}

void VeskWeldCollectionClass::FixUp() {
  VeskBaseModelClass::FixUp();
  for (const auto& w : p_Welds) w->FixUp();
}

void VeskWeldCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskWeldCollectionClass*>(target);
  // Without the self check the next line would empty the very list about to be copied.
  if (!t || t == this) return;
  t->ClearAllLists();
  // Names are copied whatever copyName says. Sort numbers are not pasted: source welds numbered 3,
  // 1, 2 arrive as 1, 2, 3 in list order.
  for (const auto& w : p_Welds) w->PastePropertiesTo(t->CreateAndAddWeld(), true);
}

std::unique_ptr<VeskWeldCollectionClass> LoadWeldCollection(const QString& folder) {
  return connection_library::LoadLibrary<VeskWeldCollectionClass>(folder, QStringLiteral("weld"));
}

void VeskWeldCollectionClass::SaveItUndoRedoMatchMissing(VeskMemoryStream& stream) {
  for (const auto& m : p_MatchMissing) m->SaveIt(stream);
  // A zero follows the last entry; with no answers it is all the stream gets.
  stream.WriteInt32(0);
}

void VeskWeldCollectionClass::RestoreItUndoRedoMatchMissing(VeskMemoryStream& stream) {
  // Cleared first so that the restored answers replace the present ones instead of joining them.
  p_MatchMissing.Clear();
  RestoreItUndoRedoItems(stream);
}
