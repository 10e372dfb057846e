/*
 * Keeps one pair of X and Y multipliers and carries it through editing, pasting, snapshots and
 * XML. Edits and pastes go through SetMultiplier, which marks the object modified and to be
 * calculated; snapshot and XML reading write the record directly and skip those marks. Defaults
 * and XML names come from the field table, so both values start at 1.
 */
#include "VeskCompCombinationMultipliers.h"

#include <cmath>

#include "VeskStream.h"

VESK_CLASS_IMPL(VeskCompCombinationMultipliersClass, VeskObjectClass)

VeskCompCombinationMultipliersClass::VeskCompCombinationMultipliersClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {
  VeskCompCombinationMultipliersSaveDataTypeFields().ResetToDefaults(&multipliersData);
}

double VeskCompCombinationMultipliersClass::GetMultiplier(LoadAxisTypeSet axis) const {
  return axis == lat_XAxis ? multipliersData.MultiplierX : multipliersData.MultiplierY;
}

void VeskCompCombinationMultipliersClass::SetMultiplier(LoadAxisTypeSet axis, double value) {
  // Going from 1 to 1.0000005 is dropped here, so rounding noise from an entry field doesn't
  // trigger a recalculation.
  if (std::fabs(value - GetMultiplier(axis)) <= 1e-6) return;
  if (axis == lat_XAxis)
    multipliersData.MultiplierX = value;
  else
    multipliersData.MultiplierY = value;
  SetModified();
  SetToCalculate();
}

bool VeskCompCombinationMultipliersClass::hasChanged() const {
  return VeskObjectClass::hasChanged() || std::fabs(multipliersData.MultiplierX - 1) > 1e-6 ||
         std::fabs(multipliersData.MultiplierY - 1) > 1e-6;
}

void VeskCompCombinationMultipliersClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompCombinationMultipliersClass*>(target);
  if (!t || t == this) return;
  // Pasting through the setter marks the target only if a value really differs from its own.
  t->SetMultiplier(lat_XAxis, multipliersData.MultiplierX);
  t->SetMultiplier(lat_YAxis, multipliersData.MultiplierY);
}

void VeskCompCombinationMultipliersClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, multipliersData);
}

void VeskCompCombinationMultipliersClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  // The base part is read first because SaveIt writes it first; the two orders must stay the same.
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, multipliersData, "VeskCompCombinationMultipliersClass");
}

void VeskCompCombinationMultipliersClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskObjectClass::SaveXMLAttributes(attributes);
  VeskCompCombinationMultipliersSaveDataTypeFields().SaveAttributes(&multipliersData, attributes);
}

void VeskCompCombinationMultipliersClass::RestoreAttribute(const QString& name, const QString& value) {
  // The table gets the name first; one it doesn't take goes on to the base class.
  if (!VeskCompCombinationMultipliersSaveDataTypeFields().RestoreAttribute(&multipliersData, name, value))
    VeskObjectClass::RestoreAttribute(name, value);
}
