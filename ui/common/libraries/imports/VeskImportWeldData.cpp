#include "VeskImportWeldData.h"

#include "ConnectionLibraryTypes.h"
#include "VeskWeldCollection.h"
#include "VeskEditorsCommand.h"
#include "VeskSavingInProgress.h"

namespace {
VeskImportConnectionWords WeldWords() {
  return {QStringLiteral("Import weld"), QStringLiteral("Weld name"), QStringLiteral("weld"),
          QStringLiteral("weld"),  urest_WeldCollection,             svk_Welds};
}
VeskWeldClass* WeldOf(const VeskObjectClass* item) {
  return dynamic_cast<VeskWeldClass*>(const_cast<VeskObjectClass*>(item));
}
}  // namespace

TFormVeskImportWeldData::TFormVeskImportWeldData(QWidget* parent) : TFormVeskImportConnectionData(WeldWords(), parent) {}

TFormVeskImportWeldData::~TFormVeskImportWeldData() = default;

void TFormVeskImportWeldData::InitialiseControls() {
  TFormVeskImportConnectionData::InitialiseControls();
  // After the snapshot: Cancel gives the old order back.
  SortDestinationList(true);
}

VeskObjectClass* TFormVeskImportWeldData::DestinationLibrary() const { return weldCollection; }

int TFormVeskImportWeldData::DestinationCount() const { return weldCollection ? weldCollection->numberOfWelds() : 0; }

VeskObjectClass* TFormVeskImportWeldData::DestinationItemAt(int i) const {
  return weldCollection ? weldCollection->GetWeld(i) : nullptr;
}

int TFormVeskImportWeldData::SourceCount() const { return p_Source ? p_Source->numberOfWelds() : 0; }

VeskObjectClass* TFormVeskImportWeldData::SourceItemAt(int i) const {
  return p_Source ? p_Source->GetWeld(i) : nullptr;
}

bool TFormVeskImportWeldData::IsTicked(const VeskObjectClass* item) const {
  const VeskWeldClass* weld = WeldOf(item);
  return weld && weld->toImport();
}

void TFormVeskImportWeldData::SetTicked(VeskObjectClass* item, bool state) {
  if (VeskWeldClass* weld = WeldOf(item)) weld->setToImport(state);
}

bool TFormVeskImportWeldData::DestinationHasName(const QString& name) const {
  return weldCollection && weldCollection->WeldNameAlreadyExists(name, nullptr);
}

bool TFormVeskImportWeldData::LoadSource(const QString& folder) {
  p_Source.reset();
  try {
    // Read only: the other folder's library is never written.
    p_Source = LoadWeldCollection(folder);
  } catch (const std::exception&) {
    // The reader has told the user; no source library.
    return false;
  }
  p_Source->SortWelds(lsi_NameAscending);
  return true;
}

void TFormVeskImportWeldData::TickAllSource() {
  if (p_Source) p_Source->ResetImportFlag();
}

void TFormVeskImportWeldData::SortDestination(bool ascending) {
  if (weldCollection) weldCollection->SortWelds(ascending ? lsi_NameAscending : lsi_NameDescending);
}

void TFormVeskImportWeldData::SortSource(bool ascending) {
  if (p_Source) p_Source->SortWelds(ascending ? lsi_NameAscending : lsi_NameDescending);
}

VeskObjectClass* TFormVeskImportWeldData::CreateDestinationItem() { return weldCollection->CreateAndAddWeld(); }

