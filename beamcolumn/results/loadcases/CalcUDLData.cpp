#include "CalcUDLData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CalcUDLDataClass, VeskObjectClass)

CalcUDLDataClass::CalcUDLDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {
  ZeroRecord(udlData);
}

void CalcUDLDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  if (auto* t = dynamic_cast<CalcUDLDataClass*>(target)) t->udlData = udlData;
}

VESK_RESULT_RECORD_IO(CalcUDLDataClass, VeskObjectClass, udlData)
