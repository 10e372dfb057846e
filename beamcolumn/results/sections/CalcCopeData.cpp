/*
 * Copies a cope's values from one object to another while the target holds on to five of its own,
 * and streams the record.
 */
#include "CalcCopeData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CalcCopeDataClass, VeskObjectClass)

CalcCopeDataClass::CalcCopeDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void CalcCopeDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<CalcCopeDataClass*>(target);
  if (!t) return;
  // Starting from the whole source record means a newly added field is copied by default; one the
  // target should keep needs its own line below.
  CalcCopeDataSaveDataType copy = copeData;
  const CalcCopeDataSaveDataType& own = t->copeData;
  copy.LeftCope = own.LeftCope;
  copy.CheckedAsNotch = own.CheckedAsNotch;
  copy.Length = own.Length;
  copy.Fs_c = own.Fs_c;
  copy.g45 = own.g45;
  t->copeData = copy;
}

VESK_RESULT_RECORD_IO(CalcCopeDataClass, VeskObjectClass, copeData)
