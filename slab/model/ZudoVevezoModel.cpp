/*
 * Adapts the general model to slab marks: new members are created as slab members, and the getters
 * give the base class's objects back in their slab types. After a load, FixUpAfterLoading adds
 * missing schedules, renumbers and fixes up with modifySelf off. The model's own setting in
 * slabModelData is saved after the base data, as a record in snapshots and by attribute name in
 * XML.
 */
#include "ZudoVevezoModel.h"

#include "VeskMemberSchedule.h"
#include "VeskProgress.h"
#include "ZudoVevezoCommonDataCollection.h"
#include "ZudoVevezoCommonModelCollection.h"
#include "ZudoVevezoMember.h"

VESK_CLASS_IMPL(ZudoVevezoModelClass, VeskCommonModelClass)

ZudoVevezoModelClass::ZudoVevezoModelClass(VeskObjectClass* parent) : VeskCommonModelClass(parent) {
  SetModelName(QStringLiteral("Didudi"));
}

ZudoVevezoModelClass::~ZudoVevezoModelClass() = default;

void ZudoVevezoModelClass::setMarkDesignMethod(DesignMethodTypeSet value) {
  // Setting the same method again returns before SetModified, so it does not count as a change.
  if (slabModelData.MarkDesignMethod == value) return;
  slabModelData.MarkDesignMethod = value;
  SetModified();
}

ZudoVevezoCommonDataCollectionClass* ZudoVevezoModelClass::commonDataCollection() const {
  // Gives null when the base has no collection or one of another class, so callers must allow for
  // it; the same holds for the two getters below.
  return dynamic_cast<ZudoVevezoCommonDataCollectionClass*>(VeskCommonModelClass::commonDataCollection());
}

ZudoVevezoCommonModelCollectionClass* ZudoVevezoModelClass::commonModelCollection() const {
  return dynamic_cast<ZudoVevezoCommonModelCollectionClass*>(VeskCommonModelClass::commonModelCollection());
}

ZudoVevezoMemberClass* ZudoVevezoModelClass::GetMember(int i) const {
  return dynamic_cast<ZudoVevezoMemberClass*>(VeskCommonModelClass::GetMember(i));
}

void ZudoVevezoModelClass::CreateDefaultSchedules(VeskSystemDataClass*) {
  // One schedule of any name is enough to stop both defaults.
  if (numberOfMemberSchedules() > 0) return;
  // The former value is put back at the end rather than true: when FixUpAfterLoading calls this,
  // modifySelf is already off and must stay off for the renumbering that follows.
  const bool was = modifySelf();
  setModifySelf(false);
  CreateAndAddMemberSchedule()->setName(QStringLiteral("ALL SCHEDULES"));
  CreateAndAddMemberSchedule()->setName(QStringLiteral("SCHEDULE"));
  setModifySelf(was);
}

void ZudoVevezoModelClass::FixUpAfterLoading(const QString&, VeskProgressClass* progress, bool,
                                             VeskSystemDataClass* settings) {
  const bool was = modifySelf();
  setModifySelf(false);
  StartProgress(progress, QStringLiteral("FixUp Didudi model data"), 0, 100);
  CreateDefaultSchedules(settings);
  RenumberComponents();
  FixUp();
  setModifySelf(was);
}

VeskMemberClass* ZudoVevezoModelClass::CreateAndAddMember(bool deleted) { return CreateAndAddSlabMember(deleted); }

ZudoVevezoMemberClass* ZudoVevezoModelClass::CreateAndAddSlabMember(bool deleted) {
  auto member = ZudoVevezoMemberClass::CreateMember(this);
  // The plain pointer is taken before the move empties member; it does not own the mark.
  ZudoVevezoMemberClass* m = member.get();
  AddNewMember(std::move(member), deleted);
  return m;
}

void ZudoVevezoModelClass::SaveIt(VeskMemoryStream& stream) {
  // The base part goes first and RestoreIt reads in the same order; otherwise the record would be
  // read from the wrong place in the stream.
  VeskCommonModelClass::SaveIt(stream);
  WriteSaveRecord(stream, slabModelData);
}

void ZudoVevezoModelClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonModelClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, slabModelData, "ZudoVevezoModelClass");
}

void ZudoVevezoModelClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonModelClass::SaveXMLAttributes(attributes);
  ZudoVevezoModelSaveDataTypeFields().SaveAttributes(&slabModelData, attributes);
}

void ZudoVevezoModelClass::RestoreAttribute(const QString& name, const QString& value) {
  // Names that the slab table does not take go on to the base class, which has attributes of its
  // own.
  if (!ZudoVevezoModelSaveDataTypeFields().RestoreAttribute(&slabModelData, name, value))
    VeskCommonModelClass::RestoreAttribute(name, value);
}
