/*
 * Keeps the bolt library: bolt groups, the grades they link to, and the recorded answers for bolt
 * names that could not be found. The library owns all three lists, and groups hold plain pointers
 * to grades, so steps that remove or copy grades have to respect those links. Children read back
 * are offered to each list in turn until one takes them. Groups and grades have the library as
 * parent, while match entries have none, so recording an answer does not mark the library
 * modified. Those entries can also be saved and restored for undo on their own.
 */
#include "VeskBoltCollection.h"

#include <QDir>
#include <QFileInfo>

#include "BoltDataSet.h"
#include "ConnectionLibraryLists.h"
#include "ConnectionLibraryLoad.h"
#include "VeskProgress.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(MatchMissingBoltClass, MatchMissingClass)
VESK_CLASS_IMPL(MatchMissingLengthClass, MatchMissingClass)
VESK_CLASS_IMPL(MatchMissingBoltGroupClass, MatchMissingClass)
VESK_CLASS_IMPL(BoltDataSetClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskBoltCollectionClass, VeskBaseModelClass)

// ---- match entries ----

MatchMissingBoltGroupClass::MatchMissingBoltGroupClass(VeskObjectClass* parent) : MatchMissingClass(parent) {}

// The search is shared by the match lists; the function passed in is how it makes an entry, so new
// ones go through CreateAndAddMatchMissingBolt and get no parent.
MatchMissingBoltClass* MatchMissingBoltGroupClass::FindMatchMissingBolt(const QString& name, bool createNew) {
  return FindMatchMissingIn(p_Bolts, name, createNew,
                            [this](const QString& n) { return CreateAndAddMatchMissingBolt(n); });
}

MatchMissingLengthClass* MatchMissingBoltGroupClass::FindMatchMissingLength(const QString& name, bool createNew) {
  return FindMatchMissingIn(p_Lengths, name, createNew,
                            [this](const QString& n) { return CreateAndAddMatchMissingLength(n); });
}

// Does not look for an existing entry. Called twice with one name it adds two, of which the search
// finds the first, so go through FindMatchMissingBolt to avoid duplicates.
MatchMissingBoltClass* MatchMissingBoltGroupClass::CreateAndAddMatchMissingBolt(const QString& name) {
  auto* entry = p_Bolts.Add(std::make_unique<MatchMissingBoltClass>(nullptr));
  entry->setOrigName(name);
  return entry;
}

MatchMissingLengthClass* MatchMissingBoltGroupClass::CreateAndAddMatchMissingLength(const QString& name) {
  auto* entry = p_Lengths.Add(std::make_unique<MatchMissingLengthClass>(nullptr));
  entry->setOrigName(name);
  return entry;
}

void MatchMissingBoltGroupClass::CreateLists() {
  MatchMissingClass::CreateLists();
  p_Bolts.Clear();
  p_Lengths.Clear();
}

// Bolts and lengths share one run of objects in the stream; RestoreObject sorts them back into
// their lists by type.
void MatchMissingBoltGroupClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& e : p_Bolts) e->SaveIt(stream);
  for (const auto& e : p_Lengths) e->SaveIt(stream);
  MatchMissingClass::SaveItObjects(stream);
}

void MatchMissingBoltGroupClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  for (const auto& e : p_Bolts) e->SaveToXML(writer);
  for (const auto& e : p_Lengths) e->SaveToXML(writer);
  MatchMissingClass::SaveXMLObjects(writer, progress);
}

void MatchMissingBoltGroupClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // The null parent matches the one given on creation, so restored entries behave like new ones.
  if (connection_lists::TakeChild(p_Bolts, child, nullptr)) return;
  if (connection_lists::TakeChild(p_Lengths, child, nullptr)) return;
  MatchMissingClass::RestoreObject(std::move(child));
}

// ---- data set ----

BoltDataSetClass::BoltDataSetClass(VeskObjectClass* parent) : VeskObjectClass(parent) { setModifySelf(false); }

