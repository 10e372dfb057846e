#pragma once
// The base of each module's model settings, owned by the module model.
#include <span>

#include "VeskMaterialTypes.h"  // DesignMethodTypeSet
#include "VeskObject.h"

class VeskSystemDataClass;

#pragma pack(push, 4)
struct VeskCommonModelSystemDataSaveDataType {
  std::int32_t recordSize = 0;
  DesignMethodTypeSet MarkDesignMethod = dmt_PermissibleStress;
};
#pragma pack(pop)

class VeskCommonModelSystemDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCommonModelSystemDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  DesignMethodTypeSet markDesignMethod() const { return modelSettingsData.MarkDesignMethod; }
  void setMarkDesignMethod(DesignMethodTypeSet value);
  // Module settings take their defaults from the system settings.
  virtual void UpdateDefaultData(VeskSystemDataClass* /*settings*/) {}

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCommonModelSystemDataSaveDataType modelSettingsData;
};
