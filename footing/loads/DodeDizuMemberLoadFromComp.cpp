/*
 * Copies and snapshots the reactions used while picking at a frame node.
 */
#include "DodeDizuMemberLoadFromComp.h"

#include "DodeDizuStore.h"

VESK_CLASS_IMPL(DodeDizuMemberLoadFromCompClass, VeskObjectClass)
VESK_CLASS_IMPL(DodeDizuMemberLoadForNodeClass, DodeDizuMemberLoadFromCompClass)

void DodeDizuMemberLoadFromCompClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // A chosen reaction passes this cast too, so an offered one can be pasted into it; its ToApply
  // is not part of the copy and stays.
  auto* entry = dynamic_cast<DodeDizuMemberLoadFromCompClass*>(target);
  if (!entry) return;
  entry->setMarkName(markName());
  entry->setDescription(description());
  entry->setReactionNumber(reactionNumber());
  entry->setStateIndex(stateIndex());
}

VESK_LEVEL_SNAPSHOT(DodeDizuMemberLoadFromCompClass, VeskObjectClass, fromCompData)
VESK_LEVEL_SNAPSHOT(DodeDizuMemberLoadForNodeClass, DodeDizuMemberLoadFromCompClass, forNodeData)
