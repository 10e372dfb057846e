/*
 * Saves and restores a location's distance as one record behind the base object's data; both
 * directions call the base first, so reading follows the order of writing.
 */
#include "MaterialLocation.h"

#include "VeskStream.h"

VESK_CLASS_IMPL(MaterialLocationClass, VeskObjectClass)

MaterialLocationClass::MaterialLocationClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void MaterialLocationClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, locationData);
}

void MaterialLocationClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, locationData, "MaterialLocationClass");
}
