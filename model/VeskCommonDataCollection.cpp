/*
 * Holds a library's model groups, notes and descriptions in owning lists, beside a list of
 * members, and creates, finds, sorts, copies and saves them. Content comes in through
 * LoadFromFile, which fills notes and descriptions from an ini file, or through RestoreObject,
 * which sorts objects into the lists by class. FixUpAfterLoad then converts a library of an older
 * version. The flag p_GroupsAsRead links these paths: once it is set, FixUp no longer adds a
 * default group to an empty group list. Item numbers are list positions counted from 1, and
 * RenumberComponents brings them back in line after removals or sorting.
 */
#include "VeskCommonDataCollection.h"

#include <QFileInfo>

#include "VeskFileUtils.h"
#include "VeskLegacyIniFile.h"
#include "VeskProgress.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCommonDataCollectionClass, VeskBaseModelClass)

namespace {

// Natural order; texts equal in the exact comparison count as equal.
template <class List, class Key>
void SortNatural(List& list, int index, Key key) {
  // Index 1 sorts forwards and index 0 backwards, by swapping the two texts in the comparison.
  // With another index the list keeps its order.
  if (index != 0 && index != 1) return;
  list.Sort([&](const auto* a, const auto* b) {
    const QString x = key(a), y = key(b);
    // A sort comparison must answer false both ways round for equal items, so equal texts are
    // settled before the natural comparison is asked.
    if (x == y) return false;
    return index == 0 ? CompareNaturalText(y, x) : CompareNaturalText(x, y);
  });
}
}  // namespace

VeskCommonDataCollectionClass::VeskCommonDataCollectionClass(VeskObjectClass* parent) : VeskBaseModelClass(parent) {}

VeskCommonDataCollectionClass::~VeskCommonDataCollectionClass() = default;

void VeskCommonDataCollectionClass::LoadFromFile(const QString& databaseFolder, VeskProgressClass* progress,
                                                 VeskSystemDataClass*) {
  // The file name is appended directly, so databaseFolder has to end with a separator.
  // FixUpAfterLoad relies on the same when it builds its path.
  const QString file = databaseFolder + QStringLiteral("NoteFile.Dta");
  if (!QFileInfo::exists(file)) return;
  TLegacyIniFile ini(file);
  QStringList names;
  ini.ReadSection(QStringLiteral("Names"), names);
  StartProgress(progress, QStringLiteral("Loading notes data"), 0, int(names.size()));
  int step = 0;
  for (const QString& name : names) {
    VeskNotesClass* note = CreateAndAddNote();
    note->saveData.Name.Assign(name);
    QString text;
    // A note's text is split over the keys 1, 2, 3 and so on in the section named after the note.
    // With 1=AB, 2=CD and no key 3 the text is ABCD. The first missing or blank piece ends the
    // text, even if higher numbers follow.
    for (int key = 1;; ++key) {
      const QString piece = ini.ReadString(name, QString::number(key), QString());
      if (piece.trimmed().isEmpty()) break;
      text += piece;
      // The check comes after a whole piece is added, so the text can be longer than MaxLength
      // when it is handed to Assign; it only stops further pieces from being read.
      if (text.size() > qsizetype(str255::MaxLength)) break;
    }
    note->commonData.Description.Assign(text);
    SetProgressPosition(progress, ++step);
  }
  QStringList descriptions;
  ini.ReadSection(QStringLiteral("Descriptions"), descriptions);
  StartProgress(progress, QStringLiteral("Loading description data"), 0, int(descriptions.size()));
  step = 0;
  // Here the entries of the section are themselves the description texts; no value is looked up
  // for them.
  for (const QString& text : descriptions) {
    CreateAndAddDescription()->commonData.Description.Assign(text);
    SetProgressPosition(progress, ++step);
  }
}

// Resetting means marking for import: members, notes and descriptions all get the flag set to
// true. Model groups are not touched.
void VeskCommonDataCollectionClass::ResetImportFlag() {
  for (const auto& m : p_MemberList) m->setImport(true);
  for (const auto& n : p_NotesList) n->setImport(true);
  for (const auto& d : p_DescriptionList) d->setImport(true);
}

