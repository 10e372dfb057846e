/*
 * Keeps a module's members in two owning lists, live and deleted, and moves them between the two,
 * while plain pointers mark the current, last, previous and copy-from member without owning them.
 * List positions count from 1, and IndexOf gives 0 for a member that is not in the list. For
 * saving, RenumberComponents gives the objects their positions and StoreSaveData turns the
 * pointers into those numbers. On reading, RestoreObject files the children and FixUp turns the
 * numbers back into pointers, so each pair has to run in that order. Whatever destroys members
 * clears the pointers to them first.
 */
#include "VeskCommonBaseModel.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>
#include <unordered_map>

#include "VeskCommonDataCollection.h"
#include "VeskCommonModelCollection.h"
#include "VeskCommonModelSystemData.h"
#include "VeskInputCheck.h"
#include "VeskJobModelServices.h"
#include "VeskMemberRevisionUndoRedo.h"
#include "VeskMemberScheduleUndoRedo.h"
#include "VeskMessageDialogs.h"
#include "VeskMessages.h"
#include "VeskProgress.h"
#include "VeskProgressWindow.h"
#include "VeskReportSelection.h"
#include "VeskRevision.h"
#include "VeskSystemData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCommonBaseModelClass, VeskBaseModelClass)

namespace {

// Kinds whose members are their own primary when families are numbered.
bool IsSortPrimaryKind(int k) { return IsBaseKind(k) || k == 18 || k == 19; }
// Used by numberOfSourceMembers alone. It is a list of its own beside IsBaseKind and
// IsSortPrimaryKind, so a new member kind has to be considered for each of them.
bool IsSourceKind(int k) { return k == 0 || k == 3 || k == 5 || k == 9 || k == 11 || k == 13 || k == 14 || k == 15; }

// Natural order of marks, upper-cased; marks equal ignoring case are equal.
// The upper-cased marks are made once per sort.
NaturalTextKey MarkKey(const VeskMemberClass* m) { return NaturalTextKey(m->markName().toUpper()); }
// Equal keys give false both ways round, as a sort needs of its ordering; otherwise x comes first
// when y sorts after it.
bool MarkKeyLess(const NaturalTextKey& x, const NaturalTextKey& y) { return !(x == y) && y.SortsAfter(x); }
}  // namespace

// The library is looked up once, here, and the returned function keeps a plain pointer to it. Use
// the function only while that library lives: setCommonDataCollection destroys the old one.
// Without a model, a library or a note of that name the answer is an empty string.
std::function<QString(const QString&)> LibraryNoteLookup(const VeskCommonBaseModelClass* model) {
  VeskCommonDataCollectionClass* library = model ? model->commonDataCollection() : nullptr;
  return [library](const QString& name) {
    VeskNotesClass* note = library ? library->GetNoteByName(name) : nullptr;
    return note ? note->description() : QString();
  };
}

VeskCommonBaseModelClass::VeskCommonBaseModelClass(VeskObjectClass* parent) : VeskBaseModelClass(parent) {}

VeskCommonBaseModelClass::~VeskCommonBaseModelClass() {
  // The lists destroy their members after this body has run, so the links are dropped while the
  // members still exist.
  p_CurrentMember = p_LastMember = p_PreviousMember = p_CopyFromMember = nullptr;
}

// ---- hooks ----

bool VeskCommonBaseModelClass::hasMemberToCalculate() const {
  // A member counts when it has no calculation or when its calculation ended with the status
  // cst_CalculationQuery. Frames of kind mt_CompFrame are passed over, as they are in
  // setCurrentMember, so a model holding nothing else answers false.
  for (const auto& m : p_MemberList)
    if (m->memberType() != mt_CompFrame && (!m->calculated() || m->calculationStatus() == cst_CalculationQuery))
      return true;
  return false;
}

