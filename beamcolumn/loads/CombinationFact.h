#pragma once
// The factor of one load case in one combination case; factor i belongs to
// load case i of the collection. Written with its position ("SaveNumber"),
// so factors of 0 that are left out do not move the others.
#include "VeskFieldTable.h"
#include "VeskObject.h"

#define VESK_FIELDS_CombinationFact(X) X(double, Fact, 0.0, "Fact", IfChanged)
VESK_RECORD(CombinationFactSaveDataType, VESK_FIELDS_CombinationFact)

class CombinationFactClass : public VeskObjectClass {
  VESK_CLASS(CombinationFactClass)
 public:
  explicit CombinationFactClass(VeskObjectClass* parent);

  double fact() const { return combinationFactData.Fact; }
  void setFact(double value);
  bool hasChanged() const override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  CombinationFactSaveDataType combinationFactData;
};

// A deflection limit of a combination.
#define VESK_FIELDS_DeflectionMagnitude(X)              \
  X(double, Maximum, 0.0, "Maximum", IfChanged)         \
  X(std::int32_t, Ratio, 0, "", Never)                  \
  X(double, CantMax, 0.0, "CantMax", IfChanged)
VESK_RECORD(DeflectionMagnitudeSaveDataType, VESK_FIELDS_DeflectionMagnitude)

class DeflectionMagnitudeClass : public VeskObjectClass {
  VESK_CLASS(DeflectionMagnitudeClass)
 public:
  explicit DeflectionMagnitudeClass(VeskObjectClass* parent);

  // mm; the span is divided by the ratio.
  double maximum() const { return deflectionData.Maximum; }
  void setMaximum(double value) { deflectionData.Maximum = value; }
  std::int32_t ratio() const { return deflectionData.Ratio; }
  void setRatio(std::int32_t value) { deflectionData.Ratio = value; }
  double cantMax() const { return deflectionData.CantMax; }
  void setCantMax(double value) { deflectionData.CantMax = value; }
  bool hasChanged() const override;

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  DeflectionMagnitudeSaveDataType deflectionData;
};

class Deflection1MagnitudeClass : public DeflectionMagnitudeClass {
  VESK_CLASS(Deflection1MagnitudeClass)
 public:
  using DeflectionMagnitudeClass::DeflectionMagnitudeClass;
};

class Deflection2MagnitudeClass : public DeflectionMagnitudeClass {
  VESK_CLASS(Deflection2MagnitudeClass)
 public:
  using DeflectionMagnitudeClass::DeflectionMagnitudeClass;
};
