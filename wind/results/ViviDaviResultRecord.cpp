#include "ViviDaviResultRecord.h"

#include "ViviDaviStore.h"

VESK_CLASS_IMPL(ViviDaviResultRecordClass, VeskObjectClass)

void ViviDaviResultRecordClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ViviDaviResultRecordClass*>(target);
  if (!t) return;
  const std::int32_t size = t->resultData.recordSize;
  t->resultData = resultData;
  t->resultData.recordSize = size;
}

VIVIDAVI_SNAPSHOT(ViviDaviResultRecordClass, VeskObjectClass, resultData)