// The paths and the settings pointer, which is not owned, are in place before
// LoadCommonCollections, so a module's override can already use them. The defaults come last
// because the system data may only exist once that hook has run.
void VeskCommonBaseModelClass::CreateVeskModel(VeskObjectClass* parent, VeskSystemDataClass* settings,
                                               VeskProgressClass* progress, const QString& fileName,
                                               const QString& dataFolder, const QString& databaseFolder) {
  setParent(parent);
  CreateDefaultSchedules(settings);
  SetDataPaths(databaseFolder, dataFolder, fileName);
  p_VeskSystemData = settings;
  LoadCommonCollections(parent, databaseFolder, true, settings, progress);
  p_CurrentMember = nullptr;
  if (p_ModelSystemData) p_ModelSystemData->UpdateDefaultData(settings);
}

// Does less than CreateVeskModel: no default schedules and no paths, the file name and data folder
// being ignored, and the settings are passed to the loading but not kept, so veskSystemData()
// stays what it was.
void VeskCommonBaseModelClass::CreateVeskModel3D(VeskObjectClass* parent, VeskSystemDataClass* settings,
                                                 VeskProgressClass* progress, const QString&, const QString&,
                                                 const QString& databaseFolder) {
  setParent(parent);
  LoadCommonCollections(parent, databaseFolder, true, settings, progress);
  p_CurrentMember = nullptr;
}

void VeskCommonBaseModelClass::ResetOpenGL() {
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->ResetOpenGL();
}

void VeskCommonBaseModelClass::UpdateOnMaterialDataChanged(VeskProgressClass*) {
  for (const auto& m : p_MemberList) m->UpdateOnMaterialDataChanged();
}

// Empties members, deleted members and schedules, the links going first so that none points to a
// destroyed member. The libraries and the module's system data stay.
void VeskCommonBaseModelClass::ClearAllLists() {
  p_CurrentMember = p_LastMember = p_PreviousMember = p_CopyFromMember = nullptr;
  p_MemberList.Clear();
  p_DeletedMemberList.Clear();
  p_ScheduleList.Clear();
}

// The base makes no use of the selection and answers with the volume of the whole model; a module
// that can do better overrides this.
TVeskVolumeF VeskCommonBaseModelClass::GetBoundingVolumeForSelected(IVeskOpenGL&, VeskSystemDataClass*) {
  return boundingVolume();
}

// ---- members ----

VeskMemberClass* VeskCommonBaseModelClass::AddNewMember(std::unique_ptr<VeskMemberClass> member, bool deleted) {
  // Taken before the member joins the list, so an input index it already carries cannot raise the
  // result.
  const std::int32_t inputIndex = GetNextInputIndex();
  // The unique pointer is moved away in both branches below; this plain one still reaches the
  // member afterwards.
  VeskMemberClass* m = member.get();
  if (deleted) {
    member->setTemporaryDeleted(true);
    p_DeletedMemberList.Add(std::move(member))->setNumber(p_DeletedMemberList.count());
  } else {
    AddMember(std::move(member));
    // Becoming current also marks the model as modified and sets the member to be calculated; a
    // member made as deleted gets neither.
    setCurrentMember(m);
  }
  m->setInputIndex(inputIndex);
  const TDateTime now = VeskNowAsDateTime();
  m->setDateCreated(now);
  m->setDateEdited(now);
  return m;
}

VeskMemberClass* VeskCommonBaseModelClass::AddMember(std::unique_ptr<VeskMemberClass> member) {
  member->setParent(this);
  auto* m = p_MemberList.Add(std::move(member));
  m->setNumber(p_MemberList.count());
  return m;
}

VeskMemberClass* VeskCommonBaseModelClass::GetMemberByMarkName(const QString& mark) const {
  for (const auto& m : p_MemberList)
    if (m->HasMarkName(mark)) return m.get();
  return nullptr;
}

VeskMemberClass* VeskCommonBaseModelClass::GetDeletedMemberByMarkName(const QString& mark) const {
  for (const auto& m : p_DeletedMemberList)
    if (m->HasMarkName(mark)) return m.get();
  return nullptr;
}

// The live list is searched first, so isDeleted comes back true only when no other live member has
// the mark. Pass the member being renamed as skip, so that its own mark does not count as taken;
// null skips nobody.
bool VeskCommonBaseModelClass::MemberMarkNameAlreadyExists(const QString& mark, const VeskMemberClass* skip,
                                                           bool& isDeleted) const {
  isDeleted = false;
  for (const auto& m : p_MemberList)
    if (m.get() != skip && m->HasMarkName(mark)) return true;
  for (const auto& m : p_DeletedMemberList)
    if (m.get() != skip && m->HasMarkName(mark)) {
      isDeleted = true;
      return true;
    }
  return false;
}

