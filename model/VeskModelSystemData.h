#pragma once
// The job model's settings: material code, allowable stress factor and state.
#include "VeskCommonTypes.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

class VeskSystemDataClass;

enum StateTypeSet : std::uint8_t { st_Vic = 0, st_Nsw = 1, st_Qld = 2, st_Sa = 3, st_Tas = 4, st_Wa = 5, st_Nz = 6 };
std::span<const char* const> VeskEnumNames(StateTypeSet);

#define VESK_FIELDS_VeskModelSystemData(X)                                                \
  X(MaterialCodeTypeSet, MaterialCodeType, mct_Australia, "MaterialCodeType", IfChanged) \
  X(double, AllowableStress, 1.0, "AllowableStress", IfChanged)                          \
  X(StateTypeSet, StateType, st_Vic, "StateType", IfChanged)
VESK_RECORD(VeskModelSystemDataSaveDataType, VESK_FIELDS_VeskModelSystemData)

class VeskModelSystemDataClass : public VeskObjectClass {
  VESK_CLASS(VeskModelSystemDataClass)
 public:
  explicit VeskModelSystemDataClass(VeskObjectClass* parent);

  MaterialCodeTypeSet materialCodeType() const { return modelSystemData.MaterialCodeType; }
  // A new code also sets the state: New Zealand, or Victoria for Australia.
  void setMaterialCodeType(MaterialCodeTypeSet value);
  double allowableStress() const { return modelSystemData.AllowableStress; }
  void setAllowableStress(double value);
  StateTypeSet stateType() const { return modelSystemData.StateType; }
  void setStateType(StateTypeSet value);
  // The material code and allowable stress of the settings; the state stays
  // and nothing is marked modified.
  void UpdateDefaultData(const VeskSystemDataClass& settings);

  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;

  VeskModelSystemDataSaveDataType modelSystemData;
};
