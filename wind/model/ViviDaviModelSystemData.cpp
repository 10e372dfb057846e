/*
 * Holds the wind region of a model in one plain record, which is also what the snapshot and XML
 * macros at the end work on. Changes made through setRegionType can mark the settings as modified,
 * while UpdateDefaultData writes the region directly and leaves that mark alone.
 */
#include "ViviDaviModelSystemData.h"

#include "VeskSystemData.h"
#include "ViviDaviStore.h"
#include "ViviDaviSystemData.h"

VESK_CLASS_IMPL(ViviDaviModelSystemDataClass, VeskCommonModelSystemDataClass)

ViviDaviModelSystemDataClass::ViviDaviModelSystemDataClass(VeskObjectClass* parent) : VeskCommonModelSystemDataClass(parent) {
  // Padding too: equal records give equal snapshot bytes.
  ResetRecordBytes(windModelData, [](auto& r) { ViviDaviModelSystemDataSaveDataTypeFields().ResetToDefaults(&r); });
}

void ViviDaviModelSystemDataClass::setRegionType(RegionTypeSet value) {
  if (VeskStoreValue(windModelData.RegionType, value)) SetModified();
}

void ViviDaviModelSystemDataClass::UpdateDefaultData(VeskSystemDataClass* settings) {
  VeskCommonModelSystemDataClass::UpdateDefaultData(settings);
  // Without settings, or without their wind part, the region stays as it is.
  if (settings && settings->windSystemData())
    windModelData.RegionType = settings->windSystemData()->windData.RegionType;
}

void ViviDaviModelSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonModelSystemDataClass::PastePropertiesTo(target, copyName);
  // A target of another class gets only the base properties. Going through the setter lets the
  // target note its own change.
  if (auto* t = dynamic_cast<ViviDaviModelSystemDataClass*>(target)) t->setRegionType(regionType());
}

VIVIDAVI_SNAPSHOT(ViviDaviModelSystemDataClass, VeskCommonModelSystemDataClass, windModelData)
VIVIDAVI_XML_FIELDS(ViviDaviModelSystemDataClass, VeskCommonModelSystemDataClass, windModelData,
                    ViviDaviModelSystemDataSaveDataType)
