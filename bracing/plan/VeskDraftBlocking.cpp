/*
 * Draws blocking and construction lines between two nodes, on a plan plane and in 3D, and finds
 * points along a construction line. Blocking with a material becomes a body: the matrix is moved
 * to node I, turned to the direction of the span and shifted by the alignment and offset before
 * the section is drawn. Blocking without a material, like a construction line, is drawn as a thin
 * line from a VeskSolidLineClass object. The plan drawings and the blocking body need both nodes
 * and draw nothing without them.
 */
#include "VeskDraftBlocking.h"

#include <cmath>

#include "PlanItemDrawing.h"
#include "VeskBracingModel.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskFont.h"
#include "VeskMaths.h"
#include "VeskOpenGLInterface.h"
#include "VeskPen.h"
#include "VeskSystemData.h"

VESK_CLASS_IMPL(VeskDraftBlockingClass, VeskDraftCommonSpanClass)
VESK_CLASS_IMPL(VeskConstructionSpanClass, VeskCommonSpanClass)



namespace {

// Starts from the canvas's present font and leaves the changed one set when it returns. cadData is
// only tested: without it the font stays as it was.
void UseCADFont(TVeskPaintBox& pb, const VeskSystemDataClass* systemData, VeskCADDataClass* cadData) {
  if (!cadData || !systemData || !systemData->systemCADFont()) return;
  QFont font = pb.canvas().font();
  systemData->systemCADFont()->PasteDataTo(font);
  pb.canvas().setFont(font);
}

}  // namespace

// ---------------------------------------------------------------------------
// Blocking

void VeskDraftBlockingClass::DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                         VeskCADDataClass* cadData, VeskCoordinateSystemClass& plane) {
  const VeskDrawingPlaneSystemDataClass* view = plan_drawing::PlaneView(plane);
  // A plane without view settings still shows the blocking; only a view that switches draft spans
  // off hides it.
  if (view && !view->showDraftSpan()) return;
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  if (!i || !j) return;
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  UseCADFont(pb, systemData, cadData);
  // Colour values run blue, green, red from the high byte, so 0x0000FF is red and 0xFF0000 is
  // blue. A red or blue span state goes before the selection colour, which GetDrawColor can give
  // only in the other states.
  const TColor colour = spanState() == sst_Red    ? TColor(0x0000FF)
                        : spanState() == sst_Blue ? TColor(0xFF0000)
                                                  : GetDrawColor(settings);
  plan_drawing::DrawMemberOnPlane(pb, *this, systemData, cadData, plane, colour, true);
}

void VeskDraftBlockingClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  BuildBody(gl, settings, 1.0);
}

void VeskDraftBlockingClass::BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* systemData) {
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  BuildBody(gl, settings, LineDiameterOf(systemData));
  // BuildBody has popped its matrices by now, so the label is placed in model coordinates. The
  // raise is the same product that BuildFacingLabel3D uses as text height, which lifts the label
  // by one text height along Z.
  if (INode() && JNode() && plan_drawing::BracingView(systemData).ShowDraftSpanLabel3D)
    BuildFacingLabel3D(gl, settings, description(), clBlack, settings.LabelSize * gl.GetDotSize());
}

