#include "SteelMaterialGrade.h"

#include <QStringList>
#include <cmath>

#include "SteelMaterialSize.h"
#include "VeskInputCheck.h"
#include "VeskMessageDialogs.h"
#include "VeskSteelInterfaces.h"
#include "VeskTextUtils.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(SteelMaterialGradeClass, VeskObjectClass)

SteelMaterialGradeClass::SteelMaterialGradeClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

bool SteelMaterialGradeClass::isSet() const { return IsNotBlank(name()); }

SteelType SteelMaterialGradeClass::typeOfSteel() const { return SteelTypeOf(this); }

bool SteelMaterialGradeClass::Changed(double current, double value) {
  if (std::fabs(current - value) <= 1e-6) return false;
  SetModified();
  SetToCalculate();
  return true;
}

void SteelMaterialGradeClass::setCompactX(const QString& value) {
  if (VeskStoreText(gradeData.CompactX, value)) {
    SetModified();
    SetToCalculate();
  }
}

void SteelMaterialGradeClass::setCompactY(const QString& value) {
  if (VeskStoreText(gradeData.CompactY, value)) {
    SetModified();
    SetToCalculate();
  }
}

void SteelMaterialGradeClass::setKf(double value) {
  if (Changed(gradeData.Kf, value)) gradeData.Kf = value;
}
void SteelMaterialGradeClass::setZex(double value) {
  if (Changed(gradeData.Zex, value)) gradeData.Zex = value;
}
void SteelMaterialGradeClass::setZey(double value) {
  if (Changed(gradeData.Zey, value)) gradeData.Zey = value;
}

void SteelMaterialGradeClass::setGradeValues(std::int32_t value) {
  if (value == gradeData.GradeValues) return;
  gradeData.GradeValues = value;
  SetModified();
  SetToCalculate();
}

void SteelMaterialGradeClass::setGradeValuesWeb(std::int32_t value) {
  if (value == gradeData.GradeValuesWeb) return;
  gradeData.GradeValuesWeb = value;
  SetModified();
  SetToCalculate();
}

void SteelMaterialGradeClass::setTensileStrength(std::int32_t value) {
  if (value == gradeData.TensileStrength) return;
  gradeData.TensileStrength = value;
  SetModified();
  SetToCalculate();
}

QString SteelMaterialGradeClass::GetValidationText() const {
  const SteelType t = typeOfSteel();
  if (gradeData.GradeValues <= 0) return QStringLiteral("The value for Yield Stress must be greater than 0.");
  if (t != CHS && t != RB && t != MSF && gradeData.GradeValuesWeb <= 0)
    return QStringLiteral("The value for Yield Stress Web must be greater than 0.");
  if (t == CHS || t == RB || t == ZPR || t == CPR || t == IT || t == MSF || t == TH) return QString();
  if (gradeData.Kf <= 0) return QStringLiteral("The value for Form Factor must be greater than 0.");
  if (gradeData.Zex <= 0) return QStringLiteral("The value for Zex must be greater than 0.");
  if (gradeData.Zey <= 0) return QStringLiteral("The value for Zey must be greater than 0.");
  return QString();
}

bool SteelMaterialGradeClass::Validate(bool showError) {
  InputValidationCodes.Exclude(icc_SteelGrade);
  const QString text = GetValidationText();
  if (text.isEmpty()) return true;
  if (showError) ShowMessageNoDimmer(QStringLiteral("Steel material grade ") + name() + QStringLiteral(" - ") + text);
  RegisterInputWarning(icc_SteelGrade);
  return false;
}

bool SteelMaterialGradeClass::ValidateAllData(QObject* owner, const VeskDimmerSettings* systemData, bool showError) {
  InputValidationCodes.Exclude(icc_SteelGrade);
  const QString text = GetValidationText();
  if (text.isEmpty()) return true;
  if (showError) {
    QString message = QStringLiteral("Steel material grade ") + name() + QStringLiteral(" - ") + text;
    if (const auto* size = GetParent<SteelMaterialSizeClass>())
      message = QStringLiteral("Steel material size ") + size->name() + QStringLiteral(" - ") + message;
    ShowMessageDialog(owner, systemData, message);
  }
  RegisterInputWarning(icc_SteelGrade);
  return false;
}

bool SteelMaterialGradeClass::ValidateInput(QStringList* errorMessages) const {
  const SteelType t = typeOfSteel();
  if (t != CHS && t != RB && t != IT) return true;
  if (gradeData.GradeValues > 0) return true;
  if (errorMessages)
    errorMessages->append(QStringLiteral("Grade ") + name() +
                          QStringLiteral(" - The value for Yield Stress must be greater than 0."));
  return false;
}

void SteelMaterialGradeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* grade = dynamic_cast<SteelMaterialGradeClass*>(target);
  if (!grade) return;
  grade->setCompactX(compactX());
  grade->setCompactY(compactY());
  grade->setKf(Kf());
  grade->setZex(Zex());
  grade->setZey(Zey());
  grade->setGradeValues(gradeValues());
  grade->setGradeValuesWeb(gradeValuesWeb());
  grade->setTensileStrength(tensileStrength());
}

void SteelMaterialGradeClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, gradeData);
}

void SteelMaterialGradeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, gradeData, "SteelMaterialGradeClass");
}

void SteelMaterialGradeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  if (!gradeData.CompactX.IsEmpty()) attributes.AddText(QStringLiteral("CompactX"), compactX());
  if (!gradeData.CompactY.IsEmpty()) attributes.AddText(QStringLiteral("CompactY"), compactY());
  attributes.AddRealIfNot(QStringLiteral("Kf"), gradeData.Kf, 0);
  attributes.AddRealIfNot(QStringLiteral("Zex"), gradeData.Zex, 0);
  attributes.AddRealIfNot(QStringLiteral("Zey"), gradeData.Zey, 0);
  attributes.AddIntegerIfNot(QStringLiteral("GradeValues"), gradeData.GradeValues, 0);
  attributes.AddIntegerIfNot(QStringLiteral("GradeValuesWeb"), gradeData.GradeValuesWeb, 0);
  attributes.AddIntegerIfNot(QStringLiteral("TensileStrength"), gradeData.TensileStrength, 0);
}

void SteelMaterialGradeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"CompactX"))
    gradeData.CompactX.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"CompactY"))
    gradeData.CompactY.Assign(DecodeXMLText(value));
  else if (VeskSameText(name, u"Kf"))
    gradeData.Kf = XMLTextToReal(value);
  else if (VeskSameText(name, u"Zex"))
    gradeData.Zex = XMLTextToReal(value);
  else if (VeskSameText(name, u"Zey"))
    gradeData.Zey = XMLTextToReal(value);
  else if (VeskSameText(name, u"GradeValues"))
    gradeData.GradeValues = XMLTextToInteger(value);
  else if (VeskSameText(name, u"GradeValuesWeb"))
    gradeData.GradeValuesWeb = XMLTextToInteger(value);
  else if (VeskSameText(name, u"TensileStrength"))
    gradeData.TensileStrength = XMLTextToInteger(value);
  else
    VeskObjectClass::RestoreAttribute(name, value);
}