// One above the highest index among the live members, not the count: indexes 1, 4 and 2 give 5,
// and gaps are not filled. An empty list gives 1.
std::int32_t VeskCommonBaseModelClass::GetNextInputIndex() const {
  std::int32_t highest = 0;
  for (const auto& m : p_MemberList) highest = std::max(highest, m->inputIndex());
  return highest + 1;
}

// A date of 0 or less counts as never edited. Of two equal dates the member earlier in the list
// wins, and null means that no member has an edit date.
VeskMemberClass* VeskCommonBaseModelClass::GetLastEditedMember() const {
  VeskMemberClass* latest = nullptr;
  for (const auto& m : p_MemberList)
    if (m->dateEdited() > 0 && (!latest || m->dateEdited() > latest->dateEdited())) latest = m.get();
  return latest;
}

int VeskCommonBaseModelClass::numberOfSelectedMembers() const {
  int n = 0;
  for (const auto& m : p_MemberList) n += m->selected();
  return n;
}

int VeskCommonBaseModelClass::numberOfSelectedDeletedMembers() const {
  int n = 0;
  for (const auto& m : p_DeletedMemberList) n += m->selected();
  return n;
}

int VeskCommonBaseModelClass::GetNumberOfMembersWithStatus(MemberStatusTypeSet status) const {
  int n = 0;
  for (const auto& m : p_MemberList) n += m->statusType() == status;
  return n;
}

int VeskCommonBaseModelClass::GetNumberOfDelSourceMembersWithStatus(MemberStatusTypeSet status) const {
  int n = 0;
  for (const auto& m : p_DeletedMemberList) n += IsBaseKind(m->memberType()) && m->statusType() == status;
  return n;
}

void VeskCommonBaseModelClass::SetNormalStatusType() {
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->setStatusType(mst_Normal);
}

int VeskCommonBaseModelClass::numberOfSourceMembers() const {
  int n = 0;
  for (const auto& m : p_MemberList) n += IsSourceKind(m->memberType());
  return n;
}

// Asks the model's own flag first, then the members of both lists, so an edit recorded only on a
// deleted member counts as well. Schedules and libraries are not asked.
bool VeskCommonBaseModelClass::isModified() const {
  if (modified()) return true;
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list)
      if (m->modified()) return true;
  return false;
}

void VeskCommonBaseModelClass::setCurrentMember(VeskMemberClass* member) {
  // Choosing the same member again must not mark the model as modified or set the member to be
  // calculated once more.
  if (member == p_CurrentMember) return;
  if (p_CurrentMember) {
    // The outgoing member gives up results it no longer needs and becomes the previous one. When
    // no member was current, the previous one stays as it was.
    p_CurrentMember->ClearUnusedResults();
    p_PreviousMember = p_CurrentMember;
  }
  p_CurrentMember = member;
  SetModified();
  if (member && member->memberType() != mt_CompFrame) member->SetToCalculate();
}

void VeskCommonBaseModelClass::MakeFailedMemberCurrent(VeskMemberClass* member, bool last) {
  // A count and not a flag, so holds can be nested: with two alive, the end of the inner one
  // leaves 1 and the current member still does not change.
  if (p_CurrentMemberHolds > 0) return;
  setCurrentMember(member);
  if (last) setLastMember(member);
}

void VeskCommonBaseModelClass::setPrintCriticalOnly(bool value) {
  if (modelBaseData.PrintCriticalOnly == value) return;
  modelBaseData.PrintCriticalOnly = value;
  SetModified();
}

