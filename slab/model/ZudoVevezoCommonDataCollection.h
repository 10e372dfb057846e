#pragma once
// The slab module's common library "ZudoVevezoCommonData.3dta" in the
// database folder: notes, descriptions and member-model groups, and the
// members of libraries of the old format while they are converted.
#include "VeskCommonDataCollection.h"

class ZudoVevezoCommonDataCollectionClass : public VeskCommonDataCollectionClass {
  VESK_CLASS(ZudoVevezoCommonDataCollectionClass)
 public:
  using VeskCommonDataCollectionClass::VeskCommonDataCollectionClass;

  QString dataExtensionXML() const override { return QStringLiteral("ZudoVevezoCommonData.3dta"); }
  std::unique_ptr<VeskMemberClass> CreateMember() override;
  // Each old library member of a known group becomes a member model of the
  // group, saved as a one-member slab model in "ZudoVevezoDefaultModels/"
  // of the database folder under its name made a valid file name.
  void UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress) override;
};
