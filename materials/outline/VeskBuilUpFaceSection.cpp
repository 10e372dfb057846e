/*
 * Holds a section built of face elements: it owns and draws them, unites their bounds, and saves
 * and restores them. The section hands drawing on to its elements, and each element draws its own
 * faces. SaveItObjects writes the elements, and RestoreObject sorts restored children back into
 * the element list by their class. The totals in the records are only carried through, as no code
 * here computes them.
 */
#include "VeskBuilUpFaceSection.h"

#include <algorithm>

#include "VeskDrawRoutines.h"
#include "VeskPaintBox.h"

VESK_CLASS_IMPL(VeskBuilUpFaceElementClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(VeskBuilUpFaceSectionClass, VeskSelectableObjectClass)

// ---------------------------------------------------------------------------
// Face element

VeskBuilUpFaceElementClass::VeskBuilUpFaceElementClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent) {}

// The faces are the element's data, set by its owner, not drawing data
// rebuilt from other fields: keep them.
bool VeskBuilUpFaceElementClass::UpdateDrawingPoints() { return true; }

// Has to create a VeskSectionFaceClass, because CreateAndAddSectionFace casts the result to that
// type without a check. The face list owns the new face.
VeskFaceClass* VeskBuilUpFaceElementClass::CreateAndAddFace() {
  return faceList().Add(std::make_unique<VeskSectionFaceClass>(this));
}

void VeskBuilUpFaceElementClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                        VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen savedPen = canvas.pen();
  const TVeskBrush savedBrush = canvas.brush();
  for (const auto& face : faceList()) {
    const FaceTypeSet type = face->faceType();
    if (type != fct_For2D && type != fct_For23D && type != fct_LineStrip && type != fct_For2DHole) continue;
    // Each face starts from the saved pen, so nothing but the colour changes and no setting
    // carries over from the face before.
    TVeskPen pen = savedPen;
    pen.Color = DrawPenColor(settings, selectedObject == this, GetFaceColor(settings, face.get()));
    canvas.setPen(pen);
    DrawFaceOnPaintBox(pb, false, *face, number(), GetClickListIndex(), cadData);
  }
  // The brush is put back as well: it is not set here, but DrawFaceOnPaintBox works on the same
  // canvas.
  canvas.setPen(savedPen);
  canvas.setBrush(savedBrush);
}

void VeskBuilUpFaceElementClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, faceElementData);
}

void VeskBuilUpFaceElementClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, faceElementData, "VeskBuilUpFaceElementClass");
}

// ---------------------------------------------------------------------------
// Face section

VeskBuilUpFaceSectionClass::VeskBuilUpFaceSectionClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent) {}

VeskBuilUpFaceElementClass* VeskBuilUpFaceSectionClass::CreateAndAddFaceElement() {
  return p_Elements.Add(std::make_unique<VeskBuilUpFaceElementClass>(this));
}

// Starts from the base class rectangle and only widens it; without elements that rectangle is
// returned unchanged. Bottom is the smaller y, as y runs upwards.
TVeskRectF VeskBuilUpFaceSectionClass::boundingRect() const {
  TVeskRectF r = VeskSelectableObjectClass::boundingRect();
  for (const auto& el : p_Elements) {
    const TVeskRectF e = el->boundingRect();
    r.Left = std::min(r.Left, e.Left);
    r.Right = std::max(r.Right, e.Right);
    r.Bottom = std::min(r.Bottom, e.Bottom);
    r.Top = std::max(r.Top, e.Top);
  }
  return r;
}

void VeskBuilUpFaceSectionClass::DrawTo(TVeskPaintBox& pb, const TVeskDrawSettings& settings,
                                        VeskObjectClass* selectedObject, VeskCADDataClass* cadData) {
  VeskSelectableObjectClass::DrawTo(pb, settings, selectedObject, cadData);
  for (const auto& el : p_Elements) el->DrawTo(pb, settings, selectedObject, cadData);
}

// Emptying the owning list destroys the elements, so pointers from CreateAndAddFaceElement or
// GetFaceElement must not be kept across this call or ClearLists.
void VeskBuilUpFaceSectionClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_Elements.Clear();
}

void VeskBuilUpFaceSectionClass::ClearLists() {
  VeskSelectableObjectClass::ClearLists();
  p_Elements.Clear();
}

void VeskBuilUpFaceSectionClass::SaveItObjects(VeskMemoryStream& stream) {
  for (const auto& el : p_Elements) el->SaveIt(stream);
  VeskSelectableObjectClass::SaveItObjects(stream);
}

void VeskBuilUpFaceSectionClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, faceSectionData);
}

// Reads in the order SaveIt writes: base class data first, then the record.
void VeskBuilUpFaceSectionClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, faceSectionData, "VeskBuilUpFaceSectionClass");
}

// The class is checked before release(), so the cast holds and ownership passes straight to the
// list. A null child or one of another class goes to the base class.
void VeskBuilUpFaceSectionClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  if (child && child->IsA(VeskBuilUpFaceElementClass::StaticClassInfo()))
    p_Elements.Add(
        std::unique_ptr<VeskBuilUpFaceElementClass>(static_cast<VeskBuilUpFaceElementClass*>(child.release())));
  else
    VeskSelectableObjectClass::RestoreObject(std::move(child));
}
