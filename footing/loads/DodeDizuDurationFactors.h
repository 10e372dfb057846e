/*
 * Holds one multiplier per object and relies on the inherited name to say which heading it belongs
 * to. The owning load set looks factors up by that name, so renaming one detaches it from its
 * heading.
 */
#pragma once
// The load-duration multiplier a load set gives one combination heading
// (its name).
#include "VeskFieldTable.h"
#include "VeskObject.h"
#include "VeskObjectList.h"

// The default of 1.0 is neutral, so a factor newly created for a heading changes nothing until a
// multiplier is set.
#define VESK_FIELDS_DodeDizuDurationFactors(X) X(double, Multiplier, 1.0, "Multiplier", Always)
VESK_RECORD(DodeDizuDurationFactorsSaveDataType, VESK_FIELDS_DodeDizuDurationFactors)

class DodeDizuDurationFactorsClass : public VeskObjectClass {
  VESK_CLASS(DodeDizuDurationFactorsClass)
 public:
  using VeskObjectClass::VeskObjectClass;

  double multiplier() const { return durationData.Multiplier; }
  void setMultiplier(double value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  DodeDizuDurationFactorsSaveDataType durationData;
};

class DodeDizuDurationFactorsListClass : public VeskOwningList<DodeDizuDurationFactorsClass> {};
