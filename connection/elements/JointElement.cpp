/*
 * Turns the flat outlines of joint pieces into closed 3D bodies, colours them and saves their
 * record. UpdateFacePoints asks the derived class for its cutting planes and passes them to
 * ExtrudeJointOutlines, which works in millimetres and stores faces in metres. Colours depend on
 * the settings that BuildOpenGL holds for the length of its call.
 */
#include "JointElement.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "SteelData.h"
#include "SteelMaterialSize.h"
#include "VeskFace.h"
#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskPlane.h"
#include "JointWeldSection.h"
#include "VeskSystemData.h"
#include "ZoziRuvururJoint.h"
#include "ZoziRuvururMember.h"
#include "ZoziRuvururSystemData.h"

VESK_CLASS_IMPL(JointElementClass, VeskSelectableObjectClass)

JointSection JointSectionOf(const SteelDataClass* steel) {
  JointSection s;
  const SteelMaterialSizeClass* size = steel ? steel->materialSize() : nullptr;
  // Without a size or a material the section stays unset with zero sizes, so callers can calculate
  // with it without testing pointers.
  if (!size || !steel->material()) return s;
  s.isSet = true;
  s.kind = size->typeOfSteel();
  s.D = size->depth();
  s.B = size->width();
  s.tf = size->flange_thk();
  s.tw = size->web_thk();
  s.r = size->rootRadius();
  return s;
}

double JointSafeCos(double degrees) {
  const double c = CosDeg(degrees);
  // The sign is kept. At 90 degrees the result is 1e-9, so a 10 mm plate divided by it gives 1e10
  // and not infinity.
  if (std::fabs(c) > 1e-9) return c;
  return c < 0 ? -1e-9 : 1e-9;
}

JointElementClass::JointElementClass(VeskObjectClass* parent) : VeskSelectableObjectClass(parent) {}

void JointElementClass::ApplyStartCuttingPlane(VeskPlaneClass&) const {}
void JointElementClass::ApplyEndCuttingPlane(VeskPlaneClass&) const {}

ZoziRuvururJointClass* JointElementClass::joint() const { return GetParent<ZoziRuvururJointClass>(); }
ZoziRuvururMemberClass* JointElementClass::member() const { return GetParent<ZoziRuvururMemberClass>(); }

void JointElementClass::SetCuttingPlane(VeskPlaneClass& plane, double angle, const TPoint3D& origin) {
  // A unit normal; an angle of 0 gives (-1, 0, 0), a square cut.
  plane.setNormal(MakePoint3D(-CosDeg(angle), -SinDeg(angle), 0));
  plane.setOrigin(origin);
}

void JointElementClass::AddPoint(VeskFaceClass& face, double x, double y) {
  face.CreateAndAddFacePoint(MakePoint3D(x, y, 0));
}

VeskFaceClass* JointElementClass::AddRectangleOutline() {
  VeskFaceClass* f = CreateAndAddFace();
  const double w = elementData.Width, d = elementData.Depth;
  AddPoint(*f, 0, 0);
  AddPoint(*f, w, 0);
  AddPoint(*f, w, -d);
  AddPoint(*f, 0, -d);
  // The closing point gives the fourth side, as the extrusion joins each point only to the next.
  AddPoint(*f, 0, 0);
  return f;
}

bool JointElementClass::UpdateFacePoints() {
  const bool result = VeskSelectableObjectClass::UpdateFacePoints();
  const TVeskRectF bounds = boundingRect();
  // A cut needs its flag and an angle or offset above 1e-6. Otherwise the plane is not asked for
  // and the end is a plain square cap.
  const bool cutStart = elementData.INodeCutting &&
                        (std::fabs(elementData.ICuttingAngle) > 1e-6 || std::fabs(elementData.INodeOffset) > 1e-6);
  const bool cutEnd = elementData.JNodeCutting &&
                      (std::fabs(elementData.JCuttingAngle) > 1e-6 || std::fabs(elementData.JNodeOffset) > 1e-6);
  VeskPlaneClass startPlane(nullptr), endPlane(nullptr);
  if (cutStart) ApplyStartCuttingPlane(startPlane);
  if (cutEnd) ApplyEndCuttingPlane(endPlane);
  ExtrudeJointOutlines(*this, bounds, elementData.Length, elementData.TranslateX, cutStart ? &startPlane : nullptr,
                       cutEnd ? &endPlane : nullptr);
  return result;
}

