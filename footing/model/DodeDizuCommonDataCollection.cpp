/*
 * Makes footings the library's member type and brings old libraries to version 30.
 */
#include "DodeDizuCommonDataCollection.h"

#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "VeskModuleLibraryFiles.h"

VESK_CLASS_IMPL(DodeDizuCommonDataCollectionClass, VeskCommonDataCollectionClass)

std::unique_ptr<VeskMemberClass> DodeDizuCommonDataCollectionClass::CreateMember() {
  return std::make_unique<DodeDizuMemberClass>(this);
}

void DodeDizuCommonDataCollectionClass::UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress) {
  // The base update runs first, so the conversion below starts from data it has already handled.
  VeskCommonDataCollectionClass::UpdateToVersion30(settings, progress);
  SaveOldLibraryMembersAsModels(*this, FootModuleLibraryNames(), settings, progress);
}
