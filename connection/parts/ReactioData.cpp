/*
 * Moves a reaction's record through memory streams and between objects; saving and restoring both
 * take the base class part first, so the stream order matches.
 */
#include "ReactioData.h"

VESK_CLASS_IMPL(ReactioDataClass, VeskObjectClass)

ReactioDataClass::ReactioDataClass(VeskObjectClass* parent) : VeskObjectClass(parent) {}

void ReactioDataClass::SaveIt(VeskMemoryStream& stream) {
  VeskObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, reactionData);
}

void ReactioDataClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, reactionData, "ReactioDataClass");
}

void ReactioDataClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* t = dynamic_cast<ReactioDataClass*>(target);
  if (!t || t == this) return;
  // The whole-struct assignment would overwrite the target's recordSize, so it is kept and put
  // back.
  const std::int32_t size = t->reactionData.recordSize;
  t->reactionData = reactionData;
  t->reactionData.recordSize = size;
}
