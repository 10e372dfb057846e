/*
 * Ties an intersection to its two walls and carries that tie through a save. While the program
 * runs the walls are held as links; StoreSaveData writes them down as wall numbers, and FixUp
 * turns the numbers back into links through the enclosing model. StoreSaveData therefore has to
 * run before the record is written, and FixUp after the model has its walls.
 */
#include "VeskBracingIntersection.h"

#include "VeskBracingModelInterface.h"
#include "VeskBracingWallData.h"
#include "VeskInterfaceCast.h"
#include "VeskOwnedChildren.h"
#include "VeskStoreValue.h"

VESK_CLASS_IMPL(VeskBracingIntersectionClass, VeskObjectClass)

VESK_LEVEL_SNAPSHOT(VeskBracingIntersectionClass, VeskObjectClass, intersectionData)
VESK_LEVEL_XML_FIELDS(VeskBracingIntersectionClass, VeskObjectClass, intersectionData,
                      VeskBracingIntersectionSaveDataType)

void VeskBracingIntersectionClass::setFirstWall(VeskBracingWallDataClass* value) { p_FirstWall = value; }
void VeskBracingIntersectionClass::setSecondWall(VeskBracingWallDataClass* value) { p_SecondWall = value; }

bool VeskBracingIntersectionClass::Joins(const VeskBracingWallDataClass* a, const VeskBracingWallDataClass* b) const {
  return (firstWall() == a && secondWall() == b) || (firstWall() == b && secondWall() == a);
}

// A value equal to the stored one returns early, so setting a flag again does not ask for a new
// calculation.
void VeskBracingIntersectionClass::SetFlag(bool& field, bool value) {
  if (!VeskStoreValue(field, value)) return;
  SetModified();
  SetToCalculate();
}

void VeskBracingIntersectionClass::StoreSaveData() {
  VeskObjectClass::StoreSaveData();
  // 0 stands for no wall. Wall numbers start at 1, so FixUp reads it back as null.
  intersectionData.FirstWallNumber = firstWall() ? firstWall()->number() : 0;
  intersectionData.SecondWallNumber = secondWall() ? secondWall()->number() : 0;
}

void VeskBracingIntersectionClass::FixUp() {
  VeskObjectClass::FixUp();
  const auto* model = VeskFindAncestorImplementing<IVeskBracingModel>(this);
  // Without a model there is no wall list to look the numbers up in, so the present links stay.
  if (!model) return;
  // With 5 walls, 1 to 5 are looked up, while 0 and 6 give null.
  const auto wallAt = [&](std::int32_t n) {
    return n >= 1 && n <= model->numberOfWallData() ? model->GetWallData(n) : nullptr;
  };
  p_FirstWall = wallAt(intersectionData.FirstWallNumber);
  p_SecondWall = wallAt(intersectionData.SecondWallNumber);
}

void VeskBracingIntersectionClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskBracingIntersectionClass*>(target);
  if (!to || to == this) return;
  // These setters mark the target only where a flag really differs; the two NodeOnLine setters at
  // the end store without marking.
  to->setFirstInLocked(firstInLocked());
  to->setFirstOutLocked(firstOutLocked());
  to->setSecondInLocked(secondInLocked());
  to->setSecondOutLocked(secondOutLocked());
  to->setToApply(toApply());
  to->setINodeOnLine(INodeOnLine());
  to->setJNodeOnLine(JNodeOnLine());
}
