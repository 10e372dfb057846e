#pragma once
// The wind model's settings: the wind region given to every new mark.
#include "VeskCommonModelSystemData.h"
#include "VeskFieldTable.h"
#include "ViviDaviConstants.h"

#define VESK_FIELDS_ViviDaviModelSystemData(X) X(RegionTypeSet, RegionType, rgt_A1, "RegionType", IfChanged)
VESK_RECORD(ViviDaviModelSystemDataSaveDataType, VESK_FIELDS_ViviDaviModelSystemData)

class ViviDaviModelSystemDataClass : public VeskCommonModelSystemDataClass {
  VESK_CLASS(ViviDaviModelSystemDataClass)
 public:
  explicit ViviDaviModelSystemDataClass(VeskObjectClass* parent);

  RegionTypeSet regionType() const { return windModelData.RegionType; }
  // Marks the settings modified; no mark is recalculated.
  void setRegionType(RegionTypeSet value);
  // A new model takes the region of the wind module's settings.
  void UpdateDefaultData(VeskSystemDataClass* settings) override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ViviDaviModelSystemDataSaveDataType windModelData;
};