// Moves the member to the deleted list without destroying it, so RecoverDeletedMember can bring it
// back and its alternatives can still be found through sourceMember(). A member that is not in the
// live list, one already deleted included, changes nothing.
void VeskCommonBaseModelClass::DeleteMember(VeskMemberClass* member, bool withAlternatives) {
  const int i = p_MemberList.IndexOf(member);
  if (i == 0) return;
  auto moveToDeleted = [this](int index) {
    auto m = p_MemberList.Extract(index);
    m->setTemporaryDeleted(true);
    p_DeletedMemberList.Add(std::move(m));
  };
  moveToDeleted(i);
  if (withAlternatives)
    for (int k = 1; k <= p_MemberList.count();) {
      // After a move the next member slides into position k, so k goes up only when nothing was
      // moved. With alternatives at 2 and 3, moving 2 brings the other to 2, where the next turn
      // finds it.
      VeskMemberClass* m = p_MemberList.GetItem(k);
      if (m->isAlternative() && m->sourceMember() == member)
        moveToDeleted(k);
      else
        ++k;
    }
  // The current, last and copy-from members are members of the member list.
  for (auto** link : {&p_CurrentMember, &p_LastMember, &p_PreviousMember, &p_CopyFromMember})
    if (*link && p_MemberList.IndexOf(*link) == 0) *link = nullptr;
  SetModified();
}

// The reverse of DeleteMember: members go to the end of the live list, not to their old place, and
// the current, last, previous and copy-from links are not set again. Alternatives come back
// whenever withAlternatives is set, even those that were deleted on their own earlier.
void VeskCommonBaseModelClass::RecoverDeletedMember(VeskMemberClass* member, bool withAlternatives) {
  const int i = p_DeletedMemberList.IndexOf(member);
  if (i == 0) return;
  auto moveBack = [this](int index) {
    auto m = p_DeletedMemberList.Extract(index);
    m->setTemporaryDeleted(false);
    p_MemberList.Add(std::move(m));
  };
  moveBack(i);
  if (withAlternatives)
    for (int k = 1; k <= p_DeletedMemberList.count();) {
      VeskMemberClass* m = p_DeletedMemberList.GetItem(k);
      if (m->isAlternative() && m->sourceMember() == member)
        moveBack(k);
      else
        ++k;
    }
  SetModified();
}

// Has to run while the member still exists. Both lists are told, since a live alternative can have
// a deleted primary and the other way round.
void VeskCommonBaseModelClass::ForgetMember(const VeskMemberClass* member) {
  for (auto** link : {&p_CurrentMember, &p_LastMember, &p_PreviousMember, &p_CopyFromMember})
    if (*link == member) *link = nullptr;
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->ForgetMember(member);
}

// Takes the member out for good, from whichever list holds it. Alternatives are looked for in that
// same list only; those in the other one stay and just lose their link.
void VeskCommonBaseModelClass::RemoveMember(VeskMemberClass* member, bool withAlternatives) {
  VeskMemberListClass* list = p_MemberList.IndexOf(member)          ? &p_MemberList
                              : p_DeletedMemberList.IndexOf(member) ? &p_DeletedMemberList
                                                                    : nullptr;
  if (!list) return;
  // The order matters: first the others drop their links to the member, then it drops its own
  // references, and only then does it leave the list that owns it.
  auto removeOne = [&](VeskMemberClass* m) {
    ForgetMember(m);
    m->RemoveReferences();
    list->Remove(m);
  };
  // The alternatives go before the primary. ForgetMember on the primary clears their sourceMember
  // links, and after that this test would no longer find them.
  if (withAlternatives)
    for (int k = 1; k <= list->count();) {
      VeskMemberClass* m = list->GetItem(k);
      if (m != member && m->isAlternative() && m->sourceMember() == member)
        removeOne(m);
      else
        ++k;
    }
  // Alternatives left behind lose their primary (ForgetMember), never keep a
  // link to a destroyed member.
  removeOne(member);
  SetModified();
}

void VeskCommonBaseModelClass::ClearAllMembers() {
  // The deleted members stay, and some may have one of these as their source, so each link is
  // cleared before the list is emptied.
  for (const auto& m : p_MemberList) ForgetMember(m.get());
  p_CurrentMember = p_LastMember = p_PreviousMember = p_CopyFromMember = nullptr;
  p_MemberList.Clear();
}

// ---- sorting ----

void VeskCommonBaseModelClass::SortByInputIndex() {
  p_MemberList.Sort([](const VeskMemberClass* a, const VeskMemberClass* b) { return a->inputIndex() < b->inputIndex(); });
}

