/*
 * Keeps the design settings in one record whose fields, defaults and attribute names come from a
 * single table. The setters write only a value that differs and then mark the object modified, so
 * setting the same value again leaves it unmarked. Saving and restoring work on that same record.
 */
#pragma once
// The connection model's settings: the minimum joint actions of the design
// (AS 4100 Cl 9.1.4) and the prying factor of bolt tension.
#include "ConnectionModelTypes.h"
#include "VeskCommonModelSystemData.h"
#include "VeskFieldTable.h"

// Each row gives a field's type, member, default and attribute name. A new row also needs its
// getter and setter, and a line in PastePropertiesTo, which copies the fields one by one. Files
// hold the attribute names, so after a rename the table no longer knows the name in an older file.
#define VESK_FIELDS_ZoziRuvururModelSystemData(X)        \
  X(bool, ApplyAxial, true, "ApplyAxial", IfChanged)     \
  X(bool, ApplyShear, true, "ApplyShear", IfChanged)     \
  X(bool, ApplyMoment, true, "ApplyMoment", IfChanged)   \
  X(double, Axial, 40.0, "Axial", IfChanged)             \
  X(double, Shear, 40.0, "Shear", IfChanged)             \
  X(double, Moment, 40.0, "Moment", IfChanged)           \
  X(double, PryFactor, 1.3, "PryFactor", IfChanged)
VESK_RECORD(ZoziRuvururModelSystemDataSaveDataType, VESK_FIELDS_ZoziRuvururModelSystemData)

class ZoziRuvururModelSystemDataClass : public VeskCommonModelSystemDataClass {
  VESK_CLASS(ZoziRuvururModelSystemDataClass)
 public:
  using VeskCommonModelSystemDataClass::VeskCommonModelSystemDataClass;

  bool applyAxial() const { return connectModelData.ApplyAxial; }
  void setApplyAxial(bool v) {
    // Pasting goes through these setters too, so a target that already holds equal values is not
    // marked modified by them.
    if (ConnectValueDiffers(connectModelData.ApplyAxial, v)) {
      connectModelData.ApplyAxial = v;
      SetModified();
    }
  }
  bool applyShear() const { return connectModelData.ApplyShear; }
  void setApplyShear(bool v) {
    if (ConnectValueDiffers(connectModelData.ApplyShear, v)) {
      connectModelData.ApplyShear = v;
      SetModified();
    }
  }
  bool applyMoment() const { return connectModelData.ApplyMoment; }
  void setApplyMoment(bool v) {
    if (ConnectValueDiffers(connectModelData.ApplyMoment, v)) {
      connectModelData.ApplyMoment = v;
      SetModified();
    }
  }
  double axial() const { return connectModelData.Axial; }  // kN
  void setAxial(double v) {
    if (ConnectValueDiffers(connectModelData.Axial, v)) {
      connectModelData.Axial = v;
      SetModified();
    }
  }
  double shear() const { return connectModelData.Shear; }  // kN
  void setShear(double v) {
    if (ConnectValueDiffers(connectModelData.Shear, v)) {
      connectModelData.Shear = v;
      SetModified();
    }
  }
  double moment() const { return connectModelData.Moment; }  // kN m
  void setMoment(double v) {
    if (ConnectValueDiffers(connectModelData.Moment, v)) {
      connectModelData.Moment = v;
      SetModified();
    }
  }
  double pryFactor() const { return connectModelData.PryFactor; }
  void setPryFactor(double v) {
    if (ConnectValueDiffers(connectModelData.PryFactor, v)) {
      connectModelData.PryFactor = v;
      SetModified();
    }
  }

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  // Public, so it can be written directly, but only the setters compare the value and call
  // SetModified.
  ZoziRuvururModelSystemDataSaveDataType connectModelData;

 private:

};