void VeskDraftBlockingClass::BuildBody(IVeskOpenGL& gl, const TVeskDrawSettings& settings, double lineDiameter) {
  gl.LoadName(displayListName());
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  if (!i || !j) return;
  // Brings the outline up to date before either branch below draws.
  RecalculateDrawingData();
  if (!materialData()) {
    VeskDraftCommonSpanClass::BuildOpenGL(gl, settings);
    BuildThinLine(gl, settings, *solidLine(), GetFaceColor(settings, nullptr), selected(), lineDiameter);
    return;
  }
  gl.PushMatrix();
  const TVeskRectF r = sectionRect();
  const double w = std::fabs(double(r.Right) - r.Left), hs = std::fabs(double(r.Top) - r.Bottom);
  TPoint3D at = i->point();
  // A global offset is added before the rotations and so follows the model axes; otherwise it
  // joins the shift below and follows the member's own axes.
  if (globalOffset()) at = AddPoint3D(at, offset());
  // Millimetres become thousands of millimetres in the scene: X 2500 is drawn at 2.5.
  gl.Translate(at.X * 0.001, at.Y * 0.001, at.Z * 0.001);
  const TPoint3D a = RotationAngles3D(i->point(), j->point());
  // Each rotation acts in the axes left by the one before, so the body is turned about X first,
  // then Z, then Y. Another order would misdirect a sloping member.
  gl.Rotate(a.Y, 0, 1, 0);
  gl.Rotate(a.Z, 0, 0, 1);
  gl.Rotate(a.X, 1, 0, 0);
  TPoint3D shift{};
  // The shift is in the member's axes, so it has to follow the rotations. A section 45 wide and
  // 190 high with va_Top and ha_Left moves by -95 in Y and -22.5 in Z. BuildEdgeLines uses the
  // same signs, and the two must agree or the outline leaves the body.
  if (VAlignementType() == va_Top) shift.Y = float(-hs / 2);
  if (VAlignementType() == va_Bottom) shift.Y = float(hs / 2);
  if (HAlignementType() == ha_Left) shift.Z = float(-w / 2);
  if (HAlignementType() == ha_Right) shift.Z = float(w / 2);
  if (!globalOffset()) shift = AddPoint3D(shift, offset());
  gl.Translate(shift.X * 0.001, shift.Y * 0.001, shift.Z * 0.001);
  gl.PushMatrix();
  VeskDraftCommonSpanClass::BuildOpenGL(gl, settings);
  BuildSectionDrawings(gl, settings);
  gl.PopMatrix();
  gl.PopMatrix();
}

// ---------------------------------------------------------------------------
// Construction lines

VeskConstructionSpanClass::VeskConstructionSpanClass(VeskObjectClass* parent)
    : VeskCommonSpanClass(parent), p_SolidLine(std::make_unique<VeskSolidLineClass>(this)) {}

VeskConstructionSpanClass::~VeskConstructionSpanClass() = default;

TPoint3D VeskConstructionSpanClass::CalcMidCoordinate() const { return GetPoint3DOnSpan(true, 0.5); }

TPoint3D VeskConstructionSpanClass::GetPoint3DOnSpan(bool fromI, double ratio) const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  // With one node its point is the answer, with none the zero point.
  if (!i || !j) return i ? i->point() : j ? j->point() : TPoint3D{};
  // On a 4000 mm line, ratio 0.25 from J becomes 0.75 from I, which is 3000 mm from I. The ratio
  // is not limited, so a value outside 0 to 1 gives a point beyond the ends.
  const double r = fromI ? ratio : 1.0 - ratio;
  const TPoint3D a = i->point(), b = j->point();
  return MakePoint3D(a.X + (double(b.X) - a.X) * r, a.Y + (double(b.Y) - a.Y) * r, a.Z + (double(b.Z) - a.Z) * r);
}

bool VeskConstructionSpanClass::IsPointOnSpan(const TPoint3D& point, double tolerance) const {
  const VeskNodeClass* i = INode();
  const VeskNodeClass* j = JNode();
  // The comparison is strict: a distance equal to the tolerance is not on the span, and a
  // tolerance of 0 matches nothing.
  return i && j && VeskLineClass(nullptr, i->point(), j->point()).PointDistanceFromLineSegment(point) < tolerance;
}

bool VeskConstructionSpanClass::IsSpanOnPlane(const VeskPlaneClass* plane, double tolerance) const {
  return plan_drawing::EndsOnPlane(INode(), JNode(), plane, tolerance);
}

