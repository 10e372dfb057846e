/*
 * Holds the load marks and hands them to other models as IVeskLoadMember. New members are created
 * here as VeskLoadMemberClass, and GetLoadMemberAt casts them back for the rest of the class. A
 * mark whose dead-load sum cannot be made is held back by GetLoadMember, and MarksWithInvalidSums
 * gives its name. The common collections and library loading are passed on to shared module
 * functions.
 */
#include "VeskLoadModel.h"

#include "VeskLoadCommonDataCollection.h"
#include "VeskLoadCommonModelCollection.h"
#include "VeskLoadMember.h"
#include "VeskModuleLibraryFiles.h"
#include "VeskProgress.h"

VESK_CLASS_IMPL(VeskLoadModelClass, VeskCommonModelClass)

VeskLoadModelClass::VeskLoadModelClass(VeskObjectClass* parent) : VeskCommonModelClass(parent) {
  SetModelName(QStringLiteral("Load"));
}

VeskLoadMemberClass* VeskLoadModelClass::GetLoadMemberAt(int i) const {
  // Indexes run from 1; one out of range, or a member of another type, gives null.
  return i >= 1 && i <= numberOfMembers() ? dynamic_cast<VeskLoadMemberClass*>(GetMember(i)) : nullptr;
}

VeskLoadCommonDataCollectionClass* VeskLoadModelClass::loadCommonData() const {
  return dynamic_cast<VeskLoadCommonDataCollectionClass*>(commonDataCollection());
}

VeskLoadCommonModelCollectionClass* VeskLoadModelClass::loadCommonModels() const {
  return dynamic_cast<VeskLoadCommonModelCollectionClass*>(commonModelCollection());
}

VeskMemberClass* VeskLoadModelClass::CreateAndAddMember(bool) { return CreateAndAddLoadMember(); }

VeskLoadMemberClass* VeskLoadModelClass::CreateAndAddLoadMember() {
  // The static cast relies on AddNewMember returning the object just passed in.
  return static_cast<VeskLoadMemberClass*>(AddNewMember(std::make_unique<VeskLoadMemberClass>(this), false));
}

QStringList VeskLoadModelClass::MarksWithInvalidSums() const {
  QStringList marks;
  for (int i = 1; i <= numberOfMembers(); ++i)
    if (const VeskLoadMemberClass* m = GetLoadMemberAt(i); m && !m->deadLoadSumValid()) marks << m->markName();
  return marks;
}

const IVeskLoadMember* VeskLoadModelClass::GetLoadMember(int i) const {
  const VeskLoadMemberClass* m = GetLoadMemberAt(i);
  // Null keeps a reader from taking the 0 of an invalid sum for a real total.
  return m && m->deadLoadSumValid() ? m : nullptr;
}

void VeskLoadModelClass::LoadCommonCollections(VeskObjectClass* parent, const QString& databaseFolder, bool autoSave,
                                               VeskSystemDataClass* settings, VeskProgressClass* progress) {
  LoadModuleCommonCollections(*this, LoadModuleLibraryNames(), parent, databaseFolder, autoSave, settings, progress);
}

void VeskLoadModelClass::LoadModelCollection(VeskObjectClass* parent, const QString& databaseFolder,
                                             VeskProgressClass* progress, MaterialCodeTypeSet code) {
  LoadModuleModelCollection(*this, LoadModuleLibraryNames(), parent, databaseFolder, progress, code);
}

void VeskLoadModelClass::FixUpAfterLoading(const QString&, VeskProgressClass* progress, bool, VeskSystemDataClass*) {
  const bool was = modifySelf();
  // Self-modification is switched off so that renumbering and fix-ups do not count as user edits;
  // the former setting is put back at the end.
  setModifySelf(false);
  StartProgress(progress, QStringLiteral("FixUp Load model data"), 0, 100);
  RenumberComponents();
  FixUp();
  FixUpRevision();
  setModifySelf(was);
}
