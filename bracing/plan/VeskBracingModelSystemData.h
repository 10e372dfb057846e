#pragma once
// The settings of a bracing model: its stud default set and the default
// stud rules new walls take.
#include <memory>

#include "VeskBracingStudDefaultData.h"
#include "VeskBracingWallStudRules.h"
#include "VeskCommonModelSystemData.h"

#pragma pack(push, 4)
struct VeskBracingModelDataSaveDataType {
  std::int32_t recordSize = 0;
  bool DefaultRulesSet = false;
};
#pragma pack(pop)

class VeskBracingModelSystemDataClass : public VeskCommonModelSystemDataClass {
  VESK_CLASS(VeskBracingModelSystemDataClass)
 public:
  explicit VeskBracingModelSystemDataClass(VeskObjectClass* parent);

  VeskBracingStudDefaultDataCollectionClass* studDefaultDataCollection() const { return p_StudDefaults.get(); }
  VeskBracingWallStudRulesClass* defaultWallStudRules() const { return p_DefaultRules.get(); }
  bool defaultRulesSet() const { return modelData.DefaultRulesSet; }
  void setDefaultRulesSet(bool value) { modelData.DefaultRulesSet = value; }

  void FixUp() override;
  // The base's settings and the stud default set.
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveItObjects(VeskMemoryStream& stream) override;
  // The stud default set; the default rules stay in snapshots only.
  void SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) override;
  void RestoreObject(std::unique_ptr<VeskObjectClass> child) override;

  VeskBracingModelDataSaveDataType modelData;

 private:
  std::unique_ptr<VeskBracingStudDefaultDataCollectionClass> p_StudDefaults;
  std::unique_ptr<VeskBracingWallStudRulesClass> p_DefaultRules;
};