// Gives a primary and its alternatives one shared number, in the order in which families first
// appear in the list. For B1 (an alternative of B), A, B the result is 1 for B1 and B and 2 for A.
// The map by source spares a search of the whole list for each family.
void VeskCommonBaseModelClass::NumberSourceMembers() {
  std::unordered_multimap<const VeskMemberClass*, VeskMemberClass*> bySource;
  for (const auto& m : p_MemberList) {
    m->setSourceIndex(0);
    if (m->sourceMember()) bySource.emplace(m->sourceMember(), m.get());
  }
  int next = 0;
  for (const auto& m : p_MemberList) {
    // 0 means not numbered yet. The pass above resets every live member, so numbers of an earlier
    // sort cannot make a family look finished.
    if (m->sourceIndex() != 0) continue;
    VeskMemberClass* primary = IsSortPrimaryKind(m->memberType()) ? m.get() : m->sourceMember();
    // A member that is neither a primary kind nor linked to a source keeps 0, and so sorts ahead
    // of the families.
    if (!primary) continue;
    ++next;
    primary->setSourceIndex(next);
    const auto [first, last] = bySource.equal_range(primary);
    for (auto it = first; it != last; ++it)
      if (it->second->sourceIndex() == 0) it->second->setSourceIndex(next);
  }
}

// Relies on the numbers NumberSourceMembers has just given: families stay together, and within one
// the alternative index decides.
void VeskCommonBaseModelClass::SortMembersBySource() {
  p_MemberList.Sort([](const VeskMemberClass* a, const VeskMemberClass* b) {
    if (a->sourceIndex() != b->sourceIndex()) return a->sourceIndex() < b->sourceIndex();
    return a->alternativeIndex() < b->alternativeIndex();
  });
}

// Sorts by the chosen key, then regroups by family, so a family stands where its first member
// landed. With index 2, a freshly edited alternative therefore brings its primary and the other
// alternatives to the front with it.
bool VeskCommonBaseModelClass::SortMemberList(int index) {
  SortByInputIndex();
  modelBaseData.LastSortingIndex = index;
  auto schedule = [](const VeskMemberClass* m) { return m->memberScheduleIndex(); };
  switch (index) {
    case 0:
      p_MemberList.Sort([](auto* a, auto* b) { return a->dateCreated() < b->dateCreated(); });
      break;
    case 1:
      p_MemberList.SortByKey(MarkKey, MarkKeyLess);
      break;
    case 2:
      // Newest first, unlike the creation dates of case 0; case 53 does the same within a
      // schedule.
      p_MemberList.Sort([](auto* a, auto* b) { return a->dateEdited() > b->dateEdited(); });
      break;
    case 50:
      p_MemberList.Sort([&](auto* a, auto* b) {
        return schedule(a) != schedule(b) ? schedule(a) < schedule(b) : a->dateCreated() < b->dateCreated();
      });
      break;
    case 51:
      // The key pairs the schedule index with the mark, and the mark decides only when the
      // schedules are equal: (1, B9) comes before (2, A1).
      p_MemberList.SortByKey([&](const VeskMemberClass* m) { return std::make_pair(schedule(m), MarkKey(m)); },
                             [](const auto& a, const auto& b) {
                               return a.first != b.first ? a.first < b.first : MarkKeyLess(a.second, b.second);
                             });
      break;
    case 53:
      p_MemberList.Sort([&](auto* a, auto* b) {
        return schedule(a) != schedule(b) ? schedule(a) < schedule(b) : a->dateEdited() > b->dateEdited();
      });
      break;
    default:
      // Another index leaves the members in the order of entry, without grouping by family, but is
      // still remembered as the last sorting.
      return true;
  }
  NumberSourceMembers();
  SortMembersBySource();
  return true;
}

// ---- other operations ----

VeskObjectClass* VeskCommonBaseModelClass::materialCollection() const {
  auto* job = FindJobModel(this);
  return job ? job->materialCollection() : nullptr;
}

// Ownership goes to the caller and commonDataCollection() is null from here on, until a library is
// set again.
std::unique_ptr<VeskCommonDataCollectionClass> VeskCommonBaseModelClass::takeCommonDataCollection() {
  return std::move(p_CommonDataCollection);
}

