/*
 * Holds the ordered top-level groups of a member model library and answers searches, totals,
 * selection and sorting by asking each group in turn. Saving writes the groups as child objects,
 * and RestoreObject takes them back one by one into the list that CreateLists emptied. FixUp then
 * makes sure there is at least one group. The functions at the end build on this: they copy
 * default model files into country folders and add a library's groups to each country's
 * collection.
 */
#include "VeskCommonModelCollection.h"

#include <QDir>

#include "VeskCommonDataCollection.h"
#include "VeskExceptions.h"
#include "VeskFileUtils.h"
#include "VeskProgress.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(VeskCommonModelCollectionClass, VeskBaseModelClass)

VeskCommonModelCollectionClass::VeskCommonModelCollectionClass(VeskObjectClass* parent) : VeskBaseModelClass(parent) {}

VeskCommonModelCollectionClass::~VeskCommonModelCollectionClass() = default;

VeskMemberModelGroupClass* VeskCommonModelCollectionClass::CreateAndAddModelGroup() {
  auto* g = p_ModelGroupList.Add(std::make_unique<VeskMemberModelGroupClass>(this));
  // The count after the add is the new group's 1-based position, so the third group gets number 3.
  g->setNumber(p_ModelGroupList.count());
  SetModified();
  return g;
}

void VeskCommonModelCollectionClass::SetModelGroupDefaults() { CreateAndAddModelGroup()->setName(QStringLiteral("Group")); }

void VeskCommonModelCollectionClass::UpdateToVersion30(VeskSystemDataClass*, VeskProgressClass*) { FixUp(); }

bool VeskCommonModelCollectionClass::ModelGroupNameAlreadyExists(const QString& name,
                                                                 const VeskMemberModelGroupClass* skip) const {
  // Only top-level groups are compared. A group being renamed is passed as skip so that it does
  // not clash with itself; null compares them all.
  for (const auto& g : p_ModelGroupList)
    if (g.get() != skip && VeskSameText(g->name(), name)) return true;
  return false;
}

QString VeskCommonModelCollectionClass::GetNextModelGroupName(const QString& base) const {
  // The first free number is taken, so with "Group1" and "Group3" present the base "Group" gives
  // "Group2". The loop ends because the list is finite.
  for (int n = 1;; ++n)
    if (!ModelGroupNameAlreadyExists(base + QString::number(n), nullptr)) return base + QString::number(n);
}

bool VeskCommonModelCollectionClass::MemberModelNameAlreadyExists(const QString& name,
                                                                  const VeskMemberModelClass* skip) const {
  for (const auto& g : p_ModelGroupList)
    if (g->MemberModelNameAlreadyExists(name, skip)) return true;
  return false;
}

VeskMemberModelClass* VeskCommonModelCollectionClass::GetMemberModelByName(const QString& name) const {
  // The first match in group order wins, so the order of the groups matters if a name occurs
  // twice.
  for (const auto& g : p_ModelGroupList)
    if (auto* m = g->GetMemberModelByName(name)) return m;
  return nullptr;
}

int VeskCommonModelCollectionClass::numberOfSelectedMemberModels() const {
  int n = 0;
  for (const auto& g : p_ModelGroupList) n += g->numberOfSelectedMemberModels();
  return n;
}

int VeskCommonModelCollectionClass::totalOfMemberModels() const {
  int n = 0;
  for (const auto& g : p_ModelGroupList) n += g->totalOfMemberModels();
  return n;
}

int VeskCommonModelCollectionClass::totalOfModelGroups() const {
  // The top-level groups are added to the totals they report themselves: two groups reporting 3
  // and 0 give 5.
  int n = numberOfModelGroups();
  for (const auto& g : p_ModelGroupList) n += g->totalOfMemberModelGroups();
  return n;
}

int VeskCommonModelCollectionClass::downLevel() const {
  // The result is at least 1, even without groups; a group whose own downLevel() is 2 gives 3.
  int level = 1;
  // A top-level group is level 1; each depth of sub-groups adds one.
  for (const auto& g : p_ModelGroupList) level = std::max(level, 1 + g->downLevel());
  return level;
}

void VeskCommonModelCollectionClass::RemoveModelGroup(VeskMemberModelGroupClass* group) {
  // The collection is marked modified only when the list reports that it removed the group.
  if (p_ModelGroupList.Remove(group)) SetModified();
}

void VeskCommonModelCollectionClass::RemoveSelectedMemberModels() {
  for (const auto& g : p_ModelGroupList) g->RemoveSelectedMemberModels();
}

void VeskCommonModelCollectionClass::UpdateDeletedMemberModelsList(QStringList& list) const {
  for (const auto& g : p_ModelGroupList) g->UpdateDeletedMemberModelsList(list);
}

void VeskCommonModelCollectionClass::SortModelGroups(int index) {
  // Index 1 compares the names in natural order and index 0 swaps the operands for the reverse.
  // Another index leaves the top-level order alone, though it is still passed down to the groups.
  if (index == 0 || index == 1)
    p_ModelGroupList.Sort([index](const VeskMemberModelGroupClass* a, const VeskMemberModelGroupClass* b) {
      // Equal names must compare false both ways, as a sort needs a strict ordering.
      if (a->name() == b->name()) return false;
      return index == 0 ? CompareNaturalText(b->name(), a->name()) : CompareNaturalText(a->name(), b->name());
    });
  for (const auto& g : p_ModelGroupList) g->SortModelGroups(index);
}

void VeskCommonModelCollectionClass::SetSelectedState(bool state) {
  VeskBaseModelClass::SetSelectedState(state);
  for (const auto& g : p_ModelGroupList) g->SetSelectedState(state);
}

