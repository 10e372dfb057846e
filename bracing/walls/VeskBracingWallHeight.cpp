/*
 * Joins the top and bottom edge of a wall leaf and passes saving, loading and pasting on to them.
 * Both edges are made in the constructor, so there is one of each before anything is loaded.
 * Loading swaps in a whole new edge, while pasting writes into the edges the target already has.
 */
#include "VeskBracingWallHeight.h"

#include "VeskOwnedChildren.h"

VESK_CLASS_IMPL(VeskBracingWallHeightClass, VeskObjectClass)
VESK_CLASS_IMPL(VeskBracingOutWallHeightClass, VeskBracingWallHeightClass)
VESK_CLASS_IMPL(VeskBracingInWallHeightClass, VeskBracingWallHeightClass)

VeskBracingWallHeightClass::VeskBracingWallHeightClass(VeskObjectClass* parent)
    : VeskObjectClass(parent),
      p_TopEdge(std::make_unique<VeskBracingWallTopEdgeClass>(this)),
      p_BottomEdge(std::make_unique<VeskBracingWallBottomEdgeClass>(this)) {}

void VeskBracingWallHeightClass::SaveItObjects(VeskMemoryStream& stream) {
  p_TopEdge->SaveIt(stream);
  p_BottomEdge->SaveIt(stream);
  VeskObjectClass::SaveItObjects(stream);
}

void VeskBracingWallHeightClass::SaveXMLObjects(VeskXMLWriter& writer, VeskProgressClass* progress) {
  p_TopEdge->SaveToXML(writer);
  p_BottomEdge->SaveToXML(writer);
  VeskObjectClass::SaveXMLObjects(writer, progress);
}

void VeskBracingWallHeightClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskBracingWallTopEdgeClass::StaticClassInfo())) {
    // The parent is set while child still holds the edge, before TakeAs moves it out. The
    // assignment destroys the former edge, so pointers taken earlier from topEdge become invalid.
    child->setParent(this);
    p_TopEdge = TakeAs<VeskBracingWallTopEdgeClass>(child);
  } else if (child && child->IsA(VeskBracingWallBottomEdgeClass::StaticClassInfo())) {
    child->setParent(this);
    p_BottomEdge = TakeAs<VeskBracingWallBottomEdgeClass>(child);
  } else {
    VeskObjectClass::RestoreObject(std::move(child));
  }
}

void VeskBracingWallHeightClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskObjectClass::PastePropertiesTo(target, copyName);
  // The cast is to the shared base, so the heights of an outer leaf can be pasted onto an inner
  // one.
  auto* to = dynamic_cast<VeskBracingWallHeightClass*>(target);
  if (!to || to == this) return;
  p_TopEdge->PastePropertiesTo(to->topEdge(), copyName);
  p_BottomEdge->PastePropertiesTo(to->bottomEdge(), copyName);
}
