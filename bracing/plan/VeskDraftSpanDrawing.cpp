// A framing span on the plan, coloured by its member's design result.
#include <cmath>

#include "CommonSolidTimber.h"
#include "ManufacturedCode.h"
#include "MemberSectionPieces.h"
#include "PlanItemDrawing.h"
#include "TimberMaterial.h"
#include "VeskCompMaterialData.h"
#include "VeskCompMember.h"
#include "VeskCompMemberHole.h"
#include "VeskCompMemberSpan.h"
#include "VeskBracingSystemData.h"
#include "VeskCoordinateSystem.h"
#include "VeskDraftSpan.h"
#include "VeskDraftSupport.h"
#include "VeskDrawRoutines.h"
#include "VeskDrawingPlaneSystemData.h"
#include "VeskFace.h"
#include "VeskFont.h"
#include "VeskLine.h"
#include "VeskNode.h"
#include "VeskOpenGLAids.h"
#include "VeskOpenGLInterface.h"
#include "VeskMaths.h"
#include "VeskSystemData.h"

namespace {

// TColor keeps red in its low byte and blue in its high one, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr TColor kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x008000, kGrey = 0x808080;

}  // namespace

// The first test that holds wins. The span state comes before the selection, so a selected span in
// state sst_Red or sst_Blue keeps its state colour. Green needs both isDesigned() and
// calculatedOk(); a designed span that fails is red.
TColor VeskDraftSpanClass::PlanColor(const TVeskDrawSettings& settings) const {
  if (spanState() == sst_Red) return kRed;
  if (spanState() == sst_Blue) return kBlue;
  if (DrawnSelected(settings, selected())) return settings.SelectedColor;
  if (!isDesigned()) return GetDrawColor(settings);
  return calculatedOk() ? kGreen : kRed;
}

// Draws the cut body, then the member, then the supports. The checks that can return come before
// the pen, brush and font are saved, so a path that changes them also reaches the lines that put
// them back.
void VeskDraftSpanClass::DrawOnPlane(TVeskPaintBox& pb, const VeskSystemDataClass* systemData,
                                     VeskCADDataClass* cadData, VeskCoordinateSystemClass& plane) {
  const VeskDrawingPlaneSystemDataClass* view = plan_drawing::PlaneView(plane);
  if (view && !view->showDraftSpan()) return;
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  if (!i || !j) return;
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  const VeskBracingSystemDataSaveDataType& bracing = plan_drawing::BracingView(systemData);
  TVeskCanvas& canvas = pb.canvas();
  const TVeskPen oldPen = canvas.pen();
  const TVeskBrush oldBrush = canvas.brush();
  const QFont oldFont = canvas.font();
  if (cadData) plan_drawing::UseSystemFont(pb, systemData, cadData);
  const TColor colour = PlanColor(settings);
  const bool ghost = bracing.ShowFloorBelow || bracing.ShowFloorAbove;

  // A wall span's body where the plane cuts it, hatched.
  if (!ghost && isWallSpan() && bracing.ViewDraftSpanOutline && view && view->showDraftSpanOutline()) {
    RecalculateDrawingData();
    VeskFaceClass face(nullptr);
    for (int k = 1; k <= numberOfEdgeLines(); ++k) {
      TPoint3D at;
      // An edge that misses the plane adds no point. A box-shaped stud cut across its length gives
      // four points, one from each long edge; with two or fewer there is no outline to hatch.
      if (!plane.IntersectWithLineSegment(*GetEdgeLine(k), at)) continue;
      const TPointF p = plane.GlobalToLocal(at);
      face.CreateAndAddFacePoint(TPoint3D{p.X, p.Y, 0});
    }
    if (face.numberOfFacePoints() > 2) {
      face.SortPointsXY1();
      canvas.setPen(TVeskPen{colour, 1, psSolid, pmCopy});
      canvas.setBrush(TVeskBrush{kGrey, bsDiagCross});
      DrawFaceOutlineOnPlane(pb, false, face, number(), GetClickListIndex(), nullptr);
      canvas.setBrush(oldBrush);
    }
  }

  plan_drawing::DrawMemberOnPlane(pb, *this, systemData, cadData, plane, colour,
                                  !isWallSpan() || bracing.ShowEndCutWallSpans2D);
  canvas.setPen(oldPen);
  for (int k = 1; k <= numberOfSupports(); ++k) GetSupport(k)->DrawOnPlane(pb, systemData, cadData, plane);
  canvas.setPen(oldPen);
  canvas.setBrush(oldBrush);
  canvas.setFont(oldFont);
}

