/*
 * Keeps the lines of a wall leaf's wire frame, from their creation to saving and restoring. New
 * lines come from the virtual MakeSolidLine, so outer and inner leaves each get their own line
 * class through the same CreateAndAddSolidLine. The leaf's list owns them.
 */
#include "VeskBracingCommonWallData.h"

#include "VeskOwnedChildren.h"

VESK_CLASS_IMPL(VeskBracingWallSolidLineClass, VeskSolidLineClass)
VESK_CLASS_IMPL(VeskBracingOutWallSolidLineClass, VeskBracingWallSolidLineClass)
VESK_CLASS_IMPL(VeskBracingInWallSolidLineClass, VeskBracingWallSolidLineClass)
VESK_CLASS_IMPL(VeskBracingCommonWallDataClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(VeskBracingOutWallDataClass, VeskBracingCommonWallDataClass)
VESK_CLASS_IMPL(VeskBracingInWallDataClass, VeskBracingCommonWallDataClass)

VESK_LEVEL_SNAPSHOT(VeskBracingCommonWallDataClass, VeskSelectableObjectClass, leafData)

std::unique_ptr<VeskBracingWallSolidLineClass> VeskBracingCommonWallDataClass::MakeSolidLine() {
  return std::make_unique<VeskBracingWallSolidLineClass>(this);
}
std::unique_ptr<VeskBracingWallSolidLineClass> VeskBracingOutWallDataClass::MakeSolidLine() {
  return std::make_unique<VeskBracingOutWallSolidLineClass>(this);
}
std::unique_ptr<VeskBracingWallSolidLineClass> VeskBracingInWallDataClass::MakeSolidLine() {
  return std::make_unique<VeskBracingInWallSolidLineClass>(this);
}

VeskBracingWallSolidLineClass* VeskBracingCommonWallDataClass::CreateAndAddSolidLine() {
  VeskBracingWallSolidLineClass* line = p_Lines.Add(MakeSolidLine());
  // The count already includes the new line, so numbers start at 1, and start there again after
  // ClearSolidLines.
  line->setNumber(p_Lines.count());
  return line;
}

void VeskBracingCommonWallDataClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_Lines.Clear();
}

void VeskBracingCommonWallDataClass::SaveItObjects(VeskMemoryStream& stream) {
  VeskSaveItems(p_Lines, stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskBracingCommonWallDataClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // VeskTakeChild moves the child into the list only when it is a line; otherwise the child is
  // still held here and passes on to the base class.
  if (!VeskTakeChild(p_Lines, child, this)) VeskSelectableObjectClass::RestoreObject(std::move(child));
}
