/*
 * Saves, restores and copies the doubler plate's settings, which live in one record driven by a
 * field table. Streams carry the base class part and then the record, while XML matches fields by
 * name; the top and bottom kinds add only their class registration.
 */
#include "DoublerPlateData.h"

#include "DoublerPlateBottomData.h"
#include "DoublerPlateTopData.h"
#include "VeskXMLWriter.h"

VESK_CLASS_IMPL(DoublerPlateDataClass, VeskObjectClass)
VESK_CLASS_IMPL(DoublerPlateTopDataClass, DoublerPlateDataClass)
VESK_CLASS_IMPL(DoublerPlateBottomDataClass, DoublerPlateDataClass)

DoublerPlateDataClass::DoublerPlateDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void DoublerPlateDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, plateData);
}

void DoublerPlateDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, plateData, "DoublerPlateDataClass");
}

void DoublerPlateDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  DoublerPlateDataSaveDataTypeFields().SaveAttributes(&plateData, attributes);
}

void DoublerPlateDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // The field table gets the name first; one it doesn't take goes on to the base class.
  if (!DoublerPlateDataSaveDataTypeFields().RestoreAttribute(&plateData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}

void DoublerPlateDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<DoublerPlateDataClass*>(target);
  if (!t || t == this) return;
  // Going through the setters means an equal value, say 12 onto 12, leaves the target unmodified,
  // while a new one marks it for calculation.
  t->setThickness(thickness());
  t->setPlateLength(plateLength());
  t->setYieldStress(yieldStress());
  t->setToApply(toApply());
}
