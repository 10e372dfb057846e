/*
 * Keeps the strength of a support grade, checks it and carries it through copying, the binary
 * stream and XML. The setter and both restore paths store a value without checking its range, so a
 * value outside the limits stays in place until one of the validate methods reports it.
 */
#include "SteelSupportGrade.h"

#include <cmath>

#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(SteelSupportGradeClass, VeskObjectClass)

SteelSupportGradeClass::SteelSupportGradeClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

bool SteelSupportGradeClass::isSet() const { return IsNotBlank(name()); }

void SteelSupportGradeClass::setStrength(double value) {
  // Differences up to 1e-6 count as no change, so setting 250.0000005 over 250 neither marks the
  // object modified nor asks for a new calculation.
  if (std::fabs(supportData.Strength - value) <= 1e-6) return;
  supportData.Strength = value;
  SetModified();
  SetToCalculate();
}

QString SteelSupportGradeClass::GetValidationText() const {
  if (supportData.Strength < 100 || supportData.Strength > 600)
    return QStringLiteral("The value for Compressive Strength must be between ") + QStringLiteral("100") +
           QStringLiteral(" and ") + QStringLiteral("600") + QStringLiteral(".");
  return QString();
}

bool SteelSupportGradeClass::Validate(bool showError) {
  // The code from an earlier check is taken out first, so a grade that has since been corrected
  // does not keep its old warning. ValidateAllData follows the same steps and differs in how it
  // shows the message.
  InputValidationCodes.Exclude(icc_SteelGrade);
  const QString text = GetValidationText();
  if (text.isEmpty()) return true;
  if (showError) ShowMessageNoDimmer(QStringLiteral("Steel support grade ") + name() + QStringLiteral(" - ") + text);
  RegisterInputWarning(icc_SteelGrade);
  return false;
}

bool SteelSupportGradeClass::ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  InputValidationCodes.Exclude(icc_SteelGrade);
  const QString text = GetValidationText();
  if (text.isEmpty()) return true;
  if (showError)
    ShowMessageDialog(owner, systemData, QStringLiteral("Steel support grade ") + name() + QStringLiteral(" - ") + text);
  RegisterInputWarning(icc_SteelGrade);
  return false;
}

void SteelSupportGradeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // Going through the setter marks the target modified only when its strength really changes. A
  // target of another class gets just the base properties.
  if (auto* grade = dynamic_cast<SteelSupportGradeClass*>(target)) grade->setStrength(strength());
}

void SteelSupportGradeClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, supportData);
}

void SteelSupportGradeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // The base part must be read first, in the order SaveIt writes it, or the record would be read
  // from the wrong place in the stream.
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, supportData, "SteelSupportGradeClass");
}

void SteelSupportGradeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  // 250 must stay equal to the default in SteelSupportGradeSaveDataType: a strength left out here
  // is one that a new object already has when no attribute is read.
  attributes.AddRealIfNot(QStringLiteral("Strength"), supportData.Strength, 250);
}

void SteelSupportGradeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Strength"))
    supportData.Strength = XMLTextToReal(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}
