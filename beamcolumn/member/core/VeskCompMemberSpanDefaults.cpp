// A span's defaults from the settings and its share of an older mark record.
#include "CrossingData.h"
#include "SpanRestraintData.h"
#include "VeskCompCope.h"
#include "VeskCompHaunch.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMemberSpan.h"

void VeskCompMemberSpanClass::UpdateDefaultMaterialData(const VeskSystemDataClass* settings) {
  materialData()->UpdateDefaultMaterialData(settings);
  p_HaunchLeft->UpdateDefaultMaterialData(settings);
  p_HaunchRight->UpdateDefaultMaterialData(settings);
  if (materialData()->spanMaterialType() != smt_Concrete) {
    copeLeft()->UpdateDefaultMaterialData(settings);
    copeRight()->UpdateDefaultMaterialData(settings);
  }
}

void VeskCompMemberSpanClass::UpdateDefaultRestraintsData(const VeskCompSystemDataClass* settings) {
  p_SpanXRestraintData->UpdateDefaultData(settings);
  if (p_SpanYRestraintData) p_SpanYRestraintData->UpdateDefaultData(settings);
  p_ColumnRestraintData->UpdateDefaultData(settings);
}

void VeskCompMemberSpanClass::SetPropertiesFromRecord(const TBeamDetails& record,
                                                      const VeskCompSystemDataClass* settings) {
  materialData()->SetPropertiesFromRecord(record);
  p_CrossingData->SetPropertiesFromRecord(record, true);
  p_SpanXRestraintData->SetPropertiesFromRecord(record, settings);
  p_ColumnRestraintData->SetPropertiesFromRecord(record, settings);
}