TColor VeskDraftSpanClass::LineColor3D(const TVeskDrawSettings& settings) const {
  if (selected()) return settings.SelectedColor;
  if (!isDesigned()) return GetFaceColor(settings, nullptr);
  return calculatedOk() ? kGreen : kRed;
}

void VeskDraftSpanClass::BuildOpenGL(IVeskOpenGL& gl, const VeskSystemDataClass* systemData) {
  gl.LoadName(displayListName());
  VeskNodeClass* i = INode();
  VeskNodeClass* j = JNode();
  if (!i || !j) return;
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  RecalculateDrawingData();
  // A solid body needs a section, from the span's own material or the linked member span. Without
  // one, or with solid spans switched off, a thin line is drawn and the function returns before
  // the matrix is pushed, so push and pop stay paired.
  if (!plan_drawing::BracingView(systemData).ShowSolidDraftSpan3D || (!materialData() && !compMemberSpan())) {
    BuildThinLine(gl, settings, *solidLine(), LineColor3D(settings), selected(), LineDiameterOf(systemData));
    return;
  }
  // The body along the span from node I, turned with it (a vertical stud
  // with its wall), set by its alignments and offset, turned about its own
  // axis by its rotation.
  const TVeskRectF r = sectionRect();
  const double w = std::fabs(double(r.Right) - r.Left), h = std::fabs(double(r.Top) - r.Bottom);
  TPoint3D at = i->point();
  // A global offset is added here, in model axes, before any rotation. Otherwise the offset joins
  // the shift below and follows the span's turned axes, so 50 in Z then moves the body sideways
  // from the span.
  if (globalOffset()) at = AddPoint3D(at, offset());
  gl.PushMatrix();
  gl.Translate(at.X * 0.001, at.Y * 0.001, at.Z * 0.001);
  const TPoint3D a = RotationAngles3D(i->point(), j->point());
  gl.Rotate(a.Y + StudPlanAngle(), 0, 1, 0);
  gl.Rotate(a.Z, 0, 0, 1);
  TPoint3D shift{};
  // The centre alignments need no shift. With h = 240, va_Top gives -120, which brings the body's
  // top edge onto the line; with w = 45, ha_Left gives -22.5 across it.
  if (VAlignementType() == va_Top) shift.Y = float(-h / 2);
  if (VAlignementType() == va_Bottom) shift.Y = float(h / 2);
  if (HAlignementType() == ha_Left) shift.Z = float(-w / 2);
  if (HAlignementType() == ha_Right) shift.Z = float(w / 2);
  if (!globalOffset()) shift = AddPoint3D(shift, offset());
  gl.Translate(shift.X * 0.001, shift.Y * 0.001, shift.Z * 0.001);
  // Called last, this rotation acts on the body first, before the shift. If it came ahead of the
  // translation, the alignment shift and offset would swing round the span's line as well.
  gl.Rotate(-spanRotation(), 1, 0, 0);
  VeskDraftCommonSpanClass::BuildOpenGL(gl, settings);
  BuildSectionDrawings(gl, settings);
  // The holed I-beam web once for each member side by side, centred on
  // the span's line.
  const VeskCompMemberSpanClass* memberSpan = compMemberSpan();
  const VeskCompMaterialDataClass* material = memberSpan ? memberSpan->materialData() : nullptr;
  if (p_IBeamWeb && material && material->laminateHorizontally())
    BuildWebSideBySide(gl, settings, *material, *p_IBeamWeb, p_IBeamWeb->length());
  gl.PopMatrix();
  if (plan_drawing::BracingView(systemData).ShowDraftSpanLabel3D) BuildLabel3D(gl, systemData);
}

