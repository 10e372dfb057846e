#include "DodeDizuMemberElement.h"

#include "DodeDizuStore.h"

VESK_CLASS_IMPL(DodeDizuMemberElementClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(DodeDizuingMemberElementClass, DodeDizuMemberElementClass)
VESK_CLASS_IMPL(VeskUpStandMemberElementClass, DodeDizuMemberElementClass)
VESK_CLASS_IMPL(VeskBackFillMemberElementClass, DodeDizuMemberElementClass)
VESK_CLASS_IMPL(VeskGroundSurfaceMemberElementClass, DodeDizuMemberElementClass)

DodeDizuMemberElementClass::DodeDizuMemberElementClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {
  CreateLists();
}

DodeDizuMemberElementClass::~DodeDizuMemberElementClass() = default;

void DodeDizuMemberElementClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_Node = std::make_unique<VeskNodeClass>(this);
}

#define DODEDIZU_ELEMENT_SETTER(setter, field)                                  \
  void DodeDizuMemberElementClass::setter(double value) {                       \
    if (!std::isfinite(value) || !DodeDizuDiffers(elementData.field, value)) return; \
    elementData.field = value;                                                  \
    SetToRedraw();                                                              \
  }
DODEDIZU_ELEMENT_SETTER(setDepth, Depth)
DODEDIZU_ELEMENT_SETTER(setWidth, Width)
DODEDIZU_ELEMENT_SETTER(setLength, Length)
#undef DODEDIZU_ELEMENT_SETTER

VESK_LEVEL_SNAPSHOT(DodeDizuMemberElementClass, VeskSelectableObjectClass, elementData)

void DodeDizuMemberElementClass::SaveItObjects(VeskMemoryStream& stream) {
  p_Node->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void DodeDizuMemberElementClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskNodeClass::StaticClassInfo())) {
    child->setParent(this);
    p_Node = TakeAs<VeskNodeClass>(child);
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}