void VeskCommonModelCollectionClass::CreateLists() {
  VeskBaseModelClass::CreateLists();
  p_ModelGroupList.Clear();
}

void VeskCommonModelCollectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& g : p_ModelGroupList) g->SaveIt(stream);
  VeskBaseModelClass::SaveItObjects(stream);
}

void VeskCommonModelCollectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Other children are ignored.
  if (child && child->IsA(VeskMemberModelGroupClass::StaticClassInfo())) {
    // The parent is set before release() empties the pointer. The static cast relies on the class
    // check above, and the list takes over ownership.
    child->setParent(this);
    p_ModelGroupList.Add(std::unique_ptr<VeskMemberModelGroupClass>(static_cast<VeskMemberModelGroupClass*>(child.release())));
  }
}

void VeskCommonModelCollectionClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskBaseModelClass::SaveXMLAttributes(attributes);
  attributes.AddInteger(QStringLiteral("VersionNumber"), ModelVersionTable::Newest);
}

void VeskCommonModelCollectionClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  StartProgress(progress, QStringLiteral("Saving model groups data"), 0, numberOfModelGroups());
  int i = 0;
  for (const auto& g : p_ModelGroupList) {
    g->SaveToXML(writer);
    // The position moves on after a group is written, so it reaches the full count before the base
    // part is saved.
    SetProgressPosition(progress, ++i);
  }
  VeskBaseModelClass::SaveXMLObjects(writer, progress);
}

void VeskCommonModelCollectionClass::RenumberComponents() {
  VeskBaseModelClass::RenumberComponents();
  int i = 0;
  // Numbering again from 1 in list order closes gaps after a removal and follows a new sort order.
  for (const auto& g : p_ModelGroupList) g->setNumber(++i);
}

void VeskCommonModelCollectionClass::FixUp() {
  VeskBaseModelClass::FixUp();
  // An empty collection gets one group named "Group", so code that runs after this can count on a
  // first group.
  if (p_ModelGroupList.isEmpty()) SetModelGroupDefaults();
}

void VeskCommonModelCollectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskBaseModelClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCommonModelCollectionClass*>(target);
  // Pasting onto itself must stop here, since clearing the target's lists would empty the source
  // before the loop reads it.
  if (!t || t == this) return;
  t->ClearAllLists();
  for (const auto& g : p_ModelGroupList) g->PastePropertiesTo(t->CreateAndAddModelGroup(), true);
}

QString CountryDefaultModelsFolder(const QString& databaseFolder, const QString& modelsFolder,
                                   MaterialCodeTypeSet code) {
  // Any code other than mct_NewZealand gives the Australian folder: "Db" and "Beams" then make
  // "Db/Beams/Australia/".
  return FolderWithSeparator(databaseFolder) + FolderWithSeparator(modelsFolder) +
         (code == mct_NewZealand ? QStringLiteral("NewZealand/") : QStringLiteral("Australia/"));
}

namespace {

// One model file into a country folder; false when it was not copied.
bool CopyDefaultModelFile(const QFileInfo& source, const QString& target) {
  // An existing target is left alone only when its time is strictly later than the source's; with
  // equal times it is backed up and replaced.
  const QFileInfo there(target);
  if (there.exists()) {
    // A model saved in the country folder since is the user's newer work.
    if (there.lastModified() > source.lastModified()) return false;
    // The copy replaces an older backup only when it is whole.
    const QString kept = target + QStringLiteral(".bak");
    // When the backup fails the target is left untouched, as it would otherwise be overwritten
    // with no copy kept.
    if (!CopyFileWithMessage(target, kept, true)) return false;
  }
  return CopyFileWithMessage(source.filePath(), target, true);
}

}  // namespace

// Works in two passes: the model files are copied for both countries before any group file is
// loaded. The groups are appended without looking for ones already there, so a second run for the
// same library would add them again.
void MoveDefaultModelsToCountries(const VeskCommonDataCollectionClass& library, const QString& databaseFolder,
                                  const QString& modelsFolder, const QString& modelExtension,
                                  const VeskModelCollectionLoader& load, VeskProgressClass* progress) {
  const QString shared = FolderWithSeparator(databaseFolder) + FolderWithSeparator(modelsFolder);
  // The member models only: the folder may hold anything else a user put there.
  const QFileInfoList files = QDir(shared).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (MaterialCodeTypeSet code : {mct_NewZealand, mct_Australia}) {
    const QString folder = CountryDefaultModelsFolder(databaseFolder, modelsFolder, code);
    // mkpath also makes missing parent folders and accepts a folder that already exists.
    QDir().mkpath(folder);
    // An empty extension copies nothing; without that test endsWith would match every file. A file
    // that is not copied does not stop the others.
    for (const QFileInfo& f : files)
      if (!modelExtension.isEmpty() && f.fileName().endsWith(modelExtension, Qt::CaseInsensitive))
        CopyDefaultModelFile(f, folder + f.fileName());
  }
  for (MaterialCodeTypeSet code : {mct_NewZealand, mct_Australia}) {
    std::unique_ptr<VeskCommonModelCollectionClass> collection;
    try {
      collection = load(code);
    } catch (const EVeskException&) {
      // Only this country is skipped; the other one is still handled. Exceptions of other types
      // leave the function.
      continue;  // reported by the loader; a file that cannot be read is not written over
    }
    if (!collection) continue;
    // The library's groups are copied, not moved, so the second country receives the same set as
    // the first.
    for (int i = 1; i <= library.numberOfModelGroups(); ++i)
      library.GetModelGroup(i)->PastePropertiesTo(collection->CreateAndAddModelGroup(), true);
    collection->SaveCollection(databaseFolder, code, progress);
  }
}