// One name that is more than spaces is enough, so a set with just a length name counts as set.
bool BoltDataSetClass::isSet() const {
  return !boltGroupName().trimmed().isEmpty() || !boltName().trimmed().isEmpty() ||
         !boltLengthName().trimmed().isEmpty();
}

// All three names have to match: the same group and bolt with lengths 65 and 70 are different
// sets. A null argument gives false.
bool BoltDataSetClass::IsSameAs(const BoltDataSetClass* other) const {
  return other && VeskSameText(boltGroupName(), other->boltGroupName()) &&
         VeskSameText(boltName(), other->boltName()) && VeskSameText(boltLengthName(), other->boltLengthName());
}

void BoltDataSetClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<BoltDataSetClass*>(target)) {
    t->setBoltGroupName(boltGroupName());
    t->setBoltName(boltName());
    t->setBoltLengthName(boltLengthName());
  }
}

void BoltDataSetClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, dataSetData);
}

// Mirrors SaveIt: the base part first, then the record.
void BoltDataSetClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, dataSetData, "BoltDataSetClass");
}

// ---- library ----

VeskBoltCollectionClass::VeskBoltCollectionClass(VeskObjectClass* parent) : VeskBaseModelClass(parent) {}

VeskBoltGroupClass* VeskBoltCollectionClass::CreateAndAddBoltGroup() {
  return p_Groups.Add(std::make_unique<VeskBoltGroupClass>(this));
}

// Marks the library modified just when the list reports a removal. The list owns the group, so the
// pointer must not be used afterwards.
void VeskBoltCollectionClass::RemoveBoltGroup(VeskBoltGroupClass* group) {
  if (p_Groups.Remove(group)) SetModified();
}

VeskBoltGroupClass* VeskBoltCollectionClass::GetBoltGroup(int i) const { return connection_lists::ItemAt(p_Groups, i); }

VeskBoltGroupClass* VeskBoltCollectionClass::GetBoltGroupByName(const QString& name) const {
  return connection_lists::ItemByName(p_Groups, name);
}

// The exception lets a group that is being renamed keep its own name.
bool VeskBoltCollectionClass::BoltGroupNameAlreadyExists(const QString& name, const VeskBoltGroupClass* except) const {
  return connection_lists::NameTaken(p_Groups, name, except);
}

void VeskBoltCollectionClass::SortBoltGroups(int sortIndex) { connection_lists::SortList(p_Groups, sortIndex); }

VeskBoltGradeClass* VeskBoltCollectionClass::CreateAndAddBoltGrade() {
  return p_Grades.Add(std::make_unique<VeskBoltGradeClass>(this));
}

void VeskBoltCollectionClass::RemoveBoltGrade(VeskBoltGradeClass* grade) {
  if (!grade || p_Grades.IndexOf(grade) == 0) return;
  for (const auto& g : p_Groups)
    if (g->boltGrade() == grade) {
      // StoreSaveData has to run while the group still points to the grade, so that what it stores
      // is taken with the link in place. The link is cut next.
      g->StoreSaveData();
      g->setBoltGrade(nullptr);
    }
  // Frees the grade, so this must come after the loop; a group still linked to it would be left
  // with a dangling pointer.
  p_Grades.Remove(grade);
  SetModified();
}

VeskBoltGradeClass* VeskBoltCollectionClass::GetBoltGrade(int i) const { return connection_lists::ItemAt(p_Grades, i); }

VeskBoltGradeClass* VeskBoltCollectionClass::GetBoltGradeByName(const QString& name) const {
  return connection_lists::ItemByName(p_Grades, name);
}

bool VeskBoltCollectionClass::BoltGradeNameAlreadyExists(const QString& name, const VeskBoltGradeClass* except) const {
  return connection_lists::NameTaken(p_Grades, name, except);
}

