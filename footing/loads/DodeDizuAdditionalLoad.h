/*
 * Extends the base load with one stored force, kept in its own record beside the inherited
 * loadData. Totals read it through gravityForce(), which heeds the flag, while editing and pasting
 * use force(), which does not.
 */
#pragma once
// A load the user enters on a footing: a force (kN), counted as gravity
// force only while UseGravityForce is set.
#include "DodeDizuLoad.h"
#include "VeskObjectList.h"

#define VESK_FIELDS_DodeDizuAdditionalLoad(X) X(double, Force, 0.0, "Force", IfChanged)
VESK_RECORD(DodeDizuAdditionalLoadSaveDataType, VESK_FIELDS_DodeDizuAdditionalLoad)

class DodeDizuAdditionalLoadClass : public DodeDizuLoadClass {
  VESK_CLASS(DodeDizuAdditionalLoadClass)
 public:
  using DodeDizuLoadClass::DodeDizuLoadClass;

  // Being zero or more, this makes the base DrawTo register the marker as clickable.
  int GetClickListIndex() const override { return 31; }
  TColor GetDrawColor(const DodeDizuSystemDataSaveDataType& foot) const override;
  // Ignores loadData.GravityForce, which the base returns. A Force of 25 gives 25 with the flag
  // set and 0 without it, and the 25 stays stored.
  double gravityForce() const override { return useGravityForce() ? additionalData.Force : 0; }
  double force() const { return additionalData.Force; }
  void setForce(double value);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  DodeDizuAdditionalLoadSaveDataType additionalData;
};

class DodeDizuAdditionalLoadListClass : public VeskOwningList<DodeDizuAdditionalLoadClass> {};
