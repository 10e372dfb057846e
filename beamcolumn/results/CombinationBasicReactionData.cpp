/*
 * Stores one reaction record, zeroed on construction, with copying and stream input and output
 * written once in the base class for the local and global kinds.
 */
#include "CombinationBasicReactionData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CombinationBasicReactionDataClass, VeskObjectClass)
VESK_CLASS_IMPL(CombinationLocalReactionDataClass, CombinationBasicReactionDataClass)
VESK_CLASS_IMPL(CombinationGlobalReactionDataClass, CombinationBasicReactionDataClass)

CombinationBasicReactionDataClass::CombinationBasicReactionDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent) {
  ZeroRecord(reactionData);
}

void CombinationBasicReactionDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // The cast is to the shared base, so a local record can also be pasted onto a global one.
  if (auto* t = dynamic_cast<CombinationBasicReactionDataClass*>(target)) t->reactionData = reactionData;
}

VESK_RESULT_RECORD_IO(CombinationBasicReactionDataClass, VeskObjectClass, reactionData)
