/*
 * Pairs a local and a global reaction record, both created with the object, and passes copying,
 * saving and restoring on to them. It has no value record of its own.
 */
#include "CombinationReactionData.h"

#include "ResultRecordIO.h"

VESK_CLASS_IMPL(CombinationReactionDataClass, VeskObjectClass)

CombinationReactionDataClass::CombinationReactionDataClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_LocalData(std::make_unique<CombinationLocalReactionDataClass>(this)),
      p_GlobalData(std::make_unique<CombinationGlobalReactionDataClass>(this)) {}

CombinationReactionDataClass::~CombinationReactionDataClass() = default;

void CombinationReactionDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<CombinationReactionDataClass*>(target);
  if (!t) return;
  // The values go into the records the target already owns, so pointers got from its localData()
  // or globalData() stay valid.
  p_LocalData->PastePropertiesTo(t->p_LocalData.get(), copyName);
  p_GlobalData->PastePropertiesTo(t->p_GlobalData.get(), copyName);
}

void CombinationReactionDataClass::SaveItObjects(VeskMemoryStream& stream) {
  result_io::SaveIfPresent(stream, p_LocalData);
  result_io::SaveIfPresent(stream, p_GlobalData);
  VeskObjectClass::SaveItObjects(stream);
}

void CombinationReactionDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Both classes have the same fields, so only the class tells which slot a child belongs to.
  result_io::ReplaceOwned(child, p_LocalData) || result_io::ReplaceOwned(child, p_GlobalData);
}
