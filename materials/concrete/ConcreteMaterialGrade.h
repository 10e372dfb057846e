#pragma once
// One concrete grade of a concrete size (or a support grade of the concrete
// library): its compressive strength.
#include "VeskFieldTable.h"
#include "VeskObject.h"

class QObject;
struct VeskDimmerSettings;

// type, field, default, XML attribute, write rule
#define VESK_FIELDS_ConcreteMaterialGrade(X) X(double, Strength, 25.0, "Strength", IfChanged)
VESK_RECORD(ConcreteMaterialGradeSaveDataType, VESK_FIELDS_ConcreteMaterialGrade)

class ConcreteMaterialGradeClass : public VeskObjectClass {
  VESK_CLASS(ConcreteMaterialGradeClass)
 public:
  explicit ConcreteMaterialGradeClass(VeskObjectClass* parent);

  double strength() const { return gradeData.Strength; }  // MPa
  void setStrength(double value);

  // The first problem as a message; empty when none.
  QString GetValidationText() const;
  bool Validate(bool showError);
  bool ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError);

  void PastePropertiesTo(VeskObjectClass* target, bool copyName) override;
  void SaveIt(VeskMemoryStream& stream) override;
  void RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) override;
  void SaveXMLAttributes(VeskXMLAttributes& attributes) override;
  void RestoreAttribute(const QString& name, const QString& value) override;

  ConcreteMaterialGradeSaveDataType gradeData;
};

using ConcreteMaterialGradeListClass = VeskOwningList<ConcreteMaterialGradeClass>;