// Takes ownership and destroys the library held before, so pointers to that one or its items must
// not be used afterwards. Null just empties the place.
void VeskCommonBaseModelClass::setCommonDataCollection(std::unique_ptr<VeskCommonDataCollectionClass> collection) {
  if (collection) collection->setParent(this);
  p_CommonDataCollection = std::move(collection);
}

void VeskCommonBaseModelClass::setCommonModelCollection(std::unique_ptr<VeskCommonModelCollectionClass> collection) {
  if (collection) collection->setParent(this);
  p_CommonModelCollection = std::move(collection);
}

void VeskCommonBaseModelClass::setModelSystemData(std::unique_ptr<VeskCommonModelSystemDataClass> settings) {
  if (settings) settings->setParent(this);
  p_ModelSystemData = std::move(settings);
}

void VeskCommonBaseModelClass::ClearSelected() {
  VeskBaseModelClass::ClearSelected();
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->ClearSelected();
}

void VeskCommonBaseModelClass::SetToRedraw() {
  // The flag is down while the members are told, so a call that comes back from one of them
  // returns here instead of going round in a circle.
  if (!modifySelf()) return;
  setModifySelf(false);
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->SetToRedraw();
  setModifySelf(true);
}

void VeskCommonBaseModelClass::FixUpRevision() {
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->FixUpRevision();
}

void VeskCommonBaseModelClass::UpdateDefaultDataTemp(VeskSystemDataClass* settings) {
  for (const auto& m : p_MemberList) m->UpdateDefaultDataTemp(settings);
}

void VeskCommonBaseModelClass::UpdateTreatmentList() {
  for (const auto& m : p_MemberList) m->UpdateTreatmentList();
}

void VeskCommonBaseModelClass::SaveCommonDataCollection(const QString& databaseFolder, VeskProgressClass* progress) {
  const QString file = GetCommonDataFileName();
  if (file.trimmed().isEmpty() || !p_CommonDataCollection) return;
  // Folder and file name are joined as they stand, so the folder has to end with its separator.
  // The base has an empty file name, and then nothing is written.
  p_CommonDataCollection->SaveToFile(databaseFolder + file, progress);
}

// Loads the libraries from the source folder with automatic saving off, then writes the data
// library to the settings' own database folder. Without settings that save is left out, but
// numbering and linking still take place.
void VeskCommonBaseModelClass::UpdateCommonCollections(VeskObjectClass* parent, const QString& sourceDatabaseFolder,
                                                       VeskSystemDataClass* settings, VeskProgressClass* progress) {
  LoadCommonCollections(parent, sourceDatabaseFolder, false, settings, progress);
  if (settings) SaveCommonDataCollection(settings->dataBaseSystemPath(), progress);
  RenumberComponents();
  FixUp();
}

void VeskCommonBaseModelClass::SaveToFile(const QString& fileName, VeskProgressClass* progress) {
  const QString extension = dataExtensionXML();
  if (extension.trimmed().isEmpty()) return;
  const QString file = fileName + extension;
  // By name: the job's saves go through the working folder before they
  // reach the job folder.
  if (!p_UnreadFile.isEmpty() &&
      QFileInfo(file).fileName().compare(QFileInfo(p_UnreadFile).fileName(), Qt::CaseInsensitive) == 0) {
    // With job/Frame.abc kept as the unread file, a save to work/frame.abc ends here: folder and
    // letter case do not count. The caller learns of it only through saveRefused().
    p_SaveRefused = true;
    return;
  }
  VeskBaseModelClass::SaveToFile(file, progress);
}

// ---- persistence ----

void VeskCommonBaseModelClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  // As in ClearAllLists, the links go before the members they point to.
  p_CurrentMember = p_LastMember = p_PreviousMember = p_CopyFromMember = nullptr;
  p_MemberList.Clear();
  p_DeletedMemberList.Clear();
  p_ScheduleList.Clear();
}

// The order of the kinds is free, since RestoreObject tells children apart by class, but the order
// within a list is the order in which its members or schedules come back.
void VeskCommonBaseModelClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->SaveIt(stream);
  for (const auto& s : p_ScheduleList) s->SaveIt(stream);
  if (p_CommonDataCollection) p_CommonDataCollection->SaveIt(stream);
  if (p_CommonModelCollection) p_CommonModelCollection->SaveIt(stream);
  if (p_ModelSystemData) p_ModelSystemData->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

