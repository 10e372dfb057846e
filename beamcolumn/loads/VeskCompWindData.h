#pragma once
// A member's wind input: a wind speed the user gives (permissible,
// ultimate or serviceability) or a wind class from the table (regions A
// and B, C and D, or a New Zealand zone), and four pressure coefficients,
// cyclonic and not. Gives the three design wind speeds.
#include <cmath>
#include <type_traits>

#include "VeskStoreValue.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

class QObject;
class VeskSystemDataClass;
struct TBeamDetails;

#define VESK_FIELDS_VeskCompWindData(X)                             \
  X(bool, UserDefined, true, "UserDefined", IfChanged)              \
  X(bool, IsRegionAB, true, "IsRegionAB", IfChanged)                \
  X(bool, Cyclonic, false, "Cyclonic", IfChanged)                   \
  X(double, CPT1Cyc, 1.05, "CPT1Cyc", IfChanged)                    \
  X(double, CPT1NonCyc, 0.7, "CPT1NonCyc", IfChanged)               \
  X(double, CPT2Cyc, 0.7, "CPT2Cyc", IfChanged)                     \
  X(double, CPT2NonCyc, 0.7, "CPT2NonCyc", IfChanged)               \
  X(double, CPT3Cyc, -1.6, "CPT3Cyc", IfChanged)                    \
  X(double, CPT3NonCyc, -1.1, "CPT3NonCyc", IfChanged)              \
  X(double, CPT4Cyc, -1.1, "CPT4Cyc", IfChanged)                    \
  X(double, CPT4NonCyc, -1.1, "CPT4NonCyc", IfChanged)              \
  X(double, WindSpeed, 0.0, "WindSpeed", IfChanged)                 \
  X(std::int32_t, RegionABIndex, 0, "RegionABIndex", IfChanged)     \
  X(std::int32_t, RegionCDIndex, 0, "RegionCDIndex", IfChanged)     \
  X(std::int32_t, SpeedTypeIndex, 0, "SpeedTypeIndex", IfChanged)   \
  X(std::int32_t, NZSpeedIndex, 0, "NZSpeedIndex", IfChanged)
VESK_RECORD(VeskCompWindDataSaveDataType, VESK_FIELDS_VeskCompWindData)

// One row of the wind-class table, m/s.
struct WindClassSpeeds {
  double serviceability;
  double permissible;
  double ultimate;
};
// Rows 1 to 11: N1 .. N6 (C1 .. C4 share rows 3 .. 6), then the New
// Zealand zones Low .. Extra High.
const WindClassSpeeds& WindClassRow(int row);

class VeskCompWindDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCompWindDataClass)
 public:
  explicit VeskCompWindDataClass(VeskObjectClass* parent);

  // Permissible, ultimate and serviceability speeds, m/s.
  double WSP() const;
  double WSU() const;
  double WSS() const;
  bool isSet() const { return !windData.UserDefined || windData.WindSpeed != 0; }

  bool userDefined() const { return windData.UserDefined; }
  void setUserDefined(bool value) { SetField(windData.UserDefined, value); }
  bool isRegionAB() const { return windData.IsRegionAB; }
  void setIsRegionAB(bool value) { SetField(windData.IsRegionAB, value); }
  bool cyclonic() const { return windData.Cyclonic; }
  void setCyclonic(bool value) { SetField(windData.Cyclonic, value); }
  double windSpeed() const { return windData.WindSpeed; }
  void setWindSpeed(double value) { SetReal(offsetof(VeskCompWindDataSaveDataType, WindSpeed), value); }
  std::int32_t regionABIndex() const { return windData.RegionABIndex; }
  void setRegionABIndex(std::int32_t value) { SetField(windData.RegionABIndex, value); }
  std::int32_t regionCDIndex() const { return windData.RegionCDIndex; }
  void setRegionCDIndex(std::int32_t value) { SetField(windData.RegionCDIndex, value); }
  std::int32_t speedTypeIndex() const { return windData.SpeedTypeIndex; }
  void setSpeedTypeIndex(std::int32_t value) { SetField(windData.SpeedTypeIndex, value); }
  std::int32_t NZSpeedIndex() const { return windData.NZSpeedIndex; }
  void setNZSpeedIndex(std::int32_t value) { SetField(windData.NZSpeedIndex, value); }
  // Coefficient n (1 .. 4), cyclonic or not; 0 outside.
  double CPT(int n, bool cyclonicValue) const;
  void setCPT(int n, bool cyclonicValue, double value);

  bool hasChanged() const override;
  // A user's speed must be above 0; records input check 9 when it is not.
  bool Validate(QObject* owner, const VeskSystemDataClass* systemData, bool showError);
  void SetPropertiesFromRecord(const TBeamDetails& record);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompWindDataSaveDataType windData;

 private:
  void WorkOutSpeeds() const;
  // Flags and whole numbers; reals go through SetReal.
  template <class T>
  void SetField(T& field, T value) {
    static_assert(!std::is_floating_point_v<T>);
    if (!VeskStoreValue(field, value)) return;
    SetModified();
    SetToCalculate();
  }
  void SetReal(std::size_t offset, double value);
  mutable WindClassSpeeds p_Speeds{0, 0, 0};
};
