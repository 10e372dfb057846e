/*
 * Copies and snapshots one flat pressure result. Pasting fills the base properties first, then the
 * result data if the target is also a result record.
 */
#include "ViviDaviResultRecord.h"

#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviResultRecordClass, VeskObjectClass)

void ViviDaviResultRecordClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviResultRecordClass*>(target);
  if (!t) return;
  ViviDaviCopyRecord(t->resultData, resultData);
}

VIVIDAVI_SNAPSHOT(ViviDaviResultRecordClass, VeskObjectClass, resultData)
