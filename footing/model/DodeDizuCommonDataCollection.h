#pragma once
// The footing module's common library "DodeDizuCommonData.3dta" in the
// database folder: notes, descriptions and member-model groups, and the
// footings of libraries of the old format while they are converted.
#include "VeskCommonDataCollection.h"

class DodeDizuCommonDataCollectionClass : public VeskCommonDataCollectionClass {
  VESK_CLASS(DodeDizuCommonDataCollectionClass)
 public:
  using VeskCommonDataCollectionClass::VeskCommonDataCollectionClass;

  QString dataExtensionXML() const override { return QStringLiteral("DodeDizuCommonData.3dta"); }
  std::unique_ptr<VeskMemberClass> CreateMember() override;
  // Each old footing of a known group becomes a member model of the group,
  // saved as a one-footing model in "DodeDizuDefaultModels/".
  void UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress) override;
};