// The full-label setting shows the member's own mark; otherwise a member with a source member
// shows the source's mark. No linked member gives an empty text, for which BuildLabel3D draws
// nothing.
QString VeskDraftSpanClass::Label3DText(const VeskSystemDataClass* systemData) const {
  const VeskCompMemberClass* member = compMemberSpan() ? compMember() : nullptr;
  if (!member) return {};
  if (plan_drawing::BracingView(systemData).ShowDraftSpanFullLabel3D) return member->markName();
  if (const VeskMemberClass* source = member->sourceMember()) return source->markName();
  return member->markName();
}

void VeskDraftSpanClass::BuildLabel3D(IVeskOpenGL& gl, const VeskSystemDataClass* systemData) {
  const QString text = Label3DText(systemData);
  if (text.isEmpty()) return;
  const TVeskDrawSettings settings = VeskDrawSettingsFrom(systemData);
  BuildFacingLabel3D(gl, settings, text, labelSelected() ? settings.SelectedColor : clBlack, 0);
}

bool VeskDraftSpanClass::UpdateDrawingPoints() {
  const bool result = VeskDraftCommonSpanClass::UpdateDrawingPoints();
  // The linked member span's I-beam: its web, cut by the member's holes
  // that lie on this span.
  VeskCompMemberSpanClass* memberSpan = compMemberSpan();
  VeskCompMemberClass* member = memberSpan ? compMember() : nullptr;
  const VeskCompMaterialDataClass* material = memberSpan ? memberSpan->materialData() : nullptr;
  // Each pointer in this chain is null when the one before it is, so code ends up set only for a
  // timber material of type MIB whose code is a CommonManufacturedCodeClass.
  const MemberSpanTimberDataClass* timber =
      material && material->spanMaterialType() == smt_Timber ? material->timberData() : nullptr;
  const TimberMaterialClass* kind = timber ? timber->material() : nullptr;
  auto* code = kind && kind->typeOfTimber() == MIB ? dynamic_cast<CommonManufacturedCodeClass*>(timber->materialCode())
                                                    : nullptr;
  std::vector<const VeskCompMemberHoleClass*> holes;
  if (code && member)
    for (int k = 1; k <= member->numberOfMemberHoles(); ++k) {
      const VeskCompMemberHoleClass* h = member->GetMemberHole(k);
      if (h && h->toApply() && memberSpan->IsDistanceOnSpan(h->actualPositionX())) holes.push_back(h);
    }
  // Holes are gathered only when code and member are set, so past this test code, member and
  // memberSpan are not null. The reset also clears a web left from an earlier update once its last
  // hole is gone.
  if (holes.empty()) {
    p_IBeamWeb.reset();
    return result;
  }
  if (!p_IBeamWeb) p_IBeamWeb = std::make_unique<TimberIBeamWebClass>(this);
  TimberIBeamWebClass& web = *p_IBeamWeb;
  web.materialCode = code;
  // The web's width runs along the span, its depth up the section, and its length is the thickness
  // of the web.
  web.setWidth(spanLength());
  web.setDepth(code->webDepth());
  web.setLength(code->webThick());
  web.setICuttingPlane(ICuttingPlane());
  web.setJCuttingPlane(JCuttingPlane());
  // Holes stand from the web's foot: their height less the bottom flange
  // plus the smaller of half the flange and 12 mm.
  const double bottom = code->flangeDepthBottom();
  // A 38 mm bottom flange gives 38 - min(19, 12) = 26; a 20 mm one gives 20 - min(10, 12) = 10.
  member_pieces::PlaceHoleOutlines(holes, memberSpan->IOnLength(), spanLength(), bottom - std::min(bottom / 2, 12.0),
                                   web.HoleLeftOffset, web.HoleRightOffset, *web.holeFace());
  web.SetToRedraw();
  return result;
}