// Counts up from 1 and takes the first free number, so gaps are filled: with "Grade 1" and "Grade
// 3" present, the base "Grade" gives "Grade 2". The name is not reserved, and a second call before
// a grade is added returns the same text.
QString VeskBoltCollectionClass::GetNextBoltGradeName(const QString& base) const {
  for (int counter = 1;; ++counter) {
    const QString text = base + QLatin1Char(' ') + QString::number(counter);
    if (!BoltGradeNameAlreadyExists(text, nullptr)) return text;
  }
}

void VeskBoltCollectionClass::SortBoltGrades(int sortIndex) { connection_lists::SortList(p_Grades, sortIndex); }

// Stops at the first grade that fails, so the user is not shown messages for the grades after it.
bool VeskBoltCollectionClass::ValidateAllGradeData(QObject* owner, const VeskDimmerSettings* systemData,
                                                   bool showError) {
  for (const auto& g : p_Grades)
    if (!g->ValidateAllData(owner, systemData, showError)) return false;
  return true;
}

// Selects everything for import; right after this the two counts below equal the sizes of their
// lists.
void VeskBoltCollectionClass::ResetImportFlag() {
  for (const auto& g : p_Groups) g->setToImport(true);
  for (const auto& g : p_Grades) g->setToImport(true);
}

int VeskBoltCollectionClass::numberOfBoltGroupsToImport() const {
  int n = 0;
  for (const auto& g : p_Groups) n += g->toImport() ? 1 : 0;
  return n;
}

int VeskBoltCollectionClass::numberOfBoltGradesToImport() const {
  int n = 0;
  for (const auto& g : p_Grades) n += g->toImport() ? 1 : 0;
  return n;
}

// Works on the top level of the answers: the entry found holds the answers for the bolts and
// lengths of that group.
MatchMissingBoltGroupClass* VeskBoltCollectionClass::FindMatchMissingBoltGroup(const QString& name, bool createNew) {
  return FindMatchMissingIn(p_MatchMissing, name, createNew,
                            [this](const QString& n) { return CreateAndAddMatchMissingBoltGroup(n); });
}

MatchMissingBoltGroupClass* VeskBoltCollectionClass::CreateAndAddMatchMissingBoltGroup(const QString& name) {
  // No parent: recording an answer does not mark the library modified.
  auto* entry = p_MatchMissing.Add(std::make_unique<MatchMissingBoltGroupClass>(nullptr));
  entry->setOrigName(name);
  return entry;
}

MatchMissingBoltGroupClass* VeskBoltCollectionClass::GetMatchMissingBoltGroup(int i) const {
  return connection_lists::ItemAt(p_MatchMissing, i);
}

// Leaves the match entries alone, unlike CreateLists. A paste into this library therefore keeps
// the answers it already has.
void VeskBoltCollectionClass::ClearAllLists() {
  // Groups first: they link the grades.
  p_Groups.Clear();
  p_Grades.Clear();
}

// Groups bring their own contents up to date first; numbering and fixing up then run over the
// whole library.
void VeskBoltCollectionClass::DoAfterRestoreItUndoRedo() {
  for (const auto& g : p_Groups) g->DoAfterRestoreItUndoRedo();
  RenumberComponents();
  FixUp();
}

void VeskBoltCollectionClass::SaveCollection(const QString& folder, VeskProgressClass* progress) {
  // The folder and file name are joined as they are, so the folder must end with a separator.
  SaveToFile(folder + FileName(), progress);
}

void VeskBoltCollectionClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  ClearAllLists();
  p_MatchMissing.Clear();
}

// Includes the match entries, so a full snapshot carries the answers along with the groups and
// grades.
void VeskBoltCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& g : p_Groups) g->SaveIt(stream);
  for (const auto& g : p_Grades) g->SaveIt(stream);
  for (const auto& m : p_MatchMissing) m->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

void VeskBoltCollectionClass::SaveIt(VeskMemoryStream& stream) {
  VeskBaseModelClass::SaveIt(stream);
  WriteSaveRecord(stream, collectionData);
}

