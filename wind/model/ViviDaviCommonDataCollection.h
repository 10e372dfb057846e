#pragma once
// The wind module's common library "ViviDaviCommonData.3dta" in the
// database folder: notes, descriptions and member-model groups. Libraries
// written before member-model groups existed hold wind marks, one per old
// default model; they become member models and are dropped.
#include "VeskCommonDataCollection.h"

class ViviDaviCommonDataCollectionClass : public VeskCommonDataCollectionClass {
  VESK_CLASS(ViviDaviCommonDataCollectionClass)
 public:
  using VeskCommonDataCollectionClass::VeskCommonDataCollectionClass;

  QString dataExtensionXML() const override { return QStringLiteral("ViviDaviCommonData.3dta"); }
  std::unique_ptr<VeskMemberClass> CreateMember() override;
  void UpdateToVersion30(VeskSystemDataClass* settings, VeskProgressClass* progress) override;
};
