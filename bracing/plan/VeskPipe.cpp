#include "VeskPipe.h"

#include <cmath>

#include "PlanItemDrawing.h"
#include "VeskCoordinateSystem.h"
#include "VeskDraftCommonSpan.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskFace.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "VeskOwnedChildren.h"
#include "VeskPen.h"
#include "VeskStoreValue.h"
#include "VeskSystemData.h"

VESK_CLASS_IMPL(VeskPipeClass, VeskSpanClass)

std::span<const char* const> VeskEnumNames(PipeTypeSet) {
  // The names stand in the order of the PipeTypeSet values, so a new type needs its name at the
  // same place.
  static const char* const names[] = {"ppt_Heating", "ppt_Sewerage", "ppt_Water"};
  return names;
}

VESK_LEVEL_SNAPSHOT(VeskPipeClass, VeskSpanClass, pipeData)
VESK_LEVEL_XML_FIELDS(VeskPipeClass, VeskSpanClass, pipeData, VeskPipeSaveDataType)

void VeskPipeClass::Changed() {
  SetModified();
  SetToRedraw();
}

// The stored value is passed by value: the packed record's doubles are
// not aligned for a reference.
bool VeskPipeClass::RealChanges(double stored, double value) {
  // NaN and infinity count as no change, so the size setters ignore them. From a stored 100, a
  // value of 100.0000005 is dropped and 100.001 is taken.
  return std::isfinite(value) && std::fabs(value - stored) > 1e-6;
}

void VeskPipeClass::setPipeType(PipeTypeSet value) {
  if (VeskStoreValue(pipeData.PipeType, value)) Changed();
}
void VeskPipeClass::setShapeType(ElementShapeTypeSet value) {
  if (VeskStoreValue(pipeData.ShapeType, value)) Changed();
}
void VeskPipeClass::setDepth(double value) {
  if (!RealChanges(pipeData.Depth, value)) return;
  pipeData.Depth = value;
  Changed();
}
void VeskPipeClass::setWidth(double value) {
  if (!RealChanges(pipeData.Width, value)) return;
  pipeData.Width = value;
  Changed();
}
void VeskPipeClass::setThickness(double value) {
  if (!RealChanges(pipeData.Thickness, value)) return;
  pipeData.Thickness = value;
  Changed();
}
void VeskPipeClass::setHoleShapeType(ElementShapeTypeSet value) {
  if (VeskStoreValue(pipeData.HoleShapeType, value)) Changed();
}
void VeskPipeClass::setHoleDepth(double value) {
  if (!RealChanges(pipeData.HoleDepth, value)) return;
  pipeData.HoleDepth = value;
  Changed();
}
void VeskPipeClass::setHoleWidth(double value) {
  if (!RealChanges(pipeData.HoleWidth, value)) return;
  pipeData.HoleWidth = value;
  Changed();
}

bool VeskPipeClass::IsPipeOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  return plan_drawing::EndsOnPlane(INode(), JNode(), plane, tolerance);
}

void VeskPipeClass::FixUpNodeReferences() { FixUpSpanEnds(*this); }

namespace {
const VeskPenClass* PipePen(const VeskSystemDataClass* systemData) {
  const VeskBracingSystemDataClass* bracing = systemData ? systemData->bracingSystemData() : nullptr;
  return bracing ? bracing->pipePen() : nullptr;
}
}  // namespace

TColor VeskPipeClass::PipeColour(const VeskSystemDataClass* systemData) const {
  return plan_drawing::ItemColour(selected(), systemData, PipePen(systemData), color());
}

