#pragma once
// One pressure result in flat form: one coefficient of one calculation
// record of one wind direction, with its pressure of each kind (kPa).
// Extents in metres. Its name is a label its maker builds.
#include "VeskObject.h"
#include "ViviDaviConstants.h"

// Held in memory and in snapshots only, naturally aligned.
struct ViviDaviResultRecordSaveDataType {
  std::int32_t recordSize = 0;
  BuildingLocationTypeSet Location = blt_WindWall;
  BuildingLocationTypeSet Location2 = blt_WindWall;
  double Coefficient = 0;
  double ExtentFrom = 0;
  double ExtentTo = 0;
  double WindAngle = 0;
  double Pressure[3] = {};                // [WindForceTypeSet]
  BuildingAreaType AreaType = bat_WallA;  // the direction: wind on wall A to D
  bool Alternative = false;               // made from the second coefficient
  std::int32_t Internal = 0;              // the internal pressure case it belongs to
  bool Uniform = false;                   // the source covers the whole surface
};

class ViviDaviResultRecordClass : public VeskObjectClass {
  VESK_CLASS(ViviDaviResultRecordClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  double Getpressure(WindForceTypeSet kind) const {
    return kind <= wft_LSServiceability ? resultData.Pressure[kind] : 0;
  }
  void Setpressure(WindForceTypeSet kind, double value) {
    if (kind <= wft_LSServiceability) resultData.Pressure[kind] = value;
  }
  BuildingLocationTypeSet location() const { return resultData.Location; }
  void setLocation(BuildingLocationTypeSet value) { resultData.Location = value; }
  BuildingLocationTypeSet location2() const { return resultData.Location2; }
  void setLocation2(BuildingLocationTypeSet value) { resultData.Location2 = value; }
  double coefficient() const { return resultData.Coefficient; }
  void setCoefficient(double value) { resultData.Coefficient = value; }
  double extentFrom() const { return resultData.ExtentFrom; }
  void setExtentFrom(double value) { resultData.ExtentFrom = value; }
  double extentTo() const { return resultData.ExtentTo; }
  void setExtentTo(double value) { resultData.ExtentTo = value; }
  double windAngle() const { return resultData.WindAngle; }
  void setWindAngle(double value) { resultData.WindAngle = value; }
  double extentFrom_mm() const { return extentFrom() * 1000; }
  double extentTo_mm() const { return extentTo() * 1000; }
  BuildingAreaType areaType() const { return resultData.AreaType; }
  void setAreaType(BuildingAreaType value) { resultData.AreaType = value; }
  bool alternative() const { return resultData.Alternative; }
  void setAlternative(bool value) { resultData.Alternative = value; }
  std::int32_t internal() const { return resultData.Internal; }
  void setInternal(std::int32_t value) { resultData.Internal = value; }
  bool uniform() const { return resultData.Uniform; }
  void setUniform(bool value) { resultData.Uniform = value; }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;

  ViviDaviResultRecordSaveDataType resultData;
};

class ViviDaviResultRecordListClass : public VeskOwningList<ViviDaviResultRecordClass> {};
