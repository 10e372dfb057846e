/*
 * Copies, saves and restores the connection settings held in one record, connectModelData. Each
 * method calls on the base class too, and the stream is read in the order it was written: base
 * part first, then the record.
 */
#include "ZoziRuvururModelSystemData.h"

#include <cmath>

VESK_CLASS_IMPL(ZoziRuvururModelSystemDataClass, VeskCommonModelSystemDataClass)

void ZoziRuvururModelSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonModelSystemDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ZoziRuvururModelSystemDataClass*>(target);
  // The base part is pasted even when the target is of another type; only these settings are then
  // left out.
  if (!t || t == this) return;
  t->setApplyAxial(applyAxial());
  t->setApplyShear(applyShear());
  t->setApplyMoment(applyMoment());
  t->setAxial(axial());
  t->setShear(shear());
  t->setMoment(moment());
  t->setPryFactor(pryFactor());
}

void ZoziRuvururModelSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonModelSystemDataClass::SaveIt(stream);
  WriteSaveRecord(stream, connectModelData);
}

void ZoziRuvururModelSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonModelSystemDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, connectModelData, "ZoziRuvururModelSystemDataClass");
}

void ZoziRuvururModelSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonModelSystemDataClass::SaveXMLAttributes(attributes);
  ZoziRuvururModelSystemDataSaveDataTypeFields().SaveAttributes(&connectModelData, attributes);
}

void ZoziRuvururModelSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // This class's own names are tried first; a name its table does not know goes to the base.
  if (!ZoziRuvururModelSystemDataSaveDataTypeFields().RestoreAttribute(&connectModelData, name, value))
    VeskCommonModelSystemDataClass::RestoreAttribute(name, value);
}