void VeskPipeClass::UpdateFaceList(VeskFaceListClass& faceList) {
  auto face = std::make_unique<VeskFaceClass>(this);
  face->setFaceType(fct_For3D);
  // The section lies in the z = 0 plane, centred on the origin. A rectangle 100 wide and 60 deep
  // with thickness 10 has outer corners at 50 and 30 either side of the centre, and bore corners
  // at 40 and 20.
  const double w = width() / 2, d = depth() / 2, t = thickness();
  if (shapeType() != est_Circle) {
    for (const TPoint3D& p : {MakePoint3D(-w, -d, 0), MakePoint3D(-w, d, 0), MakePoint3D(w, d, 0),
                              MakePoint3D(w, -d, 0), MakePoint3D(-w, -d, 0)})
      face->CreateAndAddFacePoint(p);
    // The bridge to the inner outline, then the inner outline (the bore).
    face->CreateAndAddFacePoint(MakePoint3D(-w + t, -d + t, 0))->setLocked(true);
    for (const TPoint3D& p : {MakePoint3D(-w + t, -d + t, 0), MakePoint3D(w - t, -d + t, 0), MakePoint3D(w - t, d - t, 0),
                              MakePoint3D(-w + t, d - t, 0), MakePoint3D(-w + t, -d + t, 0)})
      face->CreateAndAddFacePoint(p)->setLocked(true);
  } else {
    // A circle uses the depth alone as its diameter; the width plays no part.
    AddArcPointsToFace(*face, false, false, 0, 0, 360, 0, d, false, 10);
    const double inner = d - t;
    // With depth 100 and thickness 10 the bore's radius is 40. At thickness 50 it is 0, so the
    // bore is left out and the section is solid.
    if (inner > 1e-6) {
      // The bridge runs from the outer circle in to the bore. The bore is swept from 0 to 360,
      // against the outer circle's 360 to 0, and the last point returns to the outer circle.
      face->CreateAndAddFacePoint(MakePoint3D(inner, 0, 0))->setIsHole(true);
      AddArcPointsToFace(*face, false, false, 0, 0, 0, 360, inner, true, 10);
      face->CreateAndAddFacePoint(MakePoint3D(d, 0, 0))->setIsHole(true);
    }
  }
  faceList.Add(std::move(face));
}

void VeskPipeClass::DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData,
                                VeskCoordinateSystemClass& plane) {
  const VeskDrawingPlaneSystemDataClass* view = plan_drawing::PlaneView(plane);
  if (view && !view->showPipe()) return;
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  if (!i || !j) return;
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  TVeskPen pen{0, 2, psSolid, pmCopy};
  const bool ghost = plan_drawing::ItemLinePen(systemData, PipePen(systemData), PipeColour(systemData), pen);
  canvas.setPen(pen);
  const TPointF pI = plane.GlobalToLocal(i->point()), pJ = plane.GlobalToLocal(j->point());
  DrawClickableLine(pb, pI, pJ, number(), ghost ? -1 : GetClickListIndex(), ghost ? nullptr : cadData);
  // Pipes share the label switch of the framing spans; a plane without view settings shows the
  // label.
  if (!view || view->showDraftSpanLabel()) {
    const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
    // Half the span length puts the label at the middle, 1500 along a 3000 pipe, before its own
    // offsets.
    plan_drawing::DrawSpanLabel(pb, pI, GetSpanAngleOnPlane(plane), spanLength() / 2, name(),
                                TPointF{float(labelHorizontalOffset()), float(labelVerticalOffset())},
                                DrawnSelected(settings, labelSelected()) ? settings.SelectedColor : TColor(0), number(), cadData);
  }
  canvas.setPen(oldPen);
}

void VeskPipeClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  gl.LoadName(displayListName());
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  if (!i || !j) return;
  // Pushed after the node check, so the early return leaves the matrix stack level.
  gl.PushMatrix();
  const TPoint3D at = i->point();
  gl.Translate(at.X * 0.001, at.Y * 0.001, at.Z * 0.001);
  const TPoint3D a = RotationAngles3D(i->point(), j->point());
  // Each turn works in the axes left by the one before, so the order Y, Z, X matters.
  gl.Rotate(a.Y, 0, 1, 0);
  gl.Rotate(a.Z, 0, 0, 1);
  gl.Rotate(a.X, 1, 0, 0);
  VeskSpanClass::BuildOpenGL(gl, settings);
  gl.PopMatrix();
}

void VeskPipeClass::PastePropertiesTo(VeskObjectClass* target, bool copyName) {
  VeskSpanClass::PastePropertiesTo(target, copyName);
  auto* to = dynamic_cast<VeskPipeClass*>(target);
  if (!to || to == this) return;
  to->setPipeType(pipeType());
  to->setShapeType(shapeType());
  to->setDepth(depth());
  to->setWidth(width());
  to->setThickness(thickness());
  to->setHoleShapeType(holeShapeType());
  to->setHoleDepth(holeDepth());
  to->setHoleWidth(holeWidth());
}
