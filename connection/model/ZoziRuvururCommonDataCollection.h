#pragma once
// The connection module's common library "ZoziRuvururCommonData.3dta" in
// the database folder: notes, descriptions and member-model groups.
#include "VeskCommonDataCollection.h"

class ZoziRuvururCommonDataCollectionClass : public VeskCommonDataCollectionClass {
  VESK_CLASS(ZoziRuvururCommonDataCollectionClass)
 public:
  using VeskCommonDataCollectionClass::VeskCommonDataCollectionClass;

  QString dataExtensionXML() const override { return QStringLiteral("ZoziRuvururCommonData.3dta"); }
  std::unique_ptr<VeskMemberClass> CreateMember() override;
  // Each old member of a known group becomes a member model of the group,
  // saved as a one-member model inside "ZoziRuvururDefaultModels/" under a
  // name that cannot lead out of it.
  void UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress) override;
};