namespace {
const VeskPenClass* ConstructionLinePen(const VeskSystemDataClass* systemData) {
  // A null pen is a normal result here, as when there are no settings, and it is handed on to
  // ItemColour and ItemLinePen.
  const VeskBracingSystemDataClass* bracing = systemData ? systemData->bracingSystemData() : nullptr;
  return bracing ? bracing->constructionLinePen() : nullptr;
}
}  // namespace

TColor VeskConstructionSpanClass::LineColour(const VeskSystemDataClass* systemData) const {
  return plan_drawing::ItemColour(selected(), systemData, ConstructionLinePen(systemData), color());
}

void VeskConstructionSpanClass::DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                            VeskCADDataClass* cadData, VeskCoordinateSystemClass& plane) {
  const VeskDrawingPlaneSystemDataClass* view = plan_drawing::PlaneView(plane);
  if (view && !view->showConstructionLine()) return;
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  if (!i || !j) return;
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  TVeskPen pen{0, 1, psDash, pmCopy};
  const bool ghost = plan_drawing::ItemLinePen(systemData, ConstructionLinePen(systemData), LineColour(systemData), pen);
  canvas.setPen(pen);
  // A ghost line gets -1 in place of its click list index and no CAD data, so it is drawn without
  // being offered for selection.
  DrawClickableLine(pb, plane.GlobalToLocal(i->point()), plane.GlobalToLocal(j->point()), number(),
                    ghost ? -1 : GetClickListIndex(), ghost ? nullptr : cadData);
  // The canvas is shared with the items drawn next, so the pen is put back.
  canvas.setPen(oldPen);
}

bool VeskConstructionSpanClass::UpdateDrawingPoints() {
  const bool result = VeskCommonSpanClass::UpdateDrawingPoints();
  // The 3D line is placed whatever the base class answered; that answer is only passed on.
  PlaceSolidLine(*p_SolidLine, *this);
  return result;
}

void VeskConstructionSpanClass::BuildOpenGL(IVeskOpenGL& gl, const TVeskDrawSettings& settings) {
  BuildLine(gl, settings, 1.0);
}

void VeskConstructionSpanClass::BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* systemData) {
  BuildLine(gl, VeskDrawSettingsFrom(systemData), LineDiameterOf(systemData));
}

void VeskConstructionSpanClass::BuildLine(IVeskOpenGL& gl, const TVeskDrawSettings& settings, double lineDiameter) {
  gl.LoadName(displayListName());
  RecalculateDrawingData();
  BuildThinLine(gl, settings, *p_SolidLine, GetFaceColor(settings, nullptr), selected(), lineDiameter);
}

void VeskConstructionSpanClass::FixUpNodeReferences() { FixUpSpanEnds(*this); }

void VeskConstructionSpanClass::SetModified() {
  // While modifySelf is off the call does nothing at all, so the 3D line is not marked either.
  if (!modifySelf()) return;
  VeskCommonSpanClass::SetModified();
  p_SolidLine->SetToRedraw();
}

void VeskConstructionSpanClass::ResetOpenGL() {
  VeskCommonSpanClass::ResetOpenGL();
  p_SolidLine->SetToRedraw();
}

void VeskConstructionSpanClass::SaveItObjects(VeskMemoryStream& stream) {
  // The 3D line goes ahead of the base class's objects; RestoreObject knows it by its class, not
  // by its place.
  p_SolidLine->SaveIt(stream);
  VeskCommonSpanClass::SaveItObjects(stream);
}

void VeskConstructionSpanClass::RestoreObject(std::unique_ptr<VeskObjectClass> child) {
  // Only an object of exactly this class replaces the line made in the constructor, which reset
  // then deletes; other children go to the base class.
  if (child && &child->ClassInfo() == &VeskSolidLineClass::StaticClassInfo()) {
    child->setParent(this);
    p_SolidLine.reset(static_cast<VeskSolidLineClass*>(child.release()));
    return;
  }
  VeskCommonSpanClass::RestoreObject(std::move(child));
}