// CreateAndAddMember gets its objects from here, so a derived library can supply its own member
// class by overriding this method.
std::unique_ptr<VeskMemberClass> VeskCommonDataCollectionClass::CreateMember() {
  return std::make_unique<VeskMemberClass>(this);
}

VeskMemberModelGroupClass* VeskCommonDataCollectionClass::CreateAndAddModelGroup() {
  auto* g = p_ModelGroupList.Add(std::make_unique<VeskMemberModelGroupClass>(this));
  // The group is already in the list, so the count is its own position: the first group gets
  // number 1.
  g->setNumber(p_ModelGroupList.count());
  SetModified();
  return g;
}

void VeskCommonDataCollectionClass::SetModelGroupDefaults() { CreateAndAddModelGroup()->setName(QStringLiteral("Group")); }

bool IsPlainFileName(const QString& name) {
  return !name.trimmed().isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u':');
}

QString DefaultMemberModelFileName(const QString& memberName) {
  // MakeValidFileName also replaces "/" and "\".
  const QString name = MakeValidFileName(memberName);
  return IsPlainFileName(name) ? name : QString();
}

void VeskCommonDataCollectionClass::UpdateToVersion30(VeskSystemDataClass*, VeskProgressClass*) {
  // FixUp adds the default group itself when the list is empty and p_GroupsAsRead is still false.
  // The list is therefore tested again afterwards, which keeps a second default group from being
  // added.
  FixUp();
  // A library from before model groups takes the default ones.
  if (p_ModelGroupList.isEmpty()) SetModelGroupDefaults();
}

void VeskCommonDataCollectionClass::FixUpAfterLoad(const QString& databaseFolder, VeskProgressClass* progress,
                                                   bool autoSave, VeskSystemDataClass* settings) {
  // Version 3029 and later only get the flag set; 3028 and earlier go through the conversion
  // below.
  if (versionNumber() >= ModelGroupsVersion) {
    p_GroupsAsRead = true;
    return;
  }
  UpdateToVersion30(settings, progress);
  // The flag is set after the conversion, whose FixUp may still add the default group, and from
  // then on an emptied group list stays empty. The old members are cleared last because an
  // overriding UpdateToVersion30 can still read them.
  p_GroupsAsRead = true;
  ClearMemberList();
  if (autoSave && !IsFolderReadOnly(databaseFolder)) {
    SaveToFile(databaseFolder + fullFileName(), progress);
    // The version in memory is raised only when the converted library was to be written. The file
    // gets the newest number in any case, from SaveXMLAttributes.
    baseModelData.VersionNumber = ModelVersionTable::Newest;
  }
}

VeskMemberClass* VeskCommonDataCollectionClass::CreateAndAddMember() {
  auto* m = p_MemberList.Add(CreateMember());
  // The parent is set here too, so it is this library whatever an overriding CreateMember passed
  // to the constructor.
  m->setParent(this);
  m->setNumber(p_MemberList.count());
  return m;
}

// The library counts as modified only if the list really held the item. The remaining items keep
// their numbers: after the first of three is removed, the others stay 2 and 3 until
// RenumberComponents runs. The same holds for notes and descriptions.
void VeskCommonDataCollectionClass::RemoveMember(VeskMemberClass* member) {
  if (p_MemberList.Remove(member)) SetModified();
}

void VeskCommonDataCollectionClass::RemoveNote(VeskNotesClass* note) {
  if (p_NotesList.Remove(note)) SetModified();
}

void VeskCommonDataCollectionClass::RemoveDescription(VeskDescriptionClass* description) {
  if (p_DescriptionList.Remove(description)) SetModified();
}

// The member list is left out on purpose of neither load nor copy: CreateLists clears it
// separately, and PastePropertiesTo leaves the target's members in place.
void VeskCommonDataCollectionClass::ClearAllLists() {
  p_ModelGroupList.Clear();
  p_NotesList.Clear();
  p_DescriptionList.Clear();
}

VeskNotesClass* VeskCommonDataCollectionClass::CreateAndAddNote() {
  auto* n = p_NotesList.Add(std::make_unique<VeskNotesClass>(this));
  n->setNumber(p_NotesList.count());
  SetModified();
  return n;
}