// Takes ownership of one child read from a stream or file and files it by class, handing unknown
// classes to the base. The member's own temporaryDeleted flag picks its list, so that flag must
// already be restored at this point.
void VeskCommonBaseModelClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (!child) return;
  if (child->IsA(VeskMemberClass::StaticClassInfo())) {
    auto member = TakeAs<VeskMemberClass>(child);
    member->setParent(this);
    auto& list = member->temporaryDeleted() ? p_DeletedMemberList : p_MemberList;
    // The member is added before count() is read, so the first one gets number 1 and each number
    // equals the position.
    list.Add(std::move(member))->setNumber(list.count());
  } else if (child->IsA(VeskMemberScheduleClass::StaticClassInfo())) {
    child->setParent(this);
    p_ScheduleList.Add(TakeAs<VeskMemberScheduleClass>(child))->setNumber(p_ScheduleList.count());
  } else if (child->IsA(VeskCommonDataCollectionClass::StaticClassInfo())) {
    setCommonDataCollection(TakeAs<VeskCommonDataCollectionClass>(child));
  } else if (child->IsA(VeskCommonModelCollectionClass::StaticClassInfo())) {
    setCommonModelCollection(TakeAs<VeskCommonModelCollectionClass>(child));
  } else if (child->IsA(VeskCommonModelSystemDataClass::StaticClassInfo())) {
    setModelSystemData(TakeAs<VeskCommonModelSystemDataClass>(child));
  } else {
    VeskBaseModelClass::RestoreObject(std::move(child));
  }
}

void VeskCommonBaseModelClass::SaveIt(VeskMemoryStream& stream) {
  VeskBaseModelClass::SaveIt(stream);
  // Written after the base's data; RestoreIt reads in the same order, and the two have to be
  // changed together.
  WriteSaveRecord(stream, modelBaseData);
}

void VeskCommonBaseModelClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskBaseModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, modelBaseData, "VeskCommonBaseModelClass");
}

void VeskCommonBaseModelClass::SaveXMLAttributes(VeskXMLAttributes& a) {
  // The links a file holds are the positions of the lists as written.
  RenumberComponents();
  // Runs after the numbering, because it copies those numbers: if the current member now stands
  // third, CurrentMemberIndex becomes 3.
  StoreAllSaveData();
  VeskBaseModelClass::SaveXMLAttributes(a);
  a.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
  // 0 stands for no member and is not written; a file without the attribute leaves the field as it
  // was when read. The copy-from index goes into the binary record only.
  if (modelBaseData.CurrentMemberIndex > 0)
    a.AddInteger(QStringLiteral("CurrentMemberIndex"), modelBaseData.CurrentMemberIndex);
  if (modelBaseData.LastMemberIndex > 0) a.AddInteger(QStringLiteral("LastMemberIndex"), modelBaseData.LastMemberIndex);
  a.AddBooleanIfNot(QStringLiteral("PrintCriticalOnly"), modelBaseData.PrintCriticalOnly, false);
}

// Deleted members are written as well, after the live ones. The common libraries are not part of
// what is written here; the data library has its own file through SaveCommonDataCollection.
void VeskCommonBaseModelClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  const QString caption = QStringLiteral("Saving ") + GetModelName() + QStringLiteral(" model data");
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList}) {
    StartProgress(progress, caption, 0, list->count());
    int i = 0;
    for (const auto& m : *list) {
      m->SaveToXML(writer);
      SetProgressPosition(progress, ++i);
    }
  }
  for (const auto& s : p_ScheduleList) s->SaveToXML(writer);
  if (p_ModelSystemData) p_ModelSystemData->SaveToXML(writer);
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}

void VeskCommonBaseModelClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"CurrentMemberIndex"))
    modelBaseData.CurrentMemberIndex = XMLTextToInteger(value);
  else if (VeskSameText(name, u"LastMemberIndex"))
    modelBaseData.LastMemberIndex = XMLTextToInteger(value);
  else if (VeskSameText(name, u"PrintCriticalOnly"))
    modelBaseData.PrintCriticalOnly = XMLTextToBoolean(value);
  else
    VeskBaseModelClass::RestoreAttribute(name, value);
}