// The base part has to be read before the record, in the order SaveIt wrote them.
void VeskBoltCollectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskBaseModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, collectionData, "VeskBoltCollectionClass");
}

void VeskBoltCollectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("SortingIndex"), lastSortingIndex());
  // The newest version number is written whatever version the data was loaded from, because the
  // file is written in the current form.
  attributes.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
}

void VeskBoltCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  // Progress starts again for the grades: with 3 groups and 2 grades it counts 1 to 3, then 1 to
  // 2. Match entries are written without progress steps.
  StartProgress(progress, QStringLiteral("Saving bolt group data"), 0, p_Groups.count());
  int position = 0;
  for (const auto& g : p_Groups) {
    g->SaveToXML(writer);
    SetProgressPosition(progress, ++position);
  }
  StartProgress(progress, QStringLiteral("Saving bolt grade data"), 0, p_Grades.count());
  position = 0;
  for (const auto& g : p_Grades) {
    g->SaveToXML(writer);
    SetProgressPosition(progress, ++position);
  }
  for (const auto& m : p_MatchMissing) m->SaveToXML(writer);
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}

// SortingIndex is handled by name here because it is written by hand above and not through a field
// table. Other names, VersionNumber among them, go to the base class.
void VeskBoltCollectionClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"SortingIndex"))
    collectionData.LastSortingIndex = XMLTextToInteger(value);
  else
    VeskBaseModelClass::RestoreAttribute(name, value);
}

// Each attempt leaves the child untouched if its type does not fit, so the next list can try.
// Groups and grades get the library as parent, match entries get none.
void VeskBoltCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (connection_lists::TakeChild(p_Groups, child, this)) return;
  if (connection_lists::TakeChild(p_Grades, child, this)) return;
  if (connection_lists::TakeChild(p_MatchMissing, child, nullptr)) return;
  VeskBaseModelClass::RestoreObject(std::move(child));
}

void VeskBoltCollectionClass::RenumberComponents() {
  int n = 0;
  for (const auto& g : p_Groups) {
    g->setNumber(++n);
    g->RenumberComponents();
  }
  // Grades have their own numbering from 1, independent of the groups.
  n = 0;
  for (const auto& g : p_Grades) g->setNumber(++n);
}

void VeskBoltCollectionClass::FixUp() {
  VeskBaseModelClass::FixUp();
  for (const auto& g : p_Groups) g->FixUp();
  for (const auto& g : p_Grades) g->FixUp();
}

void VeskBoltCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskBoltCollectionClass*>(target);
  // Without the test for the same object, clearing the target would destroy the very lists about
  // to be copied.
  if (!t || t == this) return;
  t->ClearAllLists();
  // Grades first, so that each copied group links its grade by name.
  for (const auto& g : p_Grades) g->PastePropertiesTo(t->CreateAndAddBoltGrade(), true);
  for (const auto& g : p_Groups) g->PastePropertiesTo(t->CreateAndAddBoltGroup(), true);
}

// The caller owns the returned library.
std::unique_ptr<VeskBoltCollectionClass> LoadBoltCollection(const QString& folder) {
  return connection_library::LoadLibrary<VeskBoltCollectionClass>(folder, QStringLiteral("bolt"));
}

// Writes the answers without groups or grades, so an undo step for them stays small. The 0 after
// the last entry closes the run, also when there are no entries.
void VeskBoltCollectionClass::SaveItUndoRedoMatchMissing(VeskMemoryStream& stream) {
  for (const auto& m : p_MatchMissing) m->SaveIt(stream);
  stream.WriteInt32(0);
}

void VeskBoltCollectionClass::RestoreItUndoRedoMatchMissing(VeskMemoryStream& stream) {
  // Clearing first makes the snapshot replace the present answers; otherwise the restored entries
  // would be added to them. Pointers to earlier entries are invalid after this.
  p_MatchMissing.Clear();
  RestoreItUndoRedoItems(stream);
}
