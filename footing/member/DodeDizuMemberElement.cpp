/*
 * Turns a footing's plan outline into the solid blocks of the 3D view. UpdateDrawingPoints asks
 * the parent footing for its type and plan sizes and lays the outline in mm; UpdateFacePoints then
 * copies that outline into top, bottom and side faces in metres, so the outline has to exist
 * first. The block's own Length sets how far the body reaches below its node, while the plan sizes
 * come from the parent. The ground surface block adds a second outline that leaves room for the
 * footing. Each block owns its node, which is saved and restored with it.
 */
#include "DodeDizuMemberElement.h"

#include "DodeDizuMember.h"
#include "DodeDizuStore.h"
#include "VeskFace.h"

VESK_CLASS_IMPL(DodeDizuMemberElementClass, VeskSelectableObjectClass)
VESK_CLASS_IMPL(DodeDizuingMemberElementClass, DodeDizuMemberElementClass)
VESK_CLASS_IMPL(VeskUpStandMemberElementClass, DodeDizuMemberElementClass)
VESK_CLASS_IMPL(VeskBackFillMemberElementClass, DodeDizuMemberElementClass)
VESK_CLASS_IMPL(VeskGroundSurfaceMemberElementClass, DodeDizuMemberElementClass)

DodeDizuMemberElementClass::DodeDizuMemberElementClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {
  // In a constructor this call reaches this class's version even for derived blocks, so the node
  // exists once construction ends.
  CreateLists();
}

DodeDizuMemberElementClass::~DodeDizuMemberElementClass() = default;

void DodeDizuMemberElementClass::CreateLists() {
  VeskSelectableObjectClass::CreateLists();
  p_Node = std::make_unique<VeskNodeClass>(this);
}

// The generated setters ignore NaN, infinity and values that do not differ from the stored one, so
// a redraw is requested just for a real change.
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
  // A restored node is recognised by its class and replaces the one made in CreateLists, with this
  // block as its new parent and owner. Other children, and a null pointer, go on to the base
  // class.
  if (child && child->IsA(VeskNodeClass::StaticClassInfo())) {
    child->setParent(this);
    p_Node = TakeAs<VeskNodeClass>(child);
    return;
  }
  VeskSelectableObjectClass::RestoreObject(std::move(child));
}

// ---- faces ----

bool DodeDizuMemberElementClass::PlanOfFooting(ElementShapeTypeSet& type, double& across, double& along) const {
  // If the parent is not a footing, the result is false and the output arguments keep the caller's
  // values.
  const auto* footing = dynamic_cast<const DodeDizuMemberClass*>(parent());
  if (!footing) return false;
  type = footing->footingType();
  across = footing->sectionAcross();
  along = footing->sectionAlong();
  return true;
}

bool DodeDizuMemberElementClass::UpdateDrawingPoints() {
  VeskSelectableObjectClass::UpdateDrawingPoints();
  ElementShapeTypeSet type = est_Square;
  double across = 0, along = 0;
  // Without a footing as parent no outline is added, yet the update still counts as done.
  if (PlanOfFooting(type, across, along)) AddFootingOutline(*CreateAndAddFace(), type, across, along);
  setUpdateFacePoints(true);
  return true;
}

bool VeskGroundSurfaceMemberElementClass::UpdateDrawingPoints() {
  DodeDizuMemberElementClass::UpdateDrawingPoints();
  ElementShapeTypeSet type = est_Square;
  double across = 0, along = 0;
  if (!PlanOfFooting(type, across, along)) return true;
  const bool compact = type == est_Circle || type == est_Square;
  // The ground is twice the larger plan size: a strip of 1000 by 3000 gives e = 6000, reaching
  // from −3000 to 3000 in x and from 0 to 3000 in y.
  const double e = 2 * (compact ? across : std::fmax(across, along));
  VeskFaceClass* ground = CreateAndAddFace();
  // Covers just the half with y of 0 or more, which lies behind the node once the footing's 3D
  // view has turned the block.
  for (const auto& [x, y] : {std::pair{-e / 2, 0.0}, {-e / 2, e / 2}, {e / 2, e / 2}, {e / 2, 0.0}})
    ground->CreateAndAddFacePoint(MakePoint3D(x, y, 0));
  if (type == est_Circle) {
    // The inner edge of the same outline: a half circle here, or three sides of the plan in the
    // other branch, so the ground stops at the footing.
    AddArcPointsToFace(*ground, false, false, 0, 0, 0, 180, across / 2, false, 10);
  } else {
    const double w = across / 2;
    const double b = (type == est_Square ? across : along) / 2;
    for (const auto& [x, y] : {std::pair{w, 0.0}, {w, b}, {-w, b}, {-w, 0.0}})
      ground->CreateAndAddFacePoint(MakePoint3D(x, y, 0));
  }
  // Repeats the first point to close the outline. UpdateFacePoints joins neighbouring points
  // without linking the last to the first, so the final side would be missing without it.
  ground->CreateAndAddFacePoint(MakePoint3D(-e / 2, 0, 0));
  return true;
}

bool DodeDizuMemberElementClass::UpdateFacePoints() {
  VeskSelectableObjectClass::UpdateFacePoints();
  const double length = elementData.Length;
  for (const auto& face : faceList()) {
    if (face->faceType() != fct_For3D && face->faceType() != fct_For23D) continue;
    if (face->dummy() || face->numberOfFacePoints() < 2) continue;
    // The outline is wound the other way round for the 3D view.
    auto* top = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    face->PastePropertiesTo(top, false);
    top->ReversePointsOrder();
    auto* bottom = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
    top->PastePropertiesTo(bottom, false);
    // The copy moves down while its points are still in mm, as length is; scaling to metres comes
    // after the sides are built. Reversing it again makes it face away from the top.
    bottom->Translate(MakePoint3D(0, 0, -length));
    bottom->ReversePointsOrder();
    const int n = top->numberOfFacePoints();
    // Points are numbered from 1, and each neighbouring pair gives one side, so n points make n −
    // 1 sides. A closed rectangle of five points gets four.
    for (int i = 1; i < n; ++i) {
      const TPoint3D a = top->GetFacePoint(i)->point();
      const TPoint3D b = top->GetFacePoint(i + 1)->point();
      auto* side = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
      side->setFaceMaterialType(face->faceMaterialType());
      for (const TPoint3D& p : {b, a, MakePoint3D(a.X, a.Y, a.Z - length), MakePoint3D(b.X, b.Y, b.Z - length)})
        side->CreateAndAddFacePoint(MakePoint3D(p.X * 0.001, p.Y * 0.001, p.Z * 0.001));
    }
    top->ScalePoints(0.001);
    bottom->ScalePoints(0.001);
  }
  return true;
}

TColor DodeDizuMemberElementClass::GetFaceColor(const TVeskDrawSettings&, const VeskFaceClass*) const {
  // One colour serves the whole block, whatever the settings or the face asked about.
  return p_FaceColour;
}
