/*
 * Extrudes an element's cross-section into 3D faces between a start and an end plane.
 * UpdateFacePoints gets both planes from the Apply methods, projects each section point along X
 * onto them, then joins the two resulting outlines with side faces. The dimensions are saved after
 * the base class's data and must be read back in that order.
 */
#include "VeskSectionElement.h"

#include "VeskLine.h"
#include "VeskMaths.h"
#include "VeskPlane.h"

VESK_CLASS_IMPL(VeskSelectableElementClass, VeskSelectableObjectClass)

VeskSelectableElementClass::VeskSelectableElementClass(VeskObjectClass* parent)
    : VeskSelectableObjectClass(parent) {}

// The plane passes through the section edge that the cut is aligned to; with no top, bottom, left
// or right alignment that coordinate stays 0. Z takes the opposite sign of Left and Right because
// width runs along -Z.
void VeskSelectableElementClass::ApplyCuttingPlane(VeskPlaneClass& plane, const VeskCuttingPlaneClass& cut,
                                                   double x) const {
  const TVeskRectF r = boundingRect();
  double y = 0, z = 0;
  if (cut.VAlignement() == va_Top) y = r.Top;
  if (cut.VAlignement() == va_Bottom) y = r.Bottom;
  if (cut.HAlignement() == ha_Left) z = -r.Left;
  if (cut.HAlignement() == ha_Right) z = -r.Right;
  plane.setNormal(cut.planeNormal()->normalPoint());
  plane.setOrigin(MakePoint3D(x, y, z));
}

void VeskSelectableElementClass::ApplyStartCuttingPlane(VeskPlaneClass& plane) const {
  if (!p_ICuttingPlane) {
    plane.setNormal(TPoint3D{-1, 0, 0});
    plane.setOrigin(TPoint3D{});
    return;
  }
  ApplyCuttingPlane(plane, *p_ICuttingPlane, -p_ICuttingPlane->offset());
}

void VeskSelectableElementClass::ApplyEndCuttingPlane(VeskPlaneClass& plane) const {
  if (!p_JCuttingPlane) {
    plane.setNormal(TPoint3D{1, 0, 0});
    plane.setOrigin(MakePoint3D(elementData.Length, 0, 0));
    return;
  }
  // A positive offset moves either plane outwards: with Length 3000 and offset 20 the start lies
  // at x = -20 and the end at 3020.
  ApplyCuttingPlane(plane, *p_JCuttingPlane, p_JCuttingPlane->offset() + elementData.Length);
}

bool VeskSelectableElementClass::UpdateFacePoints() {
  const bool result = VeskSelectableObjectClass::UpdateFacePoints();
  VeskPlaneClass startPlane(nullptr);
  VeskPlaneClass endPlane(nullptr);
  ApplyStartCuttingPlane(startPlane);
  ApplyEndCuttingPlane(endPlane);
  const TVeskRectF r = boundingRect();
  for (const auto& face : faceList()) {
    if ((face->faceType() != fct_For3D && face->faceType() != fct_For23D) || face->dummy()) continue;
    VeskFaceClass section(nullptr);
    face->PastePropertiesTo(&section, false);
    // Works on the copy, leaving the source face as drawn. Left 0, Right 90, Bottom 0 and Top 240
    // give a shift of (-45, -120).
    section.Translate(MakePoint3D(-(double(r.Right) - r.Left) / 2, -(double(r.Top) - r.Bottom) / 2, 0));
    section.RotateY(-90);
    auto addFace = [&] {
      auto* f = allFacesList().Add(std::make_unique<VeskFaceClass>(this));
      f->setFaceMaterialType(face->faceMaterialType());
      f->setColor(face->color());
      return f;
    };
    VeskFaceClass* startFace = addFace();
    VeskFaceClass* endFace = addFace();
    // The section's points carry their marks (visible, hole) from the source.
    int sourceIndex = 0;
    for (const auto& p : section.points()) {
      // Counts dummy points too, since GetFacePoint numbers from 1 over the whole source list.
      ++sourceIndex;
      if (p->dummy()) continue;
      const VeskLineClass line(nullptr, p->point(), AddPoint3D(p->point(), TPoint3D{100, 0, 0}));
      TPoint3D a, b;
      // A point whose line misses either plane is left out of both faces, so
      // that the two faces keep pairing their points.
      if (!startPlane.IntersectWithLine(line, a) || !endPlane.IntersectWithLine(line, b)) continue;
      VeskFacePointClass* source = face->GetFacePoint(sourceIndex);
      source->PasteDrawPropertiesTo(startFace->CreateAndAddFacePoint(ScalePoint3D(a, 0.001)));
      source->PasteDrawPropertiesTo(endFace->CreateAndAddFacePoint(ScalePoint3D(b, 0.001)));
    }
    // No side joins the last point to the first, so an outline gets its closing side only if it
    // repeats its first point.
    for (int g = 1; g < startFace->numberOfFacePoints(); ++g) {
      const VeskFacePointClass* s0 = startFace->GetFacePoint(g);
      const VeskFacePointClass* s1 = startFace->GetFacePoint(g + 1);
      const TPoint3D e0 = endFace->GetFacePoint(g)->point(), e1 = endFace->GetFacePoint(g + 1)->point();
      // Skipped only when both ends have no length; an edge collapsed at one end still gets its
      // side.
      if (Distance3D(s0->point(), s1->point()) <= 1e-6 && Distance3D(e0, e1) <= 1e-6) continue;
      if (!s0->visible() || !s1->visible()) continue;
      VeskFaceClass* side = addFace();
      // Runs the start edge backwards, so that faces sharing an edge pass it in opposite
      // directions.
      for (const TPoint3D& q : {s1->point(), s0->point(), e0, e1}) side->CreateAndAddFacePoint(q);
    }
    // Must follow the side loop, which pairs start and end points by number.
    endFace->ReversePointsOrder();
  }
  return result;
}

void VeskSelectableElementClass::SaveIt(VeskMemoryStream& stream) {
  VeskSelectableObjectClass::SaveIt(stream);
  WriteSaveRecord(stream, elementData);
}

void VeskSelectableElementClass::RestoreIt(VeskObjectClass* parent, VeskMemoryStream& stream) {
  VeskSelectableObjectClass::RestoreIt(parent, stream);
  ReadSaveRecord(stream, elementData, "VeskSelectableElementClass");
}
