#pragma once
// One dead load of a load mark or one material of the dead-load library: a
// weight per square metre (kPa; kN or kNm in the library's point and moment
// lists), optionally per square metre of sloping roof.
#include "VeskFieldTable.h"
#include "VeskLoadTypes.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

#define VESK_FIELDS_DeadLoad(X)                                      \
  X(str255, Description, str255(), "Description", Always)            \
  X(double, Magnitude, 0.0, "Magnitude", Always)                     \
  X(bool, ModifyByPitch, false, "ModifyByPitch", Always)             \
  X(LocationTypeSet, LocationType, lt_Roof, "LocationType", Always)
VESK_RECORD(DeadLoadSaveDataType, VESK_FIELDS_DeadLoad)

class DeadLoadClass : public VeskObjectClass {
  VESK_CLASS(DeadLoadClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  QString description() const { return deadLoadData.Description.ToString(); }
  void setDescription(const QString& value) { SetText(deadLoadData.Description, value); }
  double magnitude() const { return deadLoadData.Magnitude; }
  void setMagnitude(double value);
  bool modifyByPitch() const { return deadLoadData.ModifyByPitch; }
  void setModifyByPitch(bool value);
  LocationTypeSet locationType() const { return deadLoadData.LocationType; }
  void setLocationType(LocationTypeSet value) { deadLoadData.LocationType = value; }
  // Run time only: whether a library import takes the item.
  bool importMark() const { return p_Import; }
  void setImportMark(bool value) { p_Import = value; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;
  // Sections Prefix + number + number + "CSObjectClass" and Prefix + number
  // + "DeadLoadClass"; a magnitude that is no number keeps 0.
  void LoadFromIniFile(const TLegacyIniFile& iniFile, const QString& prefix) override;

  DeadLoadSaveDataType deadLoadData;

 private:
  bool p_Import = false;
};

class DeadLoadListClass : public VeskOwningList<DeadLoadClass> {};
