/*
 * Ties a wall fastener to a fastener of the model's library, holding both a live link and the
 * names that can rebuild it. setFastener goes from link to names through StoreSaveData. FixUp goes
 * from names to link, so the object must already sit under a model with a library.
 */
#include "VeskBracingWallFastener.h"

#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingFastener.h"
#include "VeskBracingModelInterface.h"
#include "VeskInterfaceCast.h"
#include "VeskOwnedChildren.h"

VESK_CLASS_IMPL(VeskBracingWallFastenerClass, VeskSelectableObjectClass)

VESK_LEVEL_SNAPSHOT(VeskBracingWallFastenerClass, VeskSelectableObjectClass, wallFastenerData)
VESK_LEVEL_XML_FIELDS(VeskBracingWallFastenerClass, VeskSelectableObjectClass, wallFastenerData,
                      VeskBracingWallFastenerSaveDataType)

void VeskBracingWallFastenerClass::setFastener(VeskBracingFastenerClass* value) {
  p_Fastener = value;
  StoreSaveData();
}

void VeskBracingWallFastenerClass::StoreSaveData() {
  VeskBracingFastenerClass* linked = p_Fastener.get();
  // A linked fastener whose parent is not a group leaves the group name empty but still gives its
  // own name.
  const auto* group = linked ? dynamic_cast<const VeskBracingFastenerGroupClass*>(linked->parent()) : nullptr;
  wallFastenerData.FastenerGroupName.Assign(group ? group->name() : QString());
  wallFastenerData.FastenerName.Assign(linked ? linked->name() : QString());
}

void VeskBracingWallFastenerClass::FixUp() {
  VeskSelectableObjectClass::FixUp();
  const auto* model = VeskFindAncestorImplementing<IVeskBracingModel>(this);
  const VeskBracingCommonDataCollectionClass* library = model ? model->bracingLibrary() : nullptr;
  VeskBracingFastenerGroupClass* group = library ? library->GetFastenerGroupByName(fastenerGroupName()) : nullptr;
  if (group) {
    p_Fastener = group->GetFastenerByName(fastenerName());
    if (!p_Fastener) StoreSaveData();
    return;
  }
  p_Fastener = nullptr;
  // Without a library nothing can be called missing, so the object is not flagged.
  if (!library) return;
  SetModified();
  SetToCalculate();
}

std::int32_t VeskBracingWallFastenerClass::labelNumber() const {
  const VeskObjectClass* wall = parent();
  // Fastener 7 on wall 12 gives 7 + 12000 + 300000 = 312007. The parts stay apart only while
  // fastener numbers are below 1000 and wall numbers below 100.
  return wall ? number() + wall->number() * 1000 + GetLabelType() * 100000 : 0;
}
