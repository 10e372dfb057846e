#include "VeskImportBoltData.h"

#include "ConnectionLibraryTypes.h"
#include "VeskBoltCollection.h"
#include "VeskEditorsCommand.h"
#include "VeskSavingInProgress.h"

namespace {
VeskImportConnectionWords BoltWords() {
  return {QStringLiteral("Import bolt"), QStringLiteral("Bolt group name"), QStringLiteral("bolt"),
          QStringLiteral("bolt group"),  urest_BoltCollection,             svk_Bolts};
}
VeskBoltGroupClass* GroupOf(const VeskObjectClass* item) {
  return dynamic_cast<VeskBoltGroupClass*>(const_cast<VeskObjectClass*>(item));
}
}  // namespace

TFormVeskImportBoltData::TFormVeskImportBoltData(QWidget* parent) : TFormVeskImportConnectionData(BoltWords(), parent) {}

TFormVeskImportBoltData::~TFormVeskImportBoltData() = default;

void TFormVeskImportBoltData::InitialiseControls() {
  TFormVeskImportConnectionData::InitialiseControls();
  // After the snapshot: Cancel gives the old order back.
  SortDestinationList(true);
}

VeskObjectClass* TFormVeskImportBoltData::DestinationLibrary() const { return boltCollection; }

int TFormVeskImportBoltData::DestinationCount() const { return boltCollection ? boltCollection->numberOfBoltGroups() : 0; }

VeskObjectClass* TFormVeskImportBoltData::DestinationItemAt(int i) const {
  return boltCollection ? boltCollection->GetBoltGroup(i) : nullptr;
}

int TFormVeskImportBoltData::SourceCount() const { return p_Source ? p_Source->numberOfBoltGroups() : 0; }

VeskObjectClass* TFormVeskImportBoltData::SourceItemAt(int i) const {
  return p_Source ? p_Source->GetBoltGroup(i) : nullptr;
}

bool TFormVeskImportBoltData::IsTicked(const VeskObjectClass* item) const {
  const VeskBoltGroupClass* group = GroupOf(item);
  return group && group->toImport();
}

void TFormVeskImportBoltData::SetTicked(VeskObjectClass* item, bool state) {
  if (VeskBoltGroupClass* group = GroupOf(item)) group->setToImport(state);
}

bool TFormVeskImportBoltData::DestinationHasName(const QString& name) const {
  return boltCollection && boltCollection->BoltGroupNameAlreadyExists(name, nullptr);
}

bool TFormVeskImportBoltData::LoadSource(const QString& folder) {
  p_Source.reset();
  try {
    // Read only: the other folder's library is never written.
    p_Source = LoadBoltCollection(folder);
  } catch (const std::exception&) {
    // The reader has told the user; no source library.
    return false;
  }
  p_Source->SortBoltGroups(lsi_NameAscending);
  return true;
}

void TFormVeskImportBoltData::TickAllSource() {
  if (p_Source) p_Source->ResetImportFlag();
}

void TFormVeskImportBoltData::SortDestination(bool ascending) {
  if (boltCollection) boltCollection->SortBoltGroups(ascending ? lsi_NameAscending : lsi_NameDescending);
}

void TFormVeskImportBoltData::SortSource(bool ascending) {
  if (p_Source) p_Source->SortBoltGroups(ascending ? lsi_NameAscending : lsi_NameDescending);
}

VeskObjectClass* TFormVeskImportBoltData::CreateDestinationItem() { return boltCollection->CreateAndAddBoltGroup(); }

void TFormVeskImportBoltData::PasteInto(VeskObjectClass* source, VeskObjectClass* target) {
  TFormVeskImportConnectionData::PasteInto(source, target);
  // The grade is the destination's of that name; without one the group has
  // none, and no stale name stays to link it later.
  if (VeskBoltGroupClass* group = GroupOf(target); group && !group->boltGrade())
    group->groupData.BoltGradeName = str80{};
}