void VeskCommonBaseModelClass::StoreSaveData() {
  VeskBaseModelClass::StoreSaveData();
  // The number is taken as it stands, so it is a valid position only if RenumberComponents has run
  // since the list last changed. Null gives 0, which FixUp turns back into null.
  auto numberOf = [](const VeskMemberClass* m) { return m ? m->number() : 0; };
  modelBaseData.CurrentMemberIndex = numberOf(p_CurrentMember);
  modelBaseData.LastMemberIndex = numberOf(p_LastMember);
  modelBaseData.CopyFromMemberIndex = numberOf(p_CopyFromMember);
}

void VeskCommonBaseModelClass::StoreAllSaveData() {
  StoreSaveData();
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->StoreSaveData();
  if (p_CommonDataCollection) p_CommonDataCollection->StoreSaveData();
  if (p_CommonModelCollection) p_CommonModelCollection->StoreSaveData();
}

void VeskCommonBaseModelClass::RenumberComponents() {
  VeskBaseModelClass::RenumberComponents();
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList}) {
    // The count starts again for each list, so a live and a deleted member can both be number 1; a
    // number has meaning only together with its list.
    int i = 0;
    for (const auto& m : *list) {
      m->setNumber(++i);
      m->RenumberComponents();
    }
  }
  int i = 0;
  for (const auto& s : p_ScheduleList) s->setNumber(++i);
  if (p_CommonDataCollection) p_CommonDataCollection->RenumberComponents();
  if (p_CommonModelCollection) p_CommonModelCollection->RenumberComponents();
}

void VeskCommonBaseModelClass::FixUp() {
  VeskBaseModelClass::FixUp();
  // Stored indexes outside 1 to the member count, such as 0 or one from a longer list, give null
  // instead of reaching past the list.
  auto memberAt = [this](int i) { return i >= 1 && i <= numberOfMembers() ? GetMember(i) : nullptr; };
  p_CurrentMember = memberAt(modelBaseData.CurrentMemberIndex);
  // Only the current member has a fallback, the first live one; with an empty list it stays null
  // too.
  if (!p_CurrentMember) p_CurrentMember = GetFirstUndeletedMember();
  p_LastMember = memberAt(modelBaseData.LastMemberIndex);
  p_CopyFromMember = memberAt(modelBaseData.CopyFromMemberIndex);
  // The previous member has no stored index, so its pointer is kept, provided one of the two lists
  // still holds that member.
  if (p_PreviousMember && !p_MemberList.IndexOf(p_PreviousMember) && !p_DeletedMemberList.IndexOf(p_PreviousMember))
    p_PreviousMember = nullptr;
  for (const auto* list : {&p_MemberList, &p_DeletedMemberList})
    for (const auto& m : *list) m->FixUp();
  for (const auto& s : p_ScheduleList) s->FixUp();
  if (p_CommonDataCollection) p_CommonDataCollection->FixUp();
  if (p_CommonModelCollection) p_CommonModelCollection->FixUp();
  if (p_ModelSystemData) p_ModelSystemData->FixUp();
}

// Copies the schedules and settings of the model but no members, and empties the target's lists
// first. The copied indexes therefore lead to a member only once the target has members of its own
// and FixUp has run. A target of another class gets just the base's part.
void VeskCommonBaseModelClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCommonBaseModelClass*>(target);
  if (!t) return;
  t->ClearAllLists();
  t->modelBaseData.CurrentMemberIndex = modelBaseData.CurrentMemberIndex;
  t->modelBaseData.LastMemberIndex = modelBaseData.LastMemberIndex;
  t->modelBaseData.TopMarkName = modelBaseData.TopMarkName;
  t->modelBaseData.LastMarkName = modelBaseData.LastMarkName;
  for (const auto& s : p_ScheduleList) s->PastePropertiesTo(t->CreateAndAddMemberSchedule(), true);
  if (p_ModelSystemData && t->p_ModelSystemData) p_ModelSystemData->PastePropertiesTo(t->p_ModelSystemData.get(), true);
}
