/*
 * Keeps a grid element's alignment, distance and description in one record, gridData, which the
 * binary and XML paths share. The setters drop a value equal to the stored one, so pasting or
 * re-entering the same data marks nothing. Alignment and distance also request a calculation,
 * while the description only marks the element modified.
 */
#include "VeskCompMemberGridElement.h"

#include <cmath>

#include "VeskStream.h"

VESK_CLASS_IMPL(VeskCompMemberGridElementClass, VeskObjectClass)

VeskCompMemberGridElementClass::VeskCompMemberGridElementClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // The defaults come from the field table in the header: ha_Right, 0.0 and an empty text.
  VeskCompMemberGridElementSaveDataTypeFields().ResetToDefaults(&gridData);
}

void VeskCompMemberGridElementClass::setHAlignement(HAlignementTypeSet value) {
  if (value == gridData.HAlignement) return;
  gridData.HAlignement = value;
  SetModified();
  SetToCalculate();
}

void VeskCompMemberGridElementClass::setDistance(double value) {
  if (std::fabs(value - gridData.Distance) <= 1e-6) return;
  gridData.Distance = value;
  SetModified();
  SetToCalculate();
}

void VeskCompMemberGridElementClass::setDescription(const QString& value) {
  if (value == description()) return;
  gridData.Description.Assign(value);
  SetModified();
}

void VeskCompMemberGridElementClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A target of another class has received the base properties by now and gets nothing more.
  auto* t = dynamic_cast<VeskCompMemberGridElementClass*>(target);
  if (!t || t == this) return;
  t->setHAlignement(HAlignement());
  t->setDistance(distance());
  t->setDescription(description());
}

void VeskCompMemberGridElementClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, gridData);
}

void VeskCompMemberGridElementClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // Reads in the order SaveIt writes: the base part, then the record.
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, gridData, "VeskCompMemberGridElementClass");
}

void VeskCompMemberGridElementClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompMemberGridElementSaveDataTypeFields().SaveAttributes(&gridData, attributes);
}

void VeskCompMemberGridElementClass::RestoreAttribute(const QString& name, const QString& value) {
  // The base class sees only the names this table does not take.
  if (!VeskCompMemberGridElementSaveDataTypeFields().RestoreAttribute(&gridData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
