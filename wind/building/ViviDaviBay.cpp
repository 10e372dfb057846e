/*
 * Keeps one bay line's record, with its edits, its paste and its snapshot and XML forms. Edits go
 * through setters that mark the bay, while the racking force is written straight into the record,
 * so storing a result marks nothing.
 */
#include "ViviDaviBay.h"

#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviBayClass, VeskObjectClass)

ViviDaviBayClass::ViviDaviBayClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  // Padding too: equal records give equal snapshot bytes.
  ResetRecordBytes(bayData, [](auto& r) { ViviDaviBaySaveDataTypeFields().ResetToDefaults(&r); });
}

void ViviDaviBayClass::setDistance(std::int32_t value) { ViviDaviSetValue(*this, bayData.Distance, value); }

void ViviDaviBayClass::setDescription(const QString& value) { SetText(bayData.Description, value); }

void ViviDaviBayClass::setPrintToReport(bool value) {
  // Setting the same tick again must not mark the bay modified.
  if (bayData.PrintToReport == value) return;
  bayData.PrintToReport = value;
  SetModified();
}

void ViviDaviBayClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviBayClass*>(target);
  if (!t) return;
  // The racking force stays behind, as it is a result and not an input.
  t->setDistance(distance());
  t->setDescription(description());
  t->setPrintToReport(printToReport());
}

VIVIDAVI_SNAPSHOT(ViviDaviBayClass, VeskObjectClass, bayData)
VIVIDAVI_XML_FIELDS(ViviDaviBayClass, VeskObjectClass, bayData, ViviDaviBaySaveDataType)
