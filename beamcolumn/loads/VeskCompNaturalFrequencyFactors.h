#pragma once
// A member's floor-vibration settings: whether the static point-load and
// the natural-frequency checks run, and the ten factors Dyna07 to Dyna16
// those checks use. Columns never run them.
#include "VeskFieldTable.h"
#include "VeskObject.h"

class QObject;
class VeskSystemDataClass;
struct TBeamDetails;

#define VESK_FIELDS_VeskCompNaturalFrequencyFactors(X)                                 \
  X(bool, CheckNaturalFrequency, false, "CheckNaturalFrequency", IfChanged)             \
  X(bool, UseToCheckImpactVelocity, false, "UseToCheckImpactVelocity", IfChanged)       \
  X(bool, CheckStaticPointLoad, false, "CheckStaticPointLoad", IfChanged)               \
  X(double, Dyna07, 0.3, "Dyna07", IfChanged)                                           \
  X(double, Dyna08, 3.0, "Dyna08", IfChanged)                                           \
  X(double, Dyna09, 8.0, "Dyna09", IfChanged)                                           \
  X(double, Dyna10, 0.4, "Dyna10", IfChanged)                                           \
  X(double, Dyna11, 0.6, "Dyna11", IfChanged)                                           \
  X(double, Dyna12, 200.0, "Dyna12", IfChanged)                                         \
  X(double, Dyna13, 40.0, "Dyna13", IfChanged)                                          \
  X(double, Dyna14, 1.2, "Dyna14", IfChanged)                                           \
  X(double, Dyna15, 2.0, "Dyna15", IfChanged)                                           \
  X(double, Dyna16, 1.2, "Dyna16", IfChanged)
VESK_RECORD(VeskCompNaturalFrequencyFactorsSaveDataType, VESK_FIELDS_VeskCompNaturalFrequencyFactors)

class VeskCompNaturalFrequencyFactorsClass : public VeskObjectClass {
  VESK_CLASS(VeskCompNaturalFrequencyFactorsClass)
 public:
  static constexpr int kDynaCount = 10;  // Dyna07 .. Dyna16
  explicit VeskCompNaturalFrequencyFactorsClass(VeskObjectClass* parent);

  // The ten factors to their defaults and the impact-velocity check off.
  void SetDefaultData();
  // False for a column whatever is stored.
  bool checkNaturalFrequency() const;
  void setCheckNaturalFrequency(bool value) { SetFlag(frequencyData.CheckNaturalFrequency, value); }
  bool checkStaticPointLoad() const;
  void setCheckStaticPointLoad(bool value) { SetFlag(frequencyData.CheckStaticPointLoad, value); }
  bool useToCheckImpactVelocity() const { return frequencyData.UseToCheckImpactVelocity; }
  void setUseToCheckImpactVelocity(bool value) { SetFlag(frequencyData.UseToCheckImpactVelocity, value); }
  bool checkDynamics() const { return checkStaticPointLoad() || checkNaturalFrequency(); }
  // Factor k of Dyna07 .. Dyna16 (k = 7 .. 16); 0 outside.
  double dyna(int k) const;
  void setDyna(int k, double value);

  bool hasChanged() const override;
  // With the natural-frequency check on, every factor must be above 0;
  // records input check 8 when one is not.
  bool Validate(QObject* owner, const VeskSystemDataClass* systemData, bool showError);
  void SetPropertiesFromRecord(const TBeamDetails& record);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompNaturalFrequencyFactorsSaveDataType frequencyData;

 private:
  // The offset of factor k (7 .. 16) in the record; 0 outside.
  static std::size_t DynaOffset(int k);
  bool OwnerIsColumn() const;
  void SetFlag(bool& field, bool value);
};
