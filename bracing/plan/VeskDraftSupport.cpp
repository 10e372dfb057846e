#include "VeskDraftSupport.h"

#include "VeskOwnedChildren.h"
#include "VeskStoreValue.h"

VESK_CLASS_IMPL(VeskDraftSupportClass, VeskNodeClass)

VESK_LEVEL_SNAPSHOT(VeskDraftSupportClass, VeskNodeClass, supportData)
VESK_LEVEL_XML_FIELDS(VeskDraftSupportClass, VeskNodeClass, supportData, VeskDraftSupportSaveDataType)

void VeskDraftSupportClass::setSupportType(MemberSupportTypeSet value) {
  if (!VeskStoreValue(supportData.SupportType, value)) return;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskDraftSupportClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskNodeClass::PastePropertiesTo(target, copyName);
  if (auto* to = dynamic_cast<VeskDraftSupportClass*>(target)) to->setSupportType(supportType());
}
