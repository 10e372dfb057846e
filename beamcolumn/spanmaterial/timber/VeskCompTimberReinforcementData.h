#pragma once
// The plywood reinforcement of a timber I-beam span: plies, strengths,
// modulus, nail capacity and the factors the reinforced checks read.
#include "VeskFieldTable.h"
#include "VeskObject.h"

class QObject;
class VeskSystemDataClass;

#define VESK_FIELDS_VeskCompTimberReinforcementData(X) \
  X(bool, ToApply, false, "ToApply", IfChanged)        \
  X(std::int32_t, NumberOf, 1, "NumberOf", IfChanged)  \
  X(std::int32_t, Thicknes, 15, "Thicknes", IfChanged) \
  X(double, FsLS, 5.3, "FsLS", IfChanged)              \
  X(double, FbLS, 35.0, "FbLS", IfChanged)             \
  X(double, FsWS, 1.8, "FsWS", IfChanged)              \
  X(double, FbWS, 11.0, "FbWS", IfChanged)             \
  X(double, E, 10500.0, "E", IfChanged)                \
  X(double, QNail, 665.0, "QNail", IfChanged)          \
  X(double, Zx, 127690.0, "Zx", IfChanged)             \
  X(double, Phi, 0.9, "Phi", IfChanged)                \
  X(double, PhiNail, 0.85, "PhiNail", IfChanged)       \
  X(double, K13, 1.0, "K13", IfChanged)                \
  X(double, K14, 1.0, "K14", IfChanged)                \
  X(double, K16, 1.1, "K16", IfChanged)                \
  X(double, K17, 1.0, "K17", IfChanged)                \
  X(double, K19, 1.0, "K19", IfChanged)                \
  X(double, G19, 1.0, "G19", IfChanged)                \
  X(double, G61, 1.3, "G61", IfChanged)
VESK_RECORD(VeskCompTimberReinforcementDataSaveDataType, VESK_FIELDS_VeskCompTimberReinforcementData)

class VeskCompTimberReinforcementDataClass : public VeskObjectClass {
  VESK_CLASS(VeskCompTimberReinforcementDataClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  // Store a changed value; mark modified and to be calculated. The reals
  // are read and written in reinforcementData directly.
  bool toApply() const { return reinforcementData.ToApply; }
  void setToApply(bool value);
  std::int32_t numberOf() const { return reinforcementData.NumberOf; }
  void setNumberOf(std::int32_t value);
  std::int32_t thicknes() const { return reinforcementData.Thicknes; }
  void setThicknes(std::int32_t value);

  // The message of the first value outside its range, empty when all lie
  // in their ranges.
  QString GetRangeMessage() const;
  bool Validate(QObject* owner, const VeskSystemDataClass* settings, bool showError);
  bool ValidateAllData(QObject* owner, const VeskSystemDataClass* settings, bool showError);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskCompTimberReinforcementDataSaveDataType reinforcementData;
};