void ExtrudeJointOutlines(VeskSelectableObjectClass& piece, const TVeskRectF& bounds, double L, bool centre,
                          const VeskPlaneClass* startPlane, const VeskPlaneClass* endPlane) {
  const bool cutStart = startPlane != nullptr, cutEnd = endPlane != nullptr;
  auto metres = [](const TPoint3D& p) { return MakePoint3D(p.X * 0.001, p.Y * 0.001, p.Z * 0.001); };
  for (const auto& outline : piece.faceList()) {
    if (outline->faceType() != fct_For3D && outline->faceType() != fct_For23D) continue;
    if (outline->dummy()) continue;
    // A working copy is shifted and turned, so the flat outline stays as it is for the next
    // rebuild.
    VeskFaceClass work(nullptr);
    outline->PastePropertiesTo(&work, false);
    // Shifts by half the width, which centres an outline that starts at x = 0: a width of 200 then
    // runs from -100 to 100.
    if (centre) work.Translate(MakePoint3D(-(bounds.Right - bounds.Left) / 2, 0, 0));
    // Stands the outline upright across X, the direction of the extrusion; y is unchanged.
    work.RotateY(-90);

    // Per outline point its place on either cap; a cut plane that a point's
    // line misses leaves that point out, and the sides next to it with it.
    const int n = work.numberOfFacePoints();
    std::vector<std::optional<TPoint3D>> atStart(n), atEnd(n);
    std::vector<bool> dummy(n);
    for (int i = 0; i < n; ++i) {
      const VeskFacePointClass* p = work.GetFacePoint(i + 1);
      const TPoint3D q = p->point();
      dummy[i] = p->dummy();
      // The second point only gives the line its direction along X; the 100 is no size of the
      // piece.
      const VeskLineClass ray(nullptr, q, MakePoint3D(q.X + 100, q.Y, q.Z));
      TPoint3D hit;
      // A square end keeps dummy points, while a cut end leaves them without a place.
      if (!cutStart)
        atStart[i] = metres(q);
      else if (!p->dummy() && startPlane->IntersectWithLine(ray, hit))
        atStart[i] = metres(hit);
      if (!cutEnd)
        atEnd[i] = metres(MakePoint3D(q.X + L, q.Y, q.Z));
      else if (!p->dummy() && endPlane->IntersectWithLine(ray, hit))
        atEnd[i] = metres(hit);
    }
    auto addCap = [&](const std::vector<std::optional<TPoint3D>>& points, bool end) {
      int count = 0;
      for (const auto& p : points) count += p.has_value();
      if (count < 3) return;  // a cap that lost its area is not drawn
      auto* cap = piece.allFacesList().Add(std::make_unique<VeskFaceClass>(&piece));
      cap->setFaceType(fct_For3D);
      cap->setFaceMaterialType(outline->faceMaterialType());
      for (int i = 0; i < n; ++i)
        if (points[i]) cap->CreateAndAddFacePoint(*points[i])->setDummy(dummy[i]);
      // The two caps face opposite ways, so the end cap needs the reverse point order.
      if (end) {
        cap->ReversePointsOrder();
        cap->setIsReverseed(true);
      }
    };
    addCap(atStart, false);
    addCap(atEnd, true);
    for (int b = 0; b + 1 < n; ++b) {
      // No side starts at a dummy point.
      if (dummy[b]) continue;
      if (!atStart[b] || !atStart[b + 1] || !atEnd[b] || !atEnd[b + 1]) continue;
      // Dropped only when both edges have shrunk to a point, within a thousandth of a millimetre.
      // If just one has, the side is still a triangle with an area.
      if (Distance3D(*atStart[b], *atStart[b + 1]) <= 1e-6 && Distance3D(*atEnd[b], *atEnd[b + 1]) <= 1e-6) continue;
      auto* side = piece.allFacesList().Add(std::make_unique<VeskFaceClass>(&piece));
      side->setFaceType(fct_For3D);
      side->setFaceMaterialType(outline->faceMaterialType());
      // Goes round the side, back along the start edge and forward along the end edge; another
      // order would cross the quadrilateral over itself.
      for (const TPoint3D& p : {*atStart[b + 1], *atStart[b], *atEnd[b], *atEnd[b + 1]}) side->CreateAndAddFacePoint(p);
    }
  }
}

TColor JointElementClass::SectionColor(const SteelDataClass* steel, const TVeskDrawSettings& draw) {
  const SteelMaterialSizeClass* size = steel ? steel->materialSize() : nullptr;
  return size ? size->Get3DColor(draw) : JointElementFallbackColor;
}

TColor JointElementClass::PieceColor(const ZoziRuvururSystemDataClass*, const TVeskDrawSettings& draw,
                                     const VeskFaceClass* face) const {
  return VeskSelectableObjectClass::GetFaceColor(draw, face);
}

TColor JointElementClass::GetFaceColor(const TVeskDrawSettings& settings, const VeskFaceClass* face) const {
  // The weld mark is tested first, so an override of PieceColor has no effect on a weld.
  return p_Weld ? JointWeldColor(p_Settings) : PieceColor(p_Settings, settings, face);
}

void JointElementClass::BuildOpenGL(IVeskOpenGL& gl, const ZoziRuvururSystemDataClass* settings) {
  // The colours are read while the list is compiled, inside this call only.
  p_Settings = settings;
  const VeskSystemDataClass* system = settings ? settings->GetParent<VeskSystemDataClass>() : nullptr;
  VeskSelectableObjectClass::BuildOpenGL(gl, VeskDrawSettingsFrom(system));
  // The pointer is borrowed. Clearing it keeps a later colour query from reaching settings that
  // may no longer exist.
  p_Settings = nullptr;
}

void JointElementClass::SaveIt(VeskMemoryStream& stream) {
  // The base part comes first and the record second; RestoreIt reads in the same order. The weld
  // mark is not in the stream, it comes from the constructor.
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, elementData);
}

void JointElementClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, elementData, "JointElementClass");
}
