/*
 * Makes wind marks the members of the common library, and on the upgrade to version 30 saves the
 * marks of an old library as member models once the base class has done its own upgrade.
 */
#include "ViviDaviCommonDataCollection.h"

#include "VeskModuleLibraryFiles.h"
#include "ViviDaviCommonModelCollection.h"
#include "ViviDaviMember.h"

VESK_CLASS_IMPL(ViviDaviCommonDataCollectionClass, VeskCommonDataCollectionClass)

std::unique_ptr<VeskMemberClass> ViviDaviCommonDataCollectionClass::CreateMember() {
  return std::make_unique<ViviDaviMemberClass>(this);
}

void ViviDaviCommonDataCollectionClass::UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress) {
  VeskCommonDataCollectionClass::UpdateToVersion30(settings, progress);
  SaveOldLibraryMembersAsModels(*this, WindModuleLibraryNames(), settings, progress);
}
