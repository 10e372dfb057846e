/*
 * Moves a model's beam/column settings between the user's defaults, another settings object, the
 * binary stream and XML attributes. One record, compModelData, holds the values for all of these
 * routes. The base class handles its own share in every method, so a saved stream holds the base
 * part followed by this record.
 */
#include "VeskCompModelSystemData.h"

#include "VeskCompSystemData.h"
#include "VeskStream.h"
#include "VeskSystemData.h"

VESK_CLASS_IMPL(VeskCompModelSystemDataClass, VeskCommonModelSystemDataClass)

VeskCompModelSystemDataClass::VeskCompModelSystemDataClass(VeskObjectClass* parent)
    : VeskCommonModelSystemDataClass(parent) {}

// The values go straight into the record, so this part does not call SetModified as the setters
// do. Without beam/column settings the present values stay.
void VeskCompModelSystemDataClass::UpdateDefaultData(VeskSystemDataClass* settings) {
  VeskCommonModelSystemDataClass::UpdateDefaultData(settings);
  const VeskCompSystemDataClass* comp = settings ? settings->compSystemData() : nullptr;
  if (!comp) return;
  const auto& s = comp->compData;
  compModelData.LiveLoadDeflectionOnly = s.LiveLoadDeflectionOnly;
  compModelData.LiveLoadDeflectionOnlyT = s.LiveLoadDeflectionOnlyT;
  compModelData.LiveLoadDeflectionOnlyS = s.LiveLoadDeflectionOnlyS;
  compModelData.LiveLoadDeflectionOnlyC = s.LiveLoadDeflectionOnlyC;
  compModelData.DeflectionSpanLimit = s.DeflectionSpanLimit;
  compModelData.DeflectionSpanLimitT = s.DeflectionSpanLimitT;
  compModelData.DeflectionSpanLimitS = s.DeflectionSpanLimitS;
  compModelData.DeflectionSpanLimitC = s.DeflectionSpanLimitC;
  compModelData.ApplyLoadSharing = s.ApplyLoadSharing;
}

void VeskCompModelSystemDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskCommonModelSystemDataClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<VeskCompModelSystemDataClass*>(target);
  // A target of another kind gets only the base class's part, and pasting onto itself ends here.
  if (!t || t == this) return;
  // Copying through the setters lets the target mark itself modified.
  t->setLiveLoadDeflectionOnly(liveLoadDeflectionOnly());
  t->setLiveLoadDeflectionOnlyT(liveLoadDeflectionOnlyT());
  t->setLiveLoadDeflectionOnlyS(liveLoadDeflectionOnlyS());
  t->setLiveLoadDeflectionOnlyC(liveLoadDeflectionOnlyC());
  t->setDeflectionSpanLimit(deflectionSpanLimit());
  t->setDeflectionSpanLimitT(deflectionSpanLimitT());
  t->setDeflectionSpanLimitS(deflectionSpanLimitS());
  t->setDeflectionSpanLimitC(deflectionSpanLimitC());
  t->setApplyLoadSharing(applyLoadSharing());
}

void VeskCompModelSystemDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskCommonModelSystemDataClass::SaveIt(stream);
  WriteSaveRecord(stream, compModelData);
}

// Must read in the order SaveIt writes, base part first, or the record would be filled from the
// wrong bytes.
void VeskCompModelSystemDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskCommonModelSystemDataClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, compModelData, "VeskCompModelSystemDataClass");
}

void VeskCompModelSystemDataClass::SaveXMLAttributes(VeskXMLAttributes& attributes) {
  VeskCommonModelSystemDataClass::SaveXMLAttributes(attributes);
  VeskCompModelSystemDataSaveDataTypeFields().SaveAttributes(&compModelData, attributes);
}

void VeskCompModelSystemDataClass::RestoreAttribute(const QString& name, const QString& value) {
  // This class's own fields are tried first; a name not taken here is passed to the base class.
  if (!VeskCompModelSystemDataSaveDataTypeFields().RestoreAttribute(&compModelData, name, value))
    VeskCommonModelSystemDataClass::RestoreAttribute(name, value);
}
