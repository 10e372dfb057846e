/*
 * Holds the load factors and the deflection limits of a combination, each value in a save record
 * whose field table gives the defaults and the XML names. Copying, saving and binary restoring run
 * the base class first and then deal with the record. Reading an XML attribute goes the other way:
 * the base class gets the names the record does not know. The binary form takes the whole record,
 * while hasChanged tells a caller whether an object has anything to write as XML.
 */
#include "CombinationFact.h"

#include "LoadInputValues.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(CombinationFactClass, VeskObjectClass)
VESK_CLASS_IMPL(DeflectionMagnitudeClass, VeskObjectClass)
VESK_CLASS_IMPL(Deflection1MagnitudeClass, DeflectionMagnitudeClass)
VESK_CLASS_IMPL(Deflection2MagnitudeClass, DeflectionMagnitudeClass)

CombinationFactClass::CombinationFactClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // Zero padding: a default one written without being made is the same bytes.
  ResetRecordBytes(combinationFactData, [](auto& r) { CombinationFactSaveDataTypeFields().ResetToDefaults(&r); });
}

void CombinationFactClass::setFact(double value) {
  if (!LoadRealDiffers(value, combinationFactData.Fact)) return;
  combinationFactData.Fact = value;
  SetModified();
  SetToCalculate();
}

bool CombinationFactClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || LoadRealDiffers(combinationFactData.Fact, 0);
}

void CombinationFactClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // Through setFact, so an equal factor does not mark the target here.
  if (auto* t = dynamic_cast<CombinationFactClass*>(target)) t->setFact(fact());
}

void CombinationFactClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, combinationFactData);
}

void CombinationFactClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, combinationFactData, "CombinationFactClass");
}

void CombinationFactClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  CombinationFactSaveDataTypeFields().SaveAttributes(&combinationFactData, attributes);
  // The number keeps a factor's place when others are left out: of 1.2, 0 and 1.5 the first and
  // third are written with 1 and 3, and OrderBySaveNumber makes the second again.
  if (saveNumber() > 0) attributes.AddInteger(QStringLiteral("SaveNumber"), saveNumber());
}

void CombinationFactClass::RestoreAttribute(const QString& name, const QString& value) {
  if (!CombinationFactSaveDataTypeFields().RestoreAttribute(&combinationFactData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

DeflectionMagnitudeClass::DeflectionMagnitudeClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // Zero padding: a default one written without being made is the same bytes.
  ResetRecordBytes(deflectionData, [](auto& r) { DeflectionMagnitudeSaveDataTypeFields().ResetToDefaults(&r); });
}

bool DeflectionMagnitudeClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || LoadRealDiffers(deflectionData.Maximum, 0) || deflectionData.Ratio != 0 ||
         LoadRealDiffers(deflectionData.CantMax, 0);
}

void DeflectionMagnitudeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<DeflectionMagnitudeClass*>(target)) {
    // Copied as they are, so even a difference below 1e-6, which setFact would ignore, is carried
    // over.
    t->deflectionData.Maximum = deflectionData.Maximum;
    t->deflectionData.Ratio = deflectionData.Ratio;
    t->deflectionData.CantMax = deflectionData.CantMax;
  }
}

void DeflectionMagnitudeClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, deflectionData);
}

void DeflectionMagnitudeClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, deflectionData, "DeflectionMagnitudeClass");
}

void DeflectionMagnitudeClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  DeflectionMagnitudeSaveDataTypeFields().SaveAttributes(&deflectionData, attributes);
  // The field table never writes Ratio, so it is added by hand here and read by hand in
  // RestoreAttribute. A negative ratio is passed as 0.
  attributes.AddIntegerIfNot(QStringLiteral("Ratio"), deflectionData.Ratio > 0 ? deflectionData.Ratio : 0, 0);
}

void DeflectionMagnitudeClass::RestoreAttribute(const QString& name, const QString& value) {
  if (VeskSameText(name, u"Ratio"))
    deflectionData.Ratio = XMLTextToInteger(value);
  else if (!DeflectionMagnitudeSaveDataTypeFields().RestoreAttribute(&deflectionData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
