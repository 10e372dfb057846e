#include "VeskDraftNode.h"

#include "VeskOwnedChildren.h"
#include "VeskStoreValue.h"

VESK_CLASS_IMPL(VeskDraftNodeClass, VeskNodeClass)
VESK_CLASS_IMPL(VeskDraftSpanNodeClass, VeskDraftNodeClass)
VESK_CLASS_IMPL(VeskConstructionSpanNodeClass, VeskDraftNodeClass)
VESK_CLASS_IMPL(VeskPipeNodeClass, VeskDraftNodeClass)

VESK_LEVEL_SNAPSHOT(VeskDraftNodeClass, VeskNodeClass, draftNodeData)
VESK_LEVEL_XML_FIELDS(VeskDraftNodeClass, VeskNodeClass, draftNodeData, VeskDraftNodeSaveDataType)

void VeskDraftNodeClass::setSupportType(MemberSupportTypeSet value) {
  if (!VeskStoreValue(draftNodeData.SupportType, value)) return;
  SetModified();
  SetToRedraw();
  SetToCalculate();
}

void VeskDraftNodeClass::PasteSupportPropertiesTo(VeskDraftNodeClass* target) const {
  if (target) target->setSupportType(supportType());
}

void VeskDraftNodeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskNodeClass::PastePropertiesTo(target, copyName);
  if (auto* to = dynamic_cast<VeskDraftNodeClass*>(target)) to->setSupportType(supportType());
}
