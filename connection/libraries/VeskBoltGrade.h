/*
 * Holds one grade's values in a record built from a field table, and lets setters change it,
 * validation judge it and the save methods carry it to stream or XML. Setters mark the object only
 * on a real change. Validation comes in three layers: GetValidationText finds the problem,
 * ValidateAllData can show it, and Validate also keeps the shared check codes up to date.
 */
#pragma once
// A bolt grade: the bolting category and the strengths the design checks
// take for the bolts of a group.
#include "ConnectionLibraryTypes.h"
#include "VeskFieldTable.h"
#include "VeskObject.h"

class QObject;
struct VeskDimmerSettings;

// Each row gives type, field, default, XML attribute and write rule. The record, its reset and its
// attribute handling come from this table, but PastePropertiesTo names its fields by hand. The
// default strengths of 0 do not pass validation, so a new grade needs both filled in.
#define VESK_FIELDS_VeskBoltGrade(X)                              \
  X(BoltingTypeSet, BoltingType, bt_S, "BoltingType", Always)     \
  X(double, TensileStrength, 0.0, "TensileStrength", Always)      \
  X(double, YieldStrength, 0.0, "YieldStrength", Always)          \
  X(std::int32_t, SortNumber, 0, "SortNumber", Always)
VESK_RECORD(VeskBoltGradeSaveDataType, VESK_FIELDS_VeskBoltGrade)

class VeskBoltGradeClass : public VeskObjectClass {
  VESK_CLASS(VeskBoltGradeClass)
 public:
  explicit VeskBoltGradeClass(VeskObjectClass* parent);

  BoltingTypeSet boltingType() const { return gradeData.BoltingType; }
  void setBoltingType(BoltingTypeSet value);
  double tensileStrength() const { return gradeData.TensileStrength; }  // MPa
  void setTensileStrength(double value);
  double yieldStrength() const { return gradeData.YieldStrength; }  // MPa
  void setYieldStrength(double value);
  std::int32_t sortNumber() const { return gradeData.SortNumber; }
  void setSortNumber(std::int32_t value);
  bool toImport() const { return p_ToImport; }
  void setToImport(bool value) { p_ToImport = value; }

  // The first problem as a message; empty when none.
  QString GetValidationText() const;
  bool ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError);
  // Records the bolt grade check code on failure.
  bool Validate(QObject* owner, const VeskDimmerSettings* systemData, bool showError);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  VeskBoltGradeSaveDataType gradeData;

 private:
  // Not part of gradeData, so neither the saved record nor the XML attributes carry it, and
  // setting it does not mark the grade modified.
  bool p_ToImport = false;
};

using VeskBoltGradeListClass = VeskOwningList<VeskBoltGradeClass>;
