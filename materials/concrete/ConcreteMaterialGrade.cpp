/*
 * Holds, checks, copies and stores the compressive strength of one grade. Changes go through
 * setStrength, which marks the object modified and due for calculation, while restoring writes the
 * record directly. Both checks share GetValidationText and keep the grade's warning code in step
 * with the result.
 */
#include "ConcreteMaterialGrade.h"

#include <cmath>

#include "ConcreteMaterialSize.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(ConcreteMaterialGradeClass, VeskObjectClass)

ConcreteMaterialGradeClass::ConcreteMaterialGradeClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void ConcreteMaterialGradeClass::setStrength(double value) {
  // A difference up to 1e-6 counts as no change, so 25 to 25.0000005 stores nothing and triggers
  // no recalculation.
  if (std::fabs(gradeData.Strength - value) <= 1e-6) return;
  gradeData.Strength = value;
  SetModified();
  SetToCalculate();
}

QString ConcreteMaterialGradeClass::GetValidationText() const {
  const double f = gradeData.Strength;
  // The limits themselves pass.
  if (f < 0.01 || f > 100) return QStringLiteral("The value for Compressive Strength must be between 0.01 and 100.");
  return QString();
}

bool ConcreteMaterialGradeClass::Validate(bool showError) {
  // The code is cleared first, so a warning from an earlier check does not outlive a corrected
  // value.
  InputValidationCodes.Exclude(icc_ConcreteGrade);
  const QString text = GetValidationText();
  if (text.isEmpty()) return true;
  if (showError) ShowMessageNoDimmer(QStringLiteral("Concrete material grade ") + name() + QStringLiteral(" - ") + text);
  RegisterInputWarning(icc_ConcreteGrade);
  return false;
}

bool ConcreteMaterialGradeClass::ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  InputValidationCodes.Exclude(icc_ConcreteGrade);
  const QString text = GetValidationText();
  if (text.isEmpty()) return true;
  if (showError) {
    QString message = QStringLiteral("Concrete material grade ") + name() + QStringLiteral(" - ") + text;
    // A grade without a size as parent is reported under its own name alone.
    if (const auto* size = GetParent<ConcreteMaterialSizeClass>())
      message = QStringLiteral("Concrete material size ") + size->name() + QStringLiteral(" - ") + message;
    ShowMessageDialog(owner, systemData, message);
  }
  RegisterInputWarning(icc_ConcreteGrade);
  return false;
}

void ConcreteMaterialGradeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // Pasting by way of the setter leaves the target unflagged by this step when its strength
  // already matches.
  if (auto* grade = dynamic_cast<ConcreteMaterialGradeClass*>(target)) grade->setStrength(strength());
}

void ConcreteMaterialGradeClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, gradeData);
}

void ConcreteMaterialGradeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  // Base data comes first and the record second, the order in which SaveIt wrote them.
  ReadSaveRecord(stream, gradeData, "ConcreteMaterialGradeClass");
}

void ConcreteMaterialGradeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  ConcreteMaterialGradeSaveDataTypeFields().SaveAttributes(&gradeData, attributes);
}

void ConcreteMaterialGradeClass::RestoreAttribute(const QString& name, const QString& value) {
  // The grade's own fields are tried first; a name they do not know goes to the base class.
  if (!ConcreteMaterialGradeSaveDataTypeFields().RestoreAttribute(&gradeData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