VeskDescriptionClass* VeskCommonDataCollectionClass::CreateAndAddDescription() {
  auto* d = p_DescriptionList.Add(std::make_unique<VeskDescriptionClass>(this));
  d->setNumber(p_DescriptionList.count());
  SetModified();
  return d;
}

int VeskCommonDataCollectionClass::numberOfNotesesToImport() const {
  int n = 0;
  // The flag adds 1 when set and 0 when not, so the sum is the number of marked notes.
  for (const auto& x : p_NotesList) n += x->import();
  return n;
}

int VeskCommonDataCollectionClass::numberOfDescriptionsToImport() const {
  int n = 0;
  for (const auto& x : p_DescriptionList) n += x->import();
  return n;
}

IVeskMember* VeskCommonDataCollectionClass::GetMemberByName(const QString& name) const {
  for (const auto& m : p_MemberList)
    if (m->name() == name) return m.get();
  return nullptr;
}

VeskMemberModelGroupClass* VeskCommonDataCollectionClass::GetModelGroupByName(const QString& name) const {
  for (const auto& g : p_ModelGroupList)
    if (g->name() == name) return g.get();
  return nullptr;
}

VeskNotesClass* VeskCommonDataCollectionClass::GetNoteByName(const QString& name) const {
  for (const auto& n : p_NotesList)
    if (n->name() == name) return n.get();
  return nullptr;
}

VeskDescriptionClass* VeskCommonDataCollectionClass::GetDescriptionByDescriptin(const QString& text) const {
  for (const auto& d : p_DescriptionList)
    if (d->description() == text) return d.get();
  return nullptr;
}

// Groups are searched in list order and the first match wins, so a name found in two groups gives
// the model of the earlier one.
VeskMemberModelClass* VeskCommonDataCollectionClass::GetMemberModelByName(const QString& name) const {
  for (const auto& g : p_ModelGroupList)
    if (auto* m = g->GetMemberModelByName(name)) return m;
  return nullptr;
}

// Names are compared through VeskSameText here, while GetNoteByName needs an exact match, so the
// two can give different answers for the same name.
bool VeskCommonDataCollectionClass::NoteNameAlreadyExists(const QString& name) const {
  for (const auto& n : p_NotesList)
    if (VeskSameText(n->name(), name)) return true;
  return false;
}

bool VeskCommonDataCollectionClass::DescriptionDescriptionAlreadyExists(const QString& text,
                                                                        const VeskDescriptionClass* skip) const {
  // The skipped description is the one being edited, which must not clash with its own text; with
  // null the whole list is checked.
  for (const auto& d : p_DescriptionList)
    if (d.get() != skip && VeskSameText(d->description(), text)) return true;
  return false;
}

bool VeskCommonDataCollectionClass::MemberModelNameAlreadyExists(const QString& name,
                                                                 const VeskMemberModelClass* skip) const {
  for (const auto& g : p_ModelGroupList)
    if (g->MemberModelNameAlreadyExists(name, skip)) return true;
  return false;
}

QString VeskCommonDataCollectionClass::GetNextDescriptionName(const QString& base) const {
  // The lowest free number is taken, so gaps are filled: with "Bolt 1" and "Bolt 3" present, the
  // base "Bolt" gives "Bolt 2". The loop ends because a finite list cannot hold every number.
  for (int n = 1;; ++n) {
    const QString text = base + u' ' + QString::number(n);
    if (!DescriptionDescriptionAlreadyExists(text, nullptr)) return text;
  }
}

void VeskCommonDataCollectionClass::SortNoteses(int index) {
  SortNatural(p_NotesList, index, [](const VeskNotesClass* n) { return n->name(); });
}

void VeskCommonDataCollectionClass::SortDescriptions(int index) {
  SortNatural(p_DescriptionList, index, [](const VeskDescriptionClass* d) { return d->description(); });
}

void VeskCommonDataCollectionClass::SortMemberModels(int index) {
  // Models are sorted inside their own group; the order of the groups stays as it is.
  for (const auto& g : p_ModelGroupList) g->SortMemberModels(index);
}

