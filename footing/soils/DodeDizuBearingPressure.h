#pragma once
// One row of a soil's bearing-pressure table: from FoundingDepth (mm below
// natural ground) down, the allowable bearing pressure (kPa). The skin
// friction rows share the record; each class keeps its own default depth,
// against which the depth is written.
#include "VeskObject.h"
#include "VeskObjectList.h"

#pragma pack(push, 4)
struct DodeDizuBearingPressureSaveDataType {
  std::int32_t recordSize = 0;
  double FoundingDepth = 1000;
  double BearingPressure = 100;
  double DefaultFoundingDepth = 1000;
};
#pragma pack(pop)

class DodeDizuBearingPressureClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuBearingPressureClass)
 public:
  explicit DodeDizuBearingPressureClass(VeskObjectClass* parent) : DodeDizuBearingPressureClass(parent, 1000) {}

  double foundingDepth() const { return bearingData.FoundingDepth; }
  void setFoundingDepth(double value);
  double bearingPressure() const { return bearingData.BearingPressure; }
  void setBearingPressure(double value);
  double defaultFoundingDepth() const { return bearingData.DefaultFoundingDepth; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  DodeDizuBearingPressureSaveDataType bearingData;

 protected:
  DodeDizuBearingPressureClass(VeskObjectClass* parent, double defaultDepth);
};

class DodeDizuBearingPressureListClass : public VeskOwningList<DodeDizuBearingPressureClass> {};