void VeskCommonDataCollectionClass::SetSelectedState(bool state) {
  VeskBaseModelClass::SetSelectedState(state);
  for (const auto& g : p_ModelGroupList) g->SetSelectedState(state);
}

void VeskCommonDataCollectionClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  p_MemberList.Clear();
  ClearAllLists();
}

// Members of p_MemberList are not written here, although RestoreObject accepts them.
void VeskCommonDataCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& g : p_ModelGroupList) g->SaveIt(stream);
  for (const auto& n : p_NotesList) n->SaveIt(stream);
  for (const auto& d : p_DescriptionList) d->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

void VeskCommonDataCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  // The library takes over ownership and becomes the parent before the class is tested. Classes
  // not named here go to the base class. Numbers are not assigned here; they come from the object
  // or a later RenumberComponents.
  child->setParent(this);
  if (child->IsA(VeskMemberClass::StaticClassInfo()))
    p_MemberList.Add(TakeAs<VeskMemberClass>(child));
  else if (child->IsA(VeskMemberModelGroupClass::StaticClassInfo()))
    p_ModelGroupList.Add(TakeAs<VeskMemberModelGroupClass>(child));
  else if (child->IsA(VeskNotesClass::StaticClassInfo()))
    p_NotesList.Add(TakeAs<VeskNotesClass>(child));
  else if (child->IsA(VeskDescriptionClass::StaticClassInfo()))
    p_DescriptionList.Add(TakeAs<VeskDescriptionClass>(child));
  else
    VeskBaseModelClass::RestoreObject(std::move(child));
}

void VeskCommonDataCollectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  // The newest version is written whatever version the library has in memory, because the objects
  // are saved in the present layout.
  attributes.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
}

void VeskCommonDataCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  auto write = [&](const auto& list, const QString& caption) {
    // Progress starts again for each list, with the item count as its end, so the position reaches
    // the end with the last item.
    StartProgress(progress, caption, 0, list.count());
    int i = 0;
    for (const auto& item : list) {
      item->SaveToXML(writer);
      SetProgressPosition(progress, ++i);
    }
  };
  write(p_ModelGroupList, QStringLiteral("Saving model groups data"));
  write(p_NotesList, QStringLiteral("Saving notes data"));
  write(p_DescriptionList, QStringLiteral("Saving descriptions data"));
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}

void VeskCommonDataCollectionClass::FixUp() {
  VeskBaseModelClass::FixUp();
  for (const auto& m : p_MemberList) m->FixUp();
  if (p_ModelGroupList.isEmpty() && !p_GroupsAsRead) SetModelGroupDefaults();
}

void VeskCommonDataCollectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // The flag is set before the base class reads, so that it already holds if reading leads to
  // FixUp.
  p_GroupsAsRead = true;
  VeskBaseModelClass::RestoreIt(parent, stream);
}

// Numbers follow the present order of each list, so sorting before this call decides them. Members
// also renumber their own parts; groups, notes and descriptions just get a number.
void VeskCommonDataCollectionClass::RenumberComponents() {
  VeskBaseModelClass::RenumberComponents();
  int i = 0;
  for (const auto& m : p_MemberList) {
    m->setNumber(++i);
    m->RenumberComponents();
  }
  i = 0;
  for (const auto& g : p_ModelGroupList) g->setNumber(++i);
  i = 0;
  for (const auto& n : p_NotesList) n->setNumber(++i);
  i = 0;
  for (const auto& d : p_DescriptionList) d->setNumber(++i);
}

void VeskCommonDataCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCommonDataCollectionClass*>(target);
  // Copying onto itself has to stop here, since ClearAllLists would empty the very lists that are
  // about to be copied.
  if (!t || t == this) return;
  t->ClearAllLists();
  // The parts take their names along even when copyName is false, which concerns the library's own
  // name. Creating them also marks the target as modified.
  for (const auto& g : p_ModelGroupList) g->PastePropertiesTo(t->CreateAndAddModelGroup(), true);
  for (const auto& n : p_NotesList) n->PastePropertiesTo(t->CreateAndAddNote(), true);
  for (const auto& d : p_DescriptionList) d->PastePropertiesTo(t->CreateAndAddDescription(), true);
}
